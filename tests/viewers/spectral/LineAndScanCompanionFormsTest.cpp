// The companion windows of the water-vapour-line, oxygen-line and boundary-layer scan viewers on
// files written by the program's writers: the profile of a picked sample or scan (its curve at
// the file's values, pointing, channel list, grade, read-out), the time series of a picked
// frequency or elevation (its values at the records, the oxygen line's range from its own
// window), the picks reaching them from the viewers and from the date-and-time entry, the
// oxygen-line retrieval check writing into the temperature-profile viewer, and what they do with
// files cut short, gone or holding values far beyond any temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "calibration/TDeltaOL.h"
#include "files/Files.h"
#include "level2/windows/TTransTBtoAD.h"
#include "measdef/TMeasDef.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "retrieval/RetrievalFixtures.h"
#include "shell/TEnterDateTime.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/SpectralTestFiles.h"
#include "viewers/profiles/TTPCSingle1.h"
#include "viewers/profiles/TTempProf.h"
#include "viewers/spectral/TBLBDisplay.h"
#include "viewers/spectral/TBLBSingle1.h"
#include "viewers/spectral/TBLBSingle2.h"
#include "viewers/spectral/TO2LDisp.h"
#include "viewers/spectral/TO2LSingle1.h"
#include "viewers/spectral/TO2LSingle2.h"
#include "viewers/spectral/TWVLDisp.h"
#include "viewers/spectral/TWVLSingle1.h"
#include "viewers/spectral/TWVLSingle2.h"
#include "viewers/spectral/WaterVapourLineQuality.h"

namespace {

using spectral_test::Sample;
using spectral_test::T0;
constexpr int W = 417, H = 281;  // every companion chart

// ---- Files

// Seven K-band channels from 22.24 GHz and the standard V-band set.
const std::vector<float> Freq14 = {22.24f, 23.24f, 24.24f, 25.24f, 26.24f, 27.24f, 28.24f,
                                   51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};

// Sample k: a K-band line with a spike in its fourth channel, rising 1 K a sample, and a V-band
// line whose contrast (58.00 minus 51.26 GHz) is contrasts[k]; one minute apart.
std::vector<Sample> Line_Samples(const std::vector<float>& contrasts) {
    std::vector<Sample> s;
    for (std::size_t k = 0; k < contrasts.size(); ++k) {
        std::vector<float> tb;
        for (float v : {60.0f, 55.0f, 50.0f, 70.0f, 40.0f, 35.0f, 30.0f})
            tb.push_back(v + static_cast<float>(k));
        for (int j = 0; j < 7; ++j) tb.push_back(180.0f + contrasts[k] * static_cast<float>(j) / 6.0f);
        s.push_back({T0 + 60 * static_cast<Sample_Time>(k), 0, tb, 123490.0f});
    }
    return s;
}

// Channels 22, 24, 26 and 51, 53, 55 GHz: channel j of sample k is 210 + 20 j + 5 k K, so that
// 10 K per GHz lie between the neighbours of each line.
const std::vector<float> Freq6 = {22.0f, 24.0f, 26.0f, 51.0f, 53.0f, 55.0f};
float Ramp_Tb(int j, int k) {
    return 210.0f + 20.0f * static_cast<float>(j) + 5.0f * static_cast<float>(k);
}
std::vector<Sample> Ramp(int count) {
    std::vector<Sample> s;
    for (int k = 0; k < count; ++k) {
        Sample x{T0 + 60 * k, 0, {}, 90.0f};
        for (int j = 0; j < 6; ++j) x.tb.push_back(Ramp_Tb(j, k));
        s.push_back(x);
    }
    return s;
}

// The BRT file written by the program, split into NAME.WVL and NAME.OLC by the program.
std::string Split(const std::string& base, const std::vector<float>& freq, const std::vector<Sample>& s) {
    FileStore.TransformBRT(spectral_test::Write_File(base + ".BRT", freq, s));
    return testsupport::ProgramDir() + base;
}

// A scan every ten minutes in two channels at 0, 10, 30 and 90 degrees (listed from the top in
// the header); channel j of scan k at elevation e is 250 + 10 j + 0.5 e + k K.
constexpr int Scan_Step = 600;
const std::vector<float> Scan_Freq = {22.24f, 31.40f};
const std::vector<float> Scan_Angles = {180090.0f, 180030.0f, 180010.0f};
const std::vector<float> Scan_Rows = {0.0f, 10.0f, 30.0f, 90.0f};
float Scan_Tb(int j, float e, int k) {
    return 250.0f + 10.0f * static_cast<float>(j) + 0.5f * e + static_cast<float>(k);
}

std::string Write_Scans(const std::string& name, int count) {
    const std::string temp = Temp_Directory() + "BLB.TMP";
    plat::fs::DeleteFile(temp);
    std::vector<Sample_Time> times;
    std::vector<std::uint8_t> flags;
    std::vector<float> values;
    for (int k = 0; k < count; ++k) {
        times.push_back(T0 + Scan_Step * k);
        flags.push_back(0);
        for (int j = 0; j < 2; ++j) {
            for (float e : {90.0f, 30.0f, 10.0f}) values.push_back(Scan_Tb(j, e, k));
            values.push_back(Scan_Tb(j, 0.0f, k));
        }
    }
    BLB_Samples b;
    b.Time_Reference = 1;
    b.Channel_Count = 2;
    b.Angle_Count = 3;
    b.Frequencies = Scan_Freq;
    b.Angles = Scan_Angles;
    b.Sample_Times = times;
    b.Scan_Flags = flags;
    b.Scan_Values = values;
    std::int32_t last = count - 1;
    FileStore.store_BLB_temporary(&last, b);
    const std::string path = testsupport::ProgramDir() + name;
    plat::fs::DeleteFile(path);
    EXPECT_TRUE(plat::fs::MoveFile(temp, path, true));
    return path;
}

// ---- Looking at the charts

// The curve passes through the pixel, or beside it where a grid line drawn over it hides it.
bool Curve_At(plat::Canvas& c, int x, int y, plat::Color colour) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (c.Pixel(x + dx, y + dy) == colour) return true;
    return false;
}

std::string Message() {
    return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption();
}

std::string Clock_Text(Sample_Time t, bool date) {
    int year, month, day, hour, minute, second;
    TForm1::Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
    return date ? Sprintf("%02d:%02d:%02d", day, month, year)
                : Sprintf("%02d:%02d:%02d", hour, minute, second);
}

// Where a time lies in a viewer's chart, rounded up so that the pick's truncation lands on it.
template <typename Viewer>
int X_For(const Viewer& v, Sample_Time t) {
    const viewer::Chart_Geometry g = v.Geometry();
    return 50 + static_cast<int>(std::ceil((static_cast<double>(t) - v.WindowStartTime) * g.Field_Width() /
                                           (v.WindowEndTime - v.WindowStartTime)));
}

class LineAndScanCompanions : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        for (Spectral_Chart_Viewer* v :
             {static_cast<Spectral_Chart_Viewer*>(WVLDisp), static_cast<Spectral_Chart_Viewer*>(O2LDisp)}) {
            v->ChartShown = 0;
            v->Filter.Enabled = 0;
            v->Pick.Leave(v->PBWVL);
        }
        O2LDisp->DeltaOLActive = 0;
        BLBDisplay->ChartShown = 0;
        BLBDisplay->Pick.Leave(BLBDisplay->PBWVL);
        OKMess->Label1.SetCaption("");
        OKMess->Label2.SetCaption("");
    }
    void TearDown() override {
        WVLDisp->Close();
        O2LDisp->Close();
        BLBDisplay->Close();
        if (DeltaOL) DeltaOL->Close();
        if (TPCSingle1) TPCSingle1->Close();
    }

    template <typename Viewer>
    static void Load(Viewer& v, const std::string& path) {
        v.ShowForm();
        v.OpenWVLFile.Answer(path);
        v.WVLLoadBut.Click();
        ASSERT_EQ(v.ChartShown, 1) << Message();
    }
    template <typename Viewer>
    static void Pick_Sample(Viewer& v, Sample_Time t) {
        v.CursorSelectExecute();
        v.PBWVLMouseDown(plat::MouseButton::Left, X_For(v, t), 100);
    }
    template <typename Viewer>
    static void Pick_Channel(Viewer& v, int y) {
        v.ButWVLDispTSClick();
        v.PBWVLMouseDown(plat::MouseButton::Left, 200, y);
    }
    // The time typed into the date-and-time entry that the viewer opens.
    template <typename Viewer>
    static void Type_Time(Viewer& v, std::int32_t t) {
        v.SelectedTime = t;
        v.EditorBoxExecute();
        EnterDateTime->Button2Click();
    }
};

// ---- Profiles of one sample

TEST_F(LineAndScanCompanions, WaterVapourProfileIsThePickedSampleAtEveryChannel) {
    const std::vector<Sample> s = Line_Samples({100, 100, 100, 100});
    Load(*WVLDisp, Split("LINES", Freq14, s) + ".WVL");
    Pick_Sample(*WVLDisp, s[2].time);
    TWVLSingle1& p = *WVLSingle1;
    ASSERT_TRUE(p.Visible());
    EXPECT_EQ(p.WVLSelTime1.Caption(), Clock_Text(WVLDisp->SelectedTime, false));
    EXPECT_EQ(p.WVLSelDate1.Caption(), "01:01:2025");
    EXPECT_EQ(p.DispElev.Caption(), "  90.0\xC2\xB0");
    EXPECT_EQ(p.DispAzi.Caption(), " 123.4\xC2\xB0");
    const std::vector<std::string> list = p.ComboBox1.Items();
    ASSERT_EQ(list.size(), 7u);
    for (std::size_t j = 0; j < 7; ++j)
        EXPECT_EQ(list[j],
                  Sprintf("%5.2f:%5.1f K", static_cast<double>(Freq14[j]), static_cast<double>(s[2].tb[j])));

    // Whole GHz of the viewer's window, raised past 28.24; 10 % around 32 .. 72 K.
    EXPECT_EQ(p.XMin, 22);
    EXPECT_EQ(p.XMax, 29);
    const float hi = 73.0f + 0.1f * (73.0f - 32.0f), lo = 32.0f - 0.1f * (72.0f - 32.0f);
    EXPECT_FLOAT_EQ(p.BTMax, hi);
    EXPECT_FLOAT_EQ(p.BTMin, lo);
    const float scale = (H - 30) / (std::trunc(hi) - std::trunc(lo));
    const float xs = (W - 50) / 7.0f;
    plat::Canvas& c = p.WVLDrawSing1Hidden.Canvas();
    for (int j : {0, 3, 6}) {
        SCOPED_TRACE(j);
        const auto u = static_cast<std::size_t>(j);
        const int x = static_cast<int>((Freq14[u] - 22.0f) * xs) + 50;
        const int y = H - 31 - static_cast<int>((s[2].tb[u] - std::trunc(lo)) * scale);
        EXPECT_TRUE(Curve_At(c, x, y, plat::colors::Black));
        EXPECT_EQ(c.Pixel(x, y - 12), plat::colors::White) << "the curve is not drawn above its point";
    }
    // The read-out gives the drawn axes' values under the pointer; the margin changes nothing.
    p.WVLDrawSing1PBMouseMove(50 + 100, 120);
    EXPECT_EQ(p.WVLSelFrq1.Caption(), Sprintf("%5.1f GHz", 22.0 + 100 / xs));
    EXPECT_EQ(p.WVLSelBt1.Caption(), Sprintf("%5.1f K", std::trunc(lo) + (H - 120 - 30) / scale));
    p.WVLDrawSing1PBMouseMove(30, 120);
    EXPECT_EQ(p.WVLSelFrq1.Caption(), Sprintf("%5.1f GHz", 22.0 + 100 / xs));

    // The grade of the first seven channels, by the brightness-temperature window's evaluation.
    std::array<float, wvl_quality::Channels> line{}, f{};
    std::copy(s[2].tb.begin(), s[2].tb.begin() + 7, line.begin());
    std::copy(Freq14.begin(), Freq14.begin() + 7, f.begin());
    ASSERT_EQ(wvl_quality::Evaluation(line, f).Evaluate(), wvl_quality::Low | wvl_quality::Interference);
    EXPECT_EQ(p.WVLQual.Caption(), "LOW");
    EXPECT_EQ(p.WVLReas.Caption(), "external interference");
    EXPECT_FALSE(p.GroupBox2.Visible());
}

TEST_F(LineAndScanCompanions, OxygenProfileKeepsTheDisplayedRangeAndGradesTheContrast) {
    const std::vector<Sample> s = Line_Samples({100, 99.9f, 40, 39.9f, 0});
    Load(*O2LDisp, Split("LINES", Freq14, s) + ".OLC");
    // A zoom of the viewer leaves the profile's axis at the range of the display.
    const float fileLow = O2LDisp->FreqLow;
    O2LDisp->PBWVLMouseDown(plat::MouseButton::Left, 100, 60);
    O2LDisp->PBWVLMouseMove(true, 300, 200);
    O2LDisp->PBWVLMouseUp();
    ASSERT_GT(O2LDisp->FreqLow, fileLow + 1.0f);
    const char* grades[] = {"HIGH", "MEDIUM", "MEDIUM", "LOW"};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        Type_Time(*O2LDisp, s[k].time);
        TO2LSingle1& p = *O2LSingle1;
        ASSERT_TRUE(p.Visible());
        EXPECT_EQ(p.O2LSelTime1.Caption(), Clock_Text(s[k].time, false));
        EXPECT_EQ(p.XMin, 51);
        EXPECT_EQ(p.XMax, 58);
        EXPECT_EQ(p.O2LQual.Caption(), grades[k]);
        EXPECT_EQ(p.O2LReas.Caption(), k == 0 ? "no comment" : "LWP too high");
        EXPECT_EQ(p.ComboBox1.Items()[6], Sprintf("%5.2f:%5.1f K", 58.0, static_cast<double>(s[k].tb[13])));
        // Whole kelvin 2 K beyond the values.
        EXPECT_FLOAT_EQ(p.BTMin, 178.0f);
        EXPECT_FLOAT_EQ(p.BTMax, std::trunc(s[k].tb[13] + 2.0f));
        const float scale = (H - 30) / (p.BTMax - p.BTMin), xs = (W - 50) / 7.0f;
        const int x = static_cast<int>((Freq14[9] - 51.0f) * xs) + 50;
        const int y = H - 31 - static_cast<int>((s[k].tb[9] - p.BTMin) * scale);
        EXPECT_TRUE(Curve_At(p.O2LDrawSing1Hidden.Canvas(), x, y, plat::colors::Blue));
    }
    EXPECT_FALSE(O2LSingle1->HostConfig.Visible());
}

TEST_F(LineAndScanCompanions, ScanProfileIsThePickedScanAtEveryElevation) {
    Load(*BLBDisplay, Write_Scans("SCANS.BLB", 12));
    TBLBDisplay& v = *BLBDisplay;
    for (int k : {3, 7}) {
        SCOPED_TRACE(k);
        Pick_Sample(v, T0 + Scan_Step * k);
        TBLBSingle1& p = *BLBSingle1;
        ASSERT_TRUE(p.Visible());
        EXPECT_EQ(v.SelectedRecord, k);
        EXPECT_EQ(p.Index.Caption(), Sprintf("%d", k));
        EXPECT_EQ(p.WVLSelFreq1.Caption(), "31.400 GHz");
        EXPECT_EQ(p.XMin, 0);
        EXPECT_EQ(p.XMax, 90);
        // 3 K beyond the scan's values.
        EXPECT_FLOAT_EQ(p.BTMin, Scan_Tb(1, 0, k) - 3.0f);
        EXPECT_FLOAT_EQ(p.BTMax, Scan_Tb(1, 90, k) + 3.0f);
        const float scale = (H - 30) / (std::trunc(p.BTMax) - std::trunc(p.BTMin)), xs = (W - 50) / 90.0f;
        for (float e : {10.0f, 30.0f}) {
            const int x = static_cast<int>(e * xs) + 50;
            const int y = H - 31 - static_cast<int>((Scan_Tb(1, e, k) - std::trunc(p.BTMin)) * scale);
            EXPECT_TRUE(Curve_At(p.WVLDrawSing1Hidden.Canvas(), x, y, plat::colors::Blue)) << e;
        }
        p.WVLDrawSing1PBMouseMove(50 + 120, 100);
        EXPECT_EQ(p.WVLSelFrq1.Caption(), Sprintf("%5.1f\xC2\xB0", 120 / xs));
        EXPECT_EQ(p.WVLSelBt1.Caption(), Sprintf("%5.1f K", std::trunc(p.BTMin) + (H - 100 - 30) / scale));
    }
    // The other channel, and a scan typed into the entry, redraw the window on the screen.
    v.WVLFreqList.SetItemIndex(0);
    v.WVLFreqListChange();
    Type_Time(v, T0 + Scan_Step * 5 - 100);
    EXPECT_EQ(BLBSingle1->Index.Caption(), "5");
    EXPECT_EQ(BLBSingle1->WVLSelTime1.Caption(), Clock_Text(T0 + Scan_Step * 5 - 100, false));
    EXPECT_EQ(BLBSingle1->WVLSelFreq1.Caption(), "22.240 GHz");
    EXPECT_FLOAT_EQ(BLBSingle1->BTMin, Scan_Tb(0, 0, 5) - 3.0f);
    // Closing the viewer closes both windows.
    Pick_Channel(v, 100);
    ASSERT_TRUE(BLBSingle2->Visible());
    v.Close();
    EXPECT_FALSE(BLBSingle1->Visible());
    EXPECT_FALSE(BLBSingle2->Visible());
}

TEST_F(LineAndScanCompanions, TheEntryShowsTheTypedTimeAndTheNextSample) {
    const std::vector<Sample> s = Line_Samples({100, 100, 100, 100});
    Load(*WVLDisp, Split("LINES", Freq14, s) + ".WVL");
    const std::int32_t typed = s[1].time + 25;
    Type_Time(*WVLDisp, typed);
    EXPECT_EQ(EnterDateTime->Caller, 5);
    ASSERT_TRUE(WVLSingle1->Visible());
    EXPECT_EQ(WVLSingle1->WVLSelTime1.Caption(), Clock_Text(typed, false));
    EXPECT_EQ(WVLSingle1->ComboBox1.Items()[0], "22.24: 62.0 K");  // sample 2
    // Typed again with the window shown: drawn again.
    Type_Time(*WVLDisp, s[0].time);
    EXPECT_EQ(WVLSingle1->ComboBox1.Items()[0], "22.24: 60.0 K");
}

// ---- Time series of one frequency or elevation

TEST_F(LineAndScanCompanions, LineSeriesAreTheFileValuesAtThePickedFrequency) {
    const std::vector<Sample> s = Ramp(12);
    const std::string base = Split("RAMP", Freq6, s);
    struct Case {
        Spectral_Chart_Viewer* viewer;
        viewer::Channel_Series_Form* form;
        const char* ext;
        int first;  // the viewer's first channel in the BRT file
    };
    for (const Case& k : {Case{WVLDisp, WVLSingle2, ".WVL", 0}, Case{O2LDisp, O2LSingle2, ".OLC", 3}}) {
        SCOPED_TRACE(k.ext);
        Spectral_Chart_Viewer& v = *k.viewer;
        Load(v, base + k.ext);
        for (int y : {40, 125, 240}) {
            SCOPED_TRACE(y);
            Pick_Channel(v, y);
            viewer::Channel_Series_Form& t = *k.form;
            ASSERT_TRUE(t.Visible());
            const float f = v.SelectedFrequency;
            EXPECT_EQ(t.WVLSelectFrq2.Caption(), Sprintf("%5.1f GHz", static_cast<double>(f)));
            ASSERT_EQ(t.SeriesCount, 12);
            // 10 K per GHz from the viewer's first channel.
            auto value = [&](int r) { return Ramp_Tb(k.first, r) + 10.0f * (f - v.Frequencies[0]); };
            for (int r = 0; r < 12; ++r) {
                EXPECT_EQ(t.SeriesTimes[static_cast<std::size_t>(r)], s[static_cast<std::size_t>(r)].time);
                EXPECT_NEAR(t.SeriesValues[static_cast<std::size_t>(r)], value(r), 1e-3) << r;
            }
            const float scale = (H - 30) / (std::trunc(t.BTMax) - std::trunc(t.BTMin));
            const float hs = (W - 50) / static_cast<float>(t.WindowEndTime - t.WindowStartTime);
            const int x = static_cast<int>((s[6].time - t.WindowStartTime) * hs) + 50;
            const int yv = H - 31 - static_cast<int>((value(6) - std::trunc(t.BTMin)) * scale);
            EXPECT_TRUE(Curve_At(t.WVLDrawSing2Hidden.Canvas(), x, yv, plat::colors::Red));
            // The read-out under the pointer, with the left button held too (no zoom here).
            t.WVLDrawSing2PBMouseMove(true, 50 + 150, 90);
            EXPECT_EQ(t.WVLSelTime2.Caption(),
                      Clock_Text(t.WindowStartTime + static_cast<std::int32_t>(150 / hs), false));
            EXPECT_EQ(t.WVLSelBt2.Caption(),
                      Sprintf("%5.1f K", std::trunc(t.BTBase) + (H - 90 - 30) / t.BTScale));
        }
    }
    // The water-vapour window's range: the two channels' extremes over the viewer's drawing,
    // 20 % and 1 K wider each way.
    Pick_Channel(*WVLDisp, 240);
    const Spectral_Chart_Viewer& w = *WVLDisp;
    const int i = WVLDisp->SelectedFrequency > 24.0f ? 1 : 0;
    float lo =
        std::min(w.ChannelMin[static_cast<std::size_t>(i)], w.ChannelMin[static_cast<std::size_t>(i) + 1]);
    float hi =
        std::max(w.ChannelMax[static_cast<std::size_t>(i)], w.ChannelMax[static_cast<std::size_t>(i) + 1]);
    lo -= 0.2f * (hi - lo);
    hi += 0.2f * (hi - lo);
    EXPECT_FLOAT_EQ(WVLSingle2->BTMin, lo - 1.0f);
    EXPECT_FLOAT_EQ(WVLSingle2->BTMax, hi + 1.0f);
}

TEST_F(LineAndScanCompanions, OxygenSeriesTakesItsRangeFromTheRecordsOfItsWindow) {
    const std::vector<Sample> s = Ramp(30);
    Load(*O2LDisp, Split("RAMP", Freq6, s) + ".OLC");
    // The viewer's window narrowed to samples 10 .. 20: the records drawn are 9 .. 21.
    O2LDisp->WindowStartTime = s[10].time;
    O2LDisp->WindowEndTime = s[20].time + 30;
    O2LDisp->SelectedFrequency = 53.0f;
    O2LSingle2->Show_From_Viewer();
    TO2LSingle2& t = *O2LSingle2;
    ASSERT_EQ(t.SeriesCount, 13);
    EXPECT_EQ(t.SeriesTimes[0], s[9].time);
    const float lo = Ramp_Tb(4, 9), hi = Ramp_Tb(4, 21);
    // Whole kelvin, 2 K below the smallest and 2 K (and the part of a kelvin) above the largest:
    // the curve, its axis and the read-out share them.
    EXPECT_FLOAT_EQ(t.BTMin, std::trunc(lo - 2.0f));
    EXPECT_FLOAT_EQ(t.BTMax, std::trunc(hi + 3.0f));
    EXPECT_FLOAT_EQ(t.BTScale, (H - 30) / (t.BTMax - t.BTMin));
    const float hs = (W - 50) / static_cast<float>(t.WindowEndTime - t.WindowStartTime);
    for (int r : {10, 15, 20}) {
        const int x = static_cast<int>((s[static_cast<std::size_t>(r)].time - t.WindowStartTime) * hs) + 50;
        const int y = H - 31 - static_cast<int>((Ramp_Tb(4, r) - t.BTMin) * t.BTScale);
        EXPECT_TRUE(Curve_At(t.O2LDrawSing2Hidden.Canvas(), x, y, plat::colors::Red)) << r;
    }
    // The records just outside the window do not reach into the margins.
    for (int y = 0; y < H - 30; ++y) EXPECT_NE(t.O2LDrawSing2Hidden.Canvas().Pixel(5, y), plat::colors::Red);
}

TEST_F(LineAndScanCompanions, ScanSeriesIsTheShownChannelAtThePickedElevation) {
    Load(*BLBDisplay, Write_Scans("SCANS.BLB", 12));
    TBLBDisplay& v = *BLBDisplay;
    for (int channel : {1, 0}) {
        SCOPED_TRACE(channel);
        v.WVLFreqList.SetItemIndex(channel);
        v.WVLFreqListChange();
        for (int y : {20, 260, 200}) {
            SCOPED_TRACE(y);
            Pick_Channel(v, y);
            TBLBSingle2& t = *BLBSingle2;
            ASSERT_TRUE(t.Visible());
            const float e = v.SelectedElevation;
            EXPECT_EQ(t.WVLSelFreq2.Caption(), channel == 1 ? "31.400 GHz" : "22.240 GHz");
            EXPECT_EQ(t.WVLSelectFrq2.Caption(), Sprintf("%5.1f\xC2\xB0", static_cast<double>(e)));
            ASSERT_EQ(t.SeriesCount, 12);
            // Linear in elevation, so the blend of the two rows around it is the value there.
            for (int r = 0; r < 12; ++r)
                EXPECT_NEAR(t.SeriesValues[static_cast<std::size_t>(r)], Scan_Tb(channel, e, r), 1e-3) << r;
        }
    }
    // The range: the two rows' extremes over the viewer's drawing, 20 % and 1 K wider.
    const TBLBSingle2& t = *BLBSingle2;
    const float e = v.SelectedElevation;
    ASSERT_GT(e, 10.0f);
    ASSERT_LT(e, 30.0f);
    float lo = Scan_Tb(0, 10, 0), hi = Scan_Tb(0, 30, 11);
    lo -= 0.2f * (hi - lo);
    hi += 0.2f * (hi - lo);
    EXPECT_FLOAT_EQ(t.BTMin, lo - 1.0f);
    EXPECT_FLOAT_EQ(t.BTMax, hi + 1.0f);
}

// ---- The oxygen-line retrieval check

TEST_F(LineAndScanCompanions, TheRetrievalCheckWritesTheShiftedProfileIntoTheTemperatureViewer) {
    fixtures::Clear_Retrievals();
    fixtures::Ret_Text text;
    const std::vector<float> levels = {0.0f, 250.7f, 1000.2f};
    text.Line("RT=0")
        .List("FR=", {51.0f})
        .List("AG=", {90})
        .List("AL=", levels)
        .Section("OS=", {{100}, {90}, {80}})
        .Section("TL=", {{0.5f}, {0.4f}, {0.3f}});
    ASSERT_EQ(MeasDef->fill_retrieval_arrays(
                  PS_TPT, fixtures::Write_Retrieval("TPROFILE_TROP/TPT_V.RET", text.Text())),
              Retrieval_Load::Loaded);
    const std::vector<Sample> s = Ramp(8);
    Load(*O2LDisp, Split("RAMP", Freq6, s) + ".OLC");
    O2LDisp->OnDblClick();
    ASSERT_TRUE(DeltaOL->Visible());
    DeltaOL->Delta_TB = {2.0f, 0, 0, 0, 0, 0, 0};
    TempProf->LevelCount = 0;
    Pick_Sample(*O2LDisp, s[3].time);
    // The profile window drew the values as read; the retrieval took them shifted.
    EXPECT_EQ(O2LSingle1->ComboBox1.Items()[0],
              Sprintf("%5.2f:%5.1f K", 51.0, static_cast<double>(Ramp_Tb(3, 3))));
    std::array<float, 200> shifted{}, expected{};
    for (int j = 0; j < 3; ++j) shifted[static_cast<std::size_t>(j)] = Ramp_Tb(3 + j, 3);
    shifted[0] += 2.0f;
    shifted[3] = 90.0f;  // the angle field
    TransTBtoAD->Apply_TPT_Retrieval(expected.data(), shifted.data());
    ASSERT_EQ(TempProf->LevelCount, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(TempProf->PickedProfile[i], expected[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(TempProf->LevelAltitude[i], static_cast<std::int32_t>(levels[static_cast<std::size_t>(i)]));
    }
    EXPECT_NE(expected[0], 0.0f);
    EXPECT_TRUE(TPCSingle1->Visible());
    fixtures::Clear_Retrievals();
}

// ---- Files cut, gone or damaged

TEST_F(LineAndScanCompanions, SeriesOfFilesCutOrGoneDrawWhatTheyCanAndSaySo) {
    const std::string base = Split("CUT", Freq6, Ramp(12));
    const std::string scans = Write_Scans("CUT.BLB", 12);
    // Each viewer loads its file whole; then the file is cut after record 5.
    struct Case {
        std::function<FrameGeometry()> load;
        viewer::Channel_Series_Form* form;
        std::string path;
    };
    const Case cases[] = {{[&] {
                               Load(*WVLDisp, base + ".WVL");
                               return WVLDisp->Record_Geometry(3);
                           },
                           WVLSingle2, base + ".WVL"},
                          {[&] {
                               Load(*O2LDisp, base + ".OLC");
                               return O2LDisp->Record_Geometry(3);
                           },
                           O2LSingle2, base + ".OLC"},
                          {[&] {
                               Load(*BLBDisplay, scans);
                               return BLBDisplay->Data_File_Info.Geometry;
                           },
                           BLBSingle2, scans}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path);
        const FrameGeometry g = k.load();
        std::filesystem::resize_file(k.path,
                                     static_cast<std::uintmax_t>(g.HeaderSize + 5 * g.RecordSize + 7));
        OKMess->Label1.SetCaption("");
        k.form->Show_From_Viewer();
        EXPECT_EQ(k.form->SeriesCount, 5);
        EXPECT_EQ(Message(), "The file ends before its last sample:|" + viewer::Short_File_Name(k.path));
        plat::fs::DeleteFile(k.path);
        k.form->FormActivate();
        EXPECT_EQ(Message(), "The file cannot be read:|" + viewer::Short_File_Name(k.path));
    }
}

TEST_F(LineAndScanCompanions, ValuesFarBeyondAnyTemperatureStillDrawAnAxis) {
    std::vector<Sample> s = Ramp(4);
    s[2].tb = {3.0e38f, -3.0e38f, std::nanf(""), 3.0e38f, 260.0f, -3.0e38f};
    const std::string base = Split("WILD", Freq6, s);
    for (Spectral_Chart_Viewer* v :
         {static_cast<Spectral_Chart_Viewer*>(WVLDisp), static_cast<Spectral_Chart_Viewer*>(O2LDisp)}) {
        Load(*v, base + (v == WVLDisp ? ".WVL" : ".OLC"));
        Pick_Sample(*v, s[2].time);
        Pick_Channel(*v, 100);
    }
    for (const viewer::Sample_Profile_Form* p : {static_cast<viewer::Sample_Profile_Form*>(WVLSingle1),
                                                 static_cast<viewer::Sample_Profile_Form*>(O2LSingle1)}) {
        EXPECT_TRUE(std::isfinite(p->BTMin) && std::isfinite(p->BTMax) && std::isfinite(p->BTScale));
        EXPECT_LE(std::fabs(p->BTMax), 1.0e6f);
    }
    for (const viewer::Channel_Series_Form* t : {static_cast<viewer::Channel_Series_Form*>(WVLSingle2),
                                                 static_cast<viewer::Channel_Series_Form*>(O2LSingle2)}) {
        EXPECT_EQ(t->SeriesCount, 4);
        EXPECT_TRUE(std::isfinite(t->BTMin) && std::isfinite(t->BTMax));
    }
}

// ---- What a person sees

TEST_F(LineAndScanCompanions, EveryControlIsLabelledAndWhole) {
    struct Profile {
        viewer::Sample_Profile_Form* form;
        std::vector<const plat::Control*> extra;
    };
    const Profile profiles[] = {
        {WVLSingle1, {&WVLSingle1->HostConfig}},
        {O2LSingle1, {&O2LSingle1->GroupBox2}},
        {BLBSingle1, {&BLBSingle1->WVLSelFreq1, &BLBSingle1->Index}},
    };
    for (const Profile& k : profiles) {
        viewer::Sample_Profile_Form& p = *k.form;
        SCOPED_TRACE(p.Caption());
        const viewer::Profile_Form_Spec& spec = p.Spec();
        std::vector<const plat::Control*> shown = {&p.WVLDrawSing1PB, &p.WVLSelDate1, &p.WVLSelTime1,
                                                   &p.WVLSelFrq1,     &p.WVLSelBt1,   &p.Button1};
        if (spec.Has_Pointing) shown.insert(shown.end(), {&p.DispElev, &p.DispAzi, &p.ComboBox1});
        shown.insert(shown.end(), k.extra.begin(), k.extra.end());
        for (const plat::Control* c : shown) layout::Expect_Within(*c, spec.Client_W, spec.Client_H);
        layout::Expect_Apart(shown);
        for (const plat::Label* l : {&p.LabelDate, &p.LabelTime, &p.LabelFrq, &p.LabelBt, &p.LabelWVLQual,
                                     &p.LabelWVLReas, &p.LabelO2LQual, &p.LabelO2LReas, &p.LabelList})
            layout::Expect_Whole_Text(*l);
    }
    EXPECT_EQ(BLBSingle1->Button1.Caption(), "&Quit");
    for (viewer::Channel_Series_Form* t : {static_cast<viewer::Channel_Series_Form*>(WVLSingle2),
                                           static_cast<viewer::Channel_Series_Form*>(O2LSingle2),
                                           static_cast<viewer::Channel_Series_Form*>(BLBSingle2)}) {
        SCOPED_TRACE(t->Caption());
        std::vector<const plat::Control*> shown = {&t->WVLDrawSing2PB, &t->WVLSelectFrq2, &t->WVLSelDate2,
                                                   &t->WVLSelTime2,    &t->WVLSelBt2,     &t->Button1};
        if (t == BLBSingle2)
            shown.push_back(&t->WVLSelFreq2);
        else
            shown.push_back(&t->RescaleBut);
        for (const plat::Control* c : shown) layout::Expect_Within(*c, t->ClientWidth(), t->ClientHeight());
        layout::Expect_Apart(shown);
        for (const plat::Label* l : {&t->Label7, &t->Label2, &t->Label4, &t->Label1, &t->Label3})
            layout::Expect_Whole_Text(*l);
    }
    EXPECT_EQ(BLBSingle2->Label2.Caption(), "Angle:");
    EXPECT_FALSE(BLBSingle2->RescaleBut.Visible());
}

// All six windows with data; the pictures are kept when pictures are asked for.
TEST_F(LineAndScanCompanions, PicturesOfTheWindows) {
    const char* dir = std::getenv("ORLENTA_PICTURES");
    if (!dir) GTEST_SKIP() << "ORLENTA_PICTURES not set";
    std::vector<Sample> s;
    for (int k = 0; k < 240; ++k) {
        Sample x{T0 + 60 * k, 0, {}, k % 40 < 3 ? 123430.0f : 123490.0f};
        for (int j = 0; j < 14; ++j)
            x.tb.push_back((j < 7 ? 40.0f + 8.0f * j : 140.0f + 20.0f * (j - 7)) +
                           15.0f * static_cast<float>(std::sin(k / 30.0 + j)));
        s.push_back(x);
    }
    const std::string base = Split("DAY", Freq14, s);
    auto grab = [&](plat::Form& f, const char* name) {
        testsupport::Pump(50);
        plat::Bitmap shot;
        if (plat::GrabToBitmap(f, shot)) shot.SaveToPNG(std::string(dir) + "/" + name + ".png");
    };
    Load(*WVLDisp, base + ".WVL");
    Pick_Sample(*WVLDisp, s[100].time);
    WVLSingle1->WVLDrawSing1PBMouseMove(200, 100);
    grab(*WVLSingle1, "wvl-profile");
    Pick_Channel(*WVLDisp, 150);
    WVLSingle2->WVLDrawSing2PBMouseMove(false, 200, 100);
    grab(*WVLSingle2, "wvl-series");
    Load(*O2LDisp, base + ".OLC");
    Pick_Sample(*O2LDisp, s[100].time);
    O2LSingle1->WVLDrawSing1PBMouseMove(200, 100);
    grab(*O2LSingle1, "olc-profile");
    Pick_Channel(*O2LDisp, 150);
    O2LSingle2->WVLDrawSing2PBMouseMove(false, 200, 100);
    grab(*O2LSingle2, "olc-series");
    Load(*BLBDisplay, Write_Scans("SCANS.BLB", 60));
    Pick_Sample(*BLBDisplay, T0 + Scan_Step * 20);
    BLBSingle1->WVLDrawSing1PBMouseMove(200, 100);
    grab(*BLBSingle1, "blb-profile");
    Pick_Channel(*BLBDisplay, 150);
    BLBSingle2->WVLDrawSing2PBMouseMove(false, 200, 100);
    grab(*BLBSingle2, "blb-series");
    if (std::getenv("ORLENTA_HOLD")) testsupport::Pump(std::atoi(std::getenv("ORLENTA_HOLD")));
}

}  // namespace
