/*
 * Tests how ConversoresGP picks a Guitar Pro converter from a file extension, and how the GP3 and
 * GP4 converters read songs from test data files. The tests check that listing track names
 * converts nothing. They check that each conversion replaces the previous song while a refused
 * track index keeps it. They also check that the GP3 and GP4 copies of one chord file give the
 * same chords and solos.
 */
#include <gtest/gtest.h>

#include "TestPaths.h"
#include "converter/ConversoresGP.h"
#include "converter/MusicConverterGP3.h"
#include "converter/MusicConverterGP4.h"
#include "foundation/DException.h"

TEST(ConversoresGP, TheConverterIsChosenByTheExtension) {
    struct Caso {
        const char* extensao;
        bool ignorarCaixa;
        // criar must return no converter for the cases with "", and ignorarCaixa decides whether
        // an upper-case extension such as ".GP4" still matches.
        const char* esperada; // "" none
    } casos[] = {
        {".gp4", false, ".gp4"}, {".gp3", false, ".gp3"}, {".GP4", false, ""}, {".GP4", true, ".gp4"},
        {".Gp3", true, ".gp3"},  {".fw3", true, ""},      {".gp5", true, ""},  {"", true, ""},
    };
    for (const auto& c : casos) {
        const auto conversor = ConversoresGP::criar(c.extensao, c.ignorarCaixa);
        // A null converter is mapped to "" so that one comparison covers both outcomes, and the
        // streamed extension and flag identify a failing case.
        EXPECT_EQ(conversor ? conversor->getExtensoes() : "", c.esperada)
            << c.extensao << " " << c.ignorarCaixa;
    }
    // The extension keeps its case and comes from the file name only, so the dot in the folder
    // "a.b" gives nothing for a file without one.
    EXPECT_EQ(ConversoresGP::getExtensao("/songs/a.b/Tune.GP3"), ".GP3");
    EXPECT_EQ(ConversoresGP::getExtensao("/songs/a.b/Tune"), "");
}

TEST(ConversoresGP, TrackNamesAreListedInFileOrder) {
    MusicConverterGP4 conversor;
    EXPECT_EQ(conversor.getNomesTrilhas(TestPaths::dados("gp/at-colors.gp4")),
              (std::vector<std::string>{"Red", "Green", "Yellow", "Blue"}));
    // Listing converts nothing: the song queries still answer an empty song.
    EXPECT_EQ(conversor.getQuantidadeTrilhas(), 0);
    EXPECT_EQ(conversor.getInstrumento(), nullptr);
    EXPECT_EQ(conversor.getQuantidadeSolos(), 0);
    EXPECT_THROW(conversor.getNomesTrilhas(TestPaths::dados("gp/none.gp4")), FileNotFoundException);
}

TEST(ConversoresGP, EachConversionReplacesTheSongAndARefusedOneKeepsIt) {
    MusicConverterGP4 conversor;
    const std::string caminho = TestPaths::dados("gp/at-colors.gp4");
    // The second argument is a zero-based track index, so 1 selects the second track, Green.
    conversor.converter(caminho, 1);
    EXPECT_EQ(conversor.getInstrumento()->getNome(), "Green");
    conversor.converter(caminho, 3);
    EXPECT_EQ(conversor.getInstrumento()->getNome(), "Blue");
    ASSERT_EQ(conversor.getQuantidadeTrilhas(), 3);
    EXPECT_EQ(conversor.getNomeTrilha(2), "Yellow");
    EXPECT_EQ(conversor.getQuantidadeNomesTrilhas(), 3);
    // Index 4 is past the four tracks, so the conversion throws and the Blue song from the last
    // good conversion must remain.
    EXPECT_THROW(conversor.converter(caminho, 4), OutOfBoundsException);
    EXPECT_EQ(conversor.getInstrumento()->getNome(), "Blue");
    // A track without notes gives no solo.
    EXPECT_EQ(conversor.getQuantidadeSolos(), 0);
    EXPECT_TRUE(conversor.getSinalizador());
    // salvar reports success even for a folder that does not exist, which the message records as
    // writing nothing.
    EXPECT_TRUE(conversor.salvar("/nonexistent/out.gp4")) << "writes nothing";
}

TEST(ConversoresGP, BothVersionsOfTheChordFileGiveTheSameChordsFirstStringFirst) {
    MusicConverterGP4 gp4;
    MusicConverterGP3 gp3;
    gp4.converter(TestPaths::dados("gp/pgp-chords.gp4"), 0);
    gp3.converter(TestPaths::dados("gp/pgp-chords.gp3"), 0);
    // These are ASSERTs so that the loop below never reads past the end of a shorter chord list.
    ASSERT_EQ(gp4.getQuantidadeAcordes(), 15);
    ASSERT_EQ(gp3.getQuantidadeAcordes(), 15);
    for (int i = 0; i < 15; ++i) {
        const IEventoAcorde* a = gp4.getAcorde(i);
        const IEventoAcorde* b = gp3.getAcorde(i);
        EXPECT_EQ(a->getInstante(), b->getInstante()) << i;
        EXPECT_EQ(a->getNome(), b->getNome()) << i;
        ASSERT_EQ(a->getNumeroCordas(), 6);
        ASSERT_EQ(b->getNumeroCordas(), 6);
        for (int corda = 0; corda < 6; ++corda) {
            EXPECT_EQ(a->getCasa(corda), b->getCasa(corda)) << a->getNome() << " string " << corda;
        }
    }
    // C, the first string first: 0 1 0 2 3 x.
    const std::vector<int> c = {0, 1, 0, 2, 3, -1};
    for (int corda = 0; corda < 6; ++corda) {
        EXPECT_EQ(gp3.getAcorde(0)->getCasa(corda), c[static_cast<std::size_t>(corda)]);
    }
    // The chord file gives one solo of 2 × 78 events, and solo index 1, past the last one, gives a
    // count of 0 and a null event rather than throwing.
    EXPECT_EQ(gp3.getQuantidadeSolos(), 1);
    EXPECT_EQ(gp3.getQuantidadeEventosSolo(0), 2 * 78);
    EXPECT_EQ(gp3.getQuantidadeEventosSolo(1), 0);
    EXPECT_EQ(gp3.getEventoSolo(1, 0), nullptr);
    EXPECT_NE(gp3.getEventoSolo(0, 0), nullptr);
}
