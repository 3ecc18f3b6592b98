/*
 * Builds the four-bar test song. It loads English, takes the "Pop Rock" rhythm's "Groove" pattern
 * from the program's shipped rhythm file, and inserts that pattern, the tempo, one chord shape per
 * bar and a two-line lyric into a new Musica. The static tables of shapes, chord notes and guitar
 * are built once, on first use.
 */
#include "MusicaQuatroCompassos.h"

#include <stdexcept>

#include "TestPaths.h"
#include "TestSupport.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "instruments/GerenciadorRitmos.h"
#include "instruments/Ritmo.h"

namespace {

// Fills the places marked x in the shapes listed below.
constexpr int X = -1;

struct Forma {
    const char* nome;
    std::vector<int> casas;
    std::vector<int> dedos;
};

// x32010, 320003, x02210 and the barre 133211.
const std::vector<Forma>& formas() {
    static const std::vector<Forma> f = {
        {"C", {X, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0}},
        {"G", {3, 2, 0, 0, 0, 3}, {2, 1, 0, 0, 0, 3}},
        {"Am", {X, 0, 2, 2, 1, 0}, {6, 0, 2, 3, 1, 0}},
        {"F", {1, 3, 3, 2, 1, 1}, {1, 3, 4, 2, 1, 1}},
    };
    return f;
}

} // namespace

const std::vector<MusicaQuatroCompassos::Acorde>& MusicaQuatroCompassos::acordes() {
    // C: C3 E3 G3 C4; G: G2 D3 G3 B3 (the thumb takes the lowest string, the second is skipped);
    // Am: A2 E3 A3 C4; F: F2 F3 A3 C4.
    static const std::vector<Acorde> a = {
        {"C", {48, 52, 55, 60}}, {"G", {43, 50, 55, 59}}, {"Am", {45, 52, 57, 60}}, {"F", {41, 53, 57, 60}}};
    return a;
}

const InstrumentoCordas& MusicaQuatroCompassos::violao() {
    static const InstrumentoCordas v("Viol\xE3o", "", 6, 12, 4, 24, {40, 45, 50, 55, 59, 64}, true);
    return v;
}

MusicaQuatroCompassos::MusicaQuatroCompassos() {
    TestSupport::usarIdioma("English");
    // Reads the program's shipped rhythm file; a missing "Pop Rock" or "Groove" throws instead of
    // building a song with no strum.
    GerenciadorRitmos ritmos(TestPaths::programa("ritmos.xml"));
    if (!ritmos.setRitmoPorNome("Pop Rock")) {
        throw std::runtime_error("the shipped rhythm base has no Pop Rock");
    }
    const Padrao* groove = ritmos.getRitmoAtual()->getPadraoPorNome("Groove");
    if (!groove) {
        throw std::runtime_error("Pop Rock has no Groove");
    }
    musica_ = std::make_unique<Musica>();
    Musica& m = *musica_;
    m.getSequenciaPadroes().inserir(Instante(1), *groove);
    m.getSequenciaAndamentos().inserir(Instante(1), andamento);
    for (int c = 0; c < compassos; ++c) {
        const Forma& forma = formas()[c];
        PosicaoHarmonicaInstrumentoCordas posicao(forma.nome, forma.casas, forma.dedos);
        // Bar c starts at beat c * 4 + 1, so the chords land at beats 1, 5, 9 and 13.
        m.getSequenciaAcordes().inserir(Instante(c * 4 + 1), &posicao);
    }
    Letra letra;
    letra.setLinhaAcordes(0, "C       G");
    letra.setLinha(1, "Let it ring");
    // The marks sit at ticks 0 and 2 * 192 = 384, the first beats of bars 1 and 3.
    letra.distribuirMarcacoes({EventoMarcacaoLetra(0, 0, 3, 0), EventoMarcacaoLetra(2 * ticksCompasso, 4, 2, 0)});
    m.setLetra(letra);
    m.setInstanteFim(Instante(compassos * 4));
}
