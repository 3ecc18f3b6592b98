#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A fretted string instrument as a plain value: name, description, strings, frets, the widest
// span of one chord shape, the General MIDI sound and the open note of each string.
class InstrumentoCordas {
public:
    // The limits an instrument of the base must keep: the fretboard, the solo rows and the chord
    // keys are laid out for 4 to 6 strings and at most 12 frets.
    static constexpr int32_t kMinCordas = 4;
    static constexpr int32_t kMaxCordas = 6;
    static constexpr int32_t kMinCasas = 6;
    static constexpr int32_t kMaxCasas = 12;
    static constexpr int32_t kMinDistancia = 1;

    InstrumentoCordas() = default;
    InstrumentoCordas(std::string nome, std::string descricao, int32_t numeroCordas, int32_t numeroCasas,
                      int32_t distancia, int32_t som, std::vector<int32_t> afinacao, bool padrao);
    InstrumentoCordas(const InstrumentoCordas& outro) = default;
    InstrumentoCordas& operator=(const InstrumentoCordas& outro) = default;

    // Name, strings, frets, span, sound and tuning; the description and the standard flag never count.
    bool operator==(const InstrumentoCordas& outro) const;
    bool operator!=(const InstrumentoCordas& outro) const { return !(*this == outro); }
    bool equals(const InstrumentoCordas& outro) const { return *this == outro; }
    // The instrument's shape: strings, frets, span and tuning, and the sound unless ignorarSom.
    bool isAfinacaoIgual(const InstrumentoCordas& outro, bool ignorarSom) const;

    // True when the instrument keeps the limits above and has one tuning note per string.
    bool isValido() const;

    std::string getName() const { return nome_; }
    void setNome(const std::string& nome) { nome_ = nome; }
    std::string getDescricao() const { return descricao_; }
    int32_t getNumeroCordas() const { return numeroCordas_; }
    int32_t getNumeroCasas() const { return numeroCasas_; }
    int32_t getDistancia() const { return distancia_; }
    int32_t getSom() const { return som_; }
    // Entry i is the MIDI note of open string i.
    const std::vector<int32_t>& getAfinacao() const { return afinacao_; }
    // Marks the instrument as having the standard guitar's shape; only assignment clears it.
    bool isPadrao() const { return padrao_; }
    void setPadrao() { padrao_ = true; }

private:
    std::string nome_;
    std::string descricao_;
    int32_t numeroCordas_ = 0;
    int32_t numeroCasas_ = 0;
    int32_t distancia_ = 0;
    int32_t som_ = -1;
    std::vector<int32_t> afinacao_;
    bool padrao_ = false;
};
