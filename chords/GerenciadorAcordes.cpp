/*
 * Keeps the selection of a current chord and voicing over a dictionary of chords loaded from a
 * file, plus one generated chord used when the current instrument is not the standard one. On the
 * standard instrument, voicings come from the dictionary and are extended by the string-instrument
 * generator, with a per-chord flag recording that extension. On other instruments, acordeGerado
 * holds voicings built for that instrument and is rebuilt when the chord name or the instrument
 * changes. The codes and flags are kept index for index with the dictionary's chord names. The
 * single instance is created on first use and can be discarded and rebuilt.
 */
#include "chords/GerenciadorAcordes.h"

#include <algorithm>
#include <set>
#include <utility>

#include "chords/Especialista.h"
#include "chords/GeradorInstrumentoCordas.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"
#include "foundation/Util.h"
#include "instruments/GerenciadorInstrumentos.h"

namespace {

constexpr const char* kClasse = "GerenciadorAcordes";

// The instance lives in this function-local pointer, so descartarInstancia can reset it and the
// next getInstance loads the dictionary again.
std::unique_ptr<GerenciadorAcordes>& instancia() {
    static std::unique_ptr<GerenciadorAcordes> gerenciador;
    return gerenciador;
}

// The message is the localized text followed by the index and a closing quote; the index also
// travels in the exception itself.
OutOfBoundsException indiceInvalido(int indice, const char* metodo) {
    return OutOfBoundsException(GerenciadorIdiomas::getInstance().getTexto("exception", "indiceInvalido") +
                                    Util::intToStr(indice) + "'",
                                indice, kClasse, metodo);
}

const InstrumentoCordas& instrumentoAtual() {
    return GerenciadorInstrumentos::getInstance().getInstrumentoAtual();
}

// Lower positions first; of equal sums, the generator's order.
void ordenarPorSomaCasas(ColecaoPtr<PosicaoHarmonica>& posicoes) {
    std::vector<std::unique_ptr<PosicaoHarmonica>> lista;
    while (posicoes.size() > 0)
        lista.push_back(posicoes.removeElementAt(0));
    const auto soma = [](const std::unique_ptr<PosicaoHarmonica>& p) {
        // A position that is not a string-instrument position counts as sum 0, so it sorts ahead
        // of every fretted one.
        const auto* cordas = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(p.get());
        return cordas != nullptr ? cordas->somaCasas() : 0;
    };
    std::stable_sort(lista.begin(), lista.end(), [&](const auto& a, const auto& b) { return soma(a) < soma(b); });
    for (auto& p : lista)
        posicoes.addElement(std::move(p));
}

// Returns the first index whose position compares equal, or -1 when there is none.
int indiceDe(const ColecaoPtr<PosicaoHarmonica>& posicoes, const PosicaoHarmonica& procurada) {
    for (int i = 0; i < posicoes.size(); ++i)
        if (*posicoes.getElement(i) == procurada)
            return i;
    return -1;
}

} // namespace

GerenciadorAcordes& GerenciadorAcordes::getInstance() {
    auto& gerenciador = instancia();
    if (!gerenciador) {
        // The dictionary file name comes from the language parameters and is resolved under the
        // program folder.
        gerenciador = std::make_unique<GerenciadorAcordes>(PastaPrograma::caminho(
            GerenciadorIdiomas::getInstance().getTexto("parametros", "nomeArquivoBaseAcordes")));
    }
    return *gerenciador;
}

void GerenciadorAcordes::descartarInstancia() {
    instancia().reset();
}

// Builds one code and one false flag for each dictionary name, in order. This lets codigos[i],
// posicoesAdicionaisGeradas[i] and the i-th chord refer to the same chord.
GerenciadorAcordes::GerenciadorAcordes(const std::string& caminhoBase)
    : base(std::make_unique<BaseAcordesViolao>()), acordeGerado(std::make_unique<AcordeComposto>()) {
    base->carregarBase(caminhoBase);
    const Especialista& especialista = Especialista::getInstance();
    for (const std::string& nome : base->getNomesAcordes()) {
        codigos.push_back(especialista.getCodigo(nome));
        posicoesAdicionaisGeradas.push_back(false);
    }
}

bool GerenciadorAcordes::isInstrumentoPadrao() const {
    return instrumentoAtual().isPadrao();
}

ColecaoPtr<PosicaoHarmonica>& GerenciadorAcordes::posicoesDicionario() const {
    return base->getAcorde(acordeAtual)->getPosicoes();
}

// ---- selection ----

void GerenciadorAcordes::setAcorde(int acorde) {
    // -1 is accepted and means no chord. The position is reset to 0 without checking how many
    // voicings exist.
    if (acorde < -1 || acorde >= base->getNumeroAcordes())
        throw indiceInvalido(acorde, "setAcorde(int)");
    acordeAtual = acorde;
    posicaoAtual = 0;
}

void GerenciadorAcordes::setAcorde(int acorde, int posicao) {
    if (acorde < -1 || acorde >= base->getNumeroAcordes())
        throw indiceInvalido(acorde, "setAcorde(int, int)");
    acordeAtual = acorde;
    int numero = 0;
    // On the standard instrument, a position past the dictionary's voicings first triggers
    // generation and is then checked again. For example, with 3 voicings and posicao 4, the size
    // is re-read after generating, and the call throws unless it grew past 4. Other instruments
    // count the generated chord's voicings without generating.
    if (isInstrumentoPadrao()) {
        numero = posicoesDicionario().size();
        if (posicao >= numero) {
            gerarPosicoesAdicionais();
            numero = posicoesDicionario().size();
        }
    } else {
        numero = acordeGerado->getPosicoes().size();
    }
    // A negative position is refused like one past the end.
    if (posicao < 0 || posicao >= numero)
        throw indiceInvalido(posicao, "setAcorde(int, int)");
    posicaoAtual = posicao;
}

void GerenciadorAcordes::limparSelecao() {
    acordeAtual = -1;
    posicaoAtual = -1;
}

void GerenciadorAcordes::proximaPosicao() {
    // -1 means no voicing is selected, so there is nothing to step from.
    if (posicaoAtual == -1)
        return;
    const bool padrao = isInstrumentoPadrao();
    const int numero = padrao ? posicoesDicionario().size() : acordeGerado->getPosicoes().size();
    if (posicaoAtual < numero - 1) {
        ++posicaoAtual;
        return;
    }
    // At the last voicing, only the standard instrument tries to extend, and only once per chord,
    // as the flag records. Other instruments stay on their last voicing.
    if (padrao && !posicoesAdicionaisGeradas[static_cast<std::size_t>(acordeAtual)] && gerarPosicoesAdicionais() &&
        posicaoAtual < posicoesDicionario().size() - 1) {
        // Only when something was added: a generation that found nothing new keeps the last one.
        ++posicaoAtual;
    }
}

void GerenciadorAcordes::posicaoAnterior() {
    // Stops at the first voicing; a -1 selection is left as it is.
    if (posicaoAtual > 0)
        --posicaoAtual;
}

bool GerenciadorAcordes::setAcordePorNome(const std::string& simbolo) {
    // Lookups go in order: the exact dictionary name, then any dictionary chord with the same
    // code, then a new dictionary entry. Any DException along the way becomes false.
    try {
        const int listado = base->procurarNome(simbolo);
        if (listado >= 0)
            return selecionarExistente(listado, base->getNomesAcordes()[static_cast<std::size_t>(listado)]);
        const Especialista& especialista = Especialista::getInstance();
        const int codigo = especialista.getCodigo(simbolo);
        // The generator's spelling of the code becomes the name of a chord that is added.
        const std::string normal = especialista.getNome(codigo);
        const int mesmoCodigo = procurarCodigo(codigo);
        if (mesmoCodigo >= 0)
            return selecionarExistente(mesmoCodigo, base->getNomesAcordes()[static_cast<std::size_t>(mesmoCodigo)]);
        return adicionarNovo(codigo, normal);
    } catch (const DException&) {
        return false;
    }
}

// The generated chord takes the dictionary's own name, so that it is not taken for stale (and
// rebuilt, losing the position) only because the symbol asked for was spelt differently.
bool GerenciadorAcordes::selecionarExistente(int i, const std::string& nome) {
    const int acordeAnterior = acordeAtual;
    const int posicaoAnterior = posicaoAtual;
    setAcorde(i);
    if (isInstrumentoPadrao())
        return true;
    // std::exchange keeps the previous generated chord aside, so it can be put back if generation
    // fails.
    std::unique_ptr<AcordeComposto> gerado = std::exchange(acordeGerado, std::make_unique<AcordeComposto>());
    const std::string instrumento = geradoParaInstrumento;
    acordeGerado->setNome(nome);
    if (gerarPosicoesAdicionais())
        return true;
    acordeGerado = std::move(gerado);
    geradoParaInstrumento = instrumento;
    acordeAtual = acordeAnterior;
    posicaoAtual = posicaoAnterior;
    return false;
}

// The chord goes into the dictionary first and then is selected; every step is taken back when
// no voicing can be made, so the names, chords, codes and flags stay index for index.
bool GerenciadorAcordes::adicionarNovo(int codigo, const std::string& simbolo) {
    const int acordeAnterior = acordeAtual;
    const int posicaoAnterior = posicaoAtual;
    std::unique_ptr<AcordeComposto> gerado;
    const std::string instrumento = geradoParaInstrumento;
    const bool padrao = isInstrumentoPadrao();

    // The new chord starts with no voicings; gerarPosicoesAdicionais fills them in.
    const AcordeComposto novo(simbolo, ColecaoPtr<PosicaoHarmonica>());
    base->adicionarAcorde(&novo);
    codigos.push_back(codigo);
    posicoesAdicionaisGeradas.push_back(false);
    bool gerou = false;
    try {
        // setAcorde and the generation may throw. The catch turns that into a failure, which then
        // runs the same undo as a generation that returns false.
        setAcorde(base->getNumeroAcordes() - 1);
        if (!padrao) {
            // Only a non-standard instrument swaps in a fresh generated chord, so gerado stays
            // empty on the standard one and the restore below is skipped.
            gerado = std::exchange(acordeGerado, std::make_unique<AcordeComposto>());
            acordeGerado->setNome(simbolo);
        }
        gerou = gerarPosicoesAdicionais();
    } catch (const DException&) {
        gerou = false;
    }
    if (gerou)
        return true;
    acordeAtual = acordeAnterior;
    posicaoAtual = posicaoAnterior;
    if (gerado) {
        acordeGerado = std::move(gerado);
        geradoParaInstrumento = instrumento;
    }
    // The entry removed is the last one, which is the chord pushed above. The pops keep codigos
    // and the flags aligned with the dictionary.
    base->removerAcorde(base->getNumeroAcordes() - 1);
    codigos.pop_back();
    posicoesAdicionaisGeradas.pop_back();
    return false;
}

int GerenciadorAcordes::procurarCodigo(int codigo) const {
    // With repeated codes, the earliest dictionary entry wins.
    const auto achado = std::find(codigos.begin(), codigos.end(), codigo);
    return achado == codigos.end() ? -1 : static_cast<int>(achado - codigos.begin());
}

// ---- the current chord ----

std::string GerenciadorAcordes::getNomeAcordeAtual() const {
    return base->getAcorde(acordeAtual)->getNome();
}

std::string GerenciadorAcordes::getNomeFormatadoAcordeAtual() const {
    return base->getAcorde(acordeAtual)->getNomeFormatado();
}

int GerenciadorAcordes::getNotaRaizAcordeAtual() const {
    base->getAcorde(acordeAtual); // refuses a call without a current chord
    return Especialista::getInstance().getNotaRaiz(codigos[static_cast<std::size_t>(acordeAtual)]);
}

bool GerenciadorAcordes::temBemolAcordeAtual() const {
    // Like the call above, this throws when no chord is selected, before the names vector is
    // indexed.
    base->getAcorde(acordeAtual);
    return Especialista::getInstance().temBemol(base->getNomesAcordes()[static_cast<std::size_t>(acordeAtual)]);
}

// ---- voicings ----

PosicaoHarmonica* GerenciadorAcordes::getPosicaoAcordeAtual() {
    // On other instruments the generated chord is rebuilt first if it is stale, and the stored
    // position is used directly. On the standard instrument, voicings are generated on demand when
    // the position is past the end.
    if (!isInstrumentoPadrao()) {
        gerarPosicoesAcordeAtual();
        return acordeGerado->getPosicoes().getElement(posicaoAtual);
    }
    if (posicaoAtual >= posicoesDicionario().size())
        gerarPosicoesAdicionais();
    if (posicaoAtual < 0 || posicaoAtual >= posicoesDicionario().size())
        throw indiceInvalido(posicaoAtual, "getPosicaoAcordeAtual()");
    return posicoesDicionario().getElement(posicaoAtual);
}

AcordeComposto* GerenciadorAcordes::getAcordeAtual() {
    if (isInstrumentoPadrao())
        return base->getAcorde(acordeAtual);
    gerarPosicoesAcordeAtual();
    return acordeGerado.get();
}

bool GerenciadorAcordes::gerarPosicoesAcordeAtual() {
    // Returns false both when no chord is selected and when the generated chord already matches
    // the name and instrument. Otherwise the result of rebuilding through setAcordePorNome is
    // returned.
    if (acordeAtual < 0 || acordeAtual >= base->getNumeroAcordes())
        return false;
    const std::string& nome = base->getNomesAcordes()[static_cast<std::size_t>(acordeAtual)];
    const std::string instrumento = instrumentoAtual().getName();
    if (acordeGerado->getNome() == nome && geradoParaInstrumento == instrumento)
        return false;
    return setAcordePorNome(nome);
}

bool GerenciadorAcordes::gerarPosicoesAdicionais() {
    const bool padrao = isInstrumentoPadrao();
    ColecaoPtr<PosicaoHarmonica> novas;
    try {
        // The standard instrument uses the dictionary's stored code; other instruments derive it
        // from the generated chord's name.
        int codigo = 0;
        if (padrao) {
            if (acordeAtual < 0 || acordeAtual >= static_cast<int>(codigos.size()))
                return false;
            codigo = codigos[static_cast<std::size_t>(acordeAtual)];
        } else {
            codigo = Especialista::getInstance().getCodigo(acordeGerado->getNome());
        }
        novas = GeradorInstrumentoCordas::getInstance().gerar(codigo);
        if (novas.size() == 0) {
            // A chord the instrument cannot play still gets a voicing: one with no string played.
            const auto cordas = static_cast<std::size_t>(std::max(instrumentoAtual().getNumeroCordas(), 0));
            novas.addElement(std::make_unique<PosicaoHarmonicaInstrumentoCordas>(
                Especialista::getInstance().getNome(codigo), std::vector<int>(cordas, -1), std::vector<int>(cordas, 0)));
        }
    } catch (const DException&) {
        return false;
    }
    ColecaoPtr<PosicaoHarmonica>& destino = padrao ? posicoesDicionario() : acordeGerado->getPosicoes();
    // Keys of the voicings already present are gathered once before the merge, so the new voicings
    // that match an existing key are skipped.
    std::set<int64_t> existentes;
    for (int i = 0; i < destino.size(); ++i)
        existentes.insert(destino.getElement(i)->getChave());
    for (int i = 0; i < novas.size(); ++i) {
        const PosicaoHarmonica* nova = novas.getElement(i);
        if (existentes.count(nova->getChave()) == 0)
            destino.addElement(nova);
    }
    // Returns true even when every generated voicing was already present. The caller in
    // proximaPosicao handles that case by rechecking the size.
    if (padrao) {
        posicoesAdicionaisGeradas[static_cast<std::size_t>(acordeAtual)] = true;
    } else {
        // Only generated chords are re-sorted. Dictionary voicings keep their stored order, with
        // new ones appended.
        ordenarPorSomaCasas(destino);
        geradoParaInstrumento = instrumentoAtual().getName();
    }
    return true;
}

bool GerenciadorAcordes::procurarPosicao(const PosicaoHarmonica* posicao, const char* metodo, bool tornarAtual) {
    if (posicao == nullptr)
        throw IllegalArgumentException("pos \xE9 NULL", "NULL", kClasse, metodo);
    // The first search always looks in the dictionary. Only after generating does the search look
    // in the generated chord's list, on a non-standard instrument.
    int achada = indiceDe(posicoesDicionario(), *posicao);
    if (achada < 0) {
        // No generation runs when this chord's flag is already set, so a voicing that was missing
        // stays missing.
        if (posicoesAdicionaisGeradas[static_cast<std::size_t>(acordeAtual)] || !gerarPosicoesAdicionais())
            return false;
        achada = indiceDe(isInstrumentoPadrao() ? posicoesDicionario() : acordeGerado->getPosicoes(), *posicao);
        if (achada < 0)
            return false;
    }
    if (tornarAtual)
        posicaoAtual = achada;
    return true;
}

bool GerenciadorAcordes::encontrarPosicao(const PosicaoHarmonica* posicao) {
    return procurarPosicao(posicao, "encontrarPosicao(PosicaoHarmonica*)", true);
}

bool GerenciadorAcordes::existePosicao(const PosicaoHarmonica* posicao) {
    return procurarPosicao(posicao, "existePosicao(PosicaoHarmonica*)", false);
}

void GerenciadorAcordes::adicionarPosicao(const PosicaoHarmonica* posicao) {
    // Non-standard instruments ignore the call without checking the pointer.
    if (!isInstrumentoPadrao())
        return;
    if (posicao == nullptr)
        throw IllegalArgumentException("pos \xE9 NULL", "NULL", kClasse, "adicionarPosicao(PosicaoHarmonica*)");
    base->adicionarPosicao(acordeAtual, posicao);
}

// ---- conversions ----

PosicaoHarmonica* GerenciadorAcordes::getAcordeTransposto(const PosicaoHarmonica* posicao, int semitons,
                                                          uint8_t direcao) {
    if (posicao == nullptr)
        throw IllegalArgumentException("Acorde \xE9 NULL", "NULL", kClasse,
                                       "getAcordeTransposto(PosicaoHarmonica*, int, DirecaoTransposicao)");
    // The transposed symbol becomes the current chord through setAcordePorNome, so this changes
    // the selection. It returns nullptr when that symbol cannot be selected.
    const std::string simbolo = Especialista::getInstance().transporAcorde(posicao->getNome(), semitons, direcao);
    if (!setAcordePorNome(simbolo))
        return nullptr;
    return getPosicaoAcordeAtual();
}

std::string GerenciadorAcordes::simplificarAcorde(const std::string& simbolo) const {
    const Especialista& especialista = Especialista::getInstance();
    int codigo = especialista.getCodigo(simbolo);
    // Each listed degree the code contains is cleared, then the bass is cleared, and the result is
    // named from the reduced code.
    for (int grau : {Especialista::QUARTA, Especialista::SEXTA, Especialista::NONA_MENOR, Especialista::NONA,
                     Especialista::NONA_AUMENTADA, Especialista::DECIMA_PRIMEIRA,
                     Especialista::DECIMA_PRIMEIRA_AUMENTADA, Especialista::DECIMA_TERCEIRA,
                     Especialista::DECIMA_TERCEIRA_MENOR})
        if (especialista.temGrau(codigo, grau))
            especialista.setGrau(codigo, grau, false);
    especialista.limparBaixo(codigo);
    return especialista.getNome(codigo);
}

std::string GerenciadorAcordes::getNomeAcordePorNotas(const std::vector<int>& notas, int raiz) const {
    try {
        const Especialista& especialista = Especialista::getInstance();
        const int codigo = especialista.getCodigoPorNotas(notas, raiz);
        const int listado = procurarCodigo(codigo);
        // A code already in the dictionary returns the dictionary's spelling; otherwise the
        // generator names it. Any DException gives an empty string.
        return listado >= 0 ? base->getNomesAcordes()[static_cast<std::size_t>(listado)] : especialista.getNome(codigo);
    } catch (const DException&) {
        return "";
    }
}

int GerenciadorAcordes::getNotaRaiz(int codigo) const {
    return Especialista::getInstance().getNotaRaiz(codigo);
}

bool GerenciadorAcordes::temBemol(const std::string& simbolo) const {
    return Especialista::getInstance().temBemol(simbolo);
}
