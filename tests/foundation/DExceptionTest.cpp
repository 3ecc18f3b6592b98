/*
 * Tests the exception base class and its subclasses. An exception holds a message and a trace of
 * Class::method entries. The full message joins them with "\n\r", and what() gives only the
 * message. The cases cover defaults, setMessage, rethrowing by reference, XMLParseException's bare
 * full message, catching through the hierarchy, and each subclass's added field.
 */
#include <gtest/gtest.h>

#include "foundation/DException.h"

TEST(DException, DefaultHasEmptyMessageTraceAndFullMessage) {
    DException e;
    EXPECT_EQ(e.getMessage(), "");
    EXPECT_STREQ(e.what(), "");
    EXPECT_EQ(e.getFullMessage(), "");
}

TEST(DException, FullMessageListsTraceEntriesAfterLineFeedCarriageReturn) {
    DException e("Falhou", "Notificador", "addListener(AlteracaoListener*)");
    EXPECT_EQ(e.getFullMessage(), "Falhou\n\rNotificador::addListener(AlteracaoListener*)");
    e.addTrace("Fachada", "abrir()");
    EXPECT_EQ(e.getFullMessage(), "Falhou\n\rNotificador::addListener(AlteracaoListener*)\n\rFachada::abrir()");
    // what() leaves the trace out.
    EXPECT_STREQ(e.what(), "Falhou");
}

TEST(DException, SetMessageKeepsTheTrace) {
    DException e("antes", "A", "f()");
    e.addTrace("B", "g()");
    e.setMessage("depois");
    EXPECT_EQ(e.getMessage(), "depois");
    EXPECT_EQ(e.getFullMessage(), "depois\n\rA::f()\n\rB::g()");
}

TEST(DException, RethrownErrorCarriesItsExtendedMessage) {
    try {
        try {
            throw OutOfBoundsException("Indice inválido", 7, "Colecao<T>", "getElement(int)");
        } catch (DException& e) {
            // Caught by reference as the base and rethrown with throw;, so the changes and the
            // derived type reach the outer catch.
            e.setMessage(e.getMessage() + " (song.fw3)");
            e.addTrace("Leitor", "ler()");
            throw;
        }
    } catch (const OutOfBoundsException& e) {
        EXPECT_EQ(e.getIndice(), 7);
        EXPECT_EQ(e.getFullMessage(), "Indice inválido (song.fw3)\n\rColecao<T>::getElement(int)\n\rLeitor::ler()");
    }
}

TEST(DException, XMLParseExceptionFullMessageIsTheBareMessage) {
    XMLParseException e("Valor inválido", "casa", "Parser", "ler()");
    // The full message omits the trace, even though the trace holds one entry.
    EXPECT_EQ(e.getFullMessage(), "Valor inválido");
    EXPECT_EQ(e.getElemento(), "casa");
    EXPECT_EQ(e.getTrace().size(), 1u);
}

TEST(DException, FileNotFoundIsCaughtAsNotFoundAndAsDException) {
    auto lancar = [] { throw FileNotFoundException("Arquivo não encontrado", "/x/y.fw3", "P", "abrir()"); };
    EXPECT_THROW(lancar(), NotFoundException);
    EXPECT_THROW(lancar(), DException);
    try {
        lancar();
    } catch (const NotFoundException& e) {
        EXPECT_EQ(e.getItem(), "/x/y.fw3");
        EXPECT_EQ(e.getFullMessage(), "Arquivo não encontrado\n\rP::abrir()");
    }
}

TEST(DException, SubclassesKeepTheirAddedField) {
    IllegalArgumentException a("Elemento é NULL", "NULL", "ColecaoPtr<T>", "addElement(T*)");
    EXPECT_EQ(a.getArgumento(), "NULL");
    // A message-only construction leaves the item empty and adds no trace entry.
    NotFoundException semItem("nada");
    EXPECT_EQ(semItem.getItem(), "");
    EXPECT_TRUE(semItem.getTrace().empty());
    InvalidFileException vazio;
    EXPECT_EQ(vazio.getFullMessage(), "");
    DataFormatException d("Acorde inválido");
    EXPECT_EQ(d.getFullMessage(), "Acorde inválido");
}
