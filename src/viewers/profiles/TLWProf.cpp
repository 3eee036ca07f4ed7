/*
 * Defines the liquid-water viewer almost wholly through data: one constant table holds its texts,
 * file functions, limits and formats, and the constructor passes it to the shared time-height
 * viewer. The overrides name the two windows that belong to it, one for a single profile and one
 * for a time series. Five of its fields are also bound to entries of the configuration file, which
 * happens during static initialisation, ahead of the window itself.
 */
#include "viewers/profiles/TLWProf.h"

#include "files/ConfigurationFields.h"
#include "viewers/profiles/TLPRSingle1.h"
#include "viewers/profiles/TLPRSingle2.h"

// Stands before the settings binding, which refers to it, since objects at namespace scope in one
// file are initialised in the order of their definitions.
plat::Lazy_Form<TLWProf> LWProf{"LWProf"};

namespace {

// Contour labels carry two decimals: the levels are hundredths of a gram per cubic metre.
// clang-format off
const Time_Height_Kind Liquid_Water_Kind{
    .Caption = "Liquid Water Profiles", .Client_Width = 671, .Client_Height = 435,
    .Caption_Format = 26, .Caption_Fallback = "Liquid Water Profiles  <%s>",
    .Test = &Files::test_for_LPR_file, .Open = &Files::open_LPR_file,
    .Wrong_Type_Text = 479,
    .Wrong_Type_Fallback = "The selected file is not a|Liquid Water Profile Chart!|File Identification",
    .Unit = "LWProfDispWin", .Class = "TLWProf",
    .Open_Filter = "Liquid Water Profile          (*.LPR)|*.LPR",
    .Default_Alt_Min = 0, .Default_Alt_Max = 10000,
    .Default_File_Min = 0, .Default_File_Max = 0.2f, .Default_Color_Min = 0, .Default_Color_Max = 0.2f,
    .Contour_Caption = "LW Contours", .Contours = Contour_Default::LiquidWater,
    .Temperature = false, .Least_Alt_Span = 1, .Reset_Alt_Max = 10000, .Least_Display_Span = 0,
    .Legend_Unit = "[g/m^3]", .Legend_Unit_X = 2, .Legend_Format = "%5.3f", .Contour_Label_Format = "%5.2f",
    .Signed_Rain_Flag = false, .Least_Colour_Span = 0.001f,
    .Axis_Lowest = 0, .Axis_Highest = 2.0f, .Axis_Least_Span = 0.1f, .Axis_Code = 13, .Axis_Format = "%5.3f g/m^3",
    .Zoom_Least_Seconds = 50, .Zoom_Least_Metres = 50, .Entry_Code = 7, .Filter_Code = 9,
    .Contour_Low = 0, .Contour_Low_Included = true, .Contour_High = 20, .Contour_Format = "%5.3f g/m^3",
    .Filter_Defaults = {0, 0, 1, 0, 5, 5, 0.01f}, .Close_Top = 410};
// clang-format on

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    // Each entry pairs a member of the window with its configuration id, so a further stored
    // setting needs both a member and an id of its own.
    Bind_Configuration_Fields({
        Config_Member<LWProf, &TLWProf::AngCB>(Config_Id::LWProf_AngCB),
        Config_Member<LWProf, &TLWProf::AutoColorScale>(Config_Id::LWProf_AutoColorScale),
        Config_Member<LWProf, &TLWProf::ColorMin>(Config_Id::LWProf_ColorMin),
        Config_Member<LWProf, &TLWProf::ColorMax>(Config_Id::LWProf_ColorMax),
        Config_Member<LWProf, &TLWProf::Filter>(Config_Id::LWProf_Filter),
    });
}
// Bound before the window is made, so that its stored settings are held until it is.
const bool Settings_Bound = (Bind_Configuration_Settings(), true);

}  // namespace

TLWProf::TLWProf() : Boundary_Layer_Named_Viewer(Liquid_Water_Kind) {}

// The window is returned as its base type, so the shared viewer code can use it without knowing
// the concrete class.
viewer::Single_Profile_Frame* TLWProf::Profile_Form() const {
    return LPRSingle1;
}

viewer::Level_Series_Form* TLWProf::Altitude_Form() const {
    return LPRSingle2;
}
