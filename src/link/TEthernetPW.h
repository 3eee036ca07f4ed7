// The "Ethernet Passwords" window.
#pragma once

#include "platform/Form.h"

class TEthernetPW : public plat::Form {
public:
    TEthernetPW();
};

extern TEthernetPW* EthernetPW;
