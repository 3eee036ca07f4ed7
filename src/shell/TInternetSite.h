// The "Internet Site" window.
#pragma once

#include "platform/Form.h"

class TInternetSite : public plat::Form {
public:
    TInternetSite();
};

extern TInternetSite* InternetSite;
