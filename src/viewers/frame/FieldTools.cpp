/*
 * Turns pointer and button events on a colour field into zooms, steps back and picks.
 * Pick.CursorMode routes a press: 0 hands it to the rubber band, 1 picks a time, another value
 * picks a height. On release the band becomes a window, which the viewer takes through Show_Window
 * and redraws before it goes on the zoom history. ChartShown must be 1 for a zoom, pick or
 * read-out to go through.
 */
#include "viewers/frame/FieldTools.h"

#include <string>
#include <vector>

#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "platform/Pointer.h"

namespace viewer {

Field_Tools::Field_Tools(const Field_Controls& controls, int zoomCapacity)
    : Zoom(zoomCapacity), controls_(controls) {}

// The handlers keep this, so the tool set must stay alive as long as the controls can raise
// events.
void Field_Tools::Bind_Field_Tools() {
    Field_Controls& c = controls_;
    c.Field.SetCursor(static_cast<int>(plat::Cursor::Cross));
    // The band is drawn on the box and not into the hidden picture, so a repaint is enough to move
    // or wipe it.
    c.Field.OnPaint = [this] {
        plat::PaintBox& box = controls_.Field;
        box.Canvas().CopyFrom(0, 0, controls_.Hidden.Canvas(), {0, 0, box.Width(), box.Height()});
        Band.Draw(box.Canvas());
    };
    c.Field.OnMouseDown = [this](plat::MouseButton b, plat::ShiftState, int x, int y) {
        PBWVLMouseDown(b, x, y);
    };
    c.Field.OnMouseMove = [this](plat::ShiftState s, int x, int y) { PBWVLMouseMove(s.Left, x, y); };
    c.Field.OnMouseUp = [this](plat::MouseButton, plat::ShiftState, int, int) { PBWVLMouseUp(); };
    c.Zoom_Out.OnClick = [this] { WVLZBackButClick(); };
    c.Select.OnClick = [this] { WVLSelButClick(); };
    c.Time_Series.OnClick = [this] { ButWVLDispTSClick(); };
    c.Cursor_Select.OnExecute = [this] { CursorSelectExecute(); };
    c.Cursor_Select.SetCaption("Select by Cursor");
    c.Editor_Box.SetCaption("Enter &Date/Time");
    c.Menu.Items().Add(c.Cursor_Select, "", "Cursor1");
    c.Menu.Items().Add(c.Editor_Box, "", "Enter1");
}

void Field_Tools::Enable_Tools(bool shown) {
    controls_.Time_Series.SetEnabled(shown);
    controls_.Select.SetEnabled(shown);
    controls_.Zoom_Out.SetEnabled(shown && Zoom.Level() > 0);
}

// ---- Rubber band and zoom

void Field_Tools::PBWVLMouseDown(plat::MouseButton button, int x, int y) {
    const Chart_Geometry g = Geometry();
    if (Pick.CursorMode == 0) {
        Band.Press(g, x, y);
        return;
    }
    // Tested before the field and file checks, so a right press leaves the mode anywhere on the
    // box.
    if (button == plat::MouseButton::Right) {
        Pick.Leave(controls_.Field);
        return;
    }
    if (button != plat::MouseButton::Left || !g.Inside(x, y) || ChartShown != 1) return;
    if (Pick.CursorMode == 1)
        Sample_Picked(Time_At(g, Window(), x));
    else
        Channel_Picked(y);
}

void Field_Tools::PBWVLMouseMove(bool leftHeld, int x, int y) {
    if (Pick.CursorMode != 0) return;
    const Chart_Geometry g = Geometry();
    if (leftHeld) {
        if (Band.Drag(g, leftHeld, x, y)) controls_.Field.Repaint();
        return;
    }
    if (ChartShown != 1 || !g.Inside(x, y)) return;
    Show_Readouts(x, y);
}

void Field_Tools::PBWVLMouseUp() {
    const bool shown = Band.Release();
    // Comes before the checks, so the box is painted afresh even when no zoom follows.
    controls_.Field.Repaint();
    if (!shown || ChartShown != 1) return;
    const std::optional<View> w = Zoom_Window(Window(), Band, Geometry(), Field_Zoom_Rule());
    // A full history refuses the zoom: the view stays where Zoom Out can still lead back.
    if (!w || Zoom.Full()) return;
    {
        Busy_Cursor busy;
        Show_Window(*w);
        Redraw_Field_And_Axes();
    }
    // Asks the viewer again instead of pushing w: the history then holds the window as it stands
    // after the redraw.
    Zoom.Push(Window());
    controls_.Zoom_Out.SetEnabled(true);
}

void Field_Tools::WVLZBackButClick() {
    if (ChartShown != 1) return;
    const std::optional<View> v = Zoom.Back();
    if (!v) return;
    // The level is read after the step, so the button goes off with the step that reaches 0.
    controls_.Zoom_Out.SetEnabled(Zoom.Level() > 0);
    Busy_Cursor busy;
    Show_Window(*v);
    Redraw_Field_And_Axes();
}

// ---- Picks

void Field_Tools::WVLSelButClick() {
    const plat::Point p = plat::PointerPos();
    controls_.Menu.Popup(p.X, p.Y);
}

void Field_Tools::CursorSelectExecute() {
    Pick.Enter(controls_.Field, 1, static_cast<int>(plat::Cursor::HSplit));
}

void Field_Tools::ButWVLDispTSClick() {
    Pick.Enter(controls_.Field, 2, static_cast<int>(plat::Cursor::VSplit));
}

void Delete_Selected_Level(plat::ComboBox& list) {
    const int i = list.ItemIndex();
    if (i < 0 || i >= list.ItemCount()) return;
    std::vector<std::string> items = list.Items();
    // The later entries move up: taking index 1 from three levels leaves the first and the third.
    items.erase(items.begin() + i);
    list.SetItems(items);
}

void Toggle_Contours(int& on, plat::Button& button) {
    constexpr int Text_On = 30, Text_Off = 31;
    // From 0 the switch goes to 1 and the caption to text 31 (OFF); any other value goes to 0 and
    // text 30 (ON).
    on = on == 0 ? 1 : 0;
    button.SetCaption(on == 1 ? Chart_Text(Text_Off, "OFF") : Chart_Text(Text_On, "ON"));
}

}  // namespace viewer
