// The colour field of the chart viewers: a quantity over time and a second axis (frequency,
// elevation, altitude) drawn column by column in the main window's 54-colour palette, with its
// legend, its contour lines and the rain strip under it. One column spans the time from the
// previous record to its own; between two neighbouring channels (or angles) the values are
// linear, and one rectangle is filled per colour step crossed.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Canvas.h"
#include "viewers/ViewerFrame.h"

namespace viewer {

constexpr int Palette_Colours = 54;

// The scale lo .. hi over the palette: 53.95 steps over the span (a span of 2 when hi <= lo).
struct Colour_Scale {
    double Lo = 0;
    double Factor = 1;
    static Colour_Scale For(double lo, double hi);
    // The colour index before clamping: floor((v - lo) x factor).
    int Index(double v) const;
    plat::Color Colour(double v) const;  // the palette colour, index clamped to 0 .. 53
};
// The palette colour of a clamped index.
plat::Color Palette_Colour(int index);

// Steps of the second axis (GHz or degrees) of the colour fields.
inline constexpr double Second_Axis_Steps[11] = {0.1, 0.2, 0.5, 1, 2, 4, 5, 10, 20, 40, 50};

// The columns of a drawing, one per record, from the previous record's x to its own. The first
// record read either lies at or before the window start (it gives only the left edge of the
// next column) or inside the window (its column starts at the field's left edge).
class Column_Walk {
  public:
    enum class Step { Edge, First, Next };
    Column_Walk(const Chart_Geometry& g, const View& v);
    // The column x0 .. x of the record at time t.
    Step Advance(std::int32_t t, int& x0, int& x);

  private:
    std::int32_t start_;
    double scale_;
    int previous_ = Chart_Geometry::Value_Strip;
    bool first_ = true;
};

// The channels (or angles) in view: pairs k0 .. k1 - 1 are drawn. False when no position reaches
// low (nothing to draw). Positions ascend.
bool Positions_In_View(std::span<const float> positions, float low, float high, int& k0, int& k1);

// The second-axis placing of one drawing.
struct Field_Axis {
    std::span<const float> Positions;  // frequencies or elevations
    int K0 = 0, K1 = 0;
    float Low = 0, High = 0;
    double PixelsPerUnit = 1;  // field height / span (span 10 when not positive)
    static Field_Axis For(const Chart_Geometry& g, std::span<const float> positions, float low, float high,
                          int k0, int k1);
    int Y_Of(const Chart_Geometry& g, double position) const;
};

// Fills the column x0 .. x1 between positions k and k + 1 of values (one per position); the
// lowest pair starts at the axis's low end, extending its line. Returns the colour of the last
// band filled (white when none was).
plat::Color Fill_Pair(plat::Canvas& c, const Chart_Geometry& g, int x0, int x1, const Field_Axis& axis, int k,
                      std::span<const float> values, const Colour_Scale& scale);

// True when the level lies between the smallest and largest of the four corners (included).
bool check_Contour_Cell(double ul, double ur, double lr, double ll, double level);

// The legend: grey, the 54 colour boxes framed, the title at (10, 5) and nine ticks; then the
// nine value labels of lo .. hi under it.
void Draw_Legend_Bar(plat::Canvas& c, const std::string& title);
void Draw_Legend_Labels(plat::Canvas& c, double lo, double hi);
// The same with the title at (titleX, 5), and the labels in a viewer's own format.
void Draw_Legend_Bar(plat::Canvas& c, const std::string& title, int titleX);
void Draw_Legend_Labels(plat::Canvas& c, double lo, double hi, const char* format);

// The rain strip: column x0 .. x1 of the strip blue when bit 0 of the flag is set, else grey.
void Draw_Rain_Column(plat::Canvas& c, int x0, int x1, std::uint8_t flag);

// The elevation line from (x0, y0) to (x1, y1): nothing when both ends lie below the field, an
// end below it moved along the line to the field's bottom edge, the left end at least 50.
void Draw_Elevation_Segment(plat::Canvas& c, const Chart_Geometry& g, int x0, int y0, int x1, int y1);

}  // namespace viewer
