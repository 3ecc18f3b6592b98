#pragma once

#include <memory>
#include <string>
#include <vector>

#include "instruments/InstrumentoCordas.h"

// Knows the string instruments and which one is current. Index 0 is the standard guitar and 1 the
// cavaquinho, both built in; 2 and up are the instruments of the base file, in file order.
class GerenciadorInstrumentos {
public:
    static constexpr int kNumeroInstrumentosPadrao = 2;
    // The frequency table covers MIDI notes 0 to 126.
    static constexpr int kNotasTabeladas = 127;

    // The manager of the program, over the base in the program's folder named by the language.
    // A construction that fails (a missing or damaged base) is retried by the next call.
    static GerenciadorInstrumentos& getInstance();

    // A manager over the given base file, stored as plain text. getInstance makes the program's one.
    explicit GerenciadorInstrumentos(std::string nomeArquivoBase);
    GerenciadorInstrumentos(const GerenciadorInstrumentos&) = delete;
    GerenciadorInstrumentos& operator=(const GerenciadorInstrumentos&) = delete;

    // No strings until the first selection.
    const InstrumentoCordas& getInstrumentoAtual() const { return instrumentoAtual_; }
    const InstrumentoCordas& getInstrumentoAnterior() const { return instrumentoAnterior_; }
    void guardarInstrumentoAnterior();
    // Makes the listed instrument current; an index outside the list does nothing.
    void selecionarInstrumento(int indice);
    // Makes the given instrument current, without keeping the one before.
    void setInstrumento(InstrumentoCordas instrumento);
    InstrumentoCordas getInstrumento(int indice) const;

    std::vector<std::string> getNomesInstrumentos() const;
    int getNumeroInstrumentosPadrao() const { return kNumeroInstrumentosPadrao; }
    std::string getNomeInstrumentoAtual() const { return nomeInstrumentoAtual_; }
    bool existeNomeInstrumento(const std::string& nome) const;
    bool existeInstrumento(const InstrumentoCordas* instrumento) const;
    // Whether the first instrument listed under nome has the shape and sound of instrumento.
    bool isInstrumentoIgual(const std::string& nome, const InstrumentoCordas& instrumento) const;

    // Change the base file and the lists; built-in instruments (index below 2) are left alone.
    void addInstrumento(const InstrumentoCordas* instrumento);
    void delInstrumento(int indice);
    void editInstrumento(int indice, const InstrumentoCordas* instrumento);

    // Points the manager at another base without reloading the lists (a song's own instrument is
    // read this way, from the compressed song file).
    void setNomeArquivoBase(const std::string& nomeArquivoBase, bool texto);
    std::string getNomeArquivoBase() const { return nomeArquivoBase_; }

    // Tuner values for the open strings of the current instrument.
    double getFrequenciaCorda(int corda) const;
    bool isFrequenciaNaCorda(int frequencia, int corda) const;
    std::string getNomeCorda(int corda) const;

    // The instrument as a song file embeds it.
    std::string getXMLInstrumento(const InstrumentoCordas& instrumento) const;

private:
    void calcularFrequencias();
    void marcarPadrao();
    // The listed instrument at indice, or null outside the list.
    const InstrumentoCordas* listado(int indice) const;
    double frequenciaDaCorda(int corda) const;

    InstrumentoCordas instrumentoAtual_;
    InstrumentoCordas instrumentoAnterior_;
    std::vector<std::unique_ptr<InstrumentoCordas>> instrumentosBase_;
    std::vector<std::string> nomesInstrumentosBase_;
    std::string nomeArquivoBase_;
    bool baseTexto_ = true;
    std::string nomeInstrumentoAtual_;
    std::vector<double> frequencias_;
    std::vector<InstrumentoCordas> instrumentosPadrao_;
};
