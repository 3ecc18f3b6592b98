#include "song/ImportacaoLetra.h"

#include <utility>

#include "song/Letra.h"
#include "song/Musica.h"
#include "song/ParserLetra.h"

namespace ImportacaoLetra {

namespace {

constexpr char BRANCO = ' ';
constexpr int LIMITE = Letra::MAXIMO_COLUNAS;

int tamanho(const std::string& s) {
    return static_cast<int>(s.size());
}

bool isBranco(const std::string& s, int c) {
    return c >= 0 && c < tamanho(s) && s[static_cast<size_t>(c)] == BRANCO;
}

// A column that falls inside a chord name moves back to where the name starts: a cut name would
// leave two pieces that are no chords, and the chord line could not take them.
int foraDeNome(const std::string& acordes, int c) {
    if (c <= 0 || c >= tamanho(acordes) || isBranco(acordes, c) || isBranco(acordes, c - 1)) {
        return c;
    }
    int inicio = c;
    while (inicio > 0 && !isBranco(acordes, inicio - 1)) {
        --inicio;
    }
    return inicio > 0 ? inicio : c;
}

std::string textoDe(const Letra& letra, int i) {
    const LinhaLetra* linha = letra.getLinha(i);
    return linha != nullptr ? linha->getTexto() : std::string();
}

} // namespace

void importarLetra(Musica& musica, std::string texto) {
    const Letra lida = ParserLetra().lerTexto(std::move(texto));
    musica.setLetra(lida);
    dividirLinhasLongas(musica.getLetra());
}

int dividirLinhaLonga(Letra& letra, int i) {
    if (letra.getLinha(i) == nullptr) {
        return 0;
    }
    std::string a = textoDe(letra, i);
    if (tamanho(a) <= LIMITE) {
        return 0;
    }
    const bool acordes = Letra::isLinhaAcordes(i);
    const int p = acordes ? i + 1 : i - 1;
    std::string b = textoDe(letra, p);
    const std::string& linhaAcordes = acordes ? a : b;

    // Both lines break at a blank when they can, so that no word and no chord name is cut.
    auto boa = [&a, &b](int c) { return isBranco(a, c) && (tamanho(b) <= c || isBranco(b, c)); };
    const int meio = tamanho(a) / 2;
    int c = meio;
    if (meio <= LIMITE) {
        bool achou = false;
        for (c = meio; c < LIMITE && !achou; ++c) {
            achou = boa(c);
        }
        if (achou) {
            --c;
        } else {
            for (c = meio; c >= 0 && !achou; --c) {
                achou = boa(c);
            }
            if (achou) {
                ++c;
            }
        }
        if (!achou) {
            c = meio;
            // Column 0 would move the whole line down without shortening it.
            for (int x = meio < tamanho(linhaAcordes) ? meio : 0; x > 0; --x) {
                if (isBranco(linhaAcordes, x)) {
                    c = x;
                    break;
                }
            }
        }
    }
    c = foraDeNome(linhaAcordes, c);

    std::string a2 = a.substr(static_cast<size_t>(c));
    a.resize(static_cast<size_t>(c));
    std::string b2;
    if (tamanho(b) > c) {
        b2 = b.substr(static_cast<size_t>(c));
        b.resize(static_cast<size_t>(c));
    }
    // Blank columns that start both tails go together, so the tails stay aligned.
    while (!a2.empty() && a2[0] == BRANCO && (b2.empty() || b2[0] == BRANCO)) {
        a2.erase(0, 1);
        if (!b2.empty()) {
            b2.erase(0, 1);
        }
    }

    letra.inserirLinhas(i > p ? i : p + 1);
    letra.setLinha(i, std::move(a));
    letra.setLinha(p, std::move(b));
    letra.setLinha(i + 2, std::move(a2));
    letra.setLinha(p + 2, std::move(b2));
    return acordes ? 3 : 0;
}

void dividirLinhasLongas(Letra& letra) {
    bool dividiu = true;
    while (dividiu) {
        dividiu = false;
        for (int i = 0; i < letra.getNumLinhas(); ++i) {
            if (tamanho(textoDe(letra, i)) > LIMITE) {
                i += dividirLinhaLonga(letra, i);
                dividiu = true;
            }
        }
    }
}

void substituirLinhasLetra(Letra& letra, std::string texto, int linha) {
    const Letra nova = ParserLetra().lerTexto(std::move(texto));
    if (nova.getNumLinhas() == 0 || linha < 0) {
        return;
    }
    const bool comecaAcordes = !textoDe(nova, 0).empty();
    const int primeira = comecaAcordes ? 0 : 1;
    const int n = nova.getNumLinhas() - primeira;
    for (int j = 0; j < (n + 1) / 2; ++j) {
        letra.inserirLinhas(linha);
    }
    // One more pair when the first pasted line would land on a line of the other kind.
    int deslocamento = 0;
    if (Letra::isLinhaAcordes(linha) != comecaAcordes) {
        letra.inserirLinhas(linha);
        deslocamento = 1;
    }
    for (int j = 0; j < n; ++j) {
        if (nova.getLinha(primeira + j) != nullptr) {
            letra.setLinha(linha + deslocamento + j, textoDe(nova, primeira + j));
        }
    }
}

} // namespace ImportacaoLetra
