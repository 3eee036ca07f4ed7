// The "Monitored Housekeeping Data" window.
#pragma once

#include "platform/Form.h"

class THKDetails : public plat::Form {
public:
    THKDetails();
};

extern THKDetails* HKDetails;
