// A scrolling area: the controls placed in it may reach beyond its bounds, and a scroll bar
// that is switched on appears when they do on its axis.
#pragma once

#include "platform/Control.h"

namespace plat {

class ScrollBox : public Control {
  public:
    explicit ScrollBox(Control* parent);
    ~ScrollBox() override;

    // Bounds of the visible area (the controls inside are placed in the scrolled contents).
    void SetBounds(int left, int top, int width, int height) override;
    int Left() const override;
    int Top() const override;
    int Width() const override;
    int Height() const override;

    // Switches the two bars on or off. A bar that is on shows only while the contents reach
    // beyond the area on its axis; a bar that is off never shows.
    void SetScrollBars(bool horizontal, bool vertical);
    bool HorzScrollBarOn() const { return horizontal_; }
    bool VertScrollBarOn() const { return vertical_; }
    // Whether a bar is shown at this moment.
    bool HorzScrollBarShowing() const;
    bool VertScrollBarShowing() const;
    // Sizes the contents to the extent of the controls inside (at least the area's size).
    void UpdateRange();

  private:
    bool horizontal_ = false;
    bool vertical_ = false;
};

}  // namespace plat
