// The empty charts that the display code draws into, and the sizing of their hidden images.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Controls.h"

// Clears the image's picture to white and draws its one-pixel frame. When the picture's canvas
// is locked by a copy in progress, nothing is drawn.
void Clear_Chart(plat::Image& image);

// The charts' text: black 11-pixel Arial, horizontal, written over what is there.
void Set_Chart_Font(plat::Canvas& c);

// Sizes a hidden image to a width and height: its bitmap first, then the control follows.
void Size_Hidden(plat::Image& image, int width, int height);

// The image's canvas with its lock taken at the first attempt; null while it is busy or the
// image has no picture. The caller unlocks it. A picture whose drawing waits (Defer_Drawing) is
// drawn first, so that what is drawn next lands on the picture it would have landed on.
plat::Canvas* Try_Canvas(plat::Image& image);

// A picture on a page nobody looks at may wait to be drawn: the painter (drawing only, reading the
// state it draws at the time it runs) replaces any painter still waiting for the image, and runs
// at the image's next Try_Canvas, resize or Draw_Deferred. Main thread only.
void Defer_Drawing(plat::Image& image, std::function<void()> painter);
void Draw_Deferred(const plat::Image& image);
// A drawing step of a picture on a hidden page kept to be drawn after the steps waiting before
// it, at the same times as a deferred painter. The painter draws only, from values taken when it
// was noted (the picture keeps its size meanwhile: a resize draws what waits first). What the
// step paints over lets it drop waiting steps that it would hide anyway:
enum class Step_Cover : std::uint8_t {
    None,        // draws over what is there (an axis, a frame)
    Plot,        // draws inside a chart's plot only (a segment of the curve, a piece of a strip)
    Plot_Whole,  // paints the whole inside of the plot: the Plot and Plot_Whole steps before it go
    Whole,       // paints the whole picture: every step before it goes
};
// Past Max_Noted_Steps waiting for one image, what waits is drawn at once and the step with it.
// Each note keeps its painter (some 100 bytes with what it captured), and a day's measurement
// leaves a few dozen hidden pictures taking a step per sample: the bound keeps their notes to a
// few hundred kB together, and costs a hidden picture one batch of its steps drawn every few
// minutes at one sample a second.
constexpr std::size_t Max_Noted_Steps = 512;
// A step of a nonzero kind paints over every pixel that an earlier step of its kind painted (an
// axis drawn whole in its own strip): the earlier ones go.
void Note_Drawing(plat::Image& image, Step_Cover cover, std::function<void()> painter, int kind = 0);
// The kinds of the charts' value-axis steps.
constexpr int Value_Axis_Step = 1;
// Steps waiting for the image (tests).
std::size_t Noted_Steps(const plat::Image& image);
// Steps waiting for every image, and the bytes their lists hold (not counting what each painter
// keeps of its own).
struct Noted_Total {
    std::size_t Steps = 0, List_Bytes = 0;
};
Noted_Total Noted_Steps_Total();
// While held, Try_Canvas answers null for the image: what a routine computes beside its drawing is
// done, its drawing is not (for drawing that a deferred painter covers anyway).
void Hold_Drawing(plat::Image& image, bool hold);

// A plot coordinate in whole pixels, truncated toward zero; one that is not a number is 0, and
// far-off values (a zoomed axis, a damaged entry) are held to what a canvas can take.
inline int Plot_Pixel(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e6, 1.0e6));
}

// A solid rectangle in a colour, and a one-pixel black frame around a rectangle.
void Fill_Area(plat::Canvas& c, plat::Color colour, const plat::Rect& r);
void Frame_Area(plat::Canvas& c, const plat::Rect& r);

// ---- The live profile monitors' layout: the plot field right of a 40-pixel height strip and
//      above a 30-pixel value strip.
constexpr int Monitor_Strip = 40;
constexpr int Monitor_Bottom = 30;
// The empty monitor: the picture in the field's colour, both strips aqua, the plot field framed.
void Paint_Empty_Monitor(plat::Canvas& c, plat::Color field);
// The strips' titles in the chart font: the height title read upward and centred on the plot
// height, the value title centred right of x = 50.
void Monitor_Height_Title(plat::Canvas& c);
void Monitor_Value_Title(plat::Canvas& c, const std::string& title);

// A text of the main window's text table, or its English default while the table has none.
std::string Chart_Text(int number, const char* fallback);
// The axis titles' numbers in the text table and among the format texts.
constexpr int Text_Time_Title = 702, Text_Elevation_Title = 703, Text_Stability_Title = 718;
constexpr int Format_BT_Title = 83, Format_IRT_Title = 84;
// A plain text kept among the main window's format texts (some axis titles), or its default.
std::string Chart_Format_Text(int number, const char* fallback);
// The title of the charts' height axes: "Altitude [km]" or its translation.
std::string Altitude_Title();

// The first step of an ascending table that is not below the least step wanted; the table's
// last step when none is.
template <std::size_t N>
int Step_For(const int (&steps)[N], double least) {
    for (int step : steps)
        if (step >= least) return step;
    return steps[N - 1];
}
