// A drop-down list opens in the face its window gave it, whether the face was set before the
// window was first shown or after (the list is made only when first opened, unless it was made
// before the face came).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Snapshot.h"
#include "platform/TextFit.h"
#include "support/PictureCompare.h"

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

using testsupport::Same_Pixels;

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

// A face given on the screen before the list was ever made leaves the list unmade; the drop-down
// shows just what one does whose list Qt made and gave the face.
TEST(DropDownList, AShownOneGivenAFaceLooksAsOneWhoseListTookTheFace) {
    DropDownWindow unmade, made;
    for (DropDownWindow* w : {&unmade, &made}) {
        w->box.SetItemIndex(1);
        w->form.Show();
    }
    EXPECT_TRUE(made.box.ListInOwnFace());  // the list is made here
    for (DropDownWindow* w : {&unmade, &made}) w->box.SetFont(Face("Courier New", 15));
    plat::Bitmap a, b;
    ASSERT_TRUE(plat::GrabToBitmap(unmade.box, a));
    ASSERT_TRUE(plat::GrabToBitmap(made.box, b));
    EXPECT_TRUE(Same_Pixels(a, b));
    for (DropDownWindow* w : {&unmade, &made}) {
        w->box.SetDroppedDown(true);
        EXPECT_TRUE(w->box.ListInOwnFace());
        w->box.SetDroppedDown(false);
        w->form.Hide();
    }
}

// An editable box made before it is placed takes the bounds it is then given; one never placed
// shows at the size its items ask for.
TEST(DropDownList, AnEditableOneTakesItsBoundsOrNeverPlacedTheSizeOfItsItems) {
    const std::string widest = "An item far wider than a control's first size";
    plat::Form form;
    form.SetClientSize(400, 100);
    plat::ComboBox placed{&form}, unplaced{&form};
    for (plat::ComboBox* c : {&placed, &unplaced}) {
        c->SetItems({"NetCDF", widest});
        c->SetEditable(true);
    }
    placed.SetBounds(10, 10, 90, 21);
    form.Show();
    EXPECT_EQ((std::vector<int>{placed.Left(), placed.Top(), placed.Width(), placed.Height()}),
              (std::vector<int>{10, 10, 90, 21}));
    EXPECT_GT(unplaced.Width(), plat::TextWidth(plat::Font{}, widest));
    form.Hide();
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
