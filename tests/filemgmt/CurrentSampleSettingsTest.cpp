// The "Continuous File Generation of Current Samples" window: each choice is stored the moment it
// is made, the number edits refuse values outside their limits, the intervals and averaging
// lengths wait for the next start of a run, the settings survive the configuration file, the
// "CS.CFG" report, and a product switched on in the window writes its current-sample file on the
// road of a measurement.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "acquisition/MeasurementServices.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"
#include "support/RoadTest.h"
#include "support/TempDir.h"

namespace {

// The product switches and chosen intervals of the live objects, window order.
std::array<std::int32_t*, 22> Live_Settings() {
    return {&BRTWin.CSEnabled,  &BLBWin.CSEnabled,  &LWPWin.CSEnabled,  &IWVWin.CSEnabled,
            &ATNWin.CSEnabled,  &HPCWin.CSEnabled,  &TPCWin.CSEnabled,  &TPBWin.CSEnabled,
            &HKDWin.CSEnabled,  &METWin.CSEnabled,  &IRTWin.CSEnabled,  &BRTWin.CSInterval,
            &BLBWin.CSInterval, &LWPWin.CSInterval, &IWVWin.CSInterval, &ATNWin.CSInterval,
            &HPCWin.CSInterval, &TPCWin.CSInterval, &TPBWin.CSInterval, &HKDWin.CSInterval,
            &METWin.CSInterval, &IRTWin.CSInterval};
}

// Puts the settings that a test changes back as they were.
class Settings_Keeper {
  public:
    Settings_Keeper() : window_(*ContFileGeneration), csDir_(Form1->CSDir), swiss_(FileStore.MetSwissFormat) {
        for (std::size_t i = 0; i < live_.size(); ++i) live_[i] = *Live_Settings()[i];
    }
    ~Settings_Keeper() {
        TContFileGeneration& w = *ContFileGeneration;
        w.CSEnabled = window_.CSEnabled;
        w.MaxAltitude = window_.MaxAltitude;
        w.OneSamplePerFile = window_.OneSamplePerFile;
        w.GenASCII = window_.GenASCII;
        w.FileOverwrite = window_.FileOverwrite;
        w.AltitudeASL = window_.AltitudeASL;
        w.GenNetCDF = window_.GenNetCDF;
        w.GenBUFR = window_.GenBUFR;
        w.AppendRH = window_.AppendRH;
        w.SplineLowLimit = window_.SplineLowLimit;
        w.StationAltitude = window_.StationAltitude;
        w.Set_Station_Name(window_.Name);
        w.ConcatArchived = window_.ConcatArchived;
        w.ArchiveCSFiles = window_.ArchiveCSFiles;
        w.ShiftSamples = window_.ShiftSamples;
        for (std::size_t i = 0; i < live_.size(); ++i) *Live_Settings()[i] = live_[i];
        Form1->CSDir = csDir_;
        FileStore.MetSwissFormat = swiss_;
    }

  private:
    struct Window_Values {
        explicit Window_Values(const TContFileGeneration& w)
            : CSEnabled(w.CSEnabled),
              MaxAltitude(w.MaxAltitude),
              OneSamplePerFile(w.OneSamplePerFile),
              GenASCII(w.GenASCII),
              FileOverwrite(w.FileOverwrite),
              AltitudeASL(w.AltitudeASL),
              GenNetCDF(w.GenNetCDF),
              GenBUFR(w.GenBUFR),
              AppendRH(w.AppendRH),
              SplineLowLimit(w.SplineLowLimit),
              StationAltitude(w.StationAltitude),
              ConcatArchived(w.ConcatArchived),
              ArchiveCSFiles(w.ArchiveCSFiles),
              Name(w.Station_Name()),
              ShiftSamples(w.ShiftSamples) {}
        std::int32_t CSEnabled, MaxAltitude, OneSamplePerFile, GenASCII, FileOverwrite, AltitudeASL,
            GenNetCDF, GenBUFR, AppendRH, SplineLowLimit, StationAltitude, ConcatArchived, ArchiveCSFiles;
        std::string Name;
        std::array<std::int32_t, 12> ShiftSamples;
    };
    Window_Values window_;
    std::array<std::int32_t, 22> live_{};
    std::string csDir_;
    std::uint8_t swiss_;
};

// Chooses a list entry as the user does.
void Choose(plat::ComboBox& list, int index) {
    list.SetItemIndex(index);
    if (list.OnChange) list.OnChange();
}

class CurrentSampleWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        keeper_.emplace();
    }
    void TearDown() override {
        ContFileGeneration->Hide();
        plat::Clock::ReleaseHold();
        keeper_.reset();
    }
    // The window shown afresh: filled from the settings.
    static TContFileGeneration& Window() {
        ContFileGeneration->Hide();
        ContFileGeneration->ShowForm();
        testsupport::Pump();
        return *ContFileGeneration;
    }
    std::optional<Settings_Keeper> keeper_;
};

TEST_F(CurrentSampleWindow, EachBoxStoresItsSwitchAtOnceAndTheNextShowingShowsIt) {
    TContFileGeneration& w = Window();
    struct Case {
        plat::CheckBox* box;
        std::int32_t* member;
    };
    const Case cases[] = {
        {&w.EnaCurrSamp, &w.CSEnabled},         {&w.AddASCII, &w.GenASCII},
        {&w.AddNetCDF, &w.GenNetCDF},           {&w.AddBUFR, &w.GenBUFR},
        {&w.AppendRelH, &w.AppendRH},           {&w.OneSampleCB, &w.OneSamplePerFile},
        {&w.FileOverwriteCB, &w.FileOverwrite}, {&w.ConcatArchFiles, &w.ConcatArchived},
        {&w.ArchiveCS, &w.ArchiveCSFiles},      {&w.aslUnits, &w.AltitudeASL},
        {&w.BRTCB, &BRTWin.CSEnabled},          {&w.BLBCB, &BLBWin.CSEnabled},
        {&w.LWPCB, &LWPWin.CSEnabled},          {&w.IWVCB, &IWVWin.CSEnabled},
        {&w.ATNCB, &ATNWin.CSEnabled},          {&w.HPCCB, &HPCWin.CSEnabled},
        {&w.TPCCB, &TPCWin.CSEnabled},          {&w.TPBCB, &TPBWin.CSEnabled},
        {&w.HKDCB, &HKDWin.CSEnabled},          {&w.METCB, &METWin.CSEnabled},
        {&w.IRRCB, &IRTWin.CSEnabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->Caption());
        const bool was = c.box->Checked();
        EXPECT_EQ(*c.member, was ? 1 : 0);
        c.box->Click();
        EXPECT_EQ(*c.member, was ? 0 : 1);
    }
    w.MetSwissForm.SetChecked(!w.MetSwissForm.Checked());
    EXPECT_EQ(FileStore.MetSwissFormat, w.MetSwissForm.Checked() ? 1 : 0);

    // Closing stores nothing more; showing again fills every box from its member.
    w.Button1.Click();
    EXPECT_FALSE(w.Visible());
    for (const Case& c : cases) *c.member = 1 - *c.member;
    Window();
    for (const Case& c : cases) EXPECT_EQ(c.box->Checked(), *c.member != 0) << c.box->Caption();
}

TEST_F(CurrentSampleWindow, IntervalsAndAveragingWaitForTheNextStartOfARun) {
    TContFileGeneration& w = Window();
    const std::int32_t intervalInUse = IWVWin.CSIntervalInUse;
    const std::int32_t lengthInUse = IWVWin.MeanLength;
    Choose(w.RepIWV, 8);    // "    15 minutes"
    Choose(w.ShiftIWV, 3);  // "   10 samples     "
    Choose(w.RepTPB, 0);    // "     5 minutes     "
    Choose(w.ShiftTPB, 5);  // "   50 samples     "
    EXPECT_EQ(IWVWin.CSInterval, 15);
    EXPECT_EQ(w.ShiftSamples[1], 10);
    EXPECT_EQ(TPBWin.CSInterval, 5);
    EXPECT_EQ(w.ShiftSamples[6], 50);
    EXPECT_EQ(IWVWin.CSIntervalInUse, intervalInUse);
    EXPECT_EQ(IWVWin.MeanLength, lengthInUse);

    w.Reset_CS_Files();
    w.Apply_CS_Settings();
    EXPECT_EQ(IWVWin.CSIntervalInUse, 15);
    EXPECT_EQ(IWVWin.MeanLength, 10);
    EXPECT_EQ(TPBWin.CSIntervalInUse, 5);
    EXPECT_EQ(TPBWin.CSAveraging, 50);
    // The boundary-layer list stays on its single length.
    EXPECT_EQ(w.ShiftBLB.ItemIndex(), 0);
    EXPECT_FALSE(w.ShiftBLB.Enabled());
    EXPECT_FALSE(w.ShiftHKD.Enabled());
}

TEST_F(CurrentSampleWindow, TheSwitchesHeldTwiceGoIntoUseOnlyWhenARunStarts) {
    TContFileGeneration& w = Window();
    w.AppendRH = w.ArchiveCSFiles = w.ConcatArchived = 0;
    w.Apply_CS_Settings();
    w.AppendRelH.SetChecked(true);
    w.ArchiveCS.SetChecked(true);
    w.ConcatArchFiles.SetChecked(true);
    EXPECT_EQ(w.AppendRHActive + w.ArchiveCSFilesActive + w.ConcatArchivedActive, 0);
    w.Apply_CS_Settings();
    EXPECT_EQ(w.AppendRHActive, 1);
    EXPECT_EQ(w.ArchiveCSFilesActive, 1);
    EXPECT_EQ(w.ConcatArchivedActive, 1);
}

TEST_F(CurrentSampleWindow, AnIntervalNotAmongTheEntriesLeavesTheListAsItWas) {
    TContFileGeneration& w = Window();
    Choose(w.RepLWP, 4);  // 5 minutes
    w.Button1Click();
    LWPWin.CSInterval = 7;
    Window();
    EXPECT_EQ(w.RepLWP.ItemIndex(), 4);
    EXPECT_EQ(LWPWin.CSInterval, 7);
}

TEST_F(CurrentSampleWindow, NumberEditsTakeValuesWithinTheirLimitsAndShowTheLastAcceptedOtherwise) {
    TContFileGeneration& w = Window();
    w.MaxAltitude = 10000;
    w.SplineLowLimit = 1200;
    w.StationAltitude = 500;
    Window();
    EXPECT_EQ(w.MaxAlt.Text(), " 10000");
    struct Case {
        plat::Edit* edit;
        const char* typed;
        const std::int32_t* member;
        std::int32_t stored;
        const char* shown;
    };
    const Case cases[] = {
        {&w.MaxAlt, "0", &w.MaxAltitude, 10000, " 10000 m"},
        {&w.MaxAlt, "metres", &w.MaxAltitude, 10000, " 10000 m"},
        {&w.MaxAlt, " 4500", &w.MaxAltitude, 4500, " 4500 m"},
        {&w.MaxAlt, "10001", &w.MaxAltitude, 4500, " 4500 m"},
        {&w.CSCSLowLimit, "1000", &w.SplineLowLimit, 1200, " 1200"},
        {&w.CSCSLowLimit, "1001", &w.SplineLowLimit, 1001, " 1001"},
        {&w.CSCSLowLimit, "1900", &w.SplineLowLimit, 1900, " 1900"},
        {&w.CSCSLowLimit, "1901", &w.SplineLowLimit, 1900, " 1900"},
        {&w.StationAlt, "8000 above", &w.StationAltitude, 8000, " 8000"},
        {&w.StationAlt, "-5", &w.StationAltitude, 8000, " 8000"},
        {&w.StationAlt, "99999999999999", &w.StationAltitude, 8000, " 8000"},
        {&w.StationAlt, "", &w.StationAltitude, 8000, " 8000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        c.edit->SetText(c.typed);
        c.edit->OnExit();
        EXPECT_EQ(*c.member, c.stored);
        EXPECT_EQ(c.edit->Text(), c.shown);
    }
    // Enter takes the value as leaving the edit does.
    w.MaxAlt.SetText("2500");
    w.MaxAlt.PressKey(plat::keys::Return);
    EXPECT_EQ(w.MaxAltitude, 2500);
    EXPECT_EQ(w.MaxAlt.Text(), " 2500 m");
}

TEST_F(CurrentSampleWindow, TheCurrentSampleDirectoryFollowsTheListWithItsSeparator) {
    TContFileGeneration& w = Window();
    const std::string dir = testsupport::FreshDir("csdirchoice");
    ASSERT_TRUE(w.DirectoryListBox1.SetDirectory(dir));
    EXPECT_EQ(Form1->CSDir, dir);
    // A directory that is gone leaves the setting as it was and the window fills the rest.
    w.Button1Click();
    plat::fs::RemoveDirectory(dir.substr(0, dir.size() - 1));
    w.MaxAltitude = 3333;
    Window();
    EXPECT_EQ(Form1->CSDir, dir);
    EXPECT_EQ(w.MaxAlt.Text(), " 3333");
}

TEST_F(CurrentSampleWindow, AStationNameIsKeptWithinWhatTheConfigurationFileGivesBack) {
    TContFileGeneration& w = Window();
    const std::string longName(1500, 'n');
    w.StationN.SetText(longName);
    w.StationN.OnExit();
    EXPECT_EQ(w.Station_Name(), longName.substr(0, TContFileGeneration::StationNameLimit));
    FileStore.Save_Configuration();
    w.Set_Station_Name("other");
    FileStore.Load_Configuration();
    EXPECT_EQ(w.Station_Name(), longName.substr(0, TContFileGeneration::StationNameLimit));
}

TEST_F(CurrentSampleWindow, EveryChoiceSurvivesTheConfigurationFile) {
    TContFileGeneration& w = Window();
    w.EnaCurrSamp.SetChecked(true);
    w.AddNetCDF.SetChecked(true);
    w.OneSampleCB.SetChecked(true);
    w.aslUnits.SetChecked(true);
    w.ArchiveCS.SetChecked(true);
    w.ConcatArchFiles.SetChecked(true);
    w.MetSwissForm.SetChecked(true);
    w.ATNCB.SetChecked(true);
    w.METCB.SetChecked(false);
    Choose(w.RepBRT, 1);
    Choose(w.RepHKD, 10);
    Choose(w.ShiftBRT, 9);
    Choose(w.ShiftHPC, 8);
    Choose(w.ShiftTPC, 4);
    w.StationAlt.SetText("1234");
    w.StationAlt.OnExit();
    w.StationN.SetText("Hill Site 2");
    w.StationN.OnExit();
    FileStore.Save_Configuration();

    w.CSEnabled = w.GenNetCDF = w.OneSamplePerFile = w.AltitudeASL = w.ArchiveCSFiles = w.ConcatArchived = 0;
    FileStore.MetSwissFormat = 0;
    ATNWin.CSEnabled = 0;
    METWin.CSEnabled = 1;
    BRTWin.CSInterval = HKDWin.CSInterval = 10;
    w.ShiftSamples = {};
    w.StationAltitude = 500;
    w.Set_Station_Name("");
    FileStore.Load_Configuration();

    EXPECT_EQ(w.CSEnabled, 1);
    EXPECT_EQ(w.GenNetCDF, 1);
    EXPECT_EQ(w.OneSamplePerFile, 1);
    EXPECT_EQ(w.AltitudeASL, 1);
    EXPECT_EQ(w.ArchiveCSFiles, 1);
    EXPECT_EQ(w.ConcatArchived, 1);
    EXPECT_EQ(FileStore.MetSwissFormat, 1);
    EXPECT_EQ(ATNWin.CSEnabled, 1);
    EXPECT_EQ(METWin.CSEnabled, 0);
    EXPECT_EQ(BRTWin.CSInterval, 2);
    EXPECT_EQ(HKDWin.CSInterval, 30);
    EXPECT_EQ(w.ShiftSamples[3], 600);
    EXPECT_EQ(w.ShiftSamples[5], 200);
    EXPECT_EQ(w.ShiftSamples[7], 20);
    EXPECT_EQ(w.StationAltitude, 1234);
    EXPECT_EQ(w.Station_Name(), "Hill Site 2");
}

// ---- The settings report

class SettingsReport : public CurrentSampleWindow {
  protected:
    void SetUp() override {
        CurrentSampleWindow::SetUp();
        report_ = Form1->ProgramDir + "CS.CFG";
        plat::fs::DeleteFile(report_);
        plat::fs::RemoveDirectory(report_);
        plat::Clock::HoldAt(1772694489);  // 2026-03-05 07:08:09 UTC
    }
    void TearDown() override {
        plat::fs::RemoveDirectory(report_);
        plat::fs::DeleteFile(report_);
        if (OKMess) OKMess->Hide();
        CurrentSampleWindow::TearDown();
    }
    // The window with no product ticked and known station data.
    static TContFileGeneration& Plain_Window() {
        TContFileGeneration& w = Window();
        for (plat::CheckBox* box : {&w.BRTCB, &w.BLBCB, &w.LWPCB, &w.IWVCB, &w.ATNCB, &w.HPCCB, &w.TPCCB,
                                    &w.TPBCB, &w.HKDCB, &w.METCB, &w.IRRCB})
            box->SetChecked(false);
        w.StationN.SetText(
            "S\xC3\xBC"
            "dfeld");  // with a letter beyond ASCII
        w.StationN.OnExit();
        w.StationAltitude = 500;
        w.MaxAltitude = 10000;
        w.SplineLowLimit = 1200;
        return w;
    }
    static std::string Head() {
        return "\r\nCurrent Date: 05|03|2026      Current Time: 07:08:09\r\n"
               "Station name: S\xFC"
               "dfeld\r\n"
               "Station altitude: 500 m\r\nMax. altitude for profiles: 10000 m\r\n"
               "Composite TP Cubic Spline Lower Limit: 1200 m\r\nSelected Products:\r\n";
    }
    std::string report_;
};

TEST_F(SettingsReport, ListsTheTickedProductsInReportOrderAndASecondReportAppends) {
    TContFileGeneration& w = Plain_Window();
    w.BLBCB.SetChecked(true);
    w.HKDCB.SetChecked(true);
    w.LWPCB.SetChecked(true);
    Choose(w.RepLWP, 4);
    Choose(w.ShiftLWP, 4);
    Choose(w.RepBLB, 4);
    Choose(w.RepHKD, 6);
    w.Button2.Click();
    const std::string block = Head() +
                              "LWP --- File Interval: 5 minutes       Averaging: 20 samples\r\n"
                              "HKD --- File Interval: 10 minutes       Averaging: 1 samples\r\n"
                              "BLB --- File Interval: 15 minutes       Averaging: 1 samples\r\n";
    EXPECT_EQ(testsupport::ReadFileBytes(report_), block);
    EXPECT_TRUE(OKMess->Visible());
    EXPECT_EQ(OKMess->Label1.Caption(), "Current settings have been added to CS.CFG!");

    w.LWPCB.SetChecked(false);
    w.BLBCB.SetChecked(false);
    w.HKDCB.SetChecked(false);
    w.Button2.Click();
    EXPECT_EQ(testsupport::ReadFileBytes(report_), block + Head());
}

TEST_F(SettingsReport, AReportFileThatCannotBeOpenedGetsNothingAndNoConfirmation) {
    ASSERT_TRUE(plat::fs::CreateDirectory(report_));  // a directory of that name
    OKMess->Hide();
    Plain_Window().Button2.Click();
    EXPECT_TRUE(plat::fs::DirectoryExists(report_));
    EXPECT_FALSE(OKMess->Visible());
}

// ---- The window's switches on the road of a measurement

constexpr std::int64_t MetHeader = 13 + 8 * 5;
constexpr std::int64_t MetRecord = 5 + 4 * 5;

std::vector<std::int32_t> Met_Times(const std::string& path) {
    const std::string b = testsupport::ReadFileBytes(path);
    std::vector<std::int32_t> times;
    for (std::size_t at = MetHeader; at + MetRecord <= b.size(); at += MetRecord)
        times.push_back(testsupport::ReadAt<std::int32_t>(b, at));
    return times;
}

class CurrentSampleRoad : public roadtest::Road_Test {
  protected:
    void SetUp() override {
        Road_Test::SetUp();
        Attach_Instrument(0x1000);
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().Meas.VaryingSensors = true;
            Inst().Meas.MetAveraging = 1;  // a sample each cycle
        }
        testsupport::Remove_Product_Files({".MET", ".TMP"});
        Form1->ProductActive[TMP_MET] = 1;
        METWin.Avg_Samples = 1;
        keeper_.emplace();
        stored0_ = METWin.Samples_Stored.load();
    }
    void TearDown() override {
        acquisition::Store_Temporary_Files();
        ContFileGeneration->Hide();
        keeper_.reset();
        Road_Test::TearDown();
    }
    bool Stored(int count) {
        return linktest::PumpUntil([&] { return METWin.Samples_Stored.load() - stored0_ >= count; });
    }
    std::optional<Settings_Keeper> keeper_;
    std::int32_t stored0_ = 0;
};

TEST_F(CurrentSampleRoad, AProductSwitchedOnInTheWindowWritesItsFileAtTheNextBoundaryOfItsInterval) {
    ContFileGeneration->ShowForm();
    TContFileGeneration& w = *ContFileGeneration;
    w.EnaCurrSamp.SetChecked(true);
    w.FileOverwriteCB.SetChecked(true);
    w.OneSampleCB.SetChecked(false);
    w.METCB.SetChecked(false);
    Choose(w.RepMET, 0);    // one minute
    Choose(w.ShiftMET, 0);  // each sample on its own
    // The launch puts the interval in use.
    Launch();
    const std::string file = Form1->CSDir + "CS.MET";
    for (int k = 0; k <= 30; ++k) Sample();  // sample k at first_ + k
    ASSERT_TRUE(Stored(31));
    EXPECT_FALSE(plat::fs::FileExists(file));  // a minute has ended, the product was off

    w.METCB.SetChecked(true);
    // Samples one second apart: the first one-minute end after the product's first sample.
    const std::int32_t boundary = (first_ + 31) / 60 * 60 + 60;
    const int last = boundary - first_;
    for (int k = 31; k <= last + 3; ++k) Sample();
    ASSERT_TRUE(Stored(last + 4));
    const std::vector<std::int32_t> times = Met_Times(file);
    ASSERT_FALSE(times.empty());
    EXPECT_EQ(times.front(), first_ + 31);
    EXPECT_EQ(times.back(), boundary);
    EXPECT_EQ(static_cast<int>(times.size()), last - 30);
    End();
}

}  // namespace
