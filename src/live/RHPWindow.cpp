/*
 * Blanks the hidden profile image if the main form exists.
 */
#include "live/RHPWindow.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

RHPWindow RHPWin;

void RHPWindow::clear_Profile(int) {
    if (Form1) Clear_Chart(Form1->RHPMonHidden);
}
