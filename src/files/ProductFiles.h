// The retrieval-product data files: liquid water path, water vapour and cloud base height
// (one value per sample), attenuation per channel, stability indices, and the vertical profiles
// (temperature, composite temperature, boundary-layer temperature, liquid water, humidity with
// its relative-humidity block).
//
// The writers take their samples from the live product and profile objects. Each writer takes
// the object's last-index word and a view of that object's buffers and header values, laid out
// as the live objects keep them, so that a batch is written straight from the live buffers.
// Every count that says how far a buffer is read (samples, channels, levels) is checked against
// the buffer first: a batch that does not fit its buffers is dropped, never read beyond them.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "files/DataFileFrame.h"
#include "files/RadiometricFiles.h"

// ---- Limits of the arrays the files are read into and written from

constexpr int Viewer_Max_Levels = 200;  // altitudes in a profile viewer's record
constexpr int ATN_Max_Channels = 30;    // running extremes of the attenuation file
constexpr int ATS_Max_Channels = 100;   // running extremes of the spectrum attenuation file
constexpr int ATN_Row_Length = 30;      // samples per channel row of the attenuation buffers
constexpr int STA_Index_Count = 6;      // LI, KOI, TTI, KI, SI, CAPE
constexpr int Profile_Row_Length = 10;  // samples per level row of the TPC, TPB and HPC buffers
constexpr int LPR_Row_Length = 30;      // samples per level row of the LPR buffer

// ---- Start values of the running extremes of a new file

constexpr float Column_Start_Min = 100000.0f;  // LWP, IWV, CBH
constexpr float Column_Start_Max = -100000.0f;
constexpr float ATN_Start_Min = 100000.0f;  // ATN, ATS, per channel
constexpr float ATN_Start_Max = 0.0f;
constexpr float STA_Start_Min = 10000.0f;
constexpr float STA_Start_Max = -10000.0f;
constexpr float Profile_Start_Min = 100000.0f;  // TPC, TPB, HPC
constexpr float Profile_Start_Max = 0.0f;
constexpr float LPR_Start_Min = 10000.0f;  // LPR and the composite temperature profile
constexpr float LPR_Start_Max = 0.0f;
constexpr float RH_Start_Min = 10000.0f;  // the staged relative-humidity profiles
constexpr float RH_Start_Max = -10000.0f;

// The header readers clip the liquid water path range to this for the viewer's scale.
constexpr float LWP_Display_Limit = 2000.0f;

// ---- What the writers take from the live objects

// LWP or IWV samples: LWPWindow / IWVWindow buffers.
struct Column_Product_Samples {
    std::span<const Sample_Time> Sample_Times{};
    std::span<const std::uint8_t> Rain_Flags;
    std::span<const float> Values;  // LWP in g/m2 or IWV in kg/m2
    std::span<const float> Angles;  // pointing angle of each sample, as its BRT record has it
    std::int32_t Time_Reference = 0;
    std::int32_t Retrieval_Method = 0;
};

// Cloud base heights: CBHWindow's values at the infrared buffer's indices, with the infrared
// sample times and flags.
struct Cloud_Base_Samples {
    std::span<const Sample_Time> Sample_Times;  // IRTWindow::Sample_Times
    std::span<const std::uint8_t> Flags;        // IRTWindow::Flags, written as the whole byte
    std::span<const float> Values;              // CBHWindow::CBH_Values, metres
    std::int32_t Time_Reference = 0;
};

// Attenuation samples of the regular (ATN) or spectrum (ATS) channel set: ATNWindow buffers.
// Values holds rows of ATN_Row_Length samples, one row per channel and then one row of angles:
// channel j of sample i at [j * 30 + i], the angle at [Channel_Count * 30 + i].
struct Attenuation_Samples {
    std::int32_t Channel_Count = 0;
    std::span<const float> Frequencies;  // GHz, in the radiometer's channel order
    std::int32_t Time_Reference = 0;
    std::int32_t Retrieval_Method = 0;
    std::span<const Sample_Time> Sample_Times{};
    std::span<const std::uint8_t> Rain_Flags;
    std::span<const float> Values;
    // The running extremes of this channel set, kept by the live object between batches
    // (ATN_Min / ATN_Max of 30 entries, ATS_Min / ATS_Max of 100).
    std::span<float> Minima;
    std::span<float> Maxima;
};

// Stability indices: STAWindow buffers, six values per sample in the order LI, KOI, TTI, KI,
// SI, CAPE.
struct Stability_Samples {
    std::span<const Sample_Time> Sample_Times{};
    std::span<const std::uint8_t> Rain_Flags{};
    std::span<const std::array<float, STA_Index_Count>> Index_Values{};
    std::int32_t Time_Reference = 0;
    // The live object's index-enable flags; the writer sets all six, since it records all six.
    std::array<std::int32_t, STA_Index_Count>* Index_Enabled = nullptr;
};

// Profiles on a fixed level set: TPCWindow, TPBWindow, LPRWindow, HPCWindow buffers (and the
// composite profile of TPCWindow, one sample at a time). Values holds one row of Row_Length
// samples per level: level j of sample i at [j * Row_Length + i].
struct Profile_Samples {
    std::int32_t Level_Count = 0;
    std::span<const std::int32_t> Altitudes;  // metres
    std::int32_t Time_Reference = 0;
    std::int32_t Retrieval_Method = 0;  // for LPR the LWP retrieval's code
    std::span<const Sample_Time> Sample_Times{};
    std::span<const std::uint8_t> Rain_Flags;
    std::span<const float> Values;
    std::int32_t Row_Length = Profile_Row_Length;
};

// ---- What the header readers give the viewers
// Each record also carries the reader's outcome: the file's sizes (which the record readers
// below take), why a file was refused, and the viewer's display-initialised indicator.

// The record of the product viewers (LWP, IWV, CBH) and the profile viewers (TPC, TPB, LPR, HPC).
struct Product_File_Info : Data_File_Info, Read_Outcome {
    std::int32_t LevelCount = 0;  // profiles
    std::array<std::int32_t, Viewer_Max_Levels> Altitudes{};
    float Minimum = 0;
    float Maximum = 0;
    std::int32_t RetrievalMethod = 0;  // not for CBH
    // The viewer's own time fields.
    Sample_Time StartTime = 0;  // LWP, IWV: first and last time, the bounds of the zoom window
    Sample_Time EndTime = 0;
    Sample_Time TimeAxisStart = 0;  // profiles: the time-axis origin (= FirstTime), and the last time
    Sample_Time WindowStart = 0;
    Sample_Time WindowEnd = 0;
};

// The humidity profile viewer's record, with its relative-humidity fields.
struct HPC_File_Info : Product_File_Info {
    std::int32_t RHAvailable = 0;
    std::int64_t RHBlockOffset = 0;  // where the block starts: H + N * R
    float RHMin = 0;
    float RHMax = 0;
    bool RHButtonEnabled = false;  // "&Rel. Hum."
};

// The attenuation viewer's record (ATN and ATS files).
struct Attenuation_File_Info : Data_File_Info, Read_Outcome {
    std::int32_t ChannelCount = 0;
    std::array<float, Viewer_Channels> Frequencies{};
    std::int32_t RetrievalMethod = 0;
    std::array<float, Viewer_Channels> Minima{};
    std::array<float, Viewer_Channels> Maxima{};
};

// The stability viewer's record.
struct Stability_File_Info : Data_File_Info, Read_Outcome {
    float Minimum = 0;
    float Maximum = 0;
    // Which indices the records carry, in the order LI, KOI, TTI, KI, SI, CAPE (non-zero = present).
    std::array<std::int32_t, STA_Index_Count> IndexEnabled{};
};

// ---- Decoded records

// LWP, IWV (one value) and CBH (the height).
struct Column_Record {
    Sample_Time Time = 0;
    std::uint8_t RainFlag = 0;  // CBH: the infrared sample's whole flag byte
    float Value = 0;
    float Pointing = NAN;  // older LWP and IWV files and CBH files carry none
};

struct Attenuation_Record {
    Sample_Time Time = 0;
    std::uint8_t RainFlag = 0;
    std::span<const float> Values;  // dB, one per channel
    float Pointing = 0;
};

struct Stability_Record {
    Sample_Time Time = 0;
    std::uint8_t RainFlag = 0;
    // In the order LI, KOI, TTI, KI, SI, CAPE; NaN for an index the file does not carry.
    std::array<float, STA_Index_Count> Values{NAN, NAN, NAN, NAN, NAN, NAN};
};

// A profile, or a relative-humidity profile of the humidity file's block.
struct Profile_Record {
    Sample_Time Time = 0;
    std::uint8_t RainFlag = 0;
    std::span<const float> Values;  // one per level
};
