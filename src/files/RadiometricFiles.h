// The radiometric and sensor data files (BRT, SPC, BLB, WVL, OLC, MET, IRT, HKD, SLHKD, LV0, TRK,
// ALN): what their writers take from the live display objects, what their header readers hand
// to the viewers, and their decoded records.
//
// The writers read a batch out of the live object's sample buffer as it is laid out there (rows
// of a fixed number of samples per channel or quantity); the live object passes views of its
// buffers and the header values it got from the radiometer object. Every count is checked
// against the buffer or array it indexes: a batch whose counts do not fit its buffers is not
// written.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "files/DataFileFrame.h"
#include "files/RecordTable.h"

// Capacities of the arrays that header counts fill.
constexpr int BRT_Extreme_Channels = 30;   // running extremes of the BRT writer
constexpr int BLB_Extreme_Channels = 100;  // running extremes of the BLB writer
constexpr int Viewer_Channels = 200;       // channel arrays of the viewer records
// Running extremes of the SPC writer: as many channels as the viewer reads back, so that every
// spectrum channel set of the instrument (up to 199 channels) is stored.
constexpr int SPC_Extreme_Channels = Viewer_Channels;
constexpr int Viewer_Angles = 20;       // scan-angle array of the BLB viewer record
constexpr int Viewer_IR_Channels = 3;   // IR channels a reader accepts
constexpr int IRT_Buffer_Channels = 2;  // IR channels the live infrared buffer holds
constexpr int MET_Quantities = 5;       // pressure, temperature, humidity, wind speed, direction
constexpr int HKD_Groups = 6;           // column groups of a housekeeping record
constexpr int ALN_Name_Limit = 1024;    // longest radiometer name an ALN reader accepts

// Rows of the live buffers: samples per row.
constexpr std::int32_t BRT_Row = 30;  // BRT, SPC, ALN, HKD, SLHKD
constexpr std::int32_t MET_Row = 100;
constexpr std::int32_t IRT_Row = 200;
constexpr std::int32_t TRK_Attenuation_Row = 30;  // attenuation entries per tracking sample

// Start values of the running extremes of a new file.
constexpr float Extreme_Start_Min = 100000.0f;
constexpr float Extreme_Start_Max = 0.0f;
constexpr float IRT_Start_Max = -100000.0f;
// Default time step of a single-record file's time axis (seconds).
constexpr std::int32_t BRT_Default_Interval = 30;
constexpr std::int32_t BLB_Default_Interval = 600;
// The wavelength an older infrared file is shown with (µm).
constexpr float IRT_Older_Wavelength = 10.5f;

// ---- Writer inputs

// BRT and SPC: the live brightness-temperature buffers. Value of channel j, sample i at
// Values[j * Row + i]; the sample's pointing angle at Values[n * Row + i].
struct BRT_Samples {
    std::int32_t Time_Reference = 0;
    std::int32_t Channel_Count = 0;  // n
    std::span<const float> Frequencies;
    std::span<const Sample_Time> Sample_Times;
    std::span<const std::uint8_t> Rain_Flags;
    std::span<const float> Values;
    std::int32_t Row = BRT_Row;
};

// BLB: the live scan buffers; sample i's n * (m + 1) values start at Scan_Values[i * n * (m + 1)],
// grouped by channel, the last of each group at 0 degrees elevation.
struct BLB_Samples {
    std::int32_t Time_Reference = 0;
    std::int32_t Channel_Count = 0;  // n
    std::int32_t Angle_Count = 0;    // m
    std::span<const float> Frequencies;
    std::span<const float> Angles;  // Pointing_Angle of each scan position
    std::span<const Sample_Time> Sample_Times;
    std::span<const std::uint8_t> Scan_Flags;  // bit 0 rain, the rest the scan mode
    std::span<const float> Scan_Values;
};

// MET: quantity j of sample i at Values[j * Row + i], in the order pressure, temperature,
// humidity, wind speed, wind direction.
struct MET_Samples {
    std::int32_t Time_Reference = 0;
    std::uint8_t Sensor_Config = 0;  // bits 0 and 1 both set: wind sensors present
    std::span<const Sample_Time> Sample_Times;
    std::span<const std::uint8_t> Rain_Flags;
    std::span<const float> Values;
    std::int32_t Row = MET_Row;
};

// IRT: IR channel 1 at Values[i], channel 2 at Values[Row + i], the pointing at
// Values[2 * Row + i].
struct IRT_Samples {
    std::int32_t Time_Reference = 0;
    std::int32_t IR_Channel_Count = 0;
    std::span<const float> IR_Wavelengths;
    std::span<const Sample_Time> Sample_Times;
    std::span<const std::uint8_t> Flags;  // lowest bit the rain flag
    std::span<const float> Values;
    std::int32_t Row = IRT_Row;
};

// HKD and SLHKD: the groups as rows of Row samples (field k of sample i at [k * Row + i]).
// Only the groups whose bits are set in the content word are read.
struct HKD_Samples {
    std::int32_t Time_Reference = 0;
    std::int32_t Content_Word = 0;  // bits 0-5 the groups, bits 8 and up the model code
    std::span<const Sample_Time> Sample_Times;
    std::span<const std::uint8_t> Alarm_Flags;  // not read for SLHKD, whose flag byte is 0
    std::span<const float> GPS;                 // longitude, latitude
    std::span<const float> Temperatures;        // ambient targets 1 and 2, receivers 1 and 2
    std::span<const float> Stabilities;         // receivers 1 and 2
    std::span<const std::int32_t> Flash;        // free flash memory (kB)
    std::span<const std::int32_t> Quality;      // quality flags
    std::span<const std::int32_t> Status;       // status flags
    std::int32_t Row = BRT_Row;
};

// LV0: the live level-0 object lays each sample out as one record; Raw_Record_Size says which
// record size it used (with or without the slave's two fields), and must be the size the header
// values give.
struct LV0_Samples {
    std::int32_t Master_Type = 0;
    std::int32_t Slave_Type = 0;  // 0 = no slave
    std::int32_t Time_Reference = 0;
    std::int32_t Channel_Count = 0;
    std::span<const float> Frequencies;
    std::int32_t IR_Channel_Count = 0;
    std::span<const float> IR_Wavelengths;
    float GPS_Longitude = 0;
    float GPS_Latitude = 0;
    std::span<const float> Alpha;  // per channel
    std::span<const float> DelT;   // per channel
    std::span<const std::uint8_t> Raw;
    std::int32_t Raw_Record_Size = 0;
};

// TRK: per sample; the n attenuations of sample i start at Attenuations[i * Attenuation_Row].
struct TRK_Samples {
    std::int32_t Channel_Count = 0;
    std::span<const float> Frequencies;
    std::span<const std::uint8_t> Types;
    std::span<const std::uint8_t> Numbers;
    std::span<const std::uint8_t> Rain_Flags;
    std::span<const Sample_Time> Times;
    std::span<const float> Elevations;
    std::span<const float> Azimuths;
    std::span<const float> Wet_Delays;
    std::span<const float> LWP;
    std::span<const float> Attenuations;
    std::int32_t Attenuation_Row = TRK_Attenuation_Row;
};

// ALN: the BRT buffers (Values as in BRT_Samples) and the ambient target 1 temperature of each
// buffered sample.
struct ALN_Samples {
    std::int32_t Channel_Count = 0;
    std::span<const Sample_Time> Sample_Times;
    std::span<const float> Values;
    std::span<const float> ALN_Values;
    std::int32_t Row = BRT_Row;
};

// ---- Header-reader results

// What every reader of this family leaves besides the header values: the frame's sizes, why a
// file was refused, and the viewer's display-initialised indicator, cleared when a file that
// exists is refused (the viewer sets it again after a successful load).
struct Read_Outcome {
    FrameGeometry Geometry;
    DataFileStatus Status = DataFileStatus::Ok;
    std::int32_t DisplayInitialised = 0;
};

// BRT, SPC, WVL and OLC viewers. FirstTime is the time-axis origin, which the viewer also takes
// as its window start; LastTime is its window end.
struct BRT_File_Info : Data_File_Info, Read_Outcome {
    std::int32_t ChannelCount = 0;
    std::array<float, Viewer_Channels> Frequencies{};
    float Minimum = 0;
    float Maximum = 0;
};

// BLB viewer. FirstTime is the time-axis origin.
struct BLB_File_Info : Data_File_Info, Read_Outcome {
    std::int32_t ChannelCount = 0;
    std::int32_t AngleCount = 0;
    std::array<float, Viewer_Channels> Frequencies{};
    std::array<float, Viewer_Angles> Angles{};  // Pointing_Angle of each scan position
    std::int32_t Reserved = 0;                  // a field of the viewer's record the reader leaves alone
    std::array<float, Viewer_Channels> Minima{};
    std::array<float, Viewer_Channels> Maxima{};
};

// Surface-sensor viewer. The wind fields are set only for files with wind sensors.
struct MET_File_Info : Data_File_Info, Read_Outcome {
    float TemperatureMin = 0, TemperatureMax = 0;
    float PressureMin = 0, PressureMax = 0;
    float HumidityMin = 0, HumidityMax = 0;
    std::int32_t QuantityCount = 3;
    float WindSpeedMin = 0, WindSpeedMax = 0;
    float WindDirectionMin = 0, WindDirectionMax = 0;
};

// Infrared viewer. An older file is shown as one channel at 10.5 µm.
struct IRT_File_Info : Data_File_Info, Read_Outcome {
    float Minimum = 0;
    float Maximum = 0;
    std::int32_t FileCode = 0;
    std::int32_t IRChannelCount = 0;
    std::array<float, Viewer_IR_Channels> IRWavelengths{};
};

// Housekeeping viewer. SelectedGroup is the viewer's selection going in (0 GPS, 1 temperatures,
// 2 stabilities, 3 flash memory, 4 quality flags, 5 status flags) and a group the file has coming
// out; GroupEnabled is the state of the viewer's six group buttons.
struct HKD_File_Info : Data_File_Info, Read_Outcome {
    std::int32_t ContentWord = 0;
    std::int32_t ModelCode = 0;
    std::int32_t SelectedGroup = 0;
    std::array<bool, HKD_Groups> GroupEnabled{};
};

// Level-0 header, for the converters (both versions).
struct LV0_File_Info : Data_File_Info, Read_Outcome {
    std::int32_t FileCode = 0;
    std::int32_t MasterType = 0;
    std::int32_t SlaveType = 0;
    std::int32_t ChannelCount = 0;
    std::array<float, Viewer_Channels> Frequencies{};
    std::int32_t IRChannelCount = 0;
    std::array<float, Viewer_IR_Channels> IRWavelengths{};  // none stored in older files
    float GPSLongitude = 0;
    float GPSLatitude = 0;
    std::array<float, Viewer_Channels> Alpha{};
    std::array<float, Viewer_Channels> DelT{};
};

// Satellite-tracking header, for the converters. These files carry no time reference.
struct TRK_File_Info : Data_File_Info, Read_Outcome {
    std::int32_t ChannelCount = 0;
    std::array<float, Viewer_Channels> Frequencies{};
};

// Allan-variance sample file, for the Allan-variance window.
struct ALN_File_Info : Data_File_Info, Read_Outcome {
    std::int32_t ChannelCount = 0;
    std::array<float, Viewer_Channels> Frequencies{};
    std::uint8_t Target = 0;  // 0 internal ambient target, 1 external liquid-nitrogen target
    std::string RadiometerName;
};

// ---- Decoded records
// The readers hand them over in a Record_Table: the value lists are spans into the table's flat
// array of values, valid while the table lives and is not read into again.

// BRT, SPC, WVL, OLC.
struct BRT_Record {
    Sample_Time Time = 0;
    std::uint8_t RainFlag = 0;
    std::span<const float> Values;  // one per channel
    float Pointing = 0;
};

struct BLB_Record {
    Sample_Time Time = 0;
    std::uint8_t Flag = 0;          // bit 0 rain; Flag >> 1 the scan mode
    std::span<const float> Values;  // grouped by channel: m angle values and the 0-degree value
};

struct MET_Record {
    Sample_Time Time = 0;
    std::uint8_t RainFlag = 0;
    std::array<float, MET_Quantities> Values{};  // the file's quantities, NaN beyond them
};

struct IRT_Record {
    Sample_Time Time = 0;
    std::uint8_t RainFlag = 0;
    std::array<float, Viewer_IR_Channels> IR{};  // NaN beyond the file's channels
    float Pointing = NAN;                        // older files carry none
};

struct HKD_Record {
    Sample_Time Time = 0;
    std::uint8_t AlarmFlag = 0;
    // Groups the file does not carry stay NaN or 0.
    std::array<float, 2> GPS{NAN, NAN};  // longitude, latitude
    std::array<float, 4> Temperatures{NAN, NAN, NAN, NAN};
    std::array<float, 2> Stabilities{NAN, NAN};
    std::int32_t Flash = 0;
    std::int32_t Quality = 0;
    std::int32_t Status = 0;
};

struct LV0_Record {
    Sample_Time Time = 0;
    std::span<const float> DetectorVoltages;
    float Elevation = 0, Azimuth = 0;
    float Ambient1 = 0;
    std::int32_t Status1 = 0;
    float Ambient2 = NAN;  // only with a slave
    std::int32_t Status2 = 0;
    std::span<const float> Gains, SystemTemperatures, NoiseDiodeTemperatures;
    float EnvironmentTemperature = 0, Pressure = 0, Humidity = 0;
    std::span<const float> IRTemperatures;
};

struct TRK_Record {
    std::uint8_t Type = 0, Number = 0, RainFlag = 0;
    Sample_Time Time = 0;
    float Elevation = 0, Azimuth = 0, WetDelay = 0, LWP = 0;
    std::span<const float> Attenuations;
};

struct ALN_Record {
    Sample_Time Time = 0;
    std::span<const float> Values;
    float Ambient = 0;
};
