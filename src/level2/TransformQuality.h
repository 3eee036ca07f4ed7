// The spectral quality checks of the level-1 to level-2 file transformation: one product is
// graded at a time, record by record, on the seven water-vapour line channels (the products that
// use them) or the seven oxygen line channels (the temperature profiles). The shape tests are the
// level-2 cycle's own (SpectralTests.h); the rules by which their results grade differ a little:
// no saturation branch, a zero test below 0.1 K, the flat test for IWV and the humidity profile,
// and the oxygen spans of 150 and 100 K.
#pragma once

#include <cstdint>
#include <span>

#include "level2/SpectralTests.h"

struct Transform_Quality {
    std::int32_t Level = 1;   // 1 high, 2 medium, 3 low
    std::uint8_t Code = 0x1;  // bits 0-1 the level, bit 2 a suspect channel, bit 3 a suspect shape
    std::int32_t Done = 0;    // a shape test has decided the record
};

// The water-vapour check of product slot `slot` (nothing for the temperature profiles 4 and 5).
// T and F are the record's seven line channels from 22.24 GHz, repaired in place; uses holds the
// product retrieval's input frequencies.
void WV_Quality_Check(int slot, spectral::Line& T, const spectral::Line& F, std::span<const float> uses,
                      bool removeInterference, Transform_Quality& q);
// The oxygen check of the temperature profiles (slots 4 and 5; nothing for the others).
void O2_Quality_Check(int slot, spectral::Line& U, const spectral::Line& G, bool removeInterference,
                      Transform_Quality& q);
