/*
 * Clears the water vapour images in two separate pairs, so resetting the chart leaves the 24-hour
 * monitor untouched.
 */
#include "live/IWVWindow.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

IWVWindow IWVWin;

void IWVWindow::draw_chart(int) {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->IWVHidden, &Form1->IWVRFHidden}) Clear_Chart(*i);
}

void IWVWindow::draw_monitor() {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->IWVMonHidden, &Form1->IWVMonRFHidden}) Clear_Chart(*i);
}
