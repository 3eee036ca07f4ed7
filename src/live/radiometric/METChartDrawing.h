// Drawing rules of the meteorological charts shared by METChart's axis operations and the drawing
// of METWin's two display threads: the window and ranges of a ring's charts, the controls of each chart,
// colours and margins, the plot height, the pixel of a sample, the wind sector, the refit of a value axis and
// the rendering of a curve.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "live/charts/ChartFrame.h"
#include "platform/Types.h"
#include "products/radiometric/METWindows.h"

namespace plat {
class Canvas;
class Image;
class PaintBox;
}  // namespace plat

// The window and value ranges of the five charts drawn from one ring.
struct Met_View {
    explicit Met_View(const Met_Ring& ring) : Ring(ring) {}
    Met_View(const Met_View&) = delete;
    Met_View& operator=(const Met_View&) = delete;
    const Met_Ring& Ring;
    std::int32_t WinStart = 0, WinEnd = 1000;
    std::array<std::int32_t, met::Quantities> AxisMin{990, 295, 45, 0, 0};
    std::array<std::int32_t, met::Quantities> AxisMax{1000, 300, 50, 10, 360};
};

namespace met_charts {

constexpr int AxisWidth = 50;       // the value axis takes x 0 to 49
constexpr int TimeAxisHeight = 30;  // under chart 2
constexpr int Wind_Direction = 4;   // the chart drawn as compass-sector bars
constexpr plat::Color AxisColour = plat::colors::Aqua;
constexpr std::array<plat::Color, met::Quantities> Colour{
    plat::colors::Green, plat::colors::Red, plat::colors::Blue, plat::colors::Navy, plat::colors::Fuchsia};
constexpr std::array<float, met::Quantities> Margin{2, 2, 5, 2, 0};

struct Chart_Controls {
    plat::PaintBox* Box = nullptr;
    plat::Image* Hidden = nullptr;
};
// The paint boxes and hidden images of the main (or monitor) charts 0 to 4; empty without the
// main window.
std::array<Chart_Controls, met::Quantities> Controls(bool monitor);

// Size of a chart as the display thread copied it from its paint box.
struct Chart_Size {
    int Width = 0, Height = 0;
};

inline int Plot_Height(int chart, int height) {
    return chart == 2 ? height - TimeAxisHeight : height;
}

// The 16-point compass sector (0 .. 15) of a direction in degrees, sector 0 around north.
int Wind_Sector(float degrees);

// Pixel of a sample of chart i on a chart of the given size, for the view's window and range.
int Sample_X(const Met_View& view, std::int32_t t, int width);
int Sample_Y(const Met_View& view, int chart, float v, int height);

// First running number drawn for the window: the newest sample at or before the window's start,
// or the oldest one kept.
std::int32_t First_Drawn(const Met_View& view, std::int32_t last);

// Value axis of chart i fitted to the samples first .. last (the margin around their extent, not
// below 0); the wind direction keeps its compass axis.
void Refit_Axis(Met_View& view, int chart, std::int32_t first, std::int32_t last);

// Draws the plot area of chart i (white, the curve or the wind-sector bars of the samples up to
// last) into a canvas of the chart's size.
void Render_Curve(plat::Canvas& canvas, int chart, Chart_Size size, const Met_View& view, std::int32_t last);
// The same in two steps: the pixels of the samples drawn (none below two samples), and the plot
// area drawn from them.
std::vector<plat::Point> Curve_Points(int chart, Chart_Size size, const Met_View& view, std::int32_t last);
void Render_Points(plat::Canvas& canvas, int chart, Chart_Size size, const std::vector<plat::Point>& points);

// Whether the charts' page is shown ("24 Hour History" for the monitor, "Time Series" else).
bool Page_Shown(bool monitor);
// A drawing step on a chart's hidden image: drawn now while its page is shown, else kept for the
// page (Note_Drawing, with what it paints over).
void Step(plat::Image* image, bool shown, Step_Cover cover, std::function<void()> painter, int kind = 0);
// The size of an image's picture.
Chart_Size Picture_Size(const plat::Image* image);

// The inside of the plot area's frame, to which every curve is clipped.
plat::Rect Plot_Interior(int chart, Chart_Size size);
// One piece of a curve between the pixels of two neighbouring samples: the line to the newer one
// with its end pixel (a line leaves out its end), or for the wind direction the sector bar of the
// newer sample from the older one's x. A full rendering is these pieces one after the other, so
// a chart grown piece by piece is the same picture as one rendered whole.
void Draw_Piece(plat::Canvas& canvas, int chart, Chart_Size size, plat::Point from, plat::Point to);

// The value label of a chart's newest sample: "%5.1f mbar", the temperature in the unit (1 K,
// 2 °C, 3 °F), "%5.1f%", "%-.1f km/h", "%-.0f°".
std::string Sample_Text(int chart, float value, int temp_unit);

// What the pointer at (x, y) of a chart of the given size reads: whether it lies in the plot
// area, the value text (the temperature in the unit; the wind direction as a compass name, empty
// in the bottom rows below the north mark) and the time "hh:mm:ss".
struct Cursor_Readout {
    bool Inside = false;
    std::string Value, Time;
};
Cursor_Readout Cursor_At(const Met_View& view, int chart, int x, int y, Chart_Size size, int temp_unit);

}  // namespace met_charts
