// The infrared step of the level-2 cycle: the infrared sky temperatures of the master averaged
// over IRTWin's count, with the cloud base height of each sample while a temperature profile has
// been copied into IRTWin (by the profile-crossing rule, or by the infrared cloud model while the
// water vapour is retrieved), and the average handed to IRTWin's display thread. With a
// liquid-water retrieval loaded, each interval's cloud base and the liquid water path give the
// liquid-water profile of LPRWin.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "level2/online/TLevel2Process.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/profiles/LPRWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/retrieved/CBHWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "retrieval/CloudBaseRule.h"
#include "retrieval/LiquidWaterShape.h"

namespace {

constexpr std::size_t Mode_IWV = 1;
constexpr float Radiance_K = 1355.27f;  // K

// The infrared cloud model: level altitudes (m) and the layer transmissivity a + b IWV.
constexpr int Model_Levels = 34;
constexpr std::array<std::int32_t, Model_Levels> Model_Z = {
    0,    100,  200,  300,  400,  500,  600,  700,  800,  900,  1000, 1250, 1500, 1750, 2000, 2250, 2500,
    2750, 3000, 3250, 3500, 4000, 4500, 5000, 5500, 6000, 6500, 7000, 7500, 8000, 8500, 9000, 9500, 10000};
constexpr std::array<float, Model_Levels> Model_A = {
    1.0f,       1.0029271f, 1.0033584f, 1.0036352f, 1.0037677f, 1.0037518f, 1.0034817f,
    1.0031309f, 1.0028026f, 1.0025561f, 1.002405f,  1.0055814f, 1.0060273f, 1.006011f,
    1.0055876f, 1.0050101f, 1.0045726f, 1.0041292f, 1.0037487f, 1.003312f,  1.0028926f,
    1.0049363f, 1.0035841f, 1.0024085f, 1.0014f,    1.0008204f, 1.0002569f, 0.99979985f,
    0.9994934f, 0.9993086f, 0.9990894f, 0.9988322f, 0.9986233f, 0.99843633f};
constexpr std::array<float, Model_Levels> Model_B = {
    0.0f,          -0.000991278f, -0.000956044f, -0.000920229f, -0.000895623f, -0.000860872f, -0.000815048f,
    -0.000763074f, -0.000714336f, -0.000677596f, -0.000640318f, -0.00143803f,  -0.00128735f,  -0.00113689f,
    -0.000992468f, -0.00084481f,  -0.000715518f, -0.000607072f, -0.000522405f, -0.000449755f, -0.000383292f,
    -0.000610073f, -0.000439231f, -0.000314694f, -0.00021934f,  -0.000158002f, -0.000108829f, -7.38691e-05f,
    -4.96501e-05f, -3.47448e-05f, -2.38099e-05f, -1.59845e-05f, -1.08042e-05f, -7.60909e-06f};

// A liquid-water profile is made only from an infrared interval and an LWP sample of that interval
// (its time within this many seconds of the interval's samples), a path of at least this much
// (g/m2), a content of at least this much (g/m3, raised to the least one used), a cloud base that
// moved less than this since the previous interval (m) and lies below the highest one (m).
constexpr std::int32_t Same_Sample_Seconds = 3;
constexpr float Least_Path = 40.0f;
constexpr float Least_Content = 0.02f, Least_Used_Content = 0.3f;
constexpr float Largest_Base_Jump = 200.0f;
constexpr float Highest_Base = 8000.0f;

// The liquid-water profile's display step on the main thread (waited for).
void Show_Liquid_Profile() {
    plat::MainThread::Send([] { Events().Product_Sample(Product::LPR, Sample_Step::Sample, nullptr, 0); });
}

}  // namespace

float TLevel2Process::Calc_Cloud_Base_Height(float irt, const float* t, const float* h, int n) {
    return Cloud_Base_From_Profile(irt, t, h, n, Cloud_Base_Variant::Level2);
}

float TLevel2Process::IR_Radiance(float t) {
    return t > 0 ? Radiance_K / (std::exp(Radiance_K / t) - 1.0f) : 0.0f;
}

float TLevel2Process::IR_Brightness_Temperature(float r) {
    return r > 0 ? Radiance_K / std::log(Radiance_K / r + 1.0f) : 0.0f;
}

std::int32_t TLevel2Process::Calc_CBH_IR_Model(int n, const std::int32_t* heights, const float* temperatures,
                                               float iwv, float irt) {
    if (iwv > 200.0f || n <= 0) return -1;
    const float Tb = irt + 273.16f;
    std::array<float, Model_Levels> level{}, bright{};
    level[0] = bright[0] = temperatures[0];
    float transmission = 1.0f, depth = 0.0f, emission = 0.0f;
    int warmest = 0;
    for (int i = 1; i < Model_Levels; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const float t = Model_A[k] + Model_B[k] * iwv;
        transmission *= t;
        level[k] = TPCWindow::get_Value_at_Altitude(static_cast<float>(Model_Z[k]), n, heights, temperatures);
        const float R = IR_Radiance(level[k]);
        if (t < 1.0f) {
            const float tau = -std::log(t);
            depth += tau;
            const float g = (R - IR_Radiance(level[k - 1])) / tau;
            const float x = (1.0f - std::exp(-tau)) * R + (std::exp(-tau) + tau - 1.0f) * g;
            emission += x * std::exp(depth);
        }
        bright[k] = IR_Brightness_Temperature((emission + R) * transmission);
        if (bright[k] > bright[static_cast<std::size_t>(warmest)]) warmest = i;
    }
    int k = Model_Levels - 1;
    while (Tb > bright[static_cast<std::size_t>(k)] && k > 0) --k;
    const auto s = static_cast<std::size_t>(k);
    if (Tb > bright[s]) return Model_Z[static_cast<std::size_t>(warmest)];
    // The altitude between two levels of equal brightness is the lower level's: no slope to
    // divide by.
    const std::size_t lo = k < Model_Levels - 1 ? s : s - 1;
    const float dB = bright[lo + 1] - bright[lo];
    const float slope = dB != 0.0f ? static_cast<float>(Model_Z[lo + 1] - Model_Z[lo]) / dB : 0.0f;
    const float h = static_cast<float>(Model_Z[s]) + (Tb - bright[s]) * slope;
    if (!std::isfinite(h)) return Model_Z[s];
    return std::min(static_cast<std::int32_t>(std::clamp(h, -2e9f, 2e9f)), 10000);
}

void TLevel2Process::Liquid_Water_Profile(float lwm, float lwp, float cloudBase, int levels,
                                          const std::int32_t* heights, float* content) {
    ::Liquid_Water_Profile(lwm, lwp, cloudBase, levels, heights, content);
}

float TLevel2Process::Sample_Cloud_Base(float irt, int n) const {
    const IRTWindow& w = IRTWin;
    if (RAD.ProductMode[Mode_IWV] == 3) {
        std::array<std::int32_t, irt::Max_Profile_Levels> heights{};
        for (int i = 0; i < n; ++i)
            heights[static_cast<std::size_t>(i)] =
                static_cast<std::int32_t>(w.ProfileHeights[static_cast<std::size_t>(i)]);
        const std::int32_t model =
            Calc_CBH_IR_Model(n, heights.data(), w.ProfileTemps.data(), RAD.IWV_Value, irt);
        if (model >= 0) return static_cast<float>(model);
    }
    return Calc_Cloud_Base_Height(irt, w.ProfileTemps.data(), w.ProfileHeights.data(), n);
}

void TLevel2Process::Hand_Over_Liquid_Profile(float cloudBase, std::int32_t start, std::int32_t time) {
    LPRWindow& l = LPRWin;
    const float jump = std::fabs(Previous_CBH - cloudBase);
    Previous_CBH = cloudBase;
    // The LWP of the interval is the newest one averaged while its infrared samples were taken:
    // with samples more than a second apart and other averaging counts than the infrared's, the
    // LWP's times fall between the infrared's ends. An LWP sample from before the interval does
    // not belong to it and leaves the previous profile.
    const long long lwpTime = LWPWin.CurrentTime;
    if (lwpTime > static_cast<long long>(start) - Same_Sample_Seconds &&
        lwpTime < static_cast<long long>(time) + Same_Sample_Seconds) {
        plat::Lock lock(l.Profile_Lock);
        if (RAD.LWP_Value >= Least_Path && LWM_Average >= Least_Content && jump < Largest_Base_Jump &&
            cloudBase < Highest_Base) {
            LWM_Average = std::max(LWM_Average, Least_Used_Content);
            Liquid_Water_Profile(LWM_Average, RAD.LWP_Value, cloudBase, l.Levels, l.Heights,
                                 l.LPR_Profile.data());
        } else {
            l.LPR_Profile.fill(0.0f);
        }
    }
    l.SampleTime = time;
    l.SampleFlags = LWPWin.CurrentRain;
    std::uint8_t discarded = 0;
    Apply_Quality(PS_LWM, discarded, true);
    Reset_Quality(PS_LWM);
    l.LPRPresent = 1;
}

void TLevel2Process::Process_IRT() {
    IRTWindow& w = IRTWin;
    const int n = std::clamp(RAD.IRR_Count[0], 0, irt::Max_Channels);
    for (int i = 0; i < n; ++i)
        Sum_IRT[static_cast<std::size_t>(i)] += RAD.IRT_Temperature[static_cast<std::size_t>(i)];
    const int levels = std::clamp(w.ProfileLevels, 0, irt::Max_Profile_Levels);
    if (w.ProfileSource != 0 && n > 0 && levels >= 2) {
        Sum_CBH += Sample_Cloud_Base(RAD.IRT_Temperature[0], levels);
        ++Count_CBH;
    }
    if (w.Rain_Flag & 0x01) Rain_IRT = 1;
    if (Count_IRT == 0) IRT_Interval_Start = w.Sample_Time;
    ++Count_IRT;
    // A count of 0 from the measurement status averages nothing: every sample is delivered.
    const int count = std::max(1, w.Avg_Samples);
    if (Count_IRT >= count) {
        Count_IRT = 0;
        if (!live::Hand_Over_Gate(w.hSyncDispIRT, [this] { return Terminated(); })) {
            Consume_Contents(irt::Product_Bit);
            return;
        }
        w.Channels = n;
        for (int i = 0; i < irt::Max_Channels; ++i) {
            const auto s = static_cast<std::size_t>(i);
            w.Values[s] = i < n ? Sum_IRT[s] / static_cast<float>(count) : 0.0f;
        }
        Sum_IRT.fill(0.0f);
        // The angle word as the instrument sent it, bit for bit.
        w.Angle = std::bit_cast<float>(RAD.IRR_Angle_Word);
        // The cloud base of the samples that had a profile; none when no sample had one.
        w.CBH_Valid = Count_CBH > 0 ? 1 : 0;
        w.Latest_CBH = Count_CBH > 0 ? Sum_CBH / static_cast<float>(Count_CBH) : 0.0f;
        Sum_CBH = 0;
        Count_CBH = 0;
        bool liquidProfile = false;
        if (w.CBH_Valid) {
            LPRWin.CloudBase = w.Latest_CBH;
            liquidProfile = RAD.LWMRetrievalLoaded != 0;
            if (liquidProfile) Hand_Over_Liquid_Profile(w.Latest_CBH, IRT_Interval_Start, w.Sample_Time);
        }
        w.SampleRain = Rain_IRT;
        Rain_IRT = 0;
        w.SampleTime = w.Sample_Time;
        if (w.File_Base != RAD.Meas_File_Stamp) w.File_Base = RAD.Meas_File_Stamp;
        std::uint8_t requests = 0;
        if (live::Take_Product_Bit(RAD.New_File_Flags, irt::Product_Bit))
            requests |= IRTWindow::Take_New_File;
        if (live::Take_Product_Bit(RAD.New_Meas_Flags, irt::Product_Bit)) requests |= IRTWindow::Take_Restart;
        std::atomic_ref<std::uint8_t>(w.Sample_Requests).fetch_or(requests);
        // The liquid-water profile's file step before the infrared display thread is woken: the
        // profile of this interval goes into this interval's CS file, which that thread writes
        // (whichever thread runs first on a busy machine).
        if (liquidProfile) LPRWin.Handle_Files();
        live::Post_Request(w.DispFlags, irt::Request_New_Sample, w.hStartDispIRT);
        // Shown after the wake, so that the infrared display does not wait for the main thread.
        if (liquidProfile) Show_Liquid_Profile();
    }
    Consume_Contents(irt::Product_Bit);
}
