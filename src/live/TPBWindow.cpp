/*
 * Owns the global TPBWin and blanks its hidden monitor picture on request.
 */
#include "live/TPBWindow.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

TPBWindow TPBWin;

void TPBWindow::clear_Profile(int) {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->TPBMonHidden}) Clear_Chart(*i);
}
