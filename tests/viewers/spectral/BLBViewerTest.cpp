// The boundary-layer scan chart viewer on files written by the program's own writer (and the
// older header rebuilt from them): field colours against the file's values over time and
// elevation in each channel, the channel switch, zoom and zoom-out through the bounded history,
// the picks of a scan and of an elevation, and the refusal of wrong, damaged and oversized files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "files/Files.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "shell/TEnterDateTime.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/spectral/TBLBDisplay.h"
#include "viewers/spectral/TBLBSingle1.h"
#include "viewers/spectral/TBLBSingle2.h"

namespace {

constexpr Sample_Time T0 = 757382400;  // 2025-01-01 00:00:00
constexpr int W = 500, H = 305, Bottom = H - 30;
constexpr int Step = 600;  // a scan every ten minutes

// Two channels; scan angles listed from the highest elevation down, at azimuth 180 degrees.
const std::vector<float> Freq = {22.24f, 31.40f};
const std::vector<float> Angles = {180090.0f, 180030.0f, 180010.0f};
const std::vector<double> Rows = {0.0, 10.0, 30.0, 90.0};  // the rows, 0 degrees first

// TB of channel j at elevation e in scan k: linear in elevation, rising with the scan.
double Tb(int j, double e, int k) {
    return 250.0 + 10.0 * j + 0.5 * e + k;
}

struct Scan {
    Sample_Time time;
    std::uint8_t flag;
};

// Scan k at T0 + 600 k, an hour's gap after scan gapAfter, rain in scans 3 to 5.
std::vector<Scan> Scans(int count, int gapAfter = -1) {
    std::vector<Scan> s;
    for (int k = 0; k < count; ++k)
        s.push_back({T0 + Step * k + (gapAfter >= 0 && k > gapAfter ? 3600 : 0),
                     static_cast<std::uint8_t>(k >= 3 && k <= 5 ? 1 : 0)});
    return s;
}

// Writes the scans through the program's writer and moves the file to the program directory.
std::string Write_File(const std::string& name, const std::vector<Scan>& scans,
                       const std::vector<float>& angles = Angles) {
    const std::string temp = Temp_Directory() + "BLB.TMP";
    plat::fs::DeleteFile(temp);
    const int n = static_cast<int>(Freq.size()), m = static_cast<int>(angles.size());
    std::vector<Sample_Time> times;
    std::vector<std::uint8_t> flags;
    std::vector<float> values;
    for (std::size_t k = 0; k < scans.size(); ++k) {
        times.push_back(scans[k].time);
        flags.push_back(scans[k].flag);
        for (int j = 0; j < n; ++j) {
            for (int a = 0; a < m; ++a)
                values.push_back(static_cast<float>(
                    Tb(j, viewer::Elevation_Of(angles[static_cast<std::size_t>(a)]), static_cast<int>(k))));
            values.push_back(static_cast<float>(Tb(j, 0.0, static_cast<int>(k))));
        }
    }
    BLB_Samples b;
    b.Time_Reference = 1;
    b.Channel_Count = n;
    b.Angle_Count = m;
    b.Frequencies = Freq;
    b.Angles = angles;
    b.Sample_Times = times;
    b.Scan_Flags = flags;
    b.Scan_Values = values;
    std::int32_t last = static_cast<std::int32_t>(scans.size()) - 1;
    FileStore.store_BLB_temporary(&last, b);
    const std::string path = testsupport::ProgramDir() + name;
    plat::fs::DeleteFile(path);
    EXPECT_TRUE(plat::fs::MoveFile(temp, path, true));
    return path;
}

template <typename T>
T At(const std::string& bytes, std::size_t offset) {
    T v{};
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}
template <typename T>
void Put(std::string& out, T v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// The same file with the older header: 14 minima and 14 maxima before the time reference and n.
std::string Older_Version(const std::string& current) {
    const int n = At<std::int32_t>(current, 8);
    const std::size_t freqAt = 12 + 8 * static_cast<std::size_t>(n) + 4;
    const int m = At<std::int32_t>(current, freqAt + 4 * n);
    std::string out;
    Put(out, FileCode::BLB_V1);
    Put(out, At<std::int32_t>(current, 4));
    for (int list = 0; list < 2; ++list)
        for (int j = 0; j < 14; ++j)
            Put(out, j < n ? At<float>(current, 12 + 4 * static_cast<std::size_t>(list * n + j)) : 0.0f);
    Put(out, At<std::int32_t>(current, freqAt - 4));
    Put(out, n);
    out += current.substr(freqAt, 4 * static_cast<std::size_t>(n + 1 + m));
    return out + current.substr(freqAt + 4 * static_cast<std::size_t>(n + 1 + m));
}

std::string Message() {
    return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
}

class BLBViewer : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        v = BLBDisplay;
        v->ChartShown = 0;
        v->Pick.Leave(v->PBWVL);
        v->ShowForm();
        OKMess->SetCaption("");
        OKMess->Label1.SetCaption("");
        OKMess->Label2.SetCaption("");
    }
    void TearDown() override { v->Close(); }

    void Load(const std::string& path) {
        v->OpenWVLFile.Answer(path);
        v->WVLLoadBut.Click();
    }
    plat::Color Pixel(int x, int y) { return v->HiddenWVL.Canvas().Pixel(x, y); }
    int X_Of(double t) const {
        return static_cast<int>((t - v->WindowStartTime) * (W - 50) /
                                (static_cast<double>(v->WindowEndTime) - v->WindowStartTime)) +
               50;
    }
    int Y_Of(double e) const {
        return Bottom - static_cast<int>((e - v->ElevLow) * Bottom / (v->ElevHigh - v->ElevLow));
    }
    void Drag(int x0, int y0, int x1, int y1) {
        v->PBWVLMouseDown(plat::MouseButton::Left, x0, y0);
        v->PBWVLMouseMove(true, (x0 + x1) / 2, (y0 + y1) / 2);
        v->PBWVLMouseMove(true, x1, y1);
        v->PBWVLMouseUp();
    }
    // In scan k's column, at elevations inside the window where channel j's TB lies in the
    // middle of a colour step (so that a pixel's rounding cannot reach the next step), the field
    // has that step's palette colour on the scale of the channel's header range.
    void Expect_Column(int j, int k, Sample_Time t, double lo, double hi) {
        const double factor = 53.95 / (hi - lo);
        const int x = X_Of(t - Step / 2.0);
        int checked = 0;
        for (double e0 : {5.0, 20.0, 45.0, 70.0}) {
            const double tb0 = Tb(j, e0, k);
            const int i = static_cast<int>(std::floor((tb0 - lo) * factor));
            const double centre = lo + (i + 0.5) / factor;
            const double e = e0 + (centre - tb0) / 0.5;
            if (e <= v->ElevLow + 0.5 || e >= v->ElevHigh - 0.5) continue;
            ++checked;
            EXPECT_EQ(Pixel(x, Y_Of(e)), Form1->ColorPalette[static_cast<std::size_t>(std::clamp(i, 0, 53))])
                << "channel " << j << " scan " << k << " elevation " << e;
        }
        EXPECT_GE(checked, 2) << "scan " << k;
    }

    TBLBDisplay* v = nullptr;
};

TEST_F(BLBViewer, FieldCellsFollowTheScanValuesInEachChannelAndVersion) {
    const std::vector<Scan> s = Scans(12, 6);  // a gap after scan 6, rain in scans 3 to 5
    const std::string current = Write_File("SCAN.BLB", s);
    const std::string older = testsupport::ProgramDir() + "OLDER.BLB";
    testsupport::WriteFileBytes(older, Older_Version(testsupport::ReadFileBytes(current)));
    for (const std::string& path : {current, older}) {
        SCOPED_TRACE(path);
        Load(path);
        ASSERT_EQ(v->ChartShown, 1) << Message();
        EXPECT_EQ(v->WVLSamples.Caption(), "12");
        EXPECT_EQ(v->WVLAng.Caption(), "3");
        EXPECT_EQ(v->WVLLayers.Caption(), "2");
        EXPECT_EQ(v->WVLFreqList.Items(), (std::vector<std::string>{"22.240 GHz", "31.400 GHz"}));
        EXPECT_EQ(v->WVLFreqList.ItemIndex(), 1);  // the last channel first
        EXPECT_EQ(v->WVLAngList.Items(), (std::vector<std::string>{" 90.0\xC2\xB0", " 30.0\xC2\xB0",
                                                                   " 10.0\xC2\xB0", "  0.0\xC2\xB0"}));
        EXPECT_EQ(v->AziAng.Caption(), " 180.0\xC2\xB0");
        for (std::size_t r = 0; r < Rows.size(); ++r) EXPECT_FLOAT_EQ(v->Elevations[r], Rows[r]);
        EXPECT_EQ(v->WindowStartTime, T0 - Step);
        EXPECT_FLOAT_EQ(v->ElevHigh, 90.0f);
        for (int j : {1, 0}) {
            v->WVLFreqList.SetItemIndex(j);
            v->WVLFreqListChange();
            EXPECT_FLOAT_EQ(v->FileMinValue, Tb(j, 0, 0));
            EXPECT_FLOAT_EQ(v->FileMaxValue, Tb(j, 90, 11));
            for (int k = 0; k < 12; ++k) {
                // Scan 7 follows the gap: its column spans the hour before it as well.
                Expect_Column(j, k, s[k].time, Tb(j, 0, 0), Tb(j, 90, 11));
                EXPECT_EQ(v->WVLDispRFHidden.Canvas().Pixel(X_Of(s[k].time - Step / 2.0) - 50, 8),
                          s[k].flag ? plat::colors::Blue : plat::colors::Gray);
            }
            // The row extremes of the drawing are the file's.
            EXPECT_FLOAT_EQ(v->RowMin[3], Tb(j, 90, 0));
            EXPECT_FLOAT_EQ(v->RowMax[0], Tb(j, 0, 11));
        }
    }
}

TEST_F(BLBViewer, TheChartHasNoReadOutUnderThePointer) {
    Load(Write_File("SCAN.BLB", Scans(12)));
    v->PBWVLMouseMove(false, 200, 100);
    EXPECT_EQ(v->WVLAng.Caption(), "3") << "the panel keeps the angle count";
    EXPECT_EQ(v->WVLLayers.Caption(), "2");
}

TEST_F(BLBViewer, ZoomAndZoomOutWalkTheHistory) {
    const std::vector<Scan> s = Scans(40, 20);
    Load(Write_File("GAP.BLB", s));
    const viewer::View full = v->Window();
    EXPECT_FALSE(v->WVLZBackBut.Enabled());
    Drag(100, 50, 400, 200);
    ASSERT_EQ(v->ZoomLevel(), 1);
    const viewer::View first = v->Window();
    const double sec = (static_cast<double>(full.End) - full.Start) / (W - 50);
    EXPECT_EQ(first.Start, full.Start + static_cast<std::int32_t>((100 - 50) * sec));
    EXPECT_EQ(first.End, first.Start + static_cast<std::int32_t>(300 * sec));
    const double d = 90.0 / Bottom;  // degrees per pixel of the whole-degree window
    EXPECT_NEAR(first.Low, (H - 200 - 30) * d, 1e-4);
    EXPECT_NEAR(first.High - first.Low, 150 * d, 1e-4);
    EXPECT_TRUE(v->WVLZBackBut.Enabled());
    // The lowest strip starts at the field's bottom edge with the TB at the window's low end, and
    // the column cut at the left edge fills it from x 50.
    Expect_Column(1, 15, s[15].time, Tb(1, 0, 0), Tb(1, 90, 39));
    EXPECT_NE(Pixel(51, Bottom - 1), plat::colors::White);

    // Five pixels high, five wide, and a right button: nothing.
    Drag(100, 50, 300, 55);
    Drag(100, 50, 105, 200);
    v->PBWVLMouseDown(plat::MouseButton::Right, 100, 50);
    v->PBWVLMouseUp();
    EXPECT_EQ(v->ZoomLevel(), 1);

    v->WVLZBackBut.Click();
    EXPECT_EQ(v->ZoomLevel(), 0);
    EXPECT_EQ(v->Window().Start, full.Start);
    EXPECT_EQ(v->Window().End, full.End);
    EXPECT_FLOAT_EQ(v->Window().High, 90.0f);
    EXPECT_FALSE(v->WVLZBackBut.Enabled());
    // A channel change goes back to the whole file and the history's first entry.
    Drag(100, 50, 400, 200);
    v->WVLFreqList.SetItemIndex(0);
    v->WVLFreqListChange();
    EXPECT_EQ(v->ZoomLevel(), 0);
    EXPECT_EQ(v->Window().Start, full.Start);
    EXPECT_FALSE(v->WVLZBackBut.Enabled());
}

TEST_F(BLBViewer, AFullHistoryRefusesTheNextZoom) {
    Load(Write_File("SCAN.BLB", Scans(40)));
    for (int i = 0; i < 400 && v->ZoomLevel() < TBLBDisplay::Zoom_Capacity - 1; ++i) Drag(60, 10, 480, 260);
    ASSERT_EQ(v->ZoomLevel(), TBLBDisplay::Zoom_Capacity - 1);
    const viewer::View before = v->Window();
    Drag(60, 10, 480, 260);
    EXPECT_EQ(v->ZoomLevel(), TBLBDisplay::Zoom_Capacity - 1);
    EXPECT_EQ(v->Window().Start, before.Start);
    EXPECT_EQ(v->Window().Low, before.Low);
    v->WVLZBackBut.Click();
    EXPECT_EQ(v->ZoomLevel(), TBLBDisplay::Zoom_Capacity - 2);
}

TEST(BLBZoomWindow, AWholeDegreeScaleOfNoHeightIsRefused) {
    viewer::Zoom_Rule rule;
    rule.Least_Seconds = 200;
    rule.Least_Height = 5;
    rule.Whole_Units = true;
    const viewer::Chart_Geometry g{W, H};
    viewer::Rubber_Band b;
    b.DragX0 = 100, b.DragX1 = 400, b.DragY0 = 50, b.DragY1 = 200;
    EXPECT_FALSE(viewer::Zoom_Window({0, 86400, 10.2f, 10.9f}, b, g, rule).has_value());
    const std::optional<viewer::View> w = viewer::Zoom_Window({0, 86400, 10.2f, 12.9f}, b, g, rule);
    ASSERT_TRUE(w.has_value());
    EXPECT_NEAR(w->High - w->Low, 150 * 2.0 / Bottom, 1e-5);  // two whole degrees over the field
}

TEST_F(BLBViewer, PicksOfAScanAndOfAnElevation) {
    const std::vector<Scan> s = Scans(40, 20);
    Load(Write_File("GAP.BLB", s));
    v->CursorSelectExecute();
    EXPECT_EQ(v->PBWVL.Cursor(), static_cast<int>(plat::Cursor::HSplit));
    for (int x : {50, 51, 250, 380, 499}) {
        SCOPED_TRACE(x);
        v->PBWVLMouseDown(plat::MouseButton::Left, x, 100);
        const std::int32_t t =
            v->WindowStartTime +
            static_cast<std::int32_t>((x - 50) * static_cast<double>(v->WindowEndTime - v->WindowStartTime) /
                                      (W - 50));
        EXPECT_EQ(v->SelectedTime, t);
        int k = 0;
        while (k + 1 < static_cast<int>(s.size()) && s[static_cast<std::size_t>(k)].time < t) ++k;
        EXPECT_EQ(v->SelectedRecord, k);
        for (std::size_t r = 0; r < Rows.size(); ++r) EXPECT_FLOAT_EQ(v->SampleBT[r], Tb(1, Rows[r], k));
    }
    EXPECT_TRUE(BLBSingle1->Visible());
    // The elevation pick, on the scale of the window's whole degrees.
    v->ButWVLDispTSClick();
    EXPECT_EQ(v->PBWVL.Cursor(), static_cast<int>(plat::Cursor::VSplit));
    v->PBWVLMouseDown(plat::MouseButton::Left, 200, 0);
    EXPECT_FLOAT_EQ(v->SelectedElevation, 90.0f);
    v->PBWVLMouseDown(plat::MouseButton::Left, 200, 100);
    EXPECT_NEAR(v->SelectedElevation, (H - 100 - 30) * 90.0 / Bottom, 1e-4);
    EXPECT_TRUE(BLBSingle2->Visible());
    v->PBWVLMouseDown(plat::MouseButton::Right, 200, 100);
    EXPECT_EQ(v->Pick.CursorMode, 0);
    EXPECT_EQ(v->PBWVL.Cursor(), static_cast<int>(plat::Cursor::Cross));
    // The date-and-time entry accepts the file's start, one interval before scan 0: scan 0.
    v->SelectedTime = v->FileStartTime;
    v->EditorBoxExecute();
    EXPECT_EQ(EnterDateTime->Caller, 6);
    EnterDateTime->Button2Click();
    EXPECT_EQ(v->SelectedRecord, 0);
    EXPECT_FLOAT_EQ(v->SampleBT[0], Tb(1, 0, 0));
    v->Close();
    EXPECT_FALSE(BLBSingle1->Visible());
    EXPECT_FALSE(BLBSingle2->Visible());
}

TEST_F(BLBViewer, OneScanFillsTenMinutesOfField) {
    Load(Write_File("ONE.BLB", Scans(1)));
    ASSERT_EQ(v->ChartShown, 1);
    EXPECT_EQ(v->FileEndTime - v->FileStartTime, 600);
    // The single scan fills the field from its left to its right edge.
    Expect_Column(1, 0, T0, Tb(1, 0, 0), Tb(1, 90, 0));
    EXPECT_NE(Pixel(51, 100), plat::colors::White);
    EXPECT_NE(Pixel(W - 2, 100), plat::colors::White);
}

TEST_F(BLBViewer, WrongDamagedAndOversizedFilesAreRefusedWithTheirReason) {
    const std::string good = Write_File("SCAN.BLB", Scans(12));
    const std::string bytes = testsupport::ReadFileBytes(good);
    std::string wrongCode = bytes;
    wrongCode[0] = 1;
    std::string huge = bytes;  // a channel count far beyond every table
    const std::int32_t n = 100000;
    std::memcpy(huge.data() + 8, &n, 4);
    std::vector<float> many;  // 25 angles: beyond the file service's angle list
    for (int a = 0; a < 25; ++a) many.push_back(static_cast<float>(90 - 3 * a));
    std::vector<float> twenty(many.begin(), many.begin() + 20);  // within the list, beyond the rows' 19
    struct Case {
        const char* name;
        std::string content;
        const char* message;
    };
    const Case cases[] = {
        {"WRONG.BLB", wrongCode,
         "The selected file is not a|Boundary Layer Scan BT Chart!|File Identification"},
        {"CUT.BLB", bytes.substr(0, bytes.size() - 7),
         "The selected file is inconsistent!|File loading aborted.|File Inconsistence"},
        {"HEAD.BLB", bytes.substr(0, 10),
         "The selected file is inconsistent!|File loading aborted.|File Inconsistence"},
        {"HUGE.BLB", huge,
         "The selected file has 100000 channels;|this window shows at most 200.|File Too Large"},
        {"MANY.BLB", testsupport::ReadFileBytes(Write_File("MANY.BLB", Scans(2), many)),
         "The selected file has 25 elevation angles;|this window shows at most 19.|File Too Large"},
        {"TWENTY.BLB", testsupport::ReadFileBytes(Write_File("TWENTY.BLB", Scans(2), twenty)),
         "The selected file has 20 elevation angles;|this window shows at most 19.|File Too Large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(good);
        ASSERT_EQ(v->ChartShown, 1);
        const std::string path = testsupport::ProgramDir() + c.name;
        testsupport::WriteFileBytes(path, c.content);
        Load(path);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(v->ChartShown, 0);
        EXPECT_EQ(v->DisplayFileName, path);
        // The lists keep the previous file's channels; choosing one reads nothing of the
        // rejected file, and zoom and picks stay off.
        v->WVLFreqList.SetItemIndex(0);
        v->WVLFreqListChange();
        Drag(100, 50, 400, 200);
        EXPECT_EQ(v->ZoomLevel(), 0);
        v->get_Bt_Array(T0, v->SampleBT.data());
    }
}

TEST_F(BLBViewer, AFileCutAfterLoadingIsDrawnAsFarAsItGoes) {
    const std::string path = Write_File("DAY.BLB", Scans(100));
    Load(path);
    ASSERT_EQ(v->ChartShown, 1);
    v->get_Bt_Array(T0 + Step * 90, v->SampleBT.data());
    ASSERT_EQ(v->SelectedRecord, 90);
    const std::string bytes = testsupport::ReadFileBytes(path);
    testsupport::WriteFileBytes(path, bytes.substr(0, bytes.size() / 2 + 3));
    v->WVLFreqListChange();  // redraws: the first half drawn
    Expect_Column(1, 10, T0 + Step * 10, Tb(1, 0, 0), Tb(1, 90, 99));
    v->get_Bt_Array(T0 + Step * 95, v->SampleBT.data());  // beyond the cut: the last scan kept
    EXPECT_EQ(v->SelectedRecord, 90);
    EXPECT_FLOAT_EQ(v->SampleBT[0], Tb(1, 0, 90));
    std::remove(path.c_str());
    v->WVLFreqListChange();  // the file has gone: the picture stays
    v->get_Bt_Array(T0, v->SampleBT.data());
    EXPECT_EQ(v->SelectedRecord, 90);
}

// A day of scans every ten minutes with a rain afternoon: every caption whole, and the picture
// kept when pictures are asked for.
TEST_F(BLBViewer, ADayOfScansIsDrawnWhole) {
    Load(Write_File("DAY.BLB", Scans(144)));
    ASSERT_EQ(v->ChartShown, 1);
    for (plat::Label* l :
         {&v->Label1, &v->Label2, &v->Label3, &v->Label4, &v->Label7, &v->Label8, &v->Label9, &v->Label10,
          &v->Label11, &v->Label13, &v->Label14, &v->Label15, &v->WVLStartDate, &v->WVLEndTime})
        layout::Expect_Whole_Text(*l);
    if (const char* dir = std::getenv("ORLENTA_PICTURES")) {
        testsupport::Pump(50);
        plat::Bitmap shot;
        if (plat::GrabToBitmap(*v, shot)) shot.SaveToPNG(std::string(dir) + "/blb-viewer-day.png");
    }
}

}  // namespace
