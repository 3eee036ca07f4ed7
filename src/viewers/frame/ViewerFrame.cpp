/*
 * Gives the viewers their common chart work: axes and titles, rubber-band zoom, file choice and
 * messages, and the reading of records. A zoom runs from Rubber_Band through Zoom_Window to
 * Push_View, which has the viewer draw the window and then enters what was really drawn in the
 * Zoom_History; Zoom_Back returns to the entry before. Data runs from Scan_To_Time, which finds
 * the first record of a window, through Record_Blocks to the viewer's drawing function. Texts,
 * fonts and the data folder come from the global Form1, which is tested before its members are
 * read.
 */
#include "viewers/frame/ViewerFrame.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "calibration/CalibrationWindow.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/AxisTicks.h"
#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/TextFit.h"
#include "shell/MessageText.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"

namespace mt = message_text;

namespace viewer {

namespace {

constexpr int Text_Load = 286, Text_Local = 85, Text_Utc = 86, Text_Ti = 704, Text_Da = 705;
constexpr int Text_Inconsistent = 356;

void Show_Message(const std::string& text) {
    if (OKMess) OKMess->PMess(text);
}

}  // namespace

void Dotted_Line(plat::Canvas& c, plat::Color gap, int x0, int y0, int x1, int y1) {
    // Pen and brush are put back at the end, because the axis code goes on drawing ticks and
    // labels with them. The gap colour goes into the brush, which fills the spaces between the
    // dots.
    const plat::Pen pen = c.Pen;
    const plat::Brush brush = c.Brush;
    c.Pen.Style = plat::PenStyle::Dot;
    c.Brush.Color = gap;
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
    c.Pen = pen;
    c.Brush = brush;
}

std::string BT_Axis_Title() {
    constexpr int Format_BT_Title = 83;
    if (Form1 && !Form1->FormatTexts[Format_BT_Title].Text().empty())
        return Form1->FormatTexts[Format_BT_Title].Text();
    return "Brightness Temp. [K]";
}

// Turns a pixel row back into a value. An empty span counts as 10, as in Time_Series_Scale, so
// that the read-out agrees with the curves and nothing is divided by zero. At 10 pixels per unit,
// a point 50 pixels above the time strip reads Low + 5.
double Axis_Value_At(const Chart_Geometry& g, const View& v, int y) {
    double span = v.High - v.Low;
    if (!(span > 0)) span = 10.0;
    const double p = g.Field_Height() / span;
    return (g.H - y - Chart_Geometry::Time_Strip) / p + v.Low;
}

// Works in double, because End - Start may not fit 32 bits. With 3600 s over 600 pixels, an x 100
// pixels right of Left gives Start + 600. The result is not limited to the window: an x left of
// the field gives a time before Start.
std::int32_t Time_At(const Chart_Geometry& g, const View& v, int x) {
    const double span = static_cast<double>(v.End) - v.Start;
    return v.Start + static_cast<std::int32_t>(std::trunc((x - g.Left) * span / g.Field_Width()));
}

void Set_Up_Chart(plat::PaintBox& box, plat::Image& hidden, int x, int y, int width, int height) {
    box.SetBounds(x, y, width, height);
    // The hidden picture gets the size of the box, so that a pixel has the same coordinates in
    // both and Copy_On_Paint can copy it across unscaled.
    Size_Hidden(hidden, width, height);
    hidden.SetBounds(x, y, width, height);
    hidden.Hide();
    box.SetOpaque(true);
}

// Sets more than the font: the axis functions clear their strips right after this call and rely on
// its solid aqua brush, and the fresh pen undoes a style left by earlier drawing.
void Set_Axis_Font(plat::Canvas& c) {
    c.Font.Name = "Arial";
    c.Font.Height = -11;
    c.Font.Escapement = 0;
    c.Font.SetBold(false);
    c.Font.Color = plat::colors::Blue;
    c.OpaqueText = true;
    c.Brush.Color = plat::colors::Aqua;
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Pen = plat::Pen{};
}

void Paint_Empty_Chart(plat::Canvas& c, const Chart_Geometry& g, plat::Color field) {
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = field;
    // The field colour covers the whole picture first and the two strips are painted over it, so
    // the order matters.
    c.FillRect({0, 0, g.W, g.H});
    c.Brush.Color = plat::colors::Aqua;
    c.FillRect({0, g.H - Chart_Geometry::Time_Strip, g.W, g.H});
    c.FillRect({0, 0, g.Left, g.H});
    Set_Axis_Font(c);
}

void Draw_Vertical_Title(plat::Canvas& c, const Chart_Geometry& g, int x, const std::string& title) {
    const plat::Font saved = c.Font;
    if (Form1) {
        c.Font = Form1->hFontNarrow;
        c.Font.Color = plat::colors::Blue;
    }
    // The width is measured before the text is turned. An escapement of 900 tenths of a degree
    // makes it run upwards, so y is its lower end: with H 330, a field of 300, a strip of 30 and a
    // width of 100 it starts at 200 and ends at 100, centred in the field.
    const int w = c.TextWidth(title);
    c.Font.Escapement = 900;
    c.TextOut(x, g.H - ((g.Field_Height() - w) / 2 + Chart_Geometry::Time_Strip), title);
    c.Font = saved;
}

namespace {

// The ticks of a time axis: the window (at least 10 s), the step and the first tick.
struct Time_Ticks {
    std::int64_t Span = 0, Step = 0, First = 0;
    std::int32_t End = 0;
};

// Takes the first step that is at least Span / stepDivisor, so the table must be in rising order
// and not empty. 3600 s with divisor 8 asks for a step of 450 s or more. If no step is long enough
// the last one serves, and the ticks stand closer.
Time_Ticks Ticks_Of(std::int32_t start, std::int32_t end, int stepDivisor = 8,
                    std::span<const std::int32_t> steps = Time_Steps) {
    Time_Ticks k;
    k.Span = static_cast<std::int64_t>(end) - start;
    k.End = end;
    if (k.Span < 10) {
        k.Span = 10;
        k.End = start + 10;
    }
    const std::int64_t least = std::max<std::int64_t>(k.Span / std::max(stepDivisor, 1), 1);
    k.Step = steps.back();
    for (std::int32_t s : steps)
        if (s >= least) {
            k.Step = s;
            break;
        }
    k.First = start;
    // Integer division cuts towards zero, so only a positive start needs the extra step to reach
    // the next multiple inside the window. With step 600, a start of 1000 gives 1200 and a start
    // of -1000 gives -600.
    if (start != 0 && start % k.Step != 0) k.First = (start / k.Step + (start > 0 ? 1 : 0)) * k.Step;
    return k;
}

int Tick_X(const Chart_Geometry& g, const Time_Ticks& k, std::int32_t start, std::int64_t t) {
    // A tick 1200 s into a window of 3600 s on 600 pixels lies 200 pixels right of Left. The
    // product is formed in 64 bits, so a long window does not overflow.
    return static_cast<int>((t - start) * g.Field_Width() / static_cast<double>(k.Span)) + g.Left;
}

}  // namespace

std::vector<int> Time_Tick_Positions(const Chart_Geometry& g, std::int32_t start, std::int32_t end) {
    // Uses divisor 8 and Time_Steps, so the positions match the ticks of Draw_Time_Axis only when
    // that is called with the same two values.
    const Time_Ticks k = Ticks_Of(start, end);
    std::vector<int> xs;
    const axis_ticks::Run ticks = axis_ticks::Ticks(k.First, k.Step, k.End);
    for (int i = 0; i < ticks.Count; ++i) xs.push_back(Tick_X(g, k, start, ticks.Whole(i)));
    return xs;
}

std::int32_t Draw_Time_Axis(plat::Canvas& c, const Chart_Geometry& g, std::int32_t start, std::int32_t end,
                            const plat::Color* gridGap, int stepDivisor,
                            std::span<const std::int32_t> steps) {
    const int H = g.H;
    Set_Axis_Font(c);
    c.FillRect({g.Left, H - 30, g.W, H});
    // The corner is shared with the value axis, which clears its own strip down to H - 26.
    // Starting higher here would cut into its lowest label.
    c.FillRect({0, H - 26, g.Left, H});
    const Time_Ticks k = Ticks_Of(start, end, stepDivisor, steps);
    axis_labels::Label_Row labels(c);
    const axis_ticks::Run ticks = axis_ticks::Ticks(k.First, k.Step, k.End);
    for (int i = 0; i < ticks.Count; ++i) {
        const std::int64_t t = ticks.Whole(i);
        const int x = Tick_X(g, k, start, t);
        c.MoveTo(x, H - 30);
        c.LineTo(x, H - 26);
        if (gridGap) Dotted_Line(c, *gridGap, x, H - 30, x, 0);
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        TForm1::Sec2001_to_DateTime(static_cast<std::int32_t>(t), year, month, day, hour, minute, second);
        const std::string time = Sprintf("%02d:%02d:%02d", hour, minute, second);
        const std::string date = Sprintf("%02d-%02d-%02d", day, month, year - 2000);
        // The last ones are kept inside the picture and clear of its frame; one that would then
        // run into its neighbour is left out (its tick stays).
        labels.Centred(x, H - 26, time, H - 14, date);
    }
    // The row titles stand at the right of a wide value strip.
    const int titles = g.Left - Chart_Geometry::Value_Strip + 1;
    c.TextOut(titles, H - 26, Chart_Text(Text_Ti, "Ti:"));
    c.TextOut(titles, H - 14, Chart_Text(Text_Da, "Da:"));
    // Differs from the end passed in when the window was under 10 s. A caller has to take it over,
    // or its data and these ticks would use different scales.
    return k.End;
}

void Draw_Value_Axis(plat::Canvas& c, const Chart_Geometry& g, double low, double high,
                     const Value_Axis_Rule& rule) {
    const int H = g.H;
    Set_Axis_Font(c);
    c.FillRect({13, 0, g.Left, H - 26});
    const double span = high - low;
    if (!(span > 0) || rule.Steps.empty()) return;
    // The smallest step allowed is a share of the span or, with Whole_Divisor, a whole number of
    // at least 1: a span of 87 and a divisor of 10 give 8. The loop then takes the first step of
    // the rising table that reaches it.
    double least = rule.Least_Part * span;
    if (least == 0) least = 0.1;
    if (rule.Whole_Divisor > 0) least = std::max(1.0, std::trunc(std::trunc(span) / rule.Whole_Divisor));
    double step = rule.Steps.back();
    for (double s : rule.Steps)
        if (s >= least) {
            step = s;
            break;
        }
    // b is the multiple of the step next to low, towards zero. With low 12 and step 5, b is 10.
    // Snap 0.1 accepts b only within 0.5 of low, so the first tick is 15, while a low of 10.2
    // would keep 10. First_Inside demands a match within 0.001; with neither rule b is used as it
    // is.
    const double b = std::trunc(low / step) * step;
    double first = b;
    if (rule.Snap > 0)
        first = (low == 0 || std::fabs(low - b) < rule.Snap * step) ? b : b + step;
    else if (rule.First_Inside)
        first = std::fabs(low - b) < 0.001 ? low : b + step;
    // Adds one tick below the first, unless the first already lies under low.
    if (rule.One_Below && first >= low) first -= step;
    const int tick = g.Left - 1;
    const double scale = g.Field_Height() / span;
    // Counted rather than summed, so that a long axis does not drift by rounding.
    const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, high + 1e-9 * std::fabs(high));
    axis_labels::Label_Column labels(c);
    for (int i = 0; i < ticks.Count; ++i) {
        const double v = ticks[i];
        const int y = H - static_cast<int>(std::trunc(scale * (v - low))) - 31;
        c.MoveTo(tick, y);
        c.LineTo(tick - 5, y);
        // With Grid_Inside, a dotted line that would run along the top or bottom edge of the field
        // is left out; its tick and label stay.
        const bool onEdge = y <= 0 || y >= g.Field_Height() - 1;
        if (rule.Grid_Gap && !(rule.Grid_Inside && onEdge)) Dotted_Line(c, *rule.Grid_Gap, g.Left, y, g.W, y);
        const std::string label = rule.Label ? rule.Label(v) : Sprintf(rule.Format, v);
        labels.Left_Of(tick - 5, y, label);
    }
}

// ---- Zoom

void Zoom_History::Reset(const View& full) {
    // Entry 0 is the full view and level_ the index of the view shown. Push and Back keep the list
    // at level_ + 1 entries, so the last entry is the current one.
    entries_.assign(1, full);
    level_ = 0;
}

bool Zoom_History::Push(const View& v) {
    if (Full()) return false;
    entries_.resize(static_cast<std::size_t>(level_) + 1);
    entries_.push_back(v);
    ++level_;
    return true;
}

std::optional<View> Zoom_History::Back() {
    // The first view is never removed, so there is nothing to go back to at level 0. Otherwise the
    // current view is dropped and the one before it returned.
    if (level_ == 0) return std::nullopt;
    --level_;
    entries_.resize(static_cast<std::size_t>(level_) + 1);
    return entries_.back();
}

// DragState runs from 1 (pressed) to 0 (dragged, band visible) to 2 (released). A press outside
// the field changes nothing, so after a release the drag that follows it is refused.
bool Rubber_Band::Press(const Chart_Geometry& g, int x, int y) {
    if (!g.Inside(x, y)) return false;
    DragX0 = x;
    DragY0 = y;
    DragState = 1;
    return true;
}

bool Rubber_Band::Drag(const Chart_Geometry& g, bool leftHeld, int x, int y) {
    // A point outside the field is refused too, so the band keeps its last corner inside and the
    // zoom cannot reach beyond the window shown.
    if (!leftHeld || !g.Inside(x, y) || DragState == 2) return false;
    DragX1 = x;
    DragY1 = y;
    DragState = 0;
    return true;
}

bool Rubber_Band::Release() {
    // The corners are left in place, because the zoom is computed from them after the release.
    const bool shown = DragState == 0;
    DragState = 2;
    return shown;
}

// The pen inverts what lies beneath, so the lines show on light and dark ground alike and drawing
// them twice restores the picture. The path is open: a closed figure has to repeat its first
// point, as Rubber_Band::Draw does.
void Inverted_Lines(plat::Canvas& box, std::initializer_list<plat::Point> points) {
    if (points.size() < 2) return;
    const plat::Pen pen = box.Pen;
    box.Pen.Mode = plat::PenMode::Not;
    box.Pen.Width = 1;
    box.Pen.Style = plat::PenStyle::Solid;
    box.MoveTo(points.begin()->X, points.begin()->Y);
    for (auto p = points.begin() + 1; p != points.end(); ++p) box.LineTo(p->X, p->Y);
    box.Pen = pen;
}

void Rubber_Band::Draw(plat::Canvas& box) const {
    if (DragState != 0) return;
    Inverted_Lines(
        box, {{DragX0, DragY0}, {DragX0, DragY1}, {DragX1, DragY1}, {DragX1, DragY0}, {DragX0, DragY0}});
}

std::optional<View> Zoom_Window(const View& v, const Rubber_Band& b, const Chart_Geometry& g,
                                const Zoom_Rule& r) {
    // No value means no zoom. Widths and heights are tested in pixels here and in seconds and
    // units below. With Keep_Second_Axis the pixel height is not tested and Low and High stay, yet
    // a band worth no more than Least_Span in height is still refused.
    const int dx = std::abs(b.DragX0 - b.DragX1), dy = std::abs(b.DragY0 - b.DragY1);
    if (dx <= r.Least_Width || (!r.Keep_Second_Axis && dy <= r.Least_Height)) return std::nullopt;
    View w = v;
    // Seconds per pixel: 3600 s on 600 pixels give 6, so a band from 100 to 200 pixels right of
    // Left becomes Start + 600 to Start + 1200.
    const double s = (static_cast<double>(v.End) - v.Start) / g.Field_Width();
    // Whole_Units cuts both limits to whole numbers before the span is taken: 0.9 to 10.7 counts
    // as 10 units, not 9.8.
    const double p =
        (r.Whole_Units ? std::trunc(v.High) - std::trunc(v.Low) : static_cast<double>(v.High) - v.Low) /
        g.Field_Height();
    const double dv = dy * p;
    // Here each axis zooms by itself: one whose part of the band is too small keeps its range
    // while the other still changes. Under the rule further down, too small a value span refuses
    // the whole zoom.
    if (r.Second_Axis_Optional) {
        if (dx * s > r.Least_Seconds) {
            w.Start =
                static_cast<std::int32_t>(std::trunc(v.Start + (std::min(b.DragX0, b.DragX1) - g.Left) * s));
            w.End = static_cast<std::int32_t>(std::trunc(w.Start + dx * s));
        }
        if (dv > r.Least_Span) {
            // The greater y is the band's lower edge. At 0.1 units per pixel, an edge 100 pixels
            // above the time strip raises Low by 10.
            w.Low = static_cast<float>(v.Low + (g.H - 30 - std::max(b.DragY0, b.DragY1)) * p);
            w.High = static_cast<float>(w.Low + dv);
        }
        if (w.End <= w.Start || !(w.High > w.Low)) return std::nullopt;
        return w;
    }
    const double dt = dx * s;
    if (dt > r.Least_Seconds) {
        w.Start =
            v.Start + static_cast<std::int32_t>(std::trunc((std::min(b.DragX0, b.DragX1) - g.Left) * s));
        w.End = w.Start + static_cast<std::int32_t>(std::trunc(dt));
    }
    if (!r.Keep_Second_Axis) {
        if (dv <= r.Least_Span) return std::nullopt;
        w.Low = static_cast<float>(v.Low + (g.H - std::max(b.DragY0, b.DragY1) - 30) * p);
        w.High = static_cast<float>(w.Low + dv);
    } else if (dv <= r.Least_Span) {
        return std::nullopt;
    }
    // A window of no width would divide every later drawing by zero.
    if (w.End <= w.Start || !(w.High > w.Low)) return std::nullopt;
    return w;
}

void Pick_Mode::Enter(plat::PaintBox& box, int mode, int cursor) {
    if (CursorMode == mode) return;
    // The cursor is saved only when no mode is active. Going from one pick mode straight to
    // another would otherwise save the pick cursor, and Leave could not bring back the normal one.
    if (CursorMode == 0) SavedCursor = box.Cursor();
    box.SetCursor(cursor);
    CursorMode = mode;
}

void Pick_Mode::Leave(plat::PaintBox& box) {
    if (CursorMode != 0) box.SetCursor(SavedCursor);
    CursorMode = 0;
}

// ---- Loading

Busy_Cursor::Busy_Cursor() : saved_(static_cast<int>(plat::Application::Instance().ScreenCursor())) {
    plat::Application::Instance().SetScreenCursor(plat::Cursor::HourGlass);
}

// Runs on every way out of the scope, early returns included. Nested objects work too: the inner
// one restores the hourglass and the outer one the cursor from before.
Busy_Cursor::~Busy_Cursor() {
    plat::Application::Instance().SetScreenCursor(static_cast<plat::Cursor>(saved_));
}

std::string Caption_With(const FormatText& captionFormat, const std::string& name) {
    // The format is the main window's translatable text: only its one %s is filled.
    const std::string& f = captionFormat.Text();
    const std::size_t at = f.find("%s");
    if (at == std::string::npos) return f;
    // A plain text replacement, not a printf call, so other % signs in the format or the name come
    // out unchanged.
    return f.substr(0, at) + name + f.substr(at + 2);
}

std::string Load_Title(const FormatText& captionFormat) {
    // The name is filled with a blank and the last three characters are cut off to drop the
    // separator: "Chart - %s" becomes "Chart -  " and then "Chart ". A text under three characters
    // leaves nothing.
    std::string t = Caption_With(captionFormat, " ");
    t.resize(t.size() >= 3 ? t.size() - 3 : 0);
    return Chart_Text(Text_Load, "Load ") + t;
}

bool Choose_Data_File(plat::OpenDialog& dialog, const std::string& title, std::string& path) {
    dialog.Title = title;
    if (Form1) dialog.InitialDir = Form1->CurrentDataDir;
    // On cancel neither path nor the remembered folder changes. After a choice the folder, with
    // its closing slash, becomes the start of the next dialog.
    if (!dialog.Execute()) return false;
    path = dialog.FileName;
    const std::size_t slash = path.find_last_of("\\/");
    if (Form1 && slash != std::string::npos) Form1->CurrentDataDir = path.substr(0, slash + 1);
    return true;
}

std::string Short_File_Name(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() > 100) name.resize(100);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char above 127 may have.
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return name;
}

void Fill_Info_Panels(const Info_Panels& p, const Data_File_Info& info, std::int32_t startTime,
                      std::int32_t endTime) {
    // Gives date and time as two texts, so that each can go to its own panel. Panels are optional:
    // a null pointer skips that entry.
    auto date = [](std::int32_t t) {
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        TForm1::Sec2001_to_DateTime(t, y, mo, d, h, mi, s);
        return std::pair{Sprintf("%02d:%02d:20%02d", d, mo, (y - 2000) % 100),
                         Sprintf("%02d:%02d:%02d", h, mi, s)};
    };
    const auto [sd, st] = date(startTime);
    const auto [ed, et] = date(endTime);
    if (p.Samples) p.Samples->SetCaption(Sprintf("%d", info.SampleCount));
    if (p.Duration)
        p.Duration->SetCaption(
            Sprintf("%lld sec", static_cast<long long>(Seconds_Between(startTime, endTime))));
    if (p.TimeRef)
        p.TimeRef->SetCaption(info.TimeReference == 1 ? Chart_Text(Text_Utc, "UTC")
                                                      : Chart_Text(Text_Local, "LOCAL"));
    if (p.StartDate) p.StartDate->SetCaption(sd);
    if (p.StartTime) p.StartTime->SetCaption(st);
    if (p.EndDate) p.EndDate->SetCaption(ed);
    if (p.EndTime) p.EndTime->SetCaption(et);
}

void Style_Info_Panel(plat::Panel& panel) {
    panel.SetBevel(false);
    panel.SetColor(plat::colors::HighlightText);
    plat::Font f = panel.GetFont();
    f.Name = "Arial";
    f.Color = plat::colors::Green;
    panel.SetFont(f);
}

void Show_In_Panel(plat::Panel& panel, const std::string& text) {
    constexpr int kMargin = 6;  // the panel's frame and a little room on each side
    const int room = panel.Width() - 2 * kMargin;
    std::string shown = text;
    // Characters are dropped from the end until the rest fits together with the dots; in a very
    // narrow panel just the dots remain. The hint holds the full text and is shown only when the
    // caption was cut.
    if (plat::TextWidth(panel.GetFont(), shown) > room) {
        while (!shown.empty() && plat::TextWidth(panel.GetFont(), shown + "...") > room) shown.pop_back();
        shown += "...";
    }
    panel.SetCaption(shown);
    panel.SetHint(text);
    panel.SetShowHint(shown != text);
}

void Set_Text_Colour(plat::Control& c, plat::Color colour) {
    plat::Font f = c.GetFont();
    f.Color = colour;
    c.SetFont(f);
}

void Set_Viewer_Font(plat::Control& form, const char* name, bool bold) {
    plat::Font f = form.GetFont();
    f.Name = name;
    f.Height = -11;
    f.SetBold(bold);
    form.SetFont(f);
}

FormatText Kind_Caption_Format(int number, const char* fallback) {
    // Returned by value on purpose: Format_Or may hand back a reference to the temporary made
    // here, which is gone once this statement ends.
    return Format_Or(number, FormatText(150, fallback));
}

void Red_Text(plat::Control& c) {
    Set_Text_Colour(c, plat::colors::Red);
}

void Plain_Arial(plat::Control& c) {
    plat::Font f = c.GetFont();
    f.Name = "Arial";
    f.SetBold(false);
    c.SetFont(f);
}

void Copy_On_Paint(plat::PaintBox& box, plat::Image& image) {
    // The handler holds references, so box and image must outlive it. It copies the hidden picture
    // without redrawing, so a chart changed there appears at the next paint.
    box.OnPaint = [&box, &image] {
        box.Canvas().CopyFrom(0, 0, image.Canvas(), {0, 0, box.Width(), box.Height()});
    };
}

// The result may refer to fallback itself. A caller passing a temporary must use the result within
// the same expression.
const FormatText& Format_Or(int number, const FormatText& fallback) {
    if (Form1 && number >= 0 && static_cast<std::size_t>(number) < Form1->FormatTexts.size() &&
        !Form1->FormatTexts[static_cast<std::size_t>(number)].Text().empty())
        return Form1->FormatTexts[static_cast<std::size_t>(number)];
    return fallback;
}

void Polyline_To(plat::Canvas& c, bool& started, int x, int y) {
    // The first point only moves the pen. Setting started back to false begins a new line, which
    // leaves a gap after the points drawn so far.
    if (started)
        c.LineTo(x, y);
    else
        c.MoveTo(x, y);
    started = true;
}

void Show_Display_Help(const char* topic) {
    constexpr int Text_Help_Title = 601;
    Show_Help_Topic(Text_Help_Title, "Data Display Menus", topic);
}

void Report_Wrong_Type(int textNumber, const char* fallback) {
    Show_Message(Chart_Text(textNumber, fallback));
}

void Report_Inconsistent() {
    Show_Message(Chart_Text(Text_Inconsistent,
                            "The selected file is inconsistent!|File loading aborted.|File Inconsistence"));
}

void Report_Too_Many(const char* what, int count, int limit) {
    // The program text serves as the format, so each translation must take a whole number, a text
    // and a whole number in this order.
    Show_Message(Sprintf(Program_Text(mt::View_Too_Large).c_str(), count, what, limit));
}

void Report_Refused(DataFileStatus status) {
    if (status != DataFileStatus::AltitudeOutOfBand) return Report_Inconsistent();
    Show_Message(Program_Text(mt::View_Altitude_Out));
}

bool Replacing_Allowed(const std::string& path) {
    // A new file needs no question. For an existing one the answer is no when there is no dialog
    // to ask with, so it is not overwritten unasked.
    if (!plat::fs::FileExists(path)) return true;
    return YesNoDialog &&
           YesNoDialog->decide(Message_With_Name(Program_Text(mt::View_Replace_File), Short_File_Name(path)));
}

// ---- The data pass

bool Scan_To_Time(Files& store, const std::string& context, int handle, const FrameGeometry& geometry,
                  std::int64_t count, std::int32_t t, std::int64_t& index) {
    // Needs records in rising time order, as it stops at the first one not before t. index is then
    // that record's number, or count if none is that late, which still returns true; false means a
    // failed read or seek.
    index = 0;
    if (store.safe_seek(handle, geometry.HeaderSize, 0) < 0) return false;
    while (index < count) {
        std::int32_t time = 0;
        if (!store.safe_read(context, &time, 4, 1, handle)) return false;
        if (time >= t) {
            // Steps back over the time just read, so the file stands at the start of the record
            // found. Time_Series_Pass reads that time again from here.
            store.safe_seek(handle, -4, 1);
            return true;
        }
        ++index;
        if (store.safe_seek(handle, geometry.RecordSize - 4, 1) < 0) return false;
    }
    return true;
}

Record_Blocks::Record_Blocks(Files& store, const std::string& context, int handle,
                             const FrameGeometry& geometry, std::int64_t first, std::int64_t count)
    : store_(store),
      context_(context),
      handle_(handle),
      recordSize_(geometry.RecordSize),
      remaining_(std::max<std::int64_t>(count - first, 0)) {
    // About 256 kB a read: few calls of the file layer, and little held at a time.
    const std::int64_t perBlock =
        std::max<std::int64_t>(1, (256 * 1024) / std::max<std::int64_t>(recordSize_, 1));
    // Blocks hold whole records only: 1000-byte records give 262 to a block. A record larger than
    // 256 kB gets a block to itself.
    block_.resize(static_cast<std::size_t>(perBlock * recordSize_));
    if (recordSize_ <= 0 || store_.safe_seek(handle_, geometry.HeaderSize + first * recordSize_, 0) < 0) {
        failed_ = true;
        remaining_ = 0;
    }
}

bool Record_Blocks::Refill() {
    const auto size = static_cast<std::size_t>(recordSize_);
    if (remaining_ <= 0 || failed_) return false;
    std::int64_t records =
        std::min<std::int64_t>(remaining_, static_cast<std::int64_t>(block_.size() / size));
    // A file cut short since it was opened fails a whole block: its records are then read one
    // by one, as far as they go.
    while (!store_.safe_read(context_, block_.data(), size, static_cast<std::size_t>(records), handle_)) {
        // Failure on a single record ends the pass: with remaining_ at 0 later calls return false
        // at once. The records read before it have already been handed out.
        if (records == 1) {
            failed_ = true;
            remaining_ = 0;
            return false;
        }
        records = 1;
    }
    remaining_ -= records;
    used_ = 0;
    filled_ = static_cast<std::size_t>(records) * size;
    return true;
}

bool Read_Records_At(int handle, const FrameGeometry& geometry, std::int64_t first, std::int64_t count,
                     std::uint8_t* into) {
    const std::int64_t size = geometry.RecordSize;
    // The last test keeps count * size from overflowing. The caller must provide that many bytes
    // at into.
    if (count <= 0 || size <= 0 || first < 0 || count > std::numeric_limits<std::int64_t>::max() / size)
        return false;
    return plat::file::Read_At(handle, geometry.HeaderSize + first * size, into,
                               static_cast<std::size_t>(count * size));
}

// ---- Time series

int Series_Scale::X(std::int32_t t) const {
    // Limited before the cast, because turning a double outside the range of int into an int is
    // undefined. Points far outside the window still keep their side.
    const double x = (static_cast<double>(t) - Start) * Kx;
    return static_cast<int>(std::trunc(std::clamp(x, -1.0e6, 1.0e6))) + Chart_Geometry::Value_Strip;
}

int Series_Scale::Y(double v) const {
    const double d = (v - Low) * Ky;
    // A value that is not finite lands a million pixels below the field, where Series_Trace::To
    // can skip it by its limit.
    if (!std::isfinite(d)) return Bottom + 1000000;
    return Bottom - static_cast<int>(std::trunc(std::clamp(d, -1.0e6, 1.0e6)));
}

Series_Scale Time_Series_Scale(const Chart_Geometry& g, View& v) {
    // An empty window is changed in the caller's view as well, so that the axis drawn from it
    // matches the curve. An empty value span is replaced by 10 in the scale alone.
    if (v.End <= v.Start) v.End = v.Start + 100;
    double span = static_cast<double>(v.High) - v.Low;
    if (!(span > 0)) span = 10.0;
    Series_Scale s;
    s.Start = v.Start;
    s.Low = v.Low;
    s.Bottom = g.Field_Height();
    s.Ky = g.Field_Height() / span;
    s.Kx = g.Field_Width() / (static_cast<double>(v.End) - v.Start);
    return s;
}

bool Series_Trace::To(plat::Canvas& c, int x, int y, int skipBelow) {
    // The new point is stored before the test, so a skipped segment still sets where the next one
    // begins. A segment is skipped only when both ends lie below skipBelow; one that crosses it is
    // drawn.
    const bool first = !Started;
    const int x0 = X, y0 = Y;
    Started = true;
    X = x;
    Y = y;
    if (first || (y0 > skipBelow && y > skipBelow)) return false;
    c.MoveTo(x0, y0);
    c.LineTo(x, y);
    return true;
}

std::int64_t Time_Series_Pass(Files& store, const std::string& context, const std::string& fileName,
                              const FrameGeometry& geometry, std::int64_t count, std::int32_t start,
                              std::int32_t end, const Series_Pass& pass) {
    // Returns -1 when the file cannot be opened and otherwise the number of records handed on,
    // which is 0 for a window without data. Opened is called only once the file is open, so a
    // viewer can leave its old picture alone until then.
    if (!store.safe_exists(context, fileName)) return -1;
    const int handle = store.safe_open(context, fileName, "rb");
    if (handle < 0) return -1;
    if (pass.Opened) pass.Opened();
    std::int64_t handed = 0, found = 0;
    std::int32_t last = 0;
    bool ok = Scan_To_Time(store, context, handle, geometry, count, start, found);
    // The first record at or after the start decides whether the window holds anything; when no
    // record is that late, the last one before it is drawn (and only sets the previous point).
    if (ok && found < count) ok = store.safe_read(context, &last, 4, 1, handle);
    if (ok && (found >= count || last < end)) {
        // Record_Blocks seeks for itself, so the time read above does not shift the records.
        Record_Blocks records(store, context, handle, geometry, Window_Start_Record(found), count);
        for (auto r = records.Next(); !r.empty(); r = records.Next()) {
            if (pass.Draw) pass.Draw(r);
            ++handed;
            last = Record_I32(r, 0);
            // Tested after the drawing, so the first record at or past the end is handed on too
            // and the curve reaches the right edge.
            if (last >= end) break;
        }
    }
    store.safe_close(handle);
    return handed;
}

void Show_Pointer_Time(plat::Control& time, plat::Control& date, std::int32_t t, char sep) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    TForm1::Sec2001_to_DateTime(t, y, mo, d, h, mi, s);
    time.SetCaption(Sprintf("%02d%c%02d%c%02d", h, sep, mi, sep, s));
    date.SetCaption(Sprintf("%02d%c%02d%c%02d", d, sep, mo, sep, y - 2000));
    time.Repaint();
    date.Repaint();
}

void Start_Views(Zoom_History& history, const View& full, plat::Control& zoomOut) {
    history.Reset(full);
    zoomOut.SetEnabled(false);
}

void Series_Redraw::operator()() const {
    // What is painted later lies on top: the axes go over the data and the time axis comes last. A
    // function that is not set is skipped.
    if (Data_Pass) Data_Pass();
    if (Value_Axis) Value_Axis();
    if (Time_Axis) Time_Axis();
}

// One number carries both angles: the hundreds and above are tenths of a degree of azimuth, the
// rest is the elevation. 123445 gives 1234 tenths, so 123.4.
double Azimuth_Of(float code) {
    return std::fabs(std::trunc(code * 0.01)) * 0.1;
}

double Elevation_Of(float code) {
    // Takes the azimuth part off again: 123445 - 123400 leaves 45. The sign of the code belongs to
    // the elevation, so -123445 gives -45 with the same azimuth.
    const double a = Azimuth_Of(code);
    return code >= 0 ? code - 1000.0 * a : code + 1000.0 * a;
}

// ---- The viewer's scheme around its chart

void Place_Beside_Main_Window(plat::Form& form) {
    if (Form1) form.SetBounds(Form1->Left() + 100, Form1->Top() + 100, form.Width(), form.Height());
}

bool Release_Zoom(Rubber_Band& band, plat::PaintBox& box, Zoom_History& history, const Chart_Geometry& g,
                  const Zoom_Rule& rule, bool loaded, const View& shown, const Show_View_Fn& show,
                  plat::Control& zoomOut) {
    const bool drawn = band.Release();
    box.Repaint();
    if (!drawn || !loaded) return false;
    const std::optional<View> w = Zoom_Window(shown, band, g, rule);
    if (!w) return false;
    return Push_View(history, *w, show, zoomOut);
}

bool Push_View(Zoom_History& history, const View& v, const Show_View_Fn& show, plat::Control& zoomOut) {
    // A full history refuses the view: the one shown stays where Zoom Out can still lead back.
    if (history.Full()) return false;
    // The history gets the view that show returns, since drawing may adjust the window. The inner
    // block ends the hourglass as soon as the drawing is done.
    View drawn;
    {
        Busy_Cursor busy;
        drawn = show(v);
    }
    history.Push(drawn);
    zoomOut.SetEnabled(true);
    return true;
}

bool Zoom_Back(Zoom_History& history, bool loaded, const Show_View_Fn& show, plat::Control& zoomOut) {
    if (!loaded) return false;
    const std::optional<View> v = history.Back();
    if (!v) return false;
    // Back has already moved the level, so the button goes off on reaching the full view. The
    // entry is then replaced by the window as really drawn.
    zoomOut.SetEnabled(history.Level() > 0);
    Busy_Cursor busy;
    history.Replace(show(*v));
    return true;
}

View Keep_Or_Start_Views(Zoom_History& history, bool shown, const View& full, plat::Control& zoomOut) {
    // A chart already shown keeps its current zoom; otherwise the history starts again from the
    // full view.
    if (shown) return history.Current();
    Start_Views(history, full, zoomOut);
    return full;
}

}  // namespace viewer
