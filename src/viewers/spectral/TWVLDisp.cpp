// The water-vapour-line chart viewer: its table in the spectral chart family and its file.
#include "viewers/spectral/TWVLDisp.h"

#include "files/ConfigurationFields.h"
#include "viewers/spectral/TWVLSingle1.h"
#include "viewers/spectral/TWVLSingle2.h"

plat::Lazy_Form<TWVLDisp> WVLDisp{"WVLDisp"};

namespace {

const Spectral_Viewer_Kind WVL_Kind{
    .Caption = "Water Vapour Line Chart",
    .Client_Width = 672,
    .Client_Height = 438,
    .Caption_Format = 28,
    .Caption_Fallback = "Water Vapour Line Chart  <%s>",
    .Wrong_Type_Text = 413,
    .Wrong_Type_Fallback = "The selected file is not a|Water Vapour Profile Chart!|File Identification",
    .Context_Sample = "WVLDispWin --> TWVLDisp::get_Bt_Array",
    .Context_Field = "WVLDispWin --> TWVLDisp::fill_colorfield",
    .Open_Filter = "Water Vapour Line Chart (*.WVL)|*.WVL",
    .Places = TWVLDisp::Places,
    .Zoom_Capacity = TWVLDisp::Zoom_Capacity,
    .Requester_Entry = TWVLDisp::Requester_Entry,
    .Requester_Filter = TWVLDisp::Requester_Filter,
    .Requester_Axis = TWVLDisp::Requester_Axis,
    .Close_Top = 410,
};

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<WVLDisp, &TWVLDisp::AngCB>(Config_Id::WVLDisp_AngCB),
        Config_Member<WVLDisp, &TWVLDisp::AutoColorScale>(Config_Id::WVLDisp_AutoColorScale),
        Config_Member<WVLDisp, &TWVLDisp::ColorScaleMin>(Config_Id::WVLDisp_ColorMin),
        Config_Member<WVLDisp, &TWVLDisp::ColorScaleMax>(Config_Id::WVLDisp_ColorMax),
        Config_Member<WVLDisp, &TWVLDisp::Filter>(Config_Id::WVLDisp_Filter),
    });
}
// Bound before the window is made, so that its stored settings are held until it is.
const bool Settings_Bound = (Bind_Configuration_Settings(), true);

}  // namespace

TWVLDisp::TWVLDisp() : Spectral_Chart_Viewer(WVL_Kind) {}

bool TWVLDisp::Test_File() {
    return FileStore.test_for_WVL_file(DisplayFileName);
}

bool TWVLDisp::Open_File(BRT_File_Info& info) {
    return FileStore.open_WVL_file(DisplayFileName, &info);
}

plat::Form* TWVLDisp::Sample_Form() const {
    return WVLSingle1;
}

plat::Form* TWVLDisp::Channel_Form() const {
    return WVLSingle2;
}
