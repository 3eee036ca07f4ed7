// The duration lists take a language's unit words: each item keeps its number and place, only
// the word after the number changes, the items in front of the first rewritten one stay, every
// list keeps its selection, and English gives back every item as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/TextTable.h"
#include "diagnostics/TSatTrekDetails.h"
#include "language/DurationLists.h"
#include "language/Localisation.h"
#include "measdef/TMeasDef.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"

namespace {

using language::Translation_Line;

TEST(UnitWord, KeepsTheLeadingSpacesAndTheNumberAndReplacesTheRest) {
    struct Case {
        const char* item;
        const char* word;
        const char* rebuilt;  // null: the item stays as it is
    };
    const Case cases[] = {
        {"        1 sec     ", "s", "        1 s"},
        {"10 sec", "s", "10 s"},
        {"     10 Minutes", "min", "     10 min"},
        {"          +1 h          ", "h", "          +1 h"},
        {"       2 Hours ", "\xE5\xB0\x8F\xE6\x97\xB6", "       2 \xE5\xB0\x8F\xE6\x97\xB6"},
        {"        1 sec     ", "", "        1 "},  // an empty word leaves the number and one space
        {"        1 ", "s", "        1 s"},
        {"CONTINUOUS", "s", nullptr},  // a word alone has no number in front of a space
        {"   ", "s", nullptr},
        {"", "s", nullptr},
    };
    for (const Case& c : cases) {
        const auto rebuilt = language::With_Unit_Word(c.item, c.word);
        if (c.rebuilt)
            EXPECT_EQ(rebuilt.value_or("<none>"), c.rebuilt) << '"' << c.item << '"';
        else
            EXPECT_FALSE(rebuilt.has_value()) << '"' << c.item << '"';
    }
}

class DurationLists : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        language::Apply_Translation({});
    }
    void TearDown() override { language::Apply_Translation({}); }
};

Translation_Line Line(const std::string& text, int entry, int line) {
    return {text, {7, 0, 1, 0, entry}, line};
}

std::string Item(const plat::ComboBox& box, int i) {
    return box.Items().at(static_cast<std::size_t>(i));
}

TEST_F(DurationLists, EachUnitRewritesItsListsFromTheirFirstDurationAndKeepsTheSelection) {
    TMeasDef& m = *MeasDef;
    m.SkyDipPeriodMA.SetItemIndex(5);
    m.IntHum.SetItemIndex(-1);
    const auto sky = m.SkyDipPeriodMA.Items(), hum = m.IntHum.Items(), rep = m.DefMeasTPBLRep.Items(),
               track = m.TrackCalInt.Items(), shift = m.MDefTimeRef.Items(),
               calint = Form1->GCSetIntTime.Items();
    language::Apply_Translation({Line("s", 4, 1), Line("Min", 5, 2), Line("Std", 6, 3),
                                 Line("KONTINUIERLICH", 7, 4), Line("  NIE", 8, 5)});
    // Minutes on the sky-tipping period's first four items, hours on the rest.
    EXPECT_EQ(Item(m.SkyDipPeriodMA, 0), "      5 Min");
    EXPECT_EQ(Item(m.SkyDipPeriodMA, 3), "     30 Min");
    EXPECT_EQ(Item(m.SkyDipPeriodMA, 4), "        1 Std");
    EXPECT_EQ(Item(m.SkyDipPeriodMA, 8), "      24 Std");
    EXPECT_EQ(m.SkyDipPeriodMA.ItemIndex(), 5);
    EXPECT_EQ(m.SkyDipPeriodMA.Text(), "       2 Std");  // what the closed box shows
    EXPECT_EQ(Item(m.IntHum, 0), "        1 s");
    EXPECT_EQ(m.IntHum.ItemIndex(), -1);
    EXPECT_EQ(Item(m.MDefTimeRef, 1), "          +1 Std");
    EXPECT_EQ(Item(Form1->GCSetIntTime, 0).substr(Item(Form1->GCSetIntTime, 0).size() - 2), " s");
    // The word items in front stay under the unit words; entries 7 and 8 give them their words.
    EXPECT_EQ(Item(m.DefMeasTPBLRep, 0), "KONTINUIERLICH");
    EXPECT_EQ(Item(m.DefMeasTPBLRep, 1), "     300 s");
    EXPECT_EQ(Item(m.TrackCalInt, 0), "  NIE");
    EXPECT_EQ(Item(m.TrackCalInt, 1), "  10 Min");
    // The words are stored for whoever shows a duration.
    EXPECT_EQ(Form1->TextTable[119], "s");
    EXPECT_EQ(Form1->TextTable[120], "Min");
    EXPECT_EQ(Form1->TextTable[121], "Std");
    EXPECT_EQ(Form1->TextTable[210], "KONTINUIERLICH");

    language::Apply_Translation({});
    EXPECT_EQ(m.SkyDipPeriodMA.Items(), sky);
    EXPECT_EQ(m.IntHum.Items(), hum);
    EXPECT_EQ(m.DefMeasTPBLRep.Items(), rep);
    EXPECT_EQ(m.TrackCalInt.Items(), track);
    EXPECT_EQ(m.MDefTimeRef.Items(), shift);
    EXPECT_EQ(Form1->GCSetIntTime.Items(), calint);
    EXPECT_EQ(m.SkyDipPeriodMA.ItemIndex(), 5);
    EXPECT_EQ(m.SkyDipPeriodMA.Text(), sky[5]);
    EXPECT_EQ(Form1->TextTable[119], "");
    EXPECT_EQ(Form1->TextTable[210], "");
}

TEST_F(DurationLists, HoursBeforeMinutesLeaveTheMinutesWordOnEveryItemOfTheSharedList) {
    TMeasDef& m = *MeasDef;
    language::Apply_Translation({Line("Std", 6, 1), Line("Min", 5, 2)});
    for (const std::string& item : m.SkyDipPeriodMA.Items()) EXPECT_EQ(item.substr(item.size() - 4), " Min");
}

// The shipped English file gives the unit words their English defaults: the lists stay as built,
// so that English gives back the built-in lists exactly.
TEST_F(DurationLists, TheEnglishUnitWordsLeaveTheListsAsBuilt) {
    TMeasDef& m = *MeasDef;
    const auto sky = m.SkyDipPeriodMA.Items(), shift = m.MDefTimeRef.Items(),
               calint = Form1->GCSetIntTime.Items();
    const std::vector<Translation_Line> english = {Line("sec", 4, 1), Line("min", 5, 2), Line("h", 6, 3)};
    language::Apply_Translation(english, language::Pass_Of::English);
    EXPECT_EQ(m.SkyDipPeriodMA.Items(), sky);
    EXPECT_EQ(m.MDefTimeRef.Items(), shift);
    EXPECT_EQ(Form1->GCSetIntTime.Items(), calint);
    // A translation that spells its units as English does ("min", "h") rewrites them all the same.
    language::Apply_Translation(english);
    EXPECT_EQ(Item(m.SkyDipPeriodMA, 0), "      5 min");
    EXPECT_EQ(Item(m.SkyDipPeriodMA, 4), "        1 h");
}

TEST_F(DurationLists, TheTrackingPeriodOfTheSatelliteWindowKeepsItsWordItem) {
    language::Apply_Translation({Line("Min", 5, 1)});
    TSatTrekDetails& s = *SatTrekDetails;  // made now, or already
    EXPECT_EQ(Item(s.TrackingPeriod, 0), " Continuous");
    EXPECT_EQ(Item(s.TrackingPeriod, 1), "      1 Min");
    language::Apply_Translation({});
    EXPECT_EQ(Item(s.TrackingPeriod, 1), "      1 Min.      ");
}

}  // namespace
