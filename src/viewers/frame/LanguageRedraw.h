// After a language change every chart viewer draws its time axis again, so that the axis words
// ("Ti:", "Da:" and the other axis texts) come in the new language, whether the viewer is shown
// or not and whether or not it shows a file. A viewer joins with one member, declared after the
// members its redraw uses:
//     viewer::Language_Redraw Axis_Texts{[this] { draw_Time_Axis(TimeStart, TimeEnd); }};
// and leaves when it is destroyed. The language code calls Language_Redraw::Redraw_All once the
// new texts are in place. Main thread only.
#pragma once

#include <functional>

namespace viewer {

class Language_Redraw {
  public:
    explicit Language_Redraw(std::function<void()> redraw);
    ~Language_Redraw();
    Language_Redraw(const Language_Redraw&) = delete;
    Language_Redraw& operator=(const Language_Redraw&) = delete;

    // Every joined viewer's redraw, in the order they joined.
    static void Redraw_All();

  private:
    std::function<void()> redraw_;
};

}  // namespace viewer
