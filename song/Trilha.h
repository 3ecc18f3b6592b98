#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ColecaoPtr.h"
#include "song/ColecaoEventoSolo.h"
#include "song/EventoSequenciamentoMidi.h"
#include "song/Instante.h"

// One MIDI track of a song: its events (times in ticks, 48 to a quarter note), name, General
// MIDI program, channel, volume and the slot at which it starts. Tracks are told apart by id
// alone: equal ids make equal tracks.
//
// Ids come from one process-wide counter, one per track built new; copies keep their source's
// id and song files restore stored ids through setId, so two tracks may share an id.
class Trilha {
public:
    // A new id, start slot 1, no events, empty names and solo.
    Trilha();
    // The source's values and id; the solo stays empty.
    Trilha(const Trilha& outra);
    virtual ~Trilha() = default;

    // Moves every note by n semitones (notes on the drum channel stay).
    virtual void transpor(int n);
    virtual void setNomeTrilha(const std::string& nome);
    virtual void setNumInstrumento(int numInstrumento);
    virtual void setInstanteInicio(Instante instante);
    // A copy of this track, of its own dynamic type.
    virtual std::unique_ptr<Trilha> clonar() const;
    // Copies everything but the solo, which the playback assembly lays over each track anew.
    virtual Trilha& operator=(const Trilha& outra);
    virtual bool operator==(const Trilha& outra) const { return id_ == outra.id_; }
    virtual bool operator!=(const Trilha& outra) const { return id_ != outra.id_; }
    // Tracks have no order.
    virtual bool operator<(const Trilha&) const { return false; }

    // Appends the event, which the track takes over; a null event is an IllegalArgumentException.
    void addEvento(std::unique_ptr<EventoSequenciamentoMidi> evento);
    ColecaoPtr<EventoSequenciamentoMidi>& getEventos() { return eventos_; }
    const ColecaoPtr<EventoSequenciamentoMidi>& getEventos() const { return eventos_; }

    int32_t getId() const { return id_; }
    void setId(int32_t id) { id_ = id; }
    std::string getNomeTrilha() const { return nomeTrilha_; }
    int32_t getNumInstrumento() const { return numInstrumento_; }
    std::string getNomeInstrumento() const { return nomeInstrumento_; }
    void setNomeInstrumento(const std::string& nome) { nomeInstrumento_ = nome; }
    Instante getInstanteInicio() const { return instanteInicio_; }
    int32_t getCanal() const { return canal_; }
    void setCanal(int32_t canal) { canal_ = canal; }
    int32_t getVolume() const { return volume_; }
    void setVolume(int32_t volume) { volume_ = volume; }
    const ColecaoEventoSolo& getSolo() const { return solo_; }
    // Replaces the solo by a copy of solo.
    void setSolo(const ColecaoEventoSolo& solo) { solo_ = solo; }
    bool isBateria() const { return bateria_; }
    // Marks a percussion track; the MIDI import is the only one that does.
    void setBateria() { bateria_ = true; }

private:
    int32_t id_;
    ColecaoPtr<EventoSequenciamentoMidi> eventos_;
    ColecaoEventoSolo solo_;
    std::string nomeTrilha_;
    int32_t numInstrumento_ = 0;
    std::string nomeInstrumento_;
    Instante instanteInicio_{1};
    int32_t canal_ = 0;
    int32_t volume_ = 0;
    bool bateria_ = false;
};
