// The spectral chart viewers' tools: their zoom thresholds, the read-outs under the pointer, what a
// picked sample or channel shows (the mouse, the zoom history and the pick modes are the frame's
// tool set, viewers/FieldTools.h), the colour-axis dialog, the contour levels and the
// elevation-line switch.
#include <cmath>
#include <cstdlib>

#include "base/TextFormat.h"
#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "shell/TEnterDateTime.h"
#include "viewers/charts/TYAxis.h"
#include "viewers/spectral/SpectralChartViewer.h"

namespace {

constexpr int Text_Blank = 47, Text_Show = 48, Text_Color_Axis = 287;

}  // namespace

// ---- Zoom and read-outs

namespace {

// Showing a companion already on the screen only raises it: the new pick must redraw it.
void Show_Companion(plat::Form* f) {
    if (!f) return;
    const bool shown = f->Visible();
    f->ShowForm();
    if (shown && f->OnActivate) f->OnActivate();
}

}  // namespace

viewer::Zoom_Rule Spectral_Chart_Viewer::Field_Zoom_Rule() const {
    viewer::Zoom_Rule rule;  // wider than 5 px, over 20 s, over 0.2 GHz
    rule.Least_Height = Kind.Least_Zoom_Height;
    rule.Keep_Second_Axis = SingleChannel == 1;
    return rule;
}

void Spectral_Chart_Viewer::Show_Readouts(int /*x*/, int y) {
    const viewer::Chart_Geometry g = Geometry();
    WVLFreq.SetCaption(Sprintf("%5.2f GHz", viewer::Axis_Value_At(g, Window(), y)));
    WVLAng.SetCaption(Sprintf(" %4.1f\xC2\xB0", (g.H - y - 30) / (g.Field_Height() * 0.01)));
    WVLFreq.Repaint();
    WVLAng.Repaint();
}

// ---- Picks

void Spectral_Chart_Viewer::Sample_Picked(std::int32_t t) {
    Take_Sample(t);
    Show_Companion(Sample_Form());
    Mouse_Sample_Shown();
}

void Spectral_Chart_Viewer::Channel_Picked(int y) {
    SelectedFrequency = static_cast<float>(viewer::Axis_Value_At(Geometry(), Window(), y));
    Show_Companion(Channel_Form());
}

void Spectral_Chart_Viewer::EditorBoxExecute() {
    Pick.Leave(PBWVL);
    if (!EnterDateTime) return;
    // The entry shows the profile window itself once the sample is read.
    EnterDateTime->Open_For(Kind.Requester_Entry, FileStartTime, FileEndTime, SelectedTime,
                            [this](std::int32_t t) {
                                Take_Sample(t);
                                // The entry shows a hidden window, which then draws; one already shown is
                                // redrawn here.
                                if (plat::Form* f = Sample_Form(); f && f->Visible() && f->OnActivate)
                                    f->OnActivate();
                            });
}

// ---- Colour axis

void Spectral_Chart_Viewer::WVLLegendClick() {
    if (!YAxis || Kind.Requester_Axis == 0) return;
    YAxis->Rescale = [this] { RescaleColorAxis.Execute(); };
    YAxis->Open(Chart_Text(Text_Color_Axis, "Color Axis"), " %5.1f K", &ColorScaleMin, &ColorScaleMax,
                &AutoColorScale, 0.0f, 400.0f, 5.0f, Kind.Requester_Axis, Left() + 100, Top() + 100);
}

void Spectral_Chart_Viewer::RescaleColorAxisExecute() {
    fill_colorfield();
    draw_Color_Scale(Legend_Low(), Legend_High());
}

// ---- Contour levels and the elevation line

void Spectral_Chart_Viewer::AddAngButClick() {
    const double level = std::strtod(AngCB.Text().c_str(), nullptr);
    if (!(level > 0.0) || !std::isfinite(level)) return;
    // Sorted as text: the padded format keeps text order equal to number order below 1000 K.
    const std::string item = Sprintf(" %5.1f K", level);
    std::vector<std::string> items = AngCB.Items();
    items.insert(std::upper_bound(items.begin(), items.end(), item), item);
    AngCB.SetItems(items);
}

void Spectral_Chart_Viewer::DelAngButClick() {
    viewer::Delete_Selected_Level(AngCB);
}

void Spectral_Chart_Viewer::Button2Click() {
    fill_colorfield([this] { draw_Time_Axis(WindowStartTime, WindowEndTime); });
}

void Spectral_Chart_Viewer::Button3Click() {
    viewer::Toggle_Contours(ShowContours, Button3);
    fill_colorfield([this] { draw_Time_Axis(WindowStartTime, WindowEndTime); });
}

void Spectral_Chart_Viewer::BlankShowClick() {
    BlankAngle = BlankAngle == 0 ? 1 : 0;
    BlankShow.SetCaption(BlankAngle == 0 ? Chart_Text(Text_Blank, "Blank Angle")
                                         : Chart_Text(Text_Show, "Show Angle"));
    if (ChartShown != 1) return;
    fill_colorfield([this] { draw_Time_Axis(WindowStartTime, WindowEndTime); });
}
