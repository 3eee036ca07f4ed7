// Painting of the monitor charts of the main window. Every chart is a paint box over a hidden
// image whose bitmap is the chart's back buffer; the paint box shows what its paint handler takes
// from the hidden image.
#pragma once

#include "platform/Controls.h"

// The paint handler of one chart: shows the rectangle of the paint box's own size from the
// hidden image, pixel for pixel (on the screen straight from the image). The image's canvas lock
// is taken with a non-blocking try for the paint only; while anyone holds it (a drawing routine
// further up this thread's calls included) the box keeps its previous picture and nothing is
// retried: the writer refreshes the box itself after releasing the lock.
void Paint_From_Hidden(plat::PaintBox& box, plat::Image& hidden);

// The back buffer that the 24-hour humidity panel shows for a humidity mode: absolute humidity
// for 0, relative humidity for any other value.
plat::Image& Humidity_Back_Buffer(int humidityMode, plat::Image& absolute, plat::Image& relative);
