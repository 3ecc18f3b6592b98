/*
 * Checks the instrument base file shipped with the program against a fixed table of expected
 * instruments, and checks that both languages give those instruments names and descriptions. The
 * first test loads the file through GerenciadorInstrumentos with English active. It compares every
 * entry after the first two with the table, then rebuilds the same instruments under their
 * language keys and requires the file's bytes to equal what XMLInstrumentoParser writes for them.
 * The second test reads only language texts. The active language is shared state held by the
 * GerenciadorIdiomas singleton, so both tests end with English selected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "TestSupport.h"
#include "foundation/GerenciadorIdiomas.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/XMLInstrumentoParser.h"

namespace {

// One expected instrument: its language key, its English name, the string count, the distancia
// value passed unchanged to InstrumentoCordas, the General MIDI program, and the open-string notes
// as MIDI numbers in string order.
struct Esperado {
    const char* chave;
    const char* ingles;
    int cordas, distancia, som;
    std::vector<int32_t> afinacao;
};

// General MIDI programs counted from 0.
constexpr int kNylon = 24, kAco = 25, kBaixo = 33, kBanjo = 105;

// The table is a function-local static, so it is built once on first use and shared by both tests.
// Its order must match the file's instruments from index 2 on.
const std::vector<Esperado>& esperados() {
    static const std::vector<Esperado> lista = {
        {"ukulele", "Ukulele", 4, 4, kNylon, {67, 60, 64, 69}},               // G4 C4 E4 A4
        {"bandolim", "Mandolin", 4, 4, kAco, {55, 62, 69, 76}},               // G3 D4 A4 E5
        {"contrabaixo4", "Bass (4 strings)", 4, 3, kBaixo, {28, 33, 38, 43}}, // E1 A1 D2 G2
        {"banjo5", "Banjo (5 strings)", 5, 3, kBanjo, {67, 50, 55, 59, 62}},  // g4 D3 G3 B3 D4
        {"violaCebolao", "Viola caipira (cebol\xE3o in E)", 5, 3, kAco, {47, 52, 56, 59, 64}}, // B2 E3 G#3 B3
                                                                                               // E4
        {"violaoDropD", "Guitar (drop D)", 6, 3, kAco, {38, 45, 50, 55, 59, 64}},     // D2 A2 D3 G3 B3 E4
        {"violaoSolAberto", "Guitar (open G)", 6, 3, kAco, {38, 43, 50, 55, 59, 62}}, // D2 G2 D3 G3 B3 D4
    };
    return lista;
}

// Looks up a text of the active language by section and key.
std::string texto(const std::string& secao, const std::string& chave) {
    return GerenciadorIdiomas::getInstance().getTexto(secao, chave);
}

} // namespace

TEST(BaseInstrumentos, TheShippedBaseHoldsPlayableInstrumentsInTheFileLayout) {
    TestSupport::usarIdioma("English");
    const std::string arquivo = TestPaths::programa(texto("parametros", "nomeArquivoBaseInstrumentos"));
    GerenciadorInstrumentos gerenciador(arquivo);
    const auto nomes = gerenciador.getNomesInstrumentos();
    // Two entries come before the table's instruments; this test only counts them and checks
    // neither.
    ASSERT_EQ(nomes.size(), 2 + esperados().size());

    std::vector<std::unique_ptr<InstrumentoCordas>> comChaves;
    for (size_t i = 0; i < esperados().size(); ++i) {
        const Esperado& e = esperados()[i];
        SCOPED_TRACE(e.chave);
        // Index i + 2 skips the two leading entries, so table row 0 (ukulele) is instrument 2.
        const InstrumentoCordas lido = gerenciador.getInstrumento(static_cast<int>(i) + 2);
        EXPECT_EQ(nomes[i + 2], e.ingles);
        // The expected instrument is built from the English name, 12 frets and the table's values;
        // the description is checked separately below.
        EXPECT_EQ(lido, InstrumentoCordas(e.ingles, "", e.cordas, 12, e.distancia, e.som, e.afinacao, false));
        EXPECT_FALSE(lido.getDescricao().empty());
        // Getting the raw key string back here would mean no language text was found for the
        // description.
        EXPECT_NE(lido.getDescricao(), std::string(e.chave) + "Descricao")
            << "description has no language text";
        EXPECT_TRUE(lido.isValido());
        // Every note the instrument can sound is a MIDI note with a tuner frequency.
        for (int32_t nota : e.afinacao) {
            EXPECT_GE(nota, 0);
            // The highest note a string sounds is its open note plus the fret count. With 12 frets
            // the ukulele's 67 reaches 79, well under the limit of 126.
            EXPECT_LE(nota + lido.getNumeroCasas(), 126);
        }
        // Selecting an instrument from the base must not leave the default instrument current.
        gerenciador.selecionarInstrumento(static_cast<int>(i) + 2);
        EXPECT_FALSE(gerenciador.getInstrumentoAtual().isPadrao());
        // The copy handed to the writer uses the key as its name and the key plus "Descricao" as
        // its description, because the file stores language keys rather than translated text.
        comChaves.push_back(std::make_unique<InstrumentoCordas>(e.chave, std::string(e.chave) + "Descricao",
                                                                e.cordas, 12, e.distancia, e.som, e.afinacao,
                                                                false));
    }
    // The names are stored as language keys, and the file is exactly what the writer produces.
    EXPECT_EQ(TestSupport::lerArquivo(arquivo),
              XMLInstrumentoParser::getInstance().gerarXMLColecao(0, comChaves));
}

TEST(BaseInstrumentos, BothLanguagesNameEveryShippedInstrument) {
    // Every key is checked in both languages, so a text missing from either language file fails
    // here.
    for (const char* idioma : {"English", "Portugu\xEAs (Brasil)"}) {
        SCOPED_TRACE(idioma);
        TestSupport::usarIdioma(idioma);
        for (const auto& e : esperados()) {
            EXPECT_FALSE(texto("instrumentos", e.chave).empty()) << e.chave;
            EXPECT_FALSE(texto("instrumentos", std::string(e.chave) + "Descricao").empty()) << e.chave;
        }
        // Both languages name the same base file, so the same file is read whichever language is
        // active.
        EXPECT_EQ(texto("parametros", "nomeArquivoBaseInstrumentos"), "instrumentos.xml");
    }
    // Restores English because the language choice outlives this test.
    TestSupport::usarIdioma("English");
}
