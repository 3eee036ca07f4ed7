/*
 * Ties the main window's settings to their identifiers in the configuration and makes the window
 * follow the obstacle ranges once they are loaded. Bind_Main_Window_Configuration hands over one
 * table of fields, then registers Colour_Map_Ranges as the step that follows the load of
 * Map2DWin.ObstRangeOn. That step works on state shared with the live maps: it reads the switches
 * from Map2DWin, colours the panels of Form1 to match and has the maps restore their ranges. The
 * functions here assign no setting themselves.
 */
#include "shell/MainWindowConfiguration.h"

#include "files/ConfigurationFields.h"
#include "shell/TForm1.h"
#include "viewers/maps2d/Map2D.h"
#include "viewers/maps2d/ObstacleRangePanels.h"

namespace {

// The main window's switches show the live maps' obstacle ranges just read.
void Colour_Map_Ranges() {
    // Form1 may be null here, and taking the addresses of its panels would then go through a null
    // pointer, so the colouring is skipped. The panels stand in the order of the ranges, first to
    // third, beside the switches they display.
    if (Form1)
        Colour_Obstacle_Range_Panels(
            {&Form1->ObstRang1Max_ON_OFF, &Form1->ObstRang2Max_ON_OFF, &Form1->ObstRang3Max_ON_OFF},
            Map2DWin.ObstRangeOn);
    // Stands outside the test on Form1: the live maps get their ranges back whether or not there
    // is a main window to show the switches.
    Map2DWin.restore_obstacle_ranges();
}

}  // namespace

void Bind_Main_Window_Configuration() {
    // Each entry pairs a member with its own Config_Id. A new setting needs both in one entry; a
    // member put beside another setting's identifier would be tied to the wrong value. Form1 and
    // Map2DWin are template arguments, so an entry is fixed to the variable at compile time, not
    // to a window address handed in at run time.
    Bind_Configuration_Fields({
        Config_Member<Form1, &TForm1::GenASCII>(Config_Id::Form1_GenASCII),
        Config_Member<Form1, &TForm1::AutoConnect>(Config_Id::Form1_AutoConnect),
        Config_Member<Form1, &TForm1::ArchiveEnabled>(Config_Id::Form1_ArchiveEnabled),
        Config_Member<Form1, &TForm1::ArchiveDaily>(Config_Id::Form1_ArchiveDaily),
        Config_Member<Form1, &TForm1::GenNetCDF>(Config_Id::Form1_GenNetCDF),
        Config_Member<Form1, &TForm1::SyncToRadClock>(Config_Id::Form1_SyncToRadClock),
        Config_Member<Form1, &TForm1::DualTry>(Config_Id::Form1_DualTry),
        Config_Member<Form1, &TForm1::SuppressBinary>(Config_Id::Form1_SuppressBinary),
        Config_Member<Form1, &TForm1::GenBUFR>(Config_Id::Form1_GenBUFR),
        Config_Member<Form1, &TForm1::AutoConcatEnabled>(Config_Id::Form1_AutoConcatEnabled),
        Config_Member<Form1, &TForm1::ConcatDeleteHours>(Config_Id::Form1_ConcatDeleteHours),
        Config_Member<Form1, &TForm1::QuicklookEnabled>(Config_Id::Form1_QuicklookEnabled),
        Config_Member<Form1, &TForm1::QuicklookPeriod>(Config_Id::Form1_QuicklookPeriod),
        Config_Member<Form1, &TForm1::QuicklookOverwrite>(Config_Id::Form1_QuicklookOverwrite),
        Config_Member<Form1, &TForm1::QuicklookJPEG>(Config_Id::Form1_QuicklookJPEG),
        Config_Member<Form1, &TForm1::ThermoDiagramType>(Config_Id::Form1_ThermoDiagramType),
        Config_Member<Form1, &TForm1::MainWidth>(Config_Id::Form1_MainWidth),
        Config_Member<Form1, &TForm1::MainHeight>(Config_Id::Form1_MainHeight),
        Config_Member<Form1, &TForm1::MainSizeMode>(Config_Id::Form1_MainSizeMode),
        Config_Member<Form1, &TForm1::ArchiveDelay>(Config_Id::Form1_ArchiveDelay),
        Config_Member<Form1, &TForm1::ObstRang1Min_Hv>(Config_Id::Form1_ObstRang1Min_Hv),
        Config_Member<Form1, &TForm1::ObstRang1Max_Hv>(Config_Id::Form1_ObstRang1Max_Hv),
        Config_Member<Form1, &TForm1::ObstRang2Min_Hv>(Config_Id::Form1_ObstRang2Min_Hv),
        Config_Member<Form1, &TForm1::ObstRang2Max_Hv>(Config_Id::Form1_ObstRang2Max_Hv),
        Config_Member<Form1, &TForm1::ObstRang3Min_Hv>(Config_Id::Form1_ObstRang3Min_Hv),
        Config_Member<Form1, &TForm1::ObstRang3Max_Hv>(Config_Id::Form1_ObstRang3Max_Hv),
        Config_Member<Form1, &TForm1::AHContours>(Config_Id::Form1_AHContours),
        Config_Member<Form1, &TForm1::LPRContours>(Config_Id::Form1_LPRContours),
        Config_Member<Form1, &TForm1::TPContours>(Config_Id::Form1_TPContours),
        Config_Member<Form1, &TForm1::DataDir>(Config_Id::Form1_DataDir),
        Config_Member<Form1, &TForm1::CSDir>(Config_Id::Form1_CSDir),
        Config_Member<Form1, &TForm1::QuicklooksDir>(Config_Id::Form1_QuicklooksDir),
        Config_Member<Form1, &TForm1::MDFDir>(Config_Id::Form1_MDFDir),
        Config_Member<Form1, &TForm1::ObstaclesDir>(Config_Id::Form1_ObstaclesDir),
        Config_Member<Form1, &TForm1::RSDir>(Config_Id::Form1_RSDir),
        Config_Member<Form1, &TForm1::CurrentDataDir>(Config_Id::Form1_CurrentDataDir),
        Config_Member<Form1, &TForm1::CalibrationDir>(Config_Id::Form1_CalibrationDir),
        Config_Member<Form1, &TForm1::RHContours>(Config_Id::Form1_RHContours),
        Config_Member<Form1, &TForm1::Language>(Config_Id::Form1_Language),
        Config_Member<Form1, &TForm1::AutoMDFDir>(Config_Id::Form1_AutoMDFDir),
        Config_Member<Form1, &TForm1::AutoMDFEnabled>(Config_Id::Form1_AutoMDFEnabled),
        Config_Member<Form1, &TForm1::TPBMaxHeight>(Config_Id::Form1_TPBMaxHeight),
        // The live maps' obstacle-range switches, shown on the main window's maps page.
        Config_Member<Map2DWin, &Map2D::ObstRangeOn>(Config_Id::Map2DWin_ObstRangeOn),
    });
    // Registered under the identifier of the field that Colour_Map_Ranges reads, so that the
    // switches hold their loaded values by the time the panels are coloured.
    Bind_Configuration_After_Load(Config_Id::Map2DWin_ObstRangeOn, Colour_Map_Ranges);
}
