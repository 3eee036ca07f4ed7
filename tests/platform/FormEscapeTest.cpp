// Escape closes a window that no control of it takes the key for: pressed in a text field, it
// closes the window around it; a modal dialog returns as cancelled; a control's own key handler
// and the window's cancel button come first, and a window that refuses to close stays.
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MainThread.h"

namespace {

struct Window_With_Field : plat::Form {
    Window_With_Field() {
        SetBounds(0, 0, 240, 120);
        field.SetBounds(10, 10, 120, 24);
        button.SetBounds(10, 50, 80, 24);
    }
    plat::Edit field{this};
    plat::Button button{this, "Apply"};
};

void Pump() {
    plat::Application::Instance().ProcessUntil([] { return false; }, 20);
}

TEST(FormEscape, EscapeInATextFieldClosesTheWindowAroundIt) {
    Window_With_Field w;
    w.ShowForm();
    Pump();
    ASSERT_TRUE(w.Visible());
    w.field.SetFocus();
    w.PressKeyAtFocus(plat::keys::Escape);
    EXPECT_FALSE(w.Visible());
    // Shown again, with the focus left where it was.
    w.ShowForm();
    Pump();
    w.PressKeyAtFocus(plat::keys::Escape);
    EXPECT_FALSE(w.Visible());
}

TEST(FormEscape, AModalDialogClosedByEscapeReturnsCancel) {
    Window_With_Field w;
    plat::MainThread::Post([&w] { w.PressKeyAtFocus(plat::keys::Escape); });
    EXPECT_EQ(w.ShowModal(), plat::mr::Cancel);
    EXPECT_FALSE(w.Visible());
}

TEST(FormEscape, AKeyHandlerOrACancelButtonThatTakesEscapeComesFirst) {
    {
        Window_With_Field w;
        int seen = 0;
        w.field.OnKeyDown = [&seen](int& key, plat::ShiftState) {
            if (key != plat::keys::Escape) return;
            ++seen;
            key = 0;  // taken
        };
        w.ShowForm();
        Pump();
        w.field.SetFocus();
        w.PressKeyAtFocus(plat::keys::Escape);
        EXPECT_EQ(seen, 1);
        EXPECT_TRUE(w.Visible());
        w.Hide();
    }
    {
        Window_With_Field w;
        int clicks = 0;
        w.button.SetCancel(true);
        w.button.OnClick = [&clicks] { ++clicks; };
        w.ShowForm();
        Pump();
        w.field.SetFocus();
        w.PressKeyAtFocus(plat::keys::Escape);
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(w.Visible());  // the button's handler decides
        w.Hide();
    }
}

TEST(FormEscape, AWindowThatRefusesToCloseStaysOpen) {
    Window_With_Field w;
    w.OnCloseQuery = [](bool& canClose) { canClose = false; };
    w.ShowForm();
    Pump();
    w.PressKeyAtFocus(plat::keys::Escape);
    EXPECT_TRUE(w.Visible());
    w.OnCloseQuery = nullptr;
    w.Hide();
}

}  // namespace
