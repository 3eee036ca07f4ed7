// The scheme that every live chart object shares between its producers and its display thread:
// a request byte whose bits producers and the main thread set and the display thread takes, an
// auto-reset wake event, and a manual-reset idle gate that the display thread keeps closed while
// it stores and draws one new sample. A producer waits at the open gate before it writes the next
// sample into the object, so no sample is overwritten while it is being stored and none is
// dropped: a slow display thread paces the level-2 thread instead.
//
// Every wait here has a time-out: the waits go in slices, a waiter that is asked to stop (program
// end) gives up instead of hanging, and a producer gives a hand-over up after a limit.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "link/InstrumentEvents.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

namespace live {

// Sets a request bit by one indivisible OR and wakes the display thread.
void Post_Request(std::uint8_t& flags, std::uint8_t bit, plat::Event& wake);
// Clears a request bit by one indivisible AND; true when it was set.
bool Take_Request(std::uint8_t& flags, std::uint8_t bit);

// Length of one wait slice (ms) of the gate and wake waits.
constexpr std::uint32_t Wait_Slice_Ms = 200;
// How long a producer waits at a display's idle gate before it gives that hand-over up (ms): a
// display that hangs must not stop the level-2 thread, and with it the acquisition.
constexpr std::uint32_t Gate_Limit_Ms = 10000;

// Hand-overs given up since the start because a display stayed busy beyond the limit.
std::atomic<std::int32_t>& Skipped_Hand_Overs();

// How a bounded wait ended.
enum class Wait_End { Set, Stopped, Timed_Out };
// Waits until the event is set, slice by slice, until stop() holds or limit_ms have passed. Waits
// longer than one slice are counted in *slow_waits (when given).
Wait_End Wait_Bounded(plat::Event& event, const std::function<bool()>& stop, std::uint32_t limit_ms,
                      std::atomic<std::int32_t>* slow_waits = nullptr);
// Waits until the gate is open as Wait_Bounded does, a time-out counted in Skipped_Hand_Overs.
// True when the gate was seen open.
bool Wait_For_Gate(plat::Event& gate, const std::function<bool()>& stop,
                   std::atomic<std::int32_t>* slow_waits = nullptr, std::uint32_t limit_ms = Gate_Limit_Ms);
// Waits at a display's idle gate and closes it for the hand-over that follows, so that the next
// one waits until the display has stored this sample. False when the hand-over is given up.
bool Hand_Over_Gate(plat::Event& gate, const std::function<bool()>& stop,
                    std::atomic<std::int32_t>* slow_waits = nullptr);
// Takes a product's bit out of a request word; true when it was set.
bool Take_Product_Bit(std::atomic<std::int32_t>& word, std::int32_t bit);

// The package's marks of a new file period and a new measurement travel with the sample they came
// with: the producer takes the product's marks at the hand-over, and the display acts on those it
// was handed, never on RAD's word, which the next package may already have marked again while
// the display still stores this sample (the sample would then open the next period's file).
constexpr std::uint8_t Carry_New_File = 0x01, Carry_Restart = 0x02;
// Producer side: moves the product's marks into the sample's request byte.
void Carry_Product_Marks(std::uint8_t& requests, std::int32_t bit);
// Display side: the requests handed with the sample, cleared.
std::uint8_t Take_Carried_Marks(std::uint8_t& requests);

// The display thread of a live chart object: waits for its wake event and serves the request
// bits in the scheme's order, each bit cleared before its step runs:
//   0x02 new sample (inside the closed idle gate), 0x01 panel redraw, 0x08 redraw from the
//   history, 0x04 re-layout (redraw, geometry, redraw).
// A bit set again while its step runs is served at the next wake. The object's own thread class
// fills in the steps; the geometry step runs before the requests of each wake, inside the
// new-sample step's own main-thread call for a class that reads it there.
class Live_Display_Thread : public plat::Thread {
  public:
    Live_Display_Thread(const std::string& name, std::uint8_t& flags, plat::Event& wake, plat::Event& gate,
                        int mirror_index);
    void WakeForTerminate() override;
    // Samples handed to the thread so far (new-sample steps run).
    std::atomic<std::int32_t> Steps_Run{0};

    // What the product's display uses from inside the steps it is handed (Product_Sample): its
    // work on the main thread, and the end of a sample it finishes there.
    using plat::Thread::Queue;
    using plat::Thread::Synchronize;
    // Called after every wake (also one with no request): lets a thread that must reach the
    // main thread give up when the program ends.
    bool Stopping() const { return Terminated(); }
    // Called by a New_Sample that handed the rest of its sample to the main thread without
    // waiting: the idle gate then stays closed (and the step uncounted) until End_Sample, which
    // that handed-over work calls last, so that no producer writes the next sample into the
    // object while the main thread still reads this one.
    void Defer_Sample_End() { deferred_ = true; }
    void End_Sample();

  protected:
    // Hands a step of the product's sample to its display, on this thread: the product stores,
    // what is drawn is the application's (a headless run draws nothing).
    void Display_Step(Product product, Sample_Step step, std::uint8_t requests = 0) {
        Events().Product_Sample(product, step, this, requests);
    }
    void Execute() override;
    virtual void Read_Geometry() {}
    // True for a class whose new-sample step reads the geometry in the main-thread call that
    // shows the sample: a wake that serves a sample then needs no call of its own for it.
    virtual bool Geometry_In_Sample_Step() const { return false; }
    virtual void New_Sample() = 0;
    virtual void Redraw_Panel() {}
    virtual void Redraw_Charts() {}
    virtual void Relayout() {}

  private:
    void Run_New_Sample();
    void Set_Mirror(std::uint8_t value);
    std::uint8_t& flags_;
    plat::Event& wake_;
    plat::Event& gate_;
    int mirror_;
    bool deferred_ = false;  // this thread only
};

}  // namespace live
