#include "shell/TEditCFG.h"

TEditCFG* EditCFG = nullptr;

TEditCFG::TEditCFG() {
    SetCaption("Edit CFG Settings Before Launch");
    SetClientSize(298, 224);
    ScanForCOM.SetBounds(16, 16, 200, 20);
    ScanForCOM.SetChecked(true);
}
