// Field groups of the live chart objects that the data-package thread writes and the
// measurement-status block resets: the latest sample's time and rain flag, the file-period
// markers, the number of samples averaged into one product value, and the housekeeping and
// meteorological values of the latest sample.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// Two markers of the current file period; -1 makes the next sample begin a new period.
struct File_Period_Markers {
    std::array<std::int32_t, 2> Period_Marker{-1, -1};
    void New_File_Period() { Period_Marker = {-1, -1}; }
};

// Time (seconds since 2001) and rain flag of the latest sample.
struct Latest_Sample_Stamp {
    std::int32_t Sample_Time = 0;
    std::uint8_t Rain_Flag = 0;
};

// Samples averaged into one product value (from the measurement-status block).
struct Product_Averaging {
    std::int32_t Avg_Samples = 1;
    std::int32_t Integration_Time = 1;  // seconds one product value stands for
};

// The housekeeping values of the latest sample (master HKDWin and slave SlaveHKDWin).
struct Housekeeping_Sample {
    std::int32_t Sample_Time = 0;
    std::uint8_t Alarm_Flags = 0;
    std::int32_t Column_Mask = 0;  // bit 0 GPS position included
    float HK_Longitude = 0, HK_Latitude = 0;
    float HK_Target1_Temp = 0, HK_Target2_Temp = 0;
    float HK_Rec1_Temp = 0, HK_Rec2_Temp = 0;
    float HK_Rec1_Stability = 0, HK_Rec2_Stability = 0;
    std::int32_t HK_Flash = 0, HK_Status_Flags = 0;
};

// The meteorological sensor values of the latest sample.
struct Met_Sample {
    std::uint8_t Sensor_Config = 0;  // bits 0 and 1 both set: wind sensor present
    float MET_Pressure = 0, MET_Temperature = 0, MET_Humidity = 0;
    float MET_Wind_Speed = 0, MET_Wind_Direction = 0;
};

// The base name of a product's new file: RAD's file-name base, dated by the master's package that
// opened the period (RAD.Period_Start_Time), so that every product of the period carries the same
// name whenever its own first sample comes. Dated by the file's first sample instead when no
// package opened the period, or when the data directory holds a file of the period's name and
// the product's extension already (the product begins a second file within the period because
// its record layout changed, or an earlier measurement left that name). A replay names its files
// by the hour alone (the base), and dated by the opening package where the target holds that
// hour's file from an earlier replay already. Where the dated name is taken too, a copy number
// goes before the date ("BASE_2_yymmdd_hhmmss"): a new file never replaces one. Empty when the
// directory holds every copy up to own_names::Last_Copy.
std::string Period_File_Name(const std::string& base, std::int32_t sample_time, const std::string& extension);
// The same search with the test of whether a name (without its extension) is taken given.
std::string Period_File_Name(const std::string& base, std::int32_t sample_time,
                             const std::function<bool(const std::string&)>& taken);
// The name a product's writer gives its new period: Period_File_Name's. Where every copy is taken
// the failure goes to the file-access log as a file that cannot be created under the period's
// name, and the answer is empty: the period then writes no file (Period_Final_Name), while the
// product's rings and displays go on.
std::string Name_File_Period(const std::string& base, std::int32_t sample_time, const std::string& extension);
// The final path of a period file of that name: the data directory, the name and the extension;
// No_Final_Name for a period without a name, whose temporary file then completes into no file.
std::string Period_Final_Name(const std::string& name, const std::string& extension);
// The base dated by a sample time, "BASE_yymmdd_hhmmss", as a period's file is named.
std::string Dated_Period_Name(const std::string& base, std::int32_t time);
