// The "Define Serial / TCP-IP Interfaces" dialog: how the host reaches its radiometers. Per
// radiometer the interface (serial or Ethernet), COM port, baud rate, line mode and cable test;
// whether a slave and an external azimuth drive are used; the connection options; the Ethernet
// addresses of the radiometer PCs; and the buttons that start a port scan, a connection or a
// LAN test. Every control writes its setting at once; "&Cancel" puts back what was set when the
// dialog opened.
#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "tcp/EthernetCom.h"

class TDefComPorts : public plat::Form {
  public:
    TDefComPorts();

    void FormCreate() override;
    void FormShow();
    void FormClose();
    void OKButClick();
    void CancButClick();
    void ScanCOMButClick();
    void ConnectButClick();
    void BitBtn7Click();
    void AutoConnClick();
    void DualTryClick();
    void SyncToRadClick();
    void ComboBox1Change();
    void ComboBox2Change();
    void ConnSlaveClick();
    void ActivateAzimuthClick();

    // Loads the COM buttons, the option boxes and the baud-rate boxes from the settings.
    void Update_Port_Selection();
    // With the Ethernet interface the COM ports serve the azimuth drive only.
    void Update_Azimuth_Port_Selection();

    // ---- Ethernet side
    void MaSerialRBClick();
    void MaTCP_RBClick();
    // selector 2: the address and port in use, 3: the new ones to be sent to the radiometer PC.
    void Show_IP_Address(int slot, int selector, bool gateway, bool host);
    void Show_Port_Number(int slot, int selector);
    // Reads a row into its stored address; an entry that is not an address leaves the stored
    // value as it was, shows it again and says so (false).
    bool Read_IP_Address(int slot, int selector, bool gateway, bool host);
    bool Read_Port_Number(int slot, int selector);
    void MaNewButClick();
    void SlNewButClick();
    void MaSendButClick();
    void SlSendButClick();
    void TestLANButClick();
    void EthernetPWButClick();

    // ---- Master interface
    plat::GroupBox GroupBox1{this, "Master Interface"};
    plat::RadioButton MaSerialRB{&GroupBox1, "Serial"};
    plat::RadioButton MaTCP_RB{&GroupBox1, "Ethernet"};
    plat::GroupBox MasterSerGB{&GroupBox1, "Serial"};
    plat::Panel Panel1{&MasterSerGB};
    plat::RadioButton RadioButton1{&Panel1, "COM1"}, RadioButton2{&Panel1, "COM2"};
    plat::RadioButton RadioButton3{&Panel1, "COM3"}, RadioButton4{&Panel1, "COM4"};
    plat::Label Label12{&MasterSerGB, "Baud Rate:"};
    plat::ComboBox ComboBox1{&MasterSerGB};
    plat::RadioButton AutoDetect{&MasterSerGB, "Auto Detect"};
    plat::RadioButton Enforce6Wire{&MasterSerGB, "6 Line Com."};
    plat::RadioButton Enforce2Wire{&MasterSerGB, "2 Line Com."};
    plat::CheckBox SkipCabCheck{&MasterSerGB, "Skip Cable Check"};
    plat::GroupBox MasterTcpIpGB{&GroupBox1, "Ethernet"};
    plat::Label Label20{&MasterTcpIpGB, "Radiom.  IP:"};
    plat::Edit ServIP1{&MasterTcpIpGB, "192"}, ServIP2{&MasterTcpIpGB, "168"};
    plat::Edit ServIP3{&MasterTcpIpGB, "0"}, ServIP4{&MasterTcpIpGB, "1"};
    plat::Label Label21{&MasterTcpIpGB, ":"};
    plat::Edit ServerPortNo{&MasterTcpIpGB, "7777"};
    plat::Label Label22{&MasterTcpIpGB, "R.  Gateway:"};
    plat::Edit ServGwIP1{&MasterTcpIpGB, "192"}, ServGwIP2{&MasterTcpIpGB, "168"};
    plat::Edit ServGwIP3{&MasterTcpIpGB, "0"}, ServGwIP4{&MasterTcpIpGB, "1"};
    plat::Label Label23{&MasterTcpIpGB, "Host  IP:"};
    plat::Edit ClntIP1{&MasterTcpIpGB, "192"}, ClntIP2{&MasterTcpIpGB, "168"};
    plat::Edit ClntIP3{&MasterTcpIpGB, "0"}, ClntIP4{&MasterTcpIpGB, "1"};
    plat::Button MaNewBut{&MasterTcpIpGB, "New"};
    plat::Button MaSendBut{&MasterTcpIpGB, "Send"};

    // ---- Azimuth drive
    plat::GroupBox GroupBox2{this, "Azimuth Drive COM Port"};
    plat::Panel Panel2{&GroupBox2};
    plat::RadioButton RadioButton5{&Panel2, "COM1"}, RadioButton6{&Panel2, "COM2"};
    plat::RadioButton RadioButton7{&Panel2, "COM3"}, RadioButton8{&Panel2, "COM4"};
    plat::Label Label1{&GroupBox2, "Baud Rate:"};
    plat::Label AziBaudR{&GroupBox2, "9600"};
    plat::CheckBox ActivateAzimuth{&GroupBox2, "Activate"};

    // ---- Slave interface
    plat::GroupBox GroupBox3{this, "Slave Interface"};
    plat::CheckBox ConnSlave{&GroupBox3, "Activate"};
    plat::GroupBox SlaveSerGB{&GroupBox3, "Serial"};
    plat::Panel Panel3{&SlaveSerGB};
    plat::RadioButton RadioButton9{&Panel3, "COM1"}, RadioButton10{&Panel3, "COM2"};
    plat::RadioButton RadioButton11{&Panel3, "COM3"}, RadioButton12{&Panel3, "COM4"};
    plat::Label Label5{&SlaveSerGB, "Baud Rate:"};
    plat::ComboBox ComboBox2{&SlaveSerGB};
    plat::RadioButton Enforce2Wire_S{&SlaveSerGB, "2 Line Com."};
    plat::RadioButton Enforce6Wire_S{&SlaveSerGB, "6 Line Com."};
    plat::RadioButton AutoDetect_S{&SlaveSerGB, "Auto Detect"};
    plat::CheckBox SkipCabCheck_S{&SlaveSerGB, "Skip Cable Check"};
    plat::GroupBox SlaveTcpIpGB{&GroupBox3, "Ethernet"};
    plat::Label Label30{&SlaveTcpIpGB, "Radiom.  IP:"};
    plat::Edit Serv2IP1{&SlaveTcpIpGB, "192"}, Serv2IP2{&SlaveTcpIpGB, "168"};
    plat::Edit Serv2IP3{&SlaveTcpIpGB, "0"}, Serv2IP4{&SlaveTcpIpGB, "1"};
    plat::Label Label31{&SlaveTcpIpGB, ":"};
    plat::Edit Server2PortNo{&SlaveTcpIpGB, "7777"};
    plat::Label Label32{&SlaveTcpIpGB, "R.  Gateway:"};
    plat::Edit Serv2GwIP1{&SlaveTcpIpGB, "192"}, Serv2GwIP2{&SlaveTcpIpGB, "168"};
    plat::Edit Serv2GwIP3{&SlaveTcpIpGB, "0"}, Serv2GwIP4{&SlaveTcpIpGB, "1"};
    plat::Label Label33{&SlaveTcpIpGB, "Host  IP:"};
    plat::Edit Clnt2IP1{&SlaveTcpIpGB, "192"}, Clnt2IP2{&SlaveTcpIpGB, "168"};
    plat::Edit Clnt2IP3{&SlaveTcpIpGB, "0"}, Clnt2IP4{&SlaveTcpIpGB, "1"};
    plat::Button SlNewBut{&SlaveTcpIpGB, "New"};
    plat::Button SlSendBut{&SlaveTcpIpGB, "Send"};

    // ---- Options and buttons
    plat::CheckBox AutoConn{this, "Auto Connect"};
    plat::CheckBox DualTry{this, "Try again, if no success"};
    plat::CheckBox SyncToRad{this, "Sync. to Rad. GPS Clock"};
    plat::Button ScanCOMBut{this, "&Scan COM Ports"};
    plat::Button CancBut{this, "&Cancel"};
    plat::Button OKBut{this, "&Apply"};
    plat::Button ConnectBut{this, "&Connect"};
    plat::Button BitBtn7{this, "&Help"};
    plat::Panel ScanningCOMs{this};
    plat::Button EthernetPWBut{this, "Ethernet Passwords"};
    plat::Button TestLANBut{this, "Test LAN Connections"};
    plat::Panel ScanningLANs{this};

    // Written by the dialog, cleared by the TCP client when its request has ended.
    std::uint8_t& LanTestActive = ETHCOM.Lan_Test_Active;

  private:
    plat::RadioButton* AzimuthPortButtons[4]{};
    bool MeasurementTimerWasOn = false;
    bool TimerOnlineWasOn = false;
    bool MasterNewAddress = false;
    bool SlaveNewAddress = false;
    bool SavedTcpSelected[2]{};
    bool SavedSkipCableCheck[2]{};
    std::int32_t SavedBaudRate[2]{};
    std::int32_t SavedComPortNumber[2]{};
    std::int32_t SavedAzimuthPortNumber = -1;
    std::int32_t SavedAzimuthDriveEnabled = 0;
    std::int32_t SavedSlaveEnabled = 0;
    std::int32_t SavedLineModeSetting[2]{};
    std::int32_t SavedAutoConnect = 0, SavedDualTry = 0, SavedSyncToRad = 0;

    // The COM buttons of a group (0 master, 1 azimuth drive, 2 slave) for COM n (1..4).
    plat::RadioButton& Port_Button(int group, int n);
    void Master_Port_Click(int n);
    void Azimuth_Port_Click(int n);
    void Slave_Port_Click(int n);
    void Drop_Slave_Port(int n);
    void Take_Copies();
    void Place_Controls();
    void Connect_Handlers();
    // The four edits of an address row of a slot (row 0 radiometer, 1 gateway, 2 host) and the
    // port edit of a slot.
    plat::Edit* Row_Edit(int slot, int row, int octet);
    plat::Edit& Port_Edit(int slot);
    bool& New_Address(int slot);
    void New_Address_Toggle(int slot);
    void Send_New_Address(int slot);
};

extern TDefComPorts* DefComPorts;
