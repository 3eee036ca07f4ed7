#include "live/CBHWindow.h"

#include "live/ChartFrame.h"
#include "live/IRTWindow.h"
#include "shell/TForm1.h"

CBHWindow CBHWin;

CBHWindow::CBHWindow()
    : TimeTmp(std::make_unique<std::int32_t[]>(irt::Batch)),
      RainTmp(std::make_unique<std::uint8_t[]>(irt::Batch)),
      CBHTmp(std::make_unique<float[]>(irt::Batch)),
      CBHHist(std::make_unique<float[]>(irt::History_Size)) {}

void CBHWindow::draw_chart(int) {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->CBHHidden, &Form1->CBHRFHidden}) Clear_Chart(*i);
}
