#pragma once

#include <string>
#include <vector>

#include "foundation/NotificadorProprio.h"
#include "song/Letra.h"

// The lyrics a song holds. Line edits (setting, splitting, joining, inserting) report change
// kind 3; removing lines and replacing the marks report 2. Setting a line to the text it already
// has reports nothing. An edit that raises reports nothing for itself.
class LetraNotify : public Letra, public NotificadorProprio {
public:
    static constexpr unsigned char ALTERACAO_CONTEUDO = 2;
    static constexpr unsigned char ALTERACAO_LETRA = 3;

    LetraNotify() = default;
    LetraNotify(const LetraNotify& outra) = default;
    explicit LetraNotify(const Letra& outra) : Letra(outra) {}
    LetraNotify& operator=(const LetraNotify& outra) = default;
    using Letra::operator=;
    ~LetraNotify() override = default;

    void setLinha(int i, std::string texto) override;
    void setLinhaAcordes(int k, std::string texto) override;
    void inserirLinhas(int i) override;
    void removerLinha(int i) override;
    void quebrarLinha(int i, int coluna) override;
    void juntarLinhas(int i) override;
    // Gives the lyric lines the given marks (distribuirMarcacoes), then reports 2.
    void setMarcacoes(std::vector<EventoMarcacaoLetra> marcacoes);
};
