#include "live/radiometric/TDispBRT.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "base/TextFormat.h"
#include "files/Files.h"
#include "files/RadiometricFiles.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "live/radiometric/BRTSpectra.h"
#include "live/radiometric/HKDWindow.h"
#include "platform/MainThread.h"
#include "products/common/CurrentSampleSettings.h"
#include "shell/TForm1.h"
#include "viewers/charts/TBLines.h"

namespace {

// Index of BRTWin's idle gate among the main window's gate mirrors.
constexpr int Gate_Mirror = 1;
// The time span chosen for the panels when none is: " 1000 s".
constexpr int kDefaultSpanEntry = 3;

}  // namespace

TDispBRT::TDispBRT()
    : Live_Display_Thread("Display_BRT_Samples_Thread", BRTWin.DispFlags, BRTWin.hStartDispBRT,
                          BRTWin.hSyncDispBRT, Gate_Mirror) {}

bool TDispBRT::Sample_Valid(std::int32_t time, std::int8_t rain, float* values, int channels) {
    if (time < 200000000 || time > 2000000000) return false;
    if (rain < 0 || rain > 1) return false;
    for (int c = 0; c < channels; ++c) {
        if (!(values[c] <= 10000.0f)) return false;  // also a value that is not a number
        if (values[c] < 0.0f) values[c] = 0.0f;
    }
    return true;
}

void TDispBRT::Execute() {
    Live_Display_Thread::Execute();
    // The drawing of the last sample refers to this thread, which may free itself now: the main
    // thread runs it first.
    Wait_Shown();
}

void TDispBRT::Wait_Shown() {
    // Work handed to the main thread runs in order: an empty call behind it returns after it.
    if (!Sample_Shown.load()) Synchronize([] {});
}

void TDispBRT::New_Sample() {
    Wait_Shown();
    const std::uint8_t requests = std::atomic_ref<std::uint8_t>(BRTWin.Sample_Requests).exchange(0);
    {
        plat::Lock lock(BRTWin.Period_Lock);
        Store_Sample(requests);
    }
    // A sample that only adds its segments (or is not drawn at all) needs nothing of this thread
    // after its storing: it is left to the main thread without waiting, in one call that reads
    // the panels' geometry, shows the sample and draws it. The idle gate stays closed until that
    // call has run, so that the next sample is not written while this one is drawn; the thread's
    // next steps wait for it too. Should the time window or a scale have changed meanwhile (a new
    // span chosen), the call draws the whole panels itself. Called on the main thread, the step
    // runs at once, as each of its calls does.
    if (!plat::MainThread::IsCurrent() && (!BRTWin.SampleValid || Segments_Only())) {
        Sample_Shown.store(false);
        Defer_Sample_End();
        Queue([this, requests] {
            // A drawing that throws still opens the gate and ends the wait for it.
            struct Finish {
                TDispBRT* self;
                ~Finish() {
                    self->End_Sample();
                    self->Sample_Shown.store(true);
                }
            } finish{this};
            Copy_Geometry();
            Show_Sample(requests);
            if (!BRTWin.SampleValid) return;
            Read_Chart_Options();
            Draw_Sample();
        });
        return;
    }
    // One that redraws panels whole renders them here, off the main thread, after one call that
    // reads the geometry, shows the sample and reads the chart options its drawing needs.
    Synchronize([this, requests] {
        Copy_Geometry();
        Show_Sample(requests);
        if (BRTWin.SampleValid) Read_Chart_Options();
    });
    if (BRTWin.SampleValid) Draw_Sample();
}

void TDispBRT::Store_Sample(std::uint8_t requests) {
    BRTWindow& w = BRTWin;
    const int n = RAD.BRT_Channel_Count;
    const int m = w.Spectrum_Count();
    w.SampleValid = 0;

    if (requests & BRTWindow::Take_New_File) {
        w.Close_File_Period();
        w.Begin_File_Period();
    }
    if (requests & BRTWindow::Take_Restart) {
        w.HistCount = -1;
        w.SampleCount = 0;
    }

    if (n < 1 || n > brt::Max_Channels) {
        ++w.Samples_Rejected;
        return;
    }
    if (!Sample_Valid(w.SampleTime, w.RainFlag, RAD.Avg_TB, n)) {
        ++w.Samples_Rejected;
        return;
    }
    w.SampleValid = 1;
    if (w.FileSamples < 0 && !w.File_Name_Set) w.Begin_File_Period();

    const int t = ++w.TmpCount;
    ++w.FileSamples;
    ++w.HistCount;
    const std::size_t k = static_cast<std::size_t>(w.HistCount % brt::History_Size);
    const std::size_t ts = static_cast<std::size_t>(t);
    w.TimeTmp[ts] = w.SampleTime;
    w.TimeHist[k] = w.SampleTime;
    w.TargetTempTmp[ts] = HKDWin.HK_Target1_Temp;
    for (int c = 0; c <= n; ++c) {
        const float v = RAD.Avg_TB[c];
        w.TB[static_cast<std::size_t>(c)] = v;
        w.TBTmp[static_cast<std::size_t>(c) * brt::Batch + ts] = v;
        w.TBHist[static_cast<std::size_t>(c) * brt::History_Size + k] = v;
    }
    if (m > 0) {
        const std::size_t s = static_cast<std::size_t>(++w.SpcTmpCount);
        const std::size_t ks = static_cast<std::size_t>(w.HistCount % brt::Spectrum_History_Size);
        for (int j = 0; j < m; ++j) {
            const float v = RAD.Avg_Spectrum[j];
            w.Spc[static_cast<std::size_t>(j)] = v;
            w.SpcTmp[static_cast<std::size_t>(j) * brt::Batch + s] = v;
            if (j < brt::Spectrum_History_Rows)
                w.SpcHist[static_cast<std::size_t>(j) * brt::Spectrum_History_Size + ks] = v;
        }
        w.Spc[static_cast<std::size_t>(m)] = w.TB[static_cast<std::size_t>(n)];
        w.SpcTmp[static_cast<std::size_t>(m) * brt::Batch + s] = w.TB[static_cast<std::size_t>(n)];
    }
    w.FlagTmp[ts] = static_cast<std::uint8_t>(w.RainFlag);
    w.FlagHist[k] = static_cast<std::uint8_t>(w.RainFlag);
    w.Elevation = BRTWindow::Angle_Elevation(w.TB[static_cast<std::size_t>(n)]);
    w.SampleCount = std::min(w.HistCount + 1, brt::History_Size);
    if (w.Staged_Age.Staged(w.TmpCount, brt::Batch)) w.Append_Staged();
    ++w.Samples_Stored;
    Accumulate_Current_Sample(n);
}

void TDispBRT::Accumulate_Current_Sample(int n) {
    BRTWindow& w = BRTWin;
    if (!CSSettings.CSEnabled || !w.CSEnabled) return;
    const int m = w.Spectrum_Count();
    const bool spectral = w.SpectralMode && m > 0;
    const int rows = spectral ? m : n;
    const float* values = spectral ? w.Spc.data() : w.TB.data();
    std::array<float, brt::CS_Rows> average{};
    w.shifting_average(values, average.data(), rows);
    if (w.CS_Count >= brt::CS_Capacity) {
        ++w.CS_Dropped;
    } else {
        const std::size_t i = static_cast<std::size_t>(w.CS_Count);
        for (int c = 0; c < rows; ++c)
            w.CS_TB[static_cast<std::size_t>(c) * brt::CS_Capacity + i] =
                average[static_cast<std::size_t>(c)];
        // The angle code is not averaged: the sample's own.
        w.CS_TB[static_cast<std::size_t>(rows) * brt::CS_Capacity + i] = w.TB[static_cast<std::size_t>(n)];
        w.CS_Time[i] = w.SampleTime;
        w.CS_Flags[i] = static_cast<std::uint8_t>(w.RainFlag);
        ++w.CS_Count;
    }
    w.Current_Sample_Interval(w.SampleTime);
}

void TDispBRT::Show_Sample(std::uint8_t requests) {
    BRTWindow& w = BRTWin;
    if (!Form1) return;
    TForm1& f = *Form1;
    if (requests & BRTWindow::Take_Restart) {
        // A restarted history starts from clean panels and spectrum windows.
        w.clear_charts(1);
        TBLinesWin.ForceAxisRedraw = 1;
        TBLinesWin.Init_BT_Spectrum_Chart(1);
        TBLinesWin.Init_ATN_Spectrum_Chart(1);
        TBLinesWin.ForceAxisRedraw = 0;
        brt_spectra::assign_spectrum_channels(w);
    }
    if (!w.SampleValid) {
        f.Samp.SetColor(plat::colors::Red);
        return;
    }
    f.Samp.SetColor(plat::colors::HighlightText);
    // Each elevation is offered once in the angle filter, in the order of its first sample.
    const float e = w.Elevation;
    const int listed = std::clamp(w.AngleCount, 0, brt::Max_Angles);
    const auto end = w.Angles.begin() + listed;
    const bool known = std::any_of(w.Angles.begin(), end, [e](float a) { return std::fabs(a - e) < 0.01f; });
    if (!known && listed < brt::Max_Angles) {
        w.Angles[static_cast<std::size_t>(listed)] = e;
        w.AngleCount = listed + 1;
        f.AngCB.AddItem(Sprintf(" %5.1f°", static_cast<double>(e)));
    }
    if (w.HistCount == 0 && f.BRTCB.ItemIndex() < 0) f.BRTCB.SetItemIndex(kDefaultSpanEntry);
}
