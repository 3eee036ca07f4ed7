// The absolute-humidity monitor of the " Profiles" page (HPMonPB / HPMonHidden): the newest
// humidity profile with its read-out lines and the freezing level, its axes and sample panels.
// Its drawing also puts the dew points of the sample beside the temperature profiles on the
// three temperature monitors and hands both profiles to the thermodynamic diagram. Main thread.
#include "live/profiles/HPCMonitor.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/profiles/HumidityMonitor.h"
#include "live/profiles/ProfileMonitorPanels.h"
#include "live/profiles/RHPWindow.h"
#include "live/profiles/TPBMonitor.h"
#include "live/profiles/TPCMonitor.h"
#include "platform/Canvas.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"
#include "viewers/profiles24/Profiles24.h"

namespace hm = humidity_monitor;

namespace {

constexpr int Text_AH_Title = 706;  // "Absolute Humidity [g/m^3]"
constexpr plat::Color Dew_Point_Colour = plat::colors::Lime;
const std::vector<int> Height_Steps = {10, 20, 50, 100, 200, 500, 1000, 2000, 3000, 4000, 5000};
const std::vector<float> Value_Steps = {0.01f, 0.02f, 0.04f, 0.06f, 0.1f, 0.2f,  0.4f,  0.6f,
                                        1.0f,  1.5f,  2.0f,  4.0f,  6.0f, 10.0f, 20.0f, 40.0f};

std::string AH_Title() {
    return Chart_Text(Text_AH_Title, "Absolute Humidity [g/m^3]");
}

// The decimals depend on the axis as well as the tick. On an axis to 0.8 a tick reads 0.24, on one
// to 12 it reads 4.0, and on one to 60 it reads 20. On an axis to 120 the tick 40 still reads
// 40.0.
std::string AH_Label(float tick, float axisMax) {
    if (axisMax < 1.0f) return Sprintf("%4.2f", static_cast<double>(tick));
    if (axisMax >= 50.0f && axisMax < 100.0f) return Sprintf("%2.0f", static_cast<double>(tick));
    if (tick < 50.0f) return Sprintf("%3.1f", static_cast<double>(tick));
    // From 100 g/m^3 on, the ticks above 50 read as whole numbers.
    return Sprintf("%3.0f", static_cast<double>(tick));
}

// The entries are matched by position, so their order must follow the members of Profile_Panels.
Profile_Panels HPC_Panels(TForm1& f) {
    return {&f.HPMonTime, &f.HPMonDate, &f.HPMonSamp, &f.HPMonRF, &f.HPMonRet, &f.HPCQual, &f.HPCReas};
}

// One temperature monitor with its ranges (K, m).
struct Temperature_Monitor {
    plat::Image* Hidden;
    plat::PaintBox* Box;
    std::int32_t TMin, TMax, HMin, HMax;
};

// Turns n levels into pixel points on the monitor's own scales. Both arrays must hold at least n
// values; zero levels give an empty curve.
std::vector<plat::Point> Curve(const Temperature_Monitor& m, int W, int H, std::int32_t n,
                               const std::int32_t* heights, const float* values) {
    std::vector<plat::Point> points;
    for (std::int32_t i = 0; i < n; ++i)
        points.push_back({hm::X_Of(values[i], m.TMin, m.TMax, W), hm::Y_Of(heights[i], m.HMin, m.HMax, H)});
    return points;
}

// The temperature monitor's plot field anew: the temperature profile in blue, then the dew
// points at the humidity levels in lime.
void Draw_Dew_Point_Monitor(const Temperature_Monitor& m, const HPCWindow::Temperature_Profile& t) {
    // A busy image is skipped without waiting. A canvas obtained here is locked, so every path
    // after this line has to reach Unlock.
    plat::Canvas* c = Try_Canvas(*m.Hidden);
    if (!c) return;
    const int W = c->Width(), H = c->Height();
    const plat::Rect field{hm::Left_Strip, 0, W, H - hm::Bottom_Strip};
    c->Brush.Color = plat::colors::White;
    c->FillRect(field);
    // Profile values beyond the monitor's axes would otherwise run into the axis strips on the
    // left and at the bottom.
    c->SetClipRect(field);
    c->Pen = plat::Pen{plat::colors::Blue, 2};
    c->Polyline(Curve(m, W, H, t.Levels, t.Heights, t.Values));
    c->Pen.Color = Dew_Point_Colour;
    // The level count is limited to the size of the profile arrays before it is used. The dew
    // points come from the one buffer in TPBWin, whichever monitor is drawn.
    c->Polyline(Curve(m, W, H, std::clamp(HPCWin.Levels, 0, profile::Max_Levels), HPCWin.Heights,
                      TPBWin.DewPointProfile));
    c->ClearClip();
    // Pen and clip are reset before the frame is drawn, so the frame lies over the curves and the
    // next user of the canvas finds a default pen.
    c->Pen = plat::Pen{};
    c->Brush.Color = plat::colors::Black;
    c->FrameRect(field);
    c->Unlock();
    m.Hidden->Invalidate();
    m.Box->Invalidate();
}

std::string AH_Readout(std::int32_t height, float value) {
    return Sprintf(" %d m: %6.3f g/m^3", height, static_cast<double>(value));
}

}  // namespace

HPC_Monitor HPCMonitor;

void HPC_Monitor::Fit_Height_Axis() {
    hm::Fit_Height_Range(HAxisMin, HAxisMax);
}

void HPC_Monitor::draw_Height_Axis(std::int32_t minimum, std::int32_t maximum) {
    if (!Form1) return;
    // The limits are local copies that may be fitted here. When the fit reports success, they also
    // become the monitor's own, so later curves use the same scale as the drawn axis.
    if (hm::Fit_Height_Range(minimum, maximum)) {
        HAxisMin = minimum;
        HAxisMax = maximum;
    }
    hm::Draw_Height_Axis(Form1->HPMonHidden, minimum, maximum, Height_Steps);
}

void HPC_Monitor::draw_Value_Axis(float minimum, float maximum) {
    if (!Form1) return;
    float range = maximum - minimum;
    // Written as a negated comparison so that a NaN range is caught as well as an empty or
    // reversed one. The axis then spans one unit from the minimum, and AHAxisMax follows so that
    // curves scaled later agree with it.
    if (!(range > 0.0f) || !std::isfinite(range)) {
        maximum = minimum + 1.0f;
        AHAxisMax = maximum;
        range = 1.0f;
    }
    // Aims at about five intervals: a range of 12 asks for a step near 2.4 from the table.
    hm::Value_Axis axis{minimum, maximum, hm::Step_Of(Value_Steps, 0.2f * range), AH_Title(), AH_Label};
    hm::Draw_Value_Axis(Form1->HPMonHidden, axis);
}

void HPC_Monitor::clear_Profile(int reset) {
    if (!Form1) return;
    TForm1& f = *Form1;
    // A nonzero argument restores the default scales; zero empties the monitor but keeps the
    // scales in force.
    if (reset) {
        AHAxisMax = 10.0f;
        HAxisMin = 0;
        HAxisMax = 10000;
    }
    // Picture, height axis and value axis are drawn in one step, title first, because the clearing
    // would wipe axes drawn before it.
    hidden_pages::Draw_Profiles_Picture(f.HPMonHidden, [this] {
        hm::Clear_Monitor(Form1->HPMonHidden, AH_Title());
        draw_Height_Axis(HAxisMin, HAxisMax);
        draw_Value_Axis(0.0f, AHAxisMax);
    });
    f.HPMonPB.Invalidate();
    Clear_Profile_Flags(HPC_Panels(f));
}

// Uses the sample and temperature data as they stand; update_Display calls it with
// TPCWin.Profile_CS held.
void HPC_Monitor::draw_Profile() {
    HPCWindow& h = HPCWin;
    if (!Form1) return;
    TForm1& f = *Form1;
    // The field is cleared before the test for data, so a negative FileCount, meaning no sample,
    // leaves an empty chart instead of an old curve.
    hm::Clear_Plot_Field(f.HPMonHidden);
    if (h.FileCount < 0) {
        f.HPMonPB.Invalidate();
        return;
    }
    const int k = std::clamp(h.Levels, 0, profile::Max_Levels);
    // Must precede the curve, which is scaled with AHAxisMax; the value axis drawn further down
    // uses the same maximum.
    Fit_Value_Axis();
    hm::Draw_Profile_Curve(f.HPMonHidden, f.RichHPMon,
                           {k, h.Heights, h.Profile, AHAxisMax, HAxisMin, HAxisMax, AH_Title(), AH_Readout});
    Draw_Dew_Point_Curves();
    draw_Height_Axis(HAxisMin, HAxisMax);
    draw_Value_Axis(0.0f, AHAxisMax);
    Show_Panels();
    f.HPMonPB.Invalidate();
}

void HPC_Monitor::Fit_Value_Axis() {
    HPCWindow& h = HPCWin;
    const int k = std::clamp(h.Levels, 0, profile::Max_Levels);
    float largest = -1000.0f;
    for (int i = 0; i < k; ++i) largest = std::max(largest, h.Profile[i]);
    // Leaves a fifth of headroom above the largest value: 10 g/m^3 gives an axis to 12. With no
    // levels, or no value above zero, the axis ends at 2.
    AHAxisMax = largest > 0.0f ? 1.2f * largest : 2.0f;
    // An empty or reversed height range would make the scaling meaningless, so it falls back to
    // the default.
    if (HAxisMax <= HAxisMin) {
        HAxisMin = 0;
        HAxisMax = 10000;
    }
}

// The counterpart of draw_Profile for a page that is not shown: it brings the scales up to date
// and still feeds the diagram, but leaves the pictures alone. The height range is fitted
// explicitly because draw_Height_Axis, which does it otherwise, is not called.
void HPC_Monitor::compute_Profile() {
    HPCWindow& h = HPCWin;
    if (!Form1 || h.FileCount < 0) return;
    Fit_Value_Axis();
    Fit_Height_Axis();
    Hand_Diagram_Profiles();
}

void HPC_Monitor::Hand_Diagram_Profiles() {
    HPCWindow& h = HPCWin;
    // The diagram is drawn only when TPCWin has a new profile; a new one in TPBWin alone does not
    // reach it.
    if (!TPCWin.NewProfile) return;
    // The thermodynamic diagram gets the temperature profile with the dew points taken from it.
    const HPCWindow::Temperature_Profile t = HPCWindow::Dew_Point_Temperatures(TPBWin.NewProfile != 0, true);
    // Has to come before the hand-over, which passes the dew points from TPBWin's buffer.
    h.Compute_Dew_Points(t);
    TPCMonitor.Draw_TDD(t.Levels, t.Heights, t.Values, std::clamp(h.Levels, 0, profile::Max_Levels),
                        h.Heights, TPBWin.DewPointProfile, 1);
}

// Each temperature monitor is redrawn only if its own profile is new, and the combined one only if
// both are. With a new TPBWin profile alone, just the first monitor changes and the diagram is not
// drawn.
void HPC_Monitor::Draw_Dew_Point_Curves() {
    TForm1& f = *Form1;
    const bool boundaryLayer = TPBWin.NewProfile != 0, troposphere = TPCWin.NewProfile != 0;
    if (boundaryLayer)
        Draw_Dew_Point_Monitor({&f.TPBMonHidden, &f.TPBMonPB, TPBMonitor.TAxisMin, TPBMonitor.TAxisMax,
                                TPBMonitor.HAxisMin, TPBMonitor.HAxisMax},
                               HPCWindow::Dew_Point_Temperatures(true, false));
    if (troposphere)
        Draw_Dew_Point_Monitor({&f.TPMonHidden, &f.TPMonPB, TPCMonitor.TAxisMin, TPCMonitor.TAxisMax,
                                TPCMonitor.HAxisMin, TPCMonitor.HAxisMax},
                               HPCWindow::Dew_Point_Temperatures(false, true));
    if (boundaryLayer && troposphere)
        Draw_Dew_Point_Monitor({&f.TPCompHidden, &f.TPCompPB, TPCMonitor.CmpTAxisMin, TPCMonitor.CmpTAxisMax,
                                TPCMonitor.CmpHAxisMin, TPCMonitor.CmpHAxisMax},
                               HPCWindow::Dew_Point_Temperatures(true, true));
    Hand_Diagram_Profiles();
}

void HPC_Monitor::Show_Panels() {
    HPCWindow& h = HPCWin;
    Show_Profile_Sample(HPC_Panels(*Form1), h.SampleTime, h.SampleFlags, h.FileCount, h.RetrievalType);
}

// ---- Display step

void HPC_Monitor::update_Display() {
    HPCWindow& h = HPCWin;
    if (!Form1) return;
    TForm1& f = *Form1;
    // The request is cleared as it is taken, so the height axis is set from the levels once and
    // later samples keep the range in force.
    if (h.Display_Reset) {
        h.Display_Reset = 0;
        const int n = std::clamp(RAD.HPCLevelCount, 0, profile::Max_Levels);
        HAxisMin = 0;
        // The axis ends at the highest level; the clamp above keeps the index inside the array. No
        // levels give 0, which the next line replaces with 10000 m.
        HAxisMax = n > 0 ? RAD.HPCLevels[n - 1] : 0;
        if (HAxisMax < 10) HAxisMax = 10000;
        if (hidden_pages::Profiles_Shown())
            draw_Height_Axis(HAxisMin, HAxisMax);
        else
            Fit_Height_Axis();
    }
    if (h.SampleValid) {
        f.HPMonSamp.SetColor(plat::colors::HighlightText);
        // With a humidity profile the diagram's pseudo-potential temperature curve can be drawn;
        // the diagram's next drawing enables its button.
        TPCWin.StabilityTexts[1].TppEnabled = true;
        // Both branches update the scales and the diagram; only the first draws the monitors. The
        // second notes the missed drawing so that the page can catch up when it is shown.
        if (hidden_pages::Profiles_Shown()) {
            // The lock is held across the whole drawing, including the relative-humidity monitor,
            // so the temperature profiles cannot change between the curves.
            plat::Lock lock(TPCWin.Profile_CS);
            draw_Profile();
            if (h.RH_Present()) RHPWin.draw_Profile();
        } else {
            plat::Lock lock(TPCWin.Profile_CS);
            compute_Profile();
            hidden_pages::Profiles_Missed();
        }
        // Reached on both branches: a hidden page must not leave gaps in the 24-hour histories.
        STAWin.Sample_Shown();
        Add_To_24h_Panels();
    } else {
        f.HPMonSamp.SetColor(plat::colors::Red);
    }
}

// Both humidity histories take every accepted sample, whichever the panel shows.
void HPC_Monitor::Add_To_24h_Panels() {
    HPCWindow& h = HPCWin;
    // Set again before every sample, so the values added next are paired with the heights and
    // level count now in force.
    Profiles24Win.Source[0] = {h.Heights, h.Levels};
    Profiles24Win.Add_AH_Sample(h.SampleTime, h.Profile);
    // The relative humidity is taken from the radiometer link, while the absolute humidity above
    // comes from the window's own copy.
    if (h.RH_Present()) Profiles24Win.Add_RH_Sample(h.SampleTime, RAD.RH_Profile);
}

// ---- Placement of both humidity monitors' panels

namespace {

// Points to controls owned by the main form. The six captions have the same type, so two swapped
// entries would compile and simply end up in each other's place.
struct Monitor_Controls {
    plat::GroupBox* Box;
    plat::PaintBox* Chart;
    Profile_Panels Panels;
    plat::Label *TimeLb, *SampLb, *RainLb, *RetLb, *QualLb, *ReasLb;
};

void Place(plat::Control& c, int left, int top, int width, int height) {
    c.SetBounds(left, top, width, height);
}

void Place_Monitor(const Monitor_Controls& m) {
    // The column left of the chart, then quality and reason in the strip below it.
    // The column's first caption below the box's frame line.
    const int top = std::max(m.Chart->Top(), 19), x = 4, w = m.Chart->Left() - 8;
    // The column keeps 4 pixels free on either side: with the chart at 100 it is 92 wide and ends
    // at 96.
    Place(*m.TimeLb, x, top, w, 14);
    // The time with its reference is the longest text of the column.
    plat::Font small = m.Panels.Time->GetFont();
    small.Height = -10;
    m.Panels.Time->SetFont(small);
    // Starts 2 pixels further left and is 4 wider than the column, giving the long text room on
    // both sides.
    Place(*m.Panels.Time, 2, top + 15, w + 4, 17);
    Place(*m.Panels.Date, x, top + 34, w, 17);
    Place(*m.SampLb, x, top + 58, 14, 14);
    // Caption and panel share a row: what the panel is moved right is taken off its width, so all
    // rows end at the same edge.
    Place(*m.Panels.Samples, x + 16, top + 56, w - 16, 17);
    Place(*m.RainLb, x, top + 80, 30, 14);
    Place(*m.Panels.Rain, x + 36, top + 78, w - 36, 17);
    Place(*m.RetLb, x, top + 102, 30, 14);
    Place(*m.Panels.Retrieval, x + 36, top + 100, w - 36, 17);
    const int below = m.Chart->Top() + m.Chart->Height() + 3;
    const int left = m.Chart->Left(), width = m.Chart->Width();
    // Captions are 14 high and panels 17, so a caption sits 2 pixels lower to line up with its
    // panel.
    Place(*m.QualLb, left, below + 2, 46, 14);
    Place(*m.Panels.Quality, left + 48, below, 70, 17);
    Place(*m.ReasLb, left + 124, below + 2, 46, 14);
    // The reason takes the rest of the chart's width: 128 for a chart 300 wide. Below 212 the
    // minimum of 40 applies and the panel reaches past the chart's right edge.
    Place(*m.Panels.Reason, left + 172, below, std::max(40, width - 172), 17);
}

}  // namespace

// Both humidity monitors go through the same layout, so a change in Place_Monitor moves them
// alike. Positions derive from each chart's current bounds, so the charts must be placed before
// this runs.
void Place_Humidity_Monitor_Controls(TForm1& f) {
    Place_Monitor(
        {&f.HPCGB,
         &f.HPMonPB,
         {&f.HPMonTime, &f.HPMonDate, &f.HPMonSamp, &f.HPMonRF, &f.HPMonRet, &f.HPCQual, &f.HPCReas},
         &f.HPCTimeLb,
         &f.HPCSampLb,
         &f.HPCRainLb,
         &f.HPCRetLb,
         &f.HPCQualLB,
         &f.HPCReasLB});
    Place_Monitor(
        {&f.RHPGB,
         &f.RHPMonPB,
         {&f.RHPMonTime, &f.RHPMonDate, &f.RHPMonSamp, &f.RHPMonRF, &f.RHPMonRet, &f.RHPQual, &f.RHPReas},
         &f.RHPTimeLb,
         &f.RHPSampLb,
         &f.RHPRainLb,
         &f.RHPRetLb,
         &f.RHPQualLB,
         &f.RHPReasLB});
}
