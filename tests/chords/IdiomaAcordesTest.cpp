/*
 * Checks that the chord specialist singleton and Acorde objects read and write chord symbols in
 * whatever language TestSupport::usarIdioma last loaded. Each test sets the language itself before
 * its first assertion, because the setting is shared program state that outlives a single test.
 * Parsed symbols, built names, transpositions, chord equality, worded names and root-error
 * messages are compared under the English and the Brazilian Portuguese texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "CodigoAcorde.h"
#include "TestSupport.h"
#include "chords/Acorde.h"
#include "chords/Especialista.h"
#include "chords/RaizNaoEncontradaException.h"
#include "foundation/DException.h"

using namespace CodigoAcorde;

namespace {

// Shortcut to the shared specialist; every test reaches it through this reference, so the language
// loaded just before a call is the one that applies.
const Especialista& esp() {
    return Especialista::getInstance();
}

const char* const INGLES = "English";
const char* const PORTUGUES = "Portugu\xEAs (Brasil)";

// The language decides the nomenclature on every call, so a switch takes effect at once.
TEST(IdiomaAcordes, TheCurrentLanguageChoosesTheNomenclature) {
    TestSupport::usarIdioma(INGLES);
    EXPECT_EQ(esp().getCodigo("C9"), codigo(C, {3, 6, 9, 12}));
    EXPECT_EQ(esp().getNome(codigo(C, {3, 6, 12})), "Cadd9");
    EXPECT_EQ(esp().transporAcorde("Cm G", 2, 0), "Dm A");

    TestSupport::usarIdioma(PORTUGUES);
    EXPECT_EQ(esp().getCodigo("C9"), codigo(C, {3, 6, 12}));
    EXPECT_EQ(esp().getNome(codigo(C, {3, 6, 12})), "C(9)");
    // The same two-chord text that transposes to "Dm A" in English is refused with
    // DataFormatException once the Portuguese texts are loaded.
    EXPECT_THROW(esp().transporAcorde("Cm G", 2, 0), DataFormatException);

    TestSupport::usarIdioma(INGLES);
    EXPECT_EQ(esp().getCodigo("Csus4"), codigo(C, {4, 6}));
}

TEST(IdiomaAcordes, ChordsFollowTheLanguage) {
    TestSupport::usarIdioma(PORTUGUES);
    EXPECT_EQ(Acorde(codigo(C, {3, 4, 6})).getNome(), "C4");
    // "C6" and "C(13)" are the same chord only in the international nomenclature.
    EXPECT_FALSE(Acorde("C6") == Acorde("C(13)"));
    TestSupport::usarIdioma(INGLES);
    EXPECT_EQ(Acorde(codigo(C, {3, 4, 6})).getNome(), "Cadd4");
    EXPECT_TRUE(Acorde("C6") == Acorde("C(13)"));
}

TEST(IdiomaAcordes, NameInWordsUsesTheLanguagesWords) {
    TestSupport::usarIdioma(INGLES);
    EXPECT_EQ(Acorde("C#m7").getNomeFormatado(), "C sharp minor with seventh");
    EXPECT_EQ(Acorde("Bb/D").getNomeFormatado(), "B flat major, bass D");
    EXPECT_EQ(Acorde("C7(9)/E").getNomeFormatado(), "C major with seventh and ninth, bass E");
    EXPECT_EQ(Acorde("").getNomeFormatado(), "...");
    TestSupport::usarIdioma(PORTUGUES);
    EXPECT_EQ(Acorde("C#m7").getNomeFormatado(), "D\xF3 sustenido menor com s\xE9tima");
    EXPECT_EQ(Acorde("Am7(b5)").getNomeFormatado(), "L\xE1 meio-diminuto");
}

TEST(IdiomaAcordes, NameInWordsIsKeptUntilTheSymbolChanges) {
    TestSupport::usarIdioma(INGLES);
    Acorde a("Am");
    EXPECT_EQ(a.getNomeFormatado(), "A minor");
    TestSupport::usarIdioma(PORTUGUES);
    // The worded name was built while English was loaded and is returned unchanged after the
    // switch; calling setNome with the very same symbol rebuilds it in the new language.
    EXPECT_EQ(a.getNomeFormatado(), "A minor");
    a.setNome("Am");
    EXPECT_EQ(a.getNomeFormatado(), "L\xE1 menor");
}

TEST(IdiomaAcordes, RootErrorsCarryTheLanguagesText) {
    TestSupport::usarIdioma(INGLES);
    try {
        esp().getCodigo("H7");
        FAIL() << "no error";
    } catch (const RaizNaoEncontradaException& e) {
        // The message is a fixed prefix, then the current language's text, then the root that
        // could not be read, here H from "H7".
        EXPECT_EQ(e.getMessage(),
                  "N\xE3o foi encontrada raiz para o acorde: No root was found for the chord:H");
    }
    try {
        esp().getCodigoPorNotas({40, 44}, -1);
        FAIL() << "no error";
    } catch (const RaizNaoEncontradaException& e) {
        // When the chord is given as notes instead of a symbol, nothing follows the colon.
        EXPECT_EQ(e.getMessage(),
                  "N\xE3o foi encontrada raiz para o acorde: No root was found for the chord:");
    }
}

} // namespace
