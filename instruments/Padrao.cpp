/*
 * Implements the pattern's deep copy and its rescaling. setNumeroTempos multiplies every event
 * tick, chord time and the length by one factor, through escalar, which truncates and clamps each
 * product. ajustarDuracao derives the beat count from bars and meter and hands it to
 * setNumeroTempos.
 */
#include "instruments/Padrao.h"

#include <cmath>

#include "foundation/DException.h"

namespace {

// value * fator truncated toward zero, kept inside the int range.
int32_t escalar(int32_t valor, double fator) {
    // Truncation goes toward zero on both signs: 96 * 1.5 gives 144, and -7 * 0.5 gives -3.
    const double produto = std::trunc(static_cast<double>(valor) * fator);
    // The product is clamped before the cast, because converting an out-of-range double to int32_t
    // is undefined.
    if (produto >= static_cast<double>(INT32_MAX)) {
        return INT32_MAX;
    }
    if (produto <= static_cast<double>(INT32_MIN)) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(produto);
}

} // namespace

Padrao::Padrao() = default;

// The members are default-initialised first and then overwritten by operator=, so copying shares
// its rules.
Padrao::Padrao(const Padrao& outro) { *this = outro; }

Padrao::Padrao(std::string nomeRitmo, std::string nome, int32_t peso, int32_t duracaoTicks, int32_t numCompassos,
               Compasso compasso, std::vector<int32_t> temposAcordes, const ColecaoPtr<Evento>& eventos,
               bool origem)
    : nomeRitmo_(std::move(nomeRitmo)), nome_(std::move(nome)), peso_(peso), compasso_(compasso),
      numCompassos_(numCompassos), duracaoTicks_(duracaoTicks), temposAcordes_(std::move(temposAcordes)),
      eventos_(eventos), origem_(origem) {}

// Weight, chord times and origin keep their defaults: 0, a single chord time at tick 0, and false.
Padrao::Padrao(std::string nomeRitmo, std::string nome, int32_t duracaoTicks, int32_t numCompassos,
               const ColecaoPtr<Evento>& eventos, Compasso compasso)
    : nomeRitmo_(std::move(nomeRitmo)), nome_(std::move(nome)), compasso_(compasso), numCompassos_(numCompassos),
      duracaoTicks_(duracaoTicks), eventos_(eventos) {}

Padrao& Padrao::operator=(const Padrao& outro) {
    if (this != &outro) {
        // The events are copied first: if that fails, this pattern is left as it was.
        ColecaoPtr<Evento> eventos(outro.eventos_);
        std::vector<int32_t> tempos(outro.temposAcordes_);
        nomeRitmo_ = outro.nomeRitmo_;
        nome_ = outro.nome_;
        peso_ = outro.peso_;
        compasso_ = outro.compasso_;
        numCompassos_ = outro.numCompassos_;
        duracaoTicks_ = outro.duracaoTicks_;
        temposAcordes_ = std::move(tempos);
        eventos_ = std::move(eventos);
        origem_ = outro.origem_;
    }
    return *this;
}

bool Padrao::operator==(const Padrao& outro) const {
    // Only the number of chord times is compared, so two patterns whose chord times differ only in
    // value are equal.
    return nomeRitmo_ == outro.nomeRitmo_ && peso_ == outro.peso_ && duracaoTicks_ == outro.duracaoTicks_ &&
           numCompassos_ == outro.numCompassos_ && compasso_ == outro.compasso_ &&
           temposAcordes_.size() == outro.temposAcordes_.size() && eventos_ == outro.eventos_;
}

int32_t Padrao::getTimeAcordeAt(int i) const {
    if (i < 0 || i >= getNumeroTemposAcordes()) {
        throw OutOfBoundsException("Indice inv\xE1lido", i, "Padrao", "getTimeAcordeAt(int)");
    }
    return temposAcordes_[static_cast<size_t>(i)];
}

void Padrao::setNumeroTempos(int numeroTempos) {
    const int32_t tempos = getNumeroTempos();
    // A pattern under 48 ticks has 0 whole beats, and a factor against 0 would divide by zero.
    if (tempos <= 0 || numeroTempos <= 0) {
        return;
    }
    // Example: 192 ticks is 4 beats; setNumeroTempos(3) gives 0.75, so an event at 100 moves to 75
    // and the length becomes 144.
    const double fator = static_cast<double>(numeroTempos) / static_cast<double>(tempos);
    // The current beats come from duracaoTicks_ / 48 truncated, so a 200-tick pattern asked for 4
    // beats counts as already fitting and is left at 200.
    if (fator == 1.0) {
        return;
    }
    for (int i = 0; i < eventos_.size(); ++i) {
        Evento* evento = eventos_.getElement(i);
        evento->setInstante(escalar(evento->getInstante(), fator));
    }
    for (int32_t& tempo : temposAcordes_) {
        tempo = escalar(tempo, fator);
    }
    // The length is scaled like the events, not set to numeroTempos * 48: 200 ticks taken to 3
    // beats becomes 150.
    duracaoTicks_ = escalar(duracaoTicks_, fator);
}

void Padrao::ajustarDuracao() {
    // 64-bit product: a pattern built with absurd bars and meter must not overflow here.
    const int64_t tempos = static_cast<int64_t>(numCompassos_) * compasso_.first;
    // Example: 2 bars of a meter with 4 as its first number give 8 beats; a zero or negative
    // product leaves the pattern unchanged.
    if (tempos > 0 && tempos <= INT32_MAX) {
        setNumeroTempos(static_cast<int>(tempos));
    }
}
