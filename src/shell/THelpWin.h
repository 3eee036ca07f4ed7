// The "Help" window: one rich-text help page at a time.
#pragma once

#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class THelpWin : public plat::Form {
  public:
    THelpWin();

    void FormShow();
    void Button1Click() { Close(); }
    // Puts a rich-text file into the editor; false (text unchanged) when it cannot be read.
    bool Load_File(const std::string& path);

    plat::Memo Editor;
    plat::Button Button1;

  private:
    void Place_Controls();
};

extern plat::Lazy_Form<THelpWin> HelpWin;
