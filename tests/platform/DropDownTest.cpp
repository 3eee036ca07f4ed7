// A drop-down list opens in the face its window gave it, whether the face was set before the
// window was first shown (the list is made only when first opened) or after.
#include <gtest/gtest.h>

#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace {

plat::Font Face(const char* name, int pixels) {
    plat::Font f;
    f.Name = name;
    f.Height = -pixels;
    return f;
}

struct DropDownWindow {
    plat::Form form;
    plat::ComboBox box{&form};
    DropDownWindow() {
        form.SetClientSize(200, 100);
        box.SetBounds(10, 10, 120, 21);
        box.SetItems({"NetCDF", "BUFR", "ASCII"});
    }
};

TEST(DropDownList, OpensInTheFaceSetBeforeTheWindowWasShown) {
    DropDownWindow w;
    w.box.SetFont(Face("Courier New", 15));
    w.form.Show();
    w.box.SetDroppedDown(true);
    ASSERT_TRUE(w.box.DroppedDown());
    EXPECT_TRUE(w.box.ListInOwnFace());
    w.box.SetDroppedDown(false);
    EXPECT_FALSE(w.box.DroppedDown());
    // A face set once the list was made reaches it at once.
    w.box.SetFont(Face("Times New Roman", 13));
    w.box.SetDroppedDown(true);
    EXPECT_TRUE(w.box.ListInOwnFace());
    w.box.SetDroppedDown(false);
    w.form.Hide();
}

TEST(DropDownList, TakesEachFaceSetAfterTheWindowWasShown) {
    DropDownWindow w;
    w.form.Show();
    w.box.SetFont(Face("Courier New", 15));
    w.box.SetDroppedDown(true);
    EXPECT_TRUE(w.box.ListInOwnFace());
    w.box.SetDroppedDown(false);
    w.form.Hide();
    // Faces set while the window is hidden again, the list not opened in between.
    w.box.SetFont(Face("Arial", 12));
    w.box.SetFont(Face("Times New Roman", 14));
    w.form.Show();
    w.box.SetDroppedDown(true);
    EXPECT_TRUE(w.box.ListInOwnFace());
    w.box.SetDroppedDown(false);
    w.form.Hide();
}

TEST(DropDownList, EditableOneOpensInItsFace) {
    DropDownWindow w;
    w.box.SetEditable(true);
    w.box.SetFont(Face("Courier New", 15));
    w.box.SetText("BUFR");
    w.form.Show();
    w.box.SetDroppedDown(true);
    EXPECT_TRUE(w.box.ListInOwnFace());
    w.box.SetDroppedDown(false);
    EXPECT_EQ(w.box.Text(), "BUFR");
    w.form.Hide();
}

}  // namespace
