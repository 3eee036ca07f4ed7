/*
 * Wraps a QTimer whose time-outs run Fire, which calls OnTimer when one is set.
 */
#include "platform/Timer.h"

#include <QTimer>

namespace plat {

struct Timer::Impl {
    QTimer timer;
};

Timer::Timer(int intervalMs, bool enabled, Accuracy accuracy)
    : impl_(std::make_unique<Impl>()), interval_(intervalMs), enabled_(false), accuracy_(accuracy) {
    QObject::connect(&impl_->timer, &QTimer::timeout, [this] { Fire(); });
    impl_->timer.setTimerType(accuracy == Accuracy::Precise ? Qt::PreciseTimer : Qt::CoarseTimer);
    impl_->timer.setInterval(intervalMs);
    SetEnabled(enabled);
}

Timer::~Timer() {
    impl_->timer.stop();
}

void Timer::SetEnabled(bool on) {
    enabled_ = on;
    // An interval of 0 or less keeps the timer stopped while Enabled still reports true; a later
    // SetInterval with a positive value then starts it.
    if (on && interval_ > 0)
        impl_->timer.start(interval_);
    else
        impl_->timer.stop();
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    impl_->timer.setInterval(ms);
    // For an enabled timer this starts a full new interval from now.
    SetEnabled(enabled_);
}

int Timer::RemainingMs() const {
    return enabled_ ? impl_->timer.remainingTime() : -1;
}

void Timer::Fire() {
    if (OnTimer) OnTimer();
}

}  // namespace plat
