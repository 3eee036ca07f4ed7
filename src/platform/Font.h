// A font description, used both for control fonts and for fonts selected into a canvas.
#pragma once

#include <string>

#include "platform/Types.h"

namespace plat {

struct Font {
    std::string Name = "Tahoma";
    // Character height in pixels (a negative value means the same as its absolute value).
    int Height = -11;
    // Average character width in pixels; 0 = the face's natural width.
    int Width = 0;
    // Text direction in tenths of a degree counter-clockwise (900 = text running upwards).
    int Escapement = 0;
    int Weight = 400;  // 400 normal, 700 bold
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    plat::Color Color = colors::WindowText;

    bool Bold() const { return Weight >= 600; }
    void SetBold(bool bold) { Weight = bold ? 700 : 400; }
    int PixelHeight() const { return Height < 0 ? -Height : Height; }
    bool operator==(const Font&) const = default;
};

}  // namespace plat
