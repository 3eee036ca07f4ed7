/*
 * Allocates the staging and history buffers of the cloud base heights, blanks the two chart images
 * and turns an infrared reading with a temperature profile into a height.
 */
#include "live/CBHWindow.h"

#include <cmath>

#include "live/ChartFrame.h"
#include "live/CloudBaseRule.h"
#include "live/IRTWindow.h"
#include "retrieval/ThreadRetrievals.h"
#include "shell/TForm1.h"

namespace {

constexpr int Cloud_Base_Fault_Text = 453;  // "Floating point error in 'Calc_Cloud_Base_Height'!..."

}  // namespace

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

float CBHWindow::Calc_Cloud_Base_Height(float irt, const float* T, const std::int32_t* H, std::int32_t n) {
    const float height = Cloud_Base_From_Profile(irt, T, H, n, Cloud_Base_Variant::Chart);
    // NaN and infinity both count as the fault; 0 is returned even when there is no main form to
    // take the message.
    if (std::isfinite(height)) return height;
    if (Form1) Post_Message(Form1->TextTable[Cloud_Base_Fault_Text]);
    return 0;
}
