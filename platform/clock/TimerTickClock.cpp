/*
 * Drives the sequencer's tick clock from a Linux timerfd whose readability a QSocketNotifier
 * reports to aoDisparar, which reads the count of elapsed expiries and calls the handler once for
 * each. The descriptor and notifier exist only between open and close, so start does nothing until
 * open succeeds. start, stop and setPeriod re-arm or disarm the timer through armar and bump
 * geracao_, which aoDisparar compares to drop expiries of an earlier run.
 */
#include "platform/clock/TimerTickClock.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

// Registers a factory lambda with TickClock, so each clock it creates is a TimerTickClock.
void TimerTickClock::installFactory() {
    TickClock::installFactory([] { return std::make_unique<TimerTickClock>(); });
}

TimerTickClock::TimerTickClock() = default;

TimerTickClock::~TimerTickClock() {
    *vivo_ = false;
    close();
}

bool TimerTickClock::open() {
    if (isOpen()) {
        return true;
    }
    // CLOCK_MONOTONIC keeps ticks steady when the wall clock is changed; nonblocking makes a read
    // with no expiry fail instead of waiting.
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) {
        return false;
    }
    notificador_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    // The notifier is the connection's context object, so resetting it also ends the connection.
    QObject::connect(notificador_.get(), &QSocketNotifier::activated, notificador_.get(), [this] { aoDisparar(); });
    return true;
}

void TimerTickClock::close() {
    stop();
    // Dropped before the descriptor is closed so the notifier never watches a closed fd.
    notificador_.reset();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

void TimerTickClock::armar(int microsegundos) {
    itimerspec valor{};
    if (microsegundos > 0) {
        // Example: the default 10417 gives tv_sec 0 and tv_nsec 10417000; it_value equals the
        // interval, so the first tick comes one period after arming. Zero leaves valor all zero,
        // which disarms.
        valor.it_interval.tv_sec = microsegundos / 1000000;
        valor.it_interval.tv_nsec = static_cast<long>(microsegundos % 1000000) * 1000;
        valor.it_value = valor.it_interval;
    }
    // Setting the timer also forgets the expiries not read yet.
    timerfd_settime(fd_, 0, &valor, nullptr);
}

void TimerTickClock::start() {
    if (!isOpen() || rodando_) {
        return;
    }
    rodando_ = true;
    ++geracao_;
    armar(periodo_);
}

void TimerTickClock::stop() {
    if (!rodando_) {
        return;
    }
    rodando_ = false;
    ++geracao_;
    armar(0);
}

void TimerTickClock::setPeriod(int microsegundos) {
    // A period of zero would disarm the timer: the shortest tick is one microsecond.
    periodo_ = microsegundos < 1 ? 1 : microsegundos;
    if (rodando_) {
        ++geracao_;
        armar(periodo_);
    }
}

void TimerTickClock::aoDisparar() {
    uint64_t expiracoes = 0;
    // The read yields the 8-byte expiry count; a short or failed read delivers nothing.
    if (::read(fd_, &expiracoes, sizeof expiracoes) != static_cast<ssize_t>(sizeof expiracoes)) {
        return;
    }
    // Copies: the handler may replace itself or destroy this clock.
    std::shared_ptr<bool> vivo = vivo_;
    Handler handler = handler_;
    unsigned geracao = geracao_;
    for (uint64_t i = 0; i < expiracoes && handler; ++i) {
        handler();
        if (!*vivo || !rodando_ || geracao != geracao_) {
            return;
        }
    }
}
