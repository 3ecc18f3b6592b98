/*
 * Turns playback events into short texts for test expectations. Each text is a prefix for the
 * event's kind, then "@" and the event's instant. tipo tries each concrete event class in turn
 * with dynamic_cast and formats that class's own fields. An event of any other kind gets "?", so
 * every text still ends in "@tick".
 */
#include "TextoEvento.h"

#include "playback/VisualChordEvent.h"
#include "song/EventoAcorde.h"
#include "song/EventoAndamento.h"
#include "song/EventoDedilhado.h"
#include "song/EventoGenericoMidi.h"
#include "song/EventoMarcacaoLetra.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"
#include "song/EventoVolumeMidi.h"

namespace {

std::string num(int v) {
    return std::to_string(v);
}

std::string tipo(const Evento& e) {
    // The first cast that succeeds decides the text, so the order of these checks matters wherever
    // one event class derives from another.
    if (const auto* v = dynamic_cast<const VisualChordEvent*>(&e)) {
        return "visual " + v->getNome();
    }
    if (const auto* a = dynamic_cast<const EventoAcorde*>(&e)) {
        return "acorde " + a->getNome();
    }
    if (const auto* a = dynamic_cast<const EventoAndamento*>(&e)) {
        return "andamento " + num(a->getAndamento());
    }
    if (const auto* d = dynamic_cast<const EventoDedilhado*>(&e)) {
        // The prefix shows whether the pattern row starts or ends. For example, row 5 starting at
        // tick 0 gives "dedo+5@0".
        return (d->isInicio() ? "dedo+" : "dedo-") + num(d->getLinha());
    }
    if (const auto* s = dynamic_cast<const EventoSoloOn*>(&e)) {
        return "soloOn " + num(s->getCasa()) + "/" + num(s->getCorda());
    }
    if (const auto* s = dynamic_cast<const EventoSoloOff*>(&e)) {
        return "soloOff " + num(s->getCasa()) + "/" + num(s->getCorda());
    }
    if (const auto* m = dynamic_cast<const EventoMarcacaoLetra*>(&e)) {
        return "silaba " + num(m->getInicio());
    }
    if (const auto* n = dynamic_cast<const EventoNoteOnMidi*>(&e)) {
        return "noteOn " + num(n->getCanal()) + ":" + num(n->getFrequencia());
    }
    if (const auto* n = dynamic_cast<const EventoNoteOffMidi*>(&e)) {
        return "noteOff " + num(n->getCanal()) + ":" + num(n->getFrequencia());
    }
    if (const auto* v = dynamic_cast<const EventoVolumeMidi*>(&e)) {
        return "volume " + num(v->getCanal()) + ":" + num(v->getVolume());
    }
    if (const auto* g = dynamic_cast<const EventoGenericoMidi*>(&e)) {
        return "generico " + num(g->getCanal()) + ":" + num(g->getStatus());
    }
    // This covers any event kind not listed above, including a plain Evento.
    return "?";
}

} // namespace

std::string TextoEvento::descrever(const Evento& evento) {
    // For example, a tempo event with tempo 100 at instant 0 gives "andamento 100" + "@" + "0",
    // which is "andamento 100@0".
    return tipo(evento) + "@" + num(evento.getInstante());
}

// Gives one text per event, in the input order. Each pointer is dereferenced, so none may be null.
std::vector<std::string> TextoEvento::descrever(const std::vector<Evento*>& eventos) {
    std::vector<std::string> textos;
    for (const Evento* e : eventos) {
        textos.push_back(descrever(*e));
    }
    return textos;
}
