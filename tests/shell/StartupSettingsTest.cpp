// "ESC.CFG", the start-up connection settings: reading at start (whole, short and missing files)
// and the editor that writes it.
#include <gtest/gtest.h>

#include "platform/MainThread.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TEditCFG.h"

namespace {

using mainwindow::Program_File;

class StartupSettings : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        mainwindow::Clean_Start_Files();
        plat::fs::DeleteFile(Program_File("ESC.CFG"));
        EditCFG->ScanForCOM.SetChecked(true);
        RAD.LineModeSetting = {0, 0};
        Form1->AutoConnect = 0;
        RAD.SlaveEnabled = 0;
        RAD.AzimuthDriveEnabled = 0;
    }
    void TearDown() override {
        RAD.LineModeSetting = {0, 0};
        Form1->AutoConnect = 0;
        RAD.SlaveEnabled = 0;
        RAD.AzimuthDriveEnabled = 0;
        EditCFG->ScanForCOM.SetChecked(true);
        mainwindow::Clean_Start_Files();
    }
    struct Settings {
        bool scan;
        std::int32_t master, slave, autoConnect, slaveOn, azimuth;
        bool operator==(const Settings&) const = default;
    };
    static Settings Current() {
        return {EditCFG->ScanForCOM.Checked(),
                RAD.LineModeSetting[0],
                RAD.LineModeSetting[1],
                Form1->AutoConnect,
                RAD.SlaveEnabled,
                RAD.AzimuthDriveEnabled};
    }
    // Shows the editor modally, lets act change it, then presses a button.
    static int Edit(const std::function<void()>& act, bool ok) {
        const auto answer = mainwindow::When_Modal(*EditCFG, [act, ok] {
            act();
            (ok ? EditCFG->QuitBut : EditCFG->CancelBut).Click();
        });
        return EditCFG->ShowModal();
    }
};

TEST_F(StartupSettings, FilesOfEveryLengthSetTheFieldsTheyHold) {
    const struct {
        int bytes;
        Settings expected;
    } cases[] = {
        {0, {true, 0, 0, 0, 0, 0}},  // too short for the scan switch: scanning stays on
        {3, {true, 0, 0, 0, 0, 0}},   {4, {false, 0, 0, 0, 0, 0}},
        {8, {false, 2, 0, 0, 0, 0}},  // the two cable modes are one read of two values
        {12, {false, 2, 1, 0, 0, 0}}, {20, {false, 2, 1, 1, 1, 0}},
        {24, {false, 2, 1, 1, 1, 1}},
    };
    const std::string full = testsupport::Bytes().i32(0).i32(2).i32(1).i32(1).i32(1).i32(1).data;
    for (const auto& c : cases) {
        SetUp();
        testsupport::WriteFileBytes(Program_File("ESC.CFG"),
                                    full.substr(0, static_cast<std::size_t>(c.bytes)));
        Form1->Read_Startup_Settings();
        EXPECT_EQ(Current(), c.expected) << c.bytes << " bytes";
    }
}

TEST_F(StartupSettings, WithoutTheFileEverySettingKeepsItsValue) {
    RAD.LineModeSetting = {1, 2};
    Form1->AutoConnect = 1;
    Form1->Read_Startup_Settings();
    EXPECT_EQ(Current(), (Settings{true, 1, 2, 1, 0, 0}));
    // A missing file is not an access error.
    EXPECT_FALSE(plat::fs::FileExists(Program_File("FileAccessErrors.LOG")));
}

TEST_F(StartupSettings, TheEditorShowsTheSettingsCentredAtItsFixedSize) {
    RAD.LineModeSetting = {1, 2};
    Form1->AutoConnect = 1;
    RAD.AzimuthDriveEnabled = 1;
    bool six = false, two = false, autoConn = false, slave = true, azimuth = false;
    int width = 0, height = 0, left = 0;
    Edit(
        [&] {
            six = EditCFG->Enforce6Wire.Checked();
            two = EditCFG->Enforce2Wire_S.Checked();
            autoConn = EditCFG->AutoConn.Checked();
            slave = EditCFG->ConnSlave.Checked();
            azimuth = EditCFG->ActivateAzimuth.Checked();
            width = EditCFG->ClientWidth();
            height = EditCFG->ClientHeight();
            left = EditCFG->Left();
        },
        false);
    EXPECT_TRUE(six && two && autoConn && azimuth);
    EXPECT_FALSE(slave);
    EXPECT_EQ(width, 298);
    EXPECT_EQ(height, 224);
    EXPECT_EQ(EditCFG->MinWidth(), EditCFG->MaxWidth());
    EXPECT_EQ(left, Form1->Left() + (Form1->Width() - EditCFG->Width()) / 2);
    EXPECT_EQ(EditCFG->Caption(), "Edit CFG Settings Before Launch");
}

TEST_F(StartupSettings, OkTakesTheControlsAndWritesTwentyFourBytes) {
    const int result = Edit(
        [] {
            EditCFG->Enforce2Wire.Click();
            EditCFG->Enforce6Wire_S.Click();
            EditCFG->AutoConn.SetChecked(true);
            EditCFG->ConnSlave.SetChecked(true);
            EditCFG->ScanForCOM.SetChecked(false);
        },
        true);
    EXPECT_EQ(result, plat::mr::Ok);
    EXPECT_EQ(Current(), (Settings{false, 2, 1, 1, 1, 0}));
    EXPECT_EQ(testsupport::ReadFileBytes(Program_File("ESC.CFG")),
              testsupport::Bytes().i32(0).i32(2).i32(1).i32(1).i32(1).i32(0).data);
    // The next start reads what was written.
    RAD.LineModeSetting = {0, 0};
    EditCFG->ScanForCOM.SetChecked(true);
    Form1->Read_Startup_Settings();
    EXPECT_EQ(Current(), (Settings{false, 2, 1, 1, 1, 0}));
}

TEST_F(StartupSettings, AnUnknownCableModeShowsNoButtonAndStaysUnlessOneIsPicked) {
    testsupport::WriteFileBytes(Program_File("ESC.CFG"), testsupport::Bytes().i32(1).i32(5).i32(0).data);
    Form1->Read_Startup_Settings();
    bool anyChecked = true;
    Edit(
        [&] {
            anyChecked = EditCFG->AutoDetect.Checked() || EditCFG->Enforce6Wire.Checked() ||
                         EditCFG->Enforce2Wire.Checked();
        },
        true);
    EXPECT_FALSE(anyChecked);
    EXPECT_EQ(RAD.LineModeSetting[0], 5);
    EXPECT_EQ(testsupport::ReadFileBytes(Program_File("ESC.CFG")).substr(4, 4),
              testsupport::Bytes().i32(5).data);
}

TEST_F(StartupSettings, CancelWritesNothingButTheScanSwitchKeepsTheUsersChangeForThisStart) {
    testsupport::WriteFileBytes(Program_File("ESC.CFG"),
                                testsupport::Bytes().i32(1).i32(1).i32(1).i32(0).i32(0).i32(0).data);
    const std::string before = testsupport::ReadFileBytes(Program_File("ESC.CFG"));
    const int result = Edit(
        [] {
            EditCFG->ScanForCOM.SetChecked(false);
            EditCFG->Enforce2Wire.Click();
            EditCFG->AutoConn.SetChecked(true);
        },
        false);
    EXPECT_EQ(result, plat::mr::Cancel);
    EXPECT_FALSE(EditCFG->ScanForCOM.Checked());  // this start does not scan
    EXPECT_EQ(RAD.LineModeSetting[0], 0);         // no setting taken from the controls
    EXPECT_EQ(Form1->AutoConnect, 0);
    EXPECT_EQ(testsupport::ReadFileBytes(Program_File("ESC.CFG")), before);
    // The next start scans again.
    Form1->Read_Startup_Settings();
    EXPECT_TRUE(EditCFG->ScanForCOM.Checked());
}

}  // namespace
