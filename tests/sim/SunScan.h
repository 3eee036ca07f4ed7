// The instrument's own azimuth scan across the Sun ("O2" starts it, "O3" polls each step's sample,
// "O4" reports the Sun's true azimuth of every step, "O6" leaves the scan loop). The simulated
// Sun stands at a known azimuth and the positioner's zero direction is turned by a known
// misalignment, so that a test knows where the signal peaks and which misalignment the host must
// find: the beam points at positioner azimuth + Misalignment, and the signal peaks where that
// meets the Sun.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/SimFrame.h"

namespace sim {

struct SunScanState {
    // ---- The scene
    float SunAzimuth = 200.0f;   // the Sun's true azimuth when a scan starts, degrees
    float SunDrift = 0.0f;       // how far the Sun moves on per step, degrees
    float SunElevation = 25.0f;  // reported as the positioner's elevation during the scan
    float Misalignment = 3.0f;   // true direction = positioner azimuth + Misalignment
    float BeamWidth = 1.5f;      // degrees (1/e half width of the signal)
    float Background = 0.30f;    // volts
    float Peak = 1.20f;          // volts above the background
    int PollsPerStep = 2;        // "O3" polls until a step's sample is ready (1: every poll)
    bool Stalled = false;        // fault: the sweep never delivers a sample
    bool Dark = false;           // fault: every sample reads 0 (no signal at all)

    // ---- The run
    bool Running = false;
    float Span = 0.0f;
    int Steps = 0;
    int Step = 0;   // the next step to report
    int Polls = 0;  // polls of the current step
    int Exits = 0;  // "O6" received
    std::vector<float> RealAzimuth;

    // The positioner azimuth of step k of the running scan (its own scale).
    float Positioner_Azimuth(int k) const;
    // The signal of step k (volts).
    float Signal(int k) const;
    // The signal with the positioner at an azimuth of its own scale and the Sun at a true one.
    float Signal_At(float positionerAzimuth, float sunAzimuth) const;
};

// Handles "O2", "O3", "O4" and "O6"; the reply payload of "O3" and "O4". rec1 and rec2 are the
// channel counts the host expects in a sample.
std::optional<Bytes> Handle_Sun_Scan(SunScanState& s, const std::string& cmd, const Bytes& payload,
                                     std::size_t rec1, std::size_t rec2);

}  // namespace sim
