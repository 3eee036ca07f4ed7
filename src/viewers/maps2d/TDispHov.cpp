#include "viewers/maps2d/TDispHov.h"

#include <span>

#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "viewers/maps2d/HovmoellerDiagram.h"
#include "viewers/maps2d/Map2D.h"

namespace {

plat::Image* Hidden_Of(int n) {
    plat::Image* const images[] = {&Form1->IWVHvHidden, &Form1->LWPHvHidden, &Form1->IRTHvHidden};
    return images[n - 1];
}

plat::PaintBox* Box_Of(int n) {
    plat::PaintBox* const boxes[] = {&Form1->IWVHvPB, &Form1->LWPHvPB, &Form1->IRTHvPB};
    return boxes[n - 1];
}

}  // namespace

TDispHov::TDispHov(int n) : n_(n) {
    const char* const names[] = {"IWV_Plot_Thread", "LWP_Plot_Thread", "IRT_Plot_Thread"};
    SetName(std::string("Display_Hovmoeller_") + names[n - 1]);
    SetPriority(plat::ThreadPriority::Lower);
}

void TDispHov::WakeForTerminate() {
    Map2DWin.trigger_hovmoeller(n_);
}

void TDispHov::Execute() {
    const std::size_t m = static_cast<std::size_t>(n_ - 1);
    while (!Terminated()) {
        Map2DWin.hStartHovmoeller[m].Wait();
        if (Terminated()) break;
        // The settings and size of this redraw, taken together on the main thread.
        hovm::Diagram_Settings settings;
        int width = 0, height = 0;
        std::array<plat::Color, 54> palette{};
        Synchronize([&] {
            if (!Form1) return;
            const plat::BitmapPtr hidden = Hidden_Of(n_)->Picture();
            if (hidden) {
                width = hidden->Image().Width();
                height = hidden->Image().Height();
            }
            settings = Map2DWin.Hv_Settings[m];
            settings.Range_Hours = Map2DWin.Hv_Range;
            settings.Obst_On = Map2DWin.ObstRangeOn;
            settings.Obst_Min = Map2DWin.Obst_Range_Min;
            settings.Obst_Max = Map2DWin.Obst_Range_Max;
            std::copy(Form1->ColorPalette.begin(), Form1->ColorPalette.begin() + palette.size(),
                      palette.begin());
        });
        if (width <= 0 || height <= 0) continue;
        const hovm::Scan_View view =
            Map2DWin.Hv_History.Take(n_ - 1, hovm::Range_Seconds(settings.Range_Hours));
        if (picture_.Image().Width() != width || picture_.Image().Height() != height)
            picture_.SetSize(width, height);
        const hovm::Diagram_Drawn drawn = hovm::Draw_Diagram(picture_.Canvas(), width, height, view, settings,
                                                             std::span<const plat::Color>(palette));
        Synchronize([&] {
            if (!Form1) return;
            if (drawn.Any) {
                Map2DWin.Hv_Base_Time[m] = drawn.Base_Time;
                if (settings.Auto) {
                    Map2DWin.Hv_Settings[m].Lo = drawn.Lo;
                    Map2DWin.Hv_Settings[m].Hi = drawn.Hi;
                }
            }
            plat::Canvas* c = Try_Canvas(*Hidden_Of(n_));
            if (!c) return;  // busy: the next wake draws again
            if (c->Width() == width && c->Height() == height)
                c->CopyFrom(0, 0, picture_.Image(), {0, 0, width, height});
            c->Unlock();
            Box_Of(n_)->Invalidate();
            Map2DWin.show_hovmoeller_drawn(n_);
            ++Map2DWin.Hv_Redraws[m];
        });
    }
}
