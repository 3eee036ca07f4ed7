// The brightness-temperature viewer's two companion windows on files written by the program's
// writer: the profile of a picked sample (its curve at the channels, pointing, read-out and line
// grades), the time series of a picked frequency (its curve at the records, read-out and zoom),
// and what they do with a file gone or cut and with line channels that run past the sample.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "files/Files.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/BrtFileFixture.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"
#include "viewers/spectral/TBRTDisp.h"
#include "viewers/spectral/TBRTSingle1.h"
#include "viewers/spectral/TBRTSingle2.h"
#include "viewers/spectral/WaterVapourLineQuality.h"

namespace {

using testsupport::Brt_Sample;

constexpr Sample_Time T0 = 757382400;  // 2025-01-01 00:00:00
constexpr int W = 417, H = 281;        // both companion charts

// Seven K-band channels from 22.24 GHz, 1 GHz apart, and the standard V-band set.
const std::vector<float> Freq14 = {22.24f, 23.24f, 24.24f, 25.24f, 26.24f, 27.24f, 28.24f,
                                   51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};

// Sample k: a K-band line with a spike in its fourth channel, and a V-band line whose contrast
// (58.00 minus 51.26 GHz) is contrasts[k].
std::vector<Brt_Sample> Line_Samples(const std::vector<float>& contrasts) {
    std::vector<Brt_Sample> s;
    for (std::size_t k = 0; k < contrasts.size(); ++k) {
        std::vector<float> tb = {60, 55, 50, 70, 40, 35, 30};
        for (int j = 0; j < 7; ++j) tb.push_back(180.0f + contrasts[k] * j / 6.0f);
        s.push_back({T0 + 60 * static_cast<Sample_Time>(k), 0, tb, 123490.0f});
    }
    return s;
}

// Sample k has 210 + 20 j + 5 k K in channel j of 22, 24 and 26 GHz, one minute apart.
std::vector<Brt_Sample> Ramp(int count) {
    std::vector<Brt_Sample> s;
    for (int k = 0; k < count; ++k)
        s.push_back({T0 + 60 * k, 0, {210.0f + 5 * k, 230.0f + 5 * k, 250.0f + 5 * k}, 90.0f});
    return s;
}

// The curve passes through the pixel: where the grid lines drawn over the curve hide it, through
// one beside it.
bool Red_At(plat::Canvas& c, int x, int y) {
    if (c.Pixel(x, y) == plat::colors::Red) return true;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (c.Pixel(x + dx, y + dy) == plat::colors::Red) return c.Pixel(x, y) == plat::colors::Black;
    return false;
}

std::string Message() {
    return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption();
}

class BRTCompanions : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        v = BRTDisp;
        v->ChartShown = 0;
        v->Filter.Enabled = 0;
        v->Pick.Leave(v->PBWVL);
        v->ShowForm();
        OKMess->Label1.SetCaption("");
        OKMess->Label2.SetCaption("");
    }
    void TearDown() override { v->Close(); }

    void Load(const std::string& path) {
        v->OpenWVLFile.Answer(path);
        v->WVLLoadBut.Click();
        ASSERT_EQ(v->ChartShown, 1);
    }
    // Picks the sample under the time t in the viewer, as the user does.
    void Pick_Sample(Sample_Time t) {
        v->CursorSelectExecute();
        const viewer::Chart_Geometry g = v->Geometry();
        const int x =
            50 + static_cast<int>(std::ceil((static_cast<double>(t) - v->WindowStartTime) * g.Field_Width() /
                                            (v->WindowEndTime - v->WindowStartTime)));
        v->PBWVLMouseDown(plat::MouseButton::Left, x, 100);
    }
    void Show_Series(float frequency) {
        v->SelectedFrequency = frequency;
        BRTSingle2->Show_From_Viewer();
    }

    TBRTDisp* v = nullptr;
};

// ---- The profile of one sample

TEST_F(BRTCompanions, ProfilePointsLieAtThePickedRecordsValues) {
    const std::vector<Brt_Sample> s = Line_Samples({100, 40, 39.9f});
    Load(testsupport::Write_Brt_File("LINES.BRT", Freq14, s));
    Pick_Sample(s[1].time);
    TBRTSingle1& p = *BRTSingle1;
    ASSERT_TRUE(p.Visible());
    EXPECT_EQ(p.WVLSelDate1.Caption(), "01:01:2025");
    EXPECT_EQ(p.LabelFrq.Caption(), "Frequency:");
    EXPECT_EQ(p.DispElev.Caption(), "  90.0\xC2\xB0");
    EXPECT_EQ(p.DispAzi.Caption(), " 123.4\xC2\xB0");
    ASSERT_EQ(p.ComboBox1.Items().size(), 14u);
    EXPECT_EQ(p.ComboBox1.Items()[13], "58.00:220.0 K");

    // The axis ends: whole GHz around the first and last channel; temperatures padded by 1 K and
    // 5 % each way around 30 .. 220 K.
    EXPECT_EQ(p.XMin, 21);
    EXPECT_EQ(p.XMax, 59);
    const float hi0 = 221.0f, lo0 = 29.0f;
    const float hi = hi0 + 0.05f * (hi0 - lo0), lo = lo0 - 0.05f * (hi - lo0);
    EXPECT_FLOAT_EQ(p.BTMax, hi);
    EXPECT_FLOAT_EQ(p.BTMin, lo);
    const float scale = (H - 30) / (std::trunc(hi) - std::trunc(lo));
    const float xs = (W - 50) / 38.0f;
    plat::Canvas& c = p.WVLDrawSing1Hidden.Canvas();
    for (int j : {0, 3, 7, 13}) {
        SCOPED_TRACE(j);
        const float tb = s[1].tb[static_cast<std::size_t>(j)];
        const int x = static_cast<int>((Freq14[static_cast<std::size_t>(j)] - 21.0f) * xs) + 50;
        const int y = H - 31 - static_cast<int>((tb - std::trunc(lo)) * scale);
        EXPECT_EQ(c.Pixel(x, y), plat::colors::Navy);
        EXPECT_EQ(c.Pixel(x + 2, y - 2), plat::colors::Navy);
    }
    // The read-out gives the drawn axes' values under the pointer.
    p.WVLDrawSing1PBMouseMove(50 + 190, 125);
    EXPECT_EQ(p.WVLSelFrq1.Caption(), Sprintf("%5.1f GHz", 21.0 + 190 / xs));
    EXPECT_EQ(p.WVLSelBt1.Caption(), Sprintf("%5.1f K", std::trunc(lo) + (H - 125 - 30) / scale));
    p.WVLDrawSing1PBMouseMove(20, 125);  // over the margin: unchanged
    EXPECT_EQ(p.WVLSelFrq1.Caption(), Sprintf("%5.1f GHz", 21.0 + 190 / xs));
}

TEST_F(BRTCompanions, LineGradesOfTheSample) {
    // The last sample lies at the field's right edge, where no pick reaches.
    const std::vector<Brt_Sample> s = Line_Samples({100, 99.9f, 40, 39.9f, 0});
    Load(testsupport::Write_Brt_File("LINES.BRT", Freq14, s));
    // The K-band line has a large spike in its fourth channel: graded by the evaluation.
    std::array<float, wvl_quality::Channels> line = {60, 55, 50, 70, 40, 35, 30};
    std::array<float, wvl_quality::Channels> f{};
    std::copy(Freq14.begin(), Freq14.begin() + 7, f.begin());
    ASSERT_EQ(wvl_quality::Evaluation(line, f).Evaluate(), wvl_quality::Low | wvl_quality::Interference);
    const char* o2l[] = {"HIGH", "MEDIUM", "MEDIUM", "LOW"};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        Pick_Sample(s[k].time);
        EXPECT_EQ(BRTSingle1->WVLQual.Caption(), "LOW");
        EXPECT_EQ(BRTSingle1->WVLReas.Caption(), "external interference");
        EXPECT_EQ(BRTSingle1->O2LQual.Caption(), o2l[k]);
        EXPECT_EQ(BRTSingle1->O2LReas.Caption(), k == 0 ? "no comment" : "LWP too high");
    }
}

TEST_F(BRTCompanions, LineChannelsThatRunPastTheSampleAreNotGraded) {
    // 22.24 GHz is the fifth of seven channels and 51.26 GHz the last: six channels never follow.
    const std::vector<float> freq = {20.0f, 20.5f, 21.0f, 21.5f, 22.24f, 23.0f, 51.26f};
    std::vector<Brt_Sample> s = {{T0, 0, {200, 201, 202, 203, 204, 205, 206}, 90.0f},
                                 {T0 + 60, 0, {200, 201, 202, 203, 204, 205, 206}, 90.0f}};
    Load(testsupport::Write_Brt_File("SHORT.BRT", freq, s));
    FileStore.QualTB.fill(-1.0f);
    Pick_Sample(T0);
    EXPECT_EQ(BRTSingle1->WVLQual.Caption(), "");
    EXPECT_EQ(BRTSingle1->O2LQual.Caption(), "");
    EXPECT_EQ(FileStore.QualTB[4], -1.0f) << "nothing copied for a grade that cannot be given";
    EXPECT_EQ(BRTSingle1->ComboBox1.Items().size(), 7u);
}

// ---- The time series of one frequency

TEST_F(BRTCompanions, SeriesCurveIsTheChannelBlendAtEachRecord) {
    const std::vector<Brt_Sample> s = Ramp(12);
    Load(testsupport::Write_Brt_File("RAMP.BRT", {22.0f, 24.0f, 26.0f}, s));
    struct Case {
        float frequency;
        float base;  // value of record 0; every record adds 5 K
    };
    for (const Case& k : {Case{24.0f, 230.0f}, Case{23.0f, 220.0f}, Case{22.0f, 210.0f}}) {
        SCOPED_TRACE(k.frequency);
        Show_Series(k.frequency);
        TBRTSingle2& t = *BRTSingle2;
        EXPECT_EQ(t.WVLSelectFrq2.Caption(), Sprintf("%5.1f GHz", static_cast<double>(k.frequency)));
        EXPECT_EQ(t.WindowStartTime, v->WindowStartTime);
        ASSERT_EQ(t.SeriesCount, 12);
        const float scale = (H - 30) / (std::trunc(t.BTMax) - std::trunc(t.BTMin));
        const float hs = (W - 50) / static_cast<float>(t.WindowEndTime - t.WindowStartTime);
        for (int r : {1, 4, 9}) {
            const float value = k.base + 5.0f * r;
            EXPECT_FLOAT_EQ(t.SeriesValues[static_cast<std::size_t>(r)], value);
            const int x =
                static_cast<int>((s[static_cast<std::size_t>(r)].time - t.WindowStartTime) * hs) + 50;
            const int y = H - 31 - static_cast<int>((value - std::trunc(t.BTMin)) * scale);
            EXPECT_TRUE(Red_At(t.WVLDrawSing2Hidden.Canvas(), x, y)) << r;
        }
    }
}

TEST_F(BRTCompanions, SeriesReadOutAndZoom) {
    Load(testsupport::Write_Brt_File("RAMP.BRT", {22.0f, 24.0f, 26.0f}, Ramp(12)));
    Show_Series(24.0f);
    TBRTSingle2& t = *BRTSingle2;
    const std::int32_t start = t.WindowStartTime, end = t.WindowEndTime;
    const float lo = t.BTMin, hi = t.BTMax;
    // Read-out under the pointer.
    t.WVLDrawSing2PBMouseMove(false, 50 + 100, 50);
    const double hs = (W - 50) / static_cast<double>(end - start);
    int year, month, day, hour, minute, second;
    TForm1::Sec2001_to_DateTime(start + static_cast<std::int32_t>(100 / hs), year, month, day, hour, minute,
                                second);
    EXPECT_EQ(t.WVLSelTime2.Caption(), Sprintf("%02d:%02d:%02d", hour, minute, second));
    EXPECT_EQ(t.WVLSelBt2.Caption(), Sprintf("%5.1f K", std::trunc(lo) + (H - 50 - 30) / t.BTScale));

    auto drag = [&](int x0, int y0, int x1, int y1) {
        t.WVLDrawSing2PBMouseDown(x0, y0);
        t.WVLDrawSing2PBMouseMove(true, x1, y1);
        t.WVLDrawSing2PBMouseUp();
    };
    drag(100, 100, 103, 200);  // 3 px wide: nothing
    EXPECT_EQ(t.WindowStartTime, start);
    EXPECT_FLOAT_EQ(t.BTMin, lo);

    drag(100, 60, 300, 200);
    const double s = static_cast<double>(end - start) / (W - 50);
    EXPECT_EQ(t.WindowStartTime, start + static_cast<std::int32_t>(50 * s));
    EXPECT_EQ(t.WindowEndTime, t.WindowStartTime + static_cast<std::int32_t>(200 * s));
    const double k = (std::trunc(hi) - std::trunc(lo)) / (H - 30);
    EXPECT_NEAR(t.BTMin, lo + (H - 200 - 30) * k, 1e-3);
    EXPECT_NEAR(t.BTMax - t.BTMin, 140 * k, 1e-3);
    // The zoomed chart shows the kept points on its own scales: record 5 (255 K), between the
    // time ticks of every 120 s.
    const float scale = (H - 30) / (std::trunc(t.BTMax) - std::trunc(t.BTMin));
    const float zs = (W - 50) / static_cast<float>(t.WindowEndTime - t.WindowStartTime);
    const int x = static_cast<int>((T0 + 300 - t.WindowStartTime) * zs) + 50;
    const int y = H - 31 - static_cast<int>((255.0f - std::trunc(t.BTMin)) * scale);
    EXPECT_TRUE(Red_At(t.WVLDrawSing2Hidden.Canvas(), x, y));
    // Coming back to the window shows the viewer's whole window again.
    t.FormActivate();
    EXPECT_EQ(t.WindowStartTime, start);
}

TEST_F(BRTCompanions, SeriesOfAFileGoneOrCutGivesAMessage) {
    const std::string path = testsupport::Write_Brt_File("CUT.BRT", {22.0f, 24.0f, 26.0f}, Ramp(12));
    Load(path);
    // Cut after record 5: the records before the cut are drawn, then the message.
    const std::int64_t header = 16 + 12 * 3, record = 9 + 4 * 3;
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(header + 5 * record + 7));
    Show_Series(24.0f);
    EXPECT_EQ(BRTSingle2->SeriesCount, 5);
    EXPECT_EQ(Message(), "The file ends before its last sample:|CUT.BRT");
    plat::fs::DeleteFile(path);
    OKMess->Label1.SetCaption("");
    BRTSingle2->FormActivate();
    EXPECT_EQ(Message(), "The file cannot be read:|CUT.BRT");
}

// ---- What a person sees

TEST_F(BRTCompanions, EveryControlIsLabelledAndWhole) {
    for (const std::vector<const plat::Label*>& labels :
         {std::vector<const plat::Label*>{&BRTSingle1->LabelDate, &BRTSingle1->LabelTime,
                                          &BRTSingle1->LabelElev, &BRTSingle1->LabelAzi,
                                          &BRTSingle1->LabelFrq, &BRTSingle1->LabelBt, &BRTSingle1->LabelList,
                                          &BRTSingle1->LabelWVLQual, &BRTSingle1->LabelWVLReas},
          {&BRTSingle2->Label1, &BRTSingle2->Label2, &BRTSingle2->Label3, &BRTSingle2->Label4}})
        for (const plat::Label* l : labels) layout::Expect_Whole_Text(*l);
    const TBRTSingle1& p = *BRTSingle1;
    for (const plat::Control* c : std::vector<const plat::Control*>{
             &p.WVLDrawSing1PB, &p.WVLSelBt1, &p.ComboBox1, &p.HostConfig, &p.GroupBox2, &p.Button1})
        layout::Expect_Within(*c, 531, 399);
    layout::Expect_Apart({&p.WVLDrawSing1PB, &p.WVLSelDate1, &p.WVLSelBt1, &p.ComboBox1, &p.HostConfig,
                          &p.GroupBox2, &p.Button1});
    const TBRTSingle2& t = *BRTSingle2;
    for (const plat::Control* c :
         std::vector<const plat::Control*>{&t.WVLDrawSing2PB, &t.WVLSelBt2, &t.RescaleBut, &t.Button1})
        layout::Expect_Within(*c, 519, 296);
    layout::Expect_Apart({&t.WVLDrawSing2PB, &t.WVLSelectFrq2, &t.WVLSelBt2, &t.RescaleBut, &t.Button1});
}

}  // namespace
