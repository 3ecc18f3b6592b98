/*
 * Tests a song that holds text fields, key and bar settings, chord, pattern, tempo and solo
 * sequences, lyrics, a MIDI track list and a solo being edited. The song forwards changes to its
 * own listeners and sets a modified flag. Each setter reports a fixed kind number. Edits made
 * inside a part reach the song's listeners because the song listens to each part. Copies and
 * assignments must therefore hook the song to its new parts and drop any other listeners those
 * parts had. SetUp selects the English language before each test, and OuvinteGravador records the
 * kinds heard, in order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OuvinteGravador.h"
#include "TestSupport.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "instruments/GerenciadorRitmos.h"
#include "song/EventoSoloOn.h"
#include "song/Musica.h"
#include "song/Trilha.h"

namespace {

using Tipos = std::vector<int>;
using Textos = std::vector<std::string>;

// One voicing per chord name, so that chords of one name are the same voicing.
PosicaoHarmonicaInstrumentoCordas voicing(const std::string& nome) {
    // Each name maps to one fixed key, so chords of the same name build equal voicings. at()
    // throws for any name not listed.
    static const std::map<std::string, int64_t> chaves = {
        {"C", 0x0000'0000'0001'2320LL}, {"G", 0x0000'0000'0300'0023LL}, {"G7", 0x0000'0000'1000'0023LL},
        {"Am", 0x0000'0000'0012'2100LL}};
    return PosicaoHarmonicaInstrumentoCordas(nome, chaves.at(nome));
}

void acordeEm(Musica& m, int instante, const std::string& nome) {
    PosicaoHarmonicaInstrumentoCordas v = voicing(nome);
    // v dies when this returns, and later reads of the chord in these tests rely on the sequence
    // holding its own copy.
    m.getSequenciaAcordes().inserir(instante, &v);
}

// The notifier of a part the song hands out as its plain type.
Notificador& notificadorDe(Musica::SequenciaAcordes& parte) {
    // The song hands out the chord sequence as its plain type. The reference dynamic_cast throws
    // std::bad_cast if the part is not a NotificadorAlteracao, which fails the test.
    return *dynamic_cast<NotificadorAlteracao&>(parte).getNotificador();
}

ColecaoEventoSolo soloDeUmaNota() {
    ColecaoEventoSolo s;
    s.adicionarEvento(std::make_unique<EventoSoloOn>(3, 5, 0, 1, 100));
    return s;
}

class MusicaTest : public testing::Test {
protected:
    // A new song takes its first pattern from the shipped rhythm base.
    void SetUp() override { TestSupport::usarIdioma("English"); }
};

} // namespace

TEST_F(MusicaTest, NewSongHasItsDefaultsAndTheRhythmBasesFirstPattern) {
    GerenciadorRitmos& ritmos = GerenciadorRitmos::getInstance();
    // The pattern is copied from rhythm 0 before the manager is switched to rhythm 1.
    const Padrao primeiro = *ritmos.getRitmo(0)->getPadrao(0);
    ritmos.setRitmo(1);

    Musica m;
    // Building the song switched the shared manager back to rhythm 0.
    EXPECT_EQ(ritmos.getIndiceRitmoAtual(), 0);
    EXPECT_EQ(m.getTonalidade(), "C");
    EXPECT_EQ(m.getBatidasCompasso(), 4);
    EXPECT_EQ(m.getAcordesCompasso(), 4);
    EXPECT_EQ(m.getVolumeMusica(), 100);
    // With the default 4 slots a bar, the end is the last slot of the first bar.
    EXPECT_EQ(m.getInstanteFim(), Instante(4));
    EXPECT_EQ(m.getNome(), "");
    EXPECT_EQ(m.getCopyright(), "");
    ASSERT_EQ(m.getSequenciaAndamentos().getTamanho(), 1);
    // Sequences are read from slot 1: one tempo of 120 and one pattern equal to rhythm 0's first.
    EXPECT_EQ(m.getSequenciaAndamentos().getElemento(1), 120);
    ASSERT_EQ(m.getSequenciaPadroes().getTamanho(), 1);
    EXPECT_EQ(m.getSequenciaPadroes().getElemento(1), primeiro);
    EXPECT_EQ(m.getSequenciaPadroes().getElemento(1).getNome(), primeiro.getNome());
    EXPECT_TRUE(m.getSequenciaAcordes().isVazia());
    EXPECT_TRUE(m.getSequenciaSolos().isVazia());
    EXPECT_EQ(m.getLetra().getNumLinhas(), 0);
    EXPECT_EQ(m.getMidi().getNumTrilhas(), 0);
    EXPECT_EQ(m.getSoloEdicao().getNumEventos(), 0);
    EXPECT_FALSE(m.isAlterada());
    EXPECT_TRUE(m.getNotificador()->getListeners().empty());
}

// Setters that pass the current value (an empty name, key C, volume 100) still report and set the
// flag. As listed, text fields report 0, key and bar settings 1, volume, end and the part setters
// 2, and the lyrics 3.
TEST_F(MusicaTest, EverySetterReportsItsKindAndMarksTheSongModifiedEvenForTheSameValue) {
    const Musica referencia;
    struct Caso {
        const char* setter;
        std::function<void(Musica&)> fazer;
        int tipo;
    } casos[] = {
        {"setNome", [](Musica& m) { m.setNome(""); }, 0},
        {"setAutor", [](Musica& m) { m.setAutor("Autor"); }, 0},
        {"setInterprete", [](Musica& m) { m.setInterprete("Int\xE9rprete"); }, 0},
        {"setComentario", [](Musica& m) { m.setComentario("c"); }, 0},
        {"setCopyright", [](Musica& m) { m.setCopyright("(c)"); }, 0},
        {"setTonalidade", [](Musica& m) { m.setTonalidade("C"); }, 1},
        {"setBatidasCompasso", [](Musica& m) { m.setBatidasCompasso(3); }, 1},
        {"setAcordesCompasso", [](Musica& m) { m.setAcordesCompasso(6); }, 1},
        {"setVolumeMusica", [](Musica& m) { m.setVolumeMusica(100); }, 2},
        {"setInstanteFim", [](Musica& m) { m.setInstanteFim(16); }, 2},
        {"setSequenciaAcordes", [](Musica& m) { m.setSequenciaAcordes(Musica::SequenciaAcordes()); }, 2},
        {"setSequenciaPadroes", [](Musica& m) { m.setSequenciaPadroes(Musica::SequenciaPadroes()); }, 2},
        {"setSequenciaAndamentos", [](Musica& m) { m.setSequenciaAndamentos(Musica::SequenciaAndamentos()); }, 2},
        {"setSequenciaSolos", [](Musica& m) { m.setSequenciaSolos(Musica::SequenciaSolos()); }, 2},
        {"setMidi", [](Musica& m) { m.setMidi(MusicaMidi()); }, 2},
        {"setSoloEdicao", [](Musica& m) { m.setSoloEdicao(ColecaoEventoSolo()); }, 2},
        {"setLetra", [](Musica& m) { m.setLetra(Letra()); }, 3},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.setter);
        // Each case starts from a copy of an untouched reference, so the listener list and the
        // flag start empty.
        Musica m(referencia);
        OuvinteGravador ouvinte;
        m.getNotificador()->addListener(&ouvinte);
        caso.fazer(m);
        EXPECT_EQ(ouvinte.tipos, Tipos{caso.tipo});
        EXPECT_TRUE(m.isAlterada());
    }
}

TEST_F(MusicaTest, ChangesInsideThePartsReachTheSongsListenersWithThePartsKind) {
    struct Caso {
        const char* parte;
        std::function<void(Musica&)> fazer;
        Tipos tipos;
    } casos[] = {
        {"chord inserted", [](Musica& m) { acordeEm(m, 1, "C"); }, {2}},
        {"pattern removed", [](Musica& m) { m.getSequenciaPadroes().remover(1); }, {2}},
        {"tempo inserted", [](Musica& m) { m.getSequenciaAndamentos().inserir(5, 90); }, {2}},
        {"solo inserted", [](Musica& m) { m.getSequenciaSolos().inserir(PeriodoInstante(1, 4), soloDeUmaNota()); },
         {2}},
        {"lyric line edited", [](Musica& m) { m.getLetra().setLinha(1, "la"); }, {3}},
        {"lyric lines removed", [](Musica& m) { m.getLetra().removerLinha(0); }, {2}},
        {"marks replaced", [](Musica& m) { m.getLetra().setMarcacoes({}); }, {2}},
        {"track added", [](Musica& m) { m.getMidi().addTrilha(std::make_unique<Trilha>()); }, {2}},
        // The song hears the solo being edited only once it was given one.
        {"edited solo, never set", [](Musica& m) { m.getSoloEdicao().notificar(2); }, {}},
        {"edited solo, set", [](Musica& m) {
             // setSoloEdicao reports 2 itself and starts listening to the stored solo, so the 3
             // notified next reaches the song. A default edited solo reaches nobody.
             m.setSoloEdicao(soloDeUmaNota());
             m.getSoloEdicao().notificar(3);
         }, {2, 3}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.parte);
        Musica m;
        OuvinteGravador ouvinte;
        m.getNotificador()->addListener(&ouvinte);
        caso.fazer(m);
        // The song passes each part's kind on unchanged: a lyric line edit gives 3, while removing
        // lines, replacing marks and the other part edits give 2.
        EXPECT_EQ(ouvinte.tipos, caso.tipos);
        // The flag is set exactly when a change was heard.
        EXPECT_EQ(m.isAlterada(), !caso.tipos.empty());
    }
}

TEST_F(MusicaTest, ACopyHasTheContentAndFlagItsPartsReportToItAndItHasNoListenersNorEditedSolo) {
    Musica origem;
    OuvinteGravador ouvinteOrigem;
    origem.getNotificador()->addListener(&ouvinteOrigem);
    origem.setNome("Asa Branca");
    origem.setTonalidade("G");
    origem.setAcordesCompasso(8);
    acordeEm(origem, 1, "G");
    origem.getLetra().setLinha(1, "Quando olhei a terra ardendo");
    origem.getMidi().addTrilha(std::make_unique<Trilha>());
    origem.getSequenciaSolos().inserir(PeriodoInstante(2, 3), soloDeUmaNota());
    origem.setSoloEdicao(soloDeUmaNota());
    ouvinteOrigem.tipos.clear();

    Musica copia(origem);
    EXPECT_EQ(copia.getNome(), "Asa Branca");
    EXPECT_EQ(copia.getTonalidade(), "G");
    EXPECT_EQ(copia.getAcordesCompasso(), 8);
    // The modified flag is copied from the source, which its setters had set.
    EXPECT_TRUE(copia.isAlterada());
    EXPECT_EQ(copia.getNomesAcordes(), Textos{"G"});
    // The copy holds its own chord object, not the source's.
    EXPECT_NE(copia.getSequenciaAcordes().getElemento(1), origem.getSequenciaAcordes().getElemento(1));
    EXPECT_EQ(copia.getLetra().getTextoLetra(), "Quando olhei a terra ardendo");
    EXPECT_EQ(copia.getMidi().getNumTrilhas(), 1);
    EXPECT_EQ(copia.getSequenciaSolos().getTamanho(), 1);
    EXPECT_EQ(copia.getSequenciaPadroes().getElementos(), origem.getSequenciaPadroes().getElementos());
    // The edited solo is not copied: the source's one-note solo becomes an empty one here.
    EXPECT_EQ(copia.getSoloEdicao().getNumEventos(), 0);
    EXPECT_TRUE(copia.getNotificador()->getListeners().empty());

    OuvinteGravador ouvinteCopia;
    copia.getNotificador()->addListener(&ouvinteCopia);
    acordeEm(copia, 5, "C");
    copia.getLetra().setLinha(3, "eu perguntei");
    copia.getMidi().removerTrilha(0);
    // Edits on the copy reach only the copy's listener, in order: 2 for the chord, 3 for the lyric
    // line, 2 for the removed track. The source hears nothing and keeps its own chord and track.
    EXPECT_EQ(ouvinteCopia.tipos, (Tipos{2, 3, 2}));
    EXPECT_TRUE(ouvinteOrigem.tipos.empty());
    EXPECT_EQ(origem.getSequenciaAcordes().getTamanho(), 1);
    EXPECT_EQ(origem.getMidi().getNumTrilhas(), 1);
}

TEST_F(MusicaTest, AssignmentKeepsTheTargetsListenersAndEditedSoloAndMakesTheSongItsPartsOnlyListener) {
    Musica origem;
    origem.setNome("Origem");
    // Clears the source's flag, so the assignment below can show that the flag comes from the
    // source.
    origem.limparAlterada();

    Musica alvo;
    OuvinteGravador ouvinteAlvo;
    alvo.getNotificador()->addListener(&ouvinteAlvo);
    alvo.setSoloEdicao(soloDeUmaNota());
    OuvinteGravador intruso;
    // A stray listener on the target's chord part, which the assignment must drop.
    notificadorDe(alvo.getSequenciaAcordes()).addListener(&intruso);
    ouvinteAlvo.tipos.clear();

    alvo = origem;
    EXPECT_EQ(alvo.getNome(), "Origem");
    EXPECT_FALSE(alvo.isAlterada()); // the flag is the source's
    EXPECT_TRUE(ouvinteAlvo.tipos.empty());
    EXPECT_EQ(alvo.getNotificador()->getListeners(), std::vector<AlteracaoListener*>{&ouvinteAlvo});
    // The target keeps its own one-note edited solo rather than taking the source's empty one.
    EXPECT_EQ(alvo.getSoloEdicao().getNumEventos(), 1);

    // Each part has the song as its one listener again.
    const std::vector<AlteracaoListener*> soAMusica{&alvo};
    EXPECT_EQ(notificadorDe(alvo.getSequenciaAcordes()).getListeners(), soAMusica);
    EXPECT_EQ(alvo.getLetra().getNotificador()->getListeners(), soAMusica);
    acordeEm(alvo, 1, "C");
    // The chord insertion reaches the target's listener once, through the song, and no longer
    // reaches the stray listener.
    EXPECT_TRUE(intruso.tipos.empty());
    EXPECT_EQ(ouvinteAlvo.tipos, Tipos{2});

    Musica& mesma = alvo;
    // Self-assignment keeps everything, including the chord added after the first assignment.
    alvo = mesma;
    EXPECT_EQ(alvo.getNome(), "Origem");
    EXPECT_EQ(alvo.getNomesAcordes(), Textos{"C"});
}

TEST_F(MusicaTest, PartSettersStoreCopiesAndKeepTheSongListeningOnce) {
    Musica m;
    Musica::SequenciaAndamentos andamentos;
    andamentos.inserir(1, 90);
    andamentos.inserir(9, 140);
    m.setSequenciaAndamentos(andamentos);
    // Later inserts into the local sequence do not reach the stored copy, which keeps 2 tempos.
    andamentos.inserir(13, 60);
    EXPECT_EQ(m.getSequenciaAndamentos().getTamanho(), 2);

    Letra letra;
    letra.setLinha(0, "Am");
    m.setLetra(letra);
    EXPECT_EQ(m.getLetra().getNomesAcordes(), Textos{"Am"});
    EXPECT_EQ(m.getLetra().getNotificador()->getListeners(), std::vector<AlteracaoListener*>{&m});

    MusicaMidi midi;
    Trilha trilha;
    midi.addTrilha(&trilha);
    m.setMidi(midi);
    // setMidi copies every track: the stored track is a new object with the same id.
    EXPECT_NE(m.getMidi().getTrilha(0), midi.getTrilha(0));
    EXPECT_EQ(m.getMidi().getTrilha(0)->getId(), trilha.getId());

    OuvinteGravador ouvinte;
    m.getNotificador()->addListener(&ouvinte);
    m.getSequenciaAndamentos().inserir(5, 100);
    m.getLetra().setLinha(0, "C");
    // One entry per edit shows the song listens to each new part exactly once.
    EXPECT_EQ(ouvinte.tipos, (Tipos{2, 3}));
}

TEST_F(MusicaTest, ClearingTheModifiedFlagTellsNobody) {
    Musica m;
    OuvinteGravador ouvinte;
    m.getNotificador()->addListener(&ouvinte);
    m.setNome("x");
    // limparAlterada clears the flag without reporting, so only setNome's 0 was heard.
    m.limparAlterada();
    EXPECT_FALSE(m.isAlterada());
    EXPECT_EQ(ouvinte.tipos, Tipos{0});

    // A disabled notifier tells nobody, but the song still counts as modified.
    m.getNotificador()->setHabilitado(false);
    m.setAutor("y");
    EXPECT_TRUE(m.isAlterada());
    EXPECT_EQ(ouvinte.tipos, Tipos{0});
}

TEST_F(MusicaTest, EndSlotIsTheLastSlotOfTheBarHoldingTheLatestUsedSlot) {
    struct Caso {
        const char* nome;
        int acordesCompasso;
        std::vector<int> acordes;
        std::vector<PeriodoInstante> solos;
        int ultimoAndamento;
        int fim;
    } casos[] = {
        {"last chord at 6", 4, {1, 6}, {}, 1, 8},
        {"last chord at a bar's end", 4, {8}, {}, 1, 8},
        {"last chord at a bar's start", 4, {9}, {}, 1, 12},
        {"a solo ends later", 4, {1, 6}, {PeriodoInstante(3, 10)}, 1, 12},
        {"eight slots a bar, last tempo at 9", 8, {}, {}, 9, 16},
        {"only the first slot", 4, {}, {}, 1, 4},
        {"three slots a bar", 3, {7}, {}, 1, 9},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Musica m;
        m.setAcordesCompasso(caso.acordesCompasso);
        for (int a : caso.acordes) {
            acordeEm(m, a, "C");
        }
        for (const PeriodoInstante& p : caso.solos) {
            m.getSequenciaSolos().inserir(p, ColecaoEventoSolo());
        }
        m.getSequenciaAndamentos().inserir(caso.ultimoAndamento, 100);
        OuvinteGravador ouvinte;
        m.getNotificador()->addListener(&ouvinte);
        // Takes the latest used slot among chords, solo ends and tempos, then rounds up to the end
        // of its bar. With 4 slots a bar: 6 gives 8, 8 stays 8, 9 gives 12, and a solo ending at
        // 10 gives 12. With 8 a bar, a tempo at 9 gives 16. With 3 a bar, 7 gives 9.
        m.ajustarInstanteFim();
        EXPECT_EQ(m.getInstanteFim(), Instante(caso.fim));
        // Adjusting the end reports nothing, unlike setInstanteFim.
        EXPECT_TRUE(ouvinte.tipos.empty());
    }
}

TEST_F(MusicaTest, EndSlotOfAnEmptySongIsZeroAndBarsWithoutSlotsDoNotHang) {
    Musica vazia;
    vazia.setSequenciaPadroes(Musica::SequenciaPadroes());
    vazia.setSequenciaAndamentos(Musica::SequenciaAndamentos());
    // With the patterns and tempos cleared, no slot is used, so the end is 0.
    vazia.ajustarInstanteFim();
    EXPECT_EQ(vazia.getInstanteFim(), Instante(0));

    // A bar of no slots (a damaged value) has no end to round to: the end is the last used slot.
    Musica semCompasso;
    semCompasso.setAcordesCompasso(0);
    acordeEm(semCompasso, 7, "G");
    semCompasso.ajustarInstanteFim();
    EXPECT_EQ(semCompasso.getInstanteFim(), Instante(7));
}

TEST_F(MusicaTest, DistinctChordsAreTheFirstOfEachVoicingAndNamesListEveryChord) {
    Musica m;
    const Textos nomes{"C", "G", "C", "G7", "G"};
    for (size_t i = 0; i < nomes.size(); ++i) {
        // Chords go in slots 1 to 5 in the order C, G, C, G7, G.
        acordeEm(m, static_cast<int>(i) + 1, nomes[i]);
    }
    // Keeps the first chord of each distinct voicing, in order of appearance, so the five chords
    // give C, G and G7.
    const ColecaoPtr<PosicaoHarmonica> distintos = m.getAcordesDistintos();
    Textos distintosNomes;
    for (int i = 0; i < distintos.size(); ++i) {
        distintosNomes.push_back(distintos.getElement(i)->getNome());
        // Each distinct entry is a different object from the sequence's chord at the same
        // position.
        EXPECT_NE(distintos.getElement(i), m.getSequenciaAcordes().getElementoPosicao(i));
    }
    EXPECT_EQ(distintosNomes, (Textos{"C", "G", "G7"}));
    // getNomesAcordes lists every chord's name in slot order, repeats included.
    EXPECT_EQ(m.getNomesAcordes(), nomes);
    // A new song has no chords, so there are no distinct ones.
    EXPECT_TRUE(Musica().getAcordesDistintos().size() == 0);
}
