#pragma once

#include <utility>

// One item of a time-keyed sequence: its key and its element. When the element is a pointer,
// the item never destroys what it points to.
template <class T, class I> class ItemSequencia {
public:
    ItemSequencia(I indexador, T elemento) : indexador(std::move(indexador)), elemento(std::move(elemento)) {}

    I indexador;
    T elemento;
};
