// The surface sensor viewer on files written by the program's own writer (the older version from
// its layout): the four curves and the wind-direction bars against the file's values, the
// layouts with and without wind, the compass sectors, the read-outs, the common zoom with each
// chart's thresholds and the bounded history, and the refusal of wrong and damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/Files.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/SeriesViewerFixture.h"
#include "viewers/sensors/TSENSDisp.h"

namespace {

using testsupport::Bytes;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

using series_test::T0;

// The five quantities stand in the order in which the writer expects their blocks.
struct Sample {
    Sample_Time time;
    std::uint8_t flag;
    float p, t, h, ws, wd;
};

std::string Write_MET(const std::string& name, const std::vector<Sample>& samples, bool wind = true) {
    const std::string temp = FileStore.temporary_path(TMP_MET);
    // The loop adds batch after batch to this file, so samples from an earlier call must not
    // remain in it.
    plat::fs::DeleteFile(temp);
    for (std::size_t first = 0; first < samples.size(); first += MET_Row) {
        const auto count = std::min<std::size_t>(MET_Row, samples.size() - first);
        std::vector<Sample_Time> times(MET_Row, 0);
        std::vector<std::uint8_t> flags(MET_Row, 0);
        // Five blocks of MET_Row values, one per quantity. Quantity j of sample i is at j *
        // MET_Row + i, so the humidity, j = 2, starts at 2 * MET_Row however few samples the batch
        // has.
        std::vector<float> values(5 * MET_Row, 0.0f);
        for (std::size_t i = 0; i < count; ++i) {
            const Sample& s = samples[first + i];
            times[i] = s.time;
            flags[i] = s.flag;
            const float q[5] = {s.p, s.t, s.h, s.ws, s.wd};
            for (std::size_t j = 0; j < 5; ++j) values[j * MET_Row + i] = q[j];
        }
        MET_Samples m;
        m.Time_Reference = 0;
        // With 3 the viewer finds five quantities, with 0 three. The wind blocks are filled in
        // both cases, so the configuration alone decides whether wind reaches the file.
        m.Sensor_Config = wind ? 3 : 0;
        m.Sample_Times = times;
        m.Rain_Flags = flags;
        m.Values = values;
        // Index of the last sample in the batch, not the count.
        auto last = static_cast<std::int32_t>(count) - 1;
        FileStore.store_MET_temporary(&last, m);
    }
    return series_test::Keep_As(temp, name);
}

// Two hours of minute samples with an hour's gap after sample 30 and rain on samples 10 to 19:
// pressure falling, temperature and humidity rising, the wind turning 20 degrees a sample.
std::vector<Sample> Day(int count = 60) {
    // Sample 30 is at 1800 s and sample 31 at 5460 s. With 60 samples the last is at 7140 s, the
    // time window used in the numbers below. The direction starts again from 0 at sample 18.
    std::vector<Sample> s;
    for (int k = 0; k < count; ++k)
        s.push_back({T0 + 60 * k + (k > 30 ? 3600 : 0), static_cast<std::uint8_t>(k >= 10 && k < 20),
                     1010.0f - 0.5f * k, 270.0f + 0.4f * k, 40.0f + k, 2.0f + 0.25f * k,
                     static_cast<float>((20 * k) % 360)});
    return s;
}

// Computes the sector independently of the viewer, so that the bar positions are not checked
// against the viewer's own result. North reaches across 0 and is handled first. The negated
// condition also catches NaN, for which both comparisons are false. Example: 90 degrees gives
// 101.25 / 22.5 = 4.5, so sector 4.
int Sector_Of(double d) {
    if (!(d >= 11.25 && d < 348.75)) return 0;
    return static_cast<int>(std::floor((d + 11.25) / 22.5));
}

using series_test::Message;

// Drives the program's shared window through its chart handlers. FileLoaded is cleared before
// showing, so a test starts without the previous test's file, and closing at the end also resets
// the layout.
class SurfaceSensorViewer : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        v = SENSDisp;
        v->FileLoaded = 0;
        v->ShowForm();
        series_test::Clear_Message();
    }
    void TearDown() override { v->Close(); }

    // The answer must be set before the click that asks for it.
    void Load(const std::string& path) {
        v->OpenSENSFile.Answer(path);
        v->SENSLoadBut.Click();
    }
    // Time maps to 450 columns starting at 50, with the fraction cut off. Sample 35 of the day is
    // at 5700 s: 5700 * 450 / 7140 = 359.2, so column 409. The limits come from the window, so the
    // result follows a zoom.
    int X_Of(Sample_Time t) const {
        return static_cast<int>(std::trunc((static_cast<double>(t) - v->TimeStart) * 450 /
                                           (static_cast<double>(v->TimeEnd) - v->TimeStart))) +
               50;
    }
    // The lowest value is at row 130 and the highest at row 0. For 995 in a range of 980.5 to 1010
    // the offset is 63.9, cut to 63, which gives row 67.
    int Y_Of(int chart, double value) {
        const double lo = v->Range_Min(chart), hi = v->Range_Max(chart);
        return 130 - static_cast<int>(std::trunc((value - lo) * 130 / (hi - lo)));
    }
    plat::Color Pixel(int chart, int x, int y) { return v->Hidden(chart).Canvas().Pixel(x, y); }
    // One pixel of tolerance on each side absorbs the difference between a drawn line and a single
    // computed point.
    bool Curve_Near(int chart, int x, int y, plat::Color colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Pixel(chart, x + dx, y + dy) == colour) return true;
        return false;
    }
    // The move carries the held button as true, which makes it a band and not a read-out. The
    // chart number tells the common handlers which of the four charts is meant.
    void Drag(int chart, int x0, int y0, int x1, int y1) {
        v->Chart_MouseDown(chart, x0, y0);
        v->Chart_MouseMove(chart, true, x1, y1);
        v->Chart_MouseUp(chart);
    }

    TSENSDisp* v = nullptr;
};

TEST_F(SurfaceSensorViewer, FourCurvesAndTheDirectionBarsFollowTheFile) {
    const std::vector<Sample> s = Day();
    Load(Write_MET("DAY.MET", s));
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    EXPECT_EQ(v->Caption(), "Surface Sensor Chart  <DAY.MET>");
    EXPECT_EQ(v->QuantityCount, 5);
    EXPECT_EQ(v->SENSSamples.Caption(), "60");
    EXPECT_EQ(v->SENSTimeRef.Caption(), "LOCAL");
    // The ranges are the header's extremes, which the writer keeps.
    EXPECT_FLOAT_EQ(v->PressMin, 1010.0f - 0.5f * 59);
    EXPECT_FLOAT_EQ(v->PressMax, 1010.0f);
    EXPECT_FLOAT_EQ(v->HumMax, 99.0f);
    const plat::Color colours[4] = {plat::colors::Green, plat::colors::Red, plat::colors::Blue,
                                    plat::colors::Navy};
    // These samples lie on both sides of the pause. Sample 31 is avoided because its predecessor
    // is an hour earlier, and the bar check needs the sample just before.
    for (int k : {3, 12, 28, 35, 50}) {
        SCOPED_TRACE(k);
        const int x = X_Of(s[k].time);
        const float values[4] = {s[k].p, s[k].t, s[k].h, s[k].ws};
        // The index c is also the chart number, so values and colours must stay in chart order.
        for (int c = 0; c < 4; ++c) EXPECT_TRUE(Curve_Near(c, x, Y_Of(c, values[c]), colours[c])) << c;
        // The bar from the previous sample to this one, at this sample's sector.
        const int yd = static_cast<int>(130 - (12 + 7.5 * Sector_Of(s[k].wd)));
        // Checks the middle of the bar, away from its ends. Sample 3 blows from 60 degrees, sector
        // 3: 130 - (12 + 22.5) = 95.5, so row 95. Three rows above and below must both be
        // coloured, which shows that the bar has thickness and is centred there.
        const int mid = (X_Of(s[k - 1].time) + x) / 2;
        EXPECT_EQ(Pixel(TSENSDisp::Wind, mid, yd - 3), plat::colors::Fuchsia);
        EXPECT_EQ(Pixel(TSENSDisp::Wind, mid, yd + 3), plat::colors::Fuchsia);
    }
}

TEST_F(SurfaceSensorViewer, TheWindChartComesAndGoesWithTheFile) {
    Load(Write_MET("WIND.MET", Day(5)));
    EXPECT_TRUE(v->PBSENSWind.Visible());
    // These positions belong to the layout with wind. Without it the humidity chart moves up from
    // 416 to 280 and the window shrinks from 614 to 478, both by 136, the space of the wind chart.
    EXPECT_EQ(v->PBSENSHum.Top(), 416);
    EXPECT_EQ(v->ClientHeight(), 614);
    EXPECT_EQ(v->SENSLoadBut.Top(), 584);
    Load(Write_MET("CALM.MET", Day(5), false));
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    EXPECT_EQ(v->QuantityCount, 3);
    EXPECT_FALSE(v->PBSENSWind.Visible());
    EXPECT_EQ(v->PBSENSHum.Top(), 280);
    EXPECT_EQ(v->ClientHeight(), 478);
    EXPECT_EQ(v->SENSZBackBut.Top(), 422);
    // Closing after a wind file and showing again gives the layout without wind.
    Load(Write_MET("WIND.MET", Day(5)));
    v->Close();
    v->ShowForm();
    EXPECT_FALSE(v->PBSENSWind.Visible());
    EXPECT_EQ(v->ClientHeight(), 478);
}

TEST(SurfaceSensorWindSector, SixteenSectorsClockwiseFromNorth) {
    struct Case {
        float d;
        int sector;
    };
    // A sector includes its lower limit: 11.25 is already sector 1 and 326.25 sector 15, while
    // 348.75 is back at north. These limits are exact in binary, so the comparisons hit the edge
    // itself. Values outside the compass and NaN go to sector 0.
    for (const Case& c : {Case{11.25f, 1},
                          {348.75f, 0},
                          {326.25f, 15},
                          {326.3f, 15},
                          {360.0f, 0},
                          {-5.0f, 0},
                          {101.25f, 5},
                          {90.0f, 4},
                          {NAN, 0},
                          {11.2f, 0}})
        EXPECT_EQ(TSENSDisp::Wind_Sector(c.d), c.sector) << c.d;
}

TEST_F(SurfaceSensorViewer, RangesWidenedToTheirLeastSpans) {
    // The pressure stays at 1013.2, a range without height that could not be scaled to rows. It is
    // opened by 1 on each side, giving 1012.2 to 1014.2. The humidity lies so close to 0 that its
    // lower side has to stop there.
    std::vector<Sample> s;
    for (int k = 0; k < 3; ++k)
        s.push_back({T0 + 60 * k, 0, 1013.2f, 280.0f + k, k == 0 ? 0.2f : 0.5f, 1, 0});
    Load(Write_MET("FLAT.MET", s));
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    EXPECT_FLOAT_EQ(v->PressMin, 1012.2f);
    EXPECT_FLOAT_EQ(v->PressMax, 1014.2f);
    EXPECT_FLOAT_EQ(v->HumMin, 0.0f);  // 0.2 - 1 stops at 0, then at least 2 % wide
    EXPECT_FLOAT_EQ(v->HumMax, 2.0f);
    // The stored view keeps 0.5 + 1 = 1.5 while the chart is drawn up to 2. The least span is thus
    // applied to the range in use and not written back to the history.
    EXPECT_FLOAT_EQ(v->Zoom[TSENSDisp::Humidity].Current().High, 1.5f);
}

// Ranges of a few units: a tick and a label at every whole unit, far enough apart to read.
TEST_F(SurfaceSensorViewer, NarrowRangesAreLabelledAtEveryWholeUnit) {
    Load(Write_MET("NARROW.MET", {{T0, 0, 1005.5f, 280.5f, 40.5f, 2.5f, 0},
                                  {T0 + 60, 0, 1012.5f, 284.5f, 49.5f, 6.5f, 90},
                                  {T0 + 120, 0, 1009.0f, 282.0f, 45.0f, 4.0f, 180}}));
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    struct Case {
        int chart;
        double low, high;
        int first, last;  // the whole units labelled
    };
    for (const Case& c : {Case{TSENSDisp::Pressure, 1005.5, 1012.5, 1006, 1012},
                          {TSENSDisp::Temperature, 280.5, 284.5, 281, 284},
                          {TSENSDisp::Humidity, 40.5, 49.5, 41, 49},
                          {TSENSDisp::Wind, 2.5, 6.5, 3, 6}}) {
        SCOPED_TRACE(c.chart);
        ASSERT_FLOAT_EQ(v->Range_Min(c.chart), static_cast<float>(c.low));
        ASSERT_FLOAT_EQ(v->Range_Max(c.chart), static_cast<float>(c.high));
        // Column 46, left of the field, is crossed by the ticks. The rows are scanned downwards,
        // so the first entry belongs to the highest value; the chart's first and last rows are
        // left out.
        std::vector<int> ticks;
        for (int y = 1; y < 129; ++y)
            if (Pixel(c.chart, 46, y) == plat::colors::Black) ticks.push_back(y);
        ASSERT_EQ(static_cast<int>(ticks.size()), c.last - c.first + 1);
        for (int u = c.first; u <= c.last; ++u) {
            // The pressure range of 7 units gives 18.6 rows per unit. 1006 lies half a unit above
            // the low end: 9.3 rows, cut to 9, so row 120.
            const int y = 129 - static_cast<int>(std::trunc(130 / (c.high - c.low) * (u - c.low)));
            EXPECT_EQ(ticks[static_cast<std::size_t>(c.last - u)], y) << u;  // the highest at the top
            // The label beside the tick: blue text left of the tick's end.
            int text = 0;
            for (int x = 14; x < 44; ++x)
                for (int dy = -5; dy <= 5; ++dy) text += Pixel(c.chart, x, y + dy) == plat::colors::Blue;
            EXPECT_GT(text, 10) << u;
        }
        // The humidity range of 9 units is the tightest: 130 / 9 = 14.4 rows per unit. Cutting to
        // whole rows varies the distance by one, and 13 allows for that.
        for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[i - 1], 13);
    }
}

// However wide the range, the labels stand apart: at most ten on a chart.
TEST_F(SurfaceSensorViewer, WideRangesAreNotCrowded) {
    for (auto [low, high] : {std::pair{950.0f, 1000.0f}, {1000.0f, 1010.0f}, {270.0f, 290.0f}}) {
        SCOPED_TRACE(low);
        // The axis is drawn directly, without a file. Each call must replace the previous axis, or
        // the ticks of two ranges would be counted together.
        v->draw_Pressure_Axis(low, high);
        std::vector<int> ticks;
        for (int y = 1; y < 129; ++y)
            if (Pixel(TSENSDisp::Pressure, 46, y) == plat::colors::Black) ticks.push_back(y);
        EXPECT_GE(ticks.size(), 3u);
        EXPECT_LE(ticks.size(), 10u);
        for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[i - 1], 14);
    }
}

TEST_F(SurfaceSensorViewer, ReadOutsUnderThePointer) {
    Load(Write_MET("DAY.MET", Day()));
    const auto span = static_cast<double>(v->TimeEnd) - v->TimeStart;
    // Column 275 is 225 columns into the field, half its width, and row 65 is half the height. The
    // pressure read is therefore the middle of the range and the time 3570 s after the start.
    v->Chart_MouseMove(TSENSDisp::Pressure, false, 275, 65);
    EXPECT_EQ(v->SENSPress.Caption(),
              Sprintf("%6.1f mbar", v->PressMin + 65 * (v->PressMax - v->PressMin) / 130));
    const auto t = static_cast<Sample_Time>(v->TimeStart + std::trunc(225 * span / 450));
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    TForm1::Sec2001_to_DateTime(t, y, mo, d, h, mi, sec);
    EXPECT_EQ(v->SENSTime.Caption(), Sprintf("%02d|%02d|%02d", h, mi, sec));
    EXPECT_EQ(v->SENSDate.Caption(), Sprintf("%02d|%02d|%02d", d, mo, y - 2000));
    v->Chart_MouseMove(TSENSDisp::Humidity, false, 100, 30);
    EXPECT_EQ(v->SENSHum.Caption(), Sprintf("%5.1f%%", v->HumMin + 100 * (v->HumMax - v->HumMin) / 130));
    // The direction is the compass scale at the pointer's height.
    for (auto [yy, text] : {std::pair{118, "N"}, {88, "E"}, {58, "S"}, {119, ""}}) {
        // The scale starts 12 rows above the bottom with 7.5 rows per sector. Row 88 is 42 rows
        // up: (42 - 12) / 7.5 = 4, east. Row 58 gives 8, south. Row 119 is only 11 rows up, below
        // the scale, and the text is empty.
        v->Chart_MouseMove(TSENSDisp::Wind, false, 300, yy);
        EXPECT_EQ(v->SENSWD.Caption(), text) << yy;
    }
    v->Chart_MouseMove(TSENSDisp::Wind, false, 520, 40);  // the compass strip reads too
    EXPECT_EQ(v->SENSWS.Caption(),
              Sprintf("%-.1f km/h", v->WindSpeedMin + 90 * (v->WindSpeedMax - v->WindSpeedMin) / 130));
}

TEST_F(SurfaceSensorViewer, EachChartZoomsItsRangeAndTheCommonTime) {
    Load(Write_MET("DAY.MET", Day()));
    const std::int32_t start = v->TimeStart, end = v->TimeEnd;
    const float pLo = v->PressMin, pHi = v->PressMax;
    const double kt = (static_cast<double>(end) - start) / 450;
    // A temperature drag of 1.5 K (range 23.6 K over 130 pixels) zooms to a 2-K range from the
    // band's lower edge; a wide band zooms the time of every chart.
    const double kv = (v->TempMax - v->TempMin) / 130.0;
    // The range of 23.6 K gives 0.18 K per row, so 1.5 K needs 8.3 rows, rounded up to 9. Rounding
    // down could make the band smaller than intended.
    const int rows = static_cast<int>(std::ceil(1.5 / kv));
    const float tLo = v->TempMin;
    Drag(TSENSDisp::Temperature, 100, 100 - rows, 300, 100);
    ASSERT_EQ(v->ZoomCount(), 1);
    EXPECT_NEAR(v->TempMin, tLo + 30 * kv, 1e-3);
    EXPECT_NEAR(v->TempMax - v->TempMin, 2.0, 1e-4);  // narrower than 2 K is drawn as 2 K
    EXPECT_EQ(v->TimeStart, static_cast<std::int32_t>(std::trunc(start + 50 * kt)));
    // A band on one chart must leave the value ranges of the others alone, although the time is
    // common to all four.
    EXPECT_FLOAT_EQ(v->PressMin, pLo);
    EXPECT_TRUE(v->SENSZBackBut.Enabled());

    // A band of less than 1 K keeps the range but still redraws and keeps a view.
    const float keptLo = v->TempMin, keptHi = v->TempMax;
    const double kv2 = (keptHi - keptLo) / 130.0;
    // The range is now 2 K high, so 0.8 K is about 52 rows. A tall band can still be too small in
    // value: the limit is in kelvin, not in pixels.
    Drag(TSENSDisp::Temperature, 100, 100 - static_cast<int>(0.8 / kv2), 300, 100);
    EXPECT_EQ(v->ZoomCount(), 2);
    EXPECT_FLOAT_EQ(v->TempMin, keptLo);

    // 150 s of time zooms from the humidity chart, not from the pressure chart.
    const std::int32_t s0 = v->TimeStart, e0 = v->TimeEnd;
    // The two zooms have narrowed the window to roughly 1400 s, about 3.1 s per column, so 150 s
    // needs some 48 columns.
    const int px150 = static_cast<int>(std::ceil(150 / ((static_cast<double>(e0) - s0) / 450)));
    Drag(TSENSDisp::Pressure, 100, 20, 100 + px150, 120);
    EXPECT_EQ(v->TimeStart, s0);
    Drag(TSENSDisp::Humidity, 100, 20, 100 + px150, 120);
    EXPECT_NE(v->TimeStart, s0);
    // About 150 s are expected. The allowance up to 200 covers the rounding to whole columns and
    // seconds.
    EXPECT_LE(v->TimeEnd - v->TimeStart, 200);
    // The pressure drag counts too, although it left the time unchanged: its value range was
    // zoomed and a view was stored.
    EXPECT_EQ(v->ZoomCount(), 4);

    // Zoom Out walks back to the full view; a click without a band never zooms.
    v->Chart_MouseDown(TSENSDisp::Pressure, 200, 50);
    // Pressed and released without a move there is no band, so no view may be added.
    v->Chart_MouseUp(TSENSDisp::Pressure);
    EXPECT_EQ(v->ZoomCount(), 4);
    // Four stored views need four steps back. Every limit must then equal the one noted after
    // loading, and the button goes off with the history empty.
    for (int i = 0; i < 4; ++i) v->SENSZBackBut.Click();
    EXPECT_EQ(v->ZoomCount(), 0);
    EXPECT_EQ(v->TimeStart, start);
    EXPECT_EQ(v->TimeEnd, end);
    EXPECT_FLOAT_EQ(v->TempMin, tLo);
    EXPECT_FLOAT_EQ(v->PressMax, pHi);
    EXPECT_FALSE(v->SENSZBackBut.Enabled());
}

TEST_F(SurfaceSensorViewer, TheHistoryIsBounded) {
    Load(Write_MET("DAY.MET", Day()));
    // Far-reaching bands of 430 columns and 129 rows, repeated until the history is full. The
    // remaining drags must be refused without raising the count.
    for (int i = 0; i < 150; ++i) Drag(TSENSDisp::Humidity, 60, 0, 490, 129);
    EXPECT_EQ(v->ZoomCount(), TSENSDisp::Zoom_Capacity - 1);
    v->SENSZBackBut.Click();
    EXPECT_EQ(v->ZoomCount(), TSENSDisp::Zoom_Capacity - 2);
}

TEST_F(SurfaceSensorViewer, OneSampleIsShownOverTenSeconds) {
    Load(Write_MET("ONE.MET", {{T0, 0, 1000, 280, 50, 3, 90}}));
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    EXPECT_EQ(v->TimeEnd, T0 + 10);
    // A line needs two samples, so with one no curve may cross the field.
    for (int y = 0; y < 130; ++y) EXPECT_NE(Pixel(TSENSDisp::Pressure, 300, y), plat::colors::Green);
}

TEST_F(SurfaceSensorViewer, WrongAndDamagedFilesAreRefusedWithTheirReason) {
    const std::string good = Write_MET("DAY.MET", Day());
    const std::string bytes = ReadFileBytes(good);
    const std::string dir = testsupport::ProgramDir();
    // A record with wind takes 25 bytes: time, flag and five floats. Three bytes less leave the
    // last one incomplete while the header still counts 60.
    WriteFileBytes(dir + "CUT.MET", bytes.substr(0, bytes.size() - 3));
    WriteFileBytes(dir + "NOT.MET", std::string("\x01\x02\x03\x04", 4) + bytes.substr(4));
    Bytes older;  // the older version: no configuration byte, three quantities, 36-byte header
    // After the identification and the count come the least and greatest value of each of the
    // three quantities. The records below take 17 bytes each.
    older.i32(599658943).i32(2).f32(990).f32(1000).f32(270).f32(280).f32(30).f32(60).i32(1);
    for (int k = 0; k < 2; ++k) older.i32(T0 + 60 * k).u8(0).f32(995.0f + k).f32(275).f32(45);
    WriteFileBytes(dir + "OLD.MET", older.data);
    for (auto [name, message] :
         {std::pair{"NOT.MET",
                    "The selected file is not a|Meteorological Sensor Data File!|File Identification"},
          {"CUT.MET", "The selected file is inconsistent!|File loading aborted.|File Inconsistence"}}) {
        // Loading a good file first shows that a refusal also drops what was loaded before.
        Load(good);
        ASSERT_EQ(v->FileLoaded, 1);
        Load(dir + name);
        EXPECT_EQ(Message(), message) << name;
        EXPECT_EQ(v->FileLoaded, 0);
        Drag(TSENSDisp::Pressure, 100, 20, 300, 120);
        EXPECT_EQ(v->ZoomCount(), 0);
    }
    Load(dir + "OLD.MET");
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    EXPECT_EQ(v->QuantityCount, 3);
    // The first sample sits at the field's left edge, column 50, and its value is 995. Finding the
    // curve there shows that the records are read from the right offset behind the shorter header.
    EXPECT_TRUE(Curve_Near(TSENSDisp::Pressure, 50, Y_Of(TSENSDisp::Pressure, 995.0), plat::colors::Green));
}

TEST_F(SurfaceSensorViewer, EveryControlIsLabelledWholeAndInside) {
    // A file with wind is needed here: it shows the wind chart and gives the taller layout of 614
    // rows against which the controls are checked.
    Load(Write_MET("DAY.MET", Day()));
    for (const plat::Label* l : {&v->Label1, &v->Label2, &v->Label3, &v->Label4, &v->Label5, &v->Label6,
                                 &v->Label7, &v->Label8, &v->Label9, &v->Label10, &v->Label11, &v->Label12,
                                 &v->Label13, &v->Label14, &v->Label15, &v->Label16})
        layout::Expect_Whole_Text(*l);
    // The same list serves both checks: each control inside the window, and no two overlapping.
    const std::vector<const plat::Control*> all = {
        &v->PBSENSPress,  &v->PBSENSTemp,   &v->PBSENSWind,   &v->PBSENSHum, &v->SENSLoadBut,
        &v->SENSFileName, &v->SENSCloseBut, &v->SENSZBackBut, &v->BitBtn1,   &v->Panel1,
        &v->Panel2,       &v->SENSDate,     &v->SENSWD};
    for (const plat::Control* c : all) layout::Expect_Within(*c, 664, 614);
    layout::Expect_Apart(all);
    // Writes a picture only when the variable is set; the result of the test does not depend on
    // it.
    if (const char* dir = std::getenv("ORLENTA_PICTURES")) {
        plat::Bitmap shot;
        if (plat::GrabToBitmap(*v, shot)) shot.SaveToPNG(std::string(dir) + "/sens-viewer.png");
    }
}

}  // namespace
