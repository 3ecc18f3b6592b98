#pragma once

#include <string>

#include "converter/IEventoAcorde.h"
#include "converter/IEventoAndamento.h"
#include "converter/IEventoMarcacaoLetra.h"
#include "converter/IEventoSolo.h"
#include "converter/IInstrumento.h"
#include "converter/IPadraoRitmico.h"
#include "converter/ITrilhaMIDI.h"

// A song on its way between formats. Times are ticks from the song's start, 48 to a quarter
// note. Every indexed getter answers null (an empty text for getNomeTrilha) for an index below 0
// or not below its count. What it returns stays owned by the song.
class IMusic {
public:
    virtual ~IMusic() = default;

    virtual std::string getTitulo() const = 0;
    virtual std::string getAutor() const = 0;
    virtual std::string getInterprete() const = 0;
    virtual std::string getComentario() const = 0;
    virtual std::string getCopyright() const = 0;
    virtual std::string getAlbum() const = 0;
    virtual std::string getTextoAdicional() const = 0;
    virtual int getNumeroAdicional() const = 0;
    // Key name such as "C" or "F#".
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
    virtual int getQuantidadeEventosSolo() const = 0;
    // An IEventoSoloOn or an IEventoSoloOff.
    virtual const IEventoSolo* getEventoSolo(int indice) const = 0;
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
