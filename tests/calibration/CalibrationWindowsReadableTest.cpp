// The calibration windows on the two screens they are used on most, over the real main window
// laid out for that screen: an absolute calibration run by the simulated radiometer up to its
// question, and the logs of calibrations the instrument ran by itself in the inspection, the fit,
// the history and the oxygen-line windows. Each window lies on the screen whole and shows every
// text of its controls whole. Set ORLENTA_WINDOW_SHOTS to a folder to get a picture of the screen
// with each window over the main window there, to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "calibration/CalibratingInstrument.h"
#include "calibration/TAbsCal.h"
#include "calibration/TAbsCalHis.h"
#include "calibration/TDeltaOL.h"
#include "calibration/TFrequencyShift.h"
#include "calibration/TInspCals.h"
#include "calibration/TSkyDipFit.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "platform/TextFit.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "sim/Instrument.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/spectral/TO2LDisp.h"

namespace {

using testsupport::ProgramDir;

class CalibrationWindowsReadable : public caltest::CalibratingInstrument {
  protected:
    void SetUp() override {
        CalibratingInstrument::SetUp();
        plat::fs::DeleteFile(ProgramDir() + "CAL.LOG");
        Attach(0, sim::LineMode::TwoWire);
        width_ = Form1->Width();
        height_ = Form1->Height();
    }
    void TearDown() override {
        if (OKMess) OKMess->Close();
        AbsCal->MAAbsCalTimer.SetEnabled(false);
        AbsCal->Button1.SetEnabled(true);
        for (plat::Form* f : {static_cast<plat::Form*>(SkyDipFit), static_cast<plat::Form*>(InspCals),
                              static_cast<plat::Form*>(AbsCalHis), static_cast<plat::Form*>(FrequencyShift),
                              static_cast<plat::Form*>(DeltaOL), static_cast<plat::Form*>(O2LDisp),
                              static_cast<plat::Form*>(AbsCal)})
            f->Close();
        sim->Inst().AbsCalRun = sim::AbsoluteCalibrationRun();
        Form1->Hide();
        Form1->Layout_Panels(width_, height_);
        CalibratingInstrument::TearDown();
        plat::fs::DeleteFile(ProgramDir() + "CAL.LOG");
    }
    // Two calibrations of each kind logged, then the instrument in standby for the windows.
    void Log_Calibrations() {
        Log_Two_Of_Each();
        Inst().OperationMode = 0;
    }
    // The window on the screen of the main window: whole, its texts whole; the picture of the
    // screen with it.
    void Expect_Readable(plat::Form& window, const std::string& name, int w, int h) {
        testsupport::Pump(20);
        SCOPED_TRACE(name + " at " + std::to_string(w) + "x" + std::to_string(h));
        ASSERT_TRUE(window.Visible());
        // On the screen: the layout's, or the real one when the window system placed the main
        // window elsewhere (a screen larger than the layout's).
        const plat::Application& app = plat::Application::Instance();
        const plat::Rect screen = Form1->Left() == 0 && Form1->Top() == 0
                                      ? plat::Rect{0, 0, w, h}
                                      : plat::Rect{0, 0, app.ScreenWidth(), app.ScreenHeight()};
        EXPECT_GE(window.Left(), screen.Left);
        EXPECT_GE(window.Top(), screen.Top);
        EXPECT_LE(window.Left() + window.Width(), screen.Right);
        EXPECT_LE(window.Top() + window.Height(), screen.Bottom);
        for (const plat::CutText& c : plat::CutTexts(window))
            ADD_FAILURE() << c.Control << " \"" << c.Text << "\" " << c.TextWidth << " x " << c.TextHeight
                          << " in " << c.RoomWidth << " x " << c.RoomHeight;
        const char* shots = std::getenv("ORLENTA_WINDOW_SHOTS");
        if (!shots) return;
        plat::Bitmap picture, shot;
        ASSERT_TRUE(plat::GrabToBitmap(*Form1, picture));
        ASSERT_TRUE(plat::GrabToBitmap(window, shot));
        picture.Canvas().CopyFrom(window.Left() - Form1->Left(), window.Top() - Form1->Top(), shot.Canvas(),
                                  {0, 0, shot.Width(), shot.Height()});
        picture.SaveToPNG(std::string(shots) + "/" + std::to_string(w) + "x" + std::to_string(h) + "-" +
                          name + ".png");
    }
    int width_ = 0, height_ = 0;
};

TEST_F(CalibrationWindowsReadable, EachWindowIsWholeAt1280x800And1920x1080) {
    Log_Calibrations();
    Form1->AbsolutCal.SetEnabled(true);
    sim->Inst().AbsCalRun.Enabled = true;
    sim->Inst().StoredCalibration = sim::CalibrationRecord();
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        Form1->SetBounds(0, 0, w, h);
        Form1->Layout_Panels(w, h);
        Form1->ShowForm();

        // An absolute calibration up to the instrument's request to change to the cold target.
        ASSERT_TRUE(Form1->MainMenu1.Find("AbsoluteCalibration1")->Click());
        AbsCal->AbsCal_Slot = 0;
        AbsCal->MAAbsCalTimer.SetEnabled(false);
        AbsCal->MAACRec1CB.SetChecked(true);
        AbsCal->MAACRec2CB.SetChecked(true);
        AbsCal->ACStartBut.Click();
        for (int i = 0; i < 400 && AbsCal->ACMess.Caption() != "Change to Cold Target and press 'Continue'!";
             ++i)
            AbsCal->MAAbsCalTimer.Fire();
        AbsCal->MAAbsCalTimer.Fire();  // the request to go on
        EXPECT_TRUE(AbsCal->ACContBut2.Enabled());
        Expect_Readable(*AbsCal, "AbsoluteCalibration", w, h);
        AbsCal->ACCancelBut.Click();
        AbsCal->MAAbsCalTimer.SetEnabled(false);
        AbsCal->Button1.SetEnabled(true);
        AbsCal->Close();
        sim->Inst().AbsCalRun = sim::AbsoluteCalibrationRun();
        sim->Inst().AbsCalRun.Enabled = true;

        // The log in the inspection, a sky-tipping bar leading on to its fit.
        ASSERT_TRUE(Form1->MainMenu1.Find("AbsCalHistory4")->Click());
        ASSERT_EQ(InspCals->DisplayReady, 1);
        Expect_Readable(*InspCals, "InspectCalibrationHistory", w, h);
        InspCals->TipStatPB.MouseDown(plat::MouseButton::Left, {}, 1, 5);
        ASSERT_TRUE(SkyDipFit->Visible());
        Expect_Readable(*SkyDipFit, "SkyTippingFit", w, h);
        InspCals->Close();

        ASSERT_TRUE(Form1->MainMenu1.Find("AbsoluteCalibrationHistory1")->Click());
        Expect_Readable(*AbsCalHis, "AbsoluteCalibrationHistory", w, h);
        AbsCalHis->Close();

        ASSERT_TRUE(Form1->MainMenu1.Find("OxygenLineChart1")->Click());
        O2LDisp->OnDblClick();
        Expect_Readable(*DeltaOL, "DeltaBTsForO2Line", w, h);
        DeltaOL->Close();
        O2LDisp->Close();

        ASSERT_TRUE(Form1->MainMenu1.Find("EnterFrequencyShifts1")->Click());
        Expect_Readable(*FrequencyShift, "FreqShiftsO2Line", w, h);
        FrequencyShift->Close();
    }
}

// The ticks of a time axis drawn over a window of so many seconds (the x of each, in order).
std::vector<int> Time_Ticks(std::int32_t span) {
    TInspCals& w = *InspCals;
    const std::int32_t start = 790000000;
    w.draw_Time_Axis(TInspCals::GainPlot, start, start + span);
    plat::Canvas& c = w.GainHidden.Canvas();
    std::vector<int> ticks;
    for (int x = 0; x < c.Width(); ++x)
        if (c.Pixel(x, c.Height() - 28) == plat::colors::Black) ticks.push_back(x);
    return ticks;
}

// A log whose calibrations lie seconds apart: a date label fits between every two ticks, while a
// window under 5 s keeps its ticks a second apart.
TEST(CalibrationTimeAxis, LabelsOfAShortWindowStandApart) {
    testsupport::EnsureProgramWindows();
    const int room = InspCals->GainHidden.Canvas().TextWidth("31|01|2025");
    for (std::int32_t span : {9, 14, 24}) {
        const std::vector<int> ticks = Time_Ticks(span);
        ASSERT_GE(ticks.size(), 2u) << span;
        for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[i - 1], room) << span;
    }
    // 4 s over 431 pixels: a tick every second (the last one on the right edge, outside).
    const std::vector<int> seconds = Time_Ticks(4);
    ASSERT_EQ(seconds.size(), 4u);
    EXPECT_EQ(seconds[1] - seconds[0], 431 / 4);
    EXPECT_EQ(Time_Ticks(3600).size(), 3u);  // every 20 minutes, as before
}

}  // namespace
