// The three time-height profile viewers on files written by the program's own writers: a
// temperature profile with an inversion and a rain period, its field colours and contour
// crossings against values computed here, the rain strip, the altitude read-out, zoom and
// zoom-out through the bounded history, the picks by click and by date, the composite CMP.TPC
// file, and the refusal or safe handling of wrong, oversized, flat and one-sample files.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "files/Files.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TEnterDateTime.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/ProfileViewerFixtures.h"
#include "viewers/profiles/TLWProf.h"
#include "viewers/profiles/TTPCSingle1.h"
#include "viewers/profiles/TTPCSingle2.h"
#include "viewers/profiles/TTempProf.h"
#include "viewers/profiles/TTempProfB.h"

namespace {

// The program's three time-height viewers that exist.
std::vector<Time_Height_Viewer*> Time_Height_Viewers() {
    std::vector<Time_Height_Viewer*> all;
    for (Time_Height_Viewer* v :
         {static_cast<Time_Height_Viewer*>(TempProf), static_cast<Time_Height_Viewer*>(TempProfB),
          static_cast<Time_Height_Viewer*>(LWProf)})
        if (v) all.push_back(v);
    return all;
}

using namespace profile_test;
using testsupport::ReadAt;
using testsupport::ReadFileBytes;

constexpr Sample_Time T0 = 757382400;  // 2025-01-01 00:00:00
constexpr int W = 500, H = 305, Bottom = H - 30;
constexpr int Samples = 20, Step = 60;

const std::vector<std::int32_t> Levels = {0, 250, 500, 1000, 1500, 2000, 3000, 4000, 6000, 8000, 10000};

// Sample i: a lapse rate of 6.5 K/km with an inversion between 1000 and 1500 m, warming by
// 0.5 K per sample.
float Value(std::size_t level, int i) {
    const float a = static_cast<float>(Levels[level]);
    const float inversion = Levels[level] == 1500 ? 6.0f : 0.0f;
    return 288.0f - 0.0065f * a + inversion + 0.5f * static_cast<float>(i);
}

// Rain in samples 5 to 7; sample 9 carries the flag byte 0x81.
std::uint8_t Flag(int i) {
    if (i == 9) return 0x81;
    return i >= 5 && i <= 7 ? 1 : 0;
}

using Profiles = profile_test::Profile_Table;

Profiles Day(int count = Samples) {
    Profiles p{.Altitudes = Levels, .Retrieval_Method = 2};
    for (int i = 0; i < count; ++i) {
        p.Times.push_back(T0 + Step * i);
        p.Flags.push_back(Flag(i));
        std::vector<float> v;
        for (std::size_t j = 0; j < Levels.size(); ++j) v.push_back(Value(j, i));
        p.Values.push_back(v);
    }
    return p;
}

// Writes the profiles through the program's writer of the type and moves the file to name.
std::string Write(int type, const std::string& name, const Profiles& p) {
    const std::string path = testsupport::ProgramDir() + "thv/" + name;
    EXPECT_TRUE(profile_test::Store_Profiles(FileStore, type, p, path));
    return path;
}

// The profile of sample i at altitude a, linear between its levels.
double Interpolated(int i, double a) {
    for (std::size_t j = 0; j + 1 < Levels.size(); ++j)
        if (a <= Levels[j + 1]) {
            const double a0 = Levels[j], a1 = Levels[j + 1];
            return Value(j, i) + (Value(j + 1, i) - Value(j, i)) * (a - a0) / (a1 - a0);
        }
    return Value(Levels.size() - 1, i);
}

plat::Color Pixel(Time_Height_Viewer& v, int x, int y) {
    return v.HiddenTemp1.Canvas().Pixel(x, y);
}

class TimeHeightViewer : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        testsupport::FreshDir("TEMP");
        testsupport::FreshDir("thv");
        for (Time_Height_Viewer* v : Time_Height_Viewers()) {
            v->ChartLoaded = 0;
            v->Filter.Enabled = 0;
            v->ContoursOn = 0;
            v->AutoColorScale = 0;
            v->Pick.Leave(v->PBTemp1);
        }
        TempProf->ColorMin = TempProfB->ColorMin = 200.0f;
        TempProf->ColorMax = TempProfB->ColorMax = 300.0f;
        OKMess->SetCaption("");
        OKMess->Label1.SetCaption("");
        OKMess->Label2.SetCaption("");
    }
    void TearDown() override {
        for (Time_Height_Viewer* v : Time_Height_Viewers()) v->Close();
    }

    static void Load(Time_Height_Viewer& v, const std::string& path) {
        v.ShowForm();
        v.OpenTPCFile.Answer(path);
        v.TempLoadBut.Click();
    }
    static void Drag(Time_Height_Viewer& v, int x0, int y0, int x1, int y1) {
        v.PBTemp1MouseDown(plat::MouseButton::Left, x0, y0);
        v.PBTemp1MouseMove(true, x1, y1);
        v.PBTemp1MouseUp();
    }
    static std::vector<float> Profile_Of(int i) {
        std::vector<float> v;
        for (std::size_t j = 0; j < Levels.size(); ++j) v.push_back(Value(j, i));
        return v;
    }
    static std::vector<float> Picked(const Time_Height_Viewer& v) {
        return {v.PickedProfile, v.PickedProfile + v.LevelCount};
    }
};

// ---- Loading and the colour field

TEST_F(TimeHeightViewer, LoadsTheFileAndShowsItsHeader) {
    const std::string path = Write(TMP_TPC, "INV.TPC", Day());
    Load(*TempProf, path);
    TTempProf& v = *TempProf;
    ASSERT_EQ(v.ChartLoaded, 1);
    EXPECT_EQ(v.LevelCount, static_cast<int>(Levels.size()));
    EXPECT_EQ(v.SampleCount, Samples);
    EXPECT_EQ(v.AltMin, 0);
    EXPECT_EQ(v.AltMax, 10000);
    EXPECT_EQ(v.TimeEnd, T0 + Step * (Samples - 1));
    EXPECT_EQ(v.TPCFileName.Caption(), "INV.TPC");
    EXPECT_EQ(v.Caption(), "Temperature Profiles (Full Troposphere)  <INV.TPC>");
    EXPECT_EQ(v.TPCLayers.Caption(), "11");
    EXPECT_EQ(v.TPCRetrieval.Caption(), "Neural Network");
    EXPECT_EQ(v.TPCAltList.Items().at(4), "1500 m");
    EXPECT_EQ(v.PickedTime, (v.FileStartTime + v.FileEndTime) / 2);
    EXPECT_TRUE(v.TempSelBut.Enabled());
    EXPECT_FALSE(v.TempZBackBut.Enabled());
}

// Each pixel of a column has the palette colour of the sample's profile interpolated to the
// pixel's altitude (pixels close to a band boundary or a level are left out).
TEST_F(TimeHeightViewer, FieldColoursFollowTheInterpolatedProfile) {
    Load(*TempProf, Write(TMP_TPC, "INV.TPC", Day()));
    TTempProf& v = *TempProf;
    const double factor = 53.95 / (v.ColorMax - v.ColorMin);
    const double metresPerPixel = static_cast<double>(v.AltMax - v.AltMin) / Bottom;
    int checked = 0;
    for (int i : {2, 6, 12, 18}) {
        const int x = (X_Of(v, T0 + Step * (i - 1)) + X_Of(v, T0 + Step * i)) / 2;
        for (int y = 3; y < Bottom - 3; y += 5) {
            const double a = v.AltMin + (Bottom - y - 0.5) * metresPerPixel;
            const double band = (Interpolated(i, a) - v.ColorMin) * factor;
            const double nearLevel =
                std::abs(a - 1000) < 2 * metresPerPixel || std::abs(a - 1500) < 2 * metresPerPixel;
            if (std::abs(band - std::round(band)) < 0.3 || nearLevel) continue;
            ASSERT_EQ(Pixel(v, x, y), Form1->Palette_At(static_cast<int>(std::floor(band))))
                << "sample " << i << " y " << y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 60);
    // The inversion: warmer at 1500 m than at 1000 m.
    const int x = (X_Of(v, T0 + Step * 11) + X_Of(v, T0 + Step * 12)) / 2;
    EXPECT_NE(Pixel(v, x, Y_Of(v, 1000) - 1), Pixel(v, x, Y_Of(v, 1500) + 1));
    for (int k = 0; k < v.LevelCount; ++k) {
        EXPECT_FLOAT_EQ(v.LevelMin[k], Value(static_cast<std::size_t>(k), 0));
        EXPECT_FLOAT_EQ(v.LevelMax[k], Value(static_cast<std::size_t>(k), Samples - 1));
    }
}

// A contour level crosses the cell edges where the straight line between the corner values
// reaches it; a cell the level misses has no line.
TEST_F(TimeHeightViewer, ContourCrossesCellEdgesAtTheInterpolatedHeight) {
    TTempProf& v = *TempProf;
    v.AngCB.SetItems({"  283.0 K"});
    Load(v, Write(TMP_TPC, "INV.TPC", Day()));
    v.Button3Click();  // contours on
    ASSERT_EQ(v.ContoursOn, 1);
    EXPECT_EQ(v.Button3.Caption(), "OFF");
    // Between 1000 m and 1500 m the sample i has 281.5 + 0.5 i and 284.25 + 0.5 i: 283 K lies in
    // the cells of the first samples.
    for (int i : {1, 2}) {
        const int xRight = X_Of(v, T0 + Step * i);
        const double lower = Value(3, i), upper = Value(4, i);
        const double t = (283.0 - lower) / (upper - lower);
        const int yLow = Y_Of(v, 1000), yUp = Y_Of(v, 1500);
        const int y = yLow + static_cast<int>(std::lround(t * (yUp - yLow)));
        bool black = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = 1; dx <= 2; ++dx)
                black = black || Pixel(v, xRight - dx, y + dy) == plat::colors::Black;
        EXPECT_TRUE(black) << "sample " << i << " at y " << y;
    }
    // Sample 12 is warmer than 283 K everywhere between 1000 m and 1500 m.
    const int x = (X_Of(v, T0 + Step * 11) + X_Of(v, T0 + Step * 12)) / 2;
    for (int y = Y_Of(v, 1500) + 2; y < Y_Of(v, 1000) - 2; ++y)
        EXPECT_NE(Pixel(v, x, y), plat::colors::Black);
}

// Many samples per pixel column: the records that fall into one column are merged, and the
// contour line still runs through every column.
TEST_F(TimeHeightViewer, ContourRunsOnThroughMergedColumns) {
    TTempProfB& v = *TempProfB;
    v.AngCB.SetItems({"  283.0 K"});
    Profiles p = Day(3000);
    for (int i = 0; i < 3000; ++i) {
        p.Times[static_cast<std::size_t>(i)] = T0 + 2 * i;
        for (std::size_t j = 0; j < Levels.size(); ++j)
            p.Values[static_cast<std::size_t>(i)][j] = Value(j, 0);
    }
    Load(v, Write(TMP_TPB, "MANY.TPB", p));
    v.Button3Click();
    // 283 K between 1000 m (281.5 K) and 1500 m (284.25 K): a level line at the same height.
    const int y = Y_Of(v, 1000 + 500 * 1.5 / 2.75);
    int columns = 0;
    for (int x = 60; x < W - 10; ++x) {
        bool black = false;
        for (int dy = -2; dy <= 2; ++dy) black = black || Pixel(v, x, y + dy) == plat::colors::Black;
        columns += black ? 1 : 0;
    }
    EXPECT_EQ(columns, W - 10 - 60);
}

TEST_F(TimeHeightViewer, TheTopAltitudeLabelStandsWholeInsideThePicture) {
    Time_Height_Viewer& v = *TempProf;
    v.ShowForm();
    v.draw_Altitude_Axis(0, 10000);  // the 10 km tick lies on the picture's top edge
    const plat::Canvas& c = v.HiddenTemp1.Canvas();
    auto inked_row = [&](int y) {
        for (int x = 13; x < 44; ++x)
            if (c.Pixel(x, y) != plat::colors::Aqua) return true;
        return false;
    };
    // A label cut by the edge has ink in the top row; a whole one starts below it.
    EXPECT_FALSE(inked_row(0));
    bool shown = false;
    for (int y = 1; y < 14 && !shown; ++y) shown = inked_row(y);
    EXPECT_TRUE(shown);
}

TEST_F(TimeHeightViewer, ManualRangeClampsAndRainStripFollowsTheFlags) {
    TTempProf& v = *TempProf;
    v.ColorMin = 200.0f;
    v.ColorMax = 280.0f;  // the lowest levels lie above the range: clamped to its top
    Load(v, Write(TMP_TPC, "INV.TPC", Day()));
    const int x = (X_Of(v, T0 + Step * 2) + X_Of(v, T0 + Step * 3)) / 2;
    EXPECT_EQ(Pixel(v, x, Bottom - 2), Form1->Palette_At(53));
    auto rain = [](Time_Height_Viewer& w, int i) {
        const int mid = (X_Of(w, T0 + Step * (i - 1)) + X_Of(w, T0 + Step * i)) / 2;
        return w.TPCDispRFHidden.Canvas().Pixel(mid - 50, 8);
    };
    EXPECT_EQ(rain(v, 6), plat::colors::Blue);
    EXPECT_EQ(rain(v, 3), plat::colors::Gray);
    EXPECT_EQ(rain(v, 9), plat::colors::Gray);  // 0x81: negative as a signed byte
    Load(*TempProfB, Write(TMP_TPB, "INV.TPB", Day()));
    EXPECT_EQ(rain(*TempProfB, 9), plat::colors::Blue);
    EXPECT_EQ(rain(*TempProfB, 6), plat::colors::Blue);
}

// ---- Read-out and zoom

TEST_F(TimeHeightViewer, ReadOutZoomAndZoomOut) {
    TTempProf& v = *TempProf;
    Load(v, Write(TMP_TPC, "INV.TPC", Day()));
    v.PBTemp1MouseMove(false, 120, 100);
    EXPECT_EQ(v.TempAlt.Caption(), Sprintf("%d m", static_cast<int>((H - 100 - 30) * 10000.0 / Bottom)));

    const viewer::View full = v.Window();
    const float s = static_cast<float>(full.End - full.Start) / 450.0f;
    const float m = 10000.0f / static_cast<float>(Bottom);
    Drag(v, 100, 50, 300, 200);
    const std::int32_t start = full.Start + static_cast<std::int32_t>(50.0f * s);
    EXPECT_EQ(v.TimeStart, start);
    EXPECT_EQ(v.TimeEnd, start + static_cast<std::int32_t>(200.0f * s));
    const std::int32_t low = static_cast<std::int32_t>(static_cast<float>(H - 200 - 30) * m);
    EXPECT_EQ(v.AltMin, low);
    EXPECT_EQ(v.AltMax, low + static_cast<std::int32_t>(150.0f * m));
    EXPECT_EQ(v.ZoomLevel(), 1);
    EXPECT_TRUE(v.TempZBackBut.Enabled());

    // Too small a band zooms nothing; a narrow one (under 200 s) zooms the height alone.
    const viewer::View zoomed = v.Window();
    Drag(v, 100, 50, 105, 250);
    EXPECT_EQ(v.ZoomLevel(), 1);
    Drag(v, 100, 10, 160, 260);
    EXPECT_EQ(v.ZoomLevel(), 2);
    EXPECT_EQ(v.TimeStart, zoomed.Start);
    EXPECT_EQ(v.TimeEnd, zoomed.End);
    EXPECT_LT(v.AltMax - v.AltMin, zoomed.High - zoomed.Low);

    v.TempZBackButClick();
    v.TempZBackButClick();
    EXPECT_EQ(v.ZoomLevel(), 0);
    EXPECT_EQ(v.TimeStart, full.Start);
    EXPECT_EQ(v.AltMax, 10000);
    EXPECT_FALSE(v.TempZBackBut.Enabled());
}

// The zoom stacks hold 100 windows: zooms beyond are refused and the window shown stays the one
// in force.
TEST_F(TimeHeightViewer, ZoomHistoryIsBounded) {
    TTempProfB& v = *TempProfB;
    Profiles p = Day();
    p.Altitudes = {0, 1000, 2000, 4000, 6000, 8000, 10000, 12000, 14000, 16000, 18000};
    Load(v, Write(TMP_TPB, "WIDE.TPB", p));
    ASSERT_EQ(v.AltMax, 18000);
    for (int i = 0; i < 120; ++i) Drag(v, 50, 0, 499, 274);
    EXPECT_EQ(v.ZoomLevel(), Time_Height_Zoom_Levels - 1);
    EXPECT_EQ(v.Window().Start, v.Zoom.Current().Start);
    EXPECT_EQ(v.AltMin, static_cast<std::int32_t>(v.Zoom.Current().Low));
}

// ---- Picks

TEST_F(TimeHeightViewer, ProfilePickByClickShowsTheSampleAtOrAfter) {
    TTempProf& v = *TempProf;
    Load(v, Write(TMP_TPC, "INV.TPC", Day()));
    const int savedCursor = v.PBTemp1.Cursor();
    v.CursorSelectExecute();
    EXPECT_EQ(v.CursorSelectMode, 1);
    v.PBTemp1MouseDown(plat::MouseButton::Left, 200, 100);
    const std::int32_t t = v.TimeStart + static_cast<std::int32_t>(150.0 * (v.TimeEnd - v.TimeStart) / 450.0);
    EXPECT_EQ(v.PickedTime, t);
    const int after = static_cast<int>((t - T0 + Step - 1) / Step);
    EXPECT_EQ(Picked(v), Profile_Of(after));
    EXPECT_TRUE(TPCSingle1->Visible());
    // Another window may have handed a profile of its own levels through the members (the
    // oxygen-line viewer does): the next pick reads the file's levels again.
    v.LevelCount = 3;
    v.LevelAltitude[1] = 7;
    v.PBTemp1MouseDown(plat::MouseButton::Left, 50, 100);
    EXPECT_EQ(v.PickedTime, v.TimeStart);
    EXPECT_EQ(v.LevelCount, static_cast<int>(Levels.size()));
    EXPECT_EQ(v.LevelAltitude[1], Levels[1]);
    EXPECT_EQ(Picked(v), Profile_Of(0));

    v.ButTPCDispTSClick();
    v.PBTemp1MouseDown(plat::MouseButton::Left, 300, 100);
    EXPECT_EQ(v.PickedAltitude, static_cast<std::int32_t>((H - 100 - 30) * (10000.0f / Bottom)));
    EXPECT_TRUE(TPCSingle2->Visible());
    // A right press ends the pick, restores the cursor and picks nothing.
    v.PickedAltitude = -1;
    v.PBTemp1MouseDown(plat::MouseButton::Right, 300, 100);
    EXPECT_EQ(v.PickedAltitude, -1);
    EXPECT_EQ(v.CursorSelectMode, 0);
    EXPECT_EQ(v.PBTemp1.Cursor(), savedCursor);
}

TEST_F(TimeHeightViewer, ProfileByDateAtBetweenAndAfterSamples) {
    TLWProf& v = *LWProf;
    Profiles p = Day();
    for (auto& row : p.Values)
        for (float& x : row) x = (x - 250.0f) / 200.0f;  // liquid water of a few tenths of a g/m^3
    Load(v, Write(TMP_LPR, "LW.LPR", p));
    ASSERT_EQ(v.ChartLoaded, 1);
    struct Case {
        Sample_Time t;
        int sample;
    };
    for (const Case& c : {Case{T0 + Step * 3, 3}, Case{T0 + Step * 3 + 1, 4},
                          Case{T0 + Step * 100, Samples - 1}, Case{T0 - 1000, 0}}) {
        std::array<float, 100> out{};
        v.get_Temp_Array(c.t, out.data());
        EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + v.LevelCount),
                  p.Values[static_cast<std::size_t>(c.sample)])
            << c.t - T0;
    }
    // The date and time entry: the pick mode ends, and the accepted time reads its sample.
    v.CursorSelectExecute();
    v.EditorBoxExecute();
    EXPECT_EQ(v.CursorSelectMode, 0);
    EXPECT_EQ(EnterDateTime->Caller, 7);
    int year, month, day, hour, minute, second;
    TForm1::Sec2001_to_DateTime(T0 + Step * 7 + 10, year, month, day, hour, minute, second);
    for (auto [f, value] : {std::pair{TEnterDateTime::Day, day},
                            {TEnterDateTime::Month, month},
                            {TEnterDateTime::Year, year},
                            {TEnterDateTime::Hour, hour},
                            {TEnterDateTime::Minute, minute},
                            {TEnterDateTime::Second, second}})
        EnterDateTime->Field_Edit(f).SetText(std::to_string(value));
    EnterDateTime->Button2Click();
    EXPECT_EQ(v.PickedTime, T0 + Step * 7 + 10);
    EXPECT_EQ(Picked(v), p.Values[8]);
    // A file that is gone leaves the profile as it was.
    plat::fs::DeleteFile(v.DisplayFileName);
    v.get_Temp_Array(T0, v.PickedProfile);
    EXPECT_EQ(Picked(v), p.Values[8]);
}

// ---- Contour levels

TEST_F(TimeHeightViewer, ContourLevelsAcceptedRangeAndBound) {
    struct Case {
        Time_Height_Viewer* v;
        const char* text;
        bool added;
    };
    for (const Case& c :
         {Case{TempProf, "150", false}, Case{TempProf, "400", true}, Case{TempProf, "abc", false},
          Case{LWProf, "0", true}, Case{LWProf, "20", true}, Case{LWProf, "20.5", false}}) {
        c.v->AngCB.SetItems({});
        c.v->AngCB.SetText(c.text);
        c.v->AddAngButClick();
        EXPECT_EQ(c.v->AngCB.ItemCount(), c.added ? 1 : 0) << c.text;
    }
    TempProf->AngCB.SetItems(std::vector<std::string>(Time_Height_Max_Contours, " 250.0 K"));
    TempProf->AngCB.SetText("260");
    TempProf->AddAngButClick();
    EXPECT_EQ(TempProf->AngCB.ItemCount(), Time_Height_Max_Contours);
    EXPECT_EQ(TempProf->Contour_Levels().size(), static_cast<std::size_t>(Time_Height_Max_Contours));
}

// ---- Composite chart

TEST_F(TimeHeightViewer, CompositeJoinsEachSampleWithItsBoundaryLayerPartner) {
    Profiles tpc = Day(5);
    tpc.Altitudes = {0, 500, 1000, 2000, 3000, 5000, 8000, 10000, 11000, 12000, 13000};
    for (int i = 0; i < 5; ++i) tpc.Times[static_cast<std::size_t>(i)] = T0 + 600 * i;
    Profiles tpb = Day(12);
    tpb.Altitudes = {0, 100, 200, 400, 600, 800, 1000, 1200, 1600, 2000, 2500};
    for (int j = 0; j < 12; ++j) {
        tpb.Times[static_cast<std::size_t>(j)] = T0 - 100 + 250 * j;  // T0 + 2400 among them
        for (float& x : tpb.Values[static_cast<std::size_t>(j)]) x -= 2.0f;
    }
    const std::string path = Write(TMP_TPC, "C1.TPC", tpc);
    Write(TMP_TPB, "C1.TPB", tpb);
    TTempProf& v = *TempProf;
    v.Button4Click();
    EXPECT_EQ(Message(), "No *.TPC file loaded!| |Error");
    Load(v, path);
    v.Button4Click();
    EXPECT_EQ(Message(), "Composite *.CMP.TPC file|successfully created!|Success");

    const std::string out = ReadFileBytes(testsupport::ProgramDir() + "thv/C1.CMP.TPC");
    const std::string in = ReadFileBytes(path), inB = ReadFileBytes(testsupport::ProgramDir() + "thv/C1.TPB");
    std::array<float, 200> merged{};
    std::array<std::int32_t, 200> heights{};
    std::int32_t k = 0;
    auto merge = [&](const std::vector<float>& c, const std::vector<float>& b) {
        TPCWindow::merge_TPB_TPC_Profile(c.data(), tpc.Altitudes.data(), 11, b.data(), tpb.Altitudes.data(),
                                         11, merged.data(), heights.data(), k);
    };
    merge(tpc.Values[0], tpb.Values[0]);
    ASSERT_GT(k, 0);
    ASSERT_EQ(out.size(), 28u + 4u * k + 5u * (5u * 1u) + 4u * 5u * k);
    EXPECT_EQ(ReadAt<std::int32_t>(out, 0), ReadAt<std::int32_t>(in, 0));
    EXPECT_EQ(ReadAt<std::int32_t>(out, 4), 5);
    EXPECT_FLOAT_EQ(ReadAt<float>(out, 8), std::min(ReadAt<float>(in, 8), ReadAt<float>(inB, 8)));
    EXPECT_FLOAT_EQ(ReadAt<float>(out, 12), std::max(ReadAt<float>(in, 12), ReadAt<float>(inB, 12)));
    EXPECT_EQ(ReadAt<std::int32_t>(out, 24), k);
    for (int j = 0; j < k; ++j)
        EXPECT_EQ(ReadAt<std::int32_t>(out, 28 + 4 * j), heights[static_cast<std::size_t>(j)]);
    // The partners: the first boundary-layer sample at or after the time (the same time for the
    // last one).
    const int partner[5] = {1, 3, 6, 8, 10};
    for (int i = 0; i < 5; ++i) {
        merge(tpc.Values[static_cast<std::size_t>(i)], tpb.Values[static_cast<std::size_t>(partner[i])]);
        const std::size_t at =
            28 + 4 * static_cast<std::size_t>(k) + static_cast<std::size_t>(i) * (5 + 4 * k);
        EXPECT_EQ(ReadAt<std::int32_t>(out, at), tpc.Times[static_cast<std::size_t>(i)]);
        EXPECT_EQ(static_cast<std::uint8_t>(out[at + 4]), tpc.Flags[static_cast<std::size_t>(i)]);
        for (int j = 0; j < k; ++j)
            EXPECT_EQ(ReadAt<float>(out, at + 5 + 4 * static_cast<std::size_t>(j)),
                      merged[static_cast<std::size_t>(j)])
                << "sample " << i << " level " << j;
    }
    // The new file is a temperature chart like any other.
    Load(v, testsupport::ProgramDir() + "thv/C1.CMP.TPC");
    EXPECT_EQ(v.ChartLoaded, 1);
    EXPECT_EQ(v.LevelCount, k);
}

TEST_F(TimeHeightViewer, CompositeWithLateOrMissingPartner) {
    Profiles tpc = Day(3);
    tpc.Altitudes = {0, 500, 1000, 2000, 3000, 5000, 8000, 10000, 11000, 12000, 13000};
    const std::string path = Write(TMP_TPC, "C2.TPC", tpc);
    TTempProf& v = *TempProf;
    Load(v, path);
    v.Button4Click();
    EXPECT_EQ(Message(), Sprintf("%s|not found!|Error", (testsupport::ProgramDir() + "thv/C2.TPB").c_str()));
    // Every boundary-layer sample before the first TPC sample: all pair with the last one.
    Profiles tpb = Day(2);
    for (int j = 0; j < 2; ++j) tpb.Times[static_cast<std::size_t>(j)] = T0 - 1000 + j;
    tpb.Values[1][0] = 250.0f;
    Write(TMP_TPB, "C2.TPB", tpb);
    v.Button4Click();
    const std::string out = ReadFileBytes(testsupport::ProgramDir() + "thv/C2.CMP.TPC");
    std::array<float, 200> merged{};
    std::array<std::int32_t, 200> heights{};
    std::int32_t k = 0;
    for (int i = 0; i < 3; ++i) {
        TPCWindow::merge_TPB_TPC_Profile(tpc.Values[static_cast<std::size_t>(i)].data(), tpc.Altitudes.data(),
                                         11, tpb.Values[1].data(), Levels.data(), 11, merged.data(),
                                         heights.data(), k);
        const std::size_t at =
            28 + 4 * static_cast<std::size_t>(k) + static_cast<std::size_t>(i) * (5 + 4 * k);
        EXPECT_EQ(ReadAt<float>(out, at + 5), merged[0]) << i;
    }
}

// The measurement's own composite file of that name is replaced only when the user says so: No
// keeps it byte for byte (and says nothing), Yes replaces it; no working file is left.
TEST_F(TimeHeightViewer, CompositeReplacesAnExistingFileOnlyWhenTheUserSaysSo) {
    const std::string path = Write(TMP_TPC, "C3.TPC", Day(3));
    Write(TMP_TPB, "C3.TPB", Day(4));
    const std::string composite = testsupport::ProgramDir() + "thv/C3.CMP.TPC";
    const std::string own = "the measurement's own composite profiles";
    testsupport::WriteFileBytes(composite, own);
    TTempProf& v = *TempProf;
    Load(v, path);
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        OKMess->Label1.SetCaption("");
        std::string asked;
        plat::MainThread::Post([replace, &asked] {
            if (!YesNoDialog->Modal()) return;
            asked = YesNoDialog->FirstLine.Caption();
            (replace ? YesNoDialog->Yes : YesNoDialog->No).Click();
        });
        v.Button4Click();
        EXPECT_EQ(asked, "C3.CMP.TPC exists already.");
        const std::string bytes = ReadFileBytes(composite);
        EXPECT_EQ(bytes == own, !replace);
        EXPECT_EQ(ReadAt<std::int32_t>(bytes, 4) == 3, replace);
        EXPECT_EQ(OKMess->Label1.Caption(), replace ? "Composite *.CMP.TPC file" : "");
        EXPECT_FALSE(plat::fs::FileExists(composite + ".TMP"));
    }
}

// With the filter on, a loaded file is shown through its filtered copy, which lies in the
// temporary folder (never in the program directory) and goes when the viewer closes.
TEST_F(TimeHeightViewer, TheFilteredCopyLiesInTheTemporaryFolderWhileTheViewerIsOpen) {
    const std::string path = Write(TMP_TPC, "F1.TPC", Day());
    const std::string copy = Form1->TempDir + "Filtered.TPC";
    TTempProf& v = *TempProf;
    v.Filter.Enabled = 1;
    Load(v, path);
    EXPECT_EQ(v.DisplayFileName, copy);
    EXPECT_EQ(v.ChartLoaded, 1);
    EXPECT_TRUE(plat::fs::FileExists(copy));
    EXPECT_FALSE(plat::fs::FileExists(Form1->ProgramDir + "Filtered.TPC"));
    v.Close();
    EXPECT_FALSE(plat::fs::FileExists(copy));
    EXPECT_TRUE(plat::fs::FileExists(path));
}

// ---- Files the viewers must refuse or handle with care

TEST_F(TimeHeightViewer, WrongAndOversizedFilesAreRefused) {
    TTempProf& v = *TempProf;
    Load(v, Write(TMP_TPB, "X.TPB", Day()));
    EXPECT_EQ(Message(), "The selected file is not a|Temperature Profile Chart!|File Identification");
    EXPECT_EQ(v.ChartLoaded, 0);
    Load(*LWProf, Write(TMP_TPC, "X.TPC", Day()));
    EXPECT_EQ(Message(), "The selected file is not a|Liquid Water Profile Chart!|File Identification");

    Profiles p = Day(3);
    p.Altitudes.clear();
    for (int j = 0; j < 101; ++j) p.Altitudes.push_back(100 * j);
    for (auto& row : p.Values) row.assign(101, 280.0f);
    Load(v, Write(TMP_TPC, "BIG.TPC", p));
    EXPECT_EQ(v.ChartLoaded, 0);
    EXPECT_EQ(OKMess->Caption(), "File Too Large");
}

TEST_F(TimeHeightViewer, FlatAndOneSampleFilesDrawWithoutDividingByZero) {
    // One sample of a constant profile: the file's range has no width, the window starts 30 s
    // before the sample.
    Profiles p = Day(1);
    for (float& x : p.Values[0]) x = 280.0f;
    TTempProf& v = *TempProf;
    v.AutoColorScale = 1;
    Load(v, Write(TMP_TPC, "ONE.TPC", p));
    ASSERT_EQ(v.ChartLoaded, 1);
    EXPECT_EQ(v.TPCDuration.Caption(), "30 sec");
    EXPECT_FLOAT_EQ(v.FileValueMin, v.FileValueMax);
    EXPECT_EQ(Pixel(v, 300, 100), Form1->Palette_At(0));
    v.CursorSelectExecute();
    v.PBTemp1MouseDown(plat::MouseButton::Left, 60, 100);
    EXPECT_EQ(Picked(v), p.Values[0]);

    // The liquid-water viewer replaces a range of no width by 0 .. 0.2 g/m^3.
    for (float& x : p.Values[0]) x = 0.1f;
    TLWProf& w = *LWProf;
    w.AutoColorScale = 1;
    Load(w, Write(TMP_LPR, "ONE.LPR", p));
    ASSERT_EQ(w.ChartLoaded, 1);
    EXPECT_FLOAT_EQ(w.FileValueMin, 0.0f);
    EXPECT_FLOAT_EQ(w.FileValueMax, 0.2f);
    EXPECT_EQ(Pixel(w, 300, 100), Form1->Palette_At(static_cast<int>(0.1 * 53.95 / 0.2)));
}

// ---- The temperature viewers' switches

TEST_F(TimeHeightViewer, SecondProfileRadiosondeAndMatchSwitches) {
    TTempProf& v = *TempProf;
    const std::string second = Write(TMP_TPC, "SECOND.TPC", Day());
    v.OpenTPCFile.Answer(second);
    v.Temp2LoadButClick();
    EXPECT_EQ(v.SecondFileName, second);
    EXPECT_EQ(v.SecondProfileOn, 1);
    EXPECT_TRUE(v.Prof2OnOff.Enabled());
    EXPECT_EQ(v.TPCFile2Name.Caption(), "SECOND.TPC");
    v.Prof2OnOffClick();
    EXPECT_EQ(v.SecondProfileOn, 0);
    EXPECT_EQ(v.SecondFileName, second);
    EXPECT_EQ(v.TPCFile2Name.Caption(), "");

    v.Radiosonde_Imported(42, "SONDE.TXT");
    EXPECT_EQ(v.RSLevelCount, 42);
    EXPECT_EQ(v.Panel3.Caption(), "SONDE.TXT");
    EXPECT_TRUE(v.DispRadDataBut.Enabled());
    EXPECT_EQ(v.DispRadDataBut.Caption(), "Hide RS Data");
    v.DispRadDataButClick();
    EXPECT_EQ(v.RSShown, 0);
    EXPECT_EQ(v.DispRadDataBut.Caption(), "Display RS Data");

    v.FormDblClick();
    EXPECT_TRUE(v.RSMatchMarker.Visible());
    v.FormDblClick();
    EXPECT_EQ(v.RSMatchMode, 0);
    EXPECT_FALSE(v.RSMatchMarker.Visible());
    EXPECT_FALSE(LWProf->DispRadDataBut.Visible());
}

}  // namespace
