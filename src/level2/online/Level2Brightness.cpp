// The brightness-temperature group of the level-2 cycle: the combined channel vector of the
// sample, its spectrum, and the averaging and hand-over of both to BRTWin.
#include <algorithm>
#include <array>
#include <cmath>

#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/BRTWindow.h"

namespace {}  // namespace

void TLevel2Process::Build_TB_Vector() {
    const int n = RAD.BRT_Channel_Count;
    const int nm = RAD.AutoViewer_Running ? n : RAD.Rec1_Channels[0] + RAD.Rec2_Channels[0];
    const int ns =
        RAD.Slave_Connected && !RAD.AutoViewer_Running ? RAD.Rec1_Channels[1] + RAD.Rec2_Channels[1] : 0;
    TB_Vector.fill(0.0f);
    // Counts beyond the vector (a 28-channel master with a slave, a garbled configuration) are
    // refused whole rather than cut.
    if (n < 1 || n >= Vector_Size || nm < 0 || ns < 0 || nm + ns > Vector_Size || nm + ns < n) {
        ++BRT_Refused;
        return;
    }
    std::array<float, Vector_Size + 1> work{};
    std::copy_n(RAD.BRT_Sample[0], nm, work.begin());
    const float angle = RAD.BRT_Sample[0][nm];
    std::copy_n(RAD.BRT_Sample[1], ns, work.begin() + nm);
    for (int c = 0; c < n; ++c) {
        const int from = RAD.Channel_Order[c];
        TB_Vector[static_cast<std::size_t>(c)] =
            from >= 0 && from < nm + ns ? work[static_cast<std::size_t>(from)] : 0.0f;
    }
    TB_Vector[static_cast<std::size_t>(n)] = angle;
    if (WV_Start >= 0 && WV_Start + 7 <= n) {
        std::copy_n(TB_Vector.begin() + WV_Start, 7, WV_TB.begin());
        Check_WV_Spectrum();
    }
    if (O2_Start >= 0 && O2_Start + 7 <= n) {
        std::copy_n(TB_Vector.begin() + O2_Start, 7, O2_TB.begin());
        Check_O2_Spectrum();
    }
}

void TLevel2Process::Decode_Angles(float word) {
    Azimuth = std::fabs(std::trunc(word / 100.0f) * 0.1f);
    Elevation = word >= 0.0f ? word - 1000.0f * Azimuth : word + 1000.0f * Azimuth;
}

void TLevel2Process::Select_TB_Inputs(int slot, float* inputs) const {
    const Retrieval_Set* set = RetrievalSet.get();
    if (!set || slot < 0 || slot >= rs::Slots) return;
    const int count = std::clamp(set->NFreq[slot], 0, rs::MaxFreq);
    const int n = std::clamp(RAD.BRT_Channel_Count, 0, Vector_Size - 1);
    for (int c = 0; c < n; ++c)
        for (int i = 0; i < count; ++i)
            if (std::fabs(RAD.BRT_Frequencies[c] - set->Freq[slot][i]) < 0.001f)
                inputs[i] = TB_Vector[static_cast<std::size_t>(c)];
}

void TLevel2Process::Spline_Spectrum(const float* frequencies, const float* y, int n, const float* spectrum,
                                     int m, float* out) {
    if (n < 2 || m < 1) return;
    std::array<double, Vector_Size + 2> x{}, v{}, s{}, u{};
    // Knots: the lower band, a guard knot 1 GHz above its last channel continuing the slope of
    // its last two channels (so that the spline does not swing across the gap between the
    // bands), then the upper band.
    const int lower = std::min(n, 7);
    for (int i = 0; i < lower; ++i) {
        x[static_cast<std::size_t>(i)] = frequencies[i];
        v[static_cast<std::size_t>(i)] = y[i];
    }
    int knots = lower;
    if (n > 7) {
        const double slope =
            frequencies[6] != frequencies[5] ? (y[6] - y[5]) / (frequencies[6] - frequencies[5]) : 0.0;
        x[7] = frequencies[6] + 1.0;
        v[7] = y[6] + slope;
        for (int i = 7; i < n; ++i) {
            x[static_cast<std::size_t>(i + 1)] = frequencies[i];
            v[static_cast<std::size_t>(i + 1)] = y[i];
        }
        knots = n + 1;
    }
    const int last = knots - 1;
    for (int i = 1; i < last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double span = x[k + 1] - x[k - 1];
        const double sigma = span != 0.0 ? (x[k] - x[k - 1]) / span : 0.0;
        const double p = sigma * s[k - 1] + 2.0;
        s[k] = (sigma - 1.0) / p;
        double right = x[k + 1] != x[k] ? (v[k + 1] - v[k]) / (x[k + 1] - x[k]) : 0.0;
        double left = x[k] != x[k - 1] ? (v[k] - v[k - 1]) / (x[k] - x[k - 1]) : 0.0;
        u[k] = right - left;
        u[k] = ((span != 0.0 ? 6.0 * u[k] / span : 0.0) - sigma * u[k - 1]) / p;
    }
    s[static_cast<std::size_t>(last)] = 0.0;
    for (int k = last - 1; k >= 0; --k) {
        const auto i = static_cast<std::size_t>(k);
        s[i] = s[i] * s[i + 1] + u[i];
    }
    int j = 0;
    for (int k = 0; k < m; ++k) {
        const double t = spectrum[k];
        while (j < last - 1 && t > x[static_cast<std::size_t>(j + 1)]) ++j;
        const auto i = static_cast<std::size_t>(j);
        const double h = x[i + 1] - x[i];
        if (h == 0.0) {
            out[k] = static_cast<float>(v[i]);
            continue;
        }
        const double a = (x[i + 1] - t) / h, b = (t - x[i]) / h;
        out[k] = static_cast<float>(a * v[i] + b * v[i + 1] +
                                    ((a * a * a - a) * s[i] + (b * b * b - b) * s[i + 1]) * h * h / 6.0);
    }
}

void TLevel2Process::Compute_Spectrum(const float* values, float* out) {
    const int m = BRTWindow::Spectrum_Count();
    // An instrument with its own spectrum channel set: the spline through its channels.
    if (RAD.Spectrum_Available) {
        Spline_Spectrum(RAD.BRT_Frequencies, values, RAD.BRT_Channel_Count, RAD.SPC_Frequencies, m, out);
        return;
    }
    // Otherwise the spectrum retrieval at the sample's elevation: evaluated at the one or two
    // retrieval angles around it and interpolated in air mass between them; beyond the first or
    // the last angle that angle alone. Levels the retrieval does not give stay 0.
    std::array<float, rs::AngLevels + 1> spectrum{};
    SampleElevation = Elevation;
    Apply_SPC_Retrieval(spectrum.data(), values);
    std::copy_n(spectrum.begin(), std::clamp(m, 0, rs::AngLevels), out);
}

void TLevel2Process::Process_BRT() {
    const int n = RAD.BRT_Channel_Count;
    auto consumed = [] {
        std::atomic_ref<std::int32_t>(RAD.Sample_Contents[0]).fetch_and(~brt::Product_Bit);
    };
    if (n < 1 || n > brt::Max_Channels) {
        consumed();
        return;
    }
    for (int c = 0; c < n; ++c)
        Sum_BRT[static_cast<std::size_t>(c)] += TB_Vector[static_cast<std::size_t>(c)];
    Decode_Angles(TB_Vector[static_cast<std::size_t>(n)]);
    const int m = BRTWindow::Spectrum_Count();
    if (m > 0) {
        // The spline takes every channel; the retrieval its own inputs, picked by frequency.
        std::array<float, rs::MaxFreq> inputs{};
        const float* values = TB_Vector.data();
        if (!RAD.Spectrum_Available) {
            Select_TB_Inputs(PS_SPC, inputs.data());
            values = inputs.data();
        }
        Compute_Spectrum(values, Spectrum_TB.data());
        for (int k = 0; k < m; ++k)
            Sum_SPC_TB[static_cast<std::size_t>(k)] += Spectrum_TB[static_cast<std::size_t>(k)];
    }
    if (BRTWin.Rain_Flag & 0x01) Rain_BRT = 1;
    ++Count_BRT;
    if (Count_BRT == BRTWin.Avg_Samples) {
        Count_BRT = 0;
        // The display thread opens its gate when it has stored the previous average; this thread
        // closes it again with the hand-over, so that no average is written over one not yet
        // stored.
        if (!live::Hand_Over_Gate(
                BRTWin.hSyncDispBRT, [this] { return Terminated(); }, &BRT_Gate_Waits)) {
            consumed();
            return;
        }
        const float count = static_cast<float>(BRTWin.Avg_Samples);
        for (int c = 0; c < n; ++c) RAD.Avg_TB[c] = Sum_BRT[static_cast<std::size_t>(c)] / count;
        RAD.Avg_TB[n] = TB_Vector[static_cast<std::size_t>(n)];
        Sum_BRT.fill(0.0f);
        BRTWin.RainFlag = static_cast<std::int8_t>(Rain_BRT);
        Rain_BRT = 0;
        if (m > 0) {
            for (int k = 0; k < m; ++k) RAD.Avg_Spectrum[k] = Sum_SPC_TB[static_cast<std::size_t>(k)] / count;
            Sum_SPC_TB.fill(0.0f);
        }
        BRTWin.SampleTime = BRTWin.Sample_Time;
        if (BRTWin.File_Base != RAD.Meas_File_Stamp) BRTWin.File_Base = RAD.Meas_File_Stamp;
        // The package's requests travel with this average: the next package may mark its own.
        std::uint8_t requests = 0;
        if (live::Take_Product_Bit(RAD.New_File_Flags, brt::Product_Bit))
            requests |= BRTWindow::Take_New_File;
        if (live::Take_Product_Bit(RAD.New_Meas_Flags, brt::Product_Bit)) requests |= BRTWindow::Take_Restart;
        std::atomic_ref<std::uint8_t>(BRTWin.Sample_Requests).fetch_or(requests);
        ++BRT_Delivered;
        live::Post_Request(BRTWin.DispFlags, brt::Request_New_Sample, BRTWin.hStartDispBRT);
    }
    consumed();
}
