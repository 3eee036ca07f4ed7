// The simulated instrument as radiometer-sim's command line sets it up (its model, sensors,
// products and retrievals, its measurement), apart from its line, its link and its TCP server;
// tests set up their instruments through it as a user starts the simulator.
#pragma once

#include <string>
#include <vector>

#include "sim/Instrument.h"
#include "sim/SkyScan.h"

namespace sim {

struct Instrument_Options {
    int Model = 3;
    std::string Customer;
    std::string Retrieval_Dir;  // --write-retrievals: the program's RETRIEVALS folder
    std::string File_Disk;
    FileDiskFaults File_Faults;  // --file-faults
    bool Gps = false, Measuring = false, Fast = false, Slave = false;
    long Sample_Interval = 1;  // s, of the measurement found running
    long File_Period = -1;     // s; -1: the sent definition's, an hour until one is sent
    int Calibrate_Every = 0, End_After = -1;
    bool Cold_Load_Fails = false;
    bool Varying = false, No_Wind = false, No_Products = false, No_Averaging = false;
    long Contents = -1;  // -1: the instrument's own
    std::vector<float> Scan;
    std::vector<Scan_Definition> Sky_Scans;
    Scan_Block_Faults Scan_Faults;
    bool Azimuth_Positioner = false;
    float Sun_Azimuth = -1.0f;
    Target_Noise Noise;
};

// Writes the retrievals the options ask for and sets the instrument up as they say. False, with
// the reason, when the column retrievals cannot be written for the model's channels.
bool Set_Up_Instrument(Instrument& inst, const Instrument_Options& o, std::string& error);

}  // namespace sim
