#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/XMLElement.h"

// An element holding further elements, in the order they were added. The tree owns its children.
class XMLTree : public XMLElement {
public:
    explicit XMLTree(std::string nome) : XMLElement(std::move(nome)) {}

    // Appends the child and keeps it; returns it for further building. A null child throws
    // IllegalArgumentException and leaves the tree unchanged.
    template <class T>
    T* addElement(std::unique_ptr<T> elemento) {
        T* bruto = elemento.get();
        adicionar(std::unique_ptr<XMLElement>(std::move(elemento)));
        return bruto;
    }
    // The child at indice, still owned by the tree; OutOfBoundsException outside 0..size-1.
    XMLElement* getElement(int indice) const;
    int size() const { return static_cast<int>(filhos_.size()); }

private:
    void adicionar(std::unique_ptr<XMLElement> elemento);

    std::vector<std::unique_ptr<XMLElement>> filhos_;
};
