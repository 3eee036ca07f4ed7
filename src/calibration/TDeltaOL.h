// The "Delta BTs for O2-Line" window: one brightness-temperature offset in kelvin for each of
// the seven oxygen-line channels, which the oxygen-line viewer adds to a clicked sample before
// its temperature retrieval while this window is open. The offsets live in memory only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TDeltaOL : public plat::Form {
  public:
    TDeltaOL();

    // Takes the value of edit i (0..6): its leading number, shown again as " %4.1f K".
    void Take_Offset(int i);
    void FormShow();
    void FormClose();

    std::array<float, 7> Delta_TB{};
    plat::Edit CH1{this, " 0.0 K"}, CH2{this, " 0.0 K"}, CH3{this, " 0.0 K"}, CH4{this, " 0.0 K"},
        CH5{this, " 0.0 K"}, CH6{this, " 0.0 K"}, CH7{this, " 0.0 K"};
    plat::Label Label1{this, "Channel 1:"}, Label2{this, "Channel 2:"}, Label3{this, "Channel 3:"},
        Label4{this, "Channel 4:"}, Label5{this, "Channel 5:"}, Label6{this, "Channel 6:"},
        Label7{this, "Channel 7:"};
    std::array<plat::Edit*, 7> Edits() { return {&CH1, &CH2, &CH3, &CH4, &CH5, &CH6, &CH7}; }
};

extern plat::Lazy_Form<TDeltaOL> DeltaOL;
