#include "products/retrieved/TDispATN.h"

#include <algorithm>

#include "link/Radiometer.h"

namespace {

// Index of ATNWin's idle gate among the main window's gate mirrors.
constexpr int Gate_Mirror = 2;

std::size_t Slot(std::int32_t i) {
    return static_cast<std::size_t>(i % atn::History_Size);
}

}  // namespace

TDispATN::TDispATN()
    : Live_Display_Thread("Display_ATN_Samples_Thread", ATNWin.DispFlags, ATNWin.hStartDispATN,
                          ATNWin.hSyncDispATN, Gate_Mirror) {}

// The stored sample goes to the page with the marks it came with (a new measurement begins the
// page anew).
void TDispATN::New_Sample() {
    // The marks handed with this sample; one arriving meanwhile waits for the next.
    const std::uint8_t marks = live::Take_Carried_Marks(ATNWin.Sample_Requests);
    const bool newPeriod = (marks & live::Carry_New_File) != 0;
    const bool newMeasurement = (marks & live::Carry_Restart) != 0;
    {
        plat::Lock lock(ATNWin.Period_Lock);
        store_sample(newPeriod, newMeasurement);
    }
    Display_Step(Product::ATN, Sample_Step::Sample, marks);
}

void TDispATN::store_sample(bool newPeriod, bool newMeasurement) {
    ATNWindow& w = ATNWin;
    w.SampleValid = 0;
    if (newPeriod) {
        w.Close_File_Period();
        w.Begin_File_Period();
        if (newMeasurement) {
            w.LastIndex = -1;
            w.SampleCount = 0;
        }
    }

    const int n = ATNWindow::Channels();
    if (n == 0 || !ATNWindow::Sample_Is_Valid(w.CurrentTime, w.CurrentSample.data(), n)) {
        ++w.Samples_Rejected;
        return;
    }
    w.SampleValid = 1;
    if (w.PeriodIndex < 0 && !w.File_Name_Set) w.Begin_File_Period();

    const auto t = static_cast<std::size_t>(++w.TmpIndexATN);
    ++w.PeriodIndex;
    ++w.LastIndex;
    const std::size_t s = Slot(w.LastIndex);
    w.TmpTime[t] = w.TimeRing[s] = w.CurrentTime;
    w.TmpRain[t] = w.RainRing[s] = w.CurrentRain;
    for (int k = 0; k <= n; ++k) {
        const auto c = static_cast<std::size_t>(k);
        const float v = w.CurrentSample[c];
        w.ShownATN[c] = v;
        w.TmpATN[c * atn::Batch + t] = v;
        w.ATNRing[c * atn::History_Size + s] = v;
    }
    const int m = ATNWindow::Spectrum_Needed() ? ATNWindow::Spectrum_Count() : 0;
    if (m > 0) {
        const std::size_t rs = static_cast<std::size_t>(w.LastIndex % atn::Spectrum_History_Size);
        for (int k = 0; k < m; ++k) {
            const auto c = static_cast<std::size_t>(k);
            w.ShownATS[c] = RAD.Avg_Spectrum_Attenuation[k];
            w.ATSRing[c * atn::Spectrum_History_Size + rs] = w.ShownATS[c];
        }
        w.ShownATS[static_cast<std::size_t>(m)] = RAD.Avg_Spectrum_Attenuation[m];
        // The spectrum records share the times and flags of the attenuation batch: a spectrum
        // set that appears in the middle of a batch starts with the next one.
        if (w.TmpIndexATS + 1 == w.TmpIndexATN) {
            const auto ts = static_cast<std::size_t>(++w.TmpIndexATS);
            for (int k = 0; k <= m; ++k)
                w.TmpATS[static_cast<std::size_t>(k) * atn::Batch + ts] =
                    w.ShownATS[static_cast<std::size_t>(k)];
            w.Spectrum_In_Period = 1;
        }
    }
    w.SampleCount = std::min(w.LastIndex + 1, atn::History_Size);
    if (w.Staged_Age.Staged(w.TmpIndexATN, atn::Batch)) w.Append_Staged();
    ++w.Samples_Stored;
    w.Accumulate_Current_Sample();
}

void TDispATN::Read_Geometry() {
    Display_Step(Product::ATN, Sample_Step::Geometry);
}

void TDispATN::Redraw_Charts() {
    Display_Step(Product::ATN, Sample_Step::Redraw_Charts);
}

void TDispATN::Relayout() {
    Display_Step(Product::ATN, Sample_Step::Relayout);
}
