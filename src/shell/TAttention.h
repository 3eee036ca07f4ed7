// A non-modal notice with an optional abort button, for long actions the user may stop.
#pragma once

#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"

class TAttention : public plat::Form {
  public:
    TAttention();

    // Shows two plain lines without waiting.
    void show_Attention(const std::string& firstLine, const std::string& secondLine);

    plat::Label FirstLine;
    plat::Label SecondLine;
    plat::Image Image1;
    plat::Button CloseBut;
    plat::Button BreakBut;

    void BreakButClick();
    void CloseButClick();
};

extern TAttention* Attention;
