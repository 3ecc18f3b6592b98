#include "foundation/EscritaSegura.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"

namespace {

long long& limiteFalha() {
    static long long limite = -1;
    return limite;
}

[[noreturn]] void recusar() {
    // Every document write reports the same error with the same trace, whatever is being saved.
    throw PermissionDeniedException(GerenciadorIdiomas::getInstance().getTexto("exception", "permissaoNegadaSalvarBases"),
                                    "GerenciadorPersistenciaMusica", "salvarMusica");
}

// The file a link points at, so that replacing a linked file keeps the link.
std::string alvoReal(const std::string& caminho) {
    struct stat st {};
    if (lstat(caminho.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return caminho;
    }
    char resolvido[PATH_MAX];
    if (realpath(caminho.c_str(), resolvido) == nullptr) {
        return caminho;
    }
    return resolvido;
}

std::string pastaDe(const std::string& caminho) {
    auto barra = caminho.rfind('/');
    if (barra == std::string::npos) {
        return ".";
    }
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

bool escreverTudo(int fd, std::string_view bytes) {
    size_t escritos = 0;
    while (escritos < bytes.size()) {
        size_t bloco = bytes.size() - escritos;
        long long limite = limiteFalha();
        if (limite >= 0) {
            if (static_cast<long long>(escritos) >= limite) {
                errno = ENOSPC;
                return false;
            }
            bloco = std::min<size_t>(bloco, static_cast<size_t>(limite - static_cast<long long>(escritos)));
        }
        ssize_t n = ::write(fd, bytes.data() + escritos, bloco);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        escritos += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

namespace EscritaSegura {

void simularFalhaApos(long long bytes) { limiteFalha() = bytes; }

void gravar(const std::string& caminhoPedido, std::string_view bytes) {
    const std::string caminho = alvoReal(caminhoPedido);
    struct stat atual {};
    const bool existia = stat(caminho.c_str(), &atual) == 0;
    if (existia && (!S_ISREG(atual.st_mode) || (atual.st_mode & 0222) == 0 || access(caminho.c_str(), W_OK) != 0)) {
        // A rename would replace a read-only file without asking; refuse as opening it would,
        // and keep a file marked read-only even for a user whom the system lets write anyway.
        recusar();
    }

    std::string modelo = pastaDe(caminho) + "/.fretwyn-XXXXXX";
    int fd = mkstemp(modelo.data());
    if (fd < 0) {
        recusar();
    }
    mode_t modo = 0;
    if (existia) {
        modo = atual.st_mode & 07777;
    } else {
        mode_t mascara = umask(0);
        umask(mascara);
        modo = 0666 & ~mascara;
    }
    bool ok = fchmod(fd, modo) == 0 && escreverTudo(fd, bytes) && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    if (ok) {
        ok = std::rename(modelo.c_str(), caminho.c_str()) == 0;
    }
    if (!ok) {
        unlink(modelo.c_str());
        recusar();
    }
    // The rename itself survives a crash only once the folder is synced.
    int pasta = open(pastaDe(caminho).c_str(), O_RDONLY | O_DIRECTORY);
    if (pasta >= 0) {
        fsync(pasta);
        close(pasta);
    }
}

} // namespace EscritaSegura
