// The limit edits of the spectrum windows: the frequency ends of the three brightness-temperature
// windows on the "BTs" page and of the attenuation window on the "Attenuation" page in whole GHz,
// and the top of the attenuation window's value axis in whole dB. An entry outside its rule is refused
// and the limit still in force shown again; the window is fitted and redrawn in every case.
#include "base/TextFormat.h"
#include "commands/PanelCommands.h"
#include "files/Configuration.h"
#include "live/radiometric/BRTChart.h"
#include "platform/Text1252.h"
#include "shell/TForm1.h"

namespace {

constexpr int kAttenuationWindow = 3;
constexpr std::int32_t kHighestFrequency = 200;  // GHz: an upper end must stay below it
constexpr std::int32_t kLowestValueMax = 2;      // dB: the smallest top of the value axis

std::int32_t Edit_Integer(const plat::Edit& edit) {
    return Leading_Integer(plat::Utf8ToCp1252(edit.Text()));
}

}  // namespace

void panel_commands::Spectrum_Limit_Exit(plat::Edit& edit, int w, bool upper) {
    if (w < 0 || w > kAttenuationWindow) return;
    const auto wi = static_cast<std::size_t>(w);
    const std::int32_t v = Edit_Integer(edit);
    std::int32_t& low = BRTChart.SpecFreqMin[wi];
    std::int32_t& high = BRTChart.SpecFreqMax[wi];
    if (!upper && v >= 1 && v < high) low = v;
    if (upper && v >= 1 && v > low && v < kHighestFrequency) high = v;
    edit.SetText(Sprintf("%d GHz", upper ? high : low));
    BRTChart.rescale_spectrum(w);
}

// Enter applies the edit at once; the key stays with the edit, so leaving it later applies the
// same value again.
void panel_commands::Spectrum_Limit_KeyPress(plat::Edit& edit, int w, bool upper, char key) {
    constexpr char kEnter = 13;
    if (key == kEnter) Spectrum_Limit_Exit(edit, w, upper);
}

void TForm1::ATNLowLimitExit() {
    panel_commands::Spectrum_Limit_Exit(ATNLowLimit, kAttenuationWindow, false);
}

void TForm1::ATNHighLimitExit() {
    panel_commands::Spectrum_Limit_Exit(ATNHighLimit, kAttenuationWindow, true);
}

void TForm1::ATNYMaxExit() {
    const std::int32_t v = Edit_Integer(ATNYMax);
    std::int32_t& top = BRTChart.SpecTBMax[kAttenuationWindow];
    if (v >= kLowestValueMax) top = v;
    ATNYMax.SetText(Sprintf(" %d dB", top));
    BRTChart.rescale_spectrum(kAttenuationWindow);
}

// The list lies over the chart, which stays visible underneath (and keeps being drawn).
void TForm1::ATNPBDblClick() {
    RichATN.Show();
}

void TForm1::RichATNDblClick() {
    RichATN.Hide();
}
