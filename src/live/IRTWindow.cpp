/*
 * Clears the infrared chart and its rain strip in one call, provided Form1 exists.
 */
#include "live/IRTWindow.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

IRTWindow IRTWin;

void IRTWindow::draw_chart(int) {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->IRTMonHidden, &Form1->IRTMonRFHidden}) Clear_Chart(*i);
}
