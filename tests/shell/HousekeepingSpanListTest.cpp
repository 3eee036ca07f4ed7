// The span list of the "Housekeeping" page: shown beside the temperature chart, and naming the
// span the charts use after a re-layout, a reset, and a choice made before the first sample.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "live/radiometric/HKDChart.h"
#include "products/radiometric/HKDWindow.h"
#include "shell/MainWindowTestSupport.h"
#include "support/LayoutChecks.h"

namespace {

constexpr std::int32_t kStart = 760003200;  // 2025-01-31 08:00:00

class HousekeepingSpanList : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        testsupport::Stop_Program_Threads();
        Restore();
    }
    void TearDown() override {
        Restore();
        HKDWin.DispFlags = 0;
        HKDWin.hStartDispHKD.Reset();
    }
    static void Restore() {
        HKDWin.HistCount = -1;
        HKDChart.draw_chart(1);
    }
    // Two samples 10 s apart, the second the newest, as the display thread keeps them.
    static void Two_Samples() {
        HKDWin.TimeHist[0] = kStart;
        HKDWin.TimeHist[1] = kStart + 10;
        HKDWin.Current.Time = kStart + 10;
        HKDWin.HistCount = 1;
    }
    static int Span_Shown() { return std::atoi(Form1->HKDTempsCB.Text().c_str()); }
};

TEST_F(HousekeepingSpanList, StandsWholeInTheTemperatureBoxLeftOfItsChart) {
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        Form1->Layout_Panels(w, h);
        const plat::ComboBox& list = Form1->HKDTempsCB;
        EXPECT_EQ(list.Parent(), &Form1->HKDTGB);
        EXPECT_TRUE(list.Visible());
        EXPECT_EQ(list.ItemCount(), 10);
        layout::Expect_Within(list, Form1->HKDTGB.Width(), Form1->HKDTGB.Height());
        EXPECT_LE(list.BoundsRect().Right, Form1->TempsPB.Left()) << w;
        EXPECT_GE(list.Width(), 60) << w;
        if (const char* shots = std::getenv("ORLENTA_WINDOW_SHOTS")) {
            plat::TabSheet* page = Form1->MainRegister.ActivePage();
            Form1->MainRegister.SetActivePage(&Form1->TabSheet9);
            Form1->Grab(std::string(shots) + "/Housekeeping" + std::to_string(w) + ".png");
            Form1->MainRegister.SetActivePage(page);
        }
    }
}

TEST_F(HousekeepingSpanList, AChosenSpanStaysNamedThroughARelayoutAndAResetShows2000s) {
    Two_Samples();
    Form1->HKDTempsCB.SetItemIndex(6);  // 10000 s
    HKDChart.options_changed();
    EXPECT_EQ(HKDChart.WinEnd - HKDChart.WinStart, 10000);
    // The layout redraws the charts with their window kept: the list names it still.
    Form1->Layout_Panels(1280, 800);
    EXPECT_EQ(HKDChart.WinEnd - HKDChart.WinStart, 10000);
    EXPECT_EQ(Span_Shown(), 10000);

    HKDChart.draw_chart(1);
    EXPECT_EQ(Span_Shown(), 2000);
    EXPECT_EQ(HKDChart.WinEnd - HKDChart.WinStart, 2000);
}

TEST_F(HousekeepingSpanList, ASpanChosenBeforeTheFirstSampleOpensItsWindow) {
    Form1->HKDTempsCB.SetItemIndex(5);  // 5000 s
    HKDChart.options_changed();
    EXPECT_EQ(HKDWin.DispFlags & hkd::Request_Redraw, 0);  // nothing to draw yet
    EXPECT_EQ(HKDChart.WinEnd - HKDChart.WinStart, 5000);
    Form1->Layout_Panels(1280, 800);
    EXPECT_EQ(Span_Shown(), 5000);
}

}  // namespace
