/*
 * Tests the string-instrument voicing class: how frets and fingers are packed into one integer key
 * and read back, which values are refused before any state changes, and which notes sound on a
 * given tuning. It also covers how voicings are summed, keyed as text, named, compared, cloned and
 * copied, and how dictionary chords own their voicings. The fixture loads the English texts before
 * each test, since error messages and the instrument manager depend on them. The silent-voicing
 * test also switches the manager's current instrument through InstrumentoTeste.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CodigoAcorde.h"
#include "InstrumentoTeste.h"
#include "chords/AcordeComposto.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/ColecaoPtr.h"
#include "foundation/DException.h"

using namespace CodigoAcorde;
using Posicao = PosicaoHarmonicaInstrumentoCordas;
using Lista = std::vector<int>;

namespace {

const Lista AFINACAO_VIOLAO{40, 45, 50, 55, 59, 64};

// The message of the OutOfBoundsException that f raises; fails the test when it raises none.
template <class F> std::string erroDeIndice(F&& f) {
    try {
        f();
    } catch (const OutOfBoundsException& e) {
        return e.getMessage();
    }
    ADD_FAILURE() << "no OutOfBoundsException";
    return {};
}

class PosicaoHarmonicaTest : public ::testing::Test {
protected:
    // Language is shared state; loading English first keeps messages such as "Indice invalido 6"
    // stable whatever an earlier test chose.
    void SetUp() override { TestSupport::usarIdioma("English"); }
};

} // namespace

// ---- the key ----

TEST_F(PosicaoHarmonicaTest, TheKeyPacksFretsFromBitZeroAndFingersFromBit24) {
    const Posicao c("C", {0, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0});
    EXPECT_EQ(c.getChave(), 699560760129LL);
    // The frets plus one, string 0 as the lowest hexadecimal digit.
    EXPECT_EQ(c.getChave() & 0xFFFFFF, 0x121341);
    // Fingers take three bits per string from bit 24, stored plus one: {0,3,2,0,1,0} becomes
    // 1,4,3,1,2,1, shifted by 0,3,6,9,12 and 15.
    EXPECT_EQ(c.getChave() >> 24, 1 + (4 << 3) + (3 << 6) + (1 << 9) + (2 << 12) + (1 << 15));

    // A string with finger 6 is not played, whatever fret it was given.
    const Posicao muda("C", {5, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0});
    EXPECT_EQ(muda.getCasas(), (Lista{-1, 3, 2, 0, 1, 0}));
    // Its fret is stored as -1, whose nibble is -1 + 1 = 0, and finger 6 is stored as 7, the
    // largest three-bit value.
    EXPECT_EQ(muda.getChave() & 0xF, 0);
    EXPECT_EQ((muda.getChave() >> 24) & 7, 7);

    // The extremes that still fit: fret 14 fills its nibble, finger -1 leaves its field empty.
    const Posicao limite("", {14, -1, 0, 0}, {-1, 6, 0, 4});
    // Reading nibbles from string 0: fret 14 gives F, fret -1 gives 0 and the open strings give 1
    // each, hence 0x110F; fingers -1, 6, 0 and 4 become 0, 7, 1 and 5.
    EXPECT_EQ(limite.getChave() & 0xFFFF, 0x110F);
    EXPECT_EQ(limite.getChave() >> 24, 0 + (7 << 3) + (1 << 6) + (5 << 9));
}

TEST_F(PosicaoHarmonicaTest, AKeyReadsBackAsSixStrings) {
    const Posicao seis("F", {1, 3, 3, 2, 1, 1}, {1, 3, 4, 2, 1, 1});
    const Posicao lida("F", seis.getChave());
    EXPECT_EQ(lida.getCasas(), seis.getCasas());
    EXPECT_EQ(lida.getDedos(), seis.getDedos());
    EXPECT_EQ(lida.getChave(), seis.getChave());
    EXPECT_EQ(lida.getNome(), "F");

    // Four strings come back with two silent strings more and the same key.
    const Posicao quatro("C", {5, 4, 5, 5}, {2, 1, 3, 4});
    const Posicao lidaQuatro("C", quatro.getChave());
    // Unused fields hold zero, which decodes as fret -1 and finger -1, so a four-string key reads
    // back with two silent strings; the voicings still compare equal because equality compares
    // keys.
    EXPECT_EQ(lidaQuatro.getCasas(), (Lista{5, 4, 5, 5, -1, -1}));
    EXPECT_EQ(lidaQuatro.getDedos(), (Lista{2, 1, 3, 4, -1, -1}));
    EXPECT_EQ(lidaQuatro.getChave(), quatro.getChave());
    EXPECT_EQ(lidaQuatro, quatro);
}

TEST_F(PosicaoHarmonicaTest, ValuesThatDoNotFitTheKeyAreRefusedAndChangeNothing) {
    struct Caso {
        Lista casas, dedos;
    };
    // Each of these would spill into its neighbour's field and read back as another voicing.
    const Caso casos[] = {
        {{15, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}}, // fret 15
        {{0, -2, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, // fret below -1
        {{0, 1, 0, 0, 0, 0}, {0, 7, 0, 0, 0, 0}},  // finger 7
        {{0, 1, 0, 0, 0, 0}, {0, -2, 0, 0, 0, 0}}, // finger below -1
        {Lista(7, 0), Lista(7, 0)},                // a seventh string
    };
    // Both constructors, with and without a symbol, must check ranges: frets -1 to 14 fit the
    // four-bit field, fingers -1 to 6 fit the three-bit one, and six strings of four bits fill
    // exactly the 24 bits below the fingers.
    for (const auto& caso : casos) {
        EXPECT_THROW(Posicao("C", caso.casas, caso.dedos), OutOfBoundsException);
        EXPECT_THROW(Posicao(caso.casas, caso.dedos), OutOfBoundsException);
    }

    Posicao c("C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0});
    const Posicao antes = c;
    // Each failed setter must leave casas, dedos and the key as they were, checked against the
    // copy taken before.
    EXPECT_THROW(c.setNota(15, 1), OutOfBoundsException);
    EXPECT_THROW(c.setDedos({0, 3, 2, 0, 1, 9}), OutOfBoundsException);
    EXPECT_THROW(c.setDedos(Lista(7, 0)), OutOfBoundsException);
    EXPECT_EQ(c.getCasas(), antes.getCasas());
    EXPECT_EQ(c.getDedos(), antes.getDedos());
    EXPECT_EQ(c.getChave(), antes.getChave());
}

TEST_F(PosicaoHarmonicaTest, ListsOfDifferentLengthsAreRefused) {
    try {
        Posicao("C", {0, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1});
        ADD_FAILURE() << "no error";
    } catch (const OutOfBoundsException& e) {
        EXPECT_EQ(e.getMessage(), "O tamanho dos parametros precisam ser iguais");
        // A length mismatch names no string, so the exception's index is -1.
        EXPECT_EQ(e.getIndice(), -1);
    }
}

// ---- notes, strings and sums ----

TEST_F(PosicaoHarmonicaTest, NotesSoundOnlyForPlayedStringsUpToTheTwelfthFret) {
    const Posicao c("", {-1, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0});
    // Each played string sounds its open note plus its fret: 45+3=48, 50+2=52, 55, 59+1=60 and 64,
    // while string 0 stays silent.
    EXPECT_EQ(c.getNotas(AFINACAO_VIOLAO), (Lista{-1, 48, 52, 55, 60, 64}));
    EXPECT_EQ(c.getNotasViolaoPadrao(), c.getNotas(AFINACAO_VIOLAO));

    const Posicao alta("", {13, 12, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0});
    // Fret 13 on string 0 yields -1, while fret 12 on string 1 still sounds 45+12=57.
    EXPECT_EQ(alta.getNotas(AFINACAO_VIOLAO), (Lista{-1, 57, 50, 55, 59, 64}));

    // A tuning shorter than the voicing leaves the strings it does not name silent.
    EXPECT_EQ(c.getNotas({40, 45}), (Lista{-1, 48, -1, -1, -1, -1}));
}

TEST_F(PosicaoHarmonicaTest, SetNotaPressesOrSilencesOneStringAndChecksItsIndex) {
    Posicao p("C", {-1, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0});
    p.setNota(5, 2);
    EXPECT_EQ(p.getCasas()[2], 5);
    // Pressing a string through setNota stores finger 0 for it, and silencing it stores fret -1
    // with finger 6; either way the key stays equal to one rebuilt from the lists.
    EXPECT_EQ(p.getDedos()[2], 0);
    EXPECT_TRUE(p.temNota(5, 2));
    EXPECT_EQ(p.getChave(), Posicao("", p.getCasas(), p.getDedos()).getChave());

    p.setNota(2);
    EXPECT_EQ(p.getCasas()[2], -1);
    EXPECT_EQ(p.getDedos()[2], 6);
    EXPECT_FALSE(p.temNota(-1, 2)); // a string not played holds no note, not even fret -1
    EXPECT_EQ(p.getChave(), Posicao("", p.getCasas(), p.getDedos()).getChave());

    EXPECT_EQ(erroDeIndice([&] { p.setNota(0, 6); }), "Indice invalido 6");
    EXPECT_EQ(erroDeIndice([&] { p.setNota(6); }), "Indice invalido 6");
    // The message from temNota has no space before the index, unlike the one from setNota.
    EXPECT_EQ(erroDeIndice([&] { p.temNota(0, 6); }), "Indice invalido6");
    // A negative string is refused the same way instead of writing before the lists.
    EXPECT_EQ(erroDeIndice([&] { p.setNota(0, -1); }), "Indice invalido -1");
    EXPECT_EQ(erroDeIndice([&] { p.temNota(0, -3); }), "Indice invalido-3");
}

TEST_F(PosicaoHarmonicaTest, LowerPositionsSortFirstBySumOfFrets) {
    const Posicao aberta("", {0, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0});
    const Posicao pestana("", {3, 5, 5, 4, 3, 3}, {1, 3, 4, 2, 1, 1});
    EXPECT_EQ(aberta.somaCasas(), 6);
    // Silent strings add nothing rather than -1: 0+2+3+2 = 7.
    EXPECT_EQ(Posicao("", {-1, -1, 0, 2, 3, 2}, {6, 6, 0, 1, 3, 2}).somaCasas(), 7);
    // compararSomaCasas is a strict order on the sums, 6 against 23 here; equal sums and any null
    // pointer give false.
    EXPECT_TRUE(Posicao::compararSomaCasas(&aberta, &pestana));
    EXPECT_FALSE(Posicao::compararSomaCasas(&pestana, &aberta));
    EXPECT_FALSE(Posicao::compararSomaCasas(&aberta, &aberta));
    EXPECT_FALSE(Posicao::compararSomaCasas(nullptr, &pestana));
    EXPECT_FALSE(Posicao::compararSomaCasas(&aberta, nullptr));
}

TEST_F(PosicaoHarmonicaTest, TheTextKeyAddsFretFingerAndValuePerString) {
    const Posicao p("", {-1, 3, 2}, {6, 3, 2});
    // Each character is fret + finger + the matching value + 74, so the silent string 0 gives -1 +
    // 6 + 0 + 74 = 79.
    EXPECT_EQ(p.getChaveTexto({0, 1, 2}), std::string({char(-1 + 6 + 0 + 74), char(3 + 3 + 1 + 74), char(2 + 2 + 2 + 74)}));
    // Only as many characters as the shortest list; the sum wraps at 256.
    EXPECT_EQ(p.getChaveTexto({200}), std::string(1, char((5 + 200 + 74) % 256)));
    EXPECT_EQ(p.getChaveTexto({}), "");
}

// ---- naming, equality and copies ----

TEST_F(PosicaoHarmonicaTest, AVoicingBuiltWithoutASymbolIsNamedAfterItsNotesOnTheStandardTuning) {
    const Posicao c({-1, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0});
    EXPECT_EQ(c.getNome(), "C");
    // The symbol comes from the notes sounding on the standard guitar tuning, here 48, 52, 55, 60
    // and 64.
    EXPECT_EQ(c.getCodigo(), codigo(C, {3, 6}));

    // The lowest sounding string gives the root.
    const Posicao am({-1, 0, 2, 2, 1, 0}, {6, 0, 2, 3, 1, 0});
    EXPECT_EQ(am.getNome(), "Am");

    const Posicao nada({-1, 3, 2, 0, 1, 0}, Lista(6, 6));
    // With finger 6 on every string all strings are silent, so there is no note to name and the
    // code is 0.
    EXPECT_EQ(nada.getNome(), "");
    EXPECT_EQ(nada.getCodigo(), 0);
    EXPECT_EQ(nada.getCasas(), Lista(6, -1));
}

TEST_F(PosicaoHarmonicaTest, VoicingsAreEqualByKeyAloneAndNeverEqualAPlainChord) {
    const Posicao c("C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0});
    const Posicao outroNome("Am7/C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0});
    const Posicao outroDedo("C", {-1, 3, 2, 0, 1, 0}, {0, 4, 3, 0, 1, 0});
    // Equality compares keys only, so a different symbol still matches while a different finger
    // does not, and a plain Acorde never matches.
    EXPECT_TRUE(c.equals(outroNome));
    EXPECT_TRUE(c == outroNome);
    EXPECT_FALSE(c != outroNome);
    EXPECT_FALSE(c == outroDedo);
    EXPECT_FALSE(c.equals(Acorde("C")));
    // The order is strict: exactly one of two voicings whose keys differ comes first.
    EXPECT_TRUE(c < outroDedo);
    EXPECT_FALSE(outroDedo < c);
}

TEST_F(PosicaoHarmonicaTest, ClonesAndCopiesCarryEverything) {
    Posicao original("G", {3, 2, 0, 0, 0, 3}, {2, 1, 0, 0, 0, 3});
    original.setNotaReferencia(0, 3);
    // -1 means no reference note, both for a default voicing and for one rebuilt from a key, since
    // the key does not encode the reference.
    EXPECT_EQ(Posicao().getCordaReferencia(), -1);
    EXPECT_EQ(Posicao("G", original.getChave()).getCasaReferencia(), -1);

    const std::unique_ptr<Acorde> clone = original.clonar();
    const auto* copia = dynamic_cast<const Posicao*>(clone.get());
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->getNome(), "G");
    EXPECT_EQ(copia->getCodigo(), codigo(G, {3, 6}));
    EXPECT_EQ(copia->getCasas(), original.getCasas());
    EXPECT_EQ(copia->getDedos(), original.getDedos());
    EXPECT_EQ(copia->getChave(), original.getChave());
    // The clone is the concrete voicing type and carries the reference string and fret set above.
    EXPECT_EQ(copia->getCordaReferencia(), 0);
    EXPECT_EQ(copia->getCasaReferencia(), 3);

    Posicao alvo("C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0});
    alvo.copiar(original);
    EXPECT_EQ(alvo.getNome(), "G");
    EXPECT_EQ(alvo.getChave(), original.getChave());
    EXPECT_EQ(alvo.getCasaReferencia(), 3);
    // From a plain chord only the symbol comes.
    alvo.copiar(Acorde("Em"));
    EXPECT_EQ(alvo.getNome(), "Em");
    // The key from the earlier copy stays, since a plain chord has no frets or fingers to give.
    EXPECT_EQ(alvo.getChave(), original.getChave());

    // An owning collection of abstract voicings keeps clones of the concrete kind.
    ColecaoPtr<PosicaoHarmonica> colecao;
    colecao.addElement(&original);
    original.setNota(1);
    // addElement stored a clone, so silencing string 1 of the original afterwards leaves the
    // stored key equal to the clone taken before.
    EXPECT_EQ(colecao.getElement(0)->getChave(), copia->getChave());
    EXPECT_NE(colecao.getElement(0)->getChave(), original.getChave());
}

TEST_F(PosicaoHarmonicaTest, TheSilentVoicingHasOneStringPerStringOfTheCurrentInstrument) {
    for (const auto& [instrumento, cordas] : {std::pair{InstrumentoTeste::VIOLAO, 6}, {InstrumentoTeste::CAVAQUINHO, 4}}) {
        InstrumentoTeste::usar(instrumento);
        // The string count follows the current instrument: six for VIOLAO and four for CAVAQUINHO,
        // each string with fret -1 and finger 6.
        const Posicao muda = Posicao::criarPosicaoMuda();
        EXPECT_EQ(muda.getCasas(), Lista(cordas, -1));
        EXPECT_EQ(muda.getDedos(), Lista(cordas, 6));
        EXPECT_EQ(muda.getNome(), "");
        EXPECT_EQ(muda.getNotasViolaoPadrao(), Lista(cordas, -1));
        // The empty voicing packs to the same key as the silent one.
        EXPECT_EQ(Posicao::criarPosicaoVazia().getChave(), muda.getChave());
    }
}

// ---- dictionary chords ----

TEST_F(PosicaoHarmonicaTest, ADictionaryChordOwnsDeepCopiesOfItsVoicings) {
    ColecaoPtr<PosicaoHarmonica> posicoes;
    const Posicao aberta("C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0});
    posicoes.addElement(&aberta);
    AcordeComposto c("C", posicoes);
    // Clearing the source after construction leaves the chord with its voicing, so the constructor
    // stored copies.
    posicoes.clear();
    ASSERT_EQ(c.getPosicoes().size(), 1);

    const std::unique_ptr<Acorde> clone = c.clonar();
    auto* copia = dynamic_cast<AcordeComposto*>(clone.get());
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->getNome(), "C");
    ASSERT_EQ(copia->getPosicoes().size(), 1);
    // The clone's voicing is a distinct object that is equal by key to the original.
    EXPECT_NE(copia->getPosicoes().getElement(0), c.getPosicoes().getElement(0));
    EXPECT_TRUE(copia->getPosicoes().getElement(0)->equals(aberta));

    // The inherited copy takes the symbol only; copiarComposto takes the voicings too.
    AcordeComposto alvo;
    alvo.copiar(c);
    EXPECT_EQ(alvo.getNome(), "C");
    EXPECT_EQ(alvo.getPosicoes().size(), 0);
    alvo.copiarComposto(c);
    ASSERT_EQ(alvo.getPosicoes().size(), 1);
    c.getPosicoes().clear();
    // After copiarComposto the target holds its own copies, which stay put when the source's list
    // is cleared.
    EXPECT_EQ(alvo.getPosicoes().size(), 1);
}
