/*
 * Blanks the hidden monitoring chart image once the main form exists.
 */
#include "live/BLBWindow.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

BLBWindow BLBWin;

void BLBWindow::draw_chart(int) {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->BLBMonHidden}) Clear_Chart(*i);
}
