#include "level2/online/TLevel2Process.h"

#include "base/ProgramSettings.h"
#include "link/Radiometer.h"
#include "products/common/LiveDisplayScheme.h"

namespace {

// Indexes of the master's and slave's level-2 gates among the main window's gate mirrors.
constexpr int Level2_Gate_Mirror[2] = {10, 11};
// Content bits of a package that this cycle serves.
constexpr std::int32_t Contents_Housekeeping = 0x08;
constexpr std::int32_t Contents_Tracking = 0x10;
constexpr std::int32_t Contents_Brightness = 0x20;
constexpr std::int32_t Contents_Infrared = 0x40;
constexpr std::int32_t Contents_Scan = 0x800;
constexpr std::int32_t Contents_Meteorology = 0x1000;
constexpr std::int32_t Contents_Sky_Map = 0x2000;
constexpr std::int32_t Contents_Azimuth_Scan = 0x4000;
constexpr std::int32_t Contents_Voltages = 0x8000;
constexpr std::int32_t Contents_Slave_Housekeeping = 0x10000;
// Entries of the products' mode bytes; 3: derived online with a retrieval (attenuation also 4).
constexpr std::size_t Mode_LWP = 0, Mode_IWV = 1, Mode_ATN = 2, Mode_HPC = 6, Mode_TPC = 7, Mode_TPB = 8;

}  // namespace

TLevel2Process::TLevel2Process(bool createSuspended, int slot) : Slot(slot) {
    SetName(slot == 0 ? "MASTER_Level2_Thread" : "SLAVE_Level2_Thread");
    Reset_Counters();
    if (!createSuspended) Start();
}

void TLevel2Process::WakeForTerminate() {
    RAD.hStartLevel2[Slot].Set();
}

void TLevel2Process::Set_Gate_Mirror(std::uint8_t value) {
    std::atomic_ref<std::uint8_t>(Current_Settings().SyncEventState[Level2_Gate_Mirror[Slot]]).store(value);
}

void TLevel2Process::Reset_Counters() {
    Count_BRT = Count_MET = Count_IRT = Count_CBH = Count_LWP = Count_IWV = Count_ATN = 0;
    Count_TPC = Count_HPC = 0;
    Sum_TPC.fill(0.0f);
    Sum_HPC.fill(0.0f);
    Sum_RHP.fill(0.0f);
    Rain_TPC = Rain_HPC = 0;
    Sum_MET.fill(0.0f);
    Sum_BRT.fill(0.0f);
    Sum_SPC_TB.fill(0.0f);
    Sum_IRT.fill(0.0f);
    Sum_ATN.fill(0.0f);
    Sum_SPC_ATN.fill(0.0f);
    Sum_CBH = Sum_LWP = Sum_LWM = Sum_IWV = 0;
    Rain_MET = Rain_BRT = Rain_IRT = 0;
    Quality_Base = 0;
    for (int p = 0; p < 10; ++p) Worst_Level[static_cast<std::size_t>(p)] = 1;
    for (int p = 0; p < 8; ++p) Reset_Quality(p);
    Product_Started.fill(0);
}

void TLevel2Process::Reset_Processing() {
    Reset_Counters();
    // A learnt offset is kept for the next run; otherwise the stored one is taken up.
    if (LWP_Offset_Changed && RAD.ProductMode[Mode_LWP] == 3)
        Write_LWP_Offset(LWP_Offset);
    else
        Get_LWP_Offset();
    Set_Default_Tmr();
    LWP_Noise_Limit = RAD.Radiometer_Type[0] == 9 ? 4.0f : 8.0f;
}

void TLevel2Process::Consume_Contents(std::int32_t bits) {
    std::atomic_ref<std::int32_t>(RAD.Sample_Contents[Slot]).fetch_and(~bits);
}

void TLevel2Process::Take_Sensor_Inputs() {
    SensorT = RAD.Env_Temperature[0];
    SensorRH = RAD.Rel_Humidity[0];
    SensorP = RAD.Pressure[0];
    SensorIRT1 = RAD.IRT_Temperature[0];
}

bool TLevel2Process::Slave_Half_Arrived(int half) {
    if (!RAD.Slave_Connected) return true;
    const live::Wait_End end = live::Wait_Bounded(
        RAD.hSlaveLevel2Done[half], [this] { return Terminated(); }, Slave_Limit_Ms);
    if (end == live::Wait_End::Timed_Out) ++Slave_Halves_Missed;
    return end == live::Wait_End::Set;
}

// The products of a brightness-temperature sample, in the cycle's order: attenuation, the
// temperature profile before the humidity profile (whose relative humidity takes it), then
// liquid water path before water vapour.
void TLevel2Process::Process_Products() {
    const auto& mode = RAD.ProductMode;
    if (mode[Mode_ATN] == 3 || mode[Mode_ATN] == 4) Process_ATN();
    if (mode[Mode_TPC] == 3 && Slot_Loaded(*RetrievalSet, PS_TPT)) Process_TPC();
    if (mode[Mode_HPC] == 3 && !RAD.HumidityScanRetrieval && Slot_Loaded(*RetrievalSet, PS_HPT))
        Process_HPC();
    // A column product whose retrieval did not load has nothing to retrieve with: no value is
    // made up and stored for it.
    if (mode[Mode_LWP] == 3 && Slot_Loaded(*RetrievalSet, PS_LWP)) Process_LWP();
    if (mode[Mode_IWV] == 3 && Slot_Loaded(*RetrievalSet, PS_IWV)) Process_IWV();
}

// The profiles of a merged elevation scan: boundary-layer temperature, and the humidity when its
// retrieval takes scans.
void TLevel2Process::Process_Scan_Profiles() {
    const auto& mode = RAD.ProductMode;
    if (mode[Mode_TPB] >= 3 && Slot_Loaded(*RetrievalSet, PS_TPB)) Process_TPB();
    if (mode[Mode_HPC] == 3 && RAD.HumidityScanRetrieval && Slot_Loaded(*RetrievalSet, PS_HPT)) Process_HPC();
}

void TLevel2Process::Execute() {
    plat::Event& start = RAD.hStartLevel2[Slot];
    plat::Event& gate = RAD.hSyncLevel2[Slot];
    while (!Terminated()) {
        // No time-out: the end sets the start event too.
        start.Wait();
        gate.Reset();
        Set_Gate_Mirror(0);
        if (Slot == 0) {
            Take_Sensor_Inputs();
            if (RAD.Level2_Reset_Request) {
                RAD.Level2_Reset_Request = 0;
                Reset_Processing();
                Find_Line_Channels();
            }
            // New retrieval names of the running measurement. The products are retrieved here
            // alone: a slave's thread that took the request would leave the master's retrievals
            // unloaded, and a pair without any product.
            if (RAD.RetrievalReloadRequest.exchange(0)) {
                Load_Retrievals();
                // The products the spectral quality tests grade are the ones retrieved here.
                Quality_Products = static_cast<std::int32_t>(ActiveProducts);
                Quality_Base = static_cast<std::int32_t>(ActiveProductDigits);
            }
        }
        auto contents = [this] { return std::atomic_ref<std::int32_t>(RAD.Sample_Contents[Slot]).load(); };
        if (Slot == 0 && (contents() & Contents_Meteorology)) Process_MET();
        if (contents() & (Contents_Housekeeping | Contents_Slave_Housekeeping)) Process_HKD();
        if (contents() & Contents_Scan) {
            if (Slot == 0) {
                // The slave's half of the scan comes first; without it the scan is left out.
                if (Slave_Half_Arrived(0)) {
                    Merge_BLB_Scan();
                    const bool merged = BLB_Gate_Held != 0;
                    Process_BLB();
                    if (merged) Process_Scan_Profiles();
                } else {
                    Consume_Contents(Contents_Scan);
                }
            } else {
                RAD.hSlaveLevel2Done[0].Set();
            }
        }
        if (contents() & Contents_Brightness) {
            if (Slot == 0) {
                // A slave's half of the sample comes first; without it the sample is left out.
                if (Slave_Half_Arrived(1)) {
                    Build_TB_Vector();
                    Process_BRT();
                    Process_Products();
                } else {
                    Consume_Contents(Contents_Brightness);
                }
            } else {
                RAD.hSlaveLevel2Done[1].Set();
            }
        }
        if (Slot == 0) {
            if (contents() & Contents_Infrared) Process_IRT();
            if (contents() & Contents_Tracking) Process_TRK();
            if (contents() & Contents_Sky_Map) Process_2D_Map();
            if (contents() & Contents_Azimuth_Scan) Process_Hovmoeller();
            if (contents() & Contents_Voltages) Process_LV0();
        }
        gate.Set();
        Set_Gate_Mirror(1);
    }
    // The acquisition side never waits for a thread that is gone.
    gate.Set();
}
