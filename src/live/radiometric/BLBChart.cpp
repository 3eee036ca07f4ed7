// The boundary-layer scan chart of the "BTs" page: the newest scan of the frequency selected in
// BLFreqList, rendered on the display thread and copied into the hidden image, with the plotted
// points listed in RichBLB, in one main-thread call.
#include "live/radiometric/BLBChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/SampleTimeText.h"
#include "live/radiometric/SensorChartDrawing.h"
#include "platform/Bitmap.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/BLBWindow.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"

BLB_Chart BLBChart;

namespace {

// The ranges the chart is reset to.
constexpr std::int32_t Reset_BT_Min = 280, Reset_BT_Max = 295;
constexpr std::int32_t Reset_Elevation_Min = 0, Reset_Elevation_Max = 90;

// Takes the ranges as they stand in d at the time of the call, so a caller that changes them must
// do so first. The elevation range only reaches the axis here; the cursor read-out has its own.
sensor_charts::BLB_View View_Of(const BLB_Chart& d, int width, int height) {
    sensor_charts::BLB_View v;
    v.Width = width;
    v.Height = height;
    v.BTMin = d.BTMin;
    v.BTMax = d.BTMax;
    v.ElevMin = d.ElevMin;
    v.ElevMax = d.ElevMax;
    v.Tall = Form1 && Form1->Height() > 900;
    v.Title = Chart_Format_Text(Format_BT_Title, "Brightness Temp. [K]");
    v.ElevationTitle = Chart_Text(Text_Elevation_Title, "Elevation [\xC2\xB0]");
    return v;
}

// Main thread only, with Form1 already checked by the caller. The hidden image is resized only
// when its size differs from the picture's, and the paint box is invalidated only after a copy has
// been made.
void Show_Picture(const plat::Bitmap& picture) {
    plat::Image& hidden = Form1->BLBMonHidden;
    if (!hidden.Picture() || hidden.Picture()->Width() != picture.Width() ||
        hidden.Picture()->Height() != picture.Height())
        Size_Hidden(hidden, picture.Width(), picture.Height());
    plat::Canvas& canvas = hidden.Canvas();
    if (!canvas.TryLock()) return;  // a busy chart is redrawn with the next scan
    canvas.CopyFrom(0, 0, picture.Image(), {0, 0, picture.Width(), picture.Height()});
    canvas.Unlock();
    Form1->BLBMonPB.Invalidate();
}

}  // namespace

void BLB_Chart::Show_Step(Sample_Step step, live::Live_Display_Thread& thread) {
    switch (step) {
        case Sample_Step::Geometry:
            Read_Geometry(thread);
            break;
        case Sample_Step::Sample:
            // One main-thread call per scan: the drawing's, which colours the scan panel as well,
            // or this one for a scan that is not drawn.
            if (BLBWin.SampleValid && Draw_Scan(thread, true)) return;
            // Draw_Scan returns false before making any main-thread call, so the panel has not
            // been coloured yet when this runs.
            thread.Synchronize([this] {
                if (Form1) Show_Sample();
            });
            break;
        case Sample_Step::Redraw_Panel:
            Draw_Scan(thread, false);
            break;
        case Sample_Step::Relayout:
            // The geometry comes first because Draw_Scan sizes its bitmap from ChartWidth and
            // ChartHeight, not from the paint box.
            Read_Geometry(thread);
            Draw_Scan(thread, false);
            break;
        default:
            break;
    }
}

void BLB_Chart::Read_Geometry(live::Live_Display_Thread& thread) {
    thread.Synchronize([this] {
        if (!Form1) return;
        ChartWidth = Form1->BLBMonPB.Width();
        ChartHeight = Form1->BLBMonPB.Height();
        // With nothing selected the frequency is 0, which matches no channel above 0.1 GHz, so the
        // search below leaves Channel at 0.
        Frequency = Form1->BLFreqList.ItemIndex() >= 0
                        ? std::strtof(Form1->BLFreqList.Text().c_str(), nullptr)
                        : 0.0f;
    });
    // The first channel within 0.1 GHz of the selected frequency; the first channel when none
    // is (the search ends at the channel count).
    const BLBWindow& w = BLBWin;
    const int n = std::clamp(w.Channels, 0, blb::Max_Channels);
    Channel = 0;
    // With 23.04 selected and channels at 22.24 and 23.04, the differences are 0.8 and 0, so
    // Channel becomes 1.
    for (int c = 0; c < n; ++c)
        if (std::fabs(w.Frequencies[static_cast<std::size_t>(c)] - Frequency) < 0.1f) {
            Channel = c;
            break;
        }
}

// Everything up to the bitmap is done on the display thread; picture, point list and panels then
// change together in one main-thread call. The early return leaves all of them as they were.
bool BLB_Chart::Draw_Scan(live::Live_Display_Thread& thread, bool showSample) {
    const BLBWindow& w = BLBWin;
    if (w.FileSamples < 0 || w.Scan_Values() == 0 || ChartWidth <= 50 || ChartHeight <= 30) return false;
    // Channel dates from the last Read_Geometry and may lie beyond the present channel count:
    // Channel 5 with 4 channels gives 3.
    const int channel = std::clamp(Channel, 0, w.Channels - 1);
    const std::vector<sensor_charts::BLB_Point> points =
        sensor_charts::Scan_Points(w.Scan.data(), w.Angles.data(), w.Angle_Count, channel);
    // The range is settled before View_Of copies it for the axis; show_cursor_value later reads
    // the same members, so the read-out matches the drawn scale.
    sensor_charts::Scan_Range(points, BTMin, BTMax);
    plat::Bitmap chart(ChartWidth, ChartHeight);
    sensor_charts::Render_BLB_Chart(chart.Canvas(), View_Of(*this, ChartWidth, ChartHeight), points);
    const float frequency = w.Frequencies[static_cast<std::size_t>(channel)];
    // Capturing the locals by reference relies on Synchronize returning only after the call has
    // run; a queued call would outlive chart, points and frequency.
    thread.Synchronize([&] {
        if (!Form1) return;
        Show_Picture(chart);
        plat::Memo& list = Form1->RichBLB;
        list.Clear();
        char line[64];
        std::snprintf(line, sizeof line, "Frequenzy: %7.3f", static_cast<double>(frequency));
        list.AddLine(line);
        list.AddLine("-----------------------------");
        for (const sensor_charts::BLB_Point& p : points) {
            std::snprintf(line, sizeof line, " %4.1f\xC2\xB0:  %7.2f", static_cast<double>(p.Elevation),
                          static_cast<double>(p.Value));
            list.AddLine(line);
        }
        Show_Scan_Panels();
        if (showSample) Show_Sample();
    });
    return true;
}

// Main thread only, and Form1 must exist. FileSamples counts from 0, so the first scan is shown as
// 1. Only bit 0 of SampleRain decides the colour: 3 gives navy, 2 gives gray.
void BLB_Chart::Show_Scan_Panels() {
    TForm1& f = *Form1;
    const BLBWindow& w = BLBWin;
    f.BLBMonTime.SetCaption(Sample_Time_Text(w.SampleTime));
    f.BLBMonDate.SetCaption(Sample_Date_Text(w.SampleTime));
    f.BLBMonSamp.SetCaption(Sprintf("%d", w.FileSamples + 1));
    f.BLBMonitorRF.SetColor((w.SampleRain & 1) != 0 ? plat::colors::Navy : plat::colors::Gray);
}

void BLB_Chart::Show_Sample() {
    Form1->BLBMonSamp.SetColor(BLBWin.SampleValid ? plat::colors::HighlightText : plat::colors::Red);
}

// Draws the axes without a scan. A nonzero flag first puts the ranges back to their reset values;
// with 0 the present ones are kept. It measures the paint box itself and leaves ChartWidth and
// ChartHeight to Read_Geometry.
void BLB_Chart::draw_chart(int flag) {
    if (!Form1) return;
    if (flag) {
        BTMin = Reset_BT_Min;
        BTMax = Reset_BT_Max;
        ElevMin = Reset_Elevation_Min;
        ElevMax = Reset_Elevation_Max;
    }
    const int width = Form1->BLBMonPB.Width(), height = Form1->BLBMonPB.Height();
    if (width <= 50 || height <= 30) return Clear_Chart(Form1->BLBMonHidden);
    plat::Bitmap chart(width, height);
    sensor_charts::Render_BLB_Chart(chart.Canvas(), View_Of(*this, width, height), {});
    Show_Picture(chart);
    // No scan is on the chart now, so the rain colour of the last one is taken back.
    Form1->BLBMonitorRF.SetColor(plat::colors::Gray);
}

void BLB_Chart::warm_reset_chart() const {
    if (!Form1) return;
    // The start's reset in the paint box's present size: a picture nobody sees, drawn for its
    // texts.
    const int width = Form1->BLBMonPB.Width(), height = Form1->BLBMonPB.Height();
    if (width <= 50 || height <= 30) return;
    // The reset ranges go into this copy of the view, not into the members, so the chart on
    // display keeps its scale.
    sensor_charts::BLB_View view = View_Of(*this, width, height);
    view.BTMin = Reset_BT_Min;
    view.BTMax = Reset_BT_Max;
    view.ElevMin = Reset_Elevation_Min;
    view.ElevMax = Reset_Elevation_Max;
    plat::Bitmap chart(width, height);
    sensor_charts::Render_BLB_Chart(chart.Canvas(), view, {});
}

// Leaves the drawing to the display thread by posting a request. Without a scan (FileSamples below
// 0) nothing is posted, since Draw_Scan would have nothing to draw either.
void BLB_Chart::frequency_changed() {
    if (BLBWin.FileSamples >= 0)
        live::Post_Request(BLBWin.DispFlags, blb::Request_Redraw, BLBWin.hStartDispBLB);
}

void BLB_Chart::show_cursor_value(int x, int y) {
    if (!Form1 || !Form1->StartupDone) return;
    const DiagramReadoutBindings& b = DiagramBindings;
    if (!b.TBCursor || !b.TBCursor2) return;
    const plat::PaintBox& box = Form1->BLBMonPB;
    // The curve's elevation scale is fixed at 0 .. 90°, whatever the axis shows.
    const std::int32_t range = BTMax - BTMin != 0 ? BTMax - BTMin : 10;
    const DiagramAxes axes{0.0, 90.0, static_cast<double>(BTMin), static_cast<double>(BTMin + range)};
    double elevation = 0, temperature = 0;
    // Returning here leaves both captions and their positions untouched.
    if (!Diagrams::pointer_to_values(x, y, box.Width(), box.Height(), Diagrams::ChartLeft,
                                     Diagrams::ChartBottom, axes, elevation, temperature))
        return;
    b.TBCursor->SetCaption(Sprintf("%6.2f K", temperature));
    b.TBCursor2->SetCaption(Sprintf("%5.2f°", elevation));
    readout::Place_Pair(*b.TBCursor, *b.TBCursor2, &box, x, y, true);
    readout::Mark_Shown(Diagrams::BLBSlot);
}
