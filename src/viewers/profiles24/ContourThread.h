// The worker that redraws one 24-hour panel in full: it draws the panel's colour field, iso-lines
// and labels from a copy of the panel's history into a picture of its own, beside the main
// thread, and hands the finished picture back to the main thread, which copies its plot area
// into the panel's shown picture and draws the legend and axes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Thread.h"
#include "viewers/profiles24/PanelField.h"

namespace p24 {

// What a run hands back: its kind and the reset count it started under, the picture (none when
// the drawing failed), the range it drew with and the history position it drew up to.
struct Contour_Result {
    int Kind = AH;
    std::uint32_t Generation = 0;
    std::shared_ptr<plat::Image32> Picture;
    Panel_Settings Settings;
    std::int32_t Axis_Start = 0;
    std::int32_t Head = 0;  // columns of the history drawn: those from Head on came later
};

class Contour_Thread final : public plat::Thread {
  public:
    // done runs on the main thread once the drawing has ended, whichever way it ended.
    Contour_Thread(Panel_Snapshot snapshot, Contour_Result job,
                   std::function<void(const Contour_Result&)> done);

  protected:
    void Execute() override;

  private:
    Panel_Snapshot snapshot_;
    Contour_Result job_;
    std::function<void(const Contour_Result&)> done_;
};

// The thread's name for a kind, as a debugger shows it.
const char* Contour_Thread_Name(int kind);

}  // namespace p24
