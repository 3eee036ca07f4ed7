// Basic value types shared by the platform layer and the application: colours in the
// 0x00BBGGRR convention, points, rectangles and the system colours.
#pragma once

#include <cstdint>

namespace plat {

// A colour value 0x00BBGGRR, or a system colour (high bit set, low byte = system colour index).
using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) {
    return c & 0xFF;
}
constexpr int GreenOf(Color c) {
    return (c >> 8) & 0xFF;
}
constexpr int BlueOf(Color c) {
    return (c >> 16) & 0xFF;
}

namespace colors {
constexpr Color Black = 0x000000;
constexpr Color Maroon = 0x000080;
constexpr Color Green = 0x008000;
constexpr Color Olive = 0x008080;
constexpr Color Navy = 0x800000;
constexpr Color Purple = 0x800080;
constexpr Color Teal = 0x808000;
constexpr Color Gray = 0x808080;
constexpr Color Silver = 0xC0C0C0;
constexpr Color Red = 0x0000FF;
constexpr Color Lime = 0x00FF00;
constexpr Color Yellow = 0x00FFFF;
constexpr Color Blue = 0xFF0000;
constexpr Color Fuchsia = 0xFF00FF;
constexpr Color Aqua = 0xFFFF00;
constexpr Color White = 0xFFFFFF;
constexpr Color MoneyGreen = 0xC0DCC0;
constexpr Color SkyBlue = 0xF0CAA6;
constexpr Color Cream = 0xF0FBFF;
constexpr Color MedGray = 0xA4A0A0;
// System colours: resolved to fixed values by ResolveColor.
constexpr Color SystemBit = 0x80000000u;
constexpr Color Window = SystemBit | 5;
constexpr Color WindowText = SystemBit | 8;
constexpr Color BtnFace = SystemBit | 15;
constexpr Color BtnShadow = SystemBit | 16;
constexpr Color GrayText = SystemBit | 17;
constexpr Color BtnText = SystemBit | 18;
constexpr Color Highlight = SystemBit | 13;
constexpr Color HighlightText = SystemBit | 14;
constexpr Color InfoBk = SystemBit | 24;
constexpr Color InfoText = SystemBit | 23;
constexpr Color None = 0x1FFFFFFF;
constexpr Color Default = 0x20000000;
}  // namespace colors

// Turns a system colour into its fixed RGB value; plain colours come back unchanged.
Color ResolveColor(Color c);

struct Point {
    int X = 0;
    int Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle whose right and bottom edges lie outside it, as the drawing routines expect.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace plat
