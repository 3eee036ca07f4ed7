// The tropospheric temperature profile window, filled through the temperature viewer's members
// as its pick (and the oxygen-line viewer) fill them: the curve's pixels at levels of a profile
// with a ground inversion, the axis limits and their widening, the date and level texts, the
// read-out, the unit switch shared with the live handlers, the dew points and stability indices
// from the period's humidity and surface-sensor files, the radiosonde matching and the ".TMOD"
// copy, the delayed re-layout, and the guards on level counts and height ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "filemgmt/radiosonde/TRS.h"
#include "live/profiles/TPBMonitor.h"
#include "live/profiles/TPCMonitor.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "viewers/ProfileFormFixture.h"
#include "viewers/charts/TSkewT.h"
#include "viewers/charts/TYAxis.h"
#include "viewers/products/StabilityFile.h"
#include "viewers/profiles/TTPBSingle1.h"
#include "viewers/profiles/TTPCSingle1.h"
#include "viewers/profiles/TTempProf.h"

namespace {

using namespace profile_test;

// The dew-point curve is recognised by this colour, both where it has to appear and, in the run
// without a humidity file, where no pixel of the picture may have it.
constexpr plat::Color Dew_Green = 0x008000;

// Each test starts from the same pick: the ten-level inversion profile over 0 to 10000 m,
// automatic temperature axis, kelvin, with no radiosonde and no second profile. The tests then
// change single members of the viewer (v) and let the window (f) draw from them.
class TemperatureForm : public Form_Fixture<TTempProf, TTPCSingle1> {
  protected:
    void SetUp() override {
        Files_Fixture::SetUp();
        TPCMonitor.TempUnit = 1;
        TPBMonitor.TempUnit = 1;
        // Everything below writes through f, v, RS and SkewT, so the set-up stops here if one of
        // these windows does not exist.
        ASSERT_TRUE(Take(TempProf, TPCSingle1) && RS && SkewT);
        f->AutoScale = 1;
        v->LevelCount = static_cast<std::int32_t>(Heights.size());
        std::copy(Heights.begin(), Heights.end(), v->LevelAltitude);
        std::copy(Inversion.begin(), Inversion.end(), v->PickedProfile);
        v->PickedTime = Picked;
        v->AltMin = 0;
        v->AltMax = 10000;
        v->RSShown = 0;
        v->RSMatchMode = 0;
        v->SecondProfileOn = 0;
        // The humidity and sensor files are looked up from this name, so a test gives its
        // companion files the stem P1.
        v->FilterSourceName = dir + "P1.TPC";
        f->RS_Loaded = 0;
    }
    void TearDown() override {
        Form_Fixture::TearDown();
        // The viewer is the program's own: what the tests switched on is switched off again.
        v->RSShown = 0;
        v->RSMatchMode = 0;
        v->SecondProfileOn = 0;
        TPCMonitor.TempUnit = 1;
        TPBMonitor.TempUnit = 1;
    }

    // Recomputes the chart's scales from its size and limits instead of reading the form's own. 50
    // pixels of the width and 30 of the height belong to the axis strips. At 417 by 281 pixels
    // with 221 to 286 K and 0 to 10000 m that is 367 / 65 = 5.65 pixels per kelvin and 251 / 10000
    // = 0.0251 pixels per metre. It reads the current axis limits, so call it after the drawing it
    // is meant to describe.
    Expected_Map Map() const {
        const int W = f->TPCDrawSing1PB.Width(), H = f->TPCDrawSing1PB.Height();
        return {W,
                H,
                static_cast<float>(f->AxisTMin),
                static_cast<float>(W - 50) / static_cast<float>(f->AxisTMax - f->AxisTMin),
                v->AltMin,
                static_cast<float>(H - 30) / static_cast<float>(v->AltMax - v->AltMin)};
    }
};

TEST_F(TemperatureForm, ProfileIsDrawnAtItsLevelsOnTheAxisOfItsRangeWithMargins) {
    f->Show();
    // 222 K .. 284 K with 1 K below and 2 K above.
    EXPECT_EQ(f->AxisTMin, 221);
    EXPECT_EQ(f->AxisTMax, 286);
    const Expected_Map m = Map();
    EXPECT_FLOAT_EQ(f->XScale, m.sx);
    for (std::size_t i : {1u, 2u, 3u, 6u, 8u})
        EXPECT_EQ(Picture().Pixel(m.X(Inversion[i]), m.Y(Heights[i])), plat::colors::Blue) << Heights[i];
    EXPECT_EQ(f->TPCSelDate1.Caption(), "05:07:2013");
    EXPECT_EQ(f->TPCSelTime1.Caption(), "12:30:00");
    ASSERT_EQ(f->ComboBox1.Items().size(), Heights.size());
    EXPECT_EQ(f->ComboBox1.Items()[2], "500 m: 284.0 K");
}

// The oxygen-line viewer writes its own profile into the viewer's members and shows the window,
// which may be on the screen already.
TEST_F(TemperatureForm, ProfileWrittenIntoTheViewerIsDrawnWhenTheShownWindowIsShownAgain) {
    f->Show();
    const std::int32_t h[4] = {0, 1000, 2000, 4000};
    const float t[4] = {290.0f, 284.0f, 279.0f, 266.0f};
    v->LevelCount = 4;
    std::copy_n(h, 4, v->LevelAltitude);
    std::copy_n(t, 4, v->PickedProfile);
    // The window is already visible here, so this second call has to take over the new members and
    // redraw. The new profile gives 266 - 1 = 265 and 290 + 2 = 292 K; limits still at 221 and 286
    // would mean that the old profile was kept.
    f->Show();
    EXPECT_EQ(f->AxisTMin, 265);
    EXPECT_EQ(f->AxisTMax, 292);
    const Expected_Map m = Map();
    EXPECT_EQ(Picture().Pixel(m.X(279.0f), m.Y(2000)), plat::colors::Blue);
    ASSERT_EQ(f->ComboBox1.Items().size(), 4u);
}

TEST_F(TemperatureForm, AutomaticRangeLeavesOutLevelsAboveTheHeightRangeAndANarrowRangeIsWidened) {
    // The cold upper levels must not stretch the axis: 278 - 1 = 277 and 284 + 2 = 286. That is 9
    // K, wide enough to stay as it is. The level list is cut at the same height, which leaves five
    // entries.
    v->AltMax = 1500;  // 278 .. 284 K below it
    f->Show();
    EXPECT_EQ(f->AxisTMin, 277);
    EXPECT_EQ(f->AxisTMax, 286);
    ASSERT_EQ(f->ComboBox1.Items().size(), 5u);
    // 283.5 .. 284.5 K: 282 .. 286 is under 7 K and becomes 282 .. 288, the curve on that scale.
    std::fill_n(v->PickedProfile, v->LevelCount, 284.0f);
    // The lower limit is 283.5 - 1 = 282.5, cut to 282, and the upper one 284 + 2 = 286. The
    // widening moves the upper end alone.
    v->PickedProfile[1] = 283.5f;
    f->Activate_Graph();
    EXPECT_EQ(f->AxisTMin, 282);
    EXPECT_EQ(f->AxisTMax, 288);
    const Expected_Map m = Map();
    EXPECT_EQ(Picture().Pixel(m.X(283.5f), m.Y(250)), plat::colors::Blue);
}

TEST_F(TemperatureForm, UnusableHeightRangeAndLevelCountsAreReplacedNotFollowed) {
    // An empty range, one of 20 m and one reaching too high. The replacement is written back into
    // the viewer's members, and the pixels per metre stay finite, where the empty range would have
    // meant a division by zero.
    for (auto [lo, hi] : {std::pair{0, 0}, std::pair{100, 120}, std::pair{0, 30000}}) {
        v->AltMin = lo;
        v->AltMax = hi;
        f->Show();
        EXPECT_EQ(v->AltMin, 0);
        EXPECT_EQ(v->AltMax, 10000);
        EXPECT_TRUE(std::isfinite(f->YScale));
    }
    // More levels than a profile holds: the window reads no further than its tables.
    for (int i = 0; i < Time_Height_Max_Levels; ++i) v->LevelAltitude[i] = 100 * i;
    // The altitudes rise by 100 m, so the first hundred levels end at 9900 m and lie within the
    // height range. The 100 list entries therefore come from the limit on the level count and not
    // from the cut at AltMax.
    v->LevelCount = 150;
    f->Activate_Graph();
    EXPECT_EQ(f->ComboBox1.Items().size(), 100u);
    v->LevelCount = -3;
    f->Activate_Graph();
    EXPECT_TRUE(f->ComboBox1.Items().empty());
    // Levels of a damaged record that are not numbers stay out of the range.
    v->LevelCount = 10;
    // The lowest and highest temperatures, 222 and 284 K, stand at other levels, so the axis has
    // to come out as for the undamaged profile. An infinite value taken into the range would leave
    // no usable scale.
    v->PickedProfile[5] = INFINITY;
    v->PickedProfile[6] = NAN;
    f->Activate_Graph();
    EXPECT_EQ(f->AxisTMin, 221);
    EXPECT_EQ(f->AxisTMax, 286);
}

TEST_F(TemperatureForm, ReadOutGivesHeightAndTemperatureUnderThePointer) {
    f->Show();
    const int W = f->TPCDrawSing1PB.Width(), H = f->TPCDrawSing1PB.Height();
    const float xs = static_cast<float>(W - 50) / static_cast<float>(f->AxisTMax - f->AxisTMin);
    const float ys = static_cast<float>(H - 30) / 10000.0f;
    const int x = 200, y = 100;
    f->TPCDrawSing1PB.MouseMove({}, x, y);
    // The inverse of the drawing scales. At the design size of 417 by 281 pixels, x = 200 gives
    // 150 / 5.646 + 221 = 247.6 K, and y = 100 gives 151 / 0.0251 = 6015 m, with the fraction of a
    // metre cut off.
    const float T = static_cast<float>(x - 50) / xs + static_cast<float>(f->AxisTMin);
    const float h = static_cast<float>(H - y - 30) / ys;
    EXPECT_EQ(f->TPCSelAlt1.Caption(), Sprintf("%d m", static_cast<int>(h)));
    EXPECT_EQ(f->TPCSelTemp1.Caption(), Sprintf("%5.1f K", static_cast<double>(T)));
    // Over the axis strips nothing changes.
    f->TPCDrawSing1PB.MouseMove({}, 20, 20);
    // The first point lies in the left strip (x below 50), this one in the bottom strip of 30
    // pixels. The last valid reading has to stay in the caption.
    f->TPCDrawSing1PB.MouseMove({}, 200, H - 10);
    EXPECT_EQ(f->TPCSelAlt1.Caption(), Sprintf("%d m", static_cast<int>(h)));
}

TEST_F(TemperatureForm, UnitSwitchCyclesTheSharedUnitAndRelabels) {
    f->Show();
    // Taken once, before the first click: the axis stays in kelvin whatever unit is shown, so the
    // same map must fit the curve after each of the three switches.
    const Expected_Map m = Map();
    struct Step {
        std::int32_t unit;
        const char* first;
        const char* readout;
    };
    const int x = 200, y = 100;
    const float T = static_cast<float>(x - 50) / m.sx + static_cast<float>(f->AxisTMin);
    // Unit 1 is kelvin, 2 Celsius and 3 Fahrenheit, and the switch goes round from 1 through 2 and
    // 3 back to 1. The ground level of 280.0 K reads 6.85 °C, rounded to 6.9, and 44.3 °F.
    for (const Step s :
         {Step{2, "0 m:   6.9 °C", " °C"}, Step{3, "0 m:  44.3 °F", " °F"}, Step{1, "0 m: 280.0 K", " K"}}) {
        // Despite its name, this button is the unit switch.
        f->SinglePrintBut.Click();
        EXPECT_EQ(TPCMonitor.TempUnit, s.unit);
        EXPECT_EQ(TPBMonitor.TempUnit, s.unit);  // the live monitors switch with it
        EXPECT_EQ(f->ComboBox1.Items()[0], s.first);
        f->TPCDrawSing1PB.MouseMove({}, x, y);
        const double shown = s.unit == 2 ? T - 273.15 : s.unit == 3 ? (T - 273.15) * 1.8 + 32 : T;
        EXPECT_EQ(f->TPCSelTemp1.Caption(), Sprintf("%5.1f", shown) + s.readout);
        // The curve is drawn again on the kept scales.
        EXPECT_EQ(Picture().Pixel(m.X(Inversion[2]), m.Y(Heights[2])), plat::colors::Blue);
    }
}

TEST_F(TemperatureForm, AxisDialogTakesLimitsInTheShownUnitAndRedrawsInKelvin) {
    ASSERT_NE(YAxis, nullptr);
    f->Show();
    f->SinglePrintBut.Click();  // °C
    f->TPCDrawSing1PB.DblClick();
    EXPECT_TRUE(YAxis->Visible());
    EXPECT_EQ(YAxis->Caption(), "Temp. Axis");
    // The dialog opens with the manual limits, 220 and 290 K, converted to the shown unit. The
    // automatic axis in use at this moment, 221 to 286 K, would read -52.2 and 12.9 °C.
    EXPECT_EQ(YAxis->Minimum.Text(), " -53.1 °C");
    EXPECT_EQ(YAxis->Maximum.Text(), "  16.9 °C");
    // A limit may be typed with or without its unit. Both are read in the unit shown, so 30
    // becomes 303.15 K and 10 °C becomes 283.15 K.
    YAxis->Maximum.SetText("30");
    YAxis->MaximumExit();
    YAxis->Minimum.SetText("10 °C");
    YAxis->MinimumExit();
    YAxis->AutoScaling.SetChecked(false);
    YAxis->Button1.Click();
    EXPECT_NEAR(f->ManualTMin, 283.15f, 1e-3);
    EXPECT_NEAR(f->ManualTMax, 303.15f, 1e-3);
    EXPECT_EQ(f->AutoScale, 0);
    // Manual limits get the same margins as automatic ones, and the fraction is cut: 283.15 - 1
    // gives 282, and 303.15 + 2 gives 305.
    EXPECT_EQ(f->AxisTMin, 282);  // redrawn with the margins
    EXPECT_EQ(f->AxisTMax, 305);
    // A limit outside 150 .. 400 K is refused.
    f->TPCDrawSing1PB.DblClick();
    // Read as Celsius this is 473.15 K. The field's exit handler is not called this time, so the
    // button itself has to refuse the value.
    YAxis->Maximum.SetText("200");
    YAxis->Button1.Click();
    EXPECT_NEAR(f->ManualTMax, 303.15f, 1e-3);
    f->AutoScale = 1;
    // SetUp resets AutoScale but not the manual limits, so they are put back here to the values
    // this test found in the dialog.
    f->ManualTMin = 220.0f;
    f->ManualTMax = 290.0f;
}

TEST_F(TemperatureForm, DewPointsAndIndicesComeFromTheCompanionFilesOfThePick) {
    std::vector<float> ah;
    // Humidity falling with height from 9 at the ground, so the right record differs from the flat
    // decoys of 2.0 before and after it. The sensor file has a decoy too, 930 against the expected
    // 1004.
    for (std::int32_t h : Heights) ah.push_back(9.0f * std::exp(-static_cast<float>(h) / 2500.0f));
    std::vector<float> other(Heights.size(), 2.0f);
    Write_Profiles(TMP_HPC, "P1.HPC", {{Picked - 600, other}, {Picked + 60, ah}, {Picked + 700, other}});
    Write_MET("P1.MET", {{Picked - 100, 930.0f}, {Picked + 30, 1004.0f}});
    // Found from the composite's name too.
    for (const char* name : {"P1.TPC", "P1.CMP.TPC"}) {
        SCOPED_TRACE(name);
        v->FilterSourceName = dir + name;
        f->Show();
        f->draw_DewPoint_and_SkewT();
        std::vector<float> dew;
        for (std::size_t j = 0; j < Heights.size(); ++j)
            dew.push_back(
                TTPBSingle1::calc_DewPoint(0, Heights[j], ah[j], 10, Heights.data(), Inversion.data()));
        const Expected_Map m = Map();
        for (std::size_t j : {2u, 4u, 6u}) {
            EXPECT_EQ(Picture().Pixel(m.X(dew[j]), m.Y(Heights[j])), Dew_Green) << j;
            EXPECT_FLOAT_EQ(SkewT->DewPoint_Values[j], dew[j]);
        }
        EXPECT_EQ(SkewT->Temp_Levels, 10);
        EXPECT_EQ(SkewT->DewPoint_Levels, 10);
        EXPECT_EQ(SkewT->Show_DewPoint, 1);
        EXPECT_FLOAT_EQ(SkewT->Ground_Pressure, 1004.0f);
        Stability_Indices r;
        // The expected indices come from the program's own calculation, fed with the inputs the
        // window should have used. The test thus covers the choice of records, the hand-over to
        // the diagram window and the number formats, not the formulas.
        ASSERT_TRUE(TPCWin.Calculate_Stability_Indices(&r, 1004.0f, 10, Heights.data(), Inversion.data(), 10,
                                                       Heights.data(), dew.data(), 0));
        EXPECT_EQ(SkewT->LInd.Caption(), Sprintf("%5.1f K", static_cast<double>(r.LI)));
        EXPECT_EQ(SkewT->KInd.Caption(), Sprintf("%5.1f K", static_cast<double>(r.KI)));
        EXPECT_EQ(SkewT->CAPEInd.Caption(), Sprintf("%4.0f J/kg", static_cast<double>(r.CAPE)));
        EXPECT_FLOAT_EQ(TPCWin.CurTTI, r.TTI);
    }
}

TEST_F(TemperatureForm, RelativeHumidityBlockGivesTheDewPointsAndLowPressureNoIndices) {
    std::vector<float> ah(Heights.size(), 5.0f), rh(Heights.size(), 70.0f);
    Write_Profiles(TMP_HPC, "P1.HPC", {{Picked, ah}});
    // The file now holds both kinds of humidity, and the relative one has to win. The first
    // argument of calc_DewPoint tells them apart: 0 for absolute and 1 for relative humidity.
    Add_RH_Block("P1.HPC", {rh});
    // With 840 as ground pressure the index captions stay empty, though the dew points are still
    // calculated.
    Write_MET("P1.MET", {{Picked, 840.0f}});
    f->Show();
    f->draw_DewPoint_and_SkewT();
    EXPECT_FLOAT_EQ(SkewT->DewPoint_Values[3],
                    TTPBSingle1::calc_DewPoint(1, Heights[3], 70.0f, 10, Heights.data(), Inversion.data()));
    EXPECT_EQ(SkewT->LInd.Caption(), "");
    EXPECT_EQ(SkewT->CAPEInd.Caption(), "");
}

TEST_F(TemperatureForm, WithoutHumidityFileNoDewPointsAndEmptyIndices) {
    // A leftover text, so that the empty caption checked below proves that the window cleared it.
    SkewT->LInd.SetCaption("old");
    f->Show();
    f->draw_DewPoint_and_SkewT();
    EXPECT_EQ(SkewT->Show_DewPoint, 0);
    EXPECT_EQ(SkewT->Temp_Levels, 10);
    EXPECT_FLOAT_EQ(SkewT->Ground_Pressure, 1000.0f);  // no sensor file either
    EXPECT_EQ(SkewT->LInd.Caption(), "");
    plat::Canvas& c = Picture();
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) ASSERT_NE(c.Pixel(x, y), Dew_Green);
    // A diagram button shows the window with the kept profiles of the chosen type.
    f->Button4.Click();
    EXPECT_EQ(SkewT->Diagram_Type, 2);
    EXPECT_TRUE(SkewT->Visible());
    SkewT->Close();
}

TEST_F(TemperatureForm, SecondProfileIsTheRecordAtOrAfterThePick) {
    // Off the grid lines, which are dotted black too.
    std::vector<float> early(Heights.size(), 255.0f), late(Heights.size(), 263.0f);
    // The two records lie equally far from the pick, 10 s before and 10 s after. Nearness cannot
    // decide between them, only the rule that the record must not be earlier than the pick.
    Write_Profiles(TMP_TPC, "P2.TPC", {{Picked - 10, early}, {Picked + 10, late}});
    v->SecondProfileOn = 1;
    v->SecondFileName = dir + "P2.TPC";
    f->Show();
    const Expected_Map m = Map();
    EXPECT_EQ(Picture().Pixel(m.X(263.0f), m.Y(1500)), plat::colors::Black);
    EXPECT_NE(Picture().Pixel(m.X(255.0f), m.Y(1500)), plat::colors::Black);
    // A file that is gone draws no second curve.
    v->SecondFileName = dir + "GONE.TPC";
    f->Activate_Graph();
    EXPECT_NE(Picture().Pixel(m.X(263.0f), m.Y(1500)), plat::colors::Black);
}

// Adds an imported radiosonde of three levels to the pick, with its temperatures in kelvin, and
// the text file it came from, in Celsius. Matching works on the levels in memory; the ".TMOD" copy
// combines their matched temperatures with the lines of the file.
class TemperatureSonde : public TemperatureForm {
  protected:
    void SetUp() override {
        TemperatureForm::SetUp();
        // 3.2 K above the retrieval at 500 m, 1.0 K below at 1000 m, 5 K below at 3000 m.
        const float heights[3] = {500.0f, 1000.0f, 3000.0f};
        const float temps[3] = {284.0f + 3.2f, 281.0f - 1.0f, 268.0f - 5.0f};
        std::copy_n(heights, 3, RS->TPCProfile->Height);
        std::copy_n(temps, 3, RS->TPCProfile->Temperature);
        v->RSShown = 1;
        v->RSLevelCount = 3;
        RS->FileName = dir + "SONDE.TXT";
        // The columns are counted from 1.
        RS->AltColumn = 1;
        RS->TempColumn = 2;
        RS->HumColumn = 3;
        // Irregular on purpose: a title, blank lines, two kinds of line end, decimal commas, a
        // line with too few columns and a fourth level beyond the three that were imported.
        testsupport::WriteFileBytes(RS->FileName,
                                    "Station 10410, ascent\r\n\r\n"
                                    "  500  14.1  80\n\n"
                                    "1000,0  7,0  75\r\n"
                                    "2 3\r\n"
                                    "3000 -10.2 60\r\n"
                                    "4000 -20.0 50\r\n");
    }
};

TEST_F(TemperatureSonde, MatchingMovesTheSondeInHalfKelvinStepsToWithinOneKelvin) {
    v->RSMatchMode = 1;
    f->Show();
    // 3.2 K above the retrieval takes five steps of 0.5 K and ends at 0.7 K. A difference of
    // exactly 1.0 K is within the limit, so the second level stays at 280 K. The third goes from
    // -5 to -1 K in eight steps.
    EXPECT_NEAR(f->RSMatched[0], 284.0f + 0.7f, 1e-4);
    EXPECT_FLOAT_EQ(f->RSMatched[1], 280.0f);
    EXPECT_NEAR(f->RSMatched[2], 268.0f - 1.0f, 1e-4);
    const Expected_Map m = Map();
    EXPECT_EQ(Picture().Pixel(m.X(f->RSMatched[2]), m.Y(3000)), plat::colors::Red);
    // Unmatched the sonde is drawn as it was measured.
    v->RSMatchMode = 0;
    f->Activate_Graph();
    // The map of the matched drawing is used again, so the axis has to stay where it was, even
    // though the unmatched 287.2 K at 500 m lies beyond its upper end of 286 K.
    EXPECT_EQ(Picture().Pixel(m.X(263.0f), m.Y(3000)), plat::colors::Red);
}

TEST_F(TemperatureSonde, TmodCopyHasTheMatchedTemperaturesInCelsius) {
    const std::string tmod = RS->FileName + ".TMOD";
    v->RSMatchMode = 1;
    // Showing the window fills RSMatched, which both the copy and the expected text below are made
    // from. The double click then writes only if a radiosonde is loaded and match mode is on; the
    // two refusals each lack one of these.
    f->Show();
    f->TPCSelDate1.DblClick();
    EXPECT_FALSE(plat::fs::FileExists(tmod));  // no radiosonde imported yet
    f->RS_Loaded = 1;
    v->RSMatchMode = 0;
    f->TPCSelDate1.DblClick();
    EXPECT_FALSE(plat::fs::FileExists(tmod));  // match mode off
    v->RSMatchMode = 1;
    f->TPCSelDate1.DblClick();
    // What the copy does to the file: blank lines go, decimal commas become points, each line ends
    // in CR LF and the temperature is replaced. The line with two columns passes unchanged, and
    // the 4000 m line is left out because no matched level belongs to it.
    const std::string expected =
        "Station 10410, ascent\r\n" +
        Sprintf("  500  %3.1f  80\r\n", static_cast<double>(f->RSMatched[0] - 273.15f)) +
        Sprintf("1000.0  %3.1f  75\r\n", static_cast<double>(f->RSMatched[1] - 273.15f)) + "2 3\r\n" +
        Sprintf("3000 %3.1f  60\r\n", static_cast<double>(f->RSMatched[2] - 273.15f));
    EXPECT_EQ(testsupport::ReadFileBytes(tmod), expected);
    EXPECT_FALSE(plat::fs::FileExists(tmod + ".tmp"));
}

TEST_F(TemperatureSonde, TmodCopyThatCannotBeWrittenLeavesTheOldOne) {
    const std::string tmod = RS->FileName + ".TMOD";
    testsupport::WriteFileBytes(tmod, "old");
    v->RSMatchMode = 1;
    f->RS_Loaded = 1;
    f->Show();
    {
        // The copy is first written under the ".tmp" name, so a full disk is met before the old
        // ".TMOD" is touched. The refusal ends with this block, before the files are examined.
        testsupport::Refused_Path refused(tmod + ".tmp", plat::fault::Refusal::DiskFull);
        f->TPCSelDate1.DblClick();
    }
    EXPECT_EQ(testsupport::ReadFileBytes(tmod), "old");
    EXPECT_FALSE(plat::fs::FileExists(tmod + ".tmp"));
}

TEST_F(TemperatureForm, ResizeWaitsTenTicksAndGrowsChartAndColumnWithinTheCaps) {
    f->Show();
    const int baseW = f->BaseWidth, baseH = f->BaseHeight;
    EXPECT_FALSE(f->FormCanResize(baseW - 1, baseH + 50));  // below the base
    EXPECT_FALSE(f->FormCanResize(f->LastWidth, f->LastHeight));
    EXPECT_TRUE(f->FormCanResize(baseW, baseH + 40));  // only the height
    // The 1000 pixels asked for are cut to 383, which brings the chart to 417 + 383 = 800 pixels.
    // The 100 pixels of height are within their cap. This call replaces the growth of the accepted
    // one before it.
    EXPECT_TRUE(f->FormCanResize(baseW + 1000, baseH + 100));
    EXPECT_EQ(f->GrowWidth, 383);
    EXPECT_EQ(f->GrowHeight, 100);
    // An accepted size is only noted at first. Nine ticks leave the chart at 417 pixels, and the
    // tenth lays the window out and stops the timer.
    for (int i = 0; i < 9; ++i) f->ResizeTimer.Fire();
    EXPECT_EQ(f->TPCDrawSing1PB.Width(), 417);
    f->ResizeTimer.Fire();
    EXPECT_FALSE(f->ResizeTimer.Enabled());
    EXPECT_EQ(f->TPCDrawSing1PB.Width(), 417 + 383);
    EXPECT_EQ(f->TPCDrawSing1PB.Height(), 281 + 100);
    EXPECT_EQ(f->TPCDrawSing1Hidden.Picture()->Width(), 800);
    EXPECT_EQ(f->TPCSelTemp1.Left(), 448 + 383);
    EXPECT_EQ(f->Button2.Top(), 295 + 100);
    // The window takes the capped growth, not the width that was asked for.
    EXPECT_EQ(f->Width(), baseW + 383);
    EXPECT_EQ(f->LastHeight, f->Height());
    // The curve is drawn on the new picture.
    const Expected_Map m = Map();
    // The scales have to follow the new picture of 800 by 381 pixels: 750 / 65 = 11.5 pixels per
    // kelvin instead of 5.65.
    EXPECT_EQ(Picture().Pixel(m.X(Inversion[3]), m.Y(Heights[3])), plat::colors::Blue);
    // The next showing starts at the design size.
    f->Close();
    f->Show();
    EXPECT_EQ(f->ClientWidth(), 541);
    EXPECT_EQ(f->TPCDrawSing1PB.Width(), 417);
    EXPECT_EQ(f->TPCSelTemp1.Left(), 448);
}

}  // namespace
