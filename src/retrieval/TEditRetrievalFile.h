// The "Retrieval Definition" window.
#pragma once

#include "platform/Form.h"

class TEditRetrievalFile : public plat::Form {
public:
    TEditRetrievalFile();
};

extern TEditRetrievalFile* EditRetrievalFile;
