#pragma once

#include <array>
#include <string_view>

// The version texts at the head of the Guitar Pro files each reader knows how to read.
namespace VersoesGP {

inline constexpr std::array<std::string_view, 3> kGuitarPro4 = {
    "FICHIER GUITAR PRO v4.00",
    "FICHIER GUITAR PRO v4.06",
    "FICHIER GUITAR PRO L4.06",
};

} // namespace VersoesGP
