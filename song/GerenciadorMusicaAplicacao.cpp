#include <cmath>
#include <optional>
#include <vector>

#include "chords/GerenciadorAcordes.h"
#include "song/CompassoTempo.h"
#include "song/GerenciadorMusica.h"

bool GerenciadorMusica::realinharAcordes() {
    aplicarSequenciaEdicao(calcularSequenciaEdicao(musica.getNomesAcordes(), musica.getLetra().getNomesAcordes()));
    return true;
}

void GerenciadorMusica::abrirEspaco(Musica::SequenciaAcordes& acordes, Instante instante) {
    // The whole run from instante on moves, last chord first; walked, not recursed, so a long run
    // cannot exhaust the stack.
    Instante fim = instante;
    while (acordes.existeIndexador(fim + 1)) {
        fim = fim + 1;
    }
    for (Instante t = fim; t >= instante; t = t - 1) {
        acordes.mover(t, t + 1);
    }
}

void GerenciadorMusica::inserirAcorde(Musica::SequenciaAcordes& acordes, Instante instante, PosicaoHarmonica* voicing) {
    if (acordes.existeIndexador(instante)) {
        abrirEspaco(acordes, instante);
    }
    acordes.inserir(instante, voicing);
}

void GerenciadorMusica::aplicarSequenciaEdicao(const SequenciaEdicao& sequencia) {
    std::vector<PassoEdicao> passos = sequencia.getPassos();
    const bool alterada = !passos.empty();
    Musica::SequenciaAcordes& acordes = musica.getSequenciaAcordes();
    GerenciadorAcordes& gerenciadorAcordes = GerenciadorAcordes::getInstance();
    const std::optional<Instante> primeiroAntes =
        acordes.isVazia() ? std::nullopt : std::optional<Instante>(acordes.getPrimeiroIndexador());

    // The leading insertions, last first: each lands before the one inserted just before it.
    std::size_t lideres = 0;
    while (lideres < passos.size() && passos[lideres].posicao == -1) {
        ++lideres;
    }
    for (std::size_t n = lideres; n-- > 0;) {
        Instante t(1);
        if (!acordes.isVazia()) {
            t = acordes.getPrimeiroIndexador() - 1;
            while (t > Instante(0) && getTempo(t, musica) != 1.0) {
                t = t - 1;
            }
            if (t <= Instante(0)) {
                // No bar before the first chord: everything moves right, solos included, while
                // the tempo and the pattern of slot 1 stay.
                t = Instante(1);
                deslocarConteudo(musica, Instante(1), musica.getBatidasCompasso(), false, false);
            }
        }
        if (gerenciadorAcordes.setAcordePorNome(passos[n].nome)) {
            inserirAcorde(acordes, t, gerenciadorAcordes.getPosicaoAcordeAtual());
        }
    }

    int k = 0;
    for (std::size_t n = lideres; n < passos.size(); ++n) {
        const PassoEdicao& passo = passos[n];
        const int p = passo.posicao + k;
        switch (passo.tipo) {
        case PassoEdicao::REMOVER:
            if (acordes.isPosicaoValida(p)) {
                acordes.removerPosicao(p);
                --k;
            }
            break;
        case PassoEdicao::INSERIR: {
            Instante t(1);
            if (acordes.isVazia()) {
                t = Instante(1);
            } else if (acordes.isPosicaoValida(p)) {
                const Instante t0 = acordes.getIndexador(p);
                if (acordes.isPosicaoValida(p + 1)) {
                    t = t0 + static_cast<int>(std::ceil((acordes.getIndexador(p + 1) - t0) * 0.5));
                } else {
                    t = t0 + 1;
                    // Without a bar size no slot starts a bar: the next slot will do.
                    while (musica.getAcordesCompasso() > 0 && getTempo(t, musica) != 1.0) {
                        t = t + 1;
                    }
                }
            } else if (p == -1) {
                t = acordes.getPrimeiroIndexador();
            } else {
                break; // no neighbour to place it by
            }
            if (gerenciadorAcordes.setAcordePorNome(passo.nome)) {
                inserirAcorde(acordes, t, gerenciadorAcordes.getPosicaoAcordeAtual());
                ++k;
            }
            break;
        }
        default:
            if (acordes.isPosicaoValida(p) && gerenciadorAcordes.setAcordePorNome(passo.nome)) {
                acordes.inserir(acordes.getIndexador(p), gerenciadorAcordes.getPosicaoAcordeAtual());
            }
            break;
        }
    }

    // Chords put before the old first chord may leave empty bars at the start: the song moves back
    // by whole bars, solos included; what waits at the destination (such as slot 1's tempo) stays.
    if (primeiroAntes && !acordes.isVazia()) {
        const Instante primeiroDepois = acordes.getPrimeiroIndexador();
        const int porCompasso = musica.getAcordesCompasso();
        if (primeiroDepois < *primeiroAntes && porCompasso > 0) {
            const int compasso = (primeiroDepois.getValor() + porCompasso - 1) / porCompasso;
            if (compasso > 1) {
                deslocarConteudo(musica, primeiroDepois, -porCompasso * (compasso - 1), true, true);
            }
        }
    }
    if (alterada) {
        musica.ajustarInstanteFim();
    }
}
