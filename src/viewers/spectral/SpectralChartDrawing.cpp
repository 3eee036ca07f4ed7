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
#include "viewers/spectral/SpectralFieldPass.h"

namespace {

// A window's records up to this size are read at once and drawn in slices side by side (a day of
// 1-s records of 14 channels is 5.6 MB).
constexpr std::int64_t Most_Block_Bytes = 64 << 20;

constexpr int Text_Frequency = 701, Text_Elevation = 703, Text_On = 30, Text_Off = 31;

const viewer::Value_Axis_Rule Frequency_Axis{viewer::Second_Axis_Steps, "%4.1f", true, nullptr};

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

void Spectral_Chart_Viewer::fill_colorfield(const std::function<void()>& beside) {
    bool besideDrawn = false;
    Draw_Field(beside, besideDrawn);
    if (beside && !besideDrawn) beside();
}

void Spectral_Chart_Viewer::Draw_Field(const std::function<void()>& beside, bool& besideDrawn) {
    const char* Context_Field = Kind.Context_Field;
    if (ShowContours != 1) spectral_field::Rouse_Slices(SampleCount);
    const int handle = FileStore.safe_open_existing(Context_Field, DisplayFileName);
    if (handle < 0) return;
    const int n = ChannelCount;
    if (n < 1 || n > Most_Channels() || SampleCount < 1) {
        FileStore.safe_close(handle);
        return;
    }
    const viewer::Chart_Geometry g = Geometry();
    const int W = g.W, bottom = g.Field_Height();
    plat::Canvas& c = HiddenWVL.Canvas();
    plat::Canvas& rain = WVLDispRFHidden.Canvas();
    rain.Brush.Color = plat::colors::Black;
    rain.FillRect({0, 0, WVLDispRFPB.Width(), WVLDispRFPB.Height()});

    spectral_field::Field_Plan plan;
    plan.G = g;
    plan.Channels = n;
    plan.Single_Channel = SingleChannel != 0;
    plan.Drawn = SingleChannel ? 3 : n;  // a single channel is drawn as three equal entries
    // The extremes are kept here while the records go by and stored at the end.
    auto channelMin = ChannelMin, channelMax = ChannelMax;
    std::fill(channelMin.begin(), channelMin.begin() + plan.Drawn, 100000.0f);
    std::fill(channelMax.begin(), channelMax.begin() + plan.Drawn, -100000.0f);
    plan.Scale = Scale();
    ColorFactor = static_cast<float>(plan.Scale.Factor);

    const std::span<const float> positions(Frequencies.data(), static_cast<std::size_t>(plan.Drawn));
    plan.In_View = viewer::Positions_In_View(positions, FreqLow, FreqHigh, plan.K0, plan.K1);
    plan.Axis = viewer::Field_Axis::For(g, positions, FreqLow, FreqHigh, plan.K0, plan.K1);
    if (plan.In_View) plan.Pairs = viewer::Pair_Column(g, plan.Axis);
    if (WindowEndTime == WindowStartTime) ++WindowEndTime;
    plan.Window = Window();
    plan.Elevation_Line = BlankAngle == 0;
    plan.Elevation_Scale = bottom * 0.01;
    plan.Framed = true;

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
    for (int k = plan.K0; plan.In_View && k <= plan.K1; ++k)
        channelY[static_cast<std::size_t>(k)] =
            std::clamp(plan.Axis.Y_Of(g, plan.Axis.Positions[static_cast<std::size_t>(k)]), 0, bottom);
    plan.Channel_Y = channelY;

    const FrameGeometry geometry = Record_Geometry(n);
    plan.Record_Size = static_cast<std::size_t>(geometry.RecordSize);
    std::int64_t firstNotBefore = 0;
    viewer::Scan_To_Time(FileStore, Context_Field, handle, geometry, SampleCount, WindowStartTime,
                         firstNotBefore);
    const std::int64_t first = viewer::Window_Start_Record(firstNotBefore);
    // Without contours a window of records that fits is read in runs side by side and drawn in
    // slices.
    const std::int64_t records = SampleCount - first;
    const auto read = [&](std::int64_t from, std::int64_t count, std::uint8_t* into) {
        return viewer::Read_Records_At(handle, geometry, first + from, count, into);
    };
    const bool sliced =
        contours.Empty() && records <= Most_Block_Bytes / geometry.RecordSize &&
        spectral_field::Draw_In_Slices(plan, c, &rain, records, read, FieldRecords, channelMin.data(),
                                       channelMax.data(), beside, &besideDrawn);
    if (!sliced) {
        spectral_field::Field_Columns pass(plan, c, &rain, &contours, 51, W);
        viewer::Record_Blocks blocks(FileStore, Context_Field, handle, geometry, first, SampleCount);
        for (std::span<const std::uint8_t> r = blocks.Next(); !r.empty() && pass.Take(r); r = blocks.Next()) {
        }
        pass.Finish();
        std::copy(pass.Min.begin(), pass.Min.begin() + plan.Drawn, channelMin.begin());
        std::copy(pass.Max.begin(), pass.Max.begin() + plan.Drawn, channelMax.begin());
    }
    FileStore.safe_close(handle);
    ChannelMin = channelMin;
    ChannelMax = channelMax;
    // The slices framed the field on canvases of their own: the picture's is left as a frame
    // drawn on it leaves it (unless what follows the field has been drawn on it since).
    if (sliced && !besideDrawn) c.Brush.Color = plat::colors::Black;
    WVLDispRFPB.Invalidate();
    PBWVL.Invalidate();
}

void Spectral_Chart_Viewer::Redraw_Field_And_Axes() {
    fill_colorfield([this] { Draw_Axes(); });
}

void Spectral_Chart_Viewer::Draw_Axes() {
    draw_Frequency_Axis(FreqLow, FreqHigh);
    draw_Time_Axis(WindowStartTime, WindowEndTime);
}
