// The calibration plots and the mouse: read-outs of the value and time under the cursor, a
// rubber-band zoom, a pan (double click, move, click), the zoom history walked back by
// "Zoom Out", and the transfer of a new time window to the other plots while they are
// synchronised. The rubber band and the pan line are drawn inverted on the paint box itself.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "calibration/TInspCals.h"
#include "shell/TForm1.h"

namespace {

constexpr int kAxisStrip = 50, kBottom = 30;
constexpr std::int32_t kLeastZoomSeconds = 200;

bool In_Field(const plat::PaintBox& pb, int x, int y) {
    return x >= kAxisStrip && x < pb.Width() && y >= 0 && y < pb.Height() - kBottom;
}

}  // namespace

void TInspCals::Plot_Mouse_Move(int k, plat::ShiftState s, int x, int y) {
    Plot_Binding p = Plot(k);
    if (*p.Count < 2) return;
    if (PanActive == 1) {
        if (!In_Field(*p.PB, x, y)) return;
        if (*p.DragState == 0) {
            *p.DragState = 1;
        }
        if (*p.DragState == 1) {
            *p.RectX1 = x;
            *p.RectY1 = y;
            p.PB->Invalidate();
        }
        return;
    }
    if (!In_Field(*p.PB, x, y)) return;
    const int W = p.PB->Width(), H = p.PB->Height();
    const double value =
        *p.AxisMin + (H - y - kBottom) / ((H - kBottom) / (static_cast<double>(*p.AxisMax) - *p.AxisMin));
    p.Curs->SetCaption(Kelvin_Scale(k) ? Sprintf("%6.1f K", value) : Sprintf("%10.8f V/K", value));
    const double t = *p.TimeStart +
                     (x - kAxisStrip) / ((W - kAxisStrip) / (static_cast<double>(*p.TimeEnd) - *p.TimeStart));
    int year, month, day, hour, minute, second;
    TForm1::Sec2001_to_DateTime(static_cast<std::int32_t>(std::clamp(t, -2.0e9, 2.0e9)), year, month, day,
                                hour, minute, second);
    p.CursTime->SetCaption(
        Sprintf("%02d|%02d|%04d || %02d:%02d:%02d", day, month, year, hour, minute, second));
    p.Curs->Repaint();
    p.CursTime->Repaint();
    if (s.Left && (*p.DragState == 0 || *p.DragState == 1)) {
        *p.RectX2 = x;
        *p.RectY2 = y;
        *p.DragState = 0;
        p.PB->Invalidate();
    }
}

void TInspCals::Plot_Mouse_Down(int k, plat::MouseButton, plat::ShiftState s, int x, int y) {
    Plot_Binding p = Plot(k);
    if (*p.Count < 2) return;
    if (PanActive == 1) {
        // The click that ends a pan, in whichever plot it falls.
        PanActive = 0;
        *p.DragState = 4;
        plat::Application::Instance().SetScreenCursor(*p.SavedCursor);
        const std::int64_t dt = static_cast<std::int64_t>(*p.PanX - *p.RectX1) * (*p.TimeEnd - *p.TimeStart) /
                                (p.PB->Width() - kAxisStrip);
        *p.TimeStart += static_cast<std::int32_t>(dt);
        *p.TimeEnd += static_cast<std::int32_t>(dt);
        Redraw_Plot(k);
        Push_Window(k);
        Transfer_Window(k);
        return;
    }
    if (!In_Field(*p.PB, x, y)) return;
    if (s.Double) {
        *p.SavedCursor = plat::Application::Instance().ScreenCursor();
        plat::Application::Instance().SetScreenCursor(plat::Cursor::SizeWE);
        PanActive = 1;
        *p.PanX = x;
        *p.PanY = y;
        *p.DragState = 0;
        return;
    }
    *p.RectX1 = x;
    *p.RectY1 = y;
    *p.DragState = 1;
}

void TInspCals::Plot_Mouse_Up(int k, plat::MouseButton, plat::ShiftState, int, int) {
    Plot_Binding p = Plot(k);
    if (*p.Count < 2 || PanActive == 1) return;
    const int state = *p.DragState;
    *p.DragState = 2;
    // The repaint from the hidden image takes the outline away.
    p.PB->Invalidate();
    if (state != 0) return;
    const int x1 = *p.RectX1, y1 = *p.RectY1, x2 = *p.RectX2, y2 = *p.RectY2;
    if (std::abs(x1 - x2) <= 5 || std::abs(y1 - y2) <= 5) return;
    const int W = p.PB->Width(), H = p.PB->Height();
    const double spp = (static_cast<double>(*p.TimeEnd) - *p.TimeStart) / (W - kAxisStrip);
    const double dt = std::abs(x1 - x2) * spp;
    // A rectangle too flat in value narrows nothing at all, not even the time window.
    const double vpp = (static_cast<double>(*p.AxisMax) - *p.AxisMin) / (H - kBottom);
    const double dv = std::abs(y1 - y2) * vpp;
    if (dv <= (Kelvin_Scale(k) ? 2.0 : 0.00001)) return;
    if (dt > kLeastZoomSeconds) {
        *p.TimeStart += static_cast<std::int32_t>((std::min(x1, x2) - kAxisStrip) * spp);
        *p.TimeEnd = *p.TimeStart + static_cast<std::int32_t>(dt);
    }
    *p.AxisMin = static_cast<float>(*p.AxisMin + (H - std::max(y1, y2) - kBottom) * vpp);
    *p.AxisMax = static_cast<float>(*p.AxisMin + dv);
    Redraw_Plot(k, true);
    Push_Window(k);
    Transfer_Window(k);
}

// The paint box shows the hidden image and, over it, the rubber band or the pan line drawn
// inverted; following the mouse repaints only this copy, never the plot.
void TInspCals::Paint_Plot(int k) {
    Plot_Binding p = Plot(k);
    Copy_Plot_Frame(*p.PB, *p.Hidden);
    plat::Canvas& c = p.PB->Canvas();
    const bool band = PanActive == 0 && *p.DragState == 0;
    const bool panLine = PanActive == 1 && *p.DragState == 1;
    if (!band && !panLine) return;
    c.Pen.Mode = plat::PenMode::Not;
    c.Pen.Width = 1;
    if (band) {
        c.MoveTo(*p.RectX1, *p.RectY1);
        c.LineTo(*p.RectX1, *p.RectY2);
        c.LineTo(*p.RectX2, *p.RectY2);
        c.LineTo(*p.RectX2, *p.RectY1);
        c.LineTo(*p.RectX1, *p.RectY1);
    } else {
        c.MoveTo(*p.PanX, *p.PanY);
        c.LineTo(*p.RectX1, *p.RectY1);
    }
    c.Pen.Mode = plat::PenMode::Copy;
}

// The history keeps its newest entries: at its end the oldest zoom levels above level 0 make
// room, so that Zoom Out still leads back to the full window.
void TInspCals::Push_Window(int k) {
    Plot_Binding p = Plot(k);
    if (*p.ZoomDepth >= Zoom_Levels - 1) {
        std::copy(p.ZoomStart->begin() + 2, p.ZoomStart->end(), p.ZoomStart->begin() + 1);
        std::copy(p.ZoomEnd->begin() + 2, p.ZoomEnd->end(), p.ZoomEnd->begin() + 1);
        *p.ZoomDepth = Zoom_Levels - 2;
    }
    *p.ZoomDepth += 1;
    p.Zoom->SetEnabled(true);
    (*p.ZoomStart)[static_cast<std::size_t>(*p.ZoomDepth)] = *p.TimeStart;
    (*p.ZoomEnd)[static_cast<std::size_t>(*p.ZoomDepth)] = *p.TimeEnd;
}

void TInspCals::Transfer_Window(int k) {
    if (SyncDiagrams != 1) return;
    Plot_Binding from = Plot(k);
    for (int other = 0; other < 3; ++other) {
        if (other == k) continue;
        Plot_Binding p = Plot(other);
        *p.TimeStart = *from.TimeStart;
        *p.TimeEnd = *from.TimeEnd;
        Push_Window(other);
        Redraw_Plot(other);
    }
}

void TInspCals::Zoom_Out(int k) {
    Plot_Binding p = Plot(k);
    if (*p.ZoomDepth <= 0 || DisplayReady == 0) return;
    *p.ZoomDepth -= 1;
    if (*p.ZoomDepth == 0) p.Zoom->SetEnabled(false);
    const std::int32_t start = (*p.ZoomStart)[static_cast<std::size_t>(*p.ZoomDepth)];
    const std::int32_t end = (*p.ZoomEnd)[static_cast<std::size_t>(*p.ZoomDepth)];
    for (int other = 0; other < 3; ++other) {
        if (other != k && SyncDiagrams != 1) continue;
        Plot_Binding q = Plot(other);
        *q.TimeStart = start;
        *q.TimeEnd = end;
        Redraw_Plot(other);
    }
}
