// The humidity, boundary-layer temperature and liquid-water profile windows and the profile plot
// window of the 24-hour cuts, each filled through the members its opener writes: curve pixels
// and axis ticks against values computed here, the integrated water vapour, the radiosonde
// matching with its ".HMOD" copy, the dew-point button with its messages, the unit switch's
// tick steps, the level lists, the read-outs and the fallbacks for empty ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "filemgmt/radiosonde/TRS.h"
#include "live/profiles/TPBMonitor.h"
#include "live/profiles/TPCMonitor.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "viewers/ProfileFormFixture.h"
#include "viewers/profiles/THPCDisp.h"
#include "viewers/profiles/THPCSingle1.h"
#include "viewers/profiles/TLPRSingle1.h"
#include "viewers/profiles/TLWProf.h"
#include "viewers/profiles/TTPBSingle1.h"
#include "viewers/profiles/TTempProfB.h"
#include "viewers/profiles24/Profiles24.h"
#include "viewers/profiles24/TProfiles.h"

namespace {

using namespace profile_test;

// Whether a value-axis tick stands at x: the tick runs from H - 30 to H - 25.
bool Tick_At(plat::Canvas& c, int x, int H) {
    // Both rows lie inside the tick and below H - 30, the lower edge of the plot, so a line along
    // that edge is not taken for a tick.
    return c.Pixel(x, H - 28) == plat::colors::Black && c.Pixel(x, H - 26) == plat::colors::Black;
}

// ---- Humidity

class HumidityForm : public Form_Fixture<THPCDisp, THPCSingle1> {
  protected:
    // Take hands over the viewer as v and the profile window as f. If a window is missing, the
    // assertion leaves SetUp before either is used, and the test body does not run.
    void SetUp() override {
        Files_Fixture::SetUp();
        ASSERT_TRUE(Take(HPCDisp, HPCSingle1) && RS);
        v->LevelCount = static_cast<std::int32_t>(Heights.size());
        std::copy(Heights.begin(), Heights.end(), v->Altitudes);
        // Falls off with height from 9 g/m^3 at the ground, so the largest value, and with it the
        // axis, is known beforehand.
        for (std::size_t i = 0; i < Heights.size(); ++i)
            f->HPC_Profile[i] = 9.0f * std::exp(-static_cast<float>(Heights[i]) / 2500.0f);
        v->SelectedTime = Picked;
        v->ShowRH = 0;
        v->ValMin = 0;
        v->ValMax = 10000;
        // Sonde, matching and second profile are off, leaving one curve in the picture; tests that
        // need the sonde switch it on before Show.
        v->ShowRSData = 0;
        v->RSMatch = 0;
        v->SecondProfileOn = 0;
        f->AutoScaleAH = f->AutoScaleRH = 1;
        f->RS_Loaded = 0;
    }
    // Valid after a drawing only, because it reads the axis limits the drawing has set; changing
    // the profile calls for a new map. The plot leaves 50 columns at the left and 30 rows at the
    // bottom for the axes.
    Expected_Map Map() const {
        const int W = f->HPCDrawSing1PB.Width(), H = f->HPCDrawSing1PB.Height();
        return {W,          H,
                f->AxisMin, static_cast<float>(W - 50) / (f->AxisMax - f->AxisMin),
                v->ValMin,  static_cast<float>(H - 30) / static_cast<float>(v->ValMax - v->ValMin)};
    }
};

// Arguments are the heights, their count, the top, the bottom and the values. Densities in g/m^3
// times metres give g/m^2, and the division by 1000 gives kg/m^2: 10 g/m^3 over 1000 m is 10.
TEST(HumidityIWV, TrapezoidsBetweenTheBoundsAndZeroBelowTheBottom) {
    const std::int32_t h[3] = {0, 500, 1000};
    const float ten[3] = {10, 10, 10};
    EXPECT_FLOAT_EQ(THPCSingle1::calc_IWV(h, 3, 1000, 0, ten), 10.0f);
    // Interpolated, this profile has 3 g/m^3 at 250 m, 4 at 500 m and 6 at 750 m, so the first sum
    // is 875 + 1250 = 2125 g/m^2, or 2.125 kg/m^2.
    const float rising[3] = {2, 4, 8};
    // 250 .. 750 m: (3 + 4) / 2 x 250 + (4 + 6) / 2 x 250, in kg/m^2.
    EXPECT_FLOAT_EQ(THPCSingle1::calc_IWV(h, 3, 750, 250, rising), (3.5f * 250 + 5.0f * 250) / 1000);
    // Inside one layer, and a bottom below the first level.
    EXPECT_FLOAT_EQ(THPCSingle1::calc_IWV(h, 3, 400, 100, rising), (2.4f + 3.6f) / 2 * 300 / 1000);
    // Nothing is added for the 200 m below the first level, so the result equals that from 0 m.
    EXPECT_FLOAT_EQ(THPCSingle1::calc_IWV(h, 3, 1000, -200, ten), 10.0f);
    EXPECT_FLOAT_EQ(THPCSingle1::calc_IWV(h, 3, 2000, 1000, ten), 0.0f);  // top level not above the bottom
    // A single level bounds no layer, hence zero.
    EXPECT_FLOAT_EQ(THPCSingle1::calc_IWV(h, 1, 1000, 0, ten), 0.0f);
}

TEST_F(HumidityForm, AbsoluteProfileWithItsIWVOnAnAxisToATenthAboveItsMaximum) {
    f->Show();
    EXPECT_FLOAT_EQ(f->AxisMin, 0.0f);
    EXPECT_FLOAT_EQ(f->AxisMax, 9.0f * 1.1f);
    const Expected_Map m = Map();
    // At its own levels the curve needs no interpolation, so the pixel follows directly from the
    // stored value.
    for (std::size_t i : {1u, 3u, 5u, 7u})
        EXPECT_EQ(Picture().Pixel(m.X(f->HPC_Profile[i]), m.Y(Heights[i])), plat::colors::Blue) << i;
    // Integrated over the height range shown, 0 to 10000 m, as the caption must be.
    const float iwv = THPCSingle1::calc_IWV(Heights.data(), 10, 10000, 0, f->HPC_Profile);
    EXPECT_EQ(f->RetIWV.Caption(), Sprintf("IWV: %5.2f kg/m2", static_cast<double>(iwv)));
    EXPECT_EQ(f->ComboBox1.Items()[1], Sprintf("250 m: %5.2f g/m3", static_cast<double>(f->HPC_Profile[1])));
    EXPECT_EQ(f->HPCSelDate1.Caption(), "05:07:2013");
    // A nearly dry profile gets an axis from 0 to 1.
    std::fill_n(f->HPC_Profile, 10, 0.1f);
    // Redraws the open window from the changed members. A tenth above 0.1 would be 0.11, so the
    // axis of 1 is the lower limit for its length.
    f->Activate_Graph();
    EXPECT_FLOAT_EQ(f->AxisMax, 1.0f);
}

TEST_F(HumidityForm, ReadOutAndHeightFallback) {
    // Must be set before Show, since the range is replaced during the drawing and written back
    // into the viewer's own members.
    v->ValMax = 5;  // 10 m or less: 0 .. 10000 m, in the viewer too
    f->Show();
    EXPECT_EQ(v->ValMin, 0);
    EXPECT_EQ(v->ValMax, 10000);
    const int W = f->HPCDrawSing1PB.Width(), H = f->HPCDrawSing1PB.Height();
    f->HPCDrawSing1PB.MouseMove({}, 150, 50);
    // The axis starts at 0, so the value is the distance from column 50 times the units per pixel.
    // The height likewise counts rows up from the lower edge, 30 rows above the picture's end.
    const float value = static_cast<float>(150 - 50) * f->AxisMax / static_cast<float>(W - 50);
    const float height = static_cast<float>(H - 50 - 30) * 10000.0f / static_cast<float>(H - 30);
    EXPECT_EQ(f->HPCSelHum1.Caption(), Sprintf("%6.2f g/m^3", static_cast<double>(value)));
    EXPECT_EQ(f->HPCSelAlt1.Caption(), Sprintf("%d m", static_cast<int>(height)));
}

TEST_F(HumidityForm, SondeInAbsoluteModeIsDrawnWithItsIWV) {
    RS_Profile& s = *RS->HPCProfile;
    // Heights of 100.5, 1100.5, 2100.5 and 3100.5 m with 8, 6, 4 and 2 g/m^3. The half metres tell
    // whole-metre heights from unrounded ones.
    for (int i = 0; i < 4; ++i) {
        s.Height[i] = 100.5f + 1000.0f * static_cast<float>(i);
        s.AbsHumidity[i] = 8.0f - 2.0f * static_cast<float>(i);
    }
    v->ShowRSData = 1;
    // States how many entries of the sonde's tables count; the rest may hold values from
    // elsewhere.
    v->RSLevelCount = 4;
    f->Show();
    // The integral takes the heights cut to whole metres: 7000 + 5000 + 3000 g/m^2 = 15 kg/m^2.
    // The curve keeps the fraction, which is why the point below is sought at 2100.5 m.
    const std::int32_t h[4] = {100, 1100, 2100, 3100};
    EXPECT_EQ(f->RSIWV.Caption(), Sprintf("IWV: %6.3f kg/m^2", static_cast<double>(THPCSingle1::calc_IWV(
                                                                   h, 4, 10000, 0, s.AbsHumidity))));
    const Expected_Map m = Map();
    EXPECT_EQ(Picture().Pixel(m.X(4.0f), m.Y(2100.5)), plat::colors::Red);
}

TEST_F(HumidityForm, RelativeMatchingShiftsByTheLocalMeanAndCapsAtHundred) {
    v->ShowRH = 1;
    // A flat retrieval of 60 % makes its local mean the same wherever it is taken, leaving the
    // sonde's mean to decide the shift.
    std::fill_n(f->HPC_Profile, 10, 60.0f);
    f->HPC_Profile[9] = 99.0f;
    RS_Profile& s = *RS->HPCProfile;
    const float heights[5] = {500, 1000, 1500, 2000, 10000};
    const float rh[5] = {62, 40, 61, 58, 99};
    std::copy_n(heights, 5, s.Height);
    std::copy_n(rh, 5, s.RelativeHumidity);
    v->ShowRSData = 1;
    v->RSLevelCount = 5;
    v->RSMatch = 1;
    f->Show();
    // 62 against 60 is close enough, so the value is passed through as it is. For the next level
    // the shift is 60 - 55.25 = 4.75, giving 44.75 %.
    EXPECT_FLOAT_EQ(f->RSMatched[0], 62.0f);  // within 5 %
    // 40 % against 60 %: levels 0 .. 3 around it, retrieval mean 60, sonde mean 55.25.
    EXPECT_FLOAT_EQ(f->RSMatched[1], 40.0f + (60.0f - (62 + 40 + 61 + 58) / 4.0f));
    // Water vapour is integrated from absolute humidity, so in relative mode both captions stay
    // empty.
    EXPECT_EQ(f->RetIWV.Caption(), "");
    EXPECT_EQ(f->RSIWV.Caption(), "");
    EXPECT_EQ(f->ComboBox1.Items()[0], "0 m:  60.0%");
    // Far below the retrieval near the top: shifted up, but never above 100 %.
    s.RelativeHumidity[3] = 30.0f;
    s.RelativeHumidity[4] = 80.0f;
    // The retrieval is now 100 % throughout while no sonde value exceeds 80. Any local mean
    // therefore asks for a shift of at least 20, which takes the 80 % of the last level to 100 or
    // beyond, where the cap holds it.
    f->HPC_Profile[9] = 100.0f;
    std::fill_n(f->HPC_Profile, 9, 100.0f);
    f->Activate_Graph();
    EXPECT_FLOAT_EQ(f->RSMatched[4], 100.0f);

    // The ".HMOD" copy carries the matched relative humidity in the humidity column.
    RS->FileName = dir + "SONDE.TXT";
    // Columns count from 1: in "500 14.1 80" they are height, temperature and humidity.
    RS->AltColumn = 1;
    RS->TempColumn = 2;
    RS->HumColumn = 3;
    testsupport::WriteFileBytes(RS->FileName, "Header\r\n500 14.1 80\r\n1000 7.0 75\r\n");
    // With RS_Loaded still 0 the double click must write nothing; the same click after the flag is
    // set makes the copy.
    f->HPCSelDate1.DblClick();
    EXPECT_FALSE(plat::fs::FileExists(RS->FileName + ".HMOD"));  // nothing imported yet
    f->RS_Loaded = 1;
    f->HPCSelDate1.DblClick();
    // The header line passes unchanged. Data lines take the matched values in order, with one
    // decimal and two trailing blanks, while height and temperature keep their original text.
    EXPECT_EQ(testsupport::ReadFileBytes(RS->FileName + ".HMOD"),
              "Header\r\n" + Sprintf("500 14.1 %3.1f  \r\n", static_cast<double>(f->RSMatched[0])) +
                  Sprintf("1000 7.0 %3.1f  \r\n", static_cast<double>(f->RSMatched[1])));
}

// ---- Boundary layer

class BoundaryLayerForm : public Form_Fixture<TTempProfB, TTPBSingle1> {
  protected:
    void SetUp() override {
        Files_Fixture::SetUp();
        // Unit 1 is kelvin. Both monitors carry the setting and outlive the test, so it is set
        // here and again in TearDown after the unit tests have stepped it.
        TPCMonitor.TempUnit = TPBMonitor.TempUnit = 1;
        ASSERT_TRUE(Take(TempProfB, TPBSingle1) && OKMess);
        f->AutoScale = 1;
        v->LevelCount = 5;
        const std::int32_t h[5] = {0, 100, 250, 500, 1000};
        // From 271 to 288 K, which gives the axis 270 .. 290 that the tests below count on.
        const float t[5] = {271.0f, 276.0f, 288.0f, 285.0f, 280.0f};  // inversion up to 250 m
        std::copy_n(h, 5, v->LevelAltitude);
        std::copy_n(t, 5, v->PickedProfile);
        v->PickedTime = Picked;
        v->AltMin = 0;
        v->AltMax = 2000;
        v->RSShown = 0;
        v->SecondProfileOn = 0;
        // The dew-point button looks for a companion of the same name ending in .HPC in the same
        // folder, here B1.HPC; the file named here is not created.
        v->FilterSourceName = dir + "B1.TPB";
        OKMess->Label1.SetCaption("");
        OKMess->Label2.SetCaption("");
        OKMess->SetCaption("");
    }
    void TearDown() override {
        Form_Fixture::TearDown();
        TPCMonitor.TempUnit = TPBMonitor.TempUnit = 1;
    }
};

TEST_F(BoundaryLayerForm, UnitStepsRelabelTheAxisByTheTableInTheShownUnit) {
    f->Show();
    ASSERT_EQ(f->AxisTMin, 270);
    ASSERT_EQ(f->AxisTMax, 290);
    EXPECT_EQ(Picture().Pixel(Expected_Map{W(), H(), 270.0f, f->XScale, 0, f->YScale}.X(276.0f),
                              Expected_Map{W(), H(), 270.0f, f->XScale, 0, f->YScale}.Y(100)),
              plat::colors::Blue);
    // A 20 K span: steps of 5 in K and in °C, of 10 in °F (36 units).
    struct Case {
        std::int32_t unit;
        double a, b;
        std::vector<double> ticks;
        double notTick;
    };
    // The same two axis ends in °C, -3.15 and 16.85; in °F they are 26.33 and 62.33, the 36 units
    // mentioned above.
    const double c0 = 270.0 - 273.15, c1 = 290.0 - 273.15;
    // Listed in the order the button steps through, from kelvin to 2, 3 and back to 1, so the
    // order cannot be changed without changing the expected units.
    const Case cases[] = {{2, c0, c1, {0, 5, 10, 15}, 2.0},
                          {3, c0 * 1.8 + 32.0, c1 * 1.8 + 32.0, {30, 40, 50, 60}, 35.0},
                          {1, 270, 290, {270, 275, 280, 285, 290}, 272.0}};
    for (const Case& k : cases) {
        f->SinglePrintBut.Click();
        ASSERT_EQ(TPBMonitor.TempUnit, k.unit);
        // The curve keeps its place; only the labels change, so a tick's column follows from its
        // share of the span in the shown unit.
        auto x = [&](double t) { return static_cast<int>((t - k.a) * (W() - 50) / (k.b - k.a) + 50.0); };
        // A tick at the very end of the axis, such as 290 K, falls on column W(), one past the
        // picture, and cannot be read.
        for (double t : k.ticks)
            if (x(t) < W()) {
                EXPECT_TRUE(Tick_At(Picture(), x(t), H())) << k.unit << " " << t;
            }
        EXPECT_FALSE(Tick_At(Picture(), x(k.notTick), H())) << k.unit;
    }
}

TEST_F(BoundaryLayerForm, LevelListAndHeightRangeFallback) {
    // Two levels lie above 10000 m yet inside the range of 12000 m, so the two ways of filling the
    // list give different lengths.
    const std::int32_t h[5] = {0, 5000, 10000, 10500, 11000};
    std::copy_n(h, 5, v->LevelAltitude);
    v->AltMax = 12000;
    f->Show();
    EXPECT_EQ(f->ComboBox1.Items().size(), 3u);  // up to 10000 m after a full drawing
    f->SinglePrintBut.Click();
    EXPECT_EQ(f->ComboBox1.Items().size(), 5u);  // every level up to the range after a unit step
    // 280 K less 273.15 is 6.85, printed with one decimal.
    EXPECT_EQ(f->ComboBox1.Items()[4], "11000 m:   6.9 °C");
    // An empty height range is replaced by 0 .. 2000 m, in the viewer's members as well.
    v->AltMax = 0;
    f->Activate_Graph();
    EXPECT_EQ(v->AltMin, 0);
    EXPECT_EQ(v->AltMax, 2000);
}

TEST_F(BoundaryLayerForm, DewPointButtonReportsMissingAndBadCompanionsAndDrawsFromAGoodOne) {
    f->Show();
    f->Button1.Click();
    std::string shortPath;
    TForm1::Shorten_Path(dir + "B1.HPC", shortPath, 60);
    EXPECT_EQ(Message(), shortPath + "|not found!|No Information");
    // B1.HPC is written anew before each further click, so each attempt meets a different content
    // under the same name. Here the first number is not the one accepted below.
    testsupport::WriteFileBytes(dir + "B1.HPC", testsupport::Bytes{}.i32(12345).i32(1).data);
    f->Button1.Click();
    EXPECT_EQ(Message(), "B1.HPC|is not a valid *.HPC file!|Incorrect file type");
    // With this first number the file passes the check, and the zero that follows is taken as the
    // number of samples.
    testsupport::WriteFileBytes(dir + "B1.HPC", testsupport::Bytes{}.i32(117343672).i32(0).data);
    f->Button1.Click();
    EXPECT_EQ(Message(), "B1.HPC|contains no samples!|No Information");
    // More levels than a profile holds: refused, nothing read beyond the tables.
    testsupport::Bytes big;
    // One sample, but 150 levels as the last number, and no data after it: the count has to be
    // refused before it is used for reading.
    big.i32(117343672).i32(1).f32(0).f32(1).i32(1).i32(0).i32(150);
    testsupport::WriteFileBytes(dir + "B1.HPC", big.data);
    f->Button1.Click();
    EXPECT_EQ(Message(), "B1.HPC|is not a valid *.HPC file!|Incorrect file type");

    const std::vector<std::int32_t> hh = {0, 100, 250, 500, 1000};
    const std::vector<float> ah = {8.0f, 7.5f, 7.0f, 6.5f, 6.0f};
    // The sample lies 5 s after the picked time, so the times need not agree to the second for the
    // button to accept it.
    Write_Profiles(TMP_HPC, "B1.HPC", {{Picked + 5, ah}}, hh);
    // Emptied first, so that an empty label after the click shows that no message came.
    OKMess->Label1.SetCaption("");
    f->Button1.Click();
    EXPECT_EQ(OKMess->Label1.Caption(), "");
    const Expected_Map m{W(), H(), 270.0f, f->XScale, 0, f->YScale, true};
    for (std::size_t j : {1u, 2u, 3u}) {
        const float dew = TTPBSingle1::calc_DewPoint(0, hh[j], ah[j], 5, v->LevelAltitude, v->PickedProfile);
        // A dew point left of column 50 would fall into the height strip, where no curve is drawn
        // and the pixel test would say nothing.
        ASSERT_GT(m.X(dew), 50);
        EXPECT_EQ(Picture().Pixel(m.X(dew), m.Y(hh[j])), plat::Color(0x00FF00)) << j;
    }
}

// ---- Liquid water

class LiquidForm : public Form_Fixture<TLWProf, TLPRSingle1> {
  protected:
    void SetUp() override {
        Files_Fixture::SetUp();
        ASSERT_TRUE(Take(LWProf, LPRSingle1));
        v->LevelCount = 6;
        // Two levels lie above the 2000 m shown, one of them above 10000 m too, so that the level
        // list and the axis can be told apart in what they take in.
        const std::int32_t h[6] = {0, 500, 1000, 2000, 10000, 12000};
        std::copy_n(h, 6, v->LevelAltitude);
        std::fill_n(v->PickedProfile, 6, 0.0f);
        v->PickedTime = Picked;
        v->AltMin = 0;
        v->AltMax = 2000;
    }
};

TEST_F(LiquidForm, DryProfileGetsAnAxisToATenthWithTicksEveryFiftieth) {
    f->Show();
    EXPECT_FLOAT_EQ(f->LWCMin, 0.0f);
    EXPECT_FLOAT_EQ(f->LWCMax, 0.1f);
    plat::Canvas& c = f->TPBDrawSing1Hidden.Canvas();
    EXPECT_EQ(c.Width(), 805);  // the fixed picture
    // The ticks at 0.02 .. 0.08 are a fifth of the plot width apart; the one at 0.1 would stand on
    // the right edge and is left out.
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(Tick_At(c, static_cast<int>(i * 0.02 * (W() - 50) / 0.1f + 50.0), H())) << i;
    // 0.03 lies halfway between two ticks, so a finer step would show up here.
    EXPECT_FALSE(Tick_At(c, static_cast<int>(0.03 * (W() - 50) / 0.1f + 50.0), H()));
    EXPECT_EQ(f->ComboBox1.Items().size(), 5u);  // up to 10000 m whatever the range
    EXPECT_EQ(f->ComboBox1.Items()[1], "500 m:0.000 g/m^3");
}

TEST_F(LiquidForm, SmallestValueBelowTheMarginStartsTheAxisAtZeroAndTheCurveFollows) {
    // Within the range shown the values run from 0.05 to 0.4; the axis may not go below zero,
    // whatever margin is taken from the smallest.
    const float lw[6] = {0.05f, 0.2f, 0.4f, 0.3f, 0.0f, 0.0f};
    std::copy_n(lw, 6, v->PickedProfile);
    f->Show();
    EXPECT_FLOAT_EQ(f->LWCMin, 0.0f);
    EXPECT_FLOAT_EQ(f->LWCMax, 0.5f);
    // Pixels to the g/m^3 and to the metre, worked out from the expected axis rather than from the
    // window's own scales.
    const float sx = static_cast<float>(W() - 50) / 0.5f, sy = static_cast<float>(H() - 30) / 2000.0f;
    const Expected_Map m{W(), H(), 0.0f, sx, 0, sy, true};
    plat::Canvas& c = f->TPBDrawSing1Hidden.Canvas();
    EXPECT_EQ(c.Pixel(m.X(0.4f), m.Y(1000)), plat::colors::Blue);
    EXPECT_EQ(c.Pixel(m.X(0.2f), m.Y(500)), plat::colors::Blue);
    f->TPBDrawSing1PB.MouseMove({}, 100, 100);
    // Column 100 is 50 pixels into the plot, and the axis starts at 0, so no offset is added.
    const float value = static_cast<float>(50) / (static_cast<float>(W() - 50) / 0.5f);
    EXPECT_EQ(f->TPBSelTemp1.Caption(), Sprintf("%5.3f g/m^3", static_cast<double>(value)));
    f->TPBDrawSing1PB.MouseMove({}, 10, 100);  // over the height strip: unchanged
    EXPECT_EQ(f->TPBSelTemp1.Caption(), Sprintf("%5.3f g/m^3", static_cast<double>(value)));
    // No level in the height range, or all negative: still a range that starts below its end.
    v->AltMin = 5000;
    v->AltMax = 6000;
    // The levels are now 7000, 500, 1000, 2000, 10000 and 12000 m, none of them between 5000 and
    // 6000.
    v->LevelAltitude[0] = 7000;
    f->Activate_Graph();
    // The limits must differ, as the scale divides by their difference.
    EXPECT_LT(f->LWCMin, f->LWCMax);
}

// ---- Profile plot window

class CutWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        w = Profiles;
        ASSERT_TRUE(w);
        Profiles24Win.CutTime = Picked;
        Profiles24Win.CutTitle = "Temperature [K]";
        Profiles24Win.CutLevelCount = 5;
        // The window data hold bare pointers to this fixture's arrays. They are set back to null
        // in TearDown, because the arrays end with the test while Profiles24Win lives on.
        Profiles24Win.CutAltitudes = heights;
        Profiles24Win.CutValues = values;
        Profiles24Win.CutAltMin = 0;
        Profiles24Win.CutAltMax = 10000;
    }
    void TearDown() override {
        Profiles24Win.CutAltitudes = nullptr;
        Profiles24Win.CutValues = nullptr;
        w->Close();
    }
    void Plot() { ASSERT_TRUE(Profiles24Win.Show_Vertical_Cut()); }
    int W() const { return w->ProfilePB.Width(); }
    int H() const { return w->ProfilePB.Height(); }

    // The level at 12000 m lies above the range of 10000 m, so the curve has to end or be cut
    // there.
    std::int32_t heights[5] = {0, 1000, 2500, 5000, 12000};
    float values[5] = {280, 280, 280, 280, 280};
    TProfiles* w = nullptr;
};

TEST_F(CutWindow, ConstantProfileSpansTenUnitsAndLiesOnItsLevels) {
    Plot();
    // A constant profile has no span of its own; ten units are added above its value so that the
    // scale stays finite.
    EXPECT_FLOAT_EQ(w->ValueMin, 280.0f);
    EXPECT_FLOAT_EQ(w->ValueMax, 290.0f);
    EXPECT_EQ(w->ProfDate.Caption(), "05:07:2013");
    EXPECT_EQ(w->ProfTi.Caption(), "12:30:00");
    // 0 .. 10000 m: labels every 1000 m.
    for (int t : {1000, 4000, 9000}) {
        // Row H - 31 is the lowest of the plot, and heights count up from it. Column 46 lies in
        // the strip left of the plot, which starts at column 50.
        const int y = H() - 31 - static_cast<int>(static_cast<double>(t) * (H() - 30) / 10000);
        EXPECT_EQ(w->ProfileHidden.Canvas().Pixel(46, y), plat::colors::Black) << t;
    }
}

TEST_F(CutWindow, LiquidFromZeroStartsAtZeroAndEmptyOrNarrowInputsStayFinite) {
    const float lw[5] = {0.0f, 0.5f, 0.3f, 0.1f, 0.0f};
    std::copy_n(lw, 5, values);
    Plot();
    EXPECT_FLOAT_EQ(w->ValueMin, 0.0f);
    // A tenth above the largest value, 0.5. The lower end stays at 0 and gets no margin below it.
    EXPECT_FLOAT_EQ(w->ValueMax, 0.55f);
    const Expected_Map m{
        W(), H(), 0.0f, static_cast<float>(W() - 50) / 0.55f, 0, static_cast<float>(H() - 30) / 10000.0f,
        true};
    // The grid is drawn over the curve here, so the level checked lies off the grid lines.
    EXPECT_EQ(w->ProfileHidden.Canvas().Pixel(m.X(0.3f), m.Y(2500)), plat::colors::Blue);
    // No level inside the range.
    Profiles24Win.CutAltMin = 20000;
    Profiles24Win.CutAltMax = 30000;
    // Redraws straight from the cut's members, with the window already open. No level lies in
    // 20000 .. 30000 m, so the range checked next is a fallback, again ten units wide.
    w->Plot24hProfilesExecute();
    EXPECT_FLOAT_EQ(w->ValueMin, 10000.0f);
    EXPECT_FLOAT_EQ(w->ValueMax, 10010.0f);
    // A height range of nothing and more levels than a profile holds.
    Profiles24Win.CutAltMin = Profiles24Win.CutAltMax = 0;
    Profiles24Win.CutLevelCount = 5000;
    // Null together with a count of 5000: drawing may neither follow the pointer nor trust the
    // count.
    Profiles24Win.CutAltitudes = nullptr;
    w->Plot24hProfilesExecute();
    w->ProfilePB.MouseMove({}, 100, 100);
    // The read-out shows that the empty height range was widened to 100 m: H() - 130 rows above
    // the lower edge, at 100 m for the full H() - 30 rows.
    EXPECT_EQ(w->YCursor.Caption(), Sprintf("Y:%d", static_cast<int>(static_cast<float>(H() - 130) * 100.0f /
                                                                     static_cast<float>(H() - 30))));
}

TEST_F(CutWindow, CutThatFoundNoProfileOpensNothing) {
    // Closed first, so that finding it invisible afterwards shows that the call did not open it.
    w->Close();
    // A negative time stands for a cut that found no profile, and the call answers with false.
    Profiles24Win.CutTime = -1;
    EXPECT_FALSE(Profiles24Win.Show_Vertical_Cut());
    EXPECT_FALSE(w->Visible());
}

TEST_F(CutWindow, ReadOutFollowsThePointerAndKeepsClearOfIt) {
    Plot();
    w->ProfilePB.MouseMove({}, 120, 60);
    // Column 120 is 70 pixels into the plot, with 10 units over its whole width, counted from 280.
    const float value = 280.0f + 70.0f * 10.0f / static_cast<float>(W() - 50);
    const float alt = static_cast<float>(H() - 60 - 30) * 10000.0f / static_cast<float>(H() - 30);
    EXPECT_EQ(w->XCursor.Caption(), Sprintf("X:%6.2f", static_cast<double>(value)));
    EXPECT_EQ(w->YCursor.Caption(), Sprintf("Y:%d", static_cast<int>(alt)));
    EXPECT_TRUE(w->XCursor.Visible());
    // Three pixels right of the pointer, so the panel does not cover the spot being read; the
    // height panel follows 13 rows below.
    EXPECT_EQ(w->XCursor.Left(), w->ProfilePB.Left() + 123);
    EXPECT_EQ(w->YCursor.Top(), w->XCursor.Top() + 13);
    // The same pixel again: no new read-out.
    w->XCursor.SetCaption("");
    w->ProfilePB.MouseMove({}, 120, 60);
    EXPECT_EQ(w->XCursor.Caption(), "");
    // The pointer reaches the panel: both move on with it.
    const int at = w->XCursor.Left();
    w->XCursor.MouseMove({}, 2, 2);
    // The position arrives relative to the panel, so the pointer is at the old left edge plus 2,
    // and the usual distance of 3 is added to that.
    EXPECT_EQ(w->XCursor.Left(), at + 2 + 3);
    EXPECT_EQ(w->YCursor.Top(), w->XCursor.Top() + 13);
    // Outside the plot area both are hidden.
    w->ProfilePB.MouseMove({}, 20, 60);
    // Column 20 is in the height strip, where no value can be read, so stale numbers must not stay
    // visible.
    EXPECT_FALSE(w->XCursor.Visible());
    EXPECT_FALSE(w->YCursor.Visible());
}

}  // namespace
