// The non-modal notice box that carries every ordinary message.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"

class TOKMess : public plat::Form {
  public:
    TOKMess();

    // Shows a message text ("first line|second line|caption") without waiting.
    void PMess(const std::string& text);

    plat::Label Label1;
    plat::Label Label2;
    plat::Button Button1;
    std::int32_t ShownOnce = 0;
    // Set by a caller that places the box itself.
    std::uint8_t NoCentre = 0;
    // Set by a window whose boxes stand over it rather than over the main window (null: the
    // main window).
    const plat::Form* Centre_Over = nullptr;

  private:
    void Button1Click();
};

extern TOKMess* OKMess;

// Shared by the message boxes: stays on top, no system menu, closed only by its buttons.
void Style_Message_Box(plat::Form& form);
// The font of the message boxes' text lines.
plat::Font Message_Font(int pixelHeight);
