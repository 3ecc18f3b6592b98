#pragma once

#include <string>
#include <string_view>

// The one way the program replaces a file: the bytes go to a temporary file in the target's own
// folder, every write is checked, the file is synced and then renamed over the target. Readers
// see either the old file or the new one, never a mix, and a failure leaves the old file whole.
namespace EscritaSegura {

// Replaces caminho with bytes. A symbolic link is followed, so the file it names is replaced.
// Throws PermissionDeniedException (text exception/permissaoNegadaSalvarBases) when the folder
// is missing or not writable, the target is read-only or any write or sync fails; the temporary
// file is removed and the target keeps its previous contents.
void gravar(const std::string& caminho, std::string_view bytes);

// For tests: makes every following write fail (as a full disk does) once this many bytes of a
// file were written; a negative value turns the failure off.
void simularFalhaApos(long long bytes);

} // namespace EscritaSegura
