// The calibration-results window sizes itself to the groups shown and centres itself over the
// main window each time it becomes visible.
#include <gtest/gtest.h>

#include "calibration/TAbsCal.h"
#include "calibration/TCalRes.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"

namespace {

class CalibrationResultsWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        // The results are centred unless the absolute calibration's window is open: one an
        // earlier test left open (during a run it refuses to close) is closed first.
        AbsCal->Ready_For_Next_Run();
        AbsCal->Close();
        CalRes->Close();
    }
    void TearDown() override { CalRes->Close(); }

    // As the users show it: one group or both, the outer height fixed first.
    static void ShowWith(bool bothGroups) {
        CalRes->NewCal.SetVisible(bothGroups);
        CalRes->Set_Fixed_Height(bothGroups ? TCalRes::BothGroupsHeight : TCalRes::OneGroupHeight);
        CalRes->ShowForm();
    }
    static int CentredLeft() { return Form1->Left() + (Form1->Width() - CalRes->Width()) / 2; }
    static int CentredTop() { return Form1->Top() + (Form1->Height() - CalRes->Height()) / 2; }
};

TEST_F(CalibrationResultsWindow, ShownWhileHiddenTheClientAreaFollowsTheGroupsAndTheSizeIsFixed) {
    for (bool both : {false, true}) {
        SCOPED_TRACE(both ? "both groups" : "first group");
        CalRes->Close();
        ShowWith(both);
        EXPECT_EQ(CalRes->ClientHeight(), both ? 638 : 320);
        EXPECT_EQ(CalRes->ClientWidth(), 586);
        EXPECT_EQ(CalRes->MinHeight(), CalRes->Height());
        EXPECT_EQ(CalRes->MaxHeight(), CalRes->Height());
        EXPECT_EQ(CalRes->MinWidth(), CalRes->Width());
        EXPECT_EQ(CalRes->MaxWidth(), CalRes->Width());
        EXPECT_EQ(CalRes->Left(), CentredLeft());
        EXPECT_EQ(CalRes->Top(), CentredTop());
    }
}

TEST_F(CalibrationResultsWindow, ShowingItAgainWhileVisibleKeepsTheUsersHeightAndPlace) {
    ShowWith(false);
    const int left = CalRes->Left();
    Form1->SetBounds(Form1->Left() + 40, Form1->Top() + 30, Form1->Width(), Form1->Height());
    ShowWith(true);  // only brought to the front
    EXPECT_EQ(CalRes->Height(), TCalRes::BothGroupsHeight);
    EXPECT_EQ(CalRes->Left(), left);
    // Hidden in between: sized and centred on the moved main window again.
    CalRes->Close();
    ShowWith(true);
    EXPECT_EQ(CalRes->ClientHeight(), 638);
    EXPECT_EQ(CalRes->Left(), CentredLeft());
    EXPECT_EQ(CalRes->Top(), CentredTop());
    Form1->SetBounds(Form1->Left() - 40, Form1->Top() - 30, Form1->Width(), Form1->Height());
}

// At 1280 pixels the centred results would cover the absolute calibration's buttons, which the
// operator still has to press; they come up beside its window instead.
TEST_F(CalibrationResultsWindow, DuringAnAbsoluteCalibrationItComesUpBesideItsWindow) {
    const plat::Rect main{Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()};
    Form1->SetBounds(0, 0, 1280, 800);
    AbsCal->ShowForm();
    AbsCal->SetLeft(Form1->Left());
    ShowWith(true);
    EXPECT_GE(CalRes->Left(), AbsCal->Left() + AbsCal->Width());
    EXPECT_LE(CalRes->Left() + CalRes->Width(), 1280);
    EXPECT_EQ(CalRes->Top(), CentredTop());
    AbsCal->Close();
    // Without it, centred as before.
    CalRes->Close();
    ShowWith(true);
    EXPECT_EQ(CalRes->Left(), CentredLeft());
    Form1->SetBounds(main.Left, main.Top, main.Right, main.Bottom);
}

}  // namespace
