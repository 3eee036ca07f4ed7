// The "Radiometer Communication Error" window.
#pragma once

#include "platform/Form.h"

class TCommunicationError : public plat::Form {
public:
    TCommunicationError();
};

extern TCommunicationError* CommunicationError;
