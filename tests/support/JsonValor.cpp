/*
 * Parses a whole JSON document into JsonValor values by recursive descent. LeitorJson keeps one
 * offset into the text. proximo, esperar and palavra skip whitespace and check the expected
 * characters, valor builds each value, and texto decodes strings into UTF-8. Every error goes
 * through falha, which names the byte offset. The typed accessors throw std::runtime_error when
 * the value has another kind, so a test reads a fact and checks its kind in one step.
 */
#include "JsonValor.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

class LeitorJson {
public:
    explicit LeitorJson(const std::string& texto) : t_(texto) {}

    // Anything but whitespace after the first value is rejected, so "1 2" throws.
    JsonValor documento() {
        JsonValor v = valor(0);
        espacos();
        if (p_ != t_.size()) {
            falha("texto depois do documento");
        }
        return v;
    }

private:
    // Deep enough for any facts file, shallow enough that a broken one cannot exhaust the stack.
    static constexpr int kProfundidadeMaxima = 64;

    [[noreturn]] void falha(const std::string& o_que) const {
        throw std::runtime_error("JSON: " + o_que + " no byte " + std::to_string(p_));
    }

    void espacos() {
        while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t' || t_[p_] == '\n' || t_[p_] == '\r')) {
            ++p_;
        }
    }

    // Skips whitespace and fails at the end of the text, so callers always get a real character to
    // inspect.
    char proximo() {
        espacos();
        if (p_ >= t_.size()) {
            falha("fim inesperado");
        }
        return t_[p_];
    }

    void esperar(char c) {
        if (proximo() != c) {
            falha(std::string("esperava '") + c + "'");
        }
        ++p_;
    }

    // Matches a literal one character at a time, moving p_ past it; a text ending in "tru" or
    // "nul" throws.
    void palavra(const char* w) {
        for (const char* c = w; *c; ++c, ++p_) {
            if (p_ >= t_.size() || t_[p_] != *c) {
                falha(std::string("esperava ") + w);
            }
        }
    }

    JsonValor valor(int profundidade) {
        // The top value is at depth 0, so a value nested 65 levels inside it throws.
        if (profundidade > kProfundidadeMaxima) {
            falha("aninhamento profundo demais");
        }
        JsonValor v;
        char c = proximo();
        if (c == '{') {
            ++p_;
            v.tipo_ = JsonValor::Tipo::Objeto;
            if (proximo() == '}') {
                ++p_;
                return v;
            }
            for (;;) {
                // Each member must start with a quoted key; texto steps over that quote itself.
                if (proximo() != '"') {
                    falha("esperava uma chave");
                }
                std::string chave = texto();
                esperar(':');
                // Assigning into the map means a repeated key keeps its last value.
                v.objeto_[chave] = valor(profundidade + 1);
                // After a value, a comma asks for another member; anything else must be the
                // closing brace.
                if (proximo() == ',') {
                    ++p_;
                    continue;
                }
                esperar('}');
                return v;
            }
        }
        if (c == '[') {
            ++p_;
            v.tipo_ = JsonValor::Tipo::Lista;
            if (proximo() == ']') {
                ++p_;
                return v;
            }
            for (;;) {
                v.lista_.push_back(valor(profundidade + 1));
                if (proximo() == ',') {
                    ++p_;
                    continue;
                }
                esperar(']');
                return v;
            }
        }
        if (c == '"') {
            v.tipo_ = JsonValor::Tipo::Texto;
            v.texto_ = texto();
            return v;
        }
        // The first letter picks both the kind and the value; palavra then checks the rest of the
        // word.
        if (c == 't' || c == 'f') {
            v.tipo_ = JsonValor::Tipo::Booleano;
            v.booleano_ = c == 't';
            palavra(c == 't' ? "true" : "false");
            return v;
        }
        if (c == 'n') {
            palavra("null");
            return v;
        }
        // Anything else is tried as a number. strtod reports through fim how far it read, and p_
        // moves forward by that much.
        v.tipo_ = JsonValor::Tipo::Numero;
        const char* inicio = t_.c_str() + p_;
        char* fim = nullptr;
        v.numero_ = std::strtod(inicio, &fim);
        if (fim == inicio) {
            falha("valor desconhecido");
        }
        p_ += static_cast<size_t>(fim - inicio);
        return v;
    }

    // Reads exactly four hex digits, in either case, into a number: "00e9" gives 0xE9, which is
    // 233.
    unsigned hex4() {
        if (p_ + 4 > t_.size()) {
            falha("escape \\u cortado");
        }
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            char c = t_[p_++];
            v <<= 4;
            if (c >= '0' && c <= '9') {
                v |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                v |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                v |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                falha("escape \\u inválido");
            }
        }
        return v;
    }

    // Encodes a code point as UTF-8 in one to four bytes: 0xE9 is below 0x800, so it becomes 0xC3
    // 0xA9.
    static void utf8(std::string& s, char32_t cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Called with p_ on the opening quote; returns with p_ just past the closing quote.
    std::string texto() {
        ++p_; // the opening quote
        std::string s;
        for (;;) {
            if (p_ >= t_.size()) {
                falha("texto sem fim");
            }
            char c = t_[p_++];
            if (c == '"') {
                return s;
            }
            if (c != '\\') {
                s += c;
                continue;
            }
            if (p_ >= t_.size()) {
                falha("escape cortado");
            }
            char e = t_[p_++];
            switch (e) {
            case '"':
                s += '"';
                break;
            case '\\':
                s += '\\';
                break;
            case '/':
                s += '/';
                break;
            case 'b':
                s += '\b';
                break;
            case 'f':
                s += '\f';
                break;
            case 'n':
                s += '\n';
                break;
            case 'r':
                s += '\r';
                break;
            case 't':
                s += '\t';
                break;
            case 'u': {
                char32_t cp = hex4();
                // A character outside the first plane comes as a pair of surrogates.
                if (cp >= 0xD800 && cp < 0xDC00 && p_ + 1 < t_.size() && t_[p_] == '\\' &&
                    t_[p_ + 1] == 'u') {
                    p_ += 2;
                    char32_t baixo = hex4();
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (baixo - 0xDC00);
                }
                utf8(s, cp);
                break;
            }
            default:
                // Any escape not listed above, such as \x, stops the parse.
                falha("escape desconhecido");
            }
        }
    }

    const std::string& t_;
    // Offset of the next unread byte.
    size_t p_ = 0;
};

JsonValor JsonValor::ler(const std::string& texto) {
    return LeitorJson(texto).documento();
}

// Opens the file in binary mode so its bytes reach the parser unchanged, and reads the whole file
// into memory.
JsonValor JsonValor::lerArquivo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    if (!in) {
        throw std::runtime_error("JSON: não abre " + caminho);
    }
    std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ler(texto);
}

namespace {
// Shared by the accessors below; the message names the kind that was wanted.
[[noreturn]] void tipoErrado(const char* esperado) {
    throw std::runtime_error(std::string("JSON: o valor não é ") + esperado);
}
} // namespace

bool JsonValor::booleano() const {
    if (tipo_ != Tipo::Booleano) {
        tipoErrado("booleano");
    }
    return booleano_;
}

double JsonValor::numero() const {
    if (tipo_ != Tipo::Numero) {
        tipoErrado("numero");
    }
    return numero_;
}

// Rejects a number with a fractional part: 3.0 gives 3, and 2.5 throws.
int64_t JsonValor::inteiro() const {
    double n = numero();
    if (n != std::floor(n)) {
        tipoErrado("inteiro");
    }
    return static_cast<int64_t>(n);
}

const std::string& JsonValor::texto() const {
    if (tipo_ != Tipo::Texto) {
        tipoErrado("texto");
    }
    return texto_;
}

const std::vector<JsonValor>& JsonValor::lista() const {
    if (tipo_ != Tipo::Lista) {
        tipoErrado("lista");
    }
    return lista_;
}

const std::map<std::string, JsonValor>& JsonValor::objeto() const {
    if (tipo_ != Tipo::Objeto) {
        tipoErrado("objeto");
    }
    return objeto_;
}

const JsonValor& JsonValor::operator[](const std::string& chave) const {
    return objeto().at(chave);
}

const JsonValor& JsonValor::operator[](size_t indice) const {
    return lista().at(indice);
}

// A list gives its element count. Any other kind goes through objeto, which throws unless the
// value is an object.
size_t JsonValor::tamanho() const {
    return tipo_ == Tipo::Lista ? lista_.size() : objeto().size();
}
