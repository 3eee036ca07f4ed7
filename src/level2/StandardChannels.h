// The standard 14-channel set of the humidity and temperature profiler, and the matching of a
// spectrum-channel list to it: where each standard channel lies in the list, in standard order.
#pragma once

#include <array>
#include <span>

namespace standard_channels {

// GHz; a 15th entry 0.0 ends the table.
extern const std::array<float, 15> Table;
constexpr float Tolerance = 0.1f;

// map[j] = index in the list of standard channel j, for j below the returned count. The list is
// walked once: a channel between two standard ones, or a missing one, stops nothing but is
// skipped, and matching goes on with the next list entry against the same standard channel.
int Match(std::span<const float> frequencies, std::array<int, 15>& map);

}  // namespace standard_channels
