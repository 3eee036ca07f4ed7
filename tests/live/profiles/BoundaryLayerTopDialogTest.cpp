// The boundary-layer monitor's top height: a press in its height strip opens the y-axis dialog
// with the diagram's own values, and "&Set" takes a top height only within what the loaded
// boundary-layer retrieval reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "link/Radiometer.h"
#include "live/products/LWPChart.h"
#include "products/profiles/TPBWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "viewers/charts/TYAxis.h"

namespace {

class BoundaryLayerTopDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        ASSERT_NE(YAxis, nullptr);
        f_ = Form1;
        savedTop_ = f_->TPBMaxHeight;
        savedLevels_ = RAD.TPBLevelCount;
        // No profile shown: the rescale leaves the top as the dialog set it (a shown profile's
        // own levels would bound it further).
        savedValid_ = TPBWin.SampleValid;
        TPBWin.SampleValid = 0;
        std::copy(std::begin(RAD.TPBLevels), std::end(RAD.TPBLevels), savedHeights_);
        f_->Layout_Panels(1280, 800);
        f_->TPBMaxHeight = 1500;
        YAxis->Close();
    }
    void TearDown() override {
        YAxis->Close();
        f_->TPBMaxHeight = savedTop_;
        RAD.TPBLevelCount = savedLevels_;
        TPBWin.SampleValid = savedValid_;
        std::copy(std::begin(savedHeights_), std::end(savedHeights_), RAD.TPBLevels);
        f_->Layout_Panels(f_->MainWidth, f_->MainHeight);
    }
    // A boundary-layer retrieval whose levels reach 2500 m, or none.
    static void Retrieval_Levels(bool loaded) {
        const std::int32_t heights[] = {0, 50, 100, 250, 500, 1000, 1500, 2000, 2500};
        std::copy(std::begin(heights), std::end(heights), RAD.TPBLevels);
        RAD.TPBLevelCount = loaded ? static_cast<std::int32_t>(std::size(heights)) : 0;
    }
    void Press(int x, int y) { f_->TPBMonPB.OnMouseDown(plat::MouseButton::Left, {}, x, y); }

    TForm1* f_ = nullptr;
    std::int32_t savedTop_ = 0, savedLevels_ = 0;
    decltype(TPBWin.SampleValid) savedValid_ = 0;
    std::int32_t savedHeights_[200]{};
};

TEST_F(BoundaryLayerTopDialog, OnlyAPressInTheHeightStripOpensItWithTheDiagramsTop) {
    ASSERT_TRUE(f_->TPBMonPB.OnMouseDown);
    const int h = f_->TPBMonPB.Height();
    for (const auto& [x, y] : {std::pair{50, 10}, std::pair{10, h - 30}, std::pair{120, h - 5}}) {
        Press(x, y);
        EXPECT_FALSE(YAxis->Visible()) << x << "," << y;
    }
    Press(49, h - 31);
    EXPECT_TRUE(YAxis->Visible());
    EXPECT_EQ(YAxis->Minimum.Text(), "  0 m");
    EXPECT_FALSE(YAxis->Minimum.Enabled());
    EXPECT_EQ(YAxis->Maximum.Text(), "  1500 m");
    EXPECT_EQ(YAxis->Selector, 14);
}

TEST_F(BoundaryLayerTopDialog, SetTakesAWholeTopWithinTheRetrievalsLevelsOnly) {
    struct Case {
        bool loaded;
        const char* typed;
        std::int32_t top;
    };
    const Case cases[] = {{true, "1800", 1800}, {true, "2500", 2500}, {true, "2600", 1500},
                          {true, "99", 1500},   {true, "100", 100},   {false, "1800", 1500}};
    for (const Case& c : cases) {
        f_->TPBMaxHeight = 1500;
        Retrieval_Levels(c.loaded);
        Press(10, 10);
        YAxis->Maximum.SetText(c.typed);
        YAxis->Button1Click();
        EXPECT_EQ(f_->TPBMaxHeight, c.top) << c.typed << (c.loaded ? "" : " without a retrieval");
        EXPECT_FALSE(YAxis->Visible());
    }
}

// Opened over another chart's dialog, it shows its own values, and the next chart's dialog has
// its lower limit back.
TEST_F(BoundaryLayerTopDialog, EveryOpeningTakesItsOwnChartsValues) {
    const float fixedMin = LWPChart.FixedMin, fixedMax = LWPChart.FixedMax;
    LWPChart.open_YAxis_scaling(10, 10);
    ASSERT_TRUE(YAxis->Visible());
    Press(10, 10);
    EXPECT_EQ(YAxis->Maximum.Text(), "  1500 m");
    Retrieval_Levels(true);
    YAxis->Maximum.SetText("2000");
    YAxis->Button1Click();
    EXPECT_EQ(f_->TPBMaxHeight, 2000);
    EXPECT_EQ(LWPChart.FixedMin, fixedMin);
    EXPECT_EQ(LWPChart.FixedMax, fixedMax);

    LWPChart.open_YAxis_scaling(10, 10);
    EXPECT_TRUE(YAxis->Minimum.Enabled());
}

}  // namespace
