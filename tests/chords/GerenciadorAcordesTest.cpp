/*
 * Tests GerenciadorAcordes, which keeps a list of chord names with their voicings, a current chord
 * and a current voicing index. When the dictionary's voicings run out, or on an instrument other
 * than the guitar, it generates voicings through GeradorInstrumentoCordas. SetUp writes five
 * encoded records to a temporary folder and loads a manager from them, and indice() maps names to
 * positions in the manager's sorted list. Helpers check that every note a voicing sounds belongs
 * to the chord's pitch classes as Especialista parses them. The last test covers the program-wide
 * instance, its per-language dictionary and its retry after a missing file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "InstrumentoTeste.h"
#include "TestPaths.h"
#include "TestSupport.h"
#include "chords/BaseAcordesViolao.h"
#include "chords/Especialista.h"
#include "chords/GeradorInstrumentoCordas.h"
#include "chords/GerenciadorAcordes.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"

namespace {

using Posicao = PosicaoHarmonicaInstrumentoCordas;

// Voicings as name, frets and fingers, with -1 for an unplayed string. kAm and kAmBarra share a
// name and so become two voicings of one chord.
const Posicao kC("C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0});
const Posicao kAm("Am", {-1, 0, 2, 2, 1, 0}, {0, 0, 2, 3, 1, 0});
const Posicao kAmBarra("Am", {5, 7, 7, 5, 5, 5}, {1, 3, 4, 1, 1, 1});
const Posicao kCm7("Cm7", {-1, 3, 5, 3, 4, 3}, {0, 1, 3, 1, 2, 1});
const Posicao kG("G", {3, 2, 0, 0, 0, 3}, {2, 1, 0, 0, 0, 3});

// Encodes one dictionary record; SetUp joins several of these into one file.
std::string registro(const Posicao& p) {
    return BaseAcordesViolao::codificarRegistro(p.getNome(), p.getCasas(), p.getDedos());
}

const Posicao& comoCordas(const PosicaoHarmonica* p) {
    // A dynamic_cast to a reference throws std::bad_cast if the voicing is not a string-instrument
    // voicing.
    return dynamic_cast<const Posicao&>(*p);
}

// Pitch classes of a chord symbol in the current nomenclature.
std::set<int> classesDoAcorde(const std::string& simbolo) {
    const Especialista& e = Especialista::getInstance();
    const int codigo = e.getCodigo(simbolo);
    std::set<int> classes{e.getNotaRaiz(codigo)};
    // Each degree 0 to 21 present in the code adds root plus (grau+1) semitones up to degree 10,
    // and root plus (grau+2) from degree 11 on, taken mod 12. Example: root 0 with degree 3 adds
    // class 4, and degree 11 adds 13, which is class 1.
    for (int grau = 0; grau <= 21; ++grau)
        if (e.temGrau(codigo, grau))
            classes.insert((e.getNotaRaiz(codigo) + (grau <= 10 ? grau + 1 : grau + 2)) % 12);
    return classes;
}

// Every note the voicing sounds on the current instrument belongs to the chord.
void esperarNotasDoAcorde(const PosicaoHarmonica* p, const std::string& simbolo) {
    const auto& afinacao = GerenciadorInstrumentos::getInstance().getInstrumentoAtual().getAfinacao();
    // getNotas gives each string's pitch from the tuning; the loop counts only the non-negative
    // ones as sounding.
    const std::vector<int> notas = comoCordas(p).getNotas(afinacao);
    const std::set<int> classes = classesDoAcorde(simbolo);
    int soando = 0;
    for (int nota : notas)
        if (nota >= 0) {
            ++soando;
            EXPECT_TRUE(classes.count(nota % 12)) << "note " << nota << " outside " << simbolo;
        }
    EXPECT_GT(soando, 0) << simbolo;
}

class GerenciadorAcordesTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstrumentoTeste::usar(InstrumentoTeste::VIOLAO);
        // The records are written as G, C, Am, Am barre, Cm7. The manager lists the names sorted
        // and merged, which gives four chords with Am holding two voicings.
        TestSupport::gravarArquivo(pasta / "acordes.dat",
                                   registro(kG) + registro(kC) + registro(kAm) + registro(kAmBarra) + registro(kCm7));
        gerenciador = std::make_unique<GerenciadorAcordes>(pasta / "acordes.dat");
    }
    // Tests switch the shared instrument, so the guitar is put back for whatever runs next.
    void TearDown() override { InstrumentoTeste::usar(InstrumentoTeste::VIOLAO); }

    int indice(const std::string& nome) const {
        const auto& nomes = gerenciador->getNomesAcordes();
        const auto achado = std::find(nomes.begin(), nomes.end(), nome);
        // Returns -1 for a name that is not listed.
        return achado == nomes.end() ? -1 : static_cast<int>(achado - nomes.begin());
    }
    // The count grows whenever the manager generates more voicings for the current chord.
    int numeroPosicoes() { return gerenciador->getAcordeAtual()->getPosicoes().size(); }

    TestSupport::PastaTemporaria pasta;
    std::unique_ptr<GerenciadorAcordes> gerenciador;
};

TEST_F(GerenciadorAcordesTest, StartsWithTheDictionaryAndNoSelection) {
    EXPECT_EQ(gerenciador->getNomesAcordes(), (std::vector<std::string>{"Am", "C", "Cm7", "G"}));
    EXPECT_EQ(gerenciador->getIndiceAcordeAtual(), -1);
    EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), -1);
}

TEST_F(GerenciadorAcordesTest, DictionaryThatIsMissingOrHoldsANameThatDoesNotParseLeavesNoManager) {
    // A missing file throws FileNotFoundException. A record whose name does not parse throws
    // DataFormatException even when a valid record comes first.
    EXPECT_THROW(GerenciadorAcordes(pasta / "nenhum.dat"), FileNotFoundException);
    TestSupport::gravarArquivo(pasta / "ruim.dat", registro(kC) + BaseAcordesViolao::codificarRegistro(
                                                                       "Cxyz", kC.getCasas(), kC.getDedos()));
    EXPECT_THROW(GerenciadorAcordes(pasta / "ruim.dat"), DataFormatException);
}

TEST_F(GerenciadorAcordesTest, SetAcordeAcceptsTheChordsAndMinusOne) {
    gerenciador->setAcorde(indice("C"));
    EXPECT_EQ(gerenciador->getIndiceAcordeAtual(), indice("C"));
    EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), 0);
    EXPECT_EQ(gerenciador->getNomeAcordeAtual(), "C");
    EXPECT_EQ(gerenciador->getNotaRaizAcordeAtual(), 0);

    // 4 equals the number of chords, and -2 is below the -1 that means no chord. The message is
    // the language's indiceInvalido text, then the index, then a closing quote.
    for (int ruim : {4, -2}) {
        try {
            gerenciador->setAcorde(ruim);
            ADD_FAILURE() << ruim;
        } catch (const OutOfBoundsException& e) {
            EXPECT_EQ(e.getMessage(),
                      GerenciadorIdiomas::getInstance().getTexto("exception", "indiceInvalido") +
                          std::to_string(ruim) + "'");
            EXPECT_EQ(e.getIndice(), ruim);
        }
    }
    // Both refused calls leave C selected.
    EXPECT_EQ(gerenciador->getIndiceAcordeAtual(), indice("C"));

    // -1 clears the chord but leaves the position index at 0; only limparSelecao sets it to -1.
    gerenciador->setAcorde(-1);
    EXPECT_EQ(gerenciador->getIndiceAcordeAtual(), -1);
    EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), 0);
    // The questions about the current chord refuse to answer without one instead of reading outside.
    EXPECT_THROW(gerenciador->getNotaRaizAcordeAtual(), OutOfBoundsException);
    EXPECT_THROW(gerenciador->temBemolAcordeAtual(), OutOfBoundsException);
    EXPECT_THROW(gerenciador->getPosicaoAcordeAtual(), OutOfBoundsException);
    gerenciador->limparSelecao();
    EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), -1);
}

TEST_F(GerenciadorAcordesTest, SetAcordeWithAPosition) {
    // Position 1 of Am is the barre voicing, the second Am record in the file.
    gerenciador->setAcorde(indice("Am"), 1);
    EXPECT_EQ(gerenciador->getPosicaoAcordeAtual()->getChave(), kAmBarra.getChave());

    // Past the dictionary's voicings further ones are generated.
    gerenciador->setAcorde(indice("C"), 2);
    EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), 2);
    EXPECT_GT(numeroPosicoes(), 2);
    esperarNotasDoAcorde(gerenciador->getPosicaoAcordeAtual(), "C");

    // A refused position leaves the chord chosen and the position as it was.
    for (int ruim : {1000, -1}) {
        EXPECT_THROW(gerenciador->setAcorde(indice("G"), ruim), OutOfBoundsException) << ruim;
        EXPECT_EQ(gerenciador->getIndiceAcordeAtual(), indice("G"));
        EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), 2);
    }
    // Chord index 7 lies past the four chords.
    EXPECT_THROW(gerenciador->setAcorde(7, 0), OutOfBoundsException);
}

TEST_F(GerenciadorAcordesTest, StepsThroughDictionaryVoicingsThenGeneratedOnes) {
    ASSERT_TRUE(gerenciador->setAcordePorNome("C"));
    ASSERT_EQ(numeroPosicoes(), 1);
    EXPECT_EQ(gerenciador->getPosicaoAcordeAtual()->getChave(), kC.getChave());
    // At position 0, posicaoAnterior stays put.
    gerenciador->posicaoAnterior();
    EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), 0);

    // Stepping past the single dictionary voicing generates the rest, so the count rises above 2.
    gerenciador->proximaPosicao();
    EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), 1);
    const int total = numeroPosicoes();
    ASSERT_GT(total, 2);
    // The dictionary's voicing comes first and no generated voicing repeats it or another.
    std::set<int64_t> chaves;
    for (int i = 0; i < total; ++i)
        chaves.insert(gerenciador->getAcordeAtual()->getPosicoes().getElement(i)->getChave());
    EXPECT_EQ(static_cast<int>(chaves.size()), total);
    EXPECT_EQ(gerenciador->getAcordeAtual()->getPosicoes().getElement(0)->getChave(), kC.getChave());

    // Steps past the end stop at the last voicing and do not generate again.
    for (int i = 0; i < total + 3; ++i)
        gerenciador->proximaPosicao();
    EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), total - 1);
    EXPECT_EQ(numeroPosicoes(), total); // generated once per chord
    esperarNotasDoAcorde(gerenciador->getPosicaoAcordeAtual(), "C");
    gerenciador->posicaoAnterior();
    EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), total - 2);
}

TEST_F(GerenciadorAcordesTest, GeneratedVoicingsOfTheDictionaryShapeAreTheDictionaryVoicing) {
    // The generator's own voicing of the dictionary's shape is found at position 0, with no generation.
    ASSERT_TRUE(gerenciador->setAcordePorNome("C"));
    // The generator's list for C holds a voicing with kC's frets. existePosicao finds it among the
    // dictionary voicings without generating, so the count stays 1.
    ColecaoPtr<PosicaoHarmonica> geradas = GeradorInstrumentoCordas::getInstance().gerar(
        Especialista::getInstance().getCodigo("C"));
    const PosicaoHarmonica* daGeracao = nullptr;
    for (int i = 0; i < geradas.size(); ++i)
        if (comoCordas(geradas.getElement(i)).getCasas() == kC.getCasas())
            daGeracao = geradas.getElement(i);
    ASSERT_NE(daGeracao, nullptr);
    EXPECT_TRUE(gerenciador->existePosicao(daGeracao));
    EXPECT_EQ(numeroPosicoes(), 1);

    // A voicing only the generator knows: found after generating, and made current.
    const PosicaoHarmonica* outra = nullptr;
    for (int i = 0; i < geradas.size() && outra == nullptr; ++i)
        if (geradas.getElement(i)->getChave() != kC.getChave())
            outra = geradas.getElement(i);
    ASSERT_NE(outra, nullptr);
    EXPECT_TRUE(gerenciador->existePosicao(outra));
    EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), 0); // existePosicao moves nothing
    EXPECT_TRUE(gerenciador->encontrarPosicao(outra));
    EXPECT_EQ(gerenciador->getPosicaoAcordeAtual()->getChave(), outra->getChave());

    // After generation a voicing of another chord is not found, and nothing is generated again.
    const int total = numeroPosicoes();
    // kAmBarra belongs to Am, so it is not among C's voicings.
    EXPECT_FALSE(gerenciador->encontrarPosicao(&kAmBarra));
    EXPECT_EQ(numeroPosicoes(), total);
    EXPECT_THROW(gerenciador->encontrarPosicao(nullptr), IllegalArgumentException);
    EXPECT_THROW(gerenciador->existePosicao(nullptr), IllegalArgumentException);
}

TEST_F(GerenciadorAcordesTest, SetAcordePorNomeFindsListedChords) {
    struct Caso {
        std::string simbolo;
        std::string escolhido;
    };
    const std::vector<Caso> casos{
        {"Am", "Am"},
        {"am", "Am"},   // other letter case
        {"Amin", "Am"}, // not listed, same chord
        {"cm7", "Cm7"},
        {"Cmin7", "Cm7"},
    };
    // Each lookup starts from no selection, and the list stays at four: a symbol that parses to a
    // listed chord's code selects that chord instead of adding one.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.simbolo);
        gerenciador->limparSelecao();
        ASSERT_TRUE(gerenciador->setAcordePorNome(c.simbolo));
        EXPECT_EQ(gerenciador->getIndiceAcordeAtual(), indice(c.escolhido));
        EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), 0);
        EXPECT_EQ(gerenciador->getNomesAcordes().size(), 4u);
    }
}

TEST_F(GerenciadorAcordesTest, CaseDoesNotConfuseChordsThatParseDifferently) {
    // "CM7" is C with a major seventh, not the listed Cm7.
    ASSERT_TRUE(gerenciador->setAcordePorNome("CM7"));
    EXPECT_NE(gerenciador->getIndiceAcordeAtual(), indice("Cm7"));
    const Especialista& e = Especialista::getInstance();
    // The chord chosen has the same code as Cmaj7 and is named as Especialista names that code.
    EXPECT_EQ(e.getCodigo(gerenciador->getNomeAcordeAtual()), e.getCodigo("Cmaj7"));
    EXPECT_EQ(gerenciador->getNomeAcordeAtual(), e.getNome(e.getCodigo("CM7")));
}

TEST_F(GerenciadorAcordesTest, TextThatDoesNotParseChangesNothing) {
    gerenciador->setAcorde(indice("G"), 0);
    // An unknown root, an unknown suffix and empty text all return false, leaving the G selection
    // and the list untouched.
    for (const std::string ruim : {"H7", "Cxyz", ""}) {
        EXPECT_FALSE(gerenciador->setAcordePorNome(ruim)) << ruim;
        EXPECT_EQ(gerenciador->getIndiceAcordeAtual(), indice("G"));
        EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), 0);
        EXPECT_EQ(gerenciador->getNomesAcordes().size(), 4u);
    }
}

TEST_F(GerenciadorAcordesTest, ChordsTheDictionaryLacksAreAddedInStep) {
    const Especialista& e = Especialista::getInstance();
    // Both unlisted chords are appended after the sorted four, in the order asked, and the last
    // one becomes current.
    ASSERT_TRUE(gerenciador->setAcordePorNome("F#min7"));
    ASSERT_TRUE(gerenciador->setAcordePorNome("bbmaj7"));
    ASSERT_EQ(gerenciador->getNomesAcordes().size(), 6u);
    const std::string fs = e.getNome(e.getCodigo("F#m7"));
    const std::string bb = e.getNome(e.getCodigo("Bbmaj7"));
    EXPECT_EQ(gerenciador->getNomesAcordes()[4], fs); // named in the current nomenclature
    EXPECT_EQ(gerenciador->getNomesAcordes()[5], bb);
    EXPECT_EQ(gerenciador->getIndiceAcordeAtual(), 5);

    // Codes, names and chords stay index for index: each added chord answers with its own root,
    // voicings and code.
    struct Caso {
        int indice;
        std::string nome;
        int raiz;
        bool bemol;
    };
    // F#m7 has root 6 and no flat; Bbmaj7 has root 10 and a flat.
    for (const Caso& c : {Caso{4, fs, 6, false}, Caso{5, bb, 10, true}}) {
        gerenciador->setAcorde(c.indice);
        EXPECT_EQ(gerenciador->getNomeAcordeAtual(), c.nome);
        EXPECT_EQ(gerenciador->getNotaRaizAcordeAtual(), c.raiz);
        EXPECT_EQ(gerenciador->temBemolAcordeAtual(), c.bemol);
        EXPECT_GT(numeroPosicoes(), 0);
        esperarNotasDoAcorde(gerenciador->getPosicaoAcordeAtual(), c.nome);
    }
    // Looked up by its code: F# A C# E.
    EXPECT_EQ(gerenciador->getNomeAcordePorNotas({42, 49, 52, 57, 61, 66}, 42), fs);

    // Asked again, the added chord is found, not added twice.
    ASSERT_TRUE(gerenciador->setAcordePorNome("F#m7"));
    EXPECT_EQ(gerenciador->getIndiceAcordeAtual(), 4);
    EXPECT_EQ(gerenciador->getNomesAcordes().size(), 6u);
}

TEST_F(GerenciadorAcordesTest, ChordWithoutAVoicingGetsOneWithNoStringPlayed) {
    // More notes than one hand can hold, on either instrument.
    const std::string simbolo = "C7M(b9/#9/#11/13)";
    for (int instrumento : {InstrumentoTeste::VIOLAO, InstrumentoTeste::CAVAQUINHO}) {
        SCOPED_TRACE(instrumento);
        InstrumentoTeste::usar(instrumento);
        // Six strings on the guitar and four on the cavaquinho set the length of the unplayed
        // voicing.
        const std::size_t cordas = instrumento == InstrumentoTeste::VIOLAO ? 6 : 4;
        ASSERT_EQ(GeradorInstrumentoCordas::getInstance().gerar(Especialista::getInstance().getCodigo(simbolo)).size(),
                  0);
        // The generator finds nothing for this chord, so the manager supplies one voicing with
        // every string unplayed and no fingers.
        ASSERT_TRUE(gerenciador->setAcordePorNome(simbolo));
        ASSERT_EQ(numeroPosicoes(), 1);
        const Posicao& muda = comoCordas(gerenciador->getPosicaoAcordeAtual());
        EXPECT_EQ(muda.getCasas(), std::vector<int>(cordas, -1));
        EXPECT_EQ(muda.getDedos(), std::vector<int>(cordas, 0));
        // With only one voicing, proximaPosicao stays at 0.
        gerenciador->proximaPosicao();
        EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), 0);
    }
}

TEST_F(GerenciadorAcordesTest, ChordThatCannotBeVoicedIsTakenBackWhole) {
    gerenciador->setAcorde(indice("Am"), 1);
    // Five strings but a tuning of three: the generator refuses the instrument.
    InstrumentoTeste::usar(InstrumentoTeste::criar(5, 12, 4, {40, 45, 50}));
    // Both an unlisted and a listed chord return false here. The refusal leaves the list, the Am
    // chord and position 1 as they were.
    EXPECT_FALSE(gerenciador->setAcordePorNome("F#m7"));
    EXPECT_FALSE(gerenciador->setAcordePorNome("G")); // listed, but no voicing for this instrument
    EXPECT_EQ(gerenciador->getNomesAcordes(), (std::vector<std::string>{"Am", "C", "Cm7", "G"}));
    EXPECT_EQ(gerenciador->getIndiceAcordeAtual(), indice("Am"));
    EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), 1);

    // Back on the guitar, the same chord is added and its code is the last one.
    InstrumentoTeste::usar(InstrumentoTeste::VIOLAO);
    ASSERT_TRUE(gerenciador->setAcordePorNome("F#m7"));
    // The earlier refusal added nothing, so F#m7 now takes index 4.
    EXPECT_EQ(gerenciador->getIndiceAcordeAtual(), 4);
    EXPECT_EQ(gerenciador->getNotaRaizAcordeAtual(), 6);
    EXPECT_EQ(gerenciador->getNomeAcordePorNotas({42, 49, 52, 57, 61, 66}, 42),
              gerenciador->getNomesAcordes()[4]);
}

TEST_F(GerenciadorAcordesTest, OnAnotherInstrumentVoicingsAreGeneratedForIt) {
    // On the cavaquinho, voicings come from the generator rather than from the guitar dictionary.
    InstrumentoTeste::usar(InstrumentoTeste::CAVAQUINHO);
    ASSERT_TRUE(gerenciador->setAcordePorNome("g"));
    const PosicaoHarmonica* p = gerenciador->getPosicaoAcordeAtual();
    EXPECT_EQ(comoCordas(p).getCasas().size(), 4u);
    esperarNotasDoAcorde(p, "G");
    EXPECT_EQ(gerenciador->getNomeAcordeAtual(), "G"); // the questions answer from the dictionary chord

    // Lower positions first.
    const auto& geradas = gerenciador->getAcordeAtual()->getPosicoes();
    ASSERT_GT(geradas.size(), 1);
    // somaCasas never decreases along the generated list.
    for (int i = 1; i < geradas.size(); ++i)
        EXPECT_LE(comoCordas(geradas.getElement(i - 1)).somaCasas(), comoCordas(geradas.getElement(i)).somaCasas());

    // The position chosen stays when the voicing is asked for, though the symbol was typed in
    // another case and the first question came before any instrument was recorded.
    gerenciador->proximaPosicao();
    ASSERT_EQ(gerenciador->getIndicePosicaoAtual(), 1);
    // Asking for the voicing does not reset the index, which is 1 both before and after.
    EXPECT_EQ(gerenciador->getPosicaoAcordeAtual()->getChave(), geradas.getElement(1)->getChave());
    EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), 1);

    // Adding a voicing does nothing here, and the dictionary's own are not used.
    gerenciador->adicionarPosicao(&kAmBarra);
    InstrumentoTeste::usar(InstrumentoTeste::VIOLAO);
    // Back on the guitar, G shows only its one dictionary voicing, so neither the Am barre nor the
    // cavaquinho voicings are there.
    EXPECT_EQ(gerenciador->getAcordeAtual()->getPosicoes().size(), 1);
}

TEST_F(GerenciadorAcordesTest, OnAnotherInstrumentAChangeOfChordOrInstrumentRegenerates) {
    InstrumentoTeste::usar(InstrumentoTeste::CAVAQUINHO);
    ASSERT_TRUE(gerenciador->setAcordePorNome("C"));
    // Asking for a voicing generates C's cavaquinho voicings before the chord is changed.
    gerenciador->getPosicaoAcordeAtual();

    gerenciador->setAcorde(indice("G"));
    const PosicaoHarmonica* g = gerenciador->getPosicaoAcordeAtual();
    EXPECT_EQ(g->getNome(), "G");
    esperarNotasDoAcorde(g, "G");

    // Another four-string instrument, tuned a tone lower.
    InstrumentoTeste::usar(InstrumentoTeste::criar(4, 12, 4, {48, 53, 57, 60}));
    // The first question after the instrument change generates voicings for that instrument and
    // resets the position to 0.
    const PosicaoHarmonica* novo = gerenciador->getPosicaoAcordeAtual();
    esperarNotasDoAcorde(novo, "G");
    EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), 0);
    EXPECT_FALSE(gerenciador->gerarPosicoesAcordeAtual()); // up to date now
}

TEST_F(GerenciadorAcordesTest, AddedVoicingsJoinTheDictionaryChordOnTheGuitar) {
    ASSERT_TRUE(gerenciador->setAcordePorNome("G"));
    const Posicao outra("G", {3, 5, 5, 4, 3, 3}, {1, 3, 4, 2, 1, 1});
    // On the guitar the voicing joins the dictionary chord after its own voicing, so it is found
    // at index 1.
    gerenciador->adicionarPosicao(&outra);
    EXPECT_EQ(numeroPosicoes(), 2);
    EXPECT_TRUE(gerenciador->encontrarPosicao(&outra));
    EXPECT_EQ(gerenciador->getIndicePosicaoAtual(), 1);
    EXPECT_THROW(gerenciador->adicionarPosicao(nullptr), IllegalArgumentException);
}

TEST_F(GerenciadorAcordesTest, TransposesAVoicingToTheFirstVoicingOfItsChord) {
    // The second argument is semitones and the third the direction, 1 down and 0 up, going by the
    // chords expected. The transposed chord becomes the current one.
    const PosicaoHarmonica* a = gerenciador->getAcordeTransposto(&kG, 2, 1); // G down a tone: F
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(gerenciador->getNomeAcordeAtual(), "F");
    esperarNotasDoAcorde(a, "F");

    // A is not listed, so it is added and selected.
    const PosicaoHarmonica* am = gerenciador->getAcordeTransposto(&kG, 2, 0); // up a tone: A, not listed
    ASSERT_NE(am, nullptr);
    EXPECT_EQ(gerenciador->getNomeAcordeAtual(), "A");

    const PosicaoHarmonica* c = gerenciador->getAcordeTransposto(&kAm, 3, 0); // Am up: Cm
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(gerenciador->getNomeAcordeAtual(), "Cm");

    // Twelve semitones lead back to C, and the voicing returned and made current is the
    // dictionary's first, kC.
    EXPECT_EQ(gerenciador->getAcordeTransposto(&kC, 12, 0)->getNome(), "C");
    EXPECT_EQ(gerenciador->getPosicaoAcordeAtual()->getChave(), kC.getChave());

    // A symbol outside the grammar cannot be transposed.
    const Posicao semRaiz("Hx", kC.getCasas(), kC.getDedos());
    EXPECT_THROW(gerenciador->getAcordeTransposto(&semRaiz, 2, 0), DException);
    // No voicing for the transposed chord: none.
    InstrumentoTeste::usar(InstrumentoTeste::criar(5, 12, 4, {40, 45, 50}));
    EXPECT_EQ(gerenciador->getAcordeTransposto(&kC, 2, 0), nullptr);
    // A null voicing is refused with IllegalArgumentException.
    EXPECT_THROW(gerenciador->getAcordeTransposto(nullptr, 2, 0), IllegalArgumentException);
}

TEST_F(GerenciadorAcordesTest, SimplifiesChords) {
    const Especialista& e = Especialista::getInstance();
    struct Caso {
        std::string simbolo;
        std::string simples; // parsed too, so that both are compared as chords
    };
    const std::vector<Caso> casos{
        {"C7(9)/E", "C7"},     {"Am7(11)", "Am7"},  {"G7(13)", "G7"},       {"Dsus4", "D5"},
        {"F6", "F"},           {"Bb7(b9/#11)", "Bb7"}, {"Em", "Em"},     {"Cmaj7(#11)/B", "Cmaj7"},
        {"A7(b13)", "A7(omitt5)"},     {"E7(#9)", "E7"},
    };
    // Both checks are needed: equal codes show the result is the same chord, and equal names show
    // it is written as Especialista names that code.
    for (const auto& c : casos) {
        const std::string simples = gerenciador->simplificarAcorde(c.simbolo);
        EXPECT_EQ(e.getCodigo(simples), e.getCodigo(c.simples)) << c.simbolo << " gave " << simples;
        EXPECT_EQ(simples, e.getNome(e.getCodigo(c.simples))) << c.simbolo;
    }
    // A root outside the grammar throws.
    EXPECT_THROW(gerenciador->simplificarAcorde("Hm"), DException);
}

TEST_F(GerenciadorAcordesTest, NamesChordsFromNotes) {
    // Notes of x02210: the dictionary's name.
    EXPECT_EQ(gerenciador->getNomeAcordePorNotas({-1, 45, 52, 57, 60, 64}, 45), "Am");
    // Not listed: the normal symbol.
    const Especialista& e = Especialista::getInstance();
    EXPECT_EQ(gerenciador->getNomeAcordePorNotas({-1, -1, 50, 57, 62, 66}, 50), e.getNome(e.getCodigo("D")));
    // A bass of -1 yields an empty name.
    EXPECT_EQ(gerenciador->getNomeAcordePorNotas({-1, 45, 52, 57, 60, 64}, -1), "");
    // Bb has root 10 and counts as flat; B does not.
    EXPECT_EQ(gerenciador->getNotaRaiz(e.getCodigo("Bb")), 10);
    EXPECT_TRUE(gerenciador->temBemol("Bbm"));
    EXPECT_FALSE(gerenciador->temBemol("B"));
}

TEST(GerenciadorAcordesPrograma, LoadsTheLanguagesDictionaryOnFirstUse) {
    // For each language the instance is discarded so that getInstance loads that language's
    // dictionary, and two calls must return the same object.
    for (const std::string idioma : {"English", "Portugu\xEAs (Brasil)"}) {
        SCOPED_TRACE(idioma);
        InstrumentoTeste::usar(InstrumentoTeste::VIOLAO);
        TestSupport::usarIdioma(idioma);
        GerenciadorAcordes::descartarInstancia();
        GerenciadorAcordes& g = GerenciadorAcordes::getInstance();
        EXPECT_EQ(&g, &GerenciadorAcordes::getInstance());
        // More than 200 chords shows that the program dictionary was loaded.
        ASSERT_GT(g.getNumeroAcordes(), 200);
        ASSERT_TRUE(g.setAcordePorNome("Am"));
        esperarNotasDoAcorde(g.getPosicaoAcordeAtual(), "Am");
    }
    TestSupport::usarIdioma("English");
    // Discarding the instance here keeps this language's dictionary from reaching later tests.
    GerenciadorAcordes::descartarInstancia();

    // A language whose dictionary is missing: no manager, and the next call tries again.
    TestSupport::PastaTemporaria vazia;
    // With the program folder pointed at an empty directory, the load throws and no instance is
    // kept. Restoring the folder lets the next call succeed.
    PastaPrograma::definir(vazia.get());
    EXPECT_THROW(GerenciadorAcordes::getInstance(), FileNotFoundException);
    PastaPrograma::definir(TestPaths::programa());
    EXPECT_GT(GerenciadorAcordes::getInstance().getNumeroAcordes(), 200);
    GerenciadorAcordes::descartarInstancia();
}

} // namespace
