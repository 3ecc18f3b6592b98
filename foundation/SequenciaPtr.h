#pragma once

#include <memory>
#include <vector>

#include "foundation/Clonagem.h"
#include "foundation/DException.h"
#include "foundation/Sequencia.h"

// The owning form of Sequencia for elements held by pointer: it stores its own copy
// (Clonagem::copiar) of every element it is given, never holds NULL, and destroys the
// elements it drops. The caller keeps, and stays responsible for, the object it passes.
template <class T, class I> class SequenciaPtr : public Sequencia<T*, I> {
    using Base = Sequencia<T*, I>;

public:
    SequenciaPtr() = default;
    // A deep copy: every element is copied; the cursor is the source's.
    SequenciaPtr(const SequenciaPtr& outra) : Base() { atribuir(outra); }
    ~SequenciaPtr() override { destruirElementos(*this); }

    // Deep assignment. Through a reference to the pointer sequence the assignment is deep as
    // well, so two owning sequences never share (and twice destroy) an element.
    Base& operator=(const Base& outra) override {
        atribuir(outra);
        return *this;
    }
    virtual SequenciaPtr& operator=(const SequenciaPtr& outra) {
        atribuir(outra);
        return *this;
    }

    // Stores a copy of *elemento under indexador, destroying the element it replaces.
    void inserir(I indexador, T* elemento) override {
        if (elemento == nullptr) {
            throw IllegalArgumentException("O elemento \xE9 NULL", "NULL", "SequenciaPtr", "inserir(I, T*)");
        }
        // The copy is made before anything is destroyed: elemento may be the very element
        // stored under indexador.
        std::unique_ptr<T> copia = Clonagem::copiar(*elemento);
        const int p = this->getIndice(indexador);
        T* substituido = p == -1 ? nullptr : this->getElementoPosicao(p);
        Base::inserir(std::move(indexador), copia.get());
        copia.release();
        std::unique_ptr<T>{substituido};
    }
    void remover(I indexador) override { SequenciaPtr::removerPosicao(this->getIndice(indexador)); }
    void removerPosicao(int posicao) override {
        if (this->isPosicaoValida(posicao)) {
            std::unique_ptr<T> descartado(this->getElementoPosicao(posicao));
            Base::removerPosicao(posicao);
        }
    }
    void limpar() override {
        destruirElementos(*this);
        Base::limpar();
    }

private:
    void atribuir(const Base& outra) {
        if (this == &outra) {
            return;
        }
        // Everything that may fail (copying the items and the elements) happens before this
        // sequence changes, so a failure leaves it as it was.
        Base nova(outra);
        std::vector<std::unique_ptr<T>> copias;
        copias.reserve(static_cast<size_t>(nova.getTamanho()));
        for (int i = 0; i < nova.getTamanho(); ++i) {
            const T* original = nova.getElementoPosicao(i);
            if (original == nullptr) {
                throw IllegalArgumentException("O elemento \xE9 NULL", "NULL", "SequenciaPtr",
                                               "inserir(I, T*)");
            }
            copias.push_back(Clonagem::copiar(*original));
        }
        for (int i = 0; i < nova.getTamanho(); ++i) {
            nova.getElementoPosicao(i) = copias[static_cast<size_t>(i)].release();
        }
        this->trocar(nova);
        destruirElementos(nova);
    }
    // Destroys the elements the items of s point to; the items stay, pointing nowhere.
    static void destruirElementos(Base& s) {
        for (int i = 0; i < s.getTamanho(); ++i) {
            std::unique_ptr<T> descartado(s.getElementoPosicao(i));
            s.getElementoPosicao(i) = nullptr;
        }
    }
};
