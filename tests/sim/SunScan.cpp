/*
 * Plays an azimuth scan as a small state machine whose state the caller keeps between commands.
 * "O2" sets the scan up and clears its counters, repeated "O3" polls hand out one sample after
 * another, and the last sample ends the run. A sample is a Gaussian of the angle between the beam
 * and the Sun's azimuth of that step.
 */
#include "sim/SunScan.h"

#include <cmath>

namespace sim {

float SunScanState::Positioner_Azimuth(int k) const {
    // The steps include both ends of the span: 11 steps over 10 degrees lie 1 degree apart, from
    // SunAzimuth - 5 to SunAzimuth + 5. A single step has no interval and would divide by zero.
    const float width = Steps > 1 ? Span / static_cast<float>(Steps - 1) : 0.0f;
    return SunAzimuth - Span * 0.5f + static_cast<float>(k) * width;
}

float SunScanState::Signal(int k) const {
    return Signal_At(Positioner_Azimuth(k), RealAzimuth[static_cast<std::size_t>(k)]);
}

float SunScanState::Signal_At(float positionerAzimuth, float sunAzimuth) const {
    if (Dark) return 0.0f;
    // Takes the short way round the circle: a beam at 359 and the Sun at 1 differ by 358, which
    // becomes -2.
    float offset = std::fmod(positionerAzimuth + Misalignment - sunAzimuth, 360.0f);
    if (offset > 180.0f) offset -= 360.0f;
    if (offset < -180.0f) offset += 360.0f;
    return Background + Peak * std::exp(-(offset / BeamWidth) * (offset / BeamWidth));
}

namespace {

unsigned Scaled(float v, float factor) {
    const double x = std::round(static_cast<double>(v) * factor);
    // Clamps to what a u16 holds; at a factor of 10000 everything above 6.5535 is sent as 65535.
    return static_cast<unsigned>(x < 0 ? 0 : (x > 65535 ? 65535 : x));
}

}  // namespace

std::optional<Bytes> Handle_Sun_Scan(SunScanState& s, const std::string& cmd, const Bytes& payload,
                                     std::size_t rec1, std::size_t rec2) {
    Packer p;
    if (cmd == "O2" && payload.size() >= 10) {
        s.Span = F32(payload, 2);
        s.Steps = I32(payload, 6);
        // A count outside 1 .. 1000 becomes 0, so the scan does not run and "O4" answers with an
        // empty payload.
        if (s.Steps < 1 || s.Steps > 1000) s.Steps = 0;
        s.Running = s.Steps > 0;
        s.Step = s.Polls = 0;
        s.RealAzimuth.clear();
        for (int k = 0; k < s.Steps; ++k)
            s.RealAzimuth.push_back(s.SunAzimuth + s.SunDrift * static_cast<float>(k));
        return std::nullopt;
    }
    if (cmd == "O6") {
        s.Running = false;
        ++s.Exits;
        return std::nullopt;
    }
    if (cmd == "O3") {
        // Polls counts up last in this chain, thus only while a sample is due. With PollsPerStep
        // 2, the first poll of a step answers 0 and the second delivers.
        const bool ready = s.Running && !s.Stalled && s.Step < s.Steps && ++s.Polls >= s.PollsPerStep;
        // After the last sample Step equals Steps, so k is held at the last step and its azimuth
        // is still reported.
        const int k = std::min(s.Step, std::max(s.Steps - 1, 0));
        const float azimuth = s.Steps > 0 ? s.Positioner_Azimuth(k) : 0.0f;
        p.u8(ready ? 1 : 0).i16(static_cast<int>(std::lround(s.SunElevation * 10.0f)));
        p.i16(static_cast<int>(std::lround(azimuth * 10.0f)));
        const float signal = ready ? s.Signal(k) : 0.0f;
        // Every channel sees the Sun; each a little apart so that the channel read can be told.
        const float apart = ready && !s.Dark ? 0.01f : 0.0f;
        for (std::size_t c = 0; c < rec1; ++c)
            p.u16(Scaled(signal + apart * static_cast<float>(c), 10000.0f));
        for (std::size_t c = 0; c < rec2; ++c)
            p.u16(Scaled(signal + apart * static_cast<float>(10 + c), 10000.0f));
        if (ready) {
            ++s.Step;
            s.Polls = 0;
            if (s.Step >= s.Steps) s.Running = false;
        }
        return p.data;
    }
    if (cmd == "O4") {
        for (int k = 0; k < s.Steps; ++k) p.u16(Scaled(s.RealAzimuth[static_cast<std::size_t>(k)], 10.0f));
        return p.data;
    }
    return std::nullopt;
}

}  // namespace sim
