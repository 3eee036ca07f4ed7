#include "viewers/Map2D.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

Map2D Map2DWin;

void Map2D::draw_frame(int n) {
    if (!Form1 || n < 1 || n > 3) return;
    plat::Image* const maps[] = {&Form1->IWV2DHidden, &Form1->LWP2DHidden, &Form1->IRT2DHidden};
    plat::Image& image = *maps[n - 1];
    Clear_Chart(image);
    const plat::BitmapPtr picture = image.Picture();
    if (!picture || picture->Image().Empty() || Radius <= 0) return;
    plat::Canvas& c = picture->Canvas();
    if (!c.TryLock()) return;
    c.Pen.Color = plat::colors::Black;
    c.Brush.Style = plat::BrushStyle::Clear;
    c.Ellipse(CentreX - Radius, CentreY - Radius, CentreX + Radius + 1, CentreY + Radius + 1);
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Unlock();
}

void Map2D::trigger_hovmoeller(int n) {
    if (n >= 1 && n <= 3) hStartHovmoeller[n - 1].Set();
}
