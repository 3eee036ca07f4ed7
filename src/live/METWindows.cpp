/*
 * Blanks the five hidden sensor and wind images, either of the main charts or of the monitor, and
 * does nothing while the main form does not exist.
 */
#include "live/METWindows.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

METWindows METWin;

void METWindows::draw_chart(int) {
    if (!Form1) return;
    for (plat::Image* i :
         {&Form1->SENSHiddenA, &Form1->SENSHiddenB, &Form1->SENSHiddenC, &Form1->WSHidden, &Form1->WDHidden})
        Clear_Chart(*i);
}

void METWindows::draw_monitor() {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->SENSMonHiddenA, &Form1->SENSMonHiddenB, &Form1->SENSMonHiddenC,
                           &Form1->WSMonHidden, &Form1->WDMonHidden})
        Clear_Chart(*i);
}
