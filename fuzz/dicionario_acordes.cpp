// Feeds arbitrary bytes to the chord dictionary reader. It may only refuse them with its format
// error; what it accepts must be whole: names and chords index for index, every chord with at
// least one six-string voicing whose frets a guitar has.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "chords/BaseAcordesViolao.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/DException.h"

namespace {
void verificar(bool condicao) {
    if (!condicao)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BaseAcordesViolao base;
    try {
        base.carregarBytes(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.dat");
    } catch (const InvalidFormatException&) {
        verificar(base.getNumeroAcordes() == 0 && base.getNomesAcordes().empty());
        return 0;
    }
    verificar(static_cast<int>(base.getNomesAcordes().size()) == base.getNumeroAcordes());
    verificar(base.getContador() == static_cast<unsigned>(base.getNumeroAcordes()));
    for (int i = 0; i < base.getNumeroAcordes(); ++i) {
        const AcordeComposto* acorde = base.getAcorde(i);
        verificar(acorde->getNome() == base.getNomesAcordes()[static_cast<std::size_t>(i)]);
        verificar(acorde->getNome().size() <= BaseAcordesViolao::kMaiorNome);
        verificar(acorde->getPosicoes().size() > 0);
        if (i > 0)
            verificar(BaseAcordes::compararNomes(base.getNomesAcordes()[static_cast<std::size_t>(i - 1)],
                                                 acorde->getNome()) < 0);
        for (int k = 0; k < acorde->getPosicoes().size(); ++k) {
            const auto* p = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(acorde->getPosicoes().getElement(k));
            verificar(p != nullptr && p->getCasas().size() == 6 && p->getDedos().size() == 6);
            for (std::size_t c = 0; c < 6; ++c) {
                verificar(p->getCasas()[c] >= -1 && p->getCasas()[c] <= 12);
                verificar(p->getDedos()[c] >= 0 && p->getDedos()[c] <= 4);
            }
            // The key reads back as the same voicing.
            verificar(PosicaoHarmonicaInstrumentoCordas("", p->getChave()) == *p);
        }
    }
    return 0;
}
