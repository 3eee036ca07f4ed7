// The ASCII layouts of the single data-file types. Each one continues a file whose title line
// (and, for a current-sample file, station lines) and "Number of Samples" line are written
// already: it reads the type's header from behind the sample count, writes the header lines and
// the column header, then one or more lines per record. It returns false when the file cannot be
// converted whole; the caller then throws the partial output away.
#pragma once

#include "export/AsciiOutput.h"
#include "export/ExportInput.h"

namespace ascii {

using export_input::Input;

using Layout = bool (*)(Input& input, Output& output);

// Values per channel (AsciiChannelLayouts.cpp).
bool Brightness_Layout(Input& input, Output& output);     // BRT, SPC
bool Attenuation_Layout(Input& input, Output& output);    // ATN, ATS
bool Spectral_Line_Layout(Input& input, Output& output);  // WVL, OLC
bool Scan_Layout(Input& input, Output& output);           // BLB, both versions
bool Tracking_Layout(Input& input, Output& output);       // TRK

// One value or a small fixed group per sample (AsciiProductLayouts.cpp).
bool Column_Layout(Input& input, Output& output);        // LWP, IWV, with and without angle
bool Infrared_Layout(Input& input, Output& output);      // IRT, both versions
bool Cloud_Base_Layout(Input& input, Output& output);    // CBH
bool Meteo_Layout(Input& input, Output& output);         // MET, both versions
bool Stability_Layout(Input& input, Output& output);     // STA
bool Housekeeping_Layout(Input& input, Output& output);  // HKD, SLHKD

// A profile per sample (AsciiProfileLayouts.cpp): TPC (and CMP.TPC), TPB, LPR, HPC with and
// without its relative-humidity block.
bool Profile_Layout(Input& input, Output& output);

// Instrument files (AsciiInstrumentLayouts.cpp): level-0 data, and the two files without a sample
// count, which read their input from behind the file code and write every line after the title.
bool Level0_Layout(Input& input, Output& output);   // LV0, both versions
bool History_Layout(Input& input, Output& output);  // absolute-calibration history
bool Sky_Dip_Layout(Input& input, Output& output);  // sky-dip averages

// Pieces shared by the layouts.
// "%02d , %02d , %02d , %02d , %02d , %02d , %d " (date, time and a flag column).
void Record_Start(Output& output, Sample_Time time, int flag);
// The elevation and azimuth decoded from a packed angle field, as "%6.2f , %6.2f".
void Angle_Pair(Output& output, float angle);

}  // namespace ascii
