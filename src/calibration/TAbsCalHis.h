// The "Absolute Calibration History" window: opens a calibration history file, lists its
// entries, shows one in the calibration results window, truncates the file after a chosen
// entry, and builds a new calibration from receiver 1 of one entry and receiver 2 of another,
// appended to the history and written as an absolute calibration file. It also asks the
// connected radiometer for the calibration it currently uses.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/OpenDialog.h"

class TAbsCalHis : public plat::Form {
  public:
    TAbsCalHis();

    void FormShow();
    void Button1Click();
    void CalibListLBDblClick();
    // Entry-number edits (receiver 1 or 2), on leaving them and on Enter.
    void Take_Entry_Number(int receiver);
    void GenerateButClick();
    void DeleteEntryClick();
    void ShowCurrCalButClick();
    void MSButClick();
    void BitBtn7Click();
    // Lists the file's entries: all up to the end of the file, or the N of its header.
    void List_Entries(bool toTheEnd);

    std::string HisFileName, ClbFileName;
    std::int32_t HisFileCode = 0, HisEntryCount = 0, Rec1EntryNo = 0, Rec2EntryNo = 0, HisSlot = 0;

    plat::Label Label3{this, "Calibration List:"};
    plat::ListBox CalibListLB{this};
    plat::Label Label4{this, "ID:"}, HisRadID{this, ""};
    plat::Button Button1{this, "&Load History File"}, Button2{this, "&Close"};
    plat::Button DeleteEntry{this, "&Delete Last Entries"};
    // No "Parameter Time Series" button: the window has no such display, and the button it once
    // was only truncated the history behind a harmless label.
    plat::Button ShowCurrCalBut{this, "Show Current Calibration"};
    plat::Button MSBut{this, "Slave"};
    plat::Button BitBtn7{this, "?"};
    plat::GroupBox GroupBox1{this, "Create Calibration File"};
    plat::Label Label5{&GroupBox1, "Receiver 1 #"}, Label6{&GroupBox1, "Receiver 2 #"};
    plat::Edit Rec1No{&GroupBox1}, Rec2No{&GroupBox1};
    plat::Button GenerateBut{&GroupBox1, "&Generate"};
    plat::OpenDialog OpenDialog1;
};

extern plat::Lazy_Form<TAbsCalHis> AbsCalHis;
