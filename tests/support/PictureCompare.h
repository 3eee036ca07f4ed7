// Pixel comparisons for the tests that prove a shorter way of drawing draws what the whole one does.
#pragma once

#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace testsupport {

inline bool Same_Pixels(const plat::Bitmap& a, const plat::Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Image().Pixel(x, y) != b.Image().Pixel(x, y)) return false;
    return true;
}

// Where two pictures first differ ("" when they are the same).
inline std::string First_Difference(const plat::Image32& a, const plat::Image32& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return "size";
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
    return "";
}

}  // namespace testsupport
