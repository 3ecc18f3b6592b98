/*
 * Checks LeitorSmf, which reads Standard MIDI File bytes into an ArquivoSmf whose trilhas hold a
 * name, channel-message events with absolute ticks, and a final tick. Real files are compared with
 * facts that another parser wrote to facts.json. Small byte images built with the SmfTeste helpers
 * pin down each part of a track. Damaged images must raise InvalidFileException with a message
 * naming their fault. The last group covers separarCanais and paraImportacao, which turn a
 * format-0 track into one track per channel behind an empty first track.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "JsonValor.h"
#include "SmfTeste.h"
#include "TestPaths.h"
#include "foundation/DException.h"
#include "platform/smf/LeitorSmf.h"
#include "platform/text/Cp1252.h"

namespace {

using SmfTeste::anexar;
using SmfTeste::anexarU32;
using SmfTeste::Bytes;
using SmfTeste::comFim;
using SmfTeste::kFimTrilha;
using SmfTeste::smf;

// Reads the whole file as raw bytes, zeros and line ends included.
Bytes lerBytes(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Wraps one track body into a format-1 file at 96 ticks per beat.
Bytes umaTrilha(const Bytes& corpo) {
    return smf(1, 96, {corpo});
}

constexpr uint8_t C4 = 60;
constexpr uint8_t E4 = 64;
constexpr uint8_t G4 = 67;

// ---- Tracks, names, note starts and ends against the facts of an independent parser ----

class LeitorSmfFatos : public ::testing::Test {
protected:
    // The facts are parsed once per suite and kept on the heap behind a static pointer, which
    // TearDownTestSuite frees.
    static void SetUpTestSuite() {
        fatos_ = new JsonValor(JsonValor::lerArquivo(TestPaths::dados("midi/facts.json")));
    }
    static void TearDownTestSuite() {
        delete fatos_;
        fatos_ = nullptr;
    }
    static JsonValor* fatos_;
};
JsonValor* LeitorSmfFatos::fatos_ = nullptr;

// The independent parser keeps a name's bytes up to its declared length; a name that a writer ended
// with a zero byte (bach_format0.mid: "Piano right\0") therefore carries the zero there. The zero is
// the writer's C-string end, not part of the name, and our reader stops at it (see the test
// TrackNameEndsAtTheWritersZeroByte below).
std::string nomeSegundoOsFatos(const JsonValor& nome) {
    if (nome.nulo()) {
        return "";
    }
    const std::string& s = nome.texto();
    // With no zero, find returns npos and substr keeps the whole text.
    return s.substr(0, s.find('\0'));
}

TEST_F(LeitorSmfFatos, EveryFileAgreesTrackByTrack) {
    // facts.json describes six files, keyed by file name, and the loop checks each one.
    ASSERT_EQ(fatos_->tamanho(), 6u);
    for (const auto& [arquivo, fato] : fatos_->objeto()) {
        SCOPED_TRACE(arquivo);
        ArquivoSmf lido = LeitorSmf::lerArquivo(TestPaths::dados("midi/" + arquivo));
        EXPECT_EQ(lido.formato, fato["format"].inteiro());
        EXPECT_EQ(lido.resolucao, fato["ticksPerBeat"].inteiro());
        ASSERT_EQ(lido.trilhas.size(), fato["tracks"].inteiro());
        for (size_t i = 0; i < lido.trilhas.size(); ++i) {
            SCOPED_TRACE("track " + std::to_string(i));
            const TrilhaSmf& t = lido.trilhas[i];
            const JsonValor& f = fato["perTrack"][i];
            // Our names stay as the file's bytes, so they are turned into UTF-8 before being
            // compared with the facts' text.
            EXPECT_EQ(Cp1252::paraUtf8(t.nome), nomeSegundoOsFatos(f["name"]));

            auto inicios = std::count_if(t.eventos.begin(), t.eventos.end(),
                                         [](const EventoSmf& e) { return e.iniciaNota(); });
            auto fins = std::count_if(t.eventos.begin(), t.eventos.end(),
                                      [](const EventoSmf& e) { return e.terminaNota(); });
            EXPECT_EQ(inicios, f["noteOns"].inteiro());
            EXPECT_EQ(fins, f["noteOffs"].inteiro());
            // Only channel messages become events, so their count must equal the facts' count of
            // channel messages exactly.
            EXPECT_EQ(t.eventos.size(), f["channelMessages"].inteiro());
            EXPECT_EQ(t.tickFinal, f["endTick"].inteiro());

            std::set<int> canais;
            std::vector<std::pair<int, int>> programas;
            for (const EventoSmf& e : t.eventos) {
                canais.insert(e.canal());
                // Status 0xC0 is a program change. Its one data byte, dado1, is the program
                // number, kept with its channel in file order.
                if (e.tipo() == 0xC0) {
                    programas.emplace_back(e.canal(), e.dado1);
                }
            }
            std::set<int> canaisFatos;
            for (const JsonValor& c : f["channels"].lista()) {
                canaisFatos.insert(static_cast<int>(c.inteiro()));
            }
            std::vector<std::pair<int, int>> programasFatos;
            for (const JsonValor& p : f["programs"].lista()) {
                programasFatos.emplace_back(static_cast<int>(p[0].inteiro()),
                                            static_cast<int>(p[1].inteiro()));
            }
            EXPECT_EQ(canais, canaisFatos);
            EXPECT_EQ(programas, programasFatos);
        }
    }
}

// Counting alone would not notice starts and ends swapped between notes: every start must be ended
// later on its own channel and note, and nothing may end that has not started.
TEST_F(LeitorSmfFatos, EveryNoteStartIsEndedLaterOnItsOwnChannelAndNote) {
    for (const auto& [arquivo, fato] : fatos_->objeto()) {
        SCOPED_TRACE(arquivo);
        ArquivoSmf lido = LeitorSmf::lerArquivo(TestPaths::dados("midi/" + arquivo));
        for (const TrilhaSmf& t : lido.trilhas) {
            // Counts open starts per (channel, note). A count rather than a flag lets the same
            // note start twice before it ends.
            std::map<std::pair<int, int>, int> soando;
            uint32_t anterior = 0;
            for (const EventoSmf& e : t.eventos) {
                // ASSERT returns from the whole test, so the first failure leaves the later files
                // unchecked.
                ASSERT_GE(e.tick, anterior) << "times go back";
                anterior = e.tick;
                auto chave = std::make_pair(e.canal(), int(e.dado1));
                if (e.iniciaNota()) {
                    ++soando[chave];
                } else if (e.terminaNota()) {
                    // operator[] inserts a zero for an unseen note, which the final check then
                    // treats as closed.
                    ASSERT_GT(soando[chave], 0) << "end without start at tick " << e.tick;
                    --soando[chave];
                }
            }
            for (const auto& [nota, n] : soando) {
                EXPECT_EQ(n, 0) << "channel " << nota.first << " note " << nota.second << " never ends";
            }
        }
    }
}

TEST(LeitorSmf, TrackNameEndsAtTheWritersZeroByte) {
    // The independent parser reports "Piano right\0": it keeps all twelve bytes of the name event.
    // The file's own bytes show the zero is a terminator: a 12-byte name of 11 letters and a zero.
    Bytes bytes = lerBytes(TestPaths::dados("midi/bach_format0.mid"));
    // FF 03 is the track-name meta event and 0x0C its length of 12. The explicit size of 15 keeps
    // the trailing zero in the string.
    const std::string evento("\xFF\x03\x0CPiano right\0", 15);
    std::string texto(bytes.begin(), bytes.end());
    ASSERT_NE(texto.find(evento), std::string::npos);
    JsonValor fatos = JsonValor::lerArquivo(TestPaths::dados("midi/facts.json"));
    EXPECT_EQ(fatos["bach_format0.mid"]["perTrack"][0]["name"].texto(), std::string("Piano right\0", 12));

    EXPECT_EQ(LeitorSmf::ler(bytes).trilhas[0].nome, "Piano right");
}

TEST(LeitorSmf, NamesKeepTheFilesOwnBytes) {
    // "Krüger" is written with the single byte 0xFC, as Windows-1252 has it.
    ArquivoSmf lido = LeitorSmf::lerArquivo(TestPaths::dados("midi/bach_846.mid"));
    // The name is compared as raw bytes, so any conversion during reading would make this fail.
    EXPECT_EQ(lido.trilhas[8].nome, "Copyright 2004 by Bernd Kr\xFCger.");
}

// ---- The parts of a track, one small file each ----

TEST(LeitorSmf, VariableLengthTimesAddUpToAbsoluteTicks) {
    // Each byte carries seven bits, and a set high bit means another byte follows. So 0x81 0x00 is
    // 1*128+0 = 128, 0xC0 0x00 is 0x40*128 = 8192, and four bytes reach at most 0x0FFFFFFF.
    struct Caso {
        Bytes delta;
        uint32_t valor;
    } casos[] = {
        {{0x00}, 0},
        {{0x7F}, 127},
        {{0x81, 0x00}, 128},
        {{0xC0, 0x00}, 8192},
        {{0xFF, 0x7F}, 16383},
        {{0x81, 0x80, 0x00}, 16384},
        {{0xFF, 0xFF, 0x7F}, 2097151},
        {{0x81, 0x80, 0x80, 0x00}, 2097152},
        {{0xFF, 0xFF, 0xFF, 0x7F}, 0x0FFFFFFF},
    };
    // Twice 0x0FFFFFFF is 536870910, which still fits in 32 bits, so the doubled tick is exact.
    for (const Caso& c : casos) {
        // Two notes, each after the delta: the second lands at twice the value.
        Bytes corpo = c.delta;
        anexar(corpo, {0x90, C4, 100});
        corpo.insert(corpo.end(), c.delta.begin(), c.delta.end());
        anexar(corpo, {0x80, C4, 0});
        ArquivoSmf lido = LeitorSmf::ler(umaTrilha(comFim(corpo)));
        ASSERT_EQ(lido.trilhas[0].eventos.size(), 2u);
        EXPECT_EQ(lido.trilhas[0].eventos[0].tick, c.valor) << c.valor;
        EXPECT_EQ(lido.trilhas[0].eventos[1].tick, 2 * c.valor) << c.valor;
        EXPECT_EQ(lido.trilhas[0].tickFinal, 2 * c.valor) << c.valor;
    }
}

TEST(LeitorSmf, RunningStatusRepeatsTheLastChannelStatusAcrossOtherEvents) {
    Bytes corpo = {
        0x00, 0x91, C4,   90,               // note on, channel index 1
        0x10, E4,   80,                     // running status: another note on
        0x00, 0xFF, 0x01, 0x02, 'h',  'i',  // a text event between them
        0x00, 0xF0, 0x03, 0x7E, 0x01, 0xF7, // and a system exclusive message
        0x10, G4,   70,                     // still running status
        0x00, 0xC1, 25,                     // program change: one data byte
        0x08, 33,                           // running status with one data byte
        0x00, 0xE1, 0x00, 0x40,             // pitch bend
        0x08, 0x7F, 0x7F,                   // running status with two
    };
    // Events read as {tick, status byte, dado1, second data byte}, with zero for the missing byte
    // of a one-data-byte message. Ticks go 0, 16, 32 from the note deltas, then 32, 40 and 40, 48
    // after the program change and pitch bend. The text and system exclusive events in between
    // neither become events nor cancel the running status.
    std::vector<EventoSmf> esperado = {
        {0, 0x91, C4, 90}, {16, 0x91, E4, 80},     {32, 0x91, G4, 70},     {32, 0xC1, 25, 0},
        {40, 0xC1, 33, 0}, {40, 0xE1, 0x00, 0x40}, {48, 0xE1, 0x7F, 0x7F},
    };
    EXPECT_EQ(LeitorSmf::ler(umaTrilha(comFim(corpo))).trilhas[0].eventos, esperado);
}

TEST(LeitorSmf, NoteOnOfVelocityZeroEndsTheNote) {
    Bytes corpo = {0x00, 0x90, C4, 100, 0x30, 0x90, C4, 0, 0x00, 0x80, E4, 64, 0x00, 0x9F, G4, 1};
    std::vector<EventoSmf> e = LeitorSmf::ler(umaTrilha(comFim(corpo))).trilhas[0].eventos;
    ASSERT_EQ(e.size(), 4u);
    EXPECT_TRUE(e[0].iniciaNota());
    EXPECT_FALSE(e[0].terminaNota());
    EXPECT_TRUE(e[1].terminaNota());
    EXPECT_FALSE(e[1].iniciaNota());
    EXPECT_TRUE(e[2].terminaNota());
    EXPECT_TRUE(e[3].iniciaNota());
    // The low nibble of 0x9F gives channel index 15, and a velocity of 1 is enough to count as a
    // start.
    EXPECT_EQ(e[3].canal(), 15);
}

TEST(LeitorSmf, OnlyChannelMessagesBecomeEventsAndTheFirstNameIsKept) {
    Bytes corpo = {
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,            // tempo
        0x00, 0xFF, 0x03, 0x05, 'V',  'i',  'o',  'l',  'a', // the name
        0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7,      // general MIDI on
        0x00, 0xFF, 0x03, 0x04, 'B',  'a',  's',  's',       // a second name is not the track's
        0x00, 0xF7, 0x02, 0x01, 0x02,                        // an escaped system exclusive packet
        0x05, 0xB3, 7,    100,                               // the one channel message
        0x00, 0xFF, 0x7F, 0x00,                              // an empty sequencer-specific event
    };
    TrilhaSmf t = LeitorSmf::ler(umaTrilha(comFim(corpo))).trilhas[0];
    EXPECT_EQ(t.nome, "Viola");
    // Every delta before the control change is zero, so it keeps tick 5. Each skipped event was
    // passed over by its declared length.
    EXPECT_EQ(t.eventos, (std::vector<EventoSmf>{{5, 0xB3, 7, 100}}));
}

TEST(LeitorSmf, EmptyAndMissingNamesGiveAnEmptyName) {
    // A track with no name event and one whose name event has length zero both give "".
    EXPECT_EQ(LeitorSmf::ler(umaTrilha(kFimTrilha)).trilhas[0].nome, "");
    EXPECT_EQ(LeitorSmf::ler(umaTrilha(comFim({0x00, 0xFF, 0x03, 0x00}))).trilhas[0].nome, "");
}

TEST(LeitorSmf, TheEndOfTrackEndsTheTrackAndGivesItsLength) {
    // A track may end after its last note; whatever follows its end event is not read.
    Bytes corpo = {0x00, 0x90, C4, 100, 0x60, 0x80, C4, 0, 0x83, 0x00, 0xFF, 0x2F, 0x00, 0x00, 0x90, E4, 100};
    TrilhaSmf t = LeitorSmf::ler(umaTrilha(corpo)).trilhas[0];
    EXPECT_EQ(t.eventos.size(), 2u);
    // The note off comes at 0x60 = 96, and the end event follows 0x83 0x00 = 3*128 = 384 ticks
    // later. So tickFinal is 480, past the last note.
    EXPECT_EQ(t.tickFinal, 96u + 384u);
    // Without an end event the track ends with its last event.
    EXPECT_EQ(LeitorSmf::ler(umaTrilha({0x00, 0x90, C4, 100, 0x60, 0x80, C4, 0})).trilhas[0].tickFinal, 96u);
}

TEST(LeitorSmf, ChunksOfOtherKindsAreSkippedAndALongerHeaderIsAccepted) {
    // The header declares length 8: format 1, two tracks and division 0x01E0 = 480, followed by
    // two extra bytes 0xAA 0xBB that must be skipped.
    Bytes b = {'M', 'T', 'h', 'd', 0, 0, 0, 8, 0, 1, 0, 2, 0x01, 0xE0, 0xAA, 0xBB};
    // An unknown chunk id with three bytes of content, skipped by its length.
    anexar(b, {'X', 'F', 'I', 'H', 0, 0, 0, 3, 1, 2, 3});
    // Each track body is a name event FF 03 of length 3 holding the three letters.
    for (const char* nome : {"One", "Two"}) {
        Bytes corpo = {0x00, 0xFF, 0x03, 0x03};
        corpo.insert(corpo.end(), nome, nome + 3);
        corpo = comFim(corpo);
        anexar(b, {'M', 'T', 'r', 'k'});
        anexarU32(b, static_cast<uint32_t>(corpo.size()));
        b.insert(b.end(), corpo.begin(), corpo.end());
    }
    anexar(b, {'j', 'u', 'n', 'k'}); // bytes after the last track do not matter
    ArquivoSmf lido = LeitorSmf::ler(b);
    EXPECT_EQ(lido.resolucao, 480);
    ASSERT_EQ(lido.trilhas.size(), 2u);
    EXPECT_EQ(lido.trilhas[0].nome, "One");
    EXPECT_EQ(lido.trilhas[1].nome, "Two");
}

// ---- Damaged files ----

struct ArquivoRuim {
    const char* caso;
    Bytes bytes;
    // A piece of the message, so that each file is refused for its own fault.
    const char* motivo;
};

std::vector<ArquivoRuim> arquivosRuins() {
    Bytes nota = {0x00, 0x90, C4, 100};
    Bytes trilhaLonga = smf(1, 96, {comFim(nota)});
    // The 14-byte header chunk fills offsets 0-13 and "MTrk" fills 14-17, so offset 21 is the
    // lowest byte of the track's big-endian length.
    trilhaLonga[21] = 0x20; // the track's length, now past the end of the file
    Bytes cabecalhoLongo = smf(1, 96, {});
    // Offset 7 is the lowest byte of the header length, now 0x40 = 64 instead of 6.
    cabecalhoLongo[7] = 0x40;
    // A header length of 4 leaves no room for the six bytes of format, track count and division.
    Bytes cabecalhoCurto = {'M', 'T', 'h', 'd', 0, 0, 0, 4, 0, 1, 0, 0};
    Bytes ticksDemais;
    // Eight such deltas add up to 2147483640, still below 2^31 = 2147483648. The ninth crosses
    // that limit.
    for (int i = 0; i < 9; ++i) {
        anexar(ticksDemais, {0xFF, 0xFF, 0xFF, 0x7F, 0x90, C4, 100}); // 9 x 0x0FFFFFFF > 2^31
    }
    // A division with its high bit set is SMPTE time, whose upper byte is the negative frame rate
    // (0xE7 is -25, 0xE2 is -30). Like division 0 and format 3, it is refused.
    return {
        {"empty", {}, "MThd"},
        {"only part of the magic", {'M', 'T', 'h'}, "MThd"},
        {"wrong magic", {'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 1, 0, 1, 0, 96}, "MThd"},
        {"header cut short", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0}, "Bloco MIDI maior"},
        {"header length below six", cabecalhoCurto, "curto demais"},
        {"header length past the end", cabecalhoLongo, "Bloco MIDI maior"},
        {"SMPTE division, 25 frames of 40 ticks", smf(1, 0xE728, {kFimTrilha}), "SMPTE"},
        {"SMPTE division, 30 frames", smf(1, 0xE250, {kFimTrilha}), "SMPTE"},
        {"division 0", smf(1, 0, {kFimTrilha}), "zero"},
        {"format 3", smf(3, 96, {kFimTrilha}), "Formato"},
        {"a track promised but missing",
         [] {
             Bytes b = smf(1, 96, {kFimTrilha});
             b[11] = 2; // two tracks announced, one present
             return b;
         }(),
         "antes da"},
        {"track length past the end", trilhaLonga, "Bloco MIDI maior"},
        {"absurd track length",
         [] {
             Bytes b = smf(1, 96, {kFimTrilha});
             // Setting all four length bytes to 0xFF makes the track claim 0xFFFFFFFF bytes.
             b[18] = b[19] = b[20] = b[21] = 0xFF;
             return b;
         }(),
         "Bloco MIDI maior"},
        {"meta event longer than the track", umaTrilha({0x00, 0xFF, 0x03, 0x10, 'a', 'b'}),
         "Evento MIDI maior"},
        {"meta length of 256 MiB", umaTrilha({0x00, 0xFF, 0x01, 0x8F, 0xFF, 0xFF, 0x7F, 'a'}),
         "Evento MIDI maior"},
        {"system exclusive longer than the track", umaTrilha({0x00, 0xF0, 0x7F, 0x01, 0xF7}),
         "Evento MIDI maior"},
        {"note cut short", umaTrilha({0x00, 0x90, C4}), "termina antes do fim"},
        {"delta cut short", umaTrilha({0x00, 0x90, C4, 100, 0x81}), "termina antes do fim"},
        {"meta type without length", umaTrilha({0x00, 0xFF, 0x2F}), "termina antes do fim"},
        {"five-byte variable-length number", umaTrilha(comFim({0x81, 0x80, 0x80, 0x80, 0x00, 0x90, C4, 100})),
         "longo demais"},
        {"data byte before any status", umaTrilha(comFim({0x00, C4, 100})), "sem mensagem"},
        {"data byte with its high bit set", umaTrilha(comFim({0x00, 0x90, C4, 0xE4})), "fora da faixa"},
        {"real-time status inside a track", umaTrilha(comFim({0x00, 0xF8})), "desconhecida"},
        {"times past the 32-bit tick range", umaTrilha(comFim(ticksDemais)), "Trilha MIDI longa"},
    };
}

TEST(LeitorSmf, DamagedFilesRaiseInvalidFileException) {
    for (const ArquivoRuim& r : arquivosRuins()) {
        try {
            LeitorSmf::ler(r.bytes);
            ADD_FAILURE() << r.caso << ": read without error";
        } catch (const InvalidFileException& e) {
            // An exception of the right type for the wrong reason still fails, because its message
            // must contain the case's motivo.
            EXPECT_NE(e.getMessage().find(r.motivo), std::string::npos) << r.caso << ": " << e.getMessage();
        } catch (...) {
            ADD_FAILURE() << r.caso << ": another exception";
        }
    }
}

TEST(LeitorSmf, EveryShortenedCopyOfARealFileIsRefused) {
    for (const char* arquivo : {"beat.mid", "pitchBendTest.mid"}) {
        Bytes inteiro = lerBytes(TestPaths::dados(std::string("midi/") + arquivo));
        // The whole file must read first, so any exception below comes from the cut alone.
        ASSERT_NO_THROW(LeitorSmf::ler(inteiro));
        // n runs from 0 to size-1, so every proper prefix, including the empty one, must throw.
        for (size_t n = 0; n < inteiro.size(); ++n) {
            Bytes parte(inteiro.begin(), inteiro.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_THROW(LeitorSmf::ler(parte), InvalidFileException) << arquivo << " cut at " << n;
        }
    }
}

class LeitorSmfArquivo : public ::testing::Test {
protected:
    // The folder name joins gtest's random seed and the test's name. It is wiped before creation
    // so that leftovers from a previous run do not count.
    void SetUp() override {
        pasta_ = std::filesystem::temp_directory_path() /
                 ("leitor_smf_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(pasta_);
        std::filesystem::create_directories(pasta_);
    }
    void TearDown() override { std::filesystem::remove_all(pasta_); }
    std::filesystem::path pasta_;
};

TEST_F(LeitorSmfArquivo, MissingFileOrFolderOrOversizedFileIsRefused) {
    EXPECT_THROW(LeitorSmf::lerArquivo((pasta_ / "nada.mid").string()), FileNotFoundException);
    // A directory exists but is no file, so it counts as an invalid file rather than a missing
    // one.
    EXPECT_THROW(LeitorSmf::lerArquivo(pasta_.string()), InvalidFileException);

    // A valid file padded with trailing bytes past the limit: refused for its size alone.
    Bytes grande = smf(1, 96, {kFimTrilha});
    // The padding follows the last track, which the reader ignores, so size alone decides. One
    // byte over kTamanhoMaximoArquivo throws through both lerArquivo and ler, while exactly the
    // limit reads.
    grande.resize(LeitorSmf::kTamanhoMaximoArquivo + 1, 0);
    std::filesystem::path caminho = pasta_ / "grande.mid";
    std::ofstream(caminho, std::ios::binary)
        .write(reinterpret_cast<const char*>(grande.data()), static_cast<std::streamsize>(grande.size()));
    EXPECT_THROW(LeitorSmf::lerArquivo(caminho.string()), InvalidFileException);
    EXPECT_THROW(LeitorSmf::ler(grande), InvalidFileException);
    grande.resize(LeitorSmf::kTamanhoMaximoArquivo);
    EXPECT_NO_THROW(LeitorSmf::ler(grande));
}

TEST_F(LeitorSmfArquivo, ImportingAFormatZeroFileWritesNothingBesideIt) {
    std::filesystem::path caminho = pasta_ / "song.mid";
    std::filesystem::copy_file(TestPaths::dados("midi/bach_format0.mid"), caminho);
    // With only owner read and execute, the folder can be listed but nothing can be created in it
    // during the import.
    std::filesystem::permissions(pasta_,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    ArquivoSmf importado = LeitorSmf::paraImportacao(LeitorSmf::lerArquivo(caminho.string()));

    // Write permission is restored before the checks so that TearDown can remove the folder.
    std::filesystem::permissions(pasta_, std::filesystem::perms::owner_all);
    EXPECT_EQ(importado.trilhas.size(), 2u);
    std::vector<std::string> nomes;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta_)) {
        nomes.push_back(entrada.path().filename().string());
    }
    EXPECT_EQ(nomes, std::vector<std::string>{"song.mid"});
}

// ---- The split of a format-0 file by channel ----

TrilhaSmf misturada(std::initializer_list<int> canais) {
    // Each listed channel gets a C4 note on and, ten ticks later, its note off, so the notes
    // follow the list's order without overlapping.
    TrilhaSmf t;
    t.nome = "Mixed";
    uint32_t tick = 0;
    for (int c : canais) {
        t.eventos.push_back({tick, uint8_t(0x90 | c), C4, 100});
        tick += 10;
        t.eventos.push_back({tick, uint8_t(0x80 | c), C4, 0});
        tick += 10;
    }
    return t;
}

struct Fatia {
    std::string nome;
    std::vector<int> canais; // of the events, in order; one entry per note start
};

// Reduces each track to its name and the channels of its note starts, which is enough to see where
// each channel landed.
std::vector<Fatia> fatias(const std::vector<TrilhaSmf>& trilhas) {
    std::vector<Fatia> r;
    for (const TrilhaSmf& t : trilhas) {
        Fatia f{t.nome, {}};
        for (const EventoSmf& e : t.eventos) {
            if (e.iniciaNota()) {
                f.canais.push_back(e.canal());
            }
        }
        r.push_back(f);
    }
    return r;
}

// operator== and PrintTo, declared beside Fatia, let gtest compare and print vectors of Fatia.
bool operator==(const Fatia& a, const Fatia& b) {
    return a.nome == b.nome && a.canais == b.canais;
}
void PrintTo(const Fatia& f, std::ostream* os) {
    *os << "{\"" << f.nome << "\",";
    for (int c : f.canais) {
        *os << ' ' << c;
    }
    *os << '}';
}

// Output position p is named "Track p+1" and holds channel p, and positions no channel uses are
// left out. Channel 0 moves to the lowest free position from 1 to 14, which leaves position 0 as
// an unnamed empty track. For example, channels 1 and 9 take positions 1 and 9, so channel 0 goes
// to position 2 as "Track 3". When positions 1-14 are all taken, channel 0 stays as "Track 1" and
// no empty track appears.
TEST(SepararCanais, GivesOneTrackPerChannelBehindAnEmptyFirstTrack) {
    std::vector<Fatia> quinze;
    std::vector<Fatia> dezesseis;
    for (int c = 0; c < 16; ++c) {
        (c < 15 ? quinze : dezesseis).push_back({"Track " + std::to_string(c + 1), {c}});
    }
    // dezesseis is quinze followed by "Track 16" for channel 15.
    dezesseis.insert(dezesseis.begin(), quinze.begin(), quinze.end());
    struct Caso {
        const char* caso;
        TrilhaSmf entrada;
        std::vector<Fatia> esperado;
    } casos[] = {
        {"channels 0, 1 and 9: channel 0 moves to the first free slot",
         misturada({0, 1, 9, 0}),
         {{"", {}}, {"Track 2", {1}}, {"Track 3", {0, 0}}, {"Track 10", {9}}}},
        {"channels 2 and 5: the free first slot is the empty track",
         misturada({5, 2}),
         {{"", {}}, {"Track 3", {2}}, {"Track 6", {5}}}},
        {"channels 0 to 14: no slot free, no empty track",
         misturada({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), quinze},
        {"channel index 15 has a slot of its own",
         misturada({15, 0}),
         {{"", {}}, {"Track 2", {0}}, {"Track 16", {15}}}},
        {"all sixteen channels", misturada({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
         dezesseis},
        {"no events: one empty track", TrilhaSmf{}, {{"", {}}}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(fatias(LeitorSmf::separarCanais(c.entrada)), c.esperado) << c.caso;
    }
}

TEST(SepararCanais, EventsKeepTheirBytesTicksAndOrder) {
    TrilhaSmf t;
    t.eventos = {{0, 0xC2, 24, 0}, {0, 0x90, C4, 100}, {5, 0x92, E4, 90},
                 {7, 0xE0, 0, 64}, {9, 0x92, E4, 0},   {11, 0x80, C4, 0}};
    std::vector<TrilhaSmf> s = LeitorSmf::separarCanais(t);
    ASSERT_EQ(s.size(), 3u);
    // Channel 0's events moved to position 1, so the first track is empty and its tickFinal is 0.
    EXPECT_TRUE(s[0].eventos.empty());
    EXPECT_EQ(s[0].tickFinal, 0u);
    EXPECT_EQ(s[1].nome, "Track 2");
    EXPECT_EQ(s[1].eventos,
              (std::vector<EventoSmf>{{0, 0x90, C4, 100}, {7, 0xE0, 0, 64}, {11, 0x80, C4, 0}}));
    // Each split track's tickFinal is its own last event's tick, not that of the mixed track.
    EXPECT_EQ(s[1].tickFinal, 11u);
    EXPECT_EQ(s[2].nome, "Track 3");
    // The program change 0xC2 follows its channel, even though it comes at tick 0, ahead of
    // channel 0's note.
    EXPECT_EQ(s[2].eventos, (std::vector<EventoSmf>{{0, 0xC2, 24, 0}, {5, 0x92, E4, 90}, {9, 0x92, E4, 0}}));
    EXPECT_EQ(s[2].tickFinal, 9u);
}

TEST(ParaImportacao, SplitsOnlyFormatZeroFiles) {
    ArquivoSmf zero =
        LeitorSmf::paraImportacao(LeitorSmf::lerArquivo(TestPaths::dados("midi/bach_format0.mid")));
    EXPECT_EQ(zero.resolucao, 96);
    ASSERT_EQ(zero.trilhas.size(), 2u);
    EXPECT_EQ(zero.trilhas[0].nome, "");
    EXPECT_TRUE(zero.trilhas[0].eventos.empty());
    EXPECT_EQ(zero.trilhas[1].nome, "Track 2");
    // The file's single channel goes to "Track 2" with all 896 events, and the file's track name
    // is not carried over.
    EXPECT_EQ(zero.trilhas[1].eventos.size(), 896u);

    // One format-1 track on twelve channels stays one track.
    ArquivoSmf um = LeitorSmf::paraImportacao(
        LeitorSmf::lerArquivo(TestPaths::dados("midi/symphony_7_2_singletrack.mid")));
    ASSERT_EQ(um.trilhas.size(), 1u);
    EXPECT_EQ(um.trilhas[0].nome, "symphony_7_2");

    // A format-0 header with no track at all still gives the one empty track.
    ArquivoSmf vazio = LeitorSmf::paraImportacao(LeitorSmf::ler(smf(0, 96, {})));
    EXPECT_EQ(fatias(vazio.trilhas), (std::vector<Fatia>{{"", {}}}));
}

} // namespace
