// The time and date texts of the live charts' value panels: "03:27:44 (U)" and "28-12-2026" for
// a sample time in seconds since 2001. The suffix names the time reference of the samples:
// " (U)" for UTC, " (L)" for local time.
#pragma once

#include <cstdint>
#include <string>

std::string Sample_Time_Text(std::int32_t time, std::int32_t timeReference);
// With the time reference of the running measurement.
std::string Sample_Time_Text(std::int32_t time);
std::string Sample_Date_Text(std::int32_t time);
