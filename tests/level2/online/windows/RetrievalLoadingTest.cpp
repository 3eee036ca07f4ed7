// The online loading of the retrievals: its list, messages, spectrum channel matching and product
// selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/ProgramSettings.h"
#include "files/FileTestSupport.h"
#include "level2/TAutoTrans.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "measdef/TMeasDef.h"
#include "platform/Application.h"
#include "platform/Snapshot.h"
#include "products/profiles/LPRWindow.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "retrieval/LoadingTexts.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "sim/InstrumentOptions.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"

using namespace loading;

namespace {

class Loading : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Clear_Retrievals();
        Form1->RetrievalList.ClearItems();
        RAD.MeasRetrievalCount = 0;
        RAD.ProductMode.fill(0);
        RAD.SPCRetrievalActive = 0;
        RAD.Spectrum_Present = 0;
        RAD.LWMRetrievalLoaded = RAD.RHPRetrievalLoaded = 0;
        RAD.HumidityScanRetrieval = 0;
        // No instrument channels known: any retrieval fits.
        RAD.BRT_Channel_Count = 0;
        OKMess->Close();
        plat::fs::DeleteFile(filetest::LogPath());
    }
    void TearDown() override {
        for (int product : {0, 1}) {
            Form1->Set_Retrieval_Source(product, false);
            Form1->Retrieval_Source_Button(product)->SetEnabled(false);
        }
        SetUp_Names({});
        RAD.SPC_Channel_Count = 0;
        RAD.BRT_Channel_Count = 0;
        OKMess->Close();
    }
    static void Set_Channels(const std::vector<float>& frequencies) {
        RAD.BRT_Channel_Count = static_cast<std::int32_t>(frequencies.size());
        std::copy(frequencies.begin(), frequencies.end(), RAD.BRT_Frequencies);
    }
    static void SetUp_Names(const std::vector<std::string>& names) {
        RAD.MeasRetrievalCount = static_cast<std::int32_t>(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) RAD.MeasRetrievalNames[i] = names[i];
    }
};

TEST_F(Loading, TheOnlineThreadListsWhatItLoadsAndReportsWhatItCannot) {
    Write_Retrieval("IWV/IWV_A.RET", Column({23.84f, 31.4f}, 3).Text());
    Write_Retrieval("TMR/TMR_C.RET", Tmr_Text().Text());
    Write_Retrieval("LWP/LWP_BAD.RET", "RT=0\r\nFR= 23.84\r\nAG= 90\r\nOS= 1 2\r\n");
    Write_Retrieval("HPROFILE/HPT_E.RET", Profile(1, {0, 299.996f}).Text());
    SetUp_Names(
        {"lwp_x.ret", "IWV_A.RET", "TMR_C.RET", "XYZ_A.RET", "LWP_BAD.RET", "HPT_E.RET", "RHA_A.RET"});
    TLevel2Process level2(true, 0);
    level2.Load_Retrievals();
    // The main window's list of loaded retrievals, showing its first entry.
    EXPECT_EQ(Form1->RetrievalList.Items(),
              (std::vector<std::string>{"??? lwp_x.ret ???", "IWV_A.RET", "TMR_C.RET", "??? LWP_BAD.RET ???",
                                        "HPT_E.RET", "??? RHA_A.RET ???"}));
    EXPECT_EQ(Form1->RetrievalList.ItemIndex(), 0);
    EXPECT_EQ(level2.RetrievalSet->Offset[1][0], 3);
    EXPECT_EQ(level2.RetrievalSet->TmrOffset[0], 260);
    EXPECT_EQ(level2.RetrievalSet->RetType[PS_LWP], -1);  // the refused file leaves its slot empty
    EXPECT_EQ(std::vector<std::int32_t>(RAD.HPCLevels, RAD.HPCLevels + RAD.HPCLevelCount),
              (std::vector<std::int32_t>{0, 300}));
    // One message names every file that could not be loaded, each with what was wrong.
    testsupport::Pump(20);
    EXPECT_TRUE(OKMess->Visible());
    EXPECT_EQ(OKMess->Label1.Caption(), "3 retrieval files of the measurement could not be loaded:");
    EXPECT_EQ(OKMess->Label2.Caption(),
              "LWP_X.RET: not found in archive\n"
              "LWP_BAD.RET: damaged at line 4: wrong number of values on a line\n"
              "RHA_A.RET: no coefficient storage for this product");
    EXPECT_EQ(OKMess->Caption(), "Retrieval Files Not Loaded");
}

// What the tester met: a garbage IWV file and a cut TPT file beside a good LWM file, a missing
// HPT file and an LWP file for channels the instrument does not have. Each failure is in the one
// message with its reason and in the file log; the good file loads, and "not found in archive"
// is said only of the missing one.
TEST_F(Loading, EveryFileThatCannotBeLoadedIsNamedWithItsReasonInOneMessageAndInTheLog) {
    Set_Channels({23.84f, 31.4f, 51.26f});
    Write_Retrieval("IWV/IWV_TEST.RET", "\x7f\x45LF garbage\r\n\x01\x02\x03\r\nnot a retrieval\r\n");
    const std::string tpt = Profile(1, {0, 500, 1000}).Text();
    Write_Retrieval("TPROFILE_TROP/TPT_TEST.RET", tpt.substr(0, tpt.rfind(":  ")));  // its last row cut off
    Write_Retrieval("LWP/LWM_TEST.RET", Column({23.84f, 31.4f}, 2).Text());
    Write_Retrieval("LWP/LWP_TEST.RET", Column({23.84f, 52.28f, 54.94f}, 1).Text());
    SetUp_Names({"IWV_TEST.RET", "TPT_TEST.RET", "LWM_TEST.RET", "HPT_TEST.RET", "LWP_TEST.RET"});
    TLevel2Process level2(true, 0);
    level2.Load_Retrievals();

    EXPECT_EQ(Form1->RetrievalList.Items(),
              (std::vector<std::string>{"??? IWV_TEST.RET ???", "??? TPT_TEST.RET ???", "LWM_TEST.RET",
                                        "??? HPT_TEST.RET ???", "??? LWP_TEST.RET ???"}));
    EXPECT_EQ(level2.RetrievalSet->Offset[PS_LWM][0], 2);
    EXPECT_EQ(RAD.LWMRetrievalLoaded, 1);
    for (int slot : {PS_IWV, PS_TPT, PS_LWP}) EXPECT_EQ(level2.RetrievalSet->RetType[slot], -1) << slot;
    const std::vector<std::string> reasons = {
        "IWV_TEST.RET: damaged at line 3, where it ends: no key line in the text",
        "TPT_TEST.RET: damaged at line 9, where it ends: section ends before its last row",
        "HPT_TEST.RET: not found in archive",
        "LWP_TEST.RET: channels do not fit the instrument: no channel at 52.280, 54.940 GHz"};
    testsupport::Pump(20);
    EXPECT_TRUE(OKMess->Visible());
    EXPECT_EQ(OKMess->Label1.Caption(), "4 retrieval files of the measurement could not be loaded:");
    EXPECT_EQ(OKMess->Label2.Caption(),
              reasons[0] + "\n" + reasons[1] + "\n" + reasons[2] + "\n" + reasons[3]);
    EXPECT_EQ(OKMess->Caption(), "Retrieval Files Not Loaded");
    // The box holds the list: its button stands below the last line.
    EXPECT_GE(OKMess->Button1.Top(), OKMess->Label2.Top() + OKMess->Label2.Height());
    if (const char* dir = std::getenv("ORLENTA_GRAB_DIR")) {
        plat::Bitmap shot;
        if (plat::GrabToBitmap(*OKMess, shot)) shot.SaveToPNG(std::string(dir) + "/retrieval-failures.png");
    }

    const std::vector<std::string> entries = filetest::LogEntries();
    ASSERT_EQ(entries.size(), reasons.size()) << filetest::ReadLog();
    const char* folders[] = {"IWV/IWV_TEST.RET", "TPROFILE_TROP/TPT_TEST.RET", "HPROFILE/HPT_TEST.RET",
                             "LWP/LWP_TEST.RET"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string name = reasons[i].substr(0, reasons[i].find(':'));
        EXPECT_TRUE(filetest::Contains(entries[i], "File: " + Retrieval_Dir() + folders[i]));
        EXPECT_TRUE(filetest::Contains(
            entries[i], "Retrieval " + name + " not loaded: " + reasons[i].substr(name.size() + 2)));
        EXPECT_TRUE(
            filetest::Contains(entries[i], "Routine: Level2Processing --> TLevel2Process::Load_Retrievals"));
    }
}

TEST_F(Loading, OneMissingFileKeepsTheMissingRetrievalMessageAndAllLoadedShowsNone) {
    Write_Retrieval("IWV/IWV_A.RET", Column({23.84f, 31.4f}, 3).Text());
    SetUp_Names({"IWV_A.RET", "lwp_x.ret"});
    TLevel2Process level2(true, 0);
    level2.Load_Retrievals();
    testsupport::Pump(20);
    EXPECT_EQ(mainwindow::Notice_Text(),
              "LWP_X.RET|retrieval file not found in archive! Can't load it.|No Retrieval File");

    OKMess->Close();
    SetUp_Names({"IWV_A.RET"});
    level2.Load_Retrievals();
    testsupport::Pump(20);
    EXPECT_FALSE(OKMess->Visible());
    EXPECT_TRUE(level2.RetrievalFailures.empty());
}

// The live products take the type of the retrieval that makes them, and their data files (read
// back with the program's readers) and the ASCII exports of those carry it: a quadratic LWP
// retrieval (the liquid-water profile's type as well) and a network IWV retrieval. The online
// attenuation is the Tmr table's.
TEST_F(Loading, TheRetrievalTypesReachTheLiveProductsTheirFilesAndTheirExports) {
    Set_Channels({23.84f, 31.4f});
    Ret_Text quadratic;
    quadratic.Line("RT=1").List("FR=", {23.84f, 31.4f}).List("AG=", {90});
    quadratic.Section("OS=", {{1}}).Section("TL=", {{0.2f, 0.1f}}).Section("TQ=", {{0.001f, 0.002f}});
    Ret_Text network;
    network.Line("RT=2").List("FR=", {23.84f}).List("AG=", {90}).Line("ND= 1 1").Line("NP= 1");
    network.Section("NS=", {{28}, {1}, {0}, {1}}).Section("W1=", {{0.5f}, {1.5f}}).Section("W2=", {{0, 2}});
    Write_Retrieval("LWP/LWP_Q.RET", quadratic.Text());
    Write_Retrieval("IWV/IWV_N.RET", network.Text());
    SetUp_Names({"LWP_Q.RET", "IWV_N.RET"});
    LWPWin.RetrievalType = IWVWin.RetrievalType = ATNWin.RetrievalType = 0;
    TLevel2Process level2(true, 0);
    level2.Load_Retrievals();
    ASSERT_TRUE(level2.RetrievalFailures.empty()) << Describe_Failure(level2.RetrievalFailures.front());
    EXPECT_EQ(LWPWin.RetrievalType, 1);
    EXPECT_EQ(IWVWin.RetrievalType, 2);
    EXPECT_EQ(ATNWin.RetrievalType, 3);

    testsupport::Remove_Product_Files({".TMP", ".ASC", ".LPR"});
    const struct {
        Scalar_Chart& chart;
        const char* temporary;
        bool (Files::*open)(const std::string&, Product_File_Info*);
        int method;
    } columns[] = {{LWPWin, "LWP.TMP", &Files::open_LWP_file, 1},
                   {IWVWin, "IWV.TMP", &Files::open_IWV_file, 2}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.temporary);
        c.chart.TmpTime[0] = 760003200;
        c.chart.TmpRain[0] = 0;
        c.chart.TmpValue[0] = 12.5f;
        c.chart.TmpAngle[0] = 90.0f;
        c.chart.TmpIndex = 0;
        c.chart.Append_Block();
        const std::string file = Form1->TempDir + c.temporary;
        Product_File_Info info;
        ASSERT_TRUE((FileStore.*c.open)(file, &info));
        EXPECT_EQ(info.RetrievalMethod, c.method);
        EXPECT_EQ(FileStore.Transform_to_ASCII(file, 0), Export_Outcome::Written);
        EXPECT_TRUE(
            filetest::Contains(testsupport::ReadFileBytes(file + ".ASC"),
                               Sprintf("\r\n%d   # Retrieval Algorithm (0=LR, 1=QR, 2=NN)\r\n", c.method)));
    }

    // The liquid-water profile, made beside the LWP product.
    LPRWindow& lpr = LPRWin;
    RAD.Meas_File_Stamp = "TYPE";
    lpr.New_File_Period();
    lpr.LPRPresent = 1;
    RAD.New_File_Flags.fetch_or(0x400);
    lpr.SampleTime = 760003200;
    lpr.SampleFlags = 0;
    lpr.Handle_Files();
    lpr.Close_File_Period();
    lpr.LPRPresent = 0;
    RAD.New_File_Flags = 0;
    const std::vector<std::string> profiles = testsupport::FilesWith(Form1->DataDir, ".LPR");
    ASSERT_EQ(profiles.size(), 1u);
    Product_File_Info info;
    ASSERT_TRUE(FileStore.open_LPR_file(profiles[0], &info));
    EXPECT_EQ(info.RetrievalMethod, 1);
    EXPECT_EQ(FileStore.Transform_to_ASCII(profiles[0], 0), Export_Outcome::Written);
    EXPECT_TRUE(filetest::Contains(testsupport::ReadFileBytes(profiles[0] + ".ASC"),
                                   "\r\n1   # Retrieval Algorithm (0=LR, 1=QR, 2=NN)\r\n"));
    testsupport::Remove_Product_Files({".TMP", ".ASC", ".LPR"});
}

TEST_F(Loading, SpectrumChannelsAreMatchedWithinAMegahertz) {
    Write_Retrieval("LWP/LWP_S.RET", Column({22.24f, 31.4f}, 1).Text());
    Write_Retrieval("IWV/IWV_S.RET", Column({22.24f, 23.04f}, 1).Text());
    RAD.SPCRetrievalActive = 1;
    RAD.SPC_Channel_Count = 3;
    RAD.SPC_Frequencies[0] = 31.4005f;
    RAD.SPC_Frequencies[1] = 22.24f;
    RAD.SPC_Frequencies[2] = 23.1f;
    SetUp_Names({"LWP_S.RET", "IWV_S.RET"});
    Form1->Set_Retrieval_Source(1, true);
    Form1->IWVSPCbut.SetEnabled(true);
    TLevel2Process level2(true, 0);
    level2.Load_Retrievals();
    EXPECT_EQ(level2.SPCChannelIndex[0][0], 1);
    EXPECT_EQ(level2.SPCChannelIndex[0][1], 0);
    EXPECT_EQ(level2.SPCChannelIndex[1][0], -1);  // 23.04 GHz is not in the spectrum
    EXPECT_EQ(level2.SPCChannelIndex[2][0], -1);
    // LWP may take the spectrum; IWV goes back to the sample and its button is locked.
    EXPECT_TRUE(Form1->LWPSPCbut.Enabled());
    EXPECT_EQ(Form1->RetrievalSource[0], 0);
    EXPECT_FALSE(Form1->IWVSPCbut.Enabled());
    EXPECT_EQ(Form1->RetrievalSource[1], 0);
    EXPECT_EQ(Form1->IWVSPCbut.Caption(), "SPC");
    // The enabled button switches its product to the spectrum and back.
    Form1->LWPSPCbut.Click();
    EXPECT_EQ(Form1->RetrievalSource[0], 1);
    EXPECT_EQ(Form1->LWPSPCbut.Caption(), "BRT");
    EXPECT_EQ(Form1->IWVSPCbut.Caption(), "SPC");
    Form1->LWPSPCbut.Click();
    EXPECT_EQ(Form1->RetrievalSource[0], 0);
    EXPECT_EQ(Form1->LWPSPCbut.Caption(), "SPC");
}

// The cycle itself, with no window in the way: the names it lists and the source it takes away
// from IWV (and leaves to LWP) are events with their values, and the source setting it reads is
// the program's own.
TEST_F(Loading, TheListAndTheSourceButtonsAreEventsOfTheCycle) {
    Write_Retrieval("LWP/LWP_S.RET", Column({22.24f, 31.4f}, 1).Text());
    Write_Retrieval("IWV/IWV_S.RET", Column({22.24f, 23.04f}, 1).Text());
    RAD.SPCRetrievalActive = 1;
    RAD.SPC_Channel_Count = 2;
    RAD.SPC_Frequencies[0] = 31.4f;
    RAD.SPC_Frequencies[1] = 22.24f;
    SetUp_Names({"LWP_S.RET", "IWV_S.RET", "lwp_x.ret"});
    Current_Settings().RetrievalSource[PS_IWV] = 1;
    Form1->RetrievalList.ClearItems();
    testsupport::Recording_Instrument_Events events;
    TLevel2Process level2(true, 0);
    level2.Load_Retrievals();
    testsupport::Pump(20);

    std::vector<std::string> listed;
    for (const auto& r : events->Requests)
        if (r.Request == Window_Request::List_Retrieval) listed.push_back(r.Text);
    EXPECT_EQ(listed, (std::vector<std::string>{"LWP_S.RET", "IWV_S.RET", "??? lwp_x.ret ???"}));
    EXPECT_TRUE(Form1->RetrievalList.Items().empty());  // the recorder stood in for the window

    ASSERT_EQ(events->Views.size(), 1u);
    EXPECT_EQ(events->Views[0].View, Instrument_View::Retrieval_Source);
    EXPECT_EQ(events->Views[0].Index, PS_IWV);
    EXPECT_EQ(events->Views[0].Bits, 0);
    EXPECT_EQ(Current_Settings().RetrievalSource[PS_IWV], 0);  // set below the window as well
    std::vector<std::pair<int, bool>> buttons;
    for (const auto& c : events->Controls)
        if (c.Which == Instrument_Control::Retrieval_Source_Button) buttons.emplace_back(c.Index, c.Enabled);
    EXPECT_EQ(buttons, (std::vector<std::pair<int, bool>>{{PS_LWP, true}, {PS_IWV, false}}));
}

TEST_F(Loading, ASpectrumRetrievalPublishesItsFrequenciesUnlessTheInstrumentGaveItsOwn) {
    Ret_Text t;
    t.Line("RT=0").List("FR=", {51.26f}).List("AG=", {90}).List("AL=", {54.94f, 56.66f});
    t.Section("OS=", {{1}, {2}}).Section("TL=", {{1}, {1}});
    Write_Retrieval("SPC/SPC_A.RET", t.Text());
    SetUp_Names({"SPC_A.RET"});
    TLevel2Process level2(true, 0);
    level2.Load_Retrievals();
    EXPECT_EQ(RAD.SPC_Channel_Count, 2);
    EXPECT_EQ(RAD.SPC_Frequencies[1], 56.66f);
    EXPECT_EQ(RAD.SPCRetrievalActive, 1);

    SetUp_Names({"SPC_MISSING.RET"});
    level2.Load_Retrievals();
    EXPECT_EQ(RAD.SPCRetrievalActive, 0);
}

TEST_F(Loading, TheProductSelectionFollowsTheModesAndTheInstalledRetrievals) {
    Write_Retrieval("LWP/LWM_A.RET", Column({23.84f}, 1).Text());
    Write_Retrieval("HPROFILE/RHP_A.RET", Profile(1, {0, 500}).Text());
    TLevel2Process level2(true, 0);
    RAD.ProductMode[0] = RAD.ProductMode[1] = 3;
    level2.Load_Retrievals();
    EXPECT_EQ(level2.ActiveProducts, 0x03u);
    EXPECT_EQ(level2.ActiveProductDigits, 0x11u);
    EXPECT_EQ(level2.ProductState[2], 0);

    // A new measurement (the set-up step of a fresh thread) with all profiles.
    TLevel2Process all(true, 0);
    RAD.ProductMode[7] = RAD.ProductMode[10] = RAD.ProductMode[6] = 3;
    RAD.ProductMode[8] = 4;
    SetUp_Names({"LWM_A.RET", "RHP_A.RET"});
    all.Load_Retrievals();
    EXPECT_EQ(all.ActiveProducts, 0x03u | 0x08 | 0x10 | 0x20 | 0x40 | 0x80);
    EXPECT_EQ(all.ActiveProductDigits, 0x11111011u);
    EXPECT_EQ(all.ProductState[6], 1 << 24);
    EXPECT_EQ(all.ProductState[7], 1 << 28);

    RAD.HumidityScanRetrieval = 1;
    all.Load_Retrievals();
    EXPECT_EQ(all.ProductState[6], 0);
}

// In a pair the products are retrieved by the master's thread: a slave's cycle that took the
// request would leave the master without retrievals, and the pair without any product.
TEST_F(Loading, OnlyTheMastersCycleTakesAReloadRequest) {
    // The program's own level-2 threads, which a test run before may have started, would take
    // the start events (and the request) of these two.
    testsupport::Stop_Program_Threads();
    Write_Retrieval("IWV/IWV_A.RET", Column({23.84f}, 6).Text());
    SetUp_Names({"IWV_A.RET"});
    TLevel2Process slave(false, 1), master(false, 0);
    RAD.RetrievalReloadRequest = 1;
    // The thread shows the loaded name through the main thread, which must keep running.
    auto cycle = [](int slot) {
        RAD.hSyncLevel2[slot].Reset();
        RAD.hStartLevel2[slot].Set();
        return plat::Application::Instance().ProcessUntil([slot] { return RAD.hSyncLevel2[slot].IsSet(); },
                                                          5000);
    };
    ASSERT_TRUE(cycle(1));
    EXPECT_EQ(RAD.RetrievalReloadRequest, 1);
    EXPECT_FALSE(slave.RetrievalSet && slave.RetrievalSet->Offset[1][0] == 6);
    ASSERT_TRUE(cycle(0));
    EXPECT_EQ(RAD.RetrievalReloadRequest, 0);
    ASSERT_TRUE(master.RetrievalSet);
    EXPECT_EQ(master.RetrievalSet->Offset[1][0], 6);
    for (TLevel2Process* t : {&slave, &master}) {
        t->Terminate();
        RAD.hStartLevel2[t == &slave ? 1 : 0].Set();  // a cycle not run still waits for its start
        t->WaitFor();
    }
}

// For every model of the table the simulated radiometer writes the retrievals its channels allow,
// and its measurement names those alone: each loads for the model's channels. Water vapour needs
// a channel on a water-vapour line, the liquid water path a window channel; a temperature
// profiler (the oxygen band or the 118.75 GHz line) gets its temperature profiles.
TEST_F(Loading, TheSimulatorWritesTheRetrievalsEachModelsChannelsAllow) {
    const std::set<int> vapour = {2, 3, 5, 8, 9, 11, 12, 16, 17, 18, 19};
    const std::set<int> liquid = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19};
    const std::set<int> temperature = {1, 3, 5, 11, 13, 17};
    for (int model = 1; model <= 19; ++model) {
        SCOPED_TRACE(model);
        Clear_Retrievals();
        sim::Instrument inst(model);
        sim::Instrument_Options o;
        o.Model = model;
        o.Retrieval_Dir = Retrieval_Dir();
        o.Contents = 0x0860;  // brightness temperatures, boundary-layer scans and infrared
        std::string error;
        ASSERT_TRUE(sim::Set_Up_Instrument(inst, o, error)) << error;
        std::vector<double> rec1, rec2;
        sim::ModelChannels(model, rec1, rec2);
        std::vector<float> channels(rec1.begin(), rec1.end());
        channels.insert(channels.end(), rec2.begin(), rec2.end());
        Set_Channels(channels);
        const std::vector<std::string>& names = inst.Meas.Retrievals;
        SetUp_Names(names);
        TLevel2Process level2(true, 0);
        level2.Load_Retrievals();
        for (const Retrieval_Failure& f : level2.RetrievalFailures) ADD_FAILURE() << f.Name << " refused";
        const auto named = [&](const char* name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        EXPECT_EQ(named("IWV_TEST.RET"), vapour.count(model) == 1);
        EXPECT_EQ(named("LWP_TEST.RET"), liquid.count(model) == 1);
        EXPECT_EQ(named("TPT_TEST.RET"), temperature.count(model) == 1);
        EXPECT_EQ(inst.Meas.ProductModes[0] == 3, liquid.count(model) == 1);
        EXPECT_EQ(inst.Meas.ProductModes[1] == 3, vapour.count(model) == 1);
        EXPECT_EQ(inst.Meas.ProductModes[7] == 3, temperature.count(model) == 1);
    }
    Clear_Retrievals();
}

}  // namespace
