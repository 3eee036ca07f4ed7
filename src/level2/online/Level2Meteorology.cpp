// The surface-sensor step of the level-2 cycle: the raw samples of the packages are summed and
// every METWin.Avg_Samples-th one hands their mean to METWin's display thread.
#include <algorithm>

#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/METWindows.h"

void TLevel2Process::Process_MET() {
    METWindows& w = METWin;
    const float raw[met::Quantities] = {w.MET_Pressure, w.MET_Temperature, w.MET_Humidity, w.MET_Wind_Speed,
                                        w.MET_Wind_Direction};
    for (int q = 0; q < met::Quantities; ++q) Sum_MET[static_cast<std::size_t>(q)] += raw[q];
    if (w.Rain_Flag & 0x01) Rain_MET = 1;
    ++Count_MET;
    // A count below one (none reported yet) averages each sample on its own: nothing divides by 0.
    const std::int32_t average = std::max<std::int32_t>(1, w.Avg_Samples);
    if (Count_MET >= average) {
        // The display thread opens its gate when it has stored the previous mean; this thread
        // closes it again with the hand-over, so that no mean is written over one not yet stored.
        if (live::Hand_Over_Gate(
                w.hSyncDispMET, [this] { return Terminated(); }, &MET_Gate_Waits)) {
            const float count = static_cast<float>(Count_MET);
            for (int q = 0; q < met::Quantities; ++q)
                w.SampleValue[static_cast<std::size_t>(q)] = Sum_MET[static_cast<std::size_t>(q)] / count;
            w.SampleRain = Rain_MET;
            w.SampleTime = w.Sample_Time;
            w.SensorConfig = w.Sensor_Config;
            if (w.File_Base != RAD.Meas_File_Stamp) w.File_Base = RAD.Meas_File_Stamp;
            // The package's requests travel with this mean: the next package may mark its own.
            std::uint8_t requests = 0;
            if (live::Take_Product_Bit(RAD.New_File_Flags, met::Product_Bit))
                requests |= METWindows::Take_New_File;
            if (live::Take_Product_Bit(RAD.New_Meas_Flags, met::Product_Bit))
                requests |= METWindows::Take_Restart;
            std::atomic_ref<std::uint8_t>(w.Sample_Requests).fetch_or(requests);
            ++MET_Delivered;
            live::Post_Request(w.DispFlags, met::Request_New_Sample, w.hStartDispMET);
        }
        Count_MET = 0;
        Sum_MET.fill(0.0f);
        Rain_MET = 0;
    }
    Consume_Contents(met::Product_Bit);
}
