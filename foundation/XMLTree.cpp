/*
 * Keeps and hands out the children of an element, refusing a null child before the vector is
 * touched.
 */
#include "foundation/XMLTree.h"

#include "foundation/DException.h"
#include "foundation/Util.h"

void XMLTree::adicionar(std::unique_ptr<XMLElement> elemento) {
    if (!elemento) {
        throw IllegalArgumentException("element is NULL", "NULL", "XMLTree", "addElement");
    }
    filhos_.push_back(std::move(elemento));
}

XMLElement* XMLTree::getElement(int indice) const {
    // The unsigned cast turns a negative index into a huge value, so -1 fails the same single
    // comparison.
    if (static_cast<unsigned>(indice) >= filhos_.size()) {
        throw OutOfBoundsException("invalid index '" + Util::intToStr(indice) + "'", indice, "XMLTree",
                                   "getElement");
    }
    return filhos_[static_cast<size_t>(indice)].get();
}
