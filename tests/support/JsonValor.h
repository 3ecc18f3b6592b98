#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A JSON document read into memory, for tests that compare our readers with facts written by
// independent parsers. Strings come back as UTF-8; numbers as double (integers up to 2^53 are exact).
class JsonValor {
public:
    enum class Tipo { Nulo, Booleano, Numero, Texto, Lista, Objeto };

    // Reads a whole document; a syntax error throws std::runtime_error naming the byte offset.
    static JsonValor ler(const std::string& texto);
    static JsonValor lerArquivo(const std::string& caminho);

    Tipo tipo() const { return tipo_; }
    bool nulo() const { return tipo_ == Tipo::Nulo; }
    bool booleano() const;
    double numero() const;
    int64_t inteiro() const;
    const std::string& texto() const;
    const std::vector<JsonValor>& lista() const;
    const std::map<std::string, JsonValor>& objeto() const;
    // A member of an object; throws std::out_of_range when it is missing.
    const JsonValor& operator[](const std::string& chave) const;
    // An element of a list; throws std::out_of_range when past the end.
    const JsonValor& operator[](size_t indice) const;
    size_t tamanho() const;

private:
    friend class LeitorJson;
    Tipo tipo_ = Tipo::Nulo;
    bool booleano_ = false;
    double numero_ = 0;
    std::string texto_;
    std::vector<JsonValor> lista_;
    std::map<std::string, JsonValor> objeto_;
};
