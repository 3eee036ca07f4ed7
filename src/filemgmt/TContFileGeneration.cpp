#include "filemgmt/TContFileGeneration.h"

#include "live/BRTWindow.h"
#include "live/HKDWindow.h"

TContFileGeneration* ContFileGeneration = nullptr;

namespace {
// The brightness temperatures' entry among the shifting-average lengths.
constexpr std::size_t kBRTShift = 3;
}  // namespace

TContFileGeneration::TContFileGeneration() {
    SetCaption("Continuous File Generation of Current Samples");
    SetClientSize(650, 357);
}

// Only the brightness temperatures accumulate current samples so far; the other products join
// here when their current-sample files arrive.
void TContFileGeneration::Reset_CS_Files() {
    BRTWin.reset_file_counters();
    HKDWin.reset_file_counters();
}

void TContFileGeneration::Apply_CS_Settings() {
    BRTWin.CS_Interval_Used = BRTWin.CSInterval;
    BRTWin.ShiftLength = ShiftSamples[kBRTShift];
    HKDWin.CS_Interval_Used = HKDWin.CSInterval;
}
