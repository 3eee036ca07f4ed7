// The colours of panels as a person sees them: a lamp (a panel with nothing on it) shows each
// colour it is switched to, on the screen the one it was left at, and a panel with controls on it
// still gives them its colour; a lamp with nothing to paint leaves no timer running.
#include <gtest/gtest.h>

#include <thread>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Snapshot.h"
#include "platform/Sync.h"

namespace {

struct LampWindow {
    plat::Form form;
    plat::Panel lamp{&form};
    plat::Panel frame{&form};
    plat::Label inside{&frame, " "};

    LampWindow() {
        form.SetBounds(0, 0, 200, 100);
        lamp.SetBounds(10, 10, 8, 8);
        frame.SetBounds(40, 10, 100, 60);
        inside.SetBounds(10, 10, 40, 20);
        inside.SetAutoSize(false);
        inside.SetTransparent(false);
        form.Show();
    }

    // What the screen shows of the lamp's middle, once it shows want (or the last colour seen
    // when it never came within a time only a fault takes).
    plat::Color On_Screen_Becomes(plat::Color want) {
        plat::Color seen = plat::colors::None;
        for (int i = 0; i < 500 && seen != want; ++i) {
            plat::Application::Instance().ProcessMessages();
            plat::Bitmap shot;
            if (plat::GrabScreenToBitmap(lamp, shot)) seen = shot.Image().Pixel(4, 4);
            if (seen != want) plat::Sleep(10);
        }
        return seen;
    }

    plat::Color At(const plat::Control& c, int x, int y) {
        plat::Application::Instance().ProcessMessages();
        plat::Bitmap shot;
        EXPECT_TRUE(plat::GrabToBitmap(c, shot));
        return shot.Image().Pixel(x, y);
    }
};

TEST(PanelColour, ALampShowsEachColourItIsSwitchedTo) {
    LampWindow w;
    for (const plat::Color c :
         {plat::colors::Red, plat::colors::Black, plat::colors::Red, plat::colors::Lime}) {
        w.lamp.SetColor(c);
        EXPECT_EQ(w.At(w.lamp, 4, 4), c);
        // The bevel is drawn over the colour as before.
        EXPECT_EQ(w.At(w.lamp, 0, 0), plat::colors::White);
    }
}

// A request lamp turns red and back within a frame: what reaches the screen is always the colour
// it was left at, also when it went back to the painted colour and then away again before the
// frame was due.
TEST(PanelColour, ALampSwitchedWithinAFrameShowsTheColourItWasLeftAtOnTheScreen) {
    LampWindow w;
    w.lamp.SetColor(plat::colors::Black);
    ASSERT_EQ(w.On_Screen_Becomes(plat::colors::Black), plat::colors::Black);
    w.lamp.SetColor(plat::colors::Red);
    w.lamp.SetColor(plat::colors::Black);
    w.lamp.SetColor(plat::colors::Red);
    EXPECT_EQ(w.On_Screen_Becomes(plat::colors::Red), plat::colors::Red);
    w.lamp.SetColor(plat::colors::Black);
    EXPECT_EQ(w.On_Screen_Becomes(plat::colors::Black), plat::colors::Black);
    w.lamp.SetColor(plat::colors::Red);
    plat::Application::Instance().ProcessMessages();
    w.lamp.SetColor(plat::colors::Black);
    w.lamp.SetColor(plat::colors::Lime);
    EXPECT_EQ(w.On_Screen_Becomes(plat::colors::Lime), plat::colors::Lime);
}

// A lamp that is back at the colour on the screen before its frame is due has nothing to paint:
// no timer is left to wake the program for it. One that keeps its new colour has its frame due
// and shows the colour; once painted, nothing is left running either.
TEST(PanelColour, ALampBackAtItsColourBeforeItsFrameLeavesNothingToWakeForIt) {
    LampWindow w;
    plat::Application& app = plat::Application::Instance();
    const int idle = app.Control_Timers_Running();
    w.lamp.SetColor(plat::colors::Black);
    ASSERT_EQ(w.On_Screen_Becomes(plat::colors::Black), plat::colors::Black);
    ASSERT_TRUE(app.ProcessUntil([&] { return app.Control_Timers_Running() == idle; }, 5000));
    w.lamp.SetColor(plat::colors::Red);
    EXPECT_EQ(app.Control_Timers_Running(), idle + 1);
    w.lamp.SetColor(plat::colors::Black);
    EXPECT_EQ(app.Control_Timers_Running(), idle);
    EXPECT_EQ(w.On_Screen_Becomes(plat::colors::Black), plat::colors::Black);
    w.lamp.SetColor(plat::colors::Red);
    EXPECT_EQ(w.On_Screen_Becomes(plat::colors::Red), plat::colors::Red);
    EXPECT_TRUE(app.ProcessUntil([&] { return app.Control_Timers_Running() == idle; }, 5000));
}

// The acquisition threads switch lamps too: the frame is still timed on the main thread, and the
// lamp shows the colour it was left at.
TEST(PanelColour, ALampSwitchedOnAnotherThreadShowsTheColourItWasLeftAt) {
    LampWindow w;
    plat::Application& app = plat::Application::Instance();
    const int idle = app.Control_Timers_Running();
    w.lamp.SetColor(plat::colors::Black);
    ASSERT_EQ(w.On_Screen_Becomes(plat::colors::Black), plat::colors::Black);
    std::thread([&] { w.lamp.SetColor(plat::colors::Red); }).join();
    EXPECT_EQ(w.On_Screen_Becomes(plat::colors::Red), plat::colors::Red);
    std::thread([&] {
        w.lamp.SetColor(plat::colors::Black);
        w.lamp.SetColor(plat::colors::Lime);
    }).join();
    EXPECT_EQ(w.On_Screen_Becomes(plat::colors::Lime), plat::colors::Lime);
    EXPECT_TRUE(app.ProcessUntil([&] { return app.Control_Timers_Running() == idle; }, 5000));
}

TEST(PanelColour, APanelWithControlsOnItGivesThemItsColour) {
    LampWindow w;
    w.frame.SetColor(plat::colors::Yellow);
    EXPECT_EQ(w.At(w.frame, 5, 40), plat::colors::Yellow);
    // The label fills its background with the colour it inherits from the panel.
    EXPECT_EQ(w.At(w.frame, 30, 15), plat::colors::Yellow);
    w.frame.SetColor(plat::colors::Aqua);
    EXPECT_EQ(w.At(w.frame, 30, 15), plat::colors::Aqua);
}

}  // namespace
