/*
 * Keeps a file of fingering rhythms as XML. Each ritmo holds a name and a collection of patterns,
 * and each pattern holds fields, chord times and a text list of events. Each public read first
 * loads the whole file into the scanner through carregar and then scans it from the start:
 * lerNomes lists the names, and lerRitmo drives a LeituraRitmo state machine up to the rhythm
 * wanted. Each change reads all rhythms, edits the list in memory and rewrites the whole file
 * through salvar, which builds the tree with the criarXML methods.
 */
#include "instruments/BaseRitmos.h"

#include <filesystem>

#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/Persistencia.h"
#include "foundation/Util.h"
#include "foundation/UtilXML.h"
#include "foundation/XMLValue.h"
#include "instruments/XMLInstrumentoParser.h"
#include "song/EventoDedilhado.h"

namespace {

// Class and method names given to the exceptions raised here; kMetodoRitmo is also erroDeLeitura's
// default method.
const char* const kClasse = "BaseRitmos";
const char* const kMetodoRitmo = "getRitmo(int)";
// The translation section in which rhythm and pattern names are looked up, both by lerNomes and
// when a rhythm is read.
const char* const kSecaoNomes = "ritmos";

// Element names, shared by the reader and the writer.
const std::string kColecao = "colecaoRitmos";
const std::string kRitmo = "ritmo";
const std::string kNome = "nome";
const std::string kColecaoPadroes = "colecaoPadroes";
const std::string kPadrao = "padrao";
const std::string kOrigem = "origem";
const std::string kPeso = "peso";
const std::string kCompasso = "compasso";
const std::string kNumCompassos = "numCompassos";
const std::string kDuracaoTicks = "duracaoTicks";
const std::string kAcordes = "acordes";
const std::string kTempo = "tempo";
const std::string kEventos = "eventos";

// A bar count that keeps numCompassos times the beats per bar within a pattern's longest length.
constexpr int32_t kMaxCompassos = Padrao::kMaxTicks / Padrao::kTicksPorTempo;

// Fetches a message by key from the exception section of the language manager's texts.
std::string textoExcecao(const std::string& chave) {
    return GerenciadorIdiomas::getInstance().getTexto("exception", chave);
}

// Builds the parse error but does not throw it: the message ends with the element name and a
// closing parenthesis, and callers throw the result.
XMLParseException erroDeLeitura(const std::string& elemento, const std::string& metodo = kMetodoRitmo) {
    return XMLParseException(textoExcecao("parseError") + elemento + ")", elemento, kClasse, metodo);
}

// The seven pattern children whose text LeituraRitmo takes while in the state of the same name;
// nome is handled apart, because its parent decides where its text goes.
bool isCampoPadrao(const std::string& nome) {
    return nome == kOrigem || nome == kPeso || nome == kDuracaoTicks || nome == kNumCompassos ||
           nome == kCompasso || nome == kAcordes || nome == kEventos;
}

// Whitespace for names and event lists: space, tab, carriage return and line feed only.
bool isBranco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Also true for an empty name, so a missing name and a name of blanks are refused alike.
bool isNomeVazio(const std::string& nome) {
    for (char c : nome) {
        if (!isBranco(c)) {
            return false;
        }
    }
    return true;
}

// The working values of getRitmo. A pattern that lacks one of origem, peso, duracaoTicks,
// numCompassos or compasso takes the value of the pattern before it; its name, chord times and
// events are its own.
struct LeituraRitmo {
    // contador starts at -1, so the first ritmo start makes it 0 and indices count from 0.
    explicit LeituraRitmo(int alvo) : indice(alvo) {}

    int indice;
    int contador = -1;
    // The element the scan is in, one of the names above, or empty between rhythms; a tag not
    // expected in the current state changes nothing.
    std::string estado;
    // The state that nome was entered from, so its text goes to the rhythm or the pattern and its
    // end returns there.
    std::string pai;
    std::string nomeRitmo;
    std::string nomePadrao;
    Colecao<Padrao> padroes;
    ColecaoPtr<Evento> eventos;
    std::vector<int32_t> tempos;
    int32_t origem = 0;
    int32_t peso = 0;
    int32_t duracaoTicks = 0;
    int32_t numCompassos = 0;
    // first starts at 0, which fecharPadrao refuses; second is never read and stays 4.
    Padrao::Compasso compasso{0, 4};
    // Set when the target rhythm's end passes its checks; lerRitmo stops scanning as soon as it is
    // set.
    std::unique_ptr<Ritmo> resultado;

    bool isAlvo() const { return contador == indice; }

    // Moves one level down only along ritmo, colecaoPadroes, padrao and a field, or acordes then
    // tempo, plus nome under a rhythm or a pattern; a ritmo start inside a rhythm is neither
    // entered nor counted.
    void abrir(const std::string& tag) {
        if (tag == kRitmo && estado.empty()) {
            estado = kRitmo;
            ++contador;
        } else if (tag == kNome && (estado == kRitmo || estado == kPadrao)) {
            pai = estado;
            estado = kNome;
        } else if (tag == kColecaoPadroes && estado == kRitmo) {
            estado = kColecaoPadroes;
        } else if (tag == kPadrao && estado == kColecaoPadroes) {
            estado = kPadrao;
        } else if (isCampoPadrao(tag) && estado == kPadrao) {
            estado = tag;
        } else if (tag == kTempo && estado == kAcordes) {
            estado = kTempo;
        }
    }

    void fechar(const std::string& tag) {
        if (tag == kRitmo && !estado.empty()) {
            // Any end of a rhythm closes it, so that a damaged rhythm cannot hide the ones after it.
            if (isAlvo()) {
                // The target must end with every child closed; the error names the open element,
                // or the element holding an open nome.
                if (estado != kRitmo) {
                    throw erroDeLeitura(estado == kNome ? pai : estado);
                }
                if (isNomeVazio(nomeRitmo)) {
                    throw erroDeLeitura(kNome);
                }
                // Built from the name and the patterns collected so far; a rhythm with no pattern
                // passes.
                resultado = std::make_unique<Ritmo>(nomeRitmo, padroes);
            }
            // Cleared for every rhythm, target or not, so that the next ritmo start is counted.
            estado.clear();
        } else if (tag == kNome && estado == kNome) {
            estado = pai;
            pai.clear();
        } else if (tag == kColecaoPadroes && estado == kColecaoPadroes) {
            estado = kRitmo;
        } else if (tag == kPadrao && estado == kPadrao) {
            estado = kColecaoPadroes;
            if (isAlvo()) {
                // Only the target's patterns are checked and kept; those of other rhythms are
                // skipped however damaged they are.
                fecharPadrao();
            }
            tempos.clear();
            eventos.clear();
            nomePadrao.clear();
        } else if (isCampoPadrao(tag) && estado == tag) {
            estado = kPadrao;
        } else if (tag == kTempo && estado == kTempo) {
            estado = kAcordes;
        }
    }

    void fecharPadrao() {
        // nomeRitmo is checked here too, so the rhythm's nome must come before its patterns in the
        // document, or its first pattern fails.
        if (isNomeVazio(nomeRitmo) || isNomeVazio(nomePadrao)) {
            throw erroDeLeitura(kPadrao);
        }
        // Playback and rescaling divide by the length in beats: a pattern must last one beat at least.
        if (duracaoTicks < Padrao::kTicksPorTempo) {
            throw erroDeLeitura(kDuracaoTicks);
        }
        // Only a pattern before it can give one that lacks its meter.
        if (compasso.first != 3 && compasso.first != 4) {
            throw erroDeLeitura(kCompasso);
        }
        // origem becomes a flag: any non-zero value is true.
        padroes.addElement(Padrao(nomeRitmo, nomePadrao, peso, duracaoTicks, numCompassos, compasso, tempos,
                                  eventos, origem != 0));
    }

    // Parses with UtilXML::strToInt and lets its errors pass, then refuses a value outside
    // [minimo, maximo] with an error naming the element; for example, compasso 5 against 3..4
    // fails.
    static int32_t limitado(const std::string& conteudo, const std::string& elemento, int32_t minimo,
                            int32_t maximo) {
        const int32_t valor = UtilXML::strToInt(conteudo, elemento);
        if (valor < minimo || valor > maximo) {
            throw erroDeLeitura(elemento);
        }
        return valor;
    }

    void ler(const std::string& conteudo) {
        // Text outside the target rhythm is ignored, so other rhythms' values are never parsed or
        // checked.
        if (!isAlvo()) {
            return;
        }
        if (estado == kNome && pai == kRitmo) {
            // The rhythm's first name is its own.
            if (nomeRitmo.empty()) {
                nomeRitmo = BaseRitmos::traduzir(kSecaoNomes, conteudo);
            }
        } else if (estado == kNome && pai == kPadrao) {
            // A later nome of a pattern replaces an earlier one, unlike the rhythm's own name.
            nomePadrao = BaseRitmos::traduzir(kSecaoNomes, conteudo);
        } else if (estado == kOrigem) {
            // origem and peso take any int.
            origem = UtilXML::strToInt(conteudo, estado);
        } else if (estado == kPeso) {
            peso = UtilXML::strToInt(conteudo, estado);
        } else if (estado == kDuracaoTicks) {
            // 0 passes here; fecharPadrao then refuses anything shorter than one beat.
            duracaoTicks = limitado(conteudo, estado, 0, Padrao::kMaxTicks);
        } else if (estado == kNumCompassos) {
            numCompassos = limitado(conteudo, estado, 0, kMaxCompassos);
        } else if (estado == kCompasso) {
            compasso.first = limitado(conteudo, estado, 3, 4);
        } else if (estado == kTempo) {
            // Each tempo element adds one chord time, in document order.
            tempos.push_back(limitado(conteudo, estado, 0, Padrao::kMaxTicks));
        } else if (estado == kEventos) {
            // A second eventos element in a pattern replaces the first list.
            eventos = BaseRitmos::lerEventos(conteudo);
        }
    }
};

} // namespace

// texto_ is passed negated to Persistencia on both load and save, so reading and writing treat the
// file alike.
BaseRitmos::BaseRitmos(std::string nomeArquivo, bool texto) : nomeArquivo_(std::move(nomeArquivo)), texto_(texto) {}

// Takes effect on the next call, since every read and every change loads the file again.
void BaseRitmos::setNomeArquivo(const std::string& nomeArquivo, bool texto) {
    nomeArquivo_ = nomeArquivo;
    texto_ = texto;
}

std::string BaseRitmos::traduzir(const std::string& secao, const std::string& chave) {
    // Both bases translate their names by one rule.
    return XMLInstrumentoParser::traduzir(secao, chave);
}

// Both lerEventos and verificarGravavel accept only these lines: kLinhaPolegar,
// kLinhaPolegarAntiga, and 1 to 3.
bool BaseRitmos::isLinhaValida(int linha) {
    return linha == Padrao::kLinhaPolegar || linha == Padrao::kLinhaPolegarAntiga || (linha >= 1 && linha <= 3);
}

// Checks through the error_code overload, so a path that cannot be examined counts as missing
// instead of throwing filesystem_error; metodo names the public call in the exception.
void BaseRitmos::carregar(const std::string& metodo) {
    std::error_code erro;
    if (!std::filesystem::is_regular_file(nomeArquivo_, erro)) {
        throw FileNotFoundException(textoExcecao("baseRitmosNaoEncontrada") + nomeArquivo_ + "'", nomeArquivo_,
                                    kClasse, metodo);
    }
    // Replaces the scanner's text; each scan that follows restarts from its beginning with
    // iniciar.
    scanner_.carregarTexto(Persistencia::getInstance().carregar(nomeArquivo_, !texto_));
}

std::vector<std::string> BaseRitmos::getNomesRitmos() {
    carregar("getNomesRitmos()");
    return lerNomes();
}

// Loads and scans the whole file on each call.
int BaseRitmos::getNumeroRitmos() { return static_cast<int>(getNomesRitmos().size()); }

// Lists the translated names in document order, tracking the depth inside a ritmo so that only its
// first direct nome child counts as the name.
std::vector<std::string> BaseRitmos::lerNomes() {
    const char* const metodo = "getNomesRitmos()";
    std::vector<std::string> nomes;
    bool dentro = false;
    // The depth below the current ritmo, where 1 is a direct child.
    int profundidade = 0;
    bool emNome = false;
    bool nomeLido = false;
    bool temFilhos = false;
    std::string nome;
    // A `ritmo` element holding only text (a song file names the rhythm of each placed pattern that
    // way) is no rhythm; it must not stand before a rhythm, or names and rhythms would not line up.
    bool semNomeAntes = false;
    scanner_.iniciar();
    while (scanner_.avancar()) {
        const std::string& tag = scanner_.getNome();
        switch (scanner_.getParte()) {
        case XmlScanner::Parte::Inicio:
            if (!dentro) {
                if (tag == kRitmo) {
                    dentro = true;
                    profundidade = 0;
                    nomeLido = temFilhos = emNome = false;
                    nome.clear();
                }
            } else if (++profundidade == 1) {
                if (tag == kNome && !nomeLido) {
                    emNome = true;
                } else if (tag != kNome) {
                    temFilhos = true;
                }
            }
            break;
        case XmlScanner::Parte::Fim:
            if (!dentro) {
                break;
            }
            // Any ritmo end closes the rhythm at whatever depth, as LeituraRitmo does.
            if (tag == kRitmo) {
                dentro = false;
                if (!isNomeVazio(nome)) {
                    // For example, a text-only ritmo followed by rhythm A: lerRitmo would count A
                    // as 1 while this list gives it 0, so the file is refused.
                    if (semNomeAntes) {
                        throw erroDeLeitura(kRitmo, metodo);
                    }
                    nomes.push_back(traduzir(kSecaoNomes, nome));
                } else if (temFilhos || nomeLido) {
                    // A rhythm without a name would not be listed, and the next rewrite would drop it.
                    throw erroDeLeitura(kNome, metodo);
                } else {
                    // Text-only or empty ritmo elements may follow the last rhythm, since they
                    // take indices after every listed name.
                    semNomeAntes = true;
                }
            } else if (profundidade > 0) {
                // The name ends with the end of the depth-1 nome.
                if (profundidade == 1 && emNome) {
                    emNome = false;
                    nomeLido = true;
                }
                --profundidade;
            }
            break;
        case XmlScanner::Parte::Texto:
            // Text of elements nested inside nome is appended too, because emNome lasts until that
            // nome ends.
            if (emNome) {
                nome += scanner_.getTexto();
            }
            break;
        default:
            break;
        }
    }
    if (dentro) {
        // The document ends inside a rhythm: it was cut short.
        throw erroDeLeitura(kRitmo, metodo);
    }
    return nomes;
}

// Loads the file again before reading, so each call sees the file as it is at that moment.
std::unique_ptr<Ritmo> BaseRitmos::getRitmo(int i) {
    carregar(kMetodoRitmo);
    return lerRitmo(i);
}

// Scans from the start and feeds every start, end and text to the state machine until rhythm i is
// built, a later rhythm starts or the document ends. i counts every ritmo opened between rhythms,
// text-only ones included. For example, i = 2 with two rhythms ends the scan with contador 1 and
// raises OutOfBoundsException.
std::unique_ptr<Ritmo> BaseRitmos::lerRitmo(int i) {
    LeituraRitmo leitura(i);
    scanner_.iniciar();
    // For i below -1 the loop never runs, and for -1 it stops at the first ritmo start; both then
    // raise OutOfBoundsException.
    while (leitura.contador <= i && !leitura.resultado && scanner_.avancar()) {
        switch (scanner_.getParte()) {
        case XmlScanner::Parte::Inicio:
            leitura.abrir(scanner_.getNome());
            break;
        case XmlScanner::Parte::Fim:
            leitura.fechar(scanner_.getNome());
            break;
        case XmlScanner::Parte::Texto:
            leitura.ler(scanner_.getTexto());
            break;
        default:
            break;
        }
    }
    if (!leitura.resultado) {
        if (leitura.isAlvo() && !leitura.estado.empty()) {
            // Rhythm i is there but the document ends inside it.
            throw erroDeLeitura(kRitmo);
        }
        throw OutOfBoundsException(textoExcecao("indiceInvalido") + Util::intToStr(i) + "'", i, kClasse,
                                   kMetodoRitmo);
    }
    return std::move(leitura.resultado);
}

std::vector<Ritmo> BaseRitmos::getRitmos() {
    // One load for the names and every rhythm: they all come from the same version of the file.
    carregar("getNomesRitmos()");
    // Each lerRitmo scans the same loaded text again from its start; a rhythm that fails its
    // checks stops the whole list.
    const size_t quantos = lerNomes().size();
    std::vector<Ritmo> ritmos;
    ritmos.reserve(quantos);
    for (size_t i = 0; i < quantos; ++i) {
        ritmos.push_back(*lerRitmo(static_cast<int>(i)));
    }
    return ritmos;
}

// Checks the new rhythm before the file is read, so a refused rhythm leaves the file untouched;
// the file is then rewritten with it last.
void BaseRitmos::adicionarRitmo(const Ritmo& ritmo) {
    verificarGravavel(ritmo, "adicionarRitmo(Ritmo)");
    std::vector<Ritmo> ritmos = getRitmos();
    ritmos.push_back(ritmo);
    salvar(ritmos);
}

void BaseRitmos::substituirRitmo(int i, const Ritmo& ritmo) {
    verificarGravavel(ritmo, "substituirRitmo(int,Ritmo)");
    std::vector<Ritmo> ritmos = getRitmos();
    // An index outside the list changes nothing and raises nothing, even after the rhythm passed
    // its checks and the file was read.
    if (i < 0 || static_cast<size_t>(i) >= ritmos.size()) {
        return;
    }
    ritmos[static_cast<size_t>(i)] = ritmo;
    salvar(ritmos);
}

void BaseRitmos::removerRitmo(int i) {
    // The file is read, and a damaged rhythm raises, even when i turns out to be out of range.
    std::vector<Ritmo> ritmos = getRitmos();
    if (i < 0 || static_cast<size_t>(i) >= ritmos.size()) {
        return;
    }
    // By position: rhythm equality ignores pattern names, so removing "the first equal rhythm" could
    // take another one.
    ritmos.erase(ritmos.begin() + i);
    salvar(ritmos);
}

// Checks every rhythm before building anything, so a refused rhythm leaves the file as it was; the
// whole collection is then written in one call.
void BaseRitmos::salvar(const std::vector<Ritmo>& ritmos) {
    for (const Ritmo& ritmo : ritmos) {
        verificarGravavel(ritmo, "salvar(Ritmos)");
    }
    const std::unique_ptr<XMLTree> arvore = criarXMLColecao(ritmos);
    Persistencia::getInstance().salvar(nomeArquivo_, UtilXML::xmlToStr(0, *arvore), !texto_, false);
}

// Raises IllegalArgumentException naming the rhythm or pattern for any blank name, meter other
// than 3 or 4, or duration under one beat or over kMaxTicks. The same holds for a bar count
// outside 0..kMaxCompassos, a chord time or event tick outside 0..kMaxTicks, a line that
// isLinhaValida rejects, and an intensity outside 0..kIntensidadeMaxima.
void BaseRitmos::verificarGravavel(const Ritmo& ritmo, const std::string& metodo) {
    auto recusar = [&](const std::string& argumento) {
        throw IllegalArgumentException(textoExcecao("ritmoInvalido"), argumento, kClasse, metodo);
    };
    if (isNomeVazio(ritmo.getNome())) {
        recusar(ritmo.getNome());
    }
    for (int p = 0; p < ritmo.getNumeroPadroes(); ++p) {
        const Padrao& padrao = *ritmo.getPadrao(p);
        const auto compasso = padrao.getCompasso().first;
        if (isNomeVazio(padrao.getNome()) || (compasso != 3 && compasso != 4) ||
            padrao.getDuracaoTicks() < Padrao::kTicksPorTempo || padrao.getDuracaoTicks() > Padrao::kMaxTicks ||
            padrao.getNumCompassos() < 0 || padrao.getNumCompassos() > kMaxCompassos) {
            recusar(padrao.getNome());
        }
        for (int32_t tempo : padrao.getTemposAcordes()) {
            if (tempo < 0 || tempo > Padrao::kMaxTicks) {
                recusar(padrao.getNome());
            }
        }
        const ColecaoPtr<Evento>& eventos = padrao.eventos();
        for (int e = 0; e < eventos.size(); ++e) {
            // An event of any other type is refused, since escreverEventos would skip it and it
            // would be lost on writing.
            const auto* nota = dynamic_cast<const EventoDedilhado*>(eventos.getElement(e));
            if (nota == nullptr || nota->getInstante() < 0 || nota->getInstante() > Padrao::kMaxTicks ||
                !isLinhaValida(nota->getLinha()) || nota->getIntensidade() < 0 ||
                nota->getIntensidade() > Padrao::kIntensidadeMaxima) {
                recusar(padrao.getNome());
            }
        }
    }
}

std::unique_ptr<XMLTree> BaseRitmos::criarXMLColecao(const std::vector<Ritmo>& ritmos) {
    auto colecao = std::make_unique<XMLTree>(kColecao);
    for (const Ritmo& ritmo : ritmos) {
        colecao->addElement(criarXMLRitmo(ritmo));
    }
    return colecao;
}

// The name is written before the patterns, because the reader checks it as each pattern ends.
std::unique_ptr<XMLTree> BaseRitmos::criarXMLRitmo(const Ritmo& ritmo) {
    auto elemento = std::make_unique<XMLTree>(kRitmo);
    elemento->addElement(std::make_unique<XMLValue>(kNome, ritmo.getNome()));
    auto* padroes = elemento->addElement(std::make_unique<XMLTree>(kColecaoPadroes));
    for (int p = 0; p < ritmo.getNumeroPadroes(); ++p) {
        padroes->addElement(criarXMLPadrao(*ritmo.getPadrao(p)));
    }
    return elemento;
}

// Writes the fields in a fixed order, with one tempo element per chord time inside acordes; only
// the meter's first value is written, and the reader restores the second as 4.
std::unique_ptr<XMLTree> BaseRitmos::criarXMLPadrao(const Padrao& padrao) {
    auto elemento = std::make_unique<XMLTree>(kPadrao);
    auto valor = [&](const std::string& nome, const std::string& texto) {
        elemento->addElement(std::make_unique<XMLValue>(nome, texto));
    };
    valor(kNome, padrao.getNome());
    valor(kOrigem, padrao.getOrigem() ? "1" : "0");
    valor(kPeso, Util::intToStr(padrao.getPeso()));
    valor(kCompasso, Util::intToStr(padrao.getCompasso().first));
    valor(kNumCompassos, Util::intToStr(padrao.getNumCompassos()));
    valor(kDuracaoTicks, Util::intToStr(padrao.getDuracaoTicks()));
    auto* acordes = elemento->addElement(std::make_unique<XMLTree>(kAcordes));
    for (int32_t tempo : padrao.getTemposAcordes()) {
        acordes->addElement(std::make_unique<XMLValue>(kTempo, Util::intToStr(tempo)));
    }
    valor(kEventos, escreverEventos(padrao.eventos()));
    return elemento;
}

std::string BaseRitmos::escreverEventos(const ColecaoPtr<Evento>& eventos) {
    std::string texto = "\r";
    for (int i = 0; i < eventos.size(); ++i) {
        const auto* nota = dynamic_cast<const EventoDedilhado*>(eventos.getElement(i));
        if (nota == nullptr) {
            continue;
        }
        texto += Util::intToStr(nota->getInstante()) + (nota->isInicio() ? " 0 " : " 1 ") +
                 Util::intToStr(nota->getLinha());
        if (nota->isInicio()) {
            texto += " " + Util::intToStr(nota->getIntensidade());
        }
        texto += "\r";
    }
    // Five TABs whatever the depth of the element: the stored files have them so.
    return texto + "\t\t\t\t\t";
}

ColecaoPtr<Evento> BaseRitmos::lerEventos(const std::string& texto) {
    std::vector<int32_t> numeros;
    size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && isBranco(texto[i])) {
            ++i;
        }
        size_t fim = i;
        while (fim < texto.size() && !isBranco(texto[fim])) {
            ++fim;
        }
        if (fim > i) {
            try {
                numeros.push_back(UtilXML::strToInt(texto.substr(i, fim - i), kEventos));
            } catch (const XMLParseException&) {
                throw erroDeLeitura(kEventos);
            }
        }
        i = fim;
    }
    ColecaoPtr<Evento> eventos;
    size_t k = 0;
    // Fewer than three values left ends the list, like the incomplete group below: such trailing
    // values are dropped without an error.
    while (k + 3 <= numeros.size()) {
        const int32_t tick = numeros[k];
        // The writer uses 1 for an end, but any positive value counts as one.
        const bool inicio = numeros[k + 1] <= 0;
        const int32_t linha = numeros[k + 2];
        const size_t tamanho = inicio ? 4 : 3;
        if (k + tamanho > numeros.size()) {
            break; // an incomplete last group
        }
        if (tick < 0 || tick > Padrao::kMaxTicks || !isLinhaValida(linha)) {
            throw erroDeLeitura(kEventos);
        }
        if (inicio) {
            const int32_t intensidade = numeros[k + 3];
            if (intensidade < 0 || intensidade > Padrao::kIntensidadeMaxima) {
                throw erroDeLeitura(kEventos);
            }
            eventos.addElement(std::make_unique<EventoDedilhado>(tick, linha, intensidade));
        } else {
            eventos.addElement(std::make_unique<EventoDedilhado>(tick, linha));
        }
        k += tamanho;
    }
    return eventos;
}
