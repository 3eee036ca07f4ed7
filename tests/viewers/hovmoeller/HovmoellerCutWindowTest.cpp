// The "Hovmoeller Cuts" window as a person reads it: the value axis's title stands above the
// frame, so that nothing but the cut line is drawn inside the frame; a time series names the date
// of its ticks under their times.
#include <gtest/gtest.h>

#include <vector>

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

// The rows of the picture under the frame, from the frame's bottom line down, of a time series
// of three hours that starts at start.
std::vector<std::vector<plat::Color>> Time_Axis_Rows(THvDiag& w, double start) {
    THvDiag::Cut_Request r;
    r.Time_Axis = true;
    for (int k = 0; k <= 18; ++k) {
        r.X.push_back(start + 600.0 * k);
        r.Y.push_back(15 + k % 3);
    }
    r.Axis_Title = "Time";
    w.show_Cut(r);
    w.CutPB.PaintNow();
    const plat::Image32& img = w.CutPB.Backing();
    int bottom = img.Height() - 1;
    while (bottom > 0 && img.Pixel(img.Width() / 2, bottom) != plat::colors::Black) --bottom;
    std::vector<std::vector<plat::Color>> rows;
    for (int y = bottom + 1; y < img.Height(); ++y) {
        rows.emplace_back();
        for (int x = 0; x < img.Width(); ++x) rows.back().push_back(img.Pixel(x, y));
    }
    return rows;
}

// The same hours of two days: the times read alike, the dates under them differ.
TEST(HovmoellerCutWindowTest, ATimeSeriesShowsTheDateUnderEachTime) {
    testsupport::EnsureProgramWindows();
    THvDiag w;
    constexpr double Day = 86400, Noon = 820000000 - 820000000 % 86400 + 43200;
    const std::vector<std::vector<plat::Color>> first = Time_Axis_Rows(w, Noon),
                                                later = Time_Axis_Rows(w, Noon + 3 * Day);
    ASSERT_EQ(first.size(), later.size());
    ASSERT_GE(first.size(), 28u);
    // The time row lies just under the frame, the date row below it.
    const std::vector<std::vector<plat::Color>> times_first(first.begin() + 4, first.begin() + 15),
        times_later(later.begin() + 4, later.begin() + 15), dates_first(first.begin() + 16, first.end()),
        dates_later(later.begin() + 16, later.end());
    EXPECT_TRUE(times_first == times_later);
    EXPECT_TRUE(dates_first != dates_later);
}

}  // namespace
