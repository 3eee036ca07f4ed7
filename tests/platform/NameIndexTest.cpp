// Controls found by name while a name index lives give the answers of a walk over the window's
// widgets, also after controls were made, named, renamed or gone in between.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Controls.h"
#include "platform/FindNamed.h"
#include "platform/Form.h"

namespace {

struct Named_Window {
    plat::Form form;
    std::unique_ptr<plat::GroupBox> group;
    std::unique_ptr<plat::Label> inGroup, beside;

    Named_Window() {
        group = std::make_unique<plat::GroupBox>(&form, "Receiver");
        group->SetName("GroupBox3");
        inGroup = std::make_unique<plat::Label>(group.get(), "Gain");
        inGroup->SetName("Label7");
        beside = std::make_unique<plat::Label>(&form, "Noise");
        beside->SetName("Label8");
    }
};

TEST(NameIndex, AnswersAsTheWalkDoesAtAnyDepth) {
    Named_Window w;
    const plat::NameIndexScope names;
    EXPECT_EQ(plat::FindNamed(w.form, "GroupBox3"), w.group.get());
    EXPECT_EQ(plat::FindNamed(w.form, "Label7"), w.inGroup.get());
    EXPECT_EQ(plat::FindNamed(*w.group, "Label7"), w.inGroup.get());
    EXPECT_EQ(plat::FindNamed(*w.group, "Label8"), nullptr);  // beside the group, not within it
    EXPECT_EQ(plat::FindNamed(w.form, "Label9"), nullptr);
    EXPECT_EQ(plat::FindNamed(w.form, ""), nullptr);
}

TEST(NameIndex, FollowsControlsNamedRenamedMadeAndGoneWhileItLives) {
    Named_Window w;
    const plat::NameIndexScope names;
    ASSERT_EQ(plat::FindNamed(w.form, "Label8"), w.beside.get());  // the index is made here

    w.beside->SetName("Label18");
    EXPECT_EQ(plat::FindNamed(w.form, "Label8"), nullptr);
    EXPECT_EQ(plat::FindNamed(w.form, "Label18"), w.beside.get());

    plat::Label later(&w.form, "Sky Tipping");
    later.SetName("Label19");
    EXPECT_EQ(plat::FindNamed(w.form, "Label19"), &later);

    w.inGroup.reset();
    EXPECT_EQ(plat::FindNamed(w.form, "Label7"), nullptr);

    // Nested scopes share the outer index and leave it in place.
    {
        const plat::NameIndexScope inner;
        EXPECT_EQ(plat::FindNamed(w.form, "Label19"), &later);
    }
    EXPECT_EQ(plat::FindNamed(w.form, "GroupBox3"), w.group.get());
}

TEST(NameIndex, ANameCarriedTwiceGivesTheWalksFirst) {
    Named_Window w;
    plat::Label twin(&w.form, "Gain");
    twin.SetName("Label7");
    const plat::Control* walked = plat::FindNamed(w.form, "Label7");
    ASSERT_NE(walked, nullptr);
    const plat::NameIndexScope names;
    EXPECT_EQ(plat::FindNamed(w.form, "Label7"), walked);
}

}  // namespace
