// Transposition of the current song and the recalculation of its chords for another instrument.
#include <string>
#include <vector>

#include "chords/Especialista.h"
#include "chords/GerenciadorAcordes.h"
#include "foundation/DException.h"
#include "foundation/FachadaGUI.h"
#include "foundation/Util.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "song/GerenciadorMusica.h"

void GerenciadorMusica::transpor(int semitons, DirecaoTransposicao direcao) {
    // Direction 0 moves up by semitons and direction 1 moves down. Any other direction gives d 0,
    // as a zero count does, and then the song is left as it is.
    const int d = direcao == 0 ? semitons : direcao == 1 ? -semitons : 0;
    if (d == 0) {
        return;
    }
    // Everything is worked out before the song changes: a chord that cannot be transposed leaves
    // the whole song as it was.
    const std::vector<int32_t> afinacao = GerenciadorInstrumentos::getInstance().getInstrumentoAtual().getAfinacao();
    int perdidas = 0;
    // The solos are played again on the current instrument's tuning, moved by d. perdidas counts
    // the notes that could not be placed, and solos holds the result without changing the song
    // yet.
    const Musica::SequenciaSolos solos = tocarSolosDeNovo(musica, afinacao, d, perdidas);

    SequenciaPtr<PosicaoHarmonica, Instante> acordes;
    GerenciadorAcordes& gerenciadorAcordes = GerenciadorAcordes::getInstance();
    const auto& atuais = musica.getSequenciaAcordes();
    for (int p = 0; p < atuais.getTamanho(); ++p) {
        const PosicaoHarmonica* posicao = atuais.getElementoPosicao(p);
        // The chord manager gets semitons and direcao, not d. A null answer stops the whole
        // transposition, and the message names the chord and its slot number.
        PosicaoHarmonica* transposto = gerenciadorAcordes.getAcordeTransposto(posicao, semitons, direcao);
        if (transposto == nullptr) {
            throw DException("The chord " + posicao->getNome() + " at slot " +
                                 Util::intToStr(atuais.getIndexador(p).getValor()) + " could not be transposed.",
                             "GerenciadorMusica", "transpor(int,DirecaoTransposicao)");
        }
        acordes.inserir(atuais.getIndexador(p), transposto);
    }

    const Especialista& especialista = Especialista::getInstance();
    // A copy of the lyrics is edited here and stored in the song only at the end.
    Letra letra(musica.getLetra());
    for (LinhaAcordes* linha : letra.getLinhasAcordes()) {
        if (linha == nullptr) {
            continue;
        }
        for (int j = 0; j < linha->getNumAcordes(); ++j) {
            const int coluna = linha->getColunaPosicao(j);
            const std::string nome = especialista.transporAcorde(linha->getAcordePosicao(j), semitons, direcao);
            // Removing the chord first frees its column. A longer name then pushes the line's
            // later chords to the right, so the number of chords stays the same and j goes on to
            // the next chord.
            linha->removerAcorde(coluna);
            linha->inserirAcorde(coluna, nome);
        }
    }
    // An empty key stays empty instead of being passed to transporAcorde.
    const std::string tonalidade = musica.getTonalidade().empty()
                                       ? musica.getTonalidade()
                                       : especialista.transporAcorde(musica.getTonalidade(), semitons, direcao);

    // The solos change only when no note was lost or the user confirms. If the user declines, the
    // old solos stay while the chords, lyrics and key are still transposed.
    if (perdidas == 0 || FachadaGUI::getInstance().confirmar(textoTransposicao("tituloAlertaSolo"), textoTransposicao("alertaSoloTransposto"))) {
        musica.setSequenciaSolos(solos);
    }
    musica.setSequenciaAcordes(acordes);
    musica.setLetra(letra);
    musica.setTonalidade(tonalidade);
}

void GerenciadorMusica::recalcularAcordes() {
    SequenciaPtr<PosicaoHarmonica, Instante> novos;
    GerenciadorAcordes& gerenciadorAcordes = GerenciadorAcordes::getInstance();
    const auto& atuais = musica.getSequenciaAcordes();
    for (int p = 0; p < atuais.getTamanho(); ++p) {
        // Each slot's chord is looked up again by its name. A name the chord manager cannot set
        // drops that slot from the new sequence.
        if (gerenciadorAcordes.setAcordePorNome(atuais.getElementoPosicao(p)->getNome())) {
            novos.inserir(atuais.getIndexador(p), gerenciadorAcordes.getPosicaoAcordeAtual());
        }
    }
    musica.setSequenciaAcordes(novos);
}

