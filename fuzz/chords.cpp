// Feeds arbitrary text to the chord parser of both nomenclatures. A symbol may only be rejected
// with the parser's two errors; an accepted one must name a chord that reads back with the same
// root, bass and notes, and must transpose and be worded without failing.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chords/Acorde.h"
#include "chords/Especialista.h"
#include "chords/RaizNaoEncontradaException.h"
#include "foundation/DException.h"

namespace {
void verificar(bool condicao) {
    if (!condicao)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 64)
        return 0;
    const int semitons = data[0] % 30 - 3;
    const std::string simbolo(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Especialista& e = Especialista::getInstance();
    for (Nomenclatura n : {Nomenclatura::Portugues, Nomenclatura::Internacional}) {
        int codigo = 0;
        try {
            codigo = e.getCodigo(simbolo, n);
        } catch (const RaizNaoEncontradaException&) {
            continue;
        } catch (const DataFormatException&) {
            continue;
        }
        const std::string nome = e.getNome(codigo, n);
        const int relido = e.getCodigo(nome, n); // a name the namer wrote never fails to parse
        verificar(e.getIndiceRaiz(relido) == e.getIndiceRaiz(codigo));
        verificar(e.getBaixo(relido) == e.getBaixo(codigo));
        verificar(e.getClassesRelativas(relido) == e.getClassesRelativas(codigo));

        // The suffix is kept as typed; one that begins with an accidental would be read as part
        // of a one-letter root, so only the others must keep their notes.
        const std::string transposto = e.transporAcorde(simbolo, semitons, uint8_t(data[0] & 1), n);
        const std::size_t raiz = simbolo.size() >= 2 && (simbolo[1] == '#' || simbolo[1] == 'b') ? 2 : 1;
        if (raiz >= simbolo.size() || (simbolo[raiz] != '#' && simbolo[raiz] != 'b')) {
            const int codigoTransposto = e.getCodigo(transposto, n);
            verificar(e.getClassesRelativas(codigoTransposto) == e.getClassesRelativas(codigo));
            verificar((e.getBaixo(codigoTransposto) < 0) == (e.getBaixo(codigo) < 0));
        }

        verificar(!Acorde::montarNomeFormatado(Acorde::getTokens(simbolo, n), [](const std::string& w) {
                       return w;
                   }).empty());
    }
    return 0;
}
