/*
 * Turns chord symbols into chord codes and into names in words, and compares and orders them. A
 * symbol's code comes from the Especialista parser and is cached in the object, as is the name in
 * words; setNome resets both. The words are built in two steps. getTokens reads a token list from
 * the parsed code's degrees or, when the parser rejects the symbol, by searching the raw text.
 * montarNomeFormatado then joins those tokens into a sentence, each word looked up by a
 * caller-supplied function.
 */
#include "chords/Acorde.h"

#include <algorithm>
#include <string_view>

#include "chords/Especialista.h"
#include "chords/IdiomaAcordes.h"
#include "foundation/DException.h"

namespace {

constexpr std::string_view LETRAS_BAIXO = "CDEFGAB";

bool ehLetraDeNota(const std::string& token) {
    return !token.empty() && LETRAS_BAIXO.find(token[0]) != std::string_view::npos;
}

void acrescentar(std::vector<std::string>& tokens, std::string token) {
    tokens.push_back(std::move(token));
}

// The words of a chord, read from its degrees.
std::vector<std::string> tokensDoCodigo(int codigo) {
    using E = Especialista;
    const E& e = E::getInstance();
    const auto t = [&](int grau) { return e.temGrau(codigo, grau); };
    // The root's name comes first and every later token is appended in a fixed order, so once
    // montarNomeFormatado has removed the root and quality, a seventh, if present, is at the
    // front.
    std::vector<std::string> tokens{e.getNomeNota(e.getIndiceRaiz(codigo))};

    // The consumida flags stop a degree already expressed by the quality token from being written
    // again. setimaDiminuta asks for a "7" on a diminished chord that has no minor seventh.
    bool consumidaDiminuta = false, consumidaSexta = false, consumidaSetima = false;
    bool setimaDiminuta = false;
    if (t(E::TERCA_MENOR) && t(E::QUINTA_DIMINUTA) && t(E::SEXTA)) {
        // The diminished chord of the grammar already holds its diminished seventh.
        acrescentar(tokens, "o");
        consumidaDiminuta = consumidaSexta = true;
        setimaDiminuta = !t(E::SETIMA_MENOR);
    } else if (t(E::TERCA_MENOR) && t(E::QUINTA_DIMINUTA) && t(E::SETIMA_MENOR)) {
        acrescentar(tokens, "half-dim");
        consumidaDiminuta = consumidaSetima = true;
    } else if (t(E::TERCA_MENOR)) {
        acrescentar(tokens, "m");
    }

    if ((t(E::SETIMA_MENOR) && !consumidaSetima) || setimaDiminuta)
        acrescentar(tokens, "7");
    if (t(E::SETIMA_MAIOR))
        acrescentar(tokens, "7M");

    const bool comTerca = t(E::TERCA_MENOR) || t(E::TERCA_MAIOR);
    if (t(E::QUARTA))
        acrescentar(tokens, comTerca ? "add4" : "sus4");
    if (t(E::QUINTA_DIMINUTA) && !consumidaDiminuta)
        acrescentar(tokens, "b5");
    if (t(E::QUINTA_AUMENTADA))
        acrescentar(tokens, "#5");
    if (t(E::SEXTA) && !consumidaSexta)
        acrescentar(tokens, "6");
    if (t(E::NONA))
        acrescentar(tokens, comTerca ? "9" : "sus9");
    if (t(E::NONA_MENOR))
        acrescentar(tokens, "b9");
    if (t(E::NONA_AUMENTADA))
        acrescentar(tokens, "#9");
    if (t(E::DECIMA_PRIMEIRA_AUMENTADA))
        acrescentar(tokens, "#11");
    if (t(E::DECIMA_PRIMEIRA))
        acrescentar(tokens, "11");
    if (t(E::DECIMA_TERCEIRA_MENOR))
        acrescentar(tokens, "b13");
    if (t(E::DECIMA_TERCEIRA))
        acrescentar(tokens, "13");
    if (const int baixo = e.getBaixo(codigo); baixo >= 0)
        acrescentar(tokens, e.getNomeNota(baixo));
    return tokens;
}

// What a text outside the grammar contains: each kind of token searched anywhere in it.
std::vector<std::string> tokensDoTexto(const std::string& nome) {
    std::vector<std::string> tokens;
    if (nome.empty())
        return tokens;
    const auto contem = [&nome](std::string_view parte) { return nome.find(parte) != std::string::npos; };
    // Adds the token of the first option whose parts occur anywhere in the name, then stops, so
    // each call contributes at most one token and earlier options win. "half-dim" is tried before
    // "dim", and "dim" before "m", because the longer words contain the shorter.
    const auto primeiro =
        [&](std::initializer_list<std::pair<std::initializer_list<std::string_view>, std::string_view>>
                opcoes) {
            for (const auto& [partes, token] : opcoes)
                for (std::string_view parte : partes)
                    if (contem(parte)) {
                        tokens.emplace_back(token);
                        return;
                    }
        };
    std::string raiz = nome.substr(0, 1);
    if (nome.size() >= 2 && (nome[1] == '#' || nome[1] == 'b'))
        raiz += nome[1];
    tokens.push_back(raiz);
    // For "Cdim7" this call gives "o" and the next gives "7". For "C7(9)/E" the calls give "7" and
    // "9" and the slash loop adds "E", so the tokens are C, 7, 9, E.
    primeiro({{{"half-dim"}, "half-dim"}, {{"dim"}, "o"}, {{"m"}, "m"}, {{"o", "\xBA", "\xB0"}, "o"}});
    primeiro({{{"7M", "maj7"}, "7M"}, {{"dom7", "7"}, "7"}});
    primeiro({{{"add4"}, "add4"}, {{"sus4", "sus"}, "sus4"}, {{"4"}, "4"}});
    primeiro({{{"b5"}, "b5"}, {{"#5", "aug"}, "#5"}});
    primeiro({{{"6"}, "6"}});
    primeiro(
        {{{"add9", "2"}, "add9"}, {{"sus9", "sus2"}, "sus9"}, {{"b9"}, "b9"}, {{"#9"}, "#9"}, {{"9"}, "9"}});
    primeiro({{{"#11"}, "#11"}, {{"11"}, "11"}});
    primeiro({{{"b13"}, "b13"}, {{"13"}, "13"}});
    for (std::size_t barra = nome.find('/'); barra != std::string::npos; barra = nome.find('/', barra + 1)) {
        const std::string resto = nome.substr(barra + 1);
        if (!ehLetraDeNota(resto))
            continue;
        std::string baixo = resto.substr(0, 1);
        if (resto.size() >= 2 && (resto[1] == 'b' || resto[1] == '#'))
            baixo += resto[1];
        tokens.push_back(baixo);
    }
    return tokens;
}

} // namespace

Acorde::Acorde(int codigoInicial)
    : codigo(codigoInicial), nome(Especialista::getInstance().getNome(codigoInicial)) {}

Acorde::Acorde(const std::string& nomeInicial) {
    setNome(nomeInicial);
}

std::unique_ptr<Acorde> Acorde::clonar() const {
    // The copy is a plain Acorde, so Acorde::copiar runs whatever the dynamic type of this;
    // AcordeComposto overrides clonar to keep its voicings.
    auto copia = std::make_unique<Acorde>();
    copia->copiar(*this);
    return copia;
}

bool Acorde::equals(const Acorde& outro) const {
    int meu = 0, dele = 0;
    bool meuValido = true, deleValido = true;
    try {
        meu = getCodigo();
    } catch (const DException&) {
        meuValido = false;
    }
    try {
        dele = outro.getCodigo();
    } catch (const DException&) {
        deleValido = false;
    }
    if (meuValido != deleValido)
        return false;
    return meuValido ? meu == dele : nome == outro.nome;
}

void Acorde::copiar(const Acorde& outro) {
    nome = outro.nome;
    nomeFormatado = outro.nomeFormatado;
    codigo = outro.codigo;
}

bool Acorde::operator<(const Acorde& outro) const {
    const std::string& a = nome;
    const std::string& b = outro.nome;
    const auto acidente = [](char c) { return c == '#' || c == 'b'; };
    // Example: "Cm" sorts before "C#" because at the second byte the one without an accidental
    // wins. "C" sorts before "C#" because the loop ends at the shorter length and the prefix comes
    // first.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (i == 1) {
            if (acidente(a[i]) && !acidente(b[i]))
                return false;
            if (!acidente(a[i]) && acidente(b[i]))
                return true;
        }
        if (a[i] != b[i])
            return static_cast<signed char>(a[i]) < static_cast<signed char>(b[i]);
    }
    return a.size() < b.size();
}

void Acorde::setNome(const std::string& novoNome) {
    nome = novoNome;
    nomeFormatado.clear();
    codigo = 0;
}

int Acorde::getCodigo() const {
    if (codigo == 0)
        calcularCodigo();
    return codigo;
}

void Acorde::calcularCodigo() const {
    codigo = nome.empty() ? 0 : Especialista::getInstance().getCodigo(nome);
}

std::string Acorde::getNomeFormatado() const {
    // Built once, from the nomenclature and words current at that moment, and kept until setNome
    // clears it. Empty tokens give "...", which is cached too.
    if (nomeFormatado.empty())
        nomeFormatado =
            montarNomeFormatado(getTokens(nome, IdiomaAcordes::getNomenclatura()), IdiomaAcordes::getPalavra);
    return nomeFormatado;
}

std::vector<std::string> Acorde::getTokens(const std::string& nome, Nomenclatura nomenclatura) {
    if (nome.empty())
        return {};
    try {
        return tokensDoCodigo(Especialista::getInstance().getCodigo(nome, nomenclatura));
    } catch (const DException&) {
        return tokensDoTexto(nome);
    }
}

std::string Acorde::montarNomeFormatado(std::vector<std::string> tokens,
                                        const std::function<std::string(const std::string&)>& palavra) {
    if (tokens.empty())
        return "...";
    // Every word is appended with a leading space (a comma with none), and the single space before
    // the first word is erased at the end.
    std::string texto;
    const auto acrescentarPalavra = [&](const std::string& chave) {
        if (chave.empty())
            return;
        if (chave == ",")
            texto += ",";
        else
            texto += " " + palavra(chave);
    };
    const auto contem = [&tokens](const std::string& token) {
        return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
    };
    const auto remover = [&tokens](const std::string& token) {
        const auto onde = std::find(tokens.begin(), tokens.end(), token);
        if (onde != tokens.end())
            tokens.erase(onde);
    };

    const std::string raiz = tokens.front();
    acrescentarPalavra(raiz.substr(0, 1));
    if (raiz.size() == 2)
        acrescentarPalavra(raiz.substr(1, 1));
    remover(raiz);

    // virgula records that the quality ended with a phrase of its own ("com o"), so the next "com"
    // needs a comma before it.
    bool virgula = false;
    if (contem("half-dim")) {
        acrescentarPalavra("meioDiminuto");
        remover("half-dim");
    } else if (contem("o")) {
        acrescentarPalavra("com");
        acrescentarPalavra("o");
        remover("o");
        virgula = true;
    } else if (contem("m")) {
        acrescentarPalavra("menor");
        remover("m");
    } else {
        acrescentarPalavra("maior");
    }

    bool pendente = true; // a "com" is still due
    // The root and quality tokens are gone by now, so a seventh from tokensDoCodigo is at the
    // front.
    if (!tokens.empty() && (tokens.front() == "7" || tokens.front() == "7M")) {
        if (virgula)
            acrescentarPalavra(",");
        acrescentarPalavra("com");
        pendente = false;
        acrescentarPalavra(tokens.front());
        tokens.erase(tokens.begin());
        // A "4" token, which only the text search produces, is joined to the seventh with "e".
        // pendente is set again, so the next degree opens its own "com" phrase after a comma.
        if (contem("4")) {
            acrescentarPalavra("e");
            acrescentarPalavra("4");
            remover("4");
            pendente = virgula = true;
        }
    }

    // Example, tokens C, 7, 9, E: the root gives "C", no quality token gives "maior", and the
    // seventh gives "com 7". Then 9 and E remain and n is 2, so "e 9" and then ", baixo E" follow,
    // giving C maior com 7 e 9, baixo E before lookup.
    if (!tokens.empty()) {
        const bool ultimoEhBaixo = ehLetraDeNota(tokens.back());
        const std::size_t n = ultimoEhBaixo ? 2 : 1;
        while (!tokens.empty()) {
            const std::size_t m = tokens.size();
            if (pendente) {
                // A bass alone after the quality gets no "com": it is announced by ", baixo".
                if (!(m == 1 && ultimoEhBaixo)) {
                    if (virgula)
                        acrescentarPalavra(",");
                    acrescentarPalavra("com");
                }
                pendente = false;
            } else if (m > n) {
                acrescentarPalavra(",");
            } else if (m == n) {
                acrescentarPalavra("e");
            }
            const std::string token = tokens.front();
            if (!ehLetraDeNota(token)) {
                acrescentarPalavra(token);
            } else {
                acrescentarPalavra(",");
                acrescentarPalavra("baixo");
                acrescentarPalavra(token.substr(0, 1));
                if (token.size() == 2)
                    acrescentarPalavra(token.substr(1, 1));
            }
            tokens.erase(tokens.begin());
        }
    }
    if (!texto.empty())
        texto.erase(0, 1);
    return texto;
}
