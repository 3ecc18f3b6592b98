#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/Clonagem.h"
#include "foundation/DException.h"

// An owning list of model objects: every element is a copy the collection made itself
// (Clonagem::copiar, so polymorphic elements keep their dynamic type) and the collection
// destroys it. T needs a const clonar() (or, for a plain record, copying), ==, != and <.
template <class T> class ColecaoPtr {
public:
    ColecaoPtr() = default;
    // A deep copy: the copy holds clones of the source's elements.
    ColecaoPtr(const ColecaoPtr& outra) { ColecaoPtr::operator=(outra); }
    ColecaoPtr(ColecaoPtr&&) noexcept = default;
    ~ColecaoPtr() = default;

    // Drops the own elements and holds clones of outra's; a collection assigned to itself
    // stays as it is.
    virtual ColecaoPtr& operator=(const ColecaoPtr& outra) {
        if (this != &outra) {
            std::vector<std::unique_ptr<T>> copias;
            copias.reserve(outra.elementos_.size());
            for (const auto& e : outra.elementos_) {
                copias.push_back(Clonagem::copiar(*e));
            }
            elementos_ = std::move(copias);
        }
        return *this;
    }
    ColecaoPtr& operator=(ColecaoPtr&&) noexcept = default;

    virtual bool operator==(const ColecaoPtr& outra) const { return equals(outra); }
    virtual bool operator!=(const ColecaoPtr& outra) const { return !equals(outra); }

    // Appends a clone of elemento; elemento stays the caller's.
    virtual void addElement(const T* elemento) {
        verificarNaoNulo(elemento);
        elementos_.push_back(Clonagem::copiar(*elemento));
    }
    // Appends a clone of elemento and destroys elemento: for objects built only to be added.
    virtual void addElement(std::unique_ptr<T> elemento) {
        verificarNaoNulo(elemento.get());
        elementos_.push_back(Clonagem::copiar(*elemento));
    }
    // Takes the first element equal to *elemento out of the collection and hands it to the
    // caller; NotFoundException when none matches (a null pointer matches nothing).
    virtual std::unique_ptr<T> removeElement(const T* elemento) {
        for (auto it = elementos_.begin(); elemento != nullptr && it != elementos_.end(); ++it) {
            if (**it == *elemento) {
                std::unique_ptr<T> retirado = std::move(*it);
                elementos_.erase(it);
                return retirado;
            }
        }
        throw NotFoundException();
    }
    // Takes the element at indice out of the collection and hands it to the caller; the same
    // OutOfBoundsException as getElement for a bad index.
    virtual std::unique_ptr<T> removeElementAt(int indice) {
        getElement(indice);
        std::unique_ptr<T> retirado = std::move(elementos_[static_cast<size_t>(indice)]);
        elementos_.erase(elementos_.begin() + indice);
        return retirado;
    }
    virtual void clear() { elementos_.clear(); }
    // Ascending by T's <, not stable.
    virtual void sort() {
        std::sort(elementos_.begin(), elementos_.end(),
                  [](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return *a < *b; });
    }

    // The stored element, lent: it stays the collection's and lives until the collection changes.
    T* getElement(int indice) const {
        // One unsigned test: every negative index is out of range too.
        if (static_cast<size_t>(static_cast<unsigned>(indice)) >= elementos_.size()) {
            throw OutOfBoundsException("Indice inv\xE1lido", indice, "ColecaoPtr<T>", "getElement(int)");
        }
        return elementos_[static_cast<size_t>(indice)].get();
    }
    int size() const { return static_cast<int>(elementos_.size()); }
    bool equals(const ColecaoPtr& outra) const {
        if (elementos_.size() != outra.elementos_.size()) {
            return false;
        }
        for (size_t i = 0; i < elementos_.size(); ++i) {
            if (*elementos_[i] != *outra.elementos_[i]) {
                return false;
            }
        }
        return true;
    }

private:
    static void verificarNaoNulo(const T* elemento) {
        if (elemento == nullptr) {
            throw IllegalArgumentException("Elemento \xE9 NULL", "NULL", "ColecaoPtr<T>", "addElement(T*)");
        }
    }

    std::vector<std::unique_ptr<T>> elementos_;
};
