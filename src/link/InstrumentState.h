// The main window's state that the instrument reads and writes: the connection switches, the
// line test's results, the measurement's product switches and thread flags, and the edition the
// model table follows. The configuration file fills some of it and the windows edit it. The main
// window is one (it inherits it, so its windows keep their names) and points the instrument at
// itself when it is made, as it does for the settings; a test or a headless run reads a default
// instance.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Instrument_State {
    // ---- Connection
    std::int32_t AutoConnect = 0;
    std::int32_t SyncToRadClock = 0;
    // The six-wire line test's result of each radiometer.
    std::array<std::int32_t, 2> LineTestResult{};

    // ---- Measurement
    std::array<std::uint8_t, 30> ProductActive{};
    std::int32_t DetVoltsRecorded = 0;
    std::int32_t AutoViewerActive = 0;
    std::uint8_t AcqThreadsStarted = 0;
    std::uint8_t AzimuthThreadStarted = 0;

    // ---- Edition: the model table's names follow it
    std::int32_t VendorIDFound = 0;
    std::string VendorModel;

    // ---- Where the thermodynamic indices mark their logarithm and power axes
    std::int32_t MathLocation = 0;
    std::int32_t PowLocation = 0;
};

// The state in force: the main window's once it pointed the instrument at it, else a default
// instance.
Instrument_State& Current_Instrument_State();
// nullptr: back to the default instance.
void Use_Instrument_State(Instrument_State* state);
