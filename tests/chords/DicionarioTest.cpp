/*
 * Checks the two chord dictionary files shipped in the program folder, with one fixture run once
 * per nomenclature. SetUp selects the guitar test instrument and the language, confirms that the
 * language's parameter text names the expected file, then loads that file into a
 * BaseAcordesViolao. TearDown switches back to English. The tests check each stored name against
 * Especialista's parser and the generator's voicings, check that common chord types exist on every
 * root, and walk the raw file bytes to see how muted strings are written.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "InstrumentoTeste.h"
#include "TestSupport.h"
#include "chords/BaseAcordesViolao.h"
#include "chords/Especialista.h"
#include "chords/GeradorInstrumentoCordas.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"

// The chord dictionaries shipped in the program's folder, one per nomenclature.
namespace {

using Posicao = PosicaoHarmonicaInstrumentoCordas;

// Pairs the language name passed to TestSupport::usarIdioma with the dictionary file that language
// must select.
struct Idioma {
    std::string nome;
    std::string arquivo;
};
// Each TEST_P below runs once for each of these two values.
const std::vector<Idioma> kIdiomas{{"English", "acordes-int.dat"}, {"Portugu\xEAs (Brasil)", "acordes-br.dat"}};

class DicionarioTest : public ::testing::TestWithParam<Idioma> {
protected:
    // The ASSERT_EQ is a fatal failure inside SetUp, so if the language points at another file the
    // test body is skipped and the wrong file is never loaded.
    void SetUp() override {
        InstrumentoTeste::usar(InstrumentoTeste::VIOLAO);
        TestSupport::usarIdioma(GetParam().nome);
        ASSERT_EQ(GerenciadorIdiomas::getInstance().getTexto("parametros", "nomeArquivoBaseAcordes"),
                  GetParam().arquivo);
        base.carregarBase(PastaPrograma::caminho(GetParam().arquivo));
    }
    // Restores English so that tests run after this fixture do not inherit the Portuguese
    // language.
    void TearDown() override { TestSupport::usarIdioma("English"); }

    BaseAcordesViolao base;
};

// Every name parses, in the language's nomenclature, to the chord its voicings sound: the root is
// the lowest note and every note is a tone of the chord. Each voicing is one the generator gives
// for that chord, the same key included.
TEST_P(DicionarioTest, EveryNameParsesToTheChordItsVoicingsSound) {
    const Especialista& e = Especialista::getInstance();
    ASSERT_GT(base.getNumeroAcordes(), 0);
    for (int i = 0; i < base.getNumeroAcordes(); ++i) {
        const std::string& nome = base.getNomesAcordes()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(nome);
        // The one-argument getCodigo is relied on to parse with the nomenclature of the language
        // chosen in SetUp.
        const int codigo = e.getCodigo(nome);
        const int raiz = e.getNotaRaiz(codigo);
        ColecaoPtr<PosicaoHarmonica> geradas = GeradorInstrumentoCordas::getInstance().gerar(codigo);
        // Holds the keys of every voicing the generator produces for this code, so each stored
        // voicing can be looked up by getChave.
        std::set<int64_t> chaves;
        for (int k = 0; k < geradas.size(); ++k)
            chaves.insert(geradas.getElement(k)->getChave());
        const auto& posicoes = base.getAcorde(i)->getPosicoes();
        ASSERT_GT(posicoes.size(), 0);
        for (int k = 0; k < posicoes.size(); ++k) {
            const auto& p = dynamic_cast<const Posicao&>(*posicoes.getElement(k));
            // Negative entries are strings that do not sound; they are skipped both for the root
            // check and for the tone check.
            const std::vector<int> notas = p.getNotasViolaoPadrao();
            bool primeira = true;
            for (int nota : notas) {
                if (nota < 0)
                    continue;
                // Folds the difference into 0..11 even when the note lies below the root: note 2
                // and root 9 give -7 % 12 = -7, then +12 = 5, then % 12 = 5.
                const int intervalo = ((nota - raiz) % 12 + 12) % 12;
                // Only the first sounded note, the lowest string, must be the root itself.
                if (primeira) {
                    EXPECT_EQ(intervalo, 0) << "voicing " << k << " has not its root lowest";
                }
                primeira = false;
                // Every sounded note must fall in the chord's mask of pitch classes relative to
                // the root.
                EXPECT_NE(Especialista::getInstance().getClassesRelativas(codigo) & (1 << intervalo), 0) << "voicing " << k << " sounds " << nota;
            }
            // If primeira is still true, every string was negative and the voicing sounds nothing.
            EXPECT_FALSE(primeira) << "voicing " << k << " sounds nothing";
            EXPECT_TRUE(chaves.count(p.getChave())) << "voicing " << k << " is not the generator's";
        }
    }
}

// The chord types players use are there on all twelve roots.
TEST_P(DicionarioTest, HoldsTheCommonChordsOnEveryRoot) {
    const Especialista& e = Especialista::getInstance();
    std::set<int> codigos;
    for (const std::string& nome : base.getNomesAcordes())
        codigos.insert(e.getCodigo(nome));
    const std::vector<std::vector<int>> tipos{
        {3, 6}, {2, 6}, {3, 6, 9}, {3, 6, 10}, {2, 6, 9}, {3, 6, 8}, {2, 6, 8}, {3, 6, 9, 12}, {3, 6, 12},
        {6, 12}, {4, 6}, {4, 6, 9}, {2, 5}, {2, 5, 8}, {2, 5, 9}, {3, 7}, {6},
    };
    // For each of the 12 root semitones and each degree set, a target code is built through
    // setRaiz and setGrau. The root spelling comes from getIndicePorSemitom.
    for (int semitom = 0; semitom < 12; ++semitom)
        for (const auto& graus : tipos) {
            const int alvo = [&] {
                int c = 0;
                e.setRaiz(c, e.getIndicePorSemitom(semitom));
                for (int g : graus)
                    e.setGrau(c, g, true);
                return c;
            }();
            // A match needs the same root semitone and the same relative pitch classes, not the
            // same code bits. A dictionary name spelled with other degrees that sound the same
            // notes therefore counts, while slash-bass entries never do.
            bool achado = false;
            for (int codigo : codigos)
                achado = achado || (e.getNotaRaiz(codigo) == semitom && Especialista::getInstance().getClassesRelativas(codigo) == Especialista::getInstance().getClassesRelativas(alvo) &&
                                    e.getBaixo(codigo) < 0);
            EXPECT_TRUE(achado) << e.getNome(alvo);
        }
}

// A string not played is written with finger 6, and read back as the generator's own form.
TEST_P(DicionarioTest, StringsNotPlayedAreFingerSixInTheFile) {
    // Each record is read as follows: the byte at pos+2 gives a length n, and n bytes follow from
    // pos+3. A mask byte sits at pos+3+n inside a 4-byte block. Three finger bytes start at dedos,
    // and the next record begins right after them.
    const std::string bytes = TestSupport::lerArquivo(PastaPrograma::caminho(GetParam().arquivo));
    std::size_t pos = 0;
    int mudas = 0;
    while (pos < bytes.size()) {
        const std::size_t n = static_cast<unsigned char>(bytes[pos + 2]);
        const std::size_t dedos = pos + 3 + n + 4;
        for (int corda = 0; corda < 6; ++corda) {
            const auto b = static_cast<unsigned char>(bytes[dedos + static_cast<std::size_t>(corda / 2)]);
            // Each finger byte packs two strings in 3-bit fields, the even string in bits 0-2 and
            // the odd one in bits 3-5. For example, byte 54 (binary 110110) gives 6 for both
            // strings.
            const int dedo = corda % 2 == 0 ? b & 7 : (b >> 3) & 7;
            // Bit corda of the mask byte marks the string as played, so finger 6 must appear
            // exactly where this bit is clear.
            const bool naMascara = (static_cast<unsigned char>(bytes[pos + 3 + n]) >> corda) & 1;
            EXPECT_EQ(dedo == 6, !naMascara);
            mudas += dedo == 6;
        }
        pos = dedos + 3;
    }
    // Requires at least one muted string across the file, so the check above is not vacuous.
    EXPECT_GT(mudas, 0);
    // After loading, a string whose fret is negative must carry finger 0, which is the form the
    // loader turns a stored finger 6 into.
    for (int i = 0; i < base.getNumeroAcordes(); ++i)
        for (int k = 0; k < base.getAcorde(i)->getPosicoes().size(); ++k) {
            const auto& p = dynamic_cast<const Posicao&>(*base.getAcorde(i)->getPosicoes().getElement(k));
            for (std::size_t corda = 0; corda < 6; ++corda)
                if (p.getCasas()[corda] < 0) {
                    EXPECT_EQ(p.getDedos()[corda], 0);
                }
        }
}

// The name generator gives the two runs the suffixes Internacional and Portugues, keyed on the
// file name.
INSTANTIATE_TEST_SUITE_P(Nomenclaturas, DicionarioTest, ::testing::ValuesIn(kIdiomas),
                         [](const ::testing::TestParamInfo<Idioma>& info) {
                             return info.param.arquivo == "acordes-int.dat" ? std::string("Internacional")
                                                                             : std::string("Portugues");
                         });

} // namespace
