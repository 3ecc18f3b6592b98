/*
 * Gives every element name of a song file one constant, so the code that writes the XML tree and
 * the code that reads it match on the same text. The groups follow the document's sections: the
 * root, the configuration with the song's instrument and patterns, the information and properties,
 * the lyrics, the chord, pattern and tempo sequences, the MIDI tracks with their events, the
 * selections and the solos. Each constant is a string_view over a literal, so it lives for the
 * whole run and compares without allocating.
 */
#pragma once

#include <string_view>

// The element names of a song file, declared once for the writer and the reader. Names are
// compared byte for byte, so their spelling (including the capital V of VolumeTrilha) is the
// file's.
namespace TagsMusica {

// The root element, which wraps every section of the document.
inline constexpr std::string_view musica = "musica";

// Holds the instrument that was current when the song was saved and copies of the patterns the
// song uses, so a reader can offer them to bases that lack them.
inline constexpr std::string_view configuracoes = "configuracoes";
inline constexpr std::string_view instrumentoMusica = "instrumentoMusica";
// Pattern copies live here, apart from the pattern sequence, which names patterns by rhythm and
// pattern.
inline constexpr std::string_view padroesMusica = "padroesMusica";

inline constexpr std::string_view informacoes = "informacoes";
inline constexpr std::string_view nome = "nome";
inline constexpr std::string_view autor = "autor";
inline constexpr std::string_view interprete = "interprete";
inline constexpr std::string_view comentario = "comentario";
inline constexpr std::string_view copyright = "copyright";

inline constexpr std::string_view propriedades = "propriedades";
inline constexpr std::string_view tonalidade = "tonalidade";
inline constexpr std::string_view batidasCompasso = "batidasCompasso";
inline constexpr std::string_view acordesCompasso = "acordesCompasso";
inline constexpr std::string_view volumeMusica = "volumeMusica";

inline constexpr std::string_view letra = "letra";
// The slot where the song ends, which the limits keep at most LimitesMusica::kMaxInstante.
inline constexpr std::string_view instanteFim = "instanteFim";

inline constexpr std::string_view sequenciaAcordes = "sequenciaAcordes";
inline constexpr std::string_view instanteAcorde = "instanteAcorde";
inline constexpr std::string_view instante = "instante";
inline constexpr std::string_view acorde = "acorde";
inline constexpr std::string_view id = "id";

inline constexpr std::string_view sequenciaPadroes = "sequenciaPadroes";
inline constexpr std::string_view instantePadrao = "instantePadrao";
inline constexpr std::string_view ritmo = "ritmo";
inline constexpr std::string_view padrao = "padrao";

inline constexpr std::string_view sequenciaAndamentos = "sequenciaAndamentos";
inline constexpr std::string_view instanteAndamento = "instanteAndamento";
// A tempo in beats per minute, kept between LimitesMusica::kMinBpm and kMaxBpm (40 to 240).
inline constexpr std::string_view bpm = "bpm";

inline constexpr std::string_view midi = "midi";
inline constexpr std::string_view trilha = "trilha";
// Track ids come from a counter of the process that made the song, so two equal songs can carry
// different ids here; the conversion tests renumber tracks from 0 before they compare texts.
inline constexpr std::string_view idTrilha = "idTrilha";
inline constexpr std::string_view nomeTrilha = "nomeTrilha";
inline constexpr std::string_view nomeInstrumento = "nomeInstrumento";
inline constexpr std::string_view numInstrumento = "numInstrumento";
inline constexpr std::string_view canalTrilha = "canalTrilha";
inline constexpr std::string_view volumeTrilha = "VolumeTrilha";
inline constexpr std::string_view instanteInicio = "instanteInicio";
inline constexpr std::string_view colecaoEventos = "colecaoEventos";
inline constexpr std::string_view eventoNoteOn = "eventoNoteOn";
inline constexpr std::string_view eventoNoteOff = "eventoNoteOff";
inline constexpr std::string_view eventoVolume = "eventoVolume";
inline constexpr std::string_view eventoGenerico = "eventoGenerico";
// A track event's tick, at most LimitesMusica::kMaxTick (65,536 slots times 48 ticks).
inline constexpr std::string_view timeStamp = "timeStamp";
// A MIDI channel index, 0 to 15.
inline constexpr std::string_view canal = "canal";
inline constexpr std::string_view frequencia = "frequencia";
inline constexpr std::string_view volume = "volume";
// A MIDI status byte, between 0x80 and 0xFF; data1 and data2 are data bytes of at most 127.
inline constexpr std::string_view status = "status";
inline constexpr std::string_view data1 = "data1";
inline constexpr std::string_view data2 = "data2";

inline constexpr std::string_view selecoes = "selecoes";
inline constexpr std::string_view eventoSelecao = "eventoSelecao";
inline constexpr std::string_view instanteSel = "instanteSel";
inline constexpr std::string_view inicioSel = "inicioSel";
inline constexpr std::string_view tamanhoSel = "tamanhoSel";
inline constexpr std::string_view linhaSel = "linhaSel";

inline constexpr std::string_view sequenciaSolos = "sequenciaSolos";
inline constexpr std::string_view colSolo = "colSolo";
inline constexpr std::string_view instanteInicioSolo = "instanteInicioSolo";
inline constexpr std::string_view instanteFimSolo = "instanteFimSolo";
inline constexpr std::string_view soloOn = "soloOn";
inline constexpr std::string_view soloOff = "soloOff";
// A solo note's fret, 0 to 24, or -1 for none.
inline constexpr std::string_view casa = "casa";
// A solo note's string index, 0 to 5, or -1 for none.
inline constexpr std::string_view corda = "corda";
inline constexpr std::string_view time = "time";
// The left-hand finger, where 6 marks a string not played.
inline constexpr std::string_view dedo = "dedo";
// The intensity, where -1 means it was never set.
inline constexpr std::string_view inten = "inten";

} // namespace TagsMusica
