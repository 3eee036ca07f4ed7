#include "products/profiles/HPCWindow.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

#include "base/ProductSettings.h"
#include "files/ConfigurationFields.h"
#include "files/DataFileFrame.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Sync.h"
#include "products/common/CurrentSampleSettings.h"
#include "products/profiles/DewPoint.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/retrieved/STAWindow.h"
#include "products/retrieved/StabilityLevels.h"

namespace {

// clang-format off
const Profile_Kind HPC_Kind{
    "HPC", ".HPC", TMP_HPC, 0x80, FileCode::HPC,
    /*Pending_Slots*/ 10, /*Append_At*/ 10, /*Shift_Slots*/ profile::Shift_Capacity,
    /*Value_Limit*/ 1000.0f, /*Clamp_Negative*/ true,
    "HPCWindow --> HPCWindow::Handle_Files", "HPCWindow --> HPCWindow::CS_write",
    &Files::store_HPC_temporary};
// clang-format on

constexpr float RH_Limit = 1000.0f;

live::Zeroed_Array<float> Zeroed(std::size_t n) {
    return live::Zeroed<float>(n);
}

}  // namespace

HPCWindow HPCWin;

namespace {

// The settings this live object keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<HPCWin, &HPCWindow::CSInterval>(Config_Id::HPCWin_CSInterval),
        Config_Member<HPCWin, &HPCWindow::CSEnabled>(Config_Id::HPCWin_CSEnabled),
    });
}

}  // namespace
// The exports and the file store read these settings of the window (base/ProductSettings.h).
[[maybe_unused]] const bool HPCWinSettingsPointed = [] {
    Live_Product_Settings& s = Live_Products();
    s.HPC_Avg_Samples.Point(&HPCWin.Avg_Samples);
    s.HPC_CSAveraging.Point(&HPCWin.CSAveraging);
    return true;
}();

HPCWindow::HPCWindow()
    : Profile_Handler(HPC_Kind),
      ShiftRingRH(Zeroed(static_cast<std::size_t>(profile::Max_Levels * profile::Shift_Capacity))),
      CSRHProfiles(Zeroed(static_cast<std::size_t>(profile::Max_Levels * profile::CS_Capacity))) {
    Bind_Configuration_Settings();
}

bool HPCWindow::RH_Present() const {
    return RAD.RHValid != 0;
}

void HPCWindow::Take_Sample() {
    Levels = std::clamp(RAD.HPCLevelCount, 0, profile::Max_Levels);
    std::copy_n(RAD.HPCLevels, Levels, Heights);
    std::copy_n(RAD.HPC_Profile, Levels, Profile);
}

void HPCWindow::Handle_Files() {
    Take_Sample();
    Profile_Handler::Handle_Files();
}

bool HPCWindow::check_Sample() {
    if (!Profile_Handler::check_Sample()) return false;
    // A level that is no number would pass both limits unnoticed.
    if (!std::all_of(Profile, Profile + Levels, [](float v) { return std::isfinite(v); })) return false;
    // The monitors and the 24-hour history show RAD's profile: it keeps the corrected levels.
    std::copy_n(Profile, Levels, RAD.HPC_Profile);
    if (!RH_Present()) return true;
    for (int i = 0; i < Levels; ++i) {
        float& v = RAD.RH_Profile[i];
        if (v < 0.0f) v = 0.0f;
        if (!(v <= RH_Limit)) return false;
    }
    return true;
}

void HPCWindow::shift_Average(const float* in, float* out) {
    Profile_Handler::shift_Average(in, out);
    const int n = std::clamp(Levels, 0, profile::Max_Levels);
    const int N = CSAveraging;
    // The relative humidity follows the absolute humidity's position: the slot it just filled.
    if (!RH_Present()) return;
    if (N < 1 || N > Kind.Shift_Slots) {
        std::copy_n(RAD.RH_Profile, n, RHMean);
        return;
    }
    const int k = ShiftPos - 1;
    for (int level = 0; level < n; ++level) {
        float& slot = ShiftRingRH[static_cast<std::size_t>(level * profile::Shift_Capacity + k)];
        ShiftSumRH[level] += RAD.RH_Profile[level];
        if (ShiftFirstRound) {
            RHMean[level] = ShiftSumRH[level] / static_cast<float>(k + 1);
        } else {
            ShiftSumRH[level] -= slot;
            RHMean[level] = ShiftSumRH[level] / static_cast<float>(N);
        }
        slot = RAD.RH_Profile[level];
    }
}

void HPCWindow::reset_file_counters() {
    Profile_Handler::reset_file_counters();
    std::fill(std::begin(ShiftSumRH), std::end(ShiftSumRH), 0.0f);
    STAWin.reset_file_counters();
}

// ---- File periods: the stability product's follow the humidity's

void HPCWindow::Name_Second_Product(const std::string& stem) {
    // A display restart with the new period also restarts the stability chart's series.
    if (Display_Reset) STAWin.Restart_Series();
    STAWin.Next_File_Period(Period_Final_Name(stem, ".STA"));
}

void HPCWindow::Close_Second_Product() {
    STAWin.Close_File_Period();
}

// ---- Hand-overs of an accepted sample

void HPCWindow::Member_Hand_Overs() {
    NewProfile = 1;
    if (RH_Present())
        FileStore.stage_relative_humidity(
            SampleTime, SampleFlags,
            std::span<const float>(RAD.RH_Profile, static_cast<std::size_t>(Levels)));
    sta::Index_Values values = sta::Values_Of(nullptr);
    const bool stability = STAWindow::Product_Active();
    {
        // The temperature profiles cross threads under Profile_CS (a slave's level-2 thread, and
        // the main thread's diagram, which draws the stability computation's levels).
        plat::Lock lock(TPCWin.Profile_CS);
        const Temperature_Profile t = Dew_Point_Temperatures(TPBWin.NewProfile != 0, TPCWin.NewProfile != 0);
        Compute_Dew_Points(t);
        if (stability) values = Compute_Stability(t);
    }
    if (stability) Store_Stability_Sample(values);
}

HPCWindow::Temperature_Profile HPCWindow::Dew_Point_Temperatures(bool boundaryLayer, bool troposphere) {
    Temperature_Profile t;
    if (boundaryLayer && troposphere) {
        t = {std::clamp(TPCWin.CmpLevels, 0, profile::Room), TPCWin.CmpHeights, TPCWin.CmpProfile};
    } else if (troposphere) {
        t = {std::clamp(TPCWin.Levels, 0, profile::Max_Levels), TPCWin.Heights, TPCWin.Profile};
    } else if (boundaryLayer) {
        t = {std::clamp(RAD.TPBLevelCount, 0, profile::Max_Levels), RAD.TPBLevels, RAD.TPB_Profile};
    }
    return t;
}

void HPCWindow::Compute_Dew_Points(const Temperature_Profile& t) {
    if (t.Levels < 1) return;  // no temperature profile: the dew points stay as they were
    const bool relative = RH_Present();
    const std::int32_t kind = relative ? 1 : 0;
    const int n = std::clamp(RAD.HPCLevelCount, 0, profile::Max_Levels);
    for (int i = 0; i < n; ++i) {
        const float humidity = relative ? RAD.RH_Profile[i] : RAD.HPC_Profile[i];
        TPBWin.DewPointProfile[i] =
            dew_point::At_Height(kind, RAD.HPCLevels[i], humidity, t.Levels, t.Heights, t.Values);
    }
}

sta::Index_Values HPCWindow::Compute_Stability(const Temperature_Profile& t) {
    Stability_Indices r;
    if (t.Levels < 1 ||
        !TPCWin.Calculate_Stability_Indices(&r, RAD.Pressure[0], t.Levels, t.Heights, t.Values, Levels,
                                            Heights, TPBWin.DewPointProfile, 0))
        return sta::Values_Of(nullptr);
    // An index whose levels lie above the profile's top would only repeat the top temperature.
    const sta::Index_Values v = sta::Within_Profile(sta::Values_Of(&r), RAD.Pressure[0], t.Levels, t.Heights);
    TPCWin.CurLI = v[sta::LI];
    TPCWin.CurKOI = v[sta::KOI];
    TPCWin.CurTTI = v[sta::TTI];
    TPCWin.CurKI = v[sta::KI];
    TPCWin.CurSI = v[sta::SI];
    TPCWin.CurCAPE = v[sta::CAPE];
    return v;
}

void HPCWindow::Store_Stability_Sample(const sta::Index_Values& values) {
    // Each sample holds its own indices: when they could not be computed (no temperature profile
    // yet, a profile the computation refuses, a floating-point fault) or the profile does not
    // reach an index's levels, that index is stored as missing, never as another sample's value.
    Stability_Sample s;
    // Before the first temperature profile there is no temperature time: the humidity sample's
    // own time keeps the record in its file's time order.
    s.Time = TPCWin.NewProfile ? TPCWin.SampleTime : SampleTime;
    s.Flags = RAD.Rain_Flag[0];
    s.CS_Time = SampleTime;
    s.CS_Flags = SampleFlags;
    s.Values = values;
    STAWin.Store_Sample(s);
    ++Stability_Samples;
    if (std::all_of(values.begin(), values.end(), [](float v) { return std::isnan(v); })) ++Stability_Missing;
}

// ---- Current-sample file: the relative-humidity block

void HPCWindow::Buffer_Second_CS(const float*, int index) {
    const int n = std::clamp(Levels, 0, profile::Max_Levels);
    // A sample without relative humidity gets zeros, not a profile left from an earlier file.
    for (int level = 0; level < n; ++level)
        CSRHProfiles[static_cast<std::size_t>(level * profile::CS_Capacity + index)] =
            RH_Present() ? RHMean[level] : 0.0f;
}

void HPCWindow::Extend_CS_File(cs_file::Bytes& bytes, std::int32_t n) const {
    const bool append = CSSettings.AppendRHActive;
    if (!RH_Present() || !append || bytes.b.size() < 4) return;
    const bool oneSample = CSSettings.OneSamplePerFile != 0;
    const int count = std::min(CSCount, profile::CS_Capacity);
    auto value = [this](int level, int k) {
        return CSRHProfiles[static_cast<std::size_t>(level * profile::CS_Capacity + k)];
    };
    float minimum = 100000.0f, maximum = 0.0f;
    for (int k = 0; k < count; ++k)
        for (int level = 0; level < n; ++level) {
            minimum = std::min(minimum, value(level, k));
            maximum = std::max(maximum, value(level, k));
        }
    cs_file::Bytes code;
    code.i32(FileCode::HPC_RH);
    std::copy(code.b.begin(), code.b.end(), bytes.b.begin());
    bytes.f32(minimum).f32(maximum);
    for (int k = oneSample ? count - 1 : 0; k < count; ++k) {
        bytes.i32(CSTimes[k]).u8(CSFlags[k]);
        for (int level = 0; level < n; ++level) bytes.f32(value(level, k));
    }
}

bool HPCWindow::Write_Second_CS(const std::string& hpcTarget) {
    // The stability CS file of the same interval, under the same dated name (or CS.STA).
    std::string name = std::filesystem::path(hpcTarget).filename().string();
    if (name.size() >= 4) name.replace(name.size() - 4, 4, ".STA");
    STAWin.CS_Interval_End(name);
    return true;
}
