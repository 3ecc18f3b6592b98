#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chords/PosicaoHarmonica.h"
#include "foundation/Sequencia.h"
#include "foundation/SequenciaPtr.h"
#include "instruments/Padrao.h"
#include "song/ColecaoEventoSolo.h"
#include "song/EventoMarcacaoLetra.h"
#include "song/Instante.h"
#include "song/MusicaMidi.h"
#include "song/PeriodoInstante.h"

// Everything a song file stores of a song, as plain parts: what the writer writes and the reader
// hands back, so that the file's layout does not depend on how the song document observes itself.
struct ConteudoMusica {
    std::string nome;
    std::string autor;
    std::string interprete;
    std::string comentario;
    std::string copyright;
    std::string tonalidade = "C";
    int32_t batidasCompasso = 4;
    int32_t acordesCompasso = 4;
    int32_t volumeMusica = 100;
    // The lyrics line by line: chord lines at even and lyric lines at odd positions.
    std::vector<std::string> linhasLetra;
    int32_t instanteFim = 0;
    SequenciaPtr<PosicaoHarmonica, Instante> acordes;
    Sequencia<Padrao, Instante> padroes;
    // A file without tempo items reads as 120 beats per minute at slot 1.
    Sequencia<int, Instante> andamentos;
    MusicaMidi midi;
    std::vector<EventoMarcacaoLetra> marcacoes;
    Sequencia<ColecaoEventoSolo, PeriodoInstante> solos;
};
