// The monitored-housekeeping mask in a stored measurement definition: the word carries the mask
// with the recorded mark when the housekeeping product is checked and 0 otherwise, and loading
// takes the mask only from a word that carries the mark.
#include <gtest/gtest.h>

#include "measdef/MeasDefFixtures.h"
#include "viewers/sensors/THKDetails.h"

namespace {

using mdtest::MeasDefTest;

class MonitoredHousekeepingDefinition : public MeasDefTest {
  protected:
    void Store_And_Load(std::int32_t mask, bool recorded, std::int32_t maskBeforeLoad) {
        Minimal_Definition();
        m->HKDCB.SetEnabled(true);
        m->HKDCB.SetChecked(recorded);
        HKDetails->HKD_Mask = mask;
        EXPECT_EQ(m->Collect_Record().Flag[MP_HKD], HKD_Definition_Word(mask, recorded));
        m->store_MDF(dir + "HKD.MDF");
        m->HKDCB.SetChecked(!recorded);
        HKDetails->HKD_Mask = maskBeforeLoad;
        ASSERT_EQ(m->load_MDF(dir + "HKD.MDF"), 0);
    }
};

TEST_F(MonitoredHousekeepingDefinition, TheWordCarriesTheMaskOnlyWhenRecorded) {
    EXPECT_EQ(HKD_Definition_Word(0, true), 0x10000000);
    EXPECT_EQ(HKD_Definition_Word(0x36, false), 0);
    EXPECT_EQ(HKD_Definition_Word(0x21, true), 0x10000021);
}

TEST_F(MonitoredHousekeepingDefinition, ARecordedWordChecksTheProductAndGivesItsMask) {
    Store_And_Load(0x21, true, 0x36);
    EXPECT_TRUE(m->HKDCB.Checked());
    EXPECT_EQ(HKDetails->HKD_Mask, 0x21);
}

TEST_F(MonitoredHousekeepingDefinition, ANotRecordedWordUnchecksTheProductAndKeepsTheMask) {
    Store_And_Load(0x21, false, 0x3F);
    EXPECT_FALSE(m->HKDCB.Checked());
    EXPECT_EQ(HKDetails->HKD_Mask, 0x3F);
}

TEST_F(MonitoredHousekeepingDefinition, BitsWithoutABoxTravelWithTheMask) {
    Store_And_Load(0x0ABC0036, true, 0x36);
    EXPECT_EQ(HKDetails->HKD_Mask, 0x0ABC0036);
}

}  // namespace
