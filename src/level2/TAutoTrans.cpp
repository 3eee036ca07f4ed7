#include "level2/TAutoTrans.h"

TAutoTrans::TAutoTrans(bool createSuspended) {
    SetName("Auto_TransToAD_Thread");
    if (!createSuspended) Start();
}

// The walk through the input directories arrives with the level-2 processing; a run loads its
// retrievals over the built-in Tmr table, so that a chosen Tmr file replaces the default.
void TAutoTrans::Execute() {
    Set_Default_Tmr();
    Load_Retrievals();
}
