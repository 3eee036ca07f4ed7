// The "Quicklooks Diagram List" window.
#pragma once

#include "platform/Form.h"

class TQLDiagramList : public plat::Form {
public:
    TQLDiagramList();
};

extern TQLDiagramList* QLDiagramList;
