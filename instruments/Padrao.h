#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/ColecaoPtr.h"
#include "song/Evento.h"

// One right-hand figure of an accompaniment: its length in ticks (48 a beat), its meter and bars,
// the ticks at which chords apply, and the picking events (note starts and ends per row).
// A plain value: copies are deep, equality compares content, not the name.
class Padrao {
public:
    static constexpr int32_t kTicksPorTempo = 48;

    // The picking rows: the thumb's row and the three finger rows. A stored 0 is the thumb's row too.
    static constexpr int32_t kLinhaPolegar = 5;
    static constexpr int32_t kLinhaPolegarAntiga = 0;
    static constexpr int32_t kIntensidadeMaxima = 127;
    // Ticks, lengths and chord times of a pattern stay at or below this (over 20,000 beats), so that
    // rescaling and laying a pattern out on a song's timeline never overflow.
    static constexpr int32_t kMaxTicks = 1'000'000;

    using Compasso = std::pair<int32_t, int32_t>;

    Padrao();
    Padrao(const Padrao& outro);
    Padrao(std::string nomeRitmo, std::string nome, int32_t peso, int32_t duracaoTicks, int32_t numCompassos,
           Compasso compasso, std::vector<int32_t> temposAcordes, const ColecaoPtr<Evento>& eventos, bool origem);
    Padrao(std::string nomeRitmo, std::string nome, int32_t duracaoTicks, int32_t numCompassos,
           const ColecaoPtr<Evento>& eventos, Compasso compasso);
    ~Padrao() = default;

    Padrao& operator=(const Padrao& outro);
    // Rhythm name, weight, length, bars, meter, how many chord times (not their values) and the
    // events; the pattern's own name, the chord-time values and the origin flag do not count.
    bool operator==(const Padrao& outro) const;
    bool operator!=(const Padrao& outro) const { return !(*this == outro); }
    // Patterns have no order: a sort of patterns keeps whatever order it likes.
    bool operator<(const Padrao&) const { return false; }
    std::unique_ptr<Padrao> clone() const { return std::make_unique<Padrao>(*this); }
    std::unique_ptr<Padrao> clonar() const { return clone(); }

    std::string getNomeRitmo() const { return nomeRitmo_; }
    std::string getNome() const { return nome_; }
    void setNome(const std::string& nome) { nome_ = nome; }
    int32_t getPeso() const { return peso_; }
    Compasso getCompasso() const { return compasso_; }
    int32_t getNumCompassos() const { return numCompassos_; }
    int32_t getDuracaoTicks() const { return duracaoTicks_; }
    // Whole beats: a pattern shorter than a beat has none.
    int32_t getNumeroTempos() const { return duracaoTicks_ / kTicksPorTempo; }
    int32_t getNumeroTemposAcordes() const { return static_cast<int32_t>(temposAcordes_.size()); }
    std::vector<int32_t> getTemposAcordes() const { return temposAcordes_; }
    // OutOfBoundsException outside 0..getNumeroTemposAcordes()-1.
    int32_t getTimeAcordeAt(int i) const;
    // A deep copy.
    ColecaoPtr<Evento> getEventos() const { return eventos_; }
    // The events themselves, for reading without a copy.
    const ColecaoPtr<Evento>& eventos() const { return eventos_; }
    bool getOrigem() const { return origem_; }

    // Stretches or squeezes the pattern to numeroTempos beats: event ticks, chord times and the
    // length are multiplied by numeroTempos / current beats and truncated. A pattern shorter than a
    // beat has no factor, and no pattern can be made zero or fewer beats long: both leave it as it is.
    void setNumeroTempos(int numeroTempos);
    // Fits the pattern to its bars: numCompassos times the beats per bar.
    void ajustarDuracao();

private:
    std::string nomeRitmo_;
    std::string nome_;
    int32_t peso_ = 0;
    Compasso compasso_{0, 0};
    int32_t numCompassos_ = 1;
    int32_t duracaoTicks_ = 0;
    std::vector<int32_t> temposAcordes_{0};
    ColecaoPtr<Evento> eventos_;
    bool origem_ = false;
};
