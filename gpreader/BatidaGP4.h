#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gpreader/AcordeGP4.h"
#include "gpreader/EfeitoBatida.h"
#include "gpreader/MixTableChange.h"
#include "gpreader/NotaGP4.h"

// A beat of one track in one measure.
class BatidaGP4 {
public:
    // Bit i of the beat's string byte; bit 6 is the highest string, bit 0 a seventh string.
    static constexpr int kBitsCordas = 7;
    using Cordas = std::array<bool, kBitsCordas>;

    bool isVazia() const { return vazia_; }
    void setVazia(bool vazia) { vazia_ = vazia; }
    bool isPausa() const { return pausa_; }
    void setPausa(bool pausa) { pausa_ = pausa; }
    // -2 whole, -1 half, 0 quarter, 1 eighth ... 4 sixty-fourth.
    int8_t getDuracao() const { return duracao_; }
    void setDuracao(int8_t duracao) { duracao_ = duracao; }
    const std::vector<NotaGP4>& getNotas() const { return notas_; }
    std::vector<NotaGP4>& getNotas() { return notas_; }
    // Stores the notes and gives each its string (see the .cpp).
    void setNotas(std::vector<NotaGP4> notas);
    int getTupla() const { return tupla_; }
    void setTupla(int tupla) { tupla_ = tupla; }
    bool isPontuada() const { return pontuada_; }
    void setPontuada(bool pontuada) { pontuada_ = pontuada; }
    const EfeitoBatida& getEfeito() const { return efeito_; }
    void setEfeito(const EfeitoBatida& efeito) { efeito_ = efeito; }
    const MixTableChange& getMixTableChange() const { return mixTableChange_; }
    void setMixTableChange(const MixTableChange& mix) { mixTableChange_ = mix; }
    const std::string& getTexto() const { return texto_; }
    void setTexto(std::string texto) { texto_ = std::move(texto); }
    const AcordeGP4& getAcorde() const { return acorde_; }
    void setAcorde(const AcordeGP4& acorde) { acorde_ = acorde; }
    const Cordas& getCordas() const { return cordas_; }
    void setCordas(const Cordas& cordas) { cordas_ = cordas; }

private:
    bool vazia_ = false;
    bool pausa_ = false;
    int8_t duracao_ = 0;
    std::vector<NotaGP4> notas_;
    int tupla_ = 1;
    bool pontuada_ = false;
    EfeitoBatida efeito_;
    MixTableChange mixTableChange_;
    std::string texto_;
    AcordeGP4 acorde_;
    Cordas cordas_{};
};
