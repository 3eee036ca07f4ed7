// What the calibration-history inspection reads from a calibration log ("CAL.LOG", "S_CAL.LOG"
// and their retired copies): the channel set, and every gain calibration, noise-diode
// calibration and sky tipping with its values per channel, in log order.
//
// The reader checks every count against the model's tables and the bytes present: a log that
// claims more channels, points or entries than it can hold, or that ends inside an entry, is
// refused with its fault and byte offset, and the model keeps what it held before.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Tables of the model: channels over both receivers, and point places per channel of a full
// sky tipping (n points and n + 1 detector voltages).
constexpr int Cal_Max_Channels = 100;
constexpr int Cal_Point_Places = 20;
constexpr int Cal_Max_Points = Cal_Point_Places - 1;

struct Calibration_Log_Model {
    std::int32_t CalFileCode = 0;
    std::int32_t NumGainCals = 0, NumNoiseCals = 0, NumTipCals = 0;
    std::int32_t NumChanRec1 = 0, NumChanRec2 = 0;
    std::array<float, Cal_Max_Channels> ChanFreq{};
    bool GainArraysAllocated = false, NoiseArraysAllocated = false, TipArraysAllocated = false;
    // Receiver flags of the last full sky tipping read (1 and 0 when the log has none).
    std::int32_t Rec1Active = 1, Rec2Active = 0;

    // Earliest and latest entry time per kind; afterwards the plots' visible windows.
    std::int32_t GainTimeStart = 0, GainTimeEnd = 0;
    std::int32_t NoiseTimeStart = 0, NoiseTimeEnd = 0;
    std::int32_t TipTimeStart = 0, TipTimeEnd = 0;

    using Range = std::array<float, Cal_Max_Channels>;
    Range GainMin{}, GainMax{}, NoiseGainMin{}, NoiseGainMax{}, NoiseTsysMin{}, NoiseTsysMax{};
    Range TipGainMin{}, TipGainMax{}, TipTsysMin{}, TipTsysMax{}, TipTnoiseMin{}, TipTnoiseMax{};

    // Entry arrays: declared count + 1 slots, the last a spare for surplus entries.
    std::vector<std::int32_t> GainCalTime;
    std::vector<float> GainCalGain;
    std::vector<std::int32_t> NoiseCalTime;
    std::vector<float> NoiseCalGain, NoiseCalTsys;
    std::vector<std::int32_t> TipCalTime, TipCalKind, TipCalStatus, TipCalRec1Active, TipCalRec2Active;
    std::vector<float> TipCalGain, TipCalTsys, TipCalTnoise, TipCalCorrelation, TipCalChi2;
    std::vector<std::int32_t> TipCalChanResult, TipCalNumPoints;
    std::vector<float> TipCalAirMass, TipCalVoltage, TipCalOpacity, TipCalFitOffset, TipCalFitSlope;

    // Entries stored per kind (slot counters after a load): the Last panels show slot count - 1.
    std::int32_t GainStored = 0, NoiseStored = 0, TipStored = 0;

    int Channels() const { return NumChanRec1 + NumChanRec2; }
    // Frees the entry arrays of every kind and clears the allocated flags.
    void Release_Entries();
};

struct Log_Read_Result {
    bool Read = false;
    bool WrongCode = false;  // not a calibration log at all
    std::string Fault;       // what was refused, for the message
    std::size_t Offset = 0;  // where
    std::size_t End = 0;     // of a log read: where its counted entries end
};

// Reads a whole log held in memory into model. Only a log read to its last declared entry
// replaces the model; on any failure the model is left as it was.
Log_Read_Result Read_Calibration_Log(std::span<const unsigned char> bytes, Calibration_Log_Model& model);

// "%02d|%02d|%04d || %02d:%02d:%02d" of a time (day first), as the inspection panels show it.
std::string Calibration_Time_Text(std::int32_t time);
