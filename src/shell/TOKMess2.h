// The second non-modal notice box, of fixed size (used by the configuration file check).
#pragma once

#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TOKMess2 : public plat::Form {
  public:
    TOKMess2();

    void PMess2(const std::string& text);

    plat::Label Label1;
    plat::Label Label2;
    plat::Button Button1;
    std::int32_t ShownOnce = 0;

  private:
    void FormShow();
};

extern plat::Lazy_Form<TOKMess2> OKMess2;
