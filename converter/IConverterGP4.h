#pragma once

#include <memory>
#include <string>
#include <vector>

#include "converter/IEventoAcorde.h"
#include "converter/IEventoAndamento.h"
#include "converter/IEventoMarcacaoLetra.h"
#include "converter/IEventoSolo.h"
#include "converter/IInstrumento.h"
#include "converter/IPadraoRitmico.h"
#include "converter/ITrilhaMIDI.h"
#include "gpreader/MusicaGP4.h"

// The parts of an interchange song that a Guitar Pro song gives, asked once each.
class IConverterGP4 {
public:
    using Trilhas = std::vector<std::unique_ptr<ITrilhaMIDI>>;
    using EventosSolo = std::vector<std::unique_ptr<IEventoSolo>>;
    using Acordes = std::vector<std::unique_ptr<IEventoAcorde>>;
    using Padroes = std::vector<std::unique_ptr<IPadraoRitmico>>;
    using Andamentos = std::vector<std::unique_ptr<IEventoAndamento>>;
    using Marcacoes = std::vector<std::unique_ptr<IEventoMarcacaoLetra>>;

    virtual ~IConverterGP4() = default;
    virtual std::string converterLetra(const MusicaGP4& musica) = 0;
    virtual std::string converterTonalidade(const MusicaGP4& musica) = 0;
    virtual std::unique_ptr<IInstrumento> converterInstrumento(const MusicaGP4& musica, int trilha) = 0;
    virtual Andamentos converterAndamentos(const MusicaGP4& musica) = 0;
    virtual Marcacoes converterMarcacoes(const MusicaGP4& musica) = 0;
    // Fills the MIDI tracks, the solo and the chords in place and answers the end tick; the
    // patterns are only looked at. trilhaAcordes -1: no chords.
    virtual int converterCompassos(Trilhas& trilhas, EventosSolo& eventosSolo, Acordes& acordes,
                                   const Padroes& padroes, const MusicaGP4& musica, int trilhaAcordes,
                                   int trilhaSelecionada) = 0;
};
