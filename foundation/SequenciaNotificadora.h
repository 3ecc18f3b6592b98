#pragma once

#include <utility>

#include "foundation/Notificador.h"
#include "foundation/NotificadorAlteracao.h"

// A time-keyed sequence that reports change kind 2 to its listeners after every changing
// operation (also one that finds nothing to do); an operation that throws reports nothing.
// A move reports through the insert and the remove it is made of, and once more itself.
// Copies and assignments take the items only: a copy starts with no listeners, and an
// assignment keeps the target's own listeners and reports nothing.
template <class Base> class SequenciaNotificadora : public Base, public NotificadorAlteracao {
public:
    using I = typename Base::Indexador;
    using T = typename Base::Elemento;

    static constexpr unsigned char ALTERACAO_CONTEUDO = 2;

    SequenciaNotificadora() = default;
    SequenciaNotificadora(const SequenciaNotificadora& outra) : Base(outra) {}
    SequenciaNotificadora& operator=(const SequenciaNotificadora& outra) {
        Base::operator=(outra);
        return *this;
    }
    ~SequenciaNotificadora() override = default;

    void inserir(I indexador, T elemento) override {
        Base::inserir(std::move(indexador), std::move(elemento));
        notificar(ALTERACAO_CONTEUDO);
    }
    void remover(I indexador) override {
        Base::remover(std::move(indexador));
        notificar(ALTERACAO_CONTEUDO);
    }
    void removerPosicao(int posicao) override {
        Base::removerPosicao(posicao);
        notificar(ALTERACAO_CONTEUDO);
    }
    void mover(I origem, I destino) override {
        Base::mover(std::move(origem), std::move(destino));
        notificar(ALTERACAO_CONTEUDO);
    }
    void limpar() override {
        Base::limpar();
        notificar(ALTERACAO_CONTEUDO);
    }

    void setNotificador(Notificador notificador) override { notificador_ = notificador; }
    Notificador* getNotificador() override { return &notificador_; }
    void notificar(unsigned char tipo) override { notificador_.notificar(tipo); }

private:
    Notificador notificador_;
};
