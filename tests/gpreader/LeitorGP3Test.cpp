/*
 * Checks where the Guitar Pro 3 reader departs from the Guitar Pro 4 one. Whole files built by
 * ArquivoTeste with gp3 set go through lerMusica, which fills the same MusicaGP4 model the GP4
 * reader fills. Single records go through the fixture: com loads the bytes into a fresh read, one
 * lerXxx call reads a record, and lidos or restantes then pin down exactly how many bytes that
 * record took.
 */
#include "LeituraFixture.h"

#include "foundation/DException.h"

using RegistrosGP3 = LeituraGP3;

TEST(LeitorGP3, TheHeaderHoldsTempoAndKeyAsIntsWithoutLyricsOrOctave) {
    ArquivoTeste arquivo;
    arquivo.gp3 = true;
    arquivo.versao = "FICHIER GUITAR PRO v3.00";
    arquivo.tonalidade = -2;
    arquivo.compassos = {BytesGP().bytes({0x03, 4, 4})};
    arquivo.tracks = {TrackTeste()};
    // A beat count of 1, then one beat: flags 0, duration 0, string byte 0x40 for one note on the
    // highest string, then that note as flags 0x20, type byte 0 and fret 3.
    arquivo.conteudo.i32(1).bytes({0, 0, 0x40, 0x20, 0, 3});
    const std::vector<uint8_t> bytes = arquivo.montar();
    const MusicaGP4 musica = GerenciadorPersistenciaGP3().lerMusica(bytes);
    EXPECT_EQ(musica.getTitulo(), "Song");
    EXPECT_EQ(musica.getAndamento(), 96);
    EXPECT_EQ(musica.getTonalidade(), -2);
    // A GP3 header has no octave field, so the model keeps 0 where a GP4 file built by cabecalho
    // gives -1.
    EXPECT_EQ(musica.getOitava(), 0);
    EXPECT_TRUE(musica.getLetra().getLinhas().empty());
    // cabecalho writes each of the 64 channels as an instrument int followed by 13, 8 and six
    // zeros, so the volume read here is that 13.
    EXPECT_EQ(musica.getCanais().at(5).getVolume(), 13);
    ASSERT_EQ(musica.getTracks().size(), 1u);
    EXPECT_EQ(musica.getTracks()[0].getCompassos().at(0).getBatidas().at(0).getNotas().at(0).getTraste(), 3);
}

// The version string decides: the GP4 reader refuses the v3.00 file and the GP3 reader refuses the
// default v4.06 one.
TEST(LeitorGP3, EachReaderRefusesTheOtherVersionsFile) {
    ArquivoTeste gp3;
    gp3.gp3 = true;
    gp3.versao = "FICHIER GUITAR PRO v3.00";
    ArquivoTeste gp4;
    EXPECT_THROW(GerenciadorPersistenciaGP4().lerMusica(gp3.montar()), InvalidFileException);
    EXPECT_THROW(GerenciadorPersistenciaGP3().lerMusica(gp4.montar()), InvalidFileException);
    ArquivoTeste chaveForaDaFaixa = gp3;
    // A key of 8 is refused as an invalid file, while the -2 of the header test is accepted.
    chaveForaDaFaixa.tonalidade = 8;
    EXPECT_THROW(GerenciadorPersistenciaGP3().lerMusica(chaveForaDaFaixa.montar()), InvalidFileException);
}

// A GP3 beat effect has one flag byte: 0x20 brings a kind byte (1 tapping, 2 slapping, 3 popping,
// 0 none) and then an int that is read and dropped, as the ignored -50 shows, and 0x40 adds two
// stroke bytes.
TEST_F(RegistrosGP3, BeatEffectsHaveOneFlagByteAndADroppedIntAfterTheKind) {
    struct Caso {
        const char* nome;
        BytesGP bytes;
        bool tapping, slapping, popping;
        int stroke1, stroke2;
    } casos[] = {
        {"no effect", BytesGP().u8(0), false, false, false, 0, 0},
        {"kind 0 sets nothing", BytesGP().bytes({0x20, 0}).i32(-50), false, false, false, 0, 0},
        {"tapping", BytesGP().bytes({0x20, 1}).i32(0), true, false, false, 0, 0},
        {"slapping and strokes", BytesGP().bytes({0x60, 2}).i32(0).bytes({3, 4}), false, true, false, 3, 4},
        {"popping", BytesGP().bytes({0x20, 3}).i32(0), false, false, true, 0, 0},
    };
    for (auto& c : casos) {
        const EfeitoBatida e = com(c.bytes).lerEfeitoBatida();
        EXPECT_EQ(restantes(), 0u) << c.nome;
        EXPECT_EQ(e.isTapping(), c.tapping) << c.nome;
        EXPECT_EQ(e.isSlapping(), c.slapping) << c.nome;
        EXPECT_EQ(e.isPopping(), c.popping) << c.nome;
        EXPECT_EQ(e.getPrimeiroStroke(), c.stroke1) << c.nome;
        EXPECT_EQ(e.getSegundoStroke(), c.stroke2) << c.nome;
        EXPECT_FALSE(e.isRasgueado()) << c.nome;
    }
}

TEST_F(RegistrosGP3, AMixTableChangeHasNoApplyByte) {
    // Tempo 90, nothing else: seven bytes, the tempo int and its one duration byte.
    const MixTableChange mix =
        com(BytesGP().bytes({-1, -1, -1, -1, -1, -1, -1}).i32(90).u8(5).u8(0x3F)).lerMixTableChange();
    // Seven element bytes, the tempo int and its one duration byte make 12; the trailing 0x3F,
    // which a GP4 reader takes as its apply byte, stays unread, so apply-to-all stays false.
    EXPECT_EQ(lidos(), 12u);
    const MixElement& andamento = mix.getElemento(MixTableChange::ANDAMENTO);
    EXPECT_EQ(andamento.getValor(), 90);
    EXPECT_EQ(andamento.getDuracaoTransicao(), 5);
    EXPECT_FALSE(andamento.isAplicarTodas());
    // Volume 10 and instrument 25: the instrument has no duration byte.
    const MixTableChange volume =
        com(BytesGP().bytes({25, 10, -1, -1, -1, -1, -1}).i32(-1).u8(2)).lerMixTableChange();
    // Instrument 25 takes no duration byte and volume takes one, so 7 + 4 + 1 = 12 bytes and
    // nothing is left.
    EXPECT_EQ(restantes(), 0u);
    EXPECT_EQ(volume.getElemento(MixTableChange::INSTRUMENTO).getValor(), 25);
    EXPECT_EQ(volume.getElemento(MixTableChange::VOLUME).getDuracaoTransicao(), 2);
}

TEST_F(RegistrosGP3, ChordDiagramsOfBothLayoutsKeepTheLowestStringFirst) {
    // The long layout: 124 bytes after its header, the frets first string first (E, A shape x02220).
    BytesGP longo;
    // Trace: layout byte 0x01, 25 filler bytes, the name as a 34-byte fixed text (35 with its
    // length byte), a base-fret int, six fret ints and 36 more bytes, 125 in all.
    longo.u8(0x01).u8(1).zeros(3).zeros(16).u8(0).zeros(3).u8(0).textoFixo("A", 34).i32(0);
    for (int traste : {0, 2, 2, 2, 0, -1}) {
        longo.i32(traste);
    }
    longo.zeros(28).zeros(7).u8(0);
    AcordeGP4 a = com(longo).lerAcorde();
    EXPECT_EQ(lidos(), 125u);
    EXPECT_EQ(a.getNome(), "A");
    // The file lists 0, 2, 2, 2, 0, -1; the reader reverses them so the lowest string comes first.
    EXPECT_EQ(a.getTrastes(), (std::vector<int>{-1, 0, 2, 2, 2, 0}));
    EXPECT_EQ(a.getDedos(), (std::vector<int>(6, -1)));
    EXPECT_FALSE(a.isMostrarDedilhado());

    // The short layout: a name, a base fret and, when it is not 0, six frets.
    BytesGP curto;
    curto.u8(0).textoIntByte("D").i32(1);
    for (int traste : {2, 3, 2, 0, -1, -1}) {
        curto.i32(traste);
    }
    a = com(curto).lerAcorde();
    EXPECT_EQ(restantes(), 0u);
    EXPECT_EQ(a.getNome(), "D");
    EXPECT_EQ(a.getTrastes(), (std::vector<int>{-1, -1, 0, 2, 3, 2}));
    // Base fret 0 means no fret ints follow, so the frets stay at six -1.
    a = com(BytesGP().u8(0).textoIntByte("N.C.").i32(0)).lerAcorde();
    EXPECT_EQ(restantes(), 0u);
    EXPECT_EQ(a.getTrastes(), (std::vector<int>(6, -1)));
}

TEST_F(RegistrosGP3, NoteEffectsHaveOneFlagByte) {
    // Bend, slide and let ring: the bend record, nothing for the slide.
    BytesGP bytes;
    // Flags 0x0D: the bend is type 1, value 50, one point, then that point as position 0, value 50
    // and vibrato byte 0; the slide flag takes no byte in GP3, so the slide stays 0.
    bytes.u8(0x0D).u8(1).i32(50).i32(1).i32(0).i32(50).u8(0);
    const EfeitoNota e = com(bytes).lerEfeitoNota();
    EXPECT_EQ(restantes(), 0u);
    EXPECT_EQ(e.getBend().getValor(), 50);
    ASSERT_EQ(e.getBend().getPontos().size(), 1u);
    EXPECT_TRUE(e.isDeixarSoar());
    EXPECT_EQ(e.getSlide(), 0);
    EXPECT_FALSE(e.isHammer());

    const EfeitoNota grace = com(BytesGP().bytes({0x12, 5, 6, 1, 2})).lerEfeitoNota();
    EXPECT_EQ(restantes(), 0u);
    EXPECT_TRUE(grace.isHammer());
    EXPECT_EQ(grace.getGraceNote().getTraste(), 5);
    EXPECT_EQ(grace.getGraceNote().getDuracao(), 2);
    EXPECT_FALSE(grace.isVibrato());
}
