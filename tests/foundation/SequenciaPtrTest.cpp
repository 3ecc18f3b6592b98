/*
 * Tests SequenciaPtr, a sequence of pointers that stores its own copies of the objects it is
 * given. pecasEm builds a sequence from key-value pairs by inserting short-lived stack Peca
 * objects, which depends on that copying. valores reads the element values in position order
 * through the base Sequencia<Peca*, Instante> interface. Cases cover copying the dynamic type,
 * refusing null, destroying elements that are replaced or dropped, and deep copies and assignment.
 * They also include assignment through the base reference from a plain sequence that only lends
 * its pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ElementosDeTeste.h"
#include "foundation/SequenciaPtr.h"
#include "song/Instante.h"

namespace {

using SeqPecas = SequenciaPtr<Peca, Instante>;

SeqPecas pecasEm(std::initializer_list<std::pair<int, int>> itens) {
    SeqPecas s;
    for (auto [chave, valor] : itens) {
        Peca p(valor);
        // p is destroyed on each pass; only the sequence's copy remains.
        s.inserir(chave, &p);
    }
    return s;
}

std::vector<int> valores(const Sequencia<Peca*, Instante>& s) {
    std::vector<int> v;
    for (int i = 0; i < s.getTamanho(); ++i) {
        // Position order is ascending key order.
        v.push_back(s.getElementoPosicao(i)->getValor());
    }
    return v;
}

using SequenciaPtrTest = ContagemDePecas;

} // namespace

TEST_F(SequenciaPtrTest, InsertStoresItsOwnCopyOfTheDynamicType) {
    SeqPecas s;
    {
        PecaMarcada minha(7, "m");
        s.inserir(3, &minha);
        EXPECT_NE(s.getElemento(3), &minha);
        minha.setValor(8);
    } // the caller's object is gone; the sequence's copy is not
    EXPECT_EQ(s.getElemento(3)->getValor(), 7);
    // tipo() reports the PecaMarcada, so the copy was made from the derived type and not cut down
    // to Peca.
    EXPECT_EQ(s.getElemento(3)->tipo(), "PecaMarcada:m");
}

TEST_F(SequenciaPtrTest, NullIsRefusedAndChangesNothing) {
    SeqPecas s = pecasEm({{1, 10}});
    try {
        s.inserir(2, nullptr);
        FAIL();
    } catch (const IllegalArgumentException& e) {
        EXPECT_EQ(e.getMessage(), "O elemento \xE9 NULL");
        EXPECT_EQ(e.getArgumento(), "NULL");
        EXPECT_EQ(e.getTrace(), std::vector<std::string>{"SequenciaPtr::inserir(I, T*)"});
    }
    EXPECT_EQ(valores(s), std::vector<int>{10});
}

TEST_F(SequenciaPtrTest, ReplacingDestroysTheOldElementAndKeepsThePlace) {
    SeqPecas s = pecasEm({{1, 10}, {5, 50}});
    const int vivas = Peca::vivas;
    Peca nova(55);
    // Storing a copy of nova and destroying the old 50 element cancel out, leaving nova as the
    // only new object.
    s.inserir(5, &nova);
    EXPECT_EQ(Peca::vivas, vivas + 1); // only the caller's own object is new
    EXPECT_EQ(s.getTamanho(), 2);
    EXPECT_EQ(valores(s), (std::vector<int>{10, 55}));
}

TEST_F(SequenciaPtrTest, InsertingTheStoredPointerAgainKeepsAnEqualElement) {
    SeqPecas s = pecasEm({{1, 10}, {5, 50}});
    // The stored pointer is handed back in; the value 50 kept below shows it was copied before the
    // old element was destroyed.
    s.inserir(5, s.getElemento(5));
    s.inserir(9, s.getElemento(1));
    EXPECT_EQ(valores(s), (std::vector<int>{10, 50, 10}));
    // Key 9 gets a separate copy rather than sharing key 1's object.
    EXPECT_NE(s.getElemento(9), s.getElemento(1));
}

TEST_F(SequenciaPtrTest, RemoveClearAndMoveDestroyWhatTheyDrop) {
    SeqPecas s = pecasEm({{1, 10}, {5, 50}, {9, 90}});
    // Moving key 1 onto the occupied key 5 destroys the 50 element, leaving two items.
    s.mover(1, 5);
    EXPECT_EQ(valores(s), (std::vector<int>{10, 90}));
    s.mover(9, 9); // onto its own key: the element stays where it is
    EXPECT_EQ(valores(s), (std::vector<int>{10, 90}));
    // Position 1 still holds key 9.
    EXPECT_EQ(s.getIndexador(1), Instante(9));
    s.remover(5);
    // There is no position 7, so nothing is removed.
    s.removerPosicao(7);
    EXPECT_EQ(valores(s), std::vector<int>{90});
    s.limpar();
    EXPECT_TRUE(s.isVazia());
}

TEST_F(SequenciaPtrTest, CopiesAndAssignmentsAreDeep) {
    auto origem = std::make_unique<SeqPecas>(pecasEm({{1, 10}, {5, 50}}));
    // The cursor is now past the first item, so copies taken from here should yield the 50 next.
    origem->reiniciar();
    origem->getProximo();
    SeqPecas copia(*origem);
    SeqPecas atribuida = pecasEm({{3, 30}});
    atribuida = *origem;
    for (SeqPecas* s : {&copia, &atribuida}) {
        EXPECT_NE(s->getElemento(1), origem->getElemento(1));
        s->getElemento(1)->setValor(11);
        EXPECT_EQ(s->getProximoElemento()->getValor(), 50); // the cursor came along
    }
    EXPECT_EQ(origem->getElemento(1)->getValor(), 10);
    // Destroying the source leaves both copies whole, including the changed value 11.
    origem.reset();
    EXPECT_EQ(valores(copia), (std::vector<int>{11, 50}));
    EXPECT_EQ(valores(atribuida), (std::vector<int>{11, 50}));
}

TEST_F(SequenciaPtrTest, AssignmentThroughThePointerSequenceIsDeepToo) {
    SeqPecas a = pecasEm({{1, 10}});
    SeqPecas b = pecasEm({{2, 20}, {4, 40}});
    Sequencia<Peca*, Instante>& base = a;
    base = b; // two owning sequences must never share an element
    EXPECT_NE(a.getElemento(2), b.getElemento(2));
    EXPECT_EQ(valores(a), (std::vector<int>{20, 40}));

    // A plain pointer sequence lends its pointers; the owning one takes copies of them.
    Peca emprestada(70);
    Sequencia<Peca*, Instante> plana;
    plana.inserir(7, &emprestada);
    // The owning sequence copies the lent object rather than adopting the pointer.
    base = plana;
    EXPECT_NE(a.getElemento(7), &emprestada);
    EXPECT_EQ(valores(a), std::vector<int>{70});

    // A null pointer in the source is refused before anything changes.
    plana.inserir(8, nullptr);
    EXPECT_THROW(base = plana, IllegalArgumentException);
    EXPECT_EQ(valores(a), std::vector<int>{70});
}

TEST_F(SequenciaPtrTest, SelfAssignmentKeepsTheElements) {
    SeqPecas s = pecasEm({{1, 10}, {5, 50}});
    Peca* primeiro = s.getElemento(1);
    SeqPecas& mesma = s;
    // The first element keeps its address, so self-assignment neither copies nor destroys
    // anything.
    s = mesma;
    Sequencia<Peca*, Instante>& base = s;
    base = mesma;
    EXPECT_EQ(s.getElemento(1), primeiro);
    EXPECT_EQ(valores(s), (std::vector<int>{10, 50}));
}

// A plain aggregate is copied too: the stored Registro holds the values it had at insert time.
TEST(SequenciaPtrRegistro, PlainRecordsAreCopiedByValue) {
    SequenciaPtr<Registro, Instante> s;
    Registro r{1, 2, 3};
    s.inserir(4, &r);
    r.a = 9;
    const Registro& guardado = *s.getElemento(4);
    EXPECT_EQ(guardado.a, 1);
    EXPECT_EQ(guardado.c, 3);
    SequenciaPtr<Registro, Instante> copia(s);
    EXPECT_NE(copia.getElemento(4), s.getElemento(4));
}
