// The calibrations the simulated instrument keeps: the one stored in its calibration file ("L5")
// and the results of its latest calibration ("L6"), in the instrument's own units.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sim/SimFrame.h"

namespace sim {

class Instrument;

struct CalibrationChannel {
    double Frequency;   // GHz
    double Gain;        // V/K
    double NoiseDiode;  // K
    double Tsys;        // K
    double Alpha;
    bool Valid = true;
};

struct CalibrationRecord {
    int Model = 3;
    std::array<int, 2> Type{1, 2};  // per receiver: 0 none, 1 absolute, 2 sky tipping
    std::array<std::int32_t, 2> Time{790000000, 790003725};
    std::array<double, 2> EnvTemp{293.15, 294.25}, Pressure{1013.2, 1001.6};  // K, mbar
    std::array<double, 2> Hot{295.55, 296.05}, Cold{77.35, 77.45};            // K
    // Per receiver; empty: the configured channels with the values of Default_Channel.
    std::array<std::vector<CalibrationChannel>, 2> Channels;
};

// Channel c (counted over both receivers) of a record without its own channel list.
CalibrationChannel Default_Channel(double frequency, int c);
// The channels a record reports for a receiver.
std::vector<CalibrationChannel> Record_Channels(const Instrument& in, const CalibrationRecord& r,
                                                int receiver);
// The reply to "L5" (stored, led by the calibration state of the configuration) or "L6" (latest).
Bytes Calibration_Data_Reply(const Instrument& in, bool stored);

}  // namespace sim
