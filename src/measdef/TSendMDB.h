// The "Send Measurement Configuration" window.
#pragma once

#include "platform/Form.h"

class TSendMDB : public plat::Form {
public:
    TSendMDB();
};

extern TSendMDB* SendMDB;
