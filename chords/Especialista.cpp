#include "chords/Especialista.h"

#include <array>
#include <optional>

#include "chords/IdiomaAcordes.h"
#include "chords/RaizNaoEncontradaException.h"
#include "foundation/DException.h"

namespace {

constexpr std::array<std::string_view, Especialista::NUMERO_NOTAS> NOMES_NOTAS{
    "C", "C#", "Db", "D", "D#", "Eb", "E", "F", "F#", "Gb", "G", "G#", "Ab", "A", "A#", "Bb", "B"};
constexpr std::array<int, Especialista::NUMERO_NOTAS> SEMITONS{0, 1, 1, 2, 3, 3,  4,  5, 6,
                                                               6, 7, 8, 8, 9, 10, 10, 11};
// Up lands on a natural or a sharp, down on a natural or a flat (but E goes down to D#).
constexpr std::array<int, Especialista::NUMERO_NOTAS> ACIMA{1,  3,  3,  4,  6,  6,  7,  8, 10,
                                                            10, 11, 13, 13, 14, 16, 16, 0};
constexpr std::array<int, Especialista::NUMERO_NOTAS> ABAIXO{16, 0, 0,  2,  3,  3,  4,  6, 7,
                                                             7,  9, 10, 10, 12, 13, 13, 15};
// The sharp name of each pitch class.
constexpr std::array<int, 12> INDICE_SUSTENIDO{0, 1, 3, 4, 6, 7, 8, 10, 11, 13, 14, 16};

constexpr int BITS_RAIZ = 27;
constexpr uint32_t MASCARA_BAIXO = 31u;
constexpr int MAIOR_GRAU = 21;

uint32_t bitGrau(int grau) {
    return 1u << (26 - grau);
}
bool tem(uint32_t codigo, int grau) {
    return (codigo & bitGrau(grau)) != 0;
}

int dobrar(int grau) {
    switch (grau) {
    case 0:
        return 11;
    case 1:
        return 12;
    case 14:
        return 3;
    case 17:
        return 6;
    case 20:
        return 9;
    case 21:
        return 10;
    default:
        return grau;
    }
}

void ligar(uint32_t& codigo, int grau, bool ligado) {
    grau = dobrar(grau);
    if (ligado)
        codigo |= bitGrau(grau);
    else
        codigo &= ~bitGrau(grau);
}

uint32_t indiceRaiz(uint32_t codigo) {
    return codigo >> BITS_RAIZ;
}
int indiceBaixo(uint32_t codigo) {
    return static_cast<int>(codigo & MASCARA_BAIXO) - 1;
}

std::optional<int> buscarNota(std::string_view nome) {
    for (std::size_t i = 0; i < NOMES_NOTAS.size(); ++i) {
        const std::string_view candidato = NOMES_NOTAS[i];
        if (candidato.size() != nome.size())
            continue;
        bool igual = true;
        for (std::size_t k = 0; k < nome.size() && igual; ++k) {
            const auto minuscula = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
            igual = minuscula(candidato[k]) == minuscula(nome[k]);
        }
        if (igual)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

int semitomDoGrau(int grau) {
    return grau <= 10 ? grau + 1 : grau + 2;
}

// The pitch classes a code sounds, relative to its root, one bit each (bit 0 the root).
uint16_t classesRelativas(uint32_t codigo) {
    uint16_t classes = 1;
    for (int grau = 0; grau <= MAIOR_GRAU; ++grau)
        if (tem(codigo, grau))
            classes |= uint16_t(1u << (semitomDoGrau(grau) % 12));
    return classes;
}

// A group of tokens of the grammar: the first token that reads applies the group's effects, in
// order; a positive degree is set, a negative one cleared. A separator group reads a slash bass.
struct Grupo {
    std::vector<std::string_view> tokens;
    std::vector<int> efeitos;
    bool separador = false;
};

const std::vector<Grupo>& gramaticaPortuguesa() {
    static const std::vector<Grupo> grupos{
        {{"sus9", "sus2"}, {12, -3}},
        {{"4", "sus4", "add4", "sus"}, {4}},
        {{"b5", "5b", "-5", "5-"}, {-6, 5}},
        {{"omitt5"}, {-6}},
        {{"+5", "5+", "5#", "#5", "aug5", "5aug", "aug"}, {-6, 7}},
        {{"5"}, {-3}},
        {{"6"}, {8}},
        {{"7M", "M7", "7+", "+7", "7#", "#7", "7maj", "maj7"}, {10}},
        {{"7", "dom7"}, {9}},
        {{"b9", "9b", "-9", "9-"}, {11}},
        {{"#9", "9#", "M9", "9M"}, {13}},
        {{"9", "add9", "2"}, {12}},
        {{"11#", "#11", "11+", "+11"}, {16}},
        {{"11"}, {15}},
        {{"13b", "b13", "13-", "-13"}, {18}},
        {{"13"}, {19}},
        {{"dim7", "dim", "o", "\xBA", "\xB0"}, {8, -3, 2, -6, 5}},
        {{"half-dim", "\xF8"}, {-3, 2, -6, 5, 9}},
        {{"(", ")", ".", ",", "|", "/", "\\"}, {}, true},
    };
    return grupos;
}

const std::vector<Grupo>& gramaticaInternacional() {
    static const std::vector<Grupo> grupos{
        {{"4"}, {4, 9}},
        {{"add4"}, {4}},
        {{"sus9", "sus2"}, {12, -3}},
        {{"sus4", "sus"}, {4, -3}},
        {{"b5", "5b", "-5", "5-"}, {-6, 5}},
        {{"omitt5"}, {-6}},
        {{"+5", "5+", "5#", "#5", "aug5", "5aug", "aug"}, {-6, 7}},
        {{"5"}, {-3}},
        {{"6"}, {19}},
        {{"7M", "M7", "7+", "+7", "7#", "#7", "7maj", "maj7"}, {10}},
        {{"7", "dom7"}, {9}},
        {{"b9", "9b", "-9", "9-"}, {11}},
        {{"#9", "9#", "M9", "9M"}, {13}},
        {{"9"}, {12, 9}},
        {{"add9", "2"}, {12}},
        {{"11#", "#11", "11+", "+11"}, {16}},
        {{"11"}, {15}},
        {{"13b", "b13", "13-", "-13"}, {-6, 18}},
        {{"13"}, {19}},
        {{"dim7", "dim", "o", "\xBA", "\xB0"}, {8, -3, 2, -6, 5}},
        {{"half-dim", "\xF8"}, {-3, 2, -6, 5, 9}},
        {{" ", "(", ")", ".", ",", "|", "/", "\\"}, {}, true},
    };
    return grupos;
}

// Reads the token at pos (exact, case counts) and moves past it.
bool lerToken(std::string_view texto, std::string_view token, std::size_t& pos) {
    if (texto.substr(pos).starts_with(token)) {
        pos += token.size();
        return true;
    }
    return false;
}

// A code that the namer writes the same notes for, in forms that the grammar can read back:
// a minor third beside the major one becomes the augmented ninth, a diminished fifth beside the
// perfect one the augmented eleventh, and an augmented fifth beside another fifth the minor
// thirteenth (the tokens of the altered fifths clear the perfect fifth, and only one altered
// fifth is written).
uint32_t formaEscrevivel(uint32_t codigo) {
    using E = Especialista;
    if (tem(codigo, E::TERCA_MENOR) && tem(codigo, E::TERCA_MAIOR)) {
        ligar(codigo, E::TERCA_MENOR, false);
        ligar(codigo, E::NONA_AUMENTADA, true);
    }
    if (tem(codigo, E::QUINTA_DIMINUTA) && tem(codigo, E::QUINTA_JUSTA)) {
        ligar(codigo, E::QUINTA_DIMINUTA, false);
        ligar(codigo, E::DECIMA_PRIMEIRA_AUMENTADA, true);
    }
    if (tem(codigo, E::QUINTA_AUMENTADA) &&
        (tem(codigo, E::QUINTA_JUSTA) || tem(codigo, E::QUINTA_DIMINUTA))) {
        ligar(codigo, E::QUINTA_AUMENTADA, false);
        ligar(codigo, E::DECIMA_TERCEIRA_MENOR, true);
    }
    return codigo;
}

} // namespace

Especialista& Especialista::getInstance() {
    static Especialista instancia;
    return instancia;
}

// ---- symbols to codes ----

Especialista::Leitura Especialista::ler(std::string_view simbolo, Nomenclatura nomenclatura) const {
    const std::size_t len = simbolo.size();
    std::size_t pos = 1;
    if (len > pos && (simbolo[pos] == '#' || simbolo[pos] == 'b'))
        pos = 2;
    Leitura leitura;
    uint32_t& codigo = leitura.codigo;
    codigo = uint32_t(getIndiceNota(simbolo.substr(0, pos))) << BITS_RAIZ;
    ligar(codigo, QUINTA_JUSTA, true);
    ligar(codigo, TERCA_MAIOR, true);

    // The minor marker only directly after the root; "maj" is left for the seventh's token.
    if (pos < len) {
        const std::string_view resto = simbolo.substr(pos);
        if (!resto.starts_with("maj")) {
            std::size_t marcador = 0;
            if (resto.starts_with("min"))
                marcador = 3;
            else if (resto.starts_with("m"))
                marcador = 1;
            if (marcador > 0) {
                ligar(codigo, TERCA_MAIOR, false);
                ligar(codigo, TERCA_MENOR, true);
                pos += marcador;
            }
        }
    }

    const auto& grupos =
        nomenclatura == Nomenclatura::Portugues ? gramaticaPortuguesa() : gramaticaInternacional();
    while (pos < len) {
        const Grupo* lido = nullptr;
        for (const Grupo& grupo : grupos) {
            for (std::string_view token : grupo.tokens)
                if (lerToken(simbolo, token, pos)) {
                    lido = &grupo;
                    break;
                }
            if (lido)
                break;
        }
        if (!lido)
            throw DataFormatException(std::string(simbolo));
        for (int efeito : lido->efeitos)
            ligar(codigo, efeito > 0 ? efeito : -efeito, efeito > 0);
        if (lido->separador) {
            // The whole rest is the bass when it is a note name; otherwise the separator was
            // punctuation, as in C7(9), and reading goes on after it.
            if (const auto baixo = buscarNota(simbolo.substr(pos))) {
                codigo |= uint32_t(*baixo + 1);
                leitura.inicioBaixo = pos;
                break;
            }
        }
    }
    return leitura;
}

int Especialista::getCodigo(std::string_view simbolo) const {
    return getCodigo(simbolo, IdiomaAcordes::getNomenclatura());
}

int Especialista::getCodigo(std::string_view simbolo, Nomenclatura nomenclatura) const {
    return static_cast<int>(ler(simbolo, nomenclatura).codigo);
}

int Especialista::getCodigoPortugues(std::string_view simbolo) const {
    return getCodigo(simbolo, Nomenclatura::Portugues);
}

int Especialista::getCodigoInternacional(std::string_view simbolo) const {
    return getCodigo(simbolo, Nomenclatura::Internacional);
}

// ---- codes to symbols ----

// The symbol in the house style. With corrigido, the name also carries what the plain style
// drops or misstates: "5" for a chord without a third, "omitt5" for one without a fifth, both
// sevenths, "sus4" instead of the international "4" when there is no third, and the ninth of an
// international chord that also has a fourth.
std::string Especialista::nomear(uint32_t codigo, Nomenclatura nomenclatura, bool corrigido) const {
    const bool portugues = nomenclatura == Nomenclatura::Portugues;
    const auto t = [codigo](int grau) { return tem(codigo, grau); };
    std::string nome = getNomeNota(static_cast<int>(indiceRaiz(codigo)));

    if (t(TERCA_MENOR))
        nome += (t(QUINTA_DIMINUTA) && t(SEXTA)) ? "\xBA" : "m";
    const bool semTerca = corrigido && !t(TERCA_MENOR) && !t(TERCA_MAIOR);

    bool sufixo = false;
    bool nonaNoSufixo = false;
    if (portugues) {
        if (semTerca) {
            nome += "5";
            sufixo = true;
        }
        if (t(QUARTA)) {
            if (semTerca)
                nome += "/";
            nome += "4";
            sufixo = true;
        }
    } else {
        if (t(QUARTA)) {
            if (t(SETIMA_MENOR))
                nome += semTerca ? "sus4" : "4";
            else if (t(TERCA_MAIOR))
                nome += "add4";
            else
                nome += "sus4";
            sufixo = true;
        } else if (t(NONA)) {
            if (!t(TERCA_MAIOR)) {
                nome += "sus2";
                sufixo = nonaNoSufixo = true;
            } else if (!t(SETIMA_MENOR)) {
                nome += "add9";
                sufixo = nonaNoSufixo = true;
            }
        } else if (semTerca) {
            nome += "5";
            sufixo = true;
        }
    }

    if (t(SETIMA_MENOR)) {
        nome += sufixo ? "/7" : "7";
        if (corrigido && t(SETIMA_MAIOR))
            nome += "/7M";
    } else if (t(SETIMA_MAIOR)) {
        nome += sufixo ? "/7M" : "7M";
    }

    bool parenteses = true;
    if (t(QUINTA_DIMINUTA))
        nome += "(b5";
    else if (t(QUINTA_AUMENTADA))
        nome += "(#5";
    else if (corrigido && !t(QUINTA_JUSTA) && (portugues || !t(DECIMA_TERCEIRA_MENOR)))
        nome += "(omitt5"; // the international "b13" already clears the fifth
    else
        parenteses = false;

    struct Item {
        int grau;
        std::string_view texto;
    };
    static constexpr Item ITENS[] = {{SEXTA, "6"},
                                     {NONA, "9"},
                                     {NONA_AUMENTADA, "#9"},
                                     {NONA_MENOR, "b9"},
                                     {DECIMA_PRIMEIRA, "11"},
                                     {DECIMA_PRIMEIRA_AUMENTADA, "#11"},
                                     {DECIMA_TERCEIRA, "13"},
                                     {DECIMA_TERCEIRA_MENOR, "b13"}};
    for (const Item& item : ITENS) {
        if (!t(item.grau))
            continue;
        std::string_view texto = item.texto;
        if (!portugues) {
            // The international "9" also adds the seventh and "b13" clears the fifth.
            if (item.grau == NONA && !t(SETIMA_MENOR)) {
                if (!corrigido || nonaNoSufixo)
                    continue;
                texto = "add9";
            }
            if (item.grau == DECIMA_TERCEIRA_MENOR && t(QUINTA_JUSTA))
                continue;
        }
        nome += parenteses ? "/" : "(";
        parenteses = true;
        nome += texto;
    }
    if (parenteses)
        nome += ")";

    if (const int baixo = indiceBaixo(codigo); baixo >= 0) {
        nome += "/";
        nome += getNomeNota(baixo);
    }
    return nome;
}

bool Especialista::mesmasNotas(uint32_t codigo, const std::string& nome, Nomenclatura nomenclatura) const {
    uint32_t relido = 0;
    try {
        relido = ler(nome, nomenclatura).codigo;
    } catch (const DException&) {
        return false;
    }
    return indiceRaiz(relido) == indiceRaiz(codigo) && indiceBaixo(relido) == indiceBaixo(codigo) &&
           classesRelativas(relido) == classesRelativas(codigo);
}

// The plain house-style name when it reads back as the same chord; otherwise the nearest name
// that does, so that a chord stored under its name keeps its notes when it is read again.
std::string Especialista::getNome(int codigo, Nomenclatura nomenclatura) const {
    const uint32_t u = static_cast<uint32_t>(codigo);
    std::string nome = nomear(u, nomenclatura, false);
    if (mesmasNotas(u, nome, nomenclatura))
        return nome;
    std::string corrigido = nomear(formaEscrevivel(u), nomenclatura, true);
    if (mesmasNotas(u, corrigido, nomenclatura))
        return corrigido;
    return nome; // notes this nomenclature cannot write at all
}

std::string Especialista::getNome(int codigo) const {
    return getNome(codigo, IdiomaAcordes::getNomenclatura());
}

std::string Especialista::getNomePortugues(int codigo) const {
    return getNome(codigo, Nomenclatura::Portugues);
}

std::string Especialista::getNomeInternacional(int codigo) const {
    return getNome(codigo, Nomenclatura::Internacional);
}

// ---- chords from notes ----

int Especialista::getCodigoPorNotas(const std::vector<int>& notas, int raiz) const {
    // Without a root nothing can be named; checked first, because lowering a root below the bass
    // could otherwise pass through -1 or below zero.
    if (raiz < 0)
        throw RaizNaoEncontradaException(IdiomaAcordes::getTextoExcecao("raizAcorde"));
    uint32_t codigo = 0;
    std::optional<int> notaBaixo;
    int r = raiz;
    for (int nota : notas) {
        if (nota == -1)
            continue;
        if (!notaBaixo)
            notaBaixo = nota;
        while (r > *notaBaixo)
            r -= 12;
        const int referencia = nota > raiz ? raiz : r;
        int i = referencia > nota ? referencia - nota : nota - referencia;
        i = i > 24 ? i % 12 + 12 : i % 24;
        if (i == 0 || i == 12)
            continue;
        int grau = i < 12 ? i - 1 : i - 2;
        if (grau == NONA_AUMENTADA && !tem(codigo, TERCA_MAIOR))
            grau = TERCA_MENOR;
        else if (grau == DECIMA_PRIMEIRA_AUMENTADA && !tem(codigo, QUINTA_JUSTA) &&
                 !tem(codigo, QUINTA_DIMINUTA) && !tem(codigo, QUINTA_AUMENTADA))
            grau = QUINTA_DIMINUTA;
        ligar(codigo, grau, true);
    }
    const int indiceDaRaiz = getIndicePorSemitom(r);
    codigo |= uint32_t(indiceDaRaiz) << BITS_RAIZ;
    if (notaBaixo) {
        const int indiceDoBaixo = getIndicePorSemitom(*notaBaixo);
        if (indiceDoBaixo != indiceDaRaiz)
            codigo |= uint32_t(indiceDoBaixo + 1);
    }
    return static_cast<int>(codigo);
}

// ---- transposition and scale degrees ----

std::string Especialista::transporAcorde(std::string_view simbolo, int semitons, uint8_t sentido) const {
    return transporAcorde(simbolo, semitons, sentido, IdiomaAcordes::getNomenclatura());
}

std::string Especialista::transporAcorde(std::string_view simbolo, int semitons, uint8_t sentido,
                                         Nomenclatura nomenclatura) const {
    const Leitura leitura = ler(simbolo, nomenclatura);
    int raiz = static_cast<int>(indiceRaiz(leitura.codigo));
    int baixo = indiceBaixo(leitura.codigo);
    if (semitons > 0 && (sentido == 0 || sentido == 1)) {
        // After its first step a walk cycles through twelve names, so longer walks are cut short.
        const int passos = (semitons - 1) % 12 + 1;
        for (int i = 0; i < passos; ++i) {
            raiz = sentido == 0 ? umSemitomAcima(raiz) : umSemitomAbaixo(raiz);
            if (baixo >= 0)
                baixo = sentido == 0 ? umSemitomAcima(baixo) : umSemitomAbaixo(baixo);
        }
    }
    const std::size_t tamanhoRaiz = (simbolo.size() >= 2 && (simbolo[1] == '#' || simbolo[1] == 'b')) ? 2 : 1;
    std::string resultado = getNomeNota(raiz);
    if (baixo >= 0) {
        resultado += simbolo.substr(tamanhoRaiz, leitura.inicioBaixo - tamanhoRaiz);
        resultado += getNomeNota(baixo);
    } else {
        resultado += simbolo.substr(tamanhoRaiz);
    }
    return resultado;
}

std::string Especialista::getNomeGrau(std::string_view tonalidade, std::string_view acorde) const {
    static constexpr std::string_view LETRAS = "CDEFGAB";
    static constexpr std::array<std::string_view, 7> GRAUS{
        "Tonica", "Supertonica", "Mediante", "Subdominante", "Dominante", "Superdominante", "Sensivel"};
    if (tonalidade.empty() || acorde.empty())
        return {};
    const std::size_t k = LETRAS.find(tonalidade[0]);
    const std::size_t c = LETRAS.find(acorde[0]);
    if (k == std::string_view::npos || c == std::string_view::npos)
        return {};
    return std::string(GRAUS[(c + 7 - k) % 7]);
}

bool Especialista::temBemol(std::string_view nome) const {
    return nome.size() >= 2 && nome[1] == 'b';
}

// ---- reading and writing a code ----

int Especialista::getIndiceRaiz(int codigo) const {
    return static_cast<int>(indiceRaiz(static_cast<uint32_t>(codigo)));
}

int Especialista::getBaixo(int codigo) const {
    return indiceBaixo(static_cast<uint32_t>(codigo));
}

int Especialista::getNotaRaiz(int codigo) const {
    return getSemitom(getIndiceRaiz(codigo));
}

int Especialista::getClassesRelativas(int codigo) const { return classesRelativas(static_cast<uint32_t>(codigo)); }

bool Especialista::temGrau(int codigo, int grau) const {
    return grau >= 0 && grau <= MAIOR_GRAU && tem(static_cast<uint32_t>(codigo), grau);
}

void Especialista::setGrau(int& codigo, int grau, bool ligado) const {
    if (grau < 0 || grau > MAIOR_GRAU)
        throw IllegalArgumentException("Grau inv\xE1lido", "grau", "Especialista", "setGrau(int*,int,bool)");
    uint32_t u = static_cast<uint32_t>(codigo);
    ligar(u, grau, ligado);
    codigo = static_cast<int>(u);
}

void Especialista::setRaiz(int& codigo, int indice) const {
    getSemitom(indice); // bounds
    codigo = static_cast<int>(static_cast<uint32_t>(codigo) | (uint32_t(indice) << BITS_RAIZ));
}

void Especialista::setBaixo(int& codigo, int indice) const {
    getSemitom(indice); // bounds
    codigo = static_cast<int>(static_cast<uint32_t>(codigo) | uint32_t(indice + 1));
}

void Especialista::limparBaixo(int& codigo) const {
    codigo = static_cast<int>(static_cast<uint32_t>(codigo) & ~MASCARA_BAIXO);
}

// ---- note names ----

int Especialista::getIndiceNota(std::string_view nome) const {
    if (const auto indice = buscarNota(nome))
        return *indice;
    throw RaizNaoEncontradaException(IdiomaAcordes::getTextoExcecao("raizAcorde") + std::string(nome));
}

namespace {
int verificarIndice(int indice, const char* metodo) {
    if (indice < 0 || indice >= Especialista::NUMERO_NOTAS)
        throw OutOfBoundsException("Indice inv\xE1lido", indice, "Especialista", metodo);
    return indice;
}
} // namespace

std::string Especialista::getNomeNota(int indice) const {
    return std::string(NOMES_NOTAS[verificarIndice(indice, "getNomeNota(int)")]);
}

int Especialista::getIndicePorSemitom(int semitom) const {
    return INDICE_SUSTENIDO[((semitom % 12) + 12) % 12];
}

int Especialista::getSemitom(int indice) const {
    return SEMITONS[verificarIndice(indice, "getSemitom(int)")];
}

int Especialista::umSemitomAcima(int indice) const {
    return ACIMA[verificarIndice(indice, "umSemitomAcima(int)")];
}

int Especialista::umSemitomAbaixo(int indice) const {
    return ABAIXO[verificarIndice(indice, "umSemitomAbaixo(int)")];
}
