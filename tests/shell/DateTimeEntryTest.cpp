/*
 * Checks the date and time entry window: how typed fields are read and bounded, how an entry
 * becomes seconds counted from 2001, and whether it reaches the viewer that asked. The fixture
 * gives the shared window a 2012 range and an entry time, then shows it. Tests set field text and
 * call the exit, key or button handlers directly. Setting text alone runs no field check, so
 * out-of-bounds values can reach the execute button, where they carry over into a later moment
 * that is held against the range. Accepted times come back through the Deliver slot numbered by
 * Caller.
 */
#include <gtest/gtest.h>

#include "shell/TEnterDateTime.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"
#include "viewers/profiles/TTPCSingle1.h"
#include "viewers/spectral/TBRTSingle1.h"

namespace {

using F = TEnterDateTime::Field;

class DateTimeEntry : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        w = EnterDateTime;
        // The range and entry time must be set before ShowForm, which turns them into captions and
        // field texts. The year argument counts from 2000, so 12 is 2012.
        w->StartTime = TForm1::DateTime_to_Sec2001(12, 1, 1, 0, 0, 0);
        w->EndTime = TForm1::DateTime_to_Sec2001(12, 12, 31, 23, 59, 59);
        w->EntryTime = TForm1::DateTime_to_Sec2001(12, 3, 5, 7, 8, 9);
        // Selects Deliver[8] and, on an accepted entry, the BRTSingle1 viewer.
        w->Caller = 8;
        w->ShowForm();
    }
    void TearDown() override {
        w->Close();
        // The window outlives the test, and the slots may hold lambdas that refer to a test's
        // local variables.
        for (auto& d : w->Deliver) d = nullptr;
        if (OKMess) OKMess->Close();
        if (BRTSingle1) BRTSingle1->Hide();
        if (TPCSingle1) TPCSingle1->Hide();
    }
    // Types into a field and leaves it.
    void Enter(F f, const std::string& text) {
        w->Field_Edit(f).SetText(text);
        w->Field_Edit(f).OnExit();
    }
    std::string Text(F f) { return w->Field_Edit(f).Text(); }

    TEnterDateTime* w = nullptr;
};

// Leading blanks and a sign are accepted, reading stops at the first other character, and no
// digits give 0. Twenty nines stop at 1000000000 instead of overflowing.
TEST(DateTimeField, ReadsLikeTheIntegerReaderAndSaturates) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"   07", 7}, {" 2012", 2012}, {"-5", -5},
                 {"+12x", 12}, {"12 34", 12},   {"abc", 0},
                 {"", 0},      {"  -", 0},      {"99999999999999999999", 1000000000}};
    for (const auto& c : cases) EXPECT_EQ(TEnterDateTime::Read_Field(c.text), c.value) << c.text;
}

TEST_F(DateTimeEntry, ShowsTheRangeAndFillsTheFieldsFromTheEntryTime) {
    EXPECT_EQ(w->StartDT.Caption(), "01-01-2012   00:00:00");
    EXPECT_EQ(w->EndDT.Caption(), "31-12-2012   23:59:59");
    EXPECT_EQ(Text(F::Day), "   05");
    EXPECT_EQ(Text(F::Month), "   03");
    EXPECT_EQ(Text(F::Year), " 2012");
    EXPECT_EQ(Text(F::Hour), "   07");
    EXPECT_EQ(Text(F::Minute), "   08");
    EXPECT_EQ(Text(F::Second), "   09");
    EXPECT_EQ(w->ClientWidth(), 243);
    EXPECT_EQ(w->ClientHeight(), 182);
    // ShowForm pads to five characters with two digits; leaving the field rewrites the number as
    // one blank and plain digits.
    w->EnterHourExit();
    EXPECT_EQ(Text(F::Hour), " 7");
}

// Values are pulled to the nearest bound. The day's upper bound follows the month field: 30 for
// April, and 31 when the month itself is invalid, such as 13 or -3.
TEST_F(DateTimeEntry, LeavingAFieldKeepsItWithinItsBounds) {
    const struct {
        F field;
        const char* month;  // month field while the value is checked
        const char* typed;
        const char* shown;
    } cases[] = {
        {F::Hour, "1", "25", " 23"},      {F::Hour, "1", "-1", " 0"},      {F::Minute, "1", "60", " 59"},
        {F::Second, "1", "99", " 59"},    {F::Second, "1", "x", " 0"},     {F::Day, "1", "0", " 1"},
        {F::Day, "4", "31", " 30"},       {F::Day, "1", "32", " 31"},      {F::Day, "13", "40", " 31"},
        {F::Day, "-3", "40", " 31"},      {F::Month, "1", "0", " 1"},      {F::Month, "1", "13", " 12"},
        {F::Year, "1", "1999", " 2001"},  {F::Year, "1", "2100", " 2067"}, {F::Year, "1", "0", " 2001"},
        {F::Minute, "1", "   007", " 7"},
    };
    for (const auto& c : cases) {
        w->EnterMonth.SetText(c.month);
        // Day 1 is valid in any month, so a day left by the previous case cannot affect this one.
        w->EnterDay.SetText(" 1");
        Enter(c.field, c.typed);
        EXPECT_EQ(Text(c.field), c.shown) << c.typed << " with month " << c.month;
    }
}

TEST_F(DateTimeEntry, EnterChecksTheFieldWithoutMovingOn) {
    w->EnterHour.SetText("30");
    char key = '\r';
    w->EnterHour.OnKeyPress(key);
    EXPECT_EQ(Text(F::Hour), " 23");
    char other = '5';
    w->EnterMinute.SetText("75");
    w->EnterMinute.OnKeyPress(other);
    EXPECT_EQ(Text(F::Minute), "75");  // only Enter checks
}

TEST_F(DateTimeEntry, TheTwentyNinthOfFebruaryOutsideLeapYearsBecomesTheTwentyEighth) {
    // Whichever of the three fields is left last applies the rule.
    for (F left : {F::Year, F::Month, F::Day}) {
        w->EnterDay.SetText(" 29");
        w->EnterMonth.SetText(" 2");
        w->EnterYear.SetText(" 2013");
        w->Field_Edit(left).OnExit();
        EXPECT_EQ(Text(F::Day), " 28") << left;
    }
    // 2012 is a leap year, so none of the three exit handlers may shorten the day.
    w->EnterDay.SetText(" 29");
    w->EnterMonth.SetText(" 2");
    w->EnterYear.SetText(" 2012");
    for (F left : {F::Year, F::Month, F::Day}) w->Field_Edit(left).OnExit();
    EXPECT_EQ(Text(F::Day), " 29");
}

TEST_F(DateTimeEntry, ExecuteHandsAnEntryInTheRangeToTheViewerAndShowsItsSample) {
    std::vector<std::int32_t> delivered;
    w->Deliver[8] = [&](std::int32_t t) { delivered.push_back(t); };
    // Day 31 typed, then the month changed to April without leaving the day again: 1 May.
    w->EnterDay.SetText("31");
    w->EnterMonth.SetText("4");
    w->EnterYear.SetText("2012");
    w->EnterHour.SetText("10");
    w->EnterMinute.SetText("0");
    w->EnterSecond.SetText("0");
    w->Button2.Click();
    // 31 April is one day past 30 April, so the entry carries over to 1 May at the same hour.
    const std::int32_t may1 = TForm1::DateTime_to_Sec2001(12, 5, 1, 10, 0, 0);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0], may1);
    EXPECT_EQ(w->EntryTime, may1);
    EXPECT_TRUE(BRTSingle1->Visible());
    EXPECT_FALSE(w->Visible());
}

TEST_F(DateTimeEntry, TheRangeIncludesBothEndsAndNothingBeyond) {
    std::vector<std::int32_t> delivered;
    w->Caller = 1;
    w->Deliver[1] = [&](std::int32_t t) { delivered.push_back(t); };
    // The fields are not left before the click, so second 60 survives and means 00:00:00 on 1
    // January 2013. 2^32 seconds are 49710 days 06:28:16, hence day 49711 counted from 1 June; cut
    // to 32 bits, the 2148 entry would land on 25 April 2012.
    const struct {
        const char* day;
        const char* month;
        const char* year;
        const char* hour;
        const char* minute;
        const char* second;
        bool accepted;
    } cases[] = {
        {"1", "1", "2012", "0", "0", "0", true},        // the start
        {"31", "12", "2012", "23", "59", "59", true},   // the end
        {"31", "12", "2012", "23", "59", "60", false},  // one second after the end
        {"31", "12", "2011", "23", "59", "59", false},  // one second before the start
        // Entries 2^32 seconds after 2012-06-01 must not wrap around into the range.
        {"49711", "6", "2012", "6", "28", "16", false},
        {"1", "6", "2148", "6", "28", "16", false},
        {"1", "1", "1000000000", "0", "0", "0", false},
    };
    for (const auto& c : cases) {
        delivered.clear();
        // Zero lies outside the 2012 range, so a rejected entry that was stored anyway would show
        // up below.
        w->EntryTime = 0;
        // The previous click closed the window, and its notice must be gone before visibility is
        // checked again.
        w->ShowForm();
        OKMess->Close();
        w->EnterDay.SetText(c.day);
        w->EnterMonth.SetText(c.month);
        w->EnterYear.SetText(c.year);
        w->EnterHour.SetText(c.hour);
        w->EnterMinute.SetText(c.minute);
        w->EnterSecond.SetText(c.second);
        w->Button2Click();
        EXPECT_EQ(delivered.size(), c.accepted ? 1u : 0u) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(OKMess->Visible(), !c.accepted) << c.year;
        if (!c.accepted) {
            EXPECT_EQ(OKMess->Caption(), "Out of Range");
            EXPECT_EQ(w->EntryTime, 0);  // the viewer's selection stays
        }
        EXPECT_FALSE(w->Visible());
    }
}

TEST_F(DateTimeEntry, EntriesBefore2001NameTheirOwnMoment) {
    // A file whose samples lie before 2001: its range starts with the first 32-bit moment.
    std::vector<std::int32_t> delivered;
    w->Deliver[8] = [&](std::int32_t t) { delivered.push_back(t); };
    // The smallest 32-bit value, written this way because 2147483648 does not fit an int. It lies
    // 24855 days 03:14:08 before 2001, which gives the caption below.
    w->StartTime = -2147483647 - 1;
    const struct {
        const char* day;
        const char* month;
        const char* year;
        std::int32_t time;
    } cases[] = {
        {"29", "2", "2000", -26524800 + 12 * 3600},  // a leap day of a century year
        {"1", "1", "2000", -31622400 + 12 * 3600},
        {"1", "1", "1933", -2145916800 + 12 * 3600},
    };
    for (const auto& c : cases) {
        delivered.clear();
        w->Close();
        w->ShowForm();
        EXPECT_EQ(w->StartDT.Caption(), "13-12-1932   20:45:52");
        w->EnterDay.SetText(c.day);
        w->EnterMonth.SetText(c.month);
        // The year field is not left here, since its exit handler would raise 2000 or 1933 to
        // 2001.
        w->EnterYear.SetText(c.year);
        w->EnterHour.SetText("12");
        w->EnterMinute.SetText("0");
        w->EnterSecond.SetText("0");
        w->EnterDayExit();  // the 29th stays: 2000 is a leap year
        EXPECT_EQ(Text(F::Day), std::string(" ") + c.day);
        w->Button2Click();
        EXPECT_EQ(delivered, std::vector<std::int32_t>{c.time}) << c.year;
    }
}

TEST_F(DateTimeEntry, AnUnknownCallerOnlyClosesTheWindow) {
    bool delivered = false;
    // Filling the whole set of slots catches a delivery to a wrong one as well.
    for (auto& d : w->Deliver) d = [&](std::int32_t) { delivered = true; };
    // Set after the window was shown: the caller is looked up at the click.
    w->Caller = 9;
    const std::int32_t before = w->EntryTime;
    w->Button2Click();
    EXPECT_FALSE(delivered);
    EXPECT_EQ(w->EntryTime, before);
    EXPECT_FALSE(w->Visible());
}

}  // namespace
