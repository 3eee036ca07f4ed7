/*
 * Corrects seven neighbouring brightness temperatures in place for small frequency shifts, and
 * turns such shifts into display text and back.
 */
#include "level2/O2LineShift.h"

#include <cmath>
#include <cstdlib>

#include "base/TextFormat.h"

namespace o2shift {

const std::array<float, 7> Frequencies = {51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};

void Shift_Channels(float* tb, int channels, int o, const Shifts& shifts) {
    if (o < 0 || channels - o < 7) return;
    const auto& F = Frequencies;
    for (std::size_t j = 0; j < 7; ++j) {
        float* t = tb + o + static_cast<int>(j);
        const float lower = j >= 1 ? (t[0] - t[-1]) / (F[j] - F[j - 1]) : 0.0f;
        const float upper = j <= 5 ? (t[1] - t[0]) / (F[j + 1] - F[j]) : 0.0f;
        const float sL = j >= 1 ? lower : upper;
        const float sU = j <= 5 ? upper : lower;
        // The mean of both slopes times the shift: 10 and 6 K/GHz with 0.05 GHz add 0.4 K. The end
        // channels have one neighbour, whose slope counts for both sides.
        t[0] = t[0] + 0.5f * (sL + sU) * shifts[j];
    }
}

float Value_Of(const std::string& text) {
    // strtod also reads "nan" and "inf", which no shift can be.
    const double v = std::strtod(text.c_str(), nullptr);
    return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

std::string Text_Of(float shift) {
    return Sprintf(" %5.3f GHz", static_cast<double>(shift));
}

}  // namespace o2shift
