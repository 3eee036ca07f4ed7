// The live cloud-base-height object CBHWin: the cloud base heights that the infrared display
// thread stores with each infrared sample while a temperature profile exists (a ring parallel to
// the infrared history, with the freezing level of the same sample, and the staging of the CBH
// file with its own times and flags), and its display thread TDisplayCBH, which hands each new
// value to the chart of the "Time Series" page (the application's CBHChart).
//
// The object has no idle gate: the infrared display thread writes a value completely into the
// rings before it sets the new-sample bit and wakes the display thread, and the display thread
// reads the newest infrared slot when it wakes. Times, flags and the running index are the
// infrared object's.
#pragma once

#include <cstdint>

#include "platform/Sync.h"
#include "products/common/LiveSampleFields.h"
#include "products/common/ZeroedArray.h"

class TDisplayCBH;

namespace cbh {
constexpr int Ring_Size = 100000;  // the infrared history's size: a value shares its sample's slot
constexpr int Tmp_Size = 200;      // the infrared batch: CBH.TMP is appended with IRT.TMP
constexpr std::uint8_t Request_Redraw = 0x01;
constexpr std::uint8_t Request_New_Sample = 0x02;
constexpr std::uint8_t Request_Relayout = 0x04;
}  // namespace cbh

class CBHWindow : public File_Period_Markers {
  public:
    CBHWindow();
    ~CBHWindow();
    CBHWindow(const CBHWindow&) = delete;
    CBHWindow& operator=(const CBHWindow&) = delete;

    // ---- Display thread: wake event, request byte (0x01 redraw, 0x02 new sample, 0x04
    //      re-layout) and the gate that the thread scheme keeps (nobody waits on it).
    plat::Event hStartDispCBH{false, false};
    plat::Event hIdleCBH{true, true};
    TDisplayCBH* DispThread = nullptr;
    std::uint8_t DispFlags = 0;

    // Values stored since the last display restart minus one; -1 none. Tells the first value.
    std::int32_t LastIndex = -1;
    std::int32_t SampleCount = 0;  // values stored since the program start

    // ---- Staging of CBH.TMP (last entry -1 .. 199, emptied with the infrared staging). Only
    //      infrared samples with a cloud base are staged, so the staging keeps their times and
    //      flags beside the values.
    std::int32_t TmpIndexCBH = -1;
    live::Zeroed_Array<std::int32_t> TimeTmp;  // [Tmp_Size]
    live::Zeroed_Array<std::uint8_t> RainTmp;  // [Tmp_Size]
    live::Zeroed_Array<float> TmpValues;       // [Tmp_Size], m

    // ---- Ring of the cloud base (m), slot = the infrared running index mod Ring_Size; the
    //      freezing level of the same slot is in TPCWin.FreezingLevelHistory.
    live::Zeroed_Array<float> ValueRing;

    void Start_Display();
    void Stop_Display(std::uint32_t timeout_ms);

    // Cloud base in m from an infrared temperature (°C) and a temperature profile (K over m, n
    // levels): 10,000 when there is none; 0, with the fault message, after an arithmetic fault.
    float Calc_Cloud_Base_Height(float irt, const float* T, const std::int32_t* H, std::int32_t n);
};

extern CBHWindow CBHWin;
