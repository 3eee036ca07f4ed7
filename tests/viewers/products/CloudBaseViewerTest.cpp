// The cloud base height viewer on files written by the program's own writer: the dots against the
// file's heights with the no-cloud row, the height range from the header maximum, the read-outs,
// zoom and zoom out, a file of one sample, and the refusal of wrong and damaged files.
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
#include "viewers/products/TDispCBH.h"

namespace {

using testsupport::ReadAt;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

using series_test::T0;
constexpr int W = TDispCBH::Chart_Width, H = TDispCBH::Chart_Height, Bottom = H - 30;

struct Sample {
    Sample_Time time;
    std::uint8_t flag;
    float height;
};

// Through the program's writer, in batches of 30.
std::string Write_CBH(const std::string& name, const std::vector<Sample>& samples) {
    const std::string temp = FileStore.temporary_path(TMP_CBH);
    plat::fs::DeleteFile(temp);
    for (std::size_t first = 0; first < samples.size(); first += 30) {
        const auto count = std::min<std::size_t>(30, samples.size() - first);
        std::vector<Sample_Time> times;
        std::vector<std::uint8_t> flags;
        std::vector<float> heights;
        for (std::size_t i = first; i < first + count; ++i) {
            times.push_back(samples[i].time);
            flags.push_back(samples[i].flag);
            heights.push_back(samples[i].height);
        }
        const Cloud_Base_Samples b{times, flags, heights, 1};
        auto last = static_cast<std::int32_t>(count) - 1;
        FileStore.store_CBH_temporary(&last, b);
    }
    return series_test::Keep_As(temp, name);
}

// A day's minute samples with an hour's gap after sample 20, rain on samples 5 to 9 and no cloud
// (10000 m) on every fifth sample; the others rise from 500 m.
std::vector<Sample> Day(int count = 40) {
    std::vector<Sample> s;
    for (int k = 0; k < count; ++k)
        s.push_back({T0 + 60 * k + (k > 20 ? 3600 : 0), static_cast<std::uint8_t>(k >= 5 && k <= 9 ? 1 : 0),
                     k % 5 == 4 ? 10000.0f : 500.0f + 100.0f * k});
    return s;
}

using series_test::Message;

class CloudBaseViewer : public series_test::Chart_Fixture<TDispCBH, &TDispCBH::HiddenIRT> {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Show_Empty(DispCBH);
    }
    void Load(const std::string& path) override {
        v->OpenIRTFile.Answer(path);
        v->IRTLoadBut.Click();
    }
    void Drag(int x0, int y0, int x1, int y1) override {
        series_test::Drag(*v, &TDispCBH::PBIRTMouseDown, &TDispCBH::PBIRTMouseMove, &TDispCBH::PBIRTMouseUp,
                          x0, y0, x1, y1);
    }
};

TEST_F(CloudBaseViewer, EverySampleIsAWhiteDotAtItsHeight) {
    const std::vector<Sample> s = Day();
    const std::string path = Write_CBH("DAY.CBH", s);
    Load(path);
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    EXPECT_EQ(v->Caption(), "Cloud Base Height Chart  <DAY.CBH>");
    EXPECT_EQ(v->IRTSamples.Caption(), "40");
    EXPECT_EQ(v->IRTDuration.Caption(), Sprintf("%d sec", s.back().time - s.front().time));
    // 0 to 1.2 x the header maximum: the no-cloud samples make it 12000 m.
    EXPECT_FLOAT_EQ(ReadAt<float>(ReadFileBytes(path), 12), 10000.0f);
    EXPECT_FLOAT_EQ(v->ValMin, 0.0f);
    EXPECT_FLOAT_EQ(v->ValMax, 12000.0f);
    // The last sample lies on the window's end, x = W, just beyond the field.
    for (std::size_t k = 1; k + 1 < s.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Pixel(X_Of(s[k].time), Y_Of(s[k].height)), plat::colors::White);
    }
    // The first sample only serves as the previous point: at the field's left edge, undrawn.
    EXPECT_NE(Pixel(X_Of(s[0].time), Y_Of(s[0].height)), plat::colors::White);
    // A dot is a line one pixel long, which leaves out its end: one pixel per sample drawn.
    EXPECT_EQ(Count(plat::colors::White), 38);
}

TEST_F(CloudBaseViewer, AHeaderMaximumOfZeroShowsTheDefaultRange) {
    Load(Write_CBH("LOW.CBH", {{T0, 0, -50.0f}, {T0 + 60, 0, -20.0f}, {T0 + 120, 0, 0.0f}}));
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    EXPECT_FLOAT_EQ(v->ValMin, 0.0f);
    EXPECT_FLOAT_EQ(v->ValMax, 10000.0f);
    // Below 0 m lies under the field: only the sample at 0 is drawn, on the bottom row.
    EXPECT_EQ(Count(plat::colors::White), 0);
    EXPECT_EQ(Pixel(X_Of(T0 + 120) - 1, Bottom), plat::colors::Aqua);
}

TEST_F(CloudBaseViewer, ReadOutsZoomAndZoomOut) {
    Load(Write_CBH("DAY.CBH", Day()));
    const viewer::View full = v->Window();
    for (auto [x, y] : {std::pair{50, 274}, {300, 100}, {499, 0}}) {
        v->PBIRTMouseMove(false, x, y);
        EXPECT_EQ(v->IRTIRT.Caption(), Sprintf("%5.0f m", (H - y - 30) / (Bottom / 12000.0)));
        const auto t = static_cast<Sample_Time>(
            full.Start + std::trunc((x - 50) * (static_cast<double>(full.End) - full.Start) / 450));
        int yr = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
        TForm1::Sec2001_to_DateTime(t, yr, mo, d, h, mi, sec);
        EXPECT_EQ(v->IRTTime.Caption(), Sprintf("%02d:%02d:%02d", h, mi, sec));
        EXPECT_EQ(v->IRTDate.Caption(), Sprintf("%02d:%02d:%02d", d, mo, yr - 2000));
    }
    // A band of 4 m or less zooms nothing; a taller one zooms time and height.
    Drag(100, 100, 300, 100);
    EXPECT_EQ(v->ZoomCount(), 0);
    Drag(100, 50, 300, 200);
    ASSERT_EQ(v->ZoomCount(), 1);
    const double p = 12000.0 / Bottom;
    EXPECT_NEAR(v->ValMin, (H - 200 - 30) * p, 1e-2);
    EXPECT_NEAR(v->ValMax - v->ValMin, 150 * p, 1e-2);
    EXPECT_TRUE(v->IRTZBackBut.Enabled());
    Expect_Zoomed_Out(v->IRTZBackBut, full);
}

TEST_F(CloudBaseViewer, OneSampleSpansAHundredSeconds) {
    Load(Write_CBH("ONE.CBH", {{T0, 0, 1500.0f}}));
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    EXPECT_EQ(v->TimeEnd, T0 + 100);
    EXPECT_EQ(Count(plat::colors::White), 0);
    v->PBIRTMouseMove(false, 275, 100);
    EXPECT_EQ(v->IRTTime.Caption(), "00:00:50");
}

TEST_F(CloudBaseViewer, WrongAndDamagedFilesAreRefusedWithTheirReason) {
    const std::string good = Write_CBH("GOOD.CBH", Day());
    const std::string bytes = ReadFileBytes(good);
    const std::string dir = testsupport::ProgramDir();
    WriteFileBytes(dir + "CUT.CBH", bytes.substr(0, bytes.size() - 4));
    WriteFileBytes(dir + "NOT.CBH", std::string("\x01\x02\x03\x04", 4) + bytes.substr(4));
    for (auto [name, message] :
         {std::pair{"NOT.CBH", "The selected file is not a|Cloud Base Height Data File!|File Identification"},
          {"CUT.CBH", "The selected file is inconsistent!|File loading aborted.|File Inconsistence"}}) {
        SCOPED_TRACE(name);
        Expect_Refused(good, dir + name, message);
    }
}

TEST_F(CloudBaseViewer, EveryControlIsLabelledWholeAndInside) {
    Load(Write_CBH("DAY.CBH", Day()));
    v->PBIRTMouseMove(false, 250, 120);
    for (const plat::Label* l : {&v->Label1, &v->Label2, &v->Label3, &v->Label4, &v->Label7, &v->Label8,
                                 &v->Label9, &v->Label10, &v->Label11, &v->Label12})
        layout::Expect_Whole_Text(*l);
    for (const plat::Control* c : std::initializer_list<const plat::Control*>{
             &v->PBIRT, &v->IRTLoadBut, &v->IRTFileName, &v->IRTZBackBut, &v->IRTCloseBut, &v->BitBtn1,
             &v->IRTTime})
        layout::Expect_Within(*c, 667, 351);
    layout::Expect_Apart({&v->PBIRT, &v->IRTLoadBut, &v->IRTFileName, &v->IRTZBackBut, &v->IRTCloseBut,
                          &v->BitBtn1, &v->Panel1, &v->Panel2, &v->IRTIRT, &v->IRTTime});
    if (const char* dir = std::getenv("ORLENTA_PICTURES")) {
        plat::Bitmap shot;
        if (plat::GrabToBitmap(*v, shot)) shot.SaveToPNG(std::string(dir) + "/cbh-viewer.png");
    }
}

}  // namespace
