// The three brightness-temperature spectrum windows of the "BTs" page as BRTChart feeds them: which
// channels fall inside each window's frequency limits, the current sample's values and
// frequencies handed to TBLinesWin, and the value axis kept fitted to the data. The attenuation
// window (3) is served by ATNWin, which holds its values.
#include "live/radiometric/BRTSpectra.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/products/ATNChart.h"
#include "live/radiometric/BRTChart.h"
#include "products/radiometric/BRTWindow.h"
#include "products/retrieved/ATNWindow.h"
#include "shell/TForm1.h"
#include "viewers/charts/TBLines.h"

namespace {

constexpr int kBTWindows = 3;
constexpr int kAttenuationWindow = 3;
constexpr float kNoMinimum = 10000.0f;  // start of the search for the smallest value

// The channels (and spectrum points) of the three windows, built for the channel set in use.
std::array<std::array<std::int32_t, 30>, kBTWindows> SpecChannels{};
std::array<std::array<std::int32_t, 200>, kBTWindows> SpecSpcChannels{};
bool Lists_Built = false;

plat::Edit* Low_Edit(TForm1& f, int w) {
    plat::Edit* edits[kBTWindows] = {&f.LowLimit1, &f.LowLimit2, &f.LowLimit3};
    return edits[w];
}
plat::Edit* High_Edit(TForm1& f, int w) {
    plat::Edit* edits[kBTWindows] = {&f.HighLimit1, &f.HighLimit2, &f.HighLimit3};
    return edits[w];
}

// The channels of frequencies[0 .. count) inside [low, high], ascending, at most list.size().
template <std::size_t N>
std::int32_t Channels_Inside(const float* frequencies, int count, std::int32_t low, std::int32_t high,
                             std::array<std::int32_t, N>& list) {
    std::int32_t listed = 0;
    for (int i = 0; i < count && listed < static_cast<std::int32_t>(N); ++i)
        if (static_cast<float>(low) <= frequencies[i] && frequencies[i] <= static_cast<float>(high))
            list[static_cast<std::size_t>(listed++)] = i;
    return listed;
}

// The value limits move only when the data leave them or lie more than 2 units inside.
void Fit_Value_Limits(std::int32_t& low, std::int32_t& high, float minimum, float maximum) {
    if (static_cast<float>(low) >= minimum || minimum - static_cast<float>(low) > 2.0f)
        low = static_cast<std::int32_t>(std::trunc(minimum)) - 2;
    if (low < 0) low = 0;
    if (static_cast<float>(high) <= maximum || static_cast<float>(high) - maximum > 2.0f)
        high = static_cast<std::int32_t>(std::trunc(maximum)) + 2;
    if (high <= 0) high = 10;
}

}  // namespace

void brt_spectra::sort_by_frequency(float* frequencies, std::int32_t* order, std::int32_t count) {
    const int n = std::max(0, count);
    for (int i = 0; i < n; ++i) order[i] = i;
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (frequencies[i] > frequencies[j]) {
                std::swap(frequencies[i], frequencies[j]);
                std::swap(order[i], order[j]);
            }
}

// Limits that hold no channel are pulled back to the channels' side; then the lists and the
// frequency axis of window w (0 to 2).
static void Fit_Window(BRT_Chart& b, int w) {
    const auto wi = static_cast<std::size_t>(w);
    const int n = std::clamp(RAD.BRT_Channel_Count, 0, brt::Max_Channels);
    b.SpecCount[wi] = b.SpecSpcCount[wi] = 0;
    if (n < 1) return;
    const float first = RAD.BRT_Frequencies[0], last = RAD.BRT_Frequencies[n - 1];
    if (static_cast<float>(b.SpecFreqMin[wi]) >= last)
        b.SpecFreqMin[wi] = static_cast<std::int32_t>(first) - 1;
    if (static_cast<float>(b.SpecFreqMax[wi]) <= first)
        b.SpecFreqMax[wi] = static_cast<std::int32_t>(last) + 1;
    b.SpecCount[wi] =
        Channels_Inside(RAD.BRT_Frequencies, n, b.SpecFreqMin[wi], b.SpecFreqMax[wi], SpecChannels[wi]);
    const int m = BRTWindow::Spectrum_Count();
    if (m > 0)
        b.SpecSpcCount[wi] = Channels_Inside(RAD.SPC_Frequencies, m, b.SpecFreqMin[wi], b.SpecFreqMax[wi],
                                             SpecSpcChannels[wi]);
    TBLinesWin.Draw_Spectrum_Frequency_Axis(w + 1, b.SpecFreqMin[wi], b.SpecFreqMax[wi]);
}

// The current sample's values of window w's channels into the work arrays; their extent.
static void Fill_Window(BRT_Chart& b, int w, float& minimum, float& maximum) {
    const auto wi = static_cast<std::size_t>(w);
    minimum = kNoMinimum;
    maximum = 0.0f;
    const int n = std::clamp(RAD.BRT_Channel_Count, 0, brt::Max_Channels);
    const int count = std::clamp<int>(b.SpecCount[wi], 0, static_cast<int>(b.SpecTB.size()));
    for (int j = 0; j < count; ++j) {
        const auto i = static_cast<std::size_t>(j);
        const int c = std::clamp(SpecChannels[wi][i], 0, std::max(n - 1, 0));
        b.SpecTB[i] = b.Product.TB[static_cast<std::size_t>(c)];
        b.SpecFreq[i] = RAD.BRT_Frequencies[c];
        minimum = std::min(minimum, b.SpecTB[i]);
        maximum = std::max(maximum, b.SpecTB[i]);
    }
    const int m = BRTWindow::Spectrum_Count();
    const int spectral =
        m > 0 ? std::clamp<int>(b.SpecSpcCount[wi], 0, static_cast<int>(b.SpecSpc.size())) : 0;
    for (int j = 0; j < spectral; ++j) {
        const auto i = static_cast<std::size_t>(j);
        const int c = std::clamp(SpecSpcChannels[wi][i], 0, m - 1);
        b.SpecSpc[i] = b.Product.Spc[static_cast<std::size_t>(c)];
        b.SpecSpcFreq[i] = RAD.SPC_Frequencies[c];
    }
}

static void Draw_Window(BRT_Chart& b, int w, float margin) {
    const auto wi = static_cast<std::size_t>(w);
    float minimum = 0, maximum = 0;
    Fill_Window(b, w, minimum, maximum);
    const float d = (maximum - minimum) * margin;
    Fit_Value_Limits(b.SpecTBMin[wi], b.SpecTBMax[wi], minimum - d, maximum + d);
    TBLinesWin.Draw_Spectrum_Value_Axis(w + 1, b.SpecTBMin[wi], b.SpecTBMax[wi]);
    TBLinesWin.Draw_Spectrum(w + 1);
}

void brt_spectra::assign_spectrum_channels(BRT_Chart& b) {
    for (int w = 0; w < kBTWindows; ++w) Fit_Window(b, w);
    Lists_Built = true;
    if (!Form1) return;
    for (int w = 0; w < kBTWindows; ++w) {
        const auto wi = static_cast<std::size_t>(w);
        Low_Edit(*Form1, w)->SetText(Sprintf("%d GHz", b.SpecFreqMin[wi]));
        High_Edit(*Form1, w)->SetText(Sprintf("%d GHz", b.SpecFreqMax[wi]));
    }
}

void brt_spectra::fit_attenuation_top() {
    const ATNWindow& a = ATNWin;
    float maximum = 0.0f;
    for (int j = 0; j < std::clamp<int>(a.SpecATNCount, 0, static_cast<int>(a.SpecATNValue.size())); ++j)
        maximum = std::max(maximum, a.SpecATNValue[static_cast<std::size_t>(j)]);
    if (ATNWindow::Spectrum_Needed())
        for (int j = 0; j < std::clamp<int>(a.SpecATSCount, 0, static_cast<int>(a.SpecATSValue.size())); ++j)
            maximum = std::max(maximum, a.SpecATSValue[static_cast<std::size_t>(j)]);
    std::int32_t& top = BRTChart.SpecTBMax[kAttenuationWindow];
    // A value that is not a number, or beyond any attenuation, leaves the top alone.
    if (!(maximum > static_cast<float>(top)) || maximum > 1.0e6f) return;
    top = static_cast<std::int32_t>(std::trunc(maximum)) + 2;
    TBLinesWin.Draw_Spectrum_Value_Axis(kAttenuationWindow + 1, BRTChart.SpecTBMin[kAttenuationWindow], top);
    if (Form1) Form1->ATNYMax.SetText(Sprintf(" %d dB", top));
}

void BRT_Chart::rescale_spectrum(int w) {
    if (w == kAttenuationWindow) {
        ATNChart.rescale_spectrum();
        return;
    }
    if (w < 0 || w >= kBTWindows || !Form1) return;
    Fit_Window(*this, w);
    // Before the first sample there is nothing to draw on the new axes.
    if (SpecCount[static_cast<std::size_t>(w)] == 0 || Product.HistCount < 0) return;
    Draw_Window(*this, w, 0.0f);
}

void BRT_Chart::draw_spectra() {
    if (!Form1 || Product.HistCount < 0) return;
    // The lists belong to the channel set: a first sample before any restart builds them.
    if (!Lists_Built) brt_spectra::assign_spectrum_channels(*this);
    constexpr float kMargin = 0.1f;
    for (int w = 0; w < kBTWindows; ++w)
        if (SpecCount[static_cast<std::size_t>(w)] != 0) Draw_Window(*this, w, kMargin);
}
