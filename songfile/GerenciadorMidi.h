#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/smf/ArquivoSmf.h"
#include "song/Trilha.h"

// Opens a Standard MIDI File (format 0 or 1), tells the import dialogs what its tracks hold and
// turns a chosen track into a song track, 48 ticks to a quarter note. A format-0 file, whose one
// track mixes every channel, is offered split into one track per channel, in memory only. Also
// holds the General MIDI program names of "genmidi.dat".
class GerenciadorMidi {
public:
    // Song tracks count 48 ticks to a quarter note.
    static constexpr int kTicksSeminima = 48;
    // Longest track name kept, in bytes.
    static constexpr size_t kTamanhoMaximoNome = 99;
    // getPrograma of a percussion track, and of a track that names no program.
    static constexpr int kProgramaBateria = -2;
    static constexpr int kSemPrograma = -1;
    static constexpr int kCanalBateria = 9;

    // The program's one manager; the first call reads "genmidi.dat" from the program's folder.
    static GerenciadorMidi& getInstance();

    GerenciadorMidi();
    GerenciadorMidi(const GerenciadorMidi&) = delete;
    GerenciadorMidi& operator=(const GerenciadorMidi&) = delete;

    // Reads "genmidi.dat" of the program's folder: one name a line, the line's index being the
    // program number. A missing file leaves the list empty.
    void carregarNomesInstrumentos();
    std::vector<std::string> getNomesInstrumentos() const { return nomesInstrumentos_; }

    // Reads the whole file and keeps its tracks for the queries below; nothing is written anywhere.
    // A damaged file, or a format-1 file without tracks, raises InvalidFileException and leaves
    // the file opened before, if any, as it was.
    void abrirArquivo(const std::string& caminho);
    void fecharArquivo();
    bool isAberto() const { return aberto_; }

    int getNumeroTrilhas() const;
    // The track's first name, at most 99 bytes; "Track None" when it has none or no file is open.
    std::string getNomeTrilha(int trilha) const;
    // The file's ticks per quarter note.
    int getResolucao() const;
    // The program of the first program change, or kProgramaBateria when an event on the drum
    // channel comes first; kSemPrograma when neither is there.
    int getPrograma(int trilha) const;
    // Whether the track has a note-on message (of any velocity).
    bool temNotas(int trilha) const;
    // Empty for a track without notes.
    std::string getNomeInstrumentoTrilha(int trilha) const;
    // The drum text of the language for kProgramaBateria, the listed name for a listed program,
    // else empty.
    std::string getNomeInstrumento(int programa) const;
    // The time of the track's last message, in file ticks.
    int getDuracao(int trilha) const;
    static int getCanal(uint8_t status) { return status & 0x0F; }

    // A new song track from the track's messages, on the requested channel (15, the
    // accompaniment's, becomes 16, which the song refuses; a drum track goes to channel 9).
    std::unique_ptr<Trilha> criarTrilha(int trilha, int canal) const;

private:
    const TrilhaSmf& getTrilha(int trilha, const char* metodo) const;

    std::vector<std::string> nomesInstrumentos_;
    ArquivoSmf arquivo_;
    bool aberto_ = false;
};
