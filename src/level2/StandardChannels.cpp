/*
 * Matches a frequency list to the standard channels in a single pass with two indices.
 */
#include "level2/StandardChannels.h"

#include <cmath>

namespace standard_channels {

const std::array<float, 15> Table = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.4f, 51.26f,
                                     52.28f, 53.86f, 54.94f, 56.66f, 57.3f,  58.0f,  0.0f};

// A list of 22.24, 22.64 and 23.04 gives map 0, 2 and returns 2; later map entries keep their old
// values.
int Match(std::span<const float> frequencies, std::array<int, 15>& map) {
    std::size_t j = 0;
    for (std::size_t i = 0; i < frequencies.size() && j < Table.size(); ++i)
        if (std::fabs(frequencies[i] - Table[j]) < Tolerance) map[j++] = static_cast<int>(i);
    return static_cast<int>(j);
}

}  // namespace standard_channels
