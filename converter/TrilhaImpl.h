/*
 * Holds one MIDI track's name, channel, program, volume and event list behind the ITrilhaMIDI
 * interface. Everything is fixed at construction, and each getter returns a stored value; the
 * event count and the indexed lookup go through ListaPtr over the stored list.
 */
#pragma once

#include <string>

#include "converter/ITrilhaMIDI.h"
#include "converter/ListaPtr.h"

// A MIDI track that owns its events.
class TrilhaImpl : public ITrilhaMIDI {
public:
    // The name and the events are moved into the members.
    TrilhaImpl(std::string nome, int canal, int programa, int volume, Eventos eventos)
        : nome_(std::move(nome)), canal_(canal), programa_(programa), volume_(volume),
          eventos_(std::move(eventos)) {}
    std::string getNome() const override { return nome_; }
    int getPrograma() const override { return programa_; }
    int getCanal() const override { return canal_; }
    int getQuantidadeEventos() const override { return ListaPtr::quantidade(eventos_); }
    const IEventoMIDI* getEvento(int indice) const override { return ListaPtr::elemento(eventos_, indice); }
    int getVolume() const override { return volume_; }
    const Eventos& getEventos() const override { return eventos_; }

private:
    std::string nome_;
    int canal_;
    int programa_;
    int volume_;
    Eventos eventos_;
};
