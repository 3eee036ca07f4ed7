/*
 * Turns a sample time into clock or date text, split into calendar fields by
 * TForm1::Sec2001_to_DateTime. The time reference only picks the suffix, any nonzero value giving
 * " (U)"; the hours are not shifted by it.
 */
#include "live/charts/SampleTimeText.h"

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "shell/TForm1.h"

std::string Sample_Time_Text(std::int32_t time, std::int32_t timeReference) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(time, year, month, day, hour, minute, second);
    return Sprintf("%02d:%02d:%02d%s", hour, minute, second, timeReference != 0 ? " (U)" : " (L)");
}

std::string Sample_Time_Text(std::int32_t time) {
    return Sample_Time_Text(time, RAD.Time_Reference);
}

std::string Sample_Date_Text(std::int32_t time) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(time, year, month, day, hour, minute, second);
    return Sprintf("%02d-%02d-%d", day, month, year);
}
