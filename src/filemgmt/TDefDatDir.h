// The "Directories and Data Formats" window.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

class TDefDatDir : public plat::Form {
  public:
    TDefDatDir();

    // "QL Period:": the quicklook period, the number of minutes first.
    plat::ComboBox QuicklookPer{this};
};

extern TDefDatDir* DefDatDir;
