/*
 * Builds the song file's self-contained XML pieces from parts of a song, and reads back the lyrics
 * value and bounded integers. Each gerar function makes one container tree whose items follow the
 * source's order, with the instant first in each item. The lyrics writer and lerLinhasLetra share
 * the wrapping constants, so changing either side alone breaks reading files back. recusar is the
 * one way a bounded read fails, and lerInteiro uses it.
 */
#include "songfile/ElementosMusica.h"

#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/Util.h"
#include "foundation/UtilXML.h"
#include "foundation/XMLMarcacao.h"
#include "songfile/TagsMusica.h"

namespace ElementosMusica {

namespace {

// The song writer joins lyrics lines with this two-byte pair and lerLinhasLetra splits on exactly
// this pair. A lone LF inside a line therefore stays in that line.
const char* const kSeparadorLinhas = "\r\n";
const char* const kAntesLetra = "\n";
const char* const kDepoisLetra = "\n\t";

std::unique_ptr<XMLTree> arvore(std::string_view tag) { return std::make_unique<XMLTree>(std::string(tag)); }

} // namespace

std::unique_ptr<XMLValue> folha(std::string_view tag, std::string valor) {
    return std::make_unique<XMLValue>(std::string(tag), std::move(valor));
}

std::unique_ptr<XMLValue> folha(std::string_view tag, int64_t valor) { return folha(tag, Util::int64ToStr(valor)); }

std::unique_ptr<XMLValue> gerarInstrumentoMusica(const std::string& xmlInstrumento) {
    // The instrument text is placed inside an XMLMarcacao as given, between the fixed LF, LF, TAB
    // and TAB, TAB padding.
    return std::make_unique<XMLMarcacao>(std::string(TagsMusica::instrumentoMusica),
                                         "\n\n\t" + xmlInstrumento + "\t\t");
}

std::unique_ptr<XMLValue> gerarLetra(const std::string& textoLetra) {
    return folha(TagsMusica::letra, kAntesLetra + textoLetra + kDepoisLetra);
}

std::vector<std::string> lerLinhasLetra(const std::string& valor) {
    std::string_view texto = valor;
    // Each wrapper is removed at most once and only if it is present. remove_prefix(1) and
    // remove_suffix(2) match the lengths of kAntesLetra and kDepoisLetra. For example, LF "A" CR
    // LF "B" LF TAB becomes "A" CR LF "B".
    if (texto.starts_with(kAntesLetra)) {
        texto.remove_prefix(1);
    }
    if (texto.ends_with(kDepoisLetra)) {
        texto.remove_suffix(2);
    }
    std::vector<std::string> linhas;
    // Without this return, an empty text would still yield one empty line from the final
    // emplace_back.
    if (texto.empty()) {
        return linhas;
    }
    size_t inicio = 0;
    // Each CR LF ends a line and the search resumes two bytes later. From "A" CR LF "B" the loop
    // takes "A", and the tail "B" is added after the loop. Two separators in a row give an empty
    // line, so every line keeps the position it was written at.
    for (size_t fim; (fim = texto.find(kSeparadorLinhas, inicio)) != std::string_view::npos; inicio = fim + 2) {
        linhas.emplace_back(texto.substr(inicio, fim - inicio));
    }
    linhas.emplace_back(texto.substr(inicio));
    return linhas;
}

std::unique_ptr<XMLTree> gerarSequenciaAcordes(const SequenciaPtr<PosicaoHarmonica, Instante>& acordes) {
    auto sequencia = arvore(TagsMusica::sequenciaAcordes);
    // Chords are written in sequence order. Each item holds the instant value, then the chord with
    // its name and the key from getChave.
    for (int i = 0; i < acordes.getTamanho(); ++i) {
        const PosicaoHarmonica* posicao = acordes.getElementoPosicao(i);
        auto item = sequencia->addElement(arvore(TagsMusica::instanteAcorde));
        item->addElement(folha(TagsMusica::instante, acordes.getIndexador(i).getValor()));
        auto acorde = item->addElement(arvore(TagsMusica::acorde));
        acorde->addElement(folha(TagsMusica::nome, posicao->getNome()));
        acorde->addElement(folha(TagsMusica::id, posicao->getChave()));
    }
    return sequencia;
}

std::unique_ptr<XMLTree> gerarSequenciaAndamentos(const Sequencia<int, Instante>& andamentos) {
    auto sequencia = arvore(TagsMusica::sequenciaAndamentos);
    for (int i = 0; i < andamentos.getTamanho(); ++i) {
        auto item = sequencia->addElement(arvore(TagsMusica::instanteAndamento));
        item->addElement(folha(TagsMusica::instante, andamentos.getIndexador(i).getValor()));
        item->addElement(folha(TagsMusica::bpm, andamentos.getElementoPosicao(i)));
    }
    return sequencia;
}

std::unique_ptr<XMLTree> gerarSelecoes(const std::vector<EventoMarcacaoLetra>& marcacoes) {
    auto selecoes = arvore(TagsMusica::selecoes);
    for (const auto& marcacao : marcacoes) {
        auto evento = selecoes->addElement(arvore(TagsMusica::eventoSelecao));
        // Markings are written in vector order. The reader appends them in the order it meets
        // them, so the order survives a save and reopen.
        evento->addElement(folha(TagsMusica::instanteSel, marcacao.getInstante()));
        evento->addElement(folha(TagsMusica::inicioSel, marcacao.getInicio()));
        evento->addElement(folha(TagsMusica::tamanhoSel, marcacao.getTamanho()));
        evento->addElement(folha(TagsMusica::linhaSel, marcacao.getLinha()));
    }
    return selecoes;
}

int32_t lerInteiro(const std::string& texto, std::string_view tag, int32_t minimo, int32_t maximo) {
    const int32_t valor = UtilXML::strToInt(texto, std::string(tag));
    // Both bounds are inclusive. With 0..kMaxInstante, both 0 and the maximum pass, and -1 is
    // refused.
    if (valor < minimo || valor > maximo) {
        recusar(tag);
    }
    return valor;
}

void recusar(std::string_view tag) {
    const std::string elemento(tag);
    // The element's name appears both in the message and as the exception's own field. The trace
    // points at the song reader's abrirMusica.
    throw XMLParseException(GerenciadorIdiomas::getInstance().getTexto("exception", "parseError") + elemento + ")",
                            elemento, "GerenciadorPersistenciaMusica", "abrirMusica(string)");
}

} // namespace ElementosMusica
