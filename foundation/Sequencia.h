#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/DException.h"
#include "foundation/ItemSequencia.h"
#include "foundation/Util.h"

// Items laid out along a key (nearly always a song's time axis) in strictly ascending key
// order, at most one item per key, with lookups by key, by position and of the item in force
// at a position (the one with the greatest key not after it), and a cursor for walking.
// Every item is allocated on its own, so a reference to an item or its element stays valid
// while other items come and go.
// I needs copying, == and < (and > for the in-force lookups); T needs copying.
template <class T, class I> class Sequencia {
public:
    using Indexador = I;
    using Elemento = T;
    using Item = ItemSequencia<T, I>;

    Sequencia() = default;
    // The same items, copied, and the same cursor.
    Sequencia(const Sequencia& outra) : itens_(copiarItens(outra)), indiceAtual_(outra.indiceAtual_) {}
    virtual ~Sequencia() = default;

    // Takes outra's items (copied) and cursor; a sequence assigned to itself stays as it is.
    virtual Sequencia& operator=(const Sequencia& outra) {
        if (this != &outra) {
            itens_ = copiarItens(outra);
            indiceAtual_ = outra.indiceAtual_;
        }
        return *this;
    }

    // Puts elemento under indexador in key order; an item already under that key is replaced
    // in place. The cursor keeps its number.
    virtual void inserir(I indexador, T elemento) {
        auto novo = std::make_unique<Item>(std::move(indexador), std::move(elemento));
        const size_t p = limiteInferior(novo->indexador);
        if (p < itens_.size() && itens_[p]->indexador == novo->indexador) {
            itens_[p] = std::move(novo);
        } else {
            itens_.insert(itens_.begin() + static_cast<std::ptrdiff_t>(p), std::move(novo));
        }
    }
    // Takes out the item under indexador; an absent key changes nothing.
    virtual void remover(I indexador) { Sequencia::removerPosicao(getIndice(indexador)); }
    // Takes out the item at posicao; a position that is not valid changes nothing.
    virtual void removerPosicao(int posicao) {
        if (isPosicaoValida(posicao)) {
            itens_.erase(itens_.begin() + posicao);
        }
    }
    // Moves the element under origem to destino, replacing any item there. Fails, changing
    // nothing, when origem has no item; moving an item onto its own key leaves it where it is.
    virtual void mover(I origem, I destino) {
        T& elemento = getElemento(origem);
        if (origem == destino) {
            return;
        }
        inserir(destino, elemento);
        remover(origem);
    }
    virtual void limpar() {
        itens_.clear();
        indiceAtual_ = -1;
    }

    int getTamanho() const { return static_cast<int>(itens_.size()); }
    bool isVazia() const { return itens_.empty(); }
    bool isPosicaoValida(int posicao) const { return posicao >= 0 && posicao < getTamanho(); }

    // Position of the item under indexador, -1 when there is none.
    int getIndice(const I& indexador) const {
        const size_t p = limiteInferior(indexador);
        return p < itens_.size() && itens_[p]->indexador == indexador ? static_cast<int>(p) : -1;
    }
    bool existeIndexador(const I& indexador) const { return getIndice(indexador) != -1; }

    T& getElemento(const I& indexador) { return itens_[posicaoDoIndexador(indexador)]->elemento; }
    const T& getElemento(const I& indexador) const { return itens_[posicaoDoIndexador(indexador)]->elemento; }
    T& getElementoPosicao(int posicao) { return itemEm(posicao).elemento; }
    const T& getElementoPosicao(int posicao) const { return itemEm(posicao).elemento; }
    I getIndexador(int posicao) const { return itemEm(posicao).indexador; }

    I getPrimeiroIndexador() const {
        if (itens_.empty()) {
            throw DException("Sequencia vazia", "Sequencia", "getPrimeiroIndexador()");
        }
        return itens_.front()->indexador;
    }
    I getUltimoIndexador() const {
        if (itens_.empty()) {
            throw DException("Sequencia vazia", "Sequencia", "getUltimoIndexador()");
        }
        return itens_.back()->indexador;
    }

    // Position of the item in force at instante: the last one whose key is not greater than
    // instante; -1 when there is none. The keys strictly ascend, so a bisection finds exactly
    // the item a walk from the back would.
    int getIndiceVigente(const I& instante) const {
        auto depois =
            std::partition_point(itens_.begin(), itens_.end(), [&](const std::unique_ptr<Item>& item) {
                return !(item->indexador > instante);
            });
        return static_cast<int>(depois - itens_.begin()) - 1;
    }
    bool existeElementoVigente(const I& instante) const { return getIndiceVigente(instante) != -1; }
    T& getElementoVigente(const I& instante) {
        return itens_[posicaoVigente(instante, "getElementoVigente()")]->elemento;
    }
    const T& getElementoVigente(const I& instante) const {
        return itens_[posicaoVigente(instante, "getElementoVigente()")]->elemento;
    }
    I getIndexadorVigente(const I& instante) const {
        return itens_[posicaoVigente(instante, "getIndexadorVigente()")]->indexador;
    }

    // Copies of every element, in key order.
    std::vector<T> getElementos() const {
        std::vector<T> elementos;
        elementos.reserve(itens_.size());
        for (const auto& item : itens_) {
            elementos.push_back(item->elemento);
        }
        return elementos;
    }

    void reiniciar() { indiceAtual_ = -1; }
    // Places the cursor so that the next getProximo returns the first item whose key is not
    // less than instante.
    void posicionar(const I& instante) {
        indiceAtual_ = getIndiceVigente(instante);
        if (indiceAtual_ != -1 && itens_[static_cast<size_t>(indiceAtual_)]->indexador == instante) {
            --indiceAtual_;
        }
    }
    bool temProximo() const { return indiceAtual_ + 1 < getTamanho(); }
    // The next item; at the end the cursor stays and the last item is returned again. An empty
    // sequence has no item to return: std::out_of_range.
    Item& getProximo() {
        if (temProximo()) {
            ++indiceAtual_;
            return *itens_[static_cast<size_t>(indiceAtual_)];
        }
        return *itens_.at(itens_.size() - 1);
    }
    T& getProximoElemento() { return getProximo().elemento; }

protected:
    // Exchanges items and cursor with outra; never fails.
    void trocar(Sequencia& outra) noexcept {
        itens_.swap(outra.itens_);
        std::swap(indiceAtual_, outra.indiceAtual_);
    }

private:
    static std::vector<std::unique_ptr<Item>> copiarItens(const Sequencia& outra) {
        std::vector<std::unique_ptr<Item>> copia;
        copia.reserve(outra.itens_.size());
        for (const auto& item : outra.itens_) {
            copia.push_back(std::make_unique<Item>(*item));
        }
        return copia;
    }
    // Position of the first item whose key is not less than indexador.
    size_t limiteInferior(const I& indexador) const {
        auto it = std::partition_point(itens_.begin(), itens_.end(), [&](const std::unique_ptr<Item>& item) {
            return item->indexador < indexador;
        });
        return static_cast<size_t>(it - itens_.begin());
    }
    size_t posicaoDoIndexador(const I& indexador) const {
        const int p = getIndice(indexador);
        if (p == -1) {
            throw OutOfBoundsException("Indice inv\xE1lido: " + Util::intToStr(p), p, "Sequencia",
                                       "getElemento()");
        }
        return static_cast<size_t>(p);
    }
    const Item& itemEm(int posicao) const {
        if (!isPosicaoValida(posicao)) {
            throw OutOfBoundsException("Indice inv\xE1lido: " + Util::intToStr(posicao), posicao, "Sequencia",
                                       "getElemento()");
        }
        return *itens_[static_cast<size_t>(posicao)];
    }
    Item& itemEm(int posicao) { return const_cast<Item&>(std::as_const(*this).itemEm(posicao)); }
    size_t posicaoVigente(const I& instante, const char* metodo) const {
        const int p = getIndiceVigente(instante);
        if (p == -1) {
            throw OutOfBoundsException("N\xE3o h\xE1 elemento vigente!", -1, "Sequencia", metodo);
        }
        return static_cast<size_t>(p);
    }

    std::vector<std::unique_ptr<Item>> itens_;
    int32_t indiceAtual_ = -1;
};
