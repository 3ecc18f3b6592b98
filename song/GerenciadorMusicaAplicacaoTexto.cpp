/*
 * Carries an edit script onto the chord lines of the lyrics. Script positions refer to the
 * sequence before any step, so each step is offset by k, the number of insertions so far minus the
 * removals. The shifted position is found by walking the chord lines and counting their chords,
 * and the touched line is then wrapped so no chord line passes 50 characters.
 */
#include <cmath>
#include <string>

#include "song/GerenciadorMusica.h"
#include "song/Letra.h"
#include "song/LinhaAcordes.h"

namespace {

constexpr std::size_t LARGURA_LINHA_ACORDES = 50;
constexpr int DISTANCIA_APOS_ULTIMO = 25;

LinhaAcordes* linhaAcordes(Letra& letra, int par) {
    return dynamic_cast<LinhaAcordes*>(letra.getLinhaPar(par));
}

} // namespace

// The script turns the lyrics' chord names into the song's, so the text follows the song; it
// returns true whatever the script holds.
bool GerenciadorMusica::realinharAcordesTexto() {
    aplicarSequenciaEdicaoTexto(calcularSequenciaEdicao(musica.getLetra().getNomesAcordes(), musica.getNomesAcordes()));
    return true;
}

void GerenciadorMusica::aplicarSequenciaEdicaoTexto(const SequenciaEdicao& sequencia) {
    aplicarSequenciaEdicaoTexto(musica.getLetra(), sequencia);
}

void GerenciadorMusica::aplicarSequenciaEdicaoTexto(Letra& letra, const SequenciaEdicao& sequencia) {
    int k = 0;
    for (const PassoEdicao& passo : sequencia.passos) {
        const int p = passo.posicao + k;
        // The chord line that holds position p, and the position within it.
        int par = -1;
        int i = 0;
        int antes = 0;
        for (int q = 0; q < letra.getNumPares(); ++q) {
            const LinhaAcordes* linha = linhaAcordes(letra, q);
            if (linha == nullptr) {
                continue;
            }
            // p falls in this line when it is below the chords counted so far plus this line's
            // count. With lines of 3 and 2 chords and p = 4, the first gives 2 < 4 and antes
            // becomes 3; the second gives 4 >= 4, so par = 1 and i = 1.
            if (antes + linha->getNumAcordes() - 1 >= p) {
                par = q;
                i = p - antes;
                break;
            }
            antes += linha->getNumAcordes();
        }
        LinhaAcordes* linha = par >= 0 ? linhaAcordes(letra, par) : nullptr;
        switch (passo.tipo) {
        case PassoEdicao::REMOVER:
            if (linha != nullptr && linha->isPosicaoValida(i)) {
                linha->removerAcordePosicao(i);
                --k;
            }
            break;
        case PassoEdicao::INSERIR:
            // A leading insertion (p == -1) matches the first chord line found, with i = -1, so
            // linha is that line.
            if (p == -1) {
                if (linha == nullptr || linha->getNumAcordes() == 0) {
                    letra.setLinha(0, passo.nome);
                } else {
                    // The new first chord takes column 0; the line's chords make way.
                    linha->inserirAcorde(0, passo.nome);
                }
            } else if (linha != nullptr && linha->isPosicaoValida(i)) {
                int coluna = linha->getColunaPosicao(i);
                if (linha->isPosicaoValida(i + 1)) {
                    // Halfway between the neighbours, rounded up: columns 10 and 20 give 15;
                    // columns 10 and 13 give 12.
                    coluna += static_cast<int>(std::ceil((linha->getColunaPosicao(i + 1) - coluna) * 0.5));
                } else {
                    coluna += DISTANCIA_APOS_ULTIMO;
                }
                linha->inserirAcorde(coluna, passo.nome);
            }
            ++k;
            break;
        default:
            // The new name takes the column of the name it replaces.
            if (linha != nullptr && linha->isPosicaoValida(i)) {
                const int coluna = linha->getColunaPosicao(i);
                linha->removerAcordePosicao(i);
                linha->inserirAcorde(coluna, passo.nome);
            }
            break;
        }
        // Leading insertions are not wrapped here.
        if (p != -1 && par >= 0) {
            ajustarLinhaAcordes(letra, par);
        }
    }
}

void GerenciadorMusica::ajustarLinhaAcordes(Letra& letra, int par) {
    for (;;) {
        LinhaAcordes* linha = linhaAcordes(letra, par);
        if (linha == nullptr || linha->getTexto().size() <= LARGURA_LINHA_ACORDES) {
            return;
        }
        const int n = linha->getNumAcordes();
        // A lone name longer than a line already stands at its start: it stays, as moving it on
        // would never end.
        if (n == 0 || (n == 1 && linha->getColunaPosicao(0) == 0)) {
            return;
        }
        const std::string nome = linha->getAcordePosicao(n - 1);
        linha->removerAcordePosicao(n - 1);
        ++par;
        // Past the last pair, a chord line is set at the next index so the moved name has a line
        // to go to.
        if (par >= letra.getNumPares()) {
            letra.setLinhaAcordes(par, std::string());
        }
        LinhaAcordes* proxima = linhaAcordes(letra, par);
        if (proxima == nullptr) {
            return;
        }
        // The moved name can push the next line past the width in turn; the loop then checks that
        // line.
        proxima->inserirAcorde(0, nome);
    }
}
