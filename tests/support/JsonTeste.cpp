/*
 * Parses JSON text into JsonTeste values by recursive descent. LeitorJson walks the text with a
 * single offset, builds each value and fills the private fields of JsonTeste, which names it as a
 * friend. The typed accessors then throw std::runtime_error when asked for a kind the value does
 * not have. Only the first value in the text is read, and anything after it is left unread.
 */
#include "JsonTeste.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

class LeitorJson {
public:
    explicit LeitorJson(const std::string& texto) : t_(texto) {}

    // Reads one value at p_, skipping whitespace before and after it, and recurses for members and
    // elements. A null comes back with the default Nulo kind.
    JsonTeste valor() {
        espacos();
        JsonTeste v;
        const char c = atual();
        if (c == '{') {
            v.tipo_ = JsonTeste::Tipo::Objeto;
            ++p_;
            // A closing brace right away gives an empty object; otherwise members are read for as
            // long as a comma follows.
            if (!consumir('}')) {
                do {
                    espacos();
                    std::string chave = textoJson();
                    espacos();
                    exigir(':');
                    // std::map::emplace keeps an existing key, so with a duplicate key the first
                    // value wins, although the later one is still parsed.
                    v.objeto_.emplace(std::move(chave), valor());
                    espacos();
                } while (consumir(','));
                exigir('}');
            }
        } else if (c == '[') {
            v.tipo_ = JsonTeste::Tipo::Lista;
            ++p_;
            if (!consumir(']')) {
                do {
                    v.lista_.push_back(valor());
                    espacos();
                } while (consumir(','));
                exigir(']');
            }
        } else if (c == '"') {
            v.tipo_ = JsonTeste::Tipo::Texto;
            v.texto_ = textoJson();
        } else if (t_.compare(p_, 4, "true") == 0 || t_.compare(p_, 5, "false") == 0) {
            v.tipo_ = JsonTeste::Tipo::Booleano;
            v.booleano_ = c == 't';
            p_ += v.booleano_ ? 4 : 5;
        } else if (t_.compare(p_, 4, "null") == 0) {
            p_ += 4;
        } else {
            // Anything else must start a number. strtod reports through fim how far it read, and
            // reading nothing throws.
            v.tipo_ = JsonTeste::Tipo::Numero;
            char* fim = nullptr;
            v.numero_ = std::strtod(t_.c_str() + p_, &fim);
            if (fim == t_.c_str() + p_) {
                throw std::runtime_error("JSON: valor inesperado na posicao " + std::to_string(p_));
            }
            p_ = static_cast<std::size_t>(fim - t_.c_str());
        }
        espacos();
        return v;
    }

private:
    // Returns '\0' past the end, so the loops that test atual stop there.
    char atual() const { return p_ < t_.size() ? t_[p_] : '\0'; }
    void espacos() {
        while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\n' || t_[p_] == '\r' || t_[p_] == '\t')) {
            ++p_;
        }
    }
    bool consumir(char c) {
        espacos();
        if (atual() == c) {
            ++p_;
            return true;
        }
        return false;
    }
    void exigir(char c) {
        if (!consumir(c)) {
            throw std::runtime_error(std::string("JSON: esperado '") + c + "' na posicao " +
                                     std::to_string(p_));
        }
    }
    std::string textoJson() {
        exigir('"');
        std::string s;
        while (atual() != '"') {
            if (atual() == '\0') {
                throw std::runtime_error("JSON: texto sem fim");
            }
            char c = t_[p_++];
            if (c == '\\') {
                const char e = t_[p_++];
                switch (e) {
                case 'n':
                    c = '\n';
                    break;
                case 't':
                    c = '\t';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case 'u': {
                    // Only the characters of one byte occur in the facts files.
                    c = static_cast<char>(std::stoi(t_.substr(p_, 4), nullptr, 16));
                    p_ += 4;
                    break;
                }
                default:
                    c = e;
                    break;
                }
            }
            s += c;
        }
        ++p_;
        return s;
    }

    // This is a reference, so the text must outlive the reader; that holds in ler, where the
    // reader lives only for the call.
    const std::string& t_;
    std::size_t p_ = 0;
};

JsonTeste JsonTeste::ler(const std::string& texto) {
    return LeitorJson(texto).valor();
}

JsonTeste JsonTeste::lerArquivo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    if (!in) {
        throw std::runtime_error("JSON: arquivo ausente " + caminho);
    }
    return ler(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

bool JsonTeste::booleano() const {
    if (tipo_ != Tipo::Booleano)
        throw std::runtime_error("JSON: nao e booleano");
    return booleano_;
}
double JsonTeste::numero() const {
    if (tipo_ != Tipo::Numero)
        throw std::runtime_error("JSON: nao e numero");
    return numero_;
}
const std::string& JsonTeste::texto() const {
    if (tipo_ != Tipo::Texto)
        throw std::runtime_error("JSON: nao e texto");
    return texto_;
}
const std::vector<JsonTeste>& JsonTeste::lista() const {
    if (tipo_ != Tipo::Lista)
        throw std::runtime_error("JSON: nao e lista");
    return lista_;
}
const std::map<std::string, JsonTeste>& JsonTeste::objeto() const {
    if (tipo_ != Tipo::Objeto)
        throw std::runtime_error("JSON: nao e objeto");
    return objeto_;
}
// Throws std::runtime_error when the value is not an object, and std::out_of_range from at when
// the key is missing.
const JsonTeste& JsonTeste::operator[](const std::string& chave) const {
    return objeto().at(chave);
}
