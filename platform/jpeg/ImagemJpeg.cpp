#include "platform/jpeg/ImagemJpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return; it jumps back to
// decodificar. Only plain C data lives between the setjmp and the longjmp.
struct Erro {
    jpeg_error_mgr padrao;
    std::jmp_buf retorno;
};

void sair(j_common_ptr info) { std::longjmp(reinterpret_cast<Erro*>(info->err)->retorno, 1); }

void calar(j_common_ptr) {}

} // namespace

std::unique_ptr<ImagemJpeg> ImagemJpeg::decodificar(std::string_view bytes) {
    if (bytes.empty()) {
        return nullptr;
    }
    jpeg_decompress_struct info{};
    Erro erro{};
    info.err = jpeg_std_error(&erro.padrao);
    erro.padrao.error_exit = sair;
    erro.padrao.output_message = calar;
    // Filled row by row below; kept outside the jump so that a failure part way frees it.
    std::vector<uint8_t> pixels;
    if (setjmp(erro.retorno) != 0) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width == 0 || info.image_height == 0 ||
        info.image_width > maximoLado || info.image_height > maximoLado) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const size_t largura = info.output_width;
    const size_t altura = info.output_height;
    pixels.resize(largura * altura * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW linha = pixels.data() + static_cast<size_t>(info.output_scanline) * largura * 3;
        jpeg_read_scanlines(&info, &linha, 1);
    }
    // A picture cut short is filled with grey by libjpeg after a warning; it still counts as read.
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return std::unique_ptr<ImagemJpeg>(new ImagemJpeg(static_cast<int>(largura), static_cast<int>(altura), std::move(pixels)));
}

std::string ImagemJpeg::codificar(int largura, int altura, const std::vector<uint8_t>& rgb, int qualidade) {
    if (largura <= 0 || altura <= 0 || largura > maximoLado || altura > maximoLado ||
        rgb.size() != static_cast<size_t>(largura) * static_cast<size_t>(altura) * 3) {
        return std::string();
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr erro{};
    info.err = jpeg_std_error(&erro);
    jpeg_create_compress(&info);
    unsigned char* saida = nullptr;
    unsigned long tamanho = 0;
    jpeg_mem_dest(&info, &saida, &tamanho);
    info.image_width = static_cast<JDIMENSION>(largura);
    info.image_height = static_cast<JDIMENSION>(altura);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, qualidade, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW linha = const_cast<uint8_t*>(rgb.data()) + static_cast<size_t>(info.next_scanline) * static_cast<size_t>(largura) * 3;
        jpeg_write_scanlines(&info, &linha, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(saida), tamanho);
    jpeg_destroy_compress(&info);
    std::free(saida);
    return bytes;
}
