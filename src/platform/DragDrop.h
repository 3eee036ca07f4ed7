// Drag and drop between the controls of the program's windows. A control takes part through
// handlers: one that runs when a drag starts from it, one that tells whether it accepts what is
// dragged over it, and one that takes a drop. A control in automatic drag mode starts a drag when
// the left mouse button is pressed on it and the mouse moves; the drop goes to the control under
// the mouse when the button is released. Drag also runs the same steps from code.
#pragma once

#include <functional>

namespace plat {

class Control;
class Form;
class ListBox;

// The cursors of a drag, chosen by the start handler.
enum class DragCursor { None, NoDrop, Drag, MultiDrag };

namespace dragdrop {

// Automatic drag mode: the mouse starts drags from the control.
void SetAutomatic(Control* control, bool on);
void OnStartDrag(Control* control, std::function<void()> handler);
// Returns whether a drop of the source at (x, y) of the control would be taken.
void OnDragOver(Control* control, std::function<bool(Control* source, int x, int y)> handler);
void OnDragDrop(Control* control, std::function<void(Control* source, int x, int y)> handler);
// Forgets every handler of a control (done when it is destroyed).
void Forget(Control* control);

// Drags the source onto the target at the point (x, y) of the target: the start handler of the
// source, then the target's over handler and, when it accepts, its drop handler. True when the
// drop was taken.
bool Drag(Control* source, Control* target, int x, int y);

void SetCursor(DragCursor cursor);
DragCursor Cursor();

}  // namespace dragdrop

// The index of the list line at a point of the list, or -1 below the last line.
int ListItemAt(const ListBox& list, int x, int y);
// A point inside a list line (in the coordinates ListItemAt takes); false for no such line.
bool ListItemPoint(const ListBox& list, int index, int& x, int& y);
// The window a control lies on (null for none).
Form* OwnerForm(const Control* control);

}  // namespace plat
