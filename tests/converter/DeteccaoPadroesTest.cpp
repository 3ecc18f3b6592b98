/*
 * Tests the right-hand fingering pattern search: collecting a track's notes with their beat
 * positions, assigning fingers, and finding runs of notes that repeat. They also cover writing the
 * prototypes to a debug file, the bounded distance matrix used by ComparadorPY, and the attribute
 * texts and weighted distances. The helpers build notes that differ only in finger, position and
 * duration, and repeat a run with a unique separator. The last test drives the same steps through
 * ConverterGP4 on a real file, with the log written to the current folder.
 */
#include <filesystem>
#include <string>
#include <unistd.h>
#include <sys/resource.h>
#include <vector>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "TestSupport.h"
#include "converter/AnaliseDedilhado.h"
#include "converter/AtributoDedo.h"
#include "converter/AtributoDelta.h"
#include "converter/AtributoDuracao.h"
#include "converter/ElementoPadrao.h"
#include "converter/ComparadorPY.h"
#include "converter/ConverterGP4.h"
#include "converter/MatrizEquipolencia.h"
#include "foundation/DException.h"
#include "gpreader/GerenciadorPersistenciaGP4.h"

namespace {

// Sets only the three fields the pattern comparison looks at, and leaves the string and every
// other field at NotaGP4's defaults.
NotaGP4 nota(int dedo, int posicao = 0, int8_t duracao = 0) {
    NotaGP4 n;
    n.setDedo(dedo);
    n.setPosicao(posicao);
    n.setDuracao(duracao);
    return n;
}

// The run, repeated vezes times, each copy followed by a note unlike any other.
std::vector<NotaGP4> repeticoes(const std::vector<NotaGP4>& run, int vezes) {
    std::vector<NotaGP4> notas;
    for (int v = 0; v < vezes; ++v) {
        notas.insert(notas.end(), run.begin(), run.end());
        // Finger 0 at position 1000 + v matches no other note, so no repeated run can span two
        // copies: a run of four notes repeated six times gives 30 notes.
        notas.push_back(nota(0, 1000 + v));
    }
    return notas;
}

std::string linhas(const std::string& linha, int vezes) {
    std::string texto;
    for (int v = 0; v < vezes; ++v) {
        texto += linha + "\n";
    }
    return texto;
}

// ru_maxrss is the peak resident size, in kilobytes on Linux, and it never decreases, so the
// difference of two readings counts only growth beyond the earlier peak.
long picoMemoriaKb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

} // namespace

TEST(DeteccaoPadroes, SeisRepeticoesDeUmaCorridaDeQuatroNotas) {
    TestSupport::PastaTemporaria pasta;
    std::string arquivo = pasta / "Debug.txt";
    // Each output line is the fingers of one prototype run, so 5123 is thumb, 1, 2, 3.
    std::string texto =
        AnaliseDedilhado::detectarPadroes(repeticoes({nota(5), nota(1), nota(2), nota(3)}, 6), 0, arquivo);
    // Every copy of the run is a prototype of its own, the longest first; its two runs of three
    // repeat as often and follow in the order of their starts.
    std::string esperado = linhas("5123", 6);
    // After the six four-note lines come six pairs, because each copy's runs 512 and 123 repeat
    // six times as well.
    for (int v = 0; v < 6; ++v) {
        esperado += "512\n123\n";
    }
    EXPECT_EQ(texto, esperado);
    // The returned text and the file hold the same lines, so the function both returns and writes
    // its result.
    EXPECT_EQ(TestSupport::lerArquivo(arquivo), esperado);
}

TEST(DeteccaoPadroes, SoRepeteOQueEIgualEmDedoPosicaoEDuracao) {
    struct Caso {
        const char* nome;
        std::vector<NotaGP4> notas;
        std::string esperado;
    };
    std::vector<NotaGP4> posicoesDiferentes, duracoesDiferentes;
    for (int v = 0; v < 6; ++v) {
        for (int k = 0; k < 3; ++k) {
            // Every copy has the same fingers 1, 2, 3 but its own position v, so no two copies are
            // equal.
            posicoesDiferentes.push_back(nota(k + 1, v));
            // With v % 2 the duration alternates between 0 and 1, so each form appears in only
            // three copies.
            duracoesDiferentes.push_back(nota(k + 1, 0, static_cast<int8_t>(v % 2)));
        }
        posicoesDiferentes.push_back(nota(0, 1000 + v));
        duracoesDiferentes.push_back(nota(0, 1000 + v));
    }
    // Six copies of a three-note run are found and five are not, so runs of two and short or empty
    // tracks give an empty text.
    const Caso casos[] = {
        {"six copies", repeticoes({nota(1), nota(2), nota(3)}, 6), linhas("123", 6)},
        {"five copies are too few", repeticoes({nota(1), nota(2), nota(3)}, 5), ""},
        {"runs of two are too short", repeticoes({nota(1), nota(2)}, 8), ""},
        {"each copy elsewhere in the track", posicoesDiferentes, ""},
        // Three copies of each duration only.
        {"durations alternate", duracoesDiferentes, ""},
        {"fewer than three notes", {nota(1), nota(1)}, ""},
        {"no notes", {}, ""},
    };
    TestSupport::PastaTemporaria pasta;
    for (const Caso& caso : casos) {
        std::string arquivo = pasta / "Debug.txt";
        // The file is filled first so that matching the expected text, even an empty one, shows
        // that it is overwritten and not appended to.
        TestSupport::gravarArquivo(arquivo, "anterior\n");
        EXPECT_EQ(AnaliseDedilhado::detectarPadroes(caso.notas, 0, arquivo), caso.esperado) << caso.nome;
        EXPECT_EQ(TestSupport::lerArquivo(arquivo), caso.esperado) << caso.nome;
    }
}

TEST(DeteccaoPadroes, ArquivoQueNaoPodeSerCriadoEUmErro) {
    TestSupport::PastaTemporaria pasta;
    // The folder "falta" does not exist, so the file cannot be created, and that throws even for
    // an empty note list.
    EXPECT_THROW(AnaliseDedilhado::detectarPadroes({}, 0, pasta / "falta/Debug.txt"), PermissionDeniedException);
}

TEST(DeteccaoPadroes, MilharesDeNotasEmMemoriaLimitada) {
    // A picked pattern of eight eighth notes over and over: a long track that repeats a lot.
    std::vector<NotaGP4> notas;
    const int dedos[] = {5, 1, 2, 3, 5, 1, 2, 1};
    for (int k = 0; k < 5000; ++k) {
        // Fingers and positions both repeat every eight notes at a fixed duration, so every run
        // repeats hundreds of times.
        notas.push_back(nota(dedos[k % 8], k % 8, 1));
    }
    long antes = picoMemoriaKb();
    std::unique_ptr<SequenciaED> sequencia = AnaliseDedilhado::criarSequenciaElementos(notas);
    ComparadorPY comparador(*sequencia, ConfiguracaoComparador(7, 3, 0, 1, 1, 5, 1.0, 0));
    // A table of every pair of runs would hold 5000 × 7 × 5000 × 7 distances (gigabytes).
    EXPECT_EQ(comparador.getMatriz().getCapacidade(), 5000u * 7u * 7u);
    // The peak may grow by less than 256 MB while the sequence and comparator are built.
    EXPECT_LT(picoMemoriaKb() - antes, 256L * 1024L);
    // Every run of three to six notes repeats; each is a prototype.
    EXPECT_EQ(comparador.getPrototipos().size(), (5000 - 2) + (5000 - 3) + (5000 - 4) + (5000 - 5));
}

TEST(DeteccaoPadroes, MatrizGuardaAsDistanciasDeUmInicioDeCadaVez) {
    // Starts must lie in 0..9 and lengths below 7, as the throwing cases below show.
    MatrizEquipolencia matriz(10, 7, 1);
    auto run = [](int inicio, int tamanho) { return SubSequencia{inicio, tamanho, nullptr}; };
    // Against an empty run the distance is the other run's length: 0 for two empty runs, 4 for
    // length 4 and 3 for length 3.
    EXPECT_EQ(matriz.getDistancia(run(0, 0), run(5, 0)), 0);
    EXPECT_EQ(matriz.getDistancia(run(2, 4), run(5, 0)), 4);
    EXPECT_EQ(matriz.getDistancia(run(2, 0), run(5, 3)), 3);
    // A pair of non-empty runs that was never set reads as kAusente.
    EXPECT_EQ(matriz.getDistancia(run(2, 2), run(5, 3)), MatrizEquipolencia::kAusente);
    matriz.setDistancia(run(5, 3), run(2, 2), 7);
    EXPECT_EQ(matriz.getDistancia(run(2, 2), run(5, 3)), 7);
    // The distance is symmetric, so either argument order finds the stored entry.
    EXPECT_EQ(matriz.getDistancia(run(5, 3), run(2, 2)), 7);
    // Each stored entry is written as "(start,length) (start,length) distance", with the earlier
    // start first.
    EXPECT_EQ(matriz.getTexto(), "(2,2) (5,3) 7\n");
    // Another earlier start with the same lengths and later run takes the place over.
    matriz.setDistancia(run(3, 2), run(5, 3), 1);
    // The slot is keyed by the later run and the two lengths, so storing start 3 removes the entry
    // for start 2.
    EXPECT_EQ(matriz.getDistancia(run(2, 2), run(5, 3)), MatrizEquipolencia::kAusente);
    EXPECT_EQ(matriz.getDistancia(run(3, 2), run(5, 3)), 1);
    // Length 7, start 10 and start −1 are each outside the bounds, so each call throws.
    EXPECT_THROW(matriz.getDistancia(run(2, 7), run(5, 1)), OutOfBoundsException);
    EXPECT_THROW(matriz.getDistancia(run(10, 1), run(5, 1)), OutOfBoundsException);
    EXPECT_THROW(matriz.setDistancia(run(-1, 1), run(5, 1), 0), OutOfBoundsException);
}

TEST(DeteccaoPadroes, ColetaAsNotasComAPosicaoDosTemposAnteriores) {
    auto batida = [](int8_t duracao, std::vector<int> dedos, bool pausa = false) {
        BatidaGP4 b;
        b.setDuracao(duracao);
        b.setPausa(pausa);
        std::vector<NotaGP4> notas;
        for (int d : dedos) {
            notas.push_back(nota(d));
        }
        b.setNotas(notas);
        return b;
    };
    CompassoTrackGP4 c1, c2;
    // The two notes of the second beat form a chord, so they share one position.
    c1.getBatidas() = {batida(1, {1}), batida(2, {2, 3})};
    // The rest beat contributes neither its note 9 nor a position, so the finger-4 note lands at
    // position 2, not 3.
    c2.getBatidas() = {batida(-1, {9}, true), batida(1, {4})};
    TrackGP4 track;
    track.setCompassos({c1, c2});
    MusicaGP4 musica;
    musica.setTracks({TrackGP4(), track});

    // Track 1 is the filled one, and track 0 is an empty TrackGP4.
    std::vector<NotaGP4> notas = AnaliseDedilhado::coletarNotas(musica, 1);
    ASSERT_EQ(notas.size(), 4u);
    const int dedos[] = {1, 2, 3, 4};
    const int posicoes[] = {0, 1, 1, 2};
    for (size_t i = 0; i < notas.size(); ++i) {
        EXPECT_EQ(notas[i].getDedo(), dedos[i]) << i;
        EXPECT_EQ(notas[i].getPosicao(), posicoes[i]) << i;
    }
    // Indices 2 and −1 are out of range and give an empty list, as does the empty track 0.
    EXPECT_TRUE(AnaliseDedilhado::coletarNotas(musica, 2).empty());
    EXPECT_TRUE(AnaliseDedilhado::coletarNotas(musica, -1).empty());
    EXPECT_TRUE(AnaliseDedilhado::coletarNotas(musica, 0).empty());
}

TEST(DeteccaoPadroes, DedilhadoDasNotasColetadas) {
    std::vector<NotaGP4> notas;
    for (int corda : {0, 2, 3, 4}) {
        NotaGP4 n = nota(9);
        n.setCorda(corda);
        notas.push_back(n);
    }
    // The placeholder finger 9 on strings 0, 2, 3 and 4 is replaced with thumb 5, then 1, 2 and 3.
    AnaliseDedilhado::aplicarDedilhadoMaoDireita(notas);
    std::vector<int> dedos;
    for (const NotaGP4& n : notas) {
        dedos.push_back(n.getDedo());
    }
    EXPECT_EQ(dedos, (std::vector<int>{5, 1, 2, 3}));
}

TEST(DeteccaoPadroes, AtributosComparadosEEscritos) {
    // The text is the duration in ticks, halving with each code: −2 gives 192, 0 gives 48 and 4
    // gives 3. A code outside the table prints "?" and the code.
    EXPECT_EQ(AtributoDuracao(-2).getTexto(), "192");
    EXPECT_EQ(AtributoDuracao(0).getTexto(), "48");
    EXPECT_EQ(AtributoDuracao(4).getTexto(), "3");
    EXPECT_EQ(AtributoDuracao(9).getTexto(), "?9");
    EXPECT_EQ(AtributoDedo(5).getTexto(), "5");
    EXPECT_EQ(AtributoDedo(5).diferente(AtributoDedo(5)), 0);
    EXPECT_EQ(AtributoDedo(5).diferente(AtributoDedo(1)), 1);
    // The same value of another kind is another attribute.
    EXPECT_EQ(AtributoDedo(1).diferente(AtributoDelta(1)), 1);
    NotaGP4 a = nota(1, 4, 0), b = nota(1, 5, 2);
    EXPECT_EQ(ElementoPadrao(a).distancia(ElementoPadrao(a), {50, 50, 50}), 0);
    // Each differing attribute adds its weight: a and b differ in position and duration (100), and
    // a different finger adds another 50 (150).
    EXPECT_EQ(ElementoPadrao(a).distancia(ElementoPadrao(b), {50, 50, 50}), 100);
    EXPECT_EQ(ElementoPadrao(a).distancia(ElementoPadrao(nota(2, 5, 2)), {50, 50, 50}), 150);
}

TEST(DeteccaoPadroes, TrilhaDeUmArquivoPelasOperacoesDoConversor) {
    MusicaGP4 musica = GerenciadorPersistenciaGP4::getInstance().abrirMusica(TestPaths::dados("gp/at-fingering.gp4"));
    size_t esperadas = 0;
    for (const CompassoTrackGP4& compasso : musica.getTracks()[0].getCompassos()) {
        for (const BatidaGP4& batida : compasso.getBatidas()) {
            // Rests and empty beats add no notes to the expected count.
            esperadas += batida.isPausa() || batida.isVazia() ? 0 : batida.getNotas().size();
        }
    }
    std::vector<NotaGP4> notas = ConverterGP4::coletarNotas(musica, 0);
    ASSERT_EQ(notas.size(), esperadas);
    ASSERT_FALSE(notas.empty());
    ConverterGP4::aplicarDedilhadoMaoDireita(notas);
    for (const NotaGP4& n : notas) {
        // After fingering, every note has finger 0, 1, 2, 3 or 5.
        EXPECT_TRUE(n.getDedo() == 0 || n.getDedo() == 1 || n.getDedo() == 2 || n.getDedo() == 3 || n.getDedo() == 5);
    }
    EXPECT_EQ(ConverterGP4::criarSequenciaElementos(notas)->getTamanho(), static_cast<int>(notas.size()));

    // The log goes to the current folder.
    TestSupport::PastaTemporaria pasta;
    char anterior[4096];
    ASSERT_NE(getcwd(anterior, sizeof anterior), nullptr);
    ASSERT_EQ(chdir(pasta.get().c_str()), 0);
    ConverterGP4::detectarPadroes(notas, 0);
    std::string texto = TestSupport::lerArquivo(pasta / "Debug.txt");
    ASSERT_EQ(chdir(anterior), 0);
    EXPECT_TRUE(std::filesystem::exists(pasta / "Debug.txt"));
    // The log may hold only finger digits and line breaks.
    EXPECT_EQ(texto.find_first_not_of("01235\n"), std::string::npos) << texto;
}
