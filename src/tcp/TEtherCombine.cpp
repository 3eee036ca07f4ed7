/*
 * Runs one axis's sequences on a thread of its own that sleeps on hCombine. Request stores mode
 * and target and sets that event; Execute wakes, lets Run send the command through Begin and poll
 * until At_Rest or the time limit, then passes the result to Finish. The stored mode and target
 * are a single pair, so of several requests made during one sequence the last replaces the others.
 */
#include "tcp/TEtherCombine.h"

#include "base/TextFormat.h"
#include "link/LinkClock.h"
#include "link/Radiometer.h"

std::atomic<int> TEtherCombine::Poll_Limit_Ms{TEtherCombine::Default_Poll_Limit_Ms};

namespace {
LinkClock& Clock() {
    return *RAD.Link_Clock.load();
}
}  // namespace

TEtherCombine::TEtherCombine(int slot, const char* name) : Slot(slot) {
    SetName(name);
}

TEtherCombine::~TEtherCombine() {
    // Woken before the base class joins it: an idle thread waits on its start event.
    if (Started()) {
        Terminate();
        WaitFor();
    }
}

void TEtherCombine::WakeForTerminate() {
    hCombine.Set();
}

void TEtherCombine::Request(std::uint8_t mode, float target) {
    hSequenceIdle.Reset();
    mode_ = mode;
    target_ = target;
    hCombine.Set();
}

void TEtherCombine::Execute() {
    while (!Terminated()) {
        hCombine.Wait();
        if (Terminated()) break;
        const std::uint8_t mode = mode_;
        if (Knows(mode)) {
            const bool arrived = Run(mode, target_);
            Arrived = arrived;
            if (!Terminated()) Finish(arrived);
        }
        hSequenceIdle.Set();
    }
    // Leaving by the break skips the Set inside the loop; without this one a waiter on
    // hSequenceIdle would hang after termination.
    hSequenceIdle.Set();
}

bool TEtherCombine::Run(std::uint8_t mode, float target) {
    if (!ETHCOM.Started(Slot)) return false;
    const std::int64_t start = Clock().Now_ms();
    // Read once, so a changed limit applies from the next sequence; the time Begin takes counts
    // against it.
    const int limit = Poll_Limit_Ms;
    Begin(mode, target);
    // A failed poll keeps the state last received: the loop goes on until arrival or time-out.
    bool arrived = At_Rest();
    while (!arrived && !Terminated() && Clock().Now_ms() - start < limit) {
        Poll(true);
        arrived = At_Rest();
        if (!arrived) Clock().Pause(Poll_Pause_Ms);
    }
    if (!Terminated()) Poll(false);
    return arrived;
}

std::string TEtherCombine::Time_Out_Text(const char* axis) const {
    return Sprintf("%s %s positioner: no arrival reported within %d s!", Slot == 0 ? "Master" : "Slave", axis,
                   Poll_Limit_Ms.load() / 1000);
}
