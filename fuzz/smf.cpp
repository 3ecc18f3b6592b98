// Feeds arbitrary bytes to the Standard MIDI File reader and the format-0 split. A damaged file may
// only raise InvalidFileException; whatever is read must keep the promises the import relies on.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "foundation/DException.h"
#include "platform/smf/LeitorSmf.h"

namespace {
void verificar(bool condicao) {
    if (!condicao) {
        std::abort();
    }
}

void verificarTrilhas(const ArquivoSmf& arquivo) {
    for (const TrilhaSmf& t : arquivo.trilhas) {
        uint32_t anterior = 0;
        for (const EventoSmf& e : t.eventos) {
            verificar(e.status >= 0x80 && e.status <= 0xEF);
            verificar(e.dado1 < 0x80 && e.dado2 < 0x80);
            verificar(e.tick >= anterior && e.tick <= LeitorSmf::kTickMaximo);
            anterior = e.tick;
        }
        verificar(t.tickFinal >= anterior);
        verificar(t.nome.find('\0') == std::string::npos);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        ArquivoSmf arquivo = LeitorSmf::ler(std::span<const uint8_t>(data, size));
        verificar(arquivo.resolucao >= 1 && arquivo.resolucao <= 0x7FFF);
        verificar(arquivo.formato >= 0 && arquivo.formato <= 2);
        verificarTrilhas(arquivo);
        ArquivoSmf importado = LeitorSmf::paraImportacao(arquivo);
        verificar(!importado.trilhas.empty() || arquivo.formato != 0);
        verificar(importado.trilhas.size() <= (arquivo.formato == 0 ? 16u : arquivo.trilhas.size()));
        verificarTrilhas(importado);
    } catch (const InvalidFileException&) {
    }
    return 0;
}
