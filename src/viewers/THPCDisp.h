// The "Absolute Humidity Profiles" window.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "viewers/TFilter.h"

class THPCDisp : public plat::Form {
  public:
    THPCDisp();

    // Contour levels of absolute and relative humidity (kept in text order).
    plat::ComboBox AngCB{this};
    plat::ComboBox RHPCConts{this};
    // One colour-scale flag for both humidity displays, and a pair of limits for each.
    std::int32_t AutoColorScale = 1;
    float AHColorMin = 0, AHColorMax = 10;
    float RHColorMin = 0, RHColorMax = 100;
    Filter_Settings AHFilter, RHFilter;

    // Copies the profile of the displayed file at or after time (in the current humidity mode)
    // into buffer (room for LevelCount values).
    void get_Temp_Array(std::int32_t time, float* buffer);

    // What the single-profile and single-level time-series windows read when they are shown.
    std::string DisplayFileName;
    std::int32_t RHBlockOffset = 0;
    std::int32_t ShowRH = 0;  // 0 absolute, 1 relative humidity
    std::int32_t SampleCount = 0;
    std::int32_t LevelCount = 0;
    std::int32_t Altitudes[100] = {};
    std::int32_t TimeStart = 0, TimeEnd = 0;
    std::int32_t FileTimeStart = 0, FileTimeEnd = 0;
    std::int32_t ValMin = 0, ValMax = 0;  // height axis, m
    float ViewMin = 0, ViewMax = 0;       // value window
    std::int32_t MouseMode = 0;
    std::int32_t SelectedTime = 0, SelectedAltitude = 0;
    std::string SecondFileName;
    std::uint8_t SecondProfileOn = 0;
    std::int32_t ShowRSData = 0;
    std::int32_t RSLevelCount = 0;
    std::uint8_t RSMatch = 0;
};

extern THPCDisp* HPCDisp;
