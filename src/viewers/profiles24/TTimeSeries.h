// The "Time Series" window: the 24-hour series that a horizontal cut of a 24-hour panel took at
// one height, as a blue line over time with its time and value axes and a read-out of the time
// and value under the pointer.
#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TTimeSeries : public plat::Form {
  public:
    TTimeSeries();

    plat::Image TimeSeriesHidden{this};
    plat::PaintBox TimeSeriesPB{this};
    plat::Label Label2{this, "Altitude:"};
    plat::Panel Altitude{this};
    plat::Panel XCursor{this}, YCursor{this};
    plat::Button Button1{this, "&Close"};

    // Draws the series of the 24-hour panels' horizontal cut.
    void Plot24hTSExecute();
    void Draw_Time_Axis(std::int32_t start, std::int32_t end);
    void Draw_Value_Axis(float maximum, float minimum);
    // The read-out of the pointer at (x, y) on the chart.
    void TimeSeriesPBMouseMove(int x, int y);

    float Value_Max = 1, Value_Min = 0;
    // The time range drawn (a single sample is drawn in a minute each side).
    std::int32_t Start = 0, End = 1;
    int Last_Cursor_X = -100, Last_Cursor_Y = -100;
};

extern plat::Lazy_Form<TTimeSeries> TimeSeries;
