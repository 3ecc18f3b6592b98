/*
 * Tests the GP4 reader's record methods one at a time through the RegistrosGP fixture: measure
 * headers and markers, track headers, beats with their chord, text, effects and mix change, notes,
 * note and beat effects, mix table changes, chord diagrams, bends, and the loop over measure
 * contents. Each case checks both the values read and that the record took exactly its bytes, with
 * restantes at zero or lidos at a counted length, so a misread flag shows up as a wrong length.
 */
#include "LeituraFixture.h"

#include "foundation/DException.h"

using RegistrosGP = LeituraGP;

namespace {
// Open-string tuning notes by pitch name; TrackTeste writes them highest string first.
constexpr int E4 = 64, B3 = 59, G3 = 55, D3 = 50, A2 = 45, E2 = 40, B1 = 35;
}

// A measure header is one flag byte followed only by the bytes its flags call for: 0x01 numerator,
// 0x02 denominator, 0x0C repeat start plus a count byte, 0x10 alternate ending, 0x20 marker, 0x40
// two key bytes of which the second is kept as the key type; 0x80 (double bar) takes no byte.
TEST_F(RegistrosGP, MeasureHeadersReadOnlyWhatTheirFlagsAnnounce) {
    struct Caso {
        const char* nome;
        BytesGP bytes;
        int numerador, denominador, repeticoes, alternativo, tipoTonalidade;
        bool inicio, barraDupla;
    } casos[] = {
        {"no flags", BytesGP().u8(0), 0, 0, 0, 0, 0, false, false},
        {"time signature 4/4", BytesGP().bytes({0x03, 4, 4}), 4, 4, 0, 0, 0, false, false},
        {"numerator only", BytesGP().bytes({0x01, 3}), 3, 0, 0, 0, 0, false, false},
        {"repeat start and count 2", BytesGP().bytes({0x0C, 2}), 0, 0, 2, 0, 0, true, false},
        {"alternate ending 2", BytesGP().bytes({0x10, 2}), 0, 0, 0, 2, 0, false, false},
        {"key change keeps its second byte", BytesGP().bytes({0x40, 0xFE, 1}), 0, 0, 0, 0, 1, false, false},
        {"double bar", BytesGP().u8(0x80), 0, 0, 0, 0, 0, false, true},
        {"everything", BytesGP().bytes({0xFF, 7, 8, 3, 1}).textoIntByte("Solo").bytes({1, 2, 3, 0, 5, 1}), 7,
         8, 3, 1, 1, true, true},
    };
    for (auto& c : casos) {
        // Trace of 0xFF: numerator 7, denominator 8, repeat count 3, alternate ending 1, the
        // marker Solo with colour 1, 2, 3, 0, then key bytes 5 and 1; the measure number 9 is
        // passed in, not read.
        CompassoGP4 h = com(c.bytes).lerCompasso(9);
        EXPECT_EQ(restantes(), 0u) << c.nome;
        EXPECT_EQ(h.getNumero(), 9) << c.nome;
        EXPECT_EQ(h.getNumerador(), c.numerador) << c.nome;
        EXPECT_EQ(h.getDenominador(), c.denominador) << c.nome;
        EXPECT_EQ(h.getNumeroRepeticoes(), c.repeticoes) << c.nome;
        EXPECT_EQ(h.getFinalAlternativo(), c.alternativo) << c.nome;
        EXPECT_EQ(h.getTipoTonalidade(), c.tipoTonalidade) << c.nome;
        EXPECT_EQ(h.isInicioRepeticao(), c.inicio) << c.nome;
        EXPECT_EQ(h.isBarraDupla(), c.barraDupla) << c.nome;
    }
}

TEST_F(RegistrosGP, AMarkerHasANameAndAColour) {
    // An int-byte name with N = 1 and length byte 0 gives an empty name; the four colour bytes
    // follow.
    CompassoGP4 h = com(BytesGP().u8(0x20).i32(1).u8(0).bytes({10, 20, 30, 99})).lerCompasso(1);
    EXPECT_EQ(lidos(), 1u + 5u + 4u);
    EXPECT_EQ(h.getNomeMarcador(), "");
    EXPECT_EQ(h.getCorMarcador().getAzul(), 30);
}

TEST_F(RegistrosGP, TrackHeadersKeepOneTuningNotePerStringOfTheSevenSlots) {
    struct Caso {
        int cordas;
        std::vector<int> afinacao;
    } casos[] = {
        {6, {E4, B3, G3, D3, A2, E2}},
        {7, {E4, B3, G3, D3, A2, E2, B1}},
        {4, {43, 38, 33, 28}},
        {1, {E4}},
    };
    for (const auto& c : casos) {
        TrackTeste t;
        t.nome = "Lead";
        t.cordas = c.cordas;
        t.afinacao = c.afinacao;
        t.porta = 2;
        t.canal = 10;
        t.flags = 0x05;
        TrackGP4 track = com(t.bytes()).lerTrack();
        EXPECT_EQ(restantes(), 0u) << c.cordas << " strings";
        EXPECT_EQ(track.getNome(), "Lead");
        EXPECT_EQ(track.getInstrumento().getNumeroCordas(), c.cordas);
        // The record always carries seven tuning ints, as TrackTeste writes them, yet the
        // instrument keeps only the first cordas of them: four strings give 43, 38, 33, 28.
        EXPECT_EQ(track.getInstrumento().getAfinacao(), c.afinacao);
        // Flags 0x05 set drums and banjo and leave twelve-string clear; the effect channel is the
        // channel plus one that TrackTeste writes, the frets its 24, the red its 255.
        EXPECT_TRUE(track.getInstrumento().isBateria());
        EXPECT_FALSE(track.getInstrumento().isDozeCordas());
        EXPECT_TRUE(track.getInstrumento().isBanjo());
        EXPECT_EQ(track.getPorta(), 2);
        EXPECT_EQ(track.getCanal(), 10);
        EXPECT_EQ(track.getCanalEfeito(), 11);
        EXPECT_EQ(track.getInstrumento().getNumeroTrastes(), 24);
        EXPECT_EQ(track.getCor().getVermelho(), 255);
    }
}

// A beat is a flag byte, a status byte when 0x40 is set (0 empty, 2 rest, 1 neither), a signed
// duration byte (0xFF reads -1, 0xFE -2), the string byte and one note per set string; flags 0x21
// make it dotted and bring a tuplet int after the duration.
TEST_F(RegistrosGP, BeatsReadTheirStatusDurationAndOneNotePerString) {
    struct Caso {
        const char* nome;
        BytesGP bytes;
        bool vazia, pausa, pontuada;
        int duracao, tupla;
        std::vector<int> cordas;
    } casos[] = {
        {"plain beat without notes", BytesGP().bytes({0x00, 0x00, 0x00}), false, false, false, 0, 1, {}},
        {"rest", BytesGP().bytes({0x40, 2, 0xFF, 0}), false, true, false, -1, 1, {}},
        {"empty", BytesGP().bytes({0x40, 0, 0xFE, 0}), true, false, false, -2, 1, {}},
        {"status 1 is neither", BytesGP().bytes({0x40, 1, 4, 0}), false, false, false, 4, 1, {}},
        {"dotted triplet", BytesGP().bytes({0x21, 1}).i32(3).u8(0), false, false, true, 1, 3, {}},
        {"one note on the highest string",
         BytesGP().bytes({0x00, 0x00, 0x40, 0x20, 0x01, 0x05}),
         false,
         false,
         false,
         0,
         1,
         {5}},
        {"highest and lowest", BytesGP().bytes({0, 0, 0x42, 0, 0}), false, false, false, 0, 1, {5, 0}},
        {"a seventh string keeps none", BytesGP().bytes({0, 0, 0x01, 0}), false, false, false, 0, 1, {-1}},
    };
    // The notes in these cases have no flags but one, so 0x42 reads two one-byte notes and 0x40
    // with note bytes 0x20, 1, 5 reads a single note.
    for (auto& c : casos) {
        BatidaGP4 b = com(c.bytes).lerBatida();
        EXPECT_EQ(restantes(), 0u) << c.nome;
        EXPECT_EQ(b.isVazia(), c.vazia) << c.nome;
        EXPECT_EQ(b.isPausa(), c.pausa) << c.nome;
        EXPECT_EQ(b.isPontuada(), c.pontuada) << c.nome;
        EXPECT_EQ(b.getDuracao(), c.duracao) << c.nome;
        EXPECT_EQ(b.getTupla(), c.tupla) << c.nome;
        ASSERT_EQ(b.getNotas().size(), c.cordas.size()) << c.nome;
        for (std::size_t k = 0; k < c.cordas.size(); ++k) {
            EXPECT_EQ(b.getNotas()[k].getCorda(), c.cordas[k]) << c.nome;
        }
    }
}

// The record order is chord, text, effects, mix change, then strings; the effect has two flag
// bytes with 0x20 in the first calling a kind byte, here 2 for slapping, and the mix changes
// nothing, so it carries no duration bytes.
TEST_F(RegistrosGP, ABeatCarriesItsTextEffectsMixChangeAndChordInFileOrder) {
    BytesGP b;
    b.u8(0x1E).u8(0);                                    // chord, text, effects, mix; a quarter
    b.u8(0).textoIntByte("Am").i32(0);                   // chord diagram without frets
    b.textoIntByte("intro");                             // text
    b.bytes({0x20, 0x00, 2});                            // effects: slapping
    b.bytes({-1, -1, -1, -1, -1, -1, -1}).i32(-1).u8(0); // mix: nothing changes
    b.u8(0);                                             // no strings
    BatidaGP4 batida = com(b).lerBatida();
    EXPECT_EQ(restantes(), 0u);
    EXPECT_EQ(batida.getAcorde().getNome(), "Am");
    EXPECT_EQ(batida.getTexto(), "intro");
    EXPECT_TRUE(batida.getEfeito().isSlapping());
    EXPECT_EQ(batida.getMixTableChange().getElemento(MixTableChange::ANDAMENTO).getValor(), -1);
}

// A note is a flag byte; 0x20 brings a type byte (1 plain, 2 tied, 3 dead) and, after any dynamic
// byte from 0x10, a fret byte; 0x01 brings a signed duration and a tuplet byte, 0x80 a left and a
// right finger, signed. Without 0x10 the dynamic stays 8; flags 0x46 set accent, dot and ghost and
// take no bytes.
TEST_F(RegistrosGP, NotesReadTheirTypeBeforeAndTheirFretAfterTheDynamic) {
    struct Caso {
        const char* nome;
        BytesGP bytes;
        bool ligada, morta, acentuada, pontuada, fantasma;
        int traste, dinamica, duracao, tupla, dedoEsquerdo, dedo;
    } casos[] = {
        {"no flags", BytesGP().u8(0), false, false, false, false, false, 0, 8, 0, 0, 0, 0},
        {"tied with dynamic", BytesGP().bytes({0x30, 2, 6, 7}), true, false, false, false, false, 7, 6, 0, 0,
         0, 0},
        {"dead", BytesGP().bytes({0x20, 3, 0}), false, true, false, false, false, 0, 8, 0, 0, 0, 0},
        {"type 1 is a plain note", BytesGP().bytes({0x20, 1, 12}), false, false, false, false, false, 12, 8,
         0, 0, 0, 0},
        {"own duration and tuplet", BytesGP().bytes({0x01, 0xFF, 3}), false, false, false, false, false, 0, 8,
         -1, 3, 0, 0},
        {"fingers", BytesGP().bytes({0x80, 2, 0xFF}), false, false, false, false, false, 0, 8, 0, 0, 2, -1},
        {"accent, dot, ghost", BytesGP().u8(0x46), false, false, true, true, true, 0, 8, 0, 0, 0, 0},
    };
    for (auto& c : casos) {
        NotaGP4 n = com(c.bytes).lerNota();
        EXPECT_EQ(restantes(), 0u) << c.nome;
        EXPECT_EQ(n.isLigada(), c.ligada) << c.nome;
        EXPECT_EQ(n.isMorta(), c.morta) << c.nome;
        EXPECT_EQ(n.isAcentuada(), c.acentuada) << c.nome;
        EXPECT_EQ(n.isPontuada(), c.pontuada) << c.nome;
        EXPECT_EQ(n.isFantasma(), c.fantasma) << c.nome;
        EXPECT_EQ(n.getTraste(), c.traste) << c.nome;
        EXPECT_EQ(n.getDinamica(), c.dinamica) << c.nome;
        EXPECT_EQ(n.getDuracao(), c.duracao) << c.nome;
        EXPECT_EQ(n.getTupla(), c.tupla) << c.nome;
        EXPECT_EQ(n.getDedoEsquerdo(), c.dedoEsquerdo) << c.nome;
        EXPECT_EQ(n.getDedo(), c.dedo) << c.nome;
    }
}

// Two flag bytes, then the payloads in file order: bend, grace note, tremolo picking, slide,
// harmonic, trill. The bend is a type byte, a value int, a point count and, per point, a position
// int, a value int and a signed vibrato byte; tremolo picking is read unsigned, so 200 stays 200,
// while the slide byte is signed, so 0xFE reads -2.
TEST_F(RegistrosGP, NoteEffectsReadTheirBytesForEachFlag) {
    BytesGP b;
    b.u8(0x1B).u8(0x7F); // bend, hammer, let ring, grace; every second-byte effect
    b.u8(1).i32(50).i32(1).i32(60).i32(100).u8(0xFF); // bend of one point
    b.bytes({5, 6, 1, 2});                            // grace note
    b.u8(200);                                        // tremolo picking
    b.u8(0xFE);                                       // slide
    b.u8(3);                                          // harmonic
    b.bytes({9, 2});                                  // trill
    EfeitoNota e = com(b).lerEfeitoNota();
    EXPECT_EQ(restantes(), 0u);
    EXPECT_EQ(e.getBend().getTipo(), 1);
    EXPECT_EQ(e.getBend().getValor(), 50);
    ASSERT_EQ(e.getBend().getPontos().size(), 1u);
    EXPECT_EQ(e.getBend().getPontos()[0].getPosicao(), 60);
    EXPECT_EQ(e.getBend().getPontos()[0].getValor(), 100);
    EXPECT_EQ(e.getBend().getPontos()[0].getVibrato(), -1);
    EXPECT_EQ(e.getGraceNote().getTraste(), 5);
    EXPECT_EQ(e.getGraceNote().getDinamica(), 6);
    EXPECT_EQ(e.getGraceNote().getTransicao(), 1);
    EXPECT_EQ(e.getGraceNote().getDuracao(), 2);
    EXPECT_EQ(e.getTremoloPicking(), 200);
    EXPECT_EQ(e.getSlide(), -2);
    EXPECT_EQ(e.getHarmonico(), 3);
    EXPECT_EQ(e.getTrillTraste(), 9);
    EXPECT_EQ(e.getTrillPeriodo(), 2);
    EXPECT_TRUE(e.isDeixarSoar());
    EXPECT_TRUE(e.isHammer());
    EXPECT_TRUE(e.isVibrato());
    EXPECT_TRUE(e.isPalmMute());
    EXPECT_TRUE(e.isStaccato());

    // With both flag bytes zero the record is just those two bytes.
    EfeitoNota nada = com(BytesGP().bytes({0, 0})).lerEfeitoNota();
    EXPECT_EQ(lidos(), 2u);
    EXPECT_FALSE(nada.isDeixarSoar() || nada.isHammer() || nada.isVibrato() || nada.isPalmMute());
}

// Beat effects have two flag bytes. In the first, 0x20 brings a kind byte (1 tapping, 3 popping, 7
// sets nothing) and 0x40 two signed stroke bytes; in the second, 0x03 sets rasgueado and brings a
// pick-stroke byte, and 0x04 brings a tremolo bar read like a bend: type 6, value -50, two points
// of nine bytes each. Unlike GP3, no int follows the kind.
TEST_F(RegistrosGP, BeatEffectsReadKindTremoloBarStrokesAndPickStroke) {
    struct Caso {
        const char* nome;
        BytesGP bytes;
        bool tapping, slapping, popping, rasgueado;
        int stroke1, stroke2, pick, pontosTremolo;
    } casos[] = {
        {"tapping", BytesGP().bytes({0x20, 0, 1}), true, false, false, false, 0, 0, 0, 0},
        {"popping", BytesGP().bytes({0x20, 0, 3}), false, false, true, false, 0, 0, 0, 0},
        {"unknown kind", BytesGP().bytes({0x20, 0, 7}), false, false, false, false, 0, 0, 0, 0},
        {"strokes", BytesGP().bytes({0x40, 0, 3, 0xFE}), false, false, false, false, 3, -2, 0, 0},
        {"rasgueado and pick stroke", BytesGP().bytes({0, 0x03, 2}), false, false, false, true, 0, 0, 2, 0},
        {"tremolo bar",
         BytesGP().bytes({0, 0x04, 6}).i32(-50).i32(2).i32(0).i32(0).u8(0).i32(60).i32(-50).u8(0), false,
         false, false, false, 0, 0, 0, 2},
    };
    for (auto& c : casos) {
        EfeitoBatida e = com(c.bytes).lerEfeitoBatida();
        EXPECT_EQ(restantes(), 0u) << c.nome;
        EXPECT_EQ(e.isTapping(), c.tapping) << c.nome;
        EXPECT_EQ(e.isSlapping(), c.slapping) << c.nome;
        EXPECT_EQ(e.isPopping(), c.popping) << c.nome;
        EXPECT_EQ(e.isRasgueado(), c.rasgueado) << c.nome;
        EXPECT_EQ(e.getPrimeiroStroke(), c.stroke1) << c.nome;
        EXPECT_EQ(e.getSegundoStroke(), c.stroke2) << c.nome;
        EXPECT_EQ(e.getPickStroke(), c.pick) << c.nome;
        EXPECT_EQ(int(e.getTremoloBar().getPontos().size()), c.pontosTremolo) << c.nome;
    }
}

// Seven signed element bytes and the tempo int come first, then one duration byte for each changed
// element except the instrument, volume's before tempo's, then the apply byte; so nothing or only
// the instrument makes 7 + 4 + 1 = 12 bytes, and volume with tempo 14.
TEST_F(RegistrosGP, MixChangesReadADurationForEachChangeButTheInstrument) {
    struct Caso {
        const char* nome;
        std::vector<int> valores; // elements 0 to 6 as signed bytes
        int andamento;
        std::vector<int> duracoes;
        std::size_t tamanho;
    } casos[] = {
        {"nothing changes", {-1, -1, -1, -1, -1, -1, -1}, -1, {}, 12},
        {"only the instrument", {25, -1, -1, -1, -1, -1, -1}, -1, {}, 12},
        {"volume and tempo", {-1, 10, -1, -1, -1, -1, -1}, 120, {4, 8}, 14},
    };
    for (const auto& c : casos) {
        BytesGP b;
        for (int v : c.valores) {
            b.u8(v);
        }
        b.i32(c.andamento);
        for (int d : c.duracoes) {
            b.u8(d);
        }
        b.u8(0x03); // volume and balance apply to every track
        MixTableChange mix = com(b).lerMixTableChange();
        EXPECT_EQ(lidos(), c.tamanho) << c.nome;
        EXPECT_EQ(restantes(), 0u) << c.nome;
        EXPECT_EQ(mix.getElemento(MixTableChange::INSTRUMENTO).getValor(), c.valores[0]) << c.nome;
        EXPECT_EQ(mix.getElemento(MixTableChange::ANDAMENTO).getValor(), c.andamento) << c.nome;
        if (!c.duracoes.empty()) {
            EXPECT_EQ(mix.getElemento(MixTableChange::VOLUME).getDuracaoTransicao(), 4) << c.nome;
            EXPECT_EQ(mix.getElemento(MixTableChange::ANDAMENTO).getDuracaoTransicao(), 8) << c.nome;
        }
        // With apply byte 0x03, volume and balance report apply-to-all and so does tempo, while
        // instrument and chorus do not.
        EXPECT_FALSE(mix.getElemento(MixTableChange::INSTRUMENTO).isAplicarTodas());
        EXPECT_TRUE(mix.getElemento(MixTableChange::VOLUME).isAplicarTodas());
        EXPECT_TRUE(mix.getElemento(MixTableChange::BALANCO).isAplicarTodas());
        EXPECT_FALSE(mix.getElemento(MixTableChange::CHORUS).isAplicarTodas());
        EXPECT_TRUE(mix.getElemento(MixTableChange::ANDAMENTO).isAplicarTodas());
    }
}

TEST_F(RegistrosGP, ChordDiagramsOfBothLayoutsKeepTheirFretsLowestStringFirst) {
    // Six -1 is what a diagram without frets holds for both its frets and its fingers.
    const std::vector<int> semTrastes(6, -1);
    // Short layout without frets: 1 + 4 + 1 + 2 + 4 bytes.
    AcordeGP4 curto = com(BytesGP().u8(0).textoIntByte("C7").i32(0)).lerAcorde();
    EXPECT_EQ(lidos(), 12u);
    EXPECT_EQ(curto.getNome(), "C7");
    EXPECT_EQ(curto.getTrastes(), semTrastes);
    EXPECT_EQ(curto.getDedos(), semTrastes);
    EXPECT_FALSE(curto.isMostrarDedilhado());

    // Short layout with a base fret: the frets come highest string first in the file.
    AcordeGP4 comTrastes =
        com(BytesGP().u8(0).textoIntByte("C").i32(1).i32(0).i32(1).i32(0).i32(2).i32(3).i32(-1)).lerAcorde();
    EXPECT_EQ(restantes(), 0u);
    // The file gives 0, 1, 0, 2, 3, -1 after the base fret; reversed they read -1, 3, 2, 0, 1, 0.
    EXPECT_EQ(comTrastes.getTrastes(), (std::vector<int>{-1, 3, 2, 0, 1, 0}));

    // Long layout: 106 bytes after its header.
    BytesGP longo;
    longo.u8(0x01).u8(1).zeros(3).bytes({0, 0, 0}).i32(0).i32(0).u8(0);
    longo.textoFixo("F", 20).zeros(2).zeros(3).i32(1);
    for (int traste : {1, 1, 2, 3, 3, 1}) {
        longo.i32(traste);
    }
    longo.i32(0).u8(0).zeros(15).zeros(8);
    for (int dedo : {1, 1, 2, 4, 3, 1}) {
        longo.u8(dedo);
    }
    longo.u8(0).u8(1);
    // Trace of the 107 bytes: the layout byte and 16 header bytes, the name F as a 20-byte fixed
    // text (21), 5 filler bytes, a base-fret int, six fret ints (24), an int and 24 filler bytes,
    // six finger bytes, then the bytes 0 and 1.
    ASSERT_EQ(longo.size(), 107u);
    AcordeGP4 f = com(longo).lerAcorde();
    EXPECT_EQ(restantes(), 0u);
    EXPECT_EQ(f.getNome(), "F");
    // Frets 1, 1, 2, 3, 3, 1 and fingers 1, 1, 2, 4, 3, 1 in the file come out reversed, lowest
    // string first.
    EXPECT_EQ(f.getTrastes(), (std::vector<int>{1, 3, 3, 2, 1, 1}));
    EXPECT_EQ(f.getDedos(), (std::vector<int>{1, 3, 4, 2, 1, 1}));
    EXPECT_TRUE(f.isMostrarDedilhado());
}

TEST_F(RegistrosGP, ABendWithoutPointsTakesNineBytes) {
    // A type byte, a value int and a point count of 0: 1 + 4 + 4 bytes, with no points after them.
    BendGP4 bend = com(BytesGP().u8(2).i32(100).i32(0)).lerBend();
    EXPECT_EQ(lidos(), 9u);
    EXPECT_EQ(bend.getTipo(), 2);
    EXPECT_EQ(bend.getValor(), 100);
    EXPECT_TRUE(bend.getPontos().empty());
}

// Measure contents are laid out measure by measure and, within each, track by track, each as a
// beat-count int followed by that many beats, and the reader appends each measure to its track.
// The two tracks get six-string instruments before reading; quarto is a three-byte plain beat, and
// comAcorde has flag 0x02 with a short diagram of empty name and base fret 0, then string byte 0.
TEST_F(RegistrosGP, MeasureContentsStandMeasureByMeasureAndTrackByTrack) {
    MusicaGP4 musica;
    musica.setTracks(std::vector<TrackGP4>(2));
    for (auto& t : musica.getTracks()) {
        InstrumentoGP4 i;
        i.setNumeroCordas(6);
        t.setInstrumento(i);
    }
    const BytesGP quarto = BytesGP().bytes({0, 0, 0});
    const BytesGP comAcorde = BytesGP().bytes({0x02, 0}).u8(0).textoIntByte("").i32(0).u8(0);
    BytesGP b;
    b.i32(1).mais(quarto);                           // measure 1, track 1
    b.i32(2).mais(quarto).mais(quarto);              // measure 1, track 2
    b.i32(3).mais(quarto).mais(quarto).mais(quarto); // measure 2, track 1
    b.i32(1).mais(comAcorde);                        // measure 2, track 2
    com(b).lerConteudoCompassos(musica, 2, 2);
    EXPECT_EQ(restantes(), 0u);
    const auto& t1 = musica.getTracks()[0].getCompassos();
    const auto& t2 = musica.getTracks()[1].getCompassos();
    ASSERT_EQ(t1.size(), 2u);
    ASSERT_EQ(t2.size(), 2u);
    EXPECT_EQ(t1[0].getBatidas().size(), 1u);
    EXPECT_EQ(t2[0].getBatidas().size(), 2u);
    EXPECT_EQ(t1[1].getBatidas().size(), 3u);
    EXPECT_EQ(t2[1].getBatidas().size(), 1u);
    EXPECT_FALSE(musica.getTracks()[0].temAcordes());
    EXPECT_TRUE(musica.getTracks()[1].temAcordes()) << "a diagram with an empty name still counts";
}
