// The spectral chart viewers' drawing: the empty chart, its axes, the legend and the colour field
// read from the file, one column per record.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "base/TextFormat.h"
#include "files/Files.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "viewers/frame/ContourDrawer.h"
#include "viewers/spectral/SpectralChartViewer.h"

namespace {

constexpr int Text_Frequency = 701, Text_Elevation = 703, Text_On = 30, Text_Off = 31;

const viewer::Value_Axis_Rule Frequency_Axis{viewer::Second_Axis_Steps, "%4.1f", true, nullptr};

// The extremes widened by a record's values, four at a time in a vector type the compiler keeps
// in vector registers (a loop over a count known only at run time stays scalar at -O2), each
// lane chosen as std::min and std::max choose; the rest one by one. Every record of a day goes
// through here.
void Widen_Extremes(const float* values, int n, float* __restrict lo, float* __restrict hi) {
    using Four = float __attribute__((vector_size(16)));
    int j = 0;
    for (; j + 4 <= n; j += 4) {
        Four v, l, h;
        std::memcpy(&v, values + j, sizeof v);
        std::memcpy(&l, lo + j, sizeof l);
        std::memcpy(&h, hi + j, sizeof h);
        l = v < l ? v : l;
        h = h < v ? v : h;
        std::memcpy(lo + j, &l, sizeof l);
        std::memcpy(hi + j, &h, sizeof h);
    }
    for (; j < n; ++j) {
        lo[j] = std::min(lo[j], values[j]);
        hi[j] = std::max(hi[j], values[j]);
    }
}

}  // namespace

viewer::Colour_Scale Spectral_Chart_Viewer::Scale() const {
    return viewer::Colour_Scale::For(Legend_Low(), Legend_High());
}

int Spectral_Chart_Viewer::get_Color_Index(float v) const {
    return Scale().Index(v);
}

void Spectral_Chart_Viewer::Activate_Graph() {
    if (Form1) SetBounds(Form1->Left() + 100, Form1->Top() + 100, Width(), Height());
    const viewer::Chart_Geometry g = Geometry();
    plat::Canvas& c = HiddenWVL.Canvas();
    viewer::Paint_Empty_Chart(c, g, plat::colors::White);
    viewer::Draw_Vertical_Title(c, g, 1, Chart_Text(Text_Frequency, "Frequency [GHz]"));
    draw_Frequency_Axis(FreqLow, FreqHigh);
    draw_Time_Axis(WindowStartTime, WindowEndTime);
    viewer::Draw_Legend_Bar(WVLHiddenLegend.Canvas(), "BT[K]");
    set_BTMon_Ang_axis();
    viewer::Draw_Vertical_Title(AngMonHidden.Canvas(), {AngMonPB.Width(), AngMonPB.Height()}, 24,
                                Chart_Text(Text_Elevation, "Elevation [\xC2\xB0]"));
    AngMonPB.Invalidate();
    draw_Color_Scale(Legend_Low(), Legend_High());
    WVLDispRFHidden.Canvas().Brush.Color = plat::colors::Black;
    WVLDispRFHidden.Canvas().FillRect({0, 0, WVLDispRFPB.Width(), WVLDispRFPB.Height()});
    WVLDispRFPB.Invalidate();
    if (ChartShown == 0) Enable_Tools(false);
    FilterStatus.SetCaption(Filter.Enabled == 1 ? Chart_Text(Text_On, "ON") : Chart_Text(Text_Off, "OFF"));
}

void Spectral_Chart_Viewer::draw_Frequency_Axis(float low, float high) {
    // A window narrower than the viewer's least span is labelled, and kept, as its fallback.
    if (high - low < Kind.Least_Axis_Span) {
        low = FreqLow = Kind.Fallback_Low;
        high = FreqHigh = Kind.Fallback_High;
    }
    viewer::Draw_Value_Axis(HiddenWVL.Canvas(), Geometry(), low, high, Frequency_Axis);
    PBWVL.Invalidate();
}

void Spectral_Chart_Viewer::draw_Time_Axis(std::int32_t start, std::int32_t end) {
    const std::int32_t drawn = viewer::Draw_Time_Axis(HiddenWVL.Canvas(), Geometry(), start, end);
    if (drawn != end) WindowEndTime = drawn;
    PBWVL.Invalidate();
}

void Spectral_Chart_Viewer::draw_Color_Scale(float lo, float hi) {
    viewer::Draw_Legend_Labels(WVLHiddenLegend.Canvas(), lo, hi);
    WVLLegend.Invalidate();
}

void Spectral_Chart_Viewer::set_BTMon_Ang_axis() {
    plat::Canvas& c = AngMonHidden.Canvas();
    const int H = AngMonPB.Height();
    viewer::Set_Axis_Font(c);
    c.FillRect({0, 0, AngMonPB.Width(), H});
    axis_labels::Label_Column labels(c);
    for (int v = 0; v <= 100; v += 10) {
        const int y = H - v * (H - 30) / 100 - 30;
        c.MoveTo(0, y);
        c.LineTo(5, y);
        labels.Right_Of(7, y, Sprintf("%d", v));
    }
    AngMonPB.Invalidate();
}

void Spectral_Chart_Viewer::fill_colorfield() {
    const char* Context_Field = Kind.Context_Field;
    if (!FileStore.safe_exists(Context_Field, DisplayFileName)) return;
    const int n = ChannelCount;
    if (n < 1 || n > Most_Channels() || SampleCount < 1) return;
    const int handle = FileStore.safe_open(Context_Field, DisplayFileName, "rb");
    if (handle < 0) return;
    const viewer::Chart_Geometry g = Geometry();
    const int W = g.W, bottom = g.Field_Height();
    plat::Canvas& c = HiddenWVL.Canvas();
    plat::Canvas& rain = WVLDispRFHidden.Canvas();
    rain.Brush.Color = plat::colors::Black;
    rain.FillRect({0, 0, WVLDispRFPB.Width(), WVLDispRFPB.Height()});

    const int places = SingleChannel ? 3 : n;  // a single channel is drawn as three equal entries
    // The extremes are kept here while the records go by and stored at the end.
    auto channelMin = ChannelMin, channelMax = ChannelMax;
    std::fill(channelMin.begin(), channelMin.begin() + places, 100000.0f);
    std::fill(channelMax.begin(), channelMax.begin() + places, -100000.0f);
    const viewer::Colour_Scale scale = Scale();
    ColorFactor = static_cast<float>(scale.Factor);

    const std::span<const float> positions(Frequencies.data(), static_cast<std::size_t>(places));
    int k0 = 0, k1 = 0;
    const bool inView = viewer::Positions_In_View(positions, FreqLow, FreqHigh, k0, k1);
    const viewer::Field_Axis axis = viewer::Field_Axis::For(g, positions, FreqLow, FreqHigh, k0, k1);
    if (WindowEndTime == WindowStartTime) ++WindowEndTime;
    const double elevationScale = bottom * 0.01;

    // The contour levels, in the order of the list.
    std::vector<double> levels;
    if (ShowContours == 1)
        for (const std::string& item : AngCB.Items()) {
            if (levels.size() >= static_cast<std::size_t>(viewer::Most_Contour_Levels)) break;
            levels.push_back(std::strtod(item.c_str(), nullptr));
        }
    // One label per level, in the first cell right of x 100 its line runs through; or one near
    // each of three places, which the highest pair gives up once it has passed them.
    const int labelColumns[] = {100, W / 2, W - 50};
    const viewer::Contour_Label_Rule labelRule{
        .Columns = std::span<const int>(labelColumns, Kind.One_Label_Per_Level ? 1 : 3),
        .Top_Pair_Closes = !Kind.One_Label_Per_Level};
    viewer::Contour_Field contours(c, levels, labelRule, bottom);
    std::array<int, Table_Places> channelY{};
    for (int k = k0; inView && k <= k1; ++k)
        channelY[static_cast<std::size_t>(k)] =
            std::clamp(axis.Y_Of(g, axis.Positions[static_cast<std::size_t>(k)]), 0, bottom);
    std::array<plat::Color, Table_Places> under{};

    const FrameGeometry geometry = Record_Geometry(n);
    std::int64_t firstNotBefore = 0;
    viewer::Scan_To_Time(FileStore, Context_Field, handle, geometry, SampleCount, WindowStartTime,
                         firstNotBefore);
    viewer::Record_Blocks records(FileStore, Context_Field, handle, geometry,
                                  viewer::Window_Start_Record(firstNotBefore), SampleCount);

    // Two rows of values, the record's and the previous one's, taking turns: nothing is copied.
    std::array<std::array<float, Table_Places>, 2> rows{};
    float* cur = rows[0].data();
    float* prev = rows[1].data();
    auto next_row = [&] {
        prev = cur;
        cur = cur == rows[0].data() ? rows[1].data() : rows[0].data();
    };
    viewer::Column_Walk columns(g, Window());
    // Contour lines and labels are drawn into the picture as the columns go by, so with levels
    // the bands are too.
    viewer::Field_Painter out(c, g, contours.Empty());
    out.Clear(51, W);
    viewer::Rain_Columns rainColumns(&rain);
    int prevY = 0;
    float lastAngle = std::numeric_limits<float>::quiet_NaN();
    int angleY = 0;
    for (std::span<const std::uint8_t> r = records.Next(); !r.empty(); r = records.Next()) {
        const std::int32_t time = viewer::Record_I32(r, 0);
        const std::uint8_t flag = r[4];
        std::memcpy(cur, r.data() + 5, 4 * static_cast<std::size_t>(n));
        if (SingleChannel) cur[1] = cur[2] = cur[0];
        const float angle = viewer::Record_F32(r, 5 + 4 * static_cast<std::size_t>(n));
        int prevX = 0, x = 0;
        const viewer::Column_Walk::Step step = columns.Advance(time, prevX, x);
        // Most records point where the one before did.
        if (!(angle == lastAngle)) {
            lastAngle = angle;
            angleY = bottom - Plot_Pixel(viewer::Elevation_Of(angle) * elevationScale);
        }
        const int y = angleY;
        if (step == viewer::Column_Walk::Step::Edge) {
            next_row();
            prevY = y;
            if (time >= WindowEndTime) break;
            continue;
        }
        if (step == viewer::Column_Walk::Step::First) {
            std::copy(cur, cur + places, prev);
            prevY = y;
        }
        const bool wide = x > prevX;
        // The extremes of the channels of the pairs in view.
        if (inView) Widen_Extremes(cur + k0, k1 - k0 + 1, channelMin.data() + k0, channelMax.data() + k0);
        if (wide && inView) out.Begin_Column(prevX, x);
        const auto up = static_cast<std::size_t>(places);
        for (int k = k0; wide && inView && k < k1; ++k)
            under[static_cast<std::size_t>(k - k0)] =
                viewer::Fill_Pair(out, g, prevX, x, axis, k, std::span<const float>(cur, up), scale);
        if (wide && inView)
            contours.Column(prevX, x, std::span<const float>(prev, up), std::span<const float>(cur, up),
                            std::span<const int>(channelY.data(), up), k0, k1, under);
        if (wide) rainColumns.Add(prevX - 50, x - 50, flag);
        if (BlankAngle == 0 && (x != prevX || y != prevY))
            viewer::Draw_Elevation_Segment(out, g, prevX, prevY, x, y);
        next_row();
        prevY = y;
        if (time >= WindowEndTime) break;
    }
    FileStore.safe_close(handle);
    rainColumns.Flush();
    ChannelMin = channelMin;
    ChannelMax = channelMax;
    out.Flush();
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({50, 0, W, bottom});
    WVLDispRFPB.Invalidate();
    PBWVL.Invalidate();
}

void Spectral_Chart_Viewer::Redraw_Field_And_Axes() {
    fill_colorfield();
    draw_Frequency_Axis(FreqLow, FreqHigh);
    draw_Time_Axis(WindowStartTime, WindowEndTime);
}
