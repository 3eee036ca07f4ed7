#include "measdef/TSendMDB.h"

TSendMDB* SendMDB = nullptr;

TSendMDB::TSendMDB() {
    SetCaption("Send Measurement Configuration");
    SetClientSize(571, 422);
    AutoGo.SetChecked(true);
    AutoSend.SetChecked(true);
}
