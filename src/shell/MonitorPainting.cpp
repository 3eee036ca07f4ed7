#include "shell/MonitorPainting.h"

void Paint_From_Hidden(plat::PaintBox& box, plat::Image& hidden) {
    const plat::BitmapPtr picture = hidden.Picture();
    if (!picture) return;
    const plat::Rect area{0, 0, box.Width(), box.Height()};
    plat::Canvas& source = picture->Canvas();
    if (!source.TryLock()) return;
    box.Canvas().CopyFrom(0, 0, source, area);
    source.Unlock();
}

plat::Image& Humidity_Back_Buffer(int humidityMode, plat::Image& absolute, plat::Image& relative) {
    return humidityMode == 0 ? absolute : relative;
}
