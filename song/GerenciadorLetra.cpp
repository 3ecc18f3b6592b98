/*
 * Keeps one manager for lyric syllable marks. criarMarcacoes fills the song's lyric lines from
 * slash-separated text, and carregarMarcacoes copies the song's marks into a working list.
 * marcarSilaba stamps that list one mark per call, and salvarMarcacoes writes it back to the song.
 * apagarGravacao and limparMarcacoesLinha act on the song's marks directly, not on the working
 * list. The position tables give line offsets for the window's text.
 */
#include "song/GerenciadorLetra.h"

#include <algorithm>

#include "foundation/FachadaGUI.h"
#include "song/GerenciadorMusica.h"
#include "song/Musica.h"

namespace {

// Each line adds its length plus 2 for a line break, so lines "ab" and "c" give 4 and 7.
template <class Linha> std::vector<int32_t> posicoes(const std::vector<Linha*>& linhas) {
    std::vector<int32_t> tabela;
    int32_t total = 0;
    for (const Linha* linha : linhas) {
        total += static_cast<int32_t>(linha->getTexto().size()) + 2;
        tabela.push_back(total);
    }
    return tabela;
}

} // namespace

GerenciadorLetra* GerenciadorLetra::getInstance() {
    // Created on first use and never freed.
    static GerenciadorLetra* instancia = new GerenciadorLetra();
    return instancia;
}

Musica& GerenciadorLetra::getMusica() const {
    return musica_ != nullptr ? *musica_ : GerenciadorMusica::getInstance().getMusica();
}

void GerenciadorLetra::criarMarcacoes(std::string t) {
    // Text lines beyond the last lyric line are dropped by guardar.
    const std::vector<LinhaLetra*> linhasLetra = getMusica().getLetra().getLinhasLetra();
    auto guardar = [&linhasLetra](int k, std::vector<EventoMarcacaoLetra> daLinha) {
        if (k < static_cast<int>(linhasLetra.size())) {
            linhasLetra[static_cast<size_t>(k)]->setMarcacoes(std::move(daLinha));
        }
    };

    std::vector<EventoMarcacaoLetra> juntas;
    int k = 0;
    int col = 0;
    int barras = 0;
    int n = 0;
    // Ends the syllable of n characters that stops just before position p.
    auto fechar = [&](size_t p) {
        if (n > 0) {
            // s is the syllable's first column: with "a/ bc" the second syllable starts at column
            // 2, trimming the blank makes it 3, and less one separator it becomes column 2 with
            // length 2.
            int s = col - n;
            size_t inicio = p - static_cast<size_t>(n);
            while (n > 0 && (t[inicio] == ' ' || t[inicio] == '\t')) {
                --n;
                ++s;
                ++inicio;
            }
            // Only spaces are trimmed from the end.
            while (n > 0 && t[inicio + static_cast<size_t>(n) - 1] == ' ') {
                --n;
            }
            if (n > 0) {
                juntas.emplace_back(-1, s - barras, n, k);
            }
        }
        n = 0;
    };

    for (size_t p = 0; p <= t.size(); ++p) {
        const bool fim = p == t.size();
        const char c = fim ? '\0' : t[p];
        if (c == '\n' && !fim) {
            // The windows hand over lines ended by a bare line feed: it ends the open syllable too.
            fechar(p);
            // Stored even when empty, so a line without syllables loses its old marks.
            guardar(k, std::move(juntas));
            juntas.clear();
            barras = col = n = 0;
            ++k;
            continue;
        }
        // A carriage return ends the syllable but, unlike a slash, is not subtracted from the
        // column.
        if (fim || c == '/' || c == '\r') {
            fechar(p);
            // At the end of the text, an empty last line is left as it was.
            if (fim && !juntas.empty()) {
                guardar(k, std::move(juntas));
                juntas.clear();
            }
        } else {
            ++n;
        }
        if (c == '/' && !fim) {
            ++barras;
        }
        if (!fim) {
            ++col;
        }
    }
}

void GerenciadorLetra::carregarMarcacoes() {
    marcacoes = getMusica().getLetra().getMarcacoes();
}

void GerenciadorLetra::salvarMarcacoes() {
    getMusica().getLetra().setMarcacoes(marcacoes);
}

void GerenciadorLetra::marcarSilaba(int instante) {
    for (EventoMarcacaoLetra& marcacao : marcacoes) {
        if (marcacao.getInstante() != -1) {
            continue;
        }
        // Any earlier line qualifies: syllables left behind are stamped before the later ones.
        if (marcacao.getLinha() - FachadaGUI::getInstance().getLinhaLetra() <= 2) {
            marcacao.setInstante(instante);
            FachadaGUI::getInstance().mostrarSilabaGravada(marcacao.getInicio(),
                                                          marcacao.getInicio() + marcacao.getTamanho(),
                                                          marcacao.getLinha(), Instante(instante));
            // One mark per call; the song sees it only after salvarMarcacoes.
            return;
        }
    }
}

void GerenciadorLetra::apagarGravacao() {
    // Works on the song's marks, not the working list, which keeps its stamps.
    std::vector<EventoMarcacaoLetra> todas = getMusica().getLetra().getMarcacoes();
    for (EventoMarcacaoLetra& marcacao : todas) {
        marcacao.setInstante(-1);
    }
    getMusica().getLetra().setMarcacoes(std::move(todas));
}

void GerenciadorLetra::calcularPosicoesAcordes() {
    posicoesAcordes = posicoes(getMusica().getLetra().getLinhasAcordes());
}

void GerenciadorLetra::calcularPosicoesLetra() {
    posicoesLetra = posicoes(getMusica().getLetra().getLinhasLetra());
}

void GerenciadorLetra::calcularPosicoesLinhas() {
    posicoesLinhas = posicoes(getMusica().getLetra().getLinhas());
}

std::string GerenciadorLetra::trocarBarras(std::string texto) {
    std::replace(texto.begin(), texto.end(), '/', '$');
    return texto;
}

void GerenciadorLetra::limparMarcacoesLinha(int k) {
    if (k < 0) {
        return;
    }
    const std::vector<LinhaLetra*> linhas = getMusica().getLetra().getLinhasLetra();
    if (k < static_cast<int>(linhas.size())) {
        linhas[static_cast<size_t>(k)]->getMarcacoes().clear();
    }
}

void GerenciadorLetra::linhaAlterada(int de, int ate) {
    if (de == ate) {
        limparMarcacoesLinha(de / 2);
    }
}
