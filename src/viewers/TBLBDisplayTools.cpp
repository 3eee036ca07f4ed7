// The boundary-layer scan chart viewer's tools: the rubber band and the zoom history, and the
// picks of one scan or one elevation for the companion windows.
#include <cmath>

#include "platform/Application.h"
#include "platform/Pointer.h"
#include "shell/TEnterDateTime.h"
#include "viewers/TBLBDisplay.h"
#include "viewers/TBLBSingle1.h"
#include "viewers/TBLBSingle2.h"

namespace {

// Wider and taller than 5 pixels; a band of 200 s or less keeps the time window, one of 0.2
// degree or less zooms nothing; degrees per pixel from the whole-degree ends of the window.
viewer::Zoom_Rule Elevation_Zoom() {
    viewer::Zoom_Rule r;
    r.Least_Width = 5;
    r.Least_Height = 5;
    r.Least_Seconds = 200;
    r.Least_Span = 0.2;
    r.Whole_Units = true;
    return r;
}

}  // namespace

// ---- Rubber band and zoom

void TBLBDisplay::PBWVLMouseDown(plat::MouseButton button, int x, int y) {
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
        get_Bt_Array(SelectedTime, SampleBT.data());
        if (BLBSingle1) BLBSingle1->Show_From_Viewer();
    } else {
        // Picked on the scale of the window's whole-degree ends.
        const viewer::View whole{WindowStartTime, WindowEndTime, std::trunc(ElevLow), std::trunc(ElevHigh)};
        SelectedElevation = static_cast<float>(viewer::Axis_Value_At(g, whole, y));
        if (BLBSingle2) BLBSingle2->Show_From_Viewer();
    }
}

void TBLBDisplay::PBWVLMouseMove(bool leftHeld, int x, int y) {
    // Only the rubber band follows the pointer: this chart has no read-out of its own.
    if (Pick.CursorMode != 0 || !leftHeld) return;
    if (Band.Drag(Geometry(), leftHeld, x, y)) PBWVL.Repaint();
}

void TBLBDisplay::PBWVLMouseUp() {
    if (Pick.CursorMode != 0) return;
    const bool shown = Band.Release();
    PBWVL.Repaint();
    if (!shown || ChartShown != 1) return;
    const std::optional<viewer::View> w = viewer::Zoom_Window(Window(), Band, Geometry(), Elevation_Zoom());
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

void TBLBDisplay::WVLZBackButClick() {
    if (ChartShown == 0) return;
    const std::optional<viewer::View> v = Zoom.Back();
    if (!v) return;
    WVLZBackBut.SetEnabled(Zoom.Level() > 0);
    viewer::Busy_Cursor busy;
    Show_Window(*v);
    Redraw_Field_And_Axes();
}

// ---- Picks

void TBLBDisplay::WVLSelButClick() {
    const plat::Point p = plat::PointerPos();
    PopupMenu1.Popup(p.X, p.Y);
}

void TBLBDisplay::CursorSelectExecute() {
    Pick.Enter(PBWVL, 1, static_cast<int>(plat::Cursor::HSplit));
}

void TBLBDisplay::ButWVLDispTSClick() {
    Pick.Enter(PBWVL, 2, static_cast<int>(plat::Cursor::VSplit));
}

void TBLBDisplay::EditorBoxExecute() {
    Pick.Leave(PBWVL);
    if (!EnterDateTime) return;
    // The entry shows the profile window itself once the scan is read.
    EnterDateTime->Open_For(Requester_Entry, FileStartTime, FileEndTime, SelectedTime,
                            [this](std::int32_t t) {
                                SelectedTime = t;
                                get_Bt_Array(t, SampleBT.data());
                                // The entry shows a hidden window, which then draws; one already
                                // shown is redrawn here.
                                if (BLBSingle1 && BLBSingle1->Visible()) BLBSingle1->FormActivate();
                            });
}
