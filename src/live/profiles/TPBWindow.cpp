#include "live/profiles/TPBWindow.h"

#include <algorithm>

#include "base/ProductSettings.h"
#include "files/ConfigurationFields.h"
#include "files/Files.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/profiles/HPCWindow.h"
#include "live/profiles/TPCWindow.h"
#include "platform/Sync.h"
#include "products/radiometric/IRTWindow.h"
#include "shell/TForm1.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

// clang-format off
const Profile_Kind TPB_Kind{
    "TPB", ".TPB", TMP_TPB, 0x200, 459769847,
    /*Pending_Slots*/ 10, /*Append_At*/ 3, /*Shift_Slots*/ 50,
    /*Value_Limit*/ 10000.0f, /*Clamp_Negative*/ true,
    "TPBWindow --> TPBWindow::Handle_Files", "TPBWindow --> TPBWindow::CS_write",
    &Files::store_TPB_temporary};
// clang-format on

}  // namespace

TPBWindow TPBWin;

namespace {

// The settings this live object keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<TPBWin, &TPBWindow::TempUnit>(Config_Id::TPBWin_TempUnit),
        Config_Member<TPBWin, &TPBWindow::CSInterval>(Config_Id::TPBWin_CSInterval),
        Config_Member<TPBWin, &TPBWindow::CSEnabled>(Config_Id::TPBWin_CSEnabled),
    });
}

}  // namespace

TPBWindow::TPBWindow() : Profile_Handler(TPB_Kind) {
    Bind_Configuration_Settings();
}

// The exports and the file store read these settings of the window (base/ProductSettings.h).
[[maybe_unused]] const bool TPBWinSettingsPointed = [] {
    Live_Product_Settings& s = Live_Products();
    s.TPB_Avg_Samples.Point(&TPBWin.Avg_Samples);
    s.TPB_CSAveraging.Point(&TPBWin.CSAveraging);
    return true;
}();

void TPBWindow::Member_Hand_Overs() {
    // The composite copy was made by the level-2 step before the file step.
    AcceptedFlags = SampleFlags;
}

void TPBWindow::update_Display() {
    if (!Form1) return;
    if (Display_Reset) {
        Display_Reset = 0;
        Display_Restart();
    }
    if (!SampleValid) {
        Form1->TPBMonSamp.SetColor(plat::colors::Red);
    } else {
        Form1->TPBMonSamp.SetColor(plat::colors::HighlightText);
        NewProfile = 1;
        ShownLevels = std::clamp(Levels, 0, profile::Max_Levels);
        std::copy_n(Heights, ShownLevels, ShownHeights);
        std::copy_n(Profile, ShownLevels, ShownProfile);
        // Without a tropospheric profile the boundary-layer profile gives the cloud base height.
        if (!TPCWin.TPC_Available) Hand_To_Infrared();
        if (!TPCWin.TPC_Received) Add_To_24h_Panel();
        if (hidden_pages::Profiles_Shown()) {
            draw_Profile();
        } else {
            // The other monitors share the dew points; the picture waits for the page to be shown.
            if (HPCWin.NewProfile && ShownLevels > 0) {
                plat::Lock lock(TPCWin.Profile_CS);
                compute_Dew_Points();
            }
            hidden_pages::Profiles_Missed();
        }
    }
}

// Until a tropospheric profile arrives the 24-hour temperature panel shows the boundary layer, on
// its own height range.
void TPBWindow::Add_To_24h_Panel() {
    Profiles24& p = Profiles24Win;
    p.Source[1] = {Heights, Levels};
    p.HeightMin[1] = 0;
    p.HeightMax[1] = Boundary_Layer_Top;
    p.Add_TP_Sample(SampleTime, Profile);
}

void TPBWindow::Hand_To_Infrared() {
    const int n = std::clamp(ShownLevels, 0, irt::Max_Profile_Levels);
    for (int i = 0; i < n; ++i) {
        IRTWin.ProfileTemps[static_cast<std::size_t>(i)] = ShownProfile[i];
        IRTWin.ProfileHeights[static_cast<std::size_t>(i)] = static_cast<float>(ShownHeights[i]);
    }
    IRTWin.ProfileLevels = n;
    IRTWin.ProfileSource = 1;
}

void TPBWindow::Display_Restart() {
    // The height range reaches no higher than the retrieval's top level.
    const int n = std::clamp(Levels, 0, profile::Max_Levels);
    if (n > 0 && Form1->TPBMaxHeight > Heights[n - 1]) Form1->TPBMaxHeight = Heights[n - 1];
    HAxisMin = 0;
    HAxisMax = Form1->TPBMaxHeight;
    draw_Height_Axis(HAxisMin, HAxisMax);
    Set_Caption();
}

void TPBWindow::rescale() {
    if (!SampleValid || !Form1) return;
    Display_Restart();
    draw_Profile();
}

void TPBWindow::temperature_Unit_Changed() {
    if (!Form1) return;
    Form1->ButTPBMonPr.SetCaption(TPCWindow::Unit_Button_Caption(TempUnit));
    draw_Profile();
    draw_Value_Axis(TAxisMin, TAxisMax);
}
