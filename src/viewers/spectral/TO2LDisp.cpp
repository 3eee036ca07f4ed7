// The oxygen-line chart viewer: its table in the spectral chart family, its activation and the
// retrieval check of a picked sample.
#include "viewers/spectral/TO2LDisp.h"

#include <algorithm>

#include "calibration/TDeltaOL.h"
#include "files/ConfigurationFields.h"
#include "level2/windows/TTransTBtoAD.h"
#include "live/charts/ChartFrame.h"
#include "retrieval/RetrievalSet.h"
#include "viewers/profiles/TTPCSingle1.h"
#include "viewers/profiles/TTempProf.h"
#include "viewers/spectral/TO2LSingle1.h"
#include "viewers/spectral/TO2LSingle2.h"

plat::Lazy_Form<TO2LDisp> O2LDisp{"O2LDisp"};

namespace {

constexpr int Text_On = 30;

const Spectral_Viewer_Kind O2L_Kind{
    .Caption = "Oxygen Line Chart",
    .Client_Width = 670,
    .Client_Height = 434,
    .Caption_Format = 27,
    .Caption_Fallback = "Oxygen Line Chart  <%s>",
    .Wrong_Type_Text = 409,
    .Wrong_Type_Fallback = "The selected file is not an|Oxygen Profile Chart!|File Identification",
    .Context_Sample = "O2LDispWin --> TO2LDisp::get_Bt_Array",
    .Context_Field = "O2LDispWin --> TO2LDisp::fill_colorfield",
    .Open_Filter = "Oxygen Line Chart (*.OLC)|*.OLC",
    .Frequency_Caption = "Frequency:",
    .Places = TO2LDisp::Places,
    .Zoom_Capacity = TO2LDisp::Zoom_Capacity,
    .Requester_Entry = TO2LDisp::Requester_Entry,
    .Requester_Filter = TO2LDisp::Requester_Filter,
    .Requester_Axis = 0,
    .Least_Axis_Span = 0.2f,
    .Fallback_Low = 50.0f,
    .Fallback_High = 60.0f,
    .Default_Low = 50.8f,
    .Default_High = 59.0f,
    .Default_Min = 55.0f,
    .Default_Max = 285.0f,
    .User_Colour_Scale = false,
    .One_Label_Per_Level = true,
    .Draw_On_Show = false,
    .Bottom_Row_Top = 408,
    .Close_Top = 408,
};

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<O2LDisp, &TO2LDisp::AngCB>(Config_Id::O2LDisp_AngCB),
        Config_Member<O2LDisp, &TO2LDisp::Filter>(Config_Id::O2LDisp_Filter),
    });
}
// Bound before the window is made, so that its stored settings are held until it is.
const bool Settings_Bound = (Bind_Configuration_Settings(), true);

}  // namespace

TO2LDisp::TO2LDisp() : Spectral_Chart_Viewer(O2L_Kind) {
    OnActivate = [this] { FormActivate(); };
    // Only the form's own surface: a double click on a control does not reach it.
    OnDblClick = [this] { FormDblClick(); };
}

bool TO2LDisp::Test_File() {
    return FileStore.test_for_O2L_file(DisplayFileName);
}

bool TO2LDisp::Open_File(BRT_File_Info& info) {
    return FileStore.open_O2L_file(DisplayFileName, &info);
}

plat::Form* TO2LDisp::Sample_Form() const {
    return O2LSingle1;
}

plat::Form* TO2LDisp::Channel_Form() const {
    return O2LSingle2;
}

// Every activation switches the contours off; lines already drawn stay until the next drawing.
void TO2LDisp::FormActivate() {
    ShowContours = 0;
    Button3.SetCaption(Chart_Text(Text_On, "ON"));
    if (ChartShown == 0) Activate_Graph();
}

void TO2LDisp::FormDblClick() {
    DeltaOLActive = 1;
    if (DeltaOL) DeltaOL->ShowForm();
}

// The picked sample, shifted by the seven offsets in its first seven places, through the
// full-troposphere temperature retrieval of the measurement definition, into the single profile
// of the temperature-profile viewer, which its profile window shows.
void TO2LDisp::Mouse_Sample_Shown() {
    if (DeltaOLActive == 0 || !DeltaOL) return;
    for (std::size_t i = 0; i < DeltaOL->Delta_TB.size(); ++i) SampleBT[i] += DeltaOL->Delta_TB[i];
    if (!TransTBtoAD) return;
    const Retrieval_Set* set = TransTBtoAD->Set();
    std::array<float, rs::Rows> out{};
    TransTBtoAD->Apply_TPT_Retrieval(out.data(), SampleBT.data());
    if (set && TempProf) {
        constexpr int most = std::min<int>(Time_Height_Max_Levels, rs::Rows);
        TempProf->LevelCount = std::clamp(set->NAlt[PS_TPT], 0, most);
        for (int i = 0; i < TempProf->LevelCount; ++i) {
            const auto u = static_cast<std::size_t>(i);
            TempProf->PickedProfile[i] = out[u];
            TempProf->LevelAltitude[i] = static_cast<std::int32_t>(set->Alt[PS_TPT][u]);
        }
    }
    if (TPCSingle1) TPCSingle1->Show();
}
