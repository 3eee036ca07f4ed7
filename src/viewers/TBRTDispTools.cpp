// The brightness-temperature chart viewer's tools: the rubber band and the zoom history, the
// read-outs under the pointer, the picks of a sample or a channel, the colour-axis dialog, the
// contour levels and the elevation-line switch.
#include <cmath>
#include <cstdlib>

#include "live/ChartFrame.h"
#include "platform/Application.h"
#include "platform/Pointer.h"
#include "shell/TEnterDateTime.h"
#include "shell/TextFormat.h"
#include "viewers/TBRTDisp.h"
#include "viewers/TBRTSingle1.h"
#include "viewers/TBRTSingle2.h"
#include "viewers/TYAxis.h"

namespace {

constexpr int Text_On = 30, Text_Off = 31, Text_Blank = 47, Text_Show = 48, Text_Color_Axis = 287;

}  // namespace

// ---- Rubber band and zoom

void TBRTDisp::PBWVLMouseDown(plat::MouseButton button, int x, int y) {
    const viewer::Chart_Geometry g = Geometry();
    if (Pick.CursorMode == 0) {
        Band.Press(g, x, y);
        return;
    }
    if (button == plat::MouseButton::Right) {
        Pick.Leave(PBWVL);
        return;
    }
    if (button != plat::MouseButton::Left || !g.Inside(x, y) || ChartShown != 1) return;
    if (Pick.CursorMode == 1) {
        SelectedTime = viewer::Time_At(g, Window(), x);
        get_Bt_Array(SelectedTime, SampleBT.data(), SisterBT.data());
        if (BRTSingle1) BRTSingle1->Show_From_Viewer();
    } else {
        SelectedFrequency = static_cast<float>(viewer::Axis_Value_At(g, Window(), y));
        if (BRTSingle2) BRTSingle2->Show_From_Viewer();
    }
}

void TBRTDisp::PBWVLMouseMove(bool leftHeld, int x, int y) {
    const viewer::Chart_Geometry g = Geometry();
    if (Pick.CursorMode != 0) return;
    if (leftHeld) {
        if (Band.Drag(g, leftHeld, x, y)) PBWVL.Repaint();
        return;
    }
    if (ChartShown != 1 || !g.Inside(x, y)) return;
    WVLFreq.SetCaption(Sprintf("%5.2f GHz", viewer::Axis_Value_At(g, Window(), y)));
    WVLAng.SetCaption(Sprintf(" %4.1f\xC2\xB0", (g.H - y - 30) / (g.Field_Height() * 0.01)));
    WVLFreq.Repaint();
    WVLAng.Repaint();
}

void TBRTDisp::PBWVLMouseUp() {
    const bool shown = Band.Release();
    PBWVL.Repaint();
    if (!shown || ChartShown != 1) return;
    viewer::Zoom_Rule rule;  // wider than 5 px, taller than 2 px, over 20 s, over 0.2 GHz
    rule.Keep_Second_Axis = SingleChannel == 1;
    const std::optional<viewer::View> w = viewer::Zoom_Window(Window(), Band, Geometry(), rule);
    // A full history refuses the zoom: the view stays where Zoom Out can still lead back.
    if (!w || Zoom.Full()) return;
    {
        viewer::Busy_Cursor busy;
        Show_Window(*w);
        Redraw_Field_And_Axes();
    }
    Zoom.Push(Window());
    WVLZBackBut.SetEnabled(true);
}

void TBRTDisp::WVLZBackButClick() {
    if (ChartShown != 1) return;
    const std::optional<viewer::View> v = Zoom.Back();
    if (!v) return;
    WVLZBackBut.SetEnabled(Zoom.Level() > 0);
    viewer::Busy_Cursor busy;
    Show_Window(*v);
    Redraw_Field_And_Axes();
}

// ---- Picks

void TBRTDisp::WVLSelButClick() {
    const plat::Point p = plat::PointerPos();
    PopupMenu1.Popup(p.X, p.Y);
}

void TBRTDisp::CursorSelectExecute() {
    Pick.Enter(PBWVL, 1, static_cast<int>(plat::Cursor::HSplit));
}

void TBRTDisp::ButWVLDispTSClick() {
    Pick.Enter(PBWVL, 2, static_cast<int>(plat::Cursor::VSplit));
}

void TBRTDisp::EditorBoxExecute() {
    Pick.Leave(PBWVL);
    if (!EnterDateTime) return;
    EnterDateTime->StartTime = FileStartTime;
    EnterDateTime->EndTime = FileEndTime;
    EnterDateTime->EntryTime = SelectedTime;
    EnterDateTime->Caller = Requester_Entry;
    // The entry shows the profile window itself once the sample is read.
    EnterDateTime->Deliver[Requester_Entry] = [this](std::int32_t t) {
        SelectedTime = t;
        get_Bt_Array(t, SampleBT.data(), SisterBT.data());
        // The entry shows a hidden window, which then draws; one already shown is redrawn here.
        if (BRTSingle1 && BRTSingle1->Visible()) BRTSingle1->FormActivate();
    };
    EnterDateTime->ShowForm();
}

// ---- Colour axis

void TBRTDisp::WVLLegendClick() {
    if (!YAxis) return;
    YAxis->Rescale = [this] { RescaleColorAxis.Execute(); };
    YAxis->Open(Chart_Text(Text_Color_Axis, "Color Axis"), " %5.1f K", &ColorScaleMin, &ColorScaleMax,
                &AutoColorScale, 0.0f, 400.0f, 5.0f, Requester_Axis, Left() + 100, Top() + 100);
}

void TBRTDisp::RescaleColorAxisExecute() {
    fill_colorfield();
    draw_Color_Scale(AutoColorScale == 1 ? FileMinValue : ColorScaleMin,
                     AutoColorScale == 1 ? FileMaxValue : ColorScaleMax);
}

// ---- Contour levels and the elevation line

void TBRTDisp::AddAngButClick() {
    const double level = std::strtod(AngCB.Text().c_str(), nullptr);
    if (!(level > 0.0) || !std::isfinite(level)) return;
    // Sorted as text: the padded format keeps text order equal to number order below 1000 K.
    const std::string item = Sprintf(" %5.1f K", level);
    std::vector<std::string> items = AngCB.Items();
    items.insert(std::upper_bound(items.begin(), items.end(), item), item);
    AngCB.SetItems(items);
}

void TBRTDisp::DelAngButClick() {
    const int i = AngCB.ItemIndex();
    if (AngCB.ItemCount() == 0 || i < 0) return;
    std::vector<std::string> items = AngCB.Items();
    items.erase(items.begin() + i);
    AngCB.SetItems(items);
}

void TBRTDisp::Button2Click() {
    fill_colorfield();
    draw_Time_Axis(WindowStartTime, WindowEndTime);
}

void TBRTDisp::Button3Click() {
    ShowContours = ShowContours == 0 ? 1 : 0;
    Button3.SetCaption(ShowContours == 0 ? Chart_Text(Text_On, "ON") : Chart_Text(Text_Off, "OFF"));
    fill_colorfield();
    draw_Time_Axis(WindowStartTime, WindowEndTime);
}

void TBRTDisp::BlankShowClick() {
    BlankAngle = BlankAngle == 0 ? 1 : 0;
    BlankShow.SetCaption(BlankAngle == 0 ? Chart_Text(Text_Blank, "Blank Angle")
                                         : Chart_Text(Text_Show, "Show Angle"));
    if (ChartShown != 1) return;
    fill_colorfield();
    draw_Time_Axis(WindowStartTime, WindowEndTime);
}
