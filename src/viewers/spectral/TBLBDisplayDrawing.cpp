// The boundary-layer scan chart viewer's drawing: the empty chart, the elevation and time axes,
// the legend and the colour field of one channel, one column per scan, its values linear in
// elevation between neighbouring scan angles.
#include <algorithm>
#include <cmath>

#include "files/Files.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "viewers/spectral/TBLBDisplay.h"

namespace {

constexpr int Text_Elevation = 703;
const char* const Context_Field = "BLBDispWin --> TBLBDisplay::fill_colorfield";

const viewer::Value_Axis_Rule Elevation_Axis{viewer::Second_Axis_Steps, "%4.1f", true, nullptr};

}  // namespace

// The scale is rebuilt from the file's extremes on each call, so the field colours and
// get_Color_Index stay in step when FileMinValue or FileMaxValue changes.
viewer::Colour_Scale TBLBDisplay::Scale() const {
    return viewer::Colour_Scale::For(FileMinValue, FileMaxValue);
}

// Temperatures outside the file's extremes take the first or last palette colour, so the result
// can index the palette directly.
int TBLBDisplay::get_Color_Index(float tb) const {
    return std::clamp(Scale().Index(tb), 0, viewer::Palette_Colours - 1);
}

// The empty chart is painted first because the title and axes are drawn on the same hidden canvas
// and would be covered by it. The strip is blacked out here too.
void TBLBDisplay::Activate_Graph() {
    const viewer::Chart_Geometry g = Geometry();
    plat::Canvas& c = HiddenWVL.Canvas();
    viewer::Paint_Empty_Chart(c, g, plat::colors::White);
    viewer::Draw_Vertical_Title(c, g, 1, Chart_Text(Text_Elevation, "Elevation [\xC2\xB0]"));
    draw_Frequency_Axis(ElevHigh, ElevLow);
    draw_Time_Axis(WindowStartTime, WindowEndTime);
    viewer::Draw_Legend_Bar(WVLHiddenLegend.Canvas(), "BT[K]");
    draw_Color_Scale(FileMaxValue, FileMinValue);
    WVLDispRFHidden.Canvas().Brush.Color = plat::colors::Black;
    WVLDispRFHidden.Canvas().FillRect({0, 0, WVLDispRFPB.Width(), WVLDispRFPB.Height()});
    WVLDispRFPB.Invalidate();
    if (ChartShown == 0) Enable_Tools(false);
}

// The high end comes first in the arguments. The reset also writes ElevLow and ElevHigh: a window
// of 40.0 to 40.5 spans 0.5 degree, so it becomes 0 to 90 for the members as well as the labels.
void TBLBDisplay::draw_Frequency_Axis(float high, float low) {
    // A window under one degree is labelled, and kept, as 0 .. 90 degrees.
    if (high - low < 1.0f) {
        low = ElevLow = 0.0f;
        high = ElevHigh = 90.0f;
    }
    viewer::Draw_Value_Axis(HiddenWVL.Canvas(), Geometry(), low, high, Elevation_Axis);
    PBWVL.Invalidate();
}

void TBLBDisplay::draw_Time_Axis(std::int32_t start, std::int32_t end) {
    const std::int32_t drawn = viewer::Draw_Time_Axis(HiddenWVL.Canvas(), Geometry(), start, end);
    // The axis may end at another time than the one asked for. The window takes over that end, so
    // later drawings and picks use the scale the labels show.
    if (drawn != end) WindowEndTime = drawn;
    PBWVL.Invalidate();
}

void TBLBDisplay::draw_Color_Scale(float maximum, float minimum) {
    viewer::Draw_Legend_Labels(WVLHiddenLegend.Canvas(), minimum, maximum);
    WVLLegend.Invalidate();
}

void TBLBDisplay::fill_colorfield() {
    if (!LayoutKnown || SampleCount < 1) return;
    if (!FileStore.safe_exists(Context_Field, DisplayFileName)) return;
    const int handle = FileStore.safe_open(Context_Field, DisplayFileName, "rb");
    if (handle < 0) return;
    const viewer::Chart_Geometry g = Geometry();
    const int bottom = g.Field_Height();
    plat::Canvas& c = HiddenWVL.Canvas();
    plat::Canvas& rain = WVLDispRFHidden.Canvas();
    // The rain strip starts black, as the field starts white: nothing of an earlier drawing stays.
    rain.Brush.Color = plat::colors::Black;
    rain.FillRect({0, 0, WVLDispRFPB.Width(), WVLDispRFPB.Height()});
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = plat::colors::White;
    // The blank starts at x = 51, just right of the frame's left edge at 50, and leaves the
    // elevation labels alone.
    c.FillRect({51, 0, g.W, bottom});

    const int m = AngleCount;
    const auto rows = static_cast<std::size_t>(m) + 1;
    // These seeds lie far outside the temperatures, so the first record read replaces both.
    // TBLBSingle2::Prepare takes its value range from these tables.
    std::fill(RowMin.begin(), RowMin.begin() + m + 1, 100000.0f);
    std::fill(RowMax.begin(), RowMax.begin() + m + 1, -100000.0f);
    const viewer::Colour_Scale scale = Scale();
    ColorFactor = static_cast<float>(scale.Factor);

    const std::span<const float> positions(Elevations.data(), rows);
    int b = 0, u = 0;
    // The loop below paints the pairs of rows k and k + 1 for k from b up to u - 1.
    const bool inView = viewer::Positions_In_View(positions, ElevLow, ElevHigh, b, u);
    const viewer::Field_Axis axis = viewer::Field_Axis::For(g, positions, ElevLow, ElevHigh, b, u);

    const FrameGeometry& geometry = Data_File_Info.Geometry;
    std::int64_t firstNotBefore = 0;
    viewer::Scan_To_Time(FileStore, Context_Field, handle, geometry, SampleCount, WindowStartTime,
                         firstNotBefore);
    viewer::Record_Blocks records(FileStore, Context_Field, handle, geometry,
                                  viewer::Window_Start_Record(firstNotBefore), SampleCount);
    viewer::Column_Walk columns(g, Window());
    viewer::Field_Painter out(c, g, true);
    const auto block = static_cast<std::size_t>(Block_Offset());
    std::array<float, Rows> v{};
    for (std::span<const std::uint8_t> r = records.Next(); !r.empty(); r = records.Next()) {
        const std::int32_t time = viewer::Record_I32(r, 0);
        const std::uint8_t flag = r[4];
        // Row k is the block's value m - k: the 0-degree value first, then the angles upward.
        for (int k = 0; k <= m; ++k) {
            // The block is stored in reverse row order. With m = 10, row 0 comes from byte block +
            // 40 and row 10 from byte block itself.
            const float tb = viewer::Record_F32(r, block + 4 * static_cast<std::size_t>(m - k));
            const auto uk = static_cast<std::size_t>(k);
            v[uk] = tb;
            // The extremes are taken before the column test, so a record that paints nothing still
            // counts.
            RowMin[uk] = std::min(RowMin[uk], tb);
            RowMax[uk] = std::max(RowMax[uk], tb);
        }
        int x0 = 0, x = 0;
        const bool edge = columns.Advance(time, x0, x) == viewer::Column_Walk::Step::Edge;
        // Nothing is painted for an edge step, for a window without rows, or when the scan falls
        // on the same pixel as the one before and the column has no width.
        if (!edge && inView && x > x0) {
            out.Begin_Column(x0, x);
            for (int k = b; k < u; ++k)
                viewer::Fill_Pair(out, g, x0, x, axis, k, std::span(v.data(), rows), scale);
            // The strip has its own canvas without the 50 pixel margin, so field x = 51 is strip x
            // = 1.
            viewer::Draw_Rain_Column(rain, x0 - 50, x - 50, flag);
        }
        // Tested after the drawing, so the first record at or past the window's end still goes
        // through the column walk before the loop stops.
        if (time >= WindowEndTime) break;
    }
    FileStore.safe_close(handle);
    // Flushed before the frame is drawn, so that the frame lies on top of the field.
    out.Flush();
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({50, 0, g.W, bottom});
    WVLDispRFPB.Invalidate();
    PBWVL.Invalidate();
}

void TBLBDisplay::Redraw_Field_And_Axes() {
    fill_colorfield();
    draw_Frequency_Axis(ElevHigh, ElevLow);
    draw_Time_Axis(WindowStartTime, WindowEndTime);
}
