// What the three time-height profile viewers (full-troposphere and boundary-layer temperature,
// liquid water) have in common: the chart file shown, its level list, the window shown and the
// picks. Their single-profile and altitude time-series windows read these members through the
// viewer's form variable when they are shown, so the twins must carry the same names.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Form.h"

constexpr int Time_Height_Max_Levels = 100;

class Time_Height_Viewer : public plat::Form {
  public:
    // Fills Values[0 .. LevelCount-1] with the sample of DisplayFileName at or after Time (the
    // last sample after the end); leaves Values as they were when the file cannot be read.
    void get_Temp_Array(std::int32_t Time, float* Values);

    std::string OpenedFileName;    // the path chosen in the load dialog
    std::string FilterSourceName;  // the file the user chose, before any filtering
    std::string DisplayFileName;   // the file drawn (the filtered copy when filtered)
    std::int32_t ChartLoaded = 0;
    std::int32_t LevelCount = 0;
    std::int32_t LevelAltitude[Time_Height_Max_Levels] = {};
    std::int32_t SampleCount = 0;
    std::int32_t FileStartTime = 0, FileEndTime = 0;
    std::int32_t TimeStart = 0, TimeEnd = 7400;
    std::int32_t AltMin = 0, AltMax = 0;
    std::int32_t CursorSelectMode = 0;
    std::int32_t PickedTime = 0, PickedAltitude = 0;
    float PickedProfile[Time_Height_Max_Levels] = {};
    // Per-level extremes of the values drawn.
    float LevelMin[Time_Height_Max_Levels] = {}, LevelMax[Time_Height_Max_Levels] = {};
    // Second profile and radiosonde overlay of the temperature viewers.
    std::string SecondFileName;
    std::uint8_t SecondProfileOn = 0;
    std::int32_t RSLevelCount = 0;
    std::int32_t RSShown = 0;
    std::uint8_t RSMatchMode = 0;
};
