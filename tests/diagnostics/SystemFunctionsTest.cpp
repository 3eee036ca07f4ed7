// The "Radiometer System" page against the simulated radiometer: recovery mode, removal of the
// definitions and file logging with their messages, the set-time entries and the time sent, the
// GPS clock read only when the radiometer has one, the random azimuth movement, and the reset of
// the radiometer PC that ends the connection.
#include <gtest/gtest.h>

#include "acquisition/AcquisitionTestSupport.h"
#include "diagnostics/TDiag.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "sim/SimFrame.h"

namespace {

using linktest::Received;
using mainwindow::Notice_Text;
using mainwindow::Table_Text;
using mainwindow::When_Modal;
using sim::Hex;

// Drives the page's master and slave controls by calling their clicks and events directly, then
// checks both ends: what the simulator received or now holds, and what the window shows.
class SystemFunctions : public acqtest::AcquisitionTest {
  protected:
    // GPS status 0 on both units is the state in which the GPS buttons must refuse; a test that
    // needs the clock sets it to 1 itself.
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire, 3);
        RAD.GPS_Status = {0, 0};
        RAD.GPS_Vectors_Requested = 0;
        OKMess->Close();
    }
    // Diag and RAD are globals that outlive the test. An ASSERT that fails halfway leaves the
    // random movement running, so it is stopped here for both units while the link still exists,
    // before the base class takes it down.
    void TearDown() override {
        for (int ms = 0; ms < 2; ++ms) Diag->Stop_Random_Move(ms);
        RAD.Azimuth_Positioner_Type = {2, 2};
        RAD.GPS_Status = {-1, -1};
        RAD.GPS_Vectors_Requested = 0;
        AcquisitionTest::TearDown();
    }
    TDiag::System_Controls& M() { return Diag->System[0]; }
    std::size_t Count(const char* letters) { return Received(*sim, letters).size(); }
    // Waits until the master's utility queue has run empty. The idle flag and both counters are
    // read under one lock so that they belong to the same moment.
    bool Utility_Done() {
        return linktest::PumpUntil([] {
            std::lock_guard<std::mutex> lock(RAD.UtilityLock[0]);
            return RAD.UtilityIdle[0] && RAD.UtilityReadCount[0] == RAD.UtilityWriteCount[0];
        });
    }
};

TEST_F(SystemFunctions, RecoveryLoggingAndRemovalReachTheRadiometerBeforeTheirMessages) {
    // Recovery and logging are checked straight after the click with no pumping, so the command
    // must have reached the simulator before Click returns. RemoveMDFs further down goes through
    // the utility queue and has to be waited for.
    M().SetRecovery->Click();
    EXPECT_EQ(Inst().Recovery, 1);
    EXPECT_EQ(Notice_Text(), Table_Text(492));
    M().ClearRecovery->Click();
    EXPECT_EQ(Inst().Recovery, 0);
    EXPECT_EQ(Notice_Text(), Table_Text(494));
    M().ReadRecovery->Click();
    EXPECT_EQ(Diag->RecoveryStatus.Caption(), Table_Text(202));  // "INACTIVE"
    EXPECT_EQ(Diag->Recovery_State[0], 0);
    // Set in the simulator behind the window's back, so the next caption has to come from a real
    // read and not from the last button pressed.
    Inst().Recovery = 1;
    M().ReadRecovery->Click();
    EXPECT_EQ(Diag->RecoveryStatus.Caption(), Table_Text(203));  // "ACTIVATED"

    // Beside a slave the master's messages name it.
    RAD.Slave_Connected = 1;
    M().SetRecovery->Click();
    EXPECT_EQ(Notice_Text(), Table_Text(493));
    RAD.Slave_Connected = 0;

    M().EnableLog->Click();
    EXPECT_TRUE(Inst().FileDumping);
    EXPECT_EQ(Notice_Text(), Table_Text(497));
    M().DisableLog->Click();
    EXPECT_FALSE(Inst().FileDumping);
    EXPECT_EQ(Notice_Text(), Table_Text(499));
    EXPECT_FALSE(Diag->System[1].EnableLog->Enabled());  // the slave's logging stays off

    M().RemoveMDFs->Click();
    ASSERT_TRUE(Utility_Done());
    EXPECT_EQ(Count("E9"), 1u);
    EXPECT_EQ(Notice_Text(), Table_Text(496));

    // Without a link nothing is sent.
    RAD.Connected = 0;
    // Earlier clicks may already have sent this command, so the count is compared with its value
    // before the click and not with zero.
    const std::size_t sent = Count("E6");
    M().SetRecovery->Click();
    EXPECT_EQ(Count("E6"), sent);
    EXPECT_EQ(Notice_Text(), Table_Text(328));
}

TEST_F(SystemFunctions, SetTimeEntriesAreBroughtIntoTheirRangesAndSentAsTheyStand) {
    // The order of the entries in Time; the GPS captions use the same one.
    enum { Year, Month, Day, Hour, Minute, Second };
    plat::Edit* const* e = M().Time;
    const struct {
        int field;
        const char* text;
        const char* shown;
    } cases[] = {
        {Hour, "ab", "  00"},    {Hour, "99", "  23"},   {Hour, "-5", "  00"},
        {Minute, " 7x", "  07"}, {Second, "60", "  59"}, {Year, "0", "  01"},
        {Year, "99", "  67"},    {Month, "13", "  12"},  {Month, "4", "  04"},
        {Day, "31", "  30"},     {Month, "1", "  01"},   {Day, "31", "  31"},
        {Year, "04", "  04"},    {Month, "2", "  02"},   {Day, "30", "  29"},
        {Year, "03", "  03"},  // 29 February 2003...
    };
    // The cases build on each other, since the day's limit comes from the month and year then
    // standing. Day 31 becomes 30 after month 4 but stays after month 1, and day 30 becomes 29 in
    // February of year 04.
    for (const auto& c : cases) {
        e[c.field]->SetText(c.text);
        e[c.field]->OnExit();
        EXPECT_EQ(e[c.field]->Text(), c.shown) << c.field << " " << c.text;
    }
    // Leaving the year corrects the day as well, and writes it with one leading space where the
    // day's own exit writes two.
    EXPECT_EQ(e[Day]->Text(), " 28");  // ...does not exist
    // The day's own exit is not run, so a day that is valid for the new year must keep its text
    // exactly as typed, without padding.
    e[Day]->SetText("29");
    e[Year]->SetText("04");
    e[Year]->OnExit();
    EXPECT_EQ(e[Day]->Text(), "29");  // 2004 has it

    // Enter normalises the master's entries; the slave's wait until they are left.
    char enter = 13;
    e[Hour]->SetText("25");
    e[Hour]->OnKeyPress(enter);
    EXPECT_EQ(e[Hour]->Text(), "  23");
    plat::Edit& slaveHour = *Diag->System[1].Time[Hour];
    slaveHour.SetText("25");
    if (slaveHour.OnKeyPress) slaveHour.OnKeyPress(enter);
    EXPECT_EQ(slaveHour.Text(), "25");
    slaveHour.OnExit();
    EXPECT_EQ(slaveHour.Text(), "  23");

    e[Minute]->SetText("  05");
    e[Second]->SetText("  30");
    M().SendTime->Click();
    // The letters C6, then one plain binary byte per entry: year 4, month 2, day 29 (1D), hour 23
    // (17), minute 5, second 30 (1E). The padding spaces are not sent.
    EXPECT_EQ(Hex(Received(*sim, "C6").back()), "43 36 04 02 1D 17 05 1E");
    EXPECT_EQ(Notice_Text(), Table_Text(501));
}

TEST_F(SystemFunctions, TheGpsClockIsAskedOnlyWhenTheRadiometerHasOne) {
    M().GPSTime->Click();
    Diag->GPSPosBut->Click();
    M().GPSVectors->Click();
    EXPECT_EQ(Notice_Text(), Table_Text(502));
    EXPECT_EQ(Count("C9") + Count("CB"), 0u);
    // The vectors go by way of this request flag, so a refused click must leave it at 0.
    EXPECT_EQ(RAD.GPS_Vectors_Requested, 0);

    // The GPS clock reads the instrument's own time.
    RAD.GPS_Status[0] = 1;
    ManualClock(*sim);  // 2025-01-31 07:06:40 UTC
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        // With no offset the instrument's time equals the manual clock, which gives the fixed
        // captions below; the year shows its last two digits.
        Inst().ClockOffset = 0;
    }
    M().GPSTime->Click();
    const char* shown[6] = {"  25", "  01", "  31", "  07", "  06", "  40"};
    for (int f = 0; f < 6; ++f) EXPECT_EQ(M().GPS[f]->Caption(), shown[f]) << f;

    Diag->GPSPosBut->Click();
    EXPECT_EQ(Count("CB"), 1u);
    EXPECT_NE(Diag->GPSPos.Caption().find('N'), std::string::npos) << Diag->GPSPos.Caption();

    M().GPSVectors->Click();
    // The flag is already set when Click returns, while the command itself waits in the utility
    // queue.
    EXPECT_EQ(RAD.GPS_Vectors_Requested, 1);
    ASSERT_TRUE(Utility_Done());
    EXPECT_EQ(Count("CA"), 1u);
}

TEST_F(SystemFunctions, RandomMovesGoOnlyWhenThePositionerHasArrived) {
    RAD.Azimuth_Positioner_Type = {1, 1};
    // Enabled first, so that finding the buttons disabled after the click proves that the random
    // movement did it.
    Diag->Enable_Azimuth_Buttons(0, true);
    Diag->RandMovBut_M.Click();
    EXPECT_TRUE(M().RandomMove->Enabled());
    EXPECT_FALSE(Diag->AziGoToBut.Enabled());
    EXPECT_FALSE(Diag->RandMovBut_M.Enabled());

    auto status = [this](std::uint8_t bits) {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().AzimuthStatus = bits;
    };
    status(0x28);  // still moving
    // Fire stands in for the timer's interval. Each pulse first asks for the positioner's status
    // (HD); a move (HB) follows if bit 0 is set, the one bit in which 0x28 and 0x29 differ.
    M().RandomMove->Fire();
    EXPECT_EQ(Count("HD"), 1u);
    EXPECT_EQ(Count("HB"), 0u);

    status(0x29);  // position reached
    M().RandomMove->Fire();
    ASSERT_EQ(Count("HB"), 1u);
    const std::string shown = Diag->Positioner[0].AziTarget->Text();
    ASSERT_EQ(shown.rfind("   ", 0), 0u) << shown;
    // The target is random, so it is taken from the text shown: atoi skips the spaces and stops at
    // the point. "   217.0°" gives 217, which the simulator must hold as 21700 hundredths of a
    // degree.
    const int target = std::atoi(shown.c_str());
    EXPECT_EQ(shown, "   " + std::to_string(target) + ".0°");
    EXPECT_GE(target, 0);
    EXPECT_LT(target, 360);
    EXPECT_EQ(Inst().AzimuthTarget, target * 100);

    Diag->System[0].StopRandom->Click();
    EXPECT_FALSE(M().RandomMove->Enabled());
    EXPECT_TRUE(Diag->AziGoToBut.Enabled());
}

TEST_F(SystemFunctions, ResettingTheMasterPcEndsItsSoftwareAndTheConnection) {
    {
        // The answer is arranged before the click, because a modal dialog keeps Click from
        // returning until it is closed.
        auto no = When_Modal(*YesNoDialog, [] { YesNoDialog->No.Click(); });
        M().Reset->Click();
    }
    EXPECT_TRUE(RAD.Connected != 0);
    Form1->CutConnection.SetEnabled(true);  // as the connection left it
    auto yes = When_Modal(*YesNoDialog, [] { YesNoDialog->Yes.Click(); });
    M().Reset->Click();
    // One reboot in total also shows that the click answered with No sent nothing.
    EXPECT_EQ(Inst().Reboots, 1);  // sent before the link was cut
    EXPECT_EQ(RAD.Connected, 0u);
    EXPECT_EQ(Notice_Text(), Table_Text(490));
}

}  // namespace
