// The scheme that every live chart object shares between its producers and its display thread:
// a request byte whose bits producers and the main thread set and the display thread takes, an
// auto-reset wake event, and a manual-reset idle gate that the display thread keeps closed while
// it stores and draws one new sample. A producer waits at the open gate before it writes the next
// sample into the object, so no sample is overwritten while it is being stored and none is
// dropped: a slow display thread paces the level-2 thread instead.
//
// Every wait here has a time-out: the waits go in slices, and a waiter that is asked to stop
// (program end) gives up instead of hanging.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Sync.h"
#include "platform/Thread.h"

namespace live {

// Sets a request bit by one indivisible OR and wakes the display thread.
void Post_Request(std::uint8_t& flags, std::uint8_t bit, plat::Event& wake);
// Clears a request bit by one indivisible AND; true when it was set.
bool Take_Request(std::uint8_t& flags, std::uint8_t bit);

// Length of one wait slice (ms) of the gate and wake waits.
constexpr std::uint32_t Wait_Slice_Ms = 200;

// Waits until the idle gate is open, slice by slice, until stop() holds. True when the gate was
// seen open; waits longer than one slice are counted in *slow_waits (when given).
bool Wait_For_Gate(plat::Event& gate, const std::function<bool()>& stop,
                   std::atomic<std::int32_t>* slow_waits = nullptr);

// The display thread of a live chart object: waits for its wake event and serves the request
// bits in the scheme's order, each bit cleared before its step runs:
//   0x02 new sample (inside the closed idle gate), 0x01 panel redraw, 0x08 redraw from the
//   history, 0x04 re-layout (redraw, geometry, redraw).
// A bit set again while its step runs is served at the next wake. The object's own thread class
// fills in the steps; the geometry step runs before the requests of each wake.
class Live_Display_Thread : public plat::Thread {
  public:
    Live_Display_Thread(const std::string& name, std::uint8_t& flags, plat::Event& wake, plat::Event& gate,
                        int mirror_index);
    void WakeForTerminate() override;
    // Samples handed to the thread so far (new-sample steps run).
    std::atomic<std::int32_t> Steps_Run{0};

  protected:
    void Execute() override;
    virtual void Read_Geometry() {}
    virtual void New_Sample() = 0;
    virtual void Redraw_Panel() {}
    virtual void Redraw_Charts() {}
    virtual void Relayout() {}
    // Called after every wake (also one with no request): lets a thread that must reach the
    // main thread give up when the program ends.
    bool Stopping() const { return Terminated(); }

  private:
    void Run_New_Sample();
    void Set_Mirror(std::uint8_t value);
    std::uint8_t& flags_;
    plat::Event& wake_;
    plat::Event& gate_;
    int mirror_;
};

}  // namespace live
