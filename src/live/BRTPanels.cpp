// The "BTs" page of BRTWin: laying out the channel panels.
#include "link/Radiometer.h"
#include "live/BRTPanelLayout.h"
#include "live/BRTWindow.h"
#include "shell/TForm1.h"

namespace {

constexpr int kTextAll = 118;  // " All": the angle filter's first entry

}  // namespace

void BRTWindow::layout_panels(int) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const BRT_Panel_Layout g = Compute_BRT_Panel_Layout(RAD.BRT_Channel_Count, ScaleX, ScaleY);
    Apply_BRT_Panel_Layout(f, g);
    if (g.Channels > 0) {
        plat::Canvas& strip = f.BRTRFHidden.Canvas();
        if (strip.TryLock()) {
            strip.Brush.Color = plat::colors::Black;
            strip.FillRect({0, 0, f.BRTRFPB.Width(), f.BRTRFPB.Height()});
            strip.Unlock();
            f.BRTRFPB.Repaint();
        }
        f.AngCB.ClearItems();
        f.AngCB.AddItem(f.TextTable[kTextAll]);
        f.AngCB.SetItemIndex(0);
    }
    f.Create_BRT_Bitmaps();
}
