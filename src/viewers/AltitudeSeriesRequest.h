// The altitude time-series request of a time-height viewer (temperature, boundary-layer
// temperature, liquid water): its file, its window, its levels, its pick and the per-level
// extremes of its view. The record layout follows from the level count: a header of 28 + 4k
// bytes and records of 5 + 4k bytes.
#pragma once

#include "viewers/LevelSeriesForm.h"
#include "viewers/TimeHeightViewer.h"

namespace viewer {

// False when there is no viewer or its level count is not one the tables hold (two at least).
bool Request_From(Time_Height_Viewer* v, Level_Series_Request& r);

}  // namespace viewer
