/*
 * Reads the guitar chord dictionary from its binary record format into the shared dictionary
 * lists, and writes single records in that format. carregarBase only reads the file into memory
 * and handles the missing and unreadable cases. carregarBytes walks the records, checks each
 * against the guitar's ranges, passes each voicing to acrescentarLido, then sorts.
 * codificarRegistro packs frets and fingers the way carregarBytes unpacks them.
 */
#include "chords/BaseAcordesViolao.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/DException.h"
#include "foundation/FachadaGUI.h"
#include "foundation/GerenciadorIdiomas.h"

namespace {

constexpr const char* kClasse = "BaseAcordes";
constexpr const char* kMetodo = "carregarBase(string)";
constexpr std::size_t kCabecalho = 3; // two unused bytes and the length of the name
constexpr std::size_t kCauda = 7;     // mask, three fret bytes, three finger bytes
// The standard guitar's frets; a fret beyond them is no voicing of it.
constexpr int kMaiorCasa = PosicaoHarmonicaInstrumentoCordas::kMaiorCasaSoando;
// Finger numbers run 0 to 4; 5 and 7 fit the 3-bit field but are taken as damage.
constexpr int kMaiorDedo = 4;

std::string texto(const char* secao, const char* chave) {
    return GerenciadorIdiomas::getInstance().getTexto(secao, chave);
}

[[noreturn]] void arquivoDanificado(const std::string& caminho) {
    throw InvalidFormatException(GerenciadorIdiomas::getInstance().getTexto("exception", "formatoArquivoInvalido") +
                                     GerenciadorIdiomas::getInstance().getTexto("exception", "noArquivo") + caminho +
                                     "'",
                                 kClasse, kMetodo);
}

struct FecharArquivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

void BaseAcordesViolao::carregarBase(const std::string& caminho) {
    // Cleared first, so every failure below leaves an empty dictionary.
    limpar();
    std::error_code erro;
    if (!std::filesystem::exists(caminho, erro)) {
        throw FileNotFoundException(GerenciadorIdiomas::getInstance().getTexto("exception", "baseAcordesNaoEncontrada") +
                                        " '" + caminho + "'",
                                    caminho, kClasse, kMetodo);
    }
    // unique_ptr calls fclose on every return and throw, and not at all when fopen returned null.
    std::unique_ptr<std::FILE, FecharArquivo> arquivo(std::fopen(caminho.c_str(), "rb"));
    std::string bytes;
    bool lido = arquivo != nullptr;
    if (lido) {
        char bloco[4096];
        std::size_t n = 0;
        while ((n = std::fread(bloco, 1, sizeof bloco, arquivo.get())) > 0)
            bytes.append(bloco, n);
        // A folder opens but cannot be read: it is a file that cannot be opened as well.
        lido = std::ferror(arquivo.get()) == 0;
    }
    if (!lido) {
        FachadaGUI::getInstance().mostrarMensagem(texto("geral", "nomeAplicacao"),
                                                  texto("baseAcordes", "erroAbrirBaseAcordes"));
        FachadaGUI::getInstance().terminarAplicacao();
        return;
    }
    carregarBytes(bytes, caminho);
}

void BaseAcordesViolao::carregarBytes(std::string_view bytes, const std::string& caminho) {
    limpar();
    // Anything thrown inside, from a damaged record or from adding to the dictionary, clears the
    // lists and is passed on, so no partly loaded dictionary remains.
    try {
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            if (bytes.size() - pos < kCabecalho)
                arquivoDanificado(caminho);
            const auto tamanho = static_cast<unsigned char>(bytes[pos + 2]);
            // Example: a record for "C7" needs 3 + 2 + 7 = 12 bytes; if fewer are left, this
            // raises before any byte past the end is read.
            if (tamanho > kMaiorNome || bytes.size() - pos - kCabecalho < tamanho + kCauda)
                arquivoDanificado(caminho);
            const std::string nome(bytes.substr(pos + kCabecalho, tamanho));
            const std::size_t c = pos + kCabecalho + tamanho + 1; // past the mask
            std::vector<int> casas(kCordas), dedos(kCordas);
            for (int corda = 0; corda < kCordas; ++corda) {
                const int k = corda / 2;
                const auto byteCasa = static_cast<unsigned char>(bytes[c + static_cast<std::size_t>(k)]);
                const auto byteDedo = static_cast<unsigned char>(bytes[c + 3 + static_cast<std::size_t>(k)]);
                // Each byte serves two strings: string 2k in its low part and 2k + 1 in its high
                // part. Example: a finger byte 0x31 gives finger 1 to the even string and (0x31 >>
                // 3) & 7 = 6, not played, to the odd one.
                const int casa = corda % 2 == 0 ? byteCasa & 0x0F : byteCasa >> 4;
                const int dedo = corda % 2 == 0 ? byteDedo & 0x07 : (byteDedo >> 3) & 0x07;
                if (dedo == kDedoNaoTocada) {
                    // The generator writes a string that is not played as fret -1 with no
                    // finger; so does the dictionary, so that the same shape has the same key
                    // wherever it came from.
                    casas[corda] = -1;
                    dedos[corda] = 0;
                } else if (dedo > kMaiorDedo || casa > kMaiorCasa) {
                    arquivoDanificado(caminho);
                } else {
                    casas[corda] = casa;
                    dedos[corda] = dedo;
                }
            }
            acrescentarLido(nome, PosicaoHarmonicaInstrumentoCordas(nome, casas, dedos));
            // c is past the mask, so the next record starts after the three fret bytes and three
            // finger bytes.
            pos = c + 6;
        }
        // Sorted once, after all records are in.
        ordenar();
    } catch (...) {
        limpar();
        throw;
    }
}

std::string BaseAcordesViolao::codificarRegistro(const std::string& nome, const std::vector<int>& casas,
                                                 const std::vector<int>& dedos) {
    if (nome.size() > kMaiorNome || casas.size() != static_cast<std::size_t>(kCordas) || dedos.size() != casas.size())
        throw IllegalArgumentException("Registro fora do formato", nome, kClasse, "codificarRegistro");
    std::string registro(2, '\0');
    registro += static_cast<char>(nome.size());
    registro += nome;
    unsigned char mascara = 0;
    unsigned char bytesCasas[3] = {0, 0, 0};
    unsigned char bytesDedos[3] = {0, 0, 0};
    // Example: frets -1,3,2,0,1,0 with fingers 0,3,2,0,1,0 give mask 0x3E, fret bytes 0x30 0x02
    // 0x01 and finger bytes 0x1E 0x02 0x01, with string 0 written as fret 0, finger 6.
    for (int corda = 0; corda < kCordas; ++corda) {
        const auto i = static_cast<std::size_t>(corda);
        const bool tocada = casas[i] >= 0;
        // A played string must fit the same ranges carregarBytes accepts, so a record written here
        // passes those checks when read.
        if (tocada && (casas[i] > kMaiorCasa || dedos[i] < 0 || dedos[i] > kMaiorDedo))
            throw IllegalArgumentException("Registro fora do formato", nome, kClasse, "codificarRegistro");
        const int casa = tocada ? casas[i] : 0;
        const int dedo = tocada ? dedos[i] : kDedoNaoTocada;
        if (tocada)
            mascara = static_cast<unsigned char>(mascara | (1u << corda));
        const int deslocamentoCasa = corda % 2 == 0 ? 0 : 4;
        const int deslocamentoDedo = corda % 2 == 0 ? 0 : 3;
        bytesCasas[corda / 2] = static_cast<unsigned char>(bytesCasas[corda / 2] | (casa << deslocamentoCasa));
        bytesDedos[corda / 2] = static_cast<unsigned char>(bytesDedos[corda / 2] | (dedo << deslocamentoDedo));
    }
    registro += static_cast<char>(mascara);
    registro.append(reinterpret_cast<const char*>(bytesCasas), 3);
    registro.append(reinterpret_cast<const char*>(bytesDedos), 3);
    return registro;
}
