// The humidity viewer's mouse: the rubber-band zoom and its history, the altitude read-out, the
// picks of a profile (by click or by date and time) and of an altitude, the copy of one profile
// out of the displayed file, and the controls that only feed the single-profile window (second
// profile file, radiosonde import and display, radiosonde matching).
#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "filemgmt/radiosonde/TRS.h"
#include "files/Files.h"
#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "platform/Pointer.h"
#include "shell/TEnterDateTime.h"
#include "viewers/profiles/ProfileViewerParts.h"
#include "viewers/profiles/THPCDisp.h"
#include "viewers/profiles/THPCSingle1.h"
#include "viewers/profiles/THPCSingle2.h"

namespace {

constexpr int Text_Display_RS = 49;
constexpr int Entry_Caller = 3;
constexpr const char* Context_Profile = "HPCDispWin --> THPCDisp::get_Temp_Array";

}  // namespace

// ---- One profile

void THPCDisp::get_Temp_Array(std::int32_t time, float* buffer) {
    if (!buffer || LevelCount < 1 || LevelCount > HPC_Max_Levels || SampleCount < 1) return;
    if (!FileStore.safe_exists(Context_Profile, DisplayFileName)) return;
    viewer::Read_Values_At(Context_Profile, DisplayFileName, Block_Geometry(), SampleCount, time, LevelCount,
                           buffer);
}

// ---- Zoom and read-out

void THPCDisp::PBHumMouseDown(plat::MouseButton button, int x, int y) {
    const viewer::Chart_Geometry g = Geometry();
    if (MouseMode == 0) {
        if (button == plat::MouseButton::Left) Band.Press(g, x, y);
        return;
    }
    if (button == plat::MouseButton::Right) {
        Pick.Leave(PBHum);
        MouseMode = 0;
        return;
    }
    if (button != plat::MouseButton::Left || FileLoaded != 1 || !g.Inside(x, y)) return;
    if (MouseMode == 1) {
        SelectedTime = viewer::Time_At(g, Window(), x);
        if (HPCSingle1) get_Temp_Array(SelectedTime, HPCSingle1->HPC_Profile);
        if (HPCSingle1) HPCSingle1->Show();
    } else {
        const double perPixel = static_cast<double>(ValMax - ValMin) / g.Field_Height();
        SelectedAltitude = ValMin + static_cast<std::int32_t>(std::trunc((g.H - y - 30) * perPixel));
        if (HPCSingle2) HPCSingle2->Show_From_Viewer();
    }
}

void THPCDisp::PBHumMouseMove(bool leftHeld, int x, int y) {
    if (MouseMode != 0) return;
    const viewer::Chart_Geometry g = Geometry();
    if (leftHeld) {
        if (Band.Drag(g, true, x, y)) PBHum.Repaint();
        return;
    }
    if (FileLoaded != 1 || !g.Inside(x, y)) return;
    const double a = (g.H - y - 30) / (g.Field_Height() / static_cast<double>(ValMax - ValMin)) + ValMin;
    HumAlt.SetCaption(Sprintf("%d m", static_cast<int>(std::trunc(a))));
    HumAlt.Repaint();
}

void THPCDisp::PBHumMouseUp() {
    if (MouseMode != 0) return;
    const bool shown = Band.Release();
    PBHum.Repaint();
    if (!shown || FileLoaded != 1) return;
    const viewer::Chart_Geometry g = Geometry();
    viewer::Zoom_Rule rule;
    rule.Least_Seconds = 200;
    rule.Least_Span = 500;
    // A band of 500 m or less zooms nothing, also not the time: the chart and the view agree.
    const std::optional<viewer::View> w = viewer::Zoom_Window(Window(), Band, g, rule);
    if (!w || Zoom.Full()) return;
    const double perPixel = static_cast<double>(ValMax - ValMin) / g.Field_Height();
    const double dz = std::abs(Band.DragY0 - Band.DragY1) * perPixel;
    {
        viewer::Busy_Cursor busy;
        TimeStart = w->Start;
        TimeEnd = w->End;
        ValMin +=
            static_cast<std::int32_t>(std::trunc((g.H - std::max(Band.DragY0, Band.DragY1) - 30) * perPixel));
        ValMax = ValMin + static_cast<std::int32_t>(std::trunc(dz));
        Redraw_Field_And_Axes();
    }
    Zoom.Push(Window());
    HumZBackBut.SetEnabled(true);
}

void THPCDisp::HumZBackButClick() {
    viewer::Zoom_Back(
        Zoom, FileLoaded == 1,
        [this](const viewer::View& v) {
            Show_View(v);
            Redraw_Field_And_Axes();
            return Window();
        },
        HumZBackBut);
}

// ---- Pick modes

void THPCDisp::HumSelButClick() {
    const plat::Point p = plat::PointerPos();
    PopupMenu1.Popup(p.X, p.Y);
}

void THPCDisp::CursorSelectExecute() {
    Pick.Enter(PBHum, 1, static_cast<int>(plat::Cursor::HSplit));
    MouseMode = 1;
}

void THPCDisp::ButHPCDispTSClick() {
    Pick.Enter(PBHum, 2, static_cast<int>(plat::Cursor::VSplit));
    MouseMode = 2;
}

void THPCDisp::EditorBoxExecute() {
    Pick.Leave(PBHum);
    MouseMode = 0;
    if (!EnterDateTime) return;
    EnterDateTime->Open_For(Entry_Caller, FileTimeStart, FileTimeEnd, SelectedTime, [this](std::int32_t t) {
        SelectedTime = t;
        if (HPCSingle1) get_Temp_Array(t, HPCSingle1->HPC_Profile);
        // The entry shows a hidden window, which then draws; one already shown is redrawn here.
        if (HPCSingle1 && HPCSingle1->Visible()) HPCSingle1->Activate_Graph();
    });
}

// ---- The single-profile window's extras

void THPCDisp::Temp2LoadButClick() {
    std::string path;
    const FormatText format = viewer::Format_Or(24, FormatText(150, "Absolute Humidity Profiles  <%s>"));
    if (!viewer::Choose_Data_File(OpenHPCFile, viewer::Load_Title(format), path)) return;
    SecondFileName = path;
    const std::size_t slash = path.find_last_of("\\/");
    TPCFile2Name.SetCaption(path.substr(slash == std::string::npos ? 0 : slash + 1, 100));
    SecondProfileOn = 1;
    Prof2OnOff.SetEnabled(true);
    // The profile window names the second curve while one is chosen.
    if (HPCSingle1) HPCSingle1->Label6.Show();
}

void THPCDisp::Prof2OnOffClick() {
    SecondProfileOn = 0;
    Prof2OnOff.SetEnabled(false);
    TPCFile2Name.SetCaption("");
    if (HPCSingle1) HPCSingle1->Label6.Hide();
}

void THPCDisp::Button1Click() {
    if (!RS) return;
    RS->TargetViewer = 3;
    RS->ShowForm();
}

void THPCDisp::DispRadDataButClick() {
    ShowRSData = 1 - ShowRSData;
    DispRadDataBut.SetCaption(
        Chart_Text(Text_Display_RS + ShowRSData, ShowRSData == 1 ? "Hide RS Data" : "Display RS Data"));
}

void THPCDisp::FormDblClick() {
    RSMatch = static_cast<std::uint8_t>(1 - RSMatch);
    RSMatchMarker.SetVisible(RSMatch == 1);
}
