/*
 * Takes a snapshot of one slot's diagnostics controls, any slot but 0 counting as 1; without the
 * window only Present changes, so the other fields keep their earlier contents.
 */
#include "diagnostics/DiagParameters.h"

#include "diagnostics/TDiag.h"
#include "link/Radiometer.h"

void Fill_Diag_Parameters(int slot) {
    Diag_Parameters& set = RAD.Diag_Params[slot == 0 ? 0 : 1];
    set.Present = Diag != nullptr;
    if (!Diag) return;
    const int ms = slot == 0 ? 0 : 1;
    set.Customer_Code = (ms == 0 ? Diag->CustomCode : Diag->CustomCode_S).Text();
    for (int i = 0; i < 7; ++i)
        set.Shift_Texts[static_cast<std::size_t>(i)] = Diag->Shift_Fields[ms][i]->Text();
    for (int b = 0; b < 22; ++b)
        set.System_Settings[static_cast<std::size_t>(b)] = Diag->SystemSettings[ms][b]->ItemIndex();
}
