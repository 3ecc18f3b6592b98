/*
 * Exercises the GP4 model classes directly, without reading a file: how a beat assigns strings to
 * its notes from its string flags, the defaults of new objects, how a track takes its name, that
 * copying a song copies its contents, a NotaGP4 seen through Nota, and the bounds of
 * MixTableChange.
 */
#include <gtest/gtest.h>

#include "foundation/DException.h"
#include "gpreader/MusicaGP4.h"

namespace {
// Bit i of byteCordas sets string slot i and note i gets fret i, so the fret later shows whether
// the notes kept their order.
BatidaGP4 batidaComCordas(uint8_t byteCordas, int notas) {
    BatidaGP4 batida;
    BatidaGP4::Cordas cordas{};
    for (int bit = 0; bit < BatidaGP4::kBitsCordas; ++bit) {
        cordas[bit] = byteCordas & (1 << bit);
    }
    batida.setCordas(cordas);
    std::vector<NotaGP4> lista(notas);
    for (int i = 0; i < notas; ++i) {
        lista[i].setTraste(i);
    }
    batida.setNotas(lista);
    return batida;
}
} // namespace

// Notes take the set bits from the highest down, bit b giving string b - 1: 0x42 has bits 6 and 1,
// so strings 5 and 0; 0x08 is bit 3, string 2; bit 0 gives -1.
TEST(BatidaGP4, NotesTakeTheirStringsFromTheStringByteHighestFirst) {
    struct Caso {
        uint8_t cordas;
        std::vector<int> esperadas;
    } casos[] = {
        {0x00, {}},
        {0x42, {5, 0}}, // bits 6 and 1: highest and lowest of six
        {0x7E, {5, 4, 3, 2, 1, 0}},
        {0x08, {2}},
        {0x01, {-1}}, // a seventh string gets no string index
        {0x41, {5, -1}},
    };
    for (const auto& c : casos) {
        BatidaGP4 batida = batidaComCordas(c.cordas, int(c.esperadas.size()));
        ASSERT_EQ(batida.getNotas().size(), c.esperadas.size()) << int(c.cordas);
        for (std::size_t k = 0; k < c.esperadas.size(); ++k) {
            EXPECT_EQ(batida.getNotas()[k].getCorda(), c.esperadas[k]) << int(c.cordas) << " note " << k;
            EXPECT_EQ(batida.getNotas()[k].getTraste(), int(k)) << "notes keep their order";
        }
    }
}

TEST(ModeloGP4, NewObjectsHoldTheirDefaults) {
    NotaGP4 nota;
    EXPECT_EQ(nota.getDinamica(), 8);
    EXPECT_EQ(nota.getCorda(), -1);
    BatidaGP4 batida;
    EXPECT_EQ(batida.getTupla(), 1);
    EXPECT_EQ(batida.getAcorde().getNome(), "invalid");
    EXPECT_FALSE(batida.getAcorde().isValido());
    EXPECT_TRUE(batida.getAcorde().getTrastes().empty());
    EXPECT_TRUE(batida.getAcorde().getDedos().empty());
    EXPECT_TRUE(MusicaGP4().isTripletFeel());
    EXPECT_EQ(CompassoGP4().getNumerador(), 0);
    EXPECT_FALSE(TrackGP4().temAcordes());
}

// The instrument's name fills the track only when the track has none, and the instrument keeps its
// own name either way.
TEST(TrackGP4, TakesTheInstrumentNameOnlyWhenItHasNone) {
    InstrumentoGP4 instrumento;
    instrumento.setNome("Steel Guitar");
    TrackGP4 semNome;
    semNome.setInstrumento(instrumento);
    EXPECT_EQ(semNome.getNome(), "Steel Guitar");
    TrackGP4 comNome;
    comNome.setNome("Lead");
    comNome.setInstrumento(instrumento);
    EXPECT_EQ(comNome.getNome(), "Lead");
    EXPECT_EQ(comNome.getInstrumento().getNome(), "Steel Guitar");
}

// Changing a note of the copy and clearing its beats must leave the original's beat and note
// untouched, so the copy has to hold its own tracks, measures, beats and notes.
TEST(MusicaGP4, ACopyIsIndependentOfItsSource) {
    MusicaGP4 original;
    TrackGP4 track;
    track.getCompassos().emplace_back(std::vector<BatidaGP4>{batidaComCordas(0x40, 1)});
    original.setTracks({track});

    MusicaGP4 copia = original;
    NotaGP4& nota = copia.getTracks()[0].getCompassos()[0].getBatidas()[0].getNotas()[0];
    nota.setDedo(3);
    nota.setPosicao(17);
    copia.getTracks()[0].getCompassos()[0].getBatidas().clear();

    const auto& fonte = original.getTracks()[0].getCompassos()[0].getBatidas();
    ASSERT_EQ(fonte.size(), 1u);
    EXPECT_EQ(fonte[0].getNotas()[0].getDedo(), 0);
    EXPECT_EQ(fonte[0].getNotas()[0].getPosicao(), 0);
}

TEST(NotaGP4, IsSeenThroughTheNoteInterface) {
    NotaGP4 notaGP4;
    notaGP4.setCorda(4);
    Nota& nota = notaGP4;
    nota.setDedo(2);
    EXPECT_EQ(nota.getDedo(), 2);
    EXPECT_EQ(nota.getCorda(), 4);
    EXPECT_EQ(notaGP4.getDedoEsquerdo(), 0) << "only the right-hand finger is replaced";
}

TEST(MixTableChange, RefusesAnElementOutsideItsEight) {
    MixTableChange mix;
    MixElement tempo;
    tempo.setValor(120);
    mix.setElemento(MixTableChange::ANDAMENTO, tempo);
    // ANDAMENTO is slot 7 of the eight slots 0 to 7; 8 and -1 lie outside them and throw.
    EXPECT_EQ(mix.getElemento(7).getValor(), 120);
    EXPECT_THROW(mix.getElemento(8), OutOfBoundsException);
    EXPECT_THROW(mix.setElemento(-1, tempo), OutOfBoundsException);
}
