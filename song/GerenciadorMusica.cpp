/*
 * Holds the one current song and edits it slot by slot: removing ranges, shifting content, moving
 * chord cells and keeping the song's end past its last chord, pattern or tempo. Clipboard and
 * lyric import are handed to their own helpers. Each paste is followed by estenderFim, so the end
 * covers what arrived. Edits that take a Musica work on any song; the others work on the held one.
 */
#include "song/GerenciadorMusica.h"

#include <algorithm>
#include <memory>

#include "editors/SequenciaEventoEdicao.h"
#include "song/AreaTransferenciaMusica.h"
#include "song/BuscaSolo.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"
#include "song/ImportacaoLetra.h"
#include "song/Trilha.h"

GerenciadorMusica& GerenciadorMusica::getInstance() {
    // Created on first use and never freed.
    static GerenciadorMusica* instancia = new GerenciadorMusica();
    return *instancia;
}

// Unlike transporTrilhasMidi, adding a track reports no change.
void GerenciadorMusica::adicionarTrilha(const Trilha* trilha) { musica.getMidi().addTrilha(trilha); }

void GerenciadorMusica::transporTrilhasMidi(int semitons) {
    musica.getMidi().transpor(semitons);
    musica.alteracao(Musica::ALTERACAO_CONTEUDO);
}

// ---- Slots and ranges

void GerenciadorMusica::removerIntervalo(Musica& musica, Instante inicio, Instante fim) {
    auto& acordes = musica.getSequenciaAcordes();
    auto& solos = musica.getSequenciaSolos();
    // Both ends are included: inicio 1 and fim 3 empty chords and solos over slots 1 to 3, but
    // patterns and tempos only at 2 and 3.
    for (Instante t = inicio; t <= fim; t = t + 1) {
        acordes.remover(t);
        // Several solos may cover one slot: each goes whole.
        for (int p = BuscaSolo::getIndiceSolo(solos, t); p != -1; p = BuscaSolo::getIndiceSolo(solos, t)) {
            // The search runs again after each removal because positions shift.
            solos.removerPosicao(p);
        }
    }
    // A song always keeps its tempo and pattern at slot 1.
    for (Instante t = std::max(inicio, Instante(2)); t <= fim; t = t + 1) {
        musica.getSequenciaPadroes().remover(t);
        musica.getSequenciaAndamentos().remover(t);
    }
}

namespace {

// Moves every solo that reaches inicio or later by q slots. To the right, a solo that began before
// inicio starts right after the opened gap and keeps its length. Every such solo moves, also when
// it overlaps another.
void deslocarSolos(Musica::SequenciaSolos& solos, Instante inicio, int q) {
    if (solos.isVazia() || q == 0) {
        return;
    }
    // Collected before moving, since each mover can change the positions being walked.
    std::vector<PeriodoInstante> afetados;
    for (int p = 0; p < solos.getTamanho(); ++p) {
        if (solos.getIndexador(p).getFim() >= inicio) {
            afetados.push_back(solos.getIndexador(p));
        }
    }
    // Moving right, the later ones go first (and moving left the earlier ones), so no moved solo
    // lands on one still waiting to move.
    if (q > 0) {
        std::reverse(afetados.begin(), afetados.end());
    }
    for (const PeriodoInstante& periodo : afetados) {
        Instante novoInicio = periodo.getInicio() + q;
        Instante novoFim = periodo.getFim() + q;
        // With inicio 5 and q 2, a solo over 3 to 6 moves to 7 to 10; moving left has no such
        // clamp.
        if (q > 0 && novoInicio < inicio + q) {
            novoInicio = inicio + q;
            novoFim = novoInicio + (periodo.getFim() - periodo.getInicio());
        }
        solos.mover(periodo, PeriodoInstante(novoInicio, novoFim));
    }
}

} // namespace

void GerenciadorMusica::deslocarConteudo(Musica& musica, Instante inicio, int quantidade, bool incluirAndamentoInicial,
                                         bool incluirPadraoInicial) {
    // Chords and solos shift from inicio even when it is slot 1.
    deslocarSequencia(musica.getSequenciaAcordes(), inicio, quantidade);
    deslocarSolos(musica.getSequenciaSolos(), inicio, quantidade);
    const bool noInicio = inicio == Instante(1);
    // At slot 1 without the flag, shifting starts at 2, so slot 1's tempo and pattern stay put.
    deslocarSequencia(musica.getSequenciaAndamentos(), noInicio && !incluirAndamentoInicial ? Instante(2) : inicio,
                      quantidade);
    deslocarSequencia(musica.getSequenciaPadroes(), noInicio && !incluirPadraoInicial ? Instante(2) : inicio,
                      quantidade);
}

void GerenciadorMusica::estenderFim(Musica& musica) {
    // Solos are not considered, and the end only ever grows.
    Instante ultimo(-1);
    auto considerar = [&ultimo](const auto& seq) {
        if (!seq.isVazia()) {
            ultimo = std::max(ultimo, seq.getUltimoIndexador());
        }
    };
    considerar(musica.getSequenciaAcordes());
    considerar(musica.getSequenciaPadroes());
    considerar(musica.getSequenciaAndamentos());
    if (musica.getInstanteFim() < ultimo) {
        musica.setInstanteFim(ultimo);
    }
}

void GerenciadorMusica::apagarIntervalo(Instante inicio, Instante fim) { removerIntervalo(musica, inicio, fim); }

void GerenciadorMusica::deslocarConteudo(Instante inicio, int quantidade, bool incluirAndamentoInicial,
                                         bool incluirPadraoInicial) {
    deslocarConteudo(musica, inicio, quantidade, incluirAndamentoInicial, incluirPadraoInicial);
}

void GerenciadorMusica::estenderFim() { estenderFim(musica); }

void GerenciadorMusica::moverCelulaEsquerda(Instante instante, bool puxar) {
    auto& acordes = musica.getSequenciaAcordes();
    const Instante anterior = instante - 1;
    // Nothing moves when there are no chords, when the slot before is taken, or when it would be 0
    // or less.
    if (acordes.isVazia() || acordes.existeIndexador(anterior) || anterior <= Instante(0)) {
        return;
    }
    acordes.mover(instante, anterior);
    if (puxar) {
        // The later chords close up behind the moved one.
        for (int p = 0; p < acordes.getTamanho(); ++p) {
            // With a chord at 5 moved to 4, chords at 6 and 8 go to 5 and 7.
            const Instante k = acordes.getIndexador(p);
            if (k >= instante + 1) {
                acordes.mover(k, k - 1);
            }
        }
    }
}

void GerenciadorMusica::moverCelulaDireita(Instante instante, bool empurrar) {
    auto& acordes = musica.getSequenciaAcordes();
    if (acordes.isVazia()) {
        return;
    }
    // Checked before anything moves, so a slot without a chord changes nothing.
    (void)acordes.getElemento(instante);
    if (empurrar) {
        // Walks from the last chord down, so each chord's target slot is already free.
        for (int p = acordes.getTamanho() - 1; p >= 0 && acordes.getIndexador(p) >= instante + 1; --p) {
            const Instante k = acordes.getIndexador(p);
            acordes.mover(k, k + 1);
        }
        const Instante ultimo = acordes.getUltimoIndexador();
        // Pushed chords may pass the end, which is moved up to the last of them.
        if (musica.getInstanteFim() < ultimo) {
            musica.setInstanteFim(ultimo);
        }
    }
    // Without empurrar, an occupied next slot leaves the chord in place.
    if (!acordes.existeIndexador(instante + 1)) {
        acordes.mover(instante, instante + 1);
    }
}

// ---- Clipboard

bool GerenciadorMusica::temConteudoCopiado() const { return AreaTransferenciaMusica::getInstance().temConteudo(); }

int GerenciadorMusica::getTamanhoConteudoCopiado() const { return AreaTransferenciaMusica::getInstance().getTamanho(); }

void GerenciadorMusica::copiar(Instante inicio, Instante fim) {
    AreaTransferenciaMusica::getInstance().copiar(musica, inicio, fim);
}

void GerenciadorMusica::recortar(Instante inicio, Instante fim) {
    AreaTransferenciaMusica::getInstance().recortar(musica, inicio, fim);
}

void GerenciadorMusica::colar(Instante instante) {
    AreaTransferenciaMusica::getInstance().colar(musica, instante);
    // The end grows to cover the pasted content; copying and cutting leave it alone.
    estenderFim();
}

void GerenciadorMusica::colarIntervalo(Instante inicio, Instante fim) {
    AreaTransferenciaMusica::getInstance().colarIntervalo(musica, inicio, fim);
    estenderFim();
}

void GerenciadorMusica::importarLetra(std::string texto) { ImportacaoLetra::importarLetra(musica, std::move(texto)); }

void GerenciadorMusica::substituirLinhasLetra(std::string texto, int linha) {
    ImportacaoLetra::substituirLinhasLetra(musica.getLetra(), std::move(texto), linha);
}

void GerenciadorMusica::dividirLinhasLongas() { ImportacaoLetra::dividirLinhasLongas(musica.getLetra()); }

// Works on the lyrics passed in, not only on the held song's.
int GerenciadorMusica::dividirLinhaLonga(Letra& letra, int linha) { return ImportacaoLetra::dividirLinhaLonga(letra, linha); }
