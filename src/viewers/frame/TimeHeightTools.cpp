// The time-height viewers' tools: the rubber band and the zoom history, the altitude read-out,
// the picks of a profile or an altitude, the colour-axis dialog, the contour levels, the data
// filter and the temperature viewers' second profile and radiosonde switch.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/TextFormat.h"
#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "platform/Pointer.h"
#include "shell/TEnterDateTime.h"
#include "shell/TForm1.h"
#include "viewers/charts/TYAxis.h"
#include "viewers/frame/FieldTools.h"
#include "viewers/profiles/LevelSeriesForm.h"
#include "viewers/profiles/SingleProfileFrame.h"
#include "viewers/profiles/TimeHeightViewer.h"

namespace {

constexpr int Text_Display_RS = 49, Text_Color_Axis = 287;

}  // namespace

// ---- Rubber band and zoom

void Time_Height_Viewer::PBTemp1MouseDown(plat::MouseButton button, int x, int y) {
    // In zoom mode (CursorMode 0) a press with whichever button just anchors the rubber band; the
    // view changes on release. In a pick mode the right button ends picking and the left takes a
    // value, but only inside the field and with a chart loaded. CursorSelectMode mirrors
    // Pick.CursorMode, so the two must change together, here and where a mode is entered.
    const viewer::Chart_Geometry g = Geometry();
    if (Pick.CursorMode == 0) {
        Band.Press(g, x, y);
        return;
    }
    if (button == plat::MouseButton::Right) {
        Pick.Leave(PBTemp1);
        CursorSelectMode = 0;
        return;
    }
    if (button != plat::MouseButton::Left || !g.Inside(x, y) || ChartLoaded != 1) return;
    const double metresPerPixel = static_cast<float>(AltMax - AltMin) / static_cast<float>(g.Field_Height());
    if (Pick.CursorMode == 1) {
        Take_Profile(viewer::Time_At(g, Window(), x));
        if (viewer::Single_Profile_Frame* f = Profile_Form()) f->Show();
        Profile_Shown();
    } else {
        // Pixels count downwards and the time strip takes the lowest 30, so H - y - 30 is the
        // height above the field's bottom. With H 330, y 200 and 10 m per pixel that is 100
        // pixels, or 1000 m above AltMin.
        PickedAltitude = AltMin + static_cast<std::int32_t>((g.H - y - 30) * metresPerPixel);
        if (viewer::Level_Series_Form* f = Altitude_Form()) f->Show_From_Viewer();
    }
}

void Time_Height_Viewer::PBTemp1MouseMove(bool leftHeld, int x, int y) {
    const viewer::Chart_Geometry g = Geometry();
    if (Pick.CursorMode != 0) return;
    if (leftHeld) {
        if (Band.Drag(g, leftHeld, x, y)) PBTemp1.Repaint();
        return;
    }
    if (ChartLoaded != 1 || !g.Inside(x, y)) return;
    const double a = AltMin + static_cast<double>(g.H - y - 30) * (AltMax - AltMin) / g.Field_Height();
    TempAlt.SetCaption(Sprintf("%d m", static_cast<int>(a)));
    TempAlt.Repaint();
}

void Time_Height_Viewer::PBTemp1MouseUp() {
    // Release comes before the repaint, because the band draws itself only while a drag is in
    // progress; the repaint then wipes it. A click without a drag returns false and zooms nothing.
    const bool shown = Band.Release();
    PBTemp1.Repaint();
    if (!shown || ChartLoaded != 1) return;
    const viewer::Chart_Geometry g = Geometry();
    const int dx = std::abs(Band.DragX0 - Band.DragX1), dy = std::abs(Band.DragY0 - Band.DragY1);
    const float s =
        static_cast<float>(viewer::Seconds_Between(TimeStart, TimeEnd)) / static_cast<float>(g.Field_Width());
    const float m = static_cast<float>(AltMax - AltMin) / static_cast<float>(g.Field_Height());
    const float dt = static_cast<float>(dx) * s, dh = static_cast<float>(dy) * m;
    // A band of too little height zooms nothing: the window in force stays the window shown.
    // A full history refuses the zoom, so that Zoom Out can still lead back.
    if (dx <= 5 || dy <= 5 || !(dh > Kind.Zoom_Least_Metres) || Zoom.Full()) return;
    viewer::View v = Window();
    if (dt > Kind.Zoom_Least_Seconds) {
        // The offset is worked out in float but added as an integer, since a time in seconds since
        // 2001 is too large for a float to hold to the second. With 6 s per pixel, a band from x
        // 150 to 250 starts 600 s after TimeStart and lasts 600 s. When dt is too short the times
        // stay and only the altitude zooms.
        v.Start = TimeStart +
                  static_cast<std::int32_t>(static_cast<float>(std::min(Band.DragX0, Band.DragX1) - 50) * s);
        v.End = v.Start + static_cast<std::int32_t>(dt);
    }
    // The greater y is the band's lower edge, so it gives the low altitude.
    const auto low = AltMin + static_cast<std::int32_t>(
                                  static_cast<float>(g.H - std::max(Band.DragY0, Band.DragY1) - 30) * m);
    v.Low = static_cast<float>(low);
    v.High = static_cast<float>(low + static_cast<std::int32_t>(dh));
    viewer::Push_View(
        Zoom, v, [this](const viewer::View& w) { return Show_And_Redraw(w); }, TempZBackBut);
}

void Time_Height_Viewer::TempZBackButClick() {
    viewer::Zoom_Back(
        Zoom, ChartLoaded == 1, [this](const viewer::View& v) { return Show_And_Redraw(v); }, TempZBackBut);
}

// Returns the window as it stands after drawing, not the one asked for: the axes may widen or
// reset a window they cannot scale, and the zoom history must hold what is on screen.
viewer::View Time_Height_Viewer::Show_And_Redraw(const viewer::View& v) {
    Show_Window(v);
    Redraw_Chart();
    return Window();
}

// ---- Picks

void Time_Height_Viewer::TempSelButClick() {
    const plat::Point p = plat::PointerPos();
    PopupMenu1.Popup(p.X, p.Y);
}

void Time_Height_Viewer::CursorSelectExecute() {
    Pick.Enter(PBTemp1, 1, static_cast<int>(plat::Cursor::HSplit));
    CursorSelectMode = Pick.CursorMode;
}

void Time_Height_Viewer::ButTPCDispTSClick() {
    Pick.Enter(PBTemp1, 2, static_cast<int>(plat::Cursor::VSplit));
    CursorSelectMode = Pick.CursorMode;
}

void Time_Height_Viewer::EditorBoxExecute() {
    Pick.Leave(PBTemp1);
    CursorSelectMode = 0;
    if (!EnterDateTime) return;
    EnterDateTime->Open_For(Kind.Entry_Code, FileStartTime, FileEndTime, PickedTime, [this](std::int32_t t) {
        Take_Profile(t);
        // The entry shows a hidden window, which then draws; one already shown is redrawn here.
        if (viewer::Single_Profile_Frame* f = Profile_Form(); f && f->Visible()) f->Activate_Graph();
    });
}

// ---- Colour axis

void Time_Height_Viewer::LegendClick() {
    if (!YAxis) return;
    // The dialog gets pointers to the viewer's own ColorMin, ColorMax and AutoColorScale, so this
    // callback has no result to fetch and just redraws from those fields.
    YAxis->Rescale = [this] { RescaleColorAxis.Execute(); };
    YAxis->Open(Chart_Text(Text_Color_Axis, "Color Axis"), Kind.Axis_Format, &ColorMin, &ColorMax,
                &AutoColorScale, Kind.Axis_Lowest, Kind.Axis_Highest, Kind.Axis_Least_Span, Kind.Axis_Code,
                Left() + 100, Top() + 100);
}

void Time_Height_Viewer::RescaleColorAxisExecute() {
    // The field comes first because fill_colorfield may replace too narrow a colour range by
    // defaults; labels drawn before it would show the old limits.
    fill_colorfield();
    draw_Legend_Labels(Colour_Low(), Colour_High());
}

// ---- Contour levels

void Time_Height_Viewer::AddAngButClick() {
    // atof gives 0 for text that is no number, so such an entry is judged by the limits below as
    // level 0.
    const double v = std::atof(AngCB.Text().c_str());
    const bool aboveLow = Kind.Contour_Low_Included ? v >= Kind.Contour_Low : v > Kind.Contour_Low;
    if (!std::isfinite(v) || !aboveLow || !(v <= Kind.Contour_High)) return;
    std::vector<std::string> items = AngCB.Items();
    if (items.size() >= static_cast<std::size_t>(Time_Height_Max_Contours)) return;
    // The list is sorted as text, as the combo box sorts it.
    const std::string item = Sprintf(Kind.Contour_Format, v);
    // Text order puts "100" before "20". upper_bound needs the list to be in that order already,
    // and a level equal to one in the list goes in behind it.
    items.insert(std::upper_bound(items.begin(), items.end(), item), item);
    AngCB.SetItems(items);
}

void Time_Height_Viewer::DelAngButClick() {
    viewer::Delete_Selected_Level(AngCB);
}

void Time_Height_Viewer::Button2Click() {
    fill_colorfield();
    draw_Time_Axis(TimeStart, TimeEnd);
}

void Time_Height_Viewer::Button3Click() {
    viewer::Toggle_Contours(ContoursOn, Button3);
    fill_colorfield();
    draw_Time_Axis(TimeStart, TimeEnd);
}

void Time_Height_Viewer::TempFilterClick() {
    // The leading :: reaches the global filter dialog; plain Filter in this class is the viewer's
    // own filter setting.
    if (!::Filter) return;
    ::Filter->Open_For(Kind.Filter_Code, FilterSourceName);
}

// ---- Second profile and radiosonde overlay

void Time_Height_Viewer::Temp2LoadButClick() {
    std::string path;
    if (!viewer::Choose_Data_File(OpenTPCFile,
                                  viewer::Load_Title(viewer::Format_Or(
                                      Kind.Caption_Format, FormatText(150, Kind.Caption_Fallback))),
                                  path))
        return;
    SecondFileName = path;
    TPCFile2Name.SetCaption(viewer::Short_File_Name(path));
    SecondProfileOn = 1;
    Prof2OnOff.SetEnabled(true);
}

void Time_Height_Viewer::Prof2OnOffClick() {
    SecondProfileOn = 0;
    Prof2OnOff.SetEnabled(false);
    TPCFile2Name.SetCaption("");
}

void Time_Height_Viewer::DispRadDataButClick() {
    // RSShown is added to the text number: 0 takes text 49, which offers to show the data, and 1
    // takes text 50, which offers to hide them.
    RSShown = RSShown == 0 ? 1 : 0;
    DispRadDataBut.SetCaption(
        Chart_Text(Text_Display_RS + RSShown, RSShown == 0 ? "Display RS Data" : "Hide RS Data"));
}
