#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// A small JSON reader for the facts files that independent parsers wrote about the test data.
// Enough for objects, arrays, strings (with simple escapes), numbers, true, false and null.
class JsonTeste {
public:
    enum class Tipo { Nulo, Booleano, Numero, Texto, Lista, Objeto };

    static JsonTeste ler(const std::string& texto);
    static JsonTeste lerArquivo(const std::string& caminho);

    Tipo getTipo() const { return tipo_; }
    bool booleano() const;
    double numero() const;
    int inteiro() const { return static_cast<int>(numero()); }
    const std::string& texto() const;
    const std::vector<JsonTeste>& lista() const;
    const std::map<std::string, JsonTeste>& objeto() const;
    // A member of an object; throws std::out_of_range when absent.
    const JsonTeste& operator[](const std::string& chave) const;
    const JsonTeste& operator[](std::size_t indice) const { return lista().at(indice); }

private:
    Tipo tipo_ = Tipo::Nulo;
    bool booleano_ = false;
    double numero_ = 0;
    std::string texto_;
    std::vector<JsonTeste> lista_;
    std::map<std::string, JsonTeste> objeto_;

    friend class LeitorJson;
};
