#include "live/TPCWindow.h"

#include <algorithm>

#include "files/ConfigurationFields.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "live/HiddenPageDrawing.h"
#include "live/IRTWindow.h"
#include "live/TPBWindow.h"
#include "shell/TForm1.h"
#include "viewers/Profiles24.h"

namespace {

// clang-format off
const Profile_Kind TPC_Kind{
    "TPC", ".TPC", TMP_TPC, 0x100, 780798065,
    /*Pending_Slots*/ 10, /*Append_At*/ 10, /*Shift_Slots*/ profile::Shift_Capacity,
    /*Value_Limit*/ 10000.0f, /*Clamp_Negative*/ true,
    "TPCWindow --> TPCWindow::Handle_Files", "TPCWindow --> TPCWindow::CS_write",
    &Files::store_TPC_temporary};
// clang-format on

// The composite joins the boundary layer below the upper height with the troposphere above it;
// between the two heights the spline replaces the boundary-layer levels.
constexpr std::int32_t Spline_Low = 1200;
constexpr std::int32_t Spline_High = 2000;

}  // namespace

TPCWindow TPCWin;

namespace {

// The settings this live object keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<TPCWin, &TPCWindow::TempUnit>(Config_Id::TPCWin_TempUnit),
        Config_Member<TPCWin, &TPCWindow::CSInterval>(Config_Id::TPCWin_CSInterval),
        Config_Member<TPCWin, &TPCWindow::CSEnabled>(Config_Id::TPCWin_CSEnabled),
    });
}

}  // namespace

TPCWindow::TPCWindow()
    : Profile_Handler(TPC_Kind),
      CSCmpProfiles(live::Zeroed<float>(static_cast<std::size_t>(profile::Room * profile::CS_Capacity))),
      FreezingLevelHistory(live::Zeroed<float>(FreezingHistorySize)) {
    Bind_Configuration_Settings();
}

void TPCWindow::change_Temperature_Unit() {
    // A unit outside the three (a damaged configuration) comes back to kelvin.
    TempUnit = TempUnit == 1 ? 2 : TempUnit == 2 ? 3 : 1;
    TPBWin.TempUnit = TempUnit;
    if (!Form1) return;
    Form1->ButTPMonPr.SetCaption(Unit_Button_Caption(TempUnit));
    Form1->ButTPMonPr2.SetCaption(Unit_Button_Caption(TempUnit));
    set_Mon_Temperature_axis(TAxisMin, TAxisMax);
    set_Comp_Temperature_axis(CmpTAxisMin, CmpTAxisMax);
    TPBWin.temperature_Unit_Changed();
}

const char* TPCWindow::Unit_Button_Caption(std::int32_t unit) {
    switch (unit) {
        case 2:
            return "F";
        case 3:
            return "K";
        default:
            return "C";
    }
}

bool TPCWindow::Composite_Made() {
    return TPBWin.NewProfile != 0;
}

void TPCWindow::update_Display() {
    const bool restart = Display_Reset != 0;
    Display_Reset = 0;
    if (!Form1) return;
    const bool draw = hidden_pages::Profiles_Shown();
    if (!draw) hidden_pages::Profiles_Missed();
    if (restart) {
        // The height axis from the ground to the top level of the retrieval.
        HAxisMin = 0;
        HAxisMax = Levels >= 1 && Levels <= profile::Room ? Heights[Levels - 1] : 0;
        if (draw)
            set_Mon_altitude_axis(HAxisMin, HAxisMax);
        else
            Fit_Altitude_Range(HAxisMin, HAxisMax);
    }
    if (!SampleValid) {
        Form1->TPMonSamp.SetColor(plat::colors::Red);
        return;
    }
    Form1->TPMonSamp.SetColor(plat::colors::HighlightText);
    draw_Profile(draw);
    if (Composite_Made()) draw_Composite_Profile(draw);
    TPC_Received = 1;
    Add_To_24h_Panel();
}

// The 24-hour temperature panel follows the composite while it is made, else the tropospheric
// profile.
void TPCWindow::Add_To_24h_Panel() {
    Profiles24& p = Profiles24Win;
    if (!Composite_Made()) {
        p.Source[1] = {Heights, Levels};
        p.Add_TP_Sample(SampleTime, Profile);
        return;
    }
    plat::Lock lock(Profile_CS);
    p.Source[1] = {CmpHeights, CmpLevels};
    p.Add_TP_Sample(SampleTime, CmpProfile);
}

void TPCWindow::Name_Second_Product(const std::string& stem) {
    FileStore.FinalNames[TMP_CMP_TPC] = stem + ".CMP.TPC";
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
    if (!Composite_Made() || !Form1) return true;
    const int levels = std::clamp(CmpLevels, 0, profile::Room);
    if (levels < 1) return true;
    const std::string target = tpcTarget.substr(0, tpcTarget.size() - 3) + "CMP.TPC";
    const cs_file::Bytes bytes = Build_CS_File(levels, CmpHeights, 0, CSCmpProfiles.get());
    if (!cs_file::Write_And_Move(Kind.CS_Context, Form1->TempDir + "CS.CMP.TPC.TMP", target, bytes))
        return false;
    cs_file::Queue_Conversions(target, true);
    return true;
}

void TPCWindow::merge_TPB_TPC_Profile(const float* T, const std::int32_t* H, std::int32_t n, const float* Tb,
                                      const std::int32_t* Hb, std::int32_t nb, float* Tout,
                                      std::int32_t* Hout, std::int32_t& nout) {
    if (n <= 0 || n >= 101 || nb <= 0 || nb >= 101) return;
    // The raw join: the boundary layer below the upper height, then the troposphere from its
    // first level at or above it (only its top level when none reaches it).
    int k = 0;
    for (int i = 0; i < nb && Hb[i] < Spline_High; ++i, ++k) {
        Tout[k] = Tb[i];
        Hout[k] = Hb[i];
    }
    const int m = k;
    int j = 0;
    while (j < n - 1 && H[j] < Spline_High) ++j;
    for (; j < n; ++j, ++k) {
        Tout[k] = T[j];
        Hout[k] = H[j];
    }
    nout = k;

    // Knots: the levels up to the lower height from the ground, then those from the first one at
    // or above the upper height. Heights must rise from knot to knot: a level at the height of
    // the previous knot (or below it) is left out, so that no step divides by zero.
    double x[2 * profile::Room], y[2 * profile::Room];
    int K = 0, klo = -1;
    auto add = [&](int i) {
        if (K > 0 && Hout[i] <= x[K - 1]) return;
        x[K] = Hout[i];
        y[K] = Tout[i];
        ++K;
    };
    for (int i = 0; i < k && Hout[i] <= Spline_Low; ++i) {
        add(i);
        klo = K - 1;
    }
    int first_high = 0;
    while (first_high < k && Hout[first_high] < Spline_High) ++first_high;
    const int before_high = K;
    for (int i = first_high; i < k; ++i) add(i);
    // Without a knot on either side the raw join stands.
    if (klo < 0 || K == before_high) return;
    const int khi = klo + 1;

    double y2[2 * profile::Room] = {}, u[2 * profile::Room] = {};
    for (int i = 1; i < K - 1; ++i) {
        const double sig = (x[i] - x[i - 1]) / (x[i + 1] - x[i - 1]);
        const double p = sig * y2[i - 1] + 2.0;
        y2[i] = (sig - 1.0) / p;
        u[i] = (y[i + 1] - y[i]) / (x[i + 1] - x[i]) - (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
        u[i] = (6.0 * u[i] / (x[i + 1] - x[i - 1]) - sig * u[i - 1]) / p;
    }
    y2[K - 1] = 0;
    for (int i = K - 2; i >= 1; --i) y2[i] = y2[i] * y2[i + 1] + u[i];

    const double h = x[khi] - x[klo];
    for (int i = 0; i < m; ++i) {
        if (Hout[i] <= Spline_Low) continue;
        const double a = (x[khi] - Hout[i]) / h;
        const double b = (Hout[i] - x[klo]) / h;
        Tout[i] = static_cast<float>(a * y[klo] + b * y[khi] +
                                     ((a * a * a - a) * y2[klo] + (b * b * b - b) * y2[khi]) * h * h / 6.0);
    }
}
