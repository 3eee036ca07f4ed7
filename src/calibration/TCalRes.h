// The "Calibration Results" window: the absolute calibrations of the two receivers of one
// radiometer side by side, a first group ("Previous Calibration", or whatever its user captions it)
// and a second group ("New Calibration") that its users hide when they show one calibration only.
// The window only sizes and places itself; its users write the texts and lists.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TCalRes : public plat::Form {
  public:
    TCalRes();

    // Runs whenever the window becomes visible: fixes its size to the groups shown and centres it
    // over the main window.
    void FormShow();

    // Outer heights the users set before showing the window (one group, or both).
    static constexpr int OneGroupHeight = 356;
    static constexpr int BothGroupsHeight = 672;
    // Sets the outer height and fixes it (minimum = maximum), as the users do before showing.
    void Set_Fixed_Height(int height);

    // The controls of one receiver column of a group.
    struct Column {
        plat::Label *CalType, *DateTime, *EnvTemp, *Press, *HCTemp;
        plat::ListBox *GainLB, *TsysLB, *NDLB, *AlLB;
    };
    // newGroup: the "New Calibration" group; receiver 0 or 1.
    Column Receiver(bool newGroup, int receiver);

    plat::GroupBox PrevCal{this, "Previous Calibration"};
    plat::GroupBox NewCal{this, "New Calibration"};

    // ---- First group: column headings, row captions, value labels and lists
    plat::Label Label20{&PrevCal, "Receiver 1:"}, Label21{&PrevCal, "Receiver 2:"};
    plat::Label Label5{&PrevCal, "Calibration Type:"}, Label1{&PrevCal, "Calibration Type:"};
    plat::Label Label6{&PrevCal, "Date/Time:"}, Label2{&PrevCal, "Date/Time:"};
    plat::Label Label13{&PrevCal, "Env. Temp.:"}, Label14{&PrevCal, "Env. Temp.:"};
    plat::Label Label18{&PrevCal, "Atm. Press.:"}, Label19{&PrevCal, "Atm. Press.:"};
    plat::Label Label15{&PrevCal, "Hot/Cold Temp.:"}, Label16{&PrevCal, "Hot/Cold Temp.:"};
    plat::Label Label3{&PrevCal, "Gain:"}, Label4{&PrevCal, "System Noise:"};
    plat::Label Label7{&PrevCal, "Noise Diode:"}, Label8{&PrevCal, "Alpha:"};
    plat::Label Rec1CalType{&PrevCal, "Data"}, Rec2CalType{&PrevCal, "Data"};
    plat::Label Rec1DateTime{&PrevCal, "Data"}, Rec2DateTime{&PrevCal, "Data"};
    plat::Label Rec1EnvTemp{&PrevCal, "Data"}, Rec2EnvTemp{&PrevCal, "Data"};
    plat::Label Rec1Press{&PrevCal, "Data"}, Rec2Press{&PrevCal, "Data"};
    plat::Label Rec1HCTemp{&PrevCal, "Data"}, Rec2HCTemp{&PrevCal, "Data"};
    plat::ListBox Rec1GainLB{&PrevCal}, Rec2GainLB{&PrevCal};
    plat::ListBox Rec1TsysLB{&PrevCal}, Rec2TsysLB{&PrevCal};
    plat::ListBox Rec1NDLB{&PrevCal}, Rec2NDLB{&PrevCal};
    plat::ListBox Rec1AlLB{&PrevCal}, Rec2AlLB{&PrevCal};

    // ---- Second group, the same set
    plat::Label Label36{&NewCal, "Receiver 1:"}, Label51{&NewCal, "Receiver 2:"};
    plat::Label Label22{&NewCal, "Calibration Type:"}, Label37{&NewCal, "Calibration Type:"};
    plat::Label Label29{&NewCal, "Date/Time:"}, Label44{&NewCal, "Date/Time:"};
    plat::Label Label34{&NewCal, "Env. Temp.:"}, Label49{&NewCal, "Env. Temp.:"};
    plat::Label Label28{&NewCal, "Atm. Press.:"}, Label43{&NewCal, "Atm. Press.:"};
    plat::Label Label24{&NewCal, "Hot/Cold Temp.:"}, Label38{&NewCal, "Hot/Cold Temp.:"};
    plat::Label Label26{&NewCal, "Gain:"}, Label27{&NewCal, "System Noise:"};
    plat::Label Label32{&NewCal, "Noise Diode:"}, Label33{&NewCal, "Alpha:"};
    plat::Label NRec1CalType{&NewCal, "Data"}, NRec2CalType{&NewCal, "Data"};
    plat::Label NRec1DateTime{&NewCal, "Data"}, NRec2DateTime{&NewCal, "Data"};
    plat::Label NRec1EnvTemp{&NewCal, "Data"}, NRec2EnvTemp{&NewCal, "Data"};
    plat::Label NRec1Press{&NewCal, "Data"}, NRec2Press{&NewCal, "Data"};
    plat::Label NRec1HCTemp{&NewCal, "Data"}, NRec2HCTemp{&NewCal, "Data"};
    plat::ListBox NRec1GainLB{&NewCal}, NRec2GainLB{&NewCal};
    plat::ListBox NRec1TsysLB{&NewCal}, NRec2TsysLB{&NewCal};
    plat::ListBox NRec1NDLB{&NewCal}, NRec2NDLB{&NewCal};
    plat::ListBox NRec1AlLB{&NewCal}, NRec2AlLB{&NewCal};

  private:
    // Row captions of one group in row order (receiver 1, receiver 2), and its list captions.
    struct GroupCaptions {
        plat::Label* heading[2];
        plat::Label* rows[5][2];
        plat::Label* lists[4];
    };
    void Place_Group(const GroupCaptions& captions, bool newGroup);
};

extern plat::Lazy_Form<TCalRes> CalRes;
