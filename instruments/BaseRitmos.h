#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/ColecaoPtr.h"
#include "foundation/XMLTree.h"
#include "instruments/Ritmo.h"
#include "platform/xml/XmlScanner.h"
#include "song/Evento.h"

// The rhythm base: one XML document listing rhythms with their patterns. Nothing is kept in memory:
// every query loads the file again and builds only what was asked for, and every change reads all
// rhythms, changes the list and writes the whole file back. The same reader finds the rhythms a
// song file carries, wherever their elements stand.
//
// `texto` says how the file is stored: true as the XML text itself, false as one zlib stream.
class BaseRitmos {
public:
    BaseRitmos(std::string nomeArquivo, bool texto);

    void setNomeArquivo(const std::string& nomeArquivo, bool texto);
    std::string getNomeArquivo() const { return nomeArquivo_; }
    bool isTexto() const { return texto_; }

    // The rhythms' names, translated, in document order. FileNotFoundException without the file;
    // XMLParseException when a rhythm has no name, since its entry would be lost at the next rewrite.
    std::vector<std::string> getNomesRitmos();
    int getNumeroRitmos();
    // Rhythm i with its patterns. OutOfBoundsException when there is none, XMLParseException
    // naming the element whose content is wrong.
    std::unique_ptr<Ritmo> getRitmo(int i);
    std::vector<Ritmo> getRitmos();

    // Each reads every rhythm first and writes only when that succeeded; a rhythm the reader would
    // refuse is refused before anything is written, so the base always stays readable.
    void adicionarRitmo(const Ritmo& ritmo);
    // Outside 0..count-1 nothing is written.
    void substituirRitmo(int i, const Ritmo& ritmo);
    // Removes rhythm i itself; outside 0..count-1 nothing is written.
    void removerRitmo(int i);
    // Replaces the whole file (through the safe write of the storage layer).
    void salvar(const std::vector<Ritmo>& ritmos);

    static std::unique_ptr<XMLTree> criarXMLColecao(const std::vector<Ritmo>& ritmos);
    static std::unique_ptr<XMLTree> criarXMLRitmo(const Ritmo& ritmo);
    static std::unique_ptr<XMLTree> criarXMLPadrao(const Padrao& padrao);

    // The events text: a CR, one line per event ("tick 0 row intensity" for a start, "tick 1 row"
    // for an end, each ended by a CR), then five TABs.
    static std::string escreverEventos(const ColecaoPtr<Evento>& eventos);
    // Reads an events text: integers in groups of tick, kind, row and (for a start, kind 0 or
    // less) intensity; an incomplete last group is ignored. XMLParseException naming `eventos` for
    // a token that is no integer, a tick outside 0..Padrao::kMaxTicks, a row that is not a picking
    // row or an intensity outside 0..127.
    static ColecaoPtr<Evento> lerEventos(const std::string& texto);
    // Whether linha is a picking row a pattern may hold.
    static bool isLinhaValida(int linha);

    // The language's text of chave in secao; chave itself when there is none.
    static std::string traduzir(const std::string& secao, const std::string& chave);

    // Refuses (IllegalArgumentException) a rhythm that the reader could not read back.
    static void verificarGravavel(const Ritmo& ritmo, const std::string& metodo);

private:
    void carregar(const std::string& metodo);
    std::vector<std::string> lerNomes();
    std::unique_ptr<Ritmo> lerRitmo(int i);

    XmlScanner scanner_;
    std::string nomeArquivo_;
    bool texto_;
};
