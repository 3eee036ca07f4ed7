// The modal yes/no question used for every confirmation.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TYesNoDialog : public plat::Form {
  public:
    TYesNoDialog();

    // Asks the question ("first line|second line|caption") and waits: true for Yes.
    bool decide(const std::string& text);

    plat::Label FirstLine;
    plat::Label SecondLine;
    plat::Image Attention;
    plat::Button Yes;
    plat::Button No;
    std::int32_t Answer = 0;
    std::uint8_t NoCentre = 0;
    // Set by a window whose questions stand over it rather than over the main window.
    const plat::Form* Centre_Over = nullptr;

  private:
    void YesClick();
    void NoClick();
};

extern plat::Lazy_Form<TYesNoDialog> YesNoDialog;

// Draws the exclamation sign of the attention pictures (32 x 32).
void Draw_Attention_Sign(plat::Image& image);
