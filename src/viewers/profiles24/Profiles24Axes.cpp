// The frames and axes of the 24-hour panels: each panel's picture gets its white plot area, the
// aqua height strip on the left (50 pixels) and time strip at the bottom (30 pixels), the
// altitude title, the height ticks in kilometres and the time ticks with their time and date.
// The time axis maps the panel's time range over the plot width exactly as the vertical cut and
// the pointer read-out do, so that a press under a tick picks that tick's time.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "base/TextFormat.h"
#include "commands/HistoryPage.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "viewers/profiles24/PanelPictures.h"
#include "viewers/profiles24/Profiles24.h"

namespace p24 {

plat::Image* Panel_Image(int picture) {
    if (!Form1 || picture < 0 || picture >= 4) return nullptr;
    plat::Image* const images[] = {&Form1->AHHidden, &Form1->RHHidden, &Form1->TPHidden, &Form1->LPRHidden};
    return images[picture];
}

plat::PaintBox* Panel_Box(int picture) {
    if (!Form1 || picture < 0 || picture >= 4) return nullptr;
    plat::PaintBox* const boxes[] = {&Form1->AHPB, &Form1->AHPB, &Form1->TPPB, &Form1->LPRPB};
    return boxes[picture];
}

}  // namespace p24

namespace {

constexpr int Axis_Strip = 50, Time_Strip = 30;
constexpr int Text_Ti = 704, Text_Da = 705;

constexpr int Height_Steps[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 3000, 4000, 5000};
constexpr int Time_Steps[] = {1,    2,    5,    10,   20,    30,    60,    120,    300,    600,
                              1200, 1800, 3600, 7200, 18000, 36000, 86400, 172800, 432000, 864000};

constexpr std::int64_t Least_Time_Span = 100;  // seconds

// The end of the shortest time range from start a panel draws (within the 32-bit seconds).
std::int32_t Least_Time_End(std::int32_t start) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{start} + Least_Time_Span,
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The panel index (0 humidity, 1 temperature, 2 liquid water) a picture belongs to.
std::size_t Panel_Of_Picture(int picture) {
    return static_cast<std::size_t>(picture <= 1 ? 0 : picture - 1);
}

void Frame_Whole(plat::Canvas& c) {
    Frame_Area(c, {0, 0, c.Width(), c.Height()});
}

// The empty panel: white plot, aqua strips, the altitude title and the plot's frame.
void Draw_Frame(plat::Image& image) {
    plat::Canvas* c = Try_Canvas(image);
    if (!c) return;
    const int W = c->Width(), H = c->Height();
    Fill_Area(*c, plat::colors::White, {0, 0, W, H});
    Fill_Area(*c, plat::colors::Aqua, {0, H - Time_Strip, W, H});
    Fill_Area(*c, plat::colors::Aqua, {0, 0, Axis_Strip, H});
    Monitor_Height_Title(*c);
    Frame_Area(*c, {Axis_Strip, 0, W, H - Time_Strip});
    c->Unlock();
}

// The height strip of one picture; the range is the one the caller fitted.
void Draw_Height_Ticks(plat::Image& image, std::int32_t min, std::int32_t max) {
    plat::Canvas* c = Try_Canvas(image);
    if (!c) return;
    const int H = c->Height();
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    Fill_Area(*c, plat::colors::Aqua, {0, 0, Axis_Strip, H - 26});
    Monitor_Height_Title(*c);
    const int step = Step_For(Height_Steps, static_cast<double>(std::max<std::int64_t>(span / 10, 1)));
    std::int64_t tick = min;
    if (min != 0 && min % step != 0) tick = (static_cast<std::int64_t>(min) / step + 1) * step;
    const double scale = static_cast<double>(H - Time_Strip) / static_cast<double>(span);
    c->Pen = plat::Pen{};
    c->Pen.Color = plat::colors::Black;
    axis_labels::Label_Column labels(*c);
    for (; tick <= max; tick += step) {
        const int y = Plot_Pixel(H - static_cast<double>(tick - min) * scale - 31.0);
        c->MoveTo(49, y);
        c->LineTo(44, y);
        // Ticks closer than 100 m need a second decimal to tell their heights apart.
        labels.Left_Of(44, y, Sprintf(step < 100 ? "%4.2f" : "%4.1f", static_cast<double>(tick) * 0.001));
    }
    Frame_Whole(*c);
    c->Unlock();
}

}  // namespace

void Profiles24::Draw_24h_Charts() {
    if (!Form1) return;
    for (int picture = 0; picture < 4; ++picture) Draw_Frame(*p24::Panel_Image(picture));
    for (int panel = 0; panel < 3; ++panel) Draw_Height_Axis(panel);
    for (int picture = 0; picture < 4; ++picture) {
        const std::size_t p = Panel_Of_Picture(picture);
        Draw_Time_Axis(picture, TimeStart[p], TimeEnd[p]);
    }
    Draw_Legend_Bars();
    history_page::Select_First_Levels(*Form1);
}

void Profiles24::Defer_24h_Charts() {
    if (!Form1) return;
    // What the drawing keeps beside its pictures is kept now: the other parts read the ranges.
    for (std::size_t p = 0; p < 3; ++p) {
        Keep_Usable_Height_Range(p);
        Keep_Usable_Time_Range(p);
    }
    history_page::Select_First_Levels(*Form1);
    // One drawing of all seven pictures, for whichever of them is wanted first (its own drawing
    // takes the others' waiting steps, which then find it done).
    auto drawn = std::make_shared<std::atomic<bool>>(false);
    const std::function<void()> painter = [this, drawn] {
        if (!drawn->exchange(true)) Draw_24h_Charts();
    };
    for (int picture = 0; picture < 4; ++picture) Defer_Drawing(*p24::Panel_Image(picture), painter);
    for (plat::Image* legend : {&Form1->HiddenHLegend, &Form1->HiddenTLegend, &Form1->HiddenLLegend})
        Defer_Drawing(*legend, painter);
}

// An unusable height range is drawn, and kept, as 0 .. 10000 m.
void Profiles24::Keep_Usable_Height_Range(std::size_t p) {
    const std::int64_t span = static_cast<std::int64_t>(HeightMax[p]) - HeightMin[p];
    if (span < 50 || span > 10000) HeightMin[p] = 0, HeightMax[p] = 10000;
}

// A time range shorter than 100 s is drawn, and kept, as the 100 s from its start.
void Profiles24::Keep_Usable_Time_Range(std::size_t p) {
    if (static_cast<std::int64_t>(TimeEnd[p]) - TimeStart[p] < Least_Time_Span)
        TimeEnd[p] = Least_Time_End(TimeStart[p]);
}

void Profiles24::Draw_Height_Axis(int panel) {
    if (!Form1 || panel < 0 || panel > 2) return;
    const auto p = static_cast<std::size_t>(panel);
    Keep_Usable_Height_Range(p);
    const int pictures[3][2] = {{0, 1}, {2, -1}, {3, -1}};
    for (int picture : pictures[panel])
        if (picture >= 0) Draw_Height_Ticks(*p24::Panel_Image(picture), HeightMin[p], HeightMax[p]);
    p24::Panel_Box(pictures[panel][0])->Invalidate();
}

void Profiles24::Draw_Time_Axis(int picture, std::int32_t start, std::int32_t end) {
    plat::Image* image = p24::Panel_Image(picture);
    if (!image) return;
    const std::size_t p = Panel_Of_Picture(picture);
    std::int64_t span = static_cast<std::int64_t>(end) - start;
    if (span < Least_Time_Span) {
        span = Least_Time_Span;
        TimeEnd[p] = end = Least_Time_End(start);
    }
    plat::Canvas* c = Try_Canvas(*image);
    if (!c) return;
    const int W = c->Width(), H = c->Height();
    Fill_Area(*c, plat::colors::Aqua, {Axis_Strip, H - Time_Strip, W, H});
    Fill_Area(*c, plat::colors::Aqua, {0, H - 26, Axis_Strip, H});
    Set_Chart_Font(*c);
    c->TextOut(2, H - 26, Chart_Text(Text_Ti, "Ti:"));
    c->TextOut(2, H - 15, Chart_Text(Text_Da, "Da:"));
    const int step = Step_For(Time_Steps, static_cast<double>(std::max<std::int64_t>(span / 8, 1)));
    std::int64_t tick = start;
    if (start != 0 && start % step != 0) tick = (static_cast<std::int64_t>(start) / step + 1) * step;
    // Seconds to pixels as the cut reads them back: the offset of a tick's x from the height strip,
    // truncated, is the tick's offset from the start in plot pixels.
    const double scale = static_cast<double>(W - Axis_Strip) / static_cast<double>(span);
    c->Pen = plat::Pen{};
    c->Pen.Color = plat::colors::Black;
    axis_labels::Label_Row labels(*c);
    for (; tick <= end; tick += step) {
        const int x = Plot_Pixel(static_cast<double>(tick - start) * scale + Axis_Strip);
        c->MoveTo(x, H - Time_Strip);
        c->LineTo(x, H - 26);
        int year, month, day, hour, minute, second;
        TForm1::Sec2001_to_DateTime(static_cast<std::int32_t>(tick), year, month, day, hour, minute, second);
        labels.Centred(x, H - 26, Sprintf("%02d:%02d:%02d", hour, minute, second), H - 15,
                       Sprintf("%02d-%02d-%02d", day, month, year - 2000));
    }
    Frame_Whole(*c);
    c->Unlock();
    p24::Panel_Box(picture)->Invalidate();
}
