// The diagnostics window's recording thread: woken once per second by the window's timer, it
// fetches one monitoring block from the master (and the slave), averages the values over the
// integration time and, at the end of each period, hands the averaged sample to the window,
// which draws, stores and shows it. It keeps the detector-voltage stream on while a detector
// source is chosen.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "platform/Thread.h"

class TDiag;

class TDiagLoop : public plat::Thread {
  public:
    explicit TDiagLoop(TDiag& diag);

    // The window's settings as they were at the start of the pass.
    bool ND_Rec1_M = false, ND_Rec1_S = false, ND_Rec2_M = false, ND_Rec2_S = false;
    std::array<std::int32_t, 4> Source_Kind{};
    std::int32_t Max_Samples = 0;
    // Raw values of the current acquisition by source and channel; the averaged sample once a
    // period is complete.
    float Values_M[4][10]{};
    float Values_S[4][10]{};

    // One acquisition into Values_M and Values_S.
    void Acquire_Values();
    // The read-out of a source of the given kind from a slot's values: "------" for a disabled
    // source and for a detector whose receiver has no channels.
    static std::string Readout(std::int32_t kind, const float (&values)[4][10], int source, int channel,
                               int channels);

    void WakeForTerminate() override;
    // Passes run so far, whether they stored a sample or not.
    std::atomic<int> Passes_Done{0};

  protected:
    void Execute() override;

  private:
    // One pass; false when it ended early (the sample limit, or a period not yet complete).
    void Pass();
    void Take_Settings();
    void Switch_Detector_Stream();
    void Show_Readouts();
    TDiag& diag_;
    bool slave_ = false;
};
