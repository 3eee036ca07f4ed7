// The "Send Measurement Configuration" window.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

class TSendMDB : public plat::Form {
public:
    TSendMDB();

    plat::CheckBox AutoGo{this, "Auto Go"};
    plat::CheckBox AutoSend{this, "Auto Send"};
    plat::ListBox FreqList{this};  // channel frequencies of the connected receivers
};

extern TSendMDB* SendMDB;
