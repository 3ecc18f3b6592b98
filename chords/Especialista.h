#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chords/Nomenclatura.h"

// The chord-theory service: chord symbols to 32-bit chord codes and back, chords from the notes a
// voicing sounds, transposition and the scale degree of a chord in a key.
//
// A chord code holds the root's note name index (0..16) in bits 31-27, one bit per degree d at
// bit 26 - d, and the slash bass's note name index + 1 in bits 4-0 (0 = no slash bass). Codes are
// handed around as int; a root index of 16 sets the top bit, so the bit work is done unsigned.
//
// Without a nomenclature argument, symbols are read and written in the nomenclature of the
// current interface language. The service has no state: every instance behaves the same.
class Especialista {
public:
    static Especialista& getInstance();

    // Degrees, each an interval above the root (see grauEmSemitons).
    static constexpr int TERCA_MENOR = 2;
    static constexpr int TERCA_MAIOR = 3;
    static constexpr int QUARTA = 4;
    static constexpr int QUINTA_DIMINUTA = 5;
    static constexpr int QUINTA_JUSTA = 6;
    static constexpr int QUINTA_AUMENTADA = 7;
    static constexpr int SEXTA = 8;
    static constexpr int SETIMA_MENOR = 9;
    static constexpr int SETIMA_MAIOR = 10;
    static constexpr int NONA_MENOR = 11;
    static constexpr int NONA = 12;
    static constexpr int NONA_AUMENTADA = 13;
    static constexpr int DECIMA_PRIMEIRA = 15;
    static constexpr int DECIMA_PRIMEIRA_AUMENTADA = 16;
    static constexpr int DECIMA_TERCEIRA_MENOR = 18;
    static constexpr int DECIMA_TERCEIRA = 19;
    static constexpr int NUMERO_NOTAS = 17;

    // Symbols and codes. getCodigo raises RaizNaoEncontradaException when the symbol does not
    // begin with a note name and DataFormatException (message: the symbol) when the rest is not
    // of the grammar.
    int getCodigo(std::string_view simbolo) const;
    int getCodigo(std::string_view simbolo, Nomenclatura nomenclatura) const;
    int getCodigoPortugues(std::string_view simbolo) const;
    int getCodigoInternacional(std::string_view simbolo) const;

    // The symbol of a code. The name always parses back (in the same nomenclature) to the same
    // root, slash bass and pitch classes whenever the grammar can write them at all.
    std::string getNome(int codigo) const;
    std::string getNome(int codigo, Nomenclatura nomenclatura) const;
    std::string getNomePortugues(int codigo) const;
    std::string getNomeInternacional(int codigo) const;

    // The code of the chord that the notes sound (one per string, -1 = not sounding) over the
    // given root note; RaizNaoEncontradaException when there is no root (a negative root).
    int getCodigoPorNotas(const std::vector<int>& notas, int raiz) const;

    // The symbol moved by semitons semitones, up for sentido 0 and down for sentido 1 (any other
    // sentido moves nothing). Only the root and the slash bass the parser read are rewritten.
    std::string transporAcorde(std::string_view simbolo, int semitons, uint8_t sentido) const;
    std::string transporAcorde(std::string_view simbolo, int semitons, uint8_t sentido,
                               Nomenclatura nomenclatura) const;

    // The name of the diatonic step from the key's letter to the chord's letter ("Tonica" ...
    // "Sensivel"); empty when either text does not begin with one of the letters C D E F G A B.
    std::string getNomeGrau(std::string_view tonalidade, std::string_view acorde) const;

    // True when the second character of the name is 'b' (note names are then shown with flats).
    bool temBemol(std::string_view nome) const;

    // Reading and writing a code.
    int getIndiceRaiz(int codigo) const;
    int getBaixo(int codigo) const; // -1 without a slash bass
    int getNotaRaiz(int codigo) const;
    bool temGrau(int codigo, int grau) const; // no folding; false outside 0..21
    // The pitch classes the code sounds relative to its root, one bit each (bit 0 the root).
    int getClassesRelativas(int codigo) const;
    // Degrees 0, 1, 14, 17, 20, 21 fold onto 11, 12, 3, 6, 9, 10; IllegalArgumentException
    // outside 0..21.
    void setGrau(int& codigo, int grau, bool ligado) const;
    // setRaiz and setBaixo OR into the code: their field must be clear.
    void setRaiz(int& codigo, int indice) const;
    void setBaixo(int& codigo, int indice) const;
    void limparBaixo(int& codigo) const;

    // Note names. getIndiceNota ignores letter case and raises RaizNaoEncontradaException for
    // anything else; the index-taking functions raise OutOfBoundsException outside 0..16.
    int getIndiceNota(std::string_view nome) const;
    std::string getNomeNota(int indice) const;
    int getIndicePorSemitom(int semitom) const;
    int getSemitom(int indice) const;
    int umSemitomAcima(int indice) const;
    int umSemitomAbaixo(int indice) const;

private:
    // What the parser read: the code and where the slash bass's name begins (npos without one).
    struct Leitura {
        uint32_t codigo = 0;
        std::size_t inicioBaixo = std::string_view::npos;
    };
    Leitura ler(std::string_view simbolo, Nomenclatura nomenclatura) const;
    std::string nomear(uint32_t codigo, Nomenclatura nomenclatura, bool corrigido) const;
    bool mesmasNotas(uint32_t codigo, const std::string& nome, Nomenclatura nomenclatura) const;
};
