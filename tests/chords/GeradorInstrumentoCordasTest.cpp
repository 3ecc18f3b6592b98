#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CodigoAcorde.h"
#include "InstrumentoTeste.h"
#include "chords/Especialista.h"
#include "chords/Fingering.h"
#include "chords/GeradorInstrumentoCordas.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/DException.h"

using Lista = std::vector<int>;
using Posicao = PosicaoHarmonicaInstrumentoCordas;

namespace {

// What a generator was asked to generate.
struct Pedido {
    std::string nome;
    int tonica, terca, quinta, setima, baixo;
    Lista tensoes;
    bool operator==(const Pedido&) const = default;
};

class Gravador : public Gerador {
public:
    ColecaoPtr<PosicaoHarmonica> gerar(const std::string& nome, int tonica, int terca, int quinta, int setima,
                                       int baixo, const std::vector<int>& tensoes) override {
        pedido = {nome, tonica, terca, quinta, setima, baixo, tensoes};
        return {};
    }
    using Gerador::gerar;
    Pedido pedido;
};

// The voicing generation exactly as the rules describe it, without any shortcut: every candidate
// shape is listed, then each rule filters the whole list. The generator must give the same voicings
// in the same order.
class GeradorLiteral : public Gerador {
public:
    using Gerador::gerar;
    ColecaoPtr<PosicaoHarmonica> gerar(const std::string& n, int t, int te, int q, int s, int b,
                                       const std::vector<int>& ts) override {
        nome = n, tonica = t, terca = te, quinta = q, setima = s, baixo = b, tensoes = ts;
        lerInstrumento();
        ColecaoPtr<PosicaoHarmonica> resultado;
        for (const Lista& forma : formasBaixo(0)) {
            if (!dedos(forma) || !notasAcorde(forma) || !mascaras(forma))
                continue;
            const Fingering f(forma);
            if (!f.getDedilhados().empty())
                resultado.addElement(std::make_unique<Posicao>(nome, forma, f.getDedilhados().front()));
        }
        return resultado;
    }

    ColecaoPtr<PosicaoHarmonica> gerarPosicoesNotas(const Lista& dadas) {
        lerInstrumento();
        notas.assign(dadas.begin(), dadas.begin() + std::min<std::size_t>(cordas, dadas.size()));
        std::vector<Lista> candidatas;
        std::vector<std::pair<int, int>> sementes;
        // Seeds below the last fret first, then those on it.
        for (int ultima = 0; ultima < 2; ++ultima)
        for (int nota : notas)
            for (int j = 0; j < cordas; ++j)
                for (int k = ultima ? casas : 0; k <= (ultima ? casas : casas - 1); ++k)
                    if (afinacao[j] + k == nota &&
                        std::count(sementes.begin(), sementes.end(), std::pair{j, k}) == 0) {
                        sementes.push_back({j, k});
                        Lista forma(cordas, casas + 1);
                        for (int i = 0; i < j; ++i)
                            forma[i] = -1;
                        forma[j] = k;
                        for (const Lista& f : completar({forma}, j + 1, true))
                            candidatas.push_back(f);
                    }
        ColecaoPtr<PosicaoHarmonica> resultado;
        for (const Lista& forma : candidatas) {
            bool todas = dedos(forma);
            for (int nota : notas) {
                bool soada = false;
                for (int i = 0; i < cordas; ++i)
                    soada = soada || (soa(forma[i]) && afinacao[i] + forma[i] == nota);
                todas = todas && soada;
            }
            if (!todas)
                continue;
            const Fingering f(forma);
            for (std::size_t i = 0; i < f.getDedilhados().size() && i < 4; ++i)
                resultado.addElement(std::make_unique<Posicao>(forma, f.getDedilhados()[i]));
        }
        return resultado;
    }

private:
    void lerInstrumento() {
        const InstrumentoCordas& i = GerenciadorInstrumentos::getInstance().getInstrumentoAtual();
        cordas = i.getNumeroCordas(), casas = i.getNumeroCasas(), distancia = i.getDistancia(),
        afinacao = i.getAfinacao();
    }
    int classe(int nota) const { return nota % 12 == 0 ? 12 : nota % 12; }
    bool tom(int c) const {
        return c == tonica || c == terca || c == quinta || c == baixo || c == setima ||
               std::count(tensoes.begin(), tensoes.end(), c) > 0;
    }
    bool soa(int v) const { return v >= 0 && v <= casas; }

    std::vector<Lista> formasBaixo(int s) const {
        std::vector<Lista> a;
        for (int f = 0; f <= casas; ++f)
            if (classe(afinacao[s] + f) == baixo) {
                Lista forma(cordas, casas + 1);
                for (int i = 0; i < s; ++i)
                    forma[i] = -1;
                forma[s] = f;
                a.push_back(forma);
            }
        if (s == cordas - 1)
            return a;
        std::vector<Lista> resultado = formasBaixo(s + 1);
        for (const Lista& forma : completar(a, s + 1))
            resultado.push_back(forma);
        return resultado;
    }

    // Whether string c offers fret f: a chord tone, or in the notes-based generation a given note.
    bool oferece(int c, int f, bool porNotas) const {
        return porNotas ? std::count(notas.begin(), notas.end(), afinacao[c] + f) > 0 : tom(classe(afinacao[c] + f));
    }

    std::vector<Lista> completar(std::vector<Lista> lista, int a, bool porNotas = false) const {
        for (int c = a; c < cordas; ++c) {
            std::vector<Lista> nova;
            for (Lista r : lista) {
                int menor = casas + 1, maior = -1;
                for (int v : r)
                    if (v >= 1 && v <= casas)
                        menor = std::min(menor, v), maior = std::max(maior, v);
                const int lo = std::max(maior - distancia, 0), hi = std::min(menor + distancia, casas);
                r[c] = -1;
                nova.push_back(r);
                if (lo > 0 && oferece(c, 0, porNotas)) {
                    r[c] = 0;
                    nova.push_back(r);
                }
                for (int f = lo; f <= hi; ++f)
                    if (oferece(c, f, porNotas)) {
                        r[c] = f;
                        nova.push_back(r);
                    }
            }
            lista = nova;
        }
        return lista;
    }

    bool dedos(const Lista& forma) const {
        int m = casas + 1;
        for (int v : forma)
            if (v >= 1 && v <= casas)
                m = std::min(m, v);
        int n = 0;
        bool marca = false, primeira = true;
        for (int i = cordas - 1; i >= 0; --i) {
            const int v = forma[i];
            if (v == 0)
                marca = true;
            else if (v < 0 || v > casas)
                continue;
            else if (v != m)
                ++n;
            else if (primeira || marca)
                ++n, primeira = false;
        }
        return n <= 4;
    }

    bool notasAcorde(const Lista& forma) const {
        int soando = 0, nt = 0, n3 = 0, n5 = 0, n7 = 0;
        Lista nts(tensoes.size());
        for (int i = 0; i < cordas; ++i)
            if (soa(forma[i])) {
                const int c = classe(afinacao[i] + forma[i]);
                ++soando, nt += c == tonica, n3 += c == terca, n5 += c == quinta, n7 += c == setima;
                for (std::size_t k = 0; k < tensoes.size(); ++k)
                    nts[k] += c == tensoes[k];
            }
        int presentes = (nt > 0) + (n3 > 0) + (n5 > 0) + (n7 > 0);
        for (int x : nts) {
            if (x < 1 || x > 1)
                return false;
            ++presentes;
        }
        return soando >= 4 && presentes >= 3 && nt <= 3 && n3 <= 2 && n5 <= 2 && n7 <= 1 && nt > 0 &&
               (n7 > 0 || setima == 0);
    }

    bool mascaras(const Lista& forma) const {
        for (const std::string m : {"xxoooo", "xoxooo", "oxxooo", "xoooox", "oxooox", "ooooxx", "oooooo", "xooooo"}) {
            bool casa = true;
            for (int i = 0; i < cordas; ++i)
                casa = casa && (m[i] == 'x' ? forma[i] == -1 : soa(forma[i]));
            if (casa)
                return true;
        }
        return false;
    }

    std::string nome;
    int tonica = 0, terca = 0, quinta = 0, setima = 0, baixo = 0, cordas = 0, casas = 0, distancia = 0;
    Lista tensoes, afinacao, notas;
};

int codigo(const std::string& simbolo) {
    return Especialista::getInstance().getCodigo(simbolo);
}

const Posicao& posicao(const ColecaoPtr<PosicaoHarmonica>& c, int i) {
    return dynamic_cast<const Posicao&>(*c.getElement(i));
}

std::vector<Lista> formas(const ColecaoPtr<PosicaoHarmonica>& c) {
    std::vector<Lista> resultado;
    for (int i = 0; i < c.size(); ++i)
        resultado.push_back(posicao(c, i).getCasas());
    return resultado;
}

// The fingering the generator gave the shape; empty when the shape is not among the voicings.
Lista dedosDe(const ColecaoPtr<PosicaoHarmonica>& c, const Lista& casas) {
    for (int i = 0; i < c.size(); ++i)
        if (posicao(c, i).getCasas() == casas)
            return posicao(c, i).getDedos();
    return {};
}

ColecaoPtr<PosicaoHarmonica> gerar(const std::string& simbolo) {
    return GeradorInstrumentoCordas::getInstance().gerar(codigo(simbolo));
}

class GeradorInstrumentoCordasTest : public ::testing::Test {
protected:
    void SetUp() override { InstrumentoTeste::usar(InstrumentoTeste::VIOLAO); }
};

} // namespace

// ---- reading a chord code ----

TEST_F(GeradorInstrumentoCordasTest, AChordCodeIsReadIntoPitchClassesWithCAsTwelve) {
    struct Caso {
        std::string simbolo;
        Pedido pedido;
    };
    const Caso casos[] = {
        {"C", {"C", 12, 4, 7, 0, 12, {}}},
        {"Am", {"Am", 9, 12, 4, 0, 9, {}}},
        {"B7", {"B7", 11, 3, 6, 9, 11, {}}},
        {"F7M", {"F7M", 5, 9, 12, 4, 5, {}}},
        // Without a third or fifth the root stands in for them.
        {"C5", {"C5", 12, 12, 7, 0, 12, {}}},
        {"Dsus4", {"Dsus4", 2, 2, 9, 0, 2, {7}}},
        {"Bm7(b5)", {"Bm7(b5)", 11, 2, 5, 9, 11, {}}},
        {"Caug", {"Caug", 12, 4, 8, 0, 12, {}}},
        // A sixth without a seventh is both the seventh and a further tone.
        {"Cdim", {"Cdim", 12, 3, 6, 9, 12, {9}}},
        {"C7(13)", {"C7(13)", 12, 4, 7, 10, 12, {9}}},
        {"G/B", {"G/B", 7, 11, 2, 0, 11, {}}},
        {"C/D", {"C/D", 12, 4, 7, 0, 2, {}}},
        {"C7(9)", {"C7(9)", 12, 4, 7, 10, 12, {2}}},
        {"C4(6/b9/9/#9/11/#11/13)", {"", 12, 4, 7, 10, 12, {5, 1, 2, 3, 5, 6, 9}}},
    };
    for (const auto& caso : casos) {
        Gravador g;
        g.gerar(codigo(caso.simbolo));
        EXPECT_EQ(g.pedido.nome, Especialista::getInstance().getNome(codigo(caso.simbolo)));
        g.pedido.nome = caso.pedido.nome;
        EXPECT_EQ(g.pedido, caso.pedido) << caso.simbolo << ": " << g.pedido.tonica << " " << g.pedido.terca << " "
                                         << g.pedido.quinta << " " << g.pedido.setima << " " << g.pedido.baixo << " "
                                         << ::testing::PrintToString(g.pedido.tensoes);
    }

    // Every degree a code can hold: eleven further tones, all of them kept.
    Gravador g;
    g.gerar(CodigoAcorde::codigo(CodigoAcorde::D,
                                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
    EXPECT_EQ(g.pedido.tonica, 2);
    EXPECT_EQ(g.pedido.terca, 5);
    EXPECT_EQ(g.pedido.quinta, 8);
    EXPECT_EQ(g.pedido.setima, 12);
    EXPECT_EQ(g.pedido.tensoes, (Lista{3, 4, 7, 11, 3, 4, 5, 7, 8, 10, 11}));

    // A root or bass field beyond the seventeen note names is refused, not read as a pitch class.
    EXPECT_THROW(g.gerar(static_cast<int>(20u << 27 | 1u << (26 - 3))), OutOfBoundsException);
    EXPECT_THROW(g.gerar(CodigoAcorde::codigo(CodigoAcorde::C, {3, 6}) | 25), OutOfBoundsException);
}

// ---- generation by chord ----

TEST_F(GeradorInstrumentoCordasTest, TheWalkGivesWhatFilteringEveryCandidateGives) {
    const std::vector<std::string> acordes{"C",  "Am",    "G7",  "F#m7(b5)", "Bb7M", "Dsus4", "E7(9)",
                                           "C5", "Ab/C", "C/D", "Ebdim",    "A7(#9)", "Gm6",  "D7(b9/13)"};
    const InstrumentoCordas instrumentos[] = {
        GerenciadorInstrumentos::getInstance().getInstrumento(InstrumentoTeste::VIOLAO),
        GerenciadorInstrumentos::getInstance().getInstrumento(InstrumentoTeste::CAVAQUINHO),
        InstrumentoTeste::criar(6, 12, 4, {40, 45, 50, 55, 59, 64}),
        InstrumentoTeste::criar(5, 9, 3, {43, 50, 55, 59, 62}),
    };
    for (const auto& instrumento : instrumentos) {
        InstrumentoTeste::usar(instrumento);
        for (const auto& simbolo : acordes) {
            GeradorLiteral literal;
            const auto esperado = literal.gerar(codigo(simbolo));
            const auto obtido = gerar(simbolo);
            ASSERT_EQ(formas(obtido), formas(esperado)) << simbolo << " on " << instrumento.getNumeroCordas()
                                                        << " strings, span " << instrumento.getDistancia();
            for (int i = 0; i < obtido.size(); ++i) {
                EXPECT_EQ(posicao(obtido, i).getDedos(), posicao(esperado, i).getDedos());
                EXPECT_EQ(posicao(obtido, i).getNome(), Especialista::getInstance().getNome(codigo(simbolo)));
            }
        }
        for (const Lista& notas : {Lista{48, 52, 55}, Lista{55, 59, 62, 65}, Lista{60}, Lista{64, 48, 67, 52, 60, 55},
                                   Lista{43, 50, 59, 62, 66}, Lista{76}, Lista{57, 64, 76}}) {
            GeradorLiteral literal;
            const auto esperado = literal.gerarPosicoesNotas(notas);
            const auto obtido = GeradorInstrumentoCordas::getInstance().gerarPosicoesNotas(notas);
            ASSERT_EQ(formas(obtido), formas(esperado)) << ::testing::PrintToString(notas);
            for (int i = 0; i < obtido.size(); ++i) {
                EXPECT_EQ(posicao(obtido, i).getDedos(), posicao(esperado, i).getDedos());
                EXPECT_EQ(posicao(obtido, i).getNome(), posicao(esperado, i).getNome());
            }
        }
    }
}

TEST_F(GeradorInstrumentoCordasTest, TheUsualGuitarShapesComeOutWithTheirFingering) {
    struct Forma {
        std::string acorde;
        Lista casas;
        Lista usual;     // the fingering chord charts show
        Lista esperado;  // the generator's fingering, when the cheapest one differs from the usual
    };
    const Forma formas[] = {
        {"C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0}, {}},
        // Only the index can barre: the ring finger's barre over three strings is fingered
        // middle, ring, little instead.
        {"C", {-1, 3, 5, 5, 5, 3}, {0, 1, 3, 3, 3, 1}, {0, 1, 2, 3, 4, 1}},
        {"Am", {-1, 0, 2, 2, 1, 0}, {0, 0, 2, 3, 1, 0}, {}},
        {"G", {3, 2, 0, 0, 0, 3}, {2, 1, 0, 0, 0, 3}, {}},
        {"G", {3, 5, 5, 4, 3, 3}, {1, 3, 4, 2, 1, 1}, {}},
        // An index barre over the G and high E strings with the middle finger on the B string
        // costs nothing, so it comes before index, ring, middle.
        {"D", {-1, -1, 0, 2, 3, 2}, {0, 0, 0, 1, 3, 2}, {0, 0, 0, 1, 2, 1}},
        {"E", {0, 2, 2, 1, 0, 0}, {0, 2, 3, 1, 0, 0}, {}},
        {"F", {1, 3, 3, 2, 1, 1}, {1, 3, 4, 2, 1, 1}, {}},
        {"Dm", {-1, -1, 0, 2, 3, 1}, {0, 0, 0, 2, 3, 1}, {}},
        {"E7", {0, 2, 0, 1, 0, 0}, {0, 2, 0, 1, 0, 0}, {}},
        // Index and middle cost as much as middle and ring and are found first.
        {"A7", {-1, 0, 2, 0, 2, 0}, {0, 0, 2, 0, 3, 0}, {0, 0, 1, 0, 2, 0}},
        {"A", {-1, 0, 2, 2, 2, 0}, {0, 0, 1, 2, 3, 0}, {}},
        // Index and middle again before middle and ring.
        {"Em", {0, 2, 2, 0, 0, 0}, {0, 2, 3, 0, 0, 0}, {0, 1, 2, 0, 0, 0}},
        {"Bm", {-1, 2, 4, 4, 3, 2}, {0, 1, 3, 4, 2, 1}, {}},
        {"C7", {-1, 3, 2, 3, 1, 0}, {0, 3, 2, 4, 1, 0}, {}},
    };
    for (const auto& f : formas) {
        const Lista dedos = dedosDe(gerar(f.acorde), f.casas);
        EXPECT_EQ(dedos, f.esperado.empty() ? f.usual : f.esperado)
            << f.acorde << " " << ::testing::PrintToString(f.casas);
    }

    // Usual shapes the rules leave out.
    struct Excluida {
        std::string acorde;
        Lista casas;
    };
    const Excluida excluidas[] = {
        // Only the A string silent, with the bass on the low E: no allowed pattern of silent strings.
        {"D/F#", {2, -1, 0, 2, 3, 2}},
        {"G", {3, -1, 0, 0, 0, 3}},
        // Three sounding strings are too few.
        {"E5", {0, 2, 2, -1, -1, -1}},
        {"D", {-1, -1, 0, 2, 3, -1}},
    };
    for (const auto& e : excluidas)
        EXPECT_TRUE(dedosDe(gerar(e.acorde), e.casas).empty()) << e.acorde << " " << ::testing::PrintToString(e.casas);
}

TEST_F(GeradorInstrumentoCordasTest, ToneCountsLimitTheStringsOnEachTone) {
    struct Caso {
        Lista afinacao;
        std::string acorde;
        Lista casas;
        bool aceita;
    };
    const Caso casos[] = {
        // Open strings tuned C C C C E G: three roots pass, a fourth removes the shape.
        {{48, 60, 72, 84, 88, 91}, "C", {-1, 0, 0, 0, 0, 0}, true},
        {{48, 60, 72, 84, 88, 91}, "C", {0, 0, 0, 0, 0, 0}, false},
        // C E E E G C: two thirds pass, a third one removes the shape.
        {{48, 52, 64, 76, 79, 84}, "C", {0, -1, -1, 0, 0, 0}, true},
        {{48, 52, 64, 76, 79, 84}, "C", {0, 0, 0, 0, 0, 0}, false},
        // Without a third every root counts as the third too: two roots at most.
        {{43, 48, 55, 60, 67, 72}, "C5", {-1, 0, 0, 0, 0, -1}, true},
        {{43, 48, 55, 60, 67, 72}, "C5", {-1, 0, 0, 0, 0, 0}, false},
        // The seventh and each further tone sound exactly once.
        {{48, 52, 55, 58, 60, 64}, "C7", {0, 0, 0, 0, 0, 0}, true},
        {{48, 52, 55, 58, 70, 64}, "C7", {0, 0, 0, 0, 0, 0}, false},
        {{48, 52, 55, 58, 60, 64}, "C7(9)", {0, 0, 0, 0, 0, 0}, false},
        {{48, 52, 55, 58, 62, 64}, "C7(9)", {0, 0, 0, 0, 0, 0}, true},
        {{48, 62, 55, 58, 62, 64}, "C7(9)", {0, 0, 0, 0, 0, 0}, false},
    };
    for (const auto& caso : casos) {
        InstrumentoTeste::usar(InstrumentoTeste::criar(6, 12, 3, {caso.afinacao.begin(), caso.afinacao.end()}));
        EXPECT_EQ(!dedosDe(gerar(caso.acorde), caso.casas).empty(), caso.aceita)
            << caso.acorde << " " << ::testing::PrintToString(caso.afinacao) << " "
            << ::testing::PrintToString(caso.casas);
    }
}

TEST_F(GeradorInstrumentoCordasTest, EveryVoicingKeepsTheRules) {
    const InstrumentoCordas& violao = GerenciadorInstrumentos::getInstance().getInstrumentoAtual();
    for (const std::string simbolo : {"C", "Am7", "G7(9)", "Bb7M(#11)", "C/G", "F#m"}) {
        const auto resultado = gerar(simbolo);
        ASSERT_GT(resultado.size(), 0) << simbolo;
        const int c = codigo(simbolo);
        const Especialista& e = Especialista::getInstance();
        const int baixo = e.getSemitom(e.getBaixo(c) >= 0 ? e.getBaixo(c) : e.getIndiceRaiz(c));
        for (int i = 0; i < resultado.size(); ++i) {
            const Posicao& p = posicao(resultado, i);
            const Lista notas = p.getNotas(violao.getAfinacao());
            const auto grave = std::find_if(notas.begin(), notas.end(), [](int n) { return n >= 0; });
            ASSERT_NE(grave, notas.end());
            EXPECT_EQ(*grave % 12, baixo) << simbolo << " " << ::testing::PrintToString(p.getCasas());
            EXPECT_GE(std::count_if(notas.begin(), notas.end(), [](int n) { return n >= 0; }), 4);
            // The voicing is played with its own first fingering; silent strings carry finger 0.
            EXPECT_EQ(p.getDedos(), Fingering(p.getCasas()).getDedilhados().front());
            // The key reads back as the same voicing.
            EXPECT_EQ(Posicao(p.getNome(), p.getChave()).getCasas(), p.getCasas());
        }
    }
}

TEST_F(GeradorInstrumentoCordasTest, ASlashBassSoundsLowestAndABassOutsideTheChordMaySoundAgain) {
    const auto cg = gerar("C/G");
    ASSERT_GT(cg.size(), 0);
    for (int i = 0; i < cg.size(); ++i) {
        const Lista notas = posicao(cg, i).getNotasViolaoPadrao();
        EXPECT_EQ(*std::find_if(notas.begin(), notas.end(), [](int n) { return n >= 0; }) % 12, 7);
    }
    EXPECT_FALSE(dedosDe(cg, {3, 3, 2, 0, 1, 0}).empty());

    // The D of C/D is no tone of C, but it may sound above the bass as often as it likes.
    const auto cd = gerar("C/D");
    bool dAcima = false;
    for (int i = 0; i < cd.size(); ++i) {
        const Lista notas = posicao(cd, i).getNotasViolaoPadrao();
        dAcima = dAcima || std::count_if(notas.begin(), notas.end(), [](int n) { return n >= 0 && n % 12 == 2; }) >= 2;
    }
    EXPECT_TRUE(dAcima);
}

TEST_F(GeradorInstrumentoCordasTest, OnTheCavaquinhoAllFourStringsSound) {
    InstrumentoTeste::usar(InstrumentoTeste::CAVAQUINHO);
    for (const std::string simbolo : {"C", "G7", "Am", "D"}) {
        const auto resultado = gerar(simbolo);
        ASSERT_GT(resultado.size(), 0) << simbolo;
        for (int i = 0; i < resultado.size(); ++i) {
            const Lista casas = posicao(resultado, i).getCasas();
            ASSERT_EQ(casas.size(), 4u);
            EXPECT_EQ(std::count(casas.begin(), casas.end(), -1), 0) << simbolo;
        }
    }
    // Tuned D G B D: the open strings sound G over D.
    EXPECT_EQ(dedosDe(gerar("G/D"), {0, 0, 0, 0}), (Lista{0, 0, 0, 0}));
    EXPECT_TRUE(dedosDe(gerar("G"), {0, 0, 0, 0}).empty());
    EXPECT_EQ(dedosDe(gerar("D"), {0, 2, 3, 4}), (Lista{0, 1, 2, 3}));
}

TEST_F(GeradorInstrumentoCordasTest, TheCurrentInstrumentIsReadOnEveryCall) {
    const auto violao = gerar("C");
    InstrumentoTeste::usar(InstrumentoTeste::CAVAQUINHO);
    const auto cavaquinho = gerar("C");
    ASSERT_GT(cavaquinho.size(), 0);
    EXPECT_EQ(posicao(cavaquinho, 0).getCasas().size(), 4u);
    InstrumentoTeste::usar(InstrumentoTeste::VIOLAO);
    EXPECT_EQ(formas(gerar("C")), formas(violao));
}

TEST_F(GeradorInstrumentoCordasTest, InstrumentsWhoseVoicingsCannotBeHeldGiveNone) {
    // Three strings cannot sound the four a voicing needs; seven do not fit a voicing's key.
    InstrumentoTeste::usar(InstrumentoTeste::criar(3, 12, 3, {55, 59, 64}));
    EXPECT_EQ(gerar("C").size(), 0);
    InstrumentoTeste::usar(InstrumentoTeste::criar(7, 12, 3, {35, 40, 45, 50, 55, 59, 64}));
    EXPECT_EQ(gerar("C").size(), 0);
    EXPECT_EQ(GeradorInstrumentoCordas::getInstance().gerarPosicoesNotas({48, 52, 55}).size(), 0);

    // A tuning that names fewer strings than the instrument has is an error, not a read past it.
    InstrumentoTeste::usar(InstrumentoTeste::criar(6, 12, 3, {40, 45, 50, 55}));
    EXPECT_THROW(gerar("C"), OutOfBoundsException);
    EXPECT_THROW(GeradorInstrumentoCordas::getInstance().gerarPosicoesNotas({48}), OutOfBoundsException);
}

TEST_F(GeradorInstrumentoCordasTest, ChordsWithManyFurtherTonesFinishAndSoundEachOnce) {
    // Eleven further tones cannot each sound once on six strings.
    EXPECT_EQ(GeradorInstrumentoCordas::getInstance()
                  .gerar(CodigoAcorde::codigo(CodigoAcorde::D, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                                                 16, 17, 18, 19, 20, 21}))
                  .size(),
              0);
    EXPECT_EQ(gerar("C4(6/b9/9/#9/11/#11/13)").size(), 0);

    // Two further tones fit: each sounds exactly once, and so does the seventh.
    InstrumentoTeste::usar(InstrumentoTeste::criar(6, 12, 4, {40, 45, 50, 55, 59, 64}));
    const auto resultado = gerar("G7(9/13)");
    ASSERT_GT(resultado.size(), 0);
    for (int i = 0; i < resultado.size(); ++i) {
        const Lista notas = posicao(resultado, i).getNotasViolaoPadrao();
        for (int classe : {5, 9, 4}) // F, A, E
            EXPECT_EQ(std::count_if(notas.begin(), notas.end(), [&](int n) { return n >= 0 && n % 12 == classe; }), 1)
                << ::testing::PrintToString(posicao(resultado, i).getCasas());
    }
}

// ---- generation by notes ----

TEST_F(GeradorInstrumentoCordasTest, NotesAreVoicedWithUpToFourFingeringsEachNamedAfterItsSound) {
    auto& gerador = GeradorInstrumentoCordas::getInstance();
    const auto resultado = gerador.gerarPosicoesNotas({48, 52, 55});
    ASSERT_GT(resultado.size(), 0);
    // The first seed is the C on the low E string; its first shape leaves every string silent
    // that cannot add a wanted note.
    const Lista primeira{8, 7, -1, 0, -1, -1};
    EXPECT_EQ(posicao(resultado, 0).getCasas(), primeira);
    EXPECT_EQ(posicao(resultado, 0).getNome(), "C");
    std::vector<Lista> dedilhados;
    for (int i = 0; i < resultado.size() && posicao(resultado, i).getCasas() == primeira; ++i)
        dedilhados.push_back(posicao(resultado, i).getDedos());
    const auto todos = Fingering(primeira).getDedilhados();
    ASSERT_GT(todos.size(), 4u);
    EXPECT_EQ(dedilhados, (std::vector<Lista>(todos.begin(), todos.begin() + 4)));
    // Seeds go by note, then string, then fret: the C on the A string comes later.
    EXPECT_FALSE(dedosDe(resultado, {-1, 3, 2, 0, -1, -1}).empty());

    for (int i = 0; i < resultado.size(); ++i) {
        const Lista notas = posicao(resultado, i).getNotasViolaoPadrao();
        for (int nota : {48, 52, 55})
            EXPECT_NE(std::find(notas.begin(), notas.end(), nota), notas.end());
        for (int nota : notas)
            EXPECT_TRUE(nota == -1 || nota == 48 || nota == 52 || nota == 55);
    }
}

TEST_F(GeradorInstrumentoCordasTest, OnlyAsManyNotesAsStringsAreVoiced) {
    InstrumentoTeste::usar(InstrumentoTeste::CAVAQUINHO);
    auto& gerador = GeradorInstrumentoCordas::getInstance();
    // D G B D tuning: the fifth note is dropped.
    const auto cinco = gerador.gerarPosicoesNotas({50, 55, 59, 62, 64});
    ASSERT_GT(cinco.size(), 0);
    EXPECT_EQ(posicao(cinco, 0).getCasas(), (Lista{0, 0, 0, 0}));
    EXPECT_EQ(formas(cinco), formas(gerador.gerarPosicoesNotas({50, 55, 59, 62})));
    // A note given twice seeds its shapes once.
    EXPECT_EQ(formas(gerador.gerarPosicoesNotas({62, 62, 67})), formas(gerador.gerarPosicoesNotas({62, 67})));
}
