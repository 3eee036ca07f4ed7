// The water-vapour-line and oxygen-line chart viewers on files the program's own split writes out
// of a brightness-temperature file: field colours against the file's values, the read-out, the
// zoom thresholds and zoom-out, the sample pick and the oxygen-line retrieval check, the
// persistence of the water-vapour-line contours and colour scale, and the refusal of wrong,
// damaged and oversized files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calibration/TDeltaOL.h"
#include "files/Files.h"
#include "platform/Application.h"
#include "platform/Snapshot.h"
#include "shell/TEnterDateTime.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/SpectralTestFiles.h"
#include "viewers/profiles/TTPCSingle1.h"
#include "viewers/spectral/TO2LDisp.h"
#include "viewers/spectral/TO2LSingle1.h"
#include "viewers/spectral/TWVLDisp.h"
#include "viewers/spectral/TWVLSingle1.h"

namespace {

using spectral_test::Sample;
using spectral_test::T0;
// The picture is 459 by 305 pixels. The field fills columns from 50 rightwards and rows 0 to 275;
// the 50 columns on the left and 30 rows below are margin. X_Of and Y_Of share these numbers, so
// they must follow the viewers' own layout.
constexpr int W = 459, H = 305, Bottom = H - 30;

// Three water-vapour channels (22, 24, 26 GHz) and three oxygen channels (51, 53, 55 GHz):
// channel j of sample k is 210 + 20 j + 5 k K, one minute apart, zenith; sample 1 rains.
const std::vector<float> Freq6 = {22.0f, 24.0f, 26.0f, 51.0f, 53.0f, 55.0f};
// Tb(3, 2) = 210 + 60 + 10 = 280 K. Neighbouring channels always differ by 20 K, a slope that
// Expect_Field_Colours depends on.
float Tb(int j, int k) {
    return 210.0f + 20.0f * j + 5.0f * k;
}
// The channel count has to equal the length of the frequency list handed to Split together with
// these samples.
std::vector<Sample> Ramp(int count, int channels = 6) {
    std::vector<Sample> s;
    for (int k = 0; k < count; ++k) {
        Sample x{T0 + 60 * k, static_cast<std::uint8_t>(k == 1 ? 1 : 0), {}, 90.0f};
        for (int j = 0; j < channels; ++j) x.tb.push_back(Tb(j, k));
        s.push_back(x);
    }
    return s;
}

// The BRT file written by the program, split into NAME.WVL and NAME.OLC by the program.
std::string Split(const std::string& base, const std::vector<float>& freq, const std::vector<Sample>& s,
                  DataFileType type = DataFileType::BRT) {
    // The extension follows the file type. The returned path has none, so the caller appends .WVL
    // or .OLC to choose a half of the split.
    const std::string brt =
        spectral_test::Write_File(base + (type == DataFileType::BRT ? ".BRT" : ".SPC"), freq, s, type);
    FileStore.TransformBRT(brt);
    return testsupport::ProgramDir() + base;
}

// The parts are joined as first line, second line and window title, the order in which the refusal
// test spells its expected texts.
std::string Message() {
    return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
}

// The four bytes are copied into a float as they stand, in the byte order of the machine, which
// avoids a misaligned read. The file must reach at least offset + 4 bytes.
float Header_F32(const std::string& path, int offset) {
    const std::string bytes = testsupport::ReadFileBytes(path);
    float v = 0;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

// Column of a time in the current window, cut to a whole pixel. In a window 300 s long, a time 30
// s after its start gives 30 * 409 / 300 = 40.9, so column 40 + 50 = 90. The window must not have
// zero length.
int X_Of(const Spectral_Chart_Viewer& v, Sample_Time t) {
    return static_cast<int>((static_cast<double>(t) - v.WindowStartTime) * (W - 50) /
                            (static_cast<double>(v.WindowEndTime) - v.WindowStartTime)) +
           50;
}
// Rows count downwards, so FreqLow lies on row 275 and FreqHigh on row 0. For 22 to 26 GHz, 24 GHz
// gives 2 * 275 / 4 = 137.5, cut to 137, hence row 138.
int Y_Of(const Spectral_Chart_Viewer& v, double f) {
    return Bottom - static_cast<int>((f - v.FreqLow) * Bottom / (v.FreqHigh - v.FreqLow));
}

// The viewers are program-wide windows that outlive a single test, so each test starts by putting
// back the state that another may have changed.
class SpectralLineViewer : public ::testing::Test {
  protected:
    void SetUp() override {
        // This has to come first, because the lines below reach through the global window
        // pointers.
        testsupport::EnsureProgramWindows();
        for (Spectral_Chart_Viewer* v :
             {static_cast<Spectral_Chart_Viewer*>(WVLDisp), static_cast<Spectral_Chart_Viewer*>(O2LDisp)}) {
            // With the flag cleared here, a value of 1 after Load can only come from that load.
            v->ChartShown = 0;
            v->Filter.Enabled = 0;
            v->ShowContours = 0;
            v->BlankAngle = 0;
            v->Pick.Leave(v->PBWVL);
            v->AngCB.ClearItems();
        }
        // A fixed scale of 200 to 300 K lets the field test compute its colours without knowing
        // the range in the file.
        WVLDisp->AutoColorScale = 0;
        WVLDisp->ColorScaleMin = 200.0f;
        WVLDisp->ColorScaleMax = 300.0f;
        O2LDisp->DeltaOLActive = 0;
        // Emptied so that Message() cannot report a text left by an earlier test.
        OKMess->SetCaption("");
        OKMess->Label1.SetCaption("");
        OKMess->Label2.SetCaption("");
    }
    void TearDown() override {
        WVLDisp->Close();
        O2LDisp->Close();
        if (DeltaOL) DeltaOL->Close();
    }

    // The path is handed to the file dialog before the click, since the click is what asks for it.
    // The form is shown first because showing it may wipe the chart, as the oxygen viewer does.
    static void Load(Spectral_Chart_Viewer& v, const std::string& path) {
        v.ShowForm();
        v.OpenWVLFile.Answer(path);
        v.WVLLoadBut.Click();
    }
    // The release carries no position, so the second corner of the band is the one given by the
    // move with the button held.
    static void Drag(Spectral_Chart_Viewer& v, int x0, int y0, int x1, int y1) {
        v.PBWVLMouseDown(plat::MouseButton::Left, x0, y0);
        v.PBWVLMouseMove(true, x1, y1);
        v.PBWVLMouseUp();
    }
};

// The colour of the cell in the middle of a colour step, in both channel pairs of each record:
// the ramp rises 10 K per GHz between the channels 2 GHz apart.
void Expect_Field_Colours(Spectral_Chart_Viewer& v, int firstChannel, double lo, double hi) {
    // Colour steps per kelvin. With 53.95 rather than 54, a value equal to hi still falls in step
    // 53, the last one used.
    const double factor = 53.95 / (hi - lo);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Half a minute before the record's time: a record colours the minute that ends with it.
        // For k = 0 this lies in the field only if the window begins before T0.
        const int x = X_Of(v, T0 + 60 * k - 30);
        for (int pair = 0; pair < 2; ++pair) {
            // Midway between two channels 2 GHz apart, where the interpolated value is 10 K above
            // the lower channel.
            const double f0 = v.Frequencies[static_cast<std::size_t>(pair)] + 1.0;
            const double v0 = Tb(firstChannel + pair, k) + 10.0;
            // On the 200 to 300 K scale, channel 0 of sample 0 gives v0 = 220 K, and 20 * 0.5395 =
            // 10.79, so step 10.
            const int i = static_cast<int>(std::floor((v0 - lo) * factor));
            // The probe moves to the middle of the step, so that rounding to a pixel row cannot
            // tip it into the next colour. In the example the centre is 219.46 K, reached at 23 -
            // 0.054 = 22.946 GHz. One row is about 0.15 K there, a step 1.85 K.
            const double centre = lo + (i + 0.5) / factor;
            const double f = f0 + (centre - v0) / 10.0;
            const plat::Color expected = Form1->ColorPalette[static_cast<std::size_t>(std::clamp(i, 0, 53))];
            EXPECT_EQ(v.HiddenWVL.Canvas().Pixel(x, Y_Of(v, f)), expected) << f;
        }
        // The rain strip is a bitmap without the left margin, hence x - 50. Only sample 1 carries
        // the rain flag.
        EXPECT_EQ(v.WVLDispRFHidden.Canvas().Pixel(x - 50, 8),
                  k == 1 ? plat::colors::Blue : plat::colors::Gray);
    }
}

TEST_F(SpectralLineViewer, TheWaterVapourLineFieldTakesTheChosenColourScale) {
    const std::string base = Split("RAMP", Freq6, Ramp(6));
    Load(*WVLDisp, base + ".WVL");
    ASSERT_EQ(WVLDisp->ChartShown, 1) << Message();
    EXPECT_EQ(WVLDisp->Caption(), "Water Vapour Line Chart  <RAMP.WVL>");
    EXPECT_EQ(WVLDisp->ChannelCount, 3);
    EXPECT_EQ(WVLDisp->WVLLayers.Caption(), "3");
    EXPECT_FLOAT_EQ(WVLDisp->FreqLow, 22.0f);
    EXPECT_FLOAT_EQ(WVLDisp->FreqHigh, 26.0f);
    Expect_Field_Colours(*WVLDisp, 0, 200.0, 300.0);
    // The read-out under the pointer: the frequency of the row and the elevation scale.
    WVLDisp->PBWVLMouseMove(false, 200, 138);
    // Row 138 is 137 rows above the bottom: 22 + 137 * 4 / 275 = 23.993 GHz.
    EXPECT_EQ(WVLDisp->WVLFreq.Caption(), "23.99 GHz");
    // The same height read as a share of 100: 137 / 275 gives 49.8. The two escaped bytes are the
    // degree sign in UTF-8.
    EXPECT_EQ(WVLDisp->WVLAng.Caption(), " 49.8\xC2\xB0");
}

TEST_F(SpectralLineViewer, TheOxygenLineFieldAlwaysTakesTheFilesRange) {
    const std::string base = Split("RAMP", Freq6, Ramp(6));
    Load(*O2LDisp, base + ".OLC");
    ASSERT_EQ(O2LDisp->ChartShown, 1) << Message();
    EXPECT_EQ(O2LDisp->Caption(), "Oxygen Line Chart  <RAMP.OLC>");
    // Compared with the header of the split file itself, so the check holds for whatever range the
    // split writes.
    EXPECT_FLOAT_EQ(O2LDisp->FileMinValue, Header_F32(base + ".OLC", 8));
    EXPECT_FLOAT_EQ(O2LDisp->FileMaxValue, Header_F32(base + ".OLC", 12));
    EXPECT_FLOAT_EQ(O2LDisp->FileFreqLow, 51.0f);
    EXPECT_FLOAT_EQ(O2LDisp->FileFreqHigh, 55.0f);
    // Channel 3 of the ramp is the first one in the oxygen file, so the expected values start
    // there.
    Expect_Field_Colours(*O2LDisp, 3, O2LDisp->FileMinValue, O2LDisp->FileMaxValue);
    // The legend click and the colour-axis dialog do not exist here.
    EXPECT_FALSE(static_cast<bool>(O2LDisp->WVLLegend.OnClick));
}

TEST_F(SpectralLineViewer, ShowingTheOxygenViewerSwitchesContoursOffAndDrawsTheEmptyChart) {
    O2LDisp->ShowContours = 1;
    O2LDisp->Button3.SetCaption("OFF");
    // A stray black pixel stands for an old drawing; it must be gone once the form is shown.
    O2LDisp->HiddenWVL.Canvas().SetPixel(200, 100, plat::colors::Black);
    O2LDisp->ShowForm();
    EXPECT_EQ(O2LDisp->ShowContours, 0);
    // The button names the action it offers, so it reads ON while the contours are off.
    EXPECT_EQ(O2LDisp->Button3.Caption(), "ON");
    EXPECT_EQ(O2LDisp->HiddenWVL.Canvas().Pixel(200, 100), plat::colors::White);
    // Column 20 lies in the left margin, outside the field.
    EXPECT_EQ(O2LDisp->HiddenWVL.Canvas().Pixel(20, 100), plat::colors::Aqua);
}

TEST_F(SpectralLineViewer, AnOxygenFileNarrowerThanAFifthOfAGigahertzIsLabelledFiftyToSixty) {
    // The two channels span only 0.1 GHz, under the limit of 0.2 GHz.
    Load(*O2LDisp, Split("NARROW", {51.0f, 51.1f}, Ramp(3, 2)) + ".OLC");
    ASSERT_EQ(O2LDisp->ChartShown, 1) << Message();
    EXPECT_FLOAT_EQ(O2LDisp->FreqLow, 50.0f);
    EXPECT_FLOAT_EQ(O2LDisp->FreqHigh, 60.0f);
}

TEST_F(SpectralLineViewer, BandsOfFivePixelsOrLessZoomNeitherWay) {
    // 10 GHz over 275 pixels: a band of 6 pixels spans 0.22 GHz, above the least span.
    Load(*WVLDisp, Split("LONG", {22.0f, 27.0f, 32.0f}, Ramp(40, 3)) + ".WVL");
    // Kept to prove that zooming back restores exactly this view.
    const viewer::View full = WVLDisp->Window();
    Drag(*WVLDisp, 100, 50, 140, 54);  // 40 x 4: the brightness-temperature viewer zooms it
    EXPECT_EQ(WVLDisp->ZoomLevel(), 0);
    Drag(*WVLDisp, 100, 50, 140, 56);
    EXPECT_EQ(WVLDisp->ZoomLevel(), 1);
    EXPECT_LT(WVLDisp->Window().End - WVLDisp->Window().Start, full.End - full.Start);
    // The 0.22 GHz window is narrower than 1 GHz: labelled, and kept, as 22 .. 32 GHz.
    EXPECT_FLOAT_EQ(WVLDisp->Window().Low, 22.0f);
    Drag(*WVLDisp, 60, 20, 400, 250);
    EXPECT_EQ(WVLDisp->ZoomLevel(), 2);
    WVLDisp->WVLZBackBut.Click();
    WVLDisp->WVLZBackBut.Click();
    EXPECT_EQ(WVLDisp->ZoomLevel(), 0);
    EXPECT_EQ(WVLDisp->Window().Start, full.Start);
    EXPECT_EQ(WVLDisp->Window().End, full.End);
    EXPECT_FLOAT_EQ(WVLDisp->Window().Low, full.Low);
    // The history holds the full view and 99 steps; the 100th zoom is refused.
    for (int i = 0; i < 300 && WVLDisp->ZoomLevel() < 99; ++i) Drag(*WVLDisp, 60, 10, 400, 260);
    // The loop stops after 300 drags even if the level no longer rises; this assertion then
    // reports it before the deepest view is taken.
    ASSERT_EQ(WVLDisp->ZoomLevel(), 99);
    const viewer::View deepest = WVLDisp->Window();
    Drag(*WVLDisp, 60, 10, 400, 260);
    EXPECT_EQ(WVLDisp->ZoomLevel(), 99);
    EXPECT_EQ(WVLDisp->Window().Start, deepest.Start);
}

TEST_F(SpectralLineViewer, AMousePickWithTheOffsetsWindowOpenIsShiftedAndRetrieved) {
    Load(*O2LDisp, Split("RAMP", Freq6, Ramp(6)) + ".OLC");
    ASSERT_EQ(O2LDisp->ChartShown, 1) << Message();
    // Pick mode is switched on anew before every click. The click lies 10 s before the time of
    // sample k, within the minute that belongs to it.
    auto pick = [](int k) {
        O2LDisp->CursorSelectExecute();
        O2LDisp->PBWVLMouseDown(plat::MouseButton::Left, X_Of(*O2LDisp, T0 + 60 * k - 10), 100);
    };
    pick(2);  // mode off: the values as read
    // The oxygen file holds only the last three channels, so SampleBT[0] is ramp channel 3: 280 K
    // for sample 2.
    EXPECT_FLOAT_EQ(O2LDisp->SampleBT[0], Tb(3, 2));
    EXPECT_FLOAT_EQ(O2LDisp->SampleBT[3], 90.0f);  // the angle field after the three channels
    EXPECT_TRUE(O2LSingle1->Visible());
    EXPECT_FALSE(TPCSingle1->Visible());

    O2LDisp->OnDblClick();
    EXPECT_EQ(O2LDisp->DeltaOLActive, 1);
    ASSERT_TRUE(DeltaOL->Visible());
    // Only the first channel gets an offset, so the checks below show 281 K there and an unchanged
    // 300 K in the next channel.
    DeltaOL->Delta_TB = {1.0f, 0, 0, 0, 0, 0, 0};
    pick(2);
    EXPECT_FLOAT_EQ(O2LDisp->SampleBT[0], Tb(3, 2) + 1.0f);
    EXPECT_FLOAT_EQ(O2LDisp->SampleBT[1], Tb(4, 2));
    EXPECT_TRUE(TPCSingle1->Visible());
    // Closed so that its state after the typed time comes from that entry alone.
    TPCSingle1->Close();

    // A time typed into the entry window is never shifted.
    O2LDisp->SelectedTime = T0 + 60 * 3 - 10;
    O2LDisp->EditorBoxExecute();
    EXPECT_EQ(EnterDateTime->Caller, 4);
    EnterDateTime->Button2Click();
    // 285 K without the 1 K offset, although the offsets mode is still on.
    EXPECT_FLOAT_EQ(O2LDisp->SampleBT[0], Tb(3, 3));
    EXPECT_FALSE(TPCSingle1->Visible());

    // Closing the offsets window also ends the mode, so the last pick reads 290 K as in the file
    // and opens no retrieval.
    DeltaOL->Close();
    EXPECT_EQ(O2LDisp->DeltaOLActive, 0);
    pick(4);
    EXPECT_FLOAT_EQ(O2LDisp->SampleBT[0], Tb(3, 4));
    EXPECT_FALSE(TPCSingle1->Visible());
}

TEST_F(SpectralLineViewer, TheWaterVapourContoursAndColourScaleSurviveTheConfiguration) {
    WVLDisp->ShowForm();
    // Entered with the higher level first, while the list is expected in rising order with one
    // decimal.
    for (const char* level : {"250", "230.5"}) {
        WVLDisp->AngCB.SetText(level);
        WVLDisp->AddAngBut.Click();
    }
    WVLDisp->AutoColorScale = 0;
    WVLDisp->ColorScaleMin = 180.0f;
    WVLDisp->ColorScaleMax = 290.0f;
    FileStore.Save_Configuration();
    // The settings are overwritten between saving and loading, so the checks below cannot pass on
    // values that were simply left in place.
    WVLDisp->AngCB.SetItems({"1"});
    WVLDisp->AutoColorScale = 1;
    WVLDisp->ColorScaleMin = WVLDisp->ColorScaleMax = 0;
    FileStore.Load_Configuration();
    EXPECT_EQ(WVLDisp->AngCB.Items(), (std::vector<std::string>{" 230.5 K", " 250.0 K"}));
    EXPECT_EQ(WVLDisp->AutoColorScale, 0);
    EXPECT_FLOAT_EQ(WVLDisp->ColorScaleMin, 180.0f);
    EXPECT_FLOAT_EQ(WVLDisp->ColorScaleMax, 290.0f);
}

TEST_F(SpectralLineViewer, WrongDamagedAndOversizedFilesAreRefusedWithTheirReason) {
    const std::string base = Split("RAMP", Freq6, Ramp(6));
    const std::string wvl = testsupport::ReadFileBytes(base + ".WVL");
    // Only the tail is lost. The start of the file still identifies it, so the refusal must come
    // from the length and not from the type.
    testsupport::WriteFileBytes(testsupport::ProgramDir() + "CUT.WVL", wvl.substr(0, wvl.size() - 5));
    // 120 water-vapour channels (a spectrum) pass the file service's tables but not the 99 of
    // this viewer.
    std::vector<float> many;
    // The frequencies run from 21.5 to 27.45 GHz, and all 120 go to the water-vapour half.
    for (int j = 0; j < 120; ++j) many.push_back(21.5f + 0.05f * j);
    const std::string wide = Split("WIDE", many, Ramp(2, 120), DataFileType::SPC) + ".WVL";
    const char* const wrongWVL = "The selected file is not a|Water Vapour Profile Chart!|File Identification";
    const char* const wrongOLC = "The selected file is not an|Oxygen Profile Chart!|File Identification";
    const char* const cut = "The selected file is inconsistent!|File loading aborted.|File Inconsistence";
    struct Case {
        Spectral_Chart_Viewer* viewer;
        std::string path;
        const char* message;
    };
    // NONE.OLC is not written by this test: a file that cannot be found gets the same message as
    // one of the wrong kind.
    const Case cases[] = {
        {WVLDisp, base + ".BRT", wrongWVL},
        {WVLDisp, base + ".OLC", wrongWVL},
        {O2LDisp, base + ".WVL", wrongOLC},
        {O2LDisp, testsupport::ProgramDir() + "NONE.OLC", wrongOLC},
        {WVLDisp, testsupport::ProgramDir() + "CUT.WVL", cut},
        {WVLDisp, wide, "The selected file has 120 channels;|this window shows at most 99.|File Too Large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared because neighbouring cases expect the same text, and a leftover would hide a
        // refusal without a message.
        OKMess->Label1.SetCaption("");
        Load(*c.viewer, c.path);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(c.viewer->ChartShown, 0);
        c.viewer->PBWVLMouseMove(false, 200, 100);  // no read-out, no crash
    }
}

// Both windows at their own sizes with a file of seven water-vapour and seven oxygen channels:
// every caption whole; the pictures are kept when pictures are asked for.
TEST_F(SpectralLineViewer, BothWindowsShowADayWhole) {
    std::vector<float> freq;
    // Channels 0 to 6 run from 22.24 to 28.24 GHz, channels 7 to 13 from 51.26 to 56.06 GHz.
    for (int j = 0; j < 14; ++j) freq.push_back(j < 7 ? 22.24f + 1.0f * j : 51.26f + 0.8f * (j - 7));
    std::vector<Sample> s;
    for (int k = 0; k < 1440; ++k) {
        // One record a minute for 24 hours, with rain from minute 600 to 699 and a 30 degree
        // elevation in the first five minutes of each hour.
        Sample x{T0 + 60 * k,
                 static_cast<std::uint8_t>(k >= 600 && k < 700 ? 1 : 0),
                 {},
                 k % 60 < 5 ? 30.0f : 90.0f};
        for (int j = 0; j < 14; ++j)
            x.tb.push_back((j < 7 ? 40.0f + 8.0f * j : 140.0f + 20.0f * (j - 7)) +
                           15.0f * static_cast<float>(std::sin(k / 90.0 + j)));
        s.push_back(x);
    }
    const std::string base = Split("DAY", freq, s);
    // The water-vapour values lie between 25 and 103 K, outside the fixed 200 to 300 K scale from
    // SetUp.
    WVLDisp->AutoColorScale = 1;
    const std::pair<Spectral_Chart_Viewer*, const char*> views[] = {{WVLDisp, ".WVL"}, {O2LDisp, ".OLC"}};
    for (auto [v, ext] : views) {
        SCOPED_TRACE(ext);
        Load(*v, base + ext);
        ASSERT_EQ(v->ChartShown, 1) << Message();
        EXPECT_EQ(v->ChannelCount, 7);
        // ext[1] is the letter after the dot. Each level lies inside its file's values, 25 to 103
        // K and 125 to 275 K, so there is a contour to draw.
        v->AngCB.SetText(ext[1] == 'W' ? "70" : "200");
        v->AddAngBut.Click();
        // Contours are off at this point, so the click turns them on. It has to follow Load,
        // because showing the oxygen viewer switches them off.
        v->Button3.Click();
        for (plat::Label* l :
             {&v->Label1, &v->Label2, &v->Label3, &v->Label4, &v->Label7, &v->Label8, &v->Label9, &v->Label10,
              &v->Label11, &v->Label13, &v->Label15, &v->WVLStartDate, &v->WVLEndTime})
            layout::Expect_Whole_Text(*l);
        v->PBWVLMouseMove(false, 300, 120);
        // Pictures are saved only when the variable names a folder; a failed grab skips the
        // picture without failing the test.
        if (const char* dir = std::getenv("ORLENTA_PICTURES")) {
            testsupport::Pump(50);
            plat::Bitmap shot;
            if (plat::GrabToBitmap(*v, shot))
                shot.SaveToPNG(std::string(dir) + (ext[1] == 'W' ? "/wvl-viewer.png" : "/olc-viewer.png"));
        }
    }
}

}  // namespace
