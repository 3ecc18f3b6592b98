#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "chords/PosicaoHarmonica.h"
#include "instruments/Padrao.h"
#include "song/ColecaoEventoSolo.h"
#include "song/Instante.h"
#include "song/PeriodoInstante.h"

class Musica;

// One copied chord slot: what the song had at that slot. Each content is the clipboard's own
// copy, absent (null) when the slot had none.
struct ItemCopia {
    Instante instante;
    // The period the solo had in the song, when this item holds it.
    PeriodoInstante periodoSolo;
    std::unique_ptr<PosicaoHarmonica> acorde;
    std::unique_ptr<Padrao> padrao;
    std::unique_ptr<int32_t> andamento;
    std::unique_ptr<ColecaoEventoSolo> solo;
};

// The song clipboard of the rhythm grid: for every slot of the copied range, the chord, pattern
// and tempo that start there and the solo the range reaches. It keeps its own copies, so it
// survives edits of the song and the opening of another one.
class AreaTransferenciaMusica {
public:
    static AreaTransferenciaMusica& getInstance();

    AreaTransferenciaMusica() = default;
    AreaTransferenciaMusica(const AreaTransferenciaMusica&) = delete;
    AreaTransferenciaMusica& operator=(const AreaTransferenciaMusica&) = delete;

    // Replaces the clipboard by the slots inicio .. fim of the song (given either way round).
    void copiar(const Musica& musica, Instante inicio, Instante fim);
    // Copies the range, removes it from the song (never the tempo and pattern at slot 1) and
    // closes the gap.
    void recortar(Musica& musica, Instante inicio, Instante fim);
    // Opens a gap of the clipboard's length at t and writes the clipboard into it.
    void colar(Musica& musica, Instante t);
    // Writes the clipboard over inicio .. fim slot by slot, moving nothing; only as many slots as
    // both the range and the clipboard have.
    void colarIntervalo(Musica& musica, Instante inicio, Instante fim);

    bool temConteudo() const { return !itens.empty(); }
    int getTamanho() const { return itens.empty() ? 0 : tamanho; }
    Instante getInicio() const { return inicio; }
    Instante getFim() const { return fim; }

    // Discards the items and prepares one empty item per slot of inicio .. fim.
    void iniciarCopia(Instante inicio, Instante fim);
    // -1 when no item is of that slot.
    int getIndiceItem(Instante instante) const;
    const ItemCopia& getItem(int indice) const { return *itens.at(static_cast<size_t>(indice)); }
    // Each stores a copy in the item of the slot; std::runtime_error when there is none.
    void copiarAcorde(Instante instante, const PosicaoHarmonica& acorde);
    void copiarPadrao(Instante instante, const Padrao& padrao);
    void copiarAndamento(Instante instante, int32_t andamento);
    void copiarSolo(Instante instante, const ColecaoEventoSolo& solo, PeriodoInstante periodo);

    // Shifts the given song's content from de on by n slots.
    void deslocarConteudo(Musica& musica, Instante de, int n, bool incluirAndamentoInicial,
                          bool incluirPadraoInicial);

private:
    ItemCopia& itemDe(Instante instante, const char* metodo);

    std::vector<std::unique_ptr<ItemCopia>> itens;
    int32_t tamanho = 0;
    Instante inicio;
    Instante fim;
};
