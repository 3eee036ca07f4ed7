#include "filemgmt/TRS.h"

#include <algorithm>

#include "viewers/THPCDisp.h"
#include "viewers/THPCSingle1.h"
#include "viewers/TTPCSingle1.h"
#include "viewers/TTempProf.h"
#include "viewers/TTempProfB.h"

TRS* RS = nullptr;

TRS::TRS() {
    SetCaption("Radiosonde File Format");
    SetClientSize(414, 208);
}

void TRS::Hand_Over_Import(std::int32_t levels) {
    levels = std::clamp(levels, 0, RS_Profile::Max_Levels);
    if (TargetViewer == 1 && TempProf) TempProf->RSLevelCount = levels, TempProf->RSShown = 1;
    if (TargetViewer == 2 && TempProfB) TempProfB->RSLevelCount = levels, TempProfB->RSShown = 1;
    if (TargetViewer == 3 && HPCDisp) HPCDisp->RSLevelCount = levels, HPCDisp->ShowRSData = 1;
    if (TPCSingle1) TPCSingle1->RS_Loaded = 1;
    if (HPCSingle1) HPCSingle1->RS_Loaded = 1;
}
