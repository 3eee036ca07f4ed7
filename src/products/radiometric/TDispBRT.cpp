/*
 * Stores each brightness-temperature sample and then has it drawn. New_Sample waits for the
 * previous drawing, takes the requests and stores under Period_Lock; the display step follows
 * outside the lock. Store_Sample acts on file and restart requests first, tests the sample, then
 * writes it to the staging batch and the history rings and passes it on to the current-sample
 * average. Channel values come from RAD, while time, rain flag and all buffers belong to BRTWin.
 */
#include "products/radiometric/TDispBRT.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "files/Files.h"
#include "files/RadiometricFiles.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "products/common/CurrentSampleSettings.h"
#include "products/radiometric/HKDWindow.h"

namespace {

// Index of BRTWin's idle gate among the main window's gate mirrors.
constexpr int Gate_Mirror = 1;

}  // namespace

TDispBRT::TDispBRT()
    : Live_Display_Thread("Display_BRT_Samples_Thread", BRTWin.DispFlags, BRTWin.hStartDispBRT,
                          BRTWin.hSyncDispBRT, Gate_Mirror) {}

// Changes values in place, even when the sample is then refused: {-3, 12000} leaves 0 in the first
// channel and returns false at the second.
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
    // The drawing of the last sample refers to this thread, which may free itself now: its
    // display lets the main thread run that first.
    Display_Step(Product::BRT, Sample_Step::Thread_End);
}

// The display first waits until the previous sample has been drawn, then learns of this one once
// it is stored: it shows and draws it, on the main thread (left there without waiting when only
// its segments are drawn) or rendered here.
void TDispBRT::New_Sample() {
    Display_Step(Product::BRT, Sample_Step::Before_Store);
    // Taken after the wait above, so requests set during it still go with this sample.
    const std::uint8_t requests = std::atomic_ref<std::uint8_t>(BRTWin.Sample_Requests).exchange(0);
    {
        plat::Lock lock(BRTWin.Period_Lock);
        Store_Sample(requests);
    }
    Display_Step(Product::BRT, Sample_Step::Sample, requests);
}

void TDispBRT::Read_Geometry() {
    Display_Step(Product::BRT, Sample_Step::Geometry);
}

void TDispBRT::Redraw_Panel() {
    Display_Step(Product::BRT, Sample_Step::Redraw_Panel);
}

void TDispBRT::Redraw_Charts() {
    Display_Step(Product::BRT, Sample_Step::Redraw_Charts);
}

void TDispBRT::Relayout() {
    Display_Step(Product::BRT, Sample_Step::Relayout);
}

void TDispBRT::Store_Sample(std::uint8_t requests) {
    BRTWindow& w = BRTWin;
    // Read once and passed on to the current sample, so the channel rows and the angle row behind
    // them agree throughout.
    const int n = RAD.BRT_Channel_Count;
    const int m = w.Spectrum_Count();
    w.SampleValid = 0;

    if (requests & BRTWindow::Take_New_File) {
        w.Close_File_Period();
        w.Begin_File_Period();
    }
    if (requests & BRTWindow::Take_Restart) {
        // HistCount is the index of the newest sample, so -1 makes the next one number 0, in slot
        // 0.
        w.HistCount = -1;
        w.SampleCount = 0;
    }

    // The count is tested before it bounds any loop, since the tables are sized for at most
    // Max_Channels.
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
    // Runs to n inclusive: row n holds the angle code, not a channel. With n = 14, rows 0 to 13
    // are temperatures and row 14 is the angle. Sample_Valid saw only the first n values, so a
    // negative code is kept as it is.
    for (int c = 0; c <= n; ++c) {
        const float v = RAD.Avg_TB[c];
        w.TB[static_cast<std::size_t>(c)] = v;
        w.TBTmp[static_cast<std::size_t>(c) * brt::Batch + ts] = v;
        w.TBHist[static_cast<std::size_t>(c) * brt::History_Size + k] = v;
    }
    if (m > 0) {
        const std::size_t s = static_cast<std::size_t>(++w.SpcTmpCount);
        // The spectrum ring has a length of its own, so the same running number gives a different
        // slot here than k.
        const std::size_t ks = static_cast<std::size_t>(w.HistCount % brt::Spectrum_History_Size);
        for (int j = 0; j < m; ++j) {
            const float v = RAD.Avg_Spectrum[j];
            w.Spc[static_cast<std::size_t>(j)] = v;
            w.SpcTmp[static_cast<std::size_t>(j) * brt::Batch + s] = v;
            // The history keeps only the first Spectrum_History_Rows rows; the staging batch takes
            // all m.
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
    // Must follow the writes above, as the batch may be appended here with this sample as its
    // last.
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
    // Averaged before the capacity test, so a sample that finds the buffer full still counts in
    // the average.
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
    // Also reached by a dropped sample, so a full buffer does not stop the interval check.
    w.Current_Sample_Interval(w.SampleTime);
}
