// What the targets that play the radiometer's end of a serial line share: the link's virtual
// clock, and a port whose arriving bytes wait in a queue the host reads from.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "link/LinkClock.h"
#include "platform/SerialPort.h"

namespace fuzz {

// The link's clock: 20 ms pass at each reading, and a wait that the port does not end at once
// passes whole, so a time-out costs no real time.
class Virtual_Link_Clock : public LinkClock {
  public:
    std::int64_t Now_ms() override;
    // The port is only asked whether the awaited thing is there; if not, the time passes.
    bool Wait(int ms, const std::function<bool(int)>& wait) override;

  private:
    std::int64_t now_ms_ = 0;
};

// A port whose arriving bytes wait in queue_; what the host writes, and the lines and errors the
// host sees, are each target's own.
class Queued_Port : public plat::SerialPort {
  public:
    bool Configure(const plat::SerialSettings& s) override;
    plat::SerialSettings Settings() const override { return settings_; }
    int Read(std::uint8_t* data, int n) override;
    void Purge() override { queue_.clear(); }
    void SetRTS(bool) override {}
    void SetDTR(bool) override {}
    bool WaitForOutputRoom(int) override { return true; }

  protected:
    std::deque<std::uint8_t> queue_;

  private:
    plat::SerialSettings settings_;
};

}  // namespace fuzz
