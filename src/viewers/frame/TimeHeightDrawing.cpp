// The time-height viewers' drawing: the empty chart, the altitude and time axes, the legend and
// the colour field read from the file, one column per record, with its contours and rain strip.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/TextFormat.h"
#include "files/Files.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/AxisTicks.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "viewers/frame/ColourField.h"
#include "viewers/frame/ContourDrawer.h"
#include "viewers/profiles/TimeHeightViewer.h"

namespace {

constexpr int Text_On = 30, Text_Off = 31;
constexpr std::int32_t Altitude_Steps[11] = {10, 20, 50, 100, 200, 500, 1000, 2000, 3000, 4000, 5000};
constexpr std::int32_t Widest_Altitude_Span = 20000;
constexpr int Label_Spacing = 20;  // a label keeps this far from the previous one of its column

}  // namespace

void Time_Height_Viewer::draw_Chart_Frame() {
    if (Form1) SetBounds(Form1->Left() + 100, Form1->Top() + 100, Width(), Height());
    const viewer::Chart_Geometry g = Geometry();
    plat::Canvas& c = HiddenTemp1.Canvas();
    viewer::Paint_Empty_Chart(c, g, plat::colors::White);
    viewer::Draw_Vertical_Title(c, g, 1, Altitude_Title());
    draw_Altitude_Axis(AltMin, AltMax);
    draw_Time_Axis(TimeStart, TimeEnd);
    viewer::Draw_Legend_Bar_At(HiddenLegend.Canvas(), Kind.Legend_Unit, 40, Kind.Legend_Unit_X);
    draw_Legend_Labels(Colour_Low(), Colour_High());
    plat::Canvas& rain = TPCDispRFHidden.Canvas();
    rain.Brush.Style = plat::BrushStyle::Solid;
    rain.Brush.Color = plat::colors::Black;
    rain.FillRect({0, 0, TPCDispRFPB.Width(), TPCDispRFPB.Height()});
    TPCDispRFPB.Invalidate();
    if (ChartLoaded == 0) Enable_Tools(false);
    FilterStatus.SetCaption(Filter.Enabled == 1 ? Chart_Text(Text_On, "ON") : Chart_Text(Text_Off, "OFF"));
}

void Time_Height_Viewer::draw_Altitude_Axis(std::int32_t Low, std::int32_t High) {
    const viewer::Chart_Geometry g = Geometry();
    const int H = g.H;
    plat::Canvas& c = HiddenTemp1.Canvas();
    viewer::Set_Axis_Font(c);
    c.FillRect({13, 0, 50, H - 26});
    std::int64_t span = std::int64_t{High} - Low;
    if (span < Kind.Least_Alt_Span || std::llabs(span) > Widest_Altitude_Span) {
        Low = AltMin = 0;
        High = AltMax = Kind.Reset_Alt_Max;
        span = High;
    }
    const std::int64_t least = std::max<std::int64_t>(span / 10, 1);
    std::int32_t step = Altitude_Steps[10];
    for (std::int32_t s : Altitude_Steps)
        if (s >= least) {
            step = s;
            break;
        }
    std::int64_t first = Low;
    if (Low != 0 && Low % step != 0) first = (Low / step + 1) * std::int64_t{step};
    const float scale = static_cast<float>(g.Field_Height()) / static_cast<float>(span);
    const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, High);
    axis_labels::Label_Column labels(c);
    for (int i = 0; i < ticks.Count; ++i) {
        const std::int64_t a = ticks.Whole(i);
        const int y = H - static_cast<int>(static_cast<float>(a - Low) * scale) - 31;
        c.MoveTo(49, y);
        c.LineTo(44, y);
        const std::string label = Sprintf("%4.1f", static_cast<double>(a) / 1000.0);
        labels.Left_Of(44, y, label);
    }
    PBTemp1.Invalidate();
}

void Time_Height_Viewer::draw_Time_Axis(std::int32_t Start, std::int32_t End) {
    // A window under 10 s is drawn, and kept, as 10 s from its start, so that no scale divides by
    // a span of nothing.
    const std::int32_t drawn = viewer::Draw_Time_Axis(HiddenTemp1.Canvas(), Geometry(), Start, End, nullptr,
                                                      8, viewer::Long_Time_Steps);
    if (drawn != End) {
        TimeEnd = drawn;
        if (ChartLoaded == 1) Zoom.Replace(Window());
    }
    PBTemp1.Invalidate();
}

void Time_Height_Viewer::draw_Legend_Labels(float Low, float High) {
    viewer::Draw_Legend_Labels_At(HiddenLegend.Canvas(), Low, High, 40, Kind.Legend_Format);
    Legend.Invalidate();
}

int Time_Height_Viewer::get_Color_Index(float Value) const {
    return viewer::Colour_Scale::For(Colour_Low(), Colour_High()).Index(Value);
}

bool Time_Height_Viewer::check_Contour_Cell(const double* Corners, double Level) {
    return viewer::check_Contour_Cell(Corners[0], Corners[1], Corners[2], Corners[3], Level);
}

void Time_Height_Viewer::fill_colorfield() {
    const std::string context = Context("fill_colorfield");
    if (!FileStore.safe_exists(context, DisplayFileName)) return;
    const int n = FileLevels;
    if (n < 1 || n > Time_Height_Max_Levels || SampleCount < 1) return;
    const int handle = FileStore.safe_open(context, DisplayFileName, "rb");
    if (handle < 0) return;
    const viewer::Chart_Geometry g = Geometry();
    const int W = g.W, bottom = g.Field_Height();
    plat::Canvas& c = HiddenTemp1.Canvas();
    plat::Canvas& rain = TPCDispRFHidden.Canvas();
    rain.Brush.Style = plat::BrushStyle::Solid;
    rain.Brush.Color = plat::colors::Black;
    rain.FillRect({0, 0, TPCDispRFPB.Width(), TPCDispRFPB.Height()});
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = plat::colors::White;
    c.FillRect({51, 0, W, bottom});
    std::fill(LevelMin, LevelMin + n, 100000.0f);
    std::fill(LevelMax, LevelMax + n, -100000.0f);

    // A range of (nearly) no width is replaced where the viewer has a default for it; elsewhere
    // the scale itself stands in for it.
    if (Kind.Least_Colour_Span > 0) {
        if (FileValueMax - FileValueMin < Kind.Least_Colour_Span) {
            FileValueMin = Kind.Default_File_Min;
            FileValueMax = Kind.Default_File_Max;
        }
        if (ColorMax - ColorMin < Kind.Least_Colour_Span) {
            ColorMin = Kind.Default_Color_Min;
            ColorMax = Kind.Default_Color_Max;
        }
    }
    const float lo = Colour_Low(), hi = Colour_High();
    const bool clamp = AutoColorScale != 1 && lo <= hi;
    const viewer::Colour_Scale scale = viewer::Colour_Scale::For(lo, hi);
    ColorScale = static_cast<float>(scale.Factor);

    std::array<float, Time_Height_Max_Levels> altitudes{};
    for (int i = 0; i < n; ++i) altitudes[static_cast<std::size_t>(i)] = static_cast<float>(FileAltitudes[i]);
    const std::span<const float> positions(altitudes.data(), static_cast<std::size_t>(n));
    int k0 = 0, k1 = 0;
    const bool inView =
        viewer::Positions_In_View(positions, static_cast<float>(AltMin), static_cast<float>(AltMax), k0, k1);
    const viewer::Field_Axis axis =
        viewer::Field_Axis::For(g, positions, static_cast<float>(AltMin), static_cast<float>(AltMax), k0, k1);
    std::array<int, Time_Height_Max_Levels> levelY{};
    for (int i = 0; i < n; ++i) {
        const double y = axis.Y_Of(g, positions[static_cast<std::size_t>(i)]);
        levelY[static_cast<std::size_t>(i)] = static_cast<int>(std::clamp(y, -100000.0, 100000.0));
    }

    const std::vector<double> levels = ContoursOn == 1 ? Contour_Levels() : std::vector<double>{};
    // Each level is labelled in the first column past each of five places, in every cell below
    // the top pair that its line runs through, the labels of a place at least 20 pixels apart.
    const int labelColumns[] = {100, W / 2, W - 50, W / 3, 3 * (W / 4)};
    viewer::Contour_Field contours(
        c, levels, {.Columns = labelColumns, .Format = Kind.Contour_Label_Format, .Spacing = Label_Spacing},
        bottom);

    const FrameGeometry geometry = Record_Geometry();
    std::int64_t firstNotBefore = 0;
    viewer::Scan_To_Time(FileStore, context, handle, geometry, SampleCount, TimeStart, firstNotBefore);
    viewer::Record_Blocks records(FileStore, context, handle, geometry,
                                  viewer::Window_Start_Record(firstNotBefore), SampleCount);
    c.SetClipRect({50, 0, W, bottom});

    // Two rows of values, the record's and the one of the column before, taking turns. Records
    // that fall into the column already drawn are merged: their extremes count, and the next
    // column joins the last one drawn, so that the contours run on without gaps.
    std::array<std::array<float, Time_Height_Max_Levels>, 2> rows{};
    float* cur = rows[0].data();
    float* prev = rows[1].data();
    viewer::Column_Walk columns(g, Window());
    // Contour lines are drawn into the picture as the columns go by, so with levels the bands are too.
    viewer::Field_Painter out(c, g, contours.Empty());
    const auto un = static_cast<std::size_t>(n);
    std::array<plat::Color, Time_Height_Max_Levels> under{};
    for (std::span<const std::uint8_t> r = records.Next(); !r.empty(); r = records.Next()) {
        const std::int32_t time = viewer::Record_I32(r, 0);
        std::uint8_t flag = r[4];
        if (Kind.Signed_Rain_Flag && (flag & 0x80)) flag = 0;
        for (std::size_t i = 0; i < un; ++i) {
            float v = viewer::Record_F32(r, 5 + 4 * i);
            if (clamp && std::isfinite(v)) v = std::clamp(v, lo, hi);
            cur[i] = v;
        }
        int x0 = 0, x = 0;
        const viewer::Column_Walk::Step step = columns.Advance(time, x0, x);
        if (step == viewer::Column_Walk::Step::Edge) {
            std::swap(cur, prev);
            if (time >= TimeEnd) break;
            continue;
        }
        if (step == viewer::Column_Walk::Step::First) std::copy(cur, cur + n, prev);
        for (int k = k0; inView && k <= k1; ++k) {
            LevelMin[k] = std::min(LevelMin[k], cur[k]);
            LevelMax[k] = std::max(LevelMax[k], cur[k]);
        }
        if (x > x0) {
            if (inView) out.Begin_Column(x0, x);
            for (int k = k0; inView && k < k1; ++k)
                under[static_cast<std::size_t>(k - k0)] =
                    viewer::Fill_Pair(out, g, x0, x, axis, k, std::span<const float>(cur, un), scale);
            if (inView)
                contours.Column(x0, x, std::span<const float>(prev, un), std::span<const float>(cur, un),
                                std::span<const int>(levelY.data(), un), k0, k1, under);
            viewer::Draw_Rain_Column(rain, x0 - 50, x - 50, flag);
            std::swap(cur, prev);
        }
        if (time >= TimeEnd) break;
    }
    c.ClearClip();
    FileStore.safe_close(handle);
    out.Flush();
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({50, 0, W, bottom});
    TPCDispRFPB.Invalidate();
    PBTemp1.Invalidate();
}

void Time_Height_Viewer::Redraw_Chart() {
    fill_colorfield();
    draw_Altitude_Axis(AltMin, AltMax);
    draw_Time_Axis(TimeStart, TimeEnd);
}
