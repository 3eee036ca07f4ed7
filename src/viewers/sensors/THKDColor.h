// The "HKD Color Legend" window: what each colour of the housekeeping quality and status strips
// means. A fixed window with no data of its own, opened by the "Color Legend" buttons of the
// housekeeping viewer, the slave's housekeeping window and the main window's housekeeping page.
#pragma once

#include <memory>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class THKDColor : public plat::Form {
  public:
    THKDColor();

    plat::GroupBox QualityGB;
    plat::GroupBox StatusGB;
    plat::Button Button1;
    // The sub-groups of the status flags, and every entry's colour panel and label, in the
    // order of the legend.
    std::vector<std::unique_ptr<plat::GroupBox>> Groups;
    std::vector<std::unique_ptr<plat::Panel>> Swatches;
    std::vector<std::unique_ptr<plat::Label>> Labels;

  private:
    void FormShow();
    void Button1Click();
};

extern plat::Lazy_Form<THKDColor> HKDColor;
