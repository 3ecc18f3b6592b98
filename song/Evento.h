#pragma once

#include <compare>
#include <cstdint>
#include <memory>

// The base of every timed event: one time value (its unit depends on where the event lives:
// pattern ticks, playback ticks, MIDI ticks, ticks from a solo's start, a playback position)
// plus what the kind adds.
//
// Events are ordered by time and, at equal times, by one total tie-break of their kinds:
// chord changes first, then note ends of priority 0, then tempo changes, then the rest, where
// picking-note ends come before picking-note starts and louder starts before softer ones.
// Being a strict weak ordering, it is safe to sort with.
class Evento {
public:
    // Where an event stands among events of the same time; smaller comes first.
    struct Ordem {
        int32_t grupo = 0;
        int32_t fase = 0;
        int32_t desempate = 0;
        auto operator<=>(const Ordem&) const = default;
    };

    Evento() = default;
    explicit Evento(int32_t instante) : instante_(instante) {}
    Evento(const Evento&) = default;
    Evento& operator=(const Evento&) = default;
    virtual ~Evento() = default;

    // Kinds that compare their own fields do so through igual; the other kinds are equal to
    // any event of the same time.
    virtual bool operator==(const Evento& outro) const { return igual(outro); }
    virtual bool operator!=(const Evento& outro) const { return !igual(outro); }
    virtual bool operator<(const Evento& outro) const;
    // Copies the time alone.
    virtual void copiar(const Evento& outro) { instante_ = outro.instante_; }
    // A new copy of the whole object, of its own dynamic type.
    virtual std::unique_ptr<Evento> clonar() const { return std::make_unique<Evento>(*this); }
    // 0 for note ends, which sort before everything of priority 1 at their time.
    virtual int getPrioridade() const { return 1; }
    // This event's place among events of the same time.
    virtual Ordem getOrdem() const;

    int32_t getInstante() const { return instante_; }
    void setInstante(int32_t instante) { instante_ = instante; }

protected:
    virtual bool igual(const Evento& outro) const { return instante_ == outro.instante_; }

    static constexpr int32_t GRUPO_ACORDE = 0;
    static constexpr int32_t GRUPO_FIM_DE_NOTA = 1;
    static constexpr int32_t GRUPO_ANDAMENTO = 2;
    static constexpr int32_t GRUPO_DEMAIS = 3;
    // Inside the last group: picking ends, then picking starts, then every other kind.
    static constexpr int32_t FASE_FIM_DEDILHADO = 0;
    static constexpr int32_t FASE_INICIO_DEDILHADO = 1;
    static constexpr int32_t FASE_OUTROS = 2;

private:
    int32_t instante_ = 0;
};
