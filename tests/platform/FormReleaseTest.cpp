// A window that frees itself when closed leaves the screen at once and is freed once the loop
// has drawn the repaints waiting then, so that freeing it holds up no window's paint.
#include <gtest/gtest.h>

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

}  // namespace
