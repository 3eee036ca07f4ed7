// The instrument layout of the housekeeping charts: which strips a model's files show, and the
// short model names.
#include <gtest/gtest.h>

#include <set>

#include "viewers/sensors/HousekeepingLayout.h"

namespace {

using namespace hkd_layout;

// The labels of the strips a layout draws.
std::set<std::string> Drawn(const Instrument_Layout& l) {
    // Collecting into a set makes the comparison independent of table order, and a label listed in
    // both tables would count once.
    std::set<std::string> out;
    for (const Strip& s : Quality_Strips)
        if (Strip_Drawn(l, s.Gate)) out.insert(s.Label);
    for (const Strip& s : Status_Strips)
        if (Strip_Drawn(l, s.Gate)) out.insert(s.Label);
    return out;
}

// Starts from a default layout. A refused model is reported with its number through the streamed
// value, but the test goes on, so the comparison that follows fails as well.
Instrument_Layout Of(int model) {
    Instrument_Layout l;
    EXPECT_TRUE(Apply_Model_Layout(model, l)) << model;
    return l;
}

// Labels expected whatever the model. The unknown-code test shows that a default layout draws
// exactly these nine.
const std::set<std::string> Always = {
    "Attenuation:", "Rain Flag:",     "Dew Blower:",     "BL-Mode:", "Gain Cal.:",
    "Noise Cal.:",  "Power Failure:", "Amb.Tar. Stab.:", "Alarm:"};

std::set<std::string> With(std::initializer_list<const char*> labels) {
    std::set<std::string> s = Always;
    for (const char* l : labels) s.insert(l);
    return s;
}

TEST(HousekeepingLayout, ModelsShowTheirOwnStrips) {
    struct Case {
        int model;
        std::set<std::string> strips;
    };
    // Model 3 is the one case with both humidity and temperature profile strips, and so the one
    // with "Rel. Hum. Prof.:". Model 13 has the temperature profile without the humidity profile
    // and must not show it.
    const Case cases[] = {
        {1, With({"Temp. Profile:", "Temp. Profile BL:", "Rec.2 Channels:", "R2 Temp. Stab.:", "ND Rec.2:"})},
        {2, With({"LWP:", "IWV:", "Hum. Profile:", "Rec.1 Channels:", "R1 Temp. Stab.:", "Skydip Cal.:",
                  "ND Rec.1:"})},
        {3, With({"LWP:", "IWV:", "Hum. Profile:", "Temp. Profile:", "Temp. Profile BL:", "Rel. Hum. Prof.:",
                  "Liquid Water Prof.:", "Rec.1 Channels:", "R1 Temp. Stab.:", "Rec.2 Channels:",
                  "R2 Temp. Stab.:", "Skydip Cal.:", "ND Rec.1:", "ND Rec.2:"})},
        {13, With({"LWP:", "Temp. Profile:", "Temp. Profile BL:", "Liquid Water Prof.:", "Rec.1 Channels:",
                   "R1 Temp. Stab.:", "Rec.2 Channels:", "R2 Temp. Stab.:", "Skydip Cal.:", "ND Rec.1:",
                   "ND Rec.2:"})},
        {14, With({"Rec.1 Channels:", "R1 Temp. Stab.:", "Skydip Cal.:"})},
        {15, With({"Rec.1 Channels:", "R1 Temp. Stab.:", "Skydip Cal.:"})},
        {19, With({"LWP:", "IWV:", "Hum. Profile:", "Rec.1 Channels:", "R1 Temp. Stab.:", "Rec.2 Channels:",
                   "R2 Temp. Stab.:", "Skydip Cal.:", "ND Rec.1:"})},
    };
    for (const Case& c : cases) EXPECT_EQ(Drawn(Of(c.model)), c.strips) << "model " << c.model;
}

TEST(HousekeepingLayout, ANewModelReplacesEveryFlagOfThePreviousOne) {
    Instrument_Layout l = Of(2);
    // The layout still carries model 2's flags, such as the one for "LWP:", which model 1 lacks. A
    // flag that was only set and not cleared would make the comparison with a fresh layout fail.
    ASSERT_TRUE(Apply_Model_Layout(1, l));
    EXPECT_EQ(l, Of(1));
    ASSERT_TRUE(Apply_Model_Layout(1, l));
    EXPECT_EQ(l, Of(1));  // twice is once
}

TEST(HousekeepingLayout, AnUnknownCodeChangesNoFlag) {
    Instrument_Layout first;
    for (int code : {0, 20, 39, 40, -1, 255}) EXPECT_FALSE(Apply_Model_Layout(code, first)) << code;
    EXPECT_EQ(first, Instrument_Layout{});
    EXPECT_EQ(Drawn(first), Always);  // no gated strip before the first known model
    // With a real model's flags in place, a refusal that first reset the layout would show up
    // here. Code 20 lies just past the last name, 19.
    Instrument_Layout l = Of(5);
    EXPECT_FALSE(Apply_Model_Layout(20, l));
    EXPECT_EQ(l, Of(5));
}

TEST(HousekeepingLayout, TheNameTableHasTwentyEntriesAndNothingIsReadOutsideIt) {
    std::array<std::string, Name_Slots> names;
    // Slot 25 is behind the twenty names, so this marker must survive the filling.
    names[25] = "kept";
    Fill_Model_Names(names);
    EXPECT_EQ(names[0], "NO INSTRUMENT");
    EXPECT_EQ(names[1], "QWV-FENDRA");
    EXPECT_EQ(names[3], "QWV-KOLVAR");
    EXPECT_EQ(names[19], "QWV-LSUMRIX-225-340");
    EXPECT_EQ(names[20], "");
    EXPECT_EQ(names[25], "kept");
    for (int m = 0; m <= 19; ++m) EXPECT_EQ(Model_Name(m), names[static_cast<std::size_t>(m)]) << m;
    // For 20 the entry is whatever the array holds in that slot, here empty. The codes 40, -1 and
    // 1 << 20 must give an empty string instead of an array access.
    for (int code : {20, 40, -1, 1 << 20}) {
        EXPECT_EQ(Model_Name(code), "") << code;
        EXPECT_EQ(Name_Entry(names, code), code == 20 ? names[20] : std::string()) << code;
    }
}

TEST(HousekeepingLayout, TheSkydipStripFollowsEitherReceiver) {
    Instrument_Layout l;
    // Just the second receiver has the skydip, so a gate looking at the first flag alone would
    // fail.
    l.SkyDip_Available = {0, 1};
    EXPECT_TRUE(Strip_Drawn(l, Strip_Gate::SkyDip));
    EXPECT_EQ(Gate_Of("Skydip Cal.:"), Strip_Gate::SkyDip);
    EXPECT_EQ(Gate_Of("Rel. Hum. Prof.:"), Strip_Gate::HPC_And_TPC);
}

}  // namespace
