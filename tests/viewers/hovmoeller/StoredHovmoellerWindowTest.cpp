// The stored-file Hovmoeller windows: a file of azimuth scans loads into the window's own store and
// is drawn in its time window, which the range buttons and arrows move without losing the newest
// scan; each scan is normalised with its own elevation; read-out and cuts work on what is shown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "base/TextFormat.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "support/PictureCompare.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/hovmoeller/TDispHovIWV.h"
#include "viewers/hovmoeller/TDispHovLWP.h"
#include "viewers/hovmoeller/THvDiag.h"

namespace {

constexpr std::int32_t T0 = 820000000;

std::string Put32(std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
}
std::string PutF(float f) {
    std::uint32_t v = 0;
    std::memcpy(&v, &f, 4);
    return Put32(v);
}

// count scans 600 s apart of 36 positions 0 .. 350°, the odd ones at 60°, the others at 30°; the
// value at azimuth a is 20 + a / 35.
std::string Stored_File(std::int32_t code, int count) {
    std::string records;
    int n = 0;
    for (int k = 0; k < count; ++k)
        for (int j = 0; j < 36; ++j, ++n) {
            const float el = k % 2 ? 60.0f : 30.0f;
            records += Put32(static_cast<std::uint32_t>(T0 + 600 * k + j)) + std::string(1, '\0') +
                       PutF(20.0f + 10.0f * static_cast<float>(j) / 35.0f) +
                       PutF(1000.0f * 10.0f * static_cast<float>(j) + el);
        }
    return Put32(static_cast<std::uint32_t>(code)) + Put32(static_cast<std::uint32_t>(n)) + PutF(0) +
           PutF(30) + Put32(0) + Put32(0) + records;
}

TEST(StoredHovmoellerWindowTest, TheWindowShowsTheNewestScansAndStepsWithoutLosingAny) {
    testsupport::EnsureProgramWindows();
    const std::string dir = testsupport::FreshDir("stored-hovmoeller-window");
    testsupport::WriteFileBytes(dir + "SCANS.IWV", Stored_File(594811068, 6));
    TDispHovIWV w;
    hovm::Stored_View& v = w.View;
    EXPECT_EQ(v.Load(dir + "SCANS.IWV"), "");
    ASSERT_EQ(v.Store().View.Scans.size(), 6u);
    EXPECT_EQ(w.Caption(), "IWV Hovmoeller Diagram (Elevation: 60.0°)");
    // All six scans fit three hours: every one is shown and there is nothing newer to step to.
    EXPECT_EQ(v.Window().Scans.size(), 6u);
    EXPECT_EQ(v.Last_Scan(), 5u);
    EXPECT_FALSE(v.UpBut.Enabled());
    EXPECT_FALSE(v.DownBut.Enabled());
    v.Range6h.Click();
    EXPECT_FALSE(v.Range6h.Enabled());
    EXPECT_EQ(v.Window().Scans.size(), 6u);
    // Normalised, each scan by its own elevation: both give the zenith value x sin(el).
    const int W = v.DiagPB.Width(), H = v.DiagPB.Height();
    const std::int32_t range = hovm::Range_Seconds(6);
    const int x = 25 + static_cast<int>(std::lround(172 * (W - 35) / 360.0));  // nearest 170°
    auto y_at = [&](int dt) { return (H - 20) - static_cast<int>(std::ceil(dt * (H - 20.0) / range)) - 1; };
    EXPECT_EQ(v.Readout_At(x, y_at(17)),
              Sprintf("%7.3f kg/m2", (20 + 170.0f / 35) * std::sin(0.0174533 * 30)));
    EXPECT_EQ(v.Readout_At(x, y_at(617)),
              Sprintf("%7.3f kg/m2", (20 + 170.0f / 35) * std::sin(0.0174533 * 60)));
    // The file of another product is refused and the store stays.
    EXPECT_EQ(v.Load(dir + "SCANS.IWV").empty(), true);
    TDispHovLWP lwp;
    EXPECT_EQ(lwp.View.Load(dir + "SCANS.IWV"),
              "This file does not have the correct file ID!|Process aborted...|File ID Incorrect");
    EXPECT_TRUE(lwp.View.Store().View.Scans.empty());
    // A time-series cut at 170° over the six scans.
    v.TimeSeriesBut.Click();
    ASSERT_TRUE(v.Cut_At(x, y_at(17)));
    EXPECT_EQ(HvDiag->Caption(), "IWV Time Series");
    HvDiag->Hide();
}

// A window that holds no file makes its diagram when it is first shown, the one a redraw of the
// shown window draws.
TEST(StoredHovmoellerWindowTest, AWindowShownWithoutAFileShowsItsEmptyDiagram) {
    testsupport::EnsureProgramWindows();
    TDispHovIWV w;
    w.Show();
    plat::Bitmap first, redrawn;
    ASSERT_TRUE(plat::GrabToBitmap(w.View.DiagPB, first));
    w.View.Redraw();
    ASSERT_TRUE(plat::GrabToBitmap(w.View.DiagPB, redrawn));
    EXPECT_EQ(testsupport::First_Difference(first.Image(), redrawn.Image()), "");
    w.Hide();
}

TEST(StoredHovmoellerWindowTest, ADayOfScansStepsThroughItsWindows) {
    testsupport::EnsureProgramWindows();
    const std::string dir = testsupport::FreshDir("stored-hovmoeller-day");
    testsupport::WriteFileBytes(dir + "DAY.IWV", Stored_File(594811068, 144));  // a day, every 10 min
    TDispHovIWV w;
    hovm::Stored_View& v = w.View;
    ASSERT_EQ(v.Load(dir + "DAY.IWV"), "");
    EXPECT_EQ(v.Window().Scans.size(), 18u);  // three hours of them
    EXPECT_TRUE(v.DownBut.Enabled());
    v.DownBut.Click();
    EXPECT_EQ(v.Last_Scan(), 143u - 18u);
    EXPECT_TRUE(v.UpBut.Enabled());
    v.UpBut.Click();
    EXPECT_EQ(v.Last_Scan(), 143u);
    EXPECT_FALSE(v.UpBut.Enabled());
    v.Range24h.Click();
    EXPECT_EQ(v.Window().Scans.size(), 144u);
    w.Show();
    EXPECT_TRUE(w.Grab(plat::fs::CurrentDirectory() + "/StoredHovmoeller.png"));
    w.Hide();
}

// Every button of the stored windows shows its whole caption: the range, step and pick buttons
// in their narrow column.
TEST(StoredHovmoellerWindowTest, TheButtonsShowTheirWholeCaptions) {
    testsupport::EnsureProgramWindows();
    TDispHovIWV w;
    hovm::Stored_View& v = w.View;
    for (const plat::Button* b : {&v.Range3h, &v.Range6h, &v.Range12h, &v.Range24h, &v.UpBut, &v.DownBut,
                                  &v.TimeSeriesBut, &v.AzScanBut, &v.LoadBut}) {
        plat::Label probe(&w, "");
        probe.Hide();
        probe.SetFont(b->GetFont());
        probe.SetCaption(b->Caption());
        EXPECT_LE(probe.Width() + 8, b->Width()) << b->Caption();
    }
}

// Enter in a colour or obstacle edit applies it as leaving the edit does: the limit ordered and
// rewritten in its format, the range kept within its rules; the window keeps the focus there.
TEST(StoredHovmoellerWindowTest, EnterInTheColourAndObstacleEditsAppliesThem) {
    testsupport::EnsureProgramWindows();
    TDispHovLWP w;
    hovm::Stored_View& v = w.View;
    v.HvAutoColorScale.SetChecked(false);
    struct Case {
        plat::Edit* Edit;
        plat::Edit* Partner;
        const char* Typed;
        const char* Partner_Text;
        const char* Applied;
    };
    const Case cases[] = {
        {&v.HvMin, &v.HvMax, "250", " 1000.0", "  250.0"},
        {&v.HvMax, &v.HvMin, "100", "  250.0", "  251.0"},  // kept above the minimum
        {&w.ObstRang1Min, &w.ObstRang1Max, "350", "10", "9"},
        {&w.ObstRang3Max, &w.ObstRang3Min, "400", "20", "359"},
    };
    for (const Case& c : cases) {
        c.Partner->SetText(c.Partner_Text);
        c.Edit->SetText(c.Typed);
        c.Edit->PressKey(plat::keys::Return);
        EXPECT_EQ(c.Edit->Text(), c.Applied) << c.Typed;
    }
}

}  // namespace
