// The attenuation viewer and its time-series window on ATN and ATS files the program's own writer
// makes (a rain period, an elevation that sinks below the horizon): the colours of cells against
// values worked out here (linear between channels), the rain strip, the elevation trace clipped
// at 0 degrees, the read-outs, the zoom thresholds, the frequency pick and the series it opens
// (interpolated values, its range, its zoom to whole dB), a single-channel file, and the files
// and limits that must not break the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "files/Files.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/charts/TYAxis.h"
#include "viewers/products/TATNSingle2.h"
#include "viewers/products/TDLYDisp.h"

namespace {

// Times here count seconds from the start of 2001: 24 years with 6 leap days are 8766 days of
// 86400 s, which gives this number.
constexpr Sample_Time T0 = 757382400;  // 2025-01-01 00:00:00
constexpr int Step = 300, Count = 12;
// The frequency field is 275 rows high and 409 columns wide. Row 275 is its lower edge, and 50
// columns of axis lie to its left, so mouse positions include that margin.
constexpr int H = 305, Bottom = H - 30, Field_W = 409;
// The spacing is uneven on purpose of the checks: with gaps of 2, 4 and 2 GHz, a drawing that
// treated the channels as equally spaced would miss the expected rows.
const std::vector<float> Freqs = {22.0f, 24.0f, 28.0f, 30.0f};

// Attenuation of sample i at channel j; samples 3 and 4 rain (odd flags), sample 5 has an even
// flag. The elevation sinks 12 degrees a sample, below 0 from sample 7 on.
float AT(int i, int j) {
    // The values run from AT(0, 0) = 1 to AT(11, 3) = 9.75 and rise with both sample and channel,
    // so the extremes of a view are at its first and last records. Quarters are exact in a float,
    // which lets tests compare with EXPECT_EQ.
    return 1.0f + 2.0f * j + 0.25f * i;
}
std::uint8_t Flag(int i) {
    // Flag 2 is there to show that the lowest bit decides about rain, not merely a value other
    // than zero.
    return i == 3 || i == 4 ? 1 : i == 5 ? 2 : 0;
}
double Elevation(int i) {
    return 80.0 - 12.0 * i;
}
// The packed angle: +-(1000 x azimuth + |elevation|), with the elevation's sign.
float Angle_Code(double elevation) {
    // The azimuth is fixed at 180 degrees. Sample 7 at -4 degrees becomes -180004, and sample 0 at
    // 80 degrees becomes 180080; whole degrees of this size survive the float exactly.
    const double code = 180.0 * 1000 + std::fabs(elevation);
    return static_cast<float>(elevation < 0 ? -code : code);
}

struct Sample {
    Sample_Time time;
    std::uint8_t flag;
    std::vector<float> values;
    float angle;
};

// Only the number of frequencies matters here, since a sample holds one value per channel and not
// the frequency itself. A one-channel list gives AT(i, 0) alone.
std::vector<Sample> Samples(int count, const std::vector<float>& freqs) {
    std::vector<Sample> s;
    for (int i = 0; i < count; ++i) {
        Sample k{T0 + Step * i, Flag(i), {}, Angle_Code(Elevation(i))};
        for (int j = 0; j < static_cast<int>(freqs.size()); ++j) k.values.push_back(AT(i, j));
        s.push_back(k);
    }
    return s;
}

// Writes the samples with the writer of the channel set (batches of its row length) and moves the
// file into the program directory.
std::string Write_File(const std::string& name, int tmpType, const std::vector<float>& freqs,
                       const std::vector<Sample>& samples) {
    const std::string temp = FileStore.temporary_path(tmpType);
    // A temporary file left over from an earlier call must not contribute samples to this one.
    plat::fs::DeleteFile(temp);
    const int n = static_cast<int>(freqs.size());
    // These arrays stand outside the batch loop, so every batch of one file is handed the same
    // pair.
    std::vector<float> minima(100), maxima(100);
    for (std::size_t b = 0; b < samples.size(); b += ATN_Row_Length) {
        const int count = static_cast<int>(std::min<std::size_t>(ATN_Row_Length, samples.size() - b));
        std::vector<Sample_Time> times;
        std::vector<std::uint8_t> flags;
        // One row per channel plus a last row for the packed angles. The stride stays
        // ATN_Row_Length even when the batch is shorter, so sample i of channel j is at j *
        // ATN_Row_Length + i.
        std::vector<float> values(static_cast<std::size_t>(n + 1) * ATN_Row_Length);
        for (int i = 0; i < count; ++i) {
            const Sample& s = samples[b + static_cast<std::size_t>(i)];
            times.push_back(s.time);
            flags.push_back(s.flag);
            for (int j = 0; j < n; ++j)
                values[static_cast<std::size_t>(j * ATN_Row_Length + i)] = s.values[j];
            values[static_cast<std::size_t>(n * ATN_Row_Length + i)] = s.angle;
        }
        // Retrieval method 2 is the one the loading test expects to read back as "Neural Network";
        // changing it here changes that caption.
        const Attenuation_Samples a{.Channel_Count = n,
                                    .Frequencies = freqs,
                                    .Time_Reference = 1,
                                    .Retrieval_Method = 2,
                                    .Sample_Times = times,
                                    .Rain_Flags = flags,
                                    .Values = values,
                                    .Minima = minima,
                                    .Maxima = maxima};
        // The writer is given the index of the last sample, not the number of samples: a file of
        // one record passes 0.
        std::int32_t last = count - 1;
        if (tmpType == TMP_ATS)
            FileStore.store_ATS_temporary(&last, a);
        else
            FileStore.store_ATN_temporary(&last, a);
    }
    const std::string path = testsupport::ProgramDir() + name;
    // Names are reused with other contents: ONE.ATN is a one-channel file in one test and a
    // one-record file in another. The old file therefore goes before the new one is moved in.
    plat::fs::DeleteFile(path);
    EXPECT_TRUE(plat::fs::MoveFile(temp, path, true));
    return path;
}

// An attenuation file written byte by byte, for what the writer would refuse.
struct Bytes {
    std::string b;
    template <typename T>
    Bytes& put(T v) {
        // The value's bytes are appended as they lie in memory, without padding between fields.
        // Callers name the type because it sets the width: a plain 0 would be deduced as int and
        // take four bytes where the rain flag needs one.
        char c[sizeof(T)];
        std::memcpy(c, &v, sizeof(T));
        b.append(c, sizeof(T));
        return *this;
    }
};
std::string Raw_File(const std::string& name, int n, int count) {
    Bytes f;
    // The header starts with five 32-bit integers, the record count second and the channel count
    // fifth. Three rows of n floats follow, so with 2 channels the records begin after 20 + 24 =
    // 44 bytes.
    f.put<std::int32_t>(7757565)
        .put<std::int32_t>(count)
        .put<std::int32_t>(1)
        .put<std::int32_t>(0)
        .put<std::int32_t>(n);
    for (int j = 0; j < n; ++j) f.put<float>(20.0f + 2.0f * j);
    for (int j = 0; j < n; ++j) f.put<float>(0.0f);
    for (int j = 0; j < n; ++j) f.put<float>(10.0f);
    // Each record is a time, a one-byte flag, n values and the packed angle, 17 bytes for 2
    // channels. Records are one second apart and the values climb slowly, so a long file still
    // gives a curve and not a flat line.
    for (int i = 0; i < count; ++i) {
        f.put<std::int32_t>(T0 + i).put<std::uint8_t>(0);
        for (int j = 0; j < n; ++j) f.put<float>(1.0f + 0.0001f * i);
        f.put<float>(Angle_Code(30));
    }
    const std::string path = testsupport::ProgramDir() + name;
    testsupport::WriteFileBytes(path, f.b);
    return path;
}

void Save_Picture(const plat::Form& f, const char* name) {
    // Pictures are made only when the environment variable names a directory. A grab that fails is
    // skipped without a word, so saving pictures does not decide whether a test passes.
    if (const char* dir = std::getenv("ORLENTA_PICTURES")) {
        testsupport::Pump(50);
        plat::Bitmap shot;
        if (plat::GrabToBitmap(f, shot)) shot.SaveToPNG(std::string(dir) + "/" + name);
    }
}

std::string Message() {
    // All three texts are joined so that one comparison covers the whole message box, and a failed
    // load can print why it was refused.
    return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
}

int X_Of(const TDLYDisp& v, double t) {
    // Truncates as the expected drawing does: half way through 3300 s is 204.5 columns, hence x =
    // 50 + 204 = 254.
    return 50 +
           static_cast<int>((t - v.TimeStart) * Field_W / (static_cast<double>(v.TimeEnd) - v.TimeStart));
}
int Y_Of(const TDLYDisp& v, double f) {
    // Frequencies grow upwards while rows count downwards: ValMin lands on row 275 and ValMax on
    // row 0. In the window 22 .. 30 GHz, 26 GHz is 137.5 rows up and so on row 138.
    return Bottom - static_cast<int>((f - v.ValMin) * Bottom / (v.ValMax - v.ValMin));
}
// Whether any pixel within one of (x, y) has the colour.
bool Near(const plat::Canvas& c, int x, int y, plat::Color colour) {
    // A one-pixel margin absorbs the rounding between a position worked out here and the line
    // actually drawn.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (c.Pixel(x + dx, y + dy) == colour) return true;
    return false;
}
double Mid(int i) {  // the middle of the column of sample i
    // A record's column reaches back to the record before it, so its middle lies half a step
    // before its own time. Sample 0 has no predecessor and no column, which is why the colour
    // loops start at 1.
    return T0 + Step * i - Step / 2.0;
}

class AttenuationViewer : public ::testing::Test {
  protected:
    void SetUp() override {
        // The windows are globals shared by all tests of the program, so each test starts from a
        // closed viewer, a fixed colour range of 0 .. 20 dB, a visible elevation trace and an
        // empty message box. Without clearing the message, the text of an earlier refusal could
        // satisfy a later check.
        testsupport::EnsureProgramWindows();
        DLYDisp->Close();
        DLYDisp->AutoColorAxis = 0;
        DLYDisp->UserColorMin = 0.0f;
        DLYDisp->UserColorMax = 20.0f;
        DLYDisp->BlankAngle = 0;
        OKMess->SetCaption("");
        OKMess->Label1.SetCaption("");
        OKMess->Label2.SetCaption("");
    }
    // Closing the viewer takes the series window down with it, so neither stays open for the next
    // test.
    void TearDown() override { DLYDisp->Close(); }

    static void Load(const std::string& path) {
        // The file dialog's answer has to be in place before the click, because the click handler
        // is what asks for it. Load reports nothing itself; callers check FileLoaded or Message().
        DLYDisp->ShowForm();
        DLYDisp->OpenATNFile.Answer(path);
        DLYDisp->ATNLoadBut.Click();
    }
    static std::string File(int tmpType = TMP_ATN, const char* name = "ATT.ATN") {
        return Write_File(name, tmpType, Freqs, Samples(Count, Freqs));
    }
    static void Drag(int x0, int y0, int x1, int y1) {
        // The true passed to the move means the button is held. The band is applied on release, so
        // a test looks at the window only after all three calls.
        DLYDisp->PBWVLMouseDown(plat::MouseButton::Left, x0, y0);
        DLYDisp->PBWVLMouseMove(true, x1, y1);
        DLYDisp->PBWVLMouseUp();
    }
};

// The colour in the middle of a colour band, in every channel pair of each record's column.
void Expect_Cell_Colours(const TDLYDisp& v, double lo, double hi) {
    // The range is stretched to 53.95 and not 54, so that a value equal to the upper limit still
    // falls into band 53, the last of the 54 colours.
    const double factor = 53.95 / (hi - lo);
    // The cast is needed because the canvas is reached through a non-const object; the pixels are
    // only read.
    const plat::Canvas& c = const_cast<TDLYDisp&>(v).HiddenWVL.Canvas();
    for (int i = 1; i < Count; ++i) {
        const int x = X_Of(v, Mid(i));
        for (int j = 0; j + 1 < static_cast<int>(Freqs.size()); ++j) {
            SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j));
            const double v0 = AT(i, j), v1 = AT(i, j + 1);
            // The band is the one holding the value midway between the channels. For sample 1 and
            // the lowest pair with 0 .. 20 dB, the mean of 1.25 and 3.25 is 2.25, times 2.6975 is
            // 6.07, so band 6.
            const int band = static_cast<int>(std::floor(((v0 + v1) / 2 - lo) * factor));
            // The test pixel is moved to the centre of that band, since a pixel near a border
            // could change colour with one row of rounding. Band 6 is centred on 6.5 / 2.6975 =
            // 2.41 dB, which the next line turns into 23.16 GHz.
            const double centre = lo + (band + 0.5) / factor;
            const double f = Freqs[j] + (centre - v0) / (v1 - v0) * (Freqs[j + 1] - Freqs[j]);
            EXPECT_EQ(c.Pixel(x, Y_Of(v, f)),
                      Form1->ColorPalette[static_cast<std::size_t>(std::clamp(band, 0, 53))])
                << f;
        }
    }
}

// The parameter is the temporary-file type, which selects the writer, so both file kinds must meet
// the same expectations.
class AttenuationFileTypes : public AttenuationViewer, public ::testing::WithParamInterface<int> {};

TEST_P(AttenuationFileTypes, LoadingShowsTheFileWithCellsInTheColourOfTheirValues) {
    const bool ats = GetParam() == TMP_ATS;
    Load(File(GetParam(), ats ? "ATT.ATS" : "ATT.ATN"));
    ASSERT_EQ(DLYDisp->FileLoaded, 1) << Message();
    EXPECT_EQ(DLYDisp->Caption(), ats ? "Attenuation Chart  <ATT.ATS>" : "Attenuation Chart  <ATT.ATN>");
    EXPECT_EQ(DLYDisp->ATNSamples.Caption(), "12");
    // The duration runs from the first record to the last, so 12 records give 11 steps of 300 s
    // and not 3600 s.
    EXPECT_EQ(DLYDisp->ATNDuration.Caption(), "3300 sec");
    EXPECT_EQ(DLYDisp->ATNRetrieval.Caption(), "Neural Network");
    EXPECT_EQ(DLYDisp->ATNFreqList.Items(),
              (std::vector<std::string>{" 22.000 GHz", " 24.000 GHz", " 28.000 GHz", " 30.000 GHz"}));
    EXPECT_EQ(DLYDisp->ATNFreqList.ItemIndex(), -1);
    EXPECT_EQ(DLYDisp->ValMin, 22.0f);
    EXPECT_EQ(DLYDisp->ValMax, 30.0f);
    EXPECT_EQ(DLYDisp->TimeStart, T0);
    EXPECT_EQ(DLYDisp->TimeEnd, T0 + 11 * Step);
    EXPECT_TRUE(DLYDisp->Button1.Enabled());
    EXPECT_FALSE(DLYDisp->ATNZBackBut.Enabled());
    Expect_Cell_Colours(*DLYDisp, 0, 20);
    // The rain strip: odd flags blue, even ones grey.
    for (int i = 1; i < Count; ++i)
        EXPECT_EQ(DLYDisp->WVLDispRFHidden.Canvas().Pixel(X_Of(*DLYDisp, Mid(i)) - 50, 8),
                  Flag(i) & 1 ? plat::colors::Blue : plat::colors::Gray)
            << i;
    // The per-channel extremes of the view (the first record only gives the left edge).
    for (int j = 0; j < 4; ++j) {
        // Values rise with time, so the minimum is that of record 1 and the maximum that of record
        // 11: for channel 0 these are 1.25 and 3.75.
        EXPECT_EQ(DLYDisp->ViewMin[j], AT(1, j));
        EXPECT_EQ(DLYDisp->ViewMax[j], AT(11, j));
    }
    // The automatic range takes the header's extremes.
    EXPECT_LE(DLYDisp->AutoColorMin, AT(0, 0));
    EXPECT_GE(DLYDisp->AutoColorMax, AT(11, 3));
    Save_Picture(*DLYDisp, ats ? "attenuation-viewer-ats.png" : "attenuation-viewer.png");
}

INSTANTIATE_TEST_SUITE_P(AtnAndAts, AttenuationFileTypes, ::testing::Values(TMP_ATN, TMP_ATS),
                         [](const ::testing::TestParamInfo<int>& p) {
                             // The suffix replaces the running index in the test's name, so a
                             // failure tells which file kind it concerns.
                             return p.param == TMP_ATS ? "ATS" : "ATN";
                         });

// Whether a pixel of the column x in rows y0 .. y1 is black.
bool Black_In(const plat::Canvas& c, int x, int y0, int y1) {
    // The start is clamped because a caller's margin above a trace may reach a negative row. The
    // end row is included and not clamped, so callers must keep it on the canvas.
    for (int y = std::max(0, y0); y <= y1; ++y)
        if (c.Pixel(x, y) == plat::colors::Black) return true;
    return false;
}

TEST_F(AttenuationViewer, TheElevationTraceIsClippedAtTheHorizonAndCanBeHidden) {
    Load(File());
    const plat::Canvas& c = DLYDisp->HiddenWVL.Canvas();
    // The elevation has its own scale of 100 degrees over the full 275 rows, whatever the
    // frequency window is. 8 degrees are therefore 22 rows above the bottom.
    const auto ye = [](int i) { return Bottom - static_cast<int>(Elevation(i) * Bottom * 0.01); };
    // Above the horizon the trace runs from one record to the next.
    const int x1 = X_Of(*DLYDisp, T0 + Step), x2 = X_Of(*DLYDisp, T0 + 2 * Step);
    EXPECT_TRUE(Black_In(c, (x1 + x2) / 2, (ye(1) + ye(2)) / 2 - 1, (ye(1) + ye(2)) / 2 + 1));
    // From sample 6 (8 degrees) to 7 (-4 degrees) it ends at the bottom two thirds of the way.
    const int x6 = X_Of(*DLYDisp, T0 + 6 * Step), x7 = X_Of(*DLYDisp, T0 + 7 * Step);
    // The trace falls 12 degrees between the two records and meets 0 after 8 of them. With x6 =
    // 273 and x7 = 310 that is column 297.
    const int xClip = x6 + (x7 - x6) * 2 / 3;
    EXPECT_TRUE(Black_In(c, (x6 + xClip) / 2, 1, Bottom - 2));
    // Three columns of clearance keep the width and rounding of the line's end out of the check.
    EXPECT_FALSE(Black_In(c, xClip + 3, 1, Bottom - 2));
    // Both ends below: nothing (inside the frame).
    const int x9 = X_Of(*DLYDisp, T0 + 9 * Step);
    EXPECT_FALSE(Black_In(c, (x7 + x9) / 2, 1, Bottom - 2));

    DLYDisp->BlankShow.Click();
    // The caption names what the next click will do, not the present state.
    EXPECT_EQ(DLYDisp->BlankShow.Caption(), "Show Angle");
    // This also proves that no cell colour in this column is black, without which the searches for
    // the trace would mean nothing.
    EXPECT_FALSE(Black_In(c, (x1 + x2) / 2, 1, Bottom - 2));
    DLYDisp->BlankShow.Click();
    EXPECT_EQ(DLYDisp->BlankShow.Caption(), "Blank Angle");
    EXPECT_TRUE(Black_In(c, (x1 + x2) / 2, (ye(1) + ye(2)) / 2 - 1, (ye(1) + ye(2)) / 2 + 1));
}

TEST_F(AttenuationViewer, TheReadOutShowsFrequencyElevationTimeAndDateUnderThePointer) {
    Load(File());
    DLYDisp->PBWVLMouseMove(false, 300, 100);
    // Row 100 is 175 rows above the field's bottom, which gives 27.09 GHz on the frequency scale
    // and 63.6 degrees on the elevation scale.
    EXPECT_EQ(DLYDisp->ATNFreq.Caption(), Sprintf("%5.2f GHz", 175 * 8.0 / 275 + 22));
    EXPECT_EQ(DLYDisp->ATNAng.Caption(), Sprintf(" %4.1f\xC2\xB0", 175 / 2.75));
    // Column 300 is 250 columns into the field, or 2017.1 s; the fraction is cut off, so the
    // read-out is 00:33:37.
    const std::int32_t t = T0 + static_cast<std::int32_t>(250 * 3300.0 / Field_W);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    TForm1::Sec2001_to_DateTime(t, y, mo, d, h, mi, s);
    EXPECT_EQ(DLYDisp->ATNTime.Caption(), Sprintf("%02d:%02d:%02d", h, mi, s));
    EXPECT_EQ(DLYDisp->ATNDate.Caption(), Sprintf("%02d:%02d:%02d", d, mo, y - 2000));
    DLYDisp->PBWVLMouseMove(false, 20, 50);  // in the axis strip: unchanged
    EXPECT_EQ(DLYDisp->ATNFreq.Caption(), Sprintf("%5.2f GHz", 175 * 8.0 / 275 + 22));
}

TEST_F(AttenuationViewer, ABandZoomsPastItsThresholdsAndZoomOutStepsBack) {
    Load(File());
    struct Case {
        int x0, y0, x1, y1;
        bool zooms;
    };
    // 8 GHz over 275 pixels: 0.2 GHz are 6.9 pixels.
    for (const Case& k : {Case{100, 100, 105, 200, false},  // 5 pixels wide
                          Case{100, 100, 300, 102, false},  // 2 pixels high
                          Case{100, 100, 300, 106, false},  // 0.17 GHz
                          Case{100, 50, 300, 200, true}}) {
        SCOPED_TRACE(k.x1 - k.x0);
        // The view is taken before each drag because a refused band must leave it as it was. The
        // accepted case has to come last, as the others expect zoom level 0.
        const viewer::View before = DLYDisp->Window();
        Drag(k.x0, k.y0, k.x1, k.y1);
        if (!k.zooms) {
            EXPECT_EQ(DLYDisp->Zoom.Level(), 0);
            EXPECT_EQ(DLYDisp->TimeStart, before.Start);
            continue;
        }
        const double kt = 3300.0 / Field_W, kv = 8.0 / 275;
        EXPECT_EQ(DLYDisp->TimeStart, T0 + static_cast<std::int32_t>(50 * kt));
        // Start and length are truncated separately. The start is 403 s and the length 1613 s, so
        // the end is 2016 s after T0, where converting the right edge directly would give 2017 s.
        EXPECT_EQ(DLYDisp->TimeEnd, DLYDisp->TimeStart + static_cast<std::int32_t>(200 * kt));
        // The band's lower edge on row 200 is 75 rows above the bottom, or 24.18 GHz; its 150 rows
        // of height then put the upper limit at 28.55 GHz.
        EXPECT_FLOAT_EQ(DLYDisp->ValMin, static_cast<float>(22 + (H - 200 - 30) * kv));
        EXPECT_FLOAT_EQ(DLYDisp->ValMax, static_cast<float>(DLYDisp->ValMin + 150 * kv));
        EXPECT_TRUE(DLYDisp->ATNZBackBut.Enabled());
    }
    // A second zoom leaves 1183 s over the field: 6 pixels are 17 s, which keep the time window
    // and zoom the frequency alone.
    Drag(50, 50, 350, 200);
    const std::int32_t start = DLYDisp->TimeStart, end = DLYDisp->TimeEnd;
    // Guards the premise of the next drag: if six columns covered 20 s or more, the time window
    // would be free to change and the checks below would test something else.
    ASSERT_LT((end - start) * 6.0 / Field_W, 20.0);
    const float low = DLYDisp->ValMin;
    Drag(100, 50, 106, 200);
    // A zoom that changes the frequency alone still takes a level of its own, so three steps back
    // are needed to reach the whole file.
    EXPECT_EQ(DLYDisp->Zoom.Level(), 3);
    EXPECT_EQ(DLYDisp->TimeStart, start);
    EXPECT_EQ(DLYDisp->TimeEnd, end);
    EXPECT_GT(DLYDisp->ValMin, low);
    DLYDisp->ATNZBackBut.Click();
    DLYDisp->ATNZBackBut.Click();
    DLYDisp->ATNZBackBut.Click();
    EXPECT_EQ(DLYDisp->TimeStart, T0);
    EXPECT_EQ(DLYDisp->ValMax, 30.0f);
    EXPECT_FALSE(DLYDisp->ATNZBackBut.Enabled());
    Expect_Cell_Colours(*DLYDisp, 0, 20);
}

TEST_F(AttenuationViewer, AFrequencyPickOpensTheSeriesOfTheInterpolatedValues) {
    Load(File());
    DLYDisp->Button1.Click();
    EXPECT_EQ(DLYDisp->PBWVL.Cursor(), static_cast<int>(plat::Cursor::VSplit));
    DLYDisp->PBWVLMouseDown(plat::MouseButton::Left, 20, 100);  // outside: nothing
    EXPECT_FALSE(ATNSingle2->Visible());
    DLYDisp->PBWVLMouseDown(plat::MouseButton::Left, 300, 100);
    // Only the row counts for the pick; the column merely has to lie inside the field.
    const float f = static_cast<float>(175 * 8.0 / 275 + 22);  // 27.09 GHz, between 24 and 28
    ASSERT_FLOAT_EQ(DLYDisp->SelectedFreq, f);
    ASSERT_TRUE(ATNSingle2->Visible());
    EXPECT_EQ(ATNSingle2->WVLSelectFrq2.Caption(), Sprintf("%5.1f GHz", f));
    EXPECT_EQ(ATNSingle2->Lower_Level, 1);
    // The weight is the upper channel's share, (27.09 - 24) / 4 = 0.773. Lower_Level 1 is the
    // index of the 24 GHz channel in the list.
    const double w = (f - 24.0) / 4.0;
    EXPECT_NEAR(ATNSingle2->Weight, w, 1e-6);
    // The range: the viewer's extremes interpolated like the curve, 0.3 dB either side.
    const double lo = DLYDisp->ViewMin[1] + (DLYDisp->ViewMin[2] - DLYDisp->ViewMin[1]) * w - 0.3;
    const double hi = DLYDisp->ViewMax[1] + (DLYDisp->ViewMax[2] - DLYDisp->ViewMax[1]) * w + 0.3;
    // ViewMin leaves out record 0, yet the curve draws it. Here the lower limit is 4.795 - 0.3 =
    // 4.495 dB and record 0 has 4.545 dB, so the margin just takes it in.
    EXPECT_NEAR(ATNSingle2->ValMin, lo, 1e-4);
    EXPECT_NEAR(ATNSingle2->ValMax, hi, 1e-4);
    EXPECT_EQ(ATNSingle2->TimeStart, T0);
    ASSERT_EQ(ATNSingle2->StoredCount, Count);
    const plat::Canvas& c = ATNSingle2->WVLDrawSing2Hidden.Canvas();
    // The series chart has its own size: 251 rows for the values and 367 columns for the time,
    // again starting at column 50.
    const double fy = 251.0 / (ATNSingle2->ValMax - ATNSingle2->ValMin);
    for (int i = 0; i < Count; ++i) {
        SCOPED_TRACE(i);
        const double v = AT(i, 1) + (AT(i, 2) - AT(i, 1)) * w;
        EXPECT_NEAR(ATNSingle2->StoredValues[static_cast<std::size_t>(i)], v, 1e-4);
        EXPECT_EQ(ATNSingle2->StoredTimes[static_cast<std::size_t>(i)], T0 + Step * i);
        // The end points are checked by their stored values alone, not by pixel or read-out.
        if (i == 0 || i == Count - 1) continue;
        const int x = static_cast<int>(Step * i * 367.0 / 3300) + 50;
        const int y = 250 - static_cast<int>((v - ATNSingle2->ValMin) * fy);
        EXPECT_TRUE(Near(c, x, y, plat::colors::Red));
        ATNSingle2->Chart_Mouse_Move(x, y);
        // strtod stops at the unit, so the caption can be compared as a number. The tolerance is
        // 0.01 dB for the printed digits plus the height of one pixel row.
        EXPECT_NEAR(std::strtod(ATNSingle2->WVLSelBt2.Caption().c_str(), nullptr), v, 0.01 + 1 / fy);
        EXPECT_NE(ATNSingle2->WVLSelBt2.Caption().find(" dB"), std::string::npos);
    }
    // The date read-out carries the four-digit year.
    EXPECT_EQ(ATNSingle2->WVLSelDate2.Caption().substr(6), "2025");
    Save_Picture(*ATNSingle2, "attenuation-series.png");
    // Pick mode stays until the right button ends it.
    DLYDisp->PBWVLMouseDown(plat::MouseButton::Left, 300, 250);
    // Row 250 is 25 rows up, or 22.73 GHz, so the pair changes to 22 and 24 GHz without pressing
    // the pick button again.
    EXPECT_EQ(ATNSingle2->Lower_Level, 0);
    DLYDisp->PBWVLMouseDown(plat::MouseButton::Right, 300, 250);
    EXPECT_EQ(DLYDisp->MouseMode, 0);
    EXPECT_EQ(DLYDisp->PBWVL.Cursor(), static_cast<int>(plat::Cursor::Cross));
    // Closing the viewer closes the series.
    DLYDisp->Close();
    EXPECT_FALSE(ATNSingle2->Visible());
}

TEST_F(AttenuationViewer, TheSeriesZoomsToWholeDecibelsFromItsStoredSamples) {
    Load(File());
    DLYDisp->Button1.Click();
    DLYDisp->PBWVLMouseDown(plat::MouseButton::Left, 300, 100);
    ASSERT_TRUE(ATNSingle2->Visible());
    const float lo = ATNSingle2->ValMin, hi = ATNSingle2->ValMax;
    auto drag = [](int x0, int y0, int x1, int y1) {
        ATNSingle2->WVLDrawSing2PBMouseDown(x0, y0);
        ATNSingle2->WVLDrawSing2PBMouseMove(true, x1, y1);
        ATNSingle2->WVLDrawSing2PBMouseUp();
    };
    // The chart is drawn between limits cut to whole dB, here 4 and 7 for 4.495 and 7.595, so one
    // row is 3 / 251 = 0.012 dB. A scale taken from the uncut limits would be slightly too coarse.
    const double kv = (std::trunc(hi) - std::trunc(lo)) / 251;
    drag(100, 100, 300, 110);  // 10 pixels: under 1 dB, nothing changes
    EXPECT_EQ(ATNSingle2->ValMin, lo);
    EXPECT_EQ(ATNSingle2->TimeStart, T0);
    drag(100, 200, 300, 50);
    const double kt = 3300.0 / 367;
    EXPECT_EQ(ATNSingle2->TimeStart, T0 + static_cast<std::int32_t>(50 * kt));
    EXPECT_EQ(ATNSingle2->TimeEnd, ATNSingle2->TimeStart + static_cast<std::int32_t>(200 * kt));
    // The zoomed limits start from the uncut lower limit although the row height comes from the
    // cut ones: 4.495 + 51 rows is 5.105 dB, and 150 rows more give 6.898 dB.
    EXPECT_NEAR(ATNSingle2->ValMin, lo + (251 - 200) * kv, 1e-4);
    EXPECT_NEAR(ATNSingle2->ValMax, ATNSingle2->ValMin + 150 * kv, 1e-4);
    // The drawing and its axis run between whole dB; the read-out inverts that drawing.
    EXPECT_EQ(ATNSingle2->DrawnValMin, std::trunc(ATNSingle2->ValMin));
    // Cut to whole dB the limits are 5 and 6, so a single decibel fills all 251 rows.
    const double span = std::trunc(ATNSingle2->ValMax) - std::trunc(ATNSingle2->ValMin);
    EXPECT_FLOAT_EQ(ATNSingle2->DrawnScale, static_cast<float>(251 / span));
    const double w = ATNSingle2->Weight;
    // Sample 4 lies inside both zoomed ranges: 1200 s is within 449 .. 2247 s, and its 5.545 dB is
    // between 5 and 6. A sample outside them would have no point to look for.
    const int i = 4;
    const double v = AT(i, 1) + (AT(i, 2) - AT(i, 1)) * w;
    const int x = static_cast<int>((T0 + Step * i - ATNSingle2->TimeStart) * 367.0 /
                                   (ATNSingle2->TimeEnd - ATNSingle2->TimeStart)) +
                  50;
    const int y = 250 - static_cast<int>((v - ATNSingle2->DrawnValMin) * ATNSingle2->DrawnScale);
    EXPECT_TRUE(Near(ATNSingle2->WVLDrawSing2Hidden.Canvas(), x, y, plat::colors::Red));
    // The read-out has to start from DrawnValMin. Starting from ValMin, 5.105, it would be about
    // 0.1 dB off, well beyond the tolerance below.
    ATNSingle2->Chart_Mouse_Move(x, y);
    EXPECT_NEAR(std::strtod(ATNSingle2->WVLSelBt2.Caption().c_str(), nullptr), v,
                0.01 + 1 / ATNSingle2->DrawnScale);
    // A press with the right button draws no band; activating again takes the viewer's span.
    ATNSingle2->WVLDrawSing2PBMouseDown(100, 100);
    ATNSingle2->WVLDrawSing2PBMouseMove(false, 300, 200);
    ATNSingle2->WVLDrawSing2PBMouseUp();
    ATNSingle2->FormActivate();
    // Activation drops the series window's own zoom for both axes, so the time and the value limit
    // are back where the pick first put them.
    EXPECT_EQ(ATNSingle2->TimeStart, T0);
    EXPECT_EQ(ATNSingle2->ValMin, lo);
}

TEST_F(AttenuationViewer, ASingleChannelFileZoomsInTimeOnlyAndItsSeriesShowsTheChannel) {
    const std::vector<float> one = {31.4f};
    Load(Write_File("ONE.ATN", TMP_ATN, one, Samples(Count, one)));
    ASSERT_EQ(DLYDisp->FileLoaded, 1) << Message();
    EXPECT_EQ(DLYDisp->SingleChannel, 1);
    // One channel spans no frequency range, so the window is opened 1 GHz to either side of 31.4
    // GHz.
    EXPECT_FLOAT_EQ(DLYDisp->ValMin, 30.4f);
    EXPECT_FLOAT_EQ(DLYDisp->ValMax, 32.4f);
    EXPECT_FLOAT_EQ(DLYDisp->ChannelFreq[2], 32.4f);
    // One colour over the whole height of each column.
    const plat::Canvas& c = DLYDisp->HiddenWVL.Canvas();
    // Sample 6 has 2.5 dB, and 2.5 * 2.6975 = 6.7 gives colour 6.
    const plat::Color expected =
        Form1->ColorPalette[static_cast<std::size_t>(std::floor(AT(6, 0) * 53.95 / 20))];
    for (int y : {5, 140, 270}) EXPECT_EQ(c.Pixel(X_Of(*DLYDisp, Mid(6)), y), expected) << y;
    // 2 GHz over 275 pixels: 20 pixels are 0.145 GHz (no zoom), 40 pixels zoom the time alone.
    Drag(100, 100, 300, 120);
    EXPECT_EQ(DLYDisp->Zoom.Level(), 0);
    Drag(100, 100, 300, 140);
    EXPECT_EQ(DLYDisp->Zoom.Level(), 1);
    EXPECT_GT(DLYDisp->TimeStart, T0);
    EXPECT_FLOAT_EQ(DLYDisp->ValMin, 30.4f);
    // The step back matters: the value range checked below comes from the extremes of the whole
    // file, records 1 to 11, not of the zoomed time window.
    DLYDisp->ATNZBackBut.Click();
    // Any pick shows the one channel.
    DLYDisp->Button1.Click();
    // Row 30 stands for about 32.2 GHz, well off the channel, yet the values must come out without
    // any interpolation.
    DLYDisp->PBWVLMouseDown(plat::MouseButton::Left, 300, 30);
    ASSERT_TRUE(ATNSingle2->Visible());
    ASSERT_EQ(ATNSingle2->StoredCount, Count);
    for (int i = 0; i < Count; ++i)
        EXPECT_FLOAT_EQ(ATNSingle2->StoredValues[static_cast<std::size_t>(i)], AT(i, 0));
    EXPECT_NEAR(ATNSingle2->ValMin, AT(1, 0) - 0.3, 1e-4);
    EXPECT_NEAR(ATNSingle2->ValMax, AT(11, 0) + 0.3, 1e-4);
}

TEST_F(AttenuationViewer, AWindowUnderOneGigahertzIsDrawnAsTheAxisShowsIt) {
    const std::vector<float> close = {22.0f, 22.5f};
    Load(Write_File("CLOSE.ATN", TMP_ATN, close, Samples(Count, close)));
    ASSERT_EQ(DLYDisp->FileLoaded, 1) << Message();
    EXPECT_EQ(DLYDisp->ValMin, 22.0f);
    // A span below 1 GHz is replaced by one of 10 GHz from the lower limit.
    EXPECT_EQ(DLYDisp->ValMax, 32.0f);
    // The zoom history must hold the replaced window as well, or the window shown and the one that
    // later zooms start from would differ.
    EXPECT_EQ(DLYDisp->Zoom.Current().High, 32.0f);
    // The field fills only the channels' half gigahertz at the bottom of 22 .. 32 GHz.
    const plat::Canvas& c = DLYDisp->HiddenWVL.Canvas();
    const int x = X_Of(*DLYDisp, Mid(6));
    EXPECT_NE(c.Pixel(x, Y_Of(*DLYDisp, 22.25)), plat::colors::White);
    EXPECT_EQ(c.Pixel(x, Y_Of(*DLYDisp, 27.0)), plat::colors::White);
    // A zoom into less than 1 GHz shows, and keeps, the replacement window too.
    Load(File());
    Drag(100, 100, 300, 120);  // 20 pixels: 0.58 GHz
    EXPECT_EQ(DLYDisp->Zoom.Level(), 1);
    // The band itself covered about 26.5 .. 27.1 GHz, but the window kept begins at 22 GHz.
    EXPECT_EQ(DLYDisp->Zoom.Current().Low, 22.0f);
    EXPECT_EQ(DLYDisp->ValMax, 32.0f);
    EXPECT_EQ(c.Pixel(300, Y_Of(*DLYDisp, 31.0)), plat::colors::White);  // above the top channel
}

TEST_F(AttenuationViewer, OneRecordAndEqualColourLimitsDrawWithoutDividingByZero) {
    DLYDisp->UserColorMin = DLYDisp->UserColorMax = 5.0f;
    Load(Write_File("ONE.ATN", TMP_ATN, Freqs, Samples(1, Freqs)));
    ASSERT_EQ(DLYDisp->FileLoaded, 1) << Message();
    // A single record has no duration, so the window is given 100 s to keep the time scale finite.
    EXPECT_EQ(DLYDisp->TimeEnd, DLYDisp->TimeStart + 100);
    EXPECT_FLOAT_EQ(DLYDisp->ColorFactor, 0.5395f);  // 0 .. 100 dB in place of 5 .. 5
    // The field stays white because a column needs two records.
    EXPECT_EQ(DLYDisp->HiddenWVL.Canvas().Pixel(300, 100), plat::colors::White);
    DLYDisp->Button1.Click();
    DLYDisp->PBWVLMouseDown(plat::MouseButton::Left, 300, 100);
    ASSERT_TRUE(ATNSingle2->Visible());
    // With one record the series must still get a value range wider than zero, since its drawing
    // scale is divided by it.
    EXPECT_GT(ATNSingle2->ValMax, ATNSingle2->ValMin);
    EXPECT_GT(ATNSingle2->DrawnScale, 0.0f);
}

TEST_F(AttenuationViewer, TheColourAxisDialogRescalesTheFieldAndTheLegend) {
    Load(File());
    DLYDisp->WVLLegendClick();
    ASSERT_TRUE(YAxis->Visible());
    EXPECT_EQ(YAxis->Caption(), "Color Axis");
    EXPECT_EQ(YAxis->Selector, 11);
    EXPECT_EQ(YAxis->Minimum.Text(), "   0.00 dB");
    YAxis->Minimum.SetText("2");
    // Setting the text is not enough: the exit handler is what a user triggers by leaving the
    // edit, so it is called for each limit before the button applies them.
    YAxis->MinimumExit();
    YAxis->Maximum.SetText("12");
    YAxis->MaximumExit();
    YAxis->Button1Click();
    EXPECT_EQ(DLYDisp->UserColorMin, 2.0f);
    EXPECT_EQ(DLYDisp->UserColorMax, 12.0f);
    Expect_Cell_Colours(*DLYDisp, 2, 12);
    // The dialog is shared like the other windows, and the fixture does not close it.
    YAxis->Close();
}

TEST_F(AttenuationViewer, FilesTheTablesCannotHoldAreRefusedAndTheOldPictureStays) {
    Load(File());
    // 101 channels are one more than the window holds. FileLoaded drops to 0 while the labels of
    // the earlier file remain, so the picture on show no longer means that a file is loaded.
    Load(Raw_File("MANY.ATS", 101, 2));
    EXPECT_EQ(DLYDisp->FileLoaded, 0);
    EXPECT_EQ(Message(),
              "The selected file has 101 frequencies;|this window shows at most 100.|File Too Large");
    EXPECT_EQ(DLYDisp->ATNSamples.Caption(), "12");
    const std::string text = testsupport::ProgramDir() + "NOT.ATN";
    testsupport::WriteFileBytes(text, "attenuation text\n");
    Load(text);
    EXPECT_EQ(Message(), "The selected file is not a|Water Vapour Profile Chart!|File Identification");
    // Nothing picks without a file.
    DLYDisp->Button1Click();
    DLYDisp->PBWVLMouseDown(plat::MouseButton::Left, 300, 100);
    EXPECT_FALSE(ATNSingle2->Visible());
}

TEST_F(AttenuationViewer, ASeriesLongerThanItsStoresIsDrawnWithoutStoringTheRest) {
    // Fifty records more than the stores hold, to run past their end.
    constexpr int n = 2, count = static_cast<int>(TATNSingle2::Store_Size) + 50;
    Load(Raw_File("LONG.ATS", n, count));
    ASSERT_EQ(DLYDisp->FileLoaded, 1) << Message();
    DLYDisp->Button1Click();
    DLYDisp->PBWVLMouseDown(plat::MouseButton::Left, 300, 100);
    ASSERT_TRUE(ATNSingle2->Visible());
    EXPECT_EQ(ATNSingle2->StoredCount, static_cast<std::int32_t>(TATNSingle2::Store_Size));
    // The curve still reaches the right edge.
    bool red = false;
    // The field ends at column 50 + 367 = 417, so column 415 is two short of it.
    for (int y = 0; y < 251 && !red; ++y)
        red = ATNSingle2->WVLDrawSing2Hidden.Canvas().Pixel(415, y) == plat::colors::Red;
    EXPECT_TRUE(red);
}

TEST(AttenuationChannelPair, APickOutsideTheChannelsKeepsToTheEndPairs) {
    const std::vector<float> f = {22.0f, 24.0f, 28.0f};
    struct Case {
        float pick;
        int pair;
        double weight;
    };
    // An inner channel belongs to the pair below it: 24 GHz is pair 0 with weight 1. The weight is
    // not limited to 0 .. 1, so picks outside extrapolate: 20 GHz gives (20 - 22) / 2 = -1 and 32
    // GHz gives (32 - 24) / 4 = 2.
    for (const Case& k : {Case{22.0f, 0, 0.0}, Case{24.0f, 0, 1.0}, Case{26.0f, 1, 0.5}, Case{20.0f, 0, -1.0},
                          Case{32.0f, 1, 2.0}}) {
        SCOPED_TRACE(k.pick);
        double w = 0;
        EXPECT_EQ(Channel_Pair(f, k.pick, w), k.pair);
        EXPECT_DOUBLE_EQ(w, k.weight);
    }
}

}  // namespace
