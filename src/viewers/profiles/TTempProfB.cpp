/*
 * Specialises the shared time-height viewer for boundary-layer temperature files, almost wholly by
 * data. The constant table supplies the file functions, texts and limits, and the two overrides
 * name the windows that show a picked profile and a picked altitude. Loading, zooming and event
 * handling are left to the base classes.
 */
#include "viewers/profiles/TTempProfB.h"

#include "files/ConfigurationFields.h"
#include "viewers/profiles/TTPBSingle1.h"
#include "viewers/profiles/TTPBSingle2.h"

plat::Lazy_Form<TTempProfB> TempProfB{"TempProfB"};

namespace {

// clang-format off
const Time_Height_Kind Boundary_Layer_Kind{
    .Caption = "Temperature Profiles (Boundary Layer)", .Client_Width = 672, .Client_Height = 479,
    .Caption_Format = 23, .Caption_Fallback = "Temperature Profiles (Boundary Layer)  <%s>",
    .Test = &Files::test_for_TPB_file, .Open = &Files::open_TPB_file,
    .Wrong_Type_Text = 357,
    .Wrong_Type_Fallback = "The selected file is not a|Temperature Profile Chart!|File Identification",
    .Unit = "TPBDispWin", .Class = "TTempProfB",
    .Open_Filter = "Temp. Profile Chart BL (*.TPB)|*.TPB|Radiosonde Data File (*.TXT)|*.TXT",
    .Default_Alt_Min = 0, .Default_Alt_Max = 1000,
    .Default_File_Min = 225, .Default_File_Max = 300, .Default_Color_Min = 0, .Default_Color_Max = 300,
    .Contour_Caption = "Temperature Contours", .Contours = Contour_Default::BoundaryLayerTemperature,
    .Temperature = true, .Least_Alt_Span = 1, .Reset_Alt_Max = 2000, .Least_Display_Span = 10,
    .Legend_Unit = "T[K]", .Legend_Unit_X = 10, .Legend_Format = "%5.1f", .Contour_Label_Format = "%5.1f",
    .Signed_Rain_Flag = false, .Least_Colour_Span = 0,
    .Axis_Lowest = 150, .Axis_Highest = 400, .Axis_Least_Span = 5, .Axis_Code = 5, .Axis_Format = " %5.1f K",
    .Zoom_Least_Seconds = 200, .Zoom_Least_Metres = 200, .Entry_Code = 2, .Filter_Code = 1,
    .Contour_Low = 150, .Contour_Low_Included = false, .Contour_High = 400, .Contour_Format = " %5.1f K",
    .Filter_Defaults = {0, 1, 0, 1, 12, 5, 5.0f}, .Close_Top = 436};
// clang-format on

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    // Each entry ties a member pointer to a configuration entry, so no TTempProfB has to exist
    // when this runs. A new stored setting needs its own Config_Id here.
    Bind_Configuration_Fields({
        Config_Member<TempProfB, &TTempProfB::AngCB>(Config_Id::TempProfB_AngCB),
        Config_Member<TempProfB, &TTempProfB::AutoColorScale>(Config_Id::TempProfB_AutoColorScale),
        Config_Member<TempProfB, &TTempProfB::ColorMin>(Config_Id::TempProfB_ColorMin),
        Config_Member<TempProfB, &TTempProfB::ColorMax>(Config_Id::TempProfB_ColorMax),
        Config_Member<TempProfB, &TTempProfB::Filter>(Config_Id::TempProfB_Filter),
    });
}
// Bound before the window is made, so that its stored settings are held until it is.
const bool Settings_Bound = (Bind_Configuration_Settings(), true);

}  // namespace

// The table has static storage and outlives the window. Its Least_Display_Span of 10 widens short
// files on display: one running from 1000 to 1004 s is shown as 1000 to 1010.
TTempProfB::TTempProfB() : Boundary_Layer_Named_Viewer(Boundary_Layer_Kind) {}

viewer::Single_Profile_Frame* TTempProfB::Profile_Form() const {
    return TPBSingle1;
}

// The series window belongs to this viewer alone; the full-troposphere viewer returns TPCSingle2
// from the same hook.
viewer::Level_Series_Form* TTempProfB::Altitude_Form() const {
    return TPBSingle2;
}
