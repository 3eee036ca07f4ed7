// The tropospheric and composite temperature monitors of the " Profiles" page: the newest profile
// as a blue curve over the height axis, the dew points of the newest humidity sample in lime,
// one read-out line per level, the sample panels, and the hand-over of the profiles to the main
// window's thermodynamic diagram. Each monitor has a 40-pixel height strip on the left and a
// 30-pixel temperature strip at the bottom; it draws into its hidden image under the
// non-waiting canvas lock (a busy canvas skips that drawing) and its paint box copies the image.
// All of it runs on the main thread.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/AxisTicks.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/charts/TemperatureUnit.h"
#include "live/profiles/ProfileMonitorPanels.h"
#include "live/profiles/TPCMonitor.h"
#include "live/profiles/ThermoDiagramProjection.h"
#include "platform/Canvas.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "retrieval/ThreadRetrievals.h"
#include "shell/TForm1.h"
#include "viewers/profiles/TTPBSingle1.h"

namespace {

constexpr int Strip = Monitor_Strip;
constexpr int Bottom = Monitor_Bottom;
constexpr float Freezing_Temperature = 273.17f;
constexpr int Text_Temperature = 708;  // "Temperature"
constexpr int Text_Dewpoint = 709;     // "Dewpoint"
constexpr int Fault_Mon_Altitude = 396, Fault_Comp_Altitude = 397, Fault_Mon_Temperature = 398,
              Fault_Comp_Temperature = 399;
const int Height_Steps[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 3000, 4000, 5000};
const int Temperature_Steps[] = {1, 2, 5, 10, 15, 20, 25, 30, 40};

// One of the two monitors: its controls and the fields of TPCWin that hold its display range.
struct Monitor {
    plat::Image& Hidden;
    plat::PaintBox& Box;
    plat::Memo& Readout;
    Profile_Panels Panels;
    std::int32_t& ProfileMax;
    std::int32_t& ProfileMin;
    std::int32_t& TAxisMin;
    std::int32_t& TAxisMax;
    std::int32_t& HAxisMin;
    std::int32_t& HAxisMax;
    int Altitude_Fault;
    int Temperature_Fault;
    bool Composite;
};

Monitor Tropospheric(TForm1& f, TPC_Monitor& w) {
    return {f.TPMonHidden,
            f.TPMonPB,
            f.RichTPMon,
            {&f.TPMonTime, &f.TPMonDate, &f.TPMonSamp, &f.TPMonRF, &f.TPMonRet, &f.TPCQual, &f.TPCReas},
            w.ProfileMax,
            w.ProfileMin,
            w.TAxisMin,
            w.TAxisMax,
            w.HAxisMin,
            w.HAxisMax,
            Fault_Mon_Altitude,
            Fault_Mon_Temperature,
            false};
}

Monitor Composite(TForm1& f, TPC_Monitor& w) {
    return {
        f.TPCompHidden,
        f.TPCompPB,
        f.RichTComp,
        {&f.TPCompTime, &f.TPCompDate, &f.TPCompSamp, &f.TPCompRF, &f.TPCompRet, &f.CompQual, &f.CompReas},
        w.CmpProfileMax,
        w.CmpProfileMin,
        w.CmpTAxisMin,
        w.CmpTAxisMax,
        w.CmpHAxisMin,
        w.CmpHAxisMax,
        Fault_Comp_Altitude,
        Fault_Comp_Temperature,
        true};
}

// A profile as the monitors draw it.
struct Profile_View {
    std::int32_t Levels;
    const std::int32_t* Heights;
    const float* Temps;
};

// The canvas of a hidden image with its lock taken at the first try; empty while it is busy.
// The picture is held, so that a re-layout cannot free it under the drawing.
class Locked_Canvas {
  public:
    explicit Locked_Canvas(plat::Image& image) : picture_(image.Picture()), canvas_(Try_Canvas(image)) {}
    ~Locked_Canvas() {
        if (canvas_) canvas_->Unlock();
    }
    Locked_Canvas(const Locked_Canvas&) = delete;
    Locked_Canvas& operator=(const Locked_Canvas&) = delete;
    explicit operator bool() const { return canvas_ != nullptr; }
    plat::Canvas& operator*() const { return *canvas_; }
    plat::Canvas* operator->() const { return canvas_; }

  private:
    plat::BitmapPtr picture_;
    plat::Canvas* canvas_ = nullptr;
};

struct Size {
    int W = 0, H = 0;
};

Size Size_Of(const plat::Image& image) {
    const plat::BitmapPtr picture = image.Picture();
    return picture ? Size{picture->Width(), picture->Height()} : Size{};
}

void Report_Fault(int text) {
    if (Form1) Post_Message(Form1->TextTable[static_cast<std::size_t>(text)]);
}

void Set_Pen(plat::Canvas& c, plat::Color colour, int width) {
    c.Pen.Color = colour;
    c.Pen.Width = width;
    c.Pen.Style = plat::PenStyle::Solid;
    c.Pen.Mode = plat::PenMode::Copy;
}

plat::Rect Plot_Field(Size s) {
    return {Strip, 0, s.W, s.H - Bottom};
}

// ---- Titles

void Temperature_Title(plat::Canvas& c, Size s, std::int32_t unit) {
    const std::string title = Form1->TextTable[Text_Temperature] + Temperature_Unit_Title(unit);
    c.TextOut((s.W - 50 - c.TextWidth(title)) / 2 + 50, s.H - 14, title);
}

// Reads upward in the main window's vertical title font, centred on the plot height.
void Height_Title(plat::Canvas& c, Size s) {
    const plat::Font saved = c.Font;
    c.Font = Form1->hFontNarrow2;
    c.Font.Color = plat::colors::Black;
    const std::string title = Altitude_Title();
    c.TextOut(1, s.H - ((s.H - Bottom - c.TextWidth(title)) / 2 + Bottom), title);
    c.Font = saved;
}

// The empty monitor: white, the two strips aqua, both titles, the plot field framed.
void Prepare_Empty(const Monitor& m, std::int32_t unit) {
    Locked_Canvas c(m.Hidden);
    if (!c) return;
    const Size s = Size_Of(m.Hidden);
    Paint_Empty_Monitor(*c, plat::colors::White);
    Set_Chart_Font(*c);
    Temperature_Title(*c, s, unit);
    Height_Title(*c, s);
}

// ---- Axes

// The first multiple of step at or above v.
int First_Tick(int v, int step) {
    const int t = v / step * step;
    return t < v ? t + step : t;
}

void Height_Axis(const Monitor& m, std::int32_t min, std::int32_t max) {
    TPC_Monitor::Fit_Altitude_Range(min, max);
    // The range drawn is the monitor's range: its curves and the humidity monitor's dew points
    // are placed with it, so that they stand at the heights their labels say.
    m.HAxisMin = min;
    m.HAxisMax = max;
    Locked_Canvas c(m.Hidden);
    if (!c) return;
    const Size s = Size_Of(m.Hidden);
    const int range = max - min;
    const double scale = static_cast<double>(s.H - Bottom) / range;
    if (!std::isfinite(scale)) return Report_Fault(m.Altitude_Fault);
    Fill_Area(*c, plat::colors::Aqua, {0, 0, Strip, s.H});
    Set_Chart_Font(*c);
    Set_Pen(*c, plat::colors::Black, 1);
    const int step = Step_For(Height_Steps, range / 10);
    const axis_ticks::Run ticks = axis_ticks::Ticks(First_Tick(min, step), step, max);
    for (int i = 0; i < ticks.Count; ++i) {
        const auto t = static_cast<int>(ticks.Whole(i));
        const int y = thermo::Trunc(s.H - (t - min) * scale - 31);
        const std::string label = Sprintf("%4.1f", t / 1000.0);
        axis_labels::Value_Label(*c, 34, y, label);
        c->MoveTo(39, y);
        c->LineTo(34, y);
    }
    Height_Title(*c, s);
    Frame_Area(*c, {0, 0, s.W, s.H});
}

// The range a temperature axis is drawn with: at least 6 K, and back to the start range when it
// is wider than any temperature profile's. Kept as the monitor's range.
void Fit_Temperature_Range(const Monitor& m, std::int32_t& min, std::int32_t& max, std::int32_t unit) {
    if (static_cast<std::int64_t>(max) - min < 7) {
        max = min + 6;
        m.TAxisMax = max;
    }
    if (Temperature_In_Unit(max, unit) - Temperature_In_Unit(min, unit) > 400) {
        min = m.TAxisMin = 200;
        max = m.TAxisMax = 310;
    }
}

void Temperature_Axis(const Monitor& m, std::int32_t min, std::int32_t max, std::int32_t unit) {
    // The range is kept also when the picture is busy or waits to be drawn.
    Fit_Temperature_Range(m, min, max, unit);
    {
        Locked_Canvas c(m.Hidden);
        if (!c) return;
        const Size s = Size_Of(m.Hidden);
        Fill_Area(*c, plat::colors::Aqua, {Strip, s.H - Bottom, s.W, s.H});
        Fill_Area(*c, plat::colors::Aqua, {0, s.H - 22, Strip, s.H});
        Set_Chart_Font(*c);
        Temperature_Title(*c, s, unit);
        const double a = Temperature_In_Unit(min, unit), b = Temperature_In_Unit(max, unit);
        const double scale = (s.W - Strip) / (b - a);
        if (!std::isfinite(scale)) return Report_Fault(m.Temperature_Fault);
        const int start = static_cast<int>(a);
        const int range = static_cast<int>(b - a + 0.1);
        const int step = Step_For(Temperature_Steps, std::max(1, range / 6));
        Set_Pen(*c, plat::colors::Black, 1);
        const axis_ticks::Run ticks = axis_ticks::Ticks(First_Tick(start, step), step, b);
        axis_labels::Label_Row tick_labels(*c);
        for (int i = 0; i < ticks.Count; ++i) {
            const auto t = static_cast<int>(ticks.Whole(i));
            const double offset = t - a;
            if (offset < 0) continue;
            const int x = thermo::Trunc(offset * scale + Strip);
            const std::string label = Sprintf("%4.0f", static_cast<double>(t));
            tick_labels.Centred(x, s.H - 26, label);
            c->MoveTo(x, s.H - Bottom);
            c->LineTo(x, s.H - 26);
        }
        Frame_Area(*c, {0, 0, s.W, s.H});
    }
    m.Box.Invalidate();
}

// ---- The profile

// The upper end of the axis stays while it lies 1 to 3 K above the warmest level and becomes the
// warmest level + 2 otherwise; the lower end likewise below the coldest level.
void Autoscale(const Monitor& m, const Profile_View& p) {
    int warmest = 0, coldest = 200000;
    for (std::int32_t i = 0; i < p.Levels; ++i) {
        if (!std::isfinite(p.Temps[i])) continue;
        const int t = thermo::Trunc(p.Temps[i]);
        warmest = std::max(warmest, t);
        coldest = std::min(coldest, t);
    }
    m.ProfileMax = warmest + 1;
    m.ProfileMin = coldest;
    if (m.TAxisMax <= m.ProfileMax || m.TAxisMax - m.ProfileMax >= 4) m.TAxisMax = m.ProfileMax + 2;
    if (m.TAxisMin >= m.ProfileMin || m.ProfileMin - m.TAxisMin >= 4) m.TAxisMin = m.ProfileMin - 2;
    if (m.TAxisMax <= m.TAxisMin) {
        m.TAxisMin = 220;
        m.TAxisMax = 300;
    }
    if (m.HAxisMax <= m.HAxisMin) {
        m.HAxisMin = 0;
        m.HAxisMax = 10000;
    }
}

// The height of the highest downward crossing of 273.17 K, linear between its two levels; none
// when the profile does not cross.
bool Freezing_Crossing(const Profile_View& p, float& level) {
    bool crossed = false;
    for (std::int32_t i = 1; i < p.Levels; ++i) {
        const float t0 = p.Temps[i - 1], t1 = p.Temps[i];
        if (!(t1 <= Freezing_Temperature && t0 >= Freezing_Temperature)) continue;
        const float h0 = static_cast<float>(p.Heights[i - 1]), h1 = static_cast<float>(p.Heights[i]);
        level = std::fabs(t1 - t0) > 0.001f ? h0 + (Freezing_Temperature - t0) * (h1 - h0) / (t1 - t0) : h0;
        crossed = true;
    }
    return crossed;
}

// The infrared display thread reads the freezing level while the main thread sets it.
void Set_Freezing_Level(float level) {
    std::atomic_ref<float>(TPCWin.FreezingLevel).store(level, std::memory_order_relaxed);
}

// Pixel mapping of one monitor's ranges.
struct Mapping {
    double XScale, YScale;
    std::int32_t TMin, HMin;
    int H;
    bool Composite;
    plat::Point At(float T, std::int32_t h) const {
        const double dx = (T - TMin) * XScale;
        const int x = Composite ? thermo::Trunc(dx) + Strip : thermo::Trunc(dx + Strip);
        return {x, thermo::Trunc((H - 31) - (static_cast<double>(h) - HMin) * YScale)};
    }
};

void Polyline(plat::Canvas& c, const Mapping& map, std::int32_t n, const std::int32_t* heights,
              const float* T) {
    for (std::int32_t i = 0; i < n; ++i) {
        const plat::Point p = map.At(T[i], heights[i]);
        if (i == 0)
            c.MoveTo(p.X, p.Y);
        else
            c.LineTo(p.X, p.Y);
    }
}

// The dew points of the newest humidity sample at its levels, from its relative humidity when
// there is one, else from its absolute humidity, with the temperature interpolated in the
// profile; stored in TPBWin.DewPointProfile. Answers the level count.
std::int32_t Dew_Points(const Profile_View& p) {
    const std::int32_t k = std::clamp<std::int32_t>(RAD.HPCLevelCount, 0, std::size(TPBWin.DewPointProfile));
    const bool relative = RAD.RHValid != 0;
    for (std::int32_t j = 0; j < k; ++j)
        TPBWin.DewPointProfile[j] = TTPBSingle1::calc_DewPoint(
            relative ? 1 : 0, RAD.HPCLevels[j], relative ? RAD.RH_Profile[j] : RAD.HPC_Profile[j], p.Levels,
            p.Heights, p.Temps);
    return k;
}

// The dew points of the newest humidity sample (a count of -1 before the first one), and the
// hand-over of the profiles to the diagram when this monitor hands them over.
std::int32_t Hand_Dew_Points(TPC_Monitor& w, const Profile_View& p, bool handsDiagram) {
    const std::int32_t k = HPCWin.NewProfile ? Dew_Points(p) : -1;
    if (handsDiagram) w.Draw_TDD(p.Levels, p.Heights, p.Temps, k, RAD.HPCLevels, TPBWin.DewPointProfile, 1);
    return k;
}

// The curve and read-outs of one monitor with its dew points, under its canvas lock.
void Draw_Curves(TPC_Monitor& w, const Monitor& m, const Profile_View& p, std::int32_t dewPoints) {
    const Size s = Size_Of(m.Hidden);
    const Mapping map{(s.W - Strip) / static_cast<double>(m.TAxisMax - m.TAxisMin),
                      (s.H - Bottom) / static_cast<double>(m.HAxisMax - m.HAxisMin),
                      m.TAxisMin,
                      m.HAxisMin,
                      s.H,
                      m.Composite};
    m.Readout.Clear();
    Locked_Canvas c(m.Hidden);
    if (!c) return;
    c->SetClipRect(Plot_Field(s));
    Readout_Header(m.Readout, Form1->TextTable[Text_Temperature]);
    Set_Pen(*c, plat::colors::Blue, 2);
    Polyline(*c, map, p.Levels, p.Heights, p.Temps);
    for (std::int32_t i = 0; i < p.Levels; ++i)
        m.Readout.AddLine(Temperature_Readout(p.Heights[i], p.Temps[i], w.TempUnit));
    if (dewPoints >= 0) {
        Readout_Header(m.Readout, Form1->TextTable[Text_Dewpoint]);
        Set_Pen(*c, plat::colors::Lime, 2);
        Polyline(*c, map, dewPoints, RAD.HPCLevels, TPBWin.DewPointProfile);
        for (std::int32_t j = 0; j < dewPoints; ++j)
            m.Readout.AddLine(Temperature_Readout(RAD.HPCLevels[j], TPBWin.DewPointProfile[j], w.TempUnit));
    }
    c->ClearClip();
    Set_Pen(*c, plat::colors::Black, 1);
    Frame_Area(*c, Plot_Field(s));
}

// A monitor's sample: what other parts read (the freezing level, the ranges, the dew points and
// the diagram's profiles) always, the picture only when draw is set (its page is shown).
void Show_Monitor(TPC_Monitor& w, const Monitor& m, const Profile_View& p, bool shown, std::uint8_t flags,
                  bool draw) {
    if (draw) {
        Locked_Canvas c(m.Hidden);
        if (c) {
            Fill_Area(*c, plat::colors::White, Plot_Field(Size_Of(m.Hidden)));
        }
    }
    // The freezing level does not depend on a free canvas: the cloud-base chart records it.
    float level = 0;
    const bool crossed = shown && Freezing_Crossing(p, level);
    if (!m.Composite || crossed) Set_Freezing_Level(level);
    // The diagram takes the tropospheric profile only while no composite is made.
    const bool handsDiagram = m.Composite || !TPBWin.NewProfile;
    if (shown) {
        Autoscale(m, p);
        const std::int32_t dewPoints = Hand_Dew_Points(w, p, handsDiagram);
        std::int32_t min = m.TAxisMin, max = m.TAxisMax;
        Fit_Temperature_Range(m, min, max, w.TempUnit);
        if (draw) {
            Draw_Curves(w, m, p, dewPoints);
            Temperature_Axis(m, m.TAxisMin, m.TAxisMax, w.TempUnit);
            Show_Profile_Sample(m.Panels, TPCWin.SampleTime, flags, TPCWin.FileCount, TPCWin.RetrievalType);
        }
    }
    if (handsDiagram && hidden_pages::Diagram_Shown()) Form1->SkewPB.Invalidate();
}

// The sample of the worse quality class of the two the composite is made of.
std::uint8_t Composite_Flags(std::uint8_t tropospheric, std::uint8_t boundaryLayer) {
    return ((boundaryLayer >> 1) & 3) > ((tropospheric >> 1) & 3) ? boundaryLayer : tropospheric;
}

}  // namespace

void TPC_Monitor::draw_Profile(bool draw) {
    if (!Form1) return;
    const Profile_View p{std::clamp<std::int32_t>(TPCWin.Levels, 0, profile::Room), TPCWin.Heights,
                         TPCWin.Profile};
    Show_Monitor(*this, Tropospheric(*Form1, *this), p, TPCWin.FileCount >= 0 && p.Levels > 0,
                 TPCWin.SampleFlags, draw);
}

void TPC_Monitor::draw_Composite_Profile(bool draw) {
    if (!Form1) return;
    const Profile_View p{std::clamp<std::int32_t>(TPCWin.CmpLevels, 0, profile::Room), TPCWin.CmpHeights,
                         TPCWin.CmpProfile};
    // Without a composite made there is nothing to show (the layout redraws both monitors).
    const bool shown = TPCWin.FileCount >= 0 && p.Levels > 0 && TPCWindow::Composite_Made();
    Show_Monitor(*this, Composite(*Form1, *this), p, shown,
                 Composite_Flags(TPCWin.SampleFlags, TPBWin.AcceptedFlags), draw);
}

void TPC_Monitor::clear_Profile(int reset) {
    if (!Form1) return;
    TForm1& f = *Form1;
    f.ButTPMonPr.SetCaption(Unit_Button_Caption(TempUnit));
    f.ButTPMonPr2.SetCaption(Unit_Button_Caption(TempUnit));
    if (reset) {
        ProfileMax = 0;
        ProfileMin = 1000;
        TAxisMax = 305;
        TAxisMin = 245;
        HAxisMin = 0;
        HAxisMax = 10000;
    }
    hidden_pages::Draw_Profiles_Picture(f.TPMonHidden, [this] {
        Prepare_Empty(Tropospheric(*Form1, *this), TempUnit);
        set_Mon_altitude_axis(HAxisMin, HAxisMax);
        set_Mon_Temperature_axis(TAxisMin, TAxisMax);
    });
    hidden_pages::Draw_Profiles_Picture(f.TPCompHidden, [this] {
        Prepare_Empty(Composite(*Form1, *this), TempUnit);
        // The composite's heights are labelled with the tropospheric range.
        set_Comp_altitude_axis(HAxisMin, HAxisMax);
        set_Comp_Temperature_axis(CmpTAxisMin, CmpTAxisMax);
    });
    const Monitor tropospheric = Tropospheric(f, *this), composite = Composite(f, *this);
    for (const Monitor* m : {&tropospheric, &composite}) Clear_Profile_Flags(m->Panels);
}

void TPC_Monitor::Fit_Altitude_Range(std::int32_t& min, std::int32_t& max) {
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (span < 50 || span > 20000) {
        min = 0;
        max = 10000;
    }
}

void TPC_Monitor::set_Mon_altitude_axis(std::int32_t min, std::int32_t max) {
    if (Form1) Height_Axis(Tropospheric(*Form1, *this), min, max);
}

void TPC_Monitor::set_Comp_altitude_axis(std::int32_t min, std::int32_t max) {
    if (Form1) Height_Axis(Composite(*Form1, *this), min, max);
}

void TPC_Monitor::set_Mon_Temperature_axis(std::int32_t min, std::int32_t max) {
    if (Form1) Temperature_Axis(Tropospheric(*Form1, *this), min, max, TempUnit);
}

void TPC_Monitor::set_Comp_Temperature_axis(std::int32_t min, std::int32_t max) {
    if (Form1) Temperature_Axis(Composite(*Form1, *this), min, max, TempUnit);
}

void Wire_TPC_Monitor_Controls(TForm1& f) {
    for (plat::Button* b : {&f.ButTPMonPr, &f.ButTPMonPr2}) {
        b->SetHint("change temperature unit");
        b->OnClick = [] { TPCMonitor.change_Temperature_Unit(); };
    }
    for (plat::Panel* p :
         {&f.TPMonTime, &f.TPMonDate, &f.TPMonSamp, &f.TPMonRet, &f.TPCQual, &f.TPCReas, &f.TPCompTime,
          &f.TPCompDate, &f.TPCompSamp, &f.TPCompRet, &f.CompQual, &f.CompReas})
        p->SetCaption("");
    // The time with its reference is the longest text of the narrow column.
    for (plat::Panel* p : {&f.TPMonTime, &f.TPCompTime}) {
        plat::Font font = p->GetFont();
        font.Height = -10;
        p->SetFont(font);
    }
    for (plat::Panel* p : {&f.TPMonRF, &f.TPCompRF}) {
        p->SetCaption("");
        p->SetColor(plat::colors::Gray);
    }
}

void Place_Curve_Legend(plat::Label& temperature, plat::Label& dewPoint, int top, int width) {
    // On a swatch of the plot field's white, so that each word reads as its curve does.
    const std::pair<plat::Label*, plat::Color> words[] = {{&temperature, plat::colors::Blue},
                                                          {&dewPoint, plat::colors::Lime}};
    for (int i = 0; const auto& [label, colour] : words) {
        plat::Font font = label->GetFont();
        font.Color = colour;
        label->SetFont(font);
        label->SetColor(plat::colors::White);
        label->SetAutoSize(false);
        label->SetBounds(4, top + 16 * i++, width, 14);
    }
}

// Left of each monitor, top to bottom: time and date, samples, rain lamp, retrieval, the unit
// button and the legend of its curves; quality and reason in a row under the monitor.
void Place_TPC_Monitor_Controls(TForm1& f) {
    struct Column {
        plat::PaintBox& Box;
        plat::Label &TimeLb, &SampLb, &RFLb, &RetLb, &QualLb, &ReasLb;
        plat::Panel &Time, &Date, &Samp, &RF, &Ret, &Qual, &Reas;
        plat::Button& Unit;
        plat::Label &TempLeg, &DewLeg;
    };
    const Column columns[] = {
        {f.TPMonPB, f.TPMonTimeLb, f.TPMonSampLb, f.TPMonRFLb, f.TPMonRetLb, f.TPCQualLb, f.TPCReasLb,
         f.TPMonTime, f.TPMonDate, f.TPMonSamp, f.TPMonRF, f.TPMonRet, f.TPCQual, f.TPCReas, f.ButTPMonPr,
         f.TPCTempLeg, f.TPCDewLeg},
        {f.TPCompPB, f.TPCompTimeLb, f.TPCompSampLb, f.TPCompRFLb, f.TPCompRetLb, f.CompQualLb, f.CompReasLb,
         f.TPCompTime, f.TPCompDate, f.TPCompSamp, f.TPCompRF, f.TPCompRet, f.CompQual, f.CompReas,
         f.ButTPMonPr2, f.CompTempLeg, f.CompDewLeg}};
    for (const Column& c : columns) {
        const int width = std::max(40, c.Box.Left() - 8);
        // The first caption below the box's frame line.
        c.TimeLb.SetBounds(4, 19, width, 12);
        c.Time.SetBounds(2, 31, width + 4, 17);
        c.Date.SetBounds(2, 50, width + 4, 17);
        c.SampLb.SetBounds(4, 74, 16, 13);
        c.Samp.SetBounds(22, 72, width - 18, 17);
        // The rain lamp leaves its caption the room of a word ("Rain:"), not of the design's "RF:".
        c.RFLb.SetBounds(4, 96, 34, 13);
        c.RF.SetBounds(38, 94, width - 34, 17);
        c.RetLb.SetBounds(4, 118, 26, 13);
        c.Ret.SetBounds(30, 116, width - 26, 17);
        c.Unit.SetBounds(4, 142, 28, 22);
        Place_Curve_Legend(c.TempLeg, c.DewLeg, 176, width + 4);
        const int below = c.Box.Top() + c.Box.Height() + 2;
        const int left = c.Box.Left();
        c.QualLb.SetBounds(left, below + 2, 46, 13);
        c.Qual.SetBounds(left + 48, below, 80, 17);
        c.ReasLb.SetBounds(left + 138, below + 2, 44, 13);
        c.Reas.SetBounds(left + 184, below, std::max(40, c.Box.Width() - 184), 17);
    }
}
