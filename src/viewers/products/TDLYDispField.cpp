// The attenuation viewer's colour field: one column per record, from the previous record's time
// to its own, the attenuation linear in frequency between neighbouring channels and split at the
// colour bands; the rain strip and the elevation trace; the per-channel extremes of the view.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "files/Files.h"
#include "live/charts/ChartFrame.h"
#include "viewers/products/TDLYDisp.h"

namespace {

// Draws the colour field, the rain strip and the elevation trace in one pass over the file, into
// hidden images that the paint handlers copy to the screen. fill_colorfield settles the colour
// scale and the window first, skips to the start of the view, and then walks the records in time
// order, turning each into a pixel column. It leaves the per-channel extremes and the colour scale
// behind in members, and it may extend TimeEnd or ValMax, so axes drawn after it show the final
// window.
constexpr const char* Context_Field = "ATNDispWin --> TDLYDisp::fill_colorfield";

}  // namespace

// Uses the scale stored by the last fill_colorfield, not the current range settings, so the index
// matches the colours on screen.
int TDLYDisp::Color_Index(float value) const {
    return viewer::Colour_Scale{drawnColourLow_, ColorFactor}.Index(value);
}

void TDLYDisp::fill_colorfield() {
    if (!FileStore.safe_exists(Context_Field, FileName)) return;
    // A record holds a 4-byte time, a flag byte, one 4-byte float per channel and the elevation as
    // a float: 14 channels take 9 + 56 = 65 bytes. A refusal here comes before the file is opened
    // and leaves the previous picture standing.
    const int n = ChannelCount;
    // A record shorter than its channels would be read past its end.
    if (n < 1 || n > ATN_Max_Frequencies || SampleCount < 1 ||
        File_Geometry.RecordSize < 9 + 4 * std::int64_t{n})
        return;
    const int handle = FileStore.safe_open(Context_Field, FileName, "rb");
    if (handle < 0) return;
    const viewer::Chart_Geometry g = Geometry();
    const int bottom = g.Field_Height();
    plat::Canvas& c = HiddenWVL.Canvas();
    plat::Canvas& rain = WVLDispRFHidden.Canvas();
    rain.Brush.Style = plat::BrushStyle::Solid;
    rain.Brush.Color = plat::colors::Black;
    rain.FillRect({0, 0, WVLDispRFPB.Width(), WVLDispRFPB.Height()});
    WVLDispRFPB.Invalidate();
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = plat::colors::White;
    c.FillRect({51, 0, g.W, bottom});

    const int places = Field_Channels();
    std::fill(ViewMin, ViewMin + places, 100000.0f);
    std::fill(ViewMax, ViewMax + n, 0.0f);
    if (SingleChannel == 1) std::fill(ViewMax + 1, ViewMax + 3, -100000.0f);

    // Equal (or crossed) colour limits would divide by zero: the field takes 0 .. 100 dB.
    float cmin = Range_Min(), cmax = Range_Max();
    if (!(cmax > cmin)) {
        cmin = 0.0f;
        cmax = 100.0f;
    }
    const viewer::Colour_Scale scale = viewer::Colour_Scale::For(cmin, cmax);
    ColorFactor = static_cast<float>(scale.Factor);
    drawnColourLow_ = cmin;

    const std::span<const float> positions(ChannelFreq, static_cast<std::size_t>(places));
    int k0 = 0, k1 = 0;
    const bool inView = viewer::Positions_In_View(positions, ValMin, ValMax, k0, k1);
    if (!(ValMax > ValMin)) ValMax = ValMin + 1.0f;
    // Has to precede the column walk, which takes its time scale from Window().
    if (TimeEnd == TimeStart) TimeEnd += 100;  // a file of one record
    const viewer::Field_Axis axis = viewer::Field_Axis::For(g, positions, ValMin, ValMax, k0, k1);
    // Pixels per degree for a scale of 0 to 100: in a field 275 px high, 40 degrees lie 110 px
    // above the bottom.
    const double elevationScale = bottom * 0.01;

    std::int64_t firstNotBefore = 0;
    const bool found = viewer::Scan_To_Time(FileStore, Context_Field, handle, File_Geometry, SampleCount,
                                            TimeStart, firstNotBefore);
    const std::int64_t first = viewer::Window_Start_Record(firstNotBefore);
    viewer::Record_Blocks records(FileStore, Context_Field, handle, File_Geometry, first, SampleCount);
    viewer::Column_Walk columns(g, Window());
    viewer::Field_Painter out(c, g, true);
    std::array<float, ATN_Max_Frequencies> values{};
    int prevY = 0;
    std::int64_t index = first;
    // If the scan fails, the empty span skips the loop, and the file is still closed and the blank
    // field framed.
    for (std::span<const std::uint8_t> r = found ? records.Next() : std::span<const std::uint8_t>{};
         !r.empty(); r = records.Next(), ++index) {
        const std::int32_t time = viewer::Record_I32(r, 0);
        // A view between two records holds none: the first at or after its start is past its end.
        if (index == firstNotBefore && time >= TimeEnd) break;
        for (int i = 0; i < n; ++i)
            values[static_cast<std::size_t>(i)] = viewer::Record_F32(r, 5 + 4 * static_cast<std::size_t>(i));
        if (SingleChannel == 1) values[1] = values[2] = values[0];
        const float angle = viewer::Record_F32(r, 5 + 4 * static_cast<std::size_t>(n));
        int x0 = 0, x = 0;
        const viewer::Column_Walk::Step step = columns.Advance(time, x0, x);
        const int y = bottom - Plot_Pixel(viewer::Elevation_Of(angle) * elevationScale);
        // The first record has no predecessor, so its trace starts level instead of rising from 0.
        if (step == viewer::Column_Walk::Step::First) prevY = y;
        if (step != viewer::Column_Walk::Step::Edge) {
            const std::span<const float> row(values.data(), static_cast<std::size_t>(places));
            // Records closer together than a pixel give x == x0: they paint no column but still
            // count for the extremes.
            if (inView && x > x0) out.Begin_Column(x0, x);
            for (int k = k0; inView && k < k1; ++k) {
                const auto uk = static_cast<std::size_t>(k);
                for (std::size_t j : {uk, uk + 1}) {
                    // Each pair adds its lower channel and only the last pair its upper one, so no
                    // channel is handled twice: k0 = 2, k1 = 5 covers channels 2, 3, 4 and 5.
                    if (j == uk + 1 && k != k1 - 1) continue;
                    ViewMin[j] = std::min(ViewMin[j], values[j]);
                    ViewMax[j] = std::max(ViewMax[j], values[j]);
                }
                if (x > x0) viewer::Fill_Pair(out, g, x0, x, axis, k, row, scale);
            }
            if (x > x0) viewer::Draw_Rain_Column(rain, x0 - 50, x - 50, r[4]);
            // Also drawn when x == x0 but the elevation changed, which keeps a fast scan visible
            // as a vertical stroke.
            if (BlankAngle == 0 && (x != x0 || y != prevY))
                viewer::Draw_Elevation_Segment(out, g, x0, prevY, x, y);
        }
        prevY = y;
        // Tested after drawing, so the record that reaches or passes the end still closes the last
        // column.
        if (time >= TimeEnd) break;
    }
    FileStore.safe_close(handle);
    // Flushed before the frame is drawn, so that the border lies on top of the field.
    out.Flush();
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({50, 0, g.W, bottom});
    PBWVL.Invalidate();
}
