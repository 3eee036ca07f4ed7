// The infrared temperature viewer on files written by the program's own writer (the older
// version from its layout): the curves' pixels against the file's values, the read-outs under the
// pointer with the angle of a scanning file, zoom and zoom-out through the bounded history, the
// refusal of wrong, damaged and oversized files, and the cloud base height button.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "viewers/sensors/TIRTDisp.h"

namespace {

using testsupport::Bytes;
using testsupport::ReadAt;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

using series_test::T0;
// The lowest 30 rows lie below the field, which leaves rows 0 to 274 for the curves. Column 50 is
// the field's left edge and 500 its right end, so 450 columns carry the time.
constexpr int W = 500, H = 305, Bottom = H - 30;

struct Sample {
    Sample_Time time;
    std::uint8_t flag;
    float ir1, ir2;
    float angle;  // azimuth x 1000 + |elevation|, with the elevation's sign
};

// Azimuth 30 and elevation -12.5 give 30012.5, stored as -30012.5. The sign belongs to the
// elevation alone, so a reader must take the absolute value before splitting off the thousands. At
// the largest azimuths used here a float still resolves about 0.03 degrees.
float Angle_Code(double azimuth, double elevation) {
    const double m = azimuth * 1000.0 + std::fabs(elevation);
    return static_cast<float>(elevation < 0 ? -m : m);
}

// Through the program's writer, in batches of its buffer rows.
std::string Write_IRT(const std::string& name, const std::vector<Sample>& samples, int channels = 2) {
    // The batches below are added to one temporary file, so a leftover from an earlier call has to
    // go first, or its samples would end up in the new file.
    const std::string temp = FileStore.temporary_path(TMP_IRT);
    plat::fs::DeleteFile(temp);
    const std::vector<float> wavelengths{10.5f, 12.0f};
    for (std::size_t first = 0; first < samples.size(); first += IRT_Row) {
        const auto count = std::min<std::size_t>(IRT_Row, samples.size() - first);
        // The buffers have the full row length even for a short last batch. Unused places stay
        // zero, and the index passed with the batch tells the writer where the samples end.
        std::vector<Sample_Time> times(IRT_Row, 0);
        std::vector<std::uint8_t> flags(IRT_Row, 0);
        // Three blocks of IRT_Row values stand one after the other: channel 1, channel 2, angle.
        // The block offset is the row length and not the number of samples, so sample i of channel
        // 2 is at IRT_Row + i.
        std::vector<float> values(3 * IRT_Row, 0.0f);
        for (std::size_t i = 0; i < count; ++i) {
            const Sample& s = samples[first + i];
            times[i] = s.time;
            flags[i] = s.flag;
            values[i] = s.ir1;
            values[IRT_Row + i] = s.ir2;
            values[2 * IRT_Row + i] = s.angle;
        }
        IRT_Samples b;
        b.Time_Reference = 1;
        b.IR_Channel_Count = channels;
        b.IR_Wavelengths = wavelengths;
        b.Sample_Times = times;
        b.Flags = flags;
        b.Values = values;
        // The writer takes the index of the last sample, not the count: a batch of 4 samples
        // passes 3. It goes in by pointer, hence the local variable.
        auto last = static_cast<std::int32_t>(count) - 1;
        FileStore.store_IRT_temporary(&last, b);
    }
    return series_test::Keep_As(temp, name);
}

// The older version: one channel, no angle.
std::string Write_Older_IRT(const std::string& name, const std::vector<Sample>& samples) {
    // The header is 20 bytes with the least and greatest value at offsets 8 and 12, the same
    // places as in the newer version. Each record takes 9 bytes: time, flag and one value. The
    // range is fixed at -40 to 0 here and not derived from the samples.
    Bytes b;
    b.i32(671112495).i32(static_cast<std::int32_t>(samples.size())).f32(-40.0f).f32(0.0f).i32(1);
    for (const Sample& s : samples) b.i32(s.time).u8(s.flag).f32(s.ir1);
    return series_test::Write_Program_File(name, b.data);
}

// A day's minute samples with an hour's gap after sample 20 and rain on samples 5 to 9: channel 1
// from -40 °C rising, channel 2 twenty degrees warmer; a scan in azimuth and elevation.
std::vector<Sample> Day(int count = 40) {
    // Sample 20 is at 1200 s and sample 21 at 4860 s, so the pause between them is 3660 s. With
    // the default 40 samples the last one is at 5940 s, which is the full time window of the tests
    // below.
    std::vector<Sample> s;
    for (int k = 0; k < count; ++k) {
        const Sample_Time t = T0 + 60 * k + (k > 20 ? 3600 : 0);
        // One sample looks below the horizon, so the sign of the angle code is exercised along
        // with its size. The azimuth wraps at 360: sample 38 has 20 degrees, not 380.
        const double elevation = k == 3 ? -12.5 : 20.0 + k;
        s.push_back({t, static_cast<std::uint8_t>(k >= 5 && k <= 9 ? 1 : 0), -40.0f + 0.5f * k,
                     -20.0f + 0.5f * k, Angle_Code((10 * k) % 360, elevation)});
    }
    return s;
}

using series_test::Clear_Message;
using series_test::Message;

// Binds the shared chart helpers to this window and its hidden bitmap. The pixel checks read that
// bitmap, so they do not depend on what is visible on the screen. Load and Drag supply the parts
// that differ between viewers.
class InfraredViewer : public series_test::Chart_Fixture<TIRTDisp, &TIRTDisp::HiddenIRT> {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Show_Empty(IRTDisp);
    }
    // The dialog's answer has to be in place before the click, because the click handler asks for
    // the file name.
    void Load(const std::string& path) override {
        v->OpenIRTFile.Answer(path);
        v->IRTLoadBut.Click();
    }
    // Runs the window's own down, move and up handlers in sequence, so a zoom passes through the
    // same steps as one made with the mouse.
    void Drag(int x0, int y0, int x1, int y1) override {
        series_test::Drag(*v, &TIRTDisp::PBIRTMouseDown, &TIRTDisp::PBIRTMouseMove, &TIRTDisp::PBIRTMouseUp,
                          x0, y0, x1, y1);
    }
};

TEST_F(InfraredViewer, BothChannelsAreDrawnThroughTheFileValues) {
    const std::vector<Sample> s = Day();
    const std::string path = Write_IRT("DAY.IRT", s);
    Load(path);
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    EXPECT_EQ(v->Caption(), "IRT Chart  <DAY.IRT>");
    EXPECT_EQ(v->IRTSamples.Caption(), "40");
    EXPECT_EQ(v->IRTStartTime.Caption(), "00:00:00");
    EXPECT_EQ(v->IRTTimeRef.Caption(), "UTC");
    EXPECT_EQ(v->IRR1WL.Caption(), "10.5 µm");
    EXPECT_EQ(v->IRR2WL.Caption(), "12.0 µm");
    EXPECT_TRUE(v->IRR2WL.Visible());
    // The range is the header's, the window the first to the last sample.
    const std::string bytes = ReadFileBytes(path);
    EXPECT_FLOAT_EQ(v->ValMin, ReadAt<float>(bytes, 8));
    EXPECT_FLOAT_EQ(v->ValMax, ReadAt<float>(bytes, 12));
    EXPECT_EQ(v->TimeStart, s.front().time);
    EXPECT_EQ(v->TimeEnd, s.back().time);
    // Samples 2, 10 and 19 lie before the pause, 25 and 33 after it, and sample 19 is near the
    // last one before it. An error in the time scale would move the later points away from their
    // expected columns.
    for (int k : {2, 10, 19, 25, 33}) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(Curve_Near(X_Of(s[k].time), Y_Of(s[k].ir1), plat::colors::Blue));
        EXPECT_TRUE(Curve_Near(X_Of(s[k].time), Y_Of(s[k].ir2), plat::colors::Red));
    }
    // Every record's angle is kept, in file order.
    ASSERT_EQ(v->AngleCount, 39);
    // AngleCount is the index of the last angle, so 40 samples give 39. Sample 3 carries the
    // negative code, -30012.5, which must arrive in the buffer with its sign.
    EXPECT_FLOAT_EQ(v->AngleBuffer[3], s[3].angle);
}

TEST_F(InfraredViewer, TheOlderVersionShowsOneChannelAndNoAngle) {
    // Ten samples end before the pause, so the curve is one unbroken line.
    Load(Write_Older_IRT("OLD.IRT", Day(10)));
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    EXPECT_EQ(v->IRR1WL.Caption(), "10.5 µm");
    EXPECT_FALSE(v->IRR2WL.Visible());
    EXPECT_GT(Count(plat::colors::Blue), 100);
    EXPECT_EQ(Count(plat::colors::Red), 0);
    // A marker in the caption shows that the pointer leaves the angle read-out alone when the file
    // has no angles. Checking for an empty text would not tell "not written" from "cleared".
    v->IWVEl.SetCaption("kept");
    v->PBIRTMouseMove(false, 200, 100);
    EXPECT_EQ(v->IWVEl.Caption(), "kept");
    // A header range under 10 degrees is shown over 10.
    EXPECT_FLOAT_EQ(v->ValMax - v->ValMin, 40.0f);
    // The values run from -5 to -3, a span of 2 degrees, which must be widened to 10. Code 90
    // means azimuth 0 and elevation 90.
    Load(Write_IRT("FLAT.IRT", {{T0, 0, -5, -5, 90}, {T0 + 60, 0, -3, -3, 90}}));
    EXPECT_FLOAT_EQ(v->ValMax - v->ValMin, 10.0f);
}

TEST_F(InfraredViewer, ReadOutsUnderThePointerWithTheScanAngle) {
    const std::vector<Sample> s = Day();
    Load(Write_IRT("DAY.IRT", s));
    struct Case {
        int x, y;
        const char* irt;
        int sample;  // whose angle the position reads
    };
    // Field 450 x 275 pixels over 2400 + 3600 s and -40 .. about -0.5 °C.
    const double k = (v->ValMax - v->ValMin) / Bottom;
    // Row 274 is one step above the lowest value and row 0 is the highest. Column 86 is 36 columns
    // into the field: 36 / 450 * 39 = 3.12, so sample 3. Column 499 gives 38.9, so 38 and not the
    // last sample.
    for (const Case& c : {Case{50, 274, nullptr, 0}, Case{86, 100, nullptr, 3}, Case{499, 0, nullptr, 38}}) {
        SCOPED_TRACE(c.x);
        v->PBIRTMouseMove(false, c.x, c.y);
        EXPECT_EQ(v->IRTIRT.Caption(), Sprintf(" %4.1f\xC2\xB0"
                                               "C",
                                               (H - c.y - 30) * k + v->ValMin));
        // The time under the pointer is linear over the window: at column 86 it is 36 * 5940 / 450
        // = 475 s after the start. The fraction is cut off, not rounded.
        const auto t = static_cast<Sample_Time>(
            v->TimeStart + std::trunc((c.x - 50) * (static_cast<double>(v->TimeEnd) - v->TimeStart) / 450));
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
        TForm1::Sec2001_to_DateTime(t, y, mo, d, h, mi, sec);
        EXPECT_EQ(v->IRTTime.Caption(), Sprintf("%02d:%02d:%02d", h, mi, sec));
        EXPECT_EQ(v->IRTDate.Caption(), Sprintf("%02d:%02d:%02d", d, mo, y - 2000));
        // The angle is chosen by the share of the field's width times the last index, not by time.
        // At column 86 the time read-out stands at 475 s while the angle is that of sample 3,
        // recorded at 180 s. The added 0.01 keeps a product just under a whole number from being
        // cut to the index below.
        const int i = static_cast<int>(std::trunc((c.x - 50) / 450.0 * 39 + 0.01));
        ASSERT_EQ(i, c.sample);
        const double elevation = c.sample == 3 ? -12.5 : 20.0 + c.sample;
        EXPECT_EQ(v->IWVEl.Caption(), Sprintf(" %5.1f\xC2\xB0", elevation));
        EXPECT_EQ(v->IWVAz.Caption(), Sprintf(" %5.1f\xC2\xB0", static_cast<double>((10 * c.sample) % 360)));
    }
    // Outside the field, or with the button held, nothing is read.
    v->PBIRTMouseMove(false, 30, 100);
    // Row 275 is the first one under the field and column 30 is left of it. The azimuth must still
    // be the 20 degrees of sample 38, read last in the loop above.
    v->PBIRTMouseMove(false, 200, Bottom);
    EXPECT_EQ(v->IWVAz.Caption(), Sprintf(" %5.1f\xC2\xB0", 380.0 - 360.0));
}

TEST_F(InfraredViewer, ZoomZoomOutAndAGapWithoutSamples) {
    Load(Write_IRT("DAY.IRT", Day()));
    const viewer::View full = v->Window();
    EXPECT_FALSE(v->IRTZBackBut.Enabled());
    Drag(103, 50, 303, 200);  // from 699 s, between two samples
    ASSERT_EQ(v->ZoomCount(), 1);
    // 5940 s over 450 columns are 13.2 s per column. The drag starts 53 columns in, at 699.6 s cut
    // to 699, and spans 200 columns, or 2640 s. Start and length are cut separately, so the
    // expected end has to be built from the start already cut.
    const double s = (static_cast<double>(full.End) - full.Start) / 450;
    EXPECT_EQ(v->TimeStart, full.Start + static_cast<std::int32_t>(std::trunc(53 * s)));
    EXPECT_EQ(v->TimeEnd, v->TimeStart + static_cast<std::int32_t>(std::trunc(200 * s)));
    const double p = (full.High - full.Low) / Bottom;
    // The lower edge of the band is at row 200, which is 75 rows above the field's bottom. The 150
    // rows of the band then give the new extent.
    EXPECT_NEAR(v->ValMin, full.Low + (H - 200 - 30) * p, 1e-3);
    EXPECT_NEAR(v->ValMax - v->ValMin, 150 * p, 1e-3);
    EXPECT_TRUE(v->IRTZBackBut.Enabled());
    // The warmer curve enters at the field's left edge: the pass starts with the sample before
    // the window, not with the first one inside it (3 pixels right of the edge).
    bool entersAtEdge = false;
    // Column 51 is just right of the field's left edge. Any row may hold the curve, so the whole
    // column is searched.
    for (int y = 0; y < Bottom; ++y) entersAtEdge |= v->HiddenIRT.Canvas().Pixel(51, y) == plat::colors::Red;
    EXPECT_TRUE(entersAtEdge);
    // Too narrow, too flat (5 pixels), or a value extent of 4 degrees or less: nothing.
    for (auto [x1, y1] : {std::pair{105, 200}, {300, 55}, {300, 70}}) Drag(100, 50, x1, y1);
    // The first drag is 5 columns wide, the second 5 rows high. The third has 20 rows, but the
    // zoomed field spans only about 21.5 degrees over 275 rows, so it covers roughly 1.6 degrees.
    EXPECT_EQ(v->ZoomCount(), 1);

    // Into the hour without samples: nothing drawn, no angle stored, the angle read-out kept.
    v->Zoom.Reset(full);
    // The window's limits are fields of their own beside the history. Both must describe the full
    // view again, since the next drag converts pixels by these fields.
    v->TimeStart = full.Start;
    v->TimeEnd = full.End;
    v->ValMin = full.Low;
    v->ValMax = full.High;
    v->PBIRTMouseMove(false, 60, 100);
    const std::string before = v->IWVEl.Caption();
    // Three columns are kept clear at both ends, so that cutting the pixel positions to whole
    // numbers cannot let sample 20 or 21 into the window.
    const int gapFrom = X_Of(T0 + 20 * 60) + 3, gapTo = X_Of(T0 + 21 * 60 + 3600) - 3;
    Drag(gapFrom, 20, gapTo, 250);
    ASSERT_EQ(v->ZoomCount(), 1);
    // As the index of the last angle, -1 means none. The read-out must check for it before using
    // the buffer.
    EXPECT_EQ(v->AngleCount, -1);
    EXPECT_EQ(Count(plat::colors::Blue) + Count(plat::colors::Red), 0);
    v->PBIRTMouseMove(false, 200, 100);
    EXPECT_EQ(v->IWVEl.Caption(), before);
    Expect_Zoomed_Out(v->IRTZBackBut, full);
    // Going back has to read the file's angles again, because the empty window had dropped them.
    EXPECT_EQ(v->AngleCount, 39);
}

TEST_F(InfraredViewer, TheHistoryIsBoundedAndRefusesTheNextZoom) {
    Load(Write_IRT("DAY.IRT", Day()));
    // Each drag keeps 274 of 275 rows, so the value extent shrinks slowly: from about 39.5
    // degrees, 300 steps would still leave some 13, well above the 4 degrees at which a zoom is
    // refused. The bound of 300 ends the loop should the count stop growing.
    for (int i = 0; i < 300 && v->ZoomCount() < TIRTDisp::Zoom_Capacity - 1; ++i) Drag(60, 0, 450, 274);
    ASSERT_EQ(v->ZoomCount(), TIRTDisp::Zoom_Capacity - 1);
    const viewer::View last = v->Window();
    // One more drag of the same shape must change neither the count nor the window. A window that
    // moved without a stored view could not be undone step by step.
    Drag(60, 0, 450, 274);
    EXPECT_EQ(v->ZoomCount(), TIRTDisp::Zoom_Capacity - 1);
    EXPECT_EQ(v->Window().Start, last.Start);
    EXPECT_EQ(v->Window().Low, last.Low);
    // A full history must still allow the way back.
    v->IRTZBackBut.Click();
    EXPECT_EQ(v->ZoomCount(), TIRTDisp::Zoom_Capacity - 2);
}

TEST_F(InfraredViewer, OneSampleSpansAHundredSecondsAndDrawsNothing) {
    Load(Write_IRT("ONE.IRT", {{T0, 0, -20, -10, Angle_Code(0, 90)}}));
    ASSERT_EQ(v->FileLoaded, 1) << Message();
    // With one sample the first and last time are equal, and scaling time to columns would divide
    // by zero. The end is therefore put 100 s after the start.
    EXPECT_EQ(v->TimeEnd, T0 + 100);
    EXPECT_EQ(Count(plat::colors::Blue) + Count(plat::colors::Red), 0);
    // Zero is the index of the single angle. Even so the pointer shows no angle, as the marker
    // below confirms: the read-out needs at least two samples.
    EXPECT_EQ(v->AngleCount, 0);
    v->IWVEl.SetCaption("kept");
    v->PBIRTMouseMove(false, 200, 100);
    EXPECT_EQ(v->IWVEl.Caption(), "kept");
}

TEST_F(InfraredViewer, WrongDamagedAndOversizedFilesAreRefusedWithTheirReason) {
    const std::string good = Write_IRT("DAY.IRT", Day());
    const std::string bytes = ReadFileBytes(good);
    const std::string dir = testsupport::ProgramDir();
    Bytes fourChannels;
    // One record with four channels, complete and consistent in itself, so that the channel limit
    // is the reason for the refusal. The five floats after the flag are the four channels and the
    // angle.
    fourChannels.i32(671112496).i32(1).f32(-40).f32(0).i32(1).i32(4);
    for (int c = 0; c < 4; ++c) fourChannels.f32(8.0f + c);
    fourChannels.i32(T0).u8(0);
    for (int c = 0; c < 5; ++c) fourChannels.f32(-10.0f);
    // A record with two channels takes 17 bytes, so cutting 7 ends the file inside the last record
    // while the header still announces 40.
    WriteFileBytes(dir + "CUT.IRT", bytes.substr(0, bytes.size() - 7));
    WriteFileBytes(dir + "WIDE.IRT", fourChannels.data);
    // Only the first four bytes change, so the identification is the sole difference from a good
    // file. The explicit length fixes the string at four bytes.
    WriteFileBytes(dir + "NOT.IRT", std::string("\x01\x02\x03\x04", 4) + bytes.substr(4));
    struct Case {
        const char* name;
        const char* message;
    };
    for (const Case& c :
         {Case{"NOT.IRT", "The selected file is not an|Infrared Radiometer Data File!|File Identification"},
          {"CUT.IRT", "The selected file is inconsistent!|File loading aborted.|File Inconsistence"},
          {"WIDE.IRT",
           "The selected file has 4 infrared channels;|this window shows at most 3.|File Too Large"}}) {
        SCOPED_TRACE(c.name);
        // A good file is loaded first each time. FileLoaded falling to 0 then proves that a
        // refusal also gives up the previous file, and clearing the message ensures that the text
        // checked comes from the refused one.
        Load(good);
        ASSERT_EQ(v->FileLoaded, 1);
        Clear_Message();
        Load(dir + c.name);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(v->FileLoaded, 0);
        v->PBIRTMouseMove(false, 200, 100);  // no read-out without a file
        Drag(100, 50, 300, 200);
        EXPECT_EQ(v->ZoomCount(), 0);
    }
}

TEST_F(InfraredViewer, TheCloudBaseButtonWritesTheCBHFileOfTheLoadedPair) {
    const std::string dir = testsupport::ProgramDir();
    // A result left by an earlier run could pass for the one written below.
    plat::fs::DeleteFile(dir + "PAIR.CBH");
    Clear_Message();
    v->Button1.Click();
    EXPECT_EQ(Message(), "No *.IRT file loaded!| |Error");

    const std::vector<Sample> s = Day(4);
    Load(Write_IRT("PAIR.IRT", s));
    // The profile cools by 6 K per 1000 m, from 288 K at the ground to 270 K at 3000 m. The first
    // infrared value, -40 °C, is about 233 K and so below all four levels.
    const std::vector<std::int32_t> heights = {0, 1000, 2000, 3000};
    const std::vector<float> profile = {288.0f, 282.0f, 276.0f, 270.0f};
    const std::vector<Sample_Time> times{T0};
    const std::vector<std::uint8_t> flags{0};
    const Profile_Samples p{.Level_Count = 4,
                            .Altitudes = heights,
                            .Time_Reference = 1,
                            .Sample_Times = times,
                            .Rain_Flags = flags,
                            .Values = profile,
                            .Row_Length = 1};
    // Index of the last profile: one profile gives 0.
    std::int32_t last = 0;
    plat::fs::DeleteFile(FileStore.temporary_path(TMP_TPC));
    FileStore.store_TPC_temporary(&last, p);
    ASSERT_TRUE(plat::fs::MoveFile(FileStore.temporary_path(TMP_TPC), dir + "PAIR.TPC", true));
    Clear_Message();
    v->Button1.Click();
    EXPECT_EQ(Message(), "Cloud Base Height *.CBH file|successfully created!|Success");
    const std::string cbh = ReadFileBytes(dir + "PAIR.CBH");
    // A 20-byte header is followed by 9 bytes for each infrared sample: time at offset 0 of the
    // record, height at offset 5. Four samples make 56 bytes. The single temperature profile does
    // not limit the number of records.
    ASSERT_EQ(cbh.size(), 20u + 9u * s.size());
    EXPECT_EQ(ReadAt<std::int32_t>(cbh, 0), 67777499);
    for (std::size_t i = 0; i < s.size(); ++i) EXPECT_EQ(ReadAt<std::int32_t>(cbh, 20 + 9 * i), s[i].time);
    // -40 °C is colder than the whole profile: no cloud.
    EXPECT_FLOAT_EQ(ReadAt<float>(cbh, 20 + 5), 10000.0f);
    EXPECT_EQ(v->FileLoaded, 1);
}

TEST_F(InfraredViewer, EveryControlIsLabelledWholeAndInside) {
    // A loaded file fills the captions, so the read-outs are measured with real text in them.
    Load(Write_IRT("DAY.IRT", Day()));
    for (const plat::Label* l : {&v->Label1, &v->Label2, &v->Label7, &v->Label8, &v->Label9, &v->Label10,
                                 &v->Label11, &v->Label12, &v->Label13, &v->Label14})
        layout::Expect_Whole_Text(*l);
    for (const plat::Label* l : {&v->Label3, &v->Label4, &v->Label5, &v->Label6})
        layout::Expect_Whole_Text(*l);
    for (const plat::Control* c : std::initializer_list<const plat::Control*>{
             &v->PBIRT, &v->IRTLoadBut, &v->IRTFileName, &v->IRTZBackBut, &v->IRTCloseBut, &v->BitBtn1,
             &v->GroupBox1, &v->IWVAz, &v->IRR2WL})
        layout::Expect_Within(*c, 667, 388);
    layout::Expect_Apart({&v->PBIRT, &v->IRTLoadBut, &v->IRTFileName, &v->IRTZBackBut, &v->IRTCloseBut,
                          &v->BitBtn1, &v->GroupBox1, &v->IRR1WL, &v->IRR2WL, &v->Panel1, &v->Panel2,
                          &v->IRTIRT, &v->IWVAz});
    // Saves a picture when the variable names a directory. Without it nothing is written, and a
    // failed grab does not fail the test.
    if (const char* dir = std::getenv("ORLENTA_PICTURES")) {
        plat::Bitmap shot;
        if (plat::GrabToBitmap(*v, shot)) shot.SaveToPNG(std::string(dir) + "/irt-viewer.png");
    }
}

}  // namespace
