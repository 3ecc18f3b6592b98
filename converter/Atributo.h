#pragma once

#include <memory>
#include <string>

// One value of an element of a compared sequence.
class Atributo {
public:
    virtual ~Atributo() = default;
    virtual std::string getTexto() const = 0;
    // 1 when the values differ (or the other is of another kind), else 0.
    virtual int diferente(const Atributo& outro) const = 0;
    virtual std::unique_ptr<Atributo> clonar() const = 0;
};

// An attribute holding one integer value of its own kind.
template <class Derivado, class Valor> class AtributoDeValor : public Atributo {
public:
    explicit AtributoDeValor(Valor valor) : valor_(valor) {}
    Valor getValor() const { return valor_; }
    std::string getTexto() const override { return std::to_string(static_cast<int>(valor_)); }
    int diferente(const Atributo& outro) const override {
        const auto* mesmo = dynamic_cast<const Derivado*>(&outro);
        return mesmo == nullptr || mesmo->valor_ != valor_ ? 1 : 0;
    }
    std::unique_ptr<Atributo> clonar() const override {
        return std::make_unique<Derivado>(static_cast<const Derivado&>(*this));
    }

private:
    Valor valor_;
};
