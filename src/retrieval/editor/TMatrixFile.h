// The program's general text viewer ("Matrix File"): a caller clears it, appends its lines, sets
// the caption and shows it. Only the view of the file-access error log shows the button that
// deletes that log.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

class TMatrixFile : public plat::Form {
  public:
    TMatrixFile();

    plat::Memo MatrixEditor;
    plat::Button Button1;
    plat::Button DelLogBut;

    void Button1Click() { Close(); }
    void FormShow();
    void DelLogButClick();
    void FormClose();

  private:
    void Place_Controls();
};

extern TMatrixFile* MatrixFile;
