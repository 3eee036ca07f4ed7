/*
 * Clears the four hidden housekeeping chart images, all of them members of the main form.
 */
#include "live/HKDWindow.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

HKDWindow HKDWin;

void HKDWindow::draw_chart(int) {
    if (!Form1) return;
    for (plat::Image* i :
         {&Form1->TempsHidden, &Form1->StabHidden, &Form1->DigFlagsHidden, &Form1->QualityHidden})
        Clear_Chart(*i);
}
