/*
 * Clears the hidden liquid-water profile image, or does nothing while Form1 is null.
 */
#include "live/LPRWindow.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

LPRWindow LPRWin;

void LPRWindow::clear_Profile(int) {
    if (Form1) Clear_Chart(Form1->LPRMonHidden);
}
