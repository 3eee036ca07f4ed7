// The "Profile" window.
#pragma once

#include "platform/Form.h"

class TProfiles : public plat::Form {
  public:
    TProfiles();
};

extern TProfiles* Profiles;
