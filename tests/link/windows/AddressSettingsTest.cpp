// The Ethernet side of the link settings dialog: switching the interface, showing and reading the
// addresses and ports (entries that are no address are refused), the new-address mode, sending a
// new address under the administrator password, the LAN test and the azimuth drive's port.
#include <gtest/gtest.h>

#include "link/LinkTestSupport.h"
#include "link/windows/TDefComPorts.h"
#include "link/windows/TEthernetPW.h"
#include "link/windows/TPassword.h"
#include "platform/MainThread.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"

namespace {

using linktest::LinkTest;

constexpr std::uint32_t Address(unsigned a, unsigned b, unsigned c, unsigned d) {
    return a | (b << 8) | (c << 16) | (d << 24);
}

class AddressSettings : public LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        d = DefComPorts;
        RAD.PortStatus = {0, 1, 1, 0};
        ETHCOM.Stop(0);
        ETHCOM.Stop(1);
        ETHCOM.Admin_Code = 0;
        ETHCOM.Radiometer_IP = {Address(192, 168, 0, 10), Address(10, 1, 2, 3)};
        ETHCOM.New_Radiometer_IP = {0, 0};
        ETHCOM.Radiometer_Gateway = {Address(192, 168, 0, 1), Address(10, 1, 2, 1)};
        ETHCOM.Host_IP = {Address(192, 168, 0, 2), Address(10, 1, 2, 2)};
        ETHCOM.Radiometer_Port = {0x611E, 0x611E};
        ETHCOM.New_Radiometer_Port = {0, 0};
        d->ConnSlave.SetChecked(false);
        d->LanTestActive = 0;
    }
    void TearDown() override {
        d->Close();
        if (EthernetPW) EthernetPW->Close();
        ETHCOM.Stop(0);
        ETHCOM.Stop(1);
        LinkTest::TearDown();
    }
    std::string Row(plat::Edit& e1, plat::Edit& e2, plat::Edit& e3, plat::Edit& e4) {
        return e1.Text() + "." + e2.Text() + "." + e3.Text() + "." + e4.Text();
    }
    std::string MasterRow() { return Row(d->ServIP1, d->ServIP2, d->ServIP3, d->ServIP4); }
    static void Leave(plat::Edit& e, const std::string& text) {
        e.SetText(text);
        e.OnExit();
    }
    static std::vector<int> Posted(int slot) {
        int count = 0;
        const auto codes = ETHCOM.Pending(slot, count);
        return std::vector<int>(codes.begin(), codes.begin() + count);
    }
    static std::string Message() {
        return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
    }
    // Clicks a send button and answers the administrator password dialog with the entry.
    static void Send(plat::Button& button, const std::string& entry) {
        plat::MainThread::Post([entry] {
            if (!Password->Visible()) return;
            Password->PwCheck.SetText(entry);
            Password->PwOKBut.Click();
        });
        button.Click();
        plat::MainThread::CheckSynchronize();  // an answer not needed must not meet a later dialog
    }
    // Opens the window on the Ethernet page, whose showing starts the clients; they are stopped
    // again, since a running client would take the requests from the queue the test reads.
    void Show_Ethernet_Page() {
        ETHCOM.TCP_Selected = {1, 1};
        d->ShowForm();
        ETHCOM.Stop(0);
        ETHCOM.Stop(1);
    }
    TDefComPorts* d = nullptr;
};

TEST_F(AddressSettings, SwitchingToEthernetStartsTheMastersClientAndServesOnlyTheDrive) {
    RAD.AzimuthPortNumber = 4;  // absent: the drive moves to the lowest present port
    d->ShowForm();
    d->MaTCP_RB.Click();
    EXPECT_EQ(ETHCOM.TCP_Selected, (std::array<std::uint8_t, 2>{1, 1}));
    EXPECT_TRUE(ETHCOM.Started(0));
    EXPECT_FALSE(ETHCOM.Started(1));
    EXPECT_FALSE(d->MasterSerGB.Visible());
    EXPECT_TRUE(d->MasterTcpIpGB.Visible());
    EXPECT_TRUE(d->SlaveTcpIpGB.Visible());
    EXPECT_TRUE(d->EthernetPWBut.Visible());
    EXPECT_TRUE(d->TestLANBut.Visible());
    EXPECT_EQ(RAD.AzimuthPortNumber, 2);
    EXPECT_TRUE(d->RadioButton6.Checked());
    EXPECT_FALSE(d->RadioButton5.Enabled());
    EXPECT_TRUE(d->RadioButton7.Enabled());

    // Enabling the slave now probes it without starting its client.
    d->ConnSlave.Click();
    EXPECT_EQ(Posted(1), (std::vector<int>{22}));
    EXPECT_EQ(d->LanTestActive, 1);
    EXPECT_FALSE(ETHCOM.Started(1));

    // A drive port that is present is kept when the dialog opens again.
    RAD.AzimuthPortNumber = 3;
    d->Close();
    d->ShowForm();
    EXPECT_TRUE(d->MaTCP_RB.Checked());
    EXPECT_EQ(RAD.AzimuthPortNumber, 3);
    EXPECT_TRUE(d->RadioButton7.Checked());

    d->MaSerialRB.Click();
    EXPECT_EQ(ETHCOM.TCP_Selected, (std::array<std::uint8_t, 2>{0, 0}));
    EXPECT_FALSE(ETHCOM.Started(0));
    EXPECT_TRUE(d->MasterSerGB.Visible());
    EXPECT_FALSE(d->EthernetPWBut.Visible());
    EXPECT_FALSE(d->ScanningLANs.Visible());
}

TEST_F(AddressSettings, OpeningShowsTheAddressesInUse) {
    ETHCOM.TCP_Selected = {1, 1};
    d->ShowForm();
    EXPECT_EQ(MasterRow(), "192.168.0.10");
    EXPECT_EQ(Row(d->Serv2GwIP1, d->Serv2GwIP2, d->Serv2GwIP3, d->Serv2GwIP4), "10.1.2.1");
    EXPECT_EQ(Row(d->Clnt2IP1, d->Clnt2IP2, d->Clnt2IP3, d->Clnt2IP4), "10.1.2.2");
    EXPECT_EQ(d->ServerPortNo.Text(), "7777");
    EXPECT_EQ(d->ServIP1.GetFont().Color, plat::colors::Black);
    EXPECT_EQ(d->MaNewBut.Caption(), "New");
}

TEST_F(AddressSettings, TheNewAddressModeEditsOnlyTheNewAddress) {
    ETHCOM.TCP_Selected = {1, 1};
    ETHCOM.New_Radiometer_IP[0] = Address(192, 168, 0, 20);
    ETHCOM.New_Radiometer_Port[0] = 0x901F;  // 8080
    d->ShowForm();
    d->MaNewBut.Click();
    EXPECT_EQ(d->MaNewBut.Caption(), "Old");
    EXPECT_EQ(MasterRow(), "192.168.0.20");
    EXPECT_EQ(d->ServerPortNo.Text(), "8080");
    EXPECT_EQ(d->ServIP3.GetFont().Color, plat::colors::Red);
    Leave(d->ServIP3, "5");
    EXPECT_EQ(ETHCOM.New_Radiometer_IP[0], Address(192, 168, 5, 20));
    EXPECT_EQ(ETHCOM.Radiometer_IP[0], Address(192, 168, 0, 10));  // the client keeps its address
    Leave(d->ServerPortNo, "7000");
    EXPECT_EQ(ETHCOM.New_Radiometer_Port[0], 0x581B);
    EXPECT_EQ(ETHCOM.Radiometer_Port[0], 0x611E);

    d->MaNewBut.Click();
    EXPECT_EQ(d->MaNewBut.Caption(), "New");
    EXPECT_EQ(MasterRow(), "192.168.0.10");
    EXPECT_EQ(d->ServIP1.GetFont().Color, plat::colors::Black);
    Leave(d->ServerPortNo, "7777");
    const std::uint16_t port = ETHCOM.Radiometer_Port[0];
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&port);
    EXPECT_EQ(bytes[0], 0x1E);  // network byte order
    EXPECT_EQ(bytes[1], 0x61);

    // The slave's rows and the gateway and host rows have their own values.
    Leave(d->Serv2GwIP4, "254");
    EXPECT_EQ(ETHCOM.Radiometer_Gateway[1], Address(10, 1, 2, 254));
    Leave(d->ClntIP2, " 169 ");
    EXPECT_EQ(ETHCOM.Host_IP[0], Address(192, 169, 0, 2));
    EXPECT_EQ(ETHCOM.Host_IP[1], Address(10, 1, 2, 2));
}

TEST_F(AddressSettings, EntriesThatAreNoAddressOrPortAreRefused) {
    ETHCOM.TCP_Selected = {1, 1};
    d->ShowForm();
    const struct {
        plat::Edit* edit;
        const char* text;
    } bad[] = {{&d->ServIP4, "256"},        {&d->ServIP2, "1a"},     {&d->ServIP1, ""},
               {&d->ServIP3, "-1"},         {&d->ServIP3, "1 2"},    {&d->ServIP1, "0300"},
               {&d->ServerPortNo, "70000"}, {&d->ServerPortNo, "0"}, {&d->ServerPortNo, "80x"}};
    for (const auto& b : bad) {
        OKMess->Close();
        Leave(*b.edit, b.text);
        EXPECT_EQ(ETHCOM.Radiometer_IP[0], Address(192, 168, 0, 10)) << b.text;
        EXPECT_EQ(ETHCOM.Radiometer_Port[0], 0x611E) << b.text;
        EXPECT_EQ(MasterRow(), "192.168.0.10") << b.text;  // the edits show the stored value again
        EXPECT_EQ(d->ServerPortNo.Text(), "7777");
        EXPECT_TRUE(OKMess->Visible()) << b.text;
    }
    EXPECT_EQ(Message(),
              "The port must be a number from 1 to 65535!|The port was left as it was.|Invalid Port");
    Leave(d->ServIP4, "255");
    EXPECT_EQ(ETHCOM.Radiometer_IP[0], Address(192, 168, 0, 255));
}

TEST_F(AddressSettings, ANewAddressIsCheckedThenSentUnderTheAdministratorPassword) {
    Show_Ethernet_Page();
    // Nothing prepared yet: 0.0.0.0 with port 0 is not sent, and no password is asked for.
    Send(d->MaSendBut, "KALDOFINVERQAB");
    EXPECT_TRUE(Posted(0).empty());
    EXPECT_EQ(Message(),
              "The new address, gateway or port of the radiometer PC is not valid!|Nothing was "
              "sent...|Invalid Address");

    d->MaNewBut.Click();
    for (auto [edit, text] :
         std::initializer_list<std::pair<plat::Edit*, const char*>>{{&d->ServIP1, "127"},
                                                                    {&d->ServIP2, "0"},
                                                                    {&d->ServIP3, "0"},
                                                                    {&d->ServIP4, "1"},
                                                                    {&d->ServerPortNo, "7800"}})
        Leave(*edit, text);
    Send(d->MaSendBut, "KALDOFINVERQAB");  // a loopback address would cut the radiometer PC off
    EXPECT_TRUE(Posted(0).empty());
    Leave(d->ServIP1, "224");  // nor a multicast one
    Send(d->MaSendBut, "KALDOFINVERQAB");
    EXPECT_TRUE(Posted(0).empty());

    Leave(d->ServIP1, "192");
    OKMess->Close();
    Send(d->MaSendBut, "not the password");
    EXPECT_EQ(Message(),
              "The entered Administrator password is not correct!|Process aborted...|Invalid Password");
    EXPECT_EQ(Password->Caption(), "Enter Administrator Password");
    EXPECT_TRUE(Posted(0).empty());

    ETHCOM.Admin_Code = TPassword::password_code("SKUA-314");
    Send(d->MaSendBut, "skua-314");
    EXPECT_EQ(Posted(0), (std::vector<int>{27}));
    EXPECT_TRUE(Posted(1).empty());
    EXPECT_EQ(ETHCOM.New_Radiometer_IP[0], Address(192, 0, 0, 1));
    EXPECT_EQ(ETHCOM.New_Radiometer_Port[0], 0x781E);
    // The host keeps connecting to the address in use.
    EXPECT_EQ(ETHCOM.Radiometer_IP[0], Address(192, 168, 0, 10));

    // The slave's row has its own new address.
    ETHCOM.New_Radiometer_IP[1] = Address(10, 1, 2, 30);
    ETHCOM.New_Radiometer_Port[1] = 0x611E;
    Send(d->SlSendBut, "KALDOFINVERQAB");
    EXPECT_EQ(Posted(1), (std::vector<int>{27}));
}

TEST_F(AddressSettings, TheLanTestProbesTheEnabledRadiometers) {
    Show_Ethernet_Page();
    d->TestLANBut.Click();
    EXPECT_EQ(d->LanTestActive, 1);
    EXPECT_EQ(Posted(0), (std::vector<int>{22}));
    EXPECT_TRUE(Posted(1).empty());  // the slave's box is not ticked

    d->EthernetPWBut.Click();
    EXPECT_TRUE(EthernetPW->Visible());
}

}  // namespace
