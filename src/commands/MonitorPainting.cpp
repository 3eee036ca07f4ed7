/*
 * Shows a chart's hidden image in its paint box and selects between two humidity images.
 */
#include "commands/MonitorPainting.h"

void Paint_From_Hidden(plat::PaintBox& box, plat::Image& hidden) {
    box.Show_Picture(hidden.Picture(), {0, 0, box.Width(), box.Height()});
}

// The result refers to the caller's own image, not a copy.
plat::Image& Humidity_Back_Buffer(int humidityMode, plat::Image& absolute, plat::Image& relative) {
    return humidityMode == 0 ? absolute : relative;
}
