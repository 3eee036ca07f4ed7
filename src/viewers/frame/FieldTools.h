// The tools on the chart of a colour-field viewer (the spectral viewers and the boundary-layer
// scan viewer): the zoom rubber band drawn over the paint box, the zoom history and its step
// back, the pick modes of one sample or one channel (elevation) and the pop-up of the pick menu.
// A viewer's form derives from the tool set, which carries the handlers under the names the
// viewers' windows give them; the viewer supplies its window, its redraw and what a pick does.
#pragma once

#include <cstdint>

#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/Menu.h"
#include "viewers/frame/ViewerFrame.h"

namespace viewer {

// The controls of the viewer that the tools work: they belong to the viewer's form.
struct Field_Controls {
    plat::PaintBox& Field;  // the chart, with the cross cursor
    plat::Image& Hidden;    // its picture
    plat::Button& Zoom_Out;
    plat::Button& Select;       // pops up the pick menu
    plat::Button& Time_Series;  // enters channel pick
    plat::PopupMenu& Menu;
    plat::Action& Cursor_Select;  // the menu's sample pick
    plat::Action& Editor_Box;     // the menu's date-and-time entry
};

class Field_Tools {
  public:
    Field_Tools(const Field_Controls& controls, int zoomCapacity);
    virtual ~Field_Tools() = default;
    Field_Tools(const Field_Tools&) = delete;
    Field_Tools& operator=(const Field_Tools&) = delete;

    int ChartShown = 0;  // 1 while a file is drawn: the zoom, the picks and the read-outs work
    Zoom_History Zoom;
    Rubber_Band Band;
    Pick_Mode Pick;
    int ZoomLevel() const { return Zoom.Level(); }

    // Zoom mode: a press starts the rubber band, a move with the left button draws it, the
    // release zooms. In a pick mode a right press leaves the mode and a left press in the field
    // picks, the mode staying on.
    void PBWVLMouseDown(plat::MouseButton button, int x, int y);
    void PBWVLMouseMove(bool leftHeld, int x, int y);
    void PBWVLMouseUp();
    void WVLZBackButClick();     // one step back in the zoom history
    void WVLSelButClick();       // the pick menu at the pointer
    void CursorSelectExecute();  // sample pick
    void ButWVLDispTSClick();    // channel pick
    // The pick and zoom-out buttons with a file shown or not.
    void Enable_Tools(bool shown);

    // The viewer's window and its geometry.
    virtual Chart_Geometry Geometry() const = 0;
    virtual View Window() const = 0;

  protected:
    // Binds the controls' events and fills the pick menu; the viewer's constructor calls it once
    // its controls exist. The viewer binds Editor_Box itself.
    void Bind_Field_Tools();
    virtual void Show_Window(const View& v) = 0;
    virtual void Redraw_Field_And_Axes() = 0;
    virtual Zoom_Rule Field_Zoom_Rule() const = 0;
    // A left click in sample pick at the time t under the pointer; in channel pick at height y.
    virtual void Sample_Picked(std::int32_t t) = 0;
    virtual void Channel_Picked(int y) = 0;
    // The read-outs of a pointer moved over the field in zoom mode with a file shown.
    virtual void Show_Readouts(int /*x*/, int /*y*/) {}

  private:
    Field_Controls controls_;
};

// The contour levels of a colour-field chart: the selected level taken off its list (nothing
// without a selection), and the contour switch turned (the button then names the next step).
void Delete_Selected_Level(plat::ComboBox& list);
void Toggle_Contours(int& on, plat::Button& button);

}  // namespace viewer
