#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Idioma.h"
#include "foundation/InterfaceIdiomas.h"

// The interface texts of the program: lists the language files in the program's folder, loads
// one, and answers text and picture lookups in it.
//
// A language is a pair of files sharing a base name: "<base>.idm" (texts) and "<base>.dat"
// (pictures). A text file is listed when its section EspecificacaoIdioma has a non-empty
// nomeIdioma and codAplicacao "Fretwyn1.0". The list is in file-name order, so the first
// language is the same everywhere.
class GerenciadorIdiomas {
public:
    static constexpr const char* codigoAplicacao = "Fretwyn1.0";
    static constexpr const char* tituloMensagens = "Internationalization";

    // The first call lists the language files of PastaPrograma.
    static GerenciadorIdiomas& getInstance();

    // The shell's message boxes, chooser and end of the program, installed before the first
    // getInstance; null puts the silent one back.
    static void instalarInterface(std::unique_ptr<InterfaceIdiomas> interface);
    static InterfaceIdiomas& getInterface();

    // Forgets the current language and lists the program's folder again (for a changed folder).
    void reiniciar();

    // Loads the language named nome (case ignored); when there is none, says so and lets the
    // user choose; when nothing is chosen, says so, asks the program to end and returns null.
    Idioma* selecionarIdioma(const std::string& nome);
    // Loads the first listed language (the converter library does); false when there is none.
    bool selecionarPrimeiroIdioma();
    // The chooser over the listed names; true when a language was chosen and loaded.
    bool escolherIdioma();
    // Loads the language at that index of the list: null past the end of the list (or below 0),
    // the current one unchanged for the current index. A text file that cannot be read throws
    // and keeps the previous language.
    Idioma* carregarIdioma(int indice);

    // Empty when no language is loaded or the section or key is missing.
    std::string getTexto(const std::string& secao, const std::string& chave) const;
    std::unique_ptr<ImagemJpeg> getImagem(const std::string& secao, const std::string& chave);
    bool isIdiomaCarregado() const { return idioma_ != nullptr; }
    Idioma* getIdioma() const { return idioma_.get(); }

    const std::vector<std::string>& getNomesIdiomas() const { return nomes_; }
    int getIndiceAtual() const { return indiceAtual_; }

private:
    GerenciadorIdiomas();
    void listar();

    std::unique_ptr<Idioma> idioma_;
    std::vector<std::string> nomes_;
    std::vector<std::string> arquivos_;
    int indiceAtual_ = -1;
};
