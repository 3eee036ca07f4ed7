// Instrument-model selection: the windows configured for the model of each radiometer slot, the
// combined channel list and the caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calibration/TAbsCal.h"
#include "diagnostics/TDiag.h"
#include "live/radiometric/BRTChart.h"
#include "measdef/TMeasDef.h"
#include "products/common/LiveDisplayScheme.h"
#include "shell/MainWindowTestSupport.h"

namespace {

// Returns the entries by value, so a test can search or compare the whole list at once.
std::vector<std::string> Items(const plat::ComboBox& c) {
    return c.Items();
}

// The windows and the global RAD outlive a single test, so the fixture sets the model fields
// before each test and puts the windows back on model 3 after it.
class InstrumentModel : public ::testing::Test {
  protected:
    // Only fields are written here and no window is configured, so a test has to choose or
    // configure a model before it reads the controls.
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        RAD.Slave_Connected = 0;
        // Slot 0 is the master and slot 1 the slave. A 0 means that the slot has no model.
        RAD.Radiometer_Type = {3, 0};
        RAD.Receiver_Mask = {3, 3};
        RAD.Title_Suffix = " ";
        RAD.Customer_Code = {" ", " "};
        RAD.Spectrum_Channels = 0;
        Form1->ShowSubVersion = 0;
        Form1->VendorIDFound = 0;
    }
    void TearDown() override {
        RAD.Slave_Connected = 0;
        RAD.Radiometer_Type = {3, 0};
        RAD.Receiver_Mask = {3, 0};
        Form1->ShowSubVersion = 0;
        // The fields above have to be reset first: with Slave_Connected still 1 this call would
        // configure the windows for a pair of instruments again.
        Form1->Choose_Instrument_Model(3);
    }
    // A connected slave of a model, configured as the connection does.
    static void Connect_Slave(int model) {
        RAD.Slave_Connected = 1;
        RAD.Radiometer_Type[1] = model;
        // The call takes only a slot number and finds the model in RAD, so the connected flag and
        // the type must be set before it.
        Form1->Configure_For_Instrument(1);
        // The master is configured again because parts of the windows depend on both instruments,
        // such as the combined channel list and the pages that either one can make visible.
        Form1->Configure_For_Instrument(0);
    }
};

TEST_F(InstrumentModel, TheCaptionNamesModelVersionAndInstrumentWithOrWithoutTheBuildNumber) {
    // The flag is set before the command because the command builds the caption. The model is then
    // chosen a second time to get the caption for the other value.
    Form1->ShowSubVersion = 1;
    Form1->QWVKOLVAR.Execute();
    EXPECT_EQ(Form1->Caption(),
              "QWV-KOLVAR Humidity- and Temperature-Profiler  (Version 8.42-1), Radiometer: ");
    EXPECT_EQ(Form1->MainCaption, Form1->Caption());
    Form1->ShowSubVersion = 0;
    Form1->QWVKOLVAR.Execute();
    // With the flag at 0 only the "-1" behind 8.42 disappears; the rest of the caption is the same
    // text.
    EXPECT_EQ(Form1->Caption(),
              "QWV-KOLVAR Humidity- and Temperature-Profiler  (Version 8.42), Radiometer: ");
    EXPECT_EQ(Form1->MainRegister.ActivePage(), &Form1->TabSheet2);
}

TEST_F(InstrumentModel, AModelChosenFromTheMenuChangesOnlyTheMaster) {
    Connect_Slave(11);
    // Both slave texts are taken after the slave is connected, so the later comparison is with the
    // texts of model 11.
    const std::string slaveReceiver = MeasDef->F1SlaveCb.Caption();
    const std::string slaveName = AbsCal->SLAbsCalID.Caption();
    Form1->QWVSUMRIX.Execute();
    EXPECT_EQ(RAD.Radiometer_Type[0], 2);
    EXPECT_EQ(RAD.Radiometer_Type[1], 11);
    EXPECT_EQ(MeasDef->F1SlaveCb.Caption(), slaveReceiver);
    EXPECT_EQ(AbsCal->SLAbsCalID.Caption(), slaveName);
    // Comparing the text with itself would also pass if the slave had never been named, so the
    // name is pinned to its actual words as well.
    EXPECT_EQ(slaveName, "Slave:QWV-VESK-KV");
    EXPECT_EQ(AbsCal->MAAbsCalID.Caption(), "QWV-SUMRIX");
}

// The live histories keep the channels of the model they were taken with: a model with other
// channels has them start again with the next sample (as a new measurement does), the same model
// chosen again keeps them.
TEST_F(InstrumentModel, AModelWithOtherChannelsRestartsTheLiveHistories) {
    // The first choice only sets the starting point. The requests it may raise are cleared below,
    // so that what is seen after the second, equal choice comes from that choice alone.
    Form1->QWVKOLVAR.Execute();
    RAD.New_Meas_Flags = 0;
    RAD.Level2_Reset_Request = 0;
    Form1->QWVKOLVAR.Execute();
    EXPECT_FALSE(live::Take_Product_Bit(RAD.New_Meas_Flags, brt::Product_Bit));
    EXPECT_EQ(RAD.Level2_Reset_Request, 0);

    Form1->QWVLWP.Execute();
    EXPECT_TRUE(live::Take_Product_Bit(RAD.New_Meas_Flags, brt::Product_Bit));
    // The restart has two parts: the product's bit in New_Meas_Flags and a separate request for
    // the level 2 data. Choosing the same model again raised neither.
    EXPECT_EQ(RAD.Level2_Reset_Request, 1);
    RAD.New_Meas_Flags = 0;
    RAD.Level2_Reset_Request = 0;
}

TEST_F(InstrumentModel, AMissingReceiverShowsDashesAndHidesItsStatusItems) {
    const struct {
        int model;
        int missing;  // receiver 1 or 2
    } cases[] = {{1, 1}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        Form1->Choose_Instrument_Model(c.model);
        TForm1& f = *Form1;
        // One loop body serves both cases. For model 1, tip is the box of receiver 1 and other
        // that of receiver 2; for model 2 they change places.
        plat::CheckBox& tip = c.missing == 1 ? MeasDef->F1MasterCb : MeasDef->F2MasterCb;
        plat::CheckBox& other = c.missing == 1 ? MeasDef->F2MasterCb : MeasDef->F1MasterCb;
        EXPECT_EQ(tip.Caption(), "---");
        EXPECT_FALSE(tip.Checked());
        // Dashes alone would still leave a box that can be ticked, so it must also be unchecked
        // and disabled.
        EXPECT_FALSE(tip.Enabled());
        EXPECT_EQ((c.missing == 1 ? MeasDef->MARec1ID : MeasDef->MARec2ID).Caption(), "---");
        EXPECT_NE(other.Caption(), "---");
        // The items of one receiver are spread over two windows: five stand in the main window and
        // one in the diagnostics window.
        const std::vector<plat::Control*> hidden =
            c.missing == 1
                ? std::vector<plat::Control*>{&f.TRec1LB_M, &f.MTempRec1,    &f.TS1Panel,
                                              &f.TS1,       &f.Rec1StabLB_M, &Diag->ThermSensRec1GB_M}
                : std::vector<plat::Control*>{&f.TRec2LB_M, &f.MTempRec2,    &f.TS2Panel,
                                              &f.TS2,       &f.Rec2StabLB_M, &Diag->ThermSensRec2GB_M};
        for (plat::Control* item : hidden) EXPECT_FALSE(item->Visible());
        EXPECT_FALSE((c.missing == 1 ? Diag->DiagRec1Freq : Diag->DiagRec2Freq).Enabled());
    }
    // A model with both receivers shows everything again.
    Form1->Choose_Instrument_Model(3);
    // The loop ended with model 2, which hides the items of receiver 2, so TS2 below is the one
    // that has to come back with model 3.
    EXPECT_TRUE(Form1->TRec1LB_M.Visible());
    EXPECT_TRUE(Form1->TS2.Visible());
    EXPECT_TRUE(MeasDef->F1MasterCb.Checked());   // receiver 1 can tip
    EXPECT_FALSE(MeasDef->F2MasterCb.Enabled());  // receiver 2 cannot
}

TEST_F(InstrumentModel, TheCombinedChannelListHoldsEachFrequencyOnceAndIsSorted) {
    Connect_Slave(3);
    // Master and slave are the same model here, so each frequency occurs in both. The list still
    // has 14 entries and not 28.
    EXPECT_EQ(RAD.BRT_Channel_Count, 14);
    EXPECT_EQ(Form1->BLFreqList.ItemCount(), 14);

    Connect_Slave(11);
    // Model 11 adds 18 - 14 = 4 frequencies that the master lacks. The count is asserted because
    // the loop below uses it as its limit.
    ASSERT_EQ(RAD.BRT_Channel_Count, 18);
    std::vector<std::string> list = Items(Form1->BLFreqList);
    // At least one of these five also belongs to the master, as only four are new. A shared
    // frequency must not get lost when duplicates are dropped.
    for (const char* t : {"50.30 GHz", "51.76 GHz", "52.80 GHz", "53.75 GHz", "51.26 GHz"})
        EXPECT_NE(std::find(list.begin(), list.end(), t), list.end()) << t;
    // The strict comparison proves two things at once: the order is ascending and no frequency
    // occurs twice.
    for (int i = 1; i < RAD.BRT_Channel_Count; ++i)
        EXPECT_LT(RAD.BRT_Frequencies[i - 1], RAD.BRT_Frequencies[i]);
    EXPECT_EQ(RAD.BLB_Channels, 18);
    // The list selects the highest frequency; each entry knows its place in the unsorted list.
    EXPECT_EQ(Form1->BLFreqList.ItemIndex(), 17);
    // Index 17 is the last of 18 entries, and in an ascending list that is the highest frequency.
    EXPECT_EQ(Form1->BLFreqList.Text(), "58.00 GHz");
    EXPECT_EQ(RAD.Channel_Order[0], 0);  // 22.24 GHz, the master's first channel
}

TEST_F(InstrumentModel, ReceiverListsTakeTheirChannelsInTwoFormats) {
    Form1->Choose_Instrument_Model(10);
    // The main window shows two decimals and the diagnostics window three, so a text taken from
    // one list does not match an entry of the other.
    EXPECT_EQ(Items(Form1->MAR1Freqs), (std::vector<std::string>{"90.00 GHz", "149.90 GHz", "150.10 GHz"}));
    EXPECT_EQ(Items(Diag->DiagRec1Freq),
              (std::vector<std::string>{"90.000 GHz", "149.900 GHz", "150.100 GHz"}));
    EXPECT_EQ(AbsCal->ACRec1FrqLB_M.ItemCount(), 3);
    EXPECT_EQ(Form1->MAR1Freqs.ItemIndex(), 0);
    // Model 10 has no channels on receiver 2, so these lists must come out empty and not keep the
    // entries of the model before.
    EXPECT_EQ(Form1->MAR2Freqs.ItemCount(), 0);
    EXPECT_EQ(Diag->DiagRec2Freq.ItemCount(), 0);
}

TEST_F(InstrumentModel, NoModelForASlotOnlyDisablesItsCalibrationReceivers) {
    Connect_Slave(3);
    // Both boxes are switched on first. Had they been off already, the checks below would pass
    // even if the call did nothing to them.
    for (plat::CheckBox* b : {&MeasDef->HumProfCB_S, &MeasDef->F1SlaveCb}) {
        b->SetEnabled(true);
        b->SetChecked(true);
    }
    const std::string caption = Form1->Caption();
    const int channels = RAD.BRT_Channel_Count;
    // Slave_Connected stays 1: the slot is in use, but its type 0 names no model.
    RAD.Radiometer_Type[1] = 0;
    Form1->Configure_For_Instrument(1);
    for (plat::CheckBox* b :
         {&MeasDef->HumProfCB_S, &MeasDef->TempProfCB_S, &MeasDef->F1SlaveCb, &MeasDef->F2SlaveCb}) {
        EXPECT_FALSE(b->Checked());
        EXPECT_FALSE(b->Enabled());
    }
    EXPECT_EQ(RAD.Rec1_Channels[1], 0);
    EXPECT_EQ(Form1->Caption(), caption);
    EXPECT_EQ(RAD.BRT_Channel_Count, channels);  // the lists stay as they were
}

TEST_F(InstrumentModel, WithASlaveSomeChoicesNeedBothAndSomeEither) {
    // Averaging needs both instruments, the other two columns need one: 3+11 gives no averaging
    // but profiles, while 14+8 gives no profiles because neither model has them.
    const struct {
        int master, slave;
        bool averaging, profiles, tracking;
    } cases[] = {
        {3, 3, true, true, true},      // both average; profilers that can track
        {3, 11, false, true, true},    // the slave cannot average; the master tracks
        {14, 11, false, true, false},  // only the slave has profiles
        {14, 8, false, false, true},   // only the slave can track satellites
        {8, 14, false, false, true},   // only the master can track
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.master) + "+" + std::to_string(c.slave));
        RAD.Radiometer_Type[0] = c.master;
        Form1->Configure_For_Instrument(0);
        Connect_Slave(c.slave);
        // Connect_Slave ends with the master. Ending with slot 1 here shows that a call for the
        // slave also weighs both instruments and not just its own.
        Form1->Configure_For_Instrument(1);
        EXPECT_EQ(MeasDef->SKDAvBox.Visible(), c.averaging);
        EXPECT_EQ(Form1->TabSheet5.TabVisible(), c.profiles);
        EXPECT_EQ(Form1->SkewTab.TabVisible(), c.profiles);
        EXPECT_EQ(Form1->TabSheet8.TabVisible(), c.tracking);
        EXPECT_EQ(MeasDef->SatTrackRB.Enabled(), c.tracking);
    }
}

TEST_F(InstrumentModel, TheSpectrumLimitsGoToTheEditsAndTheChartObject) {
    Form1->Choose_Instrument_Model(3);
    EXPECT_EQ(Form1->LowLimit1.Text(), "22 GHz");
    EXPECT_EQ(Form1->HighLimit2.Text(), "59 GHz");
    EXPECT_EQ(Form1->LowLimit3.Text(), "21 GHz");
    EXPECT_EQ(Form1->ATNHighLimit.Text(), "80 GHz");
    // Indexes 0 to 2 belong to the edits numbered 1 to 3 and index 3 to the ATN edits. HighLimit2
    // with "59 GHz" is SpecFreqMax[1], and ATNHighLimit with "80 GHz" is SpecFreqMax[3].
    EXPECT_EQ(BRTChart.SpecFreqMin, (std::array<std::int32_t, 4>{22, 51, 21, 15}));
    EXPECT_EQ(BRTChart.SpecFreqMax, (std::array<std::int32_t, 4>{32, 59, 60, 80}));
    // Capabilities of the master: noise calibration, relative calibration, scanning.
    Form1->Choose_Instrument_Model(10);
    EXPECT_FALSE(MeasDef->NCalGB.Visible());  // its noise calibration is not offered
    EXPECT_TRUE(MeasDef->RCalGB.Visible());
    EXPECT_TRUE(MeasDef->EnableRelCal.Checked());
    EXPECT_FALSE(Form1->IRRGB_M.Visible() == false && RAD.IRR_Present[0] != 0);
}

}  // namespace
