#include "products/profiles/TPBWindow.h"

#include <algorithm>

#include "base/ProductSettings.h"
#include "files/ConfigurationFields.h"
#include "files/Files.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/IRTWindow.h"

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

void TPBWindow::Take_Shown_Sample() {
    if (!SampleValid) return;
    NewProfile = 1;
    ShownLevels = std::clamp(Levels, 0, profile::Max_Levels);
    std::copy_n(Heights, ShownLevels, ShownHeights);
    std::copy_n(Profile, ShownLevels, ShownProfile);
    // Without a tropospheric profile the boundary-layer profile gives the cloud base height.
    if (!TPCWin.TPC_Available) Hand_To_Infrared();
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
