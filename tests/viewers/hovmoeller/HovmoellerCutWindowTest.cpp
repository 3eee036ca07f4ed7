// The "Hovmoeller Cuts" window as a person reads it: the value axis's title stands above the
// frame, so that nothing but the cut line is drawn inside the frame.
#include <gtest/gtest.h>

#include "support/ProgramWindows.h"
#include "viewers/hovmoeller/THvDiag.h"

namespace {

TEST(HovmoellerCutWindowTest, TheValueTitleStandsAboveTheFrame) {
    testsupport::EnsureProgramWindows();
    THvDiag w;
    THvDiag::Cut_Request r;
    r.X = {0, 90, 180, 270, 350};
    r.Y = {15, 20, 15, 15, 15};  // the line keeps to the lower three quarters of the frame
    r.Axis_Title = "Azimuth Angle [°]";
    r.Value_Title = "IWV [kg/m^2] of a long title";
    w.show_Cut(r);
    w.CutPB.PaintNow();
    const plat::Image32& img = w.CutPB.Backing();
    const int midX = img.Width() / 2;
    int frameTop = 0;
    while (frameTop < img.Height() && img.Pixel(midX, frameTop) != plat::colors::Black) ++frameTop;
    ASSERT_LT(frameTop, img.Height() / 2);
    // Inside the frame, just below its top and right of its left side, the paper is clear.
    int left = 0;
    while (left < midX && img.Pixel(left, frameTop + 4) != plat::colors::Black) ++left;
    for (int y = frameTop + 1; y <= frameTop + 12; ++y)
        for (int x = left + 1; x < midX; ++x)
            ASSERT_EQ(img.Pixel(x, y), plat::colors::White) << x << "," << y;
}

}  // namespace
