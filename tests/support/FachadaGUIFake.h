#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FachadaGUI.h"

// A facade that records what the domain showed and answers questions from a script.
class FachadaGUIFake : public FachadaGUI {
public:
    // Each call is recorded as "operation(arg, arg)".
    std::vector<std::string> chamadas;
    // Answers of confirmar, in order; when empty it answers respostaPadrao.
    std::deque<bool> respostas;
    bool respostaPadrao = false;
    // The answer of getInstrumentoTrilhaSelecionado (not recorded: it is asked on every event).
    int instrumentoTrilhaSelecionado = 0;
    // What getLinhaLetra answers.
    int linhaLetra = 0;

    // Installs a fresh fake for the life of the guard, and the silent facade again afterwards.
    class Instalada {
    public:
        Instalada();
        ~Instalada();
        Instalada(const Instalada&) = delete;
        Instalada& operator=(const Instalada&) = delete;
        FachadaGUIFake& operator*() const { return *fake_; }
        FachadaGUIFake* operator->() const { return fake_; }

    private:
        FachadaGUIFake* fake_;
    };

    // Calls whose text starts with prefixo.
    std::vector<std::string> chamadasDe(const std::string& prefixo) const;

    void mostrarMensagem(const std::string& titulo, const std::string& mensagem) override;
    bool confirmar(const std::string& titulo, const std::string& mensagem) override;
    void terminarAplicacao() override;
    void setAnguloPendulo(int angulo) override;
    void setBatidaVisivel(bool visivel) override;
    void setCompassoVisivel(bool visivel) override;
    void atualizarCompasso(int tick) override;
    void atualizarPosicao(int tick) override;
    void setAndamento(int andamento) override;
    void selecionarAcordeLetra(Instante instante) override;
    void selecionarSilaba(Instante instante) override;
    void mostrarSilabaGravada(int inicio, int fim, int linha, Instante instante) override;
    int getLinhaLetra() override;
    void mostrarAcorde(Instante instante, const PosicaoHarmonica* posicao, int tonica, bool bemol,
                       const std::vector<int>& dedosMaoDireita) override;
    void acenderDedoMaoDireita(int dedo, int corda) override;
    void apagarDedoMaoDireita(int dedo, int corda) override;
    void mostrarNotaSolo(int casa, int corda, int dedo) override;
    void apagarNotaSolo(int casa, int corda) override;
    void redesenharBraco() override;
    void atualizarInstrumento() override;
    void atualizarAbaRitmo() override;
    void atualizarVolume() override;
    void marcarTempoPadrao(int tick) override;
    void marcarTempoSolo(int tick) override;
    void mostrarPaginaVisualizacao(TImage* pagina, int totalPaginas, int largura, int altura) override;
    void iniciarGravacaoLetra() override;
    int getInstrumentoTrilhaSelecionado() override { return instrumentoTrilhaSelecionado; }

private:
    void gravar(const std::string& nome, const std::vector<std::string>& args);
};
