// A positioner of a radiometer reached over the network moves by several exchanges in a row: the
// command, then the axis state polled until the axis has arrived. Each axis of each slot has a
// thread of its own for these sequences, so that the diagnostics window stays free. The sequence
// is the same for every axis; an axis gives how it begins, how its state is polled and when it
// rests. A sequence ends at arrival or at its time-out: an axis that never reports its arrival
// costs a message, not a thread polling for ever.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/Sync.h"
#include "platform/Thread.h"
#include "tcp/EthernetCom.h"

class TEtherCombine : public plat::Thread {
  public:
    // How long a sequence polls for the arrival at most (milliseconds of the link's clock).
    static constexpr int Default_Poll_Limit_Ms = 120000;
    // The time-out of the arrival poll, for the sequences of every axis and slot.
    static std::atomic<int> Poll_Limit_Ms;
    // The pause between two polls: the radiometer PC is not kept busy by one waiting axis.
    static constexpr int Poll_Pause_Ms = 100;

    ~TEtherCombine() override;
    void WakeForTerminate() override;

    const std::int32_t Slot;
    std::string Status_Text;
    // Signalled while no sequence runs; the result of the last one: the axis reported arrival.
    plat::Event hSequenceIdle{true, true};
    std::atomic<bool> Arrived{false};

    // Asks for a sequence of the mode (with its target where the mode has one); a request while
    // a sequence runs is carried out after it, with the mode current then.
    void Request(std::uint8_t mode, float target);

  protected:
    TEtherCombine(int slot, const char* name);
    // The axis: whether it knows the mode, the exchanges that start the sequence (ending with
    // the first state poll), one poll of its state, whether the state last received shows the
    // arrival, and what the window is told at the end.
    virtual bool Knows(std::uint8_t mode) const = 0;
    virtual void Begin(std::uint8_t mode, float target) = 0;
    virtual bool Poll(bool wait) = 0;
    virtual bool At_Rest() const = 0;
    virtual void Finish(bool arrived) = 0;
    // The time-out text for the status bar.
    std::string Time_Out_Text(const char* axis) const;

    void Execute() override;

  private:
    bool Run(std::uint8_t mode, float target);

    plat::Event hCombine{false, false};
    std::atomic<std::uint8_t> mode_{0};
    std::atomic<float> target_{0};
};

// The per-slot threads of one axis: made on first use, ended with the slot's link.
template <class T>
class Combine_Slots {
  public:
    // Starts a sequence on the slot's thread; nothing without the slot's link, which alone could
    // carry it.
    static void Start(int slot, std::uint8_t mode, float target) {
        if (!ETHCOM.Started(slot)) return;
        std::lock_guard<std::mutex> guard(lock_);
        if (!threads_[slot]) {
            threads_[slot] = std::make_unique<T>(true, slot);
            threads_[slot]->Start();
        }
        threads_[slot]->Request(mode, target);
    }
    static T* Of(int slot) {
        if (slot != 0 && slot != 1) return nullptr;
        std::lock_guard<std::mutex> guard(lock_);
        return threads_[slot].get();
    }
    // Asked before the link stops, joined after it, so that a wait of the sequence on the link
    // is released by the link's end.
    static void Request_Stop(int slot) {
        if (T* t = Of(slot)) t->Terminate();
    }
    static void Join(int slot) {
        if (slot != 0 && slot != 1) return;
        std::unique_ptr<T> t;
        {
            std::lock_guard<std::mutex> guard(lock_);
            t = std::move(threads_[slot]);
        }
        if (!t) return;
        t->Terminate();
        t->WaitFor();
    }

  private:
    static inline std::mutex lock_;
    static inline std::unique_ptr<T> threads_[2];
};
