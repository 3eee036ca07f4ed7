// The "Enter Date and Time" window: the file viewers let the user pick a sample by typing its
// date and time. Each field is kept within its calendar bounds when it is left; Execute checks
// the entry against the file's time range and hands it to the viewer that opened the window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TEnterDateTime : public plat::Form {
  public:
    TEnterDateTime();

    // Set by the opening viewer.
    std::int32_t StartTime = 0;
    std::int32_t EndTime = 0;
    std::int32_t EntryTime = 0;
    std::int32_t Caller = 0;  // 1..8

    // Per caller code 1..8, how the viewer takes the accepted time: it keeps it as its pick and
    // reads that sample from its file. The viewers bind these when they are created.
    std::array<std::function<void(std::int32_t)>, 9> Deliver;

    // A viewer opens the window: the file's time range, the proposed time, its caller code and
    // how it takes the accepted time.
    void Open_For(std::int32_t caller, std::int32_t start, std::int32_t end, std::int32_t proposed,
                  std::function<void(std::int32_t)> deliver) {
        StartTime = start;
        EndTime = end;
        EntryTime = proposed;
        Caller = caller;
        if (caller >= 1 && caller <= 8) Deliver[static_cast<std::size_t>(caller)] = std::move(deliver);
        ShowForm();
    }

    enum Field { Day, Month, Year, Hour, Minute, Second, FieldCount };

    // A field's text as a decimal integer: leading blanks skipped, an optional sign, the digits
    // up to the first other character; no digits read as 0. Very long numbers saturate.
    static int Read_Field(const std::string& text);

    void FormShow();
    void EnterDayExit() { Check_Field(Day); }
    void EnterMonthExit() { Check_Field(Month); }
    void EnterYearExit() { Check_Field(Year); }
    void EnterHourExit() { Check_Field(Hour); }
    void EnterMinuteExit() { Check_Field(Minute); }
    void EnterSecondExit() { Check_Field(Second); }
    void Button2Click();
    void Button1Click() { Close(); }

    plat::GroupBox RangeGB;
    plat::Label StartLb, EndLb;
    plat::Label StartDT, EndDT;
    plat::GroupBox EntryGB;
    plat::Label DayLb, MonthLb, YearLb, SecondLb, MinuteLb, HourLb;
    plat::Edit EnterDay, EnterMonth, EnterYear, EnterSecond, EnterMinute, EnterHour;
    plat::Button Button2;
    plat::Button Button1;

    plat::Edit& Field_Edit(Field f);

  private:
    int Value(Field f) { return Read_Field(Field_Edit(f).Text()); }
    void Check_Field(Field f);
    // February 29 outside a leap year becomes the 28th.
    void Leap_Year_Rule();
    void Key_Press(Field f, char& key);
};

extern plat::Lazy_Form<TEnterDateTime> EnterDateTime;
