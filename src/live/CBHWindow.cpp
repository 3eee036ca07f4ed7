#include "live/CBHWindow.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

CBHWindow CBHWin;

void CBHWindow::draw_chart(int) {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->CBHHidden, &Form1->CBHRFHidden}) Clear_Chart(*i);
}
