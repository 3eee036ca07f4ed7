// The clear-sky liquid-water-path offset: learnt from zenith samples of a clear sky, whose values
// fill a ring of 600; once the ring is full and all its values lie within the noise limit of its
// mean, the mean is the new offset. A cloudy zenith sample empties the ring, and a value more than
// 5 g/m2 below the offset pulls the offset down to it. The level-2 cycle and the batch
// transformation learn by this one rule, each with its own ring.
#pragma once

#include <array>
#include <cstdint>

namespace lwp_offset {

constexpr float No_Offset = -1000.0f;
constexpr float Largest_Stored_Offset = 500.0f;
// A zenith sample lies within this many degrees of 90.
constexpr float Zenith_Window = 5.0f;

struct Ring {
    std::array<float, 600> Values{};
    std::int32_t Count = 0;
};

// Enters one clear-sky zenith value; the ring's mean once it is full and quiet, else No_Offset.
float Candidate(Ring& ring, float noiseLimit, float lwp);

// One sample at an elevation: learns from it when it looks at the zenith. True when the offset
// changed.
bool Learn(Ring& ring, float noiseLimit, float& offset, float lwp, float elevation, bool clearSky);

// What the batch transformation keeps over the base names of one run.
struct Learner {
    Ring Samples;
    float Noise_Limit = 8.0f;
    float Offset = 0.0f;
    // The sample's value less the offset after learning from it.
    float Corrected(float lwp, float elevation, bool clearSky) {
        Learn(Samples, Noise_Limit, Offset, lwp, elevation, clearSky);
        return lwp - Offset;
    }
};

}  // namespace lwp_offset
