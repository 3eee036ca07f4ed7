/*
 * Places the dialog's controls and ties them to the settings in RAD and Form1. Data flows both
 * ways: a handler writes its box's new value to the setting at once, and Update_Port_Selection
 * loads the settings back into the boxes. Form1 may be null, in which case its three options are
 * neither written nor loaded.
 */
#include "link/TDefComPorts.h"

#include "link/Radiometer.h"
#include "shell/TForm1.h"

TDefComPorts* DefComPorts = nullptr;

TDefComPorts::TDefComPorts() {
    SetCaption("Define Serial / TCP-IP Interfaces");
    SetClientSize(565, 268);
    // The order of the items matters: the handlers and Update_Port_Selection convert between index
    // and rate by position.
    for (plat::ComboBox* box : {&ComboBox1, &ComboBox2}) box->SetItems({"38400", "57600", "115200"});
    ComboBox1.SetBounds(90, 60, 90, 22);
    ComboBox2.SetBounds(380, 60, 90, 22);
    ConnSlave.SetBounds(300, 8, 100, 20);
    ActivateAzimuth.SetBounds(300, 160, 100, 20);
    AziBaudR.SetBounds(220, 160, 60, 16);
    AutoConn.SetBounds(8, 200, 160, 20);
    DualTry.SetBounds(8, 220, 180, 20);
    SyncToRad.SetBounds(8, 240, 180, 20);
    ScanningCOMs.SetBounds(200, 240, 180, 20);
    ScanningLANs.SetBounds(390, 240, 170, 20);
    ScanningLANs.Hide();
    ComboBox1.OnChange = [this] {
        // Any index other than 0 or 1, including no selection, gives 115200.
        RAD.BaudRate[0] = ComboBox1.ItemIndex() == 0 ? 38400 : ComboBox1.ItemIndex() == 1 ? 57600 : 115200;
    };
    ComboBox2.OnChange = [this] {
        RAD.BaudRate[1] = ComboBox2.ItemIndex() == 0 ? 38400 : ComboBox2.ItemIndex() == 1 ? 57600 : 115200;
    };
    AutoConn.OnClick = [this] {
        if (Form1) Form1->AutoConnect = AutoConn.Checked() ? 1 : 0;
    };
    DualTry.OnClick = [this] {
        if (Form1) Form1->DualTry = DualTry.Checked() ? 1 : 0;
    };
    SyncToRad.OnClick = [this] {
        if (Form1) Form1->SyncToRadClock = SyncToRad.Checked() ? 1 : 0;
    };
    ConnSlave.OnClick = [this] { RAD.SlaveEnabled = ConnSlave.Checked() ? 1 : 0; };
    ActivateAzimuth.OnClick = [this] { RAD.AzimuthDriveEnabled = ActivateAzimuth.Checked() ? 1 : 0; };
}

void TDefComPorts::Update_Port_Selection() {
    ConnSlave.SetChecked(RAD.SlaveEnabled != 0);
    ActivateAzimuth.SetChecked(RAD.AzimuthDriveEnabled != 0);
    // Integer division turns the rate into its index: 38400 / 57600 = 0, 57600 / 57600 = 1, 115200
    // / 57600 = 2. Another rate in the list would need a different mapping.
    ComboBox1.SetItemIndex(RAD.BaudRate[0] / 57600);
    ComboBox2.SetItemIndex(RAD.BaudRate[1] / 57600);
    if (!Form1) return;
    // Setting the boxes runs their handlers, which write the same values back.
    AutoConn.SetChecked(Form1->AutoConnect != 0);
    DualTry.SetChecked(Form1->DualTry != 0);
    SyncToRad.SetChecked(Form1->SyncToRadClock != 0);
}
