/*
 * Takes one scan at a time through BLBWin: the request byte is read and cleared, the scan is
 * stored under Period_Lock, and the display is told once the lock is released, so drawing does not
 * hold up a thread waiting for it. Storing settles a requested new file before testing the scan,
 * so a rejected scan still changes the file period. The other steps go straight to the display.
 */
#include "products/radiometric/TDispBLB.h"

#include <algorithm>
#include <atomic>

namespace {
// Index of BLBWin's idle gate among the main window's gate mirrors.
constexpr int Gate_Mirror = 0;
}  // namespace

TDispBLB::TDispBLB()
    : Live_Display_Thread("Display_BLB_Samples_Thread", BLBWin.DispFlags, BLBWin.hStartDispBLB,
                          BLBWin.hSyncDispBLB, Gate_Mirror) {}

void TDispBLB::New_Sample() {
    // Read and cleared in one atomic step, so a bit set meanwhile stays for the next scan.
    const std::uint8_t requests = std::atomic_ref<std::uint8_t>(BLBWin.Sample_Requests).exchange(0);
    {
        plat::Lock lock(BLBWin.Period_Lock);
        Store_Sample(requests);
    }
    Display_Step(Product::BLB, Sample_Step::Sample, requests);
}

void TDispBLB::Read_Geometry() {
    Display_Step(Product::BLB, Sample_Step::Geometry);
}

void TDispBLB::Redraw_Panel() {
    Display_Step(Product::BLB, Sample_Step::Redraw_Panel);
}

void TDispBLB::Relayout() {
    Display_Step(Product::BLB, Sample_Step::Relayout);
}

void TDispBLB::Store_Sample(std::uint8_t requests) {
    BLBWindow& w = BLBWin;
    w.SampleValid = 0;
    if (requests & BLBWindow::Take_New_File) {
        w.Close_File_Period();
        w.Begin_File_Period();
    }
    if (!w.Sample_Valid()) {
        ++w.Samples_Rejected;
        return;
    }
    w.SampleValid = 1;
    // A scan of another layout (channels or angles) starts a new file period: one file never
    // holds records of two sizes.
    if (w.FileSamples >= 0 && (w.Channels != w.Staged_Channels || w.Angle_Count != w.Staged_Angles)) {
        w.Close_File_Period();
        w.Begin_File_Period();
    }
    if (w.FileSamples < 0 && !w.File_Name_Set) w.Begin_File_Period();
    if (w.FileSamples < 0) w.Staged_Azimuth = w.Azimuth;
    w.Staged_Channels = w.Channels;
    w.Staged_Angles = w.Angle_Count;
    const int v = w.Scan_Values();
    const std::size_t t = static_cast<std::size_t>(++w.TmpCount);
    ++w.FileSamples;
    w.TimeTmp[t] = w.SampleTime;
    w.RainTmp[t] = w.SampleRain;
    // Scans lie one behind another, v values each: with v = 28, scan 2 starts at 56. This needs
    // one layout throughout the batch.
    std::copy_n(w.Scan.begin(), v, w.TBTmp.get() + t * static_cast<std::size_t>(v));
    ++w.SampleCount;
    if (w.Staged_Age.Staged(w.TmpCount, blb::Batch)) w.Append_Staged();
    ++w.Samples_Stored;
    w.Accumulate_Current_Sample();
}
