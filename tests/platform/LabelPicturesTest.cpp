// A label that keeps the pictures of its looks (a warning blinking by swapping its colours)
// shows, pixel for pixel, what a label that paints its text anew shows: through every blink and
// after its text, font, size or colours change.
#include <gtest/gtest.h>

#include <string>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Snapshot.h"

namespace {

struct BlinkWindow {
    plat::Form form;
    plat::Label kept{&form};   // keeps its pictures
    plat::Label plain{&form};  // paints anew
    plat::Font font;
    bool together = false;  // the kept label blinks with one change of font colour and colour

    explicit BlinkWindow(bool oneChange = false) : together(oneChange) {
        form.SetBounds(0, 0, 440, 120);
        font.Name = "Arial";
        font.Height = -19;
        for (plat::Label* l : {&kept, &plain}) {
            l->SetAutoSize(false);
            l->SetAlignment(plat::Alignment::Center);
        }
        kept.KeepPictures();
        Place(397);
        Set_Text("Disk full: no sample stored");
        Blink(true);
        form.Show();
        Settle();
    }

    void Place(int width) {
        kept.SetBounds(9, 10, width, 33);
        plain.SetBounds(9, 60, width, 33);
    }

    void Set_Text(const std::string& text) {
        kept.SetCaption(text);
        plain.SetCaption(text);
    }

    void Blink(bool plainColours) {
        font.Color = plainColours ? plat::colors::Yellow : plat::colors::Red;
        Set_Looks(plainColours ? plat::colors::Red : plat::colors::Yellow);
    }

    void Set_Looks(plat::Color background) {
        for (plat::Label* l : {&kept, &plain}) {
            if (together && l == &kept) {
                l->SetFontAndColor(font, background);
            } else {
                l->SetFont(font);
                l->SetColor(background);
            }
        }
        Settle();
        EXPECT_EQ(kept.GetColor(), plain.GetColor());
        EXPECT_TRUE(kept.GetFont() == plain.GetFont());
    }

    static void Settle() {
        for (int i = 0; i < 3; ++i) plat::Application::Instance().ProcessMessages();
    }

    void Expect_Same_On_Screen(const std::string& when) {
        plat::Bitmap a, b;
        ASSERT_TRUE(plat::GrabScreenToBitmap(kept, a)) << when;
        ASSERT_TRUE(plat::GrabScreenToBitmap(plain, b)) << when;
        ASSERT_EQ(a.Width(), b.Width()) << when;
        ASSERT_EQ(a.Height(), b.Height()) << when;
        int text = 0;  // the text shows at all, in the font colour
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) {
                ASSERT_EQ(a.Image().Pixel(x, y), b.Image().Pixel(x, y)) << when << " " << x << "," << y;
                text += a.Image().Pixel(x, y) == font.Color;
            }
        EXPECT_GT(text, 20) << when;
    }
};

TEST(LabelPictures, EveryBlinkLooksAsTheLabelPaintedAnew) {
    BlinkWindow w;
    for (int blink = 0; blink < 6; ++blink) {
        w.Blink(blink % 2 == 1);
        w.Expect_Same_On_Screen("blink " + std::to_string(blink));
    }
}

TEST(LabelPictures, ANewTextFontOrSizeShowsAtOnce) {
    BlinkWindow w;
    w.Blink(false);
    w.Blink(true);  // both looks kept
    w.Set_Text("Instrument alarm: receiver 1 temperature");
    w.Settle();
    w.Expect_Same_On_Screen("new text");
    w.Blink(false);
    w.Expect_Same_On_Screen("new text, blinked");
    w.font.SetBold(true);
    w.Blink(true);
    w.Expect_Same_On_Screen("bold");
    w.Place(420);
    w.Settle();
    w.Expect_Same_On_Screen("wider");
    w.Blink(false);
    w.Blink(true);
    w.Expect_Same_On_Screen("wider, blinked");
    // Another colour pair than the two kept.
    w.font.Color = plat::colors::White;
    w.Set_Looks(plat::colors::Blue);
    w.Expect_Same_On_Screen("white on blue");
}

// The warning blinks by setting its font colour and its colour in one change: it looks as a
// label given them one after the other, through blinks, a new face and other colours.
TEST(LabelPictures, FontAndColourSetTogetherLookAsSetOneAfterTheOther) {
    BlinkWindow w(true);
    for (int blink = 0; blink < 4; ++blink) {
        w.Blink(blink % 2 == 1);
        w.Expect_Same_On_Screen("blink " + std::to_string(blink));
    }
    w.Blink(true);  // the same looks again: nothing changes
    w.Expect_Same_On_Screen("again");
    w.font.SetBold(true);  // a new face is fitted as a font change
    w.Blink(false);
    w.Expect_Same_On_Screen("bold");
    w.Blink(true);
    w.Expect_Same_On_Screen("bold, blinked");
    w.font.Color = plat::colors::White;
    w.Set_Looks(plat::colors::Blue);
    w.Expect_Same_On_Screen("white on blue");
    w.kept.SetEnabled(false);  // a disabled label keeps its disabled text colour
    w.plain.SetEnabled(false);
    w.font.Color = plat::colors::Yellow;
    w.Set_Looks(plat::colors::Red);
    w.Settle();
    plat::Bitmap a, b;
    ASSERT_TRUE(plat::GrabScreenToBitmap(w.kept, a));
    ASSERT_TRUE(plat::GrabScreenToBitmap(w.plain, b));
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            ASSERT_EQ(a.Image().Pixel(x, y), b.Image().Pixel(x, y)) << x << "," << y;
}

}  // namespace
