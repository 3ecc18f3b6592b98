#pragma once

#include <string>

#include "converter/IEventoAcorde.h"
#include "converter/IEventoAndamento.h"
#include "converter/IEventoMarcacaoLetra.h"
#include "converter/IEventoSolo.h"
#include "converter/IInstrumento.h"
#include "converter/IPadraoRitmico.h"
#include "converter/ITrilhaMIDI.h"

// Reads or writes songs of one file format and answers questions about the song it holds.
// The song queries mean what the IMusic operations of the same name mean; solos are grouped:
// a number of solos, and for each its events.
class IMusicConverter {
public:
    virtual ~IMusicConverter() = default;

    // Reads the file and prepares the song of the zero-based track.
    virtual void converter(const std::string& caminho, int trilha) = 0;
    // Fills this converter's song from another converter's answers.
    virtual void carregar(IMusicConverter* origem) = 0;
    // Writes the song; true when written.
    virtual bool salvar(const std::string& caminho) = 0;
    // The file extension handled, with its dot.
    virtual std::string getExtensoes() const = 0;

    virtual std::string getTitulo() const = 0;
    virtual std::string getAutor() const = 0;
    virtual std::string getInterprete() const = 0;
    virtual std::string getComentario() const = 0;
    virtual std::string getCopyright() const = 0;
    virtual std::string getAlbum() const = 0;
    virtual std::string getTextoAdicional() const = 0;
    virtual int getNumeroAdicional() const = 0;
    virtual std::string getTonalidade() const = 0;
    virtual int getBatidasCompasso() const = 0;
    virtual int getAcordesCompasso() const = 0;
    virtual int getDuracaoTicks() const = 0;
    virtual int getQuantidadeTrilhas() const = 0;
    virtual const ITrilhaMIDI* getTrilha(int indice) const = 0;
    virtual bool getSinalizador() const = 0;
    virtual int getQuantidadeNomesTrilhas() const = 0;
    virtual std::string getNomeTrilha(int indice) const = 0;
    virtual void setTrilhaSelecionada(int indice) = 0;
    virtual int getQuantidadeSolos() const = 0;
    virtual int getQuantidadeEventosSolo(int solo) const = 0;
    virtual const IEventoSolo* getEventoSolo(int solo, int indice) const = 0;
    virtual int getQuantidadeAcordes() const = 0;
    virtual const IEventoAcorde* getAcorde(int indice) const = 0;
    virtual int getQuantidadePadroes() const = 0;
    virtual const IPadraoRitmico* getPadrao(int indice) const = 0;
    virtual int getQuantidadeAndamentos() const = 0;
    virtual const IEventoAndamento* getAndamento(int indice) const = 0;
    virtual std::string getLetra() const = 0;
    virtual int getQuantidadeMarcacoes() const = 0;
    virtual const IEventoMarcacaoLetra* getMarcacao(int indice) const = 0;
    virtual const IInstrumento* getInstrumento() const = 0;
};
