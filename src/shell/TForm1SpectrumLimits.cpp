// The limit edits of the attenuation spectrum window on the "Attenuation" page: the frequency ends
// in whole GHz and the top of the value axis in whole dB. An entry outside its rule is refused
// and the limit still in force shown again; the window is fitted and redrawn in every case.
#include "files/Configuration.h"
#include "live/BRTWindow.h"
#include "platform/Text1252.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"

namespace {

constexpr int kAttenuationWindow = 3;
constexpr std::int32_t kHighestFrequency = 200;  // GHz: an upper end must stay below it
constexpr std::int32_t kLowestValueMax = 2;      // dB: the smallest top of the value axis

std::int32_t Edit_Integer(const plat::Edit& edit) {
    return Leading_Integer(plat::Utf8ToCp1252(edit.Text()));
}

}  // namespace

void TForm1::ATNLowLimitExit() {
    const std::int32_t v = Edit_Integer(ATNLowLimit);
    std::int32_t& low = BRTWin.SpecFreqMin[kAttenuationWindow];
    if (v >= 1 && v < BRTWin.SpecFreqMax[kAttenuationWindow]) low = v;
    ATNLowLimit.SetText(Sprintf("%d GHz", low));
    BRTWin.rescale_spectrum(kAttenuationWindow);
}

void TForm1::ATNHighLimitExit() {
    const std::int32_t v = Edit_Integer(ATNHighLimit);
    std::int32_t& high = BRTWin.SpecFreqMax[kAttenuationWindow];
    if (v >= 1 && v > BRTWin.SpecFreqMin[kAttenuationWindow] && v < kHighestFrequency) high = v;
    ATNHighLimit.SetText(Sprintf("%d GHz", high));
    BRTWin.rescale_spectrum(kAttenuationWindow);
}

void TForm1::ATNYMaxExit() {
    const std::int32_t v = Edit_Integer(ATNYMax);
    std::int32_t& top = BRTWin.SpecTBMax[kAttenuationWindow];
    if (v >= kLowestValueMax) top = v;
    ATNYMax.SetText(Sprintf(" %d dB", top));
    BRTWin.rescale_spectrum(kAttenuationWindow);
}

// The list lies over the chart, which stays visible underneath (and keeps being drawn).
void TForm1::ATNPBDblClick() {
    RichATN.Show();
}

void TForm1::RichATNDblClick() {
    RichATN.Hide();
}
