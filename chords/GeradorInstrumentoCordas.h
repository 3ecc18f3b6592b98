#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chords/Gerador.h"
#include "chords/RestricaoAcordes.h"

// The voicing generator of the current string instrument. A candidate shape has the bass on its
// lowest sounding string and chord tones within reach on the strings above it; the shapes that keep
// the rules of RestricaoAcordes are fingered, and each that can be fingered becomes a voicing.
//
// The candidates are visited in one fixed order: the bass on the highest string first and on
// string 0 last, each bass fret ascending, then string by string upwards, every string not played
// first, then open when outside the reach of the pressed frets, then the frets ascending. A branch
// is left as soon as no shape below it can keep the rules, so the output is what checking every
// candidate would give, without visiting them all.
//
// Shapes hold one value per string: -1 not played, 0 open, 1..frets pressed.
class GeradorInstrumentoCordas : public Gerador {
public:
    static GeradorInstrumentoCordas& getInstance();

    GeradorInstrumentoCordas();
    GeradorInstrumentoCordas(const GeradorInstrumentoCordas&) = delete;
    GeradorInstrumentoCordas& operator=(const GeradorInstrumentoCordas&) = delete;

    using Gerador::gerar;
    // Empty for an instrument of fewer than four strings, or of more than the six a voicing's key
    // holds. OutOfBoundsException when the tuning names fewer strings than the instrument has.
    ColecaoPtr<PosicaoHarmonica> gerar(const std::string& nome, int tonica, int terca, int quinta, int setima,
                                       int baixo, const std::vector<int>& tensoes) override;
    // The voicings that sound every one of the first (number of strings) notes given, up to four
    // fingerings of each shape, named after the chord they sound.
    ColecaoPtr<PosicaoHarmonica> gerarPosicoesNotas(const std::vector<int>& notas);

    const RestricaoAcordes& getRestricao() const { return *restricao; }

private:
    using Forma = std::vector<int>;
    enum class Modo { Acorde, Notas };

    // Tone counts of a shape's sounding strings.
    struct Contagem {
        int soando = 0;
        int tonica = 0;
        int terca = 0;
        int quinta = 0;
        int setima = 0;
        std::vector<int> tensoes;
    };

    void lerInstrumento();
    bool instrumentoGeravel(int minimoCordas) const;
    int getAfinacao(int corda) const;
    int getNotaNaCorda(int casa, int corda) const;
    bool isNotaAcorde(int classe) const;
    bool contemNota(int nota) const;
    bool soa(int valor) const { return valor >= 0 && valor <= numCasas; }
    int getMenorCasa(const Forma& forma) const;
    int getMaiorCasa(const Forma& forma) const;

    // The shapes with the lowest sounding string corda at casa, strings below it not played.
    void semear(int corda, int casa, Modo modo, ColecaoPtr<PosicaoHarmonica>& resultado);
    // The walk over the candidates, string by string from corda up.
    void completar(Forma& forma, int corda, Modo modo, ColecaoPtr<PosicaoHarmonica>& resultado);
    bool oferece(int casa, int corda, Modo modo) const;
    bool semSaida(const Forma& forma, int ultimaDecidida, Modo modo) const;
    void aceitar(const Forma& forma, Modo modo, ColecaoPtr<PosicaoHarmonica>& resultado);

    // The rules, each on a whole shape.
    int contarDedos(const Forma& forma) const;
    bool filtrarDedos(const Forma& forma) const;
    Contagem contarNotas(const Forma& forma, int ate) const;
    bool dentroDosMaximos(const Contagem& n) const;
    bool filtrarNotasAcorde(const Forma& forma) const;
    bool temIntervalo(const Forma& forma, int diferenca) const;
    bool filtrarUnissonos(const Forma& forma) const;
    bool filtrarSemitons(const Forma& forma) const;
    bool filtrarCordasAbafadas(const Forma& forma) const;
    bool filtrarMascaras(const Forma& forma) const;
    bool casaMascara(const Forma& forma, const std::string& mascara, int cordas) const;
    bool filtrarNotas(const Forma& forma) const;

    std::unique_ptr<RestricaoAcordes> restricao;
    std::vector<std::string> mascaras;
    std::string nome;
    int tonica = 0;
    int terca = 0;
    int quinta = 0;
    int setima = 0;
    int baixo = 0;
    std::vector<int> tensoes;
    int numCordas = 0;
    int ultimaCorda = -1;
    int numCasas = 0;
    int distancia = 0;
    std::vector<int> afinacao;
    std::vector<int> notas;
};
