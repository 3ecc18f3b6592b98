#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A decoded JPEG picture: its size and its pixels, three bytes (red, green, blue) each, row by row
// from the top. The windows turn it into a picture of their own.
class ImagemJpeg {
public:
    // Pictures larger than this on either side are refused: no picture of the program comes near.
    static constexpr int maximoLado = 8192;

    // The picture that the bytes hold; null when they are not a whole JPEG picture of a sane size.
    static std::unique_ptr<ImagemJpeg> decodificar(std::string_view bytes);

    // The JPEG bytes of an RGB picture (three bytes a pixel, rows from the top); used by the tool
    // that builds the language pictures and by tests. Empty when the size does not fit the pixels.
    static std::string codificar(int largura, int altura, const std::vector<uint8_t>& rgb, int qualidade = 90);

    int getLargura() const { return largura_; }
    int getAltura() const { return altura_; }
    const std::vector<uint8_t>& getPixels() const { return pixels_; }

private:
    ImagemJpeg(int largura, int altura, std::vector<uint8_t> pixels)
        : largura_(largura), altura_(altura), pixels_(std::move(pixels)) {}

    int largura_;
    int altura_;
    std::vector<uint8_t> pixels_;
};
