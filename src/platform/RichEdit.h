// A plain-text editor area of many lines (the rich-text control in plain-text mode): lines can be
// read and replaced one by one, it asks for a context menu, and it prints itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Control.h"

namespace plat {

class RichEdit : public Control {
  public:
    explicit RichEdit(Control* parent);

    void Clear();
    // Appends one line at the end.
    void AddLine(const std::string& line);
    std::vector<std::string> Lines() const;
    // Number of lines (0 for an empty text).
    int LineCount() const;
    // Line index (from 0); empty outside the text.
    std::string Line(int index) const;
    // Replaces the text of one line; nothing for an index outside the text.
    void SetLine(int index, const std::string& text);
    void SetText(const std::string& text);
    std::string Text() const;
    void SetReadOnly(bool on);
    void SetWordWrap(bool on);
    // Colours of the text and the background (0x00BBGGRR).
    void SetColors(Color text, Color background);
    // Prints the text on the default printer without a dialog; false when there is none.
    bool Print(const std::string& title);

    // A context menu was asked for at a point of the area (right click or menu key).
    std::function<void(int x, int y)> OnContextPopup;
    void ContextPopup(int x, int y);
    std::function<void()> OnChange;
};

}  // namespace plat
