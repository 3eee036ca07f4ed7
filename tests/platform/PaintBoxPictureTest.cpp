// A paint box that shows a picture: on the screen it draws the picture straight, and what the
// screen then shows is what a copy through the box's own image would have shown; drawing after
// the picture, paints in code and grabs still go through the box's image.
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Snapshot.h"

namespace {

struct PictureWindow {
    plat::Form form;
    plat::PaintBox box{&form};
    plat::BitmapPtr picture = std::make_shared<plat::Bitmap>(60, 40);
    bool markAfter = false;

    PictureWindow() {
        form.SetBounds(0, 0, 200, 120);
        box.SetBounds(20, 10, 50, 30);
        // A picture larger than the box, with a pattern that shows any shift or cut.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                picture->Image().SetPixel(x, y,
                                          static_cast<plat::Color>((x * 4) | ((y * 6) << 8) | 0x400000));
        box.OnPaint = [this] {
            box.Show_Picture(picture, {5, 3, 55, 33});
            if (markAfter) {
                box.Canvas().Brush.Color = plat::colors::Red;
                box.Canvas().FillRect({0, 0, 2, 2});
            }
        };
        form.Show();
        Settle();
    }

    void Settle() {
        for (int i = 0; i < 3; ++i) plat::Application::Instance().ProcessMessages();
    }

    plat::Color Expected(int x, int y) const { return picture->Image().Pixel(x + 5, y + 3); }

    void Expect_Screen_Shows_Picture() {
        plat::Bitmap screen;
        ASSERT_TRUE(plat::GrabScreenToBitmap(box, screen));
        ASSERT_EQ(screen.Width(), 50);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 50; ++x)
                ASSERT_EQ(screen.Image().Pixel(x, y), Expected(x, y)) << x << "," << y;
    }
};

TEST(PaintBoxPicture, TheScreenShowsThePictureAreaPixelForPixel) {
    PictureWindow w;
    w.Expect_Screen_Shows_Picture();
    // A grab paints through the box's own image: the same pixels.
    plat::Bitmap grab;
    ASSERT_TRUE(plat::GrabToBitmap(w.box, grab));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(grab.Image().Pixel(x, y), w.Expected(x, y));
}

TEST(PaintBoxPicture, ARepaintShowsTheChangedPicture) {
    PictureWindow w;
    w.picture->Image().Fill(plat::colors::Blue);
    w.box.Invalidate();
    w.Settle();
    w.Expect_Screen_Shows_Picture();
}

// A drawing that changed a part of the picture repaints that part alone: the screen then shows
// the whole picture, as after a repaint of the whole box, and nothing outside the part is painted.
TEST(PaintBoxPicture, ARepaintOfAPartShowsThePictureChangedThere) {
    PictureWindow w;
    // Picture coordinates: the box shows the picture from (5, 3).
    w.picture->Canvas().Brush.Color = plat::colors::Blue;
    w.picture->Canvas().FillRect({15, 13, 27, 21});
    w.box.InvalidateRect({10, 10, 22, 18});
    // A part reaching out of the box is cut to it.
    w.picture->Canvas().FillRect({50, 25, 60, 40});
    w.box.InvalidateRect({45, 22, 70, 50});
    w.Settle();
    w.Expect_Screen_Shows_Picture();
    // Outside the parts repainted, the screen keeps what it showed.
    const plat::Color before = w.Expected(0, 0);
    w.picture->Image().SetPixel(5, 3, plat::colors::Red);
    w.box.InvalidateRect({1, 1, 4, 4});
    w.Settle();
    plat::Bitmap screen;
    ASSERT_TRUE(plat::GrabScreenToBitmap(w.box, screen));
    EXPECT_EQ(screen.Image().Pixel(0, 0), before);
    w.box.InvalidateRect({0, 0, 1, 1});
    w.Settle();
    w.Expect_Screen_Shows_Picture();
}

TEST(PaintBoxPicture, ALockedPictureLeavesTheScreenAsItWas) {
    PictureWindow w;
    const plat::Color before = w.Expected(0, 0);
    ASSERT_TRUE(w.picture->Canvas().TryLock());
    w.picture->Image().Fill(plat::colors::Blue);  // the writer is half way
    w.box.Invalidate();
    w.Settle();
    plat::Bitmap screen;
    ASSERT_TRUE(plat::GrabScreenToBitmap(w.box, screen));
    EXPECT_EQ(screen.Image().Pixel(0, 0), before);
    // The writer lets go and refreshes the box.
    w.picture->Canvas().Unlock();
    w.box.Invalidate();
    w.Settle();
    w.Expect_Screen_Shows_Picture();
}

TEST(PaintBoxPicture, DrawingAfterThePictureDrawsOverIt) {
    PictureWindow w;
    w.markAfter = true;
    w.box.Invalidate();
    w.Settle();
    plat::Bitmap screen;
    ASSERT_TRUE(plat::GrabScreenToBitmap(w.box, screen));
    EXPECT_EQ(screen.Image().Pixel(1, 1), plat::colors::Red);
    EXPECT_EQ(screen.Image().Pixel(3, 3), w.Expected(3, 3));
    // The picture is free again once the paint is over.
    EXPECT_TRUE(w.picture->Canvas().TryLock());
    w.picture->Canvas().Unlock();
}

TEST(PaintBoxPicture, APaintInCodeCopiesThePictureIntoTheBox) {
    PictureWindow w;
    w.box.PaintNow();
    EXPECT_EQ(w.box.Backing().Pixel(0, 0), w.Expected(0, 0));
    EXPECT_EQ(w.box.Backing().Pixel(49, 29), w.Expected(49, 29));
}

TEST(PaintBoxPicture, APictureSmallerThanTheBoxIsCopiedOverTheBoxImage) {
    PictureWindow w;
    w.picture->SetSize(30, 20);
    w.picture->Image().Fill(plat::colors::Lime);
    w.box.Invalidate();
    w.Settle();
    plat::Bitmap screen;
    ASSERT_TRUE(plat::GrabScreenToBitmap(w.box, screen));
    EXPECT_EQ(screen.Image().Pixel(0, 0), plat::colors::Lime);
    EXPECT_EQ(screen.Image().Pixel(24, 16), plat::colors::Lime);
    EXPECT_EQ(screen.Image().Pixel(24, 16), w.box.Backing().Pixel(24, 16));
    EXPECT_EQ(screen.Image().Pixel(40, 25), w.box.Backing().Pixel(40, 25));
}

}  // namespace
