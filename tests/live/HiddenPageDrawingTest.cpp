// Samples that reach the " Profiles" page or the thermodynamic diagram while another page of the
// main window is shown: the hidden pictures stay as they are, what other parts read (freezing
// level, dew points, ranges, the diagram's profiles) is computed all the same, and the page draws
// the newest sample once it is shown. The sky maps' frames of a hidden "2D-Maps" page wait the
// same way, also through a re-layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "link/Radiometer.h"
#include "live/HPCWindow.h"
#include "live/HumidityMonitor.h"
#include "live/LiveTestSupport.h"
#include "live/TPBWindow.h"
#include "live/TPCWindow.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "viewers/Map2D.h"

namespace {

namespace hm = humidity_monitor;

constexpr plat::Color Humidity_Colour = 0x9900FF;
const std::vector<std::int32_t> Heights = {0,    250,  500,  1000, 1500, 2000,
                                           3000, 4000, 5000, 6000, 8000, 10000};

class HiddenPageDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        layout_.emplace();
        TForm1& f = *Form1;
        f.MainRegister.SetActivePage(&f.TabSheet5);
        RAD.Pressure[0] = 1000.0f;
        TPBWin.NewProfile = 0;
        TPCWin.clear_Profile(1);
        HPCWin.clear_Profile(1);
        TPCWin.DiagramTLevels = TPCWin.DiagramTdLevels = -1;
        // A temperature sample (288 K falling 6.5 K per km) and a humidity sample at its levels.
        const int k = static_cast<int>(Heights.size());
        TPCWin.Levels = RAD.HPCLevelCount = HPCWin.Levels = k;
        for (int i = 0; i < k; ++i) {
            const std::int32_t h = Heights[static_cast<std::size_t>(i)];
            TPCWin.Heights[i] = HPCWin.Heights[i] = RAD.HPCLevels[i] = h;
            TPCWin.Profile[i] = 288.0f - 0.0065f * static_cast<float>(h);
            HPCWin.Profile[i] = RAD.HPC_Profile[i] = static_cast<float>(8.3 * std::exp(-h / 2000.0));
        }
        RAD.RHValid = 0;
        TPCWin.SampleValid = HPCWin.SampleValid = 1;
        TPCWin.FileCount = HPCWin.FileCount = 0;
        TPCWin.NewProfile = HPCWin.NewProfile = 1;
        TPCWin.FreezingLevel = 15000.0f;
        std::fill(std::begin(TPBWin.DewPointProfile), std::end(TPBWin.DewPointProfile), 0.0f);
    }
    void TearDown() override {
        TPCWin.NewProfile = HPCWin.NewProfile = 0;
        TPCWin.FileCount = HPCWin.FileCount = -1;
        TPCWin.FreezingLevel = 15000.0f;
        TPCWin.DiagramTLevels = TPCWin.DiagramTdLevels = -1;
        Form1->MainRegister.SetActivePage(&Form1->TabSheet1);
        layout_.reset();
    }
    static void Samples() {
        TPCWin.update_Display();
        HPCWin.update_Display();
        testsupport::Pump(20);
    }
    static plat::Image32 Copy(plat::Image& image) { return image.Picture()->Image(); }
    static bool Same(const plat::Image32& a, const plat::Image32& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
        return true;
    }

  private:
    std::optional<livetest::Reference_Layout> layout_;
};

TEST_F(HiddenPageDrawingTest, HiddenProfilesPageComputesWithoutDrawingAndDrawsWhenShown) {
    TForm1& f = *Form1;
    f.MainRegister.SetActivePage(&f.TabSheet2);
    const plat::Image32 temperature = Copy(f.TPMonHidden), humidity = Copy(f.HPMonHidden);
    Samples();

    EXPECT_TRUE(Same(Copy(f.TPMonHidden), temperature));
    EXPECT_TRUE(Same(Copy(f.HPMonHidden), humidity));
    // What the cloud-base chart, the diagram and the other monitors read is there all the same.
    EXPECT_NEAR(TPCWin.FreezingLevel, 2281.5f, 0.5f);
    EXPECT_GT(TPBWin.DewPointProfile[0], 200.0f);
    EXPECT_LT(TPBWin.DewPointProfile[0], 288.0f);
    EXPECT_EQ(TPCWin.DiagramTdLevels, static_cast<std::int32_t>(Heights.size()));
    EXPECT_EQ(TPCWin.TAxisMax, 291);
    EXPECT_NEAR(HPCWin.AHAxisMax, 9.96f, 1e-4);

    f.MainRegister.SetActivePage(&f.TabSheet5);
    testsupport::Pump(20);
    const plat::Image32& ah = f.HPMonHidden.Picture()->Image();
    EXPECT_EQ(ah.Pixel(hm::X_Of(HPCWin.Profile[5], 0, HPCWin.AHAxisMax, ah.Width()),
                       hm::Y_Of(2000, 0, 10000, ah.Height())),
              Humidity_Colour);
    const plat::Image32& tp = f.TPMonHidden.Picture()->Image();
    EXPECT_EQ(tp.Pixel(hm::X_Of(TPCWin.Profile[8], TPCWin.TAxisMin, TPCWin.TAxisMax, tp.Width()),
                       hm::Y_Of(5000, 0, 10000, tp.Height())),
              plat::colors::Blue);
    EXPECT_FALSE(f.RichTPMon.Lines().empty());
}

TEST_F(HiddenPageDrawingTest, HiddenDiagramStoresTheProfilesAndDrawsThemWhenShown) {
    TForm1& f = *Form1;
    f.MainRegister.SetActivePage(&f.SkewTab);
    TPCWin.Draw_TDD(0, nullptr, nullptr, 0, nullptr, nullptr, 0);
    const plat::Image32 empty = Copy(f.SkewHidden);
    f.MainRegister.SetActivePage(&f.TabSheet5);
    Samples();
    EXPECT_EQ(TPCWin.DiagramTLevels, static_cast<std::int32_t>(Heights.size()));
    f.MainRegister.SetActivePage(&f.TabSheet2);
    // Another sample while neither page is shown leaves the diagram's picture as it was.
    TPCWin.Profile[0] = 290.0f;
    Samples();
    EXPECT_FLOAT_EQ(TPCWin.DiagramTemperatures[0], 290.0f);
    EXPECT_TRUE(Same(Copy(f.SkewHidden), empty));

    f.MainRegister.SetActivePage(&f.SkewTab);
    testsupport::Pump(20);
    EXPECT_FALSE(Same(Copy(f.SkewHidden), empty));
}

// A re-layout while the "2D-Maps" page is hidden leaves its three frames undrawn; shown, the page
// draws them at the new size, as a page shown all along has them; a quicklook of a map draws
// them too.
TEST_F(HiddenPageDrawingTest, HiddenSkyMapsDrawTheirFramesAtTheNewSizeWhenShown) {
    TForm1& f = *Form1;
    const std::array<int, 2> saved{f.MainWidth, f.MainHeight};
    auto maps = [&f] {
        std::vector<plat::Image32> images;
        for (plat::Image* i : {&f.IWV2DHidden, &f.LWP2DHidden, &f.IRT2DHidden}) images.push_back(Copy(*i));
        return images;
    };
    f.MainRegister.SetActivePage(&f.TabSheet6);
    f.Layout_Panels(1400, 1000);
    const std::vector<plat::Image32> shown = maps();
    const std::array<int, 2> top{Map2DWin.CentreX, Map2DWin.CentreY - Map2DWin.Radius};
    ASSERT_GT(Map2DWin.Radius, 0);
    f.Layout_Panels(saved[0], saved[1]);

    f.MainRegister.SetActivePage(&f.TabSheet2);
    f.Layout_Panels(1400, 1000);
    const std::vector<plat::Image32> hidden = maps();
    constexpr int kIWVMapQuicklook = 53;
    const plat::Image32 quicklook = f.Quicklook_Picture(kIWVMapQuicklook)->Image();
    f.MainRegister.SetActivePage(&f.TabSheet6);
    const std::vector<plat::Image32> drawn = maps();
    f.Layout_Panels(saved[0], saved[1]);

    for (std::size_t n = 0; n < shown.size(); ++n) {
        SCOPED_TRACE(n);
        const plat::Image32& frame = shown[n];
        // The circle's top point is drawn on the frame shown all along, not on the hidden one.
        ASSERT_EQ(frame.Pixel(top[0], top[1]), plat::colors::Black);
        EXPECT_NE(hidden[n].Pixel(top[0], top[1]), plat::colors::Black);
        EXPECT_FALSE(Same(hidden[n], frame));
        EXPECT_TRUE(Same(drawn[n], frame));
    }
    EXPECT_TRUE(Same(quicklook, shown[0]));
}

}  // namespace
