// The "Satellite Tracking Details" window.
#pragma once

#include "platform/Form.h"

class TSatTrekDetails : public plat::Form {
public:
    TSatTrekDetails();
};

extern TSatTrekDetails* SatTrekDetails;
