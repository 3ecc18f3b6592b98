/*
 * Keeps a chord line's text and its chord names, keyed by starting column, in step. setTexto
 * parses the text into names. Every chord edit changes the names and then rebuilds the text with
 * atualizarTexto, which pads blanks up to each column. inserirAcorde keeps at least one blank
 * after each name by pushing later chords to the right, recursively through empurrarAcorde.
 */
#include "song/LinhaAcordes.h"

#include <algorithm>
#include <exception>

#include "chords/Especialista.h"
#include "song/LinhaAcordesInvalidaException.h"

namespace {
constexpr char BRANCO = ' ';
} // namespace

std::unique_ptr<LinhaLetra> LinhaAcordes::clonar() const {
    return std::make_unique<LinhaAcordes>(*this);
}

LinhaAcordes& LinhaAcordes::operator=(const LinhaAcordes& outra) {
    if (this != &outra) {
        LinhaLetra::operator=(outra);
        acordes_ = outra.acordes_;
    }
    return *this;
}

LinhaLetra& LinhaAcordes::operator=(const LinhaLetra& outra) {
    if (const auto* acordes = dynamic_cast<const LinhaAcordes*>(&outra)) {
        return *this = *acordes;
    }
    // The text goes through this class's setTexto, so a rejected token raises before the marks are
    // copied.
    const std::vector<EventoMarcacaoLetra> marcacoes = outra.getMarcacoes();
    setTexto(outra.getTexto());
    setMarcacoes(marcacoes);
    return *this;
}

void LinhaAcordes::setTexto(std::string texto) {
    LinhaLetra::setTexto(texto);
    // The text is stored and the chords are cleared before parsing, so a rejected text is kept
    // with no chords at all.
    acordes_.limpar();

    Sequencia<std::string, int> lidos;
    std::string recusados;
    const size_t tamanho = texto.size();
    size_t inicio = 0;
    while (inicio < tamanho) {
        if (texto[inicio] == BRANCO) {
            ++inicio;
            continue;
        }
        // Only the blank separates names: a tab is part of the token it stands in.
        size_t fim = texto.find(BRANCO, inicio);
        if (fim == std::string::npos) {
            fim = tamanho;
        }
        std::string token = texto.substr(inicio, fim - inicio);
        try {
            (void)Especialista::getInstance().getCodigo(token);
        } catch (const std::exception&) {
            // Every token is checked before anything raises, so the message lists all rejected
            // tokens, quoted and separated by commas.
            recusados += (recusados.empty() ? "\"" : ", \"") + token + "\"";
        }
        lidos.inserir(static_cast<int>(inicio), std::move(token));
        inicio = fim;
    }
    if (!recusados.empty()) {
        throw LinhaAcordesInvalidaException(recusados, "LinhaAcordes", "setTexto(string)");
    }
    acordes_ = lidos;
}

void LinhaAcordes::posicionar(int coluna) {
    acordes_.posicionar(coluna);
}

int LinhaAcordes::proximaColuna() {
    // Reads on from where posicionar or the previous call left the sequence. Any edit rebuilds the
    // text through reiniciar, which restarts that walk.
    return acordes_.getProximo().indexador;
}

std::string LinhaAcordes::getAcorde(int coluna) const {
    return existeAcorde(coluna) ? acordes_.getElemento(coluna) : std::string();
}

std::string LinhaAcordes::getAcordePosicao(int i) const {
    return isPosicaoValida(i) ? acordes_.getElementoPosicao(i) : std::string();
}

int LinhaAcordes::getColunaPosicao(int i) const {
    return isPosicaoValida(i) ? acordes_.getIndexador(i) : 0;
}

int LinhaAcordes::getPrimeiraColuna() const {
    return acordes_.isVazia() ? -1 : acordes_.getPrimeiroIndexador();
}

void LinhaAcordes::inserirAcorde(int coluna, std::string nome) {
    // Columns are character positions: none comes before the first.
    coluna = std::max(coluna, 0);
    // A column inside a chord name (or right after it) means the chord after that one.
    const int vigente = acordes_.getIndiceVigente(coluna);
    if (vigente != -1) {
        const int inicioAnterior = acordes_.getIndexador(vigente);
        const int fimAnterior = inicioAnterior + static_cast<int>(acordes_.getElementoPosicao(vigente).size());
        // For "Am7" at column 3, columns 4 to 6 become 7, one blank after the name. Column 3
        // itself stays, and the new chord pushes "Am7" away.
        if (inicioAnterior < coluna && coluna < fimAnterior + 1) {
            coluna = fimAnterior + 1;
        }
    }
    // Clear the new name's columns and the blank after it.
    const int ocupadas = static_cast<int>(nome.size()) + 1;
    // For a name of 2 characters, ocupadas is 3: a chord at coluna + 1 is pushed 2 places, to
    // coluna + 3.
    for (int i = 0; i < ocupadas; ++i) {
        if (existeAcorde(coluna + i)) {
            empurrarAcorde(coluna + i, ocupadas - i);
        }
    }
    acordes_.inserir(coluna, std::move(nome));
    atualizarTexto();
}

void LinhaAcordes::empurrarAcorde(int coluna, int distancia) {
    const int fim = coluna + static_cast<int>(acordes_.getElemento(coluna).size());
    // A chord within reach of the new end must keep one blank after it, so it moves first.
    const int alcance = distancia + 1;
    // Chords further ahead are pushed first, so each move lands on a free column. Pushing "C" at 0
    // by 2 in "C D" first moves "D" from 2 to 4, then "C" to 2.
    for (int j = 0; j < alcance; ++j) {
        if (existeAcorde(fim + j)) {
            empurrarAcorde(fim + j, alcance - j);
        }
    }
    moverAcorde(coluna, coluna + distancia);
}

void LinhaAcordes::removerAcorde(int coluna) {
    acordes_.remover(coluna);
    atualizarTexto();
}

void LinhaAcordes::removerAcordePosicao(int i) {
    acordes_.removerPosicao(i);
    atualizarTexto();
}

void LinhaAcordes::moverAcorde(int de, int para) {
    acordes_.mover(de, para);
    atualizarTexto();
}

void LinhaAcordes::atualizarTexto() {
    std::string texto;
    acordes_.reiniciar();
    while (acordes_.temProximo()) {
        const auto& item = acordes_.getProximo();
        // For C at 0 and Am7 at 3, two blanks are added, giving "C  Am7".
        const int falta = item.indexador - static_cast<int>(texto.size());
        if (falta > 0) {
            texto.append(static_cast<size_t>(falta), BRANCO);
        }
        texto += item.elemento;
    }
    // The base setter is used directly, so the rebuilt text is not parsed again and the chords are
    // kept.
    LinhaLetra::setTexto(std::move(texto));
}
