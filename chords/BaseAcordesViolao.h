#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chords/BaseAcordes.h"

// The guitar chord dictionary, read from its binary file. The file is a run of records, nothing
// before or after them:
//   2 bytes   not used
//   1 byte    n, the length of the name, 0 to 30
//   n bytes   the chord symbol (Windows-1252), no terminator
//   1 byte    string mask, bit i for string i (not read back)
//   3 bytes   frets: byte k holds string 2k in its low nibble and string 2k + 1 in its high one
//   3 bytes   fingers: byte k holds string 2k in bits 0-2 and string 2k + 1 in bits 3-5
// Finger 6 marks a string that is not played, whatever its fret nibble. Records of the same name
// are the voicings of one chord, in file order.
class BaseAcordesViolao : public BaseAcordes {
public:
    static constexpr int kCordas = 6;
    static constexpr std::size_t kMaiorNome = 30;
    static constexpr int kDedoNaoTocada = 6;

    BaseAcordesViolao() = default;

    // A missing file raises FileNotFoundException. A file that cannot be opened is reported to
    // the user, the program is asked to end, and the dictionary stays empty. A damaged file (a
    // record cut short, a name too long, a fret or finger the guitar cannot have) raises
    // InvalidFormatException naming the file, and the dictionary stays empty.
    void carregarBase(const std::string& caminho) override;
    // The same reading over bytes already in memory; caminho only names them in errors.
    void carregarBytes(std::string_view bytes, const std::string& caminho);

    // One record: six frets (-1 = not played) and six fingers (0 none, 1..4). A string that is
    // not played is written with finger 6.
    static std::string codificarRegistro(const std::string& nome, const std::vector<int>& casas,
                                         const std::vector<int>& dedos);
};
