// The oxygen-line filter shifts of the file transformation: each of the seven oxygen-line
// brightness temperatures of a BRT record is moved along the local spectral slope by its
// channel's filter shift (GHz). The shifts are typed into the transformation window and kept
// for the program's run only.
#pragma once

#include <array>
#include <string>

namespace o2shift {

using Shifts = std::array<float, 7>;

// The nominal frequencies of the seven channels (GHz) the slopes are formed with.
extern const std::array<float, 7> Frequencies;

// Corrects tb[o + j] for j = 0 .. 6, in that order and in place (so each lower slope sees the
// channel below already corrected). A record with fewer than seven channels from o is left as it
// is: the correction is made for the standard channel order and reaches nothing outside it.
void Shift_Channels(float* tb, int channels, int o, const Shifts& shifts);

// The number at the start of an edit's text (0 when there is none), and the text it is shown as.
float Value_Of(const std::string& text);
std::string Text_Of(float shift);

}  // namespace o2shift
