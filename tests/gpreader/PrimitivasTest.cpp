/*
 * Checks the primitive reads that every record builds on, through the GP4 fixture: little-endian
 * ints, signed and unsigned bytes, bools, colours, the four text forms and skipping, and that any
 * read past the end or with an absurd length throws InvalidFileException.
 */
#include "LeituraFixture.h"

#include <functional>

#include "foundation/DException.h"

using PrimitivasGP = LeituraGP;

TEST_F(PrimitivasGP, NumbersAreLittleEndianAndSignedWhereTheFormSaysSo) {
    // 01 02 03 04 read as 0x04030201; FF FF FF FF is -1; a lone FF is -1 signed and 255 unsigned;
    // 00 is false and 02 true, so a non-zero byte other than 1 still counts as true.
    auto& l = com(BytesGP().bytes({0x01, 0x02, 0x03, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x02}));
    EXPECT_EQ(l.lerInt(), 0x04030201);
    EXPECT_EQ(l.lerInt(), -1);
    EXPECT_EQ(l.lerByte(), -1);
    EXPECT_EQ(l.lerByteSemSinal(), 255);
    EXPECT_FALSE(l.lerBool());
    EXPECT_TRUE(l.lerBool());
    EXPECT_EQ(restantes(), 0u);
}

TEST_F(PrimitivasGP, AColourKeepsThreeBytesAndDropsTheFourth) {
    CorRGB cor = com(BytesGP().bytes({200, 100, 50, 77})).lerCor();
    EXPECT_EQ(cor.getVermelho(), 200);
    EXPECT_EQ(cor.getVerde(), 100);
    EXPECT_EQ(cor.getAzul(), 50);
    // The fourth byte is consumed but dropped, so alpha stays 0.
    EXPECT_EQ(cor.getAlfa(), 0);
    EXPECT_EQ(lidos(), 4u);
}

TEST_F(PrimitivasGP, TextFormsTakeTheirBytesAndStopAtTheFirstZero) {
    struct Caso {
        const char* nome;
        BytesGP bytes;
        int forma; // 0 fixed (8), 1 int text, 2 int-byte text, 3 plain text of 5
        std::string esperado;
    } casos[] = {
        {"fixed text cut to its length byte", BytesGP().u8(3).caracteres("Guitar").zeros(2), 0, "Gui"},
        {"fixed text length beyond the zero", BytesGP().u8(7).caracteres("Bass").zeros(4), 0, "Bass"},
        {"fixed text length zero", BytesGP().u8(0).caracteres("Bass").zeros(4), 0, ""},
        {"int text", BytesGP().i32(5).caracteres("hello"), 1, "hello"},
        {"int text empty", BytesGP().i32(0), 1, ""},
        {"int-byte text", BytesGP().textoIntByte("Title"), 2, "Title"},
        {"int-byte text of N = 1", BytesGP().i32(1).u8(0), 2, ""},
        {"int-byte text of N = 0", BytesGP().i32(0).u8(0), 2, ""},
        {"int-byte text ignores its length byte", BytesGP().i32(4).u8(1).caracteres("abc"), 2, "abc"},
        {"plain text cut at zero", BytesGP().caracteres("ab").zeros(1).caracteres("cd"), 3, "ab"},
    };
    // Each form consumes its whole field whatever the text: the fixed form takes the length byte
    // plus 8 bytes, keeping at most the length and stopping at a zero; the int-byte form reads N,
    // skips the length byte and takes N - 1 characters, so N of 0 or 1 reads none; the plain form
    // takes all 5.
    for (auto& c : casos) {
        auto& l = com(c.bytes);
        std::string texto;
        switch (c.forma) {
        case 0:
            texto = l.lerStringTamanhoByte(8);
            break;
        case 1:
            texto = l.lerStringTamanhoInt();
            break;
        case 2:
            texto = l.lerStringTamanhoIntByte();
            break;
        default:
            texto = l.lerString(5);
            break;
        }
        EXPECT_EQ(texto, c.esperado) << c.nome;
        EXPECT_EQ(restantes(), 0u) << c.nome << ": the whole form is consumed";
    }
}

// Zero or negative counts neither read nor move the position, so the one byte is consumed only by
// the final skip.
TEST_F(PrimitivasGP, CountsOfZeroOrLessReadNothing) {
    auto& l = com(BytesGP().u8(9));
    EXPECT_EQ(l.lerString(0), "");
    EXPECT_EQ(l.lerString(-4), "");
    l.pularBytes(0);
    l.pularBytes(-3);
    EXPECT_EQ(lidos(), 0u);
    l.pularBytes(1);
    EXPECT_EQ(restantes(), 0u);
}

TEST_F(PrimitivasGP, AReadPastTheEndOrAnAbsurdLengthIsAnInvalidFile) {
    struct Caso {
        const char* nome;
        BytesGP bytes;
        // Taking the base GerenciadorPersistenciaGP lets the generic lambdas call any primitive on
        // the fixture's reader.
        std::function<void(GerenciadorPersistenciaGP&)> ler;
    } casos[] = {
        {"int of 3 bytes", BytesGP().bytes({1, 2, 3}), [](auto& l) { l.lerInt(); }},
        {"byte of none", BytesGP(), [](auto& l) { l.lerByte(); }},
        {"colour of 3", BytesGP().bytes({1, 2, 3}), [](auto& l) { l.lerCor(); }},
        {"skip beyond", BytesGP().bytes({1, 2}), [](auto& l) { l.pularBytes(3); }},
        {"fixed text short", BytesGP().u8(2).caracteres("ab"), [](auto& l) { l.lerStringTamanhoByte(8); }},
        {"int text longer than the rest", BytesGP().i32(10).caracteres("abc"),
         [](auto& l) { l.lerStringTamanhoInt(); }},
        {"int-byte text without its length byte", BytesGP().i32(1),
         [](auto& l) { l.lerStringTamanhoIntByte(); }},
        {"negative text length", BytesGP().i32(-2).u8(0), [](auto& l) { l.lerStringTamanhoIntByte(); }},
        {"text length above the maximum", BytesGP().i32(GerenciadorPersistenciaGP::kMaximoTexto + 1),
         [](auto& l) { l.lerStringTamanhoInt(); }},
    };
    // A fixed text of 8 throws with only 3 bytes even though its 2 characters are there, since the
    // whole field must fit; the int-byte form needs its length byte even when N is 1.
    for (auto& c : casos) {
        auto& l = com(c.bytes);
        EXPECT_THROW(c.ler(l), InvalidFileException) << c.nome;
    }
}
