// The detector voltages the simulated instrument reports in its monitoring block: each channel's
// resting voltage, raised while the receiver's noise diode is on and lowered while its noise
// (Dicke) switching is on, so that a test sees the switches reach the receiver.
#include <algorithm>

#include "sim/DiagnosticsState.h"

namespace sim {

std::uint16_t Detector_Raw(const DiagnosticsState& d, int receiver, std::size_t channel) {
    const auto r = static_cast<std::size_t>(receiver == 2 ? 1 : 0);
    const auto& rest = r == 0 ? d.Rec1DetectorRaw : d.Rec2DetectorRaw;
    int raw = rest[std::min<std::size_t>(channel, rest.size() - 1)];
    if (d.NoiseDiode[r] != 0) raw += DiagnosticsState::NoiseDiodeRaw;
    if (d.NoiseSwitching[r] == 1) raw -= DiagnosticsState::NoiseSwitchingRaw;
    return static_cast<std::uint16_t>(std::clamp(raw, 0, 65535));
}

}  // namespace sim
