// The stability chart's frame and axes on the main window (main thread): the cleared chart with
// its titles, the index axis in K at the left of the plot, the CAPE axis in J/kg in the strip at
// its right, and the time axis under it. Each routine draws into its hidden image only when the
// image's canvas lock can be taken at once. Also the span change and the pointer read-out.
//
// Geometry of the chart of width W and height H: index axis x 0 .. 50, time axis y H - 30 .. H,
// plot area x 50 .. W, y 0 .. H - 30.
#include "live/products/STAChart.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TextFormat.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/AxisTicks.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "shell/TForm1.h"

namespace {

constexpr int Axis = 50;
constexpr int Bottom = 30;
constexpr int Text_Time = 702;   // "Time"
constexpr int Text_Index = 717;  // "Index [K]"
const char* const CAPE_Title = "CAPE [J/kg]";

constexpr std::array<int, 8> Index_Steps{1, 2, 5, 10, 20, 30, 50, 100};
constexpr std::array<int, 10> CAPE_Steps{1, 2, 5, 10, 20, 30, 50, 100, 200, 250};
constexpr std::array<std::int32_t, 17> Time_Steps{1,   2,    5,    10,   20,   30,    60,    120,  300,
                                                  600, 1200, 1800, 3600, 7200, 18000, 36000, 86400};

// The first step of a table not below the rough step (at least 1); the last when none is.
template <std::size_t N, class T>
T Step_Of(const std::array<T, N>& steps, T rough) {
    rough = std::max<T>(rough, 1);
    for (T s : steps)
        if (s >= rough) return s;
    return steps.back();
}

void Tick(plat::Canvas& c, int x0, int y0, int x1, int y1) {
    c.Pen.Color = plat::colors::Black;
    c.Pen.Width = 1;
    c.Pen.Style = plat::PenStyle::Solid;
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

// A title written upwards with its first letter's foot at (x, y), in the narrow vertical font;
// the image's own font is put back afterwards.
void Vertical_Text(plat::Canvas& c, int x, int y, const std::string& title) {
    const plat::Font saved = c.Font;
    c.Font = Form1->hFontNarrow2;
    c.Font.Color = plat::colors::Black;
    c.OpaqueText = false;
    c.TextOut(x, y, title);
    c.Font = saved;
}

// The index title, centred on the plot height (the width measured with the image font).
void Index_Title(plat::Canvas& c, int H) {
    Set_Chart_Font(c);
    const std::string title = Chart_Text(Text_Index, "Index [K]");
    Vertical_Text(c, 5, H - ((H - Bottom - c.TextWidth(title)) / 2 + Bottom), title);
}

void CAPE_Title_Text(plat::Canvas& c) {
    Set_Chart_Font(c);
    Vertical_Text(c, c.Width() - 14, c.Height() / 2 + 12, CAPE_Title);
}

}  // namespace

namespace sta {

int Index_Step(int range) {
    return Step_Of(Index_Steps, range / 10);
}

int CAPE_Step(int range) {
    return Step_Of(CAPE_Steps, range / 10);
}

// The index axis takes the truncated multiple, which for a positive minimum lies below it.
int First_Index_Tick(int min, int step) {
    if (min == 0 || min % step == 0) return min;
    return min / step * step;
}

int First_CAPE_Tick(int min, int step) {
    if (min == 0 || min % step == 0) return min;
    const int truncated = min / step * step;
    return truncated < min ? truncated + step : truncated;
}

std::int32_t Time_Step(std::int32_t span) {
    return Step_Of(Time_Steps, span / 4);
}

}  // namespace sta

STA_Chart STAChart;

void STA_Chart::draw_chart(bool reset) {
    if (!Form1) return;
    TForm1& f = *Form1;
    if (reset) {
        WindowStart = 0;
        WindowEnd = 1000;
        ValueMin = -10;
        ValueMax = 10;
        f.STACB.SetItemIndex(4);
        f.STACB.SetEnabled(false);
    }
    // The ranges the axes keep, whether drawn now or when the page is shown.
    if (ValueMax == ValueMin) ValueMax = ValueMin + 4;
    if (static_cast<std::int64_t>(WindowEnd) - WindowStart < 100) {
        WindowStart = 0;
        WindowEnd = 100;
    }
    // The frames cover whatever the samples drew before them: drawn now on a shown page, else
    // noted with the ranges they keep, ahead of the samples' steps that follow.
    const std::int32_t start = WindowStart, end = WindowEnd, min = ValueMin, max = ValueMax;
    if (hidden_pages::Diagram_Shown()) return draw_frames(start, end, min, max);
    Note_Drawing(f.STAHidden, Step_Cover::Whole,
                 [this, start, end, min, max] { draw_frames(start, end, min, max); });
}

bool STA_Chart::Note_Step(const sta::Chart_Note& note, sta::Chart_Points* points) {
    if (!Form1) return false;
    if (hidden_pages::Diagram_Shown()) {
        draw_missed_chart();
        return false;
    }
    // A clearing or a full redraw covers the whole chart and strip, not the frames' axes.
    if (note.What == sta::Chart_Note::Kind::Segment) {
        Note_Drawing(Form1->STAHidden, Step_Cover::Plot, [note] { sta::Draw_Note(note, {}); });
        return true;
    }
    auto kept = std::make_shared<const sta::Chart_Points>(points ? std::move(*points) : sta::Chart_Points{});
    Note_Drawing(Form1->STAHidden, Step_Cover::Plot_Whole, [note, kept] { sta::Draw_Note(note, *kept); });
    return true;
}

void STA_Chart::draw_missed_chart() {
    if (Form1) Draw_Deferred(Form1->STAHidden);
}

void STA_Chart::draw_frames(std::int32_t start, std::int32_t end, std::int32_t min, std::int32_t max) {
    if (!Form1) return;
    TForm1& f = *Form1;
    if (plat::Canvas* c = Try_Canvas(f.STAHidden)) {
        const int W = c->Width(), H = c->Height();
        Fill_Area(*c, plat::colors::White, {0, 0, W, H});
        Fill_Area(*c, plat::colors::Aqua, {0, H - Bottom, W, H});
        Fill_Area(*c, plat::colors::Aqua, {0, 0, Axis, H});
        Set_Chart_Font(*c);
        const std::string title = Chart_Text(Text_Time, "Time");
        c->TextOut((W - Axis - c->TextWidth(title)) / 2 + Axis, H - 14, title);
        Index_Title(*c, H);
        Frame_Area(*c, {Axis, 0, W, H - Bottom});
        c->Unlock();
    }
    draw_value_axis(min, max);
    draw_time_axis(start, end);
    if (plat::Canvas* c = Try_Canvas(f.STAAngHidden)) {
        CAPE_Title_Text(*c);
        c->Unlock();
    }
    draw_CAPE_axis(sta::CAPE_Axis_Min, sta::CAPE_Axis_Max);
    if (plat::Canvas* c = Try_Canvas(f.STARFHidden)) {
        Fill_Area(*c, plat::colors::Black, {0, 0, c->Width(), c->Height()});
        c->Unlock();
    }
    f.STARFPB.Invalidate();
}

void STA_Chart::draw_value_axis(int min, int max) {
    if (!Form1) return;
    if (max == min) {
        max = min + 4;
        ValueMax = max;
    }
    const int range = max - min;
    const int step = sta::Index_Step(range);
    plat::Canvas* c = Try_Canvas(Form1->STAHidden);
    if (!c) return;
    const int W = c->Width(), H = c->Height();
    const float scale = static_cast<float>(H - Bottom) / static_cast<float>(range);
    Fill_Area(*c, plat::colors::Aqua, {0, 0, Axis, H});
    Index_Title(*c, H);
    if (range > 0) {
        const axis_ticks::Run ticks = axis_ticks::Ticks(sta::First_Index_Tick(min, step), step, max);
        for (int i = 0; i < ticks.Count; ++i) {
            const std::int64_t v = ticks.Whole(i);
            const int y = H - static_cast<int>(static_cast<float>(v - min) * scale) - 31;
            Tick(*c, 49, y, 44, y);
            const std::string label = Sprintf("%d", static_cast<int>(v));
            axis_labels::Value_Label(*c, 44, y, label);
        }
    }
    Frame_Area(*c, {Axis, 0, W, H - Bottom});
    Frame_Area(*c, {0, 0, W, H});
    c->Unlock();
    Form1->STAPB.Invalidate();
}

void STA_Chart::draw_CAPE_axis(int min, int max) {
    if (!Form1) return;
    if (max - min < 1) {
        min = 0;
        max = 5;
    }
    const int range = max - min;
    const int step = sta::CAPE_Step(range);
    plat::Canvas* c = Try_Canvas(Form1->STAAngHidden);
    if (!c) return;
    const int SW = c->Width(), SH = c->Height();
    const float scale = static_cast<float>(SH - Bottom) / static_cast<float>(range);
    Fill_Area(*c, plat::colors::Aqua, {0, 0, Axis, SH});
    CAPE_Title_Text(*c);
    Set_Chart_Font(*c);
    const axis_ticks::Run ticks = axis_ticks::Ticks(sta::First_CAPE_Tick(min, step), step, max);
    for (int i = 0; i < ticks.Count; ++i) {
        const std::int64_t v = ticks.Whole(i);
        const int y = SH - static_cast<int>(static_cast<float>(v - min) * scale) - 31;
        Tick(*c, 0, y, 2, y);
        axis_labels::Right_Axis_Label(*c, 3, y, Sprintf("%d", static_cast<int>(v)));
    }
    Frame_Area(*c, {0, 0, SW, SH});
    c->Unlock();
    Form1->STAAngPB.Invalidate();
}

void STA_Chart::draw_time_axis(int start, int end) {
    if (!Form1) return;
    if (static_cast<std::int64_t>(end) - start < 100) {
        WindowStart = start = 0;
        WindowEnd = end = 100;
    }
    const std::int32_t span = end - start;
    const std::int32_t step = sta::Time_Step(span);
    plat::Canvas* c = Try_Canvas(Form1->STAHidden);
    if (!c) return;
    const int W = c->Width(), H = c->Height();
    Fill_Area(*c, plat::colors::Aqua, {Axis, H - Bottom, W, H});
    Fill_Area(*c, plat::colors::Aqua, {0, H - 22, Axis, H});
    Set_Chart_Font(*c);
    const std::string title = Chart_Text(Text_Time, "Time");
    c->TextOut(Axis + (W - Axis - c->TextWidth(title)) / 2, H - 14, title);
    std::int64_t first = start;
    if (start != 0 && start % step != 0) first = (static_cast<std::int64_t>(start) / step + 1) * step;
    if (start < 0 && start % step != 0) first -= step;  // the next multiple after a negative start
    const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, end);
    axis_labels::Label_Row tick_labels(*c);
    for (int i = 0; i < ticks.Count; ++i) {
        const std::int64_t t = ticks.Whole(i);
        const int x = static_cast<int>((t - start) * (W - Axis) / span) + Axis;
        Tick(*c, x, H - Bottom, x, H - 25);
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        TForm1::Sec2001_to_DateTime(static_cast<std::int32_t>(t), year, month, day, hour, minute, second);
        const std::string label = Sprintf("%02d:%02d:%02d", hour, minute, second);
        tick_labels.Centred(x, H - 25, label);
    }
    Frame_Area(*c, {Axis, 0, W, H - Bottom});
    Frame_Area(*c, {0, 0, W, H});
    c->Unlock();
    Form1->STAPB.Invalidate();
}

// ---- Span change and pointer read-out

void STA_Chart::options_changed() {
    if (!Form1) return;
    const std::int32_t span = std::atoi(Form1->STACB.Text().c_str());
    if (span <= 0) return;
    const STAWindow& w = STAWin;
    const std::int32_t last = w.LastIndex.load();
    if (last <= 0) return;
    const std::int32_t oldest = w.Time_At(w.Oldest_Held());
    std::int32_t end = w.Time_At(last) + span / 10;
    std::int32_t start = end - span;
    if (oldest > start) {
        start = oldest;
        end = oldest + span;
    }
    WindowStart = start;
    WindowEnd = end;
    live::Post_Request(STAWin.DispFlags, sta::Request_Redraw, STAWin.hStartDispSTA);
}

void STA_Chart::show_cursor_value(int x, int y) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const int W = f.STAPB.Width(), H = f.STAPB.Height();
    if (x < 50 || x >= W || y < 0 || y >= H - 30) return;
    const float plot = static_cast<float>(f.STAHidden.Height() - 30);
    const float above = static_cast<float>(H - y - 30);
    const float range = static_cast<float>(ValueMax.load() - ValueMin.load());
    const float index = range != 0 ? above / (plot / range) + static_cast<float>(ValueMin.load()) : 0.0f;
    const float cape = above / (plot / static_cast<float>(sta::CAPE_Axis_Max - sta::CAPE_Axis_Min)) +
                       static_cast<float>(sta::CAPE_Axis_Min);
    f.CurK.SetCaption(Sprintf("%5.1f K", static_cast<double>(index)));
    f.CurJ.SetCaption(Sprintf("%4.0f J/kg", static_cast<double>(cape)));
    f.CurK.Invalidate();
    f.CurJ.Invalidate();
}
