// The humidity profile viewer on files the program's own writers make (absolute humidity with its
// relative-humidity block and a rain period): the colours of cells and the contour crossings of
// cell edges against values worked out here, the rain strip, the altitude read-out, the zoom, the
// picks of a profile by click and by date and of an altitude, the time-series window's curve
// against the file, the switch to relative humidity, and the files the viewer refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/Files.h"
#include "platform/Application.h"
#include "platform/Snapshot.h"
#include "shell/TEnterDateTime.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/ProfileTestFiles.h"
#include "viewers/ProfileViewerFixtures.h"
#include "viewers/charts/TYAxis.h"
#include "viewers/profiles/THPCDisp.h"
#include "viewers/profiles/THPCSingle1.h"
#include "viewers/profiles/THPCSingle2.h"

namespace {

using namespace profile_test;

// Seconds counted from 2001-01-01: 24 years with 6 leap days are 8766 days, and 8766 x 86400 =
// 757382400. The sum of two such times, as in the check of SelectedTime, still fits a signed
// 32-bit integer.
constexpr Sample_Time T0 = 757382400;  // 2025-01-01 00:00:00
// Six samples make a window of 6 x 600 = 3600 s. Over the 450 pixels of the plot that is 8 s a
// pixel, the figure the zoom and pick tests count with.
constexpr int Step = 600;
// The field ends 30 rows above the picture's lower edge, at row 275, so the full view of 4000 m
// has 275 / 4000 = 0.06875 rows to the metre.
constexpr int H = 305, Bottom = H - 30;
// The top pair lies 2000 m apart and the others 1000 m, so an interpolated height has to come from
// its own pair of levels, not from a fixed spacing.
const std::vector<std::int32_t> Levels = {0, 1000, 2000, 4000};

// Absolute humidity of sample i at level j, and its relative humidity; sample 2 rains.
float AH(int i, int j) {
    // Linear in both indices, so values between levels can be worked out by hand. At a fixed level
    // the value rises with the sample: sample 0 holds the least and the last sample the greatest.
    // Six samples cover 2 to 10.5 g/m^3, inside the 0 .. 20 scale of SetUp.
    return 2.0f + 2.0f * j + 0.5f * i;
}
float RH(int i, int j) {
    // Six samples cover 40 to 75 %, clear of the absolute values, so a profile copied from the
    // wrong block cannot match by chance.
    return 40.0f + 10.0f * j + i;
}
// With rh false the second list stays empty and the file gets no relative-humidity block. With
// fewer than three samples none of them rains.
std::vector<Profile> Samples(int n, bool rh) {
    std::vector<Profile> p;
    for (int i = 0; i < n; ++i) {
        Profile s{T0 + Step * i, static_cast<std::uint8_t>(i == 2 ? 1 : 0), {}, {}};
        for (int j = 0; j < static_cast<int>(Levels.size()); ++j) {
            s.values.push_back(AH(i, j));
            if (rh) s.rh.push_back(RH(i, j));
        }
        p.push_back(s);
    }
    return p;
}

// The windows under test are shared program objects that outlive a test, so SetUp puts back the
// settings the tests change. A test that needs other settings changes them before Load, so that
// the first drawing already uses them.
class HumidityViewer : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        // Closing first ends a pick mode that an earlier test may have left on; otherwise a left
        // click meant to start a zoom band would pick instead.
        HPCDisp->Close();
        // With a filter on, the viewer would show the filter's copy in place of the file, and the
        // values expected here would not hold.
        HPCDisp->AHFilter.Enabled = 0;
        HPCDisp->RHFilter.Enabled = 0;
        // Fixed colour limits make the palette index of a value computable; automatic ones would
        // follow the data of the file.
        HPCDisp->AutoColorScale = 0;
        HPCDisp->AHColorMin = 0.0f;
        HPCDisp->AHColorMax = 20.0f;
        HPCDisp->RHColorMin = 0.0f;
        HPCDisp->RHColorMax = 100.0f;
        HPCDisp->ContoursOn = 0;
        HPCDisp->ShowRH = 0;
        // The message texts are emptied so that what Message() returns after a load was put there
        // by this test.
        OKMess->SetCaption("");
        OKMess->Label1.SetCaption("");
        OKMess->Label2.SetCaption("");
    }
    // HPCSingle1 is not closed here, so a test that picks a profile has to close that window
    // itself.
    void TearDown() override {
        HPCDisp->Close();
        if (HPCSingle2) HPCSingle2->Close();
    }

    // The file dialog's answer is set before the click, because the click is what asks for the
    // file. On refusal nothing is reported here; callers look at FileLoaded or Message().
    static void Load(const std::string& path) {
        HPCDisp->ShowForm();
        HPCDisp->OpenHPCFile.Answer(path);
        HPCDisp->HumLoadBut.Click();
    }
    static std::string File(int n = 6, bool rh = true) {
        return profile_test::Write_Profile_File("HUM.HPC", TMP_HPC, Levels, Samples(n, rh));
    }
};

// The colour in the middle of a colour band, in every level pair of each record's column.
void Expect_Cell_Colours(const THPCDisp& v, float (*value)(int, int), double lo, double hi) {
    // Maps lo .. hi to 0 .. 53.95, so even the value hi gives index 53, the last of the 54
    // colours. For 0 .. 20 g/m^3 the factor is 2.6975 bands to the g/m^3.
    const double factor = 53.95 / (hi - lo);
    // The cast is needed because Canvas() is not a const member; the picture is only read.
    const plat::Canvas& c = const_cast<THPCDisp&>(v).HiddenHum.Canvas();
    // Counts on a file of six samples shown in full: a zoomed view would leave some of the columns
    // outside the picture.
    for (int i = 0; i < 6; ++i) {
        // A record's column covers the interval that ends at its time, so the middle of the column
        // lies half a step earlier.
        const int x = X_Of(v, T0 + Step * i - Step / 2.0);
        for (int j = 0; j + 1 < static_cast<int>(Levels.size()); ++j) {
            SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j));
            const double v0 = value(i, j), v1 = value(i, j + 1);
            // The band that holds the mean of the two levels. Sample 0 between 0 and 1000 m: (2 +
            // 4) / 2 = 3, times 2.6975 is 8.09, band 8.
            const int band = static_cast<int>(std::floor(((v0 + v1) / 2 - lo) * factor));
            // Aiming at the middle of the band keeps a rounded pixel row from slipping into the
            // neighbouring colour. Band 8 on the 0 .. 20 scale: 8.5 / 2.6975 = 3.151 g/m^3.
            const double centre = lo + (band + 0.5) / factor;
            // The height at which the linear profile reaches that value: 0 + (3.151 - 2) / 2 x
            // 1000 = about 576 m in the example.
            const double a = Levels[j] + (centre - v0) / (v1 - v0) * (Levels[j + 1] - Levels[j]);
            const plat::Color expected =
                Form1->ColorPalette[static_cast<std::size_t>(std::clamp(band, 0, 53))];
            EXPECT_EQ(c.Pixel(x, Y_Of(v, a)), expected) << a;
        }
    }
}

TEST_F(HumidityViewer, LoadingShowsTheFileAndItsCellsInTheColourOfTheirValues) {
    Load(File());
    ASSERT_EQ(HPCDisp->FileLoaded, 1) << Message();
    EXPECT_EQ(HPCDisp->Caption(), "Absolute Humidity Profiles  <HUM.HPC>");
    EXPECT_EQ(HPCDisp->HPCSamples.Caption(), "6");
    EXPECT_EQ(HPCDisp->HPCLayers.Caption(), "4");
    EXPECT_EQ(HPCDisp->HPCRetrieval.Caption(), "Neural Network");
    EXPECT_EQ(HPCDisp->HPCAltList.Items(), (std::vector<std::string>{"0 m", "1000 m", "2000 m", "4000 m"}));
    EXPECT_TRUE(HPCDisp->RelHumBut.Enabled());
    EXPECT_EQ(HPCDisp->TimeStart, T0 - Step);  // one interval before the first sample
    // The window ends on the last sample's time, since a column stands to the left of its sample.
    EXPECT_EQ(HPCDisp->TimeEnd, T0 + 5 * Step);
    EXPECT_EQ(HPCDisp->ValMin, 0);
    EXPECT_EQ(HPCDisp->ValMax, 4000);
    // Halfway through the window, T0 + 1200 s, which here is the time of sample 2.
    EXPECT_EQ(HPCDisp->SelectedTime, (T0 - Step + T0 + 5 * Step) / 2);
    Expect_Cell_Colours(*HPCDisp, AH, 0, 20);
    // The rain strip: the column of sample 2 blue, the others grey.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(HPCDisp->HPCDispRFHidden.Canvas().Pixel(X_Of(*HPCDisp, T0 + Step * i - Step / 2.0) - 50, 8),
                  i == 2 ? plat::colors::Blue : plat::colors::Gray);
    // The per-level extremes of the view.
    for (int j = 0; j < 4; ++j) {
        // Values rise with the sample at each level, so the least comes from sample 0 and the
        // greatest from sample 5: 4 and 6.5 g/m^3 at level 1.
        EXPECT_EQ(HPCDisp->ViewMin[j], AH(0, j));
        EXPECT_EQ(HPCDisp->ViewMax[j], AH(5, j));
    }
    for (const plat::Label* l : {&HPCDisp->Label1, &HPCDisp->Label3, &HPCDisp->Label4, &HPCDisp->Label7,
                                 &HPCDisp->Label11, &HPCDisp->HPCStartDate, &HPCDisp->HPCEndTime})
        layout::Expect_Whole_Text(*l);
    Save_Picture(*HPCDisp, "humidity-viewer.png");
}

// Sample 0 lies below 6 at the two lowest levels, so the row at 100 m takes colour 0. The values
// at 2000 and 4000 m become 6 and 7; 3995 m then gives 0.9975 x 53.95 = 53.8, index 53.
TEST_F(HumidityViewer, ValuesOutsideTheManualRangeTakeTheEndColours) {
    HPCDisp->AHColorMin = 6.0f;
    HPCDisp->AHColorMax = 7.0f;
    Load(File());
    const plat::Canvas& c = HPCDisp->HiddenHum.Canvas();
    const int x = X_Of(*HPCDisp, T0 - Step / 2.0);  // sample 0: 2, 4, 6, 10 g/m^3
    EXPECT_EQ(c.Pixel(x, Y_Of(*HPCDisp, 100)), Form1->ColorPalette[0]);
    // Both ends of the top pair are clamped to 6 and 7: its top row is 6.9975.
    EXPECT_EQ(c.Pixel(x, Y_Of(*HPCDisp, 3995)), Form1->ColorPalette[53]);
    // The extremes hold the clamped values.
    EXPECT_EQ(HPCDisp->ViewMin[0], 6.0f);
    // The values at 4000 m start at 8 g/m^3, above the upper limit, so the stored maximum is the
    // limit itself.
    EXPECT_EQ(HPCDisp->ViewMax[3], 7.0f);
}

TEST_F(HumidityViewer, AContourLevelCrossesTheCellEdgesWhereItsValueLies) {
    Load(File());
    // The entries are contour levels written as text with their unit, in the list for absolute
    // humidity.
    HPCDisp->AngCB.SetItems({"   5.0 g/m^3", "   7.0 g/m^3"});
    // The button toggles, and its caption names the next action: once contours are drawn it reads
    // "OFF".
    HPCDisp->Button3.Click();
    EXPECT_EQ(HPCDisp->ContoursOn, 1);
    EXPECT_EQ(HPCDisp->Button3.Caption(), "OFF");
    const plat::Canvas& c = HPCDisp->HiddenHum.Canvas();
    const int yLow = Y_Of(*HPCDisp, 1000), yUp = Y_Of(*HPCDisp, 2000);
    // The cells of samples i and i + 1 between 1000 and 2000 m; a level's crossing of an edge
    // lies where the edge's two values put it.
    struct Case {
        int i;
        double level;
    };
    // Level 5 crosses the edge of sample 0 at 1500 m (4 to 6 g/m^3) and that of sample 1 at 1250 m
    // (4.5 to 6.5). Level 7 crosses those of samples 3 and 4 at 1750 and 1500 m.
    for (const Case& k : {Case{0, 5.0}, Case{3, 7.0}}) {
        SCOPED_TRACE(k.i);
        const int x0 = X_Of(*HPCDisp, T0 + Step * k.i), x1 = X_Of(*HPCDisp, T0 + Step * (k.i + 1));
        // Rows count downwards, so yUp is smaller than yLow and a higher fraction of the way up
        // gives a smaller row.
        const auto y_at = [&](int sample) {
            const double lower = AH(sample, 1), upper = AH(sample, 2);
            return static_cast<int>(std::lround(yLow + (k.level - lower) / (upper - lower) * (yUp - yLow)));
        };
        const int yRight = y_at(k.i + 1), yLeft = y_at(k.i);
        EXPECT_TRUE(Near(c, x1, yRight, plat::colors::Black));
        EXPECT_TRUE(Near(c, x0 + 1, yLeft, plat::colors::Black));
        // Between its two crossings the contour is a straight line, so it passes the cell's middle
        // column at the mean of both rows.
        EXPECT_TRUE(Near(c, (x0 + x1) / 2, (yRight + yLeft) / 2, plat::colors::Black));
        if (k.i != 0) continue;
        // Nowhere else in that cell's column (7 g/m^3 crosses the cell above it).
        for (int y = yUp + 1; y < yLow - 1; ++y) {
            // The line falls 250 m, about 17 rows, over the 75 columns of the cell. Four rows of
            // slack cover its slope, its thickness and rounding at the middle column.
            if (std::abs(y - (yRight + yLeft) / 2) > 4) {
                EXPECT_NE(c.Pixel((x0 + x1) / 2, y), plat::colors::Black) << y;
            }
        }
        // Its label stands left of the cell, in the complement of the cell's top colour.
        const auto top = static_cast<std::size_t>(std::floor(AH(1, 2) * 53.95 / 20));
        // The complement flips the 24 colour bits; the mask clears the bits above them, which ~
        // would otherwise set and so spoil the comparison. AH(1, 2) is 6.5, index 17.
        const plat::Color label = 0xFFFFFFu & ~Form1->ColorPalette[top];
        bool found = false;
        // The exact place of the text is left open: one pixel of the label colour in the 30
        // columns left of the cell, within 8 rows of the right-hand crossing, is enough.
        for (int x = x0 - 30; x < x0 && !found; ++x)
            for (int y = yRight - 8; y < yRight + 8 && !found; ++y) found = c.Pixel(x, y) == label;
        EXPECT_TRUE(found);
    }
}

// Row 172 lies 103 rows above the bottom of the field: 103 / 0.06875 = 1498.2, shown as 1498 m
// because the fraction is cut off.
TEST_F(HumidityViewer, TheReadOutShowsTheAltitudeUnderThePointer) {
    Load(File());
    HPCDisp->PBHumMouseMove(false, 300, 172);
    EXPECT_EQ(HPCDisp->HumAlt.Caption(), Sprintf("%d m", static_cast<int>((H - 172 - 30) / (275.0 / 4000))));
    HPCDisp->PBHumMouseMove(false, 20, 172);  // in the axis strip: unchanged
    EXPECT_EQ(HPCDisp->HumAlt.Caption(), Sprintf("%d m", static_cast<int>((H - 172 - 30) / (275.0 / 4000))));
}

TEST_F(HumidityViewer, ABandZoomsTimeAndAltitudeAndZoomOutStepsBack) {
    Load(File());
    const std::int32_t t0 = HPCDisp->TimeStart;
    struct Case {
        int x0, y0, x1, y1;
        bool zooms;
    };
    // The second band is drawn in the view the first one left. Level() staying at 1 shows that
    // nothing was added, and a single step back then returns to the full view.
    for (const Case& k : {Case{200, 50, 400, 200, true}, Case{200, 100, 400, 130, false}}) {
        SCOPED_TRACE(k.zooms);
        HPCDisp->PBHumMouseDown(plat::MouseButton::Left, k.x0, k.y0);
        HPCDisp->PBHumMouseMove(true, k.x1, k.y1);
        HPCDisp->PBHumMouseUp();
        if (!k.zooms) {  // 30 pixels are 436 m: no zoom
            EXPECT_EQ(HPCDisp->Zoom.Level(), 1);
            continue;
        }
        // Column 200 is 150 pixels into the plot, so the start moves by 1200 s; the band is 200
        // pixels wide, 1600 s.
        EXPECT_EQ(HPCDisp->TimeStart, t0 + 150 * 8);
        EXPECT_EQ(HPCDisp->TimeEnd, t0 + 150 * 8 + 200 * 8);
        const double perPixel = 4000.0 / 275;
        // The lower edge at row 200 is 75 rows up: 75 x 14.545 = 1090.9, cut to 1090 m. The height
        // of the band is cut separately, 2181 m, and added to it, giving 3271 m.
        EXPECT_EQ(HPCDisp->ValMin, static_cast<int>((H - 200 - 30) * perPixel));
        EXPECT_EQ(HPCDisp->ValMax, HPCDisp->ValMin + static_cast<int>(150 * perPixel));
        EXPECT_TRUE(HPCDisp->HumZBackBut.Enabled());
    }
    HPCDisp->HumZBackBut.Click();
    EXPECT_EQ(HPCDisp->TimeStart, t0);
    EXPECT_EQ(HPCDisp->ValMax, 4000);
    EXPECT_FALSE(HPCDisp->HumZBackBut.Enabled());
}

TEST_F(HumidityViewer, AProfilePickCopiesTheFirstSampleAtOrAfterThePickedTime) {
    Load(File());
    HPCDisp->CursorSelectExecute();
    EXPECT_EQ(HPCDisp->PBHum.Cursor(), static_cast<int>(plat::Cursor::HSplit));
    struct Case {
        int x, sample;
    };
    // Column 50 is the window start, one step before sample 0. Column 499 is 3592 s in, just short
    // of sample 5. The 10 s past sample 2 exceed the 8 s of a pixel, so rounding to a column
    // cannot fall back to that sample.
    for (const Case& k : {Case{50, 0}, Case{499, 5}, Case{X_Of(*HPCDisp, T0 + 2 * Step + 10), 3}}) {
        SCOPED_TRACE(k.x);
        HPCDisp->PBHumMouseDown(plat::MouseButton::Left, k.x, 100);
        EXPECT_EQ(HPCDisp->SelectedTime,
                  HPCDisp->TimeStart + static_cast<std::int32_t>((k.x - 50) * 3600.0 / 450));
        for (int j = 0; j < 4; ++j) EXPECT_EQ(HPCSingle1->HPC_Profile[j], AH(k.sample, j));
    }
    EXPECT_TRUE(HPCSingle1->Visible());
    HPCSingle1->Close();
    // The left clicks above leave the pick mode on; the right button ends it and brings back the
    // normal cursor.
    HPCDisp->PBHumMouseDown(plat::MouseButton::Right, 100, 100);
    EXPECT_EQ(HPCDisp->MouseMode, 0);
    EXPECT_EQ(HPCDisp->PBHum.Cursor(), static_cast<int>(plat::Cursor::Cross));
}

TEST_F(HumidityViewer, TheDateEntryPicksTheProfileOfTheShownQuantity) {
    Load(File());
    HPCDisp->ButHPCDispTSClick();
    HPCDisp->EditorBoxExecute();
    EXPECT_EQ(HPCDisp->MouseMode, 0);  // the pick mode ends before the entry opens
    ASSERT_TRUE(EnterDateTime->Visible());
    EXPECT_EQ(EnterDateTime->Caller, 3);
    // The quantity is switched while the entry is open, so the profile must follow what is shown
    // when the date is confirmed: the expected values are those of RH.
    HPCDisp->RelHumBut.Click();
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The time is split into date fields because the entry takes text in six boxes: here
    // 2025-01-01 00:20:10, ten seconds after sample 2, so sample 3 is the one copied.
    TForm1::Sec2001_to_DateTime(T0 + 2 * Step + 10, y, mo, d, h, mi, s);
    const std::pair<plat::Edit*, int> fields[] = {
        {&EnterDateTime->EnterDay, d},  {&EnterDateTime->EnterMonth, mo},  {&EnterDateTime->EnterYear, y},
        {&EnterDateTime->EnterHour, h}, {&EnterDateTime->EnterMinute, mi}, {&EnterDateTime->EnterSecond, s}};
    for (auto [edit, value] : fields) edit->SetText(std::to_string(value));
    EnterDateTime->Button2Click();
    EXPECT_EQ(HPCDisp->SelectedTime, T0 + 2 * Step + 10);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(HPCSingle1->HPC_Profile[j], RH(3, j));
    EXPECT_TRUE(HPCSingle1->Visible());
    HPCSingle1->Close();
}

TEST_F(HumidityViewer, TheTimeSeriesWindowPlotsThePickedAltitudeFromTheFile) {
    Load(File());
    HPCDisp->ButHPCDispTSClick();
    EXPECT_EQ(HPCDisp->PBHum.Cursor(), static_cast<int>(plat::Cursor::VSplit));
    HPCDisp->PBHumMouseDown(plat::MouseButton::Left, 300, 172);
    // Row 172 gives 103 x 4000 / 275 = 1498 m, between levels 1 and 2; Lower_Level is the index of
    // the lower one.
    const std::int32_t altitude = static_cast<std::int32_t>((H - 172 - 30) * 4000.0 / 275);
    ASSERT_EQ(HPCDisp->SelectedAltitude, altitude);
    ASSERT_TRUE(HPCSingle2->Visible());
    EXPECT_EQ(HPCSingle2->HPCSelectAlt2.Caption(), Sprintf("%d m", altitude));
    EXPECT_EQ(HPCSingle2->Lower_Level, 1);
    // The weight of the upper level: (1498 - 1000) / 1000 = 0.498.
    const double w = (altitude - 1000) / 1000.0;
    // The value range: the extremes of levels 1 and 2 with 20 % margins, 2 below and 1 above.
    double lo = AH(0, 1), hi = AH(5, 2);
    Widen_By_Margins(lo, hi);
    EXPECT_NEAR(HPCSingle2->ValMin, lo - 2, 1e-4);
    EXPECT_NEAR(HPCSingle2->ValMax, hi + 1, 1e-4);
    const plat::Canvas& c = HPCSingle2->HPCDrawSing2Hidden.Canvas();
    const double fy = 251.0 / (HPCSingle2->ValMax - HPCSingle2->ValMin);
    // The two end samples are left out. Sample 1 lies 1200 s after the window start, so its column
    // is 122 + 50 = 172.
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        const double v = AH(i, 1) + (AH(i, 2) - AH(i, 1)) * w;
        const int x = static_cast<int>((T0 + Step * i - HPCDisp->TimeStart) * 367.0 / 3600) + 50;
        const int y = 251 - 1 - static_cast<int>((v - HPCSingle2->ValMin) * fy);
        EXPECT_TRUE(Near(c, x, y, plat::colors::Red));
        HPCSingle2->Chart_Mouse_Move(x, y);
        // The allowance is half a unit of the first decimal for the printed text plus the value of
        // one pixel row, 1 / fy, as the pointer can stand on whole rows only.
        EXPECT_NEAR(std::strtod(HPCSingle2->HPCSelHum2.Caption().c_str(), nullptr), v, 0.05 + 1 / fy);
        EXPECT_NE(HPCSingle2->HPCSelHum2.Caption().find("g/m^3"), std::string::npos);
    }
    Save_Picture(*HPCSingle2, "humidity-series.png");
    // Relative humidity: the second block, with the window's caption following.
    HPCDisp->RelHumBut.Click();
    EXPECT_EQ(HPCSingle2->Caption(), "Relative Humidity Time Series");
    HPCSingle2->FormActivate();
    // Levels 1 and 2 run from 50 to 65 %, so the margin is 3 and the axis starts at 50 - 3 - 2 =
    // 45.
    EXPECT_NEAR(HPCSingle2->ValMin, RH(0, 1) - 0.2 * (RH(5, 2) - RH(0, 1)) - 2, 1e-3);
    HPCSingle2->Chart_Mouse_Move(200, 100);
    EXPECT_NE(HPCSingle2->HPCSelHum2.Caption().find('%'), std::string::npos);
    // Closing the viewer in a pick mode ends it, restores the cursor and closes the window.
    HPCDisp->Close();
    EXPECT_EQ(HPCDisp->MouseMode, 0);
    EXPECT_EQ(HPCDisp->PBHum.Cursor(), static_cast<int>(plat::Cursor::Cross));
    EXPECT_FALSE(HPCSingle2->Visible());
}

TEST_F(HumidityViewer, RelativeHumidityShowsTheSecondBlockInTheSameView) {
    Load(File());
    HPCDisp->PBHumMouseDown(plat::MouseButton::Left, 200, 50);
    HPCDisp->PBHumMouseMove(true, 400, 200);
    HPCDisp->PBHumMouseUp();
    // A copy of the view taken before the switch, to compare with the one in force after it.
    const viewer::View zoomed = HPCDisp->Window();
    HPCDisp->RelHumBut.Click();
    EXPECT_EQ(HPCDisp->ShowRH, 1);
    EXPECT_EQ(HPCDisp->Caption(), "Relative Humidity Profiles  <HUM.HPC>");
    EXPECT_EQ(HPCDisp->RelHumBut.Caption(), "Abs. Humidity");
    EXPECT_TRUE(HPCDisp->RHPCConts.Visible());
    EXPECT_FALSE(HPCDisp->AngCB.Visible());
    EXPECT_EQ(HPCDisp->Window().Start, zoomed.Start);
    EXPECT_EQ(HPCDisp->Window().Low, zoomed.Low);
    // Back to the full view first, as the colour check needs the columns of all six samples.
    HPCDisp->HumZBackBut.Click();
    Expect_Cell_Colours(*HPCDisp, RH, 0, 100);
    // "&Add" puts a percent entry into the relative-humidity list.
    HPCDisp->RHPCConts.SetText("35");
    HPCDisp->AddAngButClick();
    const std::vector<std::string> items = HPCDisp->RHPCConts.Items();
    EXPECT_NE(std::find(items.begin(), items.end(), "  35.0%"), items.end());
}

TEST_F(HumidityViewer, AFileWithoutTheSecondBlockKeepsRelativeHumidityOff) {
    Load(File(6, false));
    ASSERT_EQ(HPCDisp->FileLoaded, 1);
    EXPECT_FALSE(HPCDisp->RelHumBut.Enabled());
}

// One profile with the same value throughout leaves neither a colour span nor a time span of its
// own. Both ranges must still come out wider than zero, or the scales would divide by zero.
TEST_F(HumidityViewer, EqualColourLimitsAndASingleProfileStillDraw) {
    HPCDisp->AutoColorScale = 1;
    std::vector<Profile> one = Samples(1, true);
    for (float& v : one[0].values) v = 5.0f;
    Load(profile_test::Write_Profile_File("ONE.HPC", TMP_HPC, Levels, one));
    ASSERT_EQ(HPCDisp->FileLoaded, 1) << Message();
    EXPECT_EQ(HPCDisp->AutoColorMin, HPCDisp->AutoColorMax);
    EXPECT_LT(HPCDisp->TimeStart, HPCDisp->TimeEnd);
    // The range widened to 5 .. 15: every cell has the first colour.
    EXPECT_EQ(HPCDisp->HiddenHum.Canvas().Pixel(300, 100), Form1->ColorPalette[0]);
    HPCDisp->ButHPCDispTSClick();
    // Row 5 is 270 rows up, about 3927 m, so the pick falls between the two highest levels.
    HPCDisp->PBHumMouseDown(plat::MouseButton::Left, 300, 5);
    EXPECT_TRUE(HPCSingle2->Visible());
    EXPECT_GT(HPCSingle2->ValMax, HPCSingle2->ValMin);
}

TEST_F(HumidityViewer, LevelsTooCloseForTheHeightAxisAreShownOverTenKilometres) {
    std::vector<Profile> p(3);
    for (int i = 0; i < 3; ++i) p[i] = {T0 + Step * i, 0, {3.0f, 4.0f}, {}};
    // The two levels span 5 m. The window then becomes 0 .. 10000 m, and the zoom's current view
    // has to agree with it, as the last check of the three shows.
    Load(profile_test::Write_Profile_File("FLAT.HPC", TMP_HPC, {100, 105}, p));
    ASSERT_EQ(HPCDisp->FileLoaded, 1) << Message();
    EXPECT_EQ(HPCDisp->ValMin, 0);
    EXPECT_EQ(HPCDisp->ValMax, 10000);
    EXPECT_EQ(HPCDisp->Zoom.Current().High, 10000.0f);
    // The field is drawn for that window: from the ground the line of the two levels, extended
    // down to values below the scale (the first colour); nothing above the upper level.
    EXPECT_EQ(HPCDisp->HiddenHum.Canvas().Pixel(300, Bottom - 2), Form1->ColorPalette[0]);
    // Row 100 stands for about 6364 m, far above the 105 m level, and stays blank. Row 273 is
    // about 73 m, where the line through 3 and 4 g/m^3 has fallen to about -2.5.
    EXPECT_EQ(HPCDisp->HiddenHum.Canvas().Pixel(300, 100), plat::colors::White);
}

TEST_F(HumidityViewer, FilesTheTablesCannotHoldAreRefusedWithAMessage) {
    std::vector<std::int32_t> many;
    // 101 levels, one more than the window holds, so the limit itself is tested.
    for (int j = 0; j < 101; ++j) many.push_back(100 * j);
    std::vector<Profile> p(2);
    for (int i = 0; i < 2; ++i) p[i] = {T0 + Step * i, 0, std::vector<float>(101, 3.0f), {}};
    Load(profile_test::Write_Profile_File("MANY.HPC", TMP_HPC, many, p));
    EXPECT_EQ(HPCDisp->FileLoaded, 0);
    EXPECT_EQ(Message(),
              "The selected file has 101 altitude levels;|this window shows at most 100.|File Too Large");

    const std::string text = testsupport::ProgramDir() + "NOT.HPC";
    testsupport::WriteFileBytes(text, "radiosonde text\n");
    // The name ends in .HPC but the content is plain text, so the refusal has to come from what
    // the file holds.
    Load(text);
    EXPECT_EQ(Message(), "The selected file is not a|Humidity Profile Chart!|File Identification");
}

TEST_F(HumidityViewer, WithTheFilterOnTheViewerShowsTheFiltersCopyInTheSameView) {
    HPCDisp->AHFilter = {1, 1, 0, 0, 1, 1, 1.0f};
    Load(File());
    ASSERT_EQ(HPCDisp->FileLoaded, 1) << Message();
    EXPECT_EQ(HPCDisp->DisplayFileName, Form1->TempDir + "Filtered.HPC");
    EXPECT_EQ(HPCDisp->Caption(), "Absolute Humidity Profiles  <FILTERED.HPC>");
    EXPECT_EQ(HPCDisp->HPCFileName.Caption(), "FILTERED.HPC");
    EXPECT_NE(HPCDisp->FilterStatus.Caption().find("ON"), std::string::npos);
    // The profile picked is the copy's, whose rainy sample 2 the filter has replaced.
    HPCDisp->CursorSelectExecute();
    // Ten seconds before sample 2 make the first sample at or after the pick sample 2 itself.
    HPCDisp->PBHumMouseDown(plat::MouseButton::Left, X_Of(*HPCDisp, T0 + 2 * Step - 10), 100);
    const std::string copy = testsupport::ReadFileBytes(HPCDisp->DisplayFileName);
    // A record takes 21 bytes: a 4-byte time, the rain byte and four 4-byte values. Past the 44
    // bytes before the records and two whole records, 5 skips time and rain and 4 the value of
    // level 0, leaving level 1 at byte 95.
    const float filtered = testsupport::ReadAt<float>(copy, 44 + 2 * 21 + 5 + 4);
    EXPECT_NE(filtered, AH(2, 1));
    EXPECT_EQ(HPCSingle1->HPC_Profile[1], filtered);
    HPCSingle1->Close();
    // Switching to relative humidity with its filter off redraws the copy in the kept view.
    HPCDisp->PBHumMouseDown(plat::MouseButton::Right, 100, 100);
    HPCDisp->PBHumMouseDown(plat::MouseButton::Left, 200, 50);
    HPCDisp->PBHumMouseMove(true, 400, 200);
    HPCDisp->PBHumMouseUp();
    const std::int32_t start = HPCDisp->TimeStart;
    HPCDisp->RelHumBut.Click();
    EXPECT_EQ(HPCDisp->TimeStart, start);
    EXPECT_NE(HPCDisp->FilterStatus.Caption().find("OFF"), std::string::npos);
}

TEST_F(HumidityViewer, TheColourAxisDialogRescalesTheFieldAndTheLegendLabels) {
    Load(File());
    // The bar has 54 cells of 8 pixels from column 55; this is the middle of cell 20, kept to
    // compare after the rescaling.
    const plat::Color barCell = HPCDisp->HumHiddenLegend.Canvas().Pixel(55 + 8 * 20 + 4, 12);
    HPCDisp->HumLegend.Click();
    ASSERT_TRUE(YAxis->Visible());
    EXPECT_EQ(YAxis->Caption(), "Color Axis");
    EXPECT_EQ(YAxis->Minimum.Text(), "  0.0 g/m^3");
    YAxis->Maximum.SetText("12");  // above every value: nothing is clamped
    // Automatic scaling is switched off so that the typed maximum is the one that counts.
    YAxis->AutoScaling.SetChecked(false);
    YAxis->Button1Click();
    EXPECT_EQ(HPCDisp->AHColorMax, 12.0f);
    Expect_Cell_Colours(*HPCDisp, AH, 0, 12);
    // The labels run over the new range; the colour bar stays.
    EXPECT_EQ(HPCDisp->HumHiddenLegend.Canvas().Pixel(55 + 8 * 20 + 4, 12), barCell);
    const plat::Canvas& legend = HPCDisp->HumHiddenLegend.Canvas();
    bool labelInk = false;
    // Column 55 + 54 x 8 = 487 is the right end of the bar; the search covers 12 columns to either
    // side of it, in the rows below the bar.
    for (int x = 55 + 54 * 8 - 12; x < 55 + 54 * 8 + 12 && !labelInk; ++x)
        for (int y = 27; y < 40 && !labelInk; ++y) labelInk = legend.Pixel(x, y) == plat::colors::Blue;
    EXPECT_TRUE(labelInk);
}

TEST_F(HumidityViewer, TheMainWindowOpensTheViewer) {
    Form1->OpenHPC.Execute();
    EXPECT_TRUE(HPCDisp->Visible());
}

}  // namespace
