// The housekeeping and level-0 group of the level-2 cycle: the hand-over of the package's
// housekeeping sample to HKDWin (master) or SlaveHKDWin (slave), and of its level-0 sample,
// merged into the program's channel order, to HKDWin's level-0 thread.
#include <algorithm>
#include <atomic>

#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/SLHKDWindow.h"

namespace {

// Copies the n values of the master's list followed by the slave's into out, in the program's
// channel order; channels the order does not name stay as they were.
void Merge_Channels(const float* master, int nm, const float* slave, int ns, int n, float* out) {
    for (int c = 0; c < n; ++c) {
        const int from = RAD.Channel_Order[c];
        if (from >= 0 && from < nm)
            out[c] = master[from];
        else if (from >= nm && from < nm + ns)
            out[c] = slave[from - nm];
    }
}

}  // namespace

void TLevel2Process::Process_HKD() {
    Housekeeping_Store& target = Slot == 0 ? static_cast<Housekeeping_Store&>(HKDWin) : SlaveHKDWin;
    const std::int32_t bit = Slot == 0 ? hkd::Product_Bit : hkd::Slave_Product_Bit;
    // The display thread opens its gate when it has stored the previous sample; the hand-over
    // closes it again, so that the next package never overwrites a sample not yet stored.
    if (live::Hand_Over_Gate(target.hSyncDispHKD, [this] { return Terminated(); })) {
        target.Delivered = HKD_Values::From(target);
        // An instrument without a second ambient-target sensor sends a value in its place all the
        // same: the files keep no temperature of a sensor that is not there, as the page shows none.
        if (RAD.Second_Target[static_cast<std::size_t>(Slot)] == 0) target.Delivered.Temps[1] = 0.0f;
        if (target.File_Base != RAD.Meas_File_Stamp) target.File_Base = RAD.Meas_File_Stamp;
        std::uint8_t requests = 0;
        if (live::Take_Product_Bit(RAD.New_File_Flags, bit)) requests |= hkd::Take_New_File;
        if (live::Take_Product_Bit(RAD.New_Meas_Flags, bit)) requests |= hkd::Take_Restart;
        std::atomic_ref<std::uint8_t>(target.Sample_Requests).fetch_or(requests);
        live::Post_Request(target.DispFlags, hkd::Request_New_Sample, target.hStartDispHKD);
    }
    Consume_Contents(hkd::Product_Bit | hkd::Slave_Product_Bit);
}

void TLevel2Process::Process_LV0() {
    HKDWindow& w = HKDWin;
    const int n = RAD.BRT_Channel_Count;
    const int nm = RAD.Rec1_Channels[0] + RAD.Rec2_Channels[0];
    const bool slave = RAD.Slave_Connected != 0;
    const int ns = slave ? RAD.Rec1_Channels[1] + RAD.Rec2_Channels[1] : 0;
    constexpr int kPerRadiometer = static_cast<int>(sizeof RAD.Detector_Voltage[0] / sizeof(float));
    // Counts beyond the record or the package's arrays are refused whole rather than cut.
    if (n < 1 || n > lv0::Max_Channels || nm < 0 || nm > kPerRadiometer || ns < 0 || ns > kPerRadiometer) {
        ++HKDWin.LV0_Refused;
        Consume_Contents(hkd::LV0_Product_Bit);
        return;
    }
    if (live::Hand_Over_Gate(w.hSyncDispLV0, [this] { return Terminated(); })) {
        LV0_Values& v = w.LV0;
        v.Layout = {n, std::clamp(RAD.IRR_Count[0], 0, lv0::Max_IR), slave ? 1 : 0};
        v.Time = RAD.LV0_Time[0];
        Merge_Channels(RAD.Detector_Voltage[0], nm, RAD.Detector_Voltage[1], ns, n, v.Ud.data());
        // Arrays the package does not carry keep the previous sample's values.
        const std::uint8_t contents = RAD.LV0_Contents[0];
        if (contents & 0x01)
            Merge_Channels(RAD.Channel_Gain[0], nm, RAD.Channel_Gain[1], ns, n, v.Gain.data());
        if (contents & 0x02)
            Merge_Channels(RAD.System_Noise_Temp[0], nm, RAD.System_Noise_Temp[1], ns, n, v.Tsys.data());
        if (contents & 0x04)
            Merge_Channels(RAD.Noise_Diode_Temp[0], nm, RAD.Noise_Diode_Temp[1], ns, n, v.Tn.data());
        v.Elevation = RAD.LV0_Elevation[0];
        v.Azimuth = RAD.LV0_Azimuth[0];
        v.Tamb = RAD.LV0_Ambient_Temp[0];
        v.Flags = RAD.LV0_Digital_Flags[0];
        v.TambSlave = RAD.LV0_Ambient_Temp[1];
        v.FlagsSlave = RAD.LV0_Digital_Flags[1];
        v.EnvTemp = w.LV0_Env_Temp;
        v.Pressure = w.LV0_Pressure;
        v.Humidity = w.LV0_Humidity;
        v.IRT = w.LV0_IRR_Temp;
        if (w.LV0_File_Base != RAD.Meas_File_Stamp) w.LV0_File_Base = RAD.Meas_File_Stamp;
        std::uint8_t requests = 0;
        if (live::Take_Product_Bit(RAD.New_File_Flags, hkd::LV0_Product_Bit)) requests |= hkd::Take_New_File;
        live::Take_Product_Bit(RAD.New_Meas_Flags, hkd::LV0_Product_Bit);
        std::atomic_ref<std::uint8_t>(w.LV0_Requests).fetch_or(requests);
        live::Post_Request(w.DispFlagsLV0, hkd::Request_New_Sample, w.hStartDispLV0);
    }
    Consume_Contents(hkd::LV0_Product_Bit);
}
