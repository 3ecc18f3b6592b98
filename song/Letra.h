#pragma once

#include <memory>
#include <string>
#include <vector>

#include "song/EventoMarcacaoLetra.h"
#include "song/LinhaAcordes.h"
#include "song/LinhaLetra.h"

// A song's lyrics: lines in which chord lines (even indexes) and lyric lines (odd indexes)
// alternate; pair k is the chord line 2k over the lyric line 2k + 1. The lines of one kind form
// a stream in which the line after line i is line i + 2; splitting and joining move text along
// one stream and leave the other where it is.
//
// Indexes past the end are not errors: reading gives null, setting a line appends the lines up
// to it, and the other edits do nothing. A negative index changes nothing.
class Letra {
public:
    // The most characters a line may hold when text moves up into it from the next line.
    static constexpr int MAXIMO_COLUNAS = 50;

    Letra() = default;
    Letra(const Letra& outra);
    virtual ~Letra() = default;
    // Copies of the other's lines, with their texts, marks and chords.
    virtual Letra& operator=(const Letra& outra);
    // Sets line i's text, appending lines first when i is past the end. A chord line reads its
    // chords from the text and raises LinhaAcordesInvalidaException for tokens that are not chord
    // symbols (the line keeps the text).
    virtual void setLinha(int i, std::string texto);
    // The chord line of pair k.
    virtual void setLinhaAcordes(int k, std::string texto);
    // Inserts an empty pair at i, the first line of the kind index i takes; the lines from i on
    // move two places down. Nothing when i is not a line.
    virtual void inserirLinhas(int i);
    // Removes lines i and i + 1; nothing unless both exist.
    virtual void removerLinha(int i);
    // Splits line i at coluna (a chord line at the start of the chord name coluna falls in); the
    // tail goes to a line opened two places below.
    virtual void quebrarLinha(int i, int coluna);
    // Moves text from the front of line i + 2 up to the end of line i, as much as fits in
    // MAXIMO_COLUNAS characters without cutting a word.
    virtual void juntarLinhas(int i);

    // Moves the texts of line i and the later lines of its stream one place along the stream
    // and empties line i.
    void abrirLinha(int i);
    // Moves the texts of the lines after line i in its stream one place back, over line i's; the
    // last line of the stream ends empty.
    void fecharLinha(int i);
    // Appends empty lines, of the kind each index takes, until there are n.
    void completarLinhas(int n);
    // Gives every lyric line the given marks that name it: the list is read once, in order, and a
    // mark that names a line already passed stops the reading.
    void distribuirMarcacoes(std::vector<EventoMarcacaoLetra> marcacoes);

    // Null when i is not a line.
    LinhaLetra* getLinha(int i) const;
    LinhaLetra* getLinhaPar(int k) const { return getLinha(2 * k); }
    int getNumLinhas() const { return static_cast<int>(linhas_.size()); }
    int getNumParesCompletos() const { return getNumLinhas() / 2; }
    int getNumPares() const { return (getNumLinhas() + 1) / 2; }
    static bool isLinhaAcordes(int i) { return i % 2 == 0; }
    std::vector<LinhaLetra*> getLinhas() const;
    // Entry k is lyric line k (line 2k + 1).
    std::vector<LinhaLetra*> getLinhasLetra() const;
    std::vector<LinhaAcordes*> getLinhasAcordes() const;
    // The texts of all lines joined by "\r\n", without a trailing one.
    std::string getTexto() const;
    // The texts of the lyric lines, joined the same way.
    std::string getTextoLetra() const;
    // The chord names of every chord line, line after line, each in column order.
    std::vector<std::string> getNomesAcordes() const;
    // The marks of every lyric line, in line order; a stored mark whose line number is not its
    // line's is renumbered first.
    std::vector<EventoMarcacaoLetra> getMarcacoes();

private:
    static std::unique_ptr<LinhaLetra> novaLinha(int i);
    static std::string juntar(const std::vector<LinhaLetra*>& linhas);
    std::string textoDe(int i) const { return linhas_[static_cast<size_t>(i)]->getTexto(); }
    bool existe(int i) const { return i >= 0 && i < getNumLinhas(); }

    std::vector<std::unique_ptr<LinhaLetra>> linhas_;
};
