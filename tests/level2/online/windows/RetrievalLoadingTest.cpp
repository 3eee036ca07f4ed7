// The online loading of the retrievals as the windows show it: its list, its messages and the
// retrieval-source buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ProgramSettings.h"
#include "files/FileTestSupport.h"
#include "level2/TAutoTrans.h"
#include "level2/online/RetrievalLoadingFixture.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "measdef/TMeasDef.h"
#include "platform/Application.h"
#include "platform/Snapshot.h"
#include "retrieval/LoadingTexts.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"

using namespace loading;

namespace {

class Loading : public level2test::Loading_Fixture {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Loading_Fixture::SetUp();
        Form1->RetrievalList.ClearItems();
        OKMess->Close();
    }
    void TearDown() override {
        for (int product : {0, 1}) {
            Form1->Set_Retrieval_Source(product, false);
            Form1->Retrieval_Source_Button(product)->SetEnabled(false);
        }
        Loading_Fixture::TearDown();
        OKMess->Close();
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

}  // namespace
