// The drawing steps of the brightness-temperature display thread: the panel geometry, the new
// sample's segments and the full redraws of the "BTs" page. They draw from BRTWin's history
// (TimeHist, FlagHist, TBHist up to HistCount) and its window WinStart .. WinEnd.
#include "live/TDispBRT.h"

void TDispBRT::Read_Geometry() {}

void TDispBRT::Draw_Sample() {}

void TDispBRT::Redraw_Panel() {}

void TDispBRT::Redraw_Charts() {}

void TDispBRT::Relayout() {
    if (BRTWin.HistCount < 0) return;
    Redraw_Charts();
    Read_Geometry();
    Redraw_Charts();
}
