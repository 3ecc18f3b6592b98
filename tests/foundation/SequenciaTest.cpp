/*
 * Specifies Sequencia, a sequence of items kept in ascending key order, with a cursor. Items are
 * found either by key or by position. The item in force at an instant is the one with the greatest
 * key not after that instant, and posicionar, reiniciar, temProximo and getProximo walk the items
 * from the cursor. umCincoNove gives each test the same three items at keys 1, 5 and 9, chaves
 * reads the keys in position order, and esperarForaDosLimites checks an OutOfBoundsException's
 * message, index and trace. Tests also cover empty sequences, removal, moving, period keys and
 * copying the cursor.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Sequencia.h"
#include "song/Instante.h"
#include "song/PeriodoInstante.h"

namespace {

using SeqTexto = Sequencia<std::string, Instante>;

// Items keyed 1, 5 and 9 holding "um", "cinco" and "nove".
SeqTexto umCincoNove() {
    SeqTexto s;
    // Inserted out of key order, so the tests see that insert sorts.
    s.inserir(5, "cinco");
    s.inserir(9, "nove");
    s.inserir(1, "um");
    return s;
}

std::vector<int> chaves(const SeqTexto& s) {
    std::vector<int> k;
    for (int i = 0; i < s.getTamanho(); ++i) {
        k.push_back(s.getIndexador(i).getValor());
    }
    return k;
}

template <class F>
void esperarForaDosLimites(F&& chamada, const std::string& mensagem, int indice, const std::string& traco) {
    try {
        chamada();
        // A call that returns normally fails the test, naming the message that was expected.
        FAIL() << "no exception, expected " << mensagem;
    } catch (const OutOfBoundsException& e) {
        EXPECT_EQ(e.getMessage(), mensagem);
        EXPECT_EQ(e.getIndice(), indice);
        EXPECT_EQ(e.getTrace(), std::vector<std::string>{traco});
    }
}

} // namespace

TEST(Sequencia, EmptySequenceAnswersNothingAndRaisesOnFirstLastAndInForce) {
    SeqTexto s;
    EXPECT_TRUE(s.isVazia());
    EXPECT_EQ(s.getTamanho(), 0);
    // -1 stands for no such key and for no item in force.
    EXPECT_EQ(s.getIndice(1), -1);
    EXPECT_EQ(s.getIndiceVigente(1), -1);
    EXPECT_FALSE(s.existeIndexador(1));
    EXPECT_FALSE(s.existeElementoVigente(100));
    EXPECT_FALSE(s.temProximo());
    EXPECT_TRUE(s.getElementos().empty());
    // Each pair holds a call and the method name expected as its trace.
    for (auto [chamada, metodo] :
         {std::pair<std::function<void()>, std::string>{[&] { s.getPrimeiroIndexador(); },
                                                        "Sequencia::getPrimeiroIndexador()"},
          {[&] { s.getUltimoIndexador(); }, "Sequencia::getUltimoIndexador()"}}) {
        try {
            chamada();
            FAIL() << metodo;
        } catch (const DException& e) {
            EXPECT_EQ(e.getMessage(), "Sequencia vazia");
            EXPECT_EQ(e.getTrace(), std::vector<std::string>{metodo});
        }
    }
    esperarForaDosLimites([&] { s.getElementoVigente(1); }, "N\xE3o h\xE1 elemento vigente!", -1,
                          "Sequencia::getElementoVigente()");
    // Walking an empty sequence is a caller's error, reported by the standard range check.
    EXPECT_THROW(s.getProximo(), std::out_of_range);
}

TEST(Sequencia, InsertKeepsKeysAscendingAndReplacesInPlace) {
    SeqTexto s = umCincoNove();
    EXPECT_EQ(chaves(s), (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(s.getPrimeiroIndexador(), Instante(1));
    EXPECT_EQ(s.getUltimoIndexador(), Instante(9));

    s.reiniciar();
    s.getProximo();
    s.getProximo(); // cursor on the item at 5
    // A reference to position 2 is taken before key 5 is replaced; it must still read "nove"
    // afterward.
    std::string& antigo = s.getElementoPosicao(2);
    s.inserir(5, "CINCO");
    EXPECT_EQ(s.getTamanho(), 3);
    EXPECT_EQ(s.getIndice(5), 1);
    EXPECT_EQ(s.getElemento(5), "CINCO");
    EXPECT_EQ(antigo, "nove"); // other items stay where they are in memory
    // The cursor still sits after the item at 5, so "nove" is next.
    EXPECT_EQ(s.getProximoElemento(), "nove");
    EXPECT_EQ(s.getElementos(), (std::vector<std::string>{"um", "CINCO", "nove"}));
}

TEST(Sequencia, ItemInForceIsTheGreatestKeyNotAfterThePosition) {
    const SeqTexto s = umCincoNove();
    struct Caso {
        int instante;
        int posicao;
    } casos[] = {{-1, -1}, {0, -1}, {1, 0}, {4, 0}, {5, 1}, {8, 1}, {9, 2}, {100, 2}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.instante);
        EXPECT_EQ(s.getIndiceVigente(caso.instante), caso.posicao);
        EXPECT_EQ(s.existeElementoVigente(caso.instante), caso.posicao != -1);
        if (caso.posicao != -1) {
            EXPECT_EQ(s.getIndexadorVigente(caso.instante), s.getIndexador(caso.posicao));
            // Compared by address: both calls must return the very same stored element.
            EXPECT_EQ(&s.getElementoVigente(caso.instante), &s.getElementoPosicao(caso.posicao));
        } else {
            esperarForaDosLimites([&] { s.getIndexadorVigente(caso.instante); },
                                  "N\xE3o h\xE1 elemento vigente!", -1, "Sequencia::getIndexadorVigente()");
        }
    }
}

TEST(Sequencia, PositionPlacesTheCursorBeforeTheFirstKeyNotLess) {
    struct Caso {
        int instante;
        std::vector<std::string> resto;
    } casos[] = {
        {0, {"um", "cinco", "nove"}},
        {5, {"cinco", "nove"}},
        {6, {"nove"}},
        {9, {"nove"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.instante);
        SeqTexto s = umCincoNove();
        s.posicionar(caso.instante);
        std::vector<std::string> resto;
        while (s.temProximo()) {
            resto.push_back(s.getProximoElemento());
        }
        EXPECT_EQ(resto, caso.resto);
    }
}

TEST(Sequencia, WalkingPastTheEndReturnsTheLastItemAgain) {
    SeqTexto s = umCincoNove();
    s.reiniciar();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(s.temProximo());
        s.getProximo();
    }
    EXPECT_FALSE(s.temProximo());
    // A fourth getProximo after the end returns the last item again instead of throwing.
    ItemSequencia<std::string, Instante>& ultimo = s.getProximo();
    EXPECT_EQ(ultimo.indexador, Instante(9));
    EXPECT_EQ(ultimo.elemento, "nove");

    // Removing items behind the cursor leaves it past the end: the last item comes back.
    s.removerPosicao(0);
    s.removerPosicao(0);
    // Two items were removed ahead of position 0, and the cursor is still past the end.
    EXPECT_FALSE(s.temProximo());
    EXPECT_EQ(s.getProximoElemento(), "nove");
}

TEST(Sequencia, InsertingBeforeTheCursorKeepsItsNumber) {
    SeqTexto s = umCincoNove();
    s.reiniciar();
    EXPECT_EQ(s.getProximoElemento(), "um");
    // Inserting key 0 shifts every position, but the next item is still "um".
    s.inserir(0, "zero");
    EXPECT_EQ(s.getProximoElemento(), "um");
}

TEST(Sequencia, LookupsOutsideTheSequenceRaiseWithThePosition) {
    SeqTexto s = umCincoNove();
    for (int posicao : {3, -1}) {
        // The expected message ends with the bad position, e.g. 3 or -1.
        const std::string mensagem = "Indice inv\xE1lido: " + std::to_string(posicao);
        esperarForaDosLimites([&] { s.getElementoPosicao(posicao); }, mensagem, posicao,
                              "Sequencia::getElemento()");
        esperarForaDosLimites([&] { s.getIndexador(posicao); }, mensagem, posicao,
                              "Sequencia::getElemento()");
    }
    // Key 2 is absent, so the lookup yields position -1 and that is the index reported.
    esperarForaDosLimites([&] { s.getElemento(2); }, "Indice inv\xE1lido: -1", -1,
                          "Sequencia::getElemento()");
}

TEST(Sequencia, RemovingWhatIsNotThereChangesNothing) {
    SeqTexto s = umCincoNove();
    // An absent key, a negative position and a position past the end are all ignored.
    s.remover(4);
    s.removerPosicao(-1);
    s.removerPosicao(3);
    EXPECT_EQ(chaves(s), (std::vector<int>{1, 5, 9}));
    s.remover(5);
    s.removerPosicao(0);
    EXPECT_EQ(chaves(s), std::vector<int>{9});
    s.limpar();
    EXPECT_TRUE(s.isVazia());
    EXPECT_FALSE(s.temProximo());
}

TEST(Sequencia, MoveTakesTheElementToItsNewKey) {
    struct Caso {
        int origem, destino;
        std::vector<int> chaves;
        std::vector<std::string> elementos;
    } casos[] = {
        {1, 5, {5, 9}, {"um", "nove"}},
        {1, 3, {3, 5, 9}, {"um", "cinco", "nove"}},
        {9, 0, {0, 1, 5}, {"nove", "um", "cinco"}},
        {5, 5, {1, 5, 9}, {"um", "cinco", "nove"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.origem) + "->" + std::to_string(caso.destino));
        SeqTexto s = umCincoNove();
        s.mover(caso.origem, caso.destino);
        EXPECT_EQ(chaves(s), caso.chaves);
        EXPECT_EQ(s.getElementos(), caso.elementos);
    }
    SeqTexto s = umCincoNove();
    s.reiniciar();
    s.getProximo();
    // Key 2 is absent; the move raises with index -1 and changes neither the items nor the cursor.
    esperarForaDosLimites([&] { s.mover(2, 3); }, "Indice inv\xE1lido: -1", -1, "Sequencia::getElemento()");
    EXPECT_EQ(chaves(s), (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(s.getProximoElemento(), "cinco"); // the cursor did not move either
}

TEST(Sequencia, PeriodKeysOrderByStartThenEnd) {
    Sequencia<int, PeriodoInstante> s;
    // Inserted in reverse order; sorting puts (1,4) before (1,8) by end, and both before (2,3) by
    // start.
    s.inserir(PeriodoInstante(2, 3), 3);
    s.inserir(PeriodoInstante(1, 8), 2);
    s.inserir(PeriodoInstante(1, 4), 1);
    ASSERT_EQ(s.getTamanho(), 3);
    EXPECT_EQ(s.getIndexador(0), PeriodoInstante(1, 4));
    EXPECT_EQ(s.getIndexador(1), PeriodoInstante(1, 8));
    EXPECT_EQ(s.getIndexador(2), PeriodoInstante(2, 3));
    // An equal period replaces the element in place and keeps the size.
    s.inserir(PeriodoInstante(1, 4), 10);
    EXPECT_EQ(s.getTamanho(), 3);
    EXPECT_EQ(s.getElementoPosicao(0), 10);
    // (1,5) shares a start with two keys but matches neither, so no position is found.
    EXPECT_EQ(s.getIndice(PeriodoInstante(1, 5)), -1);
    s.mover(PeriodoInstante(1, 8), PeriodoInstante(4, 11));
    // The moved item starts at 4, after (2,3), so it ends up last.
    EXPECT_EQ(s.getIndexador(2), PeriodoInstante(4, 11));
}

TEST(Sequencia, CopiesAndAssignmentsContinueFromTheSameCursor) {
    SeqTexto s = umCincoNove();
    s.reiniciar();
    s.getProximo();
    SeqTexto copia(s);
    SeqTexto atribuida;
    atribuida.inserir(3, "tres");
    // Assignment discards "tres" and takes s's items and cursor.
    atribuida = s;
    for (SeqTexto* outra : {&copia, &atribuida}) {
        EXPECT_EQ(outra->getProximoElemento(), "cinco");
        // Writing through a copy must not reach s, as checked below.
        outra->getElemento(9) = "NOVE";
    }
    EXPECT_EQ(s.getElemento(9), "nove");

    SeqTexto& mesma = s;
    // Self-assignment keeps both the items and the cursor.
    s = mesma;
    EXPECT_EQ(s.getElementos(), (std::vector<std::string>{"um", "cinco", "nove"}));
    EXPECT_EQ(s.getProximoElemento(), "cinco");
}

TEST(Sequencia, IntegerKeysAreColumnsAndPositionsAreSeparate) {
    Sequencia<std::string, int> linha;
    linha.inserir(7, "Am");
    linha.inserir(0, "C");
    for (int coluna : {12, 20, 30, 40, 45, 48, 49}) {
        linha.inserir(coluna, "G" + std::to_string(coluna));
    }
    EXPECT_EQ(linha.getElemento(7), "Am");
    // Keys sort as 0, 7, 12, 20, 30, 40, 45, 48, 49, so position 7 is key 48.
    EXPECT_EQ(linha.getElementoPosicao(7), "G48"); // the eighth chord of the line
}
