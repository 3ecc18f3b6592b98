#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chords/PosicaoHarmonica.h"
#include "foundation/Sequencia.h"
#include "foundation/SequenciaPtr.h"
#include "foundation/XMLTree.h"
#include "foundation/XMLValue.h"
#include "song/EventoMarcacaoLetra.h"
#include "song/Instante.h"

// The pieces of a song file that stand on their own: the sections built from one part of a song,
// the lyrics value, and the bounded reading of the file's numbers. Element names come from
// TagsMusica.
namespace ElementosMusica {

// A leaf holding text under the tag.
std::unique_ptr<XMLValue> folha(std::string_view tag, std::string valor);
std::unique_ptr<XMLValue> folha(std::string_view tag, int64_t valor);

// The instrument section: instrumentoMusica whose content is the instrument's own element as the
// instrument base writes it, standing nested in the file (LF, LF, TAB before it, TAB, TAB after).
std::unique_ptr<XMLValue> gerarInstrumentoMusica(const std::string& xmlInstrumento);

// The lyrics value: LF, the whole lyrics text, LF, TAB.
std::unique_ptr<XMLValue> gerarLetra(const std::string& textoLetra);
// The lines of a lyrics value as it was written: the LF before and the LF, TAB after are taken
// off and the rest is split at each CR LF. Empty lyrics have no line.
std::vector<std::string> lerLinhasLetra(const std::string& valor);

std::unique_ptr<XMLTree> gerarSequenciaAcordes(const SequenciaPtr<PosicaoHarmonica, Instante>& acordes);
std::unique_ptr<XMLTree> gerarSequenciaAndamentos(const Sequencia<int, Instante>& andamentos);
std::unique_ptr<XMLTree> gerarSelecoes(const std::vector<EventoMarcacaoLetra>& marcacoes);

// The integer of an element's text, refused (the parse error naming the element, trace
// "UtilXML::strToInt") when it is not an integer or lies outside minimo..maximo.
int32_t lerInteiro(const std::string& texto, std::string_view tag, int32_t minimo, int32_t maximo);
// The parse error of the song reader for the element: the language's text followed by the
// element's name and ")".
[[noreturn]] void recusar(std::string_view tag);

} // namespace ElementosMusica
