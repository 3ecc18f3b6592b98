/*
 * Tests InstrumentoCordas: its default and full constructors, its comparisons (operator==, equals
 * and isAfinacaoIgual with and without the sound), copying, assignment, the standard flag and
 * isValido. Each comparison or validity case starts from the same six-string instrument built by
 * Campos, changes one field through a lambda, and checks the result against one table row. A field
 * that leaks into the wrong comparison therefore shows up as a single failing row. violao() and a
 * default Campos build equal instruments, and the tests rely on this when they compare a
 * Campos-built value with violao().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "instruments/InstrumentoCordas.h"

namespace {

// Open-string notes of the reference six-string tuning, low to high; the tests only need them
// distinct and in order.
constexpr int E2 = 40, A2 = 45, D3 = 50, G3 = 55, B3 = 59, E4 = 64;
// Used as the reference sound; the "sound" row changes it to 25, which equality sees and
// isAfinacaoIgual(..., true) ignores.
constexpr int kNylon = 24;

// The reference instrument; its arguments must match Campos' defaults, or the "nothing" row would
// report a difference.
InstrumentoCordas violao() {
    return InstrumentoCordas("Guitar", "six strings", 6, 12, 3, kNylon, {E2, A2, D3, G3, B3, E4}, false);
}

// Builds a guitar with one field changed, so every comparison is tested against one difference.
struct Campos {
    std::string nome = "Guitar";
    std::string descricao = "six strings";
    int cordas = 6, casas = 12, distancia = 3, som = kNylon;
    std::vector<int32_t> afinacao = {E2, A2, D3, G3, B3, E4};
    bool padrao = false;
    // Argument order follows the full constructor: name, description, strings, frets, span, sound,
    // tuning, standard flag.
    InstrumentoCordas montar() const {
        return InstrumentoCordas(nome, descricao, cordas, casas, distancia, som, afinacao, padrao);
    }
};

// One row of the comparison table: the field changed and the expected answer of each comparison.
struct CasoComparacao {
    const char* diferenca;
    std::function<void(Campos&)> mudar;
    bool igual;         // operator== and equals
    bool mesmaAfinacao; // isAfinacaoIgual with the sound
    bool mesmaSemSom;   // isAfinacaoIgual ignoring the sound
};

} // namespace

TEST(InstrumentoCordas, DefaultInstrumentIsEmptyWithNoSound) {
    InstrumentoCordas i;
    EXPECT_EQ(i.getName(), "");
    EXPECT_EQ(i.getDescricao(), "");
    EXPECT_EQ(i.getNumeroCordas(), 0);
    EXPECT_EQ(i.getNumeroCasas(), 0);
    EXPECT_EQ(i.getDistancia(), 0);
    // A default instrument has sound -1, not 0, and with zero strings it falls below the limits
    // that isValido checks.
    EXPECT_EQ(i.getSom(), -1);
    EXPECT_TRUE(i.getAfinacao().empty());
    EXPECT_FALSE(i.isPadrao());
    EXPECT_FALSE(i.isValido());
}

TEST(InstrumentoCordas, FullConstructorKeepsEveryArgumentInOrder) {
    InstrumentoCordas i("Cavaquinho", "four strings", 4, 12, 4, 25, {D3, G3, B3, 62}, true);
    EXPECT_EQ(i.getName(), "Cavaquinho");
    EXPECT_EQ(i.getDescricao(), "four strings");
    EXPECT_EQ(i.getNumeroCordas(), 4);
    EXPECT_EQ(i.getNumeroCasas(), 12);
    EXPECT_EQ(i.getDistancia(), 4);
    EXPECT_EQ(i.getSom(), 25);
    EXPECT_EQ(i.getAfinacao(), (std::vector<int32_t>{D3, G3, B3, 62}));
    EXPECT_TRUE(i.isPadrao());
}

// The table shows that description and standard flag affect no comparison. The name, compared
// case-sensitively, affects only equality. The sound affects equality and isAfinacaoIgual(false).
// Strings, frets, span and any tuning change affect all three.
TEST(InstrumentoCordas, ComparisonsLookOnlyAtTheirOwnFields) {
    const std::vector<CasoComparacao> casos = {
        {"nothing", [](Campos&) {}, true, true, true},
        {"description", [](Campos& c) { c.descricao = "other"; }, true, true, true},
        {"standard flag", [](Campos& c) { c.padrao = true; }, true, true, true},
        {"name", [](Campos& c) { c.nome = "Guitar 2"; }, false, true, true},
        {"name by case", [](Campos& c) { c.nome = "guitar"; }, false, true, true},
        {"sound", [](Campos& c) { c.som = 25; }, false, false, true},
        {"strings", [](Campos& c) { c.cordas = 5; }, false, false, false},
        {"frets", [](Campos& c) { c.casas = 11; }, false, false, false},
        {"span", [](Campos& c) { c.distancia = 4; }, false, false, false},
        {"one tuning note", [](Campos& c) { c.afinacao[0] = 38; }, false, false, false},
        {"shorter tuning", [](Campos& c) { c.afinacao.pop_back(); }, false, false, false},
        {"longer tuning", [](Campos& c) { c.afinacao.push_back(69); }, false, false, false},
    };
    const InstrumentoCordas base = violao();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.diferenca);
        Campos c;
        caso.mudar(c);
        const InstrumentoCordas outro = c.montar();
        EXPECT_EQ(base == outro, caso.igual);
        // Both operand orders are checked, so operator== has to be symmetric for every row.
        EXPECT_EQ(outro == base, caso.igual);
        EXPECT_EQ(base.equals(outro), caso.igual);
        EXPECT_EQ(base != outro, !caso.igual);
        EXPECT_EQ(base.isAfinacaoIgual(outro, false), caso.mesmaAfinacao);
        // A true second argument makes isAfinacaoIgual ignore the sound, which is why only the
        // "sound" row differs between the last two columns.
        EXPECT_EQ(base.isAfinacaoIgual(outro, true), caso.mesmaSemSom);
    }
}

TEST(InstrumentoCordas, CopiesCarryDescriptionAndStandardFlag) {
    Campos c;
    c.padrao = true;
    const InstrumentoCordas original = c.montar();
    // Equality ignores description and the standard flag, so the copy is checked for both
    // separately.
    InstrumentoCordas copia(original);
    EXPECT_TRUE(copia.isPadrao());
    EXPECT_EQ(copia.getDescricao(), "six strings");
    EXPECT_EQ(copia, original);

    // Assignment is the only way back to a non-standard instrument.
    InstrumentoCordas alvo = original;
    // alvo starts as a copy of a standard instrument, so this shows that assigning a non-standard
    // one clears the flag.
    alvo = violao();
    EXPECT_FALSE(alvo.isPadrao());

    // A copy is independent of its source.
    copia.setNome("Renamed");
    // Renaming the copy must not reach the original, so the copy owns its own name.
    EXPECT_EQ(original.getName(), "Guitar");
}

TEST(InstrumentoCordas, SelfAssignmentLeavesItUnchanged) {
    InstrumentoCordas i = violao();
    i.setPadrao();
    InstrumentoCordas& mesmo = i;
    // Self-assignment through a reference must not empty the tuning, which the size check of 6
    // would catch.
    i = mesmo;
    EXPECT_EQ(i, violao());
    EXPECT_TRUE(i.isPadrao());
    EXPECT_EQ(i.getAfinacao().size(), 6u);
}

TEST(InstrumentoCordas, SetPadraoOnlySetsTheFlag) {
    InstrumentoCordas i = violao();
    i.setPadrao();
    // A second call changes nothing, and equality with violao() still holds because the flag is
    // not compared.
    i.setPadrao();
    EXPECT_TRUE(i.isPadrao());
    EXPECT_EQ(i, violao());
}

// The rows bound validity to 4 to 6 strings, 6 to 12 frets, a span of at least 1 and exactly one
// tuning note per string. The sound is not checked at all.
TEST(InstrumentoCordas, ValidityFollowsTheBaseLimits) {
    struct Caso {
        const char* nome;
        std::function<void(Campos&)> mudar;
        bool valido;
    };
    const std::vector<Caso> casos = {
        {"guitar", [](Campos&) {}, true},
        {"4 strings, 6 frets, span 1",
         [](Campos& c) {
             c.cordas = 4;
             // The tuning is resized with the string count, so this row tests only the lower
             // bounds, which are accepted.
             c.afinacao.resize(4);
             c.casas = 6;
             c.distancia = 1;
         },
         true},
        {"3 strings",
         [](Campos& c) {
             c.cordas = 3;
             c.afinacao.resize(3);
         },
         false},
        {"7 strings",
         [](Campos& c) {
             c.cordas = 7;
             // A seventh note keeps the tuning matched, so only the string count breaks the limit.
             c.afinacao.resize(7, 69);
         },
         false},
        {"5 frets", [](Campos& c) { c.casas = 5; }, false},
        {"13 frets", [](Campos& c) { c.casas = 13; }, false},
        {"span 0", [](Campos& c) { c.distancia = 0; }, false},
        {"tuning one short", [](Campos& c) { c.afinacao.pop_back(); }, false},
        {"tuning one long", [](Campos& c) { c.afinacao.push_back(69); }, false},
        {"any sound", [](Campos& c) { c.som = -1000; }, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Campos c;
        caso.mudar(c);
        EXPECT_EQ(c.montar().isValido(), caso.valido);
    }
}
