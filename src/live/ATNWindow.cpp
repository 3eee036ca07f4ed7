#include "live/ATNWindow.h"

#include "link/Radiometer.h"
#include "live/ChartFrame.h"
#include "shell/TForm1.h"

ATNWindow ATNWin;

void ATNWindow::layout_panels(int) {
    if (!Form1) return;
    TForm1& f = *Form1;
    Place_Channel_Panels(f.ATNTiSeGB, ScaleX, ScaleY, RAD.BRT_Channel_Count, f.ATNChannelHidden,
                         f.ATNChannelPB, f.ATNChannelCursor, f.ATNRFPB, f.ATNRFHidden, f.UpButATN,
                         f.DownButATN);
    f.Create_ATN_Bitmaps();
}
