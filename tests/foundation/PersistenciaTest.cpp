/*
 * Tests Persistencia's salvar and carregar on real files in a temporary folder, in plain mode and
 * in compressed mode, where the text is stored as a single zlib stream. The Persistir fixture
 * selects the English texts before each test, so the expected messages can be fetched from
 * GerenciadorIdiomas. After each test it turns off any write failure armed through EscritaSegura.
 * deflate builds zlib streams at a chosen level, so carregar can be fed cut, damaged or oversized
 * input. Cases cover byte-exact round trips, append, missing files, the inflation cap, unwritable
 * targets, writes that fail part way, and replacing through a symbolic link.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>

#include "TestSupport.h"
#include "foundation/BinarizadorZLib.h"
#include "foundation/DException.h"
#include "foundation/EscritaSegura.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/Persistencia.h"

namespace {

// Mixes \r, \n, \r\n, tabs and non-ASCII bytes, so any newline translation or text-mode conversion
// would break the byte-for-byte round trip.
const std::string documento = "<musica>\r\t<nome>Can\xE7\xE3o</nome>\r\t<letra>\nA\r\nB\n\t</letra>\r</musica>\r";

// The files of a folder other than those named.
std::vector<std::string> arquivosDe(const std::string& pasta) {
    std::vector<std::string> nomes;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
        nomes.push_back(entrada.path().filename().string());
    }
    // Sorting makes the comparison independent of the order in which the directory is listed.
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// Uses zlib's compress2 at the given level; the buffer starts at compressBound and is then shrunk
// to the length compress2 reports back.
std::string deflate(const std::string& texto, int nivel = 1) {
    uLongf tamanho = compressBound(texto.size());
    std::string bytes(tamanho, '\0');
    compress2(reinterpret_cast<Bytef*>(bytes.data()), &tamanho, reinterpret_cast<const Bytef*>(texto.data()),
              texto.size(), nivel);
    bytes.resize(tamanho);
    return bytes;
}

struct Persistir : ::testing::Test {
    void SetUp() override { TestSupport::usarIdioma("English"); }
    // -1 turns the injected write failure off, so a test that arms it cannot leak the failure into
    // the next test.
    void TearDown() override { EscritaSegura::simularFalhaApos(-1); }
    // The singleton is shared by all tests; only the folder is new for each test.
    Persistencia& persistencia = Persistencia::getInstance();
    TestSupport::PastaTemporaria pasta;
};

} // namespace

TEST_F(Persistir, CompressedDocumentIsOneLevelOneZlibStreamAndReadsBack) {
    const std::string arquivo = pasta / "musica.fw3";
    int escritos = persistencia.salvar(arquivo, documento, true, false);
    const std::string bytes = TestSupport::lerArquivo(arquivo);
    // salvar returns the number of bytes written, which in compressed mode is the size of the
    // stream and not of the text.
    ASSERT_EQ(escritos, static_cast<int>(bytes.size()));
    ASSERT_GE(bytes.size(), 2u);
    // 0x78 0x01 is the zlib header written for compression level 1.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x78);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x01);
    // Inflating consumes the whole file: nothing follows the stream's check value.
    z_stream z{};
    inflateInit(&z);
    // 16 spare bytes give inflate room beyond the expected text.
    std::string saida(documento.size() + 16, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = static_cast<uInt>(saida.size());
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(z.avail_in, 0u);
    inflateEnd(&z);
    EXPECT_EQ(persistencia.carregar(arquivo, true), documento);
}

TEST_F(Persistir, PlainDocumentKeepsItsBytesAndCountsThem) {
    const std::string arquivo = pasta / "base.xml";
    EXPECT_EQ(persistencia.salvar(arquivo, documento, false, false), static_cast<int>(documento.size()));
    EXPECT_EQ(TestSupport::lerArquivo(arquivo), documento);
    EXPECT_EQ(persistencia.carregar(arquivo, false), documento);
}

TEST_F(Persistir, TextWithAZeroByteIsStoredWhole) {
    // The explicit length of 12 keeps the bytes after the zero, which the C-string constructor
    // would cut off.
    const std::string texto("antes\0depois", 12);
    for (bool binario : {true, false}) {
        const std::string arquivo = pasta / (binario ? "z.fw3" : "z.xml");
        persistencia.salvar(arquivo, texto, binario, false);
        EXPECT_EQ(persistencia.carregar(arquivo, binario), texto) << binario;
    }
}

TEST_F(Persistir, AppendingAddsAfterThePresentBytes) {
    const std::string arquivo = pasta / "log.txt";
    persistencia.salvar(arquivo, "um\r", false, false);
    // Only the appended bytes are counted: "dois\r" is 5.
    EXPECT_EQ(persistencia.salvar(arquivo, "dois\r", false, true), 5);
    EXPECT_EQ(TestSupport::lerArquivo(arquivo), "um\rdois\r");
}

TEST_F(Persistir, MissingFileReadsAsEmptyTextInBothModes) {
    EXPECT_EQ(persistencia.carregar(pasta / "nada.fw3", true), "");
    EXPECT_EQ(persistencia.carregar(pasta / "nada.xml", false), "");
    // A folder given as the path also reads as empty text rather than failing.
    EXPECT_EQ(persistencia.carregar(pasta.get(), true), "");
}

TEST_F(Persistir, BytesThatAreNotOneWholeStreamAreAnInvalidFormat) {
    // Uses the default level 1, which matches what salvar writes.
    const std::string cheio = deflate(documento);
    const std::string casos[] = {
        documento,                                       // a plain text file
        "",                                              // an empty file
        cheio.substr(0, cheio.size() / 2),               // cut in the middle
        cheio.substr(0, cheio.size() - 1),               // its check value cut short
        cheio.substr(0, cheio.size() - 4) + "\0\0\0\0", // a wrong check value
    };
    // The same file is rewritten for each case, and every case must raise InvalidFormatException
    // from binToStr.
    for (const auto& bytes : casos) {
        TestSupport::gravarArquivo(pasta / "ruim.fw3", bytes);
        try {
            persistencia.carregar(pasta / "ruim.fw3", true);
            // Reaching this line means the bad bytes were accepted; the size tells which case it
            // was.
            ADD_FAILURE() << bytes.size();
        } catch (const InvalidFormatException& e) {
            EXPECT_EQ(e.getMessage(), GerenciadorIdiomas::getInstance().getTexto("exception", "formatoArquivoInvalido"));
            EXPECT_FALSE(e.getMessage().empty());
            EXPECT_EQ(e.getTrace(), std::vector<std::string>{"BinarizadorZLib::binToStr(string)"});
        }
    }
}

TEST_F(Persistir, InflatingPastTheCapIsRefused) {
    // One byte over the cap; level 9 keeps the file itself tiny, so it is the inflated size that
    // must be refused.
    const std::string grande(BinarizadorZLib::maximoTexto + 1, 'x');
    TestSupport::gravarArquivo(pasta / "bomba.fw3", deflate(grande, 9));
    EXPECT_THROW(persistencia.carregar(pasta / "bomba.fw3", true), InvalidFormatException);
    // Exactly at the cap is still a document.
    const std::string limite(BinarizadorZLib::maximoTexto, 'x');
    TestSupport::gravarArquivo(pasta / "limite.fw3", deflate(limite, 9));
    EXPECT_EQ(persistencia.carregar(pasta / "limite.fw3", true).size(), limite.size());
}

TEST_F(Persistir, UnwritableTargetsAreRefusedAndLeftAsTheyWere) {
    const std::string somenteLeitura = pasta / "lida.fw3";
    TestSupport::gravarArquivo(somenteLeitura, "antigo");
    // 0444 leaves the file readable but not writable by anyone.
    chmod(somenteLeitura.c_str(), 0444);
    // Three targets: a file inside a folder that does not exist, the read-only file, and the
    // folder itself.
    for (const std::string& arquivo : {pasta / "nao/existe.fw3", somenteLeitura, pasta.get()}) {
        for (bool binario : {true, false}) {
            try {
                persistencia.salvar(arquivo, documento, binario, false);
                ADD_FAILURE() << arquivo;
            } catch (const PermissionDeniedException& e) {
                EXPECT_EQ(e.getMessage(),
                          GerenciadorIdiomas::getInstance().getTexto("exception", "permissaoNegadaSalvarBases"));
                EXPECT_FALSE(e.getMessage().empty());
                // Both modes report the same message and the same one-entry trace.
                EXPECT_EQ(e.getTrace(), std::vector<std::string>{"GerenciadorPersistenciaMusica::salvarMusica"});
            }
        }
    }
    EXPECT_EQ(TestSupport::lerArquivo(somenteLeitura), "antigo");
    // Besides the read-only file, the folder holds nothing, so no partial or temporary file was
    // created.
    EXPECT_EQ(arquivosDe(pasta.get()), std::vector<std::string>{"lida.fw3"});
}

TEST_F(Persistir, WriteFailingPartWayKeepsThePreviousFileWhole) {
    const std::string arquivo = pasta / "musica.fw3";
    persistencia.salvar(arquivo, "anterior", false, false);
    // Bytes that do not compress, so the compressed form also runs past the failure.
    std::string longo(100000, '\0');
    // Each byte is the top byte of a linear congruential step seeded with 1, so the data is the
    // same on every run and barely compresses.
    unsigned semente = 1;
    for (char& c : longo) {
        semente = semente * 1103515245u + 12345u;
        c = static_cast<char>(semente >> 24);
    }
    // Arms a failure after 5000 bytes; both saves below must stop there and report it as
    // PermissionDeniedException.
    EscritaSegura::simularFalhaApos(5000);
    EXPECT_THROW(persistencia.salvar(arquivo, longo, false, false), PermissionDeniedException);
    EXPECT_THROW(persistencia.salvar(arquivo, longo, true, false), PermissionDeniedException);
    // The earlier content survives both failed replacements.
    EXPECT_EQ(TestSupport::lerArquivo(arquivo), "anterior");
    // No temporary file is left behind.
    EXPECT_EQ(arquivosDe(pasta.get()), std::vector<std::string>{"musica.fw3"});
    EscritaSegura::simularFalhaApos(-1);
    // With the failure turned off, the same data is written whole.
    persistencia.salvar(arquivo, longo, false, false);
    EXPECT_EQ(TestSupport::lerArquivo(arquivo), longo);
}

TEST_F(Persistir, ReplacingKeepsTheFileModeAndWritesThroughALink) {
    const std::string arquivo = pasta / "base.xml";
    TestSupport::gravarArquivo(arquivo, "v1");
    chmod(arquivo.c_str(), 0640);
    // The link points at the real file; saving through it must replace the target's content and
    // keep the link as a link.
    std::filesystem::create_symlink(arquivo, pasta / "atalho.xml");
    persistencia.salvar(pasta / "atalho.xml", "v2", false, false);
    EXPECT_TRUE(std::filesystem::is_symlink(pasta / "atalho.xml"));
    EXPECT_EQ(TestSupport::lerArquivo(arquivo), "v2");
    struct stat st {};
    stat(arquivo.c_str(), &st);
    // Only the permission bits are compared: the replaced file keeps 0640 instead of getting a
    // default mode.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}
