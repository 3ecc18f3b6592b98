#pragma once

#include <memory>
#include <string>
#include <vector>

#include "song/Instante.h"

class PosicaoHarmonica;
class TImage;

// The one door from the domain to the windows. The domain never includes a window header: it asks
// and shows through this interface. The shell installs the real one at start-up; until then (and in
// the converter library) a silent one answers: nothing is shown and every question is answered No.
// Tests install a recording fake.
class FachadaGUI {
public:
    virtual ~FachadaGUI() = default;

    static FachadaGUI& getInstance();
    // Takes ownership; a null pointer goes back to the silent facade.
    static void instalar(std::unique_ptr<FachadaGUI> fachada);

    // Message boxes.
    virtual void mostrarMensagem(const std::string& titulo, const std::string& mensagem);
    virtual bool confirmar(const std::string& titulo, const std::string& mensagem);
    // Asks the program to end once its message loop runs (a file it cannot work without).
    virtual void terminarAplicacao();

    // Metronome display.
    virtual void setAnguloPendulo(int angulo);
    virtual void setBatidaVisivel(bool visivel);
    virtual void setCompassoVisivel(bool visivel);

    // Transport and lyrics during playback.
    virtual void atualizarCompasso(int tick);
    virtual void atualizarPosicao(int tick);
    virtual void setAndamento(int andamento);
    virtual void selecionarAcordeLetra(Instante instante);
    virtual void selecionarSilaba(Instante instante);
    virtual void mostrarSilabaGravada(int inicio, int fim, int linha, Instante instante);
    // The lyric line the playback highlight last scrolled to (0 before any).
    virtual int getLinhaLetra();

    // Fretboard.
    virtual void mostrarAcorde(Instante instante, const PosicaoHarmonica* posicao, int tonica, bool bemol,
                               const std::vector<int>& dedosMaoDireita);
    virtual void acenderDedoMaoDireita(int dedo, int corda);
    virtual void apagarDedoMaoDireita(int dedo, int corda);
    virtual void mostrarNotaSolo(int casa, int corda, int dedo);
    virtual void apagarNotaSolo(int casa, int corda);
    virtual void redesenharBraco();
    virtual void atualizarInstrumento();

    // Other windows.
    virtual void atualizarAbaRitmo();
    // The general tab shows the current song's volume again (a song was opened).
    virtual void atualizarVolume();
    virtual void marcarTempoPadrao(int tick);
    virtual void marcarTempoSolo(int tick);
    // One laid-out page in the print preview, of totalPaginas, at largura x altura pixels.
    virtual void mostrarPaginaVisualizacao(TImage* pagina, int totalPaginas, int largura, int altura);
    virtual void iniciarGravacaoLetra();

    // What the fretboard follows during playback: 0 the instrument's accompaniment and the song's
    // solos, 1 nothing, 2 and up the song's MIDI track 0, 1, ... The silent facade answers 0.
    virtual int getInstrumentoTrilhaSelecionado();
};
