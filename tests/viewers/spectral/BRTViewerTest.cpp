// The brightness-temperature chart viewer on files written by the program's own writer: the
// colours of field cells against the file's values and the palette, the read-outs under the
// pointer, zoom and zoom-out through the bounded history, the pick of a sample, and the refusal
// of wrong, damaged and oversized files with their messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "files/Files.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "shell/TEnterDateTime.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/BrtFileFixture.h"
#include "support/LayoutChecks.h"
#include "support/PictureCompare.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/SpectralTestFiles.h"
#include "viewers/profiles/TFilter.h"
#include "viewers/spectral/SpectralFieldPass.h"
#include "viewers/spectral/TBRTDisp.h"
#include "viewers/spectral/TBRTSingle1.h"

namespace {

using spectral_test::Sample;
using spectral_test::T0;
using spectral_test::Write_File;
constexpr int W = 459, H = 305, Bottom = H - 30;

// Three channels at 22, 24 and 26 GHz; sample k has 210 + 20 j + 5 k K in channel j, one
// minute apart, zenith pointing; samples 1 and 4 rain.
const std::vector<float> Freq3 = {22.0f, 24.0f, 26.0f};
std::vector<Sample> Ramp(int count, int gapAfter = -1) {
    std::vector<Sample> s;
    for (int k = 0; k < count; ++k) {
        const Sample_Time t = T0 + 60 * k + (gapAfter >= 0 && k > gapAfter ? 3600 : 0);
        s.push_back({t,
                     static_cast<std::uint8_t>(k == 1 || k == 4 ? 1 : 0),
                     {210.0f + 5 * k, 230.0f + 5 * k, 250.0f + 5 * k},
                     90.0f});
    }
    return s;
}

std::string Message() {
    return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
}

class BRTViewer : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        v = BRTDisp;
        v->ChartShown = 0;
        v->Filter.Enabled = 0;
        v->AutoColorScale = 0;
        v->ColorScaleMin = 200.0f;
        v->ColorScaleMax = 300.0f;
        v->ShowContours = 0;
        v->BlankAngle = 0;
        v->Pick.Leave(v->PBWVL);
        v->ShowForm();
        OKMess->SetCaption("");
        OKMess->Label1.SetCaption("");
        OKMess->Label2.SetCaption("");
    }
    void TearDown() override {
        spectral_field::Force_Slices(0);
        viewer::Choose_Fill_Path(std::nullopt);
        v->Close();
    }

    void Load(const std::string& path) {
        v->OpenWVLFile.Answer(path);
        v->WVLLoadBut.Click();
    }
    plat::Color Pixel(int x, int y) { return v->HiddenWVL.Canvas().Pixel(x, y); }
    int X_Of(Sample_Time t) const {
        return static_cast<int>((static_cast<double>(t) - v->WindowStartTime) * (W - 50) /
                                (static_cast<double>(v->WindowEndTime) - v->WindowStartTime)) +
               50;
    }
    int Y_Of(double f) const {
        return Bottom - static_cast<int>((f - v->FreqLow) * Bottom / (v->FreqHigh - v->FreqLow));
    }
    void Drag(int x0, int y0, int x1, int y1) {
        v->PBWVLMouseDown(plat::MouseButton::Left, x0, y0);
        v->PBWVLMouseMove(true, (x0 + x1) / 2, (y0 + y1) / 2);
        v->PBWVLMouseMove(true, x1, y1);
        v->PBWVLMouseUp();
    }

    TBRTDisp* v = nullptr;
};

// The palette colour the test expects for a temperature on the 200 .. 300 K scale.
plat::Color Expected_Colour(double tb) {
    const int i = static_cast<int>(std::floor((tb - 200.0) * 53.95 / 100.0));
    return Form1->ColorPalette[static_cast<std::size_t>(std::clamp(i, 0, 53))];
}

TEST_F(BRTViewer, FieldCellsTakeThePaletteColourOfTheInterpolatedTemperature) {
    const std::vector<Sample> s = Ramp(6);
    Load(Write_File("RAMP.BRT", Freq3, s));
    ASSERT_EQ(v->ChartShown, 1);
    EXPECT_EQ(v->Caption(), "Brightness Temperature Chart  <RAMP.BRT>");
    EXPECT_EQ(v->WindowStartTime, T0 - 60);  // one interval before the first record
    EXPECT_EQ(v->WVLSamples.Caption(), "6");
    EXPECT_EQ(v->WVLDuration.Caption(), "360 sec");
    EXPECT_EQ(v->WVLStartTime.Caption(), "23:59:00");
    EXPECT_EQ(v->WVLEndDate.Caption(), "01:01:2025");
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const int x = X_Of(s[k].time - 30);  // the middle of the record's column
        // In each channel pair, the frequency where the ramp lies in the middle of a colour step
        // (so that a pixel's rounding cannot reach the next colour) has that step's colour.
        for (auto [f0, v0] : {std::pair{23.0, 220.0 + 5 * k}, {25.0, 240.0 + 5 * k}}) {
            const int i = static_cast<int>(std::floor((v0 - 200.0) * 53.95 / 100.0));
            const double centre = 200.0 + (i + 0.5) * 100.0 / 53.95;
            const double f = f0 + (centre - v0) / 10.0;  // the ramp rises 10 K per GHz
            EXPECT_EQ(Pixel(x, Y_Of(f)), Expected_Colour(centre)) << f;
        }
        // The rain strip: blue under the rain records, grey under the others.
        EXPECT_EQ(v->WVLDispRFHidden.Canvas().Pixel(x - 50, 8),
                  s[k].flag ? plat::colors::Blue : plat::colors::Gray);
    }
    // Channel extremes of the drawing are the file's values.
    EXPECT_FLOAT_EQ(v->ChannelMin[0], 210.0f);
    EXPECT_FLOAT_EQ(v->ChannelMax[2], 275.0f);
}

TEST_F(BRTViewer, ReadOutsUnderThePointerAndNoneInPickMode) {
    Load(Write_File("RAMP.BRT", Freq3, Ramp(6)));
    struct Case {
        int y;
        const char* freq;
        const char* elevation;
    };
    const Case cases[] = {{138, "23.99 GHz", " 49.8\xC2\xB0"},
                          {0, "26.00 GHz", " 100.0\xC2\xB0"},
                          {274, "22.01 GHz", "  0.4\xC2\xB0"}};
    for (const Case& c : cases) {
        v->PBWVLMouseMove(false, 200, c.y);
        EXPECT_EQ(v->WVLFreq.Caption(), c.freq);
        EXPECT_EQ(v->WVLAng.Caption(), c.elevation);
    }
    v->CursorSelectExecute();
    v->PBWVLMouseMove(false, 200, 138);
    EXPECT_EQ(v->WVLFreq.Caption(), "22.01 GHz") << "the read-outs stay still while picking";
}

TEST_F(BRTViewer, ZoomAndZoomOutWalkTheHistory) {
    Load(Write_File("GAP.BRT", Freq3, Ramp(40, 20)));
    const viewer::View full = v->Window();
    EXPECT_FALSE(v->WVLZBackBut.Enabled());
    Drag(100, 50, 300, 200);
    const viewer::View first = v->Window();
    EXPECT_EQ(v->ZoomLevel(), 1);
    EXPECT_TRUE(v->WVLZBackBut.Enabled());
    const double s = (static_cast<double>(full.End) - full.Start) / (W - 50);
    EXPECT_EQ(first.Start, full.Start + static_cast<std::int32_t>((100 - 50) * s));
    EXPECT_EQ(first.End, first.Start + static_cast<std::int32_t>(200 * s));
    const double g = (full.High - full.Low) / Bottom;
    EXPECT_NEAR(first.Low, full.Low + (H - 200 - 30) * g, 1e-4);
    EXPECT_NEAR(first.High - first.Low, 150 * g, 1e-4);
    // The record whose column starts at the field's left edge fills it from x 50.
    EXPECT_NE(Pixel(51, 100), plat::colors::White);

    Drag(60, 20, 400, 250);
    EXPECT_EQ(v->ZoomLevel(), 2);
    // Too narrow, too flat, and a right button: nothing.
    Drag(100, 50, 105, 200);
    Drag(100, 50, 300, 52);
    v->PBWVLMouseDown(plat::MouseButton::Right, 100, 50);
    v->PBWVLMouseUp();
    EXPECT_EQ(v->ZoomLevel(), 2);

    v->WVLZBackBut.Click();
    EXPECT_EQ(v->Window().Start, first.Start);
    EXPECT_EQ(v->Window().End, first.End);
    v->WVLZBackBut.Click();
    EXPECT_EQ(v->ZoomLevel(), 0);
    EXPECT_EQ(v->Window().Start, full.Start);
    EXPECT_EQ(v->Window().End, full.End);
    EXPECT_FALSE(v->WVLZBackBut.Enabled());
}

TEST_F(BRTViewer, AFullHistoryRefusesTheNextZoom) {
    Load(Write_File("RAMP.BRT", Freq3, Ramp(6)));
    for (int i = 0; i < 400 && v->ZoomLevel() < TBRTDisp::Zoom_Capacity - 1; ++i) Drag(60, 10, 400, 260);
    ASSERT_EQ(v->ZoomLevel(), TBRTDisp::Zoom_Capacity - 1);
    const viewer::View before = v->Window();
    Drag(60, 10, 400, 260);
    EXPECT_EQ(v->ZoomLevel(), TBRTDisp::Zoom_Capacity - 1);
    EXPECT_EQ(v->Window().Start, before.Start);
    EXPECT_EQ(v->Window().Low, before.Low);
    v->WVLZBackBut.Click();
    EXPECT_EQ(v->ZoomLevel(), TBRTDisp::Zoom_Capacity - 2);
}

TEST(ZoomWindow, AWindowOfNoWidthIsRefused) {
    // A viewer that zooms any band in time: 10 s over 409 pixels, a band of 6 pixels is 0.15 s.
    viewer::Zoom_Rule rule;
    rule.Least_Seconds = 0;
    const viewer::Chart_Geometry g{W, H};
    viewer::Rubber_Band b;
    b.DragX0 = 100, b.DragX1 = 106, b.DragY0 = 50, b.DragY1 = 200;
    EXPECT_FALSE(viewer::Zoom_Window({0, 10, 22.0f, 32.0f}, b, g, rule).has_value());
    EXPECT_TRUE(viewer::Zoom_Window({0, 1000, 22.0f, 32.0f}, b, g, rule).has_value());
}

TEST_F(BRTViewer, ASamplePickTakesTheRecordAtOrAfterThePickedTime) {
    const std::vector<Sample> s = Ramp(40, 20);  // an hour's gap after sample 20
    Load(Write_File("GAP.BRT", Freq3, s));
    v->CursorSelectExecute();
    EXPECT_EQ(v->PBWVL.Cursor(), static_cast<int>(plat::Cursor::HSplit));
    for (int x : {50, 51, 200, 330, 458}) {
        SCOPED_TRACE(x);
        v->PBWVLMouseDown(plat::MouseButton::Left, x, 100);
        const std::int32_t t =
            v->WindowStartTime +
            static_cast<std::int32_t>((x - 50) * static_cast<double>(v->WindowEndTime - v->WindowStartTime) /
                                      (W - 50));
        EXPECT_EQ(v->SelectedTime, t);
        std::size_t k = 0;
        while (k + 1 < s.size() && s[k].time < t) ++k;
        for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(v->SampleBT[j], s[k].tb[j]);
        EXPECT_FLOAT_EQ(v->SampleBT[3], 90.0f);
    }
    // The date-and-time entry, proposed the time just before record 25, yields record 25.
    v->SelectedTime = s[25].time - 10;
    v->EditorBoxExecute();
    EXPECT_EQ(v->Pick.CursorMode, 0);
    EXPECT_EQ(EnterDateTime->Caller, 8);
    EnterDateTime->Button2Click();
    EXPECT_EQ(v->SelectedTime, s[25].time - 10);
    EXPECT_FLOAT_EQ(v->SampleBT[0], s[25].tb[0]);
    EXPECT_TRUE(BRTSingle1->Visible());
    BRTSingle1->Close();

    v->CursorSelectExecute();
    v->PBWVLMouseDown(plat::MouseButton::Right, 100, 100);
    EXPECT_EQ(v->Pick.CursorMode, 0);
    EXPECT_EQ(v->PBWVL.Cursor(), static_cast<int>(plat::Cursor::Cross));
}

TEST_F(BRTViewer, AOneSampleFileSpansThirtySecondsAndIsPicked) {
    Load(Write_File("ONE.BRT", Freq3, Ramp(1)));
    ASSERT_EQ(v->ChartShown, 1);
    EXPECT_EQ(v->FileEndTime - v->FileStartTime, 30);
    EXPECT_EQ(Pixel(X_Of(T0 - 15), Y_Of(23.0) - 1), Expected_Colour(220.0));
    v->get_Bt_Array(v->FileStartTime, v->SampleBT.data(), v->SisterBT.data());
    EXPECT_FLOAT_EQ(v->SampleBT[1], 230.0f);
}

TEST_F(BRTViewer, WrongDamagedAndOversizedFilesAreRefusedWithTheirReason) {
    const std::string good = Write_File("RAMP.BRT", Freq3, Ramp(6));
    const std::string bytes = testsupport::ReadFileBytes(good);
    struct Case {
        const char* name;
        std::string content;
        const char* message;
    };
    std::string wrongCode = bytes;
    wrongCode[0] = 1;
    std::string huge = bytes;  // a channel count far beyond every table
    const std::int32_t n = 100000;
    std::memcpy(huge.data() + 12, &n, 4);
    const Case cases[] = {
        {"WRONG.BRT", wrongCode,
         "The selected file is not a|Brightness Temperature Chart!|File Identification"},
        {"CUT.BRT", bytes.substr(0, bytes.size() - 7),
         "The selected file is inconsistent!|File loading aborted.|File Inconsistence"},
        {"HEAD.BRT", bytes.substr(0, 10),
         "The selected file is inconsistent!|File loading aborted.|File Inconsistence"},
        {"HUGE.BRT", huge,
         "The selected file has 100000 channels;|this window shows at most 199.|File Too Large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = testsupport::ProgramDir() + c.name;
        testsupport::WriteFileBytes(path, c.content);
        Load(path);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(v->ChartShown, 0);
        v->PBWVLMouseMove(false, 200, 100);  // no read-out, no crash, without a file
    }
    // 200 channels pass the file service's tables but not the 199 the sample arrays hold.
    std::vector<float> freq(200);
    for (int j = 0; j < 200; ++j) freq[static_cast<std::size_t>(j)] = 20.0f + 0.1f * j;
    std::vector<Sample> wide{{T0, 0, std::vector<float>(200, 250.0f), 90.0f},
                             {T0 + 1, 0, std::vector<float>(200, 251.0f), 90.0f}};
    Load(Write_File("WIDE.SPC", freq, wide, DataFileType::SPC));
    EXPECT_EQ(Message(), "The selected file has 200 channels;|this window shows at most 199.|File Too Large");
    EXPECT_EQ(v->ChartShown, 0);
}

TEST_F(BRTViewer, AFileCutAfterLoadingIsDrawnAsFarAsItGoes) {
    const std::string path = Write_File("DAY.BRT", Freq3, Ramp(200));
    Load(path);
    ASSERT_EQ(v->ChartShown, 1);
    const std::string bytes = testsupport::ReadFileBytes(path);
    testsupport::WriteFileBytes(path, bytes.substr(0, bytes.size() / 2 + 3));
    v->Button2Click();  // redraw: returns, the first half drawn
    EXPECT_EQ(Pixel(X_Of(T0 + 60 * 10 - 30), Y_Of(23.0) - 1), Expected_Colour(220.0 + 50));
    v->get_Bt_Array(T0 + 60 * 190, v->SampleBT.data(), v->SisterBT.data());  // beyond the cut: kept
    std::remove(path.c_str());
    v->Button2Click();  // the file has gone: the picture stays
    v->get_Bt_Array(T0, v->SampleBT.data(), v->SisterBT.data());
}

TEST_F(BRTViewer, ContoursTheElevationLineAndTheFilterHandOver) {
    Load(Write_File("RAMP.BRT", Freq3, Ramp(6)));
    v->AngCB.SetText("250");
    v->AddAngBut.Click();
    v->AngCB.SetText("50");
    v->AddAngBut.Click();
    v->AngCB.SetText("abc");
    v->AddAngBut.Click();
    EXPECT_EQ(v->AngCB.Items(), (std::vector<std::string>{"  50.0 K", " 250.0 K"}));
    // Without the elevation line, the only black inside the frame is the contour lines'.
    v->BlankShow.Click();
    EXPECT_EQ(v->BlankShow.Caption(), "Show Angle");
    auto black = [&] {
        int count = 0;
        for (int y = 1; y < Bottom - 1; ++y)
            for (int x = 51; x < W - 1; ++x) count += Pixel(x, y) == plat::colors::Black ? 1 : 0;
        return count;
    };
    EXPECT_EQ(black(), 0);
    v->Button3.Click();
    EXPECT_EQ(v->Button3.Caption(), "OFF");
    // The 250 K line runs through the upper pair, where the ramp passes 250 K.
    EXPECT_GT(black(), 20);
    for (int y = Y_Of(23.5); y < Bottom - 1; ++y) EXPECT_NE(Pixel(200, y), plat::colors::Black) << y;

    v->Filter.Enabled = 1;
    v->SourceFileName = testsupport::ProgramDir() + "RAMP.BRT";
    v->WVLFilter.Click();
    EXPECT_EQ(Filter->ViewerKind, 8);
    EXPECT_EQ(Filter->SourceFile, v->SourceFileName);
    EXPECT_EQ(Filter->Settings.Enabled, 1);
    EXPECT_TRUE(Filter->Visible());
    // Applied, the filter's copy becomes the viewer's picture.
    Filter->ApplyFilter.Execute();
    EXPECT_FALSE(Filter->Visible());
    EXPECT_EQ(v->DisplayFileName, Form1->TempDir + "Filtered.BRT");
    EXPECT_EQ(v->FilterStatus.Caption(), " ON");
    EXPECT_EQ(v->ChartShown, 1);
    EXPECT_FALSE(plat::fs::FileExists(Form1->ProgramDir + "Filtered.BRT"));

    if (const char* dir = std::getenv("ORLENTA_PICTURES")) {
        plat::Bitmap shot;
        if (plat::GrabToBitmap(*v, shot)) shot.SaveToPNG(std::string(dir) + "/brt-viewer.png");
    }
    // The copy goes with the window.
    v->Close();
    EXPECT_FALSE(plat::fs::FileExists(Form1->TempDir + "Filtered.BRT"));
}

// Two hours of 1-s samples of 14 channels, as a measurement writes them: a slow swing, a rain
// hour and an elevation scan every ten minutes. The drawing's channel extremes are the file's,
// every caption is whole, and the picture is kept when pictures are asked for.
TEST_F(BRTViewer, TwoHoursOfFourteenChannelsAreDrawnWhole) {
    std::vector<float> freq;
    for (int j = 0; j < 14; ++j) freq.push_back(j < 7 ? 22.24f + 1.0f * j : 51.26f + 0.8f * (j - 7));
    std::vector<Sample> s;
    std::vector<float> lo(14, 1e9f), hi(14, -1e9f);
    for (int k = 0; k < 7200; ++k) {
        Sample x{T0 + k,
                 static_cast<std::uint8_t>(k >= 3000 && k < 4200 ? 1 : 0),
                 {},
                 k % 600 < 60 ? 30.0f : 90.0f};
        for (int j = 0; j < 14; ++j) {
            const float tb = (j < 7 ? 40.0f + 8.0f * j : 140.0f + 20.0f * (j - 7)) +
                             15.0f * static_cast<float>(std::sin(k / 900.0 + j)) + (x.flag ? 40.0f : 0.0f);
            x.tb.push_back(tb);
            lo[j] = std::min(lo[j], tb);
            hi[j] = std::max(hi[j], tb);
        }
        s.push_back(x);
    }
    v->AutoColorScale = 1;
    Load(Write_File("DAY.BRT", freq, s));
    ASSERT_EQ(v->ChartShown, 1);
    for (int j = 0; j < 14; ++j) {
        EXPECT_FLOAT_EQ(v->ChannelMin[j], lo[j]) << j;
        EXPECT_FLOAT_EQ(v->ChannelMax[j], hi[j]) << j;
    }
    for (plat::Label* l :
         {&v->Label1, &v->Label2, &v->Label3, &v->Label4, &v->Label7, &v->Label8, &v->Label9, &v->Label10,
          &v->Label11, &v->Label13, &v->Label15, &v->WVLStartDate, &v->WVLEndTime})
        layout::Expect_Whole_Text(*l);
    v->PBWVLMouseMove(false, 300, 120);
    if (const char* dir = std::getenv("ORLENTA_PICTURES")) {
        testsupport::Pump(50);
        plat::Bitmap shot;
        if (plat::GrabToBitmap(*v, shot)) shot.SaveToPNG(std::string(dir) + "/brt-viewer-day.png");
    }
}

// The frequency list names the entries the field draws, the first chosen: a file's channels, or
// the three a file of one channel is drawn as, a gigahertz to either side of it.
TEST_F(BRTViewer, TheFrequencyListNamesTheEntriesDrawn) {
    Load(Write_File("LIST3.BRT", Freq3, Ramp(6)));
    ASSERT_EQ(v->ChartShown, 1);
    EXPECT_EQ(v->WVLFreqList.Items(),
              (std::vector<std::string>{" 22.000 GHz", " 24.000 GHz", " 26.000 GHz"}));
    EXPECT_EQ(v->WVLFreqList.ItemIndex(), 0);
    EXPECT_EQ(v->WVLLayers.Caption(), "3");
    std::vector<Sample> one;
    for (int k = 0; k < 6; ++k) one.push_back({T0 + 60 * k, 0, {250.0f + k}, 90.0f});
    Load(Write_File("LIST1.BRT", {23.5f}, one));
    ASSERT_EQ(v->ChartShown, 1);
    EXPECT_EQ(v->WVLFreqList.Items(),
              (std::vector<std::string>{" 22.500 GHz", " 23.500 GHz", " 24.500 GHz"}));
    EXPECT_EQ(v->WVLFreqList.ItemIndex(), 0);
    EXPECT_EQ(v->WVLLayers.Caption(), "1");
}

// A window that begins before the file's first record starts the elevation line at that record's
// row: the line runs level over the first columns as over the later ones.
TEST_F(BRTViewer, ElevationLineBeginsOnTheFirstRecordsRow) {
    Load(Write_File("LEVEL.BRT", Freq3, Ramp(6)));
    ASSERT_EQ(v->ChartShown, 1);
    ASSERT_LT(v->WindowStartTime, T0);
    std::vector<int> rows;  // the line's rows inside the frame, column by column
    for (int x = 51; x < X_Of(T0 + 60 * 3); ++x)
        for (int y = 1; y < Bottom - 1; ++y)
            if (Pixel(x, y) == plat::colors::Black) rows.push_back(y);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(std::count(rows.begin(), rows.end(), rows.front()), static_cast<long>(rows.size()));
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(X_Of(T0 + 60 * 3) - 51));
}

// A drawing in slices side by side gives the picture (field, elevation line, rain strip) and the
// channel extremes of one pass (filled by the plain path), wherever the slices' edges fall:
// inside elevation scans (lines that end on the next slice's first column), rain changes, records
// that are not numbers, and a window that starts and ends inside the file. Times that go back,
// and a file cut short since it was loaded, are drawn in one pass.
TEST_F(BRTViewer, SlicesSideBySideDrawThePictureOfOnePass) {
    const std::vector<float> freq = {22.0f, 23.5f, 25.0f, 27.0f, 30.0f};
    struct Case {
        const char* Name;
        std::int32_t Start, End;  // the window from T0 (0, 0: the file's)
        int Back_At;              // a record whose time goes back (-1: none)
        bool Cut;
        bool Sliced;
    };
    const Case cases[] = {
        {"whole", 0, 0, -1, false, true},
        {"inside", 400, 2500, -1, false, true},
        {"back", 0, 0, 1700, false, false},
        {"cut", 0, 0, -1, true, false},
    };
    for (const Case& c : cases) {
        std::vector<Sample> s;
        for (int k = 0; k < 3000; ++k) {
            Sample x{T0 + (k == c.Back_At ? 100 : k),
                     static_cast<std::uint8_t>((k / 131) % 2),
                     {},
                     k % 23 < 6 ? 10.0f + 13.0f * (k % 23) : 90.0f};
            for (int j = 0; j < 5; ++j)
                x.tb.push_back(k % 577 == 5 && j == 2
                                   ? std::nanf("")
                                   : 210.0f + 80.0f * static_cast<float>(std::sin(k / 150.0 + j)));
            s.push_back(x);
        }
        const std::string path = Write_File(std::string(c.Name) + ".BRT", freq, s);
        Load(path);
        ASSERT_EQ(v->ChartShown, 1) << c.Name;
        if (c.Cut) {
            const std::string bytes = testsupport::ReadFileBytes(path);
            testsupport::WriteFileBytes(path, bytes.substr(0, bytes.size() / 2 + 3));
        }
        const std::int32_t start = c.End > 0 ? T0 + c.Start : v->WindowStartTime;
        const std::int32_t end = c.End > 0 ? T0 + c.End : v->WindowEndTime;
        // Above the channels no band lies: the elevation line's steps there show.
        auto draw = [&](int slices) {
            spectral_field::Force_Slices(slices);
            v->WindowStartTime = start;
            v->WindowEndTime = end;
            v->FreqLow = 22.0f;
            v->FreqHigh = 40.0f;
            v->fill_colorfield();
        };
        // One pass filled the way any x86-64 processor fills; the slices the widest way this one
        // runs.
        viewer::Choose_Fill_Path(viewer::Fill_Path::Plain);
        draw(1);
        viewer::Choose_Fill_Path(std::nullopt);
        const plat::Image32 field = v->HiddenWVL.Picture()->Image();
        const plat::Image32 rain = v->WVLDispRFHidden.Picture()->Image();
        const auto lo = v->ChannelMin, hi = v->ChannelMax;
        for (int slices : {2, 3, 7}) {
            draw(slices);
            EXPECT_EQ(spectral_field::Last_Slices(), c.Sliced ? slices : 1) << c.Name;
            EXPECT_EQ(testsupport::First_Difference(field, v->HiddenWVL.Picture()->Image()), "")
                << c.Name << ", " << slices << " slices";
            EXPECT_EQ(testsupport::First_Difference(rain, v->WVLDispRFHidden.Picture()->Image()), "")
                << c.Name << ", " << slices << " slices";
            EXPECT_EQ(v->ChannelMin, lo) << c.Name << ", " << slices << " slices";
            EXPECT_EQ(v->ChannelMax, hi) << c.Name << ", " << slices << " slices";
        }
    }
}

// What is drawn after the field (the value and time strips afresh, the legend) is drawn by the
// calling thread while the slices draw the field, and the picture is the one of the two drawn one
// after the other: also where the elevation line runs along the field's bottom edge, in the time
// strip's top row, which the time strip covers. It is drawn once, after the field where the field
// is drawn in one pass. Every pixel of the field's frame is black.
TEST_F(BRTViewer, WhatFollowsTheFieldIsDrawnBesideItsSlicesAsAfterIt) {
    const std::vector<float> freq = {22.0f, 23.5f, 25.0f, 27.0f, 30.0f};
    struct Case {
        const char* Name;
        int Back_At;  // a record whose time goes back (-1: none)
        bool Sliced;
    };
    const Case cases[] = {{"beside", -1, true}, {"after", 1700, false}};
    for (const Case& c : cases) {
        std::vector<Sample> s;
        for (int k = 0; k < 3000; ++k) {
            // Level at the horizon, below it and at the zenith by turns: the line runs along the
            // bottom edge for a third of the records.
            const float angle = (k / 200) % 3 == 0 ? 0.0f : ((k / 200) % 3 == 1 ? -5.0f : 90.0f);
            Sample x{T0 + (k == c.Back_At ? 100 : k), 0, {}, angle};
            for (int j = 0; j < 5; ++j)
                x.tb.push_back(210.0f + 80.0f * static_cast<float>(std::sin(k / 150.0 + j)));
            s.push_back(x);
        }
        Load(Write_File(std::string(c.Name) + ".BRT", freq, s));
        ASSERT_EQ(v->ChartShown, 1) << c.Name;
        const std::int32_t start = v->WindowStartTime, end = v->WindowEndTime;
        int drawn = 0;
        const auto after = [&] {
            ++drawn;
            v->draw_Frequency_Axis(v->FreqLow, v->FreqHigh);
            v->draw_Time_Axis(v->WindowStartTime, v->WindowEndTime);
            v->draw_Color_Scale(200.0f, 300.0f);
        };
        auto draw = [&](int slices, bool beside) {
            spectral_field::Force_Slices(slices);
            v->WindowStartTime = start;
            v->WindowEndTime = end;
            drawn = 0;
            if (beside) {
                v->fill_colorfield(after);
            } else {
                v->fill_colorfield();
                after();
            }
            EXPECT_EQ(drawn, 1) << c.Name << ", " << slices << " slices";
        };
        draw(1, false);
        const plat::Image32 field = v->HiddenWVL.Picture()->Image();
        const plat::Image32 legend = v->WVLHiddenLegend.Picture()->Image();
        for (int slices : {1, 3, 7}) {
            draw(slices, true);
            EXPECT_EQ(spectral_field::Last_Slices(), c.Sliced ? slices : 1) << c.Name;
            EXPECT_EQ(testsupport::First_Difference(field, v->HiddenWVL.Picture()->Image()), "")
                << c.Name << ", " << slices << " slices";
            EXPECT_EQ(testsupport::First_Difference(legend, v->WVLHiddenLegend.Picture()->Image()), "")
                << c.Name << ", " << slices << " slices";
            for (int x = 50; x < W; ++x)
                ASSERT_TRUE(Pixel(x, 0) == plat::colors::Black && Pixel(x, Bottom - 1) == plat::colors::Black)
                    << c.Name << ", " << slices << " slices, column " << x;
            for (int y = 0; y < Bottom; ++y)
                ASSERT_TRUE(Pixel(50, y) == plat::colors::Black && Pixel(W - 1, y) == plat::colors::Black)
                    << c.Name << ", " << slices << " slices, row " << y;
        }
        // The field alone draws the line along the bottom edge, where the time strip then lies.
        spectral_field::Force_Slices(1);
        v->fill_colorfield();
        int alongTheEdge = 0;
        for (int x = 51; x < W - 1; ++x) alongTheEdge += Pixel(x, Bottom) == plat::colors::Black ? 1 : 0;
        EXPECT_GT(alongTheEdge, W / 5) << c.Name;
    }
}

}  // namespace
