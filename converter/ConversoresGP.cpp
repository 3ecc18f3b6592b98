/*
 * Chooses a Guitar Pro reader by extension. One converter of each kind is built, and the key is
 * compared with each one's getExtensoes. The first that matches is moved out, and the rest are
 * destroyed on return.
 */
#include "converter/ConversoresGP.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "converter/MusicConverterGP3.h"
#include "converter/MusicConverterGP4.h"

namespace ConversoresGP {

std::string getExtensao(const std::string& caminho) {
    // The dot is kept: "song.GP4" gives ".GP4".
    return std::filesystem::path(caminho).extension().string();
}

std::unique_ptr<MusicConverterGP> criar(const std::string& extensao, bool ignorarCaixa) {
    std::string chave = extensao;
    if (ignorarCaixa) {
        // Casting to unsigned char keeps std::tolower defined for bytes above 127.
        std::transform(chave.begin(), chave.end(), chave.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    std::unique_ptr<MusicConverterGP> conversores[] = {std::make_unique<MusicConverterGP4>(),
                                                       std::make_unique<MusicConverterGP3>()};
    for (auto& conversor : conversores) {
        if (conversor->getExtensoes() == chave) {
            return std::move(conversor);
        }
    }
    return nullptr;
}

} // namespace ConversoresGP
