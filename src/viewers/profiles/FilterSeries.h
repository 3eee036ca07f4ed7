// The numerical steps of the data filter on one series of a file (one level, channel or index,
// in record order): the rain stretches found from the records' flag bytes, the replacement of a
// stretch by the straight line between its neighbours, the detection of short spikes and the
// running average. They work on sample positions only and never look beyond the series given.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace filter {

// Samples Start .. End (inclusive) of a series.
struct Stretch {
    std::int32_t Start = 0;
    std::int32_t End = 0;
};

// The stretches to be bridged for the rain periods of flags (non-zero = rain): from the record
// before the rain begins to endExtra records after the first dry one, cut at the last record. A
// rain that is still on at the last record ends there; one that begins there makes none.
void Find_Rain_Stretches(std::span<const std::uint8_t> flags, std::int32_t endExtra,
                         std::vector<Stretch>& out);

// Replaces the samples of s by the straight line between the samples on either side of it, or by
// the one neighbour when s touches an end of the series; a stretch over the whole series, or
// one lying outside it, changes nothing.
void Replace_Stretch(std::span<float> v, Stretch s);

// The spikes of v: runs of 1 .. maxLength samples that jump from the sample before them by at
// least threshold and after which the series comes back within threshold of that sample. A jump
// still running at the last sample is taken as a change of level and left alone. Nothing is
// found for fewer than 3 samples or for a threshold or length that is not positive.
void Find_Spikes(std::span<const float> v, float threshold, std::int32_t maxLength,
                 std::vector<Stretch>& out);

// out[n] = mean of copy over the window of samples samples around n (the larger half after n),
// cut at both ends of the series; a window of less than one sample is taken as one.
void Average(std::span<const float> copy, std::int32_t samples, std::span<float> out);

}  // namespace filter
