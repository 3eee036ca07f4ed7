/*
 * Checks helpers that several windows share: humidity and coordinate conversion, path shortening,
 * the directory probe, the blinking button, the version caption and the event status list. Most
 * are called directly on Form1 or as its static methods, without waiting for timers or user input.
 * Results come back as return values, through reference arguments, or in window texts such as
 * OKMess and MatrixFile. Those windows and the RAD and ETHCOM globals outlive a single test, so
 * the fixtures reset them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/PositionText.h"
#include "link/Radiometer.h"
#include "platform/Files.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "tcp/EthernetCom.h"

namespace {

using testsupport::ProgramDir;

// The message window is closed before and after each test, because its visibility is what tells
// whether a helper reported an error.
class SharedHelpers : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        OKMess->Close();
    }
    void TearDown() override { OKMess->Close(); }
};

TEST_F(SharedHelpers, RelativeHumidityOfAbsoluteHumidityAndTemperature) {
    // A tolerance of 0 demands the exact value, which suits the cut-off and capped results. At a
    // fixed temperature the result grows in proportion to the absolute humidity: 4.8 g/m3 gives
    // 99.16 %, so 4.85 gives 99.16 * 4.85 / 4.8 = 100.2 % before the cap.
    const struct {
        float ah, kelvin, rh, tolerance;
    } cases[] = {
        {10.0f, 99.9f, 0.0f, 0.0f},      // below 100 K
        {4.8f, 273.16f, 99.16f, 0.01f},  // es = 610.78 Pa at 0 °C
        {10.0f, 300.0f, 39.17f, 0.01f},
        {4.85f, 273.16f, 100.0f, 0.0f},  // 100.2 % is capped
        {0.0f, 290.0f, 0.0f, 0.0f},
        {1.0f, 230.0f, 100.0f, 0.0f},  // far below freezing the air is saturated at once
        {5.0f, 290.0f, 34.86f, 0.01f},
    };
    for (const auto& c : cases) {
        const float rh = Form1->calc_relative_humidity(c.ah, c.kelvin);
        EXPECT_NEAR(rh, c.rh, c.tolerance) << c.ah << " g/m3 at " << c.kelvin << " K";
    }
    // Too low a temperature and a capped result are ordinary outcomes and raise no message.
    EXPECT_FALSE(OKMess->Visible());
}

TEST_F(SharedHelpers, RelativeHumidityOfAFloatingPointFailureIsZeroWithTheMessage) {
    const float bad[][2] = {{std::numeric_limits<float>::quiet_NaN(), 280.0f},
                            {std::numeric_limits<float>::infinity(), 280.0f},
                            {5.0f, std::numeric_limits<float>::infinity()}};
    for (const auto& b : bad) {
        // Closed on each pass, so that a visible message can only come from the call that follows.
        OKMess->Close();
        EXPECT_EQ(Form1->calc_relative_humidity(b[0], b[1]), 0.0f) << b[0] << " " << b[1];
        EXPECT_TRUE(OKMess->Visible());
        EXPECT_EQ(OKMess->Caption(), "Exception Handler");
        EXPECT_EQ(OKMess->Label1.Caption(), "Floating point error in 'Form1::calc_relative_humidity'!");
    }
}

TEST(DegreesMinutesSeconds, SplitsWithoutRoundingAndDropsTheSign) {
    // Each part is cut off, not rounded: 50.7333 leaves 0.7333 * 60 = 43.998, hence 43 minutes,
    // and 0.998 * 60 = 59.9, hence 59 seconds. Rounding 179.99999 would give 180 degrees instead.
    const struct {
        float angle;
        int d, m, s;
    } cases[] = {{-33.25f, 33, 15, 0}, {50.7333f, 50, 43, 59},    {0.1f, 0, 6, 0},
                 {0.0f, 0, 0, 0},      {179.99999f, 179, 59, 59}, {-0.5f, 0, 30, 0}};
    for (const auto& c : cases) {
        int d1, m1, s1, d2, m2, s2;
        // The second angle is the negated first one, so both output triples must agree and the
        // sign must be lost in either position. A caller that needs the hemisphere has to take it
        // from the angle itself.
        TForm1::DecDeg_to_DegMinSec(c.angle, -c.angle, d1, m1, s1, d2, m2, s2);
        EXPECT_EQ(d1, c.d) << c.angle;
        EXPECT_EQ(m1, c.m) << c.angle;
        EXPECT_EQ(s1, c.s) << c.angle;
        EXPECT_EQ(d2, c.d) << -c.angle;
        EXPECT_EQ(m2, c.m) << -c.angle;
        EXPECT_EQ(s2, c.s) << -c.angle;
    }
}

// A garbled GPS reply or a damaged file gives coordinates that are not numbers or lie beyond the
// globe: they have no degrees, minutes and seconds and show as missing.
TEST(PositionText, ACoordinateThatIsNoPlaceShowsAsMissing) {
    // True selects N or S, false E or W. The literals are split after the degree sign because a
    // hex escape takes in all hex digits that follow, and "30" would become part of it.
    EXPECT_EQ(position_text::Part(-12.5f, true),
              "12\xC2\xB0"
              "30'00\" S");
    // The third argument replaces the two-byte UTF-8 degree sign by the single byte B0. A
    // longitude above 180 is still accepted and stays east.
    EXPECT_EQ(position_text::Part(200.25f, false, "\xB0"),
              "200\xB0"
              "15'00\" E");
    EXPECT_EQ(position_text::Both(-12.5f, 8.25f),
              "12\xC2\xB0"
              "30'00\" S, 08\xC2\xB0"
              "15'00\" E");
    // 2147483648 is 2^31, one more than a 32-bit int can hold, so the check has to come before any
    // conversion to int. One bad half makes the whole pair missing.
    for (const float bad : {NAN, -NAN, INFINITY, 1e30f, -1e30f, 2147483648.0f}) {
        EXPECT_EQ(position_text::Part(bad, true), "---------") << bad;
        EXPECT_EQ(position_text::Part(bad, false), "---------") << bad;
        EXPECT_EQ(position_text::Both(bad, 8.25f), "---------") << bad;
        EXPECT_EQ(position_text::Both(-12.5f, bad), "---------") << bad;
        // Starting at 1 reveals an output that the call leaves unwritten.
        int d1 = 1, m1 = 1, s1 = 1, d2 = 1, m2 = 1, s2 = 1;
        TForm1::DecDeg_to_DegMinSec(bad, bad, d1, m1, s1, d2, m2, s2);
        EXPECT_EQ(d1 + m1 + s1 + d2 + m2 + s2, 0) << bad;
    }
    // Finite values are refused too once they pass the limits for latitude and longitude.
    EXPECT_EQ(position_text::Part(90.5f, true), "---------");
    EXPECT_EQ(position_text::Part(360.5f, false), "---------");
}

// The first path has 23 characters for a maximum of 20. Its root "C:\" and the dots take 6, and
// the rest that would fit begins inside "2024". Only the part from the next separator on is kept,
// "\03\IWV.TMP", so the result has 17 characters and no piece of a directory name. A relative path
// has no root and starts with the dots.
TEST(PathShortening, KeepsTheRootAndTheEndFromASeparatorOn) {
    const struct {
        const char* path;
        int max;
        const char* shortened;
    } cases[] = {
        {"C:\\DATA\\2024\\03\\IWV.TMP", 20, "C:\\...\\03\\IWV.TMP"},
        {"C:\\DATA\\2024\\IWV.TMP", 20, "C:\\DATA\\2024\\IWV.TMP"},  // 20 characters: unchanged
        {"C:\\DATA", 3, "C:\\..."},  // a maximum below the head's length reads nothing beyond
        // No separator among the last characters: cut inside the name, one over the maximum.
        {"D:\\ABCDEFGHIJKLMNOPQRSTUVWXYZ", 12, "D:\\...TUVWXYZ"},
        {"/home/op/DATA/2024/03/IWV.TMP", 20, "/.../03/IWV.TMP"},
        {"DATA/2024/03/IWV.TMP", 14, ".../IWV.TMP"},
        {"", 0, ""},
        {"AB", -3, "..."},
    };
    for (const auto& c : cases) {
        // The old content must vanish even for an empty path, where the result is empty.
        std::string out = "stale";
        TForm1::Shorten_Path(c.path, out, c.max);
        EXPECT_EQ(out, c.shortened) << c.path << " / " << c.max;
    }
}

TEST_F(SharedHelpers, DirectoryTestKeepsAWritableDirectoryAndLeavesNoProbe) {
    const std::string dir = testsupport::FreshDir("writable");
    // The argument is passed by reference and may be replaced, so the test works on a copy.
    std::string tested = dir;
    Form1->test_directory(tested);
    EXPECT_EQ(tested, dir);
    // The probe file CHECK.DIR is created to find out whether the directory can be written, and
    // must be gone afterwards.
    EXPECT_FALSE(plat::fs::FileExists(dir + "CHECK.DIR"));
    // A directory given without its closing separator is probed inside, not beside it.
    std::string bare = dir.substr(0, dir.size() - 1);
    Form1->test_directory(bare);
    // The separator needed for the probe is not added to the caller's string.
    EXPECT_EQ(bare, dir.substr(0, dir.size() - 1));
    EXPECT_FALSE(plat::fs::FileExists(ProgramDir() + "writableCHECK.DIR"));
}

TEST_F(SharedHelpers, DirectoryTestReplacesAnUnwritableDirectoryByTheProgramDirectory) {
    // A directory that does not exist (its parent is a file) cannot take the probe, whoever runs.
    testsupport::WriteFileBytes(ProgramDir() + "plainfile", "x");
    std::string tested = ProgramDir() + "plainfile/sub/";
    Form1->test_directory(tested);
    // On failure the caller's variable itself is overwritten, so code that goes on using it ends
    // up in the program directory.
    EXPECT_EQ(tested, Form1->ProgramDir);
    plat::fs::DeleteFile(ProgramDir() + "plainfile");
    // The log is shared with other tests, so entries from the failed probe must not stay behind.
    plat::fs::DeleteFile(ProgramDir() + "FileAccessErrors.LOG");
}

// Calls the timer's handler directly instead of waiting for its 250 ms interval. Image 10 changes
// to 72 and 72 back to 10; starting from 5, the first tick leads to 10, which brings the button
// into the cycle.
TEST_F(SharedHelpers, BlinkSwitchesTheContinueButtonImage) {
    Form1->ContButtonImage = 10;
    Form1->BlinkTimer();
    EXPECT_EQ(Form1->ContButtonImage, 72);
    Form1->BlinkTimer();
    EXPECT_EQ(Form1->ContButtonImage, 10);
    Form1->ContButtonImage = 5;
    Form1->BlinkTimer();
    EXPECT_EQ(Form1->ContButtonImage, 10);
    EXPECT_EQ(Form1->Blink.Interval(), 250);
}

// Starts with the sub-version hidden, so the first toggle in each test is the one that shows it.
class SubVersionToggle : public SharedHelpers {
  protected:
    void SetUp() override {
        // The base class comes first because it makes sure that the program windows exist before
        // Form1 is read.
        SharedHelpers::SetUp();
        savedCaption = Form1->Caption();
        savedShow = Form1->ShowSubVersion;
        Form1->ShowSubVersion = 0;
    }
    void TearDown() override {
        Form1->SetCaption(savedCaption);
        Form1->ShowSubVersion = savedShow;
        // One test sets the connected flag; it is cleared here even if that test stops early.
        RAD.Connected = 0;
        SharedHelpers::TearDown();
    }
    std::string savedCaption;
    std::int32_t savedShow = 0;
};

TEST_F(SubVersionToggle, RewritesOnlyTheVersionGroupAndTogglesBack) {
    // The caption holds another pair of parentheses before the version, so the code must look for
    // the version group and not for the first bracket.
    const std::string caption = "Orlenta: QWV-KOLVAR ( 72 Channels) (Version 8.42), Radiometer: X";
    Form1->SetCaption(caption);
    Form1->ToggleSubVersExecute();
    EXPECT_EQ(Form1->Caption(), "Orlenta: QWV-KOLVAR ( 72 Channels) (Version 8.42-1), Radiometer: X");
    EXPECT_EQ(Form1->ShowSubVersion, 1);
    Form1->ToggleSubVersExecute();
    EXPECT_EQ(Form1->Caption(), caption);
    EXPECT_EQ(Form1->ShowSubVersion, 0);
}

TEST_F(SubVersionToggle, KeepsAtMostAHundredCharactersAfterTheVersionGroup) {
    // The text after the version number begins with the closing parenthesis, which counts towards
    // the limit: 15 characters up to the blank after the colon and 85 of the 200 letters make up
    // the 100 that remain.
    const std::string rest = "), Radiometer: " + std::string(200, 'I');
    Form1->SetCaption("Orlenta (Version 8.42" + rest);
    Form1->ToggleSubVersExecute();
    EXPECT_EQ(Form1->Caption(), "Orlenta (Version 8.42-1" + rest.substr(0, 100));
    // A caption without a version group stays as it is.
    Form1->SetCaption("Orlenta");
    Form1->ToggleSubVersExecute();
    EXPECT_EQ(Form1->Caption(), "Orlenta");
}

TEST_F(SubVersionToggle, AConnectedMasterShowsItsReportedVersionInTheSameForm) {
    // A marker text that no version has, so an unwanted write to the label is noticed.
    Form1->MAVersion.SetCaption("none");
    Form1->SetCaption("Orlenta (Version 8.42), Radiometer: X");
    Form1->ToggleSubVersExecute();
    EXPECT_EQ(Form1->MAVersion.Caption(), "none");  // not connected
    // The toggle above already switched the sub-version on. The next one therefore switches it off
    // and gives "7.50", with two decimals, and the one after that gives "7.50-3".
    RAD.Connected = 1;
    const float savedVersion = RAD.Firmware_Version[0];
    const std::int32_t savedSub = RAD.Firmware_SubVersion[0];
    RAD.Firmware_Version[0] = 7.5f;
    RAD.Firmware_SubVersion[0] = 3;
    Form1->ToggleSubVersExecute();
    EXPECT_EQ(Form1->MAVersion.Caption(), "7.50");
    Form1->ToggleSubVersExecute();
    EXPECT_EQ(Form1->MAVersion.Caption(), "7.50-3");
    // The fixture does not save these two, so the test puts them back itself.
    RAD.Firmware_Version[0] = savedVersion;
    RAD.Firmware_SubVersion[0] = savedSub;
}

// The list reads global state, which is returned here to its idle values: all mirrors signaled,
// the link flags '#', the counters and positions 0.
class EventStatus : public SharedHelpers {
  protected:
    void TearDown() override {
        Form1->SyncEventState.fill(1);
        RAD.S2W = RAD.S6W = RAD.R2W = RAD.R6W = '#';
        RAD.ComErrCount = RAD.ComTOutCount = RAD.ComCSErrCount = RAD.ComByteCount = 0;
        Form1->MathLocation = Form1->PowLocation = 0;
        ETHCOM.Package_Step = 0;
        MatrixFile->Close();
        SharedHelpers::TearDown();
    }
};

TEST_F(EventStatus, ListsTheEventMirrorsLinkFlagsAndCallSites) {
    // A mirror of 1 is listed as signaled and 0 as not signaled. The index is not the line number:
    // mirror 12 appears on the sixth event line, between mirrors 4 and 5.
    Form1->SyncEventState.fill(1);
    Form1->SyncEventState[12] = 0;  // slave housekeeping display
    Form1->SyncEventState[13] = 0;  // master data package
    Form1->SyncEventState[9] = 0;   // file-list conversion
    RAD.S2W = 'A';
    RAD.S6W = '#';
    RAD.R2W = 'r';
    RAD.R6W = 'X';
    RAD.ComErrCount = 3;
    RAD.ComTOutCount = 4;
    RAD.ComCSErrCount = 5;
    RAD.ComByteCount = 123456;
    Form1->MathLocation = 17;
    Form1->PowLocation = -2;
    // The step appears in parentheses behind the master's package event, which is not signaled
    // here, and tells where the handler stands.
    ETHCOM.Package_Step = 12;  // the TCP client's data-package handler stands in its step 12
    // Left in the editor on purpose: the new list must replace it, not follow it.
    MatrixFile->MatrixEditor.SetText("an earlier list");
    Form1->ListEventStatusExecute();
    EXPECT_TRUE(MatrixFile->Visible());
    const std::vector<std::string> expected = {
        "List of Events and their Status:",
        "________________________________",
        "BLBWin.hSyncDispBLB:            signaled",
        "BRTWin.hSyncDispBRT:            signaled",
        "ATNWin.hSyncDispATN:            signaled",
        "HKDWin.hSyncDispLV0:            signaled",
        "HKDWin.hSyncDispHKD:            signaled",
        "SLHKDWin.hSyncDispHKD:          not signaled",
        "IRTWin.hSyncDispIRT:            signaled",
        "IWVWin.hSyncDispIWV:            signaled",
        "LWPWin.hSyncDispLWP:            signaled",
        "METWin.hSyncDispMET:            signaled",
        "IWVWin.hSyncDispTRK:            signaled",
        "HiddenVT9K->hFileListProcActive:not signaled",
        "Master RAD.hSyncLevel2         :signaled",
        "Slave RAD.hSyncLevel2          :signaled",
        "Master RAD.hPackageAcqReady    :not signaled (12)",
        "Slave RAD.hPackageAcqReady     :signaled",
        "________________________________",
        "List of Serial Interface Status Flags:",
        "S2W Status: A",
        "S6W Status: #",
        "R2W Status: r",
        "R6W Status: X",
        "ComErrCount: 3,  ComTOutCount: 4,  ComCSErrCount: 5",
        "ComByteCount: 123456",
        "________________________________",
        "Hand-overs skipped (display busy): 0",
        "Samples without the slave's half: 0",
        "________________________________",
        "Position Flags:",
        "LOGlog: 17",
        "LOGpow: -2",
    };
    // Compares the complete list, so a changed order, padding or separator line fails as well as a
    // wrong value.
    EXPECT_EQ(MatrixFile->MatrixEditor.Lines(), expected);
}

TEST_F(EventStatus, EachEventHasItsOwnMirrorAndASecondListReplacesTheFirst) {
    // Clearing one mirror at a time turns exactly one line to "not signaled".
    const int mirrors[] = {0, 1, 2, 3, 4, 12, 5, 6, 7, 8, 15, 9, 10, 11, 13, 14};
    for (int line = 0; line < 16; ++line) {
        Form1->SyncEventState.fill(1);
        Form1->SyncEventState[mirrors[line]] = 0;
        Form1->ListEventStatusExecute();
        const auto lines = MatrixFile->MatrixEditor.Lines();
        // Stops before the indexing below could run past the end. The count staying at 33 on every
        // pass also shows that lists do not pile up.
        ASSERT_EQ(lines.size(), 33u);
        // The first two lines are the heading, so event k stands at 2 + k. The search is for "not
        // signaled" because "signaled" alone occurs in both states.
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(lines[2 + k].find("not signaled") != std::string::npos, k == line) << line << " " << k;
    }
}

}  // namespace
