#include "viewers/TTimeSeries.h"

TTimeSeries* TimeSeries = nullptr;

TTimeSeries::TTimeSeries() {
    SetCaption("Time Series");
    SetClientSize(386, 322);
}
