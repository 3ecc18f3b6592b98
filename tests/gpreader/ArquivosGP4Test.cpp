#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "BytesGP.h"
#include "JsonValor.h"
#include "TestPaths.h"
#include "foundation/DException.h"
#include "gpreader/GerenciadorPersistenciaGP3.h"
#include "gpreader/GerenciadorPersistenciaGP4.h"
#include "platform/text/Cp1252.h"

namespace {

std::vector<std::string> arquivos(const std::string& extensao) {
    std::vector<std::string> nomes;
    for (const auto& e : std::filesystem::directory_iterator(TestPaths::dados("gp"))) {
        if (e.path().extension() == extensao) {
            nomes.push_back(e.path().filename().string());
        }
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// The reader for the file's extension.
MusicaGP4 ler(const std::string& nome) {
    if (nome.ends_with(".gp3")) {
        return GerenciadorPersistenciaGP3::getInstance().abrirMusica(TestPaths::dados("gp/" + nome));
    }
    return GerenciadorPersistenciaGP4::getInstance().abrirMusica(TestPaths::dados("gp/" + nome));
}

struct Contagem {
    int batidas = 0; // beats that are not empty
    int pausas = 0;
    int notas = 0;
    int ligadas = 0;
    int acordes = 0;
    int graceNotes = 0;
};

Contagem contar(const TrackGP4& track) {
    Contagem c;
    for (const auto& compasso : track.getCompassos()) {
        for (const auto& batida : compasso.getBatidas()) {
            if (!batida.isVazia()) {
                ++c.batidas;
            }
            c.pausas += batida.isPausa();
            c.acordes += batida.getAcorde().isValido();
            for (const auto& nota : batida.getNotas()) {
                ++c.notas;
                c.ligadas += nota.isLigada();
                // Writers give a grace note a dynamic of 1 to 8; a note without one keeps 0.
                c.graceNotes += nota.getEfeito().getGraceNote().getDinamica() != 0;
            }
        }
    }
    return c;
}
} // namespace

// What an independent parser read from each file (facts.json) against what our reader reads.
// Where the two count differently, the test says which is right and why:
// - Beats: the facts leave out empty beats (status 0, no notes, no rest) and turn each grace note
//   into a beat of its own, with its own note; we keep the grace note on its note, as the file has it.
// - Repeat ends: the file stores how many times a section goes back (1 in pgp-measure-header,
//   played twice); the facts give the number of plays, one more.
// - Time signatures: a measure header without one keeps 0 in our model; the facts carry the
//   signature over from the measure before, which the test does too.
// - Chord diagrams: pgp-effects.gp4 and .gp3 hold one diagram without a name (measure 8, first
//   beat; frets shown), which the facts do not count; a diagram read is a diagram, so ours does.
TEST(ArquivosGP4, EveryFileAgreesWithTheIndependentFacts) {
    const JsonValor fatos = JsonValor::lerArquivo(TestPaths::dados("gp/facts.json"));
    std::vector<std::string> nomes = arquivos(".gp4");
    ASSERT_EQ(nomes.size(), 19u);
    const std::vector<std::string> gp3 = arquivos(".gp3");
    ASSERT_EQ(gp3.size(), 13u);
    nomes.insert(nomes.end(), gp3.begin(), gp3.end());
    for (const std::string& nome : nomes) {
        SCOPED_TRACE(nome);
        const JsonValor& f = fatos[nome];
        const MusicaGP4 musica = ler(nome);

        EXPECT_EQ(musica.getTitulo(), f["title"].texto());
        EXPECT_EQ(musica.getArtista(), f["artist"].texto());
        EXPECT_EQ(musica.getAlbum(), f["album"].texto());
        EXPECT_EQ(musica.getAndamento(), f["tempo"].inteiro());
        const auto& compassos = musica.getCompassos();
        ASSERT_EQ(int(compassos.size()), f["bars"].inteiro());

        int numerador = 4, denominador = 4, inicios = 0;
        std::vector<int> finais;
        for (std::size_t m = 0; m < compassos.size(); ++m) {
            numerador = compassos[m].getNumerador() ? compassos[m].getNumerador() : numerador;
            denominador = compassos[m].getDenominador() ? compassos[m].getDenominador() : denominador;
            EXPECT_EQ(std::to_string(numerador) + "/" + std::to_string(denominador),
                      f["timeSignatures"][m].texto())
                << "measure " << m + 1;
            inicios += compassos[m].isInicioRepeticao();
            if (compassos[m].getNumeroRepeticoes() > 0) {
                finais.push_back(compassos[m].getNumeroRepeticoes() + 1);
            }
        }
        EXPECT_EQ(inicios, f["repeatStarts"].inteiro());
        std::vector<int> finaisFatos;
        for (const auto& v : f["repeatEnds"].lista()) {
            finaisFatos.push_back(v.inteiro());
        }
        EXPECT_EQ(finais, finaisFatos);

        const auto& tracks = musica.getTracks();
        ASSERT_EQ(tracks.size(), f["tracks"].lista().size());
        for (std::size_t t = 0; t < tracks.size(); ++t) {
            SCOPED_TRACE("track " + std::to_string(t + 1));
            const JsonValor& ft = f["tracks"][t];
            const TrackGP4& track = tracks[t];
            EXPECT_EQ(Cp1252::paraUtf8(track.getNome()), ft["name"].texto());
            EXPECT_EQ(track.getInstrumento().getNumeroCordas(), ft["strings"].inteiro());
            // The file lists the tuning highest string first, the facts lowest first.
            std::vector<int> afinacao = track.getInstrumento().getAfinacao();
            std::reverse(afinacao.begin(), afinacao.end());
            std::vector<int> afinacaoFatos;
            for (const auto& v : ft["tuning"].lista()) {
                afinacaoFatos.push_back(v.inteiro());
            }
            EXPECT_EQ(afinacao, afinacaoFatos);
            EXPECT_EQ(track.getInstrumento().getCapo(), ft["capo"].inteiro());
            EXPECT_EQ(track.getInstrumento().isBateria(), ft["isPercussion"].booleano());
            const int registro = (track.getPorta() - 1) * 16 + track.getCanal() - 1;
            EXPECT_EQ(musica.getCanais().at(registro).getInstrumento(), ft["program"].inteiro());

            const Contagem c = contar(track);
            const int acordesSemNome = nome.starts_with("pgp-effects.") ? 1 : 0;
            EXPECT_EQ(c.acordes, ft["chordDiagrams"].inteiro() + acordesSemNome);
            EXPECT_EQ(track.temAcordes(), c.acordes > 0);
            EXPECT_EQ(c.batidas + c.graceNotes, ft["beats"].inteiro());
            EXPECT_EQ(c.pausas, ft["rests"].inteiro());
            EXPECT_EQ(c.notas + c.graceNotes, ft["notes"].inteiro());
            EXPECT_EQ(c.ligadas, ft["tiedNotes"].inteiro());
        }
    }
}

TEST(ArquivosGP4, TheChordFileGivesItsFifteenDiagramsWithNamesAndFrets) {
    struct Diagrama {
        const char* nome;
        std::vector<int> trastes; // lowest string first, -1 not played
    } esperados[] = {
        {"C", {-1, 3, 2, 0, 1, 0}},     {"C", {-1, 3, 2, 0, 1, 0}},     {"C7", {-1, 3, 5, 3, 5, 3}},
        {"C5", {-1, 3, 5, 5, -1, -1}},  {"C9", {-1, 3, 0, 3, 5, 3}},    {"C9-", {-1, 3, 2, 3, 2, 3}},
        {"C/A", {-1, 0, 2, 0, 1, 0}},   {"C11/9-", {8, 7, 5, 6, 6, 6}}, {"C13/11-", {8, 0, 0, 0, 5, 6}},
        {"C/5+", {-1, 3, -1, 1, 5, 4}}, {"Cadd9", {-1, 3, 0, 0, 1, 0}}, {"C", {-1, 3, 2, -1, 1, 0}},
        {"F", {1, 3, 3, 2, 1, 1}},      {"E", {0, 2, 2, 4, 5, 4}},      {"Gm6add9/F", {1, 1, 2, 2, 3, 3}},
    };
    // Both versions store the diagrams in their own layouts; they read to the same chords.
    for (const char* nome : {"pgp-chords.gp4", "pgp-chords.gp3"}) {
        SCOPED_TRACE(nome);
        const MusicaGP4 musica = ler(nome);
        ASSERT_EQ(musica.getTracks().size(), 1u);
        const TrackGP4& track = musica.getTracks()[0];
        EXPECT_TRUE(track.temAcordes());
        std::vector<const BatidaGP4*> comAcorde;
        for (const auto& compasso : track.getCompassos()) {
            for (const auto& batida : compasso.getBatidas()) {
                if (batida.getAcorde().isValido()) {
                    comAcorde.push_back(&batida);
                }
            }
        }
        ASSERT_EQ(comAcorde.size(), std::size(esperados));
        for (std::size_t i = 0; i < comAcorde.size(); ++i) {
            EXPECT_EQ(comAcorde[i]->getAcorde().getNome(), esperados[i].nome) << i;
            EXPECT_EQ(comAcorde[i]->getAcorde().getTrastes(), esperados[i].trastes) << esperados[i].nome;
        }
        // The order of the frets is that of the notes played with the diagram: the first C beat
        // plays x-3-2-0-1-0, the F beat a barre on the first fret.
        for (std::size_t i : {std::size_t(0), std::size_t(12)}) {
            const auto& trastes = comAcorde[i]->getAcorde().getTrastes();
            for (const NotaGP4& nota : comAcorde[i]->getNotas()) {
                EXPECT_EQ(nota.getTraste(), trastes.at(nota.getCorda())) << esperados[i].nome;
            }
        }
    }
}

TEST(ArquivosGP4, ASongWithoutMeasuresOrTracksKeepsItsHeader) {
    ArquivoTeste arquivo;
    arquivo.tonalidade = 0xFE; // two flats
    const std::vector<uint8_t> bytes = arquivo.montar();
    const MusicaGP4 musica = GerenciadorPersistenciaGP4().lerMusica(bytes);
    EXPECT_EQ(musica.getVersao(), "FICHIER GUITAR PRO v4.06");
    EXPECT_EQ(musica.getTitulo(), "Song");
    EXPECT_EQ(musica.getSubtitulo(), "Sub");
    EXPECT_EQ(musica.getArtista(), "Artist");
    EXPECT_EQ(musica.getAlbum(), "Album");
    EXPECT_EQ(musica.getAutor(), "Author");
    EXPECT_EQ(musica.getCopyright(), "(c)");
    EXPECT_EQ(musica.getAutorTablatura(), "Tabber");
    EXPECT_EQ(musica.getInstrucoes(), "Play it");
    EXPECT_EQ(musica.getObservacoes(), "line 1\nline 2\n");
    EXPECT_FALSE(musica.isTripletFeel());
    EXPECT_EQ(musica.getLetra().getTrack(), 1);
    EXPECT_EQ(musica.getLetra().getCompassosInicio(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(musica.getLetra().getLinhas(), (std::vector<std::string>{"la la", "", "", "", ""}));
    EXPECT_EQ(musica.getAndamento(), 96);
    EXPECT_EQ(musica.getTonalidade(), -2);
    EXPECT_EQ(musica.getOitava(), -1);
    ASSERT_EQ(musica.getCanais().size(), 64u);
    EXPECT_EQ(musica.getCanais()[63].getInstrumento(), 63);
    EXPECT_EQ(musica.getCanais()[5].getVolume(), 13);
    EXPECT_EQ(musica.getCanais()[5].getBalanco(), 8);
    EXPECT_TRUE(musica.getCompassos().empty());
    EXPECT_TRUE(musica.getTracks().empty());
}

TEST(ArquivosGP4, ASmallSongReadsItsMeasuresTracksAndNotes) {
    ArquivoTeste arquivo;
    arquivo.compassos = {BytesGP().bytes({0x03, 3, 4}), BytesGP().u8(0)};
    TrackTeste baixo;
    baixo.nome = "Bass";
    baixo.cordas = 4;
    baixo.afinacao = {43, 38, 33, 28};
    baixo.canal = 3;
    arquivo.tracks = {TrackTeste(), baixo};
    // Measure 1: a G on the guitar's first string, the bass rests. Measure 2: both empty.
    arquivo.conteudo.i32(1).bytes({0, 0, 0x40, 0x20, 0, 3});
    arquivo.conteudo.i32(1).bytes({0x40, 2, 0, 0});
    arquivo.conteudo.i32(1).bytes({0x40, 0, 0, 0}).i32(1).bytes({0x40, 0, 0, 0});
    const std::vector<uint8_t> bytes = arquivo.montar();
    const MusicaGP4 musica = GerenciadorPersistenciaGP4().lerMusica(bytes);
    ASSERT_EQ(musica.getCompassos().size(), 2u);
    EXPECT_EQ(musica.getCompassos()[0].getNumerador(), 3);
    EXPECT_EQ(musica.getCompassos()[1].getNumerador(), 0) << "not carried over";
    EXPECT_EQ(musica.getCompassos()[1].getNumero(), 2);
    ASSERT_EQ(musica.getTracks().size(), 2u);
    const TrackGP4& guitarra = musica.getTracks()[0];
    const TrackGP4& b = musica.getTracks()[1];
    EXPECT_EQ(b.getNome(), "Bass");
    EXPECT_EQ(b.getCanal(), 3);
    ASSERT_EQ(guitarra.getCompassos().size(), 2u);
    ASSERT_EQ(b.getCompassos().size(), 2u);
    const NotaGP4& g = guitarra.getCompassos()[0].getBatidas().at(0).getNotas().at(0);
    EXPECT_EQ(g.getCorda(), 5);
    EXPECT_EQ(g.getTraste(), 3);
    EXPECT_TRUE(b.getCompassos()[0].getBatidas().at(0).isPausa());
    EXPECT_TRUE(b.getCompassos()[1].getBatidas().at(0).isVazia());
}

TEST(ArquivosGP4, OnlyFourZeroBytesMayFollowTheLastMeasure) {
    struct Caso {
        BytesGP fim;
        bool aceito;
    } casos[] = {
        {BytesGP(), true},
        {BytesGP().zeros(4), true},
        {BytesGP().zeros(3), false},
        {BytesGP().zeros(5), false},
        {BytesGP().bytes({0, 0, 0, 1}), false},
    };
    for (auto& c : casos) {
        ArquivoTeste arquivo;
        arquivo.fim = c.fim;
        const std::vector<uint8_t> bytes = arquivo.montar();
        if (c.aceito) {
            EXPECT_NO_THROW(GerenciadorPersistenciaGP4().lerMusica(bytes)) << c.fim.size();
        } else {
            EXPECT_THROW(GerenciadorPersistenciaGP4().lerMusica(bytes), InvalidFileException) << c.fim.size();
        }
    }
}

TEST(ArquivosGP4, AMissingFileIsReportedAsNotFound) {
    EXPECT_THROW(GerenciadorPersistenciaGP4::getInstance().abrirMusica(TestPaths::dados("gp/none.gp4")),
                 FileNotFoundException);
}
