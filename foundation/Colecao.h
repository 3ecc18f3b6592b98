#pragma once

#include <algorithm>
#include <vector>

#include "foundation/DException.h"

// A list of model values kept in insertion order (until sort), each element a copy of
// what it was given. T needs copying, ==, != and <.
template <class T> class Colecao {
public:
    Colecao() = default;
    Colecao(const Colecao& outra) { Colecao::operator=(outra); }
    virtual ~Colecao() = default;

    // Replaces the contents by copies of outra's elements; assigning a collection to itself
    // leaves it as it is.
    virtual Colecao& operator=(const Colecao& outra) {
        if (this != &outra) {
            elementos_ = outra.elementos_;
        }
        return *this;
    }
    virtual bool operator==(const Colecao& outra) const { return equals(outra); }
    virtual bool operator!=(const Colecao& outra) const { return !equals(outra); }

    virtual T& getElement(int indice) {
        verificarIndice(indice);
        return elementos_[static_cast<size_t>(indice)];
    }
    const T& getElement(int indice) const {
        verificarIndice(indice);
        return elementos_[static_cast<size_t>(indice)];
    }

    // The first element equal to valor, still in the collection; NotFoundException when none.
    virtual T* findElement(T valor) { return &elementos_[posicaoDe(valor)]; }
    virtual bool hasElement(T valor) {
        try {
            findElement(valor);
            return true;
        } catch (const NotFoundException&) {
            return false;
        }
    }
    virtual void addElement(T valor) { elementos_.push_back(std::move(valor)); }
    // Removes the first element equal to valor; NotFoundException when none.
    virtual void removeElement(T valor) {
        T* achado = findElement(valor);
        elementos_.erase(elementos_.begin() + (achado - elementos_.data()));
    }
    virtual void clear() { elementos_.clear(); }
    virtual void sort() { std::sort(elementos_.begin(), elementos_.end()); }
    virtual bool equals(const Colecao& outra) const {
        if (elementos_.size() != outra.elementos_.size()) {
            return false;
        }
        for (size_t i = 0; i < elementos_.size(); ++i) {
            if (elementos_[i] != outra.elementos_[i]) {
                return false;
            }
        }
        return true;
    }

    int size() const { return static_cast<int>(elementos_.size()); }

private:
    void verificarIndice(int indice) const {
        // One unsigned test: every negative index is out of range too.
        if (static_cast<size_t>(static_cast<unsigned>(indice)) >= elementos_.size()) {
            throw OutOfBoundsException("Indice inv\xE1lido", indice, "Colecao<T>", "getElement(int)");
        }
    }
    size_t posicaoDe(const T& valor) const {
        for (size_t i = 0; i < elementos_.size(); ++i) {
            if (elementos_[i] == valor) {
                return i;
            }
        }
        throw NotFoundException();
    }

    std::vector<T> elementos_;
};
