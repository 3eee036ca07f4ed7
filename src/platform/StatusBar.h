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
    // A text that ends in the word of the program's text-table entry with this number, remembered
    // with it, so that a language pass writes the word again from that same entry. The entry is
    // 0 for a text set without one.
    void SetPanelText(int index, const std::string& text, int wordEntry);
    int PanelWordEntry(int index) const;
    // A panel's width on the bar: the width set, or its text's width when that is more; the last
    // panel takes the rest of the bar. 0 for a panel that does not exist.
    int PanelWidth(int index) const;

  private:
    std::vector<int> widths_;
    std::vector<std::string> texts_;
    std::vector<int> wordEntries_;
};

}  // namespace plat
