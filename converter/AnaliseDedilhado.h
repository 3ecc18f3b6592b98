#pragma once

#include <memory>
#include <string>
#include <vector>

#include "converter/SequenciaED.h"
#include "gpreader/MusicaGP4.h"
#include "gpreader/NotaGP4.h"

// The picking analysis of a track: its notes, their right-hand fingers, and the runs of notes that
// repeat (same finger, position value and duration), written one per line as fingers. The
// conversion of a file does not run it.
namespace AnaliseDedilhado {

// Copies of the notes of the track's played beats, in order, each with its position value: the
// running sum of the duration codes of the beats before it in the track. A track index outside
// the song gives no notes.
std::vector<NotaGP4> coletarNotas(const MusicaGP4& musica, int trilha);

// Gives the notes their right-hand fingers.
void aplicarDedilhadoMaoDireita(std::vector<NotaGP4>& notas);

// One element per note (finger, position value, duration), weighted 50 each, under the keys 0, 1, …
std::unique_ptr<SequenciaED> criarSequenciaElementos(const std::vector<NotaGP4>& notas);

// Finds the repeated runs of the notes and writes them to arquivo, one line of fingers each
// (the detection's own log, "Debug.txt" in the current folder unless told otherwise). n is handed
// to the comparison, which does not read it. Returns the text written; a file that cannot be
// written raises PermissionDeniedException.
std::string detectarPadroes(const std::vector<NotaGP4>& notas, int n, const std::string& arquivo = "Debug.txt");

} // namespace AnaliseDedilhado
