#pragma once

#include <memory>
#include <vector>

// Indexed reading of the owning lists of the interchange model.
namespace ListaPtr {

// The element at the index, or null for an index outside the list.
template <typename T> const T* elemento(const std::vector<std::unique_ptr<T>>& lista, int indice) {
    if (indice < 0 || static_cast<std::size_t>(indice) >= lista.size()) {
        return nullptr;
    }
    return lista[static_cast<std::size_t>(indice)].get();
}

template <typename T> int quantidade(const std::vector<std::unique_ptr<T>>& lista) {
    return static_cast<int>(lista.size());
}

} // namespace ListaPtr
