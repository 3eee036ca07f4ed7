// The liquid-water monitor on the main window at the reference layout: one profile drawn white on
// the blue plot field with the freezing-level line, its axes and read-outs; the next profile erases
// the previous one by drawing it again in blue. The picture is compared with its reference
// beside the tests.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "base/TextFormat.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "link/Radiometer.h"
#include "live/LiveTestSupport.h"
#include "live/profiles/LPRMonitor.h"
#include "platform/Bitmap.h"
#include "products/profiles/LPRWindow.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"

namespace {

constexpr std::int32_t T0 = 760003200;  // 2025-01-31 08:00:00 (UTC)

class LiquidWaterMonitorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        testsupport::Remove_Product_Files({".LPR", ".TMP"});
        layout_.emplace();
        // The monitor draws only while its page is shown.
        Form1->MainRegister.SetActivePage(&Form1->TabSheet5);
        RAD.Time_Reference = 1;
        RAD.New_File_Flags = 0;
        RAD.New_Meas_Flags = 0;
        RAD.StoringTemporaries = 0;
        ContFileGeneration->CSEnabled = 0;
        TPCWin.FreezingLevel = 2500.0f;
        LPRWin.New_File_Period();
        LPRMonitor.clear_Profile(1);
    }
    void TearDown() override {
        LPRWin.Close_File_Period();
        TPCWin.FreezingLevel = 15000.0f;
        layout_.reset();
    }
    // A sample handed over and shown as the level-2 infrared step does it.
    static void Show(const std::array<float, LPRWindow::Max_Levels>& content, std::uint8_t flags) {
        {
            plat::Lock lock(LPRWin.Profile_Lock);
            LPRWin.LPR_Profile = content;
        }
        LPRWin.SampleTime = T0;
        LPRWin.SampleFlags = flags;
        LPRWin.Handle_Files();
        LPRMonitor.update_Display();
    }
    static plat::Color Pixel(int x, int y) { return Form1->LPRMonHidden.Picture()->Image().Pixel(x, y); }
    static int W() { return Form1->LPRMonHidden.Picture()->Width(); }
    static int H() { return Form1->LPRMonHidden.Picture()->Height(); }
    // Pixel column and row of a content and a height on the axes drawn (0..1 g/m3, 0..10 km).
    static int X_Of(float v, float end) {
        return 40 + static_cast<int>(v * static_cast<float>(W() - 40) / end);
    }
    static int Y_Of(float h) {
        return static_cast<int>(static_cast<float>(H() - 31) - h * static_cast<float>(H() - 30) / 10000.0f);
    }

    std::optional<livetest::Reference_Layout> layout_;
};

TEST_F(LiquidWaterMonitorTest, AProfileIsDrawnWithItsAxesAndReadOutsAndErasedByTheNext) {
    TForm1& f = *Form1;
    std::array<float, LPRWindow::Max_Levels> cloud{};
    for (int i = 30; i <= 45; ++i) cloud[static_cast<std::size_t>(i)] = 0.05f * static_cast<float>(i - 29);
    for (int i = 46; i <= 50; ++i) cloud[static_cast<std::size_t>(i)] = 0.4f;
    Show(cloud, 0x01 | (2 << 1) | (2 << 3));

    const auto grid = LPRWindow::Height_Grid();
    EXPECT_FLOAT_EQ(LPRMonitor.ValueAxisMax, 1.0f);  // largest 0.8, x 1.2 = 0.96
    // The profile's upper part: a vertical white stroke at 0.4 g/m3 between levels 46 and 50.
    const int x = X_Of(0.4f, 1.0f) + 1;
    const int y = (Y_Of(static_cast<float>(grid[46])) + Y_Of(static_cast<float>(grid[50]))) / 2;
    EXPECT_EQ(Pixel(x, y), plat::colors::White);
    EXPECT_EQ(Pixel(W() - 20, 20), plat::colors::Blue);
    EXPECT_EQ(Pixel(10, 10), plat::colors::Aqua);  // the height strip
    int aqua = 0;
    for (int c = 50; c < W(); ++c) aqua += Pixel(c, Y_Of(2500.0f)) == plat::colors::Aqua ? 1 : 0;
    EXPECT_GT(aqua, (W() - 50) / 4);  // the dashed freezing-level line
    EXPECT_EQ(f.LPRCBH.Caption(), Sprintf(" %d", grid[29]));
    EXPECT_EQ(f.LPRMonTime.Caption(), "08:00:00 (U)");
    EXPECT_EQ(f.LPRMonDate.Caption(), "31-01-2025");
    EXPECT_EQ(f.LPRMonSamp.Caption(), "1");
    EXPECT_EQ(f.LPRQual.Caption(), "MEDIUM");
    EXPECT_EQ(f.LPRReas.Caption(), "LWP too high");
    EXPECT_EQ(f.LPRMonRainF.GetColor(), plat::colors::Navy);
    ASSERT_GE(f.RichLPRMon.LineCount(), 3 + 92);
    EXPECT_EQ(f.RichLPRMon.Lines()[3 + 46], Sprintf(" %d m: 0.400 g/m^3", grid[46]));

    auto page = std::make_unique<plat::Bitmap>(W(), H());
    const plat::Image32& shown = Form1->LPRMonHidden.Picture()->Image();
    page->Canvas().CopyFrom(0, 0, shown, {0, 0, W(), H()});
    livetest::Expect_Matches_Reference(*page, "LiquidWaterMonitor.png");

    // A clear sky next: the cloud is erased, no profile drawn, the cloud base is 10000 m.
    Show({}, 0);
    EXPECT_EQ(Pixel(x, y), plat::colors::Blue);
    EXPECT_EQ(f.LPRCBH.Caption(), " 10000");
    EXPECT_EQ(f.LPRMonSamp.Caption(), "2");
    EXPECT_EQ(f.LPRMonRainF.GetColor(), plat::colors::Gray);
}

// A profile that arrives while another page is shown leaves the picture as it was; the page draws
// the newest profile and its read-outs once it is shown.
TEST_F(LiquidWaterMonitorTest, AHiddenPageDrawsTheNewestProfileWhenShown) {
    TForm1& f = *Form1;
    f.MainRegister.SetActivePage(&f.TabSheet2);
    const plat::Image32 before = Form1->LPRMonHidden.Picture()->Image();
    std::array<float, LPRWindow::Max_Levels> cloud{};
    for (int i = 46; i <= 50; ++i) cloud[static_cast<std::size_t>(i)] = 0.4f;
    Show(cloud, 0x01);
    const auto grid = LPRWindow::Height_Grid();
    const int x = X_Of(0.4f, 1.0f) + 1;
    const int y = (Y_Of(static_cast<float>(grid[46])) + Y_Of(static_cast<float>(grid[50]))) / 2;
    EXPECT_EQ(Pixel(x, y), before.Pixel(x, y));

    f.MainRegister.SetActivePage(&f.TabSheet5);
    testsupport::Pump(20);
    EXPECT_EQ(Pixel(x, y), plat::colors::White);
    EXPECT_EQ(f.LPRMonSamp.Caption(), "1");
    EXPECT_EQ(f.RichLPRMon.Lines()[3 + 46], Sprintf(" %d m: 0.400 g/m^3", grid[46]));
}

}  // namespace
