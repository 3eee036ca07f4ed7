/*
 * Maintains the clear-sky offset: Learn passes over samples away from the zenith, hands clear ones
 * to Candidate, and pulls the offset down after clear and cloudy ones alike.
 */
#include "level2/ClearSkyOffset.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace lwp_offset {

float Candidate(Ring& ring, float noiseLimit, float lwp) {
    const std::size_t size = ring.Values.size();
    ring.Values[static_cast<std::size_t>(ring.Count) % size] = lwp;
    ++ring.Count;
    if (ring.Count < static_cast<std::int32_t>(size)) return No_Offset;
    const float mean =
        std::accumulate(ring.Values.begin(), ring.Values.end(), 0.0f) * (1.0f / static_cast<float>(size));
    float spread = 0;
    for (float v : ring.Values) spread = std::max(spread, std::fabs(v - mean));
    return spread <= noiseLimit ? mean : No_Offset;
}

bool Learn(Ring& ring, float noiseLimit, float& offset, float lwp, float elevation, bool clearSky) {
    // Negated so that a NaN elevation is passed over as well.
    if (!(std::fabs(90.0f - elevation) < Zenith_Window)) return false;
    bool changed = false;
    if (clearSky) {
        const float candidate = Candidate(ring, noiseLimit, lwp);
        if (candidate > -Largest_Stored_Offset) {
            offset = candidate;
            changed = true;
        }
    } else {
        ring.Count = 0;
    }
    // With offset 0 and a value of -8 the offset becomes -3, so the corrected value is -5 rather
    // than -8.
    if (lwp - offset < -5.0f) {
        offset = lwp + 5.0f;
        changed = true;
    }
    return changed;
}

}  // namespace lwp_offset
