#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An INI text: sections of "chave=valor" lines. Read as the system's profile functions read one:
// section and key names match without regard to case (ASCII), names and values are trimmed of
// blanks, the first section of a name and the first key of a name in it win, lines starting with
// ";" and lines without "=" are skipped. Written with CR LF line ends, sections and keys in the
// order they were first set.
class ArquivoIni {
public:
    ArquivoIni() = default;
    static ArquivoIni ler(std::string_view texto);
    // No INI file of the program comes near this size.
    static constexpr size_t maximoArquivo = size_t{16} << 20;

    // Reads the file; an empty ArquivoIni when it cannot be read or is larger than maximoArquivo.
    static ArquivoIni lerArquivo(const std::string& caminho);

    std::optional<std::string> getValor(std::string_view secao, std::string_view chave) const;
    // The value, or padrao when the section or key is missing.
    std::string getValor(std::string_view secao, std::string_view chave, const std::string& padrao) const;
    // Replaces the first key of that name in the first section of that name, or appends it.
    void setValor(std::string_view secao, std::string_view chave, std::string valor);

    std::string gerar() const;

    // Names compared as the profile functions compare them: ASCII letters without regard to case.
    static bool nomesIguais(std::string_view a, std::string_view b);

private:
    struct Entrada {
        std::string chave;
        std::string valor;
    };
    struct Secao {
        std::string nome;
        std::vector<Entrada> entradas;
    };

    Secao* acharSecao(std::string_view nome);
    const Secao* acharSecao(std::string_view nome) const;

    std::vector<Secao> secoes_;
};
