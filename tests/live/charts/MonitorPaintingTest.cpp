// The monitor charts' paint handlers: a plain copy of the hidden image at the paint box's own
// size, never drawn while the image's canvas lock is held.
#include <gtest/gtest.h>

#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

void Fill(plat::Image& image, int width, int height, plat::Color colour) {
    image.Picture()->SetSize(width, height);
    image.Picture()->Image().Fill(colour);
}

class MonitorPainting : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        pb = Form1->BRTChannelPB[3].get();
        hidden = Form1->BRTChannelHidden[3].get();
        savedBounds = pb->BoundsRect();
        savedMode = Profiles24Win.HumidityMode;
        pb->SetBounds(0, 0, 40, 30);
        Fill(*hidden, 40, 30, plat::colors::Red);
        pb->PaintNow();
    }
    void TearDown() override {
        pb->SetBounds(savedBounds.Left, savedBounds.Top, savedBounds.Right - savedBounds.Left,
                      savedBounds.Bottom - savedBounds.Top);
        Profiles24Win.HumidityMode = savedMode;
    }
    plat::PaintBox* pb = nullptr;
    plat::Image* hidden = nullptr;
    plat::Rect savedBounds{};
    int savedMode = 0;
};

TEST_F(MonitorPainting, APaintCopiesTheHiddenImageAtTheBoxSize) {
    EXPECT_EQ(pb->Backing().Pixel(0, 0), plat::colors::Red);
    EXPECT_EQ(pb->Backing().Pixel(39, 29), plat::colors::Red);
    // After a resize of box and bitmap together the next paint copies the new full size.
    pb->SetBounds(0, 0, 60, 50);
    Fill(*hidden, 60, 50, plat::colors::Blue);
    pb->PaintNow();
    EXPECT_EQ(pb->Backing().Width(), 60);
    EXPECT_EQ(pb->Backing().Pixel(59, 49), plat::colors::Blue);
}

TEST_F(MonitorPainting, APaintWhileTheCanvasIsLockedDrawsNothingAndLeavesTheLock) {
    plat::Canvas& canvas = hidden->Canvas();
    plat::Canvas& other = Form1->BRTChannelHidden[4]->Canvas();
    ASSERT_TRUE(canvas.TryLock());
    hidden->Picture()->Image().Fill(plat::colors::Green);  // a half-drawn chart
    pb->PaintNow();
    EXPECT_EQ(pb->Backing().Pixel(10, 10), plat::colors::Red);  // the former picture stays
    EXPECT_TRUE(canvas.Locked());
    EXPECT_FALSE(other.Locked());
    canvas.Unlock();
    // The writer's refresh after releasing the lock shows the finished chart.
    pb->PaintNow();
    EXPECT_EQ(pb->Backing().Pixel(10, 10), plat::colors::Green);
    EXPECT_FALSE(canvas.Locked());
}

TEST_F(MonitorPainting, TheHumidityPanelShowsTheImageOfItsMode) {
    TForm1& f = *Form1;
    f.AHPB.SetBounds(0, 0, 20, 20);
    Fill(f.AHHidden, 20, 20, plat::colors::Yellow);
    Fill(f.RHHidden, 20, 20, plat::colors::Aqua);
    // The panel starts with relative humidity.
    for (int mode : {Profiles24().HumidityMode, 0, 7}) {
        Profiles24Win.HumidityMode = mode;
        f.AHPB.PaintNow();
        EXPECT_EQ(f.AHPB.Backing().Pixel(5, 5), mode == 0 ? plat::colors::Yellow : plat::colors::Aqua)
            << mode;
    }
    EXPECT_EQ(f.AHHidden.Picture()->Image().Pixel(5, 5), plat::colors::Yellow);  // the other image kept
}

}  // namespace
