// The shape tests of the seven water-vapour line channels (from 22.24 GHz) and the seven oxygen
// line channels (from 51.26 GHz), shared by the level-2 cycle's quality flags and the quality
// checks of the file transformation. Each works on one record's seven values and their
// frequencies; the callers decide which products a result grades and with which code.
#pragma once

#include <array>

namespace spectral {

using Line = std::array<float, 7>;

// A suspect channel of the water-vapour line: an interference lifts one channel above its
// neighbours. The suspect is repaired in place; Channel is -1 when none was found.
struct Interference {
    int Channel = -1;     // 0 .. 6 within the line
    float Ratio = 10.0f;  // its excess over the line's height above its lowest value
};
Interference Repair_Interference(Line& T, const Line& F);

bool Rising(const Line& T);      // T0 <= T1 <= .. <= T6
bool Decreasing(const Line& T);  // T0 > T1 > .. > T5: the clear-sky shape
float Lowest(const Line& T);
// No value strictly between 0 and 200 K.
bool Out_Of_Sky_Range(const Line& T);
// A spread below a tenth of a lowest value above 25 K.
bool Flat(const Line& T);
// The level of a dip between the line's wings (1 high .. 3 low); 0 when the shape has none.
int Dip_Level(const Line& T);

// A spike of channel 5 or 6 of the oxygen line, smoothed in place; true when one was found.
bool Repair_O2_Spikes(Line& U, const Line& G, bool& spike5, bool& spike6);

}  // namespace spectral
