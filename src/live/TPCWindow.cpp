#include "live/TPCWindow.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

TPCWindow TPCWin;

void TPCWindow::clear_Profile(int) {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->TPMonHidden, &Form1->TPCompHidden}) Clear_Chart(*i);
}
