// A progress bar with an optional break button, driven entirely by its caller.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TProgressView : public plat::Form {
  public:
    TProgressView();

    plat::Label ProgLabel;
    plat::ProgressBar Bar;
    plat::Button BreakBut;

    void BreakButClick();

  private:
    void FormShow();
};

extern plat::Lazy_Form<TProgressView> ProgressView;
