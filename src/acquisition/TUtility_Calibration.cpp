// Calibration commands of the utility worker: start a gain, noise or sky-tipping calibration and
// set the periods of the automatic calibrations with the sky-tipping quality thresholds.
#include <cstdlib>
#include <cstring>

#include "acquisition/TUtility.h"
#include "link/PayloadWriter.h"
#include "link/Radiometer.h"
#include "shell/TForm1.h"
#include "tcp/EthernetCom.h"

namespace {
using payload::Put_32;
using payload::Put_F32;
}  // namespace

void TUtility::Start_Gain_Cal() {
    Exchange({"TUtility::Start_Gain_Cal", 69, Tcp::Posts}, Payload("F4"));
}

void TUtility::Start_Noise_Cal() {
    Exchange({"TUtility::Start_Noise_Cal", 70, Tcp::Posts}, Payload("F5"));
}

void TUtility::Start_SkyTip_Cal() {
    Exchange({"TUtility::Start_SkyTip_Cal", 71, Tcp::Posts}, Payload("F6"));
}

void TUtility::Set_Rel_Cal_Period(std::int32_t integration, std::int32_t period) {
    if (ETHCOM.Use_TCP[ms]) {
        ETHCOM.TCP_Param1 = integration;
        ETHCOM.TCP_Param2 = period;
    }
    std::vector<std::uint8_t> p = Payload("FI");
    Put_32(p, integration);
    Put_32(p, period);
    Exchange({"TUtility::Set_Rel_Cal_Period", 66, Tcp::Posts}, p);
}

void TUtility::Set_Noise_Cal_Period(std::int32_t period) {
    if (ETHCOM.Use_TCP[ms]) ETHCOM.TCP_Param1 = period;
    std::vector<std::uint8_t> p = Payload("FG");
    Put_32(p, period);
    Exchange({"TUtility::Set_Noise_Cal_Period", 67, Tcp::Posts}, p);
}

void TUtility::Set_Tip_Cal_Period(std::int32_t period) {
    // Both links carry the period with the thresholds and the daytime flag.
    if (!ETHCOM.Use_TCP[ms] && !Serial_Usable()) return;
    // The thresholds are read on the main thread before the serial lock is taken.
    Synchronize([this] { Read_SkyTip_Settings(); });
    std::vector<std::uint8_t> p = Payload("FH");
    Put_32(p, period);
    for (float t : RAD.SkyTip_Thresholds) Put_F32(p, t);
    p.push_back(static_cast<std::uint8_t>(RAD.SkyTip_Not_Daytime & 0xFF));
    Exchange({"TUtility::Set_Tip_Cal_Period", 68, Tcp::Posts}, p);
}

void TUtility::Read_SkyTip_Settings() {
    if (!Form1) return;
    TForm1& f = *Form1;
    const plat::Edit* edits[4] = {&f.R1LinCorEdit, &f.R2LinCorEdit, &f.R1ChiQEdit, &f.R2ChiQEdit};
    for (int i = 0; i < 4; ++i) {
        ValueBuffer[i] = static_cast<float>(std::atof(edits[i]->Text().c_str()));
        RAD.SkyTip_Thresholds[i] = ValueBuffer[i];
    }
    RAD.SkyTip_Not_Daytime = f.SetSKDNotAtDaytime.Checked() ? 1 : 0;
}
