// The calibration-history inspection against a log that the program wrote from calibrations
// the simulated radiometer ran: the window lists and loads it, plots the logged values where
// they belong, zooms and pans; a click on a sky-tipping bar shows the entry's details and its
// fit, whose line is the least-squares line of the logged points. A hostile log is refused with
// its fault, and the log shown before stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calibration/CalibratingInstrument.h"
#include "calibration/TInspCals.h"
#include "calibration/TSkyDipFit.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TOKMess.h"
#include "support/TempDir.h"

namespace {

using testsupport::ProgramDir;

constexpr plat::Color kLime = plat::Rgb(0, 255, 0);

// True when a pixel of the colour lies within one pixel of (x, y).
bool Near(plat::Canvas& c, int x, int y, plat::Color colour) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (c.Pixel(x + dx, y + dy) == colour) return true;
    return false;
}

class CalibrationInspection : public caltest::CalibratingInstrument {
  protected:
    void SetUp() override {
        CalibratingInstrument::SetUp();
        for (const char* n : {"CAL.LOG", "S_CAL.LOG"}) plat::fs::DeleteFile(ProgramDir() + n);
        Attach(0, sim::LineMode::TwoWire);
        Log_Two_Of_Each();
        InspCals->Close();
        InspCals->Show();
    }
    void TearDown() override {
        InspCals->Close();
        if (OKMess) OKMess->Close();
        CalibratingInstrument::TearDown();
        for (const char* n : {"CAL.LOG", kRetired}) plat::fs::DeleteFile(ProgramDir() + n);
    }
    static constexpr const char* kRetired = "CAL  2012-01-30 to 2012-01-30.LOG";
    // Where the series puts entry i of a plot's channel.
    static plat::Point Point_Of(int k, int i, int channel) {
        TInspCals& w = *InspCals;
        TInspCals::Plot_Binding p = w.Plot(k);
        const int W = p.PB->Width(), H = p.PB->Height();
        const double v = (*w.Plot_Values(k))[static_cast<std::size_t>(i * w.Channels() + channel)];
        const int y =
            H - 30 - static_cast<int>((v - *p.AxisMin) * ((H - 30) / (double(*p.AxisMax) - *p.AxisMin)));
        const int x = static_cast<int>((double((*p.Times)[static_cast<std::size_t>(i)]) - *p.TimeStart) *
                                       ((W - 50) / (double(*p.TimeEnd) - *p.TimeStart))) +
                      50;
        return {x, y};
    }
};

TEST_F(CalibrationInspection, LoadsTheLogAndPlotsTheLoggedValues) {
    TInspCals& w = *InspCals;
    ASSERT_EQ(w.DisplayReady, 1);
    ASSERT_GE(w.CalFiles.ItemCount(), 1);
    EXPECT_EQ(w.CalFiles.Item(w.CalFiles.ItemIndex()), "CAL.LOG");
    EXPECT_EQ(w.GainSamp.Caption(), "2");
    EXPECT_EQ(w.TipSamp.Caption(), "2");
    EXPECT_EQ(w.Rec2NoiseCB.ItemCount(), 7);
    EXPECT_EQ(w.GainFirstCal.Caption(), Calibration_Time_Text(w.GainCalTime[0]));

    // The gain line runs from the first entry toward the second; the noise plot in system
    // temperature shows the logged temperatures of receiver 2's third channel.
    const plat::Point a = Point_Of(TInspCals::GainPlot, 0, 0), b = Point_Of(TInspCals::GainPlot, 1, 0);
    EXPECT_TRUE(Near(w.GainHidden.Canvas(), (a.X + b.X) / 2, (a.Y + b.Y) / 2, kLime));
    w.Mode_Chosen(TInspCals::NoisePlot, 1);
    w.Rec2NoiseCB.SetItemIndex(2);
    w.Channel_Chosen(TInspCals::NoisePlot, 1);
    EXPECT_EQ(w.NoiseChannel, 9);
    EXPECT_EQ(w.NoiseActChan.Caption(), w.Rec2NoiseCB.Item(2));
    const plat::Point n0 = Point_Of(TInspCals::NoisePlot, 0, 9), n1 = Point_Of(TInspCals::NoisePlot, 1, 9);
    EXPECT_TRUE(Near(w.NoiseHidden.Canvas(), (n0.X + n1.X) / 2, (n0.Y + n1.Y) / 2, kLime));
    EXPECT_LE(w.NoiseAxisMin, w.NoiseCalTsys[9]);
    EXPECT_GE(w.NoiseAxisMax, w.NoiseCalTsys[9]);
}

TEST_F(CalibrationInspection, ALogWithoutChannelsIsRefusedAndTheLogShownStays) {
    TInspCals& w = *InspCals;
    ASSERT_EQ(w.Channels(), 14);
    // F04: two gain calibrations of 0 + 0 channels, chosen from the list as a retired log.
    testsupport::WriteFileBytes(
        ProgramDir() + kRetired,
        testsupport::ReadFileBytes(std::string(ORLENTA_CALIBRATION_TEST_DIR) + "/fixtures/F04-CAL.LOG"));
    w.Show_Calibration_File(kRetired);
    EXPECT_NE(mainwindow::Notice_Text().find("is damaged:|0 + 0 channels"), std::string::npos)
        << mainwindow::Notice_Text();
    EXPECT_EQ(w.Channels(), 14);
    EXPECT_EQ(w.GainSamp.Caption(), "2");
    w.Redraw_Plot(TInspCals::GainPlot);
    const plat::Point a = Point_Of(TInspCals::GainPlot, 0, 0), b = Point_Of(TInspCals::GainPlot, 1, 0);
    EXPECT_TRUE(Near(w.GainHidden.Canvas(), (a.X + b.X) / 2, (a.Y + b.Y) / 2, kLime));
}

TEST_F(CalibrationInspection, ZoomPanAndTheBoundedHistory) {
    TInspCals& w = *InspCals;
    const std::int32_t start = w.GainTimeStart, end = w.GainTimeEnd;
    plat::PaintBox& pb = w.GainPB;
    plat::ShiftState left;
    left.Left = true;
    // A rectangle over the middle of the field narrows the window (when it spans over 200 s).
    w.Plot_Mouse_Down(TInspCals::GainPlot, plat::MouseButton::Left, {}, 150, 20);
    w.Plot_Mouse_Move(TInspCals::GainPlot, left, 350, 120);
    w.Plot_Mouse_Up(TInspCals::GainPlot, plat::MouseButton::Left, {}, 350, 120);
    EXPECT_EQ(w.GainZoomDepth, 1);
    EXPECT_TRUE(w.GainZoom.Enabled());
    EXPECT_GE(w.GainTimeStart, start);
    EXPECT_LE(w.GainTimeEnd, end);
    // Zoom Out returns to the full window.
    w.GainZoom.Click();
    EXPECT_EQ(w.GainZoomDepth, 0);
    EXPECT_EQ(w.GainTimeStart, start);
    EXPECT_EQ(w.GainTimeEnd, end);
    // Pans past the end of the history keep it bounded and still lead back to the full window.
    for (int i = 0; i < 150; ++i) {
        plat::ShiftState dbl;
        dbl.Double = true;
        w.Plot_Mouse_Down(TInspCals::GainPlot, plat::MouseButton::Left, dbl, 60, 50);
        w.Plot_Mouse_Move(TInspCals::GainPlot, {}, 470, 50);
        w.Plot_Mouse_Down(TInspCals::GainPlot, plat::MouseButton::Left, {}, 470, 50);
        w.Plot_Mouse_Up(TInspCals::GainPlot, plat::MouseButton::Left, {}, 470, 50);
    }
    EXPECT_EQ(w.GainZoomDepth, TInspCals::Zoom_Levels - 1);
    EXPECT_LT(w.GainTimeStart, start);  // moved to earlier times
    while (w.GainZoomDepth > 0) w.GainZoom.Click();
    EXPECT_EQ(w.GainTimeStart, start);
    EXPECT_EQ(pb.Width(), 481);
}

TEST_F(CalibrationInspection, ABarShowsTheDetailsAndTheFitOfTheLoggedPoints) {
    TInspCals& w = *InspCals;
    ASSERT_EQ(w.TipCalKind[0], 3);
    // The first entry lies at the window's start: its bar is at x = 1.
    w.TipStatPB.MouseDown(plat::MouseButton::Left, {}, 1, 5);
    ASSERT_TRUE(SkyDipFit->Visible());
    EXPECT_TRUE(SkyDipFit->TipDetails.Visible());
    const std::string details = SkyDipFit->TipDetails.Text();
    EXPECT_NE(details.find("Calibration Status: SUCCESS"), std::string::npos);
    EXPECT_EQ(w.SelectedTipEntry, 0);
    // The instrument fitted its even channels: their lines say SUCCESS, the others (no fit)
    // FAILED, so a tipping that succeeded shows channels that succeeded.
    const std::vector<std::string> lines = SkyDipFit->TipDetails.Lines();
    const auto chi = std::find(lines.begin(), lines.end(), "Chi^2 Values:");
    ASSERT_GE(lines.end() - chi, w.NumChanRec1 + 1);
    for (int c = 0; c < w.NumChanRec1; ++c) {
        SCOPED_TRACE(c);
        const std::string& line = chi[c + 1];
        EXPECT_EQ(w.TipCalChanResult[static_cast<std::size_t>(c)], c % 2 == 0 ? 2 : 0);
        EXPECT_NE(line.find(c % 2 == 0 ? "  SUCCESS" : "  FAILED"), std::string::npos) << line;
    }
    EXPECT_EQ(SkyDipFit->StatusText.Caption(), " SUCCESS");  // channel 0 of receiver 1, fitted

    // The least-squares line of the logged points (air mass, opacity) is the logged fit.
    const int n = w.TipCalNumPoints[0];
    ASSERT_GE(n, 2);
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 0; i < n; ++i) {
        const double x = w.TipCalAirMass[static_cast<std::size_t>(i)];
        const double y = w.TipCalOpacity[static_cast<std::size_t>(i)];
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double offset = (sy - slope * sx) / n;
    EXPECT_NEAR(w.TipCalFitSlope[0], slope, 1e-6);
    EXPECT_NEAR(w.TipCalFitOffset[0], offset, 1e-6);

    // The window draws that line: black halfway between the points' air masses.
    const double mid = (w.TipCalAirMass[0] + w.TipCalAirMass[static_cast<std::size_t>(n - 1)]) / 2;
    const double xmax = w.TipCalAirMass[static_cast<std::size_t>(n - 1)] * 1000;
    double ymax = 0;
    for (int i = 0; i < n; ++i) ymax = std::max(ymax, double(w.TipCalOpacity[static_cast<std::size_t>(i)]));
    ymax = ymax * 1000 + 5;
    const int x0 = static_cast<int>(-0.1 * xmax), x1 = static_cast<int>(xmax * 1.1);
    const int y0 = static_cast<int>(-0.1 * ymax), y1 = static_cast<int>(ymax * 1.1);
    const int px = static_cast<int>((mid * 1000 - x0) * (416.0 / (x1 - x0))) + 50;
    const int py = 319 - static_cast<int>(((slope * mid + offset) * 1000 - y0) * (320.0 / (y1 - y0)));
    EXPECT_TRUE(Near(SkyDipFit->O2LMonHidden.Canvas(), px, py, plat::colors::Black)) << px << "," << py;

    // Pictures to look at.
    if (const char* dir = std::getenv("ORLENTA_PICTURES"))
        for (auto [form, name] :
             {std::pair<plat::Form*, const char*>{InspCals, "/inspection.png"}, {SkyDipFit, "/fit.png"}}) {
            plat::Bitmap shot;
            if (plat::GrabToBitmap(*form, shot)) shot.SaveToPNG(std::string(dir) + name);
        }

    // A fit that is not a number (an older log may hold one) draws its points and no line.
    w.TipCalFitSlope[0] = std::nanf("");
    w.TipStatPB.MouseDown(plat::MouseButton::Left, {}, 1, 5);
    plat::Canvas& plot = SkyDipFit->O2LMonHidden.Canvas();
    int black = 0;
    for (int x = 50; x < 466; ++x)
        for (int y = 0; y < 320; ++y) black += plot.Pixel(x, y) == plat::colors::Black;
    EXPECT_EQ(black, 0);
}

}  // namespace
