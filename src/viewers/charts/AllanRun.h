// What a receiver-stability run needs besides its window: the definition it sends (a valid
// measurement definition that records the brightness temperatures alone, at a constant angle on
// the internal load or on the liquid-nitrogen target, for three times the requested samples,
// without calibrations), the free name its result takes in the data folder (an earlier result
// is never replaced), and the data files the run itself left there, which go when it ends
// (never a result, never a file that was there before the run).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "measdef/MDFRecord.h"

namespace allan {

// The run's own measurement file name: its data files start with "ALLAN_".
constexpr const char* Run_File_Name = "ALLAN";

struct Definition_Settings {
    std::int32_t Samples = 0;
    std::uint8_t Target = 0;  // 0 internal load, else the liquid-nitrogen target
    std::int32_t Code = 830, Master = 0, Slave = 0;
    std::int32_t Housekeeping_Mask = 0;
    // Calibration items as the definition window holds them (item indexes, angles, degrees).
    std::int32_t Rel_Cal_Period = 0, Rel_Cal_Time = 0, Noise_Cal_Period = 0, Tip_Period = 0;
    std::vector<float> Tip_Angles;
    float Tip_Azimuth = 0;
    std::int32_t TPB_Repetition = 0;
};

// The elevation the run points at: the internal load lies straight below, the liquid-nitrogen
// target in front.
float Target_Elevation(std::uint8_t target);
MDF_Record Definition(const Definition_Settings& s);
// Writes the definition to path; false when it cannot be written whole.
bool Write_Definition(const std::string& path, const Definition_Settings& s);

// name in dir, or, when a file of that name is there, the first of NAME_2.ALN, NAME_3.ALN ...
// that is free.
std::string Free_Result_Name(const std::string& dir, const std::string& name);

// The names of the files (no folders) in dir that start with "ALLAN_".
std::vector<std::string> Run_Files_In(const std::string& dir);
// Deletes the files that start with "ALLAN_" and were not in before, except ALN results; the
// number deleted.
int Delete_Run_Files(const std::string& dir, const std::vector<std::string>& before);

}  // namespace allan
