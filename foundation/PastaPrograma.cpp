/*
 * Resolves the program's folder and the paths built on it. get returns the folder set by definir,
 * which is kept in one function-local string, or, while that string is empty, the folder of the
 * running executable read from /proc/self/exe. caminho joins a name to that folder.
 * caminhoGravavel first tests the folder for write access and otherwise falls back to a
 * configuration folder, creating it and seeding the file from the shipped copy. definir may be
 * called at any time and affects every later call.
 */
#include "foundation/PastaPrograma.h"

#include "foundation/DException.h"
#include "foundation/EscritaSegura.h"
#include "platform/text/LeituraArquivo.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Empty means no folder was set; the string is created on the first call.
std::string& definida() {
    static std::string pasta;
    return pasta;
}

std::string pastaDoExecutavel() {
    std::vector<char> buffer(4096);
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink adds no terminator, and a result that fills the buffer may be cut short, so that
    // case and a failure both fall back to ".".
    if (n <= 0 || static_cast<size_t>(n) >= buffer.size()) {
        return ".";
    }
    std::string caminho(buffer.data(), static_cast<size_t>(n));
    auto barra = caminho.rfind('/');
    if (barra == std::string::npos) {
        return ".";
    }
    // An executable directly under the root, such as /prog, gives "/" rather than an empty folder.
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

std::string juntar(const std::string& pasta, const std::string& nome) {
    // Avoids a doubled slash: joining "/" and "x" gives "/x", and an empty folder gives the bare
    // name.
    if (pasta.empty() || pasta.back() == '/') {
        return pasta + nome;
    }
    return pasta + "/" + nome;
}

std::string pastaConfiguracao() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute XDG_CONFIG_HOME counts; without HOME the path becomes ./.config/fretwyn,
    // relative to the working folder.
    if (xdg != nullptr && xdg[0] == '/') {
        return juntar(xdg, "fretwyn");
    }
    const char* home = std::getenv("HOME");
    return juntar(juntar(home != nullptr ? home : ".", ".config"), "fretwyn");
}

void criarPastas(const std::string& pasta) {
    // Creates every prefix that ends before a slash, then the whole path, so "/a/b" makes "/a" and
    // then "/a/b"; starting at 1 skips the empty prefix of an absolute path. The first failure
    // other than an existing folder stops the loop silently.
    for (size_t i = 1; i <= pasta.size(); ++i) {
        if (i == pasta.size() || pasta[i] == '/') {
            std::string parte = pasta.substr(0, i);
            if (mkdir(parte.c_str(), 0755) != 0 && errno != EEXIST) {
                return;
            }
        }
    }
}

bool existe(const std::string& caminho) {
    struct stat st {};
    return stat(caminho.c_str(), &st) == 0;
}

} // namespace

namespace PastaPrograma {

std::string get() {
    const std::string& pasta = definida();
    return pasta.empty() ? pastaDoExecutavel() : pasta;
}

void definir(const std::string& pasta) {
    std::string p = pasta;
    // A lone "/" is kept, but other trailing slashes are dropped: "/x//" becomes "/x".
    while (p.size() > 1 && p.back() == '/') {
        p.pop_back();
    }
    definida() = p;
}

std::string caminho(const std::string& nome) { return juntar(get(), nome); }

std::string caminhoGravavel(const std::string& nome) {
    std::string pasta = get();
    if (access(pasta.c_str(), W_OK) == 0) {
        return juntar(pasta, nome);
    }
    std::string alternativa = pastaConfiguracao();
    criarPastas(alternativa);
    std::string destino = juntar(alternativa, nome);
    std::string enviado = juntar(pasta, nome);
    // A file already in the configuration folder is never overwritten, and the same path is
    // returned whether or not seeding worked.
    if (!existe(destino) && existe(enviado)) {
        // The largest file the program writes there is a base, read whole like a stored document.
        auto bytes = LeituraArquivo::ler(enviado, size_t{64} << 20);
        try {
            EscritaSegura::gravar(destino, bytes.value_or(""));
        } catch (const DException&) {
            // Without a seed the reader reports the missing file as it would anywhere else.
        }
    }
    return destino;
}

} // namespace PastaPrograma
