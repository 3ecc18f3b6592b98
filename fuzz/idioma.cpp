// Any bytes as a language file (texts and pictures from the same bytes) and as an INI file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/Idioma.h"
#include "platform/ini/ArquivoIni.h"
#include "platform/jpeg/ImagemJpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string texto(reinterpret_cast<const char*>(data), size);
    auto idioma = Idioma::deTexto(texto, "/proc/self/exe");
    (void)idioma->getNomeIdioma();
    (void)idioma->getTexto("geral", "nomeAplicacao");
    (void)idioma->getImagem("geral", "imgBandeira");
    const ArquivoIni ini = ArquivoIni::ler(texto);
    (void)ini.getValor("geral", "volume");
    (void)ArquivoIni::ler(ini.gerar());
    (void)ImagemJpeg::decodificar(texto);
    return 0;
}
