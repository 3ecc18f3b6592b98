/*
 * Tests the settings record and its manager. Covers the text a new record writes and how INI text
 * is read, where section and key names match without regard to case and values are trimmed. Also
 * covers the reset of every value on one bad entry, narrowing to eight bits, and where the file is
 * saved. Lida subclasses Configuracao only to expose its protected fields. PastaPrograma::definir
 * sets a process-wide folder, so each test that changes it sets it back to an empty path.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TestSupport.h"
#include "foundation/Configuracao.h"
#include "foundation/GerenciadorConfiguracao.h"
#include "foundation/PastaPrograma.h"
#include "playback/RecordingMidiCatalog.h"
#include "playback/SaidaMIDI.h"

namespace {

// Reads the protected values of a settings record, to see what was read.
struct Lida : Configuracao {
    std::string idioma_() const { return idioma; }
    int driver_() const { return driver; }
    int posicaoBraco_() const { return posicaoBraco; }
    int volume_() const { return volume; }
    int padraoMaoDireita_() const { return padraoMaoDireita; }
    bool maximizada_() const { return ProgramIsMaximized; }
    std::string instrumento_() const { return instrumento; }
    // Lets a test set a value that differs from the default before saving, so the written file
    // shows what was written.
    void mudarMaoDireita(int8_t v) { padraoMaoDireita = v; }
};

Lida ler(const std::string& texto) {
    Lida c;
    c.lerTexto(texto);
    return c;
}

// A new record writes "[geral]", then every key in this fixed order, each line ending in CRLF.
const std::string escritoPorPadrao = "[geral]\r\n"
                                     "driver=-1\r\n"
                                     "idioma=English\r\n"
                                     "posicaoBraco=2\r\n"
                                     "politicaNovoInstrumento=0\r\n"
                                     "politicaNovoPadrao=0\r\n"
                                     "volume=50\r\n"
                                     "instrumento=Viol\xE3o Padr\xE3o\r\n"
                                     "visualExecucao=0\r\n"
                                     "visualAcordes=0\r\n"
                                     "padraoMaoDireita=1\r\n"
                                     "tipoSistema=0\r\n"
                                     "PoliticaSubstituicaoAcordes=0\r\n"
                                     "ProgramWidth=792\r\n"
                                     "ProgramHeight=555\r\n"
                                     "ProgramY=-1\r\n"
                                     "ProgramX=-1\r\n"
                                     "ProgramIsMaximized=0\r\n";

} // namespace

TEST(Configuracao, NewRecordHoldsTheResetDefaultsAndWritesAllKeysInOrder) {
    EXPECT_EQ(Configuracao().gerarTexto(), escritoPorPadrao);
}

TEST(Configuracao, MissingKeysTakeTheirMissingKeyDefaults) {
    // Missing keys take their own defaults, which can differ from the reset values: posicaoBraco
    // is read as 0, while a new record writes 2.
    const Lida c = ler("");
    EXPECT_EQ(c.posicaoBraco_(), 0);
    EXPECT_EQ(c.volume_(), 50);
    EXPECT_EQ(c.idioma_(), "English");
    EXPECT_EQ(c.instrumento_(), "Viol\xE3o Padr\xE3o");
    EXPECT_EQ(ler("[geral]\nvolume=70").posicaoBraco_(), 0);
}

TEST(Configuracao, ValuesAreReadAsTheIniReaderGivesThem) {
    // Section and key names match in any case, values are trimmed, and "$A" is read as 10.
    const Lida c = ler("[GERAL]\r\n  Volume = 70 \r\nidioma=  Portugu\xEAs (Brasil) \r\nDRIVER=$A\r\n");
    EXPECT_EQ(c.volume_(), 70);
    EXPECT_EQ(c.idioma_(), "Portugu\xEAs (Brasil)");
    EXPECT_EQ(c.driver_(), 10);
}

TEST(Configuracao, OneUnreadableValueResetsEveryValue) {
    // The bad values are a non-number, a fraction, a number past int, a non-numeric flag and an
    // empty value. Each one resets every field, including those read before it (idioma) and after
    // it (driver=4).
    for (const std::string ruim : {"volume=abc", "ProgramX=1.5", "driver=99999999999", "ProgramIsMaximized=sim",
                                   "padraoMaoDireita="}) {
        const Lida c = ler("[geral]\nidioma=Klingon\nposicaoBraco=0\n" + ruim + "\ndriver=4\n");
        EXPECT_EQ(c.posicaoBraco_(), 2) << ruim;
        EXPECT_EQ(c.idioma_(), "English") << ruim;
        EXPECT_EQ(c.driver_(), -1) << ruim;
    }
}

TEST(Configuracao, SmallValuesKeepTheirLowEightBitsWithSign) {
    // Only the low eight bits are kept, as signed: 300 - 256 = 44, and 255 becomes -1, which is
    // also what gets written.
    EXPECT_EQ(ler("[geral]\nposicaoBraco=300").posicaoBraco_(), 44);
    Lida c = ler("[geral]\npadraoMaoDireita=255");
    EXPECT_EQ(c.padraoMaoDireita_(), -1);
    EXPECT_NE(c.gerarTexto().find("\r\npadraoMaoDireita=-1\r\n"), std::string::npos);
}

TEST(Configuracao, MaximizedOnlyForExactlyOne) {
    // Only the exact value 1 means maximized; 2 counts as not maximized.
    EXPECT_TRUE(ler("[geral]\nProgramIsMaximized=1").maximizada_());
    EXPECT_FALSE(ler("[geral]\nProgramIsMaximized=2").maximizada_());
    EXPECT_FALSE(ler("[geral]\nProgramIsMaximized=0").maximizada_());
}

TEST(Configuracao, FileIsRewrittenWholeInTheKeyOrder) {
    TestSupport::PastaTemporaria pasta;
    PastaPrograma::definir(pasta.get());
    // The comment, the other section and the unknown key are dropped when saving. posicaoBraco is
    // missing, so it is read as 0.
    TestSupport::gravarArquivo(pasta / "fretwyn.ini",
                               "; nota\r\n[outra]\r\nx=1\r\n[geral]\r\nvolume=80\r\ndriver=3\r\nextra=9\r\n");
    Lida c;
    c.carregar();
    EXPECT_EQ(Configuracao::getCaminho(), pasta / "fretwyn.ini");
    c.salvar();
    std::string esperado = escritoPorPadrao;
    // The replaced lengths 9, 14 and 9 are the lengths of "driver=-1", "posicaoBraco=2" and
    // "volume=50".
    esperado.replace(esperado.find("driver=-1"), 9, "driver=3");
    esperado.replace(esperado.find("posicaoBraco=2"), 14, "posicaoBraco=0");
    esperado.replace(esperado.find("volume=50"), 9, "volume=80");
    EXPECT_EQ(TestSupport::lerArquivo(pasta / "fretwyn.ini"), esperado);
    PastaPrograma::definir("");
}

TEST(Configuracao, ReadOnlyProgramFolderKeepsTheFileInTheUserConfiguration) {
    TestSupport::PastaTemporaria programa;
    TestSupport::PastaTemporaria usuario;
    // Folder permissions do not stop root, so the fallback could not be observed.
    if (geteuid() == 0) {
        GTEST_SKIP() << "the system lets root write to any folder";
    }
    // With no write permission on the program folder, saving goes to
    // $XDG_CONFIG_HOME/fretwyn/fretwyn.ini.
    chmod(programa.get().c_str(), 0555);
    setenv("XDG_CONFIG_HOME", usuario.get().c_str(), 1);
    PastaPrograma::definir(programa.get());
    Lida c;
    c.mudarMaoDireita(0);
    c.salvar();
    EXPECT_EQ(Configuracao::getCaminho(), usuario / "fretwyn/fretwyn.ini");
    EXPECT_EQ(ler(TestSupport::lerArquivo(usuario / "fretwyn/fretwyn.ini")).padraoMaoDireita_(), 0);
    PastaPrograma::definir("");
}

TEST(Configuracao, FailedWriteIsSilentAndKeepsTheValues) {
    PastaPrograma::definir("/nao/existe");
    // Neither place can be written; salvar must not throw, and the values in memory stay.
    setenv("XDG_CONFIG_HOME", "/proc/nao-gravavel", 1);
    Lida c;
    c.mudarMaoDireita(0);
    c.salvar();
    EXPECT_EQ(c.padraoMaoDireita_(), 0);
    PastaPrograma::definir("");
}

TEST(GerenciadorConfiguracao, SetDriverFallsBackToDeviceZeroForARefusedIndex) {
    // Under this catalog index 1 is accepted and -1, 2 and 7 are refused.
    MidiDeviceCatalog::install(std::make_unique<RecordingMidiCatalog>(2));
    TestSupport::PastaTemporaria pasta;
    PastaPrograma::definir(pasta.get());
    auto& configuracao = GerenciadorConfiguracao::getInstance();
    configuracao.setDriver(1);
    EXPECT_EQ(configuracao.getDriver(), 1);
    EXPECT_EQ(SaidaMIDI::getInstance().getIndiceDriver(), 1);
    for (int recusado : {-1, 2, 7}) {
        // Setting 1 first makes the fallback to 0 visible as a change each round.
        configuracao.setDriver(1);
        configuracao.setDriver(recusado);
        EXPECT_EQ(configuracao.getDriver(), 0) << recusado;
        // The MIDI output follows the driver the settings ended with.
        EXPECT_EQ(SaidaMIDI::getInstance().getIndiceDriver(), 0) << recusado;
    }
    PastaPrograma::definir("");
}
