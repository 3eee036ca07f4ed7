// A plain text window: the retrieval matrix viewer, also used to list the file-access log.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

class TMatrixFile : public plat::Form {
public:
    TMatrixFile();

    plat::Memo MatrixEditor;
    plat::Button Button1;
    plat::Button DelLogBut;

    void DelLogButClick();
    void FormClose();
};

extern TMatrixFile* MatrixFile;
