// A list that is refilled while it is hidden in a shown window: what it reads and what it shows
// the moment it is shown are the last text it was given, as if it had been shown all along.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Snapshot.h"

namespace {

struct ListWindow {
    plat::Form form;
    plat::Memo shown{&form};   // filled while on the screen
    plat::Memo hidden{&form};  // filled while hidden, then shown

    ListWindow() {
        form.SetBounds(0, 0, 320, 200);
        shown.SetBounds(10, 10, 140, 120);
        hidden.SetBounds(160, 10, 140, 120);
        // Read-only as the lists are: no text cursor in the one that has the focus.
        shown.SetReadOnly(true);
        hidden.SetReadOnly(true);
        hidden.Hide();
        form.Show();
        plat::Application::Instance().ProcessMessages();
    }

    static plat::Image32 Shot(const plat::Control& c) {
        plat::Application::Instance().ProcessMessages();
        plat::Bitmap shot;
        EXPECT_TRUE(plat::GrabToBitmap(c, shot));
        return shot.Image();
    }
};

bool Same_Pixels(const plat::Image32& x, const plat::Image32& y) {
    if (x.Width() != y.Width() || x.Height() != y.Height()) return false;
    for (int row = 0; row < x.Height(); ++row)
        for (int col = 0; col < x.Width(); ++col)
            if (x.Pixel(col, row) != y.Pixel(col, row)) return false;
    return true;
}

TEST(HiddenMemo, ShowsTheLastTextItWasGivenTheMomentItIsShown) {
    ListWindow w;
    const plat::Image32 empty = ListWindow::Shot(w.shown);
    const std::string last = " 22.240 GHz:  31.25 K\n 23.040 GHz:  30.10 K";
    for (const std::string& text : {std::string(" 22.240 GHz:  99.99 K"), last}) {
        w.hidden.SetText(text);
        EXPECT_EQ(w.hidden.Text(), text);
    }
    EXPECT_EQ(w.hidden.Lines(), (std::vector<std::string>{" 22.240 GHz:  31.25 K", " 23.040 GHz:  30.10 K"}));
    EXPECT_EQ(w.hidden.LineCount(), 2);

    w.shown.SetText(last);
    w.hidden.Show();
    const plat::Image32 shown = ListWindow::Shot(w.shown);
    EXPECT_FALSE(Same_Pixels(shown, empty));
    EXPECT_TRUE(Same_Pixels(ListWindow::Shot(w.hidden), shown));
    EXPECT_EQ(w.hidden.Text(), last);
}

TEST(HiddenMemo, LinesAddedOrClearedWhileHiddenFollowTheTextSetBefore) {
    ListWindow w;
    w.hidden.SetText("first");
    w.hidden.AddLine("second");
    EXPECT_EQ(w.hidden.Lines(), (std::vector<std::string>{"first", "second"}));

    w.hidden.SetText("dropped");
    w.hidden.Clear();
    w.hidden.Show();
    plat::Application::Instance().ProcessMessages();
    EXPECT_EQ(w.hidden.Text(), "");
}

TEST(HiddenMemo, AMemoWhoseChangesAreFollowedReportsEachTextAtOnce) {
    ListWindow w;
    std::vector<std::string> seen;
    w.hidden.OnChange = [&] { seen.push_back(w.hidden.Text()); };
    w.hidden.SetText("edited");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "edited");
}

// A list written from a source only when someone looks: refilled while hidden, its source is
// never asked; shown or read, it shows the newest source's text.
TEST(HiddenMemo, WritesTheNewestTextSourceOnlyWhenShownOrRead) {
    ListWindow w;
    int written = 0;
    for (const char* text : {" 22.240 GHz:  99.99 K", " 22.240 GHz:  31.25 K"})
        w.hidden.SetTextSource([&written, line = std::string(text)] {
            ++written;
            return line;
        });
    EXPECT_EQ(written, 0);
    EXPECT_EQ(w.hidden.Text(), " 22.240 GHz:  31.25 K");
    EXPECT_EQ(written, 1);
    w.shown.SetTextSource([] { return std::string(" 22.240 GHz:  31.25 K"); });
    w.hidden.Show();
    EXPECT_EQ(written, 2);
    EXPECT_TRUE(Same_Pixels(ListWindow::Shot(w.hidden), ListWindow::Shot(w.shown)));
    // Shown, the list takes each source at once.
    w.hidden.SetTextSource([&written] {
        ++written;
        return std::string("x");
    });
    EXPECT_EQ(written, 3);
    EXPECT_EQ(w.hidden.Text(), "x");
    EXPECT_EQ(written, 3);
}

}  // namespace
