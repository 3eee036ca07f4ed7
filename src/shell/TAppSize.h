// The "Application Size" dialog: the main window's size, the screen's ("Automatic") or one of
// 21 fixed sizes, applied at once and kept in "MainFormSize.DAT" for the next start.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TAppSize : public plat::Form {
  public:
    TAppSize();

    struct SizeOption {
        const char* name;
        const char* caption;
        int width;  // 0: the screen's
        int height;
    };
    static constexpr int ModeCount = 22;
    // The options by mode number; the numbers are fixed (1600 x 900 came last).
    static const std::array<SizeOption, ModeCount> Sizes;

    void FormShow();
    void OKButClick();
    void QuitButClick() { Close(); }
    // Draws the captions of the fixed sizes equal to the screen size in red, the others plain.
    void Mark_Screen_Size(int screenWidth, int screenHeight);

    plat::GroupBox AppSize;
    // The radio buttons by mode (AppSizeAuto, AppSize1024x768, ...).
    std::array<std::unique_ptr<plat::RadioButton>, ModeCount> SizeButton;
    plat::Button OKBut;
    plat::Button QuitBut;
};

extern plat::Lazy_Form<TAppSize> AppSize;
