// The online loading of the retrievals: the retrieval types reaching the live products, the
// spectrum frequencies, the product selection, the reload request and the simulator's retrievals.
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
#include "files/Files.h"
#include "level2/TAutoTrans.h"
#include "level2/online/RetrievalLoadingFixture.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "platform/Application.h"
#include "products/profiles/LPRWindow.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "retrieval/LoadingTexts.h"
#include "sim/InstrumentOptions.h"
#include "support/InstrumentTestHelpers.h"
#include "support/ProgramDirectories.h"
#include "support/TempDir.h"

using namespace loading;

namespace {

using Loading = level2test::Loading_Fixture;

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

    const testsupport::Program_Directories_For_Test directories;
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
        const std::string file = Current_Settings().TempDir + c.temporary;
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
    const std::vector<std::string> profiles = testsupport::FilesWith(Current_Settings().DataDir, ".LPR");
    ASSERT_EQ(profiles.size(), 1u);
    Product_File_Info info;
    ASSERT_TRUE(FileStore.open_LPR_file(profiles[0], &info));
    EXPECT_EQ(info.RetrievalMethod, 1);
    EXPECT_EQ(FileStore.Transform_to_ASCII(profiles[0], 0), Export_Outcome::Written);
    EXPECT_TRUE(filetest::Contains(testsupport::ReadFileBytes(profiles[0] + ".ASC"),
                                   "\r\n1   # Retrieval Algorithm (0=LR, 1=QR, 2=NN)\r\n"));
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
    instrumenttest::Stop_Instrument_Threads();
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
