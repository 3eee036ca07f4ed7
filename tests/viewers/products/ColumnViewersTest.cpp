// The integrated water vapour and liquid water path viewers on files written by the program's own
// writer: the curve's pixels and the rain strip against the file's values, the value axis of each
// kind, the read-outs under the pointer with the packed angle, the wet-delay and zero-line modes,
// zoom thresholds, panning against the file's ends, the second file, a file of one sample, and
// the refusal of wrong and damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/Files.h"
#include "live/products/IWVChart.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "products/retrieved/IWVWindow.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/SeriesViewerFixture.h"
#include "viewers/products/TIWVDisp.h"
#include "viewers/products/TLWPDisp.h"

namespace {

using testsupport::Bytes;
using testsupport::ReadAt;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

using series_test::T0;
constexpr int W = 500, H = 305, Bottom = H - 30;

struct Sample {
    Sample_Time time;
    std::uint8_t flag;
    float value;
    float angle;
};

float Angle_Code(double azimuth, double elevation) {
    const double m = azimuth * 1000.0 + std::fabs(elevation);
    return static_cast<float>(elevation < 0 ? -m : m);
}

// Through the program's writer, in batches of 30 as the live buffers hand them over.
std::string Write_Column(bool lwp, const std::string& name, const std::vector<Sample>& samples,
                         std::int32_t retrieval = 2) {
    const std::string temp = FileStore.temporary_path(lwp ? TMP_LWP : TMP_IWV);
    plat::fs::DeleteFile(temp);
    for (std::size_t first = 0; first < samples.size(); first += 30) {
        const auto count = std::min<std::size_t>(30, samples.size() - first);
        std::vector<Sample_Time> times;
        std::vector<std::uint8_t> flags;
        std::vector<float> values, angles;
        for (std::size_t i = first; i < first + count; ++i) {
            times.push_back(samples[i].time);
            flags.push_back(samples[i].flag);
            values.push_back(samples[i].value);
            angles.push_back(samples[i].angle);
        }
        const Column_Product_Samples b{times, flags, values, angles, 1, retrieval};
        auto last = static_cast<std::int32_t>(count) - 1;
        if (lwp)
            FileStore.store_LWP_temporary(&last, b);
        else
            FileStore.store_IWV_temporary(&last, b);
    }
    return series_test::Keep_As(temp, name);
}

// A day's minute samples with an hour's gap after sample 20 and rain on samples 5 to 9, scanning
// in azimuth and elevation; values rise from `low` by `rise` per sample.
std::vector<Sample> Day(float low, float rise, int count = 40) {
    std::vector<Sample> s;
    for (int k = 0; k < count; ++k) {
        const Sample_Time t = T0 + 60 * k + (k > 20 ? 3600 : 0);
        s.push_back({t, static_cast<std::uint8_t>(k >= 5 && k <= 9 ? 1 : 0), low + rise * k,
                     Angle_Code((10 * k) % 360, k == 3 ? -12.5 : 20.0 + k)});
    }
    return s;
}

using series_test::Clear_Message;
using series_test::Message;

class Column_Fixture
    : public series_test::Chart_Fixture<TColumnChartViewer, &TColumnChartViewer::HiddenChart> {
  protected:
    void Open(bool isLwp) {
        testsupport::EnsureProgramWindows();
        lwp = isLwp;
        v = lwp ? static_cast<TColumnChartViewer*>(LWPDisp) : IWVDisp;
        IWVChart.ViewerWetDelay = 0;
        v->FileLoaded = 0;
        v->SecondChartOn = 0;
        v->ShowForm();
        if (lwp) LWPDisp->FormActivate();
        Clear_Message();
    }
    void TearDown() override {
        IWVChart.ViewerWetDelay = 0;
        if (LWPDisp->ZeroLineMode == 1) LWPDisp->ZeroLClick();
        v->Close();
    }

    std::string Write(const std::string& name, const std::vector<Sample>& s) {
        return Write_Column(lwp, name, s);
    }
    void Load(const std::string& path) override {
        v->OpenFile.Answer(path);
        v->LoadBut.Click();
    }
    // The IWV viewer truncates the whole expression of a sample's pixel.
    int X_Of(Sample_Time t) const { return Chart_Fixture::X_Of(t, !lwp); }
    int Y_Of(double value) const { return Chart_Fixture::Y_Of(value, !lwp); }
    void Drag(int x0, int y0, int x1, int y1) override {
        v->ChartMouseDown(false, x0, y0);
        v->ChartMouseMove(true, x1, y1);
        v->ChartMouseUp();
    }

    // The field's pixels, to compare two drawings of one view.
    std::vector<plat::Color> Field() {
        std::vector<plat::Color> f;
        for (int x = 50; x < W; ++x)
            for (int y = 0; y < Bottom; ++y) f.push_back(Pixel(x, y));
        return f;
    }
    double Value_At(int y) const {
        const double span = v->ValMax - v->ValMin;  // in float, as the view holds it
        return (H - y - 30) / (Bottom / span) + v->ValMin;
    }

    bool lwp = false;
};

class ColumnViewers : public Column_Fixture, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override { Open(GetParam()); }
};

TEST_P(ColumnViewers, TheCurveAndTheRainStripFollowTheFile) {
    const std::vector<Sample> s = lwp ? Day(-5.0f, 12.0f) : Day(8.0f, 0.5f);
    const std::string path = Write("DAY." + std::string(lwp ? "LWP" : "IWV"), s);
    Load(path);
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    EXPECT_EQ(v->Caption(), lwp ? "LWP Chart [g/m^2]  <DAY.LWP>" : "IWV Chart [kg/m^2]  <DAY.IWV>");
    EXPECT_EQ(v->Samples.Caption(), "40");
    EXPECT_EQ(v->Retrieval.Caption(), "Neural Network");
    EXPECT_EQ(v->TimeRef.Caption(), "UTC");
    EXPECT_EQ(v->TimeStart, s.front().time);
    EXPECT_EQ(v->TimeEnd, s.back().time);
    // The range from the header's maximum alone.
    const float top = ReadAt<float>(ReadFileBytes(path), 12);
    EXPECT_FLOAT_EQ(top, s.back().value);
    EXPECT_FLOAT_EQ(v->ValMin, lwp ? -10.0f : 0.0f);
    EXPECT_FLOAT_EQ(v->ValMax, lwp ? top : top + 5.0f);
    for (int k : {1, 8, 20, 21, 30, 39}) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(Curve_Near(X_Of(s[k].time), Y_Of(s[k].value), plat::colors::Green));
        // The strip under each step is blue for a rain sample, grey otherwise.
        const int strip = (X_Of(s[k - 1].time) + X_Of(s[k].time)) / 2 - 50;
        EXPECT_EQ(v->RFHidden.Canvas().Pixel(strip, 8), s[k].flag ? plat::colors::Blue : plat::colors::Gray);
    }
    ASSERT_EQ(v->AngleCount, 39);
    EXPECT_FLOAT_EQ(v->AngleBuffer[3], s[3].angle);
}

TEST_P(ColumnViewers, ReadOutsUnderThePointerWithTheAngle) {
    std::vector<Sample> s = Day(2.0f, 1.0f);
    s[0].angle = Angle_Code(180.0, 90.0);
    s[38].angle = -(123.4f * 1000.0f + 5.0f);  // the last place the pointer reaches: 449 / 450 x 39
    Load(Write("READ.DAT", s));
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    struct Case {
        int x, y;
        double elevation, azimuth;
    };
    for (const Case& c : {Case{50, 274, 90.0, 180.0}, Case{499, 10, -5.0, 123.4}}) {
        SCOPED_TRACE(c.x);
        v->ChartMouseMove(false, c.x, c.y);
        const double value = Value_At(c.y);
        EXPECT_EQ(v->ValuePanel.Caption(), Sprintf(lwp ? "%5.1f g/m^2" : "%5.1f kg/m^2", value));
        const auto t = static_cast<Sample_Time>(
            v->TimeStart + std::trunc((c.x - 50) * (static_cast<double>(v->TimeEnd) - v->TimeStart) / 450));
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
        TForm1::Sec2001_to_DateTime(t, y, mo, d, h, mi, sec);
        EXPECT_EQ(v->DatePanel.Caption(),
                  Sprintf("%02d:%02d:%02d--%02d|%02d|%02d", h, mi, sec, d, mo, y - 2000));
        EXPECT_EQ(v->ElPanel.Caption(), Sprintf(" %5.1f\xC2\xB0", c.elevation));
        EXPECT_EQ(v->AzPanel.Caption(), Sprintf(" %5.1f\xC2\xB0", c.azimuth));
    }
    // Outside the field, or with the button held, nothing is read.
    v->ChartMouseMove(false, 30, 100);
    v->ChartMouseMove(true, 200, 100);
    EXPECT_EQ(v->AzPanel.Caption(), Sprintf(" %5.1f\xC2\xB0", 123.4));
}

TEST_P(ColumnViewers, ZoomNeedsTheKindsValueExtentAndZoomOutReturns) {
    Load(Write("ZOOM.DAT", Day(5.0f, 0.5f)));
    const viewer::View full = v->Window();
    const double perPixel = (full.High - full.Low) / Bottom;
    // A band whose value extent is just under the kind's threshold keeps the view.
    const double least = lwp ? 10.0 : 1.0;
    const int flat = static_cast<int>(std::floor(least / perPixel));
    ASSERT_GT(flat, 5);
    Drag(100, 50, 300, 50 + flat);
    EXPECT_EQ(v->ZoomCount(), 0);
    Drag(100, 50, 300, 50 + static_cast<int>(std::ceil(least / perPixel)) + 6);
    ASSERT_EQ(v->ZoomCount(), 1);
    EXPECT_TRUE(v->ZBackBut.Enabled());
    EXPECT_LT(v->TimeEnd - v->TimeStart, full.End - full.Start);
    Expect_Zoomed_Out(v->ZBackBut, full);
}

TEST_P(ColumnViewers, APanMovesTheViewAndStopsAtTheFileStart) {
    Load(Write("PAN.DAT", Day(5.0f, 1.0f)));
    // Zoom into the middle first, so that there is room to move.
    Drag(200, 20, 300, 250);
    ASSERT_EQ(v->ZoomCount(), 1);
    const viewer::View zoomed = v->Window();
    const double secondsPerPixel = (static_cast<double>(zoomed.End) - zoomed.Start) / 450;
    const double unitsPerPixel = (static_cast<double>(zoomed.High) - zoomed.Low) / Bottom;
    // A double click starts, a line follows the pointer, the next click shifts: 30 pixels to the
    // right and 20 down move the window earlier and to higher values.
    // As the window system delivers it: a press and release, then the double click alone.
    plat::ShiftState left;
    left.Left = true;
    v->PBChart.MouseDown(plat::MouseButton::Left, left, 200, 100);
    v->PBChart.MouseUp(plat::MouseButton::Left, {}, 200, 100);
    v->PBChart.DblClick();
    EXPECT_EQ(v->PanMode, 1);
    EXPECT_EQ(plat::Application::Instance().ScreenCursor(), plat::Cursor::SizeAll);
    v->ChartMouseMove(false, 230, 120);
    v->ChartMouseUp();  // does nothing while panning
    EXPECT_EQ(v->PanMode, 1);
    v->ChartMouseDown(false, 230, 120);
    EXPECT_EQ(v->PanMode, 0);
    EXPECT_NE(plat::Application::Instance().ScreenCursor(), plat::Cursor::SizeAll);
    ASSERT_EQ(v->ZoomCount(), 2);
    const auto dt = static_cast<std::int32_t>(std::trunc(-30 * secondsPerPixel));
    EXPECT_EQ(v->TimeStart, zoomed.Start + dt);
    EXPECT_EQ(v->TimeEnd, zoomed.End + dt);
    EXPECT_FLOAT_EQ(v->ValMin, zoomed.Low + static_cast<float>(std::trunc(20 * unitsPerPixel)));
    v->ChartMouseUp();
    // Zoom Out undoes the pan.
    v->ZBackBut.Click();
    EXPECT_EQ(v->TimeStart, zoomed.Start);
    // From the full view, 100 pixels to the right: the start stays at the first sample and the
    // window gets shorter.
    v->ZBackBut.Click();
    const viewer::View full = v->Window();
    v->ChartMouseDown(true, 100, 100);
    v->ChartMouseMove(false, 200, 100);
    v->ChartMouseDown(false, 200, 100);
    v->ChartMouseUp();
    EXPECT_EQ(v->TimeStart, v->FileFirstTime);
    EXPECT_EQ(v->TimeEnd, full.End + static_cast<std::int32_t>(std::trunc(
                                         -100 * (static_cast<double>(full.End) - full.Start) / 450)));
}

TEST_P(ColumnViewers, TheSecondFileIsDrawnBlackAtTheNextRedrawOnly) {
    const std::string ext = lwp ? ".LWP" : ".IWV";
    Load(Write("FIRST" + ext, Day(5.0f, 1.0f)));
    // The second file: ten samples from the first one's start, 20 units higher.
    std::vector<Sample> second = Day(25.0f, 1.0f, 10);
    const std::string path2 = Write("SECOND" + ext, second);
    const std::vector<plat::Color> alone = Field();
    v->OpenFile.Answer(path2);
    v->Temp2LoadBut.Click();
    EXPECT_EQ(v->SecondChartOn, 1);
    EXPECT_TRUE(v->Prof2OnOff.Enabled());
    EXPECT_EQ(v->TPCFile2Name.Caption(), "SECOND" + ext);
    EXPECT_EQ(Field(), alone);  // not redrawn yet
    Drag(51, 1, 499, 274);
    ASSERT_EQ(v->ZoomCount(), 1);
    v->ZBackBut.Click();
    // Back at the first view: what changed is the black curve through the second file's values,
    // and it ends where the second file ends.
    const std::vector<plat::Color> both = Field();
    const int end = X_Of(second.back().time);
    int changed = 0;
    std::vector<bool> near(second.size(), false);
    for (int x = 50; x < W; ++x)
        for (int y = 0; y < Bottom; ++y) {
            const std::size_t i = static_cast<std::size_t>((x - 50) * Bottom + y);
            if (both[i] == alone[i]) continue;
            ++changed;
            EXPECT_EQ(both[i], plat::colors::Black);
            EXPECT_LE(x, end + 1);
            for (std::size_t k = 0; k < second.size(); ++k)
                near[k] = near[k] || (std::abs(x - X_Of(second[k].time)) <= 1 &&
                                      std::abs(y - Y_Of(second[k].value)) <= 1);
        }
    EXPECT_GT(changed, 0);
    for (std::size_t k = 1; k < second.size(); ++k) EXPECT_TRUE(near[k]) << k;
    v->Prof2OnOff.Click();
    EXPECT_FALSE(v->Prof2OnOff.Enabled());
    EXPECT_EQ(Field(), both);  // "Off" waits for the next redraw too
    Drag(51, 1, 499, 274);
    v->ZBackBut.Click();
    EXPECT_EQ(Field(), alone);
    // A second file of another kind is refused with the identification message.
    Write_Column(!lwp, "OTHER.DAT", second);
    v->OpenFile.Answer(testsupport::ProgramDir() + "OTHER.DAT");
    v->Temp2LoadBut.Click();
    EXPECT_EQ(v->SecondChartOn, 0);
    EXPECT_NE(Message().find("File Identification"), std::string::npos);
}

TEST_P(ColumnViewers, ACurveStartsAtItsFirstSampleWithAValue) {
    std::vector<Sample> s = Day(20.0f, 1.0f, 20);
    for (int k = 0; k < 3; ++k) s[static_cast<std::size_t>(k)].value = NAN;
    s[3].value = 30.0f;
    Load(Write("LATE.DAT", s));
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    const int x = X_Of(s[3].time);
    int under = 0;
    for (int y = Y_Of(s[3].value) + 4; y < Bottom; ++y)
        for (int dx = -1; dx <= 1; ++dx) under += Pixel(x + dx, y) == plat::colors::Green;
    EXPECT_EQ(under, 0);
    EXPECT_TRUE(Curve_Near(X_Of(s[6].time), Y_Of(s[6].value), plat::colors::Green));
}

TEST_P(ColumnViewers, OneSampleAndAShortFileSpanTenSeconds) {
    for (const auto& s : {std::vector<Sample>{{T0, 0, 7.0f, 90.0f}},
                          std::vector<Sample>{{T0, 0, 7.0f, 90.0f}, {T0 + 4, 1, 8.0f, 90.0f}}}) {
        SCOPED_TRACE(s.size());
        Load(Write("SHORT.DAT", s));
        ASSERT_EQ(v->FileLoaded, 1) << Message();
        EXPECT_EQ(v->TimeStart, T0);
        EXPECT_EQ(v->TimeEnd, T0 + 10);
        v->ChartMouseMove(false, 200, 100);
        EXPECT_EQ(v->ValuePanel.Caption().empty(), false);
    }
}

TEST_P(ColumnViewers, WrongAndDamagedFilesAreRefusedWithTheirReason) {
    const std::string good = Write("GOOD.DAT", Day(5.0f, 1.0f));
    const std::string bytes = ReadFileBytes(good);
    const std::string dir = testsupport::ProgramDir();
    WriteFileBytes(dir + "CUT.DAT", bytes.substr(0, bytes.size() - 5));
    WriteFileBytes(dir + "NOT.DAT", std::string("\x01\x02\x03\x04", 4) + bytes.substr(4));
    Bytes noRecords;
    noRecords.raw(bytes.substr(0, 24));
    noRecords.data.replace(4, 4, std::string(4, '\0'));
    WriteFileBytes(dir + "EMPTY.DAT", noRecords.data);
    const char* wrong =
        lwp ? "The selected file is not a|Liquid Water Path (LWP) Chart!|File Identification"
            : "The selected file is not an|Integrated Water Vapour (IWV) Chart!|File Identification";
    const char* damaged = "The selected file is inconsistent!|File loading aborted.|File Inconsistence";
    for (auto [name, message] : {std::pair{"NOT.DAT", wrong}, {"CUT.DAT", damaged}, {"EMPTY.DAT", damaged}}) {
        SCOPED_TRACE(name);
        Load(good);
        ASSERT_EQ(v->FileLoaded, 1);
        Clear_Message();
        Load(dir + name);
        EXPECT_EQ(Message(), message);
        EXPECT_EQ(v->FileLoaded, 0);
        Drag(100, 50, 300, 200);
        EXPECT_EQ(v->ZoomCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(IWVAndLWP, ColumnViewers, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "LWP" : "IWV"; });

class IWVViewer : public Column_Fixture {
  protected:
    void SetUp() override { Open(false); }
};

TEST_F(IWVViewer, TheWetDelayModeRelabelsTheAxisAndTheReadOut) {
    // A header maximum of 30: 0 to 35 kg/m^2, labels every 5.
    Load(Write("WET.IWV", {{T0, 0, 10.0f, 90.0f}, {T0 + 600, 0, 30.0f, 90.0f}}));
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    EXPECT_FLOAT_EQ(v->ValMax, 35.0f);
    EXPECT_EQ(IWVDisp->Button1.Caption(), "WDY");
    const std::string curve = [&] {
        std::string s;
        for (int x = 51; x < W; x += 7)
            for (int y = 0; y < Bottom; ++y) s += Pixel(x, y) == plat::colors::Green ? '1' : '0';
        return s;
    }();
    // The relabelling keeps the time-axis words at the bottom left.
    const auto words = [&] {
        std::vector<plat::Color> p;
        for (int x = 0; x < 20; ++x)
            for (int y = H - 26; y < H; ++y) p.push_back(Pixel(x, y));
        return p;
    };
    const std::vector<plat::Color> before = words();
    IWVDisp->Button1.Click();
    EXPECT_EQ(words(), before);
    EXPECT_EQ(IWVChart.ViewerWetDelay, 1);
    EXPECT_EQ(IWVDisp->Button1.Caption(), "IWV");
    EXPECT_EQ(v->Label9.Caption(), " WDY:");
    EXPECT_EQ(v->Caption(), "Wet Delay [mm]  <WET.IWV>");
    // The point at 20 kg/m^2 reads 130.0 mm.
    const int y20 = Bottom - static_cast<int>(std::round(20.0 * Bottom / 35.0));
    v->ChartMouseMove(false, 200, y20);
    const double at = Value_At(y20);
    EXPECT_EQ(v->ValuePanel.Caption(), Sprintf("%5.1f mm", 6.5 * at));
    EXPECT_NEAR(6.5 * at, 130.0, 6.5 * 35.0 / Bottom);
    // The curve stays as it was.
    std::string after;
    for (int x = 51; x < W; x += 7)
        for (int y = 0; y < Bottom; ++y) after += Pixel(x, y) == plat::colors::Green ? '1' : '0';
    EXPECT_EQ(after, curve);
    IWVDisp->Button1.Click();
    EXPECT_EQ(IWVChart.ViewerWetDelay, 0);
    EXPECT_EQ(v->Caption(), "IWV Chart [kg/m^2]  <WET.IWV>");
    EXPECT_EQ(v->Label9.Caption(), "IWV:");
}

class LWPViewer : public Column_Fixture {
  protected:
    void SetUp() override { Open(true); }
    // Curve pixels between two rows, leaving out the columns from x0 to x1.
    int Green_Between(int y0, int y1, int x0, int x1) {
        int n = 0;
        for (int x = 51; x < W; ++x)
            for (int y = std::max(y0, 0); y < std::min(y1, Bottom); ++y)
                n += (x < x0 || x > x1) && Pixel(x, y) == plat::colors::Green;
        return n;
    }
};

TEST_F(LWPViewer, ValuesAreClippedAtTheTopAndNegativeOnesBecomeNoise) {
    std::vector<Sample> s;
    for (int k = 0; k < 40; ++k) s.push_back({T0 + 60 * k, 0, k < 20 ? -50.0f : 3000.0f, 90.0f});
    Load(Write("CLIP.LWP", s));
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    // The open routine limits the header maximum: -10 to 2000, the clipped samples on the top.
    EXPECT_FLOAT_EQ(v->ValMax, 2000.0f);
    EXPECT_TRUE(Curve_Near(X_Of(s[30].time), Y_Of(2000.0), plat::colors::Green));
    // Between the top and zero only the rise from the last negative sample to the first clipped one.
    EXPECT_EQ(Green_Between(Y_Of(1999.0) + 2, Y_Of(2.0) - 2, X_Of(s[19].time) - 1, X_Of(s[20].time) + 1), 0);
    // Without the zero line the samples below the range are not drawn.
    const int x10 = X_Of(s[10].time);
    EXPECT_EQ(Green_Between(0, Bottom, 0, x10 - 2) - Green_Between(0, Bottom, 0, x10 + 2), 0);
    LWPDisp->ZeroLClick();
    EXPECT_EQ(LWPDisp->ZeroL.Caption(), "Zero Line OFF");
    // With it they are drawn between -2 and 2 g/m^2: within a pixel of zero here.
    const int y0 = Y_Of(0.0);
    EXPECT_TRUE(Curve_Near(x10, y0, plat::colors::Green));
    EXPECT_EQ(Green_Between(0, Y_Of(2.0) - 1, X_Of(s[19].time) - 1, W), 0);
    LWPDisp->ZeroLClick();
    EXPECT_EQ(LWPDisp->ZeroL.Caption(), "Zero Line ON");
}

TEST_F(LWPViewer, TheAxesOfAHeaderMaximumOfFive) {
    Load(Write("FIVE.LWP", {{T0, 0, 1.0f, 90.0f}, {T0 + 3600, 0, 5.0f, 90.0f}}));
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    EXPECT_FLOAT_EQ(v->ValMin, -10.0f);
    EXPECT_FLOAT_EQ(v->ValMax, 10.0f);
    // Every picture of the family, saved when asked for.
    if (const char* dir = std::getenv("ORLENTA_PICTURES")) {
        plat::Bitmap shot;
        if (plat::GrabToBitmap(*v, shot)) shot.SaveToPNG(std::string(dir) + "/lwp-viewer.png");
        IWVDisp->ShowForm();
        IWVDisp->OpenFile.Answer(Write_Column(false, "PIC.IWV", Day(8.0f, 0.5f)));
        IWVDisp->LoadBut.Click();
        IWVDisp->ChartMouseMove(false, 300, 120);
        if (plat::GrabToBitmap(*IWVDisp, shot)) shot.SaveToPNG(std::string(dir) + "/iwv-viewer.png");
        IWVDisp->Close();
    }
}

TEST(ColumnViewerLayout, EveryControlIsLabelledWholeAndInside) {
    testsupport::EnsureProgramWindows();
    for (TColumnChartViewer* v :
         {static_cast<TColumnChartViewer*>(IWVDisp), static_cast<TColumnChartViewer*>(LWPDisp)}) {
        v->ShowForm();
        for (const plat::Label* l :
             {&v->Label1, &v->Label2, &v->Label3, &v->Label4, &v->Label7, &v->Label8, &v->Label9, &v->Label10,
              &v->Label11, &v->Label13, &v->Label14, &v->Label15})
            layout::Expect_Whole_Text(*l);
        for (const plat::Control* c : std::initializer_list<const plat::Control*>{
                 &v->PBChart, &v->RFPB, &v->LoadBut, &v->Temp2LoadBut, &v->Prof2OnOff, &v->ZBackBut,
                 &v->CloseBut, &v->BitBtn1, &v->AzPanel, &v->Retrieval})
            layout::Expect_Within(*c, v->Kind.Client_Width, v->Kind.Client_Height);
        layout::Expect_Apart({&v->PBChart, &v->RFPB, &v->LoadBut, &v->FileNamePanel, &v->Temp2LoadBut,
                              &v->TPCFile2Name, &v->Prof2OnOff, &v->ZBackBut, &v->CloseBut, &v->BitBtn1,
                              &v->Panel1, &v->Panel2, &v->ValuePanel, &v->DatePanel, &v->ElPanel,
                              &v->AzPanel});
        v->Close();
    }
    layout::Expect_Apart({&IWVDisp->Button1, &IWVDisp->CloseBut, &IWVDisp->PBChart});
    layout::Expect_Apart({&LWPDisp->ZeroL, &LWPDisp->CloseBut, &LWPDisp->PBChart});
}

}  // namespace
