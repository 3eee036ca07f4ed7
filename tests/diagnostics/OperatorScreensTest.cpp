// The diagnostics window and the azimuth adjustment window as an operator meets them against the
// simulated radiometer on the serial link, over the main window laid out for a 1280x800 and a
// 1920x1080 screen: each window whole on the screen with no text of its controls cut short, its
// Close button there, every page in turn (a recording drawing its chart, a scan across the Sun
// with its result), and the tool bar's Halt, Continue and Terminate disabled while it is open.
// ORLENTA_GRAB_DIR gets a picture of the screen for each page, to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/TextFormat.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "diagnostics/TDiag.h"
#include "diagnostics/TDiagLoop.h"
#include "link/LinkTestSupport.h"
#include "platform/Snapshot.h"
#include "platform/TextFit.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"

namespace {

using linktest::PumpUntil;

// The screen as the operator sees it: the main window with the window over it.
void Grab_Screen(plat::Form& window, int width, int height, const std::string& name) {
    const char* dir = std::getenv("ORLENTA_GRAB_DIR");
    if (!dir) return;
    plat::Bitmap screen, main, shown;
    screen.SetSize(width, height);
    if (!plat::GrabToBitmap(*Form1, main) || !plat::GrabToBitmap(window, shown)) return;
    screen.Canvas().CopyFrom(Form1->Left(), Form1->Top(), main.Image(), {0, 0, main.Width(), main.Height()});
    screen.Canvas().CopyFrom(window.Left(), window.Top(), shown.Image(),
                             {0, 0, shown.Width(), shown.Height()});
    screen.SaveToPNG(std::string(dir) + "/" + name + "-" + std::to_string(width) + "x" +
                     std::to_string(height) + ".png");
}

void Expect_Readable(const plat::Form& window, int width, int height, const std::string& where) {
    EXPECT_GE(window.Left(), 0) << where;
    EXPECT_GE(window.Top(), 0) << where;
    EXPECT_LE(window.Left() + window.Width(), width) << where;
    EXPECT_LE(window.Top() + window.Height(), height) << where;
    for (const plat::CutText& c : plat::CutTexts(window))
        ADD_FAILURE() << where << ": " << c.Control << " \"" << c.Text << "\" " << c.TextWidth << " x "
                      << c.TextHeight << " in " << c.RoomWidth << " x " << c.RoomHeight;
}

// Halt, Continue and Terminate on the tool bar, and the start of a measurement, stay disabled.
void Expect_Measurement_Held(const std::string& where) {
    TForm1& f = *Form1;
    int found = 0;
    for (int b = 0; b < f.ShortCuts.ButtonCount(); ++b) {
        const plat::ToolButton& button = f.ShortCuts.Button(b);
        for (const plat::Action* a :
             {&f.StopMeasurement, &f.ContinueMeasurement, &f.EndMeasurement, &f.LaunchMeasurement})
            if (button.GetAction() == a) {
                ++found;
                EXPECT_FALSE(button.Enabled()) << where << ": " << button.Caption();
            }
    }
    EXPECT_GE(found, 3) << where;
}

class OperatorScreens : public linktest::OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire, 3);
        RAD.Radiometer_Type[0] = 3;
        RAD.Set_Radiometer_Type(0);
        RAD.Azimuth_Positioner_Type = {1, 1};
        TForm1& f = *Form1;
        bounds_ = {f.Left(), f.Top(), f.Width(), f.Height()};
        AzimuthAdjustment->Rec.ClearItems();
        for (int i = 0; i < RAD.Rec1_Channels[0]; ++i)
            AzimuthAdjustment->Rec.AddItem(
                Sprintf("%-.2f GHz", static_cast<double>(RAD.Rec1_Frequencies[0][i])));
        AzimuthAdjustment->Rec.SetItemIndex(2);
        Diag->DiagChartMode = 0;
        Diag->Chan_Volts_Started = 0;
        // As with a measurement stopped: Halt, Continue and Terminate would be offered.
        for (plat::Action* a : {&f.StopMeasurement, &f.ContinueMeasurement, &f.EndMeasurement})
            a->SetEnabled(true);
        f.ShowForm();
        OKMess->Close();
    }
    void TearDown() override {
        Diag->DiagTimerMA.SetEnabled(false);
        Diag->Close();
        AzimuthAdjustment->Close();
        RAD.Azimuth_Positioner_Type = {2, 2};
        TForm1& f = *Form1;
        f.Hide();
        f.SetBounds(bounds_.Left, bounds_.Top, bounds_.Right, bounds_.Bottom);
        f.Layout_Panels(bounds_.Right, bounds_.Bottom);
        OpenLink::TearDown();
    }
    void Screen(int width, int height) {
        Form1->SetBounds(0, 0, width, height);
        Form1->Layout_Panels(width, height);
        testsupport::Pump(20);
    }
    // One pulse of the recording and the pass it lets run.
    void Tick() {
        const int before = Diag->DiagLoop->Passes_Done;
        Diag->DiagTimerMATimer();
        ASSERT_TRUE(PumpUntil([&] { return Diag->DiagLoop->Passes_Done == before + 1; }));
    }
    plat::Rect bounds_;
};

TEST_F(OperatorScreens, EveryPageOfTheDiagnosticsWindowIsReadableAtBothScreenSizes) {
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        Screen(w, h);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        Form1->ManualControl.Execute();
        testsupport::Pump(20);
        TDiag& d = *Diag;
        ASSERT_TRUE(d.Visible());
        EXPECT_TRUE(d.ButDiagLeave.Visible());
        EXPECT_EQ(d.ButDiagLeave.Caption(), "&Close");
        Expect_Measurement_Held(size);
        const struct {
            plat::TabSheet* page;
            const char* name;
        } pages[] = {{&d.TabSheet2, "diag-positioner"},
                     {&d.PCDetVolt, "diag-voltages"},
                     {&d.PCSensCal, "diag-sensorcal"},
                     {&d.TabSheet3, "diag-system"}};
        for (const auto& p : pages) {
            d.TPC1.SetActivePage(p.page);
            testsupport::Pump(20);
            if (p.page == &d.PCDetVolt) {
                d.ButDiagStartClick();
                d.DiagTimerMA.SetEnabled(false);
                for (int i = 0; i < 4; ++i) Tick();
                EXPECT_GE(d.DiagSampleCount, 3) << size;
                testsupport::Pump(20);
            }
            Expect_Readable(d, w, h, size + " " + p.name);
            Grab_Screen(d, w, h, p.name);
            if (p.page == &d.PCDetVolt) d.ButDiagStop.Click();
        }
        // The window keeps its page between showings: it is left on the one it opened on.
        d.TPC1.SetActivePage(&d.PCDetVolt);
        d.ButDiagLeave.Click();
        testsupport::Pump(20);
        EXPECT_FALSE(d.Visible());
        EXPECT_TRUE(Form1->EndMeasurement.Enabled()) << "given back on close";
    }
}

TEST_F(OperatorScreens, TheAzimuthAdjustmentScansTheSunReadablyAtBothScreenSizes) {
    TAzimuthAdjustment& a = *AzimuthAdjustment;
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        Screen(w, h);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        Form1->AdjustAzimuth.Execute();
        testsupport::Pump(20);
        ASSERT_TRUE(a.Visible());
        EXPECT_TRUE(a.CloseBut.Visible());
        Expect_Measurement_Held(size);
        a.Sun_Elevation = 30.0f;
        a.AziScanSpan.SetItemIndex(6);
        a.StartScan.Click();
        ASSERT_TRUE(PumpUntil([&] { return a.StartScan.Enabled(); }));
        testsupport::Pump(20);
        EXPECT_EQ(a.MisAlign.Caption(), "   3.0\xC2\xB0 (turn CW)");
        Expect_Readable(a, w, h, size + " azimuth adjustment");
        Grab_Screen(a, w, h, "azimuth-adjustment");
        a.CloseBut.Click();
        testsupport::Pump(20);
        EXPECT_FALSE(a.Visible());
    }
}

}  // namespace
