// The "Freq. Shifts (O2 Line)" window: edits, loads and stores a filter adjustment file (".ADJ",
// file code 54869499 and the shifts of the seven oxygen-line channels in GHz). A file editor
// only: the values are neither kept in the configuration nor sent from here.
#pragma once

#include <array>
#include <string>

#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/OpenDialog.h"

class TFrequencyShift : public plat::Form {
  public:
    TFrequencyShift();

    static bool test_for_ADJ_file(const std::string& fileName);
    void LoadFileExecute();
    void StoreFileExecute();
    // Takes the value of edit i (0..6).
    void Take_Shift(int i);
    void FormShow();

    std::array<float, 7> ShiftGHz{};
    std::string ShiftFileName;

    plat::Edit Edit1{this}, Edit2{this}, Edit3{this}, Edit4{this}, Edit5{this}, Edit6{this}, Edit7{this};
    plat::Label Label1{this, "Channel 1:"}, Label2{this, "Channel 2:"}, Label3{this, "Channel 3:"},
        Label4{this, "Channel 4:"}, Label5{this, "Channel 5:"}, Label6{this, "Channel 6:"},
        Label7{this, "Channel 7:"};
    plat::Button Button1{this, "&Load Shift File"}, Button2{this, "&Store Shift File"},
        Button3{this, "&Close"};
    plat::OpenDialog OpenDialog1;
    plat::SaveDialog SaveDialog1;
    plat::Action LoadFile, StoreFile;
    std::array<plat::Edit*, 7> Edits() { return {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7}; }
};

extern plat::Lazy_Form<TFrequencyShift> FrequencyShift;
