/*
 * Reads and writes the base of string instruments as XML. Every reader walks the document through
 * varrer: lerNomes checks the structure and lists the names, lerInstrumento drives the Leitura
 * state machine up to the record asked for, and lerTodos counts with lerNomes and then reads each
 * index in turn. add, del and edit read the whole base, change the list and rewrite the whole file
 * through salvar and the gerarXML methods. The texto flag reaches Persistencia negated, both on
 * loading and on saving.
 */
#include "instruments/XMLInstrumentoParser.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/Persistencia.h"
#include "foundation/Util.h"
#include "foundation/UtilXML.h"
#include "platform/xml/XmlScanner.h"

namespace {

const char* const kClasse = "XMLInstrumentoParser";
// The language section in which names and descriptions are looked up by traduzir.
const char* const kSecaoNomes = "instrumentos";

// Tag names, shared by the reader and the writer.
const std::string kColecao = "colecaoInstrumento";
const std::string kInstrumento = "instrumento";
const std::string kNome = "nome";
const std::string kDescricao = "descricao";
const std::string kNumeroCordas = "numeroCordas";
const std::string kNumeroCasas = "numeroCasas";
const std::string kDistancia = "distancia";
const std::string kSom = "som";
const std::string kAfinacao = "afinacao";
// Holds a MIDI note number, not a frequency.
const std::string kFrequencia = "frequencia";

std::string textoExcecao(const std::string& chave) {
    return GerenciadorIdiomas::getInstance().getTexto("exception", chave);
}

// The error of a damaged base: the element being read, and the file it came from.
void nomearArquivo(DException& e, const std::string& arquivo) {
    // The file is appended to the existing message, so it follows whatever the element error
    // already said.
    e.setMessage(e.getMessage() + textoExcecao("noArquivo") + arquivo + "'");
}

XMLParseException erroDeLeitura(const std::string& elemento, const std::string& metodo,
                                const std::string& arquivo) {
    // The element name follows the parse-error text and is closed with ")".
    XMLParseException e(textoExcecao("parseError") + elemento + ")", elemento, kClasse, metodo);
    nomearArquivo(e, arquivo);
    return e;
}

OutOfBoundsException erroDeIndice(int indice, const std::string& metodo) {
    return OutOfBoundsException(textoExcecao("indiceInvalido") + Util::intToStr(indice) + "'", indice,
                                kClasse, metodo);
}

enum class TipoParte { Abertura, Fechamento, Conteudo };

// The views come from the scanner and are handed on at once; every caller copies what it keeps
// into std::string.
struct Parte {
    TipoParte tipo;
    std::string_view nome;
    std::string_view conteudo;
};

// Hands every part of the document to trata, in order, until trata answers false. The scanner
// normalises: contents come trimmed, blank contents are not reported.
void varrer(const std::string& xml, const std::function<bool(const Parte&)>& trata) {
    XmlScanner scanner;
    scanner.carregarTexto(xml);
    scanner.iniciar();
    while (scanner.avancar()) {
        // A fresh zeroed part each round, so no name or content leaks from the part before.
        Parte parte{};
        switch (scanner.getParte()) {
        case XmlScanner::Parte::Inicio:
            parte.tipo = TipoParte::Abertura;
            break;
        case XmlScanner::Parte::Fim:
            parte.tipo = TipoParte::Fechamento;
            break;
        case XmlScanner::Parte::Texto:
            parte.tipo = TipoParte::Conteudo;
            break;
        default:
            // Empty-element tags, comments, declarations and the like carry nothing of a record.
            continue;
        }
        parte.nome = scanner.getNome();
        parte.conteudo = scanner.getTexto();
        // A false answer is how lerInstrumento stops once its record has been read.
        if (!trata(parte)) {
            return;
        }
    }
}

// The six single-value fields; afinacao and frequencia nest and are handled on their own.
bool ehCampoSimples(std::string_view nome) {
    return nome == kNome || nome == kDescricao || nome == kNumeroCordas || nome == kNumeroCasas ||
           nome == kDistancia || nome == kSom;
}

// The values of the record being read. They are not reset between records: a record that lacks
// an element takes the value of the record before it.
struct Leitura {
    explicit Leitura(const std::string& arquivoLido) : arquivo(arquivoLido) {}

    // A reference: the Leitura must not outlive the file name it was given.
    const std::string& arquivo;
    std::string estado;
    std::string nome;
    std::string descricao;
    int32_t numeroCordas = 0;
    int32_t numeroCasas = 0;
    int32_t distancia = 0;
    int32_t som = 0;
    int32_t cordasEsperadas = 0;
    std::vector<int32_t> afinacao;

    void tratar(const Parte& p) {
        if (p.tipo == TipoParte::Abertura) {
            abrir(p.nome);
        } else if (p.tipo == TipoParte::Fechamento) {
            fechar(p.nome);
        } else {
            ler(p.conteudo);
        }
    }

    // A tag in the wrong place leaves estado unchanged, so a frequencia outside afinacao, or a
    // field inside one, is not read.
    void abrir(std::string_view elemento) {
        if (elemento == kInstrumento && estado.empty()) {
            estado = kInstrumento;
        } else if (ehCampoSimples(elemento) && estado == kInstrumento) {
            estado = elemento;
            // The scanner reports no content for an empty element; an empty description that
            // is written must read back empty, not as the record before's.
            if (elemento == kDescricao) {
                descricao.clear();
            }
        } else if (elemento == kAfinacao && estado == kInstrumento &&
                   numeroCordas >= InstrumentoCordas::kMinCordas) {
            estado = kAfinacao;
            // Counted from this record's own string count, also when it carries that count over.
            cordasEsperadas = numeroCordas;
        } else if (elemento == kFrequencia && estado == kAfinacao) {
            estado = kFrequencia;
        }
    }

    // Closing an instrument is left to the caller, which counts the records.
    void fechar(std::string_view elemento) {
        // afinacao closes only after exactly numeroCordas notes; with 5 notes for 6 strings
        // cordasEsperadas stays at 1, estado stays afinacao, and fields after it keep the record
        // before's values until the instrument closes.
        if (ehCampoSimples(elemento) && estado == elemento) {
            estado = kInstrumento;
        } else if (elemento == kAfinacao && estado == kAfinacao && cordasEsperadas == 0) {
            estado = kInstrumento;
        } else if (elemento == kFrequencia && estado == kFrequencia) {
            estado = kAfinacao;
        }
    }

    // Text counts only in a leaf state; text lying directly in instrumento or afinacao is ignored.
    void ler(std::string_view texto) {
        const std::string valor(texto);
        if (estado == kNome) {
            nome = XMLInstrumentoParser::traduzir(kSecaoNomes, valor);
        } else if (estado == kDescricao) {
            descricao = XMLInstrumentoParser::traduzir(kSecaoNomes, valor);
        } else if (estado == kNumeroCordas) {
            numeroCordas = inteiro(valor);
            // A string count read after the tuning resets the count the tuning was checked
            // against.
            cordasEsperadas = numeroCordas;
        } else if (estado == kNumeroCasas) {
            numeroCasas = inteiro(valor);
        } else if (estado == kDistancia) {
            distancia = inteiro(valor);
        } else if (estado == kSom) {
            som = inteiro(valor);
        } else if (estado == kFrequencia) {
            const int32_t nota = inteiro(valor);
            // Counted down even when the note is not stored, so too many notes keep the tuning
            // open.
            --cordasEsperadas;
            // More notes than strings already fail validation; keeping one extra shows that
            // without letting a damaged file grow the list.
            if (afinacao.size() <= static_cast<size_t>(InstrumentoCordas::kMaxCordas)) {
                afinacao.push_back(nota);
            }
        }
    }

    // The element name goes to UtilXML::strToInt for its message; the file is added and the
    // exception rethrown, which ends the whole scan.
    int32_t inteiro(const std::string& valor) const {
        try {
            return UtilXML::strToInt(valor, estado);
        } catch (XMLParseException& e) {
            nomearArquivo(e, arquivo);
            throw;
        }
    }

    // Built with the standard flag false; an instrument that breaks the limits gives null instead.
    std::unique_ptr<InstrumentoCordas> montar() const {
        auto instrumento = std::make_unique<InstrumentoCordas>(nome, descricao, numeroCordas, numeroCasas,
                                                               distancia, som, afinacao, false);
        return instrumento->isValido() ? std::move(instrumento) : nullptr;
    }
};

} // namespace

XMLInstrumentoParser& XMLInstrumentoParser::getInstance() {
    // One parser for the whole program, created on first use.
    static XMLInstrumentoParser instancia;
    return instancia;
}

std::string XMLInstrumentoParser::traduzir(const std::string& secao, const std::string& chave) {
    std::string texto = GerenciadorIdiomas::getInstance().getTexto(secao, chave);
    // A key the language has no text for comes back as itself, so names that are not keys keep
    // their stored text.
    return texto.empty() ? chave : texto;
}

void XMLInstrumentoParser::verificarArquivo(const std::string& arquivo, const std::string& metodo) const {
    std::error_code erro;
    // The error_code overload reports failure without throwing; a missing path, a directory or a
    // failed query all become FileNotFoundException.
    if (!std::filesystem::is_regular_file(arquivo, erro)) {
        throw FileNotFoundException(textoExcecao("baseInstrumentosNaoEncontrada") + arquivo + "'", arquivo,
                                    kClasse, metodo);
    }
}

std::string XMLInstrumentoParser::carregar(const std::string& arquivo, bool texto) const {
    return Persistencia::getInstance().carregar(arquivo, !texto);
}

std::vector<std::string> XMLInstrumentoParser::getNomesInstrumentos(const std::string& arquivo, bool texto) {
    verificarArquivo(arquivo, "getNomesInstrumentos");
    return lerNomes(carregar(arquivo, texto), arquivo);
}

// Besides listing names it checks the structure: one name per record, and no record or collection
// left open at the end.
std::vector<std::string> XMLInstrumentoParser::lerNomes(const std::string& xml,
                                                        const std::string& arquivo) const {
    std::vector<std::string> nomes;
    std::string estado;
    bool colecaoAberta = false;
    int nomesDoInstrumento = 0;
    // The innermost element left open, to say where a document that was cut short ends.
    std::string aberto;
    varrer(xml, [&](const Parte& p) {
        if (p.tipo == TipoParte::Abertura) {
            // Only the innermost open element is remembered; closing it clears it, so a cut inside
            // a name reports nome while a cut after it reports instrumento.
            aberto = p.nome;
        } else if (p.tipo == TipoParte::Fechamento && p.nome == aberto) {
            aberto.clear();
        }
        if (p.tipo == TipoParte::Abertura) {
            if (p.nome == kColecao && estado.empty()) {
                colecaoAberta = true;
            } else if (p.nome == kInstrumento && estado.empty()) {
                estado = kInstrumento;
            } else if (p.nome == kNome && estado == kInstrumento) {
                estado = kNome;
            }
        } else if (p.tipo == TipoParte::Fechamento) {
            // Any closing instrumento ends a record, whatever the state, as in lerInstrumento, so
            // both count records alike.
            if (p.nome == kInstrumento) {
                // Every record must list exactly one name: the names decide how many records are
                // read, so a record without one would vanish from the next rewrite.
                if (nomesDoInstrumento != 1) {
                    throw erroDeLeitura(kNome, "getNomesInstrumentos", arquivo);
                }
                nomesDoInstrumento = 0;
                estado.clear();
            } else if (p.nome == kNome && estado == kNome) {
                estado = kInstrumento;
            } else if (p.nome == kColecao && estado.empty()) {
                colecaoAberta = false;
            }
        } else if (estado == kNome) {
            // Translated as Leitura does it, so these names match what getInstrumento returns.
            nomes.push_back(traduzir(kSecaoNomes, std::string(p.conteudo)));
            ++nomesDoInstrumento;
        }
        return true;
    });
    // A document that ends inside a record or inside the collection was cut short.
    if (!estado.empty()) {
        throw erroDeLeitura(aberto.empty() ? estado : aberto, "getNomesInstrumentos", arquivo);
    }
    // The collection was opened but never closed.
    if (colecaoAberta) {
        throw erroDeLeitura(kColecao, "getNomesInstrumentos", arquivo);
    }
    return nomes;
}

std::unique_ptr<InstrumentoCordas> XMLInstrumentoParser::getInstrumento(const std::string& arquivo,
                                                                        bool texto, int indice) {
    verificarArquivo(arquivo, "getInstrumento");
    return lerInstrumento(carregar(arquivo, texto), indice, arquivo);
}

std::unique_ptr<InstrumentoCordas> XMLInstrumentoParser::lerInstrumento(const std::string& xml, int indice,
                                                                        const std::string& arquivo) const {
    // Only the record at indice is built; the ones before it are walked so that their values carry
    // over as Leitura describes.
    std::unique_ptr<InstrumentoCordas> lido;
    Leitura leitura(arquivo);
    int contador = 0;
    varrer(xml, [&](const Parte& p) {
        if (p.tipo == TipoParte::Fechamento && p.nome == kInstrumento) {
            leitura.estado.clear();
            // The record at indice must be valid: an invalid one is an error, not a skipped entry.
            if (contador == indice) {
                lido = leitura.montar();
                if (!lido) {
                    throw erroDeLeitura(kInstrumento, "getInstrumento", arquivo);
                }
            }
            // The tuning is the one value cleared per record, so notes never pile up across
            // records.
            leitura.afinacao.clear();
            ++contador;
            // Example: indice 2 stops the scan when the third record closes and contador becomes
            // 3.
            return contador <= indice;
        }
        leitura.tratar(p);
        return true;
    });
    if (!lido) {
        // The document ended inside the wanted record, so that element is named; a negative index,
        // or one past the last record, becomes an index error instead.
        if (!leitura.estado.empty() && contador == indice) {
            throw erroDeLeitura(leitura.estado, "getInstrumento", arquivo);
        }
        throw erroDeIndice(indice, "getInstrumento");
    }
    return lido;
}

std::vector<std::unique_ptr<InstrumentoCordas>>
XMLInstrumentoParser::getInstrumentos(const std::string& arquivo, bool texto) {
    verificarArquivo(arquivo, "getNomesInstrumentos");
    return lerTodos(carregar(arquivo, texto), arquivo);
}

std::vector<std::unique_ptr<InstrumentoCordas>>
XMLInstrumentoParser::lerTodos(const std::string& xml, const std::string& arquivo) const {
    // lerNomes runs first and throws on a damaged structure; the document is then scanned again
    // for each index, so n records take n+1 scans.
    const size_t quantos = lerNomes(xml, arquivo).size();
    std::vector<std::unique_ptr<InstrumentoCordas>> instrumentos;
    instrumentos.reserve(quantos);
    for (size_t i = 0; i < quantos; ++i) {
        instrumentos.push_back(lerInstrumento(xml, static_cast<int>(i), arquivo));
    }
    return instrumentos;
}

void XMLInstrumentoParser::verificarGravavel(const InstrumentoCordas* instrumento,
                                             const std::string& metodo) const {
    if (!instrumento) {
        throw IllegalArgumentException("Instrumento \xE9 NULL!", "NULL", kClasse, metodo);
    }
    // The reader refuses such an instrument, and with it the whole base at the next start.
    if (!instrumento->isValido() || instrumento->getName().empty()) {
        throw IllegalArgumentException(textoExcecao("instrumentoInvalido"), instrumento->getName(), kClasse,
                                       metodo);
    }
}

void XMLInstrumentoParser::addInstrumento(const std::string& arquivo, bool texto,
                                          const InstrumentoCordas* instrumento) {
    // Checked before anything is read; a base that fails to read throws in getInstrumentos, and
    // nothing is written.
    verificarGravavel(instrumento, "addInstrumento");
    auto instrumentos = getInstrumentos(arquivo, texto);
    // A copy goes to the end of the list, so the new instrument gets the last index.
    instrumentos.push_back(std::make_unique<InstrumentoCordas>(*instrumento));
    salvar(arquivo, instrumentos, texto);
}

void XMLInstrumentoParser::delInstrumento(const std::string& arquivo, bool texto, int indice) {
    auto instrumentos = getInstrumentos(arquivo, texto);
    // The index is checked against the base as read, before anything is written.
    if (indice < 0 || static_cast<size_t>(indice) >= instrumentos.size()) {
        throw erroDeIndice(indice, "delInstrumento");
    }
    instrumentos.erase(instrumentos.begin() + indice);
    salvar(arquivo, instrumentos, texto);
}

void XMLInstrumentoParser::editInstrumento(const std::string& arquivo, bool texto, int indice,
                                           const InstrumentoCordas* instrumento) {
    auto instrumentos = getInstrumentos(arquivo, texto);
    if (indice < 0 || static_cast<size_t>(indice) >= instrumentos.size()) {
        // The index is checked before the instrument, so a bad index with a null instrument is
        // reported as an index error.
        throw erroDeIndice(indice, "editInstrumento");
    }
    verificarGravavel(instrumento, "editInstrumento");
    *instrumentos[indice] = *instrumento;
    salvar(arquivo, instrumentos, texto);
}

std::string XMLInstrumentoParser::gerarXMLAfinacao(int nivel, const std::vector<int32_t>& afinacao) const {
    const std::string tab = UtilXML::tabulacao(nivel);
    const std::string tabNota = UtilXML::tabulacao(nivel + 1);
    // Lines end in "\r" alone; one frequencia per note, in string order, which the reader counts
    // against numeroCordas.
    std::string xml = tab + "<" + kAfinacao + ">\r";
    for (int32_t nota : afinacao) {
        xml += tabNota + "<" + kFrequencia + ">" + Util::intToStr(nota) + "</" + kFrequencia + ">\r";
    }
    return xml + tab + "</" + kAfinacao + ">\r";
}

// Names come back from the readers already translated, so a rewrite stores the translated text
// where a language key stood.
std::string XMLInstrumentoParser::gerarXMLInstrumento(int nivel, const InstrumentoCordas& instrumento) const {
    const std::string tab = UtilXML::tabulacao(nivel);
    const std::string tabCampo = UtilXML::tabulacao(nivel + 1);
    auto campo = [&](const std::string& nome, const std::string& valor) {
        return tabCampo + "<" + nome + ">" + valor + "</" + nome + ">\r";
    };
    // Only a "<" or "&" that the scanner would take for markup is escaped, so that any name reads
    // back as written and ordinary names are stored byte for byte.
    return "\r" + tab + "<" + kInstrumento + ">\r" + campo(kNome, UtilXML::escapar(instrumento.getName())) +
           campo(kDescricao, UtilXML::escapar(instrumento.getDescricao())) +
           campo(kNumeroCordas, Util::intToStr(instrumento.getNumeroCordas())) +
           campo(kNumeroCasas, Util::intToStr(instrumento.getNumeroCasas())) +
           campo(kDistancia, Util::intToStr(instrumento.getDistancia())) +
           campo(kSom, Util::intToStr(instrumento.getSom())) +
           gerarXMLAfinacao(nivel + 1, instrumento.getAfinacao()) + tab + "</" + kInstrumento + ">\r\n";
}

std::string XMLInstrumentoParser::gerarXMLColecao(
    int nivel, const std::vector<std::unique_ptr<InstrumentoCordas>>& instrumentos) const {
    const std::string tab = UtilXML::tabulacao(nivel);
    std::string xml = tab + "<" + kColecao + ">\r";
    for (const auto& instrumento : instrumentos) {
        xml += gerarXMLInstrumento(nivel + 1, *instrumento);
    }
    return xml + tab + "</" + kColecao + ">\r";
}

void XMLInstrumentoParser::salvar(const std::string& arquivo,
                                  const std::vector<std::unique_ptr<InstrumentoCordas>>& instrumentos,
                                  bool texto) {
    // The whole file is replaced by the regenerated collection.
    Persistencia::getInstance().salvar(arquivo, gerarXMLColecao(0, instrumentos), !texto, false);
}
