#include "products/profiles/TPCWindow.h"

#include <algorithm>

#include "base/ProductSettings.h"
#include "base/ProgramSettings.h"
#include "files/ConfigurationFields.h"
#include "files/Files.h"
#include "level2/CompositeProfile.h"
#include "link/Radiometer.h"
#include "products/profiles/TPBWindow.h"
#include "products/radiometric/IRTWindow.h"

namespace {

// clang-format off
const Profile_Kind TPC_Kind{
    "TPC", ".TPC", TMP_TPC, 0x100, 780798065,
    /*Pending_Slots*/ 10, /*Append_At*/ 10, /*Shift_Slots*/ profile::Shift_Capacity,
    /*Value_Limit*/ 10000.0f, /*Clamp_Negative*/ true,
    "TPCWindow --> TPCWindow::Handle_Files", "TPCWindow --> TPCWindow::CS_write",
    &Files::store_TPC_temporary};
// clang-format on

}  // namespace

TPCWindow TPCWin;

namespace {

// The settings this live object keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<TPCWin, &TPCWindow::CSInterval>(Config_Id::TPCWin_CSInterval),
        Config_Member<TPCWin, &TPCWindow::CSEnabled>(Config_Id::TPCWin_CSEnabled),
    });
}

}  // namespace
// The exports and the file store read these settings of the window (base/ProductSettings.h).
[[maybe_unused]] const bool TPCWinSettingsPointed = [] {
    Live_Product_Settings& s = Live_Products();
    s.TPC_Avg_Samples.Point(&TPCWin.Avg_Samples);
    s.TPC_CSAveraging.Point(&TPCWin.CSAveraging);
    return true;
}();

TPCWindow::TPCWindow()
    : Profile_Handler(TPC_Kind),
      CSCmpProfiles(live::Zeroed<float>(static_cast<std::size_t>(profile::Room * profile::CS_Capacity))),
      FreezingLevelHistory(live::Zeroed<float>(FreezingHistorySize)) {
    Bind_Configuration_Settings();
}

bool TPCWindow::Composite_Made() {
    return TPBWin.NewProfile != 0;
}

void TPCWindow::Name_Second_Product(const std::string& stem) {
    FileStore.FinalNames[TMP_CMP_TPC] = Period_Final_Name(stem, ".CMP.TPC");
}

void TPCWindow::Close_Second_Product() {
    // Whenever the period has composite samples they are completed with it, also when the
    // boundary-layer profile has stopped meanwhile.
    if (!CmpFileOpen) return;
    FileStore.Rename_TMP_Files(TMP_CMP_TPC);
    CmpFileOpen = 0;
}

void TPCWindow::Hand_To_Infrared(int source, std::int32_t levels, const std::int32_t* heights,
                                 const float* temps) {
    // The infrared object keeps the lowest levels of a longer composite: the cloud base lies there.
    const int n = std::clamp(levels, 0, irt::Max_Profile_Levels);
    for (int i = 0; i < n; ++i) {
        IRTWin.ProfileTemps[static_cast<std::size_t>(i)] = temps[i];
        IRTWin.ProfileHeights[static_cast<std::size_t>(i)] = static_cast<float>(heights[i]);
    }
    IRTWin.ProfileLevels = n;
    IRTWin.ProfileSource = source;
}

void TPCWindow::Merge_Under_Lock(const float* profile, const std::int32_t* heights, std::int32_t levels) {
    plat::Lock lock(Profile_CS);
    merge_TPB_TPC_Profile(profile, heights, levels, TPBWin.LockedProfile, TPBWin.LockedHeights,
                          TPBWin.LockedLevels, CmpProfile, CmpHeights, CmpLevels);
}

void TPCWindow::Member_Hand_Overs() {
    const bool composite = Composite_Made();
    if (!composite) Hand_To_Infrared(1, LockedLevels, LockedHeights, LockedProfile);
    NewProfile = 1;
    if (!composite) return;
    Merge_Under_Lock(LockedProfile, LockedHeights, LockedLevels);
    Hand_To_Infrared(2, CmpLevels, CmpHeights, CmpProfile);
    Store_Composite();
}

void TPCWindow::Store_Composite() {
    if (CmpLevels < 1 || CmpLevels > profile::Room) return;
    Profile_Samples s;
    s.Level_Count = CmpLevels;
    s.Altitudes = std::span<const std::int32_t>(CmpHeights, profile::Room);
    s.Time_Reference = RAD.Time_Reference;
    s.Retrieval_Method = RetrievalType;
    s.Sample_Times = std::span<const std::int32_t>(&SampleTime, 1);
    s.Rain_Flags = std::span<const std::uint8_t>(&SampleFlags, 1);
    s.Values = std::span<const float>(CmpProfile, profile::Room);
    s.Row_Length = 1;
    std::int32_t last = 0;
    FileStore.store_CMP_TPC_temporary(&last, s, CmpMin, CmpMax);
    // Marked open only when the file took the record, or the file store keeps it for the file:
    // completing a period without one would hand on an older file of the same name.
    {
        plat::Lock lock(FileStore.TypeLocks[TMP_CMP_TPC]);
        CmpFileOpen =
            FileStore.TMPStarted[TMP_CMP_TPC] || FileStore.PendingBatches[TMP_CMP_TPC].Count > 0 ? 1 : 0;
    }
    if (CmpFileOpen) ++Composite_Samples_Stored;
}

void TPCWindow::Buffer_Second_CS(const float* mean, int index) {
    if (!Composite_Made()) return;
    // The composite kept (and drawn) is then the one merged from the running mean.
    Merge_Under_Lock(mean, Heights, Levels);
    const int n = std::clamp(CmpLevels, 0, profile::Room);
    for (int level = 0; level < n; ++level)
        CSCmpProfiles[static_cast<std::size_t>(level * profile::CS_Capacity + index)] = CmpProfile[level];
}

bool TPCWindow::Write_Second_CS(const std::string& tpcTarget) {
    // Called from CS_write only, once its own checks passed.
    if (!Composite_Made()) return true;
    const int levels = std::clamp(CmpLevels, 0, profile::Room);
    if (levels < 1) return true;
    const std::string target = tpcTarget.substr(0, tpcTarget.size() - 3) + "CMP.TPC";
    const cs_file::Bytes bytes = Build_CS_File(levels, CmpHeights, 0, CSCmpProfiles.get());
    if (!cs_file::Write_And_Move(Kind.CS_Context, Current_Settings().TempDir + "CS.CMP.TPC.TMP", target,
                                 bytes))
        return false;
    cs_file::Queue_Conversions(target, true);
    return true;
}

void TPCWindow::merge_TPB_TPC_Profile(const float* T, const std::int32_t* H, std::int32_t n, const float* Tb,
                                      const std::int32_t* Hb, std::int32_t nb, float* Tout,
                                      std::int32_t* Hout, std::int32_t& nout) {
    composite::Merge_Profiles(T, H, n, Tb, Hb, nb, Tout, Hout, nout);
}
