// A channel page laid out for another channel count: each control goes to its visibility once,
// and the page then shows what a layout of the page with every panel hidden first shows (the
// controls' visibility and places, and the window's picture).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/Radiometer.h"
#include "live/radiometric/BRTChart.h"
#include "live/radiometric/BRTPanelLayout.h"
#include "platform/Bitmap.h"
#include "platform/Snapshot.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"

namespace {

std::vector<plat::Control*> Controls_Of(const Channel_Page_Controls& p) {
    std::vector<plat::Control*> controls;
    for (std::size_t i = 0; i < BRT_Panel_Layout::Panels; ++i) {
        controls.push_back(p.Box[i]);
        controls.push_back(p.Cursor[i]);
        controls.push_back(p.Value[i]);
        if (p.Separator[i]) controls.push_back(p.Separator[i]);
    }
    controls.push_back(p.Strip);
    controls.push_back(p.StripLabel);
    return controls;
}

// What the page shows: each control's visibility and bounds, and the window's picture.
struct Shown {
    std::vector<std::vector<int>> controls;
    std::string picture;
};

Shown Read(const Channel_Page_Controls& p) {
    Shown s;
    for (plat::Control* c : Controls_Of(p))
        s.controls.push_back({c->Visible() ? 1 : 0, c->Left(), c->Top(), c->Width(), c->Height()});
    plat::Bitmap grab;
    EXPECT_TRUE(plat::GrabToBitmap(*Form1, grab));
    grab.EncodeBMP(s.picture);
    return s;
}

TEST(ChannelPageLayout, ALayoutForAnotherChannelCountShowsWhatALayoutOfHiddenPanelsShows) {
    testsupport::EnsureProgramWindows();
    TForm1& f = *Form1;
    f.Layout_Panels(1276, 956);
    f.MainRegister.SetActivePage(&f.TabSheet2);
    const Channel_Page_Controls page = BRT_Page_Controls(f);
    const auto layout = [](int channels) {
        return Compute_BRT_Panel_Layout(channels, BRTChart.ScaleX, BRTChart.ScaleY);
    };
    const struct { int from, to; } changes[] = {{14, 3}, {3, 14}, {8, 5}, {14, 0}, {0, 7}, {1, 14}, {22, 9}};
    for (const auto& c : changes) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " channels");
        Apply_Channel_Page_Layout(page, layout(c.from));
        Apply_Channel_Page_Layout(page, layout(c.to));
        const Shown direct = Read(page);

        Apply_Channel_Page_Layout(page, layout(c.from));
        for (plat::Control* control : Controls_Of(page)) control->Hide();
        Apply_Channel_Page_Layout(page, layout(c.to));
        const Shown hiddenFirst = Read(page);

        EXPECT_EQ(direct.controls, hiddenFirst.controls);
        EXPECT_FALSE(direct.picture.empty());
        EXPECT_TRUE(direct.picture == hiddenFirst.picture);
    }
    Apply_Channel_Page_Layout(page, layout(RAD.BRT_Channel_Count));
    f.Redraw_All_Displays();
    f.MainRegister.SetActivePage(&f.TabSheet1);
}

}  // namespace
