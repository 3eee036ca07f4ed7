/*
 * Blanks the three hidden stability images if the main form exists.
 */
#include "live/STAWindow.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

STAWindow STAWin;

void STAWindow::draw_chart(int) {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->STAHidden, &Form1->STARFHidden, &Form1->STAAngHidden}) Clear_Chart(*i);
}
