#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ColecaoPtr.h"
#include "foundation/Sequencia.h"
#include "instruments/Padrao.h"
#include "song/Evento.h"
#include "song/Instante.h"
#include "song/Musica.h"
#include "song/SequenciaEdicao.h"

class InstrumentoCordas;
class SequenciaEventoEdicao;
class Trilha;

// The direction of a transposition: 0 up, 1 down; any other value moves nothing.
using DirecaoTransposicao = uint8_t;

// The song-editing manager: holds the current song for the life of the program and carries the
// edits that work on a song as a whole. The current song is never replaced as an object; a new or
// opened song is copied into it, so the listeners registered on it stay.
class GerenciadorMusica {
public:
    static GerenciadorMusica& getInstance();

    GerenciadorMusica(const GerenciadorMusica&) = delete;
    GerenciadorMusica& operator=(const GerenciadorMusica&) = delete;

    Musica& getMusica() { return musica; }
    // The current song takes a copy of the given one; its listeners and working solo stay.
    void setMusica(const Musica& outra) { musica = outra; }

    // The song keeps its own copy of the track; the caller keeps the one it passed.
    void adicionarTrilha(const Trilha* trilha);
    // Moves every note of the MIDI tracks (the drum channel excepted) by semitons.
    void transporTrilhasMidi(int semitons);

    // Transposes the solos, the chords, the chord names of the lyrics and the key, all or nothing:
    // any failure leaves the song as it was. Moving by 0 changes nothing. When a solo would lose
    // notes the user is asked; on No the solos stay and the rest is transposed. Each solo note
    // keeps its intensity.
    void transpor(int semitons, DirecaoTransposicao direcao);
    // Each chord becomes the chord manager's voicing of its name on the current instrument; a
    // chord that cannot be selected is left out.
    void recalcularAcordes();
    // Each solo note keeps its pitch on the instrument it was written for (the one before the last
    // change, when kept) and is placed anew on the current one; what cannot be placed is left out
    // and reported to the user.
    void recalcularSolos();
    void recalcularSolos(const InstrumentoCordas& anterior);

    // Lyrics typed or pasted as text into the current song.
    void importarLetra(std::string texto);
    void substituirLinhasLetra(std::string texto, int linha);
    void dividirLinhasLongas();
    int dividirLinhaLonga(Letra& letra, int linha);

    // Slots and ranges of the current song.
    void apagarIntervalo(Instante inicio, Instante fim);
    void deslocarConteudo(Instante inicio, int quantidade, bool incluirAndamentoInicial, bool incluirPadraoInicial);
    void moverCelulaEsquerda(Instante instante, bool puxar);
    void moverCelulaDireita(Instante instante, bool empurrar);
    void estenderFim();

    // The song clipboard, on the current song.
    bool temConteudoCopiado() const;
    int getTamanhoConteudoCopiado() const;
    void copiar(Instante inicio, Instante fim);
    void recortar(Instante inicio, Instante fim);
    void colar(Instante instante);
    void colarIntervalo(Instante inicio, Instante fim);

    // The same edits on any song (the clipboard works on the song it is given).
    //
    // Removes the chords of inicio .. fim, every solo covering a slot of it (whole), and the
    // tempo and pattern changes of the range except those at slot 1.
    static void removerIntervalo(Musica& musica, Instante inicio, Instante fim);
    // Shifts chords, solos, tempi and patterns from inicio on by quantidade slots (negative: left).
    // The flags keep the tempo / the pattern at slot 1 in place when inicio is slot 1.
    static void deslocarConteudo(Musica& musica, Instante inicio, int quantidade, bool incluirAndamentoInicial,
                                 bool incluirPadraoInicial);
    // Shifts the items of one sequence keyed by slot from inicio on. An item is replaced only by
    // one moved onto it: closing a gap from slot 1 must not take the song's first tempo or pattern
    // unless another one takes its place.
    template <class T> static void deslocarSequencia(Sequencia<T, Instante>& seq, Instante inicio, int q) {
        if (seq.isVazia() || q == 0) {
            return;
        }
        const Instante ultimo = seq.getUltimoIndexador();
        if (ultimo < inicio) {
            return;
        }
        auto passo = [&](Instante t) {
            if (seq.existeIndexador(t)) {
                seq.mover(t, t + q);
            }
        };
        if (q > 0) {
            for (Instante t = ultimo; t >= inicio; t = t - 1) {
                passo(t);
            }
        } else {
            for (Instante t = inicio; t <= ultimo; t = t + 1) {
                passo(t);
            }
        }
    }
    static void estenderFim(Musica& musica);

    // The cheapest script of removals, insertions (4 each) and replacements (custoSubstituicao)
    // that turns origem into destino. Ties go to insertion, then removal, then replacement.
    static SequenciaEdicao calcularSequenciaEdicao(std::vector<std::string> origem, std::vector<std::string> destino);
    // 0 for the same name, 1 when both share their first two characters (Am7 for Am), 2 otherwise.
    static int custoSubstituicao(std::string a, std::string b);
    // Carries a script out on the chord lines of the lyrics: inserted names go halfway between
    // their neighbours, or 25 columns after a line's last chord; lines stay within 50 characters.
    void aplicarSequenciaEdicaoTexto(const SequenciaEdicao& sequencia);
    // The chord lines of the current song's lyrics follow its chord sequence, keeping the columns
    // of the chords both share.
    bool realinharAcordesTexto();
    // The current song's chord sequence follows the chord names of its lyrics; chords both share
    // keep their slots, new ones go between their neighbours.
    bool realinharAcordes();
    // After the user agrees, each chord loses its fourth, sixth, ninths, elevenths, thirteenths and
    // slash bass. Only the chords that change take a new voicing. True when some chord changed or
    // the user declined.
    bool simplificarAcordesIniciante();
    // After the user agrees, chords resolving a fourth up get a minor seventh and chords on the
    // key's tonic and subdominant a ninth or a major seventh chosen at random.
    void simplificarAcordesExperiente();
    void aplicarSequenciaEdicao(const SequenciaEdicao& sequencia);
    // Stores a copy of the voicing at instante, first moving the run of chords standing there one
    // slot right.
    static void inserirAcorde(Musica::SequenciaAcordes& acordes, Instante instante, PosicaoHarmonica* voicing);
    static void abrirEspaco(Musica::SequenciaAcordes& acordes, Instante instante);
    static void aplicarSequenciaEdicaoTexto(Letra& letra, const SequenciaEdicao& sequencia);
    // Moves the last chord of a chord line longer than 50 characters to the start of the next
    // chord line, as often as needed.
    static void ajustarLinhaAcordes(Letra& letra, int par);

    // The solo editor's rows (one per string) as sorted solo note events; also the song's working
    // solo.
    ColecaoPtr<Evento> converterSoloEventos(const std::vector<SequenciaEventoEdicao>& linhas, int numeroCordas);
    // Only stores the rows as the song's working solo.
    void converterSoloEdicao(const std::vector<SequenciaEventoEdicao>& linhas, int numeroCordas);
    // Puts novo in place of every use of the pattern (nomeRitmo, nomePadrao); a use of the same
    // number of bars keeps its own length in beats.
    void atualizarPadrao(const std::string& nomeRitmo, const std::string& nomePadrao, const Padrao& novo);

private:
    GerenciadorMusica() = default;

    static std::string textoTransposicao(const char* chave);
    static ColecaoEventoSolo tocarDeNovo(const ColecaoEventoSolo& solo, const std::vector<int32_t>& afinacaoOrigem,
                                         int d, int volume);
    static Musica::SequenciaSolos tocarSolosDeNovo(const Musica& musica, const std::vector<int32_t>& afinacaoOrigem,
                                                   int d, int& perdidas);

    Musica musica;
};
