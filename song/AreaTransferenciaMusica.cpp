/*
 * Holds the song clipboard as a process-wide object that is never deleted. iniciarCopia lays out
 * one empty item per slot; copiar fills a separate clipboard with each slot's chord, pattern and
 * tempo and each solo the range reaches, then takes its items. recortar copies, removes the range
 * and shifts later content back; colar shifts content forward by the clipboard's length and writes
 * the items with colarIntervalo. Tempo and pattern at slot 1 are handled apart.
 */
#include "song/AreaTransferenciaMusica.h"

#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/Clonagem.h"
#include "song/BuscaSolo.h"
#include "song/GerenciadorMusica.h"
#include "song/Musica.h"

AreaTransferenciaMusica& AreaTransferenciaMusica::getInstance() {
    static AreaTransferenciaMusica* instancia = new AreaTransferenciaMusica();
    return *instancia;
}

void AreaTransferenciaMusica::iniciarCopia(Instante de, Instante ate) {
    itens.clear();
    // The range is inclusive: slots 5..8 give 4 items.
    tamanho = ate - de + 1;
    inicio = de;
    fim = ate;
    for (Instante t = de; t <= ate; t = t + 1) {
        auto item = std::make_unique<ItemCopia>();
        item->instante = t;
        itens.push_back(std::move(item));
    }
}

int AreaTransferenciaMusica::getIndiceItem(Instante instante) const {
    for (size_t i = 0; i < itens.size(); ++i) {
        if (itens[i]->instante == instante) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ItemCopia& AreaTransferenciaMusica::itemDe(Instante instante, const char* metodo) {
    const int i = getIndiceItem(instante);
    // Writing to a slot outside the prepared range throws, naming the calling method.
    if (i == -1) {
        throw std::runtime_error(std::string("AreaTransferenciaMusica.") + metodo +
                                 ": O instante n\xE3o est\xE1 na sele\xE7\xE3o");
    }
    return *itens[static_cast<size_t>(i)];
}

void AreaTransferenciaMusica::copiarAcorde(Instante instante, const PosicaoHarmonica& acorde) {
    ItemCopia& item = itemDe(instante, "copiarAcorde(Instante,Acorde)");
    item.acorde = Clonagem::copiar(acorde);
}

void AreaTransferenciaMusica::copiarPadrao(Instante instante, const Padrao& padrao) {
    ItemCopia& item = itemDe(instante, "copiarPadrao(Instante,Padrao)");
    item.padrao = std::make_unique<Padrao>(padrao);
}

void AreaTransferenciaMusica::copiarAndamento(Instante instante, int32_t andamento) {
    ItemCopia& item = itemDe(instante, "copiarAndamento(Instante,int)");
    item.andamento = std::make_unique<int32_t>(andamento);
}

void AreaTransferenciaMusica::copiarSolo(Instante instante, const ColecaoEventoSolo& solo, PeriodoInstante periodo) {
    ItemCopia& item = itemDe(instante, "copiarSolo(Instante,ColecaoEventoSolo)");
    item.solo = std::make_unique<ColecaoEventoSolo>(solo);
    item.periodoSolo = periodo;
}

void AreaTransferenciaMusica::copiar(const Musica& musica, Instante de, Instante ate) {
    if (ate < de) {
        std::swap(de, ate);
    }
    // Built aside first, so a failure while copying leaves the previous content.
    AreaTransferenciaMusica nova;
    nova.iniciarCopia(de, ate);
    const auto& acordes = musica.getSequenciaAcordes();
    const auto& padroes = musica.getSequenciaPadroes();
    const auto& andamentos = musica.getSequenciaAndamentos();
    const auto& solos = musica.getSequenciaSolos();
    std::set<int> solosCopiados;
    for (Instante t = de; t <= ate; t = t + 1) {
        if (acordes.existeIndexador(t)) {
            nova.copiarAcorde(t, *acordes.getElemento(t));
        }
        if (padroes.existeIndexador(t)) {
            nova.copiarPadrao(t, padroes.getElemento(t));
        }
        if (andamentos.existeIndexador(t)) {
            nova.copiarAndamento(t, andamentos.getElemento(t));
        }
        const int k = BuscaSolo::getIndiceSolo(solos, t);
        // insert reports true only the first time, so a solo spanning several slots is stored
        // once, at the first copied slot it reaches, with its full period: a solo over 3..10
        // copied with 5..8 lands in the item of slot 5.
        if (k != -1 && solosCopiados.insert(k).second) {
            nova.copiarSolo(t, solos.getElementoPosicao(k), solos.getIndexador(k));
        }
    }
    // Copy assignment is deleted, which also leaves no implicit move, so the fields are moved one
    // by one; the clipboard changes only after the whole copy succeeded.
    itens = std::move(nova.itens);
    tamanho = nova.tamanho;
    inicio = nova.inicio;
    fim = nova.fim;
}

void AreaTransferenciaMusica::recortar(Musica& musica, Instante de, Instante ate) {
    if (ate < de) {
        std::swap(de, ate);
    }
    copiar(musica, de, ate);
    GerenciadorMusica::removerIntervalo(musica, de, ate);
    // Shifts the content from ate + 1 by -tamanho, -4 when cutting 5..8, closing the gap.
    deslocarConteudo(musica, ate + 1, -tamanho, true, true);
}

void AreaTransferenciaMusica::colar(Musica& musica, Instante t) {
    if (!temConteudo()) {
        // An empty clipboard leaves the song untouched.
        return;
    }
    const ItemCopia& primeiro = *itens.front();
    bool incluirAndamentoInicial = primeiro.andamento != nullptr;
    bool incluirPadraoInicial = primeiro.padrao != nullptr;
    // When pasting at slot 1, a first tempo or pattern equal to the song's one there passes false
    // for that flag to the shift.
    if (t == Instante(1)) {
        const auto& andamentos = musica.getSequenciaAndamentos();
        if (primeiro.andamento && andamentos.existeIndexador(t) && andamentos.getElemento(t) == *primeiro.andamento) {
            incluirAndamentoInicial = false;
        }
        const auto& padroes = musica.getSequenciaPadroes();
        if (primeiro.padrao && padroes.existeIndexador(t) && padroes.getElemento(t) == *primeiro.padrao) {
            incluirPadraoInicial = false;
        }
    }
    deslocarConteudo(musica, t, tamanho, incluirAndamentoInicial, incluirPadraoInicial);
    // The items fill t .. t + tamanho - 1, e.g. 5..8 for 4 items pasted at 5.
    colarIntervalo(musica, t, t + (tamanho - 1));
}

void AreaTransferenciaMusica::colarIntervalo(Musica& musica, Instante de, Instante ate) {
    const Instante primeiroInstante(1);
    Instante t = de;
    // Stops at whichever ends first, the items or the range.
    for (size_t i = 0; i < itens.size() && t <= ate; ++i, t = t + 1) {
        const ItemCopia& item = *itens[i];
        if (item.acorde) {
            musica.getSequenciaAcordes().inserir(t, item.acorde.get());
        } else {
            musica.getSequenciaAcordes().remover(t);
        }
        if (item.solo) {
            const int duracao = item.periodoSolo.getFim() - item.periodoSolo.getInicio();
            // The solo starts at the paste slot with its copied length: period 3..10 in the item
            // pasted at 20 becomes 20..27. Solos are only added here, never removed.
            musica.getSequenciaSolos().inserir(PeriodoInstante(t, t + duracao), *item.solo);
        }
        if (item.padrao) {
            musica.getSequenciaPadroes().inserir(t, *item.padrao);
        } else if (t != primeiroInstante) {
            musica.getSequenciaPadroes().remover(t);
        }
        if (item.andamento) {
            musica.getSequenciaAndamentos().inserir(t, *item.andamento);
        } else if (t != primeiroInstante) {
            musica.getSequenciaAndamentos().remover(t);
        }
    }
}

void AreaTransferenciaMusica::deslocarConteudo(Musica& musica, Instante de, int n, bool incluirAndamentoInicial,
                                               bool incluirPadraoInicial) {
    // Forwards all arguments unchanged to GerenciadorMusica.
    GerenciadorMusica::deslocarConteudo(musica, de, n, incluirAndamentoInicial, incluirPadraoInicial);
}
