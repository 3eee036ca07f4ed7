// The boundary-layer scan chart of the "BTs" page: the newest scan of the frequency selected in
// BLFreqList, rendered on the display thread and copied into the hidden image, with the plotted
// points listed in RichBLB, in one main-thread call.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "live/ChartFrame.h"
#include "live/SensorChartDrawing.h"
#include "live/TDispBLB.h"
#include "platform/Bitmap.h"
#include "shell/TForm1.h"

namespace {

sensor_charts::BLB_View View_Of(const BLBWindow& w, int width, int height) {
    sensor_charts::BLB_View v;
    v.Width = width;
    v.Height = height;
    v.BTMin = w.BTMin;
    v.BTMax = w.BTMax;
    v.ElevMin = w.ElevMin;
    v.ElevMax = w.ElevMax;
    v.Tall = Form1 && Form1->Height() > 900;
    return v;
}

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

void TDispBLB::Read_Geometry() {
    Synchronize([this] {
        if (!Form1) return;
        ChartWidth = Form1->BLBMonPB.Width();
        ChartHeight = Form1->BLBMonPB.Height();
        Frequency = Form1->BLFreqList.ItemIndex() >= 0
                        ? std::strtof(Form1->BLFreqList.Text().c_str(), nullptr)
                        : 0.0f;
    });
    // The first channel within 0.1 GHz of the selected frequency; the first channel when none
    // is (the search ends at the channel count).
    const BLBWindow& w = BLBWin;
    const int n = std::clamp(w.Channels, 0, blb::Max_Channels);
    Channel = 0;
    for (int c = 0; c < n; ++c)
        if (std::fabs(w.Frequencies[static_cast<std::size_t>(c)] - Frequency) < 0.1f) {
            Channel = c;
            break;
        }
}

void TDispBLB::Draw_Scan() {
    BLBWindow& w = BLBWin;
    if (w.FileSamples < 0 || w.Scan_Values() == 0 || ChartWidth <= 50 || ChartHeight <= 30) return;
    const int channel = std::clamp(Channel, 0, w.Channels - 1);
    const std::vector<sensor_charts::BLB_Point> points =
        sensor_charts::Scan_Points(w.Scan.data(), w.Angles.data(), w.Angle_Count, channel);
    sensor_charts::Scan_Range(points, w.BTMin, w.BTMax);
    plat::Bitmap chart(ChartWidth, ChartHeight);
    sensor_charts::Render_BLB_Chart(chart.Canvas(), View_Of(w, ChartWidth, ChartHeight), points);
    const float frequency = w.Frequencies[static_cast<std::size_t>(channel)];
    Synchronize([&] {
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
    });
}

void TDispBLB::Redraw_Panel() {
    Draw_Scan();
}

void TDispBLB::Relayout() {
    Read_Geometry();
    Draw_Scan();
}

void BLBWindow::draw_chart(int flag) {
    if (!Form1) return;
    if (flag) {
        BTMin = 280;
        BTMax = 295;
        ElevMin = 0;
        ElevMax = 90;
    }
    const int width = Form1->BLBMonPB.Width(), height = Form1->BLBMonPB.Height();
    if (width <= 50 || height <= 30) return Clear_Chart(Form1->BLBMonHidden);
    plat::Bitmap chart(width, height);
    sensor_charts::Render_BLB_Chart(chart.Canvas(), View_Of(*this, width, height), {});
    Show_Picture(chart);
}

void BLBWindow::frequency_changed() {
    if (FileSamples >= 0) live::Post_Request(DispFlags, blb::Request_Redraw, hStartDispBLB);
}
