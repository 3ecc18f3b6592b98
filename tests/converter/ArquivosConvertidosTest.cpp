/*
 * Checks every Guitar Pro file in the shared test data against its own conversion, converting each
 * file once per track with that track as the solo and the others as MIDI tracks. arquivosGP lists
 * the files in a fixed order. notasTocadas counts the notes the song holds in one measure, and
 * inicios collects the note starts the converter produced for one track. The test compares the two
 * for each measure in playing order, using the tick spans from ConverterGP4::desdobrarCompassos.
 * It also checks that each measure of the files named pgp- is filled exactly to its time
 * signature.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestPaths.h"
#include "converter/ConversoresGP.h"
#include "converter/ConverterGP4.h"
#include "converter/IEventoSoloOn.h"
#include "converter/Utilgp4.h"

namespace {

// Keeps .gp3 and .gp4 files by exact, case-sensitive extension. The list is sorted because
// directory_iterator gives no fixed order, so traces always name the files in the same order.
std::vector<std::string> arquivosGP() {
    std::vector<std::string> caminhos;
    for (const auto& e : std::filesystem::directory_iterator(TestPaths::dados("gp"))) {
        const std::string ext = e.path().extension().string();
        if (ext == ".gp3" || ext == ".gp4") {
            caminhos.push_back(e.path().string());
        }
    }
    std::sort(caminhos.begin(), caminhos.end());
    return caminhos;
}

// The notes a track's measure holds, ties left out: what its conversion must sound.
int notasTocadas(const TrackGP4& track, int compasso) {
    int notas = 0;
    // .at throws std::out_of_range when compasso lies past the track's measures.
    for (const BatidaGP4& batida : track.getCompassos().at(static_cast<std::size_t>(compasso)).getBatidas()) {
        if (!batida.isPausa() && !batida.isVazia()) {
            for (const NotaGP4& nota : batida.getNotas()) {
                // Adds 1 for each untied note. A tied note only continues a sound already started,
                // so it gives no new start; rest and empty beats are skipped whole.
                notas += !nota.isLigada();
            }
        }
    }
    return notas;
}

// The note starts of a converted track: note-ons of a MIDI track, note starts of the solo.
std::vector<int> inicios(const IMusicConverter& conversor, const std::string& nomeTrilha, bool solo) {
    std::vector<int> ticks;
    if (solo) {
        // Only solo 0 is read, and of its events only note starts (IEventoSoloOn) are kept, so
        // note ends never count.
        for (int i = 0; i < conversor.getQuantidadeEventosSolo(0); ++i) {
            const IEventoSolo* e = conversor.getEventoSolo(0, i);
            if (dynamic_cast<const IEventoSoloOn*>(e)) {
                ticks.push_back(e->getInstante());
            }
        }
        return ticks;
    }
    for (int t = 0; t < conversor.getQuantidadeTrilhas(); ++t) {
        // Every MIDI track carrying this name adds its starts to the same list.
        if (conversor.getTrilha(t)->getNome() == nomeTrilha) {
            for (const auto& e : conversor.getTrilha(t)->getEventos()) {
                // A start is a status of exactly 0x90; any other status, 0x80 included, is not
                // counted.
                if (e->getStatus() == 0x90) {
                    ticks.push_back(e->getInstante());
                }
            }
        }
    }
    return ticks;
}
} // namespace

// Every shared file, every track chosen in turn: each track, as a MIDI track or as the solo,
// sounds in each unfolded measure exactly the notes the file holds there, all inside that
// measure's ticks. The files written by Guitar Pro (pgp-) fill every measure exactly as its time
// signature says; some of the others hold more or fewer beats than their measure.
TEST(ArquivosConvertidos, EveryTrackSoundsTheFilesNotesInsideTheirMeasures) {
    const std::vector<std::string> caminhos = arquivosGP();
    // The data folder must hold exactly 32 such files; adding or removing one breaks this
    // assertion.
    ASSERT_EQ(caminhos.size(), 32u);
    for (const std::string& caminho : caminhos) {
        SCOPED_TRACE(caminho);
        auto conversor = ConversoresGP::criar(ConversoresGP::getExtensao(caminho), false);
        ASSERT_TRUE(conversor);
        // Called on the same converter before getMusica; the names it returns are discarded.
        conversor->getNomesTrilhas(caminho);
        const MusicaGP4 musica = conversor->getMusica();
        // Measures in playing order with repeats unfolded, each with its header index, start tick
        // and length.
        const auto ordem = ConverterGP4::desdobrarCompassos(musica);
        const auto& tracks = musica.getTracks();
        std::vector<std::pair<int, int>> assinatura;
        // A zero numerator or denominator keeps the previous header's value: headers 3/4, 0/0, 6/8
        // give (3,4), (3,4), (6,8).
        for (const CompassoGP4& h : musica.getCompassos()) {
            assinatura.emplace_back(h.getNumerador() ? h.getNumerador() : assinatura.back().first,
                                    h.getDenominador() ? h.getDenominador() : assinatura.back().second);
        }
        for (int escolhida = 0; escolhida < static_cast<int>(tracks.size()); ++escolhida) {
            conversor->converter(caminho, escolhida);
            // Each conversion must last exactly to the end of the last unfolded measure, or 0
            // ticks when there are no measures.
            ASSERT_EQ(conversor->getDuracaoTicks(),
                      ordem.empty() ? 0 : ordem.back().inicio + ordem.back().duracao);
            for (int t = 0; t < static_cast<int>(tracks.size()); ++t) {
                SCOPED_TRACE("track " + std::to_string(t) + (t == escolhida ? " as the solo" : " as MIDI"));
                const TrackGP4& track = tracks[static_cast<std::size_t>(t)];
                const std::vector<int> ticks = inicios(*conversor, track.getNome(), t == escolhida);
                std::size_t usados = 0;
                // A repeated measure appears once per pass, each pass at its own ticks, and each
                // pass must hold the measure's notes again.
                for (const auto& c : ordem) {
                    const int esperadas = notasTocadas(track, c.indice);
                    // The span is half-open, [inicio, inicio + duracao), so a note starting on the
                    // next measure's first tick belongs to that measure.
                    const auto dentro = std::count_if(ticks.begin(), ticks.end(), [&](int tick) {
                        return tick >= c.inicio && tick < c.inicio + c.duracao;
                    });
                    EXPECT_EQ(dentro, esperadas) << "measure " << c.indice + 1 << " at " << c.inicio;
                    // Every start counted inside some measure adds to usados, so a total below
                    // ticks.size() means some starts fell outside every unfolded measure.
                    usados += static_cast<std::size_t>(dentro);

                    int64_t soma = 0;
                    bool vazio = false;
                    for (const BatidaGP4& b :
                         track.getCompassos()[static_cast<std::size_t>(c.indice)].getBatidas()) {
                        // soma is counted in subticks; a measure with any empty beat is left out
                        // of the length check.
                        soma += Utilgp4::duracaoBatida(b);
                        vazio = vazio || b.isVazia();
                    }
                    if (!vazio && caminho.find("/pgp-") != std::string::npos) {
                        const int numerador = assinatura[static_cast<std::size_t>(c.indice)].first;
                        const int denominador = assinatura[static_cast<std::size_t>(c.indice)].second;
                        // A whole note is 192 ticks, so a beat of 1/denominator lasts
                        // 192/denominator ticks. Worked: 3/4 gives 3 * 48 = 144 ticks and 6/8
                        // gives 6 * 24 = 144, each then scaled by kSubticksPorTick.
                        EXPECT_EQ(soma, numerador * (192 / denominador) * Utilgp4::kSubticksPorTick)
                            << "measure " << c.indice + 1;
                    }
                }
                EXPECT_EQ(usados, ticks.size()) << "notes outside every measure";
            }
        }
    }
}
