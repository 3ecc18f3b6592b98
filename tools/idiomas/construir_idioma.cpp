// Builds a language from its UTF-8 source: construir_idioma <source> <pictures folder> <out.idm> <out.dat>
//
// The source has the lines of the language file itself. A value of the form "@ppm:name.ppm" names a
// picture (PPM, P3 or P6) in the pictures folder: it is encoded as JPEG, appended to the .dat file,
// and the value becomes "offset,length". Every other line is converted to Windows-1252 as it stands;
// a character that Windows-1252 cannot hold is an error, so no text silently turns into "?".
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/jpeg/ImagemJpeg.h"
#include "platform/text/Cp1252.h"

namespace {

std::string ler(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) {
        throw std::runtime_error("cannot read " + caminho);
    }
    return std::string((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
}

void gravar(const std::string& caminho, const std::string& bytes) {
    std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
    arquivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!arquivo) {
        throw std::runtime_error("cannot write " + caminho);
    }
}

// A PPM picture as RGB bytes; comments ("#" to the line end) allowed in the header.
std::string jpegDePpm(const std::string& caminho) {
    const std::string bytes = ler(caminho);
    size_t pos = 0;
    auto token = [&]() {
        while (pos < bytes.size()) {
            if (bytes[pos] == '#') {
                while (pos < bytes.size() && bytes[pos] != '\n') {
                    ++pos;
                }
            } else if (std::isspace(static_cast<unsigned char>(bytes[pos]))) {
                ++pos;
            } else {
                break;
            }
        }
        size_t inicio = pos;
        while (pos < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[pos]))) {
            ++pos;
        }
        return bytes.substr(inicio, pos - inicio);
    };
    const std::string tipo = token();
    const int largura = std::stoi(token());
    const int altura = std::stoi(token());
    const int maximo = std::stoi(token());
    if ((tipo != "P3" && tipo != "P6") || maximo != 255 || largura <= 0 || altura <= 0) {
        throw std::runtime_error(caminho + ": only 8-bit P3 or P6 pictures");
    }
    std::vector<uint8_t> rgb(static_cast<size_t>(largura) * static_cast<size_t>(altura) * 3);
    if (tipo == "P6") {
        ++pos;
        if (bytes.size() < pos + rgb.size()) {
            throw std::runtime_error(caminho + ": short picture");
        }
        std::copy(bytes.begin() + static_cast<long>(pos), bytes.begin() + static_cast<long>(pos + rgb.size()), rgb.begin());
    } else {
        for (auto& v : rgb) {
            v = static_cast<uint8_t>(std::stoi(token()));
        }
    }
    std::string jpeg = ImagemJpeg::codificar(largura, altura, rgb);
    if (jpeg.empty()) {
        throw std::runtime_error(caminho + ": cannot encode");
    }
    return jpeg;
}

std::string paraCp1252(const std::string& utf8, int numeroLinha) {
    std::string texto = Cp1252::deUtf8(utf8);
    if (Cp1252::paraUtf8(texto) != utf8) {
        throw std::runtime_error("line " + std::to_string(numeroLinha) + ": not representable in Windows-1252");
    }
    return texto;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: construir_idioma <source> <pictures folder> <out.idm> <out.dat>\n";
        return 2;
    }
    try {
        const std::string fonte = ler(argv[1]);
        const std::string pastaImagens = argv[2];
        std::string idm;
        std::string dat;
        std::istringstream linhas(fonte);
        std::string linha;
        int numero = 0;
        while (std::getline(linhas, linha)) {
            ++numero;
            if (!linha.empty() && linha.back() == '\r') {
                linha.pop_back();
            }
            const size_t igual = linha.find('=');
            static const std::string marca = "@ppm:";
            if (igual != std::string::npos && linha.compare(igual + 1, marca.size(), marca) == 0) {
                const std::string jpeg = jpegDePpm(pastaImagens + "/" + linha.substr(igual + 1 + marca.size()));
                linha = linha.substr(0, igual + 1) + std::to_string(dat.size()) + "," + std::to_string(jpeg.size());
                dat += jpeg;
            }
            idm += paraCp1252(linha, numero) + "\r\n";
        }
        gravar(argv[3], idm);
        gravar(argv[4], dat);
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
