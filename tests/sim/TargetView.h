// What the instrument sees while a constant-angle definition points it at a calibration target:
// its internal (ambient) load straight below, or a liquid-nitrogen target set up in front of it.
// The brightness temperatures are then the target's temperature with the receiver's noise: a
// seeded white noise of a stated size per channel when one is given, and optionally the 1000-point
// test series of NIST SP 1065 in one channel, so that a stability evaluation can be held to the
// published deviations.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace sim {

enum class Calibration_Target { Ambient_Load, Liquid_Nitrogen };

// The target a constant-angle definition points at (-90: the internal load, 0: the liquid-nitrogen
// target); none for any other angle.
std::optional<Calibration_Target> Target_At(float elevation);

constexpr double Liquid_Nitrogen_K = 77.36;

struct Target_Noise {
    std::vector<double> Sigma;  // K per channel (the last one for the channels after it); empty: none
    std::uint32_t Seed = 1;
    int Nist_Channel = -1;  // channel (from 0) that carries the NIST series; -1 none
};

// x_i of the NIST SP 1065 test set: n_0 = 1234567890, n_{i+1} = 16807 n_i mod (2^31 - 1),
// x_i = n_i / (2^31 - 1); i counted mod 1000.
double Nist_Series(int i);
// A standard normal number, the same for the same seed, sample and channel.
double Seeded_Normal(std::uint32_t seed, int sample, int channel);
// Channel c's brightness temperature of sample k while looking at a target of temperature base,
// with the receiver's own noise (used without a stated white noise).
double Target_Brightness(const Target_Noise& n, double base, int sample, int channel, double receiverNoise);

// "0.2" or "0.2,0.1,0.3": K per channel; false when an item is no number in 0 .. 100.
bool Parse_Noise(const char* text, std::vector<double>& out);

}  // namespace sim
