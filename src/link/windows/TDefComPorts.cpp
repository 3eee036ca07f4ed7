#include "link/windows/TDefComPorts.h"

#include <cctype>
#include <functional>
#include <vector>

#include "base/LayoutWords.h"
#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "link/Radiometer.h"
#include "link/windows/TEthernetPW.h"
#include "link/windows/TPassword.h"
#include "shell/MessageText.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"

namespace mt = message_text;

TDefComPorts* DefComPorts = nullptr;

namespace {

constexpr int kClientWidth = 565, kClientHeight = 268;
constexpr int kHelpCaption = 632;  // "Serial Communication"

constexpr std::uint8_t kTcpProbe = 22;
constexpr std::uint8_t kTcpNewAddress = 27;
constexpr std::uint8_t kUtilityReadClock = 1;

constexpr int kPasswordRefused = mt::Ports_Admin_Wrong;
constexpr int kBadOctet = mt::Ports_Bad_Octet;
constexpr int kBadPort = mt::Ports_Bad_Port;
constexpr int kBadNewAddress = mt::Ports_Bad_New_Address;

int Baud_Of_Item(int index) {
    return index == 0 ? 38400 : index == 1 ? 57600 : 115200;
}

bool Valid_Com(int n) {
    return n >= 1 && n <= 4;
}

// A decimal number from 0 to max, blanks around it allowed; anything else is no number.
bool Parse_Decimal(const std::string& text, unsigned max, unsigned& out) {
    std::size_t i = 0, end = text.size();
    while (i < end && text[i] == ' ') ++i;
    while (end > i && text[end - 1] == ' ') --end;
    if (i == end || end - i > 5) return false;
    unsigned v = 0;
    for (; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        v = v * 10 + static_cast<unsigned>(text[i] - '0');
    }
    if (v > max) return false;
    out = v;
    return true;
}

// Ports are held in network byte order.
std::uint16_t Swap_Bytes(std::uint16_t v) {
    return static_cast<std::uint16_t>((v >> 8) | ((v & 0xFF) << 8));
}

// An address a radiometer PC can take or route through: not 0.x, loopback, multicast or
// broadcast.
bool Unicast_Address(std::uint32_t ip) {
    const unsigned first = ip & 0xFF;
    return first >= 1 && first <= 223 && first != 127;
}

void Message(const std::string& text) {
    if (OKMess) OKMess->PMess(text);
}

}  // namespace

TDefComPorts::TDefComPorts() {
    SetCaption("Define Serial / TCP-IP Interfaces");
    SetBorderStyle(plat::BorderStyle::Single);
    SetClientSize(kClientWidth, kClientHeight);
    for (plat::ComboBox* box : {&ComboBox1, &ComboBox2}) box->SetItems({"38400", "57600", "115200"});
    Place_Controls();
    // Design-time states, set before the handlers are connected.
    MaSerialRB.SetChecked(true);
    RadioButton1.SetChecked(true);
    Enforce2Wire.SetChecked(true);
    RadioButton6.SetChecked(true);
    RadioButton11.SetChecked(true);
    Enforce2Wire_S.SetChecked(true);
    MasterTcpIpGB.Hide();
    SlaveTcpIpGB.Hide();
    EthernetPWBut.Hide();
    TestLANBut.Hide();
    ScanningLANs.Hide();
    Connect_Handlers();
}

void TDefComPorts::Place_Controls() {
    GroupBox1.SetBounds(8, 4, 270, 152);
    MaSerialRB.SetBounds(10, 16, 70, 18);
    MaTCP_RB.SetBounds(90, 16, 80, 18);
    GroupBox3.SetBounds(287, 4, 270, 152);
    ConnSlave.SetBounds(10, 16, 80, 18);
    for (plat::GroupBox* g : {&MasterSerGB, &MasterTcpIpGB, &SlaveSerGB, &SlaveTcpIpGB})
        g->SetBounds(8, 34, 254, 112);
    for (plat::Panel* p : {&Panel1, &Panel2, &Panel3}) p->SetBounds(6, 16, 242, 22);
    for (int group = 0; group < 3; ++group)
        for (int n = 1; n <= 4; ++n) Port_Button(group, n).SetBounds(4 + 59 * (n - 1), 2, 57, 18);
    for (plat::Label* l : {&Label12, &Label5}) {
        l->SetAutoSize(false);
        l->SetBounds(8, 46, 70, 16);
    }
    ComboBox1.SetBounds(80, 42, 90, 22);
    ComboBox2.SetBounds(80, 42, 90, 22);
    plat::RadioButton* modes[2][3] = {{&AutoDetect, &Enforce6Wire, &Enforce2Wire},
                                      {&AutoDetect_S, &Enforce6Wire_S, &Enforce2Wire_S}};
    for (auto& m : modes) {
        m[0]->SetBounds(8, 68, 110, 18);
        m[1]->SetBounds(124, 68, 110, 18);
        m[2]->SetBounds(8, 88, 110, 18);
    }
    SkipCabCheck.SetBounds(124, 88, 124, 18);
    SkipCabCheck_S.SetBounds(124, 88, 124, 18);
    plat::Label* rowLabels[2][4] = {{&Label20, &Label22, &Label23, &Label21},
                                    {&Label30, &Label32, &Label33, &Label31}};
    for (int slot = 0; slot < 2; ++slot) {
        for (int row = 0; row < 3; ++row) {
            rowLabels[slot][row]->SetAutoSize(false);
            rowLabels[slot][row]->SetBounds(6, 19 + 24 * row, 72, 16);
            for (int o = 0; o < 4; ++o) Row_Edit(slot, row, o)->SetBounds(78 + 32 * o, 16 + 24 * row, 30, 21);
        }
        rowLabels[slot][3]->SetAutoSize(false);
        rowLabels[slot][3]->SetBounds(206, 19, 6, 16);
        Port_Edit(slot).SetBounds(212, 16, 38, 21);
    }
    MaNewBut.SetBounds(78, 88, 60, 20);
    MaSendBut.SetBounds(142, 88, 60, 20);
    SlNewBut.SetBounds(78, 88, 60, 20);
    SlSendBut.SetBounds(142, 88, 60, 20);
    GroupBox2.SetBounds(8, 160, 270, 60);
    Label1.SetAutoSize(false);
    Label1.SetBounds(8, 42, 66, 16);
    AziBaudR.SetAutoSize(false);
    AziBaudR.SetBounds(76, 42, 60, 16);
    ActivateAzimuth.SetBounds(150, 40, 100, 18);
    AutoConn.SetBounds(290, 162, 180, 18);
    DualTry.SetBounds(290, 180, 180, 18);
    SyncToRad.SetBounds(290, 198, 180, 18);
    EthernetPWBut.SetBounds(290, 220, 130, 20);
    TestLANBut.SetBounds(424, 220, 133, 20);
    ScanningLANs.SetBounds(474, 162, 83, 54);
    ScanCOMBut.SetBounds(8, 244, 110, 22);
    ScanningCOMs.SetBounds(122, 244, 156, 22);
    plat::Font f = ScanningCOMs.GetFont();
    f.Color = plat::colors::Yellow;
    for (plat::Panel* p : {&ScanningCOMs, &ScanningLANs}) {
        p->SetFont(f);
        p->SetColor(plat::colors::Highlight);  // the active-caption blue
    }
    CancBut.SetBounds(290, 244, 64, 22);
    OKBut.SetBounds(358, 244, 64, 22);
    ConnectBut.SetBounds(426, 244, 64, 22);
    BitBtn7.SetBounds(494, 244, 63, 22);
}

void TDefComPorts::Connect_Handlers() {
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
    OKBut.OnClick = [this] { OKButClick(); };
    CancBut.OnClick = [this] { CancButClick(); };
    CancBut.SetCancel(true);  // Escape closes the window
    ScanCOMBut.OnClick = [this] { ScanCOMButClick(); };
    ConnectBut.OnClick = [this] { ConnectButClick(); };
    BitBtn7.OnClick = [this] { BitBtn7Click(); };
    AutoConn.OnClick = [this] { AutoConnClick(); };
    DualTry.OnClick = [this] { DualTryClick(); };
    SyncToRad.OnClick = [this] { SyncToRadClick(); };
    ComboBox1.OnChange = [this] { ComboBox1Change(); };
    ComboBox2.OnChange = [this] { ComboBox2Change(); };
    ConnSlave.OnClick = [this] { ConnSlaveClick(); };
    ActivateAzimuth.OnClick = [this] { ActivateAzimuthClick(); };
    SkipCabCheck.OnClick = [this] { RAD.SkipCableCheck[0] = SkipCabCheck.Checked() ? 1 : 0; };
    SkipCabCheck_S.OnClick = [this] { RAD.SkipCableCheck[1] = SkipCabCheck_S.Checked() ? 1 : 0; };
    // A radio button's handler runs when it becomes checked, and checking one clears the others
    // of its group; the platform also reports the clearing, which these handlers ignore.
    auto when_checked = [](plat::RadioButton& b, std::vector<plat::RadioButton*> group,
                           std::function<void()> fn) {
        b.OnClick = [&b, group = std::move(group), fn = std::move(fn)] {
            if (!b.Checked()) return;
            for (plat::RadioButton* other : group)
                if (other != &b && other->Checked()) other->SetChecked(false);
            fn();
        };
    };
    plat::RadioButton* modes[2][3] = {{&AutoDetect, &Enforce6Wire, &Enforce2Wire},
                                      {&AutoDetect_S, &Enforce6Wire_S, &Enforce2Wire_S}};
    for (int slot = 0; slot < 2; ++slot)
        for (int mode = 0; mode < 3; ++mode)
            when_checked(*modes[slot][mode], {modes[slot], modes[slot] + 3},
                         [slot, mode] { RAD.LineModeSetting[slot] = mode; });
    std::vector<plat::RadioButton*> ports[3];
    for (int group = 0; group < 3; ++group)
        for (int n = 1; n <= 4; ++n) ports[group].push_back(&Port_Button(group, n));
    for (int n = 1; n <= 4; ++n) {
        when_checked(Port_Button(0, n), ports[0], [this, n] { Master_Port_Click(n); });
        when_checked(Port_Button(1, n), ports[1], [this, n] { Azimuth_Port_Click(n); });
        when_checked(Port_Button(2, n), ports[2], [this, n] { Slave_Port_Click(n); });
    }
    when_checked(MaSerialRB, {&MaSerialRB, &MaTCP_RB}, [this] { MaSerialRBClick(); });
    when_checked(MaTCP_RB, {&MaSerialRB, &MaTCP_RB}, [this] { MaTCP_RBClick(); });
    MaNewBut.OnClick = [this] { MaNewButClick(); };
    SlNewBut.OnClick = [this] { SlNewButClick(); };
    MaSendBut.OnClick = [this] { MaSendButClick(); };
    SlSendBut.OnClick = [this] { SlSendButClick(); };
    TestLANBut.OnClick = [this] { TestLANButClick(); };
    EthernetPWBut.OnClick = [this] { EthernetPWButClick(); };
    for (int slot = 0; slot < 2; ++slot) {
        for (int o = 0; o < 4; ++o) {
            Row_Edit(slot, 0, o)->OnExit = [this, slot] {
                Read_IP_Address(slot, New_Address(slot) ? 3 : 2, false, false);
            };
            Row_Edit(slot, 1, o)->OnExit = [this, slot] { Read_IP_Address(slot, 2, true, false); };
            Row_Edit(slot, 2, o)->OnExit = [this, slot] { Read_IP_Address(slot, 2, false, true); };
        }
        Port_Edit(slot).OnExit = [this, slot] { Read_Port_Number(slot, New_Address(slot) ? 3 : 2); };
    }
}

void TDefComPorts::FormCreate() {
    LanTestActive = 0;
    MasterNewAddress = SlaveNewAddress = false;
    for (int n = 1; n <= 4; ++n) AzimuthPortButtons[n - 1] = &Port_Button(1, n);
}

plat::RadioButton& TDefComPorts::Port_Button(int group, int n) {
    plat::RadioButton* buttons[3][4] = {{&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4},
                                        {&RadioButton5, &RadioButton6, &RadioButton7, &RadioButton8},
                                        {&RadioButton9, &RadioButton10, &RadioButton11, &RadioButton12}};
    return *buttons[group][n - 1];
}

// ---- Opening and closing

void TDefComPorts::FormShow() {
    Centre_On_Main_Window(*this);
    SetConstraints(0, 0, 0, 0);
    SetClientSize(kClientWidth, kClientHeight);
    SetConstraints(Width(), Height(), Width(), Height());
    Take_Copies();
    if (Form1) {
        Form1->Offline.Execute();
        Form1->Online.SetEnabled(false);
        MeasurementTimerWasOn = Form1->MeasurementTimer.Enabled();
        Form1->MeasurementTimer.SetEnabled(false);
        TimerOnlineWasOn = Form1->TimerOnline.Enabled();
        Form1->TimerOnline.SetEnabled(false);
    }
    const bool tcp = ETHCOM.TCP_Selected[0] != 0;
    (tcp ? MaTCP_RB : MaSerialRB).SetChecked(true);
    MasterSerGB.SetVisible(!tcp);
    MasterTcpIpGB.SetVisible(tcp);
    plat::RadioButton* modes[2][3] = {{&AutoDetect, &Enforce6Wire, &Enforce2Wire},
                                      {&AutoDetect_S, &Enforce6Wire_S, &Enforce2Wire_S}};
    for (int slot = 0; slot < 2; ++slot) {
        const int mode = RAD.LineModeSetting[slot];
        if (mode >= 0 && mode <= 2) modes[slot][mode]->SetChecked(true);
    }
    SkipCabCheck.SetChecked(RAD.SkipCableCheck[0] != 0);
    SkipCabCheck_S.SetChecked(RAD.SkipCableCheck[1] != 0);
    SlaveSerGB.SetVisible(!ETHCOM.TCP_Selected[1]);
    SlaveTcpIpGB.SetVisible(ETHCOM.TCP_Selected[1] != 0);
    for (int slot = 0; slot < 2; ++slot) {
        Show_IP_Address(slot, 2, false, false);
        Show_IP_Address(slot, 2, true, false);
        Show_IP_Address(slot, 2, false, true);
        Show_Port_Number(slot, 2);
    }
    MasterNewAddress = SlaveNewAddress = false;
    MaNewBut.SetCaption(Program_Text(layout_word::New));
    SlNewBut.SetCaption(Program_Text(layout_word::New));
    const bool anyTcp = ETHCOM.TCP_Selected[0] || ETHCOM.TCP_Selected[1];
    for (plat::Control* c : std::initializer_list<plat::Control*>{&EthernetPWBut, &TestLANBut, &ScanningLANs})
        c->SetVisible(anyTcp);
    if (tcp) Update_Azimuth_Port_Selection();
}

void TDefComPorts::Take_Copies() {
    for (int s = 0; s < 2; ++s) {
        SavedBaudRate[s] = RAD.BaudRate[s];
        SavedComPortNumber[s] = RAD.ComPortNumber[s];
        SavedLineModeSetting[s] = RAD.LineModeSetting[s];
        SavedSkipCableCheck[s] = RAD.SkipCableCheck[s] != 0;
        SavedTcpSelected[s] = ETHCOM.TCP_Selected[s] != 0;
    }
    SavedAzimuthPortNumber = RAD.AzimuthPortNumber;
    SavedAzimuthDriveEnabled = RAD.AzimuthDriveEnabled;
    SavedSlaveEnabled = RAD.SlaveEnabled;
    if (Form1) {
        SavedAutoConnect = Form1->AutoConnect;
        SavedDualTry = Form1->DualTry;
        SavedSyncToRad = Form1->SyncToRadClock;
    }
}

void TDefComPorts::FormClose() {
    if (!Form1) return;
    if (MeasurementTimerWasOn) Form1->MeasurementTimer.SetEnabled(true);
    if (TimerOnlineWasOn) Form1->TimerOnline.SetEnabled(true);
    Form1->Online.SetEnabled(true);
}

void TDefComPorts::OKButClick() {
    Close();
}

void TDefComPorts::CancButClick() {
    for (int s = 0; s < 2; ++s) {
        RAD.BaudRate[s] = SavedBaudRate[s];
        RAD.ComPortNumber[s] = SavedComPortNumber[s];
        RAD.LineModeSetting[s] = SavedLineModeSetting[s];
        RAD.SkipCableCheck[s] = SavedSkipCableCheck[s] ? 1 : 0;
        ETHCOM.TCP_Selected[s] = SavedTcpSelected[s] ? 1 : 0;
    }
    RAD.AzimuthPortNumber = SavedAzimuthPortNumber;
    RAD.AzimuthDriveEnabled = SavedAzimuthDriveEnabled;
    RAD.SlaveEnabled = SavedSlaveEnabled;
    if (Form1) {
        Form1->AutoConnect = SavedAutoConnect;
        Form1->DualTry = SavedDualTry;
        Form1->SyncToRadClock = SavedSyncToRad;
    }
    Close();
}

void TDefComPorts::ScanCOMButClick() {
    if (Form1) Form1->AutoConnect = 0;
    RAD.Start_Establish_COMs();
}

void TDefComPorts::ConnectButClick() {
    Close();
    Repaint();
    if (!Form1) return;
    Form1->Offline.Execute();
    Form1->Start_Connection();
}

void TDefComPorts::BitBtn7Click() {
    if (!Form1) return;
    if (HelpWin) HelpWin->SetCaption(Form1->TextTable[kHelpCaption]);
    Form1->DisplayHelp("Master_Slave.rtf");
}

// ---- Options

void TDefComPorts::AutoConnClick() {
    if (Form1) Form1->AutoConnect = AutoConn.Checked() ? 1 : 0;
}

void TDefComPorts::DualTryClick() {
    if (Form1) Form1->DualTry = DualTry.Checked() ? 1 : 0;
}

void TDefComPorts::SyncToRadClick() {
    if (!Form1) return;
    Form1->SyncToRadClock = SyncToRad.Checked() ? 1 : 0;
    if (Form1->SyncToRadClock) RAD.Post_Utility_Command(kUtilityReadClock, 0);
}

void TDefComPorts::ComboBox1Change() {
    RAD.BaudRate[0] = Baud_Of_Item(ComboBox1.ItemIndex());
}

void TDefComPorts::ComboBox2Change() {
    RAD.BaudRate[1] = Baud_Of_Item(ComboBox2.ItemIndex());
}

void TDefComPorts::ConnSlaveClick() {
    RAD.SlaveEnabled = ConnSlave.Checked() ? 1 : 0;
    if (RAD.SlaveEnabled && ETHCOM.TCP_Selected[1]) {
        LanTestActive = 1;
        ETHCOM.Post_Command(kTcpProbe, 1);
    }
}

void TDefComPorts::ActivateAzimuthClick() {
    RAD.AzimuthDriveEnabled = ActivateAzimuth.Checked() ? 1 : 0;
}

// ---- COM ports

void TDefComPorts::Update_Port_Selection() {
    for (int group = 0; group < 3; ++group)
        for (int n = 1; n <= 4; ++n) {
            plat::RadioButton& b = Port_Button(group, n);
            b.SetEnabled(true);
            b.SetChecked(false);
            if (RAD.PortStatus[n - 1] == 0) b.SetEnabled(false);
        }
    if (Valid_Com(RAD.ComPortNumber[0])) Port_Button(0, RAD.ComPortNumber[0]).SetChecked(true);
    if (Valid_Com(RAD.ComPortNumber[1])) Port_Button(2, RAD.ComPortNumber[1]).SetChecked(true);
    if (Valid_Com(RAD.AzimuthPortNumber)) Port_Button(1, RAD.AzimuthPortNumber).SetChecked(true);
    ConnSlave.SetChecked(RAD.SlaveEnabled != 0);
    ActivateAzimuth.SetChecked(RAD.AzimuthDriveEnabled != 0);
    ComboBox1.SetItemIndex(RAD.BaudRate[0] / 57600);
    ComboBox2.SetItemIndex(RAD.BaudRate[1] / 57600);
    if (Form1) {
        AutoConn.SetChecked(Form1->AutoConnect != 0);
        DualTry.SetChecked(Form1->DualTry != 0);
        SyncToRad.SetChecked(Form1->SyncToRadClock != 0);
    }
    if (ETHCOM.TCP_Selected[0]) Update_Azimuth_Port_Selection();
}

void TDefComPorts::Update_Azimuth_Port_Selection() {
    int lowest = 0;
    for (int n = 1; n <= 4; ++n) {
        const bool present = RAD.PortStatus[n - 1] != 0;
        AzimuthPortButtons[n - 1]->SetEnabled(present);
        if (present && lowest == 0) lowest = n;
    }
    const int set = RAD.AzimuthPortNumber;
    if (Valid_Com(set) && RAD.PortStatus[set - 1] != 0) {
        AzimuthPortButtons[set - 1]->SetChecked(true);
    } else if (lowest != 0) {
        RAD.AzimuthPortNumber = lowest;
        AzimuthPortButtons[lowest - 1]->SetChecked(true);
    }
}

void TDefComPorts::Master_Port_Click(int n) {
    const int previous = RAD.ComPortNumber[0];
    // The previous port is free again for the other two, unless the last scan found none there.
    if (Valid_Com(previous) && previous != n && RAD.PortStatus[previous - 1] != 0) {
        Port_Button(1, previous).SetEnabled(true);
        Port_Button(2, previous).SetEnabled(true);
    }
    if (Port_Button(2, n).Checked()) Drop_Slave_Port(n);
    if (Port_Button(1, n).Checked()) {
        Port_Button(1, n).SetChecked(false);
        RAD.AzimuthPortNumber = -1;
    }
    RAD.ComPortNumber[0] = n;
    Port_Button(1, n).SetEnabled(false);
    Port_Button(2, n).SetEnabled(false);
}

void TDefComPorts::Azimuth_Port_Click(int n) {
    RAD.AzimuthPortNumber = n;
    if (Port_Button(2, n).Checked()) Drop_Slave_Port(n);
}

void TDefComPorts::Slave_Port_Click(int n) {
    RAD.ComPortNumber[1] = n;
    ConnSlave.SetChecked(true);
    RAD.SlaveEnabled = 1;
    if (Port_Button(1, n).Checked()) {
        Port_Button(1, n).SetChecked(false);
        RAD.AzimuthPortNumber = -1;
    }
}

void TDefComPorts::Drop_Slave_Port(int n) {
    Port_Button(2, n).SetChecked(false);
    ConnSlave.SetChecked(false);
    RAD.SlaveEnabled = 0;
    RAD.ComPortNumber[1] = -1;
}

// ---- Interface switch

void TDefComPorts::MaSerialRBClick() {
    ETHCOM.TCP_Selected = {0, 0};
    MasterSerGB.Show();
    MasterTcpIpGB.Hide();
    for (plat::Control* c : std::initializer_list<plat::Control*>{&EthernetPWBut, &TestLANBut, &ScanningLANs})
        c->Hide();
    ETHCOM.Stop(0);
    SlaveSerGB.Show();
    SlaveTcpIpGB.Hide();
    if (ConnSlave.Checked()) ETHCOM.Stop(1);
    Update_Port_Selection();
}

void TDefComPorts::MaTCP_RBClick() {
    ETHCOM.TCP_Selected = {1, 1};
    MasterSerGB.Hide();
    MasterTcpIpGB.Show();
    for (plat::Control* c : std::initializer_list<plat::Control*>{&EthernetPWBut, &TestLANBut, &ScanningLANs})
        c->Show();
    ETHCOM.Start(0);
    SlaveSerGB.Hide();
    SlaveTcpIpGB.Show();
    if (ConnSlave.Checked()) ETHCOM.Start(1);
    Update_Azimuth_Port_Selection();
}

// ---- Addresses

plat::Edit* TDefComPorts::Row_Edit(int slot, int row, int octet) {
    plat::Edit* rows[2][3][4] = {{{&ServIP1, &ServIP2, &ServIP3, &ServIP4},
                                  {&ServGwIP1, &ServGwIP2, &ServGwIP3, &ServGwIP4},
                                  {&ClntIP1, &ClntIP2, &ClntIP3, &ClntIP4}},
                                 {{&Serv2IP1, &Serv2IP2, &Serv2IP3, &Serv2IP4},
                                  {&Serv2GwIP1, &Serv2GwIP2, &Serv2GwIP3, &Serv2GwIP4},
                                  {&Clnt2IP1, &Clnt2IP2, &Clnt2IP3, &Clnt2IP4}}};
    return rows[slot][row][octet];
}

plat::Edit& TDefComPorts::Port_Edit(int slot) {
    return slot == 0 ? ServerPortNo : Server2PortNo;
}

bool& TDefComPorts::New_Address(int slot) {
    return slot == 0 ? MasterNewAddress : SlaveNewAddress;
}

namespace {

std::uint32_t& Stored_Address(int slot, int selector, bool gateway, bool host) {
    if (gateway) return ETHCOM.Radiometer_Gateway[slot];
    if (host) return ETHCOM.Host_IP[slot];
    return selector == 3 ? ETHCOM.New_Radiometer_IP[slot] : ETHCOM.Radiometer_IP[slot];
}

std::uint16_t& Stored_Port(int slot, int selector) {
    return selector == 3 ? ETHCOM.New_Radiometer_Port[slot] : ETHCOM.Radiometer_Port[slot];
}

void Set_Text_Colour(plat::Edit& e, plat::Color color) {
    plat::Font f = e.GetFont();
    f.Color = color;
    e.SetFont(f);
}

}  // namespace

void TDefComPorts::Show_IP_Address(int slot, int selector, bool gateway, bool host) {
    const std::uint32_t ip = Stored_Address(slot, selector, gateway, host);
    const int row = gateway ? 1 : host ? 2 : 0;
    for (int o = 0; o < 4; ++o) {
        plat::Edit& e = *Row_Edit(slot, row, o);
        if (row == 0) Set_Text_Colour(e, selector == 3 ? plat::colors::Red : plat::colors::Black);
        e.SetText(Sprintf("%d", static_cast<int>((ip >> (8 * o)) & 0xFF)));
    }
}

void TDefComPorts::Show_Port_Number(int slot, int selector) {
    plat::Edit& e = Port_Edit(slot);
    Set_Text_Colour(e, selector == 3 ? plat::colors::Red : plat::colors::Black);
    e.SetText(Sprintf("%d", static_cast<int>(Swap_Bytes(Stored_Port(slot, selector)))));
}

bool TDefComPorts::Read_IP_Address(int slot, int selector, bool gateway, bool host) {
    const int row = gateway ? 1 : host ? 2 : 0;
    std::uint32_t ip = 0;
    for (int o = 0; o < 4; ++o) {
        unsigned octet = 0;
        if (!Parse_Decimal(Row_Edit(slot, row, o)->Text(), 255, octet)) {
            // An octet above 255 would run into its neighbour: the stored address stays.
            Show_IP_Address(slot, selector, gateway, host);
            Message(Program_Text(kBadOctet));
            return false;
        }
        ip |= octet << (8 * o);
    }
    Stored_Address(slot, selector, gateway, host) = ip;
    return true;
}

bool TDefComPorts::Read_Port_Number(int slot, int selector) {
    unsigned port = 0;
    if (!Parse_Decimal(Port_Edit(slot).Text(), 65535, port) || port == 0) {
        Show_Port_Number(slot, selector);
        Message(Program_Text(kBadPort));
        return false;
    }
    Stored_Port(slot, selector) = Swap_Bytes(static_cast<std::uint16_t>(port));
    return true;
}

void TDefComPorts::New_Address_Toggle(int slot) {
    bool& on = New_Address(slot);
    on = !on;
    (slot == 0 ? MaNewBut : SlNewBut).SetCaption(Program_Text(on ? layout_word::Old : layout_word::New));
    Show_IP_Address(slot, on ? 3 : 2, false, false);
    Show_Port_Number(slot, on ? 3 : 2);
}

void TDefComPorts::MaNewButClick() {
    New_Address_Toggle(0);
}

void TDefComPorts::SlNewButClick() {
    New_Address_Toggle(1);
}

void TDefComPorts::Send_New_Address(int slot) {
    // An address the radiometer PC cannot take would cut it off the network: such values are
    // refused before anything is asked or sent.
    if (!Unicast_Address(ETHCOM.New_Radiometer_IP[slot]) ||
        !Unicast_Address(ETHCOM.Radiometer_Gateway[slot]) || ETHCOM.New_Radiometer_Port[slot] == 0) {
        Message(Program_Text(kBadNewAddress));
        return;
    }
    if (Password && Password->check_password(2))
        ETHCOM.Post_Command(kTcpNewAddress, slot);
    else
        Message(Program_Text(kPasswordRefused));
}

void TDefComPorts::MaSendButClick() {
    Send_New_Address(0);
}

void TDefComPorts::SlSendButClick() {
    Send_New_Address(1);
}

void TDefComPorts::TestLANButClick() {
    LanTestActive = 1;
    if (ETHCOM.TCP_Selected[0]) ETHCOM.Post_Command(kTcpProbe, 0);
    if (ETHCOM.TCP_Selected[1] && ConnSlave.Checked()) ETHCOM.Post_Command(kTcpProbe, 1);
}

void TDefComPorts::EthernetPWButClick() {
    if (EthernetPW) EthernetPW->ShowForm();
}
