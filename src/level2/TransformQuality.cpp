/*
 * Turns the results of the spectral shape tests into a quality code and level for one record. The
 * water-vapour check repairs interference first and then lets the shape tests override that grade,
 * the first decisive one ending the check. The oxygen check grades by the line's span and then
 * looks for spikes. Both change the caller's channel values in place.
 */
#include "level2/TransformQuality.h"

#include <cmath>

namespace {

bool Uses(std::span<const float> uses, float frequency) {
    for (float f : uses)
        if (std::fabs(f - frequency) < 0.001f) return true;
    return false;
}

// The level is the code's low two bits, so the two stay consistent: 0xA gives 2, 0xB gives 3.
void Grade(Transform_Quality& q, std::uint8_t code) {
    q.Code = code;
    q.Level = code & 0x3;
}

void Interference(spectral::Line& T, const spectral::Line& F, std::span<const float> uses,
                  bool removeInterference, Transform_Quality& q) {
    const spectral::Interference hit = spectral::Repair_Interference(T, F);
    // The repair stays in T even when the product does not use the channel; only the grade is
    // skipped.
    if (hit.Channel < 0 || !Uses(uses, F[static_cast<std::size_t>(hit.Channel)])) return;
    Grade(q, hit.Ratio < 0.15f ? 0x6 : 0x7);
    // The later tests work on the repaired values in either case; this choice affects only the
    // grade.
    if (removeInterference) Grade(q, 0x1);
}

bool Rising(Transform_Quality& q, const spectral::Line& T) {
    if (!spectral::Rising(T) && spectral::Lowest(T) < 220.0f) return false;
    if (!q.Done) {
        Grade(q, 0xB);
        q.Done = 1;
    }
    return true;
}

bool Flat_And_Dip(int slot, Transform_Quality& q, const spectral::Line& T) {
    if (spectral::Out_Of_Sky_Range(T) || ((slot == 1 || slot == 3) && spectral::Flat(T))) {
        Grade(q, 0xB);
        q.Done = 1;
        return true;
    }
    const int level = spectral::Dip_Level(T);
    if (level == 0) return false;
    const std::uint8_t code = slot == 0 ? (level == 3 ? 0xA : 0x1)
                                        : (level == 1   ? 0x1
                                           : level == 2 ? 0xA
                                                        : 0xB);
    // A worse grade from the interference step survives a milder dip: level 3 is kept when the dip
    // level is 2.
    if (q.Level <= level) Grade(q, code);
    q.Done = 1;
    return true;
}

bool Zero(const spectral::Line& T, const spectral::Line& F, std::span<const float> uses,
          Transform_Quality& q) {
    for (std::size_t i = 0; i < 7; ++i)
        if (T[i] < 0.1f && Uses(uses, F[i])) {
            Grade(q, 0xF);
            q.Done = 1;
            return true;
        }
    return false;
}

}  // namespace

void WV_Quality_Check(int slot, spectral::Line& T, const spectral::Line& F, std::span<const float> uses,
                      bool removeInterference, Transform_Quality& q) {
    if (slot == 4 || slot == 5) return;
    q = Transform_Quality{};
    Interference(T, F, uses, removeInterference, q);
    // The order matters: a plain decreasing shape ends the check with the interference grade
    // intact and Done still 0, before the zero test.
    if (Rising(q, T) || Flat_And_Dip(slot, q, T) || spectral::Decreasing(T)) return;
    Zero(T, F, uses, q);
}

void O2_Quality_Check(int slot, spectral::Line& U, const spectral::Line& G, bool removeInterference,
                      Transform_Quality& q) {
    if (slot != 4 && slot != 5) return;
    const float span = U[6] - U[0];
    // The span is taken before the spikes are smoothed; 120 K gives 0xA.
    Grade(q, span < 100.0f ? 0xB : span < 150.0f ? 0xA : 0x1);
    bool spike5 = false, spike6 = false;
    spectral::Repair_O2_Spikes(U, G, spike5, spike6);
    if (!removeInterference && (spike5 || spike6)) Grade(q, 0x7);
}
