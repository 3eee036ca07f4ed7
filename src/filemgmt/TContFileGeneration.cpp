/*
 * Carries the current-sample settings into the live product windows and restarts their
 * accumulation. The products keep the chosen interval apart from the one in use, so a new choice
 * takes effect here only when Apply_CS_Settings copies it over. Resetting and applying are
 * independent steps: neither calls the other.
 */
#include "filemgmt/TContFileGeneration.h"

#include "live/ATNWindow.h"
#include "live/BLBWindow.h"
#include "live/BRTWindow.h"
#include "live/HKDWindow.h"
#include "live/IRTWindow.h"
#include "live/IWVWindow.h"
#include "live/LWPWindow.h"
#include "live/METWindows.h"

TContFileGeneration* ContFileGeneration = nullptr;

namespace {
// The brightness temperatures' entry among the shifting-average lengths.
constexpr std::size_t kATNShift = 2;
// These indices must follow the product order documented at ShiftSamples. With its initial values,
// BRT at index 3 averages 5 samples, MET and IRT at 10 and 11 one each.
constexpr std::size_t kBRTShift = 3;
constexpr std::size_t kMETShift = 10;
constexpr std::size_t kIRTShift = 11;
}  // namespace

TContFileGeneration::TContFileGeneration() {
    SetCaption("Continuous File Generation of Current Samples");
    SetClientSize(650, 357);
}

// The brightness temperatures and the surface sensors accumulate current samples so far; the
// other products join here when their current-sample files arrive.
void TContFileGeneration::Reset_CS_Files() {
    BRTWin.reset_file_counters();
    METWin.reset_file_counters();
    IRTWin.reset_file_counters();
    BLBWin.CS_Count = 0;
    BLBWin.CS_Next_Time = 0;
    HKDWin.reset_file_counters();
    ATNWin.reset_file_counters();
    IWVWin.reset_file_counters();
    LWPWin.reset_file_counters();
}

// BLB and HKD receive an interval only; the other products also receive an averaging length.
void TContFileGeneration::Apply_CS_Settings() {
    BRTWin.CS_Interval_Used = BRTWin.CSInterval;
    BRTWin.ShiftLength = ShiftSamples[kBRTShift];
    METWin.CSPeriod = METWin.CSInterval;
    METWin.AvgWindow = ShiftSamples[kMETShift];
    IRTWin.CS_Interval_Used = IRTWin.CSInterval;
    IRTWin.CS_Shift_Length = ShiftSamples[kIRTShift];
    BLBWin.CS_Interval_Used = BLBWin.CSInterval;
    HKDWin.CS_Interval_Used = HKDWin.CSInterval;
    ATNWin.CS_Interval_Used = ATNWin.CSInterval;
    ATNWin.MeanLength = ShiftSamples[kATNShift];
    // The casts give both windows the common base pointer type that the braced list needs.
    for (Scalar_Chart* chart : {static_cast<Scalar_Chart*>(&IWVWin), static_cast<Scalar_Chart*>(&LWPWin)}) {
        chart->CSIntervalInUse = chart->CSInterval;
        // Each chart names its own entry through Shift_Index, which must lie within 0 to 11, as
        // the array access is unchecked.
        chart->MeanLength = ShiftSamples[static_cast<std::size_t>(chart->Kind.Shift_Index)];
    }
}
