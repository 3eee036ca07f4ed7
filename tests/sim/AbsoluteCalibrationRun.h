// An absolute calibration as the instrument runs it once the host has started it ("K6"): the
// status messages and values the host's window polls from the message spooler, the two
// questions that wait for "Continue" (change to the cold target, save the results), a cold
// target whose temperature the results carry, and the failure of a cold load that gives no
// response. Off by default, so that a test can fill the spooler itself.
#pragma once

#include <string>

namespace sim {

class Instrument;

class AbsoluteCalibrationRun {
  public:
    bool Enabled = false;
    // The cold load answers nothing: the run ends with the instrument's failure message.
    bool ColdLoadFails = false;
    double ColdTargetK = 77.25;

    void Start(Instrument& in);     // "K6"
    void Continue(Instrument& in);  // "IA"
    void Cancel(Instrument& in);    // "L1"

    // Where the run stands: idle, waiting for the cold target, waiting for the answer to the
    // offer to save.
    enum class Stage { Idle, ColdTarget, SaveOffer };
    Stage Where() const { return stage_; }

  private:
    void Integrate(Instrument& in, bool cold);
    Stage stage_ = Stage::Idle;
};

}  // namespace sim
