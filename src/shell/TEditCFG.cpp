#include "shell/TEditCFG.h"

TEditCFG* EditCFG = nullptr;

TEditCFG::TEditCFG() {
    SetCaption("Edit CFG Settings Before Launch");
    SetClientSize(298, 224);
}
