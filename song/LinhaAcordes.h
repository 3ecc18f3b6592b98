#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Sequencia.h"
#include "song/LinhaLetra.h"

// A chord line: a line whose text is read as chord names placed by column, each standing over
// the syllable where its chord begins. The names are kept keyed by their first column; the
// chord edits rebuild the text from them, so text and names always agree.
class LinhaAcordes : public LinhaLetra {
public:
    LinhaAcordes() = default;
    LinhaAcordes(const LinhaAcordes& outra) = default;
    std::unique_ptr<LinhaLetra> clonar() const override;
    ~LinhaAcordes() override = default;
    LinhaAcordes& operator=(const LinhaAcordes& outra);
    // From another chord line: its text, marks and chords. From a lyric line: its text and marks,
    // read as chords like setTexto.
    LinhaLetra& operator=(const LinhaLetra& outra) override;
    // Stores the text, then reads its blank-separated tokens as chords. When any token is not a
    // chord symbol, raises LinhaAcordesInvalidaException naming every such token; the line then
    // keeps the refused text and has no chords.
    void setTexto(std::string texto) override;

    // Walking the chords: after posicionar(c), proximaColuna yields the chords from column c on.
    void posicionar(int coluna);
    bool temProximoAcorde() const { return acordes_.temProximo(); }
    // The column of the next chord; at the end, the last chord's column again. A line without
    // chords has none to give: it raises the sequence's error.
    int proximaColuna();

    bool existeAcorde(int coluna) const { return acordes_.existeIndexador(coluna); }
    bool isPosicaoValida(int i) const { return acordes_.isPosicaoValida(i); }
    // Empty when no chord starts at coluna.
    std::string getAcorde(int coluna) const;
    // Empty when i is not a valid position.
    std::string getAcordePosicao(int i) const;
    // 0 when i is not a valid position.
    int getColunaPosicao(int i) const;
    std::vector<std::string> getNomesAcordes() const { return acordes_.getElementos(); }
    // -1 when the line has no chord.
    int getPrimeiraColuna() const;
    int getNumAcordes() const { return acordes_.getTamanho(); }

    // Puts nome at coluna (or one blank after a chord that coluna falls inside), pushing the
    // chords in its way right so that a blank stays after every name.
    void inserirAcorde(int coluna, std::string nome);
    // Nothing is removed when no chord starts at coluna.
    void removerAcorde(int coluna);
    // Nothing is removed when i is not a valid position.
    void removerAcordePosicao(int i);
    // Moves the chord at de to para; the sequence's error when no chord starts at de. The caller
    // keeps names from overlapping.
    void moverAcorde(int de, int para);

private:
    void empurrarAcorde(int coluna, int distancia);
    void atualizarTexto();

    Sequencia<std::string, int> acordes_;
};
