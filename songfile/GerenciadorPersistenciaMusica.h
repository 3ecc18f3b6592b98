#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/XMLTree.h"
#include "instruments/InstrumentoCordas.h"
#include "instruments/Padrao.h"
#include "song/Musica.h"
#include "songfile/ConteudoMusica.h"

class GerenciadorInstrumentos;
class GerenciadorRitmos;
class SaidaMIDI;

// Reads and writes song files: one zlib stream of an XML document with root `musica`, carrying
// the song, the instrument that was current when it was saved and copies of the patterns it uses.
// Reading a file also makes its instrument current, gives the MIDI output the instrument's and
// the tracks' programs, and offers the patterns and the instrument the bases lack to the bases.
class GerenciadorPersistenciaMusica {
public:
    // The canal the accompaniment plays on; it takes the song instrument's sound.
    static constexpr int kCanalAcompanhamento = 15;

    // Where the manager reaches the rest of the program; an empty entry means the program's own.
    struct Dependencias {
        GerenciadorInstrumentos* instrumentos = nullptr;
        GerenciadorRitmos* ritmos = nullptr;
        SaidaMIDI* saida = nullptr;
        // The General MIDI name of a program, as the track's caption in the file.
        std::function<std::string(int)> nomeInstrumentoMidi;
    };

    static GerenciadorPersistenciaMusica& getInstance();
    // For tests: a manager over their own instruments, rhythms and MIDI output.
    GerenciadorPersistenciaMusica();
    explicit GerenciadorPersistenciaMusica(Dependencias dependencias);
    GerenciadorPersistenciaMusica(const GerenciadorPersistenciaMusica&) = delete;
    GerenciadorPersistenciaMusica& operator=(const GerenciadorPersistenciaMusica&) = delete;

    // Writes the song and the current instrument. The song is not changed: its modified flag is
    // the caller's business (a failed save leaves it modified).
    int salvarMusica(const Musica& musica, const std::string& arquivo);
    // The song the file holds, not modified; see abrirConteudo.
    Musica abrirMusica(const std::string& arquivo);
    // A song's stored parts, and the song made of them: lyrics line by line as they were stored
    // (chord lines at even, lyric lines at odd positions), the marks on their lines.
    static ConteudoMusica conteudoDe(const Musica& musica);
    static Musica musicaDe(const ConteudoMusica& conteudo);

    // Replaces the file whole, through the safe write: on failure PermissionDeniedException, and
    // the previous file stays as it was. Returns the number of bytes written.
    int salvarConteudo(const ConteudoMusica& musica, const std::string& arquivo);
    // The document text the file holds (before compression).
    std::string gerarTexto(const ConteudoMusica& musica);
    std::unique_ptr<XMLTree> gerarXMLMusica(const ConteudoMusica& musica);
    std::unique_ptr<XMLTree> gerarXMLConfiguracoes(const Sequencia<Padrao, Instante>& padroes);
    std::unique_ptr<XMLTree> gerarXMLInformacoes(const ConteudoMusica& musica);
    std::unique_ptr<XMLTree> gerarXMLPropriedades(const ConteudoMusica& musica);
    std::unique_ptr<XMLTree> gerarXMLSequenciaPadroes(const Sequencia<Padrao, Instante>& padroes);
    std::unique_ptr<XMLTree> gerarXMLMidi(const MusicaMidi& midi);
    std::unique_ptr<XMLTree> gerarXMLSequenciaSolos(const Sequencia<ColecaoEventoSolo, PeriodoInstante>& solos);

    // Reads the file. A damaged file raises the reader's error and changes nothing outside the
    // manager: the current instrument, the MIDI programs, the bases and the file stay as they were
    // (only an error while adding to the bases leaves what was added before it).
    ConteudoMusica abrirConteudo(const std::string& arquivo);

    // A song's own instrument and rhythms, called by the reader.
    void lerInstrumento(const std::string& arquivo, const std::string& nome);
    void registrarInstrumentoMusica(int situacao, const InstrumentoCordas& instrumento);
    void lerPadroesMusica(const std::string& arquivo);
    void registrarPadraoMusica(int situacao, const Padrao& padrao);
    void importarPadroesInstrumento();

    // What the last read found.
    bool isRegravarArquivo() const { return regravarArquivo_; }
    const std::vector<Padrao>& getPadroesLidos() const { return padroesLidos_; }
    const std::vector<int>& getIndicesPadroesNovos() const { return indicesPadroesNovos_; }
    const std::vector<std::string>& getNomesPadroesAntigos() const { return nomesPadroesAntigos_; }
    const std::vector<std::string>& getNomesPadroesNovos() const { return nomesPadroesNovos_; }
    // Empty when the last file read named no instrument.
    const std::optional<InstrumentoCordas>& getInstrumentoLido() const { return instrumentoLido_; }
    bool isInstrumentoNovo() const { return instrumentoNovo_; }

private:
    class Leitor;

    GerenciadorInstrumentos& instrumentos() const;
    GerenciadorRitmos& ritmos() const;
    SaidaMIDI& saida() const;
    std::string nomeInstrumentoMidi(int programa) const;
    // The file's parts; raises on a damaged file and changes nothing outside the manager.
    ConteudoMusica lerConteudo(const std::string& arquivo);
    // What a read does once the file was read whole: the bases, the instrument, the MIDI
    // programs, the volume display and the rewrite after a renaming.
    void concluirLeitura(const ConteudoMusica& musica, const std::string& arquivo);
    void reiniciarLeitura();
    // The pattern a pattern item names, looked for among the file's own and then in the base.
    std::optional<Padrao> resolverPadrao(const std::string& nomeRitmo, std::string nome);
    // Whether a policy setting, asked with the texts of titulo and pergunta when it is 0, adds.
    bool decidirAdicionar(int politica, const char* titulo, const char* pergunta) const;

    Dependencias dependencias_;
    bool regravarArquivo_ = false;
    std::vector<Padrao> padroesLidos_;
    std::vector<int> indicesPadroesNovos_;
    std::optional<InstrumentoCordas> instrumentoLido_;
    bool instrumentoNovo_ = false;
    std::vector<std::string> nomesPadroesAntigos_;
    std::vector<std::string> nomesPadroesNovos_;
};
