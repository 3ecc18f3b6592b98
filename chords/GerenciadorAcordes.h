#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chords/AcordeComposto.h"
#include "chords/BaseAcordesViolao.h"
#include "chords/PosicaoHarmonica.h"

// The program's chord manager: owns the chord dictionary, keeps the current chord and its current
// voicing, and turns any chord symbol into voicings of the current instrument. On the standard
// guitar the voicings are the dictionary's (with further ones generated on demand); on any other
// instrument they are generated for it and kept in one generated chord.
//
// Voicings are handed out as pointers into the manager's own lists; callers copy what they keep.
class GerenciadorAcordes {
public:
    // The first call loads the dictionary named by the current language from the program's
    // folder; a failure (a missing dictionary, a name that does not parse) reaches the caller and
    // the next call tries again.
    static GerenciadorAcordes& getInstance();
    // Drops the program's manager, so that the next getInstance loads the dictionary again (the
    // language changed, or a test wants a fresh one).
    static void descartarInstancia();

    // A manager over the dictionary file at caminho.
    explicit GerenciadorAcordes(const std::string& caminhoBase);
    GerenciadorAcordes(const GerenciadorAcordes&) = delete;
    GerenciadorAcordes& operator=(const GerenciadorAcordes&) = delete;

    const std::vector<std::string>& getNomesAcordes() const { return base->getNomesAcordes(); }

    // 0 .. chords - 1, or -1 for none; the position becomes 0. OutOfBoundsException otherwise.
    void setAcorde(int acorde);
    // The chord as above, then the position (further voicings are generated on the standard
    // instrument when it lies past the dictionary's). A refused position leaves the new chord
    // current and the position as it was.
    void setAcorde(int acorde, int posicao);
    void limparSelecao();
    void proximaPosicao();
    void posicaoAnterior();
    // Selects the chord of a symbol, adding it (with generated voicings) when the dictionary lacks
    // it. False, with nothing changed, when the symbol does not parse or no voicing can be made.
    bool setAcordePorNome(const std::string& simbolo);
    int getIndiceAcordeAtual() const { return acordeAtual; }
    int getIndicePosicaoAtual() const { return posicaoAtual; }

    // Questions about the current dictionary chord: they need one.
    std::string getNomeAcordeAtual() const;
    std::string getNomeFormatadoAcordeAtual() const;
    int getNotaRaizAcordeAtual() const;
    bool temBemolAcordeAtual() const;

    PosicaoHarmonica* getPosicaoAcordeAtual();
    AcordeComposto* getAcordeAtual();
    bool gerarPosicoesAcordeAtual();
    bool encontrarPosicao(const PosicaoHarmonica* posicao);
    bool existePosicao(const PosicaoHarmonica* posicao);
    void adicionarPosicao(const PosicaoHarmonica* posicao);

    // The first voicing of the transposed chord, or null; the transposed chord becomes current.
    PosicaoHarmonica* getAcordeTransposto(const PosicaoHarmonica* posicao, int semitons, uint8_t direcao);
    // The symbol without fourth, sixth, ninths, elevenths, thirteenths and slash bass.
    std::string simplificarAcorde(const std::string& simbolo) const;
    // The dictionary's name of the chord the notes sound over raiz, else its normal symbol; empty
    // when there is none (no root).
    std::string getNomeAcordePorNotas(const std::vector<int>& notas, int raiz) const;
    int getNotaRaiz(int codigo) const;
    bool temBemol(const std::string& simbolo) const;

    // The dictionary itself (the dictionary tab lists it).
    const BaseAcordes& getBase() const { return *base; }
    int getNumeroAcordes() const { return base->getNumeroAcordes(); }

private:
    bool isInstrumentoPadrao() const;
    bool gerarPosicoesAdicionais();
    // Selects dictionary chord i under simbolo; on another instrument its voicings are generated.
    bool selecionarExistente(int i, const std::string& simbolo);
    bool adicionarNovo(int codigo, const std::string& simbolo);
    ColecaoPtr<PosicaoHarmonica>& posicoesDicionario() const;
    bool procurarPosicao(const PosicaoHarmonica* posicao, const char* metodo, bool tornarAtual);
    int procurarCodigo(int codigo) const;

    std::unique_ptr<BaseAcordesViolao> base;
    int32_t acordeAtual = -1;
    int32_t posicaoAtual = -1;
    std::vector<int> codigos;
    std::vector<bool> posicoesAdicionaisGeradas;
    std::unique_ptr<AcordeComposto> acordeGerado;
    std::string geradoParaInstrumento;
};
