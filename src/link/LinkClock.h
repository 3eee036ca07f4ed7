// The time source of the serial link: the time base of its time-outs and the waits and pauses
// between them, and the calendar time it sets radiometer clocks to. The program runs the link on the host's
// steady clock; a test may put in a clock of its own (one whose time jumps over a wait that nothing ends),
// and the link's code stays the same.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/CalendarTime.h"

class LinkClock {
  public:
    virtual ~LinkClock() = default;
    // Milliseconds on a count that only moves forward (setting the system clock, which the
    // program does itself, does not move it).
    virtual std::int64_t Now_ms() = 0;
    // Gives the line up to ms milliseconds: wait(ms) blocks until the line has something new
    // (true) or the time has passed (false); the result is wait's.
    virtual bool Wait(int ms, const std::function<bool(int)>& wait) = 0;
    // A pause in which nothing is awaited.
    void Pause(int ms);
    // The calendar time in UTC that the link sends to a radiometer (the host's clock).
    virtual plat::DateTimeParts Utc_Now();
};

// The host's steady clock.
LinkClock& Steady_Link_Clock();

// Sets the host's system clock to the given UTC time (year with its century); a missing right
// leaves the clock as it was.
void Set_Host_Clock(int year, int month, int day, int hour, int minute, int second);
