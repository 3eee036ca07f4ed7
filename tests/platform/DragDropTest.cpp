// Drag and drop between controls, list lines under a point, and file access times.
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "platform/DragDrop.h"
#include "platform/Files.h"
#include "platform/Form.h"
#include "support/TempDir.h"

namespace {

TEST(DragDrop, ADropReachesOnlyATargetThatAcceptsTheSource) {
    plat::Form form;
    plat::ListBox source(&form), target(&form);
    target.SetBounds(0, 0, 200, 200);
    target.SetItems({"a", "b", "c"});
    int started = 0;
    int droppedAt = -2;
    plat::dragdrop::OnStartDrag(&source, [&] {
        ++started;
        plat::dragdrop::SetCursor(plat::DragCursor::Drag);
    });
    plat::dragdrop::OnDragOver(&target, [&](plat::Control* s, int, int) { return s == &source; });
    plat::dragdrop::OnDragDrop(
        &target, [&](plat::Control*, int x, int y) { droppedAt = plat::ListItemAt(target, x, y); });
    int x = 0, y = 0;
    ASSERT_TRUE(plat::ListItemPoint(target, 1, x, y));
    EXPECT_TRUE(plat::dragdrop::Drag(&source, &target, x, y));
    EXPECT_EQ(droppedAt, 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(plat::dragdrop::Cursor(), plat::DragCursor::Drag);
    EXPECT_TRUE(plat::dragdrop::Drag(&source, &target, 5, 190));
    EXPECT_EQ(droppedAt, -1);  // below the last line
    EXPECT_FALSE(plat::dragdrop::Drag(&target, &target, x, y));
    EXPECT_EQ(plat::OwnerForm(&target), &form);
    plat::dragdrop::Forget(&source);
    plat::dragdrop::Forget(&target);
}

TEST(DragDrop, AFileKeepsTheAccessTimeItIsGiven) {
    const std::string dir = testsupport::FreshDir("atime");
    testsupport::WriteFileBytes(dir + "F.MDF", "x");
    ASSERT_TRUE(plat::fs::SetAccessTime(dir + "F.MDF", 1700000000));
    const auto found = plat::fs::FindFiles(dir, "*.MDF");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].AccessedTime, 1700000000);
}

}  // namespace
