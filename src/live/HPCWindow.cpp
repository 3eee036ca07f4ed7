/*
 * Clears the hidden humidity profile image.
 */
#include "live/HPCWindow.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

HPCWindow HPCWin;

void HPCWindow::clear_Profile(int) {
    // The image belongs to Form1, so a null form ends the call.
    if (!Form1) return;
    for (plat::Image* i : {&Form1->HPMonHidden}) Clear_Chart(*i);
}
