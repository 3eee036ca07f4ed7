// The stability indices viewer on files written by the program's own writer (and, for the header
// ranges and index sets the writer never writes, on files laid out by hand): the six curves and
// the rain strip against the file's values, the fixed CAPE axis, the read-outs of both axes, the
// zoom's smaller value threshold, the filter's copy shown in the zoomed view, the window shown
// again unchanged, the index explanations and the refusal of wrong and damaged files.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/Files.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/SeriesViewerFixture.h"
#include "viewers/products/TBTDisp.h"
#include "viewers/profiles/TFilter.h"

namespace {

using testsupport::Bytes;
using testsupport::ReadAt;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

using series_test::T0;
constexpr int W = TBTDisp::Chart_Width, H = TBTDisp::Chart_Height, Bottom = H - 30;
constexpr plat::Color Colours[6] = {plat::colors::Black, plat::colors::Red,  plat::colors::Green,
                                    plat::colors::Blue,  plat::colors::Aqua, plat::colors::Gray};

struct Sample {
    Sample_Time time;
    std::uint8_t flag;
    std::array<float, 6> values;  // LI, KOI, TTI, KI, SI, CAPE
};

// Through the program's writer, in batches of 30.
std::string Write_STA(const std::string& name, const std::vector<Sample>& samples) {
    const std::string temp = FileStore.temporary_path(TMP_STA);
    plat::fs::DeleteFile(temp);
    std::array<std::int32_t, 6> enabled{};
    for (std::size_t first = 0; first < samples.size(); first += 30) {
        const auto count = std::min<std::size_t>(30, samples.size() - first);
        std::vector<Sample_Time> times;
        std::vector<std::uint8_t> flags;
        std::vector<std::array<float, 6>> values;
        for (std::size_t i = first; i < first + count; ++i) {
            times.push_back(samples[i].time);
            flags.push_back(samples[i].flag);
            values.push_back(samples[i].values);
        }
        const Stability_Samples b{times, flags, values, 1, &enabled};
        auto last = static_cast<std::int32_t>(count) - 1;
        FileStore.store_STA_temporary(&last, b);
    }
    return series_test::Keep_As(temp, name);
}

// Laid out by hand: a header range and an index set of the caller's.
std::string Write_Hand(const std::string& name, float min, float max, std::array<std::int32_t, 6> enabled,
                       const std::vector<Sample>& samples) {
    Bytes b;
    b.i32(454532).i32(static_cast<std::int32_t>(samples.size())).f32(min).f32(max);
    for (std::int32_t e : enabled) b.i32(e);
    b.i32(1);
    for (const Sample& s : samples) {
        b.i32(s.time).u8(s.flag);
        for (int k = 0; k < 6; ++k)
            if (enabled[static_cast<std::size_t>(k)]) b.f32(s.values[static_cast<std::size_t>(k)]);
    }
    return series_test::Write_Program_File(name, b.data);
}

// A day's minute samples with an hour's gap after sample 20 and rain on samples 5 to 9; the five
// indices lie apart on the index axis and CAPE stays low, so that no curve hides another.
std::vector<Sample> Day(int count = 40) {
    std::vector<Sample> s;
    for (int k = 0; k < count; ++k) {
        const float d = 0.1f * k;
        s.push_back({T0 + 60 * k + (k > 20 ? 3600 : 0),
                     static_cast<std::uint8_t>(k >= 5 && k <= 9 ? 1 : 0),
                     {-10.0f + d, 20.0f + d, 50.0f + d, 35.0f + d, 5.0f + d, 2.5f * k}});
    }
    return s;
}

using series_test::Message;

class StabilityViewer : public series_test::Chart_Fixture<TBTDisp, &TBTDisp::HiddenBT> {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        BTDisp->Filter.Enabled = 0;
        Show_Empty(BTDisp);
    }
    void TearDown() override {
        v->Filter.Enabled = 0;
        if (Filter) Filter->Hide();
        v->Close();
    }
    void Load(const std::string& path) override {
        v->OpenBTFile.Answer(path);
        v->BTLoadBut.Click();
    }
    // The curves' pixels truncate the whole expression; CAPE has its own fixed axis.
    int X_Of(Sample_Time t) const { return Chart_Fixture::X_Of(t, true); }
    int Y_Of(int slot, double value) const {
        if (slot == 5) return Bottom - static_cast<int>(std::trunc((value + 100.0) * Bottom / 2100.0));
        return Chart_Fixture::Y_Of(value);
    }
    void Drag(int x0, int y0, int x1, int y1) override {
        series_test::Drag(*v, &TBTDisp::PBBTMouseDown, &TBTDisp::PBBTMouseMove, &TBTDisp::PBBTMouseUp, x0, y0,
                          x1, y1);
    }
};

TEST_F(StabilityViewer, SixCurvesAndTheRainStripFollowTheFile) {
    const std::vector<Sample> s = Day();
    const std::string path = Write_STA("DAY.STA", s);
    Load(path);
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    EXPECT_EQ(v->Caption(), "Stability Indices Chart  <DAY.STA>");
    EXPECT_EQ(v->BTSamples.Caption(), "40");
    EXPECT_EQ(v->FilterStatus.Caption(), "OFF");
    // The index range is the header's, widened by 1.3.
    const std::string bytes = ReadFileBytes(path);
    EXPECT_FLOAT_EQ(v->ValMin, 1.3f * ReadAt<float>(bytes, 8));
    EXPECT_FLOAT_EQ(v->ValMax, 1.3f * ReadAt<float>(bytes, 12));
    for (int k : {1, 8, 20, 21, 30, 39}) {
        SCOPED_TRACE(k);
        for (int slot = 0; slot < 6; ++slot)
            EXPECT_TRUE(Curve_Near(X_Of(s[k].time), Y_Of(slot, s[k].values[slot]), Colours[slot])) << slot;
        const int strip = (X_Of(s[k - 1].time) + X_Of(s[k].time)) / 2 - 50;
        EXPECT_EQ(v->BTDispRFHidden.Canvas().Pixel(strip, 8),
                  s[k].flag ? plat::colors::Blue : plat::colors::Gray);
    }
    // The CAPE axis: a tick at every 200 J/kg, -100 at the bottom and 2000 at the top.
    plat::Canvas& cape = v->AngMonHidden.Canvas();
    for (int value = 0; value <= 2000; value += 200)
        EXPECT_EQ(cape.Pixel(2, H - static_cast<int>(std::trunc((value + 100) * 283.0 / 2100)) - 30),
                  plat::colors::Black)
            << value;
}

TEST_F(StabilityViewer, ReadOutsOfBothAxes) {
    Load(Write_STA("DAY.STA", Day()));
    const double span = v->ValMax - v->ValMin;  // in float, as the view holds it
    for (int y : {0, 100, 282}) {
        v->PBBTMouseMove(false, 200, y);
        EXPECT_EQ(v->BTBT.Caption(), Sprintf("%5.1f K", (H - y - 30) / (Bottom / span) + v->ValMin));
        EXPECT_EQ(v->BTAng.Caption(), Sprintf("%4.1f J/kg", (H - y - 30) * 2100.0 / Bottom - 100));
    }
    // Over the tick of the CAPE label 0 the read-out is 0 within one pixel.
    const int tick = H - static_cast<int>(std::trunc(100 * 283.0 / 2100)) - 30;
    v->PBBTMouseMove(false, 200, tick);
    EXPECT_LE(std::fabs(std::stod(v->BTAng.Caption())), 2100.0 / Bottom);
    // Outside the field nothing is read.
    v->PBBTMouseMove(false, 20, 50);
    EXPECT_EQ(v->BTAng.Caption(), Sprintf("%4.1f J/kg", (H - tick - 30) * 2100.0 / Bottom - 100));
}

TEST_F(StabilityViewer, HeaderRangesAndAFileOfCAPEAlone) {
    const std::vector<Sample> s = Day(10);
    struct Case {
        float min, max, low, high;
    };
    for (const Case& c : {Case{-4, 6, -5.2f, 7.8f}, {0, 0, 0, 10}}) {
        Load(Write_Hand("RANGE.STA", c.min, c.max, {1, 1, 1, 1, 1, 1}, s));
        ASSERT_EQ(v->FileLoaded, 1) << Message();
        EXPECT_FLOAT_EQ(v->ValMin, c.low);
        EXPECT_FLOAT_EQ(v->ValMax, c.high);
    }
    // CAPE alone: 9-byte records, one grey curve, and the rain still marked.
    std::vector<Sample> wet = Day(10);
    for (Sample& w : wet) w.flag = 1;
    const std::string path = Write_Hand("CAPE.STA", 0, 50, {0, 0, 0, 0, 0, 1}, wet);
    EXPECT_EQ(ReadFileBytes(path).size(), 44u + 9u * wet.size());
    Load(path);
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    EXPECT_GT(Count(plat::colors::Gray), 50);
    for (int slot = 1; slot < 5; ++slot) EXPECT_EQ(Count(Colours[slot]), 0) << slot;  // black is the grid's
    EXPECT_TRUE(Curve_Near(X_Of(wet[5].time), Y_Of(5, wet[5].values[5]), plat::colors::Gray));
    const int strip = (X_Of(wet[4].time) + X_Of(wet[5].time)) / 2 - 50;
    EXPECT_EQ(v->BTDispRFHidden.Canvas().Pixel(strip, 8), plat::colors::Blue);
}

TEST_F(StabilityViewer, ABandOfTwoAndAHalfIndexUnitsZoomsAndZoomOutReturns) {
    Load(Write_Hand("ZOOM.STA", -4, 6, {1, 1, 1, 1, 1, 1}, Day()));
    const viewer::View full = v->Window();
    const double perPixel = (static_cast<double>(full.High) - full.Low) / Bottom;
    const int tall = static_cast<int>(std::ceil(2.5 / perPixel));
    Drag(100, 40, 300, 40 + tall);
    ASSERT_EQ(v->ZoomCount(), 1);
    EXPECT_NEAR(v->ValMax - v->ValMin, tall * perPixel, 1e-3);
    EXPECT_TRUE(v->BTZBackBut.Enabled());
    Drag(100, 40, 300, 40 + static_cast<int>(std::floor(0.9 / perPixel)));  // 1.0 or less: nothing
    EXPECT_EQ(v->ZoomCount(), 1);
    Expect_Zoomed_Out(v->BTZBackBut, full);
}

TEST_F(StabilityViewer, TheFiltersCopyIsShownInTheZoomedView) {
    ASSERT_NE(Filter, nullptr);
    const std::string path = Write_STA("FILT.STA", Day());
    Load(path);
    Drag(100, 40, 300, 200);
    Drag(150, 40, 350, 200);
    ASSERT_EQ(v->ZoomCount(), 2);
    const viewer::View zoomed = v->Window();
    // The filter button hands the file over; Apply shows the copy in the same view.
    v->BTFilter.Click();
    Filter->EnableFilter.SetChecked(true);
    Filter->ApplyFilter.Execute();
    EXPECT_EQ(v->DisplayFileName, Form1->TempDir + "Filtered.STA");
    EXPECT_EQ(v->FilterStatus.Caption(), " ON");
    EXPECT_EQ(v->ZoomCount(), 2);
    EXPECT_EQ(v->TimeStart, zoomed.Start);
    EXPECT_EQ(v->TimeEnd, zoomed.End);
    EXPECT_FLOAT_EQ(v->ValMin, zoomed.Low);
    EXPECT_EQ(v->Caption(), "Stability Indices Chart  <FILTERED.STA>");
    v->BTZBackBut.Click();
    EXPECT_EQ(v->ZoomCount(), 1);
    // A new load with the filter on goes through the filter and starts a new history.
    ASSERT_EQ(v->Filter.Enabled, 1);
    Load(path);
    EXPECT_EQ(v->ZoomCount(), 0);
    EXPECT_EQ(v->DisplayFileName, Form1->TempDir + "Filtered.STA");
    EXPECT_EQ(v->FileLoaded, 1);
    // The copy lies in the temporary folder only while the window is open; the chart comes back
    // with its view and its copy when the window opens again.
    EXPECT_FALSE(plat::fs::FileExists(Form1->ProgramDir + "Filtered.STA"));
    Drag(100, 40, 300, 200);
    const viewer::View before = v->Window();
    v->Close();
    EXPECT_FALSE(plat::fs::FileExists(Form1->TempDir + "Filtered.STA"));
    v->ShowForm();
    EXPECT_TRUE(plat::fs::FileExists(Form1->TempDir + "Filtered.STA"));
    EXPECT_EQ(v->FileLoaded, 1);
    EXPECT_EQ(v->ZoomCount(), 1);
    EXPECT_EQ(v->TimeStart, before.Start);
    EXPECT_EQ(v->TimeEnd, before.End);
    EXPECT_EQ(v->FilterStatus.Caption(), " ON");
}

// A measurement's first samples come before its first profile and carry no values: the filter's
// copy keeps the range of the samples that have them.
TEST_F(StabilityViewer, SamplesWithoutValuesStayOutOfTheFilteredRange) {
    ASSERT_NE(Filter, nullptr);
    std::vector<Sample> s = Day(20);
    for (int k = 0; k < 3; ++k) s[static_cast<std::size_t>(k)].values.fill(NAN);
    Load(Write_STA("LATE.STA", s));
    v->BTFilter.Click();
    Filter->EnableFilter.SetChecked(true);
    Filter->ApplyFilter.Execute();
    const std::string copy = ReadFileBytes(Form1->TempDir + "Filtered.STA");
    ASSERT_GE(copy.size(), 44u);
    EXPECT_LT(ReadAt<float>(copy, 8), -9.0f);   // the Lifted Index's, not the start value
    EXPECT_GT(ReadAt<float>(copy, 12), 50.0f);  // the Total Totals'
    v->FileLoaded = 0;                          // shown anew, with the copy's range
    v->STA_Display.Execute();
    EXPECT_FLOAT_EQ(v->ValMin, 1.3f * ReadAt<float>(copy, 8));
    EXPECT_FLOAT_EQ(v->ValMax, 1.3f * ReadAt<float>(copy, 12));
}

TEST_F(StabilityViewer, ACurveStartsAtItsFirstSampleWithValues) {
    std::vector<Sample> s = Day(20);
    for (int k = 0; k < 3; ++k) s[static_cast<std::size_t>(k)].values.fill(NAN);
    Load(Write_STA("LATE.STA", s));
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    // No line from under the field up to the first values: nothing under the curve there.
    const int x = X_Of(s[3].time);
    for (int slot = 1; slot < 5; ++slot) {
        int under = 0;
        for (int y = Y_Of(slot, s[3].values[slot]) + 4; y < Bottom; ++y)
            for (int dx = -1; dx <= 1; ++dx) under += Pixel(x + dx, y) == Colours[slot];
        EXPECT_EQ(under, 0) << slot;
        EXPECT_TRUE(Curve_Near(X_Of(s[5].time), Y_Of(slot, s[5].values[slot]), Colours[slot])) << slot;
    }
}

TEST_F(StabilityViewer, ClosingAndReopeningShowsTheChartUnchanged) {
    Load(Write_STA("DAY.STA", Day()));
    Drag(100, 40, 300, 200);
    const viewer::View zoomed = v->Window();
    std::vector<plat::Color> before;
    for (int x = 0; x < W; x += 3)
        for (int y = 0; y < H; y += 3) before.push_back(Pixel(x, y));
    v->Button2.Click();
    v->ShowForm();
    EXPECT_EQ(v->FileLoaded, 1);
    EXPECT_EQ(v->ZoomCount(), 1);
    EXPECT_EQ(v->TimeStart, zoomed.Start);
    std::vector<plat::Color> after;
    for (int x = 0; x < W; x += 3)
        for (int y = 0; y < H; y += 3) after.push_back(Pixel(x, y));
    EXPECT_EQ(after, before);
}

TEST_F(StabilityViewer, InfoAndTheIndexExplanations) {
    v->Button1.Click();
    EXPECT_EQ(Message(),
              "To get information about a certain index,|please click on the index label.|Index Information");
    ASSERT_NE(MatrixFile, nullptr);
    v->Label15.Click();
    EXPECT_NE(MatrixFile->Caption().find("Lifted Index"), std::string::npos);
    v->Label19.Click();
    EXPECT_NE(MatrixFile->Caption().find("CAPE"), std::string::npos);
    MatrixFile->Hide();
}

TEST_F(StabilityViewer, WrongAndDamagedFilesAreRefusedWithTheirReason) {
    const std::string good = Write_STA("GOOD.STA", Day());
    const std::string bytes = ReadFileBytes(good);
    const std::string dir = testsupport::ProgramDir();
    WriteFileBytes(dir + "CUT.STA", bytes.substr(0, bytes.size() - 3));
    WriteFileBytes(dir + "NOT.STA", std::string("\x01\x02\x03\x04", 4) + bytes.substr(4));
    // A header whose range is no number: the default range, never an endless axis.
    Write_Hand("NAN.STA", NAN, 1e30f, {1, 1, 1, 1, 1, 1}, Day(5));
    const char* damaged = "The selected file is inconsistent!|File loading aborted.|File Inconsistence";
    for (auto [name, message] :
         {std::pair{"NOT.STA",
                    "The selected file is not a |Stability Indices Data File!|File Identification"},
          {"CUT.STA", damaged}}) {
        SCOPED_TRACE(name);
        Expect_Refused(good, dir + name, message);
    }
    Load(dir + "NAN.STA");
    ASSERT_EQ(v->FileLoaded, 1);
    EXPECT_FLOAT_EQ(v->ValMin, -10.0f);
    EXPECT_FLOAT_EQ(v->ValMax, 10.0f);
}

TEST_F(StabilityViewer, EveryControlIsLabelledWholeAndInside) {
    Load(Write_STA("DAY.STA", Day()));
    v->PBBTMouseMove(false, 250, 120);
    for (const plat::Label* l :
         {&v->Label1, &v->Label2, &v->Label3, &v->Label4, &v->Label7, &v->Label8, &v->Label10, &v->Label11,
          &v->Label13, &v->Label15, &v->Label21, &v->Label16, &v->Label20, &v->Label17, &v->Label19})
        layout::Expect_Whole_Text(*l);
    for (const plat::Control* c : std::initializer_list<const plat::Control*>{
             &v->PBBT, &v->AngMonPB, &v->BTDispRFPB, &v->BTLoadBut, &v->FilterStatus, &v->Button1,
             &v->Button2, &v->BitBtn1, &v->BTAng, &v->Label19})
        layout::Expect_Within(*c, 662, 384);
    layout::Expect_Apart({&v->PBBT, &v->AngMonPB, &v->BTDispRFPB, &v->BTLoadBut, &v->BTFileName,
                          &v->BTZBackBut, &v->BTFilter, &v->FilterStatus, &v->Panel1, &v->Panel2, &v->BTBT,
                          &v->BTAng, &v->Button1, &v->Button2, &v->BitBtn1, &v->Label15, &v->Label19});
    if (const char* dir = std::getenv("ORLENTA_PICTURES")) {
        plat::Bitmap shot;
        if (plat::GrabToBitmap(*v, shot)) shot.SaveToPNG(std::string(dir) + "/sta-viewer.png");
    }
}

}  // namespace
