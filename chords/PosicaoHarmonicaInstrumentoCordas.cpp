/*
 * Builds, edits and packs voicings of a fretted string instrument. Every constructor goes through
 * ConstrutorInterno. calcularChave range-checks each fret and finger before packing them into the
 * key, and every setter computes the key through it, so a value that does not fit throws instead
 * of yielding a key that reads back as another voicing. getCasasDaChave and getDedosDaChave unpack
 * a key into six-entry lists. Notes come from frets plus a tuning, and the unnamed constructor
 * names its voicing through Especialista on the standard guitar tuning.
 */
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"

#include <algorithm>

#include "chords/Especialista.h"
#include "foundation/DException.h"
#include "foundation/Util.h"
#include "instruments/GerenciadorInstrumentos.h"

namespace {

// Class and method names carried by the OutOfBoundsException reports; verificarCorda always
// reports kMetodoNota, so the string check in temNota reports it too.
const char* const kClasse = "PosicaoHarmonicaInstrumentoCordas";
const char* const kMetodoNota = "setNota(int ,int)";

// A fret field holds fret + 1 in 4 bits (0..15, so frets -1..14); a finger field holds finger + 1
// in 3 bits (0..7, so fingers -1..6).
constexpr int kBitsCasa = 4;
constexpr int kBitsDedo = 3;
// The finger fields start right after the six fret fields: 4 × 6 = 24, so they take bits 24 to 41.
constexpr int kInicioDedos = kBitsCasa * PosicaoHarmonicaInstrumentoCordas::kMaxCordasChave;

// Note numbers of the six open strings, lowest first, five semitones apart except four between
// strings 3 and 4; built once, on first use.
const std::vector<int>& afinacaoViolaoPadrao() {
    static const std::vector<int> afinacao{40, 45, 50, 55, 59, 64};
    return afinacao;
}

} // namespace

PosicaoHarmonicaInstrumentoCordas::PosicaoHarmonicaInstrumentoCordas() = default;

PosicaoHarmonicaInstrumentoCordas::PosicaoHarmonicaInstrumentoCordas(const std::string& nome, int64_t chaveLida)
    : PosicaoHarmonica(nome) {
    // A stored key always decodes to six strings, whatever instrument wrote it, and each empty
    // field comes back as -1.
    ConstrutorInterno(getCasasDaChave(chaveLida), getDedosDaChave(chaveLida));
}

PosicaoHarmonicaInstrumentoCordas::PosicaoHarmonicaInstrumentoCordas(const std::string& nome,
                                                                     const std::vector<int>& novasCasas,
                                                                     const std::vector<int>& novosDedos)
    : PosicaoHarmonica(nome) {
    ConstrutorInterno(novasCasas, novosDedos);
}

PosicaoHarmonicaInstrumentoCordas::PosicaoHarmonicaInstrumentoCordas(const std::vector<int>& novasCasas,
                                                                     const std::vector<int>& novosDedos) {
    ConstrutorInterno(novasCasas, novosDedos);
    const std::vector<int> notas = getNotasViolaoPadrao();
    // The lowest sounding string gives the root passed for naming; with no string sounding the
    // root is -1.
    const auto raiz = std::find_if(notas.begin(), notas.end(), [](int n) { return n != -1; });
    try {
        const Especialista& especialista = Especialista::getInstance();
        const int codigo = especialista.getCodigoPorNotas(notas, raiz == notas.end() ? -1 : *raiz);
        // Only the symbol part is copied from the named chord; frets, fingers and key stay as
        // built.
        Acorde::copiar(Acorde(codigo));
    } catch (const DException&) {
        // A voicing that sounds no chord stays without a symbol.
    }
}

PosicaoHarmonicaInstrumentoCordas::PosicaoHarmonicaInstrumentoCordas(const PosicaoHarmonicaInstrumentoCordas& outra)
    : PosicaoHarmonica(outra), chave(outra.chave), casas(outra.casas), dedos(outra.dedos),
      cordaReferencia(outra.cordaReferencia), casaReferencia(outra.casaReferencia) {}

PosicaoHarmonicaInstrumentoCordas&
PosicaoHarmonicaInstrumentoCordas::operator=(const PosicaoHarmonicaInstrumentoCordas& outra) {
    copiar(outra);
    return *this;
}

void PosicaoHarmonicaInstrumentoCordas::ConstrutorInterno(const std::vector<int>& novasCasas,
                                                          const std::vector<int>& novosDedos) {
    if (novasCasas.size() != novosDedos.size())
        throw OutOfBoundsException("O tamanho dos parametros precisam ser iguais", -1, kClasse,
                                   "ConstrutorInterno");
    // A muted string gets fret -1 before packing, so a muted string with a leftover fret and one
    // without it give the same key.
    std::vector<int> c = novasCasas;
    for (std::size_t i = 0; i < c.size(); ++i)
        if (novosDedos[i] == kDedoCordaMuda)
            c[i] = -1;
    // The key is computed before any member is assigned, so a refused value throws with nothing
    // changed.
    const int64_t novaChave = calcularChave(c, novosDedos, "ConstrutorInterno");
    casas = std::move(c);
    dedos = novosDedos;
    chave = novaChave;
}

int64_t PosicaoHarmonicaInstrumentoCordas::calcularChave(const std::vector<int>& c, const std::vector<int>& d,
                                                         const char* metodo) {
    const std::size_t n = std::max(c.size(), d.size());
    if (n > static_cast<std::size_t>(kMaxCordasChave))
        throw OutOfBoundsException("A chave guarda no maximo 6 cordas: " + Util::intToStr(static_cast<int>(n)),
                                   static_cast<int32_t>(n), kClasse, metodo);
    int64_t k = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i] < -1 || c[i] > kMaiorCasaChave)
            throw OutOfBoundsException("Casa fora da chave na corda " + Util::intToStr(static_cast<int>(i)),
                                       static_cast<int32_t>(i), kClasse, metodo);
        // Example: string 0 at fret 3 adds (3 + 1) << 0 = 4, and finger 2 on it adds (2 + 1) << 24
        // = 50331648; with the other strings empty the key is 50331652.
        k |= int64_t(c[i] + 1) << (kBitsCasa * i);
    }
    for (std::size_t j = 0; j < d.size(); ++j) {
        if (d[j] < -1 || d[j] > kMaiorDedoChave)
            throw OutOfBoundsException("Dedo fora da chave na corda " + Util::intToStr(static_cast<int>(j)),
                                       static_cast<int32_t>(j), kClasse, metodo);
        k |= int64_t(d[j] + 1) << (kInicioDedos + kBitsDedo * j);
    }
    return k;
}

std::vector<int> PosicaoHarmonicaInstrumentoCordas::decodificarChave(int64_t k, int inicio, int largura) {
    std::vector<int> valores(kMaxCordasChave);
    const uint64_t u = static_cast<uint64_t>(k);
    for (int i = 0; i < kMaxCordasChave; ++i)
        valores[i] = static_cast<int>((u >> (inicio + i * largura)) & ((uint64_t(1) << largura) - 1)) - 1;
    return valores;
}

std::vector<int> PosicaoHarmonicaInstrumentoCordas::getCasasDaChave(int64_t k) {
    return decodificarChave(k, 0, kBitsCasa);
}

std::vector<int> PosicaoHarmonicaInstrumentoCordas::getDedosDaChave(int64_t k) {
    return decodificarChave(k, kInicioDedos, kBitsDedo);
}

std::unique_ptr<Acorde> PosicaoHarmonicaInstrumentoCordas::clonar() const {
    return std::make_unique<PosicaoHarmonicaInstrumentoCordas>(*this);
}

bool PosicaoHarmonicaInstrumentoCordas::equals(const Acorde& outro) const {
    const auto* posicao = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(&outro);
    // Symbols and reference note play no part: two differently named voicings with equal keys are
    // equal.
    return posicao != nullptr && posicao->chave == chave;
}

void PosicaoHarmonicaInstrumentoCordas::copiar(const Acorde& outro) {
    if (&outro == this)
        return;
    // The symbol part is copied from any chord; when outro is not a string voicing, this one keeps
    // its frets, fingers, reference note and key.
    Acorde::copiar(outro);
    if (const auto* posicao = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(&outro)) {
        casas = posicao->casas;
        dedos = posicao->dedos;
        cordaReferencia = posicao->cordaReferencia;
        casaReferencia = posicao->casaReferencia;
        chave = posicao->chave;
    }
}

bool PosicaoHarmonicaInstrumentoCordas::operator<(const Acorde& outro) const {
    if (const auto* posicao = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(&outro))
        return chave < posicao->chave;
    return Acorde::operator<(outro);
}

std::string PosicaoHarmonicaInstrumentoCordas::getChaveTexto(const std::vector<int>& valores) const {
    std::string texto;
    // Stops at the shortest of the three lists; each sum wraps at 256 before it becomes a
    // character.
    for (std::size_t i = 0; i < casas.size() && i < dedos.size() && i < valores.size(); ++i)
        texto += static_cast<char>(static_cast<unsigned char>((casas[i] + dedos[i] + valores[i] + 74) & 0xFF));
    return texto;
}

void PosicaoHarmonicaInstrumentoCordas::setDedos(const std::vector<int>& novosDedos) {
    // The current frets are checked again along with the new fingers; a refused finger leaves both
    // lists and the key unchanged.
    const int64_t novaChave = calcularChave(casas, novosDedos, "setDedos");
    dedos = novosDedos;
    chave = novaChave;
}

void PosicaoHarmonicaInstrumentoCordas::verificarCorda(int corda, const char* mensagem) const {
    // A negative string is refused like one past the end, instead of reading before the lists.
    if (corda < 0 || static_cast<std::size_t>(corda) >= casas.size() ||
        static_cast<std::size_t>(corda) >= dedos.size())
        throw OutOfBoundsException(mensagem + Util::intToStr(corda), corda, kClasse, kMetodoNota);
}

void PosicaoHarmonicaInstrumentoCordas::setNota(int casa, int corda) {
    verificarCorda(corda, "Indice invalido ");
    std::vector<int> c = casas, d = dedos;
    c[corda] = casa;
    // The finger is cleared, so a string that was muted (finger 6) sounds again.
    d[corda] = 0;
    chave = calcularChave(c, d, kMetodoNota);
    casas = std::move(c);
    dedos = std::move(d);
}

void PosicaoHarmonicaInstrumentoCordas::setNota(int corda) {
    verificarCorda(corda, "Indice invalido ");
    // Fret -1 and finger 6 fit their fields, so the lists are changed in place before the key is
    // recomputed.
    casas[corda] = -1;
    dedos[corda] = kDedoCordaMuda;
    chave = calcularChave(casas, dedos, kMetodoNota);
}

bool PosicaoHarmonicaInstrumentoCordas::temNota(int casa, int corda) const {
    verificarCorda(corda, "Indice invalido");
    // A muted string never has the note, even when its fret still equals casa.
    return casas[corda] == casa && dedos[corda] != kDedoCordaMuda;
}

void PosicaoHarmonicaInstrumentoCordas::setNotaReferencia(int corda, int casa) {
    cordaReferencia = corda;
    casaReferencia = casa;
}

std::vector<int> PosicaoHarmonicaInstrumentoCordas::getNotas(const std::vector<int>& afinacao) const {
    std::vector<int> notas(casas.size(), -1);
    for (std::size_t i = 0; i < casas.size() && i < afinacao.size(); ++i) {
        const bool muda = i < dedos.size() && dedos[i] == kDedoCordaMuda;
        // Example: an open string 0 on the standard tuning gives 40 + 0 = 40; a fret of 13 on it
        // gives -1.
        if (casas[i] >= 0 && casas[i] <= kMaiorCasaSoando && !muda)
            notas[i] = afinacao[i] + casas[i];
    }
    return notas;
}

std::vector<int> PosicaoHarmonicaInstrumentoCordas::getNotasViolaoPadrao() const {
    return getNotas(afinacaoViolaoPadrao());
}

int PosicaoHarmonicaInstrumentoCordas::somaCasas() const {
    int soma = 0;
    // Open (0) and unplayed (-1) strings add nothing: frets -1, 3, 2, 0, 1, 0 sum to 6.
    for (int casa : casas)
        if (casa > 0)
            soma += casa;
    return soma;
}

bool PosicaoHarmonicaInstrumentoCordas::compararSomaCasas(const PosicaoHarmonicaInstrumentoCordas* a,
                                                          const PosicaoHarmonicaInstrumentoCordas* b) {
    return a != nullptr && b != nullptr && a->somaCasas() < b->somaCasas();
}

PosicaoHarmonicaInstrumentoCordas PosicaoHarmonicaInstrumentoCordas::criarPosicaoMuda() {
    const int n = GerenciadorInstrumentos::getInstance().getInstrumentoAtual().getNumeroCordas();
    // A negative string count gives an empty voicing; more than six strings are refused when the
    // key is computed.
    const std::size_t cordas = static_cast<std::size_t>(std::max(n, 0));
    return PosicaoHarmonicaInstrumentoCordas("", std::vector<int>(cordas, -1),
                                             std::vector<int>(cordas, kDedoCordaMuda));
}
