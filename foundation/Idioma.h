#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/jpeg/ImagemJpeg.h"

class InterfaceIdiomas;

// One loaded language: the texts of its .idm file, looked up by section and key, and the pictures
// of its .dat file, addressed by the texts.
//
// The text file's lines (ended by CR LF, LF or CR) are read so: a line is trimmed of characters 0
// to 32, and skipped when nothing is left; "[" starts a section header, whose name is the trimmed
// line without its first and last character; any other line is "key=value", the key taken before
// the first "=" as the line stands (leading blanks belong to it), the value after it, cut to the
// trimmed line's length less the key's plus one, every "#" in it turned into CR LF. A section
// name's first block and a key's first line in it win; names match with regard to case; lines
// before the first header are out of reach.
class Idioma {
public:
    // Texts bigger than this are no language file of ours.
    static constexpr size_t maximoArquivo = size_t{16} << 20;
    // Nor is a picture bigger than this.
    static constexpr size_t maximoImagem = size_t{16} << 20;

    // Reads pasta/arquivoTexto; its pictures are in pasta/arquivoImagens. Throws
    // FileNotFoundException when the text file cannot be read.
    Idioma(const std::string& pasta, const std::string& arquivoTexto, const std::string& arquivoImagens);
    // A language from text already in memory (pictures still from caminhoImagens).
    static std::unique_ptr<Idioma> deTexto(std::string_view texto, const std::string& caminhoImagens = "");

    // The text, or empty when the section or the key is missing.
    std::string getTexto(const std::string& secao, const std::string& chave) const;
    // The picture that the text "offset,length" names in the picture file; null without a
    // message when the text is empty, null with the corrupted-file message (once per language)
    // when the text, the range or the picture bytes are bad.
    std::unique_ptr<ImagemJpeg> getImagem(const std::string& secao, const std::string& chave);
    // Whether the section has the key (its text may be empty).
    bool temChave(const std::string& secao, const std::string& chave) const;
    std::string getNomeIdioma() const;
    // Shows the corrupted-file message unless it was shown already for this language.
    void avisarArquivoCorrompido();

private:
    Idioma() = default;
    void lerTexto(std::string_view texto);

    // Section name -> number of its first block; one table of keys per block, 0 holding the
    // lines before the first header.
    std::unordered_map<std::string, size_t> secoes_;
    std::vector<std::unordered_map<std::string, std::string>> chaves_;
    std::string arquivoImagens_;
    bool avisoMostrado_ = false;
};
