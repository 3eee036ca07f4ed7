// Whether the texts of a window fit their controls: the captions a person would see cut short.
// Measured in each control's own font, against the room the control's look leaves for its text.
#pragma once

#include <string>
#include <vector>

#include "platform/Control.h"

namespace plat {

struct CutText {
    std::string Control;  // the control's kind, and its name when it has one ("CheckBox FileBackup")
    std::string Text;     // as shown (accelerator marks removed)
    int TextWidth = 0;
    int TextHeight = 0;
    int RoomWidth = 0;  // what the control leaves for the text
    int RoomHeight = 0;
    bool RunsIntoAnother = false;  // whole, but drawn into a control beside it
};

struct Fit_Rules {
    // A caption that reaches into the face of a read-out box or lamp beside it counts as running
    // into it, empty as the box may be when it is measured.
    bool ReadOutBoxes = false;
};

// The texts of the window's controls that do not fit: captions of labels (not of word-wrapped
// ones), buttons, check boxes, radio buttons, group boxes, panels and status-bar panels, the
// shown text of drop-down lists, and tool buttons that do not fit their tool bar; and the texts
// that fit their own control but run into an edit, a list, a button or another label beside it.
std::vector<CutText> CutTexts(const Control& window, Fit_Rules rules = {});

// The width of a text in a font, as the controls draw it.
int TextWidth(const Font& font, const std::string& text);

// The width an edit leaves for its text inside its frame and margins (0 for another control): a
// text wider than that scrolls, and its start is not seen.
int EditTextRoom(const Control& edit);

// The installed face that draws a font (the stand-in of the face the font names).
std::string DrawingFace(const Font& font);

}  // namespace plat
