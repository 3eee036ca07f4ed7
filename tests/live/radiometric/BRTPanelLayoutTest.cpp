// The channel panels of the "BTs" page for the channel counts of the instrument models and two
// window sizes.
#include <gtest/gtest.h>

#include <set>

#include "link/Radiometer.h"
#include "live/radiometric/BRTChart.h"
#include "live/radiometric/BRTPanelLayout.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"

namespace {

bool Overlap(const plat::Rect& a, const plat::Rect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

class BRTPanelLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        saved = {Form1->MainWidth, Form1->MainHeight};
        savedChannels = RAD.BRT_Channel_Count;
    }
    void TearDown() override {
        RAD.BRT_Channel_Count = savedChannels;
        Form1->Layout_Panels(saved[0], saved[1]);
    }
    std::array<int, 2> saved{};
    int savedChannels = 0;
};

// The design's own numbers at the scale 1 with seven channels: rows 58 pixels apart, a bottom
// panel 28 pixels higher for the time axis, the strip two pixels under it.
TEST_F(BRTPanelLayout, SevenChannelsAtTheDesignScaleMatchTheDesign) {
    const BRT_Panel_Layout g = Compute_BRT_Panel_Layout(7, 1.0f, 1.0f);
    const int tops[] = {24, 82, 140, 198, 256, 314, 372};
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(g.Shown[static_cast<std::size_t>(k)]);
        EXPECT_EQ(g.Chart[static_cast<std::size_t>(k)].Top, tops[k]);
        EXPECT_EQ(g.Chart[static_cast<std::size_t>(k)].Left, 43);
        EXPECT_EQ(g.Chart[static_cast<std::size_t>(k)].Width, 860);
        if (k > 0) {
            EXPECT_EQ(g.Separator[static_cast<std::size_t>(k)].Top, tops[k] - 1);
        }
    }
    EXPECT_EQ(g.Chart[5].Height, 57);
    EXPECT_EQ(g.Chart[6].Height, 85);
    EXPECT_EQ(g.ValueTop[6], 390);
    EXPECT_EQ(g.Strip.Left, 93);
    EXPECT_EQ(g.Strip.Top, 459);
    EXPECT_EQ(g.Strip.Width, 810);
    EXPECT_EQ(g.Strip.Height, 17);
    EXPECT_EQ(g.UpButtonTop, 426);
    EXPECT_EQ(g.DownButtonTop, 448);
}

// A single channel, a partial column and no channel at all.
TEST_F(BRTPanelLayout, TheLastChannelTakesTheBottomPanelOfItsColumn) {
    const BRT_Panel_Layout one = Compute_BRT_Panel_Layout(1, 1.0f, 1.0f);
    EXPECT_EQ(one.ChannelPanel[0], 6);
    EXPECT_EQ(one.Chart[6].Height, 433);
    EXPECT_EQ(one.CursorTop[6], 24 + 6);
    EXPECT_EQ(one.ValueTop[6], 24 + 32);
    EXPECT_TRUE(one.FirstPanelMirrorsBottom);
    EXPECT_FALSE(one.Shown[0]);
    EXPECT_EQ(one.Chart[0].Height, 433);

    // Eight channels: column A full, the eighth channel in B7 moved up to the top row.
    const BRT_Panel_Layout eight = Compute_BRT_Panel_Layout(8, 1.0f, 1.0f);
    EXPECT_EQ(eight.PanelColumns, 2);
    EXPECT_EQ(eight.ChannelPanel[7], 13);
    EXPECT_TRUE(eight.Shown[13]);
    EXPECT_FALSE(eight.Shown[7]);
    EXPECT_EQ(eight.Chart[13].Top, 24);
    EXPECT_EQ(eight.Chart[13].Left, 497);
    EXPECT_EQ(eight.ValueTop[13], 24 + 17);

    // Fifteen channels: four-column geometry, C7 moved to the top row, three columns in use.
    const BRT_Panel_Layout fifteen = Compute_BRT_Panel_Layout(15, 1.0f, 1.0f);
    EXPECT_EQ(fifteen.PanelColumns, 3);
    EXPECT_EQ(fifteen.ChannelPanel[14], 20);
    EXPECT_EQ(fifteen.Chart[20].Top, 24);
    EXPECT_EQ(fifteen.Chart[20].Width, 180);

    const BRT_Panel_Layout none = Compute_BRT_Panel_Layout(0, 1.0f, 1.0f);
    for (bool shown : none.Shown) EXPECT_FALSE(shown);
    EXPECT_EQ(none.Strip.Width, 0);
}

// For every channel count of the instrument models and two window sizes: each channel has a
// panel of its own, the panels lie inside their box above the cursor bar without overlapping
// each other or the read-outs, every shown chart's hidden image and drawing surface have its
// size, and the strip lies under the first column with the page buttons beside it.
TEST_F(BRTPanelLayout, PanelsStayInsideTheirBoxWithoutOverlapping) {
    const std::array<std::array<int, 2>, 2> windows{{{1600, 1200}, {1100, 800}}};
    for (const auto& window : windows) {
        Form1->Layout_Panels(window[0], window[1]);
        for (int n : {1, 7, 8, 14, 22, 28}) {
            SCOPED_TRACE(testing::Message() << window[0] << "x" << window[1] << " with " << n);
            RAD.BRT_Channel_Count = n;
            BRTChart.layout_panels(0);
            TForm1& f = *Form1;
            const BRT_Panel_Layout g = Compute_BRT_Panel_Layout(n, BRTChart.ScaleX, BRTChart.ScaleY);
            std::set<int> panels;
            for (int c = 0; c < n; ++c) panels.insert(g.ChannelPanel[static_cast<std::size_t>(c)]);
            ASSERT_EQ(static_cast<int>(panels.size()), n);

            std::vector<plat::Rect> taken;
            int shown = 0;
            for (int k = 0; k < BRT_Panel_Layout::Panels; ++k) {
                const auto i = static_cast<std::size_t>(k);
                const plat::PaintBox& pb = *f.BRTChannelPB[i];
                EXPECT_EQ(pb.Visible(), panels.count(k) == 1) << k;
                EXPECT_EQ(f.BRTChannelValue[i]->Visible(), pb.Visible());
                if (!pb.Visible()) continue;
                ++shown;
                const plat::Rect r = pb.BoundsRect();
                EXPECT_GT(r.Right - r.Left, 50);
                EXPECT_GT(r.Bottom - r.Top, 20);
                EXPECT_GE(r.Left, 0);
                EXPECT_GT(r.Top, 12);  // under the group's caption
                EXPECT_LE(r.Right, f.TiSeGB.Width());
                EXPECT_LT(r.Bottom, f.TiSeCurPar.Top());
                EXPECT_EQ(f.BRTChannelHidden[i]->Picture()->Width(), pb.Width());
                EXPECT_EQ(f.BRTChannelHidden[i]->Picture()->Height(), pb.Height());
                EXPECT_EQ(f.ChannelBitmaps.Get(ChannelSurfaces::FirstBRT + k)->Width(), pb.Width());
                taken.push_back(r);
                taken.push_back(f.BRTChannelValue[i]->BoundsRect());
                taken.push_back(f.BRTChannelCursor[i]->BoundsRect());
            }
            EXPECT_EQ(shown, n);
            const plat::Rect strip = f.BRTRFPB.BoundsRect();
            EXPECT_TRUE(f.BRTRFPB.Visible());
            EXPECT_LT(strip.Bottom, f.TiSeCurPar.Top());
            EXPECT_EQ(f.BRTRFHidden.Picture()->Width(), f.BRTRFPB.Width());
            taken.push_back(strip);
            taken.push_back(f.UpBut.BoundsRect());
            taken.push_back(f.DownBut.BoundsRect());
            for (std::size_t a = 0; a < taken.size(); ++a)
                for (std::size_t b = a + 1; b < taken.size(); ++b)
                    EXPECT_FALSE(Overlap(taken[a], taken[b])) << a << " and " << b;
        }
    }
}

}  // namespace
