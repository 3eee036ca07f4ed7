/*
 * Link time is a counter moved by readings and by unanswered waits, and the port hands out its
 * queued bytes from the front.
 */
#include "LinkInput.h"

namespace fuzz {

std::int64_t Virtual_Link_Clock::Now_ms() {
    return now_ms_ += 20;
}

bool Virtual_Link_Clock::Wait(int ms, const std::function<bool(int)>& wait) {
    if (wait(0)) return true;
    now_ms_ += ms > 0 ? ms : 0;
    return false;
}

bool Queued_Port::Configure(const plat::SerialSettings& s) {
    settings_ = s;
    return true;
}

int Queued_Port::Read(std::uint8_t* data, int n) {
    // An empty queue gives 0.
    int got = 0;
    for (; got < n && !queue_.empty(); ++got) {
        data[got] = queue_.front();
        queue_.pop_front();
    }
    return got;
}

}  // namespace fuzz
