#pragma once

#include <string>
#include <vector>

// What the language manager needs of the windows: its fixed message boxes, the language chooser
// and a request to end the program. The shell installs the real one; until then (and in the
// converter library and the tests) this one shows nothing, chooses nothing and only records that
// the program was asked to end.
class InterfaceIdiomas {
public:
    virtual ~InterfaceIdiomas() = default;

    // An OK message box.
    virtual void mostrarMensagem(const std::string& titulo, const std::string& mensagem);
    // Shows the chooser over the names with indiceAtual preselected (-1: none); the chosen index,
    // or -1 when the user cancels or chooses nothing.
    virtual int escolherIdioma(const std::vector<std::string>& nomes, int indiceAtual);
    // Asks the program to end once its message loop runs.
    virtual void terminarAplicacao();
    virtual bool isTerminando() const;

private:
    bool terminando_ = false;
};
