// A window that frees itself when closed leaves the screen at once and is freed once the loop
// has drawn the repaints waiting then, so that freeing it holds up no window's paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <new>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace {

struct Freed_When_Closed : plat::Form {
    explicit Freed_When_Closed(bool& freed) : freed_(freed) {
        OnClose = [](plat::CloseAction& action) { action = plat::CloseAction::Free; };
    }
    ~Freed_When_Closed() override { freed_ = true; }

  private:
    bool& freed_;
};

TEST(FormRelease, AWindowClosedForGoodIsFreedAfterTheRepaintsWaitingThen) {
    plat::Application& app = plat::Application::Instance();
    plat::Form main;
    main.SetBounds(0, 0, 200, 120);
    plat::PaintBox box(&main);
    box.SetBounds(0, 0, 100, 100);
    bool freed = false, paintedBeforeFreed = false;
    int paints = 0;
    box.OnPaint = [&] {
        ++paints;
        if (!freed) paintedBeforeFreed = true;
    };
    main.ShowForm();
    ASSERT_TRUE(app.ProcessUntil([&] { return paints > 0; }, 5000));

    auto* closing = new Freed_When_Closed(freed);
    app.Own(closing);
    closing->SetBounds(0, 0, 80, 60);
    closing->ShowForm();
    app.ProcessMessages();
    paintedBeforeFreed = false;
    box.Invalidate();
    closing->Close();
    EXPECT_FALSE(closing->Visible());  // gone from the screen at once
    EXPECT_FALSE(freed);
    ASSERT_TRUE(app.ProcessUntil([&] { return freed; }, 5000));
    EXPECT_TRUE(paintedBeforeFreed);
    main.Hide();
}

// A window closed for good but destroyed before its release came (all windows made anew, as a
// fresh start does) leaves no release behind: the window made next at the same address is not
// freed in its place.
TEST(FormRelease, AReleaseWaitingForAWindowDestroyedMeanwhileFreesNoOtherWindow) {
    plat::Application& app = plat::Application::Instance();
    // One store for both windows, so that the second is where the first was.
    alignas(Freed_When_Closed) unsigned char store[sizeof(Freed_When_Closed)];
    bool firstFreed = false, secondFreed = false;
    auto* first = new (store) Freed_When_Closed(firstFreed);
    app.Own(first);
    first->Close();
    first->~Freed_When_Closed();
    ASSERT_TRUE(firstFreed);
    const auto owned = [&app](const plat::Form* f) {
        return std::find(app.Forms().begin(), app.Forms().end(), f) != app.Forms().end();
    };
    EXPECT_FALSE(owned(first));
    auto* second = new (store) Freed_When_Closed(secondFreed);
    app.Own(second);
    app.ProcessUntil([] { return false; }, 50);
    EXPECT_FALSE(secondFreed);
    EXPECT_TRUE(owned(second));
    second->~Freed_When_Closed();
    EXPECT_FALSE(owned(second));
}

}  // namespace
