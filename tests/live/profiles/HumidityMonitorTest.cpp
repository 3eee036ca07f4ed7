// The absolute- and relative-humidity monitors of the " Profiles" page drawn for one humidity
// sample through the handler's display step: their axes fitted to the profile, the profile curve
// with the freezing level, the read-out lines and sample panels, and the dew points drawn on the
// tropospheric temperature monitor (checked by its pixels: the rest of that monitor belongs to the
// temperature handler). The two humidity group boxes are compared with reference pictures that
// were looked at ("HumidityMonitor.png", "RelativeHumidityMonitor.png").
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "link/Radiometer.h"
#include "live/LiveTestSupport.h"
#include "live/profiles/HPCMonitor.h"
#include "live/profiles/HumidityMonitor.h"
#include "live/profiles/RHPWindow.h"
#include "live/profiles/TPCMonitor.h"
#include "platform/Snapshot.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"

namespace {

namespace hm = humidity_monitor;

constexpr std::int32_t T0 = 760003200;  // 2025-01-31 08:00:00
constexpr plat::Color Profile_Colour = 0x9900FF;
const std::vector<std::int32_t> Heights = {0,    100,  250,  500,  750,  1000, 1500,
                                           2000, 3000, 4000, 5000, 6000, 8000, 10000};

class HumidityMonitorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        TForm1& f = *Form1;
        f.MainRegister.SetActivePage(&f.TabSheet5);
        RAD.Time_Reference = 1;
        RAD.Pressure[0] = 1000.0f;
        const int k = static_cast<int>(Heights.size());
        HPCWin.Levels = RAD.HPCLevelCount = k;
        for (int i = 0; i < k; ++i) {
            const double h = Heights[static_cast<std::size_t>(i)];
            HPCWin.Heights[i] = RAD.HPCLevels[i] = Heights[static_cast<std::size_t>(i)];
            HPCWin.Profile[i] = RAD.HPC_Profile[i] = static_cast<float>(8.3 * std::exp(-h / 2000.0));
            RAD.RH_Profile[i] = static_cast<float>(87.6 - 6.0 * h / 1000.0);
        }
        RAD.RHValid = 1;
        HPCWin.SampleTime = T0 + 3723;
        HPCWin.SampleFlags = 0x0B;  // rain, "HIGH", "external interference"
        HPCWin.SampleValid = 1;
        HPCWin.FileCount = 4;
        HPCWin.RetrievalType = 2;
        TPBWin.NewProfile = 0;
        TPCWin.NewProfile = 1;
        TPCWin.Levels = 11;
        for (int i = 0; i < 11; ++i) {
            TPCWin.Heights[i] = 1000 * i;
            TPCWin.Profile[i] = 288.0f - 6.5f * static_cast<float>(i);
        }
        // An axis the temperature monitor's autoscale keeps for this 223 .. 288 K profile.
        TPCMonitor.TAxisMin = 221;
        TPCMonitor.TAxisMax = 291;
        TPCMonitor.HAxisMin = 0;
        TPCMonitor.HAxisMax = 10000;
        TPCWin.FileCount = 0;
    }
    void TearDown() override {
        TPCWin.NewProfile = 0;
        TPCWin.FileCount = -1;
        TPCWin.FreezingLevel = 15000.0f;
        RAD.RHValid = 0;
        HPCWin.FileCount = -1;
        RAD.Time_Reference = 0;
    }
    static void Show() {
        HPCMonitor.clear_Profile(1);
        RHPWin.clear_Profile(1);
        HPCMonitor.update_Display();
        testsupport::Pump(20);
    }
    // Whether the row holds a pixel of the colour between the two columns.
    static bool Row_Has(const plat::Image32& image, int y, int x0, int x1, plat::Color colour) {
        for (int x = x0; x < x1; ++x)
            if (image.Pixel(x, y) == colour) return true;
        return false;
    }
};

TEST_F(HumidityMonitorTest, OneSampleOnBothMonitorsWithItsDewPointsOnTheTemperatureMonitor) {
    livetest::Reference_Layout layout;
    TForm1& f = *Form1;
    Show();

    // A largest value of 8.3 g/m3 puts the axis top at 9.96; 87.6 % puts it at 90 %.
    EXPECT_NEAR(HPCMonitor.AHAxisMax, 9.96f, 1e-4);
    EXPECT_EQ(RHPWin.ProfileMax, 87);
    EXPECT_FLOAT_EQ(RHPWin.VAxisMax, 90.0f);

    const plat::Image32& ah = f.HPMonHidden.Picture()->Image();
    const int W = ah.Width(), H = ah.Height();
    EXPECT_EQ(ah.Pixel(hm::X_Of(HPCWin.Profile[7], 0, HPCMonitor.AHAxisMax, W), hm::Y_Of(2000, 0, 10000, H)),
              Profile_Colour);
    // The freezing level the temperature monitor found (275 K at 2 km, 268.5 K at 3 km).
    EXPECT_NEAR(TPCWin.FreezingLevel, 2281.5f, 0.5f);
    EXPECT_TRUE(Row_Has(ah, hm::Y_Of(TPCWin.FreezingLevel, 0, 10000, H), 50, W, plat::colors::Aqua));
    const plat::Image32& rh = f.RHPMonHidden.Picture()->Image();
    EXPECT_EQ(rh.Pixel(hm::X_Of(RAD.RH_Profile[9], 0, 90, rh.Width()), hm::Y_Of(4000, 0, 10000, rh.Height())),
              Profile_Colour);

    // The dew points (lime) beside the temperature profile (blue) on the tropospheric monitor.
    const plat::Image32& tp = f.TPMonHidden.Picture()->Image();
    EXPECT_EQ(tp.Pixel(hm::X_Of(TPBWin.DewPointProfile[10], 221, 291, tp.Width()),
                       hm::Y_Of(5000, 0, 10000, tp.Height())),
              plat::colors::Lime);
    EXPECT_EQ(tp.Pixel(hm::X_Of(255.5, 221, 291, tp.Width()), hm::Y_Of(5000, 0, 10000, tp.Height())),
              plat::colors::Blue);
    EXPECT_LT(TPBWin.DewPointProfile[0], 288.0f);
    EXPECT_EQ(TPCMonitor.DiagramTdLevels, static_cast<std::int32_t>(Heights.size()));

    const std::vector<std::string> lines = f.RichHPMon.Lines();
    ASSERT_EQ(lines.size(), Heights.size() + 3);
    EXPECT_EQ(lines[1], "Absolute Humidity [g/m^3]");
    EXPECT_EQ(lines[3], " 0 m:  8.300 g/m^3");
    EXPECT_EQ(f.RichRHPMon.Lines()[3], " 0 m: 87.6%");
    for (const auto& [panel, text] :
         std::vector<std::pair<plat::Panel*, std::string>>{{&f.HPMonTime, "09:02:03 (U)"},
                                                           {&f.HPMonDate, "31-01-2025"},
                                                           {&f.HPMonSamp, "5"},
                                                           {&f.HPCQual, "HIGH"},
                                                           {&f.HPCReas, "external interference"},
                                                           {&f.HPMonRet, "NN"},
                                                           {&f.RHPMonTime, "09:02:03 (U)"},
                                                           {&f.RHPMonSamp, "5"},
                                                           {&f.RHPReas, "external interference"}})
        EXPECT_EQ(panel->Caption(), text);

    plat::Bitmap group;
    ASSERT_TRUE(plat::GrabToBitmap(f.HPCGB, group));
    livetest::Expect_Matches_Reference(group, "HumidityMonitor.png");
    ASSERT_TRUE(plat::GrabToBitmap(f.RHPGB, group));
    livetest::Expect_Matches_Reference(group, "RelativeHumidityMonitor.png");
}

// The ranges the monitors fall back to, the axis tops of other profiles, and the freezing level's
// limits.
TEST_F(HumidityMonitorTest, AxisRangesAndTheFreezingLevelFollowTheirRules) {
    livetest::Reference_Layout layout;
    struct Range {
        std::int32_t min, max, wantMin, wantMax;
    };
    for (const Range& r : {Range{0, 8, 0, 10000}, Range{0, 25000, 0, 10000}, Range{0, 12, 0, 12}}) {
        HPCMonitor.HAxisMin = RHPWin.HAxisMin = r.min;
        HPCMonitor.HAxisMax = RHPWin.HAxisMax = r.max;
        HPCMonitor.draw_Height_Axis(r.min, r.max);
        RHPWin.draw_Height_Axis(r.min, r.max);
        EXPECT_EQ(HPCMonitor.HAxisMin, r.wantMin);
        EXPECT_EQ(HPCMonitor.HAxisMax, r.wantMax) << r.max;
        EXPECT_EQ(RHPWin.HAxisMax, r.wantMax) << r.max;
    }

    struct Tops {
        float ah, rh, wantAH, wantRH;
    };
    for (const Tops& t : {Tops{0.0f, 3.2f, 2.0f, 5.0f}, Tops{0.8f, 100.0f, 0.96f, 100.0f}}) {
        for (int i = 0; i < HPCWin.Levels; ++i) {
            HPCWin.Profile[i] = i == 3 ? t.ah : 0.0f;
            RAD.RH_Profile[i] = i == 3 ? t.rh : 1.0f;
        }
        TPCWin.FreezingLevel = t.ah > 0 ? 5000.0f : 10000.5f;
        Show();
        EXPECT_FLOAT_EQ(HPCMonitor.AHAxisMax, t.wantAH);
        EXPECT_FLOAT_EQ(RHPWin.VAxisMax, t.wantRH);
        // A freezing level above 10000 m is not drawn.
        const plat::Image32& ah = Form1->HPMonHidden.Picture()->Image();
        const int y = hm::Y_Of(5000, HPCMonitor.HAxisMin, HPCMonitor.HAxisMax, ah.Height());
        EXPECT_EQ(Row_Has(ah, y, 50, ah.Width() - 1, plat::colors::Aqua), t.ah > 0);
    }

    // Before the first sample of a data file the plot fields are empty and the panels stay.
    HPCWin.FileCount = -1;
    HPCMonitor.update_Display();
    const plat::Image32& ah = Form1->HPMonHidden.Picture()->Image();
    for (int y = 1; y < ah.Height() - 31; y += 7)
        EXPECT_FALSE(Row_Has(ah, y, 41, ah.Width() - 1, Profile_Colour)) << y;
    EXPECT_EQ(Form1->HPMonSamp.Caption(), "5");
}

}  // namespace
