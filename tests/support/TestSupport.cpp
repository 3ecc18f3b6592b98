/*
 * Shared test helpers: picking a language from the built program folder, reading and writing whole
 * files as raw bytes, and a temporary folder that is deleted when it goes out of scope. usarIdioma
 * sets the program folder before it resets the language manager, so the languages it lists come
 * from that folder.
 */
#include "TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"

namespace TestSupport {

void usarIdioma(const std::string& nomeIdioma) {
    PastaPrograma::definir(TestPaths::programa());
    GerenciadorIdiomas& idiomas = GerenciadorIdiomas::getInstance();
    // The reset makes the language list be read again from the folder set above, not kept from an
    // earlier call.
    idiomas.reiniciar();
    const auto& nomes = idiomas.getNomesIdiomas();
    for (size_t i = 0; i < nomes.size(); ++i) {
        if (nomes[i] == nomeIdioma) {
            // The list position is the index carregarIdioma takes. A null result fails the test,
            // and the ASSERT returns from this function.
            ASSERT_NE(idiomas.carregarIdioma(static_cast<int>(i)), nullptr);
            return;
        }
    }
    FAIL() << "no language named '" << nomeIdioma << "' in " << TestPaths::programa();
}

std::string lerArquivo(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    // A stream that did not open yields no characters, so an unreadable file gives an empty
    // string.
    return std::string((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
}

void gravarArquivo(const std::string& caminho, std::string_view bytes) {
    std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
    arquivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

PastaTemporaria::PastaTemporaria() {
    std::string modelo = (std::filesystem::temp_directory_path() / "fretwyn-test-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place, so modelo becomes the created path. On
    // failure the test is marked failed, but construction still goes on.
    if (mkdtemp(modelo.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary folder";
    }
    caminho_ = modelo;
}

PastaTemporaria::~PastaTemporaria() {
    std::error_code erro;
    // Tests make files read-only; give the owner write access back so everything goes.
    for (auto it = std::filesystem::recursive_directory_iterator(caminho_, erro);
         !erro && it != std::filesystem::recursive_directory_iterator(); it.increment(erro)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     erro);
    }
    // Errors go into erro instead of being thrown, so destruction never throws and a missing
    // folder is ignored.
    std::filesystem::remove_all(caminho_, erro);
}

} // namespace TestSupport
