// Painting of the monitor charts of the main window. Every chart is a paint box over a hidden
// image whose bitmap is the chart's back buffer; the paint box holds no picture of its own and
// shows what its paint handler copies from the hidden image.
#pragma once

#include "platform/Controls.h"

// The paint handler of one chart: copies the rectangle of the paint box's own size from the
// hidden image onto the paint box, pixel for pixel. The image's canvas lock is taken with a
// non-blocking try for the copy only; while anyone holds it (a drawing routine further up this
// thread's calls included) nothing is drawn and nothing is retried: the writer refreshes the box
// itself after releasing the lock.
void Paint_From_Hidden(plat::PaintBox& box, plat::Image& hidden);

// The back buffer that the 24-hour humidity panel shows for a humidity mode: absolute humidity
// for 0, relative humidity for any other value.
plat::Image& Humidity_Back_Buffer(int humidityMode, plat::Image& absolute, plat::Image& relative);
