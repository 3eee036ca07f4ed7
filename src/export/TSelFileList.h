// The "Select File List" window.
#pragma once

#include "platform/Form.h"

class TSelFileList : public plat::Form {
  public:
    TSelFileList();
    // The conversion the main window asked for (1 = asked); the window and its worker clear the
    // flag when the list has been converted.
    std::uint8_t ConvASCIIRequest = 0;
    std::uint8_t ConvNetCDFRequest = 0;
    std::uint8_t ConvBUFRRequest = 0;
    std::uint8_t ConvBRTRequest = 0;
};

extern TSelFileList* SelFileList;
