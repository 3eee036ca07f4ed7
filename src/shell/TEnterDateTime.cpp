#include "shell/TEnterDateTime.h"

#include <algorithm>
#include <cctype>

#include "base/TextFormat.h"
#include "platform/CalendarTime.h"
#include "shell/FormLayout.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "viewers/profiles/THPCSingle1.h"
#include "viewers/profiles/TLPRSingle1.h"
#include "viewers/profiles/TTPBSingle1.h"
#include "viewers/profiles/TTPCSingle1.h"
#include "viewers/spectral/TBLBSingle1.h"
#include "viewers/spectral/TBRTSingle1.h"
#include "viewers/spectral/TO2LSingle1.h"
#include "viewers/spectral/TWVLSingle1.h"

plat::Lazy_Form<TEnterDateTime> EnterDateTime{"EnterDateTime"};

namespace {

// Bounds of the fields other than the day, whose upper bound follows the month.
struct FieldBounds {
    int low;
    int high;
};
constexpr FieldBounds kBounds[TEnterDateTime::FieldCount] = {{1, 31}, {1, 12}, {2001, 2067},
                                                             {0, 23}, {0, 59}, {0, 59}};

// The single-sample window of each caller code 1..8.
plat::Form* Single_Window(int caller) {
    switch (caller) {
        case 1:
            return TPCSingle1;
        case 2:
            return TPBSingle1;
        case 3:
            return HPCSingle1;
        case 4:
            return O2LSingle1;
        case 5:
            return WVLSingle1;
        case 6:
            return BLBSingle1;
        case 7:
            return LPRSingle1;
        case 8:
            return BRTSingle1;
        default:
            return nullptr;
    }
}

std::string Date_Time_Text(std::int32_t t) {
    int year, month, day, hour, minute, second;
    TForm1::Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
    return Sprintf("%02d-%02d-%04d   %02d:%02d:%02d", day, month, year, hour, minute, second);
}

}  // namespace

TEnterDateTime::TEnterDateTime()
    : RangeGB(this, "Range"),
      StartLb(&RangeGB, "Start Date/Time:"),
      EndLb(&RangeGB, "End Date/Time:"),
      StartDT(&RangeGB),
      EndDT(&RangeGB),
      EntryGB(this, "Date/Time Entry"),
      DayLb(&EntryGB, "Day:"),
      MonthLb(&EntryGB, "Month:"),
      YearLb(&EntryGB, "Year:"),
      SecondLb(&EntryGB, "Second:"),
      MinuteLb(&EntryGB, "Minute:"),
      HourLb(&EntryGB, "Hour:"),
      EnterDay(&EntryGB),
      EnterMonth(&EntryGB),
      EnterYear(&EntryGB),
      EnterSecond(&EntryGB),
      EnterMinute(&EntryGB),
      EnterHour(&EntryGB),
      Button2(this, "&Execute"),
      Button1(this, "&Close") {
    SetCaption("Enter Date and Time");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetSystemMenu(false);
    SetClientSize(243, 182);
    RangeGB.SetBounds(8, 4, 227, 58);
    // A narrow face, so that the longest date and time fits beside its caption.
    plat::Font narrow;
    narrow.Name = "Arial";
    narrow.Height = -10;
    for (plat::Label* l : {&StartLb, &EndLb, &StartDT, &EndDT}) l->SetFont(narrow);
    // Clear of the box's title, which a CJK face draws taller.
    Place_Label(StartLb, 6, 20);
    Place_Label(EndLb, 6, 38);
    Place_Label(StartDT, 98, 20);
    Place_Label(EndDT, 98, 38);
    EntryGB.SetBounds(8, 66, 227, 80);
    // Left column day, month, year; right column second, minute, hour: the tab order.
    struct Place {
        plat::Label* label;
        Field field;
        int left;
        int row;
    };
    const Place places[] = {{&DayLb, Day, 8, 0},         {&MonthLb, Month, 8, 1},
                            {&YearLb, Year, 8, 2},       {&SecondLb, Second, 118, 0},
                            {&MinuteLb, Minute, 118, 1}, {&HourLb, Hour, 118, 2}};
    for (const Place& p : places) {
        const int top = 16 + 21 * p.row;
        Place_Label(*p.label, p.left, top + 3);
        plat::Edit& e = Field_Edit(p.field);
        e.SetBounds(p.left + 48, top, 52, 20);
        e.OnExit = [this, f = p.field] { Check_Field(f); };
        e.OnKeyPress = [this, f = p.field](char& key) { Key_Press(f, key); };
    }
    Button2.SetBounds(32, 152, 80, 24);
    Button1.SetBounds(131, 152, 80, 24);
    Button2.OnClick = [this] { Button2Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    OnShow = [this] { FormShow(); };
}

plat::Edit& TEnterDateTime::Field_Edit(Field f) {
    plat::Edit* edits[FieldCount] = {&EnterDay,  &EnterMonth,  &EnterYear,
                                     &EnterHour, &EnterMinute, &EnterSecond};
    return *edits[f];
}

int TEnterDateTime::Read_Field(const std::string& text) {
    constexpr long long kLimit = 1000000000;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        v = std::min(kLimit, v * 10 + (text[i] - '0'));
    return static_cast<int>(negative ? -v : v);
}

void TEnterDateTime::FormShow() {
    SetConstraints(0, 0, 0, 0);
    SetClientSize(243, 182);
    SetConstraints(Width(), Height(), Width(), Height());
    StartDT.SetCaption(Date_Time_Text(StartTime));
    EndDT.SetCaption(Date_Time_Text(EndTime));
    int year, month, day, hour, minute, second;
    TForm1::Sec2001_to_DateTime(EntryTime, year, month, day, hour, minute, second);
    EnterDay.SetText(Sprintf("   %02d", day));
    EnterMonth.SetText(Sprintf("   %02d", month));
    EnterYear.SetText(Sprintf(" %04d", year));
    EnterHour.SetText(Sprintf("   %02d", hour));
    EnterMinute.SetText(Sprintf("   %02d", minute));
    EnterSecond.SetText(Sprintf("   %02d", second));
}

void TEnterDateTime::Check_Field(Field f) {
    // The day's bound is the length of the month in the month field in the year of the year field
    // (the 29th of February only in a leap year).
    const int high = f == Day ? plat::DaysInMonth(Value(Year), Value(Month)) : kBounds[f].high;
    const int v = std::clamp(Value(f), kBounds[f].low, high);
    Field_Edit(f).SetText(Sprintf(" %d", v));
    if (f == Month || f == Year) Leap_Year_Rule();
}

void TEnterDateTime::Leap_Year_Rule() {
    if (Value(Month) == 2 && Value(Day) == 29 && !plat::IsLeapYear(Value(Year))) EnterDay.SetText(" 28");
}

void TEnterDateTime::Key_Press(Field f, char& key) {
    if (key != '\r') return;
    key = 0;
    Check_Field(f);
}

void TEnterDateTime::Button2Click() {
    // A day beyond the month's length, or hours beyond the day, count on into the next ones. The
    // time is compared in 64 bits, so that an entry far outside the range cannot wrap into it.
    const std::int64_t t = plat::SecondsSince2001(
        {Value(Year), Value(Month), Value(Day), Value(Hour), Value(Minute), Value(Second)});
    if (t < StartTime || t > EndTime) {
        if (OKMess && Form1) OKMess->PMess(Form1->TextTable[482]);
    } else if (Caller >= 1 && Caller <= 8) {
        EntryTime = static_cast<std::int32_t>(t);
        if (Deliver[Caller]) Deliver[Caller](EntryTime);
        if (plat::Form* single = Single_Window(Caller)) single->ShowForm();
    }
    Close();
}
