/*
 * Tests the instrument manager against a temporary XML base of three instruments, written fresh in
 * SetUp, while a GUI fake records which redraw calls each change triggers. The manager lists two
 * built-in instruments ahead of the base, so list indexes 0 and 1 are built-ins and 2 to 4 are
 * Steel, Uke and Drop D. Expected names and texts come from the language manager set to English,
 * so the checks do not depend on literal translations. The tests cover selection and the previous
 * instrument, the standard flag, string names and frequencies, the tuner window, writes to the
 * base file, song files and the singleton.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "FachadaGUIFake.h"
#include "TestSupport.h"
#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"
#include "foundation/Persistencia.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/XMLInstrumentoParser.h"

namespace {

// Writes a fixture and gives back its path.
std::string gravar(const std::string& caminho, const std::string& bytes) {
    // Delegates to TestSupport and returns the path so a write can sit inline in a call, as the
    // singleton test does.
    TestSupport::gravarArquivo(caminho, bytes);
    return caminho;
}

// Note numbers on the scale where A4 is 69; the frequency test maps 69 to 440 Hz and 40 (E2) to
// 82.4069 Hz.
constexpr int E1 = 28, B1 = 35, E2 = 40, A2 = 45, D3 = 50, G3 = 55, B3 = 59, D4 = 62, E4 = 64;
constexpr int C4 = 60, CSharp4 = 61, G4 = 67, A4 = 69;

// Localized lookup, so expectations follow the active language instead of fixed strings.
std::string texto(const std::string& secao, const std::string& chave) {
    return GerenciadorIdiomas::getInstance().getTexto(secao, chave);
}

// Strings, frets, span and tuning of the built-in guitar with another sound and name.
InstrumentoCordas violaoAco() {
    return InstrumentoCordas("Steel", "", 6, 12, 3, 25, {E2, A2, D3, G3, B3, E4}, false);
}
// Four strings with the reentrant G4 C4 E4 A4 tuning; list index 3 once the two built-ins come
// first.
InstrumentoCordas ukulele() {
    return InstrumentoCordas("Uke", "", 4, 12, 4, 24, {G4, C4, E4, A4}, false);
}
// The low string is note 38, two below E2 (40), so it differs from the guitar in tuning and never
// counts as standard.
InstrumentoCordas dropD() {
    return InstrumentoCordas("Drop D", "", 6, 12, 3, 25, {38, A2, D3, G3, B3, E4}, false);
}

// Member order matters: pasta is built first so the folder exists when SetUp writes to it, and
// since members are destroyed in reverse the manager goes before the GUI fake and the folder.
class GerenciadorInstrumentosTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::usarIdioma("English");
        std::vector<std::unique_ptr<InstrumentoCordas>> base;
        for (const auto& i : {violaoAco(), ukulele(), dropD()}) {
            base.push_back(std::make_unique<InstrumentoCordas>(i));
        }
        arquivo = (pasta / "base.xml");
        // Writes the three instruments to the file the manager then loads; every test starts from
        // these same bytes.
        XMLInstrumentoParser::getInstance().salvar(arquivo, base, true);
        gerenciador = std::make_unique<GerenciadorInstrumentos>(arquivo);
    }

    // Raw file bytes, so a refused operation can be shown to leave the file unchanged.
    std::string base() const { return TestSupport::lerArquivo(arquivo); }
    // Prepends the two localized built-in names, since getNomesInstrumentos lists them ahead of
    // the base.
    std::vector<std::string> nomesEsperados(std::vector<std::string> daBase) const {
        daBase.insert(daBase.begin(),
                      {texto("instrumentos", "violaoPadrao"), texto("instrumentos", "cavaquinhoPadrao")});
        return daBase;
    }

    TestSupport::PastaTemporaria pasta;
    std::string arquivo;
    FachadaGUIFake::Instalada fake;
    std::unique_ptr<GerenciadorInstrumentos> gerenciador;
};

} // namespace

TEST_F(GerenciadorInstrumentosTest, AFreshManagerListsBuiltInsThenTheBaseWithNoneCurrent) {
    // Guards against an empty translation, which would make the name comparisons pass trivially.
    ASSERT_FALSE(texto("instrumentos", "violaoPadrao").empty());
    EXPECT_EQ(gerenciador->getNomesInstrumentos(), nomesEsperados({"Steel", "Uke", "Drop D"}));
    EXPECT_EQ(gerenciador->getNumeroInstrumentosPadrao(), 2);
    // With nothing selected, the current instrument is a default one with zero strings and an
    // empty name.
    EXPECT_EQ(gerenciador->getInstrumentoAtual().getNumeroCordas(), 0);
    EXPECT_EQ(gerenciador->getNomeInstrumentoAtual(), "");
    EXPECT_EQ(gerenciador->getNomeArquivoBase(), arquivo);

    const InstrumentoCordas violao = gerenciador->getInstrumento(0);
    // The built-in guitar is flagged standard; the built-in cavaquinho, tuned D3 G3 B3 D4, is not.
    EXPECT_EQ(violao, InstrumentoCordas(texto("instrumentos", "violaoPadrao"), "", 6, 12, 3, 24,
                                        {E2, A2, D3, G3, B3, E4}, true));
    EXPECT_TRUE(violao.isPadrao());
    const InstrumentoCordas cavaquinho = gerenciador->getInstrumento(1);
    EXPECT_EQ(cavaquinho, InstrumentoCordas(texto("instrumentos", "cavaquinhoPadrao"), "", 4, 12, 4, 24,
                                            {D3, G3, B3, D4}, false));
    EXPECT_FALSE(cavaquinho.isPadrao());
    EXPECT_EQ(gerenciador->getInstrumento(3), ukulele());
    // Five entries (two built-ins plus three base) make 0 to 4 valid; 5 and -1 both throw.
    EXPECT_THROW(gerenciador->getInstrumento(5), OutOfBoundsException);
    EXPECT_THROW(gerenciador->getInstrumento(-1), OutOfBoundsException);
}

TEST_F(GerenciadorInstrumentosTest, SelectingMakesACopyCurrentKeepsThePreviousAndRefreshes) {
    gerenciador->selecionarInstrumento(0);
    EXPECT_EQ(gerenciador->getInstrumentoAtual(), gerenciador->getInstrumento(0));
    EXPECT_TRUE(gerenciador->getInstrumentoAtual().isPadrao());
    // The first selection leaves the previous instrument as the default-constructed one, because
    // nothing was current before it.
    EXPECT_EQ(gerenciador->getInstrumentoAnterior(), InstrumentoCordas());
    EXPECT_EQ(gerenciador->getNomeInstrumentoAtual(), texto("instrumentos", "violaoPadrao"));
    // Each real change redraws the fretboard and then updates the instrument view, in that order.
    EXPECT_EQ(fake->chamadas, (std::vector<std::string>{"redesenharBraco()", "atualizarInstrumento()"}));

    // The same instrument again changes nothing, not even the previous one.
    fake->chamadas.clear();
    gerenciador->selecionarInstrumento(0);
    EXPECT_TRUE(fake->chamadas.empty());
    EXPECT_EQ(gerenciador->getInstrumentoAnterior(), InstrumentoCordas());

    gerenciador->selecionarInstrumento(1);
    EXPECT_EQ(gerenciador->getInstrumentoAtual(), gerenciador->getInstrumento(1));
    EXPECT_FALSE(gerenciador->getInstrumentoAtual().isPadrao());
    // Switching from 0 to 1 moves the old current, with its standard flag, into the previous slot.
    EXPECT_EQ(gerenciador->getInstrumentoAnterior(), gerenciador->getInstrumento(0));
    EXPECT_TRUE(gerenciador->getInstrumentoAnterior().isPadrao());

    // Indexes outside the list do nothing.
    fake->chamadas.clear();
    // All three fall outside 0 to 4 and are ignored without throwing or redrawing.
    for (int fora : {-1, 5, 100}) {
        gerenciador->selecionarInstrumento(fora);
    }
    EXPECT_TRUE(fake->chamadas.empty());
    EXPECT_EQ(gerenciador->getInstrumentoAtual(), gerenciador->getInstrumento(1));
}

TEST_F(GerenciadorInstrumentosTest, ABaseInstrumentShapedLikeTheGuitarBecomesStandard) {
    struct Caso {
        int indice;
        bool padrao;
    };
    // Steel differs from the built-in guitar only in its name, sound and one constructor value,
    // and still becomes standard when current; Uke and Drop D do not match.
    for (const Caso caso : {Caso{2, true}, Caso{3, false}, Caso{4, false}}) {
        SCOPED_TRACE(caso.indice);
        gerenciador->selecionarInstrumento(caso.indice);
        EXPECT_EQ(gerenciador->getInstrumentoAtual().isPadrao(), caso.padrao);
        // The listed instrument itself keeps its own flag.
        EXPECT_FALSE(gerenciador->getInstrumento(caso.indice).isPadrao());
    }
}

TEST_F(GerenciadorInstrumentosTest, SetInstrumentNamesOnlyListedOnesAndKeepsNoPrevious) {
    gerenciador->selecionarInstrumento(3);
    fake->chamadas.clear();

    InstrumentoCordas estranho = violaoAco();
    estranho.setNome("Unlisted");
    // Only the current copy takes the guitar's standard flag, which getInstrumento shows the
    // listed entry never gets.
    gerenciador->setInstrumento(estranho);
    EXPECT_EQ(gerenciador->getInstrumentoAtual(), estranho);
    EXPECT_TRUE(gerenciador->getInstrumentoAtual().isPadrao());
    // The unlisted name is not taken, so the current name stays at the last listed instrument,
    // Uke.
    EXPECT_EQ(gerenciador->getNomeInstrumentoAtual(), "Uke");
    // setInstrumento does not move the old current into the previous slot; it keeps the default
    // from the first selection.
    EXPECT_EQ(gerenciador->getInstrumentoAnterior(), InstrumentoCordas());
    EXPECT_EQ(fake->chamadas, (std::vector<std::string>{"redesenharBraco()", "atualizarInstrumento()"}));

    gerenciador->setInstrumento(dropD());
    // Drop D is in the list, so its name does become the current name.
    EXPECT_EQ(gerenciador->getNomeInstrumentoAtual(), "Drop D");
    EXPECT_FALSE(gerenciador->getInstrumentoAtual().isPadrao());

    // The flag an instrument brings along is kept.
    InstrumentoCordas marcado = ukulele();
    marcado.setPadrao();
    gerenciador->setInstrumento(marcado);
    EXPECT_TRUE(gerenciador->getInstrumentoAtual().isPadrao());

    // Copies the current instrument into the previous slot on demand, the step setInstrumento
    // skips.
    gerenciador->guardarInstrumentoAnterior();
    EXPECT_EQ(gerenciador->getInstrumentoAnterior(), marcado);
}

TEST_F(GerenciadorInstrumentosTest, NamesAndShapesAreLookedUpInTheList) {
    EXPECT_TRUE(gerenciador->existeNomeInstrumento("Uke"));
    EXPECT_TRUE(gerenciador->existeNomeInstrumento(texto("instrumentos", "cavaquinhoPadrao")));
    // Name lookup is case sensitive.
    EXPECT_FALSE(gerenciador->existeNomeInstrumento("uke"));
    EXPECT_FALSE(gerenciador->existeInstrumento(nullptr));
    const InstrumentoCordas uke = ukulele();
    // Matches by value: a separate object equal to a listed entry counts as present.
    EXPECT_TRUE(gerenciador->existeInstrumento(&uke));

    InstrumentoCordas outroSom = violaoAco();
    // The given instrument's own name is not compared: Steel matches violaoAco, and "Other name"
    // matches the built-in guitar in every field but its name.
    EXPECT_TRUE(gerenciador->isInstrumentoIgual("Steel", outroSom));
    outroSom = InstrumentoCordas("Other name", "", 6, 12, 3, 24, {E2, A2, D3, G3, B3, E4}, false);
    EXPECT_FALSE(gerenciador->isInstrumentoIgual("Steel", outroSom));
    EXPECT_TRUE(gerenciador->isInstrumentoIgual(texto("instrumentos", "violaoPadrao"), outroSom));
    EXPECT_FALSE(gerenciador->isInstrumentoIgual("Nobody", outroSom));
}

TEST_F(GerenciadorInstrumentosTest, StringNamesFollowThePitchClassOfTheOpenString) {
    const std::string C = texto("nomenclaturaAcordes", "C"), E = texto("nomenclaturaAcordes", "E");
    const std::string B = texto("nomenclaturaAcordes", "B"), A = texto("nomenclaturaAcordes", "A");
    const std::string D = texto("nomenclaturaAcordes", "D"), G = texto("nomenclaturaAcordes", "G");
    const std::string F = texto("nomenclaturaAcordes", "F"), sus = texto("nomenclaturaAcordes", "#");
    ASSERT_FALSE(E.empty());
    ASSERT_FALSE(sus.empty());
    // The string name comes from the open note modulo 12: 28 gives 4 (E), 35 gives 11 (B), 61
    // gives 1 (C#), 66 gives 6 (F#), 0 gives C and 70 gives 10 (A#).
    gerenciador->setInstrumento(
        InstrumentoCordas("Test", "", 6, 12, 3, 24, {E1, B1, CSharp4, 66, 0, 70}, false));
    // Each name is the sharp spelling followed, in parentheses, by the localized letter, plus the
    // localized sharp word for accidentals.
    const std::vector<std::string> esperados = {"E (" + E + ")",
                                                "B (" + B + ")",
                                                "C# (" + C + " " + sus + ")",
                                                "F# (" + F + " " + sus + ")",
                                                "C (" + C + ")",
                                                "A# (" + A + " " + sus + ")"};
    for (int corda = 0; corda < 6; ++corda) {
        EXPECT_EQ(gerenciador->getNomeCorda(corda), esperados[corda]) << corda;
    }
    gerenciador->selecionarInstrumento(0);
    const std::vector<std::string> violao = {"E (" + E + ")", "A (" + A + ")", "D (" + D + ")",
                                             "G (" + G + ")", "B (" + B + ")", "E (" + E + ")"};
    for (int corda = 0; corda < 6; ++corda) {
        EXPECT_EQ(gerenciador->getNomeCorda(corda), violao[corda]) << corda;
    }
    // One past the last string and a negative index both throw, carrying the index, a localized
    // message ending in the index and a quote, and this method first in the trace.
    for (int fora : {6, -1}) {
        try {
            gerenciador->getNomeCorda(fora);
            ADD_FAILURE() << "no error for " << fora;
        } catch (const OutOfBoundsException& e) {
            EXPECT_EQ(e.getIndice(), fora);
            EXPECT_EQ(e.getMessage(), texto("exception", "indiceInvalido") + std::to_string(fora) + "'");
            EXPECT_EQ(e.getTrace().front(), "GerenciadorInstrumentos::getNomeCorda(int)");
        }
    }
}

TEST_F(GerenciadorInstrumentosTest, StringFrequenciesComeFromTheNoteTable) {
    gerenciador->selecionarInstrumento(0);
    // Values follow equal temperament, 440·2^((n−69)/12); for E2 (40) that is 440·2^(−29/12) ≈
    // 82.4069.
    const double esperadas[] = {82.4069, 110.0, 146.8324, 195.9977, 246.9417, 329.6276};
    for (int corda = 0; corda < 6; ++corda) {
        EXPECT_NEAR(gerenciador->getFrequenciaCorda(corda), esperadas[corda], 1e-4) << corda;
    }
    // Past the strings this throws the standard library's out_of_range, not OutOfBoundsException.
    EXPECT_THROW(gerenciador->getFrequenciaCorda(6), std::out_of_range);

    // The table ends at note 126; 127 has no entry.
    gerenciador->setInstrumento(InstrumentoCordas("Edge", "", 4, 12, 3, 24, {A4, 0, 126, 127}, false));
    EXPECT_DOUBLE_EQ(gerenciador->getFrequenciaCorda(0), 440.0);
    EXPECT_NEAR(gerenciador->getFrequenciaCorda(1), 8.1758, 1e-4);
    EXPECT_NEAR(gerenciador->getFrequenciaCorda(2), 11839.82, 1e-2);
    EXPECT_THROW(gerenciador->getFrequenciaCorda(3), std::out_of_range);
    // The tuner check reads the same table, so a string on note 127 fails there too.
    EXPECT_THROW(gerenciador->isFrequenciaNaCorda(440, 3), std::out_of_range);
}

TEST_F(GerenciadorInstrumentosTest, TheTunerWindowSpansTwoNinthsEitherSideBothEndsIncluded) {
    gerenciador->selecionarInstrumento(0);
    struct Caso {
        int frequencia, corda;
        bool dentro;
    };
    // Low E: 64.0942 to 100.7195 Hz; A: 85.5556 to 134.4444 Hz.
    const Caso casos[] = {{65, 0, true}, {100, 0, true}, {64, 0, false}, {101, 0, false}, {82, 0, true},
                          {86, 1, true}, {85, 1, false}, {134, 1, true}, {135, 1, false}};
    // Each window runs from 7/9 to 11/9 of the string's frequency: 82.4069·7/9 ≈ 64.09 and ·11/9 ≈
    // 100.72, so 65 and 100 are inside while 64 and 101 are not.
    for (const auto& caso : casos) {
        EXPECT_EQ(gerenciador->isFrequenciaNaCorda(caso.frequencia, caso.corda), caso.dentro)
            << caso.frequencia << " Hz on string " << caso.corda;
    }
}

TEST_F(GerenciadorInstrumentosTest, AddingAppendsToFileAndListsButRefusesAListedName) {
    const std::string antes = base();
    // Both a built-in name and a base name are refused, so built-ins count as listed names.
    for (const auto& nome : {texto("instrumentos", "violaoPadrao"), std::string("Uke")}) {
        SCOPED_TRACE(nome);
        InstrumentoCordas repetido = dropD();
        repetido.setNome(nome);
        try {
            gerenciador->addInstrumento(&repetido);
            ADD_FAILURE() << "no error";
        } catch (const IllegalArgumentException& e) {
            EXPECT_EQ(e.getMessage(), texto("exception", "instrumentoExistente"));
            // The argument text names the parameter expression itself, exactly as the trace names
            // the method.
            EXPECT_EQ(e.getArgumento(), "instrumento->getName()");
            EXPECT_EQ(e.getTrace().front(), "GerenciadorInstrumentos::addInstrumento(InstrumentoCordas*)");
        }
        // The refusal happens before any write, so the file bytes and the five-entry list stay the
        // same.
        EXPECT_EQ(base(), antes);
        EXPECT_EQ(gerenciador->getNomesInstrumentos().size(), 5u);
    }
    EXPECT_THROW(gerenciador->addInstrumento(nullptr), IllegalArgumentException);

    const InstrumentoCordas bandolim("Mandolin", "", 4, 12, 4, 25, {G3, D4, A4, 76}, false);
    // Appended after the base, so it lands at index 5 behind two built-ins and three base entries.
    gerenciador->addInstrumento(&bandolim);
    EXPECT_EQ(gerenciador->getNomesInstrumentos(), nomesEsperados({"Steel", "Uke", "Drop D", "Mandolin"}));
    EXPECT_EQ(gerenciador->getInstrumento(5), bandolim);
    // A second manager on the same file sees the same list, showing the add was written out and
    // not just kept in memory.
    EXPECT_EQ(GerenciadorInstrumentos(arquivo).getNomesInstrumentos(), gerenciador->getNomesInstrumentos());
}

TEST_F(GerenciadorInstrumentosTest, DeletingAndEditingTouchOnlyBaseInstruments) {
    const std::string antes = base();
    const InstrumentoCordas bandolim("Mandolin", "", 4, 12, 4, 25, {G3, D4, A4, 76}, false);
    // Built-in index 1, a negative index and editing built-in 0 are all ignored silently, without
    // throwing or touching the file.
    gerenciador->delInstrumento(1);
    gerenciador->delInstrumento(-3);
    gerenciador->editInstrumento(0, &bandolim);
    EXPECT_EQ(base(), antes);
    EXPECT_EQ(gerenciador->getNomesInstrumentos().size(), 5u);

    gerenciador->selecionarInstrumento(3);
    gerenciador->editInstrumento(3, &bandolim);
    EXPECT_EQ(gerenciador->getInstrumento(3), bandolim);
    // The current instrument is a copy: editing the listed one leaves it alone.
    EXPECT_EQ(gerenciador->getInstrumentoAtual(), ukulele());
    EXPECT_EQ(gerenciador->getNomeInstrumentoAtual(), "Uke");

    // Deleting index 2 (Steel, which the edit did not change) leaves base entries Mandolin and
    // Drop D, now at 2 and 3.
    gerenciador->delInstrumento(2);
    EXPECT_EQ(gerenciador->getNomesInstrumentos(), nomesEsperados({"Mandolin", "Drop D"}));
    EXPECT_EQ(gerenciador->getInstrumentoAtual(), ukulele());
    EXPECT_EQ(GerenciadorInstrumentos(arquivo).getNomesInstrumentos(), gerenciador->getNomesInstrumentos());

    // An index past the base is refused before the file or the lists change.
    const std::string agora = base();
    // With the base down to two entries, index 4 is out of range and throws for both delete and
    // edit.
    EXPECT_THROW(gerenciador->delInstrumento(4), OutOfBoundsException);
    EXPECT_THROW(gerenciador->editInstrumento(4, &bandolim), OutOfBoundsException);
    EXPECT_EQ(base(), agora);
    EXPECT_EQ(gerenciador->getNomesInstrumentos().size(), 4u);
}

TEST_F(GerenciadorInstrumentosTest, ACompressedFileIsReadAtEachRequest) {
    // A song file holds its instrument among other elements, compressed.
    const std::string musica = (pasta / "song.fw3");
    // The instrument element comes from getXMLInstrumento, so the song holds what the manager
    // itself writes.
    Persistencia::getInstance().salvar(
        musica, "<musica>\r\t<nome>Song</nome>\r" + gerenciador->getXMLInstrumento(dropD()) + "</musica>\r",
        true, false);
    // Here the list entry past the built-ins is read from the song file on each request, while the
    // names stay those loaded from the base.
    gerenciador->setNomeArquivoBase(musica, false);
    EXPECT_EQ(gerenciador->getInstrumento(gerenciador->getNumeroInstrumentosPadrao()), dropD());
    // The lists stay those of the base.
    EXPECT_EQ(gerenciador->getNomesInstrumentos(), nomesEsperados({"Steel", "Uke", "Drop D"}));
    // Pointing back at the XML base with true brings back the base's own entry at index 2.
    gerenciador->setNomeArquivoBase(arquivo, true);
    EXPECT_EQ(gerenciador->getInstrumento(2), violaoAco());
}

TEST_F(GerenciadorInstrumentosTest, TheSongTextOfAnInstrumentStartsAtTwoTabs) {
    const std::string xml = gerenciador->getXMLInstrumento(ukulele());
    // rfind with position 0 is a starts-with test; the element opens after a carriage return at
    // two tabs, and lines end in a bare \r.
    EXPECT_EQ(xml.rfind("\r\t\t<instrumento>\r\t\t\t<nome>Uke</nome>\r", 0), 0u);
    // 18 is the length of two tabs, the 14-character closing tag and \r\n, the only \r\n in the
    // text.
    EXPECT_EQ(xml.substr(xml.size() - 18), "\t\t</instrumento>\r\n");
    // The first string, note 67 (G4), sits four tabs deep.
    EXPECT_NE(xml.find("\t\t\t\t<frequencia>67</frequencia>\r"), std::string::npos);
}

TEST_F(GerenciadorInstrumentosTest, AFailedFirstConstructionIsRetriedByTheNext) {
    const std::string nome = texto("parametros", "nomeArquivoBaseInstrumentos");
    ASSERT_FALSE(nome.empty());
    TestSupport::PastaTemporaria programa;
    // The program folder is an empty temporary one, so the first getInstance finds no base file.
    PastaPrograma::definir(programa.get());
    try {
        GerenciadorInstrumentos::getInstance();
        ADD_FAILURE() << "no error";
    } catch (const FileNotFoundException& e) {
        // The exception names the missing path, built from the program folder and the localized
        // file name.
        EXPECT_EQ(e.getItem(), programa / nome);
    }
    // After the file exists, the next getInstance succeeds, so the failed attempt left no
    // half-built instance behind.
    gravar(programa / nome, base());
    EXPECT_EQ(GerenciadorInstrumentos::getInstance().getNomesInstrumentos(),
              nomesEsperados({"Steel", "Uke", "Drop D"}));
    EXPECT_EQ(&GerenciadorInstrumentos::getInstance(), &GerenciadorInstrumentos::getInstance());
    TestSupport::usarIdioma("English");
}

TEST_F(GerenciadorInstrumentosTest, ListsAndPlainBaseInstrumentsAreServedFromMemory) {
    // With the file gone, the checks below still pass, so lists, plain base entries and
    // comparisons come from memory and not from rereading the file.
    std::filesystem::remove(arquivo);
    EXPECT_EQ(gerenciador->getNomesInstrumentos(), nomesEsperados({"Steel", "Uke", "Drop D"}));
    EXPECT_EQ(gerenciador->getInstrumento(4), dropD());
    gerenciador->selecionarInstrumento(4);
    EXPECT_EQ(gerenciador->getInstrumentoAtual(), dropD());
    EXPECT_TRUE(gerenciador->isInstrumentoIgual("Drop D", dropD()));
}
