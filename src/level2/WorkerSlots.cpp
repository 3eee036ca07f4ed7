/*
 * Counts free slots under a mutex, while a thread-local pointer lets a lender find its thread's
 * slot without being handed it.
 */
#include "level2/WorkerSlots.h"

namespace worker_slots {

namespace {
// The slots of the slot this thread holds.
thread_local Slots* gHeld = nullptr;
}  // namespace

void Slots::Take() {
    std::unique_lock<std::mutex> g(lock_);
    given_.wait(g, [this] { return free_ > 0; });
    --free_;
}

void Slots::Give() {
    {
        const std::lock_guard<std::mutex> g(lock_);
        ++free_;
    }
    given_.notify_one();
}

int Slots::Free() {
    const std::lock_guard<std::mutex> g(lock_);
    return free_;
}

// With one slot lent and taken by another thread, the count goes from 0 to -1, so the next Give
// frees no slot for a waiter.
void Slots::Take_Back() {
    const std::lock_guard<std::mutex> g(lock_);
    --free_;
}

Slot::Slot(Slots& slots) : slots_(slots) {
    slots_.Take();
    gHeld = &slots_;
}

Slot::~Slot() {
    gHeld = nullptr;
    slots_.Give();
}

Lent_While_Waiting::Lent_While_Waiting() : slots_(gHeld) {
    if (slots_) slots_->Give();
}

Lent_While_Waiting::~Lent_While_Waiting() {
    if (slots_) slots_->Take_Back();
}

}  // namespace worker_slots
