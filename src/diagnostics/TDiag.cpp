#include "diagnostics/TDiag.h"

#include <string>

#include "link/Radiometer.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"

TDiag* Diag = nullptr;

namespace {

// The items of the 22 settings of the radiometer configuration block, in block order.
const std::vector<std::vector<std::string>>& Setting_Items() {
    static const std::vector<std::vector<std::string>> items = {
        {" NOT INSTALLED", " INSTALLED"},
        {" READ BY SHUTTER CONTROLLER", " DIRECT READING (ANALOG)", " DIRECT READING (DIGITAL)",
         " VAISALA SENSOR"},
        {" CAPACITIVE SENSOR", " INTEGRATED SENSOR"},
        {" OFF", " ON"},
        {" OFF", " ON"},
        {" NOT INSTALLED", " INSTALLED"},
        {" NOT INSTALLED", " INSTALLED"},
        {" ONE SENSOR", " TWO SENSORS"},
        {" NOT INSTALLED", " INSTALLED (Version 1.0)", " INSTALLED (Version 2.0)"},
        {" Old Version (12 V)", " New Version (NL-222MP)", " New Version (NL-422MP)"},
        {" NO", " YES"},
        {" 10", " 20", " 30", " 40", " 50", " 60", " 70", " 80", " 90"},
        {" NO", " YES"},
        {" NO", " YES"},
        {" AQUISITION BOARD", " CHANNEL READOUT "},
        {" AQUISITION BOARD", " CHANNEL READOUT "},
        {" NO", " YES"},
        {" 10", " 20", " 30", " 40"},
        {" 1", " 2", " 3", " 4", " 5"},
        {" AUTO DETECT", " ENFORCE 6 WIRE", " ENFORCE 2 WIRE"},
        {" ARCOM ELAN 104", " TRI-M VDX104+1E"},
        {" 0.6 Degree", " 0.15 Degree"},
    };
    return items;
}

const char* const kSensorPanels[9][3] = {
    {"R1TV", "R1TRes", "CBRec1T"}, {"R2TV", "R2TRes", "CBRec2T"}, {"A1TV", "A1TRes", "CBAT1"},
    {"A2TV", "A2TRes", "CBAT2"},   {"EnTV", "EnTRes", "CBEnvT"},  {"PV", "PRes", "CBP"},
    {"HuV", "HuRes", "CBH"},       {"IR1V", "IR1Res", "CBIRR1"},  {"IR2V", "IR2Res", "CBIRR2"},
};

}  // namespace

TDiag::TDiag() {
    SetCaption("Diagnostics and Manual Control");
    SetClientSize(1010, 695);
    plat::Edit* shifts[2][7] = {{&F1, &F2, &F3, &F4, &F5, &F6, &F7},
                                {&F1_S, &F2_S, &F3_S, &F4_S, &F5_S, &F6_S, &F7_S}};
    for (int ms = 0; ms < 2; ++ms) {
        const std::string suffix = ms == 0 ? "" : "_S";
        for (int b = 0; b < 22; ++b) {
            auto box = std::make_unique<plat::ComboBox>(this);
            box->SetItems(Setting_Items()[static_cast<std::size_t>(b)]);
            box->SetBounds(10 + 500 * ms, 10 + 24 * b, 220, 22);
            SystemSettings[ms][b] = box.get();
            owned_.push_back(std::move(box));
        }
        for (int i = 0; i < 7; ++i) {
            Shift_Fields[ms][i] = shifts[ms][i];
            shifts[ms][i]->SetBounds(240 + 500 * ms, 10 + 24 * i, 100, 22);
        }
        for (int k = 0; k < 9; ++k) {
            auto volt = std::make_unique<plat::Panel>(this);
            auto result = std::make_unique<plat::Panel>(this);
            auto use = std::make_unique<plat::CheckBox>(this, "");
            volt->SetName(kSensorPanels[k][0] + suffix);
            result->SetName(kSensorPanels[k][1] + suffix);
            use->SetName(kSensorPanels[k][2] + suffix);
            volt->SetBounds(240 + 500 * ms, 200 + 22 * k, 80, 20);
            result->SetBounds(330 + 500 * ms, 200 + 22 * k, 80, 20);
            use->SetBounds(420 + 500 * ms, 200 + 22 * k, 20, 20);
            Voltage_Panels[ms][k] = volt.get();
            Result_Panels[ms][k] = result.get();
            Use_Boxes[ms][k] = use.get();
            owned_.push_back(std::move(volt));
            owned_.push_back(std::move(result));
            owned_.push_back(std::move(use));
        }
    }
    ElResLb_M.SetBounds(240, 180, 200, 18);
    ElResLb_S.SetBounds(740, 180, 200, 18);
    MSBut.Hide();
    SlaveStatus.Hide();
    Build_Command_Controls();
}

void TDiag::Switch_To(int slot) {
    Selected_Radiometer = slot;
}

void TDiag::Take_Acquired(int handler) {
    if (RAD.HK_Value < 0.02f) {
        if (OKMess && Form1) OKMess->PMess(Form1->TextTable[484]);
        return;
    }
    Acquired[Selected_Radiometer & 1][handler] = RAD.HK_Value;
}

void TDiag::take_acquired_P1() {
    Take_Acquired(0);
}
void TDiag::take_acquired_P2() {
    Take_Acquired(1);
}
void TDiag::take_acquired_T1() {
    Take_Acquired(2);
}
void TDiag::take_acquired_T2() {
    Take_Acquired(3);
}
void TDiag::take_acquired_T3() {
    Take_Acquired(4);
}
void TDiag::take_acquired_T4() {
    Take_Acquired(5);
}
void TDiag::take_acquired_T5() {
    Take_Acquired(6);
}
void TDiag::take_acquired_T6() {
    Take_Acquired(7);
}
void TDiag::take_acquired_T7() {
    Take_Acquired(8);
}
void TDiag::take_acquired_T8() {
    Take_Acquired(9);
}
void TDiag::take_acquired_T9() {
    Take_Acquired(10);
}
void TDiag::take_acquired_T10() {
    Take_Acquired(11);
}
void TDiag::take_acquired_H1() {
    Take_Acquired(12);
}
void TDiag::take_acquired_H2() {
    Take_Acquired(13);
}
void TDiag::take_acquired_Y1() {
    Take_Acquired(14);
}
void TDiag::take_acquired_IRT2() {
    Take_Acquired(15);
}
