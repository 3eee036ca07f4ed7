// The "Quicklooks Diagram List" window: its boxes show the stored flags at each showing, only
// "&Apply" stores them, and the flag without a diagram keeps what the configuration gave it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "filemgmt/archive/TDefDatDir.h"
#include "filemgmt/archive/TQLDiagramList.h"
#include "support/ProgramWindows.h"

namespace {

class QuicklookList : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        saved = QLDiagramList->DiagramOn;
        QLDiagramList->Close();
    }
    void TearDown() override {
        QLDiagramList->Close();
        QLDiagramList->DiagramOn = saved;
    }
    std::array<std::int32_t, 60> saved{};
};

TEST_F(QuicklookList, TheDialogButtonShowsTheStoredChoice) {
    QLDiagramList->DiagramOn.fill(0);
    QLDiagramList->DiagramOn[5] = 1;
    QLDiagramList->DiagramOn[58] = 1;
    DefDatDir->ListBut.Click();
    ASSERT_TRUE(QLDiagramList->Visible());
    for (int code = 0; code < TQLDiagramList::Diagram_Count; ++code)
        EXPECT_EQ(QLDiagramList->Box(code).Checked(), code == 5 || code == 58) << code;
    EXPECT_EQ(QLDiagramList->ClientWidth(), 582);
    EXPECT_EQ(QLDiagramList->ClientHeight(), 592);
}

TEST_F(QuicklookList, OnlyApplyStoresAndCloseDropsTheChanges) {
    QLDiagramList->DiagramOn.fill(0);
    QLDiagramList->DiagramOn[59] = 1;  // from a configuration file; no box shows it
    QLDiagramList->ShowForm();
    QLDiagramList->Box(7).SetChecked(true);
    QLDiagramList->Box(42).SetChecked(true);
    EXPECT_EQ(QLDiagramList->DiagramOn[7], 0);  // a box alone changes nothing
    QLDiagramList->AcceptBut.Click();
    EXPECT_TRUE(QLDiagramList->Visible());
    EXPECT_EQ(QLDiagramList->DiagramOn[7], 1);
    EXPECT_EQ(QLDiagramList->DiagramOn[42], 1);
    EXPECT_EQ(QLDiagramList->DiagramOn[59], 1);

    QLDiagramList->Box(7).SetChecked(false);
    QLDiagramList->Box(0).SetChecked(true);
    QLDiagramList->CancelBut.Click();
    EXPECT_FALSE(QLDiagramList->Visible());
    EXPECT_EQ(QLDiagramList->DiagramOn[7], 1);
    EXPECT_EQ(QLDiagramList->DiagramOn[0], 0);
    QLDiagramList->ShowForm();  // the boxes take the stored states again
    EXPECT_TRUE(QLDiagramList->Box(7).Checked());
    EXPECT_FALSE(QLDiagramList->Box(0).Checked());
}

}  // namespace
