// Calibration commands of the utility worker: start a gain, noise or sky-tipping calibration and
// set the periods of the automatic calibrations with the sky-tipping quality thresholds; read the
// stored calibration and the latest results for the calibration-results window (codes 28, 29).
#include "acquisition/TUtility.h"
#include "link/InstrumentEvents.h"
#include "link/PayloadWriter.h"
#include "link/Radiometer.h"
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
    // The thresholds are read off the main window on the main thread before the serial lock is
    // taken.
    Synchronize([this] { Read_SkyTip_Settings(); });
    std::vector<std::uint8_t> p = Payload("FH");
    Put_32(p, period);
    for (float t : RAD.SkyTip_Thresholds) Put_F32(p, t);
    p.push_back(static_cast<std::uint8_t>(RAD.SkyTip_Not_Daytime & 0xFF));
    Exchange({"TUtility::Set_Tip_Cal_Period", 68, Tcp::Posts}, p);
}

// The window copies its threshold edits and the daytime switch into RAD's sky-tipping
// parameters; without a window they stay as they are.
void TUtility::Read_SkyTip_Settings() {
    Events().Fill_Parameters(Parameter_Set::Sky_Tip, ms);
    for (int i = 0; i < 4; ++i) ValueBuffer[i] = RAD.SkyTip_Thresholds[i];
}

// ---- Codes 28 and 29

void TUtility::Get_Calibration_Results() {
    const bool stored = Get_Calib_Data();
    const bool latest = Get_New_Calib_Data();
    // After a failed read the window would pass old values off as the radiometer's.
    if (stored && latest) Synchronize([this] { Show_Calibration_Results(); });
}

void TUtility::Show_Current_Calibration() {
    if (Get_Calib_Data()) Synchronize([this] { Open_Calibration_Window(); });
}

// ---- The calibration-results window, shown while this thread waits (it reads CalDataState and
//      RAD's calibration tables of the slot)

void TUtility::Show_Calib_Data() {
    Events().Show(Instrument_View::Calib_Data, ms);
}

void TUtility::Show_New_Calib_Data() {
    Events().Show(Instrument_View::New_Calib_Data, ms);
}

void TUtility::Show_Calibration_Results() {
    Events().Show(Instrument_View::Calibration_Results, ms);
}

void TUtility::Open_Calibration_Window() {
    Events().Show(Instrument_View::Calibration_Window, ms);
}
