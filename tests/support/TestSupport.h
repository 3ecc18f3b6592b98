#pragma once

#include <string>
#include <string_view>

// Helpers shared by the tests of every folder.
namespace TestSupport {

// Points the program's folder at the built program folder (with its language files), lists the
// languages there again and loads the one with that display name, e.g. usarIdioma("English").
// Fails the calling test when there is no such language.
void usarIdioma(const std::string& nomeIdioma);

// The whole file, or an empty text when it cannot be read.
std::string lerArquivo(const std::string& caminho);
// Replaces the file with bytes (a plain write: tests set up their fixtures with it).
void gravarArquivo(const std::string& caminho, std::string_view bytes);

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class PastaTemporaria {
public:
    PastaTemporaria();
    ~PastaTemporaria();
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    const std::string& get() const { return caminho_; }
    // The folder joined with a file name.
    std::string operator/(const std::string& nome) const { return caminho_ + "/" + nome; }

private:
    std::string caminho_;
};

} // namespace TestSupport
