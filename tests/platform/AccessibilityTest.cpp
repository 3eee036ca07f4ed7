// What an assistive client reads of the controls: nothing is made for one while none is active,
// and once a client arrives every control, made before or after, reads its caption.
#include <gtest/gtest.h>

#include "platform/Accessibility.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace {

TEST(Accessibility, ControlsReadTheirCaptionsOnceAnAssistiveClientIsActive) {
    plat::Form form;
    plat::Label label(&form, "Zenith");
    plat::Button button(&form, "&Start");
    plat::Edit edit(&form, "12");
    // Changes the widgets report while no client listens.
    label.SetCaption("Zenith angle");
    edit.SetText("13");
    form.Show();
    EXPECT_EQ(plat::AccessibleName(label), "");
    EXPECT_EQ(plat::AccessibleName(button), "");

    plat::AssistiveClientActive();
    EXPECT_EQ(plat::AccessibleName(label), "Zenith angle");
    EXPECT_EQ(plat::AccessibleName(button), "Start");
    label.SetCaption("Elevation");
    EXPECT_EQ(plat::AccessibleName(label), "Elevation");
    plat::Label later(&form, "Azimuth");
    EXPECT_EQ(plat::AccessibleName(later), "Azimuth");
    form.Hide();
}

}  // namespace
