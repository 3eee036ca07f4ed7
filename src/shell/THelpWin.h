// The "Help" window: one rich-text help page at a time.
#pragma once

#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class THelpWin : public plat::Form {
  public:
    THelpWin();

    // The title a help button gives: a menu's text may serve as one, and a title would show its
    // accelerator mark as no menu does, so the mark is left out.
    void SetCaption(const std::string& caption) override;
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
