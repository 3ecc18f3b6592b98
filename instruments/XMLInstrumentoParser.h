#pragma once

#include <memory>
#include <string>
#include <vector>

#include "instruments/InstrumentoCordas.h"

// Reads and writes the instrument base: an XML document holding one `instrumento` element per
// instrument. Every operation loads the file afresh; nothing of the base is kept between calls.
// `texto` says how the file is stored: true as the XML text itself, false as one zlib stream.
class XMLInstrumentoParser {
public:
    static XMLInstrumentoParser& getInstance();

    // The name of every instrument, translated, in document order.
    std::vector<std::string> getNomesInstrumentos(const std::string& arquivo, bool texto);
    // The instrument at indice (zero-based, document order).
    std::unique_ptr<InstrumentoCordas> getInstrumento(const std::string& arquivo, bool texto, int indice);
    std::vector<std::unique_ptr<InstrumentoCordas>> getInstrumentos(const std::string& arquivo, bool texto);

    // Each rewrites the whole file; every check and every read happens before the write, so a
    // refused change leaves the file as it was.
    void addInstrumento(const std::string& arquivo, bool texto, const InstrumentoCordas* instrumento);
    void delInstrumento(const std::string& arquivo, bool texto, int indice);
    void editInstrumento(const std::string& arquivo, bool texto, int indice,
                         const InstrumentoCordas* instrumento);

    // The same readers over a document already in memory; arquivo only names it in errors.
    std::vector<std::string> lerNomes(const std::string& xml, const std::string& arquivo) const;
    std::unique_ptr<InstrumentoCordas> lerInstrumento(const std::string& xml, int indice,
                                                      const std::string& arquivo) const;

    // A lone CR, then the instrument at nivel TABs, its children one level deeper; ends with CR LF.
    std::string gerarXMLInstrumento(int nivel, const InstrumentoCordas& instrumento) const;
    std::string gerarXMLColecao(int nivel,
                                const std::vector<std::unique_ptr<InstrumentoCordas>>& instrumentos) const;
    std::string gerarXMLAfinacao(int nivel, const std::vector<int32_t>& afinacao) const;

    void salvar(const std::string& arquivo,
                const std::vector<std::unique_ptr<InstrumentoCordas>>& instrumentos, bool texto);
    // The document text of the file, inflated when it is stored compressed.
    std::string carregar(const std::string& arquivo, bool texto) const;
    // The language text of chave in secao, or chave itself when the language has none.
    static std::string traduzir(const std::string& secao, const std::string& chave);

private:
    XMLInstrumentoParser() = default;
    void verificarArquivo(const std::string& arquivo, const std::string& metodo) const;
    std::vector<std::unique_ptr<InstrumentoCordas>> lerTodos(const std::string& xml,
                                                             const std::string& arquivo) const;
    void verificarGravavel(const InstrumentoCordas* instrumento, const std::string& metodo) const;
};
