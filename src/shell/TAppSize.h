// The "Application Size" dialog: the main window's size, the screen's ("Automatic") or one of
// 21 fixed sizes, applied at once and kept in "MainFormSize.DAT" for the next start.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

    // The record of "MainFormSize.DAT": size mode, width and height (little-endian int32 each).
    struct Kept_Size {
        std::int32_t Mode = 0, Width = 0, Height = 0;
    };
    // The sizes the main window is laid out to. Every panel and hidden chart image takes memory
    // by the window's area: the largest side covers the desktop screens there are (8K is
    // 7680 x 4320); below the smallest the panels have no room.
    static constexpr int Smallest_Width = 640, Smallest_Height = 480, Largest_Side = 8192;
    // The size the bytes of a size file keep: a whole record of a mode of the list and a size
    // within the bounds above; nothing otherwise.
    static std::optional<Kept_Size> Kept_Size_Of(std::string_view bytes);
    // The size the main window starts with: the size file's, else mode 0 with the screen's. A
    // missing file is not reported; one that is cut short or keeps a size outside the bounds
    // is logged under context and not taken.
    static Kept_Size Start_Size(const std::string& path, const char* context, int screenWidth,
                                int screenHeight);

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
