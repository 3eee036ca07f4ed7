// Read-out panels on a group box that keep what the group box paints under them: on the screen
// they look, pixel for pixel, as panels that let the group box paint under each new text, also
// after the group box changed its colour, the panel moved, and the page was hidden and shown.
#include <gtest/gtest.h>

#include <string>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Snapshot.h"

namespace {

struct ReadoutWindow {
    plat::Form form;
    plat::GroupBox page{&form, "Brightness Temperatures"};
    plat::Panel kept{&page};   // keeps its backdrop
    plat::Panel plain{&page};  // lets the group box paint under it

    ReadoutWindow() {
        form.SetBounds(0, 0, 260, 140);
        page.SetBounds(8, 8, 240, 120);
        kept.KeepBackdrop();
        Place(30);
        form.Show();
        Settle();
    }

    void Place(int top) {
        kept.SetBounds(6, top, 40, 16);
        plain.SetBounds(120, top, 40, 16);
    }

    void Show_Value(const std::string& text) {
        kept.SetCaption(text);
        plain.SetCaption(text);
        Settle();
    }

    static void Settle() {
        for (int i = 0; i < 3; ++i) plat::Application::Instance().ProcessMessages();
    }

    void Expect_Same_On_Screen(const char* when) {
        plat::Bitmap a, b;
        ASSERT_TRUE(plat::GrabScreenToBitmap(kept, a)) << when;
        ASSERT_TRUE(plat::GrabScreenToBitmap(plain, b)) << when;
        ASSERT_EQ(a.Width(), b.Width()) << when;
        bool text = false;  // the value shows at all
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) {
                ASSERT_EQ(a.Image().Pixel(x, y), b.Image().Pixel(x, y)) << when << " " << x << "," << y;
                text = text || a.Image().Pixel(x, y) == plat::colors::Black;
            }
        EXPECT_TRUE(text) << when;
    }
};

TEST(PanelBackdrop, ANewValueLooksAsOnePaintedOverTheGroupBox) {
    ReadoutWindow w;
    for (const char* value : {"271.25", "271.35", "  8.00", "271.45"}) {
        w.Show_Value(value);
        w.Expect_Same_On_Screen(value);
    }
}

TEST(PanelBackdrop, WhatChangesUnderThePanelShowsWithTheNextValue) {
    ReadoutWindow w;
    w.Show_Value("271.25");
    w.page.SetColor(plat::colors::Yellow);
    w.Settle();
    w.Expect_Same_On_Screen("group box recoloured");
    w.Show_Value("271.35");
    w.Expect_Same_On_Screen("a value after the colour");
    w.Place(60);
    w.Settle();
    w.Show_Value("271.45");
    w.Expect_Same_On_Screen("moved");
    w.page.Hide();
    w.Settle();
    w.page.SetColor(plat::colors::Aqua);
    w.page.Show();
    w.Settle();
    w.Show_Value("271.55");
    w.Expect_Same_On_Screen("recoloured while hidden");
}

// The bevel is drawn into the kept backdrop once: switched off and on again, the panel still
// looks as one that draws its bevel with every paint.
TEST(PanelBackdrop, TheBevelFollowsItsSwitch) {
    ReadoutWindow w;
    w.Show_Value("271.25");
    w.Expect_Same_On_Screen("raised");
    w.kept.SetBevel(false);
    w.plain.SetBevel(false);
    w.Show_Value("271.35");
    w.Expect_Same_On_Screen("flat");
    w.kept.SetBevel(true);
    w.plain.SetBevel(true);
    w.Settle();
    w.Expect_Same_On_Screen("raised again, same value");
    w.Show_Value("271.45");
    w.Expect_Same_On_Screen("raised again");
}

}  // namespace
