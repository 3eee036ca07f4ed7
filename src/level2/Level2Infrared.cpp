// The infrared step of the level-2 cycle: the infrared sky temperatures of the master averaged
// over IRTWin's count, with the cloud base height of each sample while a temperature profile has
// been copied into IRTWin, and the average handed to IRTWin's display thread.
#include <algorithm>
#include <bit>
#include <cmath>

#include "level2/TLevel2Process.h"
#include "link/Radiometer.h"
#include "live/CloudBaseRule.h"
#include "live/IRTWindow.h"
#include "live/LiveDisplayScheme.h"

float TLevel2Process::Calc_Cloud_Base_Height(float irt, const float* t, const float* h, int n) {
    return Cloud_Base_From_Profile(irt, t, h, n, Cloud_Base_Variant::Level2);
}

void TLevel2Process::Process_IRT() {
    IRTWindow& w = IRTWin;
    const int n = std::clamp(RAD.IRR_Count[0], 0, irt::Max_Channels);
    for (int i = 0; i < n; ++i)
        Sum_IRT[static_cast<std::size_t>(i)] += RAD.IRT_Temperature[static_cast<std::size_t>(i)];
    const int levels = std::clamp(w.ProfileLevels, 0, irt::Max_Profile_Levels);
    if (w.ProfileSource != 0 && n > 0 && levels >= 2) {
        Sum_CBH += Calc_Cloud_Base_Height(RAD.IRT_Temperature[0], w.ProfileTemps.data(),
                                          w.ProfileHeights.data(), levels);
        ++Count_CBH;
    }
    if (w.Rain_Flag & 0x01) Rain_IRT = 1;
    ++Count_IRT;
    // A count of 0 from the measurement status averages nothing: every sample is delivered.
    const int count = std::max(1, w.Avg_Samples);
    if (Count_IRT >= count) {
        Count_IRT = 0;
        if (!live::Hand_Over_Gate(w.hSyncDispIRT, [this] { return Terminated(); })) {
            Consume_Contents(irt::Product_Bit);
            return;
        }
        w.Channels = n;
        for (int i = 0; i < irt::Max_Channels; ++i) {
            const auto s = static_cast<std::size_t>(i);
            w.Values[s] = i < n ? Sum_IRT[s] / static_cast<float>(count) : 0.0f;
        }
        Sum_IRT.fill(0.0f);
        // The angle word as the instrument sent it, bit for bit.
        w.Angle = std::bit_cast<float>(RAD.IRR_Angle_Word);
        // The cloud base of the samples that had a profile; none when no sample had one.
        w.CBH_Valid = Count_CBH > 0 ? 1 : 0;
        w.Latest_CBH = Count_CBH > 0 ? Sum_CBH / static_cast<float>(Count_CBH) : 0.0f;
        Sum_CBH = 0;
        Count_CBH = 0;
        w.SampleRain = Rain_IRT;
        Rain_IRT = 0;
        w.SampleTime = w.Sample_Time;
        if (w.File_Base != RAD.Meas_File_Stamp) w.File_Base = RAD.Meas_File_Stamp;
        std::uint8_t requests = 0;
        if (live::Take_Product_Bit(RAD.New_File_Flags, irt::Product_Bit))
            requests |= IRTWindow::Take_New_File;
        if (live::Take_Product_Bit(RAD.New_Meas_Flags, irt::Product_Bit)) requests |= IRTWindow::Take_Restart;
        std::atomic_ref<std::uint8_t>(w.Sample_Requests).fetch_or(requests);
        live::Post_Request(w.DispFlags, irt::Request_New_Sample, w.hStartDispIRT);
    }
    Consume_Contents(irt::Product_Bit);
}
