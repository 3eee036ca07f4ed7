#include "products/radiometric/TDispIRT.h"

#include <algorithm>
#include <atomic>
#include <bit>

#include "link/Radiometer.h"
#include "products/profiles/TPCWindow.h"
#include "products/retrieved/CBHWindow.h"

namespace {
// Index of IRTWin's idle gate among the main window's gate mirrors.
constexpr int Gate_Mirror = 5;
}  // namespace

TDispIRT::TDispIRT()
    : Live_Display_Thread("Display_IRR_Samples_Thread", IRTWin.DispFlags, IRTWin.hStartDispIRT,
                          IRTWin.hSyncDispIRT, Gate_Mirror) {}

void TDispIRT::New_Sample() {
    const std::uint8_t requests = std::atomic_ref<std::uint8_t>(IRTWin.Sample_Requests).exchange(0);
    {
        plat::Lock lock(IRTWin.Period_Lock);
        Store_Sample(requests);
    }
    if (IRTWin.SampleValid && IRTWin.CBH_Valid)
        live::Post_Request(CBHWin.DispFlags, 0x02, CBHWin.hStartDispCBH);
    Display_Step(Product::IRT, Sample_Step::Sample, requests);
}

// The sizes change only with a re-layout: the display reads them at the thread's first wake and
// again at each re-layout, so that a sample does not pay a main-thread call for them.
void TDispIRT::Read_Geometry() {
    const std::uint8_t first = geometryRead_ ? 0 : First_Geometry;
    geometryRead_ = true;
    Display_Step(Product::IRT, Sample_Step::Geometry, first);
}

void TDispIRT::Redraw_Panel() {
    Display_Step(Product::IRT, Sample_Step::Redraw_Panel);
}

void TDispIRT::Relayout() {
    geometryRead_ = true;
    Display_Step(Product::IRT, Sample_Step::Relayout);
}

void TDispIRT::Store_Sample(std::uint8_t requests) {
    IRTWindow& w = IRTWin;
    CBHWindow& c = CBHWin;
    w.SampleValid = 0;
    if (requests & IRTWindow::Take_New_File) {
        w.Close_File_Period();
        w.Begin_File_Period();
    }
    if (requests & IRTWindow::Take_Restart) {
        // The cloud-base chart reads both indexes on its own thread.
        std::atomic_ref<std::int32_t>(w.HistCount).store(-1);
        std::atomic_ref<std::int32_t>(c.LastIndex).store(-1);
    }

    const int n = w.Channels;
    if (n < 1 || n > irt::Max_Channels || !IRTWindow::Sample_Valid(w.SampleTime, w.Values.data(), n)) {
        ++w.Samples_Rejected;
        return;
    }
    w.SampleValid = 1;
    if (w.FileSamples < 0 && !w.File_Name_Set) w.Begin_File_Period();

    // The wavelengths that the connection reported go into the file headers.
    for (std::size_t i = 0; i < irt::Max_Channels; ++i) w.Wavelengths[i] = RAD.IR_Wavelengths[0][i];
    const std::size_t t = static_cast<std::size_t>(++w.TmpCount);
    ++w.FileSamples;
    // The new index is published after its slot is written: the cloud-base chart reads the
    // newest slot on its own thread.
    const std::int32_t index = w.HistCount + 1;
    const std::size_t k = static_cast<std::size_t>(index % irt::History_Size);
    w.TimeTmp[t] = w.TimeHist[k] = w.SampleTime;
    w.RainTmp[t] = w.RainHist[k] = w.SampleRain;
    for (std::size_t i = 0; i < irt::Max_Channels; ++i) {
        const float v = static_cast<int>(i) < n ? w.Values[i] : 0.0f;
        w.IRTTmp[i * irt::Batch + t] = v;
        w.IRTHist[i * irt::History_Size + k] = v;
    }
    w.IRTTmp[2 * irt::Batch + t] = w.Angle;
    w.IRTHist[2 * static_cast<std::size_t>(irt::History_Size) + k] = w.Angle;
    std::atomic_ref<std::int32_t>(w.HistCount).store(index);
    if (w.CBH_Valid) {
        // The cloud-base staging fills with the infrared one and is emptied with it, so its index
        // never runs ahead of the infrared index.
        const std::size_t s = static_cast<std::size_t>(++c.TmpIndexCBH);
        c.TimeTmp[s] = w.SampleTime;
        c.RainTmp[s] = w.SampleRain;
        c.TmpValues[s] = w.Latest_CBH;
        // The value is complete in the rings before the chart's thread is woken for it.
        c.ValueRing[k] = w.Latest_CBH;
        // The freezing level of the newest drawn temperature profile, at the same slot.
        static_assert(TPCWindow::FreezingHistorySize == irt::History_Size);
        TPCWin.FreezingLevelHistory[k] =
            std::atomic_ref<float>(TPCWin.FreezingLevel).load(std::memory_order_relaxed);
        std::atomic_ref<std::int32_t>(c.LastIndex).fetch_add(1);
        ++c.SampleCount;
        w.CBH_Period = 1;
    }
    if (w.Staged_Age.Staged(w.TmpCount, irt::Batch)) w.Append_Staged();
    ++w.Samples_Stored;
    w.Accumulate_Current_Sample();
}
