// The satellite tracking details window: opened from the definition window, kept at its size,
// its settings surviving a close and taken into the definition; every caption whole and no
// control lying on another.
#include <gtest/gtest.h>

#include "diagnostics/TSatTrekDetails.h"
#include "measdef/MeasDefFixtures.h"
#include "support/LayoutChecks.h"

namespace {

class SatelliteTrackingWindow : public mdtest::MeasDefTest {
  protected:
    void SetUp() override {
        MeasDefTest::SetUp();
        // The button serves satellite-tracking definitions.
        m->DefTrackingDetails.SetEnabled(true);
    }
    void TearDown() override {
        SatTrekDetails->Close();
        SatTrekDetails->TrackingPeriod.SetItemIndex(2);
        SatTrekDetails->TrackingLowEl.SetText(" 9.6\xC2\xB0");
    }
};

TEST_F(SatelliteTrackingWindow, OpensFromTheDefinitionKeepsItsSizeAndItsSettings) {
    TSatTrekDetails& t = *SatTrekDetails;
    m->DefTrackingDetails.Click();
    ASSERT_TRUE(t.Visible());
    EXPECT_EQ(t.ClientWidth(), 421);
    EXPECT_EQ(t.ClientHeight(), 226);

    // " Continuous" is 0 s, an angle without a number 0; the settings stay over a close.
    t.TrackingPeriod.SetItemIndex(0);
    t.TrackingLowEl.SetText("low");
    t.DefOKBut.Click();
    EXPECT_FALSE(t.Visible());
    m->DefTrackingDetails.Click();
    EXPECT_EQ(t.TrackingPeriod.ItemIndex(), 0);
    MDF_Record r = m->Collect_Record();
    EXPECT_EQ(r.TrackPeriod, 0);
    EXPECT_EQ(r.TrackLowEl, 0.0f);
    EXPECT_EQ(r.Altitude, 100.0f);
    t.TrackingPeriod.SetItemIndex(12);
    EXPECT_EQ(m->Collect_Record().TrackPeriod, 240 * 60);
}

TEST_F(SatelliteTrackingWindow, EveryCaptionIsWholeAndNoControlLiesOnAnother) {
    TSatTrekDetails& t = *SatTrekDetails;
    m->DefTrackingDetails.Click();
    for (const plat::Label* l : {&t.PeriodLb, &t.SatNoLb, &t.LowElLb, &t.LowAzLb, &t.HighAzLb, &t.AltitudeLb})
        layout::Expect_Whole_Text(*l);
    layout::Expect_Apart(
        {&t.TriggerGB, &t.ObjectsGB, &t.RangeGB, &t.AltitudeGB, &t.NavGB, &t.DefOKBut, &t.BitBtn2});
    const std::vector<const plat::Control*> top = {&t.TriggerGB, &t.ObjectsGB, &t.RangeGB, &t.AltitudeGB,
                                                   &t.NavGB,     &t.DefOKBut,  &t.BitBtn2};
    for (const plat::Control* c : top) layout::Expect_Within(*c, 421, 226);
    layout::Expect_Apart({&t.PeriodLb, &t.TrackingPeriod, &t.Tracking1st, &t.Tracking00});
    layout::Expect_Apart({&t.TrackingSingle, &t.TrackingAll, &t.SatNoLb, &t.SatNo});
    layout::Expect_Apart(
        {&t.LowElLb, &t.TrackingLowEl, &t.LowAzLb, &t.TrackingLowAz, &t.HighAzLb, &t.TrackingHighAz});
}

}  // namespace
