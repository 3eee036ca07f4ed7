// A shape: a filled rectangle with an outline, used for separator lines and colour marks.
#pragma once

#include "platform/Control.h"

namespace plat {

class Shape : public Control {
  public:
    explicit Shape(Control* parent);
    void SetPenColor(Color c);
    Color PenColor() const { return pen_; }
    void SetBrushColor(Color c);
    Color BrushColor() const { return brush_; }

  private:
    Color pen_ = colors::Black;
    Color brush_ = colors::White;
};

}  // namespace plat
