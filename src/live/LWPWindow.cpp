/*
 * Blanks the hidden chart and monitor images through Clear_Chart, and does nothing while the main
 * form does not exist.
 */
#include "live/LWPWindow.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

LWPWindow LWPWin;

void LWPWindow::draw_chart(int) {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->LWPHidden, &Form1->LWPRFHidden}) Clear_Chart(*i);
}

void LWPWindow::draw_monitor() {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->LWPMonHidden, &Form1->LWPMonRFHidden}) Clear_Chart(*i);
}
