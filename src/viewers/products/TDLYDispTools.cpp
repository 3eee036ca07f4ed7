// The attenuation viewer's mouse: the rubber-band zoom and its history, the frequency and
// elevation read-out, the frequency pick for the time-series window; the elevation-trace switch
// and the colour axis.
#include <cmath>

#include "base/TextFormat.h"
#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "viewers/charts/TYAxis.h"
#include "viewers/products/TATNSingle2.h"
#include "viewers/products/TDLYDisp.h"

namespace {

constexpr int Text_Blank = 47, Text_Show = 48, Text_Color_Axis = 287;
constexpr std::int32_t Colour_Axis_Selector = 11;

}  // namespace

// ---- Zoom and read-out

void TDLYDisp::PBWVLMouseDown(plat::MouseButton button, int x, int y) {
    const viewer::Chart_Geometry g = Geometry();
    if (MouseMode == 0) {
        Band.Press(g, x, y);
        return;
    }
    if (button == plat::MouseButton::Right) {
        Pick.Leave(PBWVL);
        MouseMode = 0;
        return;
    }
    if (button != plat::MouseButton::Left || FileLoaded != 1 || MouseMode != 2 || !g.Inside(x, y)) return;
    SelectedFreq = static_cast<float>(viewer::Axis_Value_At(g, Window(), y));
    if (ATNSingle2) ATNSingle2->Show_From_Viewer();
}

void TDLYDisp::PBWVLMouseMove(bool leftHeld, int x, int y) {
    if (MouseMode != 0) return;
    const viewer::Chart_Geometry g = Geometry();
    if (leftHeld) {
        if (Band.Drag(g, true, x, y)) PBWVL.Repaint();
        return;
    }
    if (FileLoaded != 1 || !g.Inside(x, y)) return;
    ATNFreq.SetCaption(Sprintf("%5.2f GHz", viewer::Axis_Value_At(g, Window(), y)));
    // The pointer's height on the elevation scale, not a recorded angle.
    ATNAng.SetCaption(Sprintf(" %4.1f\xC2\xB0", (g.H - y - 30) / (g.Field_Height() * 0.01)));
    viewer::Show_Pointer_Time(ATNTime, ATNDate, viewer::Time_At(g, Window(), x));
    for (plat::Panel* p : {&ATNFreq, &ATNAng, &ATNTime, &ATNDate}) p->Repaint();
}

void TDLYDisp::PBWVLMouseUp() {
    if (MouseMode != 0) return;
    const bool shown = Band.Release();
    PBWVL.Repaint();
    if (!shown || FileLoaded != 1) return;
    viewer::Zoom_Rule rule;  // wider than 5 px, taller than 2 px, over 20 s, over 0.2 GHz
    rule.Keep_Second_Axis = SingleChannel == 1;
    const std::optional<viewer::View> w = viewer::Zoom_Window(Window(), Band, Geometry(), rule);
    // A full history refuses the zoom: the view stays where Zoom Out can still lead back.
    if (!w || Zoom.Full()) return;
    {
        viewer::Busy_Cursor busy;
        Show_View(*w);
        Redraw_Field_And_Axes();
    }
    Zoom.Push(Window());
    ATNZBackBut.SetEnabled(true);
}

void TDLYDisp::ATNZBackButClick() {
    if (FileLoaded != 1) return;
    const std::optional<viewer::View> v = Zoom.Back();
    if (!v) return;
    ATNZBackBut.SetEnabled(Zoom.Level() > 0);
    viewer::Busy_Cursor busy;
    Show_View(*v);
    Redraw_Field_And_Axes();
}

// ---- Frequency pick and the elevation trace

void TDLYDisp::Button1Click() {
    if (MouseMode != 0) return;
    Pick.Enter(PBWVL, 2, static_cast<int>(plat::Cursor::VSplit));
    MouseMode = 2;
}

void TDLYDisp::BlankShowClick() {
    BlankAngle = BlankAngle == 0 ? 1 : 0;
    BlankShow.SetCaption(BlankAngle == 0 ? Chart_Text(Text_Blank, "Blank Angle")
                                         : Chart_Text(Text_Show, "Show Angle"));
    if (FileLoaded != 1) return;
    fill_colorfield();
    draw_Time_Axis(TimeStart, TimeEnd);
}

// ---- Colour axis

void TDLYDisp::WVLLegendClick() {
    if (!YAxis) return;
    YAxis->Rescale = [this] { RescaleColorAxis.Execute(); };
    YAxis->Open(Chart_Text(Text_Color_Axis, "Color Axis"), " %6.2f dB", &UserColorMin, &UserColorMax,
                &AutoColorAxis, 0.0f, 100.0f, 0.2f, Colour_Axis_Selector, YAxis->Left(), YAxis->Top());
}

void TDLYDisp::RescaleColorAxisExecute() {
    fill_colorfield();
    draw_Color_Legend(Range_Min(), Range_Max());
}
