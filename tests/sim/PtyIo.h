// Device I/O over the master side of a pseudo-terminal: the standalone simulator's line. A
// pseudo-terminal has no modem-control lines, so only the two-wire protocol runs over it.
#pragma once

#include <string>

#include "sim/Engine.h"

namespace sim {

class PtyIo : public DeviceIo {
  public:
    // Opens a new pseudo-terminal; SlavePath() names the device the program opens.
    PtyIo();
    ~PtyIo() override;
    bool Ok() const { return master_ >= 0; }
    const std::string& SlavePath() const { return slavePath_; }
    // Records the bytes of both directions in the log.
    void SetLog(WireLog* log) { log_ = log; }

    bool WaitForHost(int timeoutMs) override;
    bool Take(plat::SimHostEvent& e) override;
    bool Pending() override;
    void Write(const std::uint8_t* data, int n, std::uint32_t hostErrors = 0) override;
    void Interrupt() override;

  private:
    int master_ = -1;
    int keepOpen_ = -1;  // a slave descriptor held so that reads do not fail between openers
    int wake_[2] = {-1, -1};
    std::string slavePath_;
    WireLog* log_ = nullptr;
};

}  // namespace sim
