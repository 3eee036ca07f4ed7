// The view of a housekeeping object's four charts: their common time window, the two value ranges
// and what each chart's picture holds. HKDChart is the view of the master's "Housekeeping" page
// (HKDWin) and draws it, with the drawing of each sample TDispHKD has stored; SlaveHKDChart is the
// view of the slave's window (SlaveHKDWin).
#pragma once

#include <array>
#include <cstdint>

#include "link/InstrumentEvents.h"

class Housekeeping_Store;

namespace hkd {
// What one chart's picture holds, kept whether or not the chart is drawn, so that a chart left
// undrawn on a hidden page can draw the very same picture from the history once it is shown:
// its last whole drawing at history sample Base (cleared, or its curves and bands up to Base
// drawn in one go) and after it the samples Base + 1 .. newest drawn one by one, except the Gaps
// (samples without the chart's group). Not Replayable when a step left the chart as it was for
// another reason (a redraw with too few samples) or the gaps overflow: the picture then depends
// on more than the history.
struct Chart_Note {
    std::int32_t Base = -1;
    bool Rendered = false;
    bool Replayable = true;
    int Gap_Count = 0;
    std::array<std::int32_t, 8> Gaps{};
};
constexpr int Chart_Notes = 4;
}  // namespace hkd

class HKD_Chart {
  public:
    HKD_Chart(Housekeeping_Store& store, std::int32_t win_end, float temp_min, float temp_max,
              float stab_max);
    HKD_Chart(const HKD_Chart&) = delete;
    HKD_Chart& operator=(const HKD_Chart&) = delete;

    Housekeeping_Store& Store;
    // Main thread: what each chart's picture holds (hkd_charts::Chart order).
    std::array<hkd::Chart_Note, hkd::Chart_Notes> Notes{};
    // The charts' common time window and the two value ranges.
    std::int32_t WinStart = 0, WinEnd;
    float TempMin, TempMax, StabMin = 0, StabMax;

    // Main thread: a time span chosen for the charts. The window ends a tenth of the span after
    // the newest sample, and starts no earlier than the oldest sample the history holds. False,
    // and nothing changed, while the history holds fewer than two samples or the span is not
    // positive.
    bool Set_Span(std::int32_t span);

    // ---- The master's page (main thread)
    // Clears and frames the four chart images and draws their axes (on a hidden "Housekeeping"
    // page once it is shown); reset 1 first restores the start window and value ranges.
    void draw_chart(int reset);
    // A new time span from HKDTempsCB; asks the display thread for a redraw.
    void options_changed();
    void draw_Temps_time_axis(std::int32_t start, std::int32_t end);
    void draw_Stab_time_axis(std::int32_t start, std::int32_t end);
    void draw_Temps_value_axis(float min, float max);
    void draw_Stab_value_axis(float min, float max);
};

extern HKD_Chart HKDChart;
extern HKD_Chart SlaveHKDChart;

// The step of a housekeeping sample TDispHKD hands over, on that thread.
void Show_HKD_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests);
