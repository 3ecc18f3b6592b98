/*
 * Feeds damaged or edge-case Guitar Pro 4 bytes to the reader and checks which ones it refuses and
 * why. Most cases start from umCompasso, a one-measure, one-track song built with ArquivoTeste and
 * BytesGP. A case changes that song or patches its bytes, then checks for an InvalidFileException
 * whose message holds a given fragment. Other tests cut real sample files short, go over the size
 * and total count limits, and accept the edge value of each checked range. Leitor gives the limits
 * the cases go one past.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "BytesGP.h"
#include "TestPaths.h"
#include "foundation/DException.h"
#include "gpreader/GerenciadorPersistenciaGP4.h"

namespace {
using Leitor = GerenciadorPersistenciaGP;

// Reads the whole file as raw bytes, with binary mode keeping line-end bytes unchanged.
std::vector<uint8_t> lerBytes(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The reader must refuse the bytes, and for the reason given (a fragment of its message).
void esperarInvalido(const std::vector<uint8_t>& bytes, const std::string& caso, const std::string& motivo) {
    // Only InvalidFileException is caught, so any other exception escapes and fails the test. The
    // message must hold both "Guitar Pro" and the expected fragment.
    try {
        GerenciadorPersistenciaGP4().lerMusica(bytes);
        ADD_FAILURE() << caso << ": read without complaint";
    } catch (const InvalidFileException& e) {
        EXPECT_NE(e.getMessage().find("Guitar Pro"), std::string::npos) << caso;
        EXPECT_NE(e.getMessage().find(motivo), std::string::npos) << caso << ": " << e.getMessage();
    }
}

// A song of one measure and one track whose parts a case may change.
struct Caso {
    const char* nome;
    // Changes one part of the sample song before montar builds its bytes.
    std::function<void(ArquivoTeste&)> mudar;
    // The fragment the refusal message must contain; cases that must be accepted leave it unset.
    const char* motivo = "";
};

// One measure header (flag byte 0x03, then 4 and 4), one default track and, as content, a beat
// count of 1 followed by that beat's four bytes.
ArquivoTeste umCompasso() {
    ArquivoTeste a;
    a.compassos = {BytesGP().bytes({0x03, 4, 4})};
    a.tracks = {TrackTeste()};
    a.conteudo.i32(1).bytes({0, 0, 0x40, 0});
    return a;
}
} // namespace

TEST(ArquivosDanificados, TheSampleSongReadsAsBuilt) {
    // If the unchanged sample were refused, none of the refusals below would show anything, so it
    // must read cleanly.
    const std::vector<uint8_t> bytes = umCompasso().montar();
    EXPECT_NO_THROW(GerenciadorPersistenciaGP4().lerMusica(bytes));
}

TEST(ArquivosDanificados, EveryFileCutShortIsRefused) {
    for (const auto& e : std::filesystem::directory_iterator(TestPaths::dados("gp"))) {
        if (e.path().extension() != ".gp4") {
            continue;
        }
        const std::vector<uint8_t> inteiro = lerBytes(e.path().string());
        // Four zero bytes at the end may be left out; any shorter cut loses data.
        for (std::size_t tamanho = 0; tamanho + 4 < inteiro.size(); ++tamanho) {
            const std::vector<uint8_t> cortado(inteiro.begin(), inteiro.begin() + tamanho);
            EXPECT_THROW(GerenciadorPersistenciaGP4().lerMusica(cortado), InvalidFileException)
                << e.path().filename() << " cut to " << tamanho;
        }
    }
}

TEST(ArquivosDanificados, AnUnknownVersionIsRefused) {
    // Older, newer, unprefixed and empty version texts must all be refused rather than read as
    // 4.06.
    for (const char* versao :
         {"FICHIER GUITAR PRO v3.00", "FICHIER GUITAR PRO v5.00", "GUITAR PRO v4.06", ""}) {
        ArquivoTeste a = umCompasso();
        a.versao = versao;
        esperarInvalido(a.montar(), versao, "vers\xE3o desconhecida");
    }
    // The version is the whole text of its length byte: a longer text is not a known version.
    ArquivoTeste a = umCompasso();
    // One extra character after a known version still fails, so the match is exact, not by prefix.
    a.versao = "FICHIER GUITAR PRO v4.06x";
    esperarInvalido(a.montar(), a.versao, "vers\xE3o desconhecida");
}

TEST(ArquivosDanificados, CountsOutOfRangeAreRefusedBeforeUse) {
    struct CasoBytes {
        const char* nome;
        std::vector<uint8_t> bytes;
        const char* motivo;
    };
    std::vector<CasoBytes> casos;
    // Writes the measure and track counts by hand after the header, so they can disagree with the
    // single measure header, track and beat that follow.
    const auto comContagens = [](int compassos, int tracks) {
        ArquivoTeste a = umCompasso();
        BytesGP b = a.cabecalho();
        b.i32(compassos)
            .i32(tracks)
            .bytes({0x03, 4, 4})
            .mais(a.tracks[0].bytes())
            .i32(1)
            .bytes({0, 0, 0x40, 0});
        return b.get();
    };
    casos.push_back({"negative measure count", comContagens(-1, 1), "compassos fora"});
    casos.push_back(
        {"measure count above the maximum", comContagens(Leitor::kMaximoCompassos + 1, 1), "compassos fora"});
    // This case and the three-track one claim more headers than the bytes hold, so they exercise
    // the check against the bytes left.
    casos.push_back({"measure count beyond the bytes left", comContagens(5000, 1), "compassos fora"});
    casos.push_back({"huge measure count", comContagens(0x7FFFFFFF, 1), "compassos fora"});
    casos.push_back({"negative track count", comContagens(1, -1), "trilhas fora"});
    casos.push_back(
        {"track count above the maximum", comContagens(1, Leitor::kMaximoTracks + 1), "trilhas fora"});
    casos.push_back({"track count beyond the bytes left", comContagens(1, 3), "trilhas fora"});

    // Replaces only the content and keeps the header, measure and track that umCompasso builds.
    const auto comConteudo = [](BytesGP conteudo) {
        ArquivoTeste a = umCompasso();
        a.conteudo = std::move(conteudo);
        return a.montar();
    };
    casos.push_back({"negative beat count", comConteudo(BytesGP().i32(-1)), "batidas fora"});
    casos.push_back({"beat count above the maximum",
                     comConteudo(BytesGP().i32(Leitor::kMaximoBatidasCompasso + 1)), "batidas fora"});
    // Two beats are claimed but only three bytes follow.
    casos.push_back(
        {"beat count beyond the bytes left", comConteudo(BytesGP().i32(2).bytes({0, 0, 0})), "batidas fora"});
    // After the note's bytes come an int 0 and then the point count. With no bytes left, 3 points
    // cannot be read.
    const auto comBend = [&](int pontos) {
        // A note with a bend of the given point count and nothing after it.
        return comConteudo(BytesGP().i32(1).bytes({0, 0, 0x40, 0x08, 0x01, 0x00, 1}).i32(0).i32(pontos));
    };
    casos.push_back({"negative bend points", comBend(-1), "pontos de bend"});
    casos.push_back(
        {"bend points above the maximum", comBend(Leitor::kMaximoPontosBend + 1), "pontos de bend"});
    casos.push_back({"bend points beyond the bytes left", comBend(3), "pontos de bend"});

    const auto comObservacoes = [](int linhas) {
        ArquivoTeste a = umCompasso();
        std::vector<uint8_t> b = a.montar();
        // The notice count follows the nine header texts.
        std::size_t pos = 31;
        // Each header text takes a 4-byte int, a length byte at offset 4 and then that many bytes,
        // so one with length byte 4 spans 9 bytes. Eight such steps from offset 31 land on the
        // notice-line count.
        for (int i = 0; i < 8; ++i) {
            pos += 5 + b[pos + 4];
        }
        // Going through uint32_t keeps the shifts well defined for negative counts, so -1 is
        // written as four 0xFF bytes, low byte first.
        const auto v = static_cast<uint32_t>(linhas);
        for (int k = 0; k < 4; ++k) {
            b[pos + k] = static_cast<uint8_t>(v >> (8 * k));
        }
        return b;
    };
    casos.push_back({"negative notice lines", comObservacoes(-1), "linhas de observa\xE7\xE3o"});
    casos.push_back(
        {"notice lines beyond the bytes left", comObservacoes(1000), "linhas de observa\xE7\xE3o"});
    casos.push_back({"notice lines above the maximum", comObservacoes(Leitor::kMaximoLinhasObservacao + 1),
                     "linhas de observa\xE7\xE3o"});

    const auto comTitulo = [](int32_t tamanho) {
        std::vector<uint8_t> b = umCompasso().montar();
        // The title's int N follows the 31 bytes of the version.
        const auto v = static_cast<uint32_t>(tamanho);
        for (int k = 0; k < 4; ++k) {
            // Overwrites the title's leading int at offset 31 in the same low-byte-first order.
            b[31 + k] = static_cast<uint8_t>(v >> (8 * k));
        }
        return b;
    };
    casos.push_back({"title length above the maximum", comTitulo(0x7FFFFFFF), "tamanho de texto"});
    // 100000 passes the length limit but runs past the end of the file, so the refusal names the
    // early end rather than the length.
    casos.push_back({"title length beyond the bytes left", comTitulo(100000), "termina antes"});
    casos.push_back({"negative title length", comTitulo(-5), "tamanho de texto"});

    for (const auto& c : casos) {
        esperarInvalido(c.bytes, c.nome, c.motivo);
    }
}

TEST(ArquivosDanificados, CodesThatIndexTablesAreChecked) {
    // Builds one beat of one note from the bytes 0, 0, 0x40, followed by the note's own bytes from
    // the case.
    const auto nota = [](std::initializer_list<int> bytes) {
        BytesGP b = BytesGP().i32(1).bytes({0, 0, 0x40});
        return b.bytes(bytes);
    };
    // Read with the next test, the accepted ranges are these. Beat duration runs 0xFE to 4 as a
    // signed byte and dynamics 0 to 8 (0xFF is -1). The key runs -7 to 7 (0xF8 is -8), the port 1
    // to 4 and the channel 1 to 16. Strings run 1 to 7 and tuning 0 to 127. Each case goes one
    // step outside.
    const Caso casos[] = {
        {"beat duration below a whole note",
         [](ArquivoTeste& a) {
             a.conteudo = BytesGP().i32(1).bytes({0, 0xFD, 0});
         },
         "dura\xE7\xE3o fora"},
        {"beat duration beyond a sixty-fourth",
         [](ArquivoTeste& a) {
             a.conteudo = BytesGP().i32(1).bytes({0, 5, 0});
         },
         "dura\xE7\xE3o fora"},
        {"note duration out of range",
         [&](ArquivoTeste& a) {
             a.conteudo = nota({0x01, 7, 1});
         },
         "dura\xE7\xE3o da nota"},
        {"dynamic above 8",
         [&](ArquivoTeste& a) {
             a.conteudo = nota({0x10, 9});
         },
         "din\xE2mica"},
        {"negative dynamic",
         [&](ArquivoTeste& a) {
             a.conteudo = nota({0x10, 0xFF});
         },
         "din\xE2mica"},
        {"key beyond seven sharps", [](ArquivoTeste& a) { a.tonalidade = 8; }, "tonalidade"},
        {"key beyond seven flats", [](ArquivoTeste& a) { a.tonalidade = 0xF8; }, "tonalidade"},
        {"port 0", [](ArquivoTeste& a) { a.tracks[0].porta = 0; }, "porta MIDI"},
        {"port 5", [](ArquivoTeste& a) { a.tracks[0].porta = 5; }, "porta MIDI"},
        {"channel 0", [](ArquivoTeste& a) { a.tracks[0].canal = 0; }, "canal MIDI"},
        {"channel 17", [](ArquivoTeste& a) { a.tracks[0].canal = 17; }, "canal MIDI"},
        {"no strings", [](ArquivoTeste& a) { a.tracks[0].cordas = 0; }, "cordas fora"},
        {"eight strings",
         [](ArquivoTeste& a) {
             // The tuning also grows to eight values, so the refusal comes from the string count
             // and not from a short tuning.
             a.tracks[0].cordas = 8;
             a.tracks[0].afinacao = {64, 59, 55, 50, 45, 40, 35, 30};
         },
         "cordas fora"},
        {"tuning above MIDI note 127", [](ArquivoTeste& a) { a.tracks[0].afinacao[2] = 128; },
         "afina\xE7\xE3o"},
        {"negative tuning", [](ArquivoTeste& a) { a.tracks[0].afinacao[0] = -1; }, "afina\xE7\xE3o"},
        {"note on a seventh string of a six-string track",
         [](ArquivoTeste& a) {
             // Per the case name, string byte 0x01 marks a seventh string, which a six-string
             // track lacks.
             a.conteudo = BytesGP().i32(1).bytes({0, 0, 0x01, 0});
         },
         "corda 7"},
        {"note on the fifth string of a four-string track",
         [](ArquivoTeste& a) {
             a.tracks[0].cordas = 4;
             a.conteudo = BytesGP().i32(1).bytes({0, 0, 0x04, 0});
         },
         "corda 5"},
    };
    // Each case starts from a fresh sample song so no change carries over to the next.
    for (const auto& c : casos) {
        ArquivoTeste a = umCompasso();
        c.mudar(a);
        esperarInvalido(a.montar(), c.nome, c.motivo);
    }
}

TEST(ArquivosDanificados, TheEdgesOfEachTableAreAccepted) {
    const Caso casos[] = {
        {"whole note",
         [](ArquivoTeste& a) {
             a.conteudo = BytesGP().i32(1).bytes({0, 0xFE, 0});
         }},
        {"sixty-fourth",
         [](ArquivoTeste& a) {
             a.conteudo = BytesGP().i32(1).bytes({0, 4, 0});
         }},
        {"dynamic 0 and 8",
         [](ArquivoTeste& a) {
             // Two beats whose notes carry dynamics 0 and 8, the two ends of the accepted range.
             a.conteudo = BytesGP().i32(2).bytes({0, 0, 0x40, 0x10, 0}).bytes({0, 0, 0x40, 0x10, 8});
         }},
        {"seven flats", [](ArquivoTeste& a) { a.tonalidade = 0xF9; }},
        {"seven sharps", [](ArquivoTeste& a) { a.tonalidade = 7; }},
        {"port 4 channel 16",
         [](ArquivoTeste& a) {
             a.tracks[0].porta = 4;
             a.tracks[0].canal = 16;
         }},
        {"seventh string of a seven-string track",
         [](ArquivoTeste& a) {
             // With seven strings the 0x01 note that was refused above must now be read.
             a.tracks[0].cordas = 7;
             a.conteudo = BytesGP().i32(1).bytes({0, 0, 0x01, 0});
         }},
        {"tuning 0 and 127", [](ArquivoTeste& a) { a.tracks[0].afinacao = {127, 0, 0, 0, 0, 0}; }},
    };
    for (const auto& c : casos) {
        ArquivoTeste a = umCompasso();
        c.mudar(a);
        const std::vector<uint8_t> bytes = a.montar();
        EXPECT_NO_THROW(GerenciadorPersistenciaGP4().lerMusica(bytes)) << c.nome;
    }
}

TEST(ArquivosDanificados, AFileAboveSixteenMebibytesIsRefusedUnread) {
    std::vector<uint8_t> grande = umCompasso().montar();
    // Pads with zero bytes to one byte past the size limit, and the refusal must name the size.
    grande.resize(Leitor::kTamanhoMaximoArquivo + 1);
    esperarInvalido(grande, "in memory", "grande demais");

    const std::filesystem::path caminho = std::filesystem::temp_directory_path() / "fretwyn-grande.gp4";
    {
        // The stream has its own scope so it is flushed and closed before abrirMusica reads the
        // file.
        std::ofstream out(caminho, std::ios::binary);
        out.write(reinterpret_cast<const char*>(grande.data()), std::streamsize(grande.size()));
    }
    EXPECT_THROW(GerenciadorPersistenciaGP4().abrirMusica(caminho.string()), InvalidFileException);
    // EXPECT_THROW does not stop the test, so the temporary file is removed even when the check
    // fails.
    std::filesystem::remove(caminho);
}

TEST(ArquivosDanificados, ASongOfMoreBeatsOrNotesThanTheReaderHoldsIsRefused) {
    // Full measures of the smallest beats (3 bytes each) or of seven-note beats (10 bytes each)
    // until one more than the limit.
    const auto song = [](int batidasPorCompasso, std::initializer_list<int> batida, int notasPorBatida,
                         int limite) {
        ArquivoTeste a;
        a.tracks = {TrackTeste()};
        // Seven strings let the note byte 0x7F name seven notes in one beat.
        a.tracks[0].cordas = 7;
        // max(notas, 1) lets the beats-only case, with 0 notes per beat, count beats.
        const int porUnidade = batidasPorCompasso * std::max(notasPorBatida, 1);
        // One measure more than limit divided by the per-measure count always overshoots: a limit
        // of 100 at 30 per measure gives 4 measures and 120 units.
        const int compassos = limite / porUnidade + 1;
        // Each measure header is a single zero byte.
        a.compassos.assign(compassos, BytesGP().u8(0));
        for (int m = 0; m < compassos; ++m) {
            a.conteudo.i32(batidasPorCompasso);
            for (int b = 0; b < batidasPorCompasso; ++b) {
                a.conteudo.bytes(batida);
            }
        }
        return a.montar();
    };
    esperarInvalido(song(Leitor::kMaximoBatidasCompasso, {0, 0, 0}, 0, Leitor::kMaximoBatidasMusica), "beats",
                    "batidas demais");
    // 0x7F followed by seven zero bytes is a beat of seven notes, 10 bytes in all.
    esperarInvalido(song(Leitor::kMaximoBatidasCompasso, {0, 0, 0x7F, 0, 0, 0, 0, 0, 0, 0}, 7,
                         Leitor::kMaximoNotasMusica),
                    "notes", "notas demais");
}
