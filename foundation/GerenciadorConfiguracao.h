#pragma once

#include <cstdint>
#include <string>

#include "foundation/Configuracao.h"

// The settings of the running program: read on first use, handed out through getters and setters,
// written when salvar is called (nothing reaches the file before).
class GerenciadorConfiguracao : public Configuracao {
public:
    static GerenciadorConfiguracao& getInstance();

    void salvar() const { Configuracao::salvar(); }

    int getDriver() const { return driver; }
    std::string getIdioma() const { return idioma; }
    int8_t getPosicaoBraco() const { return posicaoBraco; }
    int8_t getPoliticaNovoPadrao() const { return politicaNovoPadrao; }
    int8_t getPoliticaNovoInstrumento() const { return politicaNovoInstrumento; }
    int getVolume() const { return volume; }
    std::string getInstrumento() const { return instrumento; }
    int getVisualExecucao() const { return visualExecucao; }
    int getVisualAcordes() const { return visualAcordes; }
    int8_t getPadraoMaoDireita() const { return padraoMaoDireita; }
    int getTipoSistema() const { return tipoSistema; }
    int getPoliticaSubstituicaoAcordes() const { return PoliticaSubstituicaoAcordes; }
    int getProgramWidth() const { return ProgramWidth; }
    int getProgramHeight() const { return ProgramHeight; }
    bool getProgramIsMaximized() const { return ProgramIsMaximized; }

    void setPosicaoBraco(int8_t valor) { posicaoBraco = valor; }
    void setPoliticaNovoPadrao(int8_t valor) { politicaNovoPadrao = valor; }
    void setPoliticaNovoInstrumento(int8_t valor) { politicaNovoInstrumento = valor; }
    void setPoliticaSubstituicaoAcordes(int8_t valor) { PoliticaSubstituicaoAcordes = valor; }
    void setProgramWidth(int valor) { ProgramWidth = valor; }
    void setProgramHeight(int valor) { ProgramHeight = valor; }
    void setProgramY(int valor) { ProgramY = valor; }
    void setProgramX(int valor) { ProgramX = valor; }
    void setProgramIsMaximized(bool valor) { ProgramIsMaximized = valor; }
    void setVolume(int valor) { volume = valor; }
    void setInstrumento(const std::string& valor) { instrumento = valor; }
    void setVisualExecucao(int valor) { visualExecucao = valor; }
    void setVisualAcordes(int valor) { visualAcordes = valor; }
    void setPadraoMaoDireita(int8_t valor) { padraoMaoDireita = valor; }

    // Selects MIDI output device indice and keeps it; an index the output refuses
    // (OutOfBoundsException, -1 included) selects device 0 and keeps 0. Other errors, and an
    // error selecting device 0, reach the caller.
    void setDriver(int indice);

private:
    GerenciadorConfiguracao();
};
