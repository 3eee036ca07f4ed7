// The surface-sensor display threads' drawing steps, run in a test on the main thread (their
// synchronised calls then run at once) with a drawing of their own; the threads themselves are
// never started.
#pragma once

#include <type_traits>

#include "live/radiometric/METChart.h"
#include "products/radiometric/TDispMET.h"

namespace livetest {

template <class Thread>
class Display_Steps {
  public:
    void Draw_New_Sample() { drawing_.Draw_New_Sample(thread_); }
    void Read_Geometry() { drawing_.Read_Geometry(thread_); }
    void Relayout() { drawing_.Relayout(thread_); }
    void Redraw_All() { drawing_.Redraw_All(thread_); }
    Met_Drawing& Drawing() { return drawing_; }

  private:
    static constexpr bool Monitor = std::is_same_v<Thread, TDispMET24>;
    Thread thread_;
    Met_Drawing drawing_{Monitor ? METChart.View24 : METChart.View, Monitor};
};

}  // namespace livetest
