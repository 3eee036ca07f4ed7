// The instrument model table and its receiver mask.
#include <gtest/gtest.h>

#include "link/InstrumentState.h"
#include "link/LinkTestSupport.h"

namespace {

using linktest::LinkTest;

// Every test drives slot 0 of the shared RAD object, and some slot 1 as well, then reads back the
// fields that the chosen model left there.
class ModelTable : public LinkTest {
  protected:
    // The code and the mask must both be in RAD before Set_Radiometer_Type runs, because it works
    // from them. In the mask, bit 0 keeps receiver 1 and bit 1 keeps receiver 2, so 3 keeps both.
    void Apply(int slot, int code, int mask) {
        RAD.Radiometer_Type[slot] = code;
        RAD.Receiver_Mask[slot] = static_cast<std::int8_t>(mask);
        RAD.Set_Radiometer_Type(slot);
    }
    // RAD and the instrument state outlive a test. The flag is cleared before Apply, which would
    // otherwise give model 3 the edition's name again.
    void TearDown() override {
        Current_Instrument_State().VendorIDFound = 0;
        Apply(0, 3, 3);
        LinkTest::TearDown();
    }
};

TEST_F(ModelTable, RowsOfSeveralModels) {
    const struct {
        int code;
        const char* name;
        const char* description;
        const char* label1;
        const char* label2;
        // The counts also pick the last frequency, at index n - 1, so a row needs at least one
        // channel on each receiver. For code 13, n1 = 1 checks index 0, 90.00.
        int n1, n2;
        float f1Last, f2Last;
        // Low and high in pairs: receiver 1, receiver 2, both together, attenuation.
        int axes[8];
    } rows[] = {
        {3,
         "QWV-KOLVAR",
         "QWV-KOLVAR Humidity- and Temperature-Profiler",
         "Humid.-Profiler",
         "Temp.-Profiler",
         7,
         7,
         31.40f,
         58.00f,
         {22, 32, 51, 59, 21, 60, 15, 80}},
        {5,
         "QWV-LKOLVAR",
         "QWV-LKOLVAR Low Humidity- and Temperature-Profiler",
         "LHumid.-Profiler",
         "Temp.-Profiler",
         6,
         7,
         190.81f,
         58.00f,
         {51, 59, 183, 192, 50, 193, 40, 200}},
        {9,
         "QWV-LWP-U90",
         "QWV-LWP-U90 LWP Radiometer + 90 GHz",
         "23.84 / 31.40",
         "90.0 GHz",
         2,
         1,
         31.40f,
         90.00f,
         {22, 24, 89, 91, 21, 91, 15, 100}},
        {13,
         "QWV-VESK-119-90",
         "QWV-VESK-119-90, 90 GHz + Temperature-Profiler",
         "90 GHz",
         "119 GHz T.-Prof.",
         1,
         4,
         90.00f,
         127.25f,
         {85, 95, 118, 127, 85, 128, 80, 150}},
        {19,
         "QWV-LSUMRIX-225-340",
         "Low Humidity-Profiler + 225 / 340 GHz Tau Radiometer",
         "LHumid.-Profiler",
         "225 / 340 GHz",
         6,
         2,
         190.81f,
         340.00f,
         {182, 192, 220, 345, 182, 345, 182, 345}},
    };
    for (const auto& r : rows) {
        Apply(0, r.code, 3);
        // The name is looked up by model code, whereas the fields below are looked up by slot.
        EXPECT_EQ(RAD.Model_Name[r.code], r.name);
        EXPECT_EQ(RAD.Model_Description[0], r.description);
        EXPECT_EQ(RAD.Rec1_Band_Label[0], r.label1) << r.code;
        EXPECT_EQ(RAD.Rec2_Band_Label[0], r.label2) << r.code;
        EXPECT_EQ(RAD.Rec1_Channels[0], r.n1);
        EXPECT_EQ(RAD.Rec2_Channels[0], r.n2);
        EXPECT_FLOAT_EQ(RAD.Rec1_Frequencies[0][r.n1 - 1], r.f1Last);
        EXPECT_FLOAT_EQ(RAD.Rec2_Frequencies[0][r.n2 - 1], r.f2Last);
        const int axes[8] = {RAD.Rec1_Axis_Low[0],  RAD.Rec1_Axis_High[0], RAD.Rec2_Axis_Low[0],
                             RAD.Rec2_Axis_High[0], RAD.All_Axis_Low[0],   RAD.All_Axis_High[0],
                             RAD.ATN_Axis_Low,      RAD.ATN_Axis_High};
        // Plain arrays would be compared by address; the vectors compare element by element.
        EXPECT_EQ(std::vector<int>(axes, axes + 8), std::vector<int>(r.axes, r.axes + 8)) << r.code;
    }
    EXPECT_EQ(RAD.Model_Name[0], "NO INSTRUMENT");
    // The table columns can be read for a model that no slot has selected, such as 12 here.
    EXPECT_EQ(RAD.Model_Rec1_Channels[12], 7);
    EXPECT_EQ(RAD.Model_Rec2_Channels[13], 4);
}

TEST_F(ModelTable, CapabilityFlagsAndSkyTipDefaults) {
    Apply(0, 10, 3);
    EXPECT_EQ(RAD.External_Elevation[0], 1);
    EXPECT_EQ(RAD.IRR_Present[0], 0);
    EXPECT_EQ(RAD.NoiseCal_Rec1[0], 0);
    EXPECT_FLOAT_EQ(RAD.SkyTip_Chi2_Default[0][0], 3.0f);
    Apply(0, 13, 3);  // sky tipping on receiver 2 without defaults
    // The second index is the receiver counted from zero, so [0][1] is receiver 2 of slot 0.
    EXPECT_EQ(RAD.SkyTip_Capable[0][1], 1);
    EXPECT_EQ(RAD.SkyTip_Capable[0][0], 0);
    EXPECT_FLOAT_EQ(RAD.SkyTip_Corr_Default[0][1], 0.0f);
    EXPECT_EQ(RAD.Ambient_Temp_Entry[0], 1);
    EXPECT_EQ(RAD.Product_TPB[0], 1);
    EXPECT_EQ(RAD.Product_IWV[0], 0);
    Apply(0, 4, 3);
    EXPECT_EQ(RAD.NoiseCal_Hidden[0], 1);
    EXPECT_FLOAT_EQ(RAD.SkyTip_Corr_Default[0][0], 0.9995f);
}

TEST_F(ModelTable, TheReceiverMaskRemovesReceiversButNotTheirDescription) {
    Apply(0, 3, 1);
    EXPECT_EQ(RAD.Rec2_Present[0], 0);
    EXPECT_EQ(RAD.Rec2_Channels[0], 0);
    EXPECT_EQ(RAD.Rec1_Channels[0], 7);
    // The frequencies outlast the mask, so the channel count and the presence flag tell whether a
    // receiver is in use.
    EXPECT_FLOAT_EQ(RAD.Rec2_Frequencies[0][0], 51.26f);
    EXPECT_EQ(RAD.Rec2_Band_Label[0], "Temp.-Profiler");
    // The mask acts on the slot alone. The model's own count stays 7, ready for a later call with
    // a wider mask.
    EXPECT_EQ(RAD.Model_Rec2_Channels[3], 7);

    Apply(1, 3, 0);  // the slave's mask before its connection reported
    EXPECT_EQ(RAD.Rec1_Present[1] + RAD.Rec2_Present[1] + RAD.Rec1_Channels[1] + RAD.Rec2_Channels[1], 0);
    EXPECT_EQ(RAD.Rec1_Band_Label[1], "Humid.-Profiler");
}

TEST_F(ModelTable, EmptyEntriesKeepWhatTheSlotHad) {
    // Model 2 fills the receiver 1 fields first, so that the values kept below come from a known
    // model.
    Apply(0, 2, 3);
    Apply(0, 1, 3);  // no receiver 1: label and frequencies stay, presence and count go
    EXPECT_EQ(RAD.Rec1_Band_Label[0], "Humid.-Profiler");
    EXPECT_FLOAT_EQ(RAD.Rec1_Frequencies[0][0], 22.24f);
    EXPECT_EQ(RAD.Rec1_Present[0], 0);
    EXPECT_EQ(RAD.Rec1_Channels[0], 0);

    const std::string description = RAD.Model_Description[0];
    Apply(0, 0, 3);  // no instrument: nothing of the slot changes
    EXPECT_EQ(RAD.Model_Description[0], description);
    // Still the count from model 1, applied before code 0.
    EXPECT_EQ(RAD.Rec2_Channels[0], 7);
}

TEST_F(ModelTable, TheAttenuationAxisIsOneForBothSlotsAndAnEditionNamesModelThree) {
    Apply(0, 3, 3);
    // Slot 1 is applied last, so its model 12 sets the shared axis to 160 to 200, although slot 0
    // still holds model 3 with 15 to 80.
    Apply(1, 12, 3);
    EXPECT_EQ(RAD.ATN_Axis_Low, 160);
    EXPECT_EQ(RAD.ATN_Axis_High, 200);
    // The flag and the name must be set before Apply, which carries the edition into entry 3 and
    // leaves the neighbouring entry 2 alone.
    Current_Instrument_State().VendorIDFound = 1;
    Current_Instrument_State().VendorModel = "EDITION-7";
    Apply(0, 3, 3);
    EXPECT_EQ(RAD.Model_Name[3], "EDITION-7");
    EXPECT_EQ(RAD.Model_Name[2], "QWV-SUMRIX");
}

}  // namespace
