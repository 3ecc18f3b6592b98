/*
 * Tests the Especialista singleton against chord codes built by hand with CodigoAcorde::codigo.
 * The sections cover parsing symbols in both nomenclatures, including which exception each bad
 * symbol raises, and writing names for codes. They check that a name read back keeps the root,
 * slash bass and pitch classes, and they build codes from sounded notes and a given root. Further
 * sections cover transposing symbols, scale-degree names and flat detection, and the setters and
 * getters of the root, degree and bass fields. erroAoLer turns the two parser exceptions into an
 * enum, so one table row can hold the expected outcome for both grammars.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CodigoAcorde.h"
#include "chords/Especialista.h"
#include "chords/RaizNaoEncontradaException.h"
#include "foundation/DException.h"

using namespace CodigoAcorde;

namespace {

const Especialista& esp() {
    return Especialista::getInstance();
}

constexpr Nomenclatura PT = Nomenclatura::Portugues;
constexpr Nomenclatura INTL = Nomenclatura::Internacional;

// Nenhum means the symbol parsed; Raiz and Formato name the exception it raised.
enum class Erro { Nenhum, Raiz, Formato };

// Only the two parser exceptions are caught, the root error first. Any other exception leaves this
// helper and fails the calling test.
Erro erroAoLer(const std::string& simbolo, Nomenclatura n) {
    try {
        esp().getCodigo(simbolo, n);
        return Erro::Nenhum;
    } catch (const RaizNaoEncontradaException&) {
        return Erro::Raiz;
    } catch (const DataFormatException&) {
        return Erro::Formato;
    }
}

// ---- parsing ----

struct CasoLeitura {
    std::string simbolo;
    int portugues;     // expected code, or 0 with erroPortugues
    int internacional; // expected code, or 0 with erroInternacional
    Erro erroPortugues = Erro::Nenhum;
    Erro erroInternacional = Erro::Nenhum;
};

// Each row is parsed in both grammars, and its expected code is compared only where that grammar
// accepts it. The grammars differ on several symbols: "C9" gains degree 9 only internationally,
// "C6" sets degree 8 in Portuguese but 19 internationally, and "C G" reads the space as a bass
// separator only internationally.
TEST(EspecialistaLeitura, SymbolsOfBothGrammars) {
    const std::vector<CasoLeitura> casos{
        {"C", codigo(C, {3, 6}), codigo(C, {3, 6})},
        {"c", codigo(C, {3, 6}), codigo(C, {3, 6})},
        {"cm", codigo(C, {2, 6}), codigo(C, {2, 6})},
        {"c#", codigo(Cs, {3, 6}), codigo(Cs, {3, 6})},
        {"Cmaj7", codigo(C, {3, 6, 10}), codigo(C, {3, 6, 10})},
        {"Cmin7", codigo(C, {2, 6, 9}), codigo(C, {2, 6, 9})},
        {"C9", codigo(C, {3, 6, 12}), codigo(C, {3, 6, 9, 12})},
        {"C6", codigo(C, {3, 6, 8}), codigo(C, {3, 6, 19})},
        {"Csus4", codigo(C, {3, 4, 6}), codigo(C, {4, 6})},
        {"Csus", codigo(C, {3, 4, 6}), codigo(C, {4, 6})},
        {"C4", codigo(C, {3, 4, 6}), codigo(C, {3, 4, 6, 9})},
        {"Cadd4", codigo(C, {3, 4, 6}), codigo(C, {3, 4, 6})},
        {"Csus2", codigo(C, {6, 12}), codigo(C, {6, 12})},
        {"C13b", codigo(C, {3, 6, 18}), codigo(C, {3, 18})},
        {"C5", codigo(C, {6}), codigo(C, {6})},
        {"Caug", codigo(C, {3, 7}), codigo(C, {3, 7})},
        {"Comitt5", codigo(C, {3}), codigo(C, {3})},
        {"Cdim", codigo(C, {2, 5, 8}), codigo(C, {2, 5, 8})},
        {"Cdim7", codigo(C, {2, 5, 8}), codigo(C, {2, 5, 8})},
        {"C\xBA", codigo(C, {2, 5, 8}), codigo(C, {2, 5, 8})},
        {"C\xB0", codigo(C, {2, 5, 8}), codigo(C, {2, 5, 8})},
        {"C\xF8", codigo(C, {2, 5, 9}), codigo(C, {2, 5, 9})},
        {"Chalf-dim", codigo(C, {2, 5, 9}), codigo(C, {2, 5, 9})},
        {"C7(9)", codigo(C, {3, 6, 9, 12}), codigo(C, {3, 6, 9, 12})},
        {"C7/9", codigo(C, {3, 6, 9, 12}), codigo(C, {3, 6, 9, 12})},
        {"C7(b9/#11/b13)", codigo(C, {3, 6, 9, 11, 16, 18}), codigo(C, {3, 9, 11, 16, 18})},
        {"C/E", codigo(C, {3, 6}, E), codigo(C, {3, 6}, E)},
        {"C7/G", codigo(C, {3, 6, 9}, G), codigo(C, {3, 6, 9}, G)},
        {"C#m7(b5)/G", codigo(Cs, {2, 5, 9}, G), codigo(Cs, {2, 5, 9}, G)},
        {"Am\\g", codigo(A, {2, 6}, G), codigo(A, {2, 6}, G)},
        {"Bb", codigo(Bb, {3, 6}), codigo(Bb, {3, 6})},
        {"B7", codigo(B, {3, 6, 9}), codigo(B, {3, 6, 9})},
        {"C G", 0, codigo(C, {3, 6}, G), Erro::Formato},
        {"Cmajor", 0, 0, Erro::Formato, Erro::Formato},
        {"C7m", 0, 0, Erro::Formato, Erro::Formato},
        {"C/X", 0, 0, Erro::Formato, Erro::Formato},
        {"C/E/G", 0, 0, Erro::Formato, Erro::Formato},
        {"Cb", 0, 0, Erro::Raiz, Erro::Raiz},
        {"E#m", 0, 0, Erro::Raiz, Erro::Raiz},
        {"H", 0, 0, Erro::Raiz, Erro::Raiz},
        {"", 0, 0, Erro::Raiz, Erro::Raiz},
        {"7", 0, 0, Erro::Raiz, Erro::Raiz},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.simbolo);
        EXPECT_EQ(erroAoLer(caso.simbolo, PT), caso.erroPortugues);
        EXPECT_EQ(erroAoLer(caso.simbolo, INTL), caso.erroInternacional);
        // getCodigoPortugues and getCodigoInternacional are the nomenclature-specific entry
        // points. They are held to the same expectations as getCodigo with PT and INTL.
        if (caso.erroPortugues == Erro::Nenhum)
            EXPECT_EQ(esp().getCodigoPortugues(caso.simbolo), caso.portugues);
        if (caso.erroInternacional == Erro::Nenhum)
            EXPECT_EQ(esp().getCodigoInternacional(caso.simbolo), caso.internacional);
    }
}

// A format error carries the whole rejected symbol as its message. A root error carries a fixed
// prefix followed by the root text that was tried.
TEST(EspecialistaLeitura, RejectedSymbolIsTheWholeMessage) {
    try {
        esp().getCodigo("C7/X(9)", PT);
        FAIL() << "no error";
    } catch (const DataFormatException& e) {
        EXPECT_EQ(e.getMessage(), "C7/X(9)");
    }
    try {
        esp().getCodigo("Hm7", INTL);
        FAIL() << "no error";
    } catch (const RaizNaoEncontradaException& e) {
        // rfind with start position 0 can only match at index 0, so this is a starts-with test.
        EXPECT_EQ(e.getMessage().rfind("N\xE3o foi encontrada raiz para o acorde: ", 0), 0u);
        EXPECT_EQ(e.getMessage().back(), 'H'); // ends with the root text tried
    }
}

// Index 16 shifted left by 27 is 2^31, which is the sign bit, so the code reads as negative.
// getIndiceRaiz and getNotaRaiz must therefore still recover index 16 and semitone 11.
TEST(EspecialistaLeitura, RootSixteenSetsTheTopBitAndReadsBackUnsigned) {
    const int b = esp().getCodigo("B/Bb", INTL);
    EXPECT_LT(b, 0); // bit 31
    EXPECT_EQ(esp().getIndiceRaiz(b), B);
    EXPECT_EQ(esp().getNotaRaiz(b), 11);
    EXPECT_EQ(esp().getBaixo(b), Bb);
    EXPECT_EQ(esp().getNome(b, INTL), "B/Bb");
}

// ---- naming ----

struct CasoNome {
    int codigo;
    std::string portugues;
    std::string internacional;
};

// Each code is named in both styles. Several differ: degrees {3,6,12} are written "C(9)" in
// Portuguese and "Cadd9" internationally, and {3,4,6} is written "C4" versus "Cadd4".
TEST(EspecialistaNome, HouseStyleOfBothNomenclatures) {
    const std::vector<CasoNome> casos{
        {codigo(C, {3, 6}), "C", "C"},
        {codigo(C, {2, 6}), "Cm", "Cm"},
        {codigo(C, {3, 6, 12}), "C(9)", "Cadd9"},
        {codigo(C, {3, 6, 9, 12}), "C7(9)", "C7(9)"},
        {codigo(C, {3, 6, 8}), "C(6)", "C(6)"},
        {codigo(C, {3, 6, 19}), "C(13)", "C(13)"},
        {codigo(C, {3, 4, 6}), "C4", "Cadd4"},
        {codigo(C, {4, 6}), "C5/4", "Csus4"},
        {codigo(C, {3, 4, 6, 9}), "C4/7", "C4/7"},
        {codigo(C, {2, 6, 12}), "Cm(9)", "Cmsus2"},
        {codigo(C, {2, 5, 8}), "C\xBA(b5/6)", "C\xBA(b5/6)"},
        {codigo(C, {2, 5, 9}), "Cm7(b5)", "Cm7(b5)"},
        {codigo(C, {3, 6, 10}), "C7M", "C7M"},
        {codigo(C, {3, 7}), "C(#5)", "C(#5)"},
        {codigo(C, {3, 6, 9, 11, 13}), "C7(#9/b9)", "C7(#9/b9)"},
        {codigo(C, {3, 6, 9, 15, 16, 19}), "C7(11/#11/13)", "C7(11/#11/13)"},
        {codigo(C, {3, 18}), "C(omitt5/b13)", "C(b13)"},
        {codigo(C, {3, 6}, E), "C/E", "C/E"},
        {codigo(Bb, {2, 6, 9}, Ab), "Bbm7/Ab", "Bbm7/Ab"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.internacional);
        EXPECT_EQ(esp().getNomePortugues(caso.codigo), caso.portugues);
        EXPECT_EQ(esp().getNomeInternacional(caso.codigo), caso.internacional);
    }
}

// Where the plain style would write a name that reads back as other notes, the name carries
// what is missing, in the same style.
TEST(EspecialistaNome, NamesThatWouldChangeTheNotesAreMended) {
    // Each row's trailing comment names the token that would otherwise add or clear notes on
    // reading back.
    const std::vector<CasoNome> casos{
        {codigo(C, {6}), "C5", "C5"},                        // "C" reads back major
        {codigo(C, {6, 9}), "C5/7", "C5/7"},                 // no third
        {codigo(C, {3, 9}), "C7(omitt5)", "C7(omitt5)"},     // no fifth
        {codigo(C, {3, 6, 9, 10}), "C7/7M", "C7/7M"},        // both sevenths
        {codigo(C, {4, 6, 9}), "C5/4/7", "Csus4/7"},         // "4" keeps the third
        {codigo(C, {3, 4, 6, 12}), "C4(9)", "Cadd4(add9)"},  // the ninth beside a fourth
        {codigo(C, {2, 5, 6, 8}), "Cm(6/#11)", "Cm(6/#11)"}, // "dim" clears the fifth
        {codigo(C, {3, 5, 6}), "C(#11)", "C(#11)"},          // "b5" clears the fifth
        {codigo(C, {3, 6, 7}), "C(b13)", "C(#5)"}, // "#5" clears the fifth (no international token keeps it)
        {codigo(C, {3, 5, 7}), "C(b5/b13)", "C(b5/b13)"}, // one altered fifth written
        {codigo(C, {2, 3, 6}), "C(#9)", "C(#9)"},         // "m" clears the major third
        {codigo(C, {}), "C5(omitt5)", "C5(omitt5)"},      // the root alone
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.internacional);
        EXPECT_EQ(esp().getNomePortugues(caso.codigo), caso.portugues);
        EXPECT_EQ(esp().getNomeInternacional(caso.codigo), caso.internacional);
    }
}

// A name read back in the same nomenclature has the root, the slash bass and the pitch classes
// of the code it was written for.
void esperarMesmasNotas(int original, Nomenclatura n) {
    // Compares root, bass and pitch classes rather than whole codes, because different degrees can
    // sound the same class. For example, degree 3 maps to semitone 4 and degree 14 to semitone 16,
    // and 16 % 12 = 4.
    const std::string nome = esp().getNome(original, n);
    int relido = 0;
    // A fatal failure here returns only from this helper. The callers continue, and one of them
    // stops itself through HasFailure.
    ASSERT_NO_THROW(relido = esp().getCodigo(nome, n)) << nome;
    EXPECT_EQ(raiz(relido), raiz(original)) << nome;
    EXPECT_EQ(baixo(relido), baixo(original)) << nome;
    EXPECT_EQ(classes(relido), classes(original)) << nome;
}

// Every suffix is tried on five roots and in two slash forms, seven symbols per suffix, so the 93
// suffixes give 651 symbols.
std::vector<std::string> simbolosReais() {
    const std::vector<std::string> sufixos{
        "",          "m",        "7",        "m7",    "7M",      "maj7",      "m7M",    "6",       "m6",
        "9",         "m9",       "add9",     "2",     "sus2",    "sus9",      "4",      "sus4",    "sus",
        "add4",      "7sus4",    "7/4",      "4/7",   "5",       "m5",        "7(9)",   "7/9",     "7(b9)",
        "7(#9)",     "7(9/11)",  "7(#11)",   "7(13)", "7(b13)",  "7(9/13)",   "m7(9)",  "m7(11)",  "m7(b5)",
        "m(b5)",     "\xF8",     "half-dim", "dim",   "dim7",    "\xBA",      "\xB0",   "o",       "aug",
        "+5",        "(#5)",     "7(#5)",    "7(b5)", "7M(#11)", "7M(9)",     "6(9)",   "m6(9)",   "6/9",
        "(9)",       "m(9)",     "13",       "11",    "7(11)",   "9(13)",     "omitt5", "7omitt5", "m7M(9)",
        "7(b9/b13)", "7(#9/#5)", "13b",      "(b13)", "7/7M",    "5(9)",      "57",     "m(#9)",   "(#9)",
        "(b9)",      "sus2/7",   "4(9)",     "7M/9",  "b5",      "m7(b5/b9)", "dom7",   "M7",      "7+",
        "7#",        "9#",       "11+",      "m9b",   "-5",      "5-",        "aug5",   "5aug",    "7(9)(13)",
        "7.9",       "7,9",      "7|9"};
    const std::vector<std::string> raizes{"C", "F#", "Bb", "B", "Eb"};
    std::vector<std::string> simbolos;
    for (const auto& r : raizes)
        for (const auto& s : sufixos)
            simbolos.push_back(r + s);
    for (const auto& s : sufixos) {
        simbolos.push_back("A" + s + "/G");
        simbolos.push_back("Db" + s + "/C#");
    }
    return simbolos;
}

// Symbols a grammar rejects are skipped rather than failed, but at least 300 must parse in each
// grammar, so the round trip is exercised broadly.
TEST(EspecialistaNome, EveryParsedChordKeepsItsNotesWhenNamedAndParsedAgain) {
    const auto simbolos = simbolosReais();
    ASSERT_GT(simbolos.size(), 300u);
    for (Nomenclatura n : {PT, INTL}) {
        int lidos = 0;
        for (const auto& simbolo : simbolos) {
            int original = 0;
            try {
                original = esp().getCodigo(simbolo, n);
            } catch (const DException&) {
                continue;
            }
            ++lidos;
            SCOPED_TRACE(simbolo);
            esperarMesmasNotas(original, n);
        }
        EXPECT_GT(lidos, 300);
    }
}

// Every code the grammars can produce: the major third, the minor third (marker) or neither,
// the fifth or not, and any set of the other degrees. The international grammar never writes the
// perfect fifth beside a minor thirteenth or an augmented fifth (its tokens for those clear it).
TEST(EspecialistaNome, EveryCodeTheGrammarsProduceKeepsItsNotes) {
    // Degrees 2, 3 and 6 are set separately, and 0, 1, 14, 17, 20 and 21 are left out because
    // setGrau folds them onto others. The loops give 3 × 2 × 8192 = 49152 codes per grammar.
    const int livres[] = {4, 5, 7, 8, 9, 10, 11, 12, 13, 15, 16, 18, 19};
    for (Nomenclatura n : {PT, INTL}) {
        for (int terca : {0, 2, 3})
            for (bool quinta : {false, true})
                for (int mascara = 0; mascara < (1 << 13); ++mascara) {
                    // Alternates the root between Eb and B, which sets the top bit, and adds bass
                    // E on every fifth mask, so signed codes and slash basses are also covered.
                    int c = codigo(mascara % 3 == 0 ? Eb : B, {}, mascara % 5 == 0 ? E : -1);
                    if (terca)
                        c |= 1 << (26 - terca);
                    if (quinta)
                        c |= 1 << (26 - 6);
                    for (int i = 0; i < 13; ++i)
                        if (mascara & (1 << i))
                            c |= 1 << (26 - livres[i]);
                    if (n == INTL && quinta && (esp().temGrau(c, 7) || esp().temGrau(c, 18)))
                        continue;
                    esperarMesmasNotas(c, n);
                    // Stops at the first failing code instead of reporting thousands of failures.
                    if (HasFailure())
                        return;
                }
    }
}

// ---- chords from notes ----

constexpr int E2 = 40, G2 = 43, Bb2 = 46, Db3 = 49, B2 = 47, E3 = 52, Gs3 = 56, B3 = 59, E4 = 64, C3 = 48,
              G3 = 55, C4 = 60;

// The second argument is the root note. When the lowest sounded note has another pitch class it
// becomes the slash bass, so E2 under root C3 gives C/E. All-muted or empty notes yield 0.
TEST(EspecialistaNotas, VoicingsNameTheirChord) {
    EXPECT_EQ(esp().getCodigoPorNotas({E2, B2, E3, Gs3, B3, E4}, E2), codigo(E, {3, 6}));
    EXPECT_EQ(esp().getCodigoPorNotas({E2, C3, E3, G3, C4, E4}, C3), codigo(C, {3, 6}, E));
    EXPECT_EQ(esp().getCodigoPorNotas({E2, G2, Bb2, Db3, -1, -1}, E2), codigo(E, {2, 5, 8}));
    EXPECT_EQ(esp().getCodigoPorNotas({-1, -1, -1, -1, -1, -1}, C3), 0);
    EXPECT_EQ(esp().getCodigoPorNotas({}, C3), 0);
}

TEST(EspecialistaNotas, DegreeRulesAndFolding) {
    // 15 semitones is the minor third unless the major third came first.
    EXPECT_EQ(esp().getCodigoPorNotas({C3, C3 + 15}, C3), codigo(C, {2}));
    EXPECT_EQ(esp().getCodigoPorNotas({C3, C3 + 4, C3 + 15}, C3), codigo(C, {3, 13}));
    // 18 semitones is the diminished fifth unless a fifth came first.
    EXPECT_EQ(esp().getCodigoPorNotas({C3, C3 + 18}, C3), codigo(C, {5}));
    EXPECT_EQ(esp().getCodigoPorNotas({C3, C3 + 7, C3 + 18}, C3), codigo(C, {6, 16}));
    // One and two semitones fold onto the ninths, 16 onto the major third; beyond two octaves the
    // interval is taken within the second octave.
    EXPECT_EQ(esp().getCodigoPorNotas({C3, C3 + 1, C3 + 2, C3 + 16}, C3), codigo(C, {11, 12, 3}));
    // 38 semitones lies beyond two octaves; taken within the second octave it is 14, which is
    // degree 12.
    EXPECT_EQ(esp().getCodigoPorNotas({C3, C3 + 38}, C3), codigo(C, {12}));
}

TEST(EspecialistaNotas, NoRootIsAnError) {
    // A root of -1 means none was given, and this throws even when there are no notes.
    EXPECT_THROW(esp().getCodigoPorNotas({E2, B2}, -1), RaizNaoEncontradaException);
    EXPECT_THROW(esp().getCodigoPorNotas({}, -1), RaizNaoEncontradaException);
}

// A root lowered below a very low bass used to pass through -1 (taken for "no root") or below
// zero (an index outside the note names).
TEST(EspecialistaNotas, RootLoweredBelowZeroStillNamesThePitchClass) {
    // Root 10 with bass 5 is lowered to -2, leaving an interval of 7, which is degree 6. Its pitch
    // class is still 10, spelled As by getIndicePorSemitom, and the bass 5 is F.
    EXPECT_EQ(esp().getCodigoPorNotas({5, 9}, 11), codigo(B, {5, 9}, F));
    EXPECT_EQ(esp().getCodigoPorNotas({5}, 10), codigo(As, {6}, F));
}

// ---- transposition ----

struct CasoTransposicao {
    std::string simbolo;
    int semitons;
    int sentido;
    std::string esperado;
};

// sentido 0 moves up and 1 moves down; in this table, 2 leaves the root in place. The root is
// always rewritten with a capital letter. Upward moves spell sharps, as in Gb7M plus 2 giving
// G#7M. Large steps reduce modulo 12: 1000000001 leaves remainder 5, and C down 5 is G.
TEST(EspecialistaTransposicao, RootAndReadBassMove) {
    const std::vector<CasoTransposicao> casos{
        {"C#m7", 2, 0, "D#m7"},
        {"E", 1, 1, "D#"},
        {"Db", 1, 1, "C"},
        {"Am/G", 1, 0, "A#m/G#"},
        {"C\\G", 2, 0, "D\\A"},
        {"c", 3, 2, "C"},
        {"c", 0, 0, "C"},
        {"bbm7(b5)", -3, 0, "Bbm7(b5)"},
        {"B7", 1, 0, "C7"},
        {"C", 1, 1, "B"},
        {"Gb7M", 2, 0, "G#7M"},
        // Only the bass the parser read moves; slashes inside the suffix stay as typed.
        {"C7/9/E", 2, 0, "D7/9/F#"},
        {"C4/7/E", 2, 0, "D4/7/F#"},
        {"C4/7", 2, 0, "D4/7"},
        {"C7(9)", 1, 0, "C#7(9)"},
        {"Am7.G", 2, 0, "Bm7.A"},
        // Twelve or more steps go round the circle of names.
        {"C", 13, 0, "C#"},
        {"Db", 12, 0, "C#"},
        {"C", 1000000001, 1, "G"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.simbolo + " " + std::to_string(caso.semitons));
        EXPECT_EQ(esp().transporAcorde(caso.simbolo, caso.semitons, uint8_t(caso.sentido), PT),
                  caso.esperado);
    }
}

TEST(EspecialistaTransposicao, BlankBassOnlyInTheInternationalGrammar) {
    // The space bass separator is accepted only by the international grammar, and Portuguese
    // rejects the same symbol with a format error.
    EXPECT_EQ(esp().transporAcorde("Cm G", 2, 0, INTL), "Dm A");
    EXPECT_THROW(esp().transporAcorde("Cm G", 2, 0, PT), DataFormatException);
}

TEST(EspecialistaTransposicao, ParserErrorsReachTheCaller) {
    // transporAcorde lets the parser's exceptions through unchanged instead of returning a string.
    EXPECT_THROW(esp().transporAcorde("H7", 1, 0, INTL), RaizNaoEncontradaException);
    EXPECT_THROW(esp().transporAcorde("C7/X", 1, 0, INTL), DataFormatException);
}

// ---- scale degree, flats ----

TEST(EspecialistaGrau, StepFromKeyLetterToChordLetter) {
    // The degree name follows the count of letters from the key to the chord root, not semitones.
    // F# to E is a seventh step, so it is Sensivel even though E is a whole tone below. An empty
    // key or an unreadable chord gives an empty string.
    EXPECT_EQ(esp().getNomeGrau("G", "D7"), "Dominante");
    EXPECT_EQ(esp().getNomeGrau("G", "C"), "Subdominante");
    EXPECT_EQ(esp().getNomeGrau("C", "Bb"), "Sensivel");
    EXPECT_EQ(esp().getNomeGrau("Am", "Am7"), "Tonica");
    EXPECT_EQ(esp().getNomeGrau("F#", "E"), "Sensivel");
    EXPECT_EQ(esp().getNomeGrau("B", "C#m"), "Supertonica");
    EXPECT_EQ(esp().getNomeGrau("", "C"), "");
    EXPECT_EQ(esp().getNomeGrau("C", "h"), "");
}

TEST(EspecialistaGrau, FlatIsTheSecondCharacter) {
    // Only a 'b' in second position counts, so "C7b9" is false because its second character is
    // '7', and strings shorter than two characters are false.
    for (auto [nome, esperado] : std::vector<std::pair<std::string, bool>>{
             {"Bb", true}, {"Bb7", true}, {"B", false}, {"C7b9", false}, {"b", false}, {"", false}})
        EXPECT_EQ(esp().temBemol(nome), esperado) << nome;
}

// ---- the code's fields ----

TEST(EspecialistaCodigo, DegreesFoldWhenSet) {
    // Pairs of the degree passed to setGrau and the degree actually stored: 0 and 1 fold onto 11
    // and 12, 14, 17, 20 and 21 onto 3, 6, 9 and 10, and 7 stays. Clearing the same degree clears
    // the folded bit.
    const std::vector<std::pair<int, int>> dobras{{0, 11}, {1, 12},  {14, 3}, {17, 6},
                                                  {20, 9}, {21, 10}, {7, 7}};
    for (auto [grau, guardado] : dobras) {
        int c = codigo(D, {});
        esp().setGrau(c, grau, true);
        EXPECT_EQ(c, codigo(D, {guardado})) << grau;
        esp().setGrau(c, grau, false);
        EXPECT_EQ(c, codigo(D, {})) << grau;
    }
    int c = 0;
    // setGrau throws outside 0..21, while temGrau simply answers false for degree 30.
    EXPECT_THROW(esp().setGrau(c, 22, true), IllegalArgumentException);
    EXPECT_THROW(esp().setGrau(c, -1, true), IllegalArgumentException);
    EXPECT_FALSE(esp().temGrau(codigo(C, {3}), 30));
}

TEST(EspecialistaCodigo, RootAndBassFields) {
    int c = 0;
    esp().setRaiz(c, B);
    esp().setBaixo(c, Ab);
    EXPECT_EQ(c, codigo(B, {}, Ab));
    EXPECT_EQ(esp().getIndiceRaiz(c), B);
    EXPECT_EQ(esp().getBaixo(c), Ab);
    // limparBaixo empties the bass field, giving back the same code as one built with no bass.
    esp().limparBaixo(c);
    EXPECT_EQ(esp().getBaixo(c), -1);
    EXPECT_EQ(c, codigo(B, {}));
    // Root indexes run 0..16, so 17 is out of bounds.
    EXPECT_THROW(esp().setRaiz(c, 17), OutOfBoundsException);
}

TEST(EspecialistaCodigo, NoteNamesAndSemitoneSteps) {
    // Note-name lookup ignores letter case. Cb and the empty string are not note names and throw
    // the root exception.
    EXPECT_EQ(esp().getIndiceNota("c#"), Cs);
    EXPECT_EQ(esp().getIndiceNota("DB"), Db);
    EXPECT_THROW(esp().getIndiceNota("Cb"), RaizNaoEncontradaException);
    EXPECT_THROW(esp().getIndiceNota(""), RaizNaoEncontradaException);
    EXPECT_EQ(esp().getNomeNota(Gb), "Gb");
    EXPECT_THROW(esp().getNomeNota(17), OutOfBoundsException);
    // Semitones wrap modulo 12 and resolve to the sharp spelling, so 13 gives Cs and 10 gives As.
    EXPECT_EQ(esp().getIndicePorSemitom(13), Cs);
    EXPECT_EQ(esp().getIndicePorSemitom(10), As);
    EXPECT_EQ(esp().getSemitom(Ab), 8);
    // Up lands on naturals and sharps, down on naturals and flats, except E down to D#.
    const int acima[17] = {Cs, D, D, Ds, E, E, F, Fs, G, G, Gs, A, A, As, B, B, C};
    const int abaixo[17] = {B, C, C, Db, D, D, Ds, E, F, F, Gb, G, G, Ab, A, A, Bb};
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(esp().umSemitomAcima(i), acima[i]) << i;
        EXPECT_EQ(esp().umSemitomAbaixo(i), abaixo[i]) << i;
    }
}

} // namespace
