/*
 * Blanks the hidden spectrum images on Form1, then invalidates their paint boxes so the cleared
 * images get shown; without Form1 both calls do nothing.
 */
#include "viewers/TBLines.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

TBLines TBLinesWin;

void TBLines::Init_BT_Spectrum_Chart(int) {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->TBWin1Hidden, &Form1->TBWin2Hidden, &Form1->TBWin3Hidden}) Clear_Chart(*i);
    for (plat::PaintBox* pb : {&Form1->TBWin1PB, &Form1->TBWin2PB, &Form1->TBWin3PB}) pb->Invalidate();
}

void TBLines::Init_ATN_Spectrum_Chart(int) {
    if (!Form1) return;
    Clear_Chart(Form1->ATNHidden);
    Form1->ATNPB.Invalidate();
}
