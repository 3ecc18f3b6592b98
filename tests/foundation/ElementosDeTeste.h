#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Small element types for the container tests: a polymorphic one with a clone and a derived
// kind (to see that copies keep their dynamic type), counting the live objects so that leaks
// and double frees show up as wrong counts even without a sanitizer.
class Peca {
public:
    explicit Peca(int valor) : valor_(valor) { ++vivas; }
    Peca(const Peca& o) : valor_(o.valor_) { ++vivas; }
    virtual ~Peca() { --vivas; }
    Peca& operator=(const Peca&) = default;

    virtual std::unique_ptr<Peca> clonar() const { return std::make_unique<Peca>(*this); }
    virtual std::string tipo() const { return "Peca"; }

    bool operator==(const Peca& o) const { return valor_ == o.valor_; }
    bool operator!=(const Peca& o) const { return !(*this == o); }
    bool operator<(const Peca& o) const { return valor_ < o.valor_; }

    int getValor() const { return valor_; }
    void setValor(int valor) { valor_ = valor; }

    static inline int vivas = 0;

private:
    int valor_;
};

class PecaMarcada : public Peca {
public:
    PecaMarcada(int valor, std::string marca) : Peca(valor), marca_(std::move(marca)) {}
    std::unique_ptr<Peca> clonar() const override { return std::make_unique<PecaMarcada>(*this); }
    std::string tipo() const override { return "PecaMarcada:" + marca_; }

private:
    std::string marca_;
};

// A plain record without a clone: owning sequences copy it by its copy constructor.
struct Registro {
    int a = 0;
    int b = 0;
    int c = 0;
};

// A fixture for tests of owning containers: every test leaves as many live Peca objects as
// it found, so nothing leaked and nothing was freed twice.
class ContagemDePecas : public ::testing::Test {
protected:
    void SetUp() override { vivasAntes_ = Peca::vivas; }
    void TearDown() override { EXPECT_EQ(Peca::vivas, vivasAntes_); }

private:
    int vivasAntes_ = 0;
};
