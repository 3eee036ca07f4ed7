// The infrared chart of the "BTs" page: the display thread's drawing steps and IRTWin's chart
// entries. A new sample widens the value range or moves the window when it falls outside them,
// then the chart and its rain strip are rendered from the history on the display thread and
// copied into the hidden images in one main-thread call.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "live/ChartFrame.h"
#include "live/SensorChartDrawing.h"
#include "live/TDispIRT.h"
#include "platform/Bitmap.h"
#include "shell/TForm1.h"

namespace {

using sensor_charts::IRT_Point;

// Takes a hidden image's canvas lock, retrying every millisecond (whole-chart copies wait).
void Lock_Canvas(plat::Canvas& c) {
    while (!c.TryLock()) plat::Sleep(1);
}

// Copies a rendered picture into a hidden image of the same size (resized when it differs) and
// asks its paint box to repaint.
void Show_Rendered(plat::Image& hidden, plat::PaintBox& box, const plat::Bitmap& picture) {
    if (!hidden.Picture() || hidden.Picture()->Width() != picture.Width() ||
        hidden.Picture()->Height() != picture.Height())
        Size_Hidden(hidden, picture.Width(), picture.Height());
    plat::Canvas& canvas = hidden.Canvas();
    Lock_Canvas(canvas);
    canvas.CopyFrom(0, 0, picture.Image(), {0, 0, picture.Width(), picture.Height()});
    canvas.Unlock();
    box.Invalidate();
}

sensor_charts::IRT_View View_Of(const IRTWindow& w, int width, int height) {
    sensor_charts::IRT_View v;
    v.Width = width;
    v.Height = height;
    v.WinStart = w.WinStart;
    v.WinEnd = w.WinEnd;
    v.Min = w.IRTMin;
    v.Max = w.IRTMax;
    v.Channels = std::clamp(w.Channels, 1, irt::Max_Channels);
    v.Tall = Form1 && Form1->Height() > 900;
    return v;
}

}  // namespace

void TDispIRT::Read_Geometry() {
    Synchronize([this] {
        if (!Form1) return;
        ChartWidth = Form1->IRTMonPB.Width();
        ChartHeight = Form1->IRTMonPB.Height();
        StripWidth = Form1->IRTMonRFPB.Width();
        StripHeight = Form1->IRTMonRFPB.Height();
    });
}

void TDispIRT::Draw_Sample() {
    IRTWindow& w = IRTWin;
    const int n = std::clamp(w.Channels, 1, irt::Max_Channels);
    for (int i = 0; i < n; ++i) {
        const float v = w.Values[static_cast<std::size_t>(i)];
        if (v >= static_cast<float>(w.IRTMax)) w.IRTMax = static_cast<std::int32_t>(v + 2);
        if (v <= static_cast<float>(w.IRTMin)) w.IRTMin = static_cast<std::int32_t>(v - 2);
    }
    const std::int32_t span = w.WinEnd - w.WinStart > 0 ? w.WinEnd - w.WinStart : 1000;
    if (w.HistCount == 0) {
        w.WinStart = w.SampleTime;
        w.WinEnd = w.WinStart + span;
    } else if (w.SampleTime >= w.WinEnd) {
        w.WinEnd = w.SampleTime + span / 10;
        w.WinStart = w.WinEnd - span;
    }
    Redraw_Chart();
}

void TDispIRT::Redraw_Chart() {
    IRTWindow& w = IRTWin;
    if (w.HistCount < 0 || ChartWidth <= 50 || ChartHeight <= 30) return;
    // The samples in the window, oldest first.
    const std::int32_t oldest = std::max(0, w.HistCount - (irt::History_Size - 1));
    std::int32_t j = w.HistCount;
    auto time_of = [&w](std::int32_t i) {
        return w.TimeHist[static_cast<std::size_t>(i % irt::History_Size)];
    };
    while (j > oldest && time_of(j) > w.WinStart) --j;
    std::vector<IRT_Point> points;
    points.reserve(static_cast<std::size_t>(w.HistCount - j + 1));
    for (std::int32_t i = j; i <= w.HistCount; ++i) {
        const std::size_t k = static_cast<std::size_t>(i % irt::History_Size);
        points.push_back(
            {w.TimeHist[k], w.IRTHist[k], w.IRTHist[irt::History_Size + k], (w.RainHist[k] & 1) != 0});
    }
    const sensor_charts::IRT_View view = View_Of(w, ChartWidth, ChartHeight);
    plat::Bitmap chart(ChartWidth, ChartHeight);
    sensor_charts::Render_IRT_Chart(chart.Canvas(), view, points);
    plat::Bitmap strip(std::max(1, StripWidth), std::max(1, StripHeight));
    sensor_charts::Render_IRT_Strip(strip.Canvas(), strip.Width(), strip.Height(), view, points);
    Synchronize([&] {
        if (!Form1) return;
        Show_Rendered(Form1->IRTMonHidden, Form1->IRTMonPB, chart);
        Show_Rendered(Form1->IRTMonRFHidden, Form1->IRTMonRFPB, strip);
    });
}

void TDispIRT::Redraw_Panel() {
    Redraw_Chart();
}

void TDispIRT::Relayout() {
    Read_Geometry();
    Redraw_Chart();
}

void IRTWindow::draw_chart(int flag) {
    if (!Form1) return;
    if (flag) {
        IRTMin = -50;
        IRTMax = 20;
        WinStart = 0;
        WinEnd = 1000;
    }
    // The empty chart at once; the samples come with the display thread's redraw.
    const int width = Form1->IRTMonPB.Width(), height = Form1->IRTMonPB.Height();
    if (width > 50 && height > 30) {
        plat::Bitmap chart(width, height);
        sensor_charts::Render_IRT_Chart(chart.Canvas(), View_Of(*this, width, height), {});
        Show_Rendered(Form1->IRTMonHidden, Form1->IRTMonPB, chart);
    }
    Clear_Chart(Form1->IRTMonRFHidden);
    if (HistCount >= 0) live::Post_Request(DispFlags, irt::Request_Redraw, hStartDispIRT);
}

void IRTWindow::draw_value_axis(std::int32_t min, std::int32_t max) {
    IRTMin = min;
    IRTMax = max;
    draw_chart(0);
}

void IRTWindow::draw_time_axis(std::int32_t start, std::int32_t end) {
    WinStart = start;
    WinEnd = end;
    draw_chart(0);
}

void IRTWindow::options_changed() {
    if (!Form1 || HistCount < 0) return;
    const std::int32_t span = std::clamp(std::atoi(Form1->IRTMonCB.Text().c_str()), 100, 100000);
    if (HistCount == 0) {
        WinStart = TimeHist[0];
        WinEnd = WinStart + span;
        draw_chart(0);
        return;
    }
    const std::int32_t oldest =
        HistCount < irt::History_Size
            ? TimeHist[0]
            : TimeHist[static_cast<std::size_t>((HistCount - (irt::History_Size - 1)) % irt::History_Size)];
    WinEnd = SampleTime + span / 10;
    WinStart = WinEnd - span;
    if (oldest > WinStart) {
        WinStart = oldest;
        WinEnd = WinStart + span;
    }
    live::Post_Request(DispFlags, irt::Request_Redraw, hStartDispIRT);
}

void TDispIRT::Show_Sample(std::uint8_t requests) {
    if (!Form1) return;
    TForm1& f = *Form1;
    // The span can be chosen once the restarted history has its first sample.
    if (requests & IRTWindow::Take_Restart) {
        f.IRTMonCB.SetEnabled(true);
        f.CBHCB.SetEnabled(true);
    }
    if (IRTWin.SampleValid && IRTWin.HistCount == 0 && f.IRTMonCB.ItemIndex() < 0) f.IRTMonCB.SetItemIndex(3);
}
