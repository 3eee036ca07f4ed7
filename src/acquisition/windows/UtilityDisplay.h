// What the windows show for the utility thread of a slot: each function is the handler of one of
// its views (index: the slot). They run on the main thread; those of a synchronised call run while
// the thread waits and read its results through RAD.Utility[slot] and RAD's fields, and the steps
// of a batch transfer, which the thread queues without waiting, bring their text with them.
#pragma once

#include <string_view>

#include "link/InstrumentEvents.h"

namespace utility_display {

// ---- Group status and the clock's satellite lists (UtilityDisplay.cpp)
void Group_Started(int slot, const View_Values& values);
void Show_Group(int slot, const View_Values& values);
void Show_GPS_Satellites(int slot, const View_Values& values);
void Show_RINEX_Satellites(int slot, const View_Values& values);
void Show_Satellite_Window(int slot, const View_Values& values);

// ---- Measurement status and the definition list (UtilityDisplay.cpp)
void Show_Measurement_Mode(int slot, const View_Values& values);
void Show_MDF_List(int slot, const View_Values& values);
void Measurement_End_Confirmed(int slot, std::string_view text);
void Measurement_End_Refused(int slot, std::string_view text);

// ---- Batch transfer (UtilityDisplay.cpp): Text the caption of the send dialog's label
void MDFs_Removed(int slot, const View_Values& values);
void Show_Transfer_File(int slot, const View_Values& values);
void Show_Transfer_Step(int slot, const View_Values& values);
void Batch_Sent(int slot, const View_Values& values);

// ---- Sky objects and tracking (UtilityDisplay.cpp)
void Show_Sky_Object_Positions(int slot, const View_Values& values);
void Show_Navigation_File(int slot, const View_Values& values);  // Text: the name shown
void Show_Tracked_Satellites(int slot, const View_Values& values);
// The sky-tipping thresholds and the daytime switch of the main window into RAD.
void Read_SkyTip_Settings(int slot);

// ---- The calibration-results window (CalibrationResultsDisplay.cpp)
void Show_Calib_Data(int slot, const View_Values& values);
void Show_New_Calib_Data(int slot, const View_Values& values);
void Show_Calibration_Results(int slot, const View_Values& values);
void Open_Calibration_Window(int slot, const View_Values& values);

}  // namespace utility_display
