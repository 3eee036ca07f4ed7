/*
 * Leaves the caller's array as it was, whatever time is passed.
 */
#include "viewers/TimeHeightViewer.h"

void Time_Height_Viewer::get_Temp_Array(std::int32_t, float*) {}
