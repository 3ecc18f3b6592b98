#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "converter/IConverterGP4.h"
#include "converter/SequenciaED.h"

// Turns one chosen track of a Guitar Pro song into the parts of an interchange song: the chosen
// track becomes the solo, every other track a MIDI track, the first track's chord diagrams the
// chords, with repeats and alternate endings unfolded. Time in ticks, 48 to a quarter note.
class ConverterGP4 : public IConverterGP4 {
public:
    // Repeats unfold into at most this many measures; a song that would pass it is refused.
    static constexpr int kMaximoCompassosDesdobrados = 10000;
    // And the unfolded song lasts at most this many ticks (far more than any real song; the
    // positions stay well inside an int).
    static constexpr int kMaximoTicks = 1000000000;
    // The program plays the chords and the solo on this channel index, and drums on 9.
    static constexpr int kCanalAcompanhamento = 15;
    static constexpr int kCanalBateria = 9;

    // One measure of the unfolded song: the measure header's index, its start and its length.
    struct CompassoDesdobrado {
        int indice;
        int inicio;
        int duracao;
    };

    std::string converterLetra(const MusicaGP4& musica) override;
    std::string converterTonalidade(const MusicaGP4& musica) override;
    std::unique_ptr<IInstrumento> converterInstrumento(const MusicaGP4& musica, int trilha) override;
    Andamentos converterAndamentos(const MusicaGP4& musica) override;
    Marcacoes converterMarcacoes(const MusicaGP4& musica) override;
    int converterCompassos(Trilhas& trilhas, EventosSolo& eventosSolo, Acordes& acordes,
                           const Padroes& padroes, const MusicaGP4& musica, int trilhaAcordes,
                           int trilhaSelecionada) override;

    // Beats per bar of the song: 4 when the first measure's numerator is even and not a
    // multiple of 3, else 3; 4 for a song without a time signature.
    static int getBatidasCompasso(const MusicaGP4& musica);
    // The measures in the order they are played, each as long as its time signature says (a
    // header without one keeps the one before; 4/4 at first), or as long as the beats of its
    // fullest track when they hold more. InvalidFileException for a time signature out of range
    // or an unfolding longer than kMaximoCompassosDesdobrados or kMaximoTicks.
    static std::vector<CompassoDesdobrado> desdobrarCompassos(const MusicaGP4& musica);
    // The index of a track's channel record, from its port and channel counted from 1.
    static int getRegistroCanal(const TrackGP4& track, const MusicaGP4& musica);
    // The channel index of each MIDI track, in song order without the chosen track: the track's
    // own, except that one on the accompaniment's channel moves to the lowest channel no other
    // track uses (never the drums' channel).
    static std::vector<int> getCanaisTrilhas(const MusicaGP4& musica, int trilhaSelecionada);

    // The picking analysis of a track, which the conversion does not run (see AnaliseDedilhado):
    // the track's notes with their position values, their right-hand fingers, the element
    // sequence made of them, and the repeated runs written to the detection's log.
    static std::vector<NotaGP4> coletarNotas(const MusicaGP4& musica, int trilha);
    static void aplicarDedilhadoMaoDireita(std::vector<NotaGP4>& notas);
    static void detectarPadroes(const std::vector<NotaGP4>& notas, int n);
    static std::unique_ptr<SequenciaED> criarSequenciaElementos(const std::vector<NotaGP4>& notas);

private:
    // A note as it comes out of a track: its ticks, pitch, fret, string and finger.
    struct NotaConvertida {
        int inicio;
        int fim;
        int altura;
        int velocidade;
        int casa;
        int corda;
        int dedo;
    };
    // The notes of one track; a tied note lengthens the one sounding on its string.
    struct Voz {
        std::vector<NotaConvertida> notas;
        std::array<int, 8> soando; // by string + 1, the index of the last note, -1 none

        Voz() { soando.fill(-1); }
    };

    static void converterTrack(Voz& voz, const TrackGP4& track, const CompassoDesdobrado& compasso,
                               bool solo);
    static void converterAcordes(Acordes& acordes, const TrackGP4& track, const CompassoDesdobrado& compasso);
};
