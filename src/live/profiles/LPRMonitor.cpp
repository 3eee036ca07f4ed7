// The liquid-water monitor on the main window's profile page: a blue plot field with the profile
// in white, a height strip on the left and a value strip at the bottom, the read-out list and the
// panels beside it. A new sample erases the previous profile and freezing-level line by drawing
// them again in the background colour and draws the new ones; the axes are redrawn only when
// their ranges change. Everything here runs on the main thread.
#include "live/profiles/LPRMonitor.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/AxisTicks.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/profiles/ProfileMonitorPanels.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

constexpr int Strip = Monitor_Strip;
constexpr int Bottom = Monitor_Bottom;
constexpr int Freeze_Line_Left = 50;
constexpr int Text_Value_Title = 710;      // "LW-Density [g/m^3]"
constexpr float Highest_Level = 10000.0f;  // m, the top of the grid and of the freezing line

// The three tables must stay ascending, because each search takes the first entry that is large
// enough.
const int Height_Steps[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 3000, 4000, 5000};
const float Value_Steps[] = {0.01f, 0.02f, 0.04f, 0.06f, 0.1f,  0.2f,  0.4f,  0.6f, 1.0f,
                             1.5f,  2.0f,  4.0f,  6.0f,  10.0f, 20.0f, 25.0f, 40.0f};
const float Value_Ends[] = {1, 5, 10, 50, 100, 500};

std::string Value_Title() {
    return Chart_Text(Text_Value_Title, "LW-Density [g/m^3]");
}

// Sets all four pen attributes, so no dash or width is left over from an earlier stroke. Copy mode
// lets the blue strokes of Erase_Previous replace the old pixels.
void Set_Pen(plat::Canvas& c, plat::Color color, int width, plat::PenStyle style) {
    c.Pen.Color = color;
    c.Pen.Width = width;
    c.Pen.Style = style;
    c.Pen.Mode = plat::PenMode::Copy;
}

void Frame_Plot(plat::Canvas& c) {
    Frame_Area(c, {Strip, 0, c.Width(), c.Height() - Bottom});
}

void Draw_Run(plat::Canvas& c, const std::vector<plat::Point>& run) {
    if (run.size() < 2) return;
    c.MoveTo(run[0].X, run[0].Y);
    for (std::size_t i = 1; i < run.size(); ++i) c.LineTo(run[i].X, run[i].Y);
}

void Draw_Freeze_Line(plat::Canvas& c, int y) {
    c.MoveTo(Freeze_Line_Left, y);
    c.LineTo(c.Width(), y);
}

Profile_Panels LPR_Panels(TForm1& f) {
    return {&f.LPRMonTime, &f.LPRMonDate, &f.LPRMonSamp, &f.LPRMonRainF,
            &f.LPRMonRet,  &f.LPRQual,    &f.LPRReas};
}

}  // namespace

LPR_Monitor LPRMonitor;

float LPR_Monitor::Value_Axis_For(float largest) {
    const float m = 1.2f * largest;
    for (float end : Value_Ends)
        if (end >= m) return end;
    return 500.0f;
}

// An end of 5 gives steps of 1 and 10 gives 2. For 500 no entry reaches 100, so the step is 40 and
// the last tick stands at 480.
float LPR_Monitor::Value_Step(float maximum) {
    // A step equal to a fifth of the end counts, also where the product rounds above it.
    const float least = 0.2f * maximum * (1.0f - 1e-6f);
    for (float step : Value_Steps)
        if (step >= least) return step;
    return 40.0f;
}

// With heights 100, 120 and 140 m and the first content at 140 m, the result is 120.
std::int32_t LPR_Monitor::Cloud_Base_Of(const float* content, const std::int32_t* heights, int levels) {
    for (int i = 0; i < levels; ++i)
        if (content[i] > 0) return i == 0 ? 0 : heights[i - 1];
    return 10000;
}

// Level 0 only lends its y as a starting point; its own x is not looked at. With the strip edge at
// 40 and x = 40, 40, 90, 120, 40, 80 the points are (41, y1), (91, y2), (121, y3), (41, y4), and
// the layer at 80 is left out. The result is empty when no level above level 0 lies right of the
// strip, otherwise it has at least two points.
std::vector<plat::Point> LPR_Monitor::Profile_Run(const std::int32_t* x, const std::int32_t* y, int levels) {
    std::vector<plat::Point> run;
    int i = 1;
    while (i < levels && x[i] <= Strip) ++i;
    if (i >= levels) return run;
    run.push_back({Strip + 1, y[i - 1]});
    for (; i < levels; ++i) {
        run.push_back({x[i] + 1, y[i]});
        if (x[i] <= Strip) break;
    }
    return run;
}

void LPR_Monitor::update_Display() {
    LPRWindow& l = LPRWin;
    if (!Form1) return;
    TForm1& f = *Form1;
    if (l.Display_Reset) {
        l.Display_Reset = 0;
        if (plat::Canvas* c = Try_Canvas(f.LPRMonHidden)) {
            Fill_Area(*c, plat::colors::Blue, {Strip, 0, c->Width(), c->Height() - Bottom});
            // The blue fill has removed the old curve and line, so the next draw_Profile has
            // nothing to erase.
            ProfileDrawn = 0;
            FreezeLineDrawn = 0;
            Frame_Plot(*c);
            c->Unlock();
            f.LPRMonPB.Invalidate();
        }
        HAxisMin = 0;
        // The clamp keeps the index inside the grid even when Levels is 0. A top of 100 m or less
        // is then replaced by 10000 in draw_Height_Axis.
        HAxisMax = l.Heights[std::clamp(l.Levels, 1, Max_Levels) - 1];
        draw_Height_Axis(HAxisMin, HAxisMax);
    }
    if (l.SampleValid) {
        f.LPRMonSamp.SetColor(plat::colors::HighlightText);
        // A hidden page gets no drawing, only the note that one was missed.
        if (hidden_pages::Profiles_Shown())
            draw_Profile();
        else
            hidden_pages::Profiles_Missed();
        // Stands outside the page check, so the 24-hour profiles receive each valid sample even
        // while this page is hidden.
        Profiles24Win.Source[2] = {l.Heights, l.Levels};
        Profiles24Win.Add_LPR_Sample(l.SampleTime, l.Profile);
    } else {
        f.LPRMonSamp.SetColor(plat::colors::Red);
    }
}

// Repeats the last strokes from the stored pixels with the same width and style, in blue. It must
// run before draw_Profile overwrites DrawnX, DrawnY and FreezeLineY, or the old curve could no
// longer be traced.
void LPR_Monitor::Erase_Previous() {
    LPRWindow& l = LPRWin;
    if (!ProfileDrawn || !Form1) return;
    plat::Canvas* c = Try_Canvas(Form1->LPRMonHidden);
    if (!c) return;
    c->SetClipRect({Strip, 0, c->Width(), c->Height() - Bottom});
    Set_Pen(*c, plat::colors::Blue, 2, plat::PenStyle::Solid);
    Draw_Run(*c, Profile_Run(DrawnX.data(), DrawnY.data(), std::clamp(l.Levels, 0, Max_Levels)));
    if (FreezeLineDrawn) {
        Set_Pen(*c, plat::colors::Blue, 1, plat::PenStyle::Dash);
        Draw_Freeze_Line(*c, FreezeLineY);
    }
    c->ClearClip();
    c->Unlock();
}

void LPR_Monitor::draw_Profile() {
    LPRWindow& l = LPRWin;
    if (!Form1) return;
    TForm1& f = *Form1;
    Erase_Previous();
    if (l.FileCount < 0) return;
    std::array<float, Max_Levels> content{};
    {
        // The level-2 thread may fill the profile meanwhile, so a copy is taken and the lock is
        // held only for that. Axis, curve, read-outs and cloud base then all come from the same
        // copy.
        plat::Lock lock(l.Profile_Lock);
        content = l.Shown_Profile;
    }
    const int n = std::clamp(l.Levels, 0, Max_Levels);
    const int w = f.LPRMonPB.Width(), h = f.LPRMonPB.Height();
    // Without a level, max_element would return the end of an empty range and be dereferenced; a
    // box no larger than the strips would give a zero or negative scale.
    if (n < 1 || w <= Strip || h <= Bottom) return;

    ValueAxisMax = Value_Axis_For(*std::max_element(content.begin(), content.begin() + n));
    const float xs = static_cast<float>(w - Strip) / ValueAxisMax;
    HAxisMin = 0;
    if (HAxisMax <= HAxisMin) HAxisMax = 10000;
    // The initial drawn range of 10000 .. 0 matches no range that gets here, so the first profile
    // always draws both axes.
    if (HAxisMin != DrawnHAxisMin || HAxisMax != DrawnHAxisMax || ValueAxisMax != DrawnValueMax) {
        DrawnHAxisMin = HAxisMin;
        DrawnHAxisMax = HAxisMax;
        DrawnValueMax = ValueAxisMax;
        draw_Height_Axis(HAxisMin, HAxisMax);
        draw_Value_Axis(0, ValueAxisMax);
    }
    // Computed after the axes, because draw_Height_Axis may replace HAxisMin and HAxisMax, and the
    // curve must use the range that the ticks show.
    const float ys = static_cast<float>(h - Bottom) / static_cast<float>(HAxisMax - HAxisMin);

    f.RichLPRMon.Clear();
    Readout_Header(f.RichLPRMon, Value_Title());
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Truncation puts a content of less than one pixel on the strip edge, where Profile_Run
        // treats it as no content. With w = 440 and an axis end of 5, xs is 80: 2.5 g/m^3 gives x
        // = 240, while 0.01 gives 40.
        DrawnX[k] = static_cast<std::int32_t>(static_cast<float>(Strip) + content[k] * xs);
        DrawnY[k] = static_cast<std::int32_t>(static_cast<float>(h - 31) -
                                              static_cast<float>(l.Heights[i] - HAxisMin) * ys);
        f.RichLPRMon.AddLine(Sprintf(" %d m: %5.3f g/m^3", l.Heights[i], static_cast<double>(content[k])));
    }
    if (plat::Canvas* c = Try_Canvas(f.LPRMonHidden)) {
        c->SetClipRect({Strip, 0, c->Width(), c->Height() - Bottom});
        Set_Pen(*c, plat::colors::White, 2, plat::PenStyle::Solid);
        Draw_Run(*c, Profile_Run(DrawnX.data(), DrawnY.data(), n));
        const float freezing = TPCWin.FreezingLevel;
        // Both limits are exclusive, and NaN fails the test too. A level above the axis range
        // gives a row outside the field, which the clip cuts off.
        if (freezing > 0 && freezing < Highest_Level) {
            FreezeLineY = static_cast<std::int32_t>(static_cast<float>(h - 31) -
                                                    (freezing - static_cast<float>(HAxisMin)) * ys);
            Set_Pen(*c, plat::colors::Aqua, 1, plat::PenStyle::Dash);
            Draw_Freeze_Line(*c, FreezeLineY);
        }
        c->ClearClip();
        // The freezing line runs to the right edge, both when erased and when drawn, so the frame
        // is renewed after each profile.
        Frame_Plot(*c);
        c->Unlock();
    }
    ProfileDrawn = 1;
    FreezeLineDrawn = 1;
    f.LPRMonPB.Invalidate();
    Show_Panels(content.data());
}

// Needs Form1 to be set, which draw_Profile has checked before the call.
void LPR_Monitor::Show_Panels(const float* content) {
    LPRWindow& l = LPRWin;
    TForm1& f = *Form1;
    std::int32_t time = 0;
    std::uint8_t flags = 0;
    {
        plat::Lock lock(l.Profile_Lock);
        time = l.Shown_Time;
        flags = l.Shown_Flags;
    }
    // The cloud base is derived from the content just drawn, not from the handler's CloudBase.
    f.LPRCBH.SetCaption(
        Sprintf(" %d", Cloud_Base_Of(content, l.Heights, std::clamp(l.Levels, 0, Max_Levels))));
    Show_Profile_Sample(LPR_Panels(f), time, flags, l.FileCount, l.RetrievalType);
}

void LPR_Monitor::draw_Height_Axis(std::int32_t minimum, std::int32_t maximum) {
    if (!Form1) return;
    // A range too small to label or beyond the troposphere falls back to the grid's.
    if (maximum - minimum <= 100 || maximum - minimum > 20000) {
        // The members change together with the arguments, so that later profiles are scaled to the
        // range drawn here.
        minimum = HAxisMin = 0;
        maximum = HAxisMax = 10000;
    }
    plat::Canvas* c = Try_Canvas(Form1->LPRMonHidden);
    if (!c) return;
    const int w = c->Width(), h = c->Height();
    const int range = maximum - minimum;
    int step = Height_Steps[std::size(Height_Steps) - 1];
    // A tenth of the range is wanted: 8000 m asks for 800 and gets 1000. The largest accepted
    // range, 20000 m, asks for 2000, so an entry is always found.
    for (int s : Height_Steps)
        if (s >= range / 10) {
            step = s;
            break;
        }
    const float ys = static_cast<float>(h - Bottom) / static_cast<float>(range);
    Fill_Area(*c, plat::colors::Aqua, {0, 0, Strip, h});
    Monitor_Height_Title(*c);
    Set_Pen(*c, plat::colors::Black, 1, plat::PenStyle::Solid);
    // Starts at the first multiple above a positive minimum that is not one itself: 250 with step
    // 100 gives 300.
    const int first = minimum % step == 0 ? minimum : (minimum / step + 1) * step;
    const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, maximum);
    for (int i = 0; i < ticks.Count; ++i) {
        const auto v = static_cast<int>(ticks.Whole(i));
        // The same formula and scale as for the levels in draw_Profile, so a tick and a level at
        // one height share a row.
        const int y = static_cast<int>(static_cast<float>(h - 31) - static_cast<float>(v - minimum) * ys);
        c->MoveTo(Strip - 1, y);
        c->LineTo(Strip - 6, y);
        const std::string label = Sprintf("%4.1f", static_cast<double>(v) * 0.001);
        axis_labels::Value_Label(*c, Strip - 6, y, label);
    }
    Frame_Area(*c, {0, 0, w, h});
    c->Unlock();
    Form1->LPRMonPB.Invalidate();
}

void LPR_Monitor::draw_Value_Axis(float, float maximum) {
    if (!Form1) return;
    // The negated comparison catches NaN as well as small ends. The fallback is also stored in
    // ValueAxisMax, and its ticks are 0.06 apart.
    if (!(maximum >= 0.1f)) maximum = ValueAxisMax = 0.3f;
    const float step = Value_Step(maximum);
    plat::Canvas* c = Try_Canvas(Form1->LPRMonHidden);
    if (!c) return;
    const int w = c->Width(), h = c->Height();
    const float xs = static_cast<float>(w - Strip) / maximum;
    Fill_Area(*c, plat::colors::Aqua, {Strip, h - Bottom, w, h});
    // This fill also covers the lowest 24 rows of the corner below the height strip, which is why
    // callers draw the height axis first: its own fill runs down to the bottom.
    Fill_Area(*c, plat::colors::Aqua, {0, h - 24, w, h});
    Set_Pen(*c, plat::colors::Black, 1, plat::PenStyle::Solid);
    Monitor_Value_Title(*c, Value_Title());
    // Ticks counted rather than summed, so that a step of 0.1 reaches the end exactly.
    axis_labels::Label_Row tick_labels(*c);
    for (int k = 0;; ++k) {
        const float tick = static_cast<float>(k) * step;
        // The margin of 0.01% keeps the last tick when the product rounds slightly above the end.
        if (tick > maximum * 1.0001f) break;
        const int x = static_cast<int>(static_cast<float>(Strip) + tick * xs);
        c->MoveTo(x, h - Bottom);
        c->LineTo(x, h - Bottom + 4);
        const std::string label = Sprintf("%5.3f", static_cast<double>(tick));
        tick_labels.Centred(x, h - Bottom + 4, label);
    }
    Frame_Area(*c, {0, 0, w, h});
    c->Unlock();
    Form1->LPRMonPB.Invalidate();
}

void LPR_Monitor::clear_Profile(int flag) {
    if (!Form1) return;
    TForm1& f = *Form1;
    if (flag) {
        ValueAxisMax = 10.0f;
        HAxisMin = 0;
        HAxisMax = 10000;
    }
    // Records the range the empty monitor is drawn with, so the next profile redraws the value
    // axis only if its end differs.
    DrawnValueMax = ValueAxisMax;
    // The drawing may be put off until later, so it captures only this and reads Form1 and the
    // axis ranges when it runs.
    const bool waits = hidden_pages::Draw_Profiles_Picture(f.LPRMonHidden, [this] {
        if (plat::Canvas* c = Try_Canvas(Form1->LPRMonHidden)) {
            Paint_Empty_Monitor(*c, plat::colors::Blue);
            Monitor_Value_Title(*c, Value_Title());
            Monitor_Height_Title(*c);
            ProfileDrawn = 0;
            FreezeLineDrawn = 0;
            // Released before the axes are drawn, because each axis routine takes the canvas for
            // itself.
            c->Unlock();
        }
        draw_Height_Axis(HAxisMin, HAxisMax);
        draw_Value_Axis(0, ValueAxisMax);
    });
    // The picture that waits is empty when it is drawn: nothing is left to erase on it.
    if (waits) ProfileDrawn = FreezeLineDrawn = 0;
    f.LPRMonPB.Invalidate();
    // The panels are cleared at once, even when the picture waits.
    Clear_Profile_Flags(LPR_Panels(f));
}

// Left of the diagram, top to bottom: time and date, samples, cloud base, retrieval and the rain
// panel, then the quality and its reason.
void Place_LPR_Monitor_Controls(TForm1& f) {
    int top = 19;  // the first caption below the box's frame line
    // The column takes the room up to the diagram, so that a time such as "07:22:03 (U)" stands
    // whole in its panel.
    const int width = std::max(64, f.LPRMonPB.Left() - 5);
    // A captioned row takes 13 pixels for the caption, 17 for the panel and 3 of gap, 33 in all;
    // without a caption it takes 20. A null label puts the panel directly below the previous row,
    // as for the date under the time.
    auto row = [&top, width](plat::Label* label, plat::Panel& panel) {
        if (label) label->SetBounds(4, top, width, 13);
        panel.SetBounds(4, top + (label ? 13 : 0), width, 17);
        top += label ? 33 : 20;
    };
    row(&f.LPRTimeLb, f.LPRMonTime);
    row(nullptr, f.LPRMonDate);
    // Here caption and panel share one line; the caption sits 2 pixels lower to centre its 13
    // pixels beside the panel's 17.
    f.LPRSampLb.SetBounds(4, top + 2, 14, 13);
    f.LPRMonSamp.SetBounds(20, top, 48, 17);
    top += 24;
    row(&f.LPRCBHLb, f.LPRCBH);
    f.LPRRetLb.SetBounds(4, top + 2, 30, 13);
    f.LPRMonRet.SetBounds(36, top, 32, 17);
    top += 24;
    f.LPRRainLb.SetBounds(4, top + 2, 30, 13);
    f.LPRMonRainF.SetBounds(36, top, 32, 17);
    top += 24;
    row(&f.LPRQualLb, f.LPRQual);
    // The rows start at 19, 52, 72, 96, 129, 153, 177 and 210, so this last panel ends at 240. A
    // changed row height moves everything below it.
    row(&f.LPRReasLb, f.LPRReas);
}
