/*
 * Connects the utility thread's views, window requests and parameter set to their handlers in
 * utility_display. Until Register_Utility_Views has run, none of these connections has been made
 * here. The handlers come in three shapes, and each shape has its own registering call.
 */
#include "acquisition/windows/UtilityViews.h"

#include "acquisition/windows/UtilityDisplay.h"
#include "shell/WindowInstrumentEvents.h"

void Register_Utility_Views() {
    using namespace utility_display;
    Register_View(Instrument_View::Group_Started, Group_Started);
    Register_View(Instrument_View::Group, Show_Group);
    Register_View(Instrument_View::GPS_Satellites, Show_GPS_Satellites);
    Register_View(Instrument_View::RINEX_Satellites, Show_RINEX_Satellites);
    Register_View(Instrument_View::Satellite_Window, Show_Satellite_Window);
    Register_View(Instrument_View::Measurement_Mode, Show_Measurement_Mode);
    Register_View(Instrument_View::MDF_List, Show_MDF_List);
    // The two answers about ending a measurement are requests, not views: their handlers take a
    // text in place of View_Values.
    Register_Request(Window_Request::Measurement_End_Confirmed, Measurement_End_Confirmed);
    Register_Request(Window_Request::Measurement_End_Refused, Measurement_End_Refused);
    Register_View(Instrument_View::MDF_List_Cleared, MDFs_Removed);
    Register_View(Instrument_View::Transfer_File, Show_Transfer_File);
    Register_View(Instrument_View::Transfer_Step, Show_Transfer_Step);
    Register_View(Instrument_View::Batch_Sent, Batch_Sent);
    Register_View(Instrument_View::Sky_Object_Positions, Show_Sky_Object_Positions);
    Register_View(Instrument_View::Navigation_File, Show_Navigation_File);
    Register_View(Instrument_View::Tracked_Satellites, Show_Tracked_Satellites);
    // Data flows the other way here: the handler carries window settings into RAD, so it takes the
    // slot alone and no values.
    Register_Parameters(Parameter_Set::Sky_Tip, Read_SkyTip_Settings);
    Register_View(Instrument_View::Calib_Data, Show_Calib_Data);
    Register_View(Instrument_View::New_Calib_Data, Show_New_Calib_Data);
    Register_View(Instrument_View::Calibration_Results, Show_Calibration_Results);
    Register_View(Instrument_View::Calibration_Window, Open_Calibration_Window);
}
