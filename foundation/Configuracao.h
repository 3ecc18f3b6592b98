#pragma once

#include <cstdint>
#include <string>

class ArquivoIni;

// The program's settings, kept in the file "fretwyn.ini", section "geral", in the program's folder
// (or the user's configuration folder when that is not writable). Read once, with a default for
// every key that is missing; one value that cannot be read resets every value; written back whole.
class Configuracao {
public:
    static constexpr const char* nomeArquivo = "fretwyn.ini";
    static constexpr const char* secao = "geral";

    // Every value at its default after a reset.
    Configuracao();
    virtual ~Configuracao() = default;

    // Where the file is read from and written to.
    static std::string getCaminho();
    // Reads the file; see the class comment.
    void carregar();
    // Replaces the file with "[geral]" and the seventeen keys in their fixed order, CR LF line
    // ends. A failed write is swallowed and changes nothing in memory.
    void salvar() const;

    // The settings as the file holds them, and back; lerTexto follows the rules of carregar.
    std::string gerarTexto() const;
    void lerTexto(const std::string& texto);

protected:
    void restaurar();
    void ler(const ArquivoIni& ini);

    std::string idioma;
    int32_t driver;
    int8_t posicaoBraco;
    int8_t politicaNovoPadrao;
    int8_t politicaNovoInstrumento;
    int32_t volume;
    std::string instrumento;
    int32_t visualExecucao;
    int32_t visualAcordes;
    int8_t padraoMaoDireita;
    int32_t tipoSistema;
    int8_t PoliticaSubstituicaoAcordes;
    int32_t ProgramWidth;
    int32_t ProgramHeight;
    int32_t ProgramY;
    int32_t ProgramX;
    bool ProgramIsMaximized;
};
