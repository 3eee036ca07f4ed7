/*
 * Supplies the shared scalar display with what is particular to liquid water path, and switches
 * the level-2 offset by double click. The constant kind and the data window go to the base class
 * through the constructor. The offset's flag and value are shared with the level-2 thread, so both
 * are reached through atomic references.
 */
#include "live/products/LWPChart.h"

#include <atomic>
#include <cstdint>

#include "base/TextFormat.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "platform/Controls.h"
#include "products/retrieved/LWPWindow.h"
#include "shell/TForm1.h"

namespace {

// The result points into the form's own members, so it must not outlive the form.
Scalar_Controls LWP_Controls(TForm1& f) {
    Scalar_Controls k;
    k.Main = {&f.LWPGB, &f.LWPPB, &f.LWPHidden, &f.LWPRFPB, &f.LWPRFHidden, &f.TSLWPNorm};
    k.Span = &f.LWPCB;
    k.Time = &f.LWP_Time;
    k.Date = &f.LWPDate;
    k.Samp = &f.LWPSamp;
    k.Value = &f.LWP_LWP;
    k.Ret = &f.LWPRet;
    k.Elev = &f.LWPElev;
    k.Azi = &f.LWPAzi;
    k.Qual = &f.LWPQual;
    k.Reas = &f.LWPReas;
    k.Offset = &f.LWPOffs;
    k.Monitor = {&f.LWPTSGB, &f.LWPMonPB, &f.LWPMonHidden, &f.LWPMonRFPB, &f.LWPMonRFHidden, &f.LWP24Norm};
    k.Actual = &f.ActLWP;
    k.Cursor24 = &f.LWPCursor;
    k.Cursor24b = &f.LWPCursor2;
    return k;
}

// Member pointer and function stand in for real controls, so this can be constant before a form
// exists.
constexpr Scalar_Display_Kind LWP_Display_Kind{plat::colors::Green,
                                               "LWP [g/m^2]",
                                               "LWP",
                                               10,
                                               674,
                                               290,
                                               "%6.1f g/m^2",
                                               -500.0f,
                                               3000.0f,
                                               20.0f,
                                               1,
                                               2,
                                               &TForm1::LWPDisplayHours,
                                               LWP_Controls};

}  // namespace

LWP_Chart LWPChart;

LWP_Chart::LWP_Chart() : Scalar_Display(LWPWin, LWP_Display_Kind) {
    // The base is already constructed here, so these limits replace its own: both charts start at
    // -10 to 100.
    ValueMin = ValueMin24 = FixedMin = -10;
    ValueMax = ValueMax24 = FixedMax = 100;
}

// The number appears in either state; only the colour tells whether the offset is on.
void Show_LWP_Offset(plat::Panel& panel, TLevel2Process& level2) {
    const bool on = std::atomic_ref<std::uint8_t>(level2.LWPOffsetOn).load() != 0;
    panel.SetCaption(Sprintf("%5.2f", std::atomic_ref<float>(level2.LWP_Offset).load()));
    plat::Font f = panel.GetFont();
    f.Color = on ? plat::colors::Blue : plat::colors::Gray;
    panel.SetFont(f);
}

void TForm1::LWPOffsDblClick() {
    TLevel2Process* level2 = RAD.Level2Proc[0];
    if (!level2) return;
    std::atomic_ref<std::uint8_t> on(level2->LWPOffsetOn);
    // Zero turns to 1, and a nonzero flag to 0.
    const bool now_on = on.load() == 0;
    on.store(now_on ? 1 : 0);
    // Off, the level-2 thread subtracts nothing; on again, it learns the offset anew.
    if (!now_on) std::atomic_ref<float>(level2->LWP_Offset).store(0.0f);
    // Reads the stored values back, so switching off normally shows 0.00 in gray.
    Show_LWP_Offset(LWPOffs, *level2);
}
