/*
 * Holds the lines as owned LinhaLetra objects, with a LinhaAcordes at every even index, and
 * carries out the edits on them. Splitting and joining write through the virtual setLinha, so a
 * subclass that overrides it sees each line they change. abrirLinha and fecharLinha shift the
 * texts of one stream to open or close a gap, and quebrarLinha and juntarLinhas use them around
 * their own writes. Copying clones every line.
 */
#include "song/Letra.h"

#include <algorithm>

namespace {
constexpr char BRANCO = ' ';
const char* const SEPARADOR = "\r\n";
} // namespace

Letra::Letra(const Letra& outra) {
    Letra::operator=(outra);
}

Letra& Letra::operator=(const Letra& outra) {
    if (this != &outra) {
        // The clones go into a separate vector and replace the lines in one move, so a clone that
        // throws leaves these lyrics as they were.
        std::vector<std::unique_ptr<LinhaLetra>> copias;
        copias.reserve(outra.linhas_.size());
        for (const auto& linha : outra.linhas_) {
            copias.push_back(linha->clonar());
        }
        linhas_ = std::move(copias);
    }
    return *this;
}

std::unique_ptr<LinhaLetra> Letra::novaLinha(int i) {
    if (isLinhaAcordes(i)) {
        return std::make_unique<LinhaAcordes>();
    }
    return std::make_unique<LinhaLetra>();
}

LinhaLetra* Letra::getLinha(int i) const {
    return existe(i) ? linhas_[static_cast<size_t>(i)].get() : nullptr;
}

std::vector<LinhaLetra*> Letra::getLinhas() const {
    std::vector<LinhaLetra*> linhas;
    for (const auto& linha : linhas_) {
        linhas.push_back(linha.get());
    }
    return linhas;
}

std::vector<LinhaLetra*> Letra::getLinhasLetra() const {
    std::vector<LinhaLetra*> linhas;
    for (int i = 1; i < getNumLinhas(); i += 2) {
        linhas.push_back(getLinha(i));
    }
    return linhas;
}

std::vector<LinhaAcordes*> Letra::getLinhasAcordes() const {
    std::vector<LinhaAcordes*> linhas;
    for (int i = 0; i < getNumLinhas(); i += 2) {
        // The cast relies on novaLinha, the clones and inserirLinhas keeping a LinhaAcordes at
        // every even index.
        linhas.push_back(static_cast<LinhaAcordes*>(getLinha(i)));
    }
    return linhas;
}

std::string Letra::juntar(const std::vector<LinhaLetra*>& linhas) {
    std::string texto;
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (i > 0) {
            texto += SEPARADOR;
        }
        texto += linhas[i]->getTexto();
    }
    return texto;
}

std::string Letra::getTexto() const {
    return juntar(getLinhas());
}

std::string Letra::getTextoLetra() const {
    return juntar(getLinhasLetra());
}

std::vector<std::string> Letra::getNomesAcordes() const {
    std::vector<std::string> nomes;
    for (const LinhaAcordes* linha : getLinhasAcordes()) {
        for (std::string& nome : linha->getNomesAcordes()) {
            nomes.push_back(std::move(nome));
        }
    }
    return nomes;
}

std::vector<EventoMarcacaoLetra> Letra::getMarcacoes() {
    std::vector<EventoMarcacaoLetra> todas;
    const std::vector<LinhaLetra*> linhas = getLinhasLetra();
    for (size_t k = 0; k < linhas.size(); ++k) {
        for (EventoMarcacaoLetra& marcacao : linhas[k]->getMarcacoes()) {
            if (marcacao.getLinha() != static_cast<int32_t>(k)) {
                marcacao.setLinha(static_cast<int32_t>(k));
            }
            todas.push_back(marcacao);
        }
    }
    return todas;
}

void Letra::distribuirMarcacoes(std::vector<EventoMarcacaoLetra> marcacoes) {
    size_t lida = 0;
    const std::vector<LinhaLetra*> linhas = getLinhasLetra();
    for (size_t k = 0; k < linhas.size(); ++k) {
        std::vector<EventoMarcacaoLetra> daLinha;
        while (lida < marcacoes.size() && marcacoes[lida].getLinha() == static_cast<int32_t>(k)) {
            daLinha.push_back(marcacoes[lida]);
            ++lida;
        }
        linhas[k]->setMarcacoes(std::move(daLinha));
    }
}

void Letra::completarLinhas(int n) {
    for (int i = getNumLinhas(); i < n; ++i) {
        linhas_.push_back(novaLinha(i));
    }
}

void Letra::setLinha(int i, std::string texto) {
    if (i < 0) {
        return;
    }
    completarLinhas(i + 1);
    linhas_[static_cast<size_t>(i)]->setTexto(std::move(texto));
}

void Letra::setLinhaAcordes(int k, std::string texto) {
    setLinha(2 * k, std::move(texto));
}

void Letra::inserirLinhas(int i) {
    if (!existe(i)) {
        return;
    }
    auto onde = linhas_.begin() + i;
    // The pair goes in reversed, so index i holds the kind of i and i + 1 the kind of i + 1.
    // Adding two lines keeps the parity of every later line.
    onde = linhas_.insert(onde, novaLinha(i + 1));
    linhas_.insert(onde, novaLinha(i));
}

void Letra::removerLinha(int i) {
    if (i < 0 || !existe(i + 1)) {
        return;
    }
    linhas_.erase(linhas_.begin() + i, linhas_.begin() + i + 2);
}

void Letra::abrirLinha(int i) {
    if (i < 0) {
        return;
    }
    const int ultima = getNumLinhas() - 1;
    const int b = isLinhaAcordes(ultima) == isLinhaAcordes(i) ? ultima : ultima - 1;
    for (int j = b; j >= i; j -= 2) {
        setLinha(j + 2, textoDe(j));
    }
    setLinha(i, std::string());
}

void Letra::fecharLinha(int i) {
    if (i < 0) {
        return;
    }
    for (int j = i + 2; j < getNumLinhas(); j += 2) {
        setLinha(j - 2, textoDe(j));
        // Straight to the line: emptying the source is part of the one move, not an edit of its own.
        linhas_[static_cast<size_t>(j)]->setTexto(std::string());
    }
}

void Letra::quebrarLinha(int i, int coluna) {
    if (!existe(i)) {
        return;
    }
    const std::string texto = textoDe(i);
    const int tamanho = static_cast<int>(texto.size());
    coluna = std::clamp(coluna, 0, tamanho);
    // For "C  Am7" and column 4, the blank at 2 is found and the split falls at 3, before "Am7". A
    // name with no blank before it sends the whole line down.
    if (isLinhaAcordes(i) && coluna != tamanho && texto[static_cast<size_t>(coluna)] != BRANCO) {
        // Never cut a chord name: split where it begins.
        const size_t branco = coluna == 0 ? std::string::npos : texto.rfind(BRANCO, static_cast<size_t>(coluna - 1));
        coluna = branco == std::string::npos ? 0 : static_cast<int>(branco) + 1;
    }
    // The gap is opened first, so the tail lands in an empty line and the stream's later lines
    // keep their texts one place down.
    abrirLinha(i + 2);
    setLinha(i, texto.substr(0, static_cast<size_t>(coluna)));
    setLinha(i + 2, texto.substr(static_cast<size_t>(coluna)));
}

void Letra::juntarLinhas(int i) {
    if (!existe(i) || !existe(i + 2)) {
        return;
    }
    std::string s1 = textoDe(i);
    std::string s2 = textoDe(i + 2);
    if (!s1.empty() && !s2.empty() && s1.back() != BRANCO && s2.front() != BRANCO) {
        s1 += BRANCO; // between the two words, should any text move up
    }
    if (s2.empty()) {
        fecharLinha(i + 2);
        return;
    }
    // With s1 at 46 characters espaco is 4. For s2 "ab cd ef", column 4 is not a blank, so the
    // last blank before it, at 2, gives levar 3, and "ab " moves up.
    const int espaco = MAXIMO_COLUNAS - static_cast<int>(s1.size());
    if (espaco <= 0) {
        return;
    }
    size_t levar;
    if (s2.size() <= static_cast<size_t>(espaco)) {
        levar = s2.size();
    } else if (s2[static_cast<size_t>(espaco)] == BRANCO) {
        levar = static_cast<size_t>(espaco);
    } else {
        // Whole words only: up to the last blank that fits.
        const size_t branco = s2.rfind(BRANCO, static_cast<size_t>(espaco - 1));
        levar = branco == std::string::npos ? 0 : branco + 1;
    }
    // Nothing fits without cutting a word, so neither line is written.
    if (levar == 0) {
        return;
    }
    s1 += s2.substr(0, levar);
    s2.erase(0, levar);
    setLinha(i, s1);
    setLinha(i + 2, s2);
    if (s2.empty()) {
        // When line i + 2 is emptied and the line between is empty too, both are removed together
        // so the other stream stays paired. Otherwise the later texts of the stream move up.
        if (existe(i + 1) && textoDe(i + 1).empty()) {
            removerLinha(i + 1);
        } else {
            fecharLinha(i + 2);
        }
    }
}
