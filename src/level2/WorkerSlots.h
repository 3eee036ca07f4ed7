// The worker slots of a batch run: a thread takes a slot before it starts a base name and gives it
// back when the base name is done, so no more threads start work than the run has workers. A
// thread that waits for the disk to make a finished file durable lends its slot meanwhile: a
// thread that has samples to evaluate goes on with the next base name on that core, and the
// disk's last writes of one file overlap the work on the next. Back from the disk, a thread goes
// on at once without waiting for a slot (a lender never waits, so no slot holder can wait on
// it): for that while one more thread may compute than the run has workers.
#pragma once

#include <condition_variable>
#include <mutex>

namespace worker_slots {

class Slots {
  public:
    explicit Slots(int count) : free_(count) {}
    // Slots free now; below zero while lenders are back before a slot was given.
    int Free();

  private:
    friend class Slot;
    friend class Lent_While_Waiting;
    void Take();  // waits until a slot is free
    void Give();
    void Take_Back();  // a lender back from its wait: at once, free or not

    std::mutex lock_;
    std::condition_variable given_;
    int free_;
};

// One slot, held by the thread that made it (which waits for it) until it ends.
class Slot {
  public:
    explicit Slot(Slots& slots);
    ~Slot();
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

  private:
    Slots& slots_;
};

// While it exists, the slot the calling thread holds (if any) is lent to another thread.
class Lent_While_Waiting {
  public:
    Lent_While_Waiting();
    ~Lent_While_Waiting();
    Lent_While_Waiting(const Lent_While_Waiting&) = delete;
    Lent_While_Waiting& operator=(const Lent_While_Waiting&) = delete;

  private:
    Slots* slots_;
};

}  // namespace worker_slots
