#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "converter/IEventoAcorde.h"
#include "converter/IEventoMIDI.h"
#include "converter/IInstrumento.h"
#include "converter/IMusicConverter.h"
#include "converter/IPadraoRitmico.h"
#include "converter/ITrilhaMIDI.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/InstrumentoCordas.h"
#include "instruments/Padrao.h"
#include "song/ColecaoEventoSolo.h"
#include "song/EventoSequenciamentoMidi.h"
#include "song/Instante.h"
#include "song/PeriodoInstante.h"
#include "song/Trilha.h"

// How the song-file loader turns interchange answers into the program's song elements and back.
// Ticks count 48 to a beat; a song position is a 1-based chord slot.
namespace ConversaoFretwyn {

inline constexpr int kTicksTempo = 48;

// Ticks 0 to 47 fall on position 1, 48 to 95 on 2, …
Instante instante(int ticks);
// The first tick of a position.
int ticks(Instante instante);

// The voicing of an interchange chord, its first string becoming the voicing's last, with at
// most numeroCordas strings (the instrument's: a diagram may carry more than the instrument
// has), a string with finger 6 not played. None when the voicing cannot be stored (a fret or
// finger beyond what a song file keeps).
std::optional<PosicaoHarmonicaInstrumentoCordas> posicao(const IEventoAcorde& acorde, int numeroCordas);

// A track's MIDI message on its channel: a note start for a note-on with a velocity, a note end
// for a note-off or a note-on with velocity 0, any other message as it is (a program change or a
// controller set to 0 included).
std::unique_ptr<EventoSequenciamentoMidi> eventoMidi(const IEventoMIDI& evento, int canal);

// A song track from an interchange track: name, program, its messages on its channel, volume
// kVolumeTrilha whatever the source says (the song's tracks start at one level).
inline constexpr int kVolumeTrilha = 70;
std::unique_ptr<Trilha> trilha(const ITrilhaMIDI& origem);
// An interchange view of a song track: each message with its kind (0x90 note on, 0x80 note off,
// 0xB0 controller 7 for a volume change, or the stored status without its channel).
std::unique_ptr<ITrilhaMIDI> trilhaMidi(const Trilha& trilha);

// Solo s of a source: its events with times from its first event, under the period from the
// first event's position to the last one's (-1 ends when there are too few events). With strings
// removed from the instrument (see instrumento), the notes on them are left out and the others
// move down by as many strings. A solo event that is neither a note start nor a note end is an
// IllegalArgumentException.
std::pair<PeriodoInstante, ColecaoEventoSolo> solo(const IMusicConverter& origem, int s, int cordasRemovidas = 0);

// How many of the instrument's lowest strings the program cannot hold (it holds six).
int cordasAlemDoMaximo(const IInstrumento* instrumento);

// An accompaniment pattern with its picking events; its bars are its length over the bar's
// length, rounded up (1 for a meter without beats).
Padrao padrao(const IPadraoRitmico& padrao);

// The instrument, standard when its name is exactly that of a built-in instrument of the manager,
// brought within what the program holds: 6 to 12 frets, and at most six strings (the highest).
InstrumentoCordas instrumento(const IInstrumento& instrumento, const GerenciadorInstrumentos& gerenciador);

// The right-hand finger of every string of a voicing: played strings from the lowest take 5, 1,
// 2, 3, 4, 0 in turn; on six strings or more the second string is skipped when the lowest took
// the thumb. -1 for a string not played and for a value outside 1 to 5.
std::vector<int> dedosMaoDireita(const PosicaoHarmonicaInstrumentoCordas& posicao);

} // namespace ConversaoFretwyn
