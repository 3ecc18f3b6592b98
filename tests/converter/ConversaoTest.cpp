/*
 * Tests the Guitar Pro conversion on songs built in memory with the MusicaTeste helpers. It covers
 * unfolding repeats and alternate endings into timed measures, and what MusicaImpl makes of a song
 * for a chosen track: MIDI tracks, the solo, chords, channel settings and song texts. Measures are
 * timed at 192 ticks per whole note, so a quarter lasts 48 ticks. MusicaImpl's last argument is
 * the track that becomes the solo, and every other track becomes a MIDI track. This is why
 * comoMidi appends a silent track for that role.
 */
#include <gtest/gtest.h>

#include "MusicaTeste.h"
#include "converter/ConverterGP4.h"
#include "converter/IEventoSoloOn.h"
#include "converter/MusicaImpl.h"
#include "foundation/DException.h"

using namespace MusicaTeste;

namespace {

// The song with the track under test as its only MIDI track (a silent chosen track after it).
MusicaImpl comoMidi(std::vector<CompassoGP4> cabecalhos, const Track& track) {
    // The extra track holds one quarter rest per measure of the track under test, so it adds no
    // sound. Index 1 makes it the chosen track, which leaves the track under test as MIDI track 0.
    Track solo;
    solo.nome = "Chosen";
    solo.compassos.assign(track.compassos.size(), {pausa(0)});
    return MusicaImpl(musica(std::move(cabecalhos), {track, solo}), 0, 1);
}

std::vector<Som> sonsMidi(std::vector<CompassoGP4> cabecalhos, const Track& track) {
    const MusicaImpl m = comoMidi(std::move(cabecalhos), track);
    return notasMidi(*m.getTrilha(0));
}

std::vector<int> indices(const std::vector<ConverterGP4::CompassoDesdobrado>& ordem) {
    std::vector<int> r;
    for (const auto& c : ordem) {
        r.push_back(c.indice);
    }
    return r;
}

// Opens a repeat at this measure.
CompassoGP4 inicio() {
    CompassoGP4 c;
    c.setInicioRepeticao(true);
    return c;
}
// Closes a repeat that plays vezes more times. When final is not 0, it also marks this measure as
// that alternate ending.
CompassoGP4 fecha(int vezes, int final = 0) {
    CompassoGP4 c;
    c.setNumeroRepeticoes(vezes);
    c.setFinalAlternativo(final);
    return c;
}
// An alternate ending that closes no repeat.
CompassoGP4 final(int numero) {
    return fecha(0, numero);
}
} // namespace

TEST(Desdobramento, RepeatsAndAlternateEndingsUnfoldInPlayingOrder) {
    // Letters stand for header indexes, so each expected order reads as playing order.
    enum { A, B, C, D, E, F, G };
    struct Caso {
        const char* nome;
        std::vector<CompassoGP4> cabecalhos;
        std::vector<int> ordem;
    } casos[] = {
        {"two endings", {inicio(), cabecalho(), fecha(1, 1), final(2), cabecalho()}, {A, B, C, A, B, D, E}},
        {"two repeats",
         {inicio(), fecha(1), cabecalho(), inicio(), fecha(1), cabecalho()},
         {A, B, A, B, C, D, E, D, E, F}},
        {"endings then a repeat",
         {inicio(), cabecalho(), fecha(1, 1), final(2), inicio(), fecha(1), cabecalho()},
         {A, B, C, A, B, D, E, F, E, F, G}},
        {"a repeat without its start goes back to the first measure",
         {cabecalho(), fecha(2)},
         {A, B, A, B, A, B}},
        {"no repeat", {cabecalho(), cabecalho()}, {A, B}},
    };
    // Worked: in two endings, C is ending 1 and closes the repeat once, so the first pass plays A
    // B C. The second pass skips C for ending 2, D, and E follows. fecha(2) with no opening plays
    // from measure A three times.
    for (auto& c : casos) {
        const auto ordem = ConverterGP4::desdobrarCompassos(musica(c.cabecalhos, {}));
        EXPECT_EQ(indices(ordem), c.ordem) << c.nome;
        for (std::size_t i = 0; i < ordem.size(); ++i) {
            // With no signature set, every measure lasts 192 ticks, a 4/4 whole note, so the i-th
            // played measure starts at 192 * i.
            EXPECT_EQ(ordem[i].inicio, 192 * static_cast<int>(i)) << c.nome;
        }
    }
}

TEST(Desdobramento, EachMeasureLastsItsOwnTimeSignature) {
    // 3/4, carried on, 6/8, 2/4, 5/4, 7/8.
    const auto ordem = ConverterGP4::desdobrarCompassos(musica(
        {cabecalho(3, 4), cabecalho(), cabecalho(6, 8), cabecalho(2, 4), cabecalho(5, 4), cabecalho(7, 8)},
        {}));
    std::vector<std::pair<int, int>> obtido;
    for (const auto& c : ordem) {
        obtido.emplace_back(c.inicio, c.duracao);
    }
    // Each measure lasts numerator * (192 / denominator) ticks. 3/4 and 6/8 give 144, 2/4 gives
    // 96, 5/4 gives 240 and 7/8 gives 168; the empty header carries 3/4 on.
    EXPECT_EQ(obtido, (std::vector<std::pair<int, int>>{
                          {0, 144}, {144, 144}, {288, 144}, {432, 96}, {528, 240}, {768, 168}}));

    // A measure written with more beats than it holds lasts as long as them.
    Track cheia;
    // Four quarters and a half make 4 * 48 + 96 = 288 ticks, which overfill the 4/4 measure. The
    // next measure, one whole note, therefore starts at 288.
    cheia.compassos = {{batida(0), batida(0), batida(0), batida(0), batida(-1)}, {batida(-2)}};
    const auto longa = ConverterGP4::desdobrarCompassos(musica({cabecalho(4, 4), cabecalho()}, {cheia}));
    ASSERT_EQ(longa.size(), 2u);
    EXPECT_EQ(longa[0].duracao, 288);
    EXPECT_EQ(longa[1].inicio, 288);

    // A denominator of 3 or 128 and a negative numerator are each refused as an invalid file.
    for (auto [n, d] : {std::pair{4, 3}, {4, 128}, {-1, 4}}) {
        EXPECT_THROW(ConverterGP4::desdobrarCompassos(musica({cabecalho(n, d)}, {})), InvalidFileException)
            << n << "/" << d;
    }
}

TEST(Desdobramento, UnfoldingStopsAtItsMaximumWithAClearError) {
    // 78 measures played 128 times stay under 10,000; 79 pass it.
    for (int medidas : {78, 79}) {
        // fecha(127) makes 128 passes over all the measures. 78 * 128 = 9984 stays within
        // kMaximoCompassosDesdobrados, but 79 * 128 = 10112 does not.
        std::vector<CompassoGP4> cabecalhos(static_cast<std::size_t>(medidas) - 1, cabecalho());
        cabecalhos.push_back(fecha(127));
        if (medidas * 128 <= ConverterGP4::kMaximoCompassosDesdobrados) {
            EXPECT_EQ(ConverterGP4::desdobrarCompassos(musica(cabecalhos, {})).size(),
                      std::size_t(medidas) * 128);
        } else {
            EXPECT_THROW(ConverterGP4::desdobrarCompassos(musica(cabecalhos, {})), InvalidFileException);
        }
    }
}

TEST(Desdobramento, UnfoldingStopsAtItsMaximumLength) {
    // 40 measures of 1024 whole notes each, played 128 times: past a thousand million ticks.
    Track longa;
    // Each measure holds 1024 whole notes, 1024 * 192 = 196608 ticks. Forty measures over 128
    // passes come to 1,006,632,960 ticks, which is refused.
    longa.compassos.assign(40, std::vector<BatidaGP4>(1024, batida(-2)));
    std::vector<CompassoGP4> cabecalhos(39, cabecalho());
    cabecalhos.push_back(fecha(127));
    EXPECT_THROW(ConverterGP4::desdobrarCompassos(musica(cabecalhos, {longa})), InvalidFileException);
    // With 101 passes, 4040 measures, the song unfolds, and the last measure starts at 4039 *
    // 196608 ticks.
    cabecalhos.back() = fecha(100);
    const auto ordem = ConverterGP4::desdobrarCompassos(musica(cabecalhos, {longa}));
    EXPECT_EQ(ordem.back().inicio, (40 * 101 - 1) * 1024 * 192);
}

TEST(ConversaoGP, DotsAndTupletsTimeNotesAndTheBeatsAfterThem) {
    const int E4 = 64;
    struct Caso {
        const char* nome;
        std::vector<BatidaGP4> batidas;
        std::vector<std::pair<int, int>> notas; // start, end
    } casos[] = {
        {"dotted quarter, then a quarter",
         {batida(0, {nota(5, 0)}, true), batida(0, {nota(5, 0)})},
         {{0, 72}, {72, 120}}},
        {"dotted eighth and sixteenth",
         {batida(1, {nota(5, 0)}, true), batida(2, {nota(5, 0)}), batida(0, {nota(5, 0)})},
         {{0, 36}, {36, 48}, {48, 96}}},
        {"eighth-note triplet",
         {batida(1, {nota(5, 0)}, false, 3), batida(1, {nota(5, 0)}, false, 3),
          batida(1, {nota(5, 0)}, false, 3), batida(0, {nota(5, 0)})},
         {{0, 16}, {16, 32}, {32, 48}, {48, 96}}},
        {"sixteenth quintuplet, each onset rounded",
         {batida(2, {nota(5, 0)}, false, 5), batida(2, {nota(5, 0)}, false, 5),
          batida(2, {nota(5, 0)}, false, 5), batida(2, {nota(5, 0)}, false, 5),
          batida(2, {nota(5, 0)}, false, 5), batida(0, {nota(5, 0)})},
         {{0, 10}, {10, 19}, {19, 29}, {29, 38}, {38, 48}, {48, 96}}},
        {"a rest takes its time", {pausa(-1), batida(0, {nota(5, 0)})}, {{96, 144}}},
    };
    // Worked: a quarter is 48 ticks and a dot adds half, giving 72; a triplet eighth is 24 * 2 / 3
    // = 16. Quintuplet sixteenths are 9.6 ticks each, and each onset is rounded from its exact
    // place: 9.6 → 10, 19.2 → 19, 28.8 → 29, 38.4 → 38. The onsets are not sums of rounded
    // lengths.
    for (auto& c : casos) {
        Track t;
        t.compassos = {c.batidas};
        std::vector<Som> esperado;
        for (auto [i, f] : c.notas) {
            // Each expected note is pitch 64 (string 5, open) at velocity 127, with no solo string
            // (-1).
            esperado.push_back({i, f, E4, -1, 127});
        }
        EXPECT_EQ(sonsMidi({cabecalho(4, 4)}, t), esperado) << c.nome;
    }
    Track quadra;
    quadra.compassos = {{batida(1, {nota(5, 0)}, false, 4)}};
    // A tuplet of 4 has no normal count to scale by, so it is refused.
    EXPECT_THROW(sonsMidi({cabecalho(4, 4)}, quadra), InvalidFileException) << "a tuplet of 4 has no normal";
}

TEST(ConversaoGP, ChordsAdvanceByTheSameBeatLengthsAsTheNotes) {
    Track t;
    BatidaGP4 c1 = batida(0, {}, true);
    AcordeGP4 acorde;
    acorde.setNome("C");
    acorde.setTrastes({-1, 3, 2, 0, 1, 0});
    c1.setAcorde(acorde);
    BatidaGP4 c2 = batida(1, {}, false, 3);
    acorde.setNome("G");
    c2.setAcorde(acorde);
    BatidaGP4 c3 = c2;
    acorde.setNome("Am");
    c3.setAcorde(acorde);
    t.compassos = {{c1, c2, c3}};
    const MusicaImpl m(musica({cabecalho(4, 4)}, {t}), 0, 0);
    ASSERT_EQ(m.getQuantidadeAcordes(), 3);
    EXPECT_EQ(m.getAcorde(0)->getInstante(), 0);
    // The dotted quarter puts the second chord at tick 72, and the triplet eighth after it adds
    // 16, giving 88.
    EXPECT_EQ(m.getAcorde(1)->getInstante(), 72);
    EXPECT_EQ(m.getAcorde(2)->getInstante(), 88);
    EXPECT_EQ(m.getAcorde(2)->getNome(), "Am");
}

TEST(ConversaoGP, ATiedNoteLengthensTheNoteSoundingOnItsString) {
    // String 3 sounds pitch 55 open, so fret 5 gives 60.
    const int G3 = 55 + 5;
    struct Caso {
        const char* nome;
        std::vector<std::vector<BatidaGP4>> compassos;
        std::vector<std::pair<int, int>> notas;
    } casos[] = {
        {"in the measure", {{batida(0, {nota(3, 5)}), batida(0, {ligada(3)}), batida(-1)}}, {{0, 96}}},
        {"across the bar",
         {{batida(-1), batida(-1, {nota(3, 5)})}, {batida(0, {ligada(3)}), batida(0, {ligada(3)})}},
         {{96, 288}}},
        {"beside another string's note",
         {{batida(0, {nota(3, 5)}), batida(0, {nota(5, 0), ligada(3)})}},
         {{0, 96}, {48, 96}}},
        {"with nothing sounding", {{batida(0, {ligada(3)}), batida(0, {ligada(2)})}}, {}},
        {"after a rest", {{batida(0, {nota(3, 5)}), pausa(0), batida(0, {ligada(3)})}}, {{0, 48}}},
    };
    // Worked across the bar: the half note on string 3 starts at 96, and two tied quarters in the
    // next measure carry it to 192 + 96 = 288. A tie with nothing sounding on its string makes no
    // note, and a rest in between ends the note at 48.
    for (auto& c : casos) {
        Track t;
        t.compassos = c.compassos;
        std::vector<Som> esperado;
        for (auto [i, f] : c.notas) {
            // The only note starting at 48 is the open string-5 note, pitch 64, in the case beside
            // another string's note. Every other note is the string-3 note.
            esperado.push_back({i, f, i == 48 ? 64 : G3, -1, 127});
        }
        std::vector<CompassoGP4> cabecalhos(c.compassos.size(), cabecalho());
        EXPECT_EQ(sonsMidi(cabecalhos, t), esperado) << c.nome;

        // The solo ties the same way.
        const MusicaImpl solo(musica(cabecalhos, {t}), 0, 0);
        std::vector<std::pair<int, int>> tempos;
        for (const Som& s : notasSolo(solo)) {
            tempos.emplace_back(s.inicio, s.fim);
        }
        EXPECT_EQ(tempos, c.notas) << c.nome << " (solo)";
    }
}

TEST(ConversaoGP, VelocitiesAndDeadNotes) {
    NotaGP4 acento = nota(5, 0), fantasma = nota(5, 0), forte = nota(5, 0), morta = nota(5, 0),
            soando = nota(5, 0);
    acento.setAcentuada(true);
    acento.setDinamica(2);
    fantasma.setFantasma(true);
    forte.setDinamica(6);
    morta.setMorta(true);
    soando.setMorta(true);
    EfeitoNota deixar;
    deixar.setDeixarSoar(true);
    soando.setEfeito(deixar);
    Track t;
    t.compassos = {{batida(0, {acento}), batida(0, {fantasma}), batida(0, {forte}), batida(0, {morta}),
                    batida(0, {soando})}};
    // Expected velocities: accented 127, ghost 64, and dynamic 6 gives 95. A dead note lasts 5
    // ticks (144 to 149), but a dead note set to let ring keeps its full quarter. The 5/4
    // signature leaves room for five quarters.
    const std::vector<Som> esperado = {{0, 48, 64, -1, 127},
                                       {48, 96, 64, -1, 64},
                                       {96, 144, 64, -1, 95},
                                       {144, 149, 64, -1, 127},
                                       {192, 240, 64, -1, 127}};
    EXPECT_EQ(sonsMidi({cabecalho(5, 4)}, t), esperado);
}

TEST(ConversaoGP, NotesThatCannotSoundAreDroppedAndTheRestKept) {
    Track baixo;
    baixo.afinacao = {43, 38, 33, 28}; // four strings: 5 to 2
    baixo.compassos = {{batida(0, {nota(5, 100)}), batida(0, {nota(1, 3)}), batida(0, {nota(4, -2)}),
                        batida(0, {nota(2, 3)})}};
    // Fret 100, the absent string 1 and fret -2 are dropped, though each still takes its beat's
    // time. Only string 2, fret 3, sounds at tick 144, as 28 + 3 = 31.
    EXPECT_EQ(sonsMidi({cabecalho()}, baixo), (std::vector<Som>{{144, 192, 31, -1, 127}}));
    const MusicaImpl solo(musica({cabecalho()}, {baixo}), 0, 0);
    // In the solo, the same note is fret 3 on solo string 0, the bass's lowest string.
    EXPECT_EQ(notasSolo(solo), (std::vector<Som>{{144, 192, 3, 0, 127}}));
}

TEST(ConversaoGP, ChannelSettingsStayWithinMidiRange) {
    Track t;
    t.porta = 2;
    t.canal = 3; // record 18
    t.compassos = {{batida(0)}};
    MusicaGP4 m = musica({cabecalho()}, {t, Track()});
    // Channel records are numbered (port - 1) * 16 + (channel - 1), so port 2, channel 3 gives 16
    // + 2 = 18.
    std::vector<CanalGP4> canais = m.getCanais();
    canais[18].setInstrumento(200);
    canais[18].setVolume(16);
    canais[18].setBalanco(-1);
    canais[18].setChorus(3);
    m.setCanais(canais);

    const MusicaImpl midi(m, 0, 1);
    const ITrilhaMIDI& trilha = *midi.getTrilha(0);
    // The track reports the channel 0-based, 3 - 1 = 2, with no port added.
    EXPECT_EQ(trilha.getCanal(), 2);
    EXPECT_EQ(trilha.getPrograma(), 127);
    EXPECT_EQ(trilha.getVolume(), 16);
    struct Ajuste {
        int status, data1, data2;
    } esperados[] = {{0xC0, 127, 0}, {0xB0, 7, 127}, {0xB0, 10, 0}, {0xB0, 93, 24},
                     {0xB0, 91, 0},  {0xB0, 92, 0},  {0xB0, 95, 0}, {0xE0, 0, 64}};
    // Eight setup events at tick 0: program, volume (7), pan (10), chorus (93), then controllers
    // 91, 92 and 95, and a centred pitch bend. Sent values stay in 0..127. Program 200 sends 127,
    // volume 16 sends 127, balance -1 sends 0 and chorus 3 sends 24, while getVolume still reports
    // 16.
    ASSERT_EQ(trilha.getQuantidadeEventos(), 8);
    for (int i = 0; i < 8; ++i) {
        const IEventoMIDI* e = trilha.getEvento(i);
        EXPECT_EQ(e->getInstante(), 0);
        EXPECT_EQ(e->getStatus(), esperados[i].status) << i;
        EXPECT_EQ(e->getData1(), esperados[i].data1) << i;
        EXPECT_EQ(e->getData2(), esperados[i].data2) << i;
    }
    // Indexes past the eight events, or below 0, give nullptr.
    EXPECT_EQ(trilha.getEvento(8), nullptr);
    EXPECT_EQ(trilha.getEvento(-1), nullptr);

    // The chosen track's instrument reads the same record through the same port and channel.
    const MusicaImpl escolhida(m, 0, 0);
    EXPECT_EQ(escolhida.getInstrumento()->getSom(), 127);
    EXPECT_EQ(escolhida.getInstrumento()->getVolume(), 16);
}

TEST(ConversaoGP, ATrackOnTheAccompanimentsChannelMovesToAFreeOne) {
    struct Caso {
        const char* nome;
        std::vector<int> canais; // counted from 1; the last track is the chosen one
        std::vector<int> esperados;
    } casos[] = {
        {"alone", {16, 1}, {0}},
        {"to the lowest free channel", {1, 2, 16, 3}, {0, 1, 2}},
        {"never the drums' channel",
         {10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 1},
         {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10}},
        {"every channel taken: shares the one below",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 1},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 14}},
    };
    // Only the track on channel 16 moves. The chosen track's channel does not count as taken, so
    // the lone track gets channel 0 although the chosen track is on 1. Index 9 (channel 10) is
    // never given. With every other channel taken, the track gets 14, the one below 15.
    for (auto& c : casos) {
        std::vector<Track> tracks;
        for (int canal : c.canais) {
            Track t;
            t.canal = canal;
            tracks.push_back(t);
        }
        const MusicaGP4 m = musica({}, tracks);
        // One 0-based entry for each track except the chosen last one.
        EXPECT_EQ(ConverterGP4::getCanaisTrilhas(m, static_cast<int>(tracks.size()) - 1), c.esperados)
            << c.nome;
    }
}

TEST(ConversaoGP, TheSoloKeepsExactTicksAndTheFretsTheNeckHas) {
    struct Caso {
        const char* nome;
        std::vector<int> afinacao;
        int trastes;
        std::vector<BatidaGP4> batidas;
        std::vector<Som> sons; // start, end, fret, solo string, intensity
    } casos[] = {
        {"high frets on a 24-fret neck",
         {64, 59, 55, 50, 45, 40},
         24,
         {batida(0, {nota(5, 14)}), batida(0, {nota(0, 24)}), batida(0, {nota(0, 26)})},
         {{0, 48, 14, 5, 127}, {48, 96, 24, 0, 127}, {96, 144, 14, 0, 127}}},
        {"an octave lower past a 12-fret neck",
         {64, 59, 55, 50, 45, 40},
         12,
         {batida(0, {nota(5, 14)}), batida(0, {nota(5, 12)})},
         {{0, 48, 2, 5, 127}, {48, 96, 12, 5, 127}}},
        {"triplets start where they sound",
         {64, 59, 55, 50, 45, 40},
         24,
         {batida(1, {}, false, 3), batida(1, {nota(2, 1)}, false, 3), batida(1, {nota(2, 2)}, false, 3)},
         {{16, 32, 1, 2, 127}, {32, 48, 2, 2, 127}}},
        {"a four-string bass counts from its lowest string",
         {43, 38, 33, 28},
         24,
         {batida(0, {nota(5, 1), nota(2, 3)})},
         {{0, 48, 1, 3, 127}, {0, 48, 3, 0, 127}}},
        {"a seven-string guitar",
         {64, 59, 55, 50, 45, 40, 35},
         24,
         {batida(0, {nota(-1, 2)})},
         {{0, 48, 2, 0, 127}}},
    };
    // Worked: on a 24-fret neck, fret 26 is played an octave lower at 14, and past a 12-fret neck
    // fret 14 becomes 2. The bass's strings 5 and 2 become solo strings 3 and 0, and the
    // seven-string's string -1 becomes solo string 0.
    for (auto& c : casos) {
        Track t;
        t.afinacao = c.afinacao;
        t.trastes = c.trastes;
        t.compassos = {c.batidas};
        const MusicaImpl m(musica({cabecalho()}, {t}), 0, 0);
        EXPECT_EQ(notasSolo(m), c.sons) << c.nome;
        // The instrument keeps as many strings as the tuning, seven included.
        EXPECT_EQ(m.getInstrumento()->getNumeroCordas(), static_cast<int>(c.afinacao.size()));
    }
}

TEST(ConversaoGP, TheSongsPartsAndItsTexts) {
    Track t;
    // Capo 2 raises each string of the tuning by 2, so 40..64 become 42..66.
    t.capo = 2;
    t.compassos = {{batida(0)}};
    MusicaGP4 m = musica({cabecalho(6, 8)}, {t});
    m.setTitulo("Song");
    m.setAutor("Author");
    m.setAutorTablatura("Tabber");
    m.setArtista("Band");
    m.setInstrucoes("Slow");
    m.setObservacoes("one\ntwo\n");
    m.setAndamento(96);
    m.setTonalidade(-1);
    LetraGP4 letra;
    letra.setLinhas({"ab", "", "cd", "", ""});
    m.setLetra(letra);
    const MusicaImpl impl(m, 0, 0);
    // Title and author each join two parts with a slash between spaces, so a title with an empty
    // second part ends in the separator. The comment joins instructions and notes with a blank
    // line between them.
    EXPECT_EQ(impl.getTitulo(), "Song / ");
    EXPECT_EQ(impl.getAutor(), "Author / Tabber");
    EXPECT_EQ(impl.getInterprete(), "Band");
    EXPECT_EQ(impl.getComentario(), "Slow\n\none\ntwo\n");
    EXPECT_EQ(impl.getTextoAdicional(), "unknown");
    // Key -1, one flat, is named F.
    EXPECT_EQ(impl.getTonalidade(), "F");
    EXPECT_EQ(impl.getLetra(), "ab\ncd") << "lyric lines one below the other";
    // A 6/8 measure gives 3 beats and 6 * 24 = 144 ticks.
    EXPECT_EQ(impl.getBatidasCompasso(), 3);
    EXPECT_EQ(impl.getAcordesCompasso(), 3);
    EXPECT_EQ(impl.getDuracaoTicks(), 144);
    ASSERT_EQ(impl.getQuantidadeAndamentos(), 1);
    EXPECT_EQ(impl.getAndamento(0)->getInstante(), 0);
    EXPECT_EQ(impl.getAndamento(0)->getAndamento(), 96);
    EXPECT_EQ(impl.getQuantidadePadroes(), 0);
    EXPECT_EQ(impl.getQuantidadeMarcacoes(), 0);
    EXPECT_EQ(impl.getQuantidadeTrilhas(), 0);
    EXPECT_EQ(impl.getInstrumento()->getAfinacao(), (std::vector<int>{42, 47, 52, 57, 61, 66}));
    EXPECT_EQ(impl.getInstrumento()->getNumeroCasas(), 24);
    EXPECT_EQ(impl.getInstrumento()->getDistancia(), 4);

    // Keys run from -7 (Cb) to 7 (C#), and 8 is refused as an invalid file. In a one-track song, a
    // chosen index of 1 or -1 is out of bounds.
    for (auto [tonalidade, nome] : {std::pair{-7, "Cb"}, {0, "C"}, {6, "F#"}, {7, "C#"}}) {
        m.setTonalidade(tonalidade);
        EXPECT_EQ(MusicaImpl(m, 0, 0).getTonalidade(), nome);
    }
    m.setTonalidade(8);
    EXPECT_THROW(MusicaImpl(m, 0, 0), InvalidFileException);
    m.setTonalidade(0);
    EXPECT_THROW(MusicaImpl(m, 0, 1), OutOfBoundsException);
    EXPECT_THROW(MusicaImpl(m, 0, -1), OutOfBoundsException);
    // Expected beats per measure over a quarter-note denominator: numerators 4 and 2 give 4, while
    // 3, 12 and 5 give 3.
    for (auto [numerador, batidas] : {std::pair{4, 4}, {2, 4}, {3, 3}, {12, 3}, {5, 3}}) {
        EXPECT_EQ(ConverterGP4::getBatidasCompasso(musica({cabecalho(numerador, 4)}, {})), batidas)
            << numerador;
    }
}

TEST(ConversaoGP, ChordsComeFromTheFirstTracksDiagramsTheFirstStringFirst) {
    AcordeGP4 c;
    c.setNome("C");
    c.setTrastes({-1, 3, 2, 0, 1, 0}); // as read: the lowest string first
    BatidaGP4 comAcorde = batida(0, {nota(4, 1)});
    comAcorde.setAcorde(c);
    Track guitarra;
    guitarra.compassos = {{comAcorde, pausa(0), batida(0)}};
    Track baixo;
    baixo.afinacao = {43, 38, 33, 28};
    baixo.compassos = {{comAcorde}};
    Track semAcordes;
    semAcordes.compassos = {{batida(0)}};

    const MusicaImpl m(musica({cabecalho()}, {guitarra, baixo}), 0, 1);
    ASSERT_EQ(m.getQuantidadeAcordes(), 1);
    const IEventoAcorde* acorde = m.getAcorde(0);
    EXPECT_EQ(acorde->getNome(), "C");
    ASSERT_EQ(acorde->getNumeroCordas(), 6);
    // Read lowest string first and reported first string first, so {-1,3,2,0,1,0} reverses to
    // {0,1,0,2,3,-1}. Every finger reads 0 and every string value -1.
    const std::vector<int> esperado = {0, 1, 0, 2, 3, -1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(acorde->getCasa(i), esperado[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(acorde->getDedo(i), 0);
        EXPECT_EQ(acorde->getValorCorda(i), -1);
    }
    // Here, out-of-range strings give -1 instead of throwing, and out-of-range chord indexes give
    // nullptr.
    EXPECT_EQ(acorde->getCasa(6), -1);
    EXPECT_EQ(acorde->getCasa(-1), -1);
    EXPECT_EQ(m.getAcorde(1), nullptr);
    EXPECT_EQ(m.getAcorde(-1), nullptr);
    // Chords come from track 0 even though track 1 is the chosen one.
    EXPECT_EQ(m.getTrilhaAcordes(), 0);

    // A four-string first track: one entry per string it has.
    const MusicaImpl b(musica({cabecalho()}, {baixo, guitarra}), 0, 1);
    ASSERT_EQ(b.getQuantidadeAcordes(), 1);
    ASSERT_EQ(b.getAcorde(0)->getNumeroCordas(), 4);
    // A four-string first track keeps the first four entries of the reversed list, {0,1,0,2}, so
    // string 3 reads 2.
    EXPECT_EQ(b.getAcorde(0)->getCasa(3), 2);

    // A first track without diagrams gives no chords, whatever the others have.
    const MusicaImpl nenhum(musica({cabecalho()}, {semAcordes, guitarra}), 0, 1);
    EXPECT_EQ(nenhum.getQuantidadeAcordes(), 0);
    // With no diagrams in track 0, the chord track index is -1.
    EXPECT_EQ(nenhum.getTrilhaAcordes(), -1);
}

TEST(ConversaoGP, MidiTracksFollowTheSongWithoutTheChosenOne) {
    Track a, b, c;
    a.nome = "A";
    b.nome = "B";
    c.nome = "C";
    a.compassos = {{batida(0, {nota(5, 0)})}};
    b.compassos = {{batida(0, {nota(5, 1)})}};
    c.compassos = {{batida(0, {nota(5, 2)})}};
    const MusicaImpl m(musica({cabecalho()}, {a, b, c}), 0, 1);
    // The chosen track B is left out, so MIDI tracks and their names run A, C. Index 2 gives an
    // empty name and nullptr.
    ASSERT_EQ(m.getQuantidadeTrilhas(), 2);
    EXPECT_EQ(m.getQuantidadeNomesTrilhas(), 2);
    EXPECT_EQ(m.getNomeTrilha(0), "A");
    EXPECT_EQ(m.getNomeTrilha(1), "C");
    EXPECT_EQ(m.getNomeTrilha(2), "");
    EXPECT_EQ(m.getTrilha(2), nullptr);
    // C's fret 2 on string 5 sounds 64 + 2 = 66, while B's fret 1 goes to the solo on string 5.
    EXPECT_EQ(notasMidi(*m.getTrilha(1)), (std::vector<Som>{{0, 48, 66, -1, 127}}));
    EXPECT_EQ(notasSolo(m), (std::vector<Som>{{0, 48, 1, 5, 127}}));
    EXPECT_TRUE(m.getSinalizador());
}
