#pragma once

#include <cstdint>

#include "editors/IInformacaoAdicional.h"

// One note of an editor grid row: a range of ticks and the note's values. Copies share the values.
struct EventoEdicao {
    int32_t inicio = -1;
    int32_t fim = -1;
    InformacoesAdicionais informacoes;
    // Sounding in the editor's audition; for inserir, the choice of the open overlap test.
    bool tocando = false;

    // Same range and the very same values; tocando does not count.
    bool operator==(const EventoEdicao& outro) const {
        return inicio == outro.inicio && fim == outro.fim && informacoes == outro.informacoes;
    }
    // The cell that stands for no note.
    bool isVazio() const { return inicio == -1 && fim == -1 && informacoes.empty(); }
};
