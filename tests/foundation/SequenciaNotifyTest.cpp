/*
 * Checks that SequenciaNotify and SequenciaPtrNotify tell their Notificador's listeners about
 * changes with kind 2. casosComuns builds one table of operations, each with its expected number
 * of reports, and takes the way values are inserted as a parameter so both forms can share it.
 * verificarAvisos runs each case on a fresh one-item sequence with a Contador attached. Further
 * tests check that listeners run after a change is complete, that setNotificador takes its own
 * copy of the notifier, and that copies start with no listeners while assignment keeps the
 * target's.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ElementosDeTeste.h"
#include "foundation/SequenciaNotify.h"
#include "foundation/SequenciaPtrNotify.h"
#include "song/Instante.h"

namespace {

class Contador : public AlteracaoListener {
public:
    // Records each kind it is told, in the order received.
    void alteracao(unsigned char tipo) override { tipos.push_back(tipo); }
    std::vector<unsigned char> tipos;
};

using Tipos = std::vector<unsigned char>;

// The same cases for both notifying forms: how many reports each operation makes.
template <class Seq> struct Caso {
    std::string nome;
    std::function<void(Seq&)> operacao;
    size_t avisos;
};

// The insert step is passed in because the owning form takes a pointer and the plain form takes a
// value.
template <class Seq> std::vector<Caso<Seq>> casosComuns(std::function<void(Seq&, int, int)> inserir) {
    // Most operations report once even when nothing changes, such as removing an absent key or
    // clearing; a move reports three times, and moving onto its own key reports once.
    return {
        {"insert", [=](Seq& s) { inserir(s, 3, 30); }, 1},
        {"insert over an existing key", [=](Seq& s) { inserir(s, 1, 11); }, 1},
        {"remove", [](Seq& s) { s.remover(1); }, 1},
        {"remove an absent key", [](Seq& s) { s.remover(2); }, 1},
        {"remove an invalid position", [](Seq& s) { s.removerPosicao(8); }, 1},
        {"clear", [](Seq& s) { s.limpar(); }, 1},
        {"move", [](Seq& s) { s.mover(1, 2); }, 3},
        {"move onto its own key", [](Seq& s) { s.mover(1, 1); }, 1},
        {"move from an absent key",
         [](Seq& s) {
             try {
                 // Key 4 is absent, so mover throws; the exception is swallowed and no report is
                 // expected.
                 s.mover(4, 2);
             } catch (const OutOfBoundsException&) {
             }
         },
         0},
    };
}

template <class Seq> void verificarAvisos(const std::vector<Caso<Seq>>& casos, std::function<Seq()> criar) {
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A fresh sequence for each case keeps one case's reports out of the next case's count.
        Seq s = criar();
        Contador c;
        s.getNotificador()->addListener(&c);
        caso.operacao(s);
        // Tipos(n, 2) is n entries, each of kind 2.
        EXPECT_EQ(c.tipos, Tipos(caso.avisos, 2));
    }
}

using SeqInt = SequenciaNotify<int, Instante>;
using SeqPecas = SequenciaPtrNotify<Peca, Instante>;

SeqInt intsEm1() {
    SeqInt s;
    s.inserir(1, 10);
    return s;
}

SeqPecas pecasEm1() {
    SeqPecas s;
    // The owning sequence keeps its own copy of the pointee, so p may be destroyed when the
    // function returns.
    Peca p(10);
    s.inserir(1, &p);
    return s;
}

} // namespace

TEST(SequenciaNotify, EveryChangeReportsKindTwoTheRightNumberOfTimes) {
    verificarAvisos<SeqInt>(casosComuns<SeqInt>([](SeqInt& s, int k, int v) { s.inserir(k, v); }), intsEm1);
    // Clearing an empty sequence still reports.
    SeqInt vazia;
    Contador c;
    vazia.getNotificador()->addListener(&c);
    vazia.limpar();
    EXPECT_EQ(c.tipos, Tipos{2});
}

TEST(SequenciaPtrNotify, EveryChangeReportsKindTwoTheRightNumberOfTimes) {
    verificarAvisos<SeqPecas>(casosComuns<SeqPecas>([](SeqPecas& s, int k, int v) {
                                  Peca p(v);
                                  s.inserir(k, &p);
                              }),
                              pecasEm1);
    SeqPecas s = pecasEm1();
    Contador c;
    s.getNotificador()->addListener(&c);
    // The refused null insert reports nothing.
    EXPECT_THROW(s.inserir(2, nullptr), IllegalArgumentException);
    EXPECT_TRUE(c.tipos.empty());
    s.mover(1, 5); // the owning move keeps working through the notifying form
    ASSERT_EQ(s.getTamanho(), 1);
    EXPECT_EQ(s.getElemento(5)->getValor(), 10);
}

TEST(SequenciaNotify, ListenersAreToldAfterTheChangeIsDone) {
    SeqInt s;
    int tamanhoVisto = -1;
    struct Olhador : AlteracaoListener {
        std::function<void()> f;
        void alteracao(unsigned char) override { f(); }
    } olhador;
    // The listener reads the size while it is being told, so a result of 1 shows the insert was
    // finished first.
    olhador.f = [&] { tamanhoVisto = s.getTamanho(); };
    s.getNotificador()->addListener(&olhador);
    s.inserir(4, 40);
    EXPECT_EQ(tamanhoVisto, 1);
}

TEST(SequenciaNotify, SetNotificadorReplacesTheListeners) {
    SeqInt s;
    Contador antes, depois;
    s.getNotificador()->addListener(&antes);
    Notificador novo;
    novo.addListener(&depois);
    novo.setHabilitado(false);
    // The sequence copies novo along with its disabled state, so the first insert is not reported.
    s.setNotificador(novo);
    s.inserir(1, 1);
    s.getNotificador()->setHabilitado(true);
    s.inserir(2, 2);
    // antes was on the replaced notifier, so it hears neither insert.
    EXPECT_TRUE(antes.tipos.empty());
    EXPECT_EQ(depois.tipos, Tipos{2});
    EXPECT_EQ(novo.getListeners().size(), 1u); // the part holds its own copy
}

TEST(SequenciaNotify, CopiesCarryNoListenersAndAssignmentKeepsTheTargets) {
    SeqInt origem = intsEm1();
    Contador daOrigem, doAlvo;
    origem.getNotificador()->addListener(&daOrigem);
    SeqInt copia(origem);
    EXPECT_TRUE(copia.getNotificador()->getListeners().empty());

    SeqInt alvo;
    alvo.getNotificador()->addListener(&doAlvo);
    alvo = origem;
    // Assigning through the base reference must also keep alvo's listeners and report nothing.
    Sequencia<int, Instante>& base = alvo;
    base = origem;
    EXPECT_TRUE(doAlvo.tipos.empty()); // assignment reports nothing
    EXPECT_EQ(alvo.getElemento(1), 10);
    alvo.inserir(2, 20);
    EXPECT_EQ(doAlvo.tipos, Tipos{2});
    EXPECT_TRUE(daOrigem.tipos.empty());
}

TEST(SequenciaPtrNotify, CopiesAreDeepAndCarryNoListeners) {
    // vivas must be back at its starting value once both sequences and the copy have gone out of
    // scope.
    const int vivas = Peca::vivas;
    {
        SeqPecas origem = pecasEm1();
        Contador daOrigem, doAlvo;
        origem.getNotificador()->addListener(&daOrigem);
        SeqPecas alvo;
        alvo.getNotificador()->addListener(&doAlvo);
        alvo = origem;
        SeqPecas copia(origem);
        // Different addresses show that each sequence holds its own element.
        EXPECT_NE(alvo.getElemento(1), origem.getElemento(1));
        EXPECT_NE(copia.getElemento(1), origem.getElemento(1));
        EXPECT_TRUE(copia.getNotificador()->getListeners().empty());
        // alvo keeps its own listener after being assigned from origem.
        EXPECT_EQ(alvo.getNotificador()->getListeners(), std::vector<AlteracaoListener*>{&doAlvo});
        EXPECT_TRUE(doAlvo.tipos.empty());
    }
    EXPECT_EQ(Peca::vivas, vivas);
}
