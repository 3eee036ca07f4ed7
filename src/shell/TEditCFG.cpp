#include "shell/TEditCFG.h"

#include <algorithm>
#include <cstdint>

#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TOKMess2.h"

plat::Lazy_Form<TEditCFG> EditCFG{"EditCFG"};

namespace {

constexpr int kClientWidth = 298;
constexpr int kClientHeight = 224;

// Shows a cable mode: 0, 1 and 2 check their button; any other value checks none, so that OK
// keeps the value unless the user picks a button.
void Show_Cable(std::int32_t mode, plat::RadioButton& detect, plat::RadioButton& six,
                plat::RadioButton& two) {
    plat::RadioButton* const buttons[] = {&detect, &six, &two};
    for (int m = 0; m < 3; ++m) buttons[m]->SetChecked(m == mode);
}

void Take_Cable(std::int32_t& mode, plat::RadioButton& detect, plat::RadioButton& six,
                plat::RadioButton& two) {
    if (detect.Checked())
        mode = 0;
    else if (six.Checked())
        mode = 1;
    else if (two.Checked())
        mode = 2;
}

bool Overlap(const plat::Rect& a, const plat::Rect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

}  // namespace

// The editor opens while the start-up sequence runs, when a message of that sequence (a missing
// translation file, a damaged configuration) may be showing: it stands below such a message box,
// or above it when the screen has no room below, so that the message stays readable while the
// editor waits for its answer.
void TEditCFG::Keep_Clear_Of_Messages() {
    bool covers = false;
    int highest = 1 << 30, lowest = 0;
    for (plat::Form* box : {static_cast<plat::Form*>(OKMess), static_cast<plat::Form*>(OKMess2.existing())}) {
        if (!box || !box->Visible()) continue;
        const plat::Rect message = box->BoundsRect();
        covers = covers || Overlap(BoundsRect(), message);
        highest = std::min(highest, message.Top);
        lowest = std::max(lowest, message.Bottom);
    }
    if (!covers) return;
    const int below = lowest + 8, above = highest - 8 - Height();
    const int top =
        below + Height() <= plat::Application::Instance().ScreenHeight() || above < 0 ? below : above;
    SetBounds(Left(), top, Width(), Height());
}

TEditCFG::TEditCFG() {
    SetCaption("Edit CFG Settings Before Launch");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetStayOnTop(true);
    SetSystemMenu(false);
    SetClientSize(kClientWidth, kClientHeight);
    GroupBox1.SetBounds(8, 6, 282, 62);
    AutoConn.SetBounds(12, 18, 200, 18);
    ScanForCOM.SetBounds(12, 38, 200, 18);
    GroupBox2.SetBounds(8, 72, 136, 86);
    AutoDetect.SetBounds(10, 18, 120, 18);
    Enforce6Wire.SetBounds(10, 38, 120, 18);
    Enforce2Wire.SetBounds(10, 58, 120, 18);
    GroupBox3.SetBounds(154, 72, 136, 106);
    AutoDetect_S.SetBounds(10, 18, 120, 18);
    Enforce6Wire_S.SetBounds(10, 38, 120, 18);
    Enforce2Wire_S.SetBounds(10, 58, 120, 18);
    ConnSlave.SetBounds(10, 82, 120, 18);
    ActivateAzimuth.SetBounds(16, 164, 130, 18);
    QuitBut.SetBounds(56, 192, 80, 25);
    CancelBut.SetBounds(162, 192, 80, 25);
    ScanForCOM.SetChecked(!Form1 || Form1->ScanForCOMs != 0);
    ScanForCOM.OnClick = [this] {
        if (Form1) Form1->ScanForCOMs = ScanForCOM.Checked() ? 1 : 0;
    };
    AutoDetect.SetChecked(true);
    AutoDetect_S.SetChecked(true);
    OnShow = [this] { FormShow(); };
    QuitBut.OnClick = [this] { QuitButClick(); };
    CancelBut.OnClick = [this] { CancelButClick(); };
}

void TEditCFG::FormShow() {
    if (Form1) {
        SetBounds(Form1->Left() + (Form1->Width() - Width()) / 2,
                  Form1->Top() + (Form1->Height() - Height()) / 2, Width(), Height());
    }
    SetConstraints(0, 0, 0, 0);
    SetClientSize(kClientWidth, kClientHeight);
    FixHeight();
    FixWidth();
    Keep_Clear_Of_Messages();
    Show_Cable(RAD.LineModeSetting[0], AutoDetect, Enforce6Wire, Enforce2Wire);
    Show_Cable(RAD.LineModeSetting[1], AutoDetect_S, Enforce6Wire_S, Enforce2Wire_S);
    AutoConn.SetChecked(Form1 && Form1->AutoConnect != 0);
    ConnSlave.SetChecked(RAD.SlaveEnabled != 0);
    ActivateAzimuth.SetChecked(RAD.AzimuthDriveEnabled != 0);
}

void TEditCFG::QuitButClick() {
    Take_Cable(RAD.LineModeSetting[0], AutoDetect, Enforce6Wire, Enforce2Wire);
    Take_Cable(RAD.LineModeSetting[1], AutoDetect_S, Enforce6Wire_S, Enforce2Wire_S);
    if (Form1) Form1->AutoConnect = AutoConn.Checked() ? 1 : 0;
    RAD.SlaveEnabled = ConnSlave.Checked() ? 1 : 0;
    RAD.AzimuthDriveEnabled = ActivateAzimuth.Checked() ? 1 : 0;
    if (Form1) {
        const char* const context = "EditCFG_ESC --> TEditCFG::QuitButClick";
        const std::int32_t record[6] = {
            ScanForCOM.Checked() ? 1 : 0, RAD.LineModeSetting[0], RAD.LineModeSetting[1],
            Form1->AutoConnect,           RAD.SlaveEnabled,       RAD.AzimuthDriveEnabled};
        const int handle = FileStore.safe_open(context, Form1->ProgramDir + "ESC.CFG", "w+b");
        // One write of the whole record: a failure leaves no record cut between its fields.
        FileStore.safe_write(context, record, sizeof record, 1, handle);
        if (handle >= 0) FileStore.safe_close(handle);
    }
    SetModalResult(plat::mr::Ok);
}

void TEditCFG::CancelButClick() {
    Close();
}
