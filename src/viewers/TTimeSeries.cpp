/*
 * Sets the caption and client size of the lazily held time series window.
 */
#include "viewers/TTimeSeries.h"

plat::Lazy_Form<TTimeSeries> TimeSeries{"TimeSeries"};

TTimeSeries::TTimeSeries() {
    SetCaption("Time Series");
    SetClientSize(386, 322);
}
