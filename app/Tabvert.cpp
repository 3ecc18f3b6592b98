// The converter library's two exports. Only these two functions leave Tabvert.so (see
// Tabvert.map); everything else of the core stays inside, so the library neither leaks its
// symbols into the program nor binds to the program's copies of them.

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <string>

#include "converter/Tabvert.h"
#include "foundation/PastaPrograma.h"

#define TABVERT_EXPORTA extern "C" __attribute__((visibility("default")))

TABVERT_EXPORTA const char* _OpenAndGetTracks(const char* caminho);
TABVERT_EXPORTA int32_t _Convert(const char* caminho, int32_t trilha);

namespace {

// The library reads its language files and bases from its own folder, whichever program loads it.
void definirPastaPrograma() {
    static std::once_flag feito;
    std::call_once(feito, [] {
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(&_Convert), &info) == 0 || info.dli_fname == nullptr) {
            return;
        }
        char real[PATH_MAX];
        std::string arquivo = realpath(info.dli_fname, real) != nullptr ? real : info.dli_fname;
        auto barra = arquivo.rfind('/');
        if (barra != std::string::npos) {
            PastaPrograma::definir(barra == 0 ? "/" : arquivo.substr(0, barra));
        }
    });
}

// One buffer, owned here and reused by every call: the caller reads it and frees nothing.
constexpr std::size_t kTamanhoListaTrilhas = 512;
char listaTrilhas[kTamanhoListaTrilhas];

} // namespace

const char* _OpenAndGetTracks(const char* caminho) {
    listaTrilhas[0] = '\0';
    if (caminho == nullptr) {
        return listaTrilhas;
    }
    try {
        definirPastaPrograma();
        std::string texto = Tabvert::juntarNomesTrilhas(Tabvert::listarTrilhas(caminho));
        std::size_t tamanho = std::min(texto.size(), kTamanhoListaTrilhas - 1);
        std::memcpy(listaTrilhas, texto.data(), tamanho);
        listaTrilhas[tamanho] = '\0';
    } catch (...) {
        // An unreadable file lists no track; no exception may cross into the calling program.
        listaTrilhas[0] = '\0';
    }
    return listaTrilhas;
}

int32_t _Convert(const char* caminho, int32_t trilha) {
    if (caminho == nullptr) {
        return 0;
    }
    try {
        definirPastaPrograma();
        return Tabvert::converterArquivo(caminho, trilha) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}
