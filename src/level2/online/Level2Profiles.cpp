// The profile steps of the level-2 cycle: the tropospheric temperature profile averaged over
// TPCWin's count, the boundary-layer temperature profile of each elevation scan and the humidity
// profile (averaged from zenith samples, or of each scan) with its relative humidity. Unlike the
// chart steps they wait on no display gate: the profile goes into the handler object, which
// stores it on this thread (Handle_Files); its display step then runs on the main thread while
// this thread waits.
#include <algorithm>
#include <cmath>

#include "level2/online/TLevel2Process.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "retrieval/Humidity.h"

namespace {

// A rejected average at this elevation or above re-sends the previous profile.
constexpr float Quality_Elevation = 70.0f;
// Scan inputs match a channel within this many GHz and an angle within this many degrees.
constexpr float Frequency_Match = 0.02f;
constexpr float Angle_Match = 0.1f;

// Whole metres of a retrieval altitude, as the profile files keep them.
std::int32_t Level_Metres(float altitude) {
    return static_cast<std::int32_t>(altitude + 0.01f);
}

}  // namespace

void TLevel2Process::Select_Scan_Inputs(int slot, float* inputs) const {
    const Retrieval_Set* set = RetrievalSet.get();
    if (!set || slot < 0 || slot >= rs::Slots) return;
    const BLBWindow& scan = BLBWin;
    const int nF = std::clamp(set->NFreq[slot], 0, rs::ScanFreq);
    const int A = std::clamp(set->NAng[slot], 0, rs::ScanAngles);
    const int channels = std::clamp(scan.Channels, 0, blb::Max_Channels);
    const int angles = std::clamp(scan.Angle_Count, 0, blb::Max_Angles);
    const int w = angles + 1;
    for (int i = 0; i < nF; ++i)
        for (int c = 0; c < channels && c * w + angles < blb::Max_Values; ++c) {
            if (std::fabs(set->Freq[slot][i] - scan.Frequencies[static_cast<std::size_t>(c)]) >=
                Frequency_Match)
                continue;
            // The retrieval's angles must appear in the scan in the same order.
            int j = 0;
            for (int a = 0; a < angles && j < A; ++a)
                if (std::fabs(set->Ang[slot][j] - scan.Angles[static_cast<std::size_t>(a)]) < Angle_Match)
                    inputs[i * A + j++] = scan.Scan[static_cast<std::size_t>(c * w + a)];
        }
}

void TLevel2Process::Process_TPC() {
    TPCWindow& w = TPCWin;
    const Retrieval_Set& set = *RetrievalSet;
    // The level grid and the retrieval type of the loaded retrieval.
    w.Levels = std::clamp(TPCLevelCount, 0, profile::Max_Levels);
    std::copy_n(TPCLevels, w.Levels, w.Heights);
    w.RetrievalType = set.RetType[PS_TPT];

    std::array<float, rs::MaxFreq> inputs{};
    Select_TB_Inputs(PS_TPT, inputs.data());
    std::array<float, rs::NNOutputsMax> profile{};
    Apply_TPT_Retrieval(profile.data(), inputs.data());
    for (int k = 0; k < w.Levels; ++k)
        Sum_TPC[static_cast<std::size_t>(k)] += profile[static_cast<std::size_t>(k)];
    if (BRTWin.Rain_Flag & 0x01) Rain_TPC = 1;
    ++Count_TPC;
    Track_Quality(PS_TPT, false);
    if (Count_TPC < std::max(1, w.Avg_Samples)) return;
    const float count = static_cast<float>(Count_TPC);
    Count_TPC = 0;

    bool keep = true;
    if (Product_Started[PS_TPT])
        keep = Apply_Quality(PS_TPT, Rain_TPC, false) != 0 || Elevation < Quality_Elevation;
    if (keep)
        for (int k = 0; k < w.Levels; ++k) w.Profile[k] = Sum_TPC[static_cast<std::size_t>(k)] / count;
    {
        plat::Lock lock(w.Profile_CS);
        w.LockedLevels = w.Levels;
        std::copy_n(w.Profile, w.Levels, w.LockedProfile);
        std::copy_n(w.Heights, w.Levels, w.LockedHeights);
    }
    Sum_TPC.fill(0.0f);
    w.SampleTime = BRTWin.Sample_Time;
    w.SampleFlags = Rain_TPC;
    Rain_TPC = 0;
    w.Handle_Files();
    plat::MainThread::Send([] { Events().Product_Sample(Product::TPC, Sample_Step::Sample, nullptr, 0); });
    Product_Started[PS_TPT] = 1;
    Reset_Quality(PS_TPT);
}

void TLevel2Process::Process_TPB() {
    const Retrieval_Set& set = *RetrievalSet;
    std::array<float, rs::ScanFreq * rs::ScanAngles> inputs{};
    Select_Scan_Inputs(PS_TPB, inputs.data());
    Apply_TPB_Retrieval(RAD.TPB_Profile, inputs.data());
    TPBWindow& w = TPBWin;
    const int levels = std::clamp(set.NAlt[PS_TPB], 0, profile::Max_Levels);
    {
        plat::Lock lock(TPCWin.Profile_CS);
        w.LockedLevels = levels;
        std::copy_n(RAD.TPB_Profile, levels, w.LockedProfile);
        for (int k = 0; k < levels; ++k) w.LockedHeights[k] = Level_Metres(set.Alt[PS_TPB][k]);
    }
    // The handler's sample: the profile with the retrieval's levels and type.
    w.Levels = levels;
    std::copy_n(w.LockedHeights, levels, w.Heights);
    std::copy_n(RAD.TPB_Profile, levels, w.Profile);
    w.RetrievalType = set.RetType[PS_TPB];
    w.SampleTime = BLBWin.SampleTime;
    w.SampleFlags = BLBWin.SampleRain;
    w.Handle_Files();
    // The sample test clamps negative temperatures; the profile in RAD is the one shown.
    std::copy_n(w.Profile, levels, RAD.TPB_Profile);
    plat::MainThread::Send([] {
        TPBWin.Take_Shown_Sample();
        Events().Product_Sample(Product::TPB, Sample_Step::Sample, nullptr, 0);
    });
}

void TLevel2Process::Process_HPC() {
    HPCWindow& w = HPCWin;
    const int levels = std::clamp(RAD.HPCLevelCount, 0, profile::Max_Levels);
    w.RetrievalType = RetrievalSet->RetType[PS_HPT];
    if (RAD.HumidityScanRetrieval) {
        std::array<float, rs::ScanFreq * rs::ScanAngles> inputs{};
        Select_Scan_Inputs(PS_HPT, inputs.data());
        Apply_HPT_Retrieval_Scan(RAD.HPC_Profile, inputs.data());
        w.SampleFlags = BLBWin.SampleRain;
        w.SampleTime = BLBWin.SampleTime;
        if (RHPInstalled) {
            inputs.fill(0.0f);
            Select_Scan_Inputs(PS_RHP, inputs.data());
            Apply_RHP_Retrieval_Scan(RAD.RH_Profile, inputs.data());
        }
    } else {
        std::array<float, rs::MaxFreq> inputs{};
        std::array<float, rs::NNOutputsMax> profile{};
        Select_TB_Inputs(PS_HPT, inputs.data());
        Apply_HPT_Retrieval(profile.data(), inputs.data());
        for (int k = 0; k < levels; ++k)
            Sum_HPC[static_cast<std::size_t>(k)] += profile[static_cast<std::size_t>(k)];
        if (RHPInstalled) {
            inputs.fill(0.0f);
            profile.fill(0.0f);
            Select_TB_Inputs(PS_RHP, inputs.data());
            Apply_RHP_Retrieval(profile.data(), inputs.data());
            for (int k = 0; k < levels; ++k)
                Sum_RHP[static_cast<std::size_t>(k)] += profile[static_cast<std::size_t>(k)];
            Track_Quality(PS_RHP, true);
        }
        if (BRTWin.Rain_Flag & 0x01) Rain_HPC = 1;
        ++Count_HPC;
        Track_Quality(PS_HPT, true);
        if (Count_HPC < std::max(1, w.Avg_Samples)) return;
        const float count = static_cast<float>(Count_HPC);
        Count_HPC = 0;
        auto keeps = [this](int slot, std::uint8_t& flag) {
            return !Product_Started[static_cast<std::size_t>(slot)] || Apply_Quality(slot, flag, true) != 0 ||
                   Elevation < Quality_Elevation;
        };
        if (keeps(PS_HPT, Rain_HPC))
            for (int k = 0; k < levels; ++k)
                RAD.HPC_Profile[k] = Sum_HPC[static_cast<std::size_t>(k)] / count;
        Sum_HPC.fill(0.0f);
        if (RHPInstalled) {
            std::uint8_t discarded = 0;
            if (keeps(PS_RHP, discarded))
                for (int k = 0; k < levels; ++k)
                    RAD.RH_Profile[k] = Sum_RHP[static_cast<std::size_t>(k)] / count;
            Sum_RHP.fill(0.0f);
        }
        w.SampleFlags = Rain_HPC;
        Rain_HPC = 0;
        w.SampleTime = BRTWin.Sample_Time;
    }
    Derive_Relative_Humidity();
    w.Handle_Files();
    plat::MainThread::Send([] { Events().Product_Sample(Product::HPC, Sample_Step::Sample, nullptr, 0); });
    if (!RAD.HumidityScanRetrieval) {
        Product_Started[PS_HPT] = 1;
        Reset_Quality(PS_HPT);
        if (RHPInstalled) {
            Product_Started[PS_RHP] = 1;
            Reset_Quality(PS_RHP);
        }
    }
}

void TLevel2Process::Derive_Relative_Humidity() {
    const int levels = std::clamp(RAD.HPCLevelCount, 0, profile::Max_Levels);
    if (RHPInstalled) {
        // The relative humidity came from its own retrieval.
        RAD.RHValid = 1;
    } else {
        RAD.RHValid = 0;
        const TPCWindow& t = TPCWin;
        if (!t.NewProfile) return;
        // The composite when it is made, else the tropospheric profile.
        const bool composite = TPCWindow::Composite_Made();
        const int L = std::clamp(composite ? t.CmpLevels : t.Levels, 0, profile::Room);
        const std::int32_t* height = composite ? t.CmpHeights : t.Heights;
        const float* value = composite ? t.CmpProfile : t.Profile;
        if (L < 1) return;
        int j = 0;
        for (int k = 0; k < levels; ++k) {
            const std::int32_t h = RAD.HPCLevels[k];
            while (j < L && height[j] < h) ++j;
            float T = 0;
            if (j == L) {
                T = value[L - 1];
            } else if (j == 0) {
                T = value[0];
            } else {
                const std::int32_t dh = height[j] - height[j - 1];
                T = dh == 0 ? value[j]
                            : value[j - 1] + static_cast<float>(h - height[j - 1]) *
                                                 (value[j] - value[j - 1]) / static_cast<float>(dh);
            }
            RAD.RH_Profile[k] = Calc_Relative_Humidity(T, RAD.HPC_Profile[k]);
        }
        RAD.RHValid = 1;
    }
    for (int k = 0; k < levels; ++k) RAD.RH_Profile[k] = std::clamp(RAD.RH_Profile[k], 0.0f, 100.0f);
}

float TLevel2Process::Calc_Relative_Humidity(float T, float AH) {
    return Profile_Relative_Humidity(T, AH);
}
