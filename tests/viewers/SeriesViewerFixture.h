// What the time-series viewer tests share around their fixtures: the message box's text and its
// clearing, the pixels of a colour over the field, a curve passing near a point, and a band
// dragged through a chart's mouse handlers.
#pragma once

#include <string>

#include "platform/Canvas.h"
#include "shell/TOKMess.h"

namespace series_test {

// The message box's two lines and its caption, joined by '|'.
inline std::string Message() {
    return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
}

inline void Clear_Message() {
    OKMess->SetCaption("");
    OKMess->Label1.SetCaption("");
    OKMess->Label2.SetCaption("");
}

// The pixels of a colour in the field: right of the value strip, above the time strip.
inline int Count_Colour(plat::Canvas& c, int width, int bottom, plat::Color colour) {
    int n = 0;
    for (int x = 51; x < width; ++x)
        for (int y = 0; y < bottom; ++y) n += c.Pixel(x, y) == colour;
    return n;
}

// The curve passes the point: the grid drawn over the curves may take the pixel itself.
inline bool Curve_Near(plat::Canvas& c, int x, int y, plat::Color colour) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (c.Pixel(x + dx, y + dy) == colour) return true;
    return false;
}

// A band from (x0, y0) to (x1, y1) through a viewer's chart handlers: press, move with the left
// button held, release.
template <class Viewer>
void Drag(Viewer& v, void (Viewer::*down)(int, int), void (Viewer::*move)(bool, int, int),
          void (Viewer::*up)(), int x0, int y0, int x1, int y1) {
    (v.*down)(x0, y0);
    (v.*move)(true, x1, y1);
    (v.*up)();
}

}  // namespace series_test
