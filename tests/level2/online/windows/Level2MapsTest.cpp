// The map steps of the level-2 cycle: a finished sky-map or azimuth scan takes the newest samples
// of the live IWV, LWP and infrared rings as its points, one block per shown product, and the map
// object takes them over. The rings are filled as the display threads leave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "products/radiometric/IRTWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"
#include "viewers/maps2d/Map2D.h"

namespace {

// Stores count samples into a ring as its display thread does: value = base + sample index.
void Fill_Scalar(std::atomic<std::int32_t>& last, float* ring, int size, int first, int count, float base) {
    for (int i = first; i < first + count; ++i) ring[i % size] = base + static_cast<float>(i);
    last = first + count - 1;
}

std::vector<float> Values(float base, int first, int count) {
    std::vector<float> v;
    for (int i = first; i < first + count; ++i) v.push_back(base + static_cast<float>(i));
    return v;
}

class Level2MapsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Reset();
        for (plat::Event* gate : {&IWVWin.hSyncDispIWV, &LWPWin.hSyncDispLWP, &IRTWin.hSyncDispIRT})
            gate->Set();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Map2DWin.Map_Has_Sample = Map2DWin.Azimuth_Diagram_Sample = {0, 0, 0};
        Map2DWin.Scan_Ready = Map2DWin.Hovm_Ready = 0;
        Map2DWin.Scan_Refused.clear();
        Map2DWin.Hv_History.Clear();
        for (auto& v : Map2DWin.Scan_Values) v.clear();
        for (auto& v : Map2DWin.Hovm_Values) v.clear();
        for (plat::Event& e : Map2DWin.hStartHovmoeller) e.Reset();
        IWVWin.Clear_Rings();
        LWPWin.Clear_Rings();
        IRTWin.HistCount = -1;
        RAD.Map_Cell_Index = RAD.Hovm_Cell_Index = 0;
    }
    // Infrared samples: channel 1 is the map's value.
    static void Fill_Infrared(int first, int count, float base) {
        for (int i = first; i < first + count; ++i)
            IRTWin.IRTHist[static_cast<std::size_t>(i % irt::History_Size)] = base + static_cast<float>(i);
        IRTWin.HistCount = first + count - 1;
    }

    TLevel2Process level2{true, 0};
};

TEST_F(Level2MapsTest, AFinishedSkyMapTakesTheNewestSamplesOfEachShownProduct) {
    // The IWV ring has wrapped: its newest samples lie on both sides of the ring's end.
    Fill_Scalar(IWVWin.LastIndex, IWVWin.IWVRing.get(), scalar::Ring_Size, scalar::Ring_Size - 3, 8, 0.5f);
    Fill_Scalar(LWPWin.LastIndex, LWPWin.LWPRing.get(), scalar::Ring_Size, 0, 20, 1000.0f);
    Fill_Infrared(0, 9, -40.0f);
    const float grid[6] = {10, 50, 10, 0, 0, 30};  // five positions at one azimuth
    std::copy(grid, grid + 6, RAD.Map_Grid);
    RAD.Map_Cell_Index = 5;
    Map2DWin.Map_Has_Sample = {1, 0, 1};  // the LWP map is not shown in this scan

    level2.Process_2D_Map();

    EXPECT_EQ(Map2DWin.Scan_Ready, 1);
    EXPECT_EQ(Map2DWin.Cell_Count, 5);
    EXPECT_EQ(Map2DWin.Scan_Values[0], Values(0.5f, scalar::Ring_Size, 5));
    EXPECT_TRUE(Map2DWin.Scan_Values[1].empty());
    EXPECT_EQ(Map2DWin.Scan_Values[2], Values(-40.0f, 4, 5));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Map2DWin.Scan_Grid[static_cast<std::size_t>(i)], grid[i]);
    // The buffer holds the IWV block, then the infrared block.
    EXPECT_EQ(RAD.Map_Buffer[5], -36.0f);
}

// The cycle's side alone: a finished sky-map scan and a finished azimuth scan are marked ready in
// RAD and handed on as their products' step on the main thread; with no display behind the events
// the map object takes nothing over.
TEST_F(Level2MapsTest, FinishedScansAreHandedOnAsTheMapsSteps) {
    testsupport::Recording_Instrument_Events events;
    std::vector<std::pair<Product, bool>> steps;  // the product, and whether on the main thread
    events->On_Sample = [&steps](Product product, Sample_Step step, live::Live_Display_Thread* thread,
                                 std::uint8_t) {
        if (product != Product::Sky_Map && product != Product::Hovmoeller) return;  // other products' threads
        EXPECT_EQ(step, Sample_Step::Sample);
        EXPECT_EQ(thread, nullptr);
        steps.emplace_back(product, plat::MainThread::IsCurrent());
    };
    Fill_Scalar(LWPWin.LastIndex, LWPWin.LWPRing.get(), scalar::Ring_Size, 0, 30, 50.0f);
    const float map[6] = {10, 50, 10, 0, 0, 30};
    std::copy(map, map + 6, RAD.Map_Grid);
    RAD.Map_Cell_Index = 5;
    RAD.Map_Has_Sample = {0, 1, 0};
    level2.Process_2D_Map();
    const float azimuths[4] = {30.0f, 0.0f, 240.0f, 10.0f};
    std::copy(azimuths, azimuths + 4, RAD.Hovm_Grid);
    RAD.Hovm_Cell_Index = 25;
    RAD.Azimuth_Diagram_Sample = {0, 1, 0};
    level2.Process_Hovmoeller();

    EXPECT_EQ(RAD.Scan_Ready, 1);
    EXPECT_EQ(RAD.Hovm_Ready, 1);
    EXPECT_EQ(steps,
              (std::vector<std::pair<Product, bool>>{{Product::Sky_Map, true}, {Product::Hovmoeller, true}}));
    EXPECT_TRUE(Map2DWin.Scan_Values[1].empty());
    EXPECT_TRUE(Map2DWin.Hovm_Values[1].empty());
}

TEST_F(Level2MapsTest, AProductWithFewerSamplesThanTheScanIsNoLongerShown) {
    Fill_Scalar(IWVWin.LastIndex, IWVWin.IWVRing.get(), scalar::Ring_Size, 0, 3, 7.0f);
    Fill_Scalar(LWPWin.LastIndex, LWPWin.LWPRing.get(), scalar::Ring_Size, 0, 12, 200.0f);
    const float grid[6] = {10, 40, 10, 0, 0, 30};  // four positions
    std::copy(grid, grid + 6, RAD.Map_Grid);
    RAD.Map_Cell_Index = 4;
    Map2DWin.Map_Has_Sample = {1, 1, 0};

    level2.Process_2D_Map();

    EXPECT_EQ(Map2DWin.Map_Has_Sample, (std::array<std::int32_t, 3>{0, 1, 0}));
    EXPECT_TRUE(Map2DWin.Scan_Values[0].empty());
    EXPECT_EQ(Map2DWin.Scan_Values[1], Values(200.0f, 8, 4));  // first block of the buffer
}

TEST_F(Level2MapsTest, NoProductLeftOrAScanBeyondTheBufferHandsNothingOver) {
    Fill_Scalar(IWVWin.LastIndex, IWVWin.IWVRing.get(), scalar::Ring_Size, 0, 2, 1.0f);
    RAD.Map_Cell_Index = 4;
    Map2DWin.Map_Has_Sample = {1, 0, 0};
    level2.Process_2D_Map();
    EXPECT_EQ(Map2DWin.Scan_Ready, 0);

    // Three blocks of 4000 points do not fit the buffer: the third product is left out.
    Fill_Scalar(IWVWin.LastIndex, IWVWin.IWVRing.get(), scalar::Ring_Size, 0, 5000, 1.0f);
    Fill_Scalar(LWPWin.LastIndex, LWPWin.LWPRing.get(), scalar::Ring_Size, 0, 5000, 2.0f);
    Fill_Infrared(0, 5000, 3.0f);
    RAD.Map_Cell_Index = 4000;
    Map2DWin.Map_Has_Sample = {1, 1, 1};
    level2.Process_2D_Map();
    EXPECT_EQ(Map2DWin.Map_Has_Sample, (std::array<std::int32_t, 3>{1, 1, 0}));
    EXPECT_EQ(RAD.Map_Buffer[2 * 4000 - 1], 2.0f + 4999.0f);
    // No grid of the maps has 4000 positions: the map object refuses the scan.
    EXPECT_FALSE(Map2DWin.Scan_Refused.empty());
}

TEST_F(Level2MapsTest, AFinishedAzimuthScanNamesItsElevationAndWakesTheShownDiagrams) {
    Fill_Scalar(LWPWin.LastIndex, LWPWin.LWPRing.get(), scalar::Ring_Size, 0, 30, 50.0f);
    Fill_Infrared(0, 30, -20.0f);
    float grid[4] = {30.0f, 0.0f, 350.0f, 10.0f};
    std::copy(grid, grid + 4, RAD.Hovm_Grid);
    RAD.Hovm_Cell_Index = 36;
    Map2DWin.Azimuth_Diagram_Sample = {0, 1, 1};

    level2.Process_Hovmoeller();

    // A scan longer than both rings hands nothing over.
    EXPECT_EQ(Map2DWin.Hovm_Ready, 0);
    grid[2] = 240.0f;  // 25 positions
    std::copy(grid, grid + 4, RAD.Hovm_Grid);
    RAD.Hovm_Cell_Index = 25;
    Map2DWin.Azimuth_Diagram_Sample = {0, 1, 1};
    level2.Process_Hovmoeller();
    EXPECT_EQ(Map2DWin.Hovm_Ready, 1);
    EXPECT_EQ(Form1->HovmGB.Caption(), "Hovmöller-Diagrams (Elevation: 30.0°)");
    EXPECT_EQ(Map2DWin.Hovm_Values[1], Values(50.0f, 5, 25));
    EXPECT_EQ(Map2DWin.Hovm_Values[2], Values(-20.0f, 5, 25));
    // The diagrams of the products the scan carries are woken (their plot threads, where an
    // earlier test started them, may have taken the wake already); the IWV diagram is not, and its
    // row holds the missing marker.
    EXPECT_EQ(Map2DWin.hStartHovmoeller[0].Wait(0), plat::WaitResult::Timeout);
    const hovm::Scan_View iwv = Map2DWin.Hv_History.Take(0, 10800), lwp = Map2DWin.Hv_History.Take(1, 10800);
    ASSERT_FALSE(lwp.Values.empty());
    EXPECT_EQ(lwp.Values.back(), 50.0f + 29.0f);
    EXPECT_EQ(iwv.Values.back(), hovm::Missing);
}

}  // namespace
