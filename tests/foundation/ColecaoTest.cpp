/*
 * Tests the two collection templates: Colecao holds values, and ColecaoPtr owns heap objects
 * through pointers. Helpers build collections from literal lists and check the out-of-range
 * exception's message, index and single trace entry. The ColecaoPtr tests run under the
 * ContagemDePecas fixture, so each one must end with as many live Peca objects as it started with.
 * A missed delete in clear, assignment, removal or the adds, or a double delete, makes TearDown
 * fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ElementosDeTeste.h"
#include "foundation/Colecao.h"
#include "foundation/ColecaoPtr.h"

namespace {

// Adds the values in list order, so index i holds the i-th literal; an empty list gives an empty
// collection.
Colecao<int> colecaoDe(std::initializer_list<int> valores) {
    Colecao<int> c;
    for (int v : valores) {
        c.addElement(v);
    }
    return c;
}

// Each number becomes a new Peca handed over through the unique_ptr add form, so these objects are
// counted by the fixture too.
ColecaoPtr<Peca> pecasDe(std::initializer_list<int> valores) {
    ColecaoPtr<Peca> c;
    for (int v : valores) {
        c.addElement(std::make_unique<Peca>(v));
    }
    return c;
}

// Requires OutOfBoundsException with the fixed message and the failing index. The full message is
// the message, then "\n\r", then exactly one entry, classe::getElement(int). That entry is
// expected even for the removeElementAt calls below.
template <class F> void esperarIndiceInvalido(F&& chamada, int indice, const std::string& classe) {
    try {
        chamada();
        // FAIL returns from this helper, so reaching here records a failure and the catch never
        // runs.
        FAIL() << "no exception for index " << indice;
    } catch (const OutOfBoundsException& e) {
        EXPECT_EQ(e.getMessage(), "Indice inv\xE1lido");
        EXPECT_EQ(e.getIndice(), indice);
        EXPECT_EQ(e.getFullMessage(), "Indice inv\xE1lido\n\r" + classe + "::getElement(int)");
    }
}

using ColecaoPtrTest = ContagemDePecas;

} // namespace

TEST(Colecao, GetElementOutsideTheRangeThrowsWithTheIndex) {
    Colecao<int> vazia;
    esperarIndiceInvalido([&] { vazia.getElement(0); }, 0, "Colecao<T>");
    Colecao<int> tres = colecaoDe({4, 5, 6});
    // -2147483647 - 1 writes the smallest int without overflowing the literal; with three
    // elements, -1 and 3 lie just outside each end.
    for (int indice : {-1, 3, -2147483647 - 1}) {
        esperarIndiceInvalido([&] { tres.getElement(indice); }, indice, "Colecao<T>");
    }
    // After the failed calls a valid index still reads: index 2 of {4, 5, 6} is 6.
    EXPECT_EQ(tres.getElement(2), 6);
}

TEST(Colecao, FindHasAndRemoveWorkOnTheFirstEqualElement) {
    // 7 sits at indexes 0 and 2, so each check can tell whether the first match was taken.
    Colecao<int> c = colecaoDe({7, 3, 7, 1});
    EXPECT_TRUE(c.hasElement(3));
    EXPECT_FALSE(c.hasElement(9));
    *c.findElement(7) = 70; // the address is the stored element
    EXPECT_EQ(c.getElement(0), 70);
    EXPECT_EQ(c.getElement(2), 7);

    // c is now {70, 3, 7, 1}, so the first 7 is at index 2 and removing it gives {70, 3, 1}.
    c.removeElement(7);
    EXPECT_EQ(c, colecaoDe({70, 3, 1}));
    // A failed removal must leave the contents as they were.
    EXPECT_THROW(c.removeElement(9), NotFoundException);
    EXPECT_EQ(c, colecaoDe({70, 3, 1}));
    try {
        c.findElement(9);
        FAIL();
    } catch (const NotFoundException& e) {
        // This NotFoundException carries an empty message and no trace entries.
        EXPECT_EQ(e.getMessage(), "");
        EXPECT_TRUE(e.getTrace().empty());
    }
}

TEST(Colecao, EqualityNeedsTheSameElementsInTheSameOrder) {
    struct Caso {
        Colecao<int> a, b;
        bool iguais;
    } casos[] = {
        {colecaoDe({}), colecaoDe({}), true},
        {colecaoDe({1, 2}), colecaoDe({1, 2}), true},
        {colecaoDe({1, 2}), colecaoDe({2, 1}), false},
        {colecaoDe({1, 2}), colecaoDe({1, 2, 3}), false},
        {colecaoDe({1, 2, 3}), colecaoDe({1, 2}), false},
    };
    for (const auto& caso : casos) {
        // equals, == and != must agree; the last two cases check a length difference in both
        // directions.
        EXPECT_EQ(caso.a.equals(caso.b), caso.iguais);
        EXPECT_EQ(caso.a == caso.b, caso.iguais);
        EXPECT_EQ(caso.a != caso.b, !caso.iguais);
    }
}

TEST(Colecao, CopiesAreIndependentAndSelfAssignmentKeepsTheElements) {
    Colecao<std::string> a;
    a.addElement("C");
    a.addElement("G");
    // Changing the copy's first string must leave a's first string as it was.
    Colecao<std::string> copia(a);
    copia.getElement(0) = "Am";
    EXPECT_EQ(a.getElement(0), "C");

    Colecao<std::string>& mesma = a;
    // Self-assignment through a reference must not empty the collection.
    a = mesma;
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a.getElement(1), "G");
}

TEST(Colecao, SortOrdersAscendingAndClearEmpties) {
    // A negative value and a duplicate pair; sort must order ascending and keep both 3s. The later
    // sorts cover one element and none.
    Colecao<int> c = colecaoDe({5, -1, 3, 3});
    c.sort();
    EXPECT_EQ(c, colecaoDe({-1, 3, 3, 5}));
    Colecao<int> um = colecaoDe({8});
    um.sort();
    EXPECT_EQ(um, colecaoDe({8}));
    c.clear();
    EXPECT_EQ(c.size(), 0);
    c.sort();
    EXPECT_EQ(c.size(), 0);
}

// Same index rules as Colecao, with ColecaoPtr<T> in the trace entry.
TEST_F(ColecaoPtrTest, GetElementOutsideTheRangeThrowsWithTheIndex) {
    ColecaoPtr<Peca> vazia;
    esperarIndiceInvalido([&] { vazia.getElement(0); }, 0, "ColecaoPtr<T>");
    ColecaoPtr<Peca> c = pecasDe({1, 2});
    esperarIndiceInvalido([&] { c.getElement(-1); }, -1, "ColecaoPtr<T>");
    esperarIndiceInvalido([&] { c.getElement(2); }, 2, "ColecaoPtr<T>");
}

TEST_F(ColecaoPtrTest, NullElementIsRefusedByBothAddForms) {
    ColecaoPtr<Peca> c = pecasDe({1});
    // Both add forms must throw IllegalArgumentException with one trace entry, addElement(T*), and
    // leave the size at 1.
    auto esperarNulo = [&](auto&& adicionar) {
        try {
            adicionar();
            FAIL() << "a null element was accepted";
        } catch (const IllegalArgumentException& e) {
            EXPECT_EQ(e.getMessage(), "Elemento \xE9 NULL");
            EXPECT_EQ(e.getArgumento(), "NULL");
            EXPECT_EQ(e.getTrace(), std::vector<std::string>{"ColecaoPtr<T>::addElement(T*)"});
        }
        EXPECT_EQ(c.size(), 1);
    };
    // The cast selects the raw-pointer overload, which a bare nullptr would not single out.
    esperarNulo([&] { c.addElement(static_cast<const Peca*>(nullptr)); });
    esperarNulo([&] { c.addElement(std::unique_ptr<Peca>()); });
}

TEST_F(ColecaoPtrTest, AddStoresACloneOfTheDynamicType) {
    ColecaoPtr<Peca> c;
    PecaMarcada minha(3, "x");
    // The raw-pointer form stores a clone made by clonar: it has another address, an equal value
    // and the PecaMarcada dynamic type.
    c.addElement(&minha);
    ASSERT_EQ(c.size(), 1);
    EXPECT_NE(c.getElement(0), &minha);
    EXPECT_EQ(*c.getElement(0), minha);
    EXPECT_EQ(c.getElement(0)->tipo(), "PecaMarcada:x");
    minha.setValor(4); // the caller's object stays its own
    EXPECT_EQ(c.getElement(0)->getValor(), 3);

    // The second form destroys what it is given: only the stored clone stays alive.
    const int vivas = Peca::vivas;
    c.addElement(std::make_unique<PecaMarcada>(5, "y"));
    EXPECT_EQ(Peca::vivas, vivas + 1);
    EXPECT_EQ(c.getElement(1)->tipo(), "PecaMarcada:y");
}

TEST_F(ColecaoPtrTest, RemoveHandsTheFirstEqualElementToTheCaller) {
    // In {1, 2, 1} the value 1 matches index 0 first; the later 1 moves to index 1 and keeps its
    // address.
    ColecaoPtr<Peca> c = pecasDe({1, 2, 1});
    Peca* guardada = c.getElement(2);
    Peca procurada(1);
    // The caller gets ownership of the stored object itself, not of the probe used to find it.
    std::unique_ptr<Peca> retirada = c.removeElement(&procurada);
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(retirada->getValor(), 1);
    EXPECT_NE(retirada.get(), &procurada);
    EXPECT_EQ(c.getElement(1), guardada); // the later element moved forward, untouched
    EXPECT_EQ(c, pecasDe({2, 1}));

    Peca ausente(9);
    // The returned pointer is discarded with (void). A null probe is reported as not found, like a
    // missing value.
    EXPECT_THROW((void)c.removeElement(&ausente), NotFoundException);
    EXPECT_THROW((void)c.removeElement(nullptr), NotFoundException);
    EXPECT_EQ(c, pecasDe({2, 1}));
}

TEST_F(ColecaoPtrTest, RemoveAtTakesOutThatPositionEvenAmongEqualElements) {
    ColecaoPtr<Peca> c = pecasDe({1, 2, 1});
    Peca* primeira = c.getElement(0);
    // removeElementAt(2) takes the last 1, although index 0 holds an equal value.
    std::unique_ptr<Peca> retirada = c.removeElementAt(2);
    EXPECT_EQ(retirada->getValor(), 1);
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c.getElement(0), primeira); // not the first equal one
    // With two elements left, 2 is out of range; the trace still names getElement(int), as the
    // helper requires.
    esperarIndiceInvalido([&] { (void)c.removeElementAt(2); }, 2, "ColecaoPtr<T>");
    esperarIndiceInvalido([&] { (void)c.removeElementAt(-1); }, -1, "ColecaoPtr<T>");
    EXPECT_EQ(c, pecasDe({1, 2}));
}

TEST_F(ColecaoPtrTest, EqualityComparesThePointedObjects) {
    struct Caso {
        // Equality compares the pointed Peca objects by value, not the addresses.
        ColecaoPtr<Peca> a, b;
        bool iguais;
    } casos[] = {
        {pecasDe({}), pecasDe({}), true},
        {pecasDe({1, 2}), pecasDe({1, 2}), true},
        {pecasDe({1, 2}), pecasDe({1, 3}), false},
        {pecasDe({1, 2}), pecasDe({1, 2, 3}), false},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(caso.a.equals(caso.b), caso.iguais);
        EXPECT_EQ(caso.a == caso.b, caso.iguais);
        EXPECT_EQ(caso.a != caso.b, !caso.iguais);
    }
}

TEST_F(ColecaoPtrTest, CopiesAndAssignmentsAreDeep) {
    // The source lives on the heap so it can be destroyed while the copies are still in use.
    auto origem = std::make_unique<ColecaoPtr<Peca>>();
    origem->addElement(std::make_unique<PecaMarcada>(1, "a"));
    origem->addElement(std::make_unique<Peca>(2));

    ColecaoPtr<Peca> copia(*origem);
    // atribuida starts with three Pecas; assignment must free them, or the fixture count is off.
    ColecaoPtr<Peca> atribuida = pecasDe({7, 8, 9});
    atribuida = *origem;
    for (ColecaoPtr<Peca>* c : {&copia, &atribuida}) {
        ASSERT_EQ(c->size(), 2);
        // Each copy holds new clones that keep their dynamic type.
        EXPECT_NE(c->getElement(0), origem->getElement(0));
        EXPECT_EQ(c->getElement(0)->tipo(), "PecaMarcada:a");
        // Writing through a copy must not reach the source: origem's second value stays 2.
        c->getElement(1)->setValor(20);
    }
    EXPECT_EQ(origem->getElement(1)->getValor(), 2);

    origem.reset(); // destroying the source leaves the copies whole
    EXPECT_EQ(copia.getElement(0)->getValor(), 1);
    EXPECT_EQ(atribuida.getElement(0)->getValor(), 1);
}

TEST_F(ColecaoPtrTest, SelfAssignmentKeepsTheElements) {
    ColecaoPtr<Peca> c = pecasDe({1, 2});
    Peca* primeira = c.getElement(0);
    ColecaoPtr<Peca>& mesma = c;
    c = mesma;
    ASSERT_EQ(c.size(), 2);
    // The same address shows that self-assignment kept the objects rather than cloning them again.
    EXPECT_EQ(c.getElement(0), primeira);
    EXPECT_EQ(c.getElement(1)->getValor(), 2);
}

TEST_F(ColecaoPtrTest, SortOrdersByThePointedObjects) {
    ColecaoPtr<Peca> c = pecasDe({3, 1, 2});
    Peca* tres = c.getElement(0);
    c.sort();
    EXPECT_EQ(c, pecasDe({1, 2, 3}));
    EXPECT_EQ(c.getElement(2), tres); // sorting moves pointers, it copies nothing

    // Sorting an empty or one-element collection leaves it unchanged.
    ColecaoPtr<Peca> vazia;
    vazia.sort();
    EXPECT_EQ(vazia.size(), 0);
    ColecaoPtr<Peca> uma = pecasDe({4});
    uma.sort();
    EXPECT_EQ(uma, pecasDe({4}));
    // clear must delete the owned Pecas, else TearDown sees a higher live count.
    c.clear();
    EXPECT_EQ(c.size(), 0);
}
