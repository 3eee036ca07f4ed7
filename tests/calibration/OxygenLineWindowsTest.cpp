// The two small windows of the oxygen-line channels: the frequency-shift file editor (values
// typed, stored under a forced ".ADJ" name, loaded back, other files refused) and the offsets
// that the oxygen-line viewer applies while their window is open.
#include <gtest/gtest.h>

#include <string>

#include "calibration/TDeltaOL.h"
#include "calibration/TFrequencyShift.h"
#include "platform/Files.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/spectral/TO2LDisp.h"

namespace {

using testsupport::ProgramDir;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

TEST(FrequencyShiftWindow, StoresUnderTheAdjNameAndLoadsBack) {
    testsupport::EnsureProgramWindows();
    TFrequencyShift& w = *FrequencyShift;
    w.Edit1.SetText("0.0125");
    w.Take_Shift(0);
    EXPECT_EQ(w.Edit1.Text(), "   0.013 GHz");
    w.Edit2.SetText("none");
    w.Take_Shift(1);
    EXPECT_EQ(w.ShiftGHz[1], 0.0f);

    // The name's extension becomes ADJ and the file name upper case; a point in a directory
    // name does not count.
    const std::string dir = ProgramDir() + "shift.dir/";
    plat::fs::CreateDirectory(dir);
    w.SaveDialog1.Answer(dir + "filter.txt");
    w.StoreFileExecute();
    ASSERT_EQ(ReadFileBytes(dir + "FILTER.ADJ").size(), 32u);

    w.ShiftGHz[0] = 5;
    w.OpenDialog1.Answer(dir + "FILTER.ADJ");
    w.LoadFileExecute();
    EXPECT_FLOAT_EQ(w.ShiftGHz[0], 0.0125f);
    EXPECT_EQ(w.Edit1.Text(), "  0.0125 GHz");

    WriteFileBytes(ProgramDir() + "OTHER.ADJ", std::string(32, '\x01'));
    w.OpenDialog1.Answer(ProgramDir() + "OTHER.ADJ");
    w.LoadFileExecute();
    EXPECT_FLOAT_EQ(w.ShiftGHz[0], 0.0125f);  // refused: nothing changed
    plat::fs::DeleteFile(ProgramDir() + "OTHER.ADJ");
    plat::fs::DeleteFile(dir + "FILTER.ADJ");
}

TEST(OxygenLineOffsets, TakenByTheLeadingNumberAndAppliedWhileOpen) {
    testsupport::EnsureProgramWindows();
    TDeltaOL& w = *DeltaOL;
    const struct {
        const char* typed;
        float stored;
        const char* shown;
    } cases[] = {{"1.26", 1.26f, "  1.3 K"}, {"-2.5 K", -2.5f, " -2.5 K"}, {"abc", 0.0f, "  0.0 K"}};
    for (const auto& c : cases) {
        w.CH3.SetText(c.typed);
        w.Take_Offset(2);
        EXPECT_FLOAT_EQ(w.Delta_TB[2], c.stored) << c.typed;
        EXPECT_EQ(w.CH3.Text(), c.shown) << c.typed;
    }
    O2LDisp->OnDblClick();
    EXPECT_EQ(O2LDisp->DeltaOLActive, 1);
    EXPECT_TRUE(w.Visible());
    w.Close();
    EXPECT_EQ(O2LDisp->DeltaOLActive, 0);
}

}  // namespace
