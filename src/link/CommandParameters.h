// What the commands send that a person sets in a window: the application copies the controls in
// (Events().Fill_Parameters) at the moment a command runs, on the command's thread. Present tells
// whether the window was there to fill them; without it a command sends what it sent with no
// window (zeros, a blank customer code, no calibration settings).
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The diagnostics window's controls of one radiometer.
struct Diag_Parameters {
    bool Present = false;
    std::string Customer_Code;               // as typed (UTF-8)
    std::array<std::string, 7> Shift_Texts;  // the frequency-shift fields, "1.250 GHz"
    std::array<int, 22> System_Settings{};   // the configuration boxes' item indexes
};

// The absolute calibration window's settings and controls.
struct AbsCal_Parameters {
    bool Present = false;
    std::int32_t Quadrant = 0;
    std::int32_t Integration_Time = 0;
    std::int32_t Use_Rec1 = 0;
    std::int32_t Use_Rec2 = 0;
    bool Auto_Temperature = false;
    std::string Ambient_Target_Text;  // the target temperature field, K
    bool Auto_Pressure = false;
    std::string Pressure_Text;  // the pressure field, mbar
};
