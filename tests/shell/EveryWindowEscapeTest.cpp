// Every window of the program but the main one closes with Escape, pressed where the keyboard
// is when the window opens: a user needs no window manager to close any of them. The main
// window stays: its close asks before the program ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "link/Radiometer.h"
#include "link/windows/TCommunicationError.h"
#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/MainThread.h"
#include "shell/ProgramEntry.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "support/ProgramWindows.h"

namespace {

bool Owned(const plat::Form* form) {
    const auto& owned = plat::Application::Instance().Forms();
    return std::find(owned.begin(), owned.end(), form) != owned.end();
}

TEST(EveryWindow, ClosesWithEscapeButTheMainWindow) {
    // Every window as a program's start makes them: the about box, once the start sequence of an
    // earlier test has closed it as the splash, is gone (it frees itself).
    testsupport::FreshProgramWindows();
    Create_Every_Window();
    std::vector<std::string> open;
    std::size_t windows = 0;
    // A copy: a window's closing may free others (the splash frees itself).
    const std::vector<plat::Form*> forms = plat::Application::Instance().Forms();
    for (plat::Form* form : forms) {
        if (form == Form1 || !Owned(form)) continue;
        const std::string name = testsupport::Window_Class_Name(*form);
        form->ShowForm();
        testsupport::Pump(20);
        if (!Owned(form)) continue;
        ++windows;
        if (form == CommunicationError) {
            // While it counts down the box refuses every close, Escape's as the frame's.
            RAD.Com_Error_Countdown = 5;
            form->PressKeyAtFocus(plat::keys::Escape);
            EXPECT_TRUE(form->Visible());
            RAD.Com_Error_Countdown = 0;
        }
        if (form == YesNoDialog) {
            // The question is only ever asked modally: Escape answers No.
            form->Hide();
            plat::MainThread::Post([] { YesNoDialog->PressKeyAtFocus(plat::keys::Escape); });
            EXPECT_FALSE(YesNoDialog->decide("Leave?"));
        } else {
            form->PressKeyAtFocus(plat::keys::Escape);
        }
        testsupport::Pump(20);
        if (Owned(form) && form->Visible()) {
            open.push_back(name);
            form->Hide();
        }
        // A message a close gave (unsaved changes, say) is answered as the user would.
        if (OKMess && OKMess != form && OKMess->Visible()) OKMess->Hide();
    }
    EXPECT_GE(windows, 94u);  // the about box and every window but the main one
    std::string list;
    for (const std::string& n : open) list += "\n  " + n;
    EXPECT_TRUE(open.empty()) << open.size() << " windows stayed open:" << list;

    Form1->ShowForm();
    testsupport::Pump(20);
    bool asked = false;
    Form1->OnCloseQuery = [&asked](bool& canClose) {
        asked = true;
        canClose = false;
    };
    Form1->PressKeyAtFocus(plat::keys::Escape);
    testsupport::Pump(20);
    Form1->OnCloseQuery = [](bool& canClose) { Form1->FormCloseQuery(canClose); };
    EXPECT_TRUE(Form1->Visible());
    EXPECT_FALSE(asked);
    Form1->Hide();
}

}  // namespace
