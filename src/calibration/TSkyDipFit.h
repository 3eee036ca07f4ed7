// The "Sky Tipping Fit" window.
#pragma once

#include "platform/Form.h"

class TSkyDipFit : public plat::Form {
  public:
    TSkyDipFit();
};

extern TSkyDipFit* SkyDipFit;
