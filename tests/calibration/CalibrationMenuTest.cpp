// The calibration windows reached as the operator reaches them, through the entries of the real
// main window's menus and tool bar: each entry shows its window, the inspection window leads on
// to the sky-tipping fit, and the oxygen-line viewer to its offsets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "calibration/TAbsCal.h"
#include "calibration/TAbsCalHis.h"
#include "calibration/TDeltaOL.h"
#include "calibration/TFrequencyShift.h"
#include "calibration/TInspCals.h"
#include "calibration/TSkyDipFit.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "platform/Snapshot.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/spectral/TO2LDisp.h"

namespace {

using testsupport::Bytes;
using testsupport::ProgramDir;

// A calibration log of the newest layout, one receiver of two channels: two entries of each
// kind, the sky tippings full records whose first channel holds a fit.
std::string Small_Log() {
    Bytes b;
    b.i32(657645).i32(100).i32(250).i32(2).i32(2).i32(2).i32(2).i32(0).f32(22.24f).f32(23.04f);
    for (int i = 0; i < 2; ++i) {
        const float d = 0.0001f * static_cast<float>(i);
        b.i32(0).i32(100 + 90 * i).f32(0.001f + d).f32(0.0011f - d);
        b.i32(1).i32(120 + 90 * i).f32(0.001f).f32(0.0011f).f32(400.0f + 5 * i).f32(410.0f - 5 * i);
        b.i32(3).i32(150 + 100 * i).i32(1);
        for (int field = 0; field < 5; ++field) b.f32(1.0f).f32(1.0f);
        b.i32(2).f32(1.0f).f32(2.0f);  // points and air masses
        b.i32(1).i32(0);               // receiver 1 took part
        b.f32(0.5f).f32(0.6f).f32(0.7f).f32(0.5f).f32(0.6f).f32(0.7f);
        b.i32(2).i32(0);                                // channel results
        b.f32(0.03f).f32(0.04f).f32(0.02f).f32(0.01f);  // opacities, offset, slope
    }
    return b.data;
}

// Grabs the window, saves the picture in the current folder and compares it with the reference
// of that name beside the tests (written first when ORLENTA_WRITE_REFERENCE is set). Texts may
// come out a few pixels different with other font versions; fewer than one pixel in 100 may
// differ. The window is grabbed once its pending events have run: a text box lays out its text, and
// decides on its scroll bars, only then.
void Expect_Window_Matches(const plat::Form& window, const std::string& name) {
    testsupport::Pump();
    plat::Bitmap shot;
    ASSERT_TRUE(plat::GrabToBitmap(window, shot)) << name;
    const std::string out = plat::fs::CurrentDirectory() + "/" + name;
    ASSERT_TRUE(shot.SaveToPNG(out)) << out;
    const std::string reference = std::string(ORLENTA_CALIBRATION_TEST_DIR) + "/" + name;
    if (std::getenv("ORLENTA_WRITE_REFERENCE")) {
        ASSERT_TRUE(shot.SaveToPNG(reference));
    }
    plat::Bitmap expected;
    ASSERT_TRUE(plat::LoadPictureFile(reference, expected)) << reference;
    ASSERT_EQ(expected.Width(), shot.Width()) << name;
    ASSERT_EQ(expected.Height(), shot.Height()) << name;
    int differing = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            if (shot.Image().Pixel(x, y) != expected.Image().Pixel(x, y)) ++differing;
    EXPECT_LT(differing, shot.Width() * shot.Height() / 100) << "see " << out;
}

class CalibrationMenus : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureProgramWindows(); }
    void TearDown() override {
        if (OKMess) OKMess->Close();
        for (plat::Form* f : std::initializer_list<plat::Form*>{SkyDipFit, InspCals, AbsCalHis,
                                                                FrequencyShift, DeltaOL, O2LDisp, AbsCal})
            f->Close();
        plat::fs::DeleteFile(ProgramDir() + "CAL.LOG");
    }
};

TEST_F(CalibrationMenus, EachEntryShowsItsWindow) {
    testsupport::WriteFileBytes(ProgramDir() + "CAL.LOG", Small_Log());
    Form1->AbsolutCal.SetEnabled(true);
    struct Case {
        plat::MenuItem* item;
        plat::Form* window;
    };
    const Case cases[] = {{Form1->MainMenu1.Find("AbsoluteCalibration1"), AbsCal},
                          {Form1->MainMenu1.Find("AbsCalHistory4"), InspCals},
                          {Form1->ContextPU.Find("CalHistory1"), InspCals},
                          {Form1->MainMenu1.Find("AbsoluteCalibrationHistory1"), AbsCalHis},
                          {Form1->OpenPopUp.Find("AbsCalHistory1"), AbsCalHis},
                          {Form1->MainMenu1.Find("EnterFrequencyShifts1"), FrequencyShift}};
    for (const Case& c : cases) {
        ASSERT_NE(c.item, nullptr);
        SCOPED_TRACE(c.item->Name());
        c.window->Close();
        ASSERT_FALSE(c.window->Visible());
        EXPECT_TRUE(c.item->Click());
        EXPECT_TRUE(c.window->Visible());
        c.window->Close();
        EXPECT_FALSE(c.window->Visible());
    }
    // The tool bar's buttons of the same commands.
    for (plat::Action* a : {&Form1->CalHistory, &Form1->FreqShift}) {
        plat::ToolButton* button = nullptr;
        for (int i = 0; i < Form1->ShortCuts.ButtonCount(); ++i)
            if (Form1->ShortCuts.Button(i).GetAction() == a) button = &Form1->ShortCuts.Button(i);
        ASSERT_NE(button, nullptr) << a->Caption();
        EXPECT_TRUE(button->Click());
    }
    EXPECT_TRUE(InspCals->Visible());
    EXPECT_TRUE(FrequencyShift->Visible());
}

TEST_F(CalibrationMenus, TheInspectionLeadsToTheFitAndTheOxygenViewerToItsOffsets) {
    testsupport::WriteFileBytes(ProgramDir() + "CAL.LOG", Small_Log());
    // The quantities a fresh program plots, whatever an earlier test in this process chose.
    InspCals->NoisePlotMode = InspCals->TipPlotMode = 0;
    ASSERT_TRUE(Form1->MainMenu1.Find("AbsCalHistory4")->Click());
    ASSERT_EQ(InspCals->DisplayReady, 1);
    EXPECT_EQ(InspCals->TipSamp.Caption(), "2");
    // A click on the sky tipping's bar.
    const TInspCals& w = *InspCals;
    const int bar = static_cast<int>((w.TipCalTime[0] - w.TipTimeStart) * (w.TipStatPB.Width() - 2.0) /
                                     (w.TipTimeEnd - w.TipTimeStart)) +
                    1;
    InspCals->TipStatPB.MouseDown(plat::MouseButton::Left, {}, bar, 5);
    ASSERT_TRUE(SkyDipFit->Visible());
    EXPECT_EQ(SkyDipFit->ChannelText.Caption(), InspCals->Rec1TipCB.Item(0));
    EXPECT_EQ(SkyDipFit->StatusText.Caption(), " SUCCESS");
    // The two windows as the operator sees them, against their reference pictures.
    Expect_Window_Matches(*InspCals, "InspectionWindow.png");
    Expect_Window_Matches(*SkyDipFit, "SkyTippingFit.png");
    // Closing the inspection closes the fit with it.
    InspCals->Close();
    EXPECT_FALSE(SkyDipFit->Visible());

    ASSERT_TRUE(Form1->MainMenu1.Find("OxygenLineChart1")->Click());
    ASSERT_TRUE(O2LDisp->Visible());
    O2LDisp->OnDblClick();
    EXPECT_TRUE(DeltaOL->Visible());
}

}  // namespace
