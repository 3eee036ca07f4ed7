/*
 * Keeps, for each image, a list of postponed drawing steps, and supplies the shared frame, title
 * and text helpers of the charts. Steps gather in one locked map until Try_Canvas, Draw_Deferred
 * or Size_Hidden takes an image's list off and runs it, oldest first, after releasing the map's
 * lock. A held image is refused by Try_Canvas, so its steps go on waiting. Try_Canvas returns a
 * canvas already locked, which the caller must unlock when done.
 */
#include "live/charts/ChartFrame.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "platform/Sync.h"
#include "shell/TForm1.h"

// Works on the picture directly, so steps waiting for the image are neither run nor dropped. When
// the canvas lock is not free the old content stays and nothing is invalidated.
void Clear_Chart(plat::Image& image) {
    const plat::BitmapPtr picture = image.Picture();
    if (!picture || picture->Image().Empty()) return;
    plat::Canvas& c = picture->Canvas();
    if (!c.TryLock()) return;
    const plat::Rect all{0, 0, picture->Width(), picture->Height()};
    c.Brush.Color = plat::colors::White;
    c.FillRect(all);
    c.Brush.Color = plat::colors::Black;
    c.FrameRect(all);
    c.Unlock();
    image.Invalidate();
}

namespace {

// A waiting step and what it paints over.
struct Waiting_Step {
    Step_Cover cover = Step_Cover::None;
    std::function<void()> painter;
    // 0 means no kind; of any other kind at most one step waits per image.
    int kind = 0;
};

// Set on the main thread; looked up from every drawing thread's Try_Canvas.
struct Waiting_Pictures {
    // Guards both containers below; the images serve only as address keys.
    plat::CriticalSection cs;
    std::map<const plat::Image*, std::vector<Waiting_Step>> painters;
    std::set<const plat::Image*> held;
};

// Built on the first call, so it is ready whichever thread or static object asks first.
Waiting_Pictures& Waiting() {
    static Waiting_Pictures w;
    return w;
}

// The steps waiting for the image (none when none wait), taken off first: the painters' own
// Try_Canvas must not run them again. The caller holds the lock.
std::vector<Waiting_Step> Take_Painters(Waiting_Pictures& w, const plat::Image& image) {
    std::vector<Waiting_Step> steps;
    const auto at = w.painters.find(&image);
    if (at == w.painters.end()) return steps;
    steps = std::move(at->second);
    w.painters.erase(at);
    return steps;
}

void Run(const std::vector<Waiting_Step>& steps) {
    for (const Waiting_Step& step : steps)
        if (step.painter) step.painter();
}

}  // namespace

// The new painter covers the whole picture, so everything noted earlier for the image is dropped.
void Defer_Drawing(plat::Image& image, std::function<void()> painter) {
    Waiting_Pictures& w = Waiting();
    plat::Lock lock(w.cs);
    std::vector<Waiting_Step>& steps = w.painters[&image];
    steps.clear();
    steps.push_back({Step_Cover::Whole, std::move(painter)});
}

// Drops the waiting steps that the new one makes needless, then appends it. For example, with a
// None step, a Plot step and a None step of kind 4 waiting, a Plot_Whole step of kind 4 leaves
// just the first None step and itself.
void Note_Drawing(plat::Image& image, Step_Cover cover, std::function<void()> painter, int kind) {
    bool full = false;
    {
        Waiting_Pictures& w = Waiting();
        plat::Lock lock(w.cs);
        std::vector<Waiting_Step>& steps = w.painters[&image];
        if (cover == Step_Cover::Whole) {
            steps.clear();
        } else if (cover == Step_Cover::Plot_Whole) {
            std::erase_if(steps, [](const Waiting_Step& s) {
                return s.cover == Step_Cover::Plot || s.cover == Step_Cover::Plot_Whole;
            });
        }
        if (kind != 0) std::erase_if(steps, [kind](const Waiting_Step& s) { return s.kind == kind; });
        // At the limit the painter is not moved from, so it can still be called below, after the
        // older steps and outside the lock.
        full = steps.size() >= Max_Noted_Steps;
        if (!full) steps.push_back({cover, std::move(painter), kind});
    }
    if (!full) return;
    Draw_Deferred(image);
    painter();
}

std::size_t Noted_Steps(const plat::Image& image) {
    Waiting_Pictures& w = Waiting();
    plat::Lock lock(w.cs);
    const auto at = w.painters.find(&image);
    return at == w.painters.end() ? 0 : at->second.size();
}

Noted_Total Noted_Steps_Total() {
    Waiting_Pictures& w = Waiting();
    plat::Lock lock(w.cs);
    Noted_Total t;
    for (const auto& [image, steps] : w.painters) {
        t.Steps += steps.size();
        // Counts the capacity reserved by each list, not memory that the painters hold themselves.
        t.List_Bytes += steps.capacity() * sizeof(Waiting_Step);
    }
    return t;
}

void Draw_Deferred(const plat::Image& image) {
    std::vector<Waiting_Step> steps;
    {
        Waiting_Pictures& w = Waiting();
        plat::Lock lock(w.cs);
        steps = Take_Painters(w, image);
    }
    Run(steps);
}

void Hold_Drawing(plat::Image& image, bool hold) {
    Waiting_Pictures& w = Waiting();
    plat::Lock lock(w.cs);
    if (hold)
        w.held.insert(&image);
    else
        w.held.erase(&image);
}

void Set_Chart_Font(plat::Canvas& c) {
    c.Font.Name = "Arial";
    c.Font.Color = plat::colors::Black;
    c.Font.Height = -11;
    c.Font.Escapement = 0;
    c.OpaqueText = false;
}

// Waiting steps are run first, while the picture still has its old size. Negative sizes count as
// 0.
void Size_Hidden(plat::Image& image, int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    Draw_Deferred(image);
    image.Picture()->SetSize(width, height);
    image.SetBounds(image.Left(), image.Top(), width, height);
}

plat::Canvas* Try_Canvas(plat::Image& image) {
    std::vector<Waiting_Step> steps;
    {
        // One look-up per call: every drawing thread comes here for each segment it draws.
        Waiting_Pictures& w = Waiting();
        plat::Lock lock(w.cs);
        // Tested before the steps are taken, so holding an image loses none of them.
        if (w.held.count(&image) != 0) return nullptr;
        steps = Take_Painters(w, image);
    }
    // Runs unlocked because painters call Try_Canvas themselves; they find the list already empty
    // and so do not recurse.
    Run(steps);
    if (!image.Picture() || image.Picture()->Image().Empty()) return nullptr;
    plat::Canvas& c = image.Canvas();
    return c.TryLock() ? &c : nullptr;
}

void Fill_Area(plat::Canvas& c, plat::Color colour, const plat::Rect& r) {
    c.Brush.Color = colour;
    c.Brush.Style = plat::BrushStyle::Solid;
    c.FillRect(r);
}

void Frame_Area(plat::Canvas& c, const plat::Rect& r) {
    c.Brush.Color = plat::colors::Black;
    c.Brush.Style = plat::BrushStyle::Solid;
    c.FrameRect(r);
}

// The order matters: the strips paint over the field, and the frame goes on last, around the plot
// area alone.
void Paint_Empty_Monitor(plat::Canvas& c, plat::Color field) {
    const int W = c.Width(), H = c.Height();
    Fill_Area(c, field, {0, 0, W, H});
    Fill_Area(c, plat::colors::Aqua, {0, H - Monitor_Bottom, W, H});
    Fill_Area(c, plat::colors::Aqua, {0, 0, Monitor_Strip, H});
    Frame_Area(c, {Monitor_Strip, 0, W, H - Monitor_Bottom});
}

void Monitor_Height_Title(plat::Canvas& c) {
    const int H = c.Height();
    const std::string title = Altitude_Title();
    Set_Chart_Font(c);
    const int tw = c.TextWidth(title);
    c.Font.Escapement = 900;
    // The turned text runs upwards from this point, centred on the plot height. With 200 pixels
    // above the bottom strip and a title 80 wide, it starts 60 above the strip and ends 60 below
    // the top.
    c.TextOut(1, H - ((H - Monitor_Bottom - tw) / 2 + Monitor_Bottom), title);
    c.Font.Escapement = 0;
}

void Monitor_Value_Title(plat::Canvas& c, const std::string& title) {
    Set_Chart_Font(c);
    // Centred between x = 50 and the right edge: at width 250, a title 60 wide starts at 120.
    c.TextOut(50 + (c.Width() - 50 - c.TextWidth(title)) / 2, c.Height() - 14, title);
}

// The fallback serves when there is no form, the number is out of range or the entry is empty;
// entry 0 is never looked up.
std::string Chart_Text(int number, const char* fallback) {
    if (Form1 && number > 0 && number < static_cast<int>(Form1->TextTable.size()) &&
        !Form1->TextTable[static_cast<std::size_t>(number)].empty())
        return Form1->TextTable[static_cast<std::size_t>(number)];
    return fallback;
}

std::string Chart_Format_Text(int number, const char* fallback) {
    if (Form1 && number > 0 && number < static_cast<int>(Form1->FormatTexts.size()) &&
        !Form1->FormatTexts[static_cast<std::size_t>(number)].Text().empty())
        return Form1->FormatTexts[static_cast<std::size_t>(number)].Text();
    return fallback;
}

std::string Altitude_Title() {
    constexpr int Format_Altitude_Title = 86;
    return Chart_Format_Text(Format_Altitude_Title, "Altitude [km]");
}
