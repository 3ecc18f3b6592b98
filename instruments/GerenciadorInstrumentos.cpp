/*
 * Holds the current string instrument and the list to choose from: two built-in instruments first,
 * then those read from the base file, with the base's names kept in a parallel list. Additions,
 * deletions and edits write the file first through XMLInstrumentoParser and then bring the lists
 * in line. Selection saves the previous instrument, may set the standard flag by comparing with
 * the built-in guitar, and asks the GUI to redraw. The tuner functions turn the current
 * instrument's tuning values into open-string frequencies through a table computed once at
 * construction.
 */
#include "instruments/GerenciadorInstrumentos.h"

#include <cmath>
#include <utility>

#include "foundation/DException.h"
#include "foundation/FachadaGUI.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"
#include "foundation/Util.h"
#include "instruments/XMLInstrumentoParser.h"

namespace {

const char* const kClasse = "GerenciadorInstrumentos";

std::string texto(const std::string& secao, const std::string& chave) {
    return GerenciadorIdiomas::getInstance().getTexto(secao, chave);
}

// The owner is kept here and handed back by reference, so getInstance can test it and fill it on a
// later call when an earlier construction threw.
std::unique_ptr<GerenciadorInstrumentos>& instancia() {
    static std::unique_ptr<GerenciadorInstrumentos> gerenciador;
    return gerenciador;
}

// The natural note each pitch class is named after, and whether it carries a sharp.
struct NomeNota {
    const char* natural;
    bool sustenido;
};
// Indexed by pitch class 0 to 11; getNomeCorda turns a tuning value into that class.
constexpr NomeNota kNomesNotas[12] = {{"C", false}, {"C", true},  {"D", false}, {"D", true},
                                      {"E", false}, {"F", false}, {"F", true},  {"G", false},
                                      {"G", true},  {"A", false}, {"A", true},  {"B", false}};

} // namespace

GerenciadorInstrumentos& GerenciadorInstrumentos::getInstance() {
    auto& gerenciador = instancia();
    if (!gerenciador) {
        // When the constructor throws, nothing is assigned, so the pointer stays null and the next
        // call tries again.
        gerenciador = std::make_unique<GerenciadorInstrumentos>(
            PastaPrograma::caminhoGravavel(texto("parametros", "nomeArquivoBaseInstrumentos")));
    }
    return *gerenciador;
}

GerenciadorInstrumentos::GerenciadorInstrumentos(std::string nomeArquivoBase)
    : nomeArquivoBase_(std::move(nomeArquivoBase)) {
    // The standard guitar is the reference of the standard flag; nylon-string sound for both.
    instrumentosPadrao_.emplace_back(texto("instrumentos", "violaoPadrao"), "", 6, 12, 3, 24,
                                     std::vector<int32_t>{40, 45, 50, 55, 59, 64}, true);
    instrumentosPadrao_.emplace_back(texto("instrumentos", "cavaquinhoPadrao"), "", 4, 12, 4, 24,
                                     std::vector<int32_t>{50, 55, 59, 62}, false);
    // The base is read twice, once for the instruments and once for their names, both with
    // baseTexto_ (still true here); the two lists must keep the same order and length, because
    // listado and getNomesInstrumentos line them up by position.
    auto& parser = XMLInstrumentoParser::getInstance();
    instrumentosBase_ = parser.getInstrumentos(nomeArquivoBase_, baseTexto_);
    nomesInstrumentosBase_ = parser.getNomesInstrumentos(nomeArquivoBase_, baseTexto_);
    calcularFrequencias();
}

void GerenciadorInstrumentos::calcularFrequencias() {
    frequencias_.reserve(kNotasTabeladas);
    for (int n = 0; n < kNotasTabeladas; ++n) {
        // Entry n is 13.75 Hz times 2 to the (n - 9) / 12: n = 9 gives 13.75, n = 57 gives 220 and
        // n = 69 gives 440.
        frequencias_.push_back(std::pow(2.0, (n - 9) * (1.0 / 12)) * (440 * 0.03125));
    }
}

void GerenciadorInstrumentos::guardarInstrumentoAnterior() {
    instrumentoAnterior_ = instrumentoAtual_;
}

void GerenciadorInstrumentos::marcarPadrao() {
    if (instrumentoAtual_.isAfinacaoIgual(instrumentosPadrao_[0], true)) {
        instrumentoAtual_.setPadrao();
    }
}

void GerenciadorInstrumentos::selecionarInstrumento(int indice) {
    const InstrumentoCordas* candidato = listado(indice);
    // An index outside the list, or the instrument already current, returns early, so the previous
    // instrument is not overwritten and the GUI is not redrawn.
    if (!candidato || *candidato == instrumentoAtual_) {
        return;
    }
    guardarInstrumentoAnterior();
    instrumentoAtual_ = *candidato;
    // Only instruments from the base are compared with the built-in guitar; the built-ins are
    // taken as they are.
    if (indice >= kNumeroInstrumentosPadrao) {
        marcarPadrao();
    }
    nomeInstrumentoAtual_ = instrumentoAtual_.getName();
    FachadaGUI::getInstance().redesenharBraco();
    FachadaGUI::getInstance().atualizarInstrumento();
}

void GerenciadorInstrumentos::setInstrumento(InstrumentoCordas instrumento) {
    instrumentoAtual_ = std::move(instrumento);
    // The name is updated only when a listed instrument has this name; otherwise
    // nomeInstrumentoAtual_ keeps the name it had before.
    if (existeInstrumento(&instrumentoAtual_)) {
        nomeInstrumentoAtual_ = instrumentoAtual_.getName();
    }
    marcarPadrao();
    FachadaGUI::getInstance().redesenharBraco();
    FachadaGUI::getInstance().atualizarInstrumento();
}

const InstrumentoCordas* GerenciadorInstrumentos::listado(int indice) const {
    if (indice < 0) {
        return nullptr;
    }
    if (indice < kNumeroInstrumentosPadrao) {
        return &instrumentosPadrao_[indice];
    }
    // Indices from 2 up map onto the base list: index 3 is base element 1.
    const size_t indiceBase = static_cast<size_t>(indice - kNumeroInstrumentosPadrao);
    return indiceBase < instrumentosBase_.size() ? instrumentosBase_[indiceBase].get() : nullptr;
}

InstrumentoCordas GerenciadorInstrumentos::getInstrumento(int indice) const {
    // A compressed base is a song file read for its own instrument: it is read at each request.
    if (!baseTexto_ && indice >= kNumeroInstrumentosPadrao) {
        // The base index is indice - 2, matching the layout of listado.
        return *XMLInstrumentoParser::getInstance().getInstrumento(nomeArquivoBase_, false,
                                                                   indice - kNumeroInstrumentosPadrao);
    }
    const InstrumentoCordas* instrumento = listado(indice);
    if (!instrumento) {
        throw OutOfBoundsException(texto("exception", "indiceInvalido") + Util::intToStr(indice) + "'",
                                   indice, kClasse, "getInstrumento(int)");
    }
    return *instrumento;
}

std::vector<std::string> GerenciadorInstrumentos::getNomesInstrumentos() const {
    std::vector<std::string> nomes;
    nomes.reserve(instrumentosPadrao_.size() + nomesInstrumentosBase_.size());
    for (const auto& instrumento : instrumentosPadrao_) {
        nomes.push_back(instrumento.getName());
    }
    nomes.insert(nomes.end(), nomesInstrumentosBase_.begin(), nomesInstrumentosBase_.end());
    return nomes;
}

bool GerenciadorInstrumentos::existeNomeInstrumento(const std::string& nome) const {
    // Built-in names come first, so the search runs in the same order as the indices.
    for (const auto& listado : getNomesInstrumentos()) {
        if (listado == nome) {
            return true;
        }
    }
    return false;
}

bool GerenciadorInstrumentos::existeInstrumento(const InstrumentoCordas* instrumento) const {
    return instrumento && existeNomeInstrumento(instrumento->getName());
}

bool GerenciadorInstrumentos::isInstrumentoIgual(const std::string& nome,
                                                 const InstrumentoCordas& instrumento) const {
    const auto nomes = getNomesInstrumentos();
    for (size_t i = 0; i < nomes.size(); ++i) {
        if (nomes[i] == nome) {
            // The position in the name list is also the index for listado, so the first instrument
            // with this name is the one compared.
            const InstrumentoCordas* comEsseNome = listado(static_cast<int>(i));
            return comEsseNome && comEsseNome->isAfinacaoIgual(instrumento, false);
        }
    }
    return false;
}

void GerenciadorInstrumentos::addInstrumento(const InstrumentoCordas* instrumento) {
    if (existeInstrumento(instrumento)) {
        throw IllegalArgumentException(texto("exception", "instrumentoExistente"), "instrumento->getName()",
                                       kClasse, "addInstrumento(InstrumentoCordas*)");
    }
    // The file is written before the lists change, so when the parser throws, the lists stay as
    // they were.
    XMLInstrumentoParser::getInstance().addInstrumento(nomeArquivoBase_, baseTexto_, instrumento);
    instrumentosBase_.push_back(std::make_unique<InstrumentoCordas>(*instrumento));
    nomesInstrumentosBase_.push_back(instrumento->getName());
}

void GerenciadorInstrumentos::delInstrumento(int indice) {
    // Negative indices fall here as well and are ignored.
    if (indice < kNumeroInstrumentosPadrao) {
        return;
    }
    const size_t indiceBase = static_cast<size_t>(indice - kNumeroInstrumentosPadrao);
    XMLInstrumentoParser::getInstance().delInstrumento(nomeArquivoBase_, baseTexto_,
                                                       static_cast<int>(indiceBase));
    // The file has already changed; the lists follow it as far as they reach.
    if (indiceBase < instrumentosBase_.size()) {
        instrumentosBase_.erase(instrumentosBase_.begin() + static_cast<std::ptrdiff_t>(indiceBase));
        nomesInstrumentosBase_.erase(nomesInstrumentosBase_.begin() +
                                     static_cast<std::ptrdiff_t>(indiceBase));
    }
}

void GerenciadorInstrumentos::editInstrumento(int indice, const InstrumentoCordas* instrumento) {
    if (indice < kNumeroInstrumentosPadrao) {
        return;
    }
    const size_t indiceBase = static_cast<size_t>(indice - kNumeroInstrumentosPadrao);
    XMLInstrumentoParser::getInstance().editInstrumento(nomeArquivoBase_, baseTexto_,
                                                        static_cast<int>(indiceBase), instrumento);
    // The existing object is assigned in place, so the unique_ptr keeps pointing at the same
    // instrument.
    if (indiceBase < instrumentosBase_.size()) {
        *instrumentosBase_[indiceBase] = *instrumento;
        nomesInstrumentosBase_[indiceBase] = instrumento->getName();
    }
}

void GerenciadorInstrumentos::setNomeArquivoBase(const std::string& nomeArquivoBase, bool texto) {
    nomeArquivoBase_ = nomeArquivoBase;
    baseTexto_ = texto;
}

double GerenciadorInstrumentos::frequenciaDaCorda(int corda) const {
    // at(): a string outside the tuning, or a note outside the table, is a range error.
    return frequencias_.at(instrumentoAtual_.getAfinacao().at(corda));
}

double GerenciadorInstrumentos::getFrequenciaCorda(int corda) const {
    return frequenciaDaCorda(corda);
}

bool GerenciadorInstrumentos::isFrequenciaNaCorda(int frequencia, int corda) const {
    // The window reaches two ninths of the open string's frequency either side.
    const double f0 = frequenciaDaCorda(corda);
    // Example: for f0 = 110 the tolerance is about 24.44, so integer frequencies 86 to 134 count
    // as on the string.
    const double tolerancia = f0 * 1.0 * (2.0 / 9);
    const double f = frequencia;
    return f0 - tolerancia <= f && f <= f0 + tolerancia;
}

std::string GerenciadorInstrumentos::getNomeCorda(int corda) const {
    const auto& afinacao = instrumentoAtual_.getAfinacao();
    if (corda < 0 || corda >= instrumentoAtual_.getNumeroCordas() ||
        static_cast<size_t>(corda) >= afinacao.size()) {
        throw OutOfBoundsException(texto("exception", "indiceInvalido") + Util::intToStr(corda) + "'", corda,
                                   kClasse, "getNomeCorda(int)");
    }
    // Adding 12 before the second modulo keeps negative values in 0..11: -1 gives 11.
    const int classe = ((afinacao[corda] % 12) + 12) % 12;
    const NomeNota& nota = kNomesNotas[classe];
    // Example: tuning value 61 has class 1, {"C", true}, so the result is the sharp name, then "
    // (", the language's text for C, a space, its text for "#", and ")".
    std::string nome = Util::getNomeNotaSustenido(classe) + " (" + texto("nomenclaturaAcordes", nota.natural);
    if (nota.sustenido) {
        nome += " " + texto("nomenclaturaAcordes", "#");
    }
    return nome + ")";
}

std::string GerenciadorInstrumentos::getXMLInstrumento(const InstrumentoCordas& instrumento) const {
    return XMLInstrumentoParser::getInstance().gerarXMLInstrumento(2, instrumento);
}
