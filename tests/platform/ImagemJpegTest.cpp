/*
 * Checks ImagemJpeg by encoding a solid-colour square with codificar and decoding it again.
 * decodificar returns a null pointer for empty, foreign, truncated or oversized input, and
 * codificar returns "" when the pixel buffer does not fit the size.
 */
#include <gtest/gtest.h>

#include "platform/jpeg/ImagemJpeg.h"

namespace {

// Builds lado*lado pixels of three bytes each, so a side of 16 gives 768 bytes.
std::string quadrado(int lado, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> rgb;
    for (int i = 0; i < lado * lado; ++i) {
        rgb.insert(rgb.end(), {r, g, b});
    }
    return ImagemJpeg::codificar(lado, lado, rgb);
}

} // namespace

TEST(ImagemJpeg, DecodesWhatItEncodes) {
    auto imagem = ImagemJpeg::decodificar(quadrado(16, 250, 10, 10));
    ASSERT_NE(imagem, nullptr);
    EXPECT_EQ(imagem->getLargura(), 16);
    EXPECT_EQ(imagem->getAltura(), 16);
    ASSERT_EQ(imagem->getPixels().size(), 16u * 16u * 3u);
    // Lossy compression may shift a channel slightly, so values are compared within 4.
    EXPECT_NEAR(imagem->getPixels()[0], 250, 4);
    EXPECT_NEAR(imagem->getPixels()[1], 10, 4);
}

TEST(ImagemJpeg, RefusesBytesThatAreNoPictureOfASaneSize) {
    std::string gigante = quadrado(8, 0, 0, 0);
    // The frame header (FF C0, length, precision, height, width) claims 60000 x 60000 pixels.
    size_t sof = gigante.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    // 0xEA60 is 60000, written big-endian into the height at offsets 5-6 and the width at offsets
    // 7-8.
    gigante[sof + 5] = gigante[sof + 7] = '\xEA';
    gigante[sof + 6] = gigante[sof + 8] = '\x60';
    const std::string casos[] = {"", "nao e jpeg", quadrado(8, 1, 2, 3).substr(0, 20), gigante};
    for (const auto& bytes : casos) {
        EXPECT_EQ(ImagemJpeg::decodificar(bytes), nullptr) << bytes.size();
    }
    // A 2 x 2 picture needs 12 bytes of RGB, so 5 bytes make codificar return an empty string.
    EXPECT_EQ(ImagemJpeg::codificar(2, 2, std::vector<uint8_t>(5)), "");
}
