/*
 * Tests Acorde: the chord code it works out from its symbol and caches, equality and order,
 * copies, and the name in words built from the symbol's tokens. codigo(root, degrees, bass) from
 * CodigoAcorde builds the expected codes. The wording helpers look words up through a function
 * that returns each key unchanged, so an expected sentence shows the keys the builder asks for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CodigoAcorde.h"
#include "chords/Acorde.h"
#include "chords/Especialista.h"
#include "foundation/ColecaoPtr.h"
#include "foundation/DException.h"

using namespace CodigoAcorde;

namespace {

constexpr Nomenclatura PT = Nomenclatura::Portugues;
constexpr Nomenclatura INTL = Nomenclatura::Internacional;

// The words shown as their keys, as a language whose words are their own keys would write them.
std::string chave(const std::string& c) {
    return c;
}

// Tokens depend on the nomenclature; the helpers default to the international one.
std::vector<std::string> tokens(const std::string& nome, Nomenclatura n = INTL) {
    return Acorde::getTokens(nome, n);
}

std::string sentenca(const std::string& nome, Nomenclatura n = INTL) {
    return Acorde::montarNomeFormatado(tokens(nome, n), chave);
}

// ---- code cache and comparison ----

TEST(Acorde, CodeIsWorkedOutOnFirstUseAndForgottenWithTheSymbol) {
    // The code is not fixed at construction: getCodigo parses the symbol the first time it is
    // asked.
    Acorde a("Am7");
    EXPECT_EQ(a.getNome(), "Am7");
    EXPECT_EQ(a.getCodigo(), codigo(A, {2, 6, 9}));
    // setNome drops the cached code, so the next ask parses G/B and gives a code with bass B.
    a.setNome("G/B");
    EXPECT_EQ(a.getCodigo(), codigo(G, {3, 6}, B));
    // No symbol and an empty symbol both give code 0.
    EXPECT_EQ(Acorde().getCodigo(), 0);
    EXPECT_EQ(Acorde("").getCodigo(), 0);
}

// A failed parse is not kept as a result: every ask raises again until setNome gives a symbol that
// parses.
TEST(Acorde, RejectedSymbolRaisesOnEveryAsk) {
    Acorde a("C/X");
    EXPECT_THROW(a.getCodigo(), DataFormatException);
    EXPECT_THROW(a.getCodigo(), DataFormatException);
    a.setNome("C");
    EXPECT_EQ(a.getCodigo(), codigo(C, {3, 6}));
}

// Codes not yet asked for used to compare equal whatever the symbols.
TEST(Acorde, ChordsCompareByTheirCodesEvenBeforeTheyAreAskedFor) {
    EXPECT_FALSE(Acorde("C") == Acorde("Cmaj7"));
    EXPECT_TRUE(Acorde("C") != Acorde("Am"));
    // Equality is by code, so the case of the root and the two spellings of an added 9 still
    // match, while adding a bass note makes a different chord.
    EXPECT_TRUE(Acorde("C") == Acorde("c"));
    EXPECT_TRUE(Acorde("C7(9)") == Acorde("C7/9"));
    EXPECT_FALSE(Acorde("C/E") == Acorde("C"));
    EXPECT_TRUE(Acorde() == Acorde(""));
    EXPECT_FALSE(Acorde() == Acorde("C"));
}

// With no code to compare, equals falls back to the text, so only identical rejected symbols match
// and a rejected symbol never equals one that parses.
TEST(Acorde, RejectedSymbolsEqualOnlyTheSameText) {
    EXPECT_TRUE(Acorde("C/X").equals(Acorde("C/X")));
    EXPECT_FALSE(Acorde("C/X").equals(Acorde("C/Y")));
    EXPECT_FALSE(Acorde("C/X").equals(Acorde("C")));
    EXPECT_FALSE(Acorde("C").equals(Acorde("H")));
}

TEST(Acorde, CopiesKeepSymbolCodeAndNameInWords) {
    Acorde a("F#m");
    a.getCodigo();
    // clonar returns an owned copy, and copiar overwrites b in place, after which b compares equal
    // to a.
    const auto copia = a.clonar();
    EXPECT_EQ(copia->getNome(), "F#m");
    EXPECT_EQ(copia->getCodigo(), codigo(Fs, {2, 6}));
    EXPECT_EQ(copia->getNomeFormatado(), a.getNomeFormatado());
    Acorde b("C");
    b.copiar(a);
    EXPECT_EQ(b.getNome(), "F#m");
    EXPECT_TRUE(b == a);
}

TEST(Acorde, BuiltFromACodeTakesItsSymbol) {
    // A chord built from a code writes its own symbol: root D, those degrees and bass C give
    // Dm7/C.
    Acorde a(codigo(D, {2, 6, 9}, C));
    EXPECT_EQ(a.getNome(), "Dm7/C");
    EXPECT_EQ(a.getCodigo(), codigo(D, {2, 6, 9}, C));
}

// A collection finds a chord by its notes, whatever spelling it was stored under.
TEST(Acorde, CollectionsFindChordsByCode) {
    ColecaoPtr<Acorde> acordes;
    acordes.addElement(std::make_unique<Acorde>("G"));
    acordes.addElement(std::make_unique<Acorde>("C7(9)"));
    const Acorde procurado("C7/9");
    // removeElement finds by equality, so a search for C7/9 removes the chord stored as C7(9) and
    // hands back that stored chord.
    const auto retirado = acordes.removeElement(&procurado);
    EXPECT_EQ(retirado->getNome(), "C7(9)");
    EXPECT_EQ(acordes.size(), 1);
    EXPECT_EQ(acordes.getElement(0)->getNome(), "G");
}

// ---- order ----

TEST(Acorde, SymbolOrder) {
    // The list is given in sorted order and inserted reversed, so std::sort must rebuild it
    // through operator<.
    const std::vector<std::string> ordenados{"Am", "A#m", "B",  "Bb", "C",  "C\xBA", "C7",
                                             "C9", "Cm",  "C#", "D",  "D7", "Db"};
    std::vector<Acorde> acordes;
    for (auto it = ordenados.rbegin(); it != ordenados.rend(); ++it)
        acordes.emplace_back(*it);
    std::sort(acordes.begin(), acordes.end());
    std::vector<std::string> nomes;
    for (const auto& a : acordes)
        nomes.push_back(a.getNome());
    EXPECT_EQ(nomes, ordenados);

    // C# sorts before Cb and a bare symbol before its extensions; operator< is strict, and the
    // empty symbol sorts before any other.
    EXPECT_TRUE(Acorde("C#") < Acorde("Cb"));
    EXPECT_FALSE(Acorde("Cb") < Acorde("C#"));
    EXPECT_TRUE(Acorde("C") < Acorde("C7"));
    EXPECT_FALSE(Acorde("C") < Acorde("C"));
    EXPECT_TRUE(Acorde("") < Acorde("A"));
}

// ---- name in words ----

TEST(AcordeNomeFormatado, TokensComeFromTheDegrees) {
    using V = std::vector<std::string>;
    EXPECT_EQ(tokens("C#m7"), (V{"C#", "m", "7"}));
    EXPECT_EQ(tokens("Bb"), (V{"Bb"}));
    EXPECT_EQ(tokens("Am/G"), (V{"A", "m", "G"}));
    EXPECT_EQ(tokens("C7(9)/E"), (V{"C", "7", "9", "E"}));
    // Words the symbol's text would have suggested wrongly.
    EXPECT_EQ(tokens("Cmaj7"), (V{"C", "7M"}));
    EXPECT_EQ(tokens("Csus2"), (V{"C", "sus9"}));
    EXPECT_EQ(tokens("C\xF8"), (V{"C", "half-dim"}));
    EXPECT_EQ(tokens("Cdim7"), (V{"C", "o", "7"}));
    EXPECT_EQ(tokens("C7sus4"), (V{"C", "7", "sus4"}));
    // The nomenclature decides the degrees: a Portuguese sus4 keeps its third.
    EXPECT_EQ(tokens("Csus4", PT), (V{"C", "add4"}));
    EXPECT_EQ(tokens("C6", PT), (V{"C", "6"}));
    EXPECT_EQ(tokens("C6", INTL), (V{"C", "13"}));
    // Outside the grammar: whatever the text contains.
    EXPECT_EQ(tokens("C/E/G"), (V{"C", "E", "G"}));
    EXPECT_EQ(tokens(""), V{});
}

TEST(AcordeNomeFormatado, Sentences) {
    const std::vector<std::pair<std::string, std::string>> casos{
        {"C", "C maior"},
        {"C#m7", "C # menor com 7"},
        {"Bb", "B b maior"},
        {"Chalf-dim", "C meioDiminuto"},
        {"C\xF8", "C meioDiminuto"},
        {"C7(9)/E", "C maior com 7 e 9, baixo E"},
        {"Cm", "C menor"},
        {"C/G", "C maior, baixo G"},
        {"Cdim7", "C com o, com 7"},
        {"C7sus4", "C maior com 7 e sus4"},
        {"Cmaj7", "C maior com 7M"},
        {"Csus2", "C maior com sus9"},
        {"C7(9/11/13)", "C maior com 7, 9, 11 e 13"},
        {"Am7/G", "A menor com 7, baixo G"},
        {"", "..."},
    };
    for (const auto& [nome, esperado] : casos)
        EXPECT_EQ(sentenca(nome), esperado) << nome;
    // Under the Portuguese nomenclature 6 stays its own degree, so C6(9) is worded with 6 beside
    // 9.
    EXPECT_EQ(sentenca("C6(9)", PT), "C maior com 6 e 9");
}

TEST(AcordeNomeFormatado, SevenThenFourJoinsWithE) {
    // The fourth right after the seventh is worded "e 4" and the next word starts a new clause.
    EXPECT_EQ(Acorde::montarNomeFormatado({"C", "7", "4", "9"}, chave), "C maior com 7 e 4, com 9");
    EXPECT_EQ(Acorde::montarNomeFormatado({"G", "o", "b9", "E"}, chave), "G com o, com b9, baixo E");
}

TEST(AcordeNomeFormatado, LanguageWithoutTheWordsGivesBlanksAndCommas) {
    const auto nada = [](const std::string&) { return std::string(); };
    // Every word is blank, so only the separators are left: the sentence for C 7 9 E gives five
    // spaces, the comma before the bass and two more spaces.
    EXPECT_EQ(Acorde::montarNomeFormatado(tokens("C7(9)/E"), nada), "     ,  ");
}

TEST(AcordeNomeFormatado, SymbolOutsideTheGrammarIsStillWorded) {
    // Wording never raises, even for symbols whose getCodigo would.
    EXPECT_NO_THROW(Acorde("C/X").getNomeFormatado());
    EXPECT_NO_THROW(Acorde("???").getNomeFormatado());
}

} // namespace
