/*
 * Gives the calibration windows their common look and behaviour through free functions that work
 * on controls owned by the caller. Form1 and HelpWin are the shared state: centring and help do
 * nothing while these are null. A plot is drawn into its hidden image, and painting only copies
 * that image to the screen.
 */
#include "calibration/CalibrationWindow.h"

#include "base/LayoutWords.h"
#include "base/TextTable.h"
#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"

void Fix_Client_Size(plat::Form& form, int width, int height) {
    // Old limits are lifted first, because they could stop the form from taking the new size; the
    // outer size is read only after the client size is set.
    form.SetConstraints(0, 0, 0, 0);
    form.SetClientSize(width, height);
    form.SetConstraints(form.Width(), form.Height(), form.Width(), form.Height());
}

void Centre_Over_Main_Window(plat::Form& form) {
    if (!Form1) return;
    form.SetBounds(Form1->Left() + (Form1->Width() - form.Width()) / 2,
                   Form1->Top() + (Form1->Height() - form.Height()) / 2, form.Width(), form.Height());
}

void Place_Help_Button(plat::Button& button, int x, int y, int width, int height) {
    button.SetBounds(x, y, width, height);
    button.SetHint(Program_Text(layout_word::Help));
    button.SetShowHint(true);
}

void Show_Help_Topic(int title, const char* fallback, const std::string& topic) {
    if (!Form1 || !HelpWin) return;
    HelpWin->SetCaption(Chart_Text(title, fallback));
    Form1->DisplayHelp(topic);
}

std::string Switch_Caption(int shownSlot) {
    return Program_Text(shownSlot == 1 ? layout_word::Master : layout_word::Slave);
}

void Style_Value_Panel(plat::Panel& panel, plat::Color background, plat::Color text, int pixelHeight) {
    panel.SetBevel(false);
    panel.SetColor(background);
    plat::Font f;
    f.Name = "Arial";
    f.Height = -pixelHeight;
    f.Color = text;
    panel.SetFont(f);
}

void Set_Plot_Window_Font(plat::Form& form) {
    plat::Font f;
    f.Name = "Arial";
    f.Height = -11;
    f.SetBold(true);
    form.SetFont(f);
}

void Set_Up_Plot_Frame(plat::PaintBox& box, plat::Image& hidden, int x, int y, int width, int height,
                       bool crossCursor) {
    box.SetBounds(x, y, width, height);
    Size_Hidden(hidden, width, height);
    hidden.SetBounds(x, y, width, height);
    hidden.Hide();
    if (crossCursor) box.SetCursor(static_cast<int>(plat::Cursor::Cross));
    box.SetOpaque(true);
    // The handler holds references, so both controls must outlive its use. A caller that sets its
    // own OnPaint replaces it and has to call Copy_Plot_Frame itself.
    box.OnPaint = [&box, &hidden] { Copy_Plot_Frame(box, hidden); };
}

void Copy_Plot_Frame(plat::PaintBox& box, plat::Image& hidden) {
    box.Canvas().CopyFrom(0, 0, hidden.Canvas(), {0, 0, box.Width(), box.Height()});
}
