#include "link/windows/TConnStatus.h"

#include "shell/TForm1.h"

TConnStatus* ConnStatus = nullptr;

TConnStatus::TConnStatus() {
    SetCaption("Connecting Status");
    SetSystemMenu(false);
    SetClientSize(426, 404);
    GroupCOMs.SetBounds(8, 8, 410, 56);
    GroupMaster.SetBounds(8, 72, 410, 104);
    GroupSlave.SetBounds(8, 184, 410, 104);
    GroupAzimuth.SetBounds(8, 296, 410, 104);
    ScanCOMs.SetBounds(10, 22, 390, 24);
    plat::Label* labels[3][2] = {{&MasterActionLb, &MasterMessageLb},
                                 {&SlaveActionLb, &SlaveMessageLb},
                                 {&AzimuthActionLb, &AzimuthMessageLb}};
    plat::Panel* panels[3][2] = {
        {&MasterAction, &MasterMessage}, {&SlaveAction, &SlaveMessage}, {&AzimuthAction, &AzimuthMessage}};
    for (int g = 0; g < 3; ++g)
        for (int r = 0; r < 2; ++r) {
            labels[g][r]->SetBounds(10, 20 + 42 * r, 200, 16);
            panels[g][r]->SetBounds(10, 36 + 42 * r, 390, 22);
        }
    for (plat::Panel* p : {&ScanCOMs, &MasterAction, &MasterMessage, &SlaveAction, &SlaveMessage,
                           &AzimuthAction, &AzimuthMessage}) {
        p->SetColor(plat::colors::White);
        plat::Font f = p->GetFont();
        f.Color = plat::colors::Blue;
        p->SetFont(f);
        p->SetAlignment(plat::Alignment::Left);
        p->SetBevel(false);
    }
    OnShow = [this] { FormShow(); };
}

void TConnStatus::FormShow() {
    if (Form1)
        SetBounds(Form1->Left() + (Form1->Width() - Width()) / 2,
                  Form1->Top() + (Form1->Height() - Height()) / 2, Width(), Height());
    SetClientSize(426, 404);
    SetConstraints(Width(), Height(), Width(), Height());
}

void TConnStatus::Clear_Status() {
    for (plat::Panel* p : {&ScanCOMs, &MasterAction, &MasterMessage, &SlaveAction, &SlaveMessage,
                           &AzimuthAction, &AzimuthMessage})
        p->SetCaption("");
}
