#include "diagnostics/TDiag.h"

TDiag* Diag = nullptr;

TDiag::TDiag() {
    SetCaption("Diagnostics and Manual Control");
    SetClientSize(1010, 695);
}
