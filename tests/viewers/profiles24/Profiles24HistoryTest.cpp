// The 24-hour panels' histories and their vertical cuts: samples become 2-minute block means,
// smoothed over the last half hour (not on the liquid-water panel), kept for 23 to 24 hours; a
// press on a panel in vertical-cut mode hands the stored profile at or after the pressed time to
// the profile plot window, and a press that finds none opens nothing. The live handlers feed the
// panels from their display steps.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "live/profiles/LPRMonitor.h"
#include "live/profiles/TPBMonitor.h"
#include "platform/Application.h"
#include "products/profiles/LPRWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "viewers/ProfileFormFixture.h"
#include "viewers/profiles/SingleProfileFrame.h"
#include "viewers/profiles24/Profiles24.h"
#include "viewers/profiles24/TProfiles.h"

namespace {

using profile_test::Picked;

constexpr std::int32_t T0 = Picked;
const std::int32_t Heights3[3] = {0, 500, 1000};

// One sample of three levels, all of value v, at time t.
p24::Added Add(p24::Panel_History& h, std::int32_t t, float v, const std::int32_t* heights = Heights3) {
    const float values[3] = {v, v + 1, v + 2};
    return h.Add(t, values, heights, 3);
}

// ---- History

// Samples every 10 s, valued by their index: the first block holds samples 0 .. 11 (mean 5.5),
// the second 12 .. 23 (mean 17.5); the sample at 120 s closes the first one.
TEST(Panel_History, SamplesOverTwoMinutesFormColumnsOfTheirBlockMeans) {
    struct Case {
        p24::Smoothing smoothing;
        float second;  // the second column's level 0
    };
    for (const Case& c : {Case{p24::Humidity_Smoothing, 11.5f}, Case{p24::Temperature_Smoothing, 11.5f},
                          Case{p24::No_Smoothing, 17.5f}}) {
        p24::Panel_History h(c.smoothing);
        std::vector<p24::Added> added;
        for (int k = 0; k <= 24; ++k) added.push_back(Add(h, T0 + 10 * k, static_cast<float>(k)));
        ASSERT_EQ(h.Head(), 2);
        EXPECT_EQ(h.Tail(), 0);
        for (int k = 0; k <= 24; ++k)
            EXPECT_EQ(added[static_cast<std::size_t>(k)].Column, k == 12 || k == 24) << k;
        EXPECT_TRUE(added[12].Full_Redraw);  // the first column redraws the panel
        EXPECT_FALSE(added[24].Full_Redraw);
        EXPECT_EQ(h.Time_Of(0), T0 + 110);
        EXPECT_EQ(h.Time_Of(1), T0 + 230);
        EXPECT_EQ(h.Levels_Of(1), 3);
        EXPECT_FLOAT_EQ(h.Column(0)[0], 5.5f);
        EXPECT_FLOAT_EQ(h.Column(0)[2], 7.5f);
        EXPECT_FLOAT_EQ(h.Column(1)[0], c.second);
        EXPECT_FLOAT_EQ(h.Column(1)[2], c.second + 2);
        EXPECT_EQ(h.Heights_Of(1)[2], 1000);
    }
}

TEST(Panel_History, BlockEndsAtOneHundredTwentySeconds) {
    p24::Panel_History h(p24::No_Smoothing);
    Add(h, T0, 1);
    EXPECT_FALSE(Add(h, T0 + 119, 3).Column);
    EXPECT_TRUE(Add(h, T0 + 120, 9).Column);
    EXPECT_FLOAT_EQ(h.Column(0)[0], 2.0f);
    EXPECT_EQ(h.Time_Of(0), T0 + 119);
}

// A block mean exactly the window older than the newest stays in the running mean, one second
// more and it leaves.
TEST(Panel_History, SmoothingWindowKeepsAnEntryExactlyItsLengthOld) {
    struct Case {
        p24::Smoothing smoothing;
        std::int32_t age;
        float expected;
    };
    for (const Case& c :
         {Case{p24::Humidity_Smoothing, 1800, 50}, Case{p24::Humidity_Smoothing, 1801, 0},
          Case{p24::Temperature_Smoothing, 4000, 50}, Case{p24::Temperature_Smoothing, 4001, 0}}) {
        p24::Panel_History h(c.smoothing);
        Add(h, T0, 100);
        Add(h, T0 + c.age, 0);        // closes the first block, opens the second
        Add(h, T0 + c.age + 120, 7);  // closes the second: its mean is at T0 + age
        ASSERT_EQ(h.Head(), 2);
        EXPECT_FLOAT_EQ(h.Column(1)[0], c.expected) << c.age;
    }
}

// One-sample blocks every 120 s: column j at T0 + 120 j. Column 720 is a day newer than column
// 0, so one more hour goes at once (columns 0 .. 30), and the panel is redrawn.
TEST(Panel_History, ADayOfColumnsLosesItsOldestHourAtOnce) {
    p24::Panel_History h(p24::Humidity_Smoothing);
    std::vector<bool> full;
    for (int k = 0; k <= 721; ++k) full.push_back(Add(h, T0 + 120 * k, 1).Full_Redraw);
    EXPECT_EQ(h.Head(), 721);
    EXPECT_EQ(h.Tail(), 31);
    EXPECT_EQ(h.Time_Of(h.Tail()), T0 + 120 * 31);
    EXPECT_TRUE(full[721]);  // the sample that made column 720
    EXPECT_FALSE(full[720]);
    // Full redraws at the first column and every 25th column before 600, not at 600.
    EXPECT_TRUE(full[1]);
    EXPECT_TRUE(full[25]);
    EXPECT_TRUE(full[575]);
    EXPECT_FALSE(full[26]);
    EXPECT_FALSE(full[600]);
}

TEST(Panel_History, AfterAGapTheOldDayGoesAndTheNewestColumnStays) {
    p24::Panel_History h(p24::Humidity_Smoothing);
    Add(h, T0, 10);
    Add(h, T0 + 120, 20);
    // The block open at the gap becomes a column with the time of its last sample before it.
    const p24::Added a = Add(h, T0 + 2 * p24::Day_Seconds, 30);
    EXPECT_TRUE(a.Column);
    EXPECT_FALSE(a.Dropped);
    EXPECT_EQ(h.Time_Of(1), T0 + 120);
    EXPECT_FLOAT_EQ(h.Column(1)[0], 15.0f);
    // The next column holds its own block only, and the columns of the old day go.
    const p24::Added b = Add(h, T0 + 2 * p24::Day_Seconds + 120, 40);
    EXPECT_TRUE(b.Dropped);
    EXPECT_TRUE(b.Full_Redraw);
    EXPECT_EQ(h.Head(), 3);
    EXPECT_EQ(h.Tail(), 2);
    EXPECT_FLOAT_EQ(h.Column(2)[0], 30.0f);
}

// The source of a panel changes twice during the day (three levels, then two, then three
// again): every kept column reads its own heights and level count, also once the cuts have
// taken the columns where the lists changed.
TEST(Panel_History, EachKeptColumnKeepsTheHeightsOfItsSource) {
    const std::int32_t two[2] = {0, 200};
    auto list_of = [](std::int32_t j) { return j >= 400 && j < 700 ? 2 : 3; };
    p24::Panel_History h(p24::No_Smoothing);
    for (int k = 0; k <= 1600; ++k) {
        const float values[3] = {1, 2, 3};
        const bool second = list_of(k) == 2;
        h.Add(T0 + 120 * k, values, second ? two : Heights3, second ? 2 : 3);
        if (k != 800 && k != 1200 && k != 1600) continue;
        SCOPED_TRACE(k);
        ASSERT_GT(h.Tail(), 0);
        for (std::int32_t j = h.Tail(); j < h.Head(); ++j) {
            ASSERT_EQ(h.Levels_Of(j), list_of(j)) << j;
            ASSERT_EQ(h.Heights_Of(j)[1], list_of(j) == 2 ? 200 : 500) << j;
        }
    }
    EXPECT_GT(h.Tail(), 700);  // the last check saw only the third list
}

TEST(Panel_History, BoundsOfLevelsInputsAndRing) {
    p24::Panel_History h(p24::Humidity_Smoothing);
    // Nothing to store: no values, no heights, no levels.
    const float v[1] = {1};
    EXPECT_FALSE(h.Add(T0, nullptr, Heights3, 3).Column);
    EXPECT_FALSE(h.Add(T0, v, nullptr, 1).Column);
    EXPECT_FALSE(h.Add(T0, v, Heights3, 0).Column);
    EXPECT_EQ(h.First_At_Or_After(T0), -1);
    // 150 levels: the lowest 100 are kept.
    std::array<float, 150> many{};
    std::array<std::int32_t, 150> manyHeights{};
    for (int i = 0; i < 150; ++i) many[static_cast<std::size_t>(i)] = static_cast<float>(i);
    for (int i = 0; i < 150; ++i) manyHeights[static_cast<std::size_t>(i)] = 100 * i;
    h.Add(T0, many.data(), manyHeights.data(), 150);
    h.Add(T0 + 120, many.data(), manyHeights.data(), 150);
    ASSERT_EQ(h.Head(), 1);
    EXPECT_EQ(h.Levels_Of(0), p24::Max_Levels);
    EXPECT_FLOAT_EQ(h.Column(0)[99], 99.0f);
    // A new height list closes the open block at once and restarts the running mean.
    const std::int32_t other[3] = {0, 200, 400};
    h.Reset();
    Add(h, T0, 10);
    Add(h, T0 + 120, 20);
    EXPECT_TRUE(Add(h, T0 + 130, 50, other).Column);  // 10 s into the block
    EXPECT_FLOAT_EQ(h.Column(1)[0], 15.0f);
    EXPECT_TRUE(Add(h, T0 + 250, 0, other).Column);
    EXPECT_FLOAT_EQ(h.Column(2)[0], 50.0f);  // not averaged with the first list's 10 and 20
    EXPECT_EQ(h.Heights_Of(2)[1], 200);
    // A clock running backwards: every sample closes the block before it, and neither the ring
    // (20 block means) nor the column store (1000 columns) is overrun.
    h.Reset();
    for (int k = 0; k < 1100; ++k) Add(h, T0 - 10 * k, static_cast<float>(k));
    EXPECT_EQ(h.Head(), 1099);
    EXPECT_EQ(h.Head() - h.Tail(), p24::Slots);
    EXPECT_FLOAT_EQ(h.Column(h.Head() - 1)[0], (1079.0f + 1098.0f) / 2);
    EXPECT_FLOAT_EQ(h.Column(h.Tail())[0], (80.0f + 99.0f) / 2);
}

// ---- Vertical cuts on the main window's panels

class VerticalCut : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        ASSERT_TRUE(Form1 && Profiles);
        f = Form1;
        Reset_Panels();
        Profiles->Close();
        // The panel at a known size: 721 pixels of plot, 120 s each.
        saved = {f->TPPB.Left(), f->TPPB.Top(), f->TPPB.Width(), f->TPPB.Height()};
        f->TPPB.SetBounds(saved[0], saved[1], 50 + 721, 230);
    }
    void TearDown() override {
        f->TPPB.SetBounds(saved[0], saved[1], saved[2], saved[3]);
        Profiles->Close();
        for (plat::PaintBox* b : {&f->AHPB, &f->TPPB, &f->LPRPB}) b->DblClick();
        Reset_Panels();
    }
    static void Reset_Panels() {
        Profiles24& p = Profiles24Win;
        p.Wait_For_Contour_Threads();  // no redraw of this test's history lands in the next one
        for (p24::Panel_History* h : {&p.History_AH, &p.History_RH, &p.History_TP, &p.History_LPR})
            h->Reset();
        p.TimeStart = {0, 0, 0};
        p.TimeEnd = {1000, 1000, 1000};
        p.HeightMin = {0, 0, 0};
        p.HeightMax = {10000, 10000, 10000};
        p.CutTime = -1;
        p.Source = {};
    }
    // Temperature columns at T0 + 110 (270 K) and T0 + 230 (280 K), two-sample blocks.
    void Feed_Temperature() {
        Profiles24& p = Profiles24Win;
        p.Source[1] = {Heights3, 3};
        for (int k = 0; k <= 24; ++k) {
            const float v[3] = {k < 12 ? 270.0f : 290.0f, 250.0f, 230.0f};
            p.Add_TP_Sample(T0 + 10 * k, v);
        }
        p.HeightMin[1] = 0;
        p.HeightMax[1] = 2000;
    }
    // The x of time t on the panel's axis, rounded up to the pixel whose time is at or after t.
    int X_Of(std::int32_t t) const {
        const int W = f->TPPB.Width();
        const float perPixel = 86520.0f / static_cast<float>(W - 50);
        for (int x = 50; x < W; ++x)
            if (Profiles24Win.TimeStart[1] +
                    static_cast<std::int64_t>(static_cast<float>(x - 50) * perPixel) >=
                t)
                return x;
        return W;
    }
    TForm1* f = nullptr;
    std::array<int, 4> saved{};
};

TEST_F(VerticalCut, FirstColumnAddedTakesTheTimeAxisFromTheHistory) {
    Feed_Temperature();
    EXPECT_EQ(Profiles24Win.TimeStart[1], T0 + 110 - 120);
    EXPECT_EQ(Profiles24Win.TimeEnd[1], T0 + 110 + 86400);
}

TEST_F(VerticalCut, PressInCutModeShowsTheProfileAtOrAfterThePressedTime) {
    Feed_Temperature();
    f->CutTVert.Click();
    EXPECT_EQ(f->TPPB.Cursor(), static_cast<int>(plat::Cursor::SizeNS));
    // x = 50 is 120 s before the first column: the first column is picked.
    f->TPPB.MouseDown(plat::MouseButton::Left, {}, 50, 10);
    EXPECT_TRUE(Profiles->Visible());
    EXPECT_EQ(Profiles24Win.CutTime, T0 - 10);
    EXPECT_EQ(Profiles24Win.CutTitle, "Temperature [K]");
    ASSERT_EQ(Profiles24Win.CutLevelCount, 3);
    EXPECT_FLOAT_EQ(Profiles24Win.CutValues[0], 270.0f);
    EXPECT_EQ(Profiles24Win.CutAltitudes[2], 1000);
    EXPECT_EQ(Profiles24Win.CutAltMax, 2000);
    EXPECT_EQ(Profiles->ProfTi.Caption(), viewer::Profile_Time_Text(T0 - 10));
    // A time between the two columns takes the later one, not the nearer one.
    const int x = X_Of(T0 + 111);
    f->TPPB.MouseDown(plat::MouseButton::Left, {}, x, 10);
    EXPECT_FLOAT_EQ(Profiles24Win.CutValues[0], 280.0f);  // (270 + 290) / 2: the running mean
    EXPECT_GE(Profiles24Win.CutTime, T0 + 111);
}

// The read-out belongs to the cut it was read from: a second cut takes it off the chart, and the
// pointer where it was reads the new profile.
TEST_F(VerticalCut, ASecondCutTakesTheReadoutOfTheFirstOffTheChart) {
    Feed_Temperature();
    f->CutTVert.Click();
    f->TPPB.MouseDown(plat::MouseButton::Left, {}, 50, 10);
    ASSERT_TRUE(Profiles->Visible());
    Profiles->ProfilePBMouseMove(100, 100);
    ASSERT_TRUE(Profiles->XCursor.Visible() && Profiles->YCursor.Visible());
    const std::string first = Profiles->XCursor.Caption();
    f->TPPB.MouseDown(plat::MouseButton::Left, {}, X_Of(T0 + 111), 10);
    EXPECT_FALSE(Profiles->XCursor.Visible());
    EXPECT_FALSE(Profiles->YCursor.Visible());
    Profiles->ProfilePBMouseMove(100, 100);
    EXPECT_TRUE(Profiles->XCursor.Visible());
    EXPECT_NE(Profiles->XCursor.Caption(), first);
}

TEST_F(VerticalCut, PressThatFindsNoProfileSetsMinusOneAndOpensNothing) {
    const int W = f->TPPB.Width(), H = f->TPPB.Height();
    f->CutTVert.Click();
    // Empty history.
    f->TPPB.MouseDown(plat::MouseButton::Left, {}, 100, 10);
    EXPECT_EQ(Profiles24Win.CutTime, -1);
    EXPECT_FALSE(Profiles->Visible());
    Feed_Temperature();
    // Right of the newest column, on the height axis, on the time axis, beyond the box.
    for (auto [x, y] : {std::pair{X_Of(T0 + 231), 10}, std::pair{49, 10}, std::pair{100, H - 30},
                        std::pair{W, 10}, std::pair{100, -1}}) {
        Profiles24Win.CutTime = 0;
        f->TPPB.MouseDown(plat::MouseButton::Left, {}, x, y);
        EXPECT_EQ(Profiles24Win.CutTime, -1) << x << "," << y;
        EXPECT_FALSE(Profiles->Visible()) << x << "," << y;
    }
}

TEST_F(VerticalCut, PressWithoutCutModeAndAfterDoubleClickDoesNothing) {
    Feed_Temperature();
    Profiles24Win.CutTime = 7;
    f->TPPB.MouseDown(plat::MouseButton::Left, {}, 50, 10);
    EXPECT_EQ(Profiles24Win.CutTime, 7);
    f->CutTVert.Click();
    f->TPPB.DblClick();
    EXPECT_EQ(f->TPPB.Cursor(), static_cast<int>(plat::Cursor::Cross));
    f->TPPB.MouseDown(plat::MouseButton::Left, {}, 50, 10);
    EXPECT_EQ(Profiles24Win.CutTime, 7);
    EXPECT_FALSE(Profiles->Visible());
}

TEST_F(VerticalCut, HumidityPanelCutsTheQuantityItShowsAndLiquidItsOwn) {
    Profiles24& p = Profiles24Win;
    p.Source[0] = {Heights3, 3};
    p.Source[2] = {Heights3, 3};
    for (int k = 0; k <= 12; ++k) {
        const float ah[3] = {5, 4, 3}, rh[3] = {80, 70, 60}, lw[3] = {0.2f, 0.3f, 0.1f};
        p.Add_AH_Sample(T0 + 10 * k, ah);
        p.Add_RH_Sample(T0 + 10 * k, rh);
        p.Add_LPR_Sample(T0 + 10 * k, lw);
    }
    const int saved = p.HumidityMode;
    struct Case {
        int mode;
        const char* title;
        float value;
    };
    f->CutHVert.Click();
    for (const Case& c : {Case{0, "Absolute Humidity [g/m^3]", 5}, Case{1, "Relative Humidity [%]", 80}}) {
        p.HumidityMode = c.mode;
        f->AHPB.MouseDown(plat::MouseButton::Left, {}, 50, 10);
        EXPECT_EQ(p.CutTitle, c.title);
        EXPECT_FLOAT_EQ(p.CutValues[0], c.value);
    }
    p.HumidityMode = saved;
    f->CutLVert.Click();
    f->LPRPB.MouseDown(plat::MouseButton::Left, {}, 50, 10);
    EXPECT_EQ(p.CutTitle, "Liquid Content [g/m^3]");
    EXPECT_FLOAT_EQ(p.CutValues[1], 0.3f);
    EXPECT_TRUE(Profiles->Visible());
}

// ---- The live handlers feed the panels

TEST_F(VerticalCut, LiquidWaterHandlerAddsOnlyAcceptedSamples) {
    LPRWindow& l = LPRWin;
    l.Levels = 3;
    std::copy_n(Heights3, 3, l.Heights);
    for (int k = 0; k < 3; ++k) {
        l.SampleTime = T0 + 120 * k;
        l.Profile[0] = static_cast<float>(k);
        l.SampleValid = k == 1 ? 0 : 1;  // the refused sample stays out
        LPRMonitor.update_Display();
    }
    ASSERT_EQ(Profiles24Win.History_LPR.Head(), 1);
    EXPECT_EQ(Profiles24Win.History_LPR.Time_Of(0), T0);
    l.SampleValid = 0;
}

TEST_F(VerticalCut, TemperaturePanelTakesBoundaryLayerUntilTroposphereArrives) {
    TPBWindow& b = TPBWin;
    const std::uint8_t savedReceived = TPCWin.TPC_Received;
    TPCWin.TPC_Received = 0;
    b.Levels = 3;
    std::copy_n(Heights3, 3, b.Heights);
    b.SampleValid = 1;
    for (int k = 0; k < 2; ++k) {
        b.SampleTime = T0 + 120 * k;
        TPBWin.Take_Shown_Sample();
        TPBMonitor.update_Display();
    }
    EXPECT_EQ(Profiles24Win.History_TP.Head(), 1);
    EXPECT_EQ(Profiles24Win.HeightMax[1], 2000);
    TPCWin.TPC_Received = 1;
    b.SampleTime = T0 + 240;
    TPBWin.Take_Shown_Sample();
    TPBMonitor.update_Display();
    EXPECT_EQ(Profiles24Win.History_TP.Head(), 1);
    TPCWin.TPC_Received = savedReceived;
    b.SampleValid = 0;
}

// ---- A cut read off the drawn time axis, at the panels' laid-out size

class CutOnTheDrawnAxis : public ::testing::Test {
  protected:
    // A 5-hour mark, the tick step of a 24-hour axis, ten minutes after the first sample.
    static constexpr std::int32_t Mark = 760014000;  // 2025-01-31 11:00:00
    static constexpr std::int32_t First = Mark - 600;

    void SetUp() override {
        testsupport::EnsureProgramWindows();
        ASSERT_TRUE(Form1 && Profiles);
        f = Form1;
        saved = {f->MainWidth, f->MainHeight};
        startup = f->StartupDone;
        f->StartupDone = 1;  // the pointer read-outs are live
        f->Layout_Panels(1276, 956);
        f->MainRegister.SetActivePage(&f->TabSheet3);
        Profiles->Close();
        Clear_Panels();
    }
    void TearDown() override {
        Profiles->Close();
        for (plat::PaintBox* b : {&f->AHPB, &f->TPPB, &f->LPRPB}) b->DblClick();
        Clear_Panels();
        LPRWin.SampleValid = 0;
        f->Layout_Panels(saved[0], saved[1]);
        f->StartupDone = startup;
    }
    static void Clear_Panels() {
        Profiles24& p = Profiles24Win;
        for (p24::Panel_History* h : {&p.History_AH, &p.History_RH, &p.History_TP, &p.History_LPR})
            h->Reset();
        p.TimeStart = {0, 0, 0};
        p.TimeEnd = {1000, 1000, 1000};
        p.HeightMin = {0, 0, 0};
        p.HeightMax = {10000, 10000, 10000};
        p.CutTime = -1;
        p.Source = {};
    }
    // Forty minutes of liquid-water samples every 10 s through the monitor's display step: the
    // 2-minute block b becomes the column of value b at First + 110 + 120 b.
    static void Feed_Liquid_Water() {
        LPRWindow& l = LPRWin;
        l.Levels = 3;
        std::copy_n(Heights3, 3, l.Heights);
        l.SampleValid = 1;
        for (int k = 0; k < 240; ++k) {
            l.SampleTime = First + 10 * k;
            l.Profile[0] = static_cast<float>(k / 12);
            l.Profile[1] = 0.5f;
            l.Profile[2] = 0.25f;
            LPRMonitor.update_Display();
        }
    }
    // The x of each tick of the time strip drawn on a panel's picture.
    static std::vector<int> Drawn_Ticks(plat::Image& image) {
        const plat::Image32& px = image.Picture()->Image();
        std::vector<int> ticks;
        const int row = px.Height() - 28;  // between the plot's frame and the labels
        for (int x = 51; x < px.Width() - 1; ++x)
            if (px.Pixel(x, row) == plat::colors::Black) ticks.push_back(x);
        return ticks;
    }
    TForm1* f = nullptr;
    std::array<int, 2> saved{};
    decltype(TForm1::StartupDone) startup{};
};

TEST_F(CutOnTheDrawnAxis, PressUnderATickShowsTheProfileOfThatTimeWithTheReadoutsTime) {
    Feed_Liquid_Water();
    const int W = f->LPRPB.Width();
    ASSERT_EQ(f->LPRHidden.Picture()->Width(), W);
    // The strip starts 120 s before the oldest column and spans a day: its first tick is the mark.
    ASSERT_EQ(Profiles24Win.TimeStart[2], First + 110 - 120);
    const std::vector<int> ticks = Drawn_Ticks(f->LPRHidden);
    ASSERT_EQ(ticks.size(), 5u);  // 11:00, 16:00, 21:00, 02:00, 07:00
    const int x = ticks[0];
    f->CutLVert.Click();
    f->ContourCursor = {-100, -100};
    f->LPRPB.MouseMove({}, x, 20);
    ASSERT_TRUE(f->ACursor2.Visible());
    f->LPRPB.MouseDown(plat::MouseButton::Left, {}, x, 20);
    ASSERT_TRUE(Profiles->Visible());
    // The press means the time of its pixel on the drawn axis: at most one pixel before the mark.
    const Profiles24& p = Profiles24Win;
    const double perPixel = 86520.0 / (W - 50);
    EXPECT_LE(p.CutTime, Mark);
    EXPECT_GT(p.CutTime, Mark - perPixel - 1);
    EXPECT_EQ(Profiles->ProfTi.Caption(), f->ACursor2.Caption());
    EXPECT_EQ(Profiles->ProfTi.Caption(), viewer::Profile_Time_Text(p.CutTime));
    EXPECT_EQ(Profiles->ProfDate.Caption(), "31:01:2025");
    // The profile is the first column at or after that time.
    const std::int32_t block = (p.CutTime - (First + 110) + 119) / 120;
    ASSERT_EQ(p.CutLevelCount, 3);
    EXPECT_FLOAT_EQ(p.CutValues[0], static_cast<float>(block));
    EXPECT_FLOAT_EQ(p.CutValues[1], 0.5f);
    // A press under the next tick, five hours on, lies right of the newest column: no profile.
    Profiles->Close();
    f->LPRPB.MouseDown(plat::MouseButton::Left, {}, ticks[1], 20);
    EXPECT_EQ(p.CutTime, -1);
    EXPECT_FALSE(Profiles->Visible());
}

// The pointer's last move may have reached the panel elsewhere (onto the read-out's labels, which
// keep it from the panel): at the press the read-out shows the pressed point, the time the
// profile window shows.
TEST_F(CutOnTheDrawnAxis, ReadoutShowsThePressedPointNotTheLastMove) {
    Feed_Liquid_Water();
    const int x = Drawn_Ticks(f->LPRHidden).at(0);
    f->CutLVert.Click();
    f->ContourCursor = {-100, -100};
    f->LPRPB.MouseMove({}, x, 20);
    const std::string shownBefore = f->ACursor2.Caption();
    f->LPRPB.MouseDown(plat::MouseButton::Left, {}, x + 5, 38);
    ASSERT_TRUE(Profiles->Visible());
    EXPECT_NE(Profiles->ProfTi.Caption(), shownBefore);
    EXPECT_EQ(f->ACursor2.Caption(), Profiles->ProfTi.Caption());
    EXPECT_EQ(f->ACursor2.Caption(), viewer::Profile_Time_Text(Profiles24Win.CutTime));
}

}  // namespace

namespace {

// The cut buttons stay inside their group boxes, shown, through a re-layout of the main window.
TEST(VerticalCutButtons, StayInsideTheirBoxesThroughARelayout) {
    testsupport::EnsureProgramWindows();
    TForm1& f = *Form1;
    for (auto [w, h] : {std::pair{1280, 800}, std::pair{1600, 1000}}) {
        f.Layout_Panels(w, h);
        for (auto [b, g] : {std::pair{&f.CutHVert, &f.Hum24Box}, std::pair{&f.CutTVert, &f.Temp24Box},
                            std::pair{&f.CutLVert, &f.L24Box}}) {
            EXPECT_TRUE(b->Visible());
            EXPECT_GE(b->Left(), f.LLegend.Left() + f.LLegend.Width()) << b->Left() << " " << g->Width();
            EXPECT_LE(b->Left() + b->Width(), g->Width());
            EXPECT_LE(b->Top() + b->Height(), g->Height()) << b->Top() << " " << g->Height();
        }
    }
}

}  // namespace
