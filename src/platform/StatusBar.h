// A status bar: a row of panels of set widths, each showing one line of text.
#pragma once

#include <string>
#include <vector>

#include "platform/Control.h"

namespace plat {

class StatusBar : public Control {
  public:
    explicit StatusBar(Control* parent);
    // Sets the panels' widths in pixels; their texts start empty.
    void SetPanelWidths(const std::vector<int>& widths);
    int PanelCount() const { return static_cast<int>(texts_.size()); }
    // Texts of panels that do not exist are ignored and read as empty.
    void SetPanelText(int index, const std::string& text);
    std::string PanelText(int index) const;
    // A panel's width on the bar: the width set, or its text's width when that is more; the last
    // panel takes the rest of the bar. 0 for a panel that does not exist.
    int PanelWidth(int index) const;

  private:
    std::vector<int> widths_;
    std::vector<std::string> texts_;
};

}  // namespace plat
