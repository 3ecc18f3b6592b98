#pragma once

#include <string>
#include <string_view>

// A tolerant pull scanner over an XML text in memory. The program's own documents are written
// with few escapes (song texts, lyrics and names go out almost byte for byte), so the scanner takes
// a "<" for markup only when a whole, well-formed tag follows it, and an "&" for a reference only
// when a known reference follows it; anything else is text. It never fails: damaged input gives
// text parts, and the scan always ends.
//
// Usage: carregar (normalising mode on), optionally setNormalizar(false), iniciar, then avancar
// until it returns false, reading getParte, getNome and getTexto after each step.
class XmlScanner {
public:
    enum class Parte {
        Nenhuma,
        Inicio,     // <nome ...>
        Fim,        // </nome>
        Vazio,      // <nome ... />
        Texto,      // text between tags, references resolved
        CData,      // <![CDATA[...]]>, text as it stands
        Comentario, // <!-- ... -->
        Instrucao,  // <? ... ?>
        Declaracao, // <!DOCTYPE ...> and other <! ... >
    };

    // As large as a stored document may be; a larger file is not loaded.
    static constexpr size_t maximoArquivo = size_t{64} << 20;

    // Loads the whole file; false (and an empty text) when it cannot be read or is too large.
    bool carregarArquivo(const std::string& caminho);
    void carregarTexto(std::string texto);
    // Normalising mode: text parts come trimmed, every run of blanks folded into one space, and a
    // text part empty after that is skipped. Loading turns it on again.
    void setNormalizar(bool normalizar) { normalizar_ = normalizar; }
    bool isNormalizar() const { return normalizar_; }

    // Goes back to the start of the text.
    void iniciar();
    // Moves to the next part; false at the end of the text.
    bool avancar();

    Parte getParte() const { return parte_; }
    // The tag's name; for a text part, the name of the most recent tag.
    const std::string& getNome() const { return nome_; }
    // The content of a text, CDATA, comment, instruction or declaration part.
    const std::string& getTexto() const { return texto_; }

private:
    struct Busca {
        bool valida = false;
        size_t desde = 0;
        size_t achado = 0;
    };

    void lerMarcacao();
    void lerTexto();
    bool isMarcacaoEm(size_t i);
    size_t fimTag(size_t inicio, bool& vazio) const;
    size_t procurar(int qual, std::string_view fechamento, size_t desde);

    std::string documento_;
    size_t pos_ = 0;
    bool normalizar_ = true;
    Parte parte_ = Parte::Nenhuma;
    std::string nome_;
    std::string texto_;
    Busca buscas_[4];
};
