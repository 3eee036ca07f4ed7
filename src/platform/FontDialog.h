// The modal dialog that asks for a font.
#pragma once

#include <memory>

#include "platform/Font.h"

namespace plat {

class FontDialog {
  public:
    FontDialog();
    ~FontDialog();
    FontDialog(const FontDialog&) = delete;
    FontDialog& operator=(const FontDialog&) = delete;

    plat::Font Font;  // proposed before, chosen after Execute
    // Shows the dialog and waits; true when a font was confirmed (then in Font).
    bool Execute();
    // Answers as the user does: a font, or null for cancel; given while no dialog is open it is
    // taken by the next Execute, which then shows nothing (scripted use).
    void Answer(const plat::Font* chosen);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
