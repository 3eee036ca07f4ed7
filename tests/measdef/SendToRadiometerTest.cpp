// The whole road of a definition: made in the definition window, stored as a definition file,
// put into a batch by the batch editor, chosen in the send dialog, transferred to the simulated
// radiometer by the master's utility worker, and started there.
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "measdef/ProductRowsFixture.h"
#include "measdef/TMeasDef.h"
#include "measdef/TSendMDB.h"
#include "platform/DragDrop.h"
#include "retrieval/RetrievalFixtures.h"
#include "shell/TForm1.h"
#include "support/TempDir.h"

namespace {

#define DEG "\xC2\xB0"

using linktest::PumpUntil;
using testsupport::Bytes;

std::string Str(const sim::Bytes& b) {
    return std::string(b.begin(), b.end());
}
std::int32_t I32At(const std::string& s, std::size_t at) {
    std::int32_t v = 0;
    std::memcpy(&v, s.data() + at, 4);
    return v;
}

class SendToRadiometer : public acqtest::AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        ASSERT_NE(RAD.Utility[0], nullptr);
        RAD.Utility[0]->Code_Handler = nullptr;  // the real worker, whatever an earlier test put there
        dir = testsupport::FreshDir("send");
        Form1->MDFDir = dir;
        RAD.Radiometer_Type = {3, 0};
        RAD.Slave_Connected = 0;
        RAD.Calibration_State = {1, 1};
        RAD.IRR_Fitted = {0, 0};
        {
            // The master's channels as the instrument reports them.
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            const sim::ConfigReply& c = Inst().Config;
            RAD.Rec1_Channels[0] = static_cast<int>(c.Rec1.size());
            RAD.Rec2_Channels[0] = static_cast<int>(c.Rec2.size());
            for (std::size_t i = 0; i < c.Rec1.size(); ++i)
                RAD.Rec1_Frequencies[0][i] = static_cast<float>(c.Rec1[i]);
            for (std::size_t i = 0; i < c.Rec2.size(); ++i)
                RAD.Rec2_Frequencies[0][i] = static_cast<float>(c.Rec2[i]);
        }
    }
    void TearDown() override {
        // The launch paces the packages with the measurement timer; later tests pace their own.
        Form1->MeasurementTimer.SetEnabled(false);
        AcquisitionTest::TearDown();
    }
    std::string dir;
};

// A definition made through the window's controls: LWP with a retrieval of the master's
// channels every 10 s, brightness temperatures every 2 s, constant angles, UTC, immediate and
// unlimited with a new file every 12 h, no calibrations, no sky tipping.
void Make_Definition(TMeasDef& m) {
    for (plat::CheckBox* c : {&m.LWPCB, &m.IWVCB, &m.AttenCB, &m.SPCCB, &m.HumCB, &m.TPTCB, &m.TPBCB,
                              &m.MeteoCB, &m.IRRCB, &m.BLBCB, &m.BRTCB, &m.HKDCB, &m.TmrCB}) {
        c->SetChecked(false);
        c->SetEnabled(false);
    }
    m.LWPCB.SetEnabled(true);
    m.LWPRetCB.SetEnabled(true);
    m.IntLWP.SetEnabled(true);
    m.Refill_Retrieval_Lists();
    m.LWPRetCB.SetItemIndex(0);
    m.LWPCB.SetChecked(true);
    m.IntLWP.SetItemIndex(3);
    m.BRTCB.SetEnabled(true);
    m.BRTCB.SetChecked(true);
    m.IntBRT.SetItemIndex(1);
    m.MeasFn.SetText("zenith.run");
    m.FileBackup.SetChecked(false);
    m.RunNoHost.SetChecked(false);
    m.UTCRB.SetChecked(true);
    m.StartTimeImmRB.SetChecked(true);
    m.TermUnlimit.SetChecked(true);
    m.NewFNCB.SetItemIndex(6);
    m.HumidThresh.SetItemIndex(4);
    m.ConstAngRB.SetChecked(true);
    m.EditConstAng.SetText("  30.0" DEG);
    m.ConstAziAng.SetText("  180.0" DEG);
    m.EnableRelCal.SetChecked(false);
    m.EnableNoiseCal.SetChecked(false);
    m.SkyDipEnaMA.SetChecked(false);
    m.SKDAvEnable.SetChecked(false);
}

TEST_F(SendToRadiometer, ADefinitionMadeInTheWindowIsSentInABatchAndTheMeasurementStarts) {
    ManualClock(*sim);  // no sample falls due: the status block is what this test looks at
    TMeasDef& m = *MeasDef;
    fixtures::Clear_Retrievals();
    const float channel = RAD.Rec1_Frequencies[0][0];
    fixtures::Write_Retrieval("LWP/LWP_ZEN.RET", fixtures::Ret_Text()
                                                     .Line("RT=0")
                                                     .List("FR=", {channel})
                                                     .List("AG=", {90})
                                                     .Section("OS=", {{0.1f}})
                                                     .Section("TL=", {{0}})
                                                     .Text());
    Make_Definition(m);
    ASSERT_EQ(m.LWPRetCB.Items(), std::vector<std::string>{"LWP_ZEN.RET"});
    m.SaveMDF.Answer(dir + "zenith");
    m.StoreMDFFileExecute();
    const std::string stored = testsupport::ReadFileBytes(dir + "ZENITH.MDF");
    ASSERT_GT(stored.size(), 120u);

    // The batch editor: the definition dragged from the file list, two repetitions.
    m.InvisibleLB.ClearItems();
    m.BatchFileLB2.ClearItems();
    m.BatchDirLB.SetDirectory(dir);
    m.BatchFileLB.SetMask("*.MDF");
    ASSERT_EQ(m.BatchFileLB.ItemCount(), 1);
    m.BatchFileLB.SetSelected(0, true);
    ASSERT_TRUE(plat::dragdrop::Drag(&m.BatchFileLB, &m.BatchFileLB2, 5, 1000));
    m.BatchRepFac.SetText("2");
    m.SaveBatch.Answer(dir + "nightly");
    m.StoreMBFFileExecute();

    // The send dialog: the batch chosen, checked, sent, and the measurement launched.
    SendMDB->AutoSend.SetChecked(true);
    SendMDB->AutoGo.SetChecked(true);
    Form1->LaunchMeasurement.SetEnabled(false);
    RAD.hMeasStarted[0].Reset();
    SendMDB->OpenBatchFile.Answer(dir + "NIGHTLY.MBF");
    SendMDB->LoadMBFFileExecute();
    EXPECT_EQ(SendMDB->CheckLB.Items(), std::vector<std::string>{"<<== Status: OK"});
    ASSERT_TRUE(PumpUntil([] { return RAD.hMeasStarted[0].IsSet(); }));

    std::vector<sim::Bytes> frames;
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        EXPECT_EQ(Inst().OperationMode, 1);  // measuring
        EXPECT_EQ(Inst().Received("J8").size(), 1u);
        EXPECT_EQ(Inst().Meas.RemoveCount, 1);
        EXPECT_EQ(Inst().Meas.Repetitions, 2);
        EXPECT_EQ(Inst().Meas.TransferBatchName, "NIGHTLY.MBF");
        EXPECT_EQ(Inst().Meas.DefinitionNames, std::vector<std::string>{"ZENITH.MDF"});
        frames = Inst().Meas.TransferFrames;
    }
    EXPECT_EQ(RAD.Running_Batch_Name.Get(), "NIGHTLY.MBF");  // the batch the radiometer was sent
    // The host takes the packages of the running measurement; the radiometer reports the
    // definition it was sent.
    EXPECT_TRUE(PumpUntil([&] { return Requests(*sim) > 0; }));
    ASSERT_TRUE(PumpUntil(
        [&] { return !Inst().Received("A4").empty() && RAD.A4_Request == 0 && RAD.Package_Busy[0] == 0; }));
    EXPECT_EQ(RAD.Meas_Name_Text, "ZENITH");
    ASSERT_EQ(RAD.MeasRetrievalCount, 1);
    EXPECT_EQ(RAD.MeasRetrievalNames[0], "LWP_ZEN.RET");
    ASSERT_EQ(frames.size(), 14u);  // the batch header and the thirteen frames of the definition
    EXPECT_EQ(Str(frames[0]), std::string("\x01\x0cNIGHTLY.MBF", 13) + '\0');

    // Every item sent as stored is the stored file's bytes; the rest is the items' numbers.
    const std::string head = stored.substr(12, 52);
    EXPECT_EQ(Str(frames[1]), head + Bytes().i32(10).i32(2).data);  // flags, then LWP 10 s and BRT 2 s
    EXPECT_EQ(Str(frames[2]), stored.substr(64, 12));               // start conditions
    const std::size_t r8 = 80 + static_cast<std::size_t>(I32At(stored, 76));
    const std::size_t r8Length = static_cast<std::size_t>(I32At(stored, r8));
    EXPECT_EQ(Str(frames[3]), stored.substr(r8 + 4, r8Length));
    EXPECT_EQ(Str(frames[3]), std::string("ZENITH") + '\0');
    const std::size_t t1 = r8 + 4 + r8Length + 8;  // behind the two integration-time indexes
    EXPECT_EQ(Str(frames[4]), stored.substr(t1, 12) + Bytes().f32(50.0f).data + stored.substr(t1 + 16, 4) +
                                  Bytes().i32(12 * 3600).data + stored.substr(t1 + 24, 8));
    const std::size_t s1 = t1 + 32 + 4 + static_cast<std::size_t>(I32At(stored, t1 + 32));
    EXPECT_EQ(Str(frames[5]), stored.substr(s1, 8));       // constant angles and their position code
    EXPECT_EQ(Str(frames[6]), stored.substr(s1 + 8, 4));   // no relative calibration
    EXPECT_EQ(Str(frames[7]), stored.substr(s1 + 12, 4));  // no noise calibration
    EXPECT_EQ(Str(frames[8]), stored.substr(s1 + 16, 4));  // no sky tipping
    const std::size_t end = stored.size();
    EXPECT_EQ(Str(frames[9]), stored.substr(end - 56, 12));  // E1 to E3
    EXPECT_EQ(Str(frames[10]), stored.substr(end - 40, 4));  // TMR flag
    EXPECT_EQ(Str(frames[11]), stored.substr(end - 36));     // E7, E9 to E17
    EXPECT_EQ(Str(frames[12]), std::string("\x01LWP_ZEN.RET", 12) + '\0');
    EXPECT_EQ(Str(frames[13]), std::string(3, '\0'));
}

// The operator chooses each product's time in the list beside it; the radiometer is sent that
// time for that product. The products that need no retrieval file, and LWP with one.
TEST_F(SendToRadiometer, TheTimeChosenBesideEachProductIsTheTimeSentForIt) {
    ManualClock(*sim);
    TMeasDef& m = *MeasDef;
    fixtures::Clear_Retrievals();
    fixtures::Write_Retrieval("LWP/LWP_ROW.RET", fixtures::Ret_Text()
                                                     .Line("RT=0")
                                                     .List("FR=", {RAD.Rec1_Frequencies[0][0]})
                                                     .List("AG=", {90})
                                                     .Section("OS=", {{0.1f}})
                                                     .Section("TL=", {{0}})
                                                     .Text());
    Make_Definition(m);
    RAD.IRR_Fitted = {1, 0};  // the infrared product needs the master's infrared radiometer
    std::vector<mdtest::Product_Row> rows;
    for (const mdtest::Product_Row& row : mdtest::Product_Rows(m))
        if (!row.retrieval || row.slot == MP_LWP) rows.push_back(row);
    for (const mdtest::Product_Row& row : rows) {
        SCOPED_TRACE(row.product->Caption());
        mdtest::Choose_Beside(m, row);
    }
    plat::ComboBox* lwpList = mdtest::Retrieval_Beside(m, m.LWPCB);
    ASSERT_EQ(lwpList, &m.LWPRetCB);
    ASSERT_EQ(lwpList->Items(), std::vector<std::string>{"LWP_ROW.RET"});
    lwpList->SetItemIndex(0);
    m.SaveMDF.Answer(dir + "rows");
    m.StoreMDFFileExecute();

    SendMDB->AutoSend.SetChecked(true);
    SendMDB->AutoGo.SetChecked(false);
    SendMDB->OpenBatchFile.Answer(dir + "ROWS.MDF");
    SendMDB->LoadMBFFileExecute();
    ASSERT_EQ(SendMDB->CheckLB.Items(), std::vector<std::string>{"<<== Status: OK"});
    ASSERT_TRUE(PumpUntil([&] {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        return Inst().Meas.TransferFrames.size() >= 2 && !Inst().Received("F7").empty();
    }));
    std::string products;
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        products = Str(Inst().Meas.TransferFrames[1]);
    }
    // Behind the 13 product flags, the seconds of each selected product in slot order.
    std::vector<std::int32_t> expected(MP_Count, -1);
    for (const mdtest::Product_Row& row : rows) expected[static_cast<std::size_t>(row.slot)] = row.seconds;
    std::vector<std::int32_t> wanted, sent;
    for (std::int32_t s : expected)
        if (s >= 0) wanted.push_back(s);
    for (std::size_t at = 52; at + 4 <= products.size(); at += 4) sent.push_back(I32At(products, at));
    EXPECT_EQ(sent, wanted);
}

}  // namespace
