// Finding and connecting radiometers: the port scan with each adapter kind, the connection
// sequence in both line modes, the configuration reply parsed into RAD, what the windows show,
// and the post-connection queries.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>

#include "acquisition/TUtility.h"
#include "diagnostics/TDiag.h"
#include "link/LinkTestSupport.h"
#include "link/windows/TConnStatus.h"
#include "link/windows/TDefComPorts.h"
#include "products/radiometric/BRTWindow.h"
#include "shell/TAttention.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TWarning.h"
#include "sim/PtyIo.h"
#include "sim/SimFrame.h"
#include "support/TempDir.h"

namespace {

using linktest::LinkTest;
using linktest::WaitForLinkThreads;
using plat::SimCable;
using sim::LineMode;

// A test puts simulated radiometers on COM ports, runs a complete scan with every thread it
// starts, and then compares what RAD holds, what the windows show and what the instrument
// received. Settings in RAD have to be made before Scan, because the scan reads them to choose
// ports, line mode and baud rate.
class Connection : public LinkTest {
  protected:
    // A radiometer (or, with SimCable::None, only a port) on COM<com>.
    sim::RadiometerSim& Put(int com, int model = 3, LineMode mode = LineMode::TwoWire,
                            SimCable cable = SimCable::TwoWire) {
        auto s = std::make_unique<sim::RadiometerSim>(model, mode);
        s->AttachPort(com, cable);
        // The reference is taken before the pointer moves into the map, since s is empty
        // afterwards. It stays valid until the map entry is replaced or cleared.
        sim::RadiometerSim& ref = *s;
        sims[com] = std::move(s);
        return ref;
    }
    // A scan as the start-up or the connect action makes it (connect) or as the dialog's scan
    // button makes it, and everything it starts.
    void Scan(bool connect) {
        // Both connect settings are written on every scan, so neither is carried over from the
        // scan before.
        DefComPorts->AutoConn.SetChecked(false);
        Form1->AutoConnect = connect ? 1 : 0;
        RAD.Start_Establish_COMs();
        // A failed ASSERT in a helper leaves only the helper; the calling test still runs on after
        // it.
        ASSERT_TRUE(WaitForLinkThreads()) << plat::ThreadRegistry::RunningNames();
    }
    std::string Bar(int bar, int panel) {
        // Any number other than 1 or 2 reads the third bar.
        return (bar == 1   ? Form1->StatusBar1
                : bar == 2 ? Form1->StatusBar2
                           : Form1->StatusBar3)
            .PanelText(panel);
    }
    // Both text lines and the title are joined, so one comparison covers the whole message box. A
    // part that holds a blank still keeps its separators, as in "...respond!| |Connection
    // Failure".
    std::string Message() {
        return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
    }
    // The clock tick's hourly step would ask a connected radiometer for its time whenever the
    // wall clock crosses a second during a scan; its own tests fire it by hand.
    void SetUp() override {
        LinkTest::SetUp();
        Form1->LocTimeDate.SetEnabled(false);
    }
    void TearDown() override {
        // Back on only once the link is down: a tick while this test's radiometer is still
        // connected would post a clock step that the next test's radiometer receives.
        LinkTest::TearDown();
        Form1->LocTimeDate.SetEnabled(true);
        // The simulators go last, after the link's tear-down, so that no open port is still
        // attached to one that is being destroyed.
        sims.clear();
    }
    // The key is the COM number, so a second radiometer on the same number replaces and destroys
    // the first.
    std::map<int, std::unique_ptr<sim::RadiometerSim>> sims;
};

// ---- The port survey

TEST_F(Connection, NoSerialPortAtAll) {
    Scan(true);
    EXPECT_EQ(Message(), "There is no serial port available for|communication with radiometer!|No Port");
    // -1 stands for no port chosen.
    EXPECT_EQ(RAD.ComPortNumber[0], -1);
    EXPECT_EQ(RAD.PortStatus, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(Bar(1, 0), "Message: No serial port available!");
    EXPECT_EQ(Bar(1, 1), "Mode: DISCONNECTED");
    EXPECT_EQ(Bar(1, 2), "Rad. Port: NO PORT");
    EXPECT_EQ(DefComPorts->ScanningCOMs.Caption(), "Errors Found");
    EXPECT_FALSE(Form1->StatusBar2.Visible());
}

TEST_F(Connection, TheFirstPortWithACableBecomesTheMaster) {
    // COM1 exists but has no cable. The scan therefore has to pass over the lowest port and settle
    // on COM3.
    Put(1, 3, LineMode::TwoWire, SimCable::None);
    sim::RadiometerSim& s = Put(3);
    // The slave and drive settings are filled in only so that their removal can be seen
    // afterwards.
    RAD.ComPortNumber[1] = 2;
    RAD.SlaveEnabled = 1;
    RAD.AzimuthDriveEnabled = 1;
    RAD.AzimuthPortNumber = 4;
    RAD.BaudRate[0] = 57600;
    Scan(false);
    // The entries are COM1 to COM4: 2 is a port without a cable, 0 is no port and 1 is a port with
    // a cable.
    EXPECT_EQ(RAD.PortStatus, (std::array<std::int32_t, 4>{2, 0, 1, 0}));
    EXPECT_EQ(RAD.ComPortNumber[0], 3);
    // Choosing the master drops the slave and azimuth-drive settings.
    EXPECT_EQ(RAD.ComPortNumber[1], -1);
    EXPECT_EQ(RAD.SlaveEnabled, 0);
    EXPECT_EQ(RAD.AzimuthPortNumber, -1);
    // The two-wire adapter: DTR comes back on CTS.
    EXPECT_EQ(RAD.Is2Wire[0], 1);
    EXPECT_EQ(Form1->LineTestResult[0], 1);
    EXPECT_EQ(Form1->MACable.Caption(), "2 Lines");
    // A two-wire port runs at 115200 whatever rate is set. The status bar below still names the
    // set 57600.
    EXPECT_EQ(RAD.hComPort[0]->Settings().BaudRate, 115200);
    EXPECT_TRUE(RAD.hComPort[0]->Settings().AbortOnError);
    // The two-wire time-out is 50, against 20000 for a six-wire cable.
    EXPECT_EQ(RAD.HandshakeTimeOut[0], 50);
    EXPECT_EQ(Bar(1, 0), "Message: Data cable connected to port");
    EXPECT_EQ(Bar(1, 1), "Mode: Communication not yet established");
    EXPECT_EQ(Bar(1, 2), "Rad. Port: COM3 [57600]");
    EXPECT_EQ(Bar(1, 3), "Posi. Port: NO PORT");
    EXPECT_EQ(DefComPorts->ScanningCOMs.Caption(), "COMs OK!");
    // The dialog's scan never connects and sends nothing to the radiometer.
    EXPECT_EQ(RAD.Connected, 0);
    EXPECT_TRUE(s.Log().HostBytes().empty());
}

TEST_F(Connection, PortsWithoutCableGiveTheLowestPresentPortMarkedNoCable) {
    Put(2, 3, LineMode::TwoWire, SimCable::None);
    Put(4, 3, LineMode::TwoWire, SimCable::None);
    Scan(true);
    EXPECT_EQ(RAD.ComPortNumber[0], 2);
    // The port is opened even though nothing is plugged into it, and that is why the scan's
    // caption gets a dot for the master port too.
    EXPECT_EQ(RAD.PortOpen[0], 1);
    EXPECT_EQ(Message(),
              "Master port 'COM2' defined in 'VT9K.CFG' has no cable attached to it!|Connect cable to Master "
              "radiometer!|No Cable Attached");
    EXPECT_EQ(Bar(1, 0), "Message: No cable connected to port!");
    EXPECT_EQ(Bar(1, 2), "Rad. Port: COM2 [115200]-NC");
    EXPECT_EQ(RAD.Connected, 0);
    EXPECT_EQ(RAD.Slot_Connected[0], 0);
    // One dot per surveyed port and one for the opened master port.
    Scan(false);
    // Four surveyed ports and the opened one give 4 + 1 = 5 dots. This is the second scan, so five
    // and not ten also shows that each scan starts its text afresh.
    EXPECT_EQ(ConnStatus->ScanCOMs.Caption(), "Scanning COM ports for radiometer(s).....");
    EXPECT_EQ(DefComPorts->ScanningCOMs.Caption(), "Errors Found");
}

TEST_F(Connection, TheLineTestObeysAnEnforcedLineMode) {
    Put(5);
    // The line test is called here without a scan, so the test has to open the port itself, and it
    // closes it again at the end.
    RAD.hComPort[0] = plat::OpenComPort(5);
    RAD.LineModeSetting[0] = 2;
    // The rate is passed by reference. It comes back as 115200 when two wires are used and
    // unchanged when six are, which is why it is set to 38400 again before the second call.
    int baud = 38400;
    EXPECT_EQ(RAD.Test_6Wire_Lines(0, baud), 2);
    EXPECT_EQ(baud, 115200);
    EXPECT_EQ(RAD.Is2Wire[0], 1);
    EXPECT_EQ(DefComPorts->ComboBox1.ItemIndex(), 2);
    EXPECT_TRUE(sims[5]->Log().HostLineEdges().empty());  // the lines are not touched
    RAD.LineModeSetting[0] = 1;                           // a two-wire adapter, but six lines enforced
    baud = 38400;
    EXPECT_EQ(RAD.Test_6Wire_Lines(0, baud), 0);
    EXPECT_EQ(baud, 38400);
    EXPECT_EQ(RAD.Is2Wire[0], 0);
    EXPECT_EQ(Form1->MACable.Caption(), "6 Lines");
    // With setting 0 the lines are really tested, and the two-wire adapter is found: the call
    // returns 2 as in the enforced case, and the test result is 1.
    RAD.LineModeSetting[0] = 0;
    EXPECT_EQ(RAD.Test_6Wire_Lines(0, baud), 2);
    EXPECT_EQ(Form1->LineTestResult[0], 1);
    RAD.hComPort[0].reset();
}

TEST_F(Connection, ASetPortThatIsMissingIsReportedAndCleared) {
    Put(1);
    // COM2 is set although only COM1 exists. The scan does not fall back on COM1, even with a
    // radiometer there; it clears the setting and connects nothing.
    RAD.ComPortNumber[0] = 2;
    Scan(true);
    EXPECT_EQ(Message(),
              "Master port 'COM2' defined in 'VT9K.CFG' is not available on this host!|Select a different "
              "port!|Port Not Available");
    EXPECT_EQ(RAD.ComPortNumber[0], -1);
    EXPECT_EQ(RAD.Connected, 0);
}

TEST_F(Connection, ASixWireCableIsTestedByItsHandshakeLines) {
    Put(2, 3, LineMode::SixWire, SimCable::SixWire);
    RAD.ComPortNumber[0] = 2;
    // A rate other than 115200 is needed here, since only then can the port's rate show that a
    // six-wire cable keeps the configured one.
    RAD.BaudRate[0] = 57600;
    Scan(false);
    EXPECT_EQ(RAD.PortStatus[1], 1);  // DSR follows DTR in the six-wire connector
    EXPECT_EQ(RAD.Is2Wire[0], 0);
    EXPECT_EQ(Form1->LineTestResult[0], 2);
    EXPECT_EQ(Form1->MACable.Caption(), "6 Lines");
    EXPECT_EQ(RAD.hComPort[0]->Settings().BaudRate, 57600);
    // This is the opposite of the two-wire port, which is opened with AbortOnError set.
    EXPECT_FALSE(RAD.hComPort[0]->Settings().AbortOnError);
    EXPECT_EQ(RAD.HandshakeTimeOut[0], 20000);  // twenty seconds for each handshake line
}

// ---- Connecting

TEST_F(Connection, TwoWireMasterConnectsAtStartAndShowsItsConfiguration) {
    sim::RadiometerSim& s = Put(1);
    {
        // The reply is prepared before the scan, and these fields come back in the captions
        // checked below.
        auto& c = s.Inst().Config;
        c.GPSStatus = 1;
        // The seconds count from the start of 2001: 100000000 is 1157 days and 9:46:40. 1095 days
        // lead to 2004, and 62 more, with the leap day, to 3 March.
        c.GPSFixTime = 100000000;  // 2004-03-03 09:46:40
        c.Latitude = -12.5f;
        c.Longitude = 8.25f;
        c.Customer = "ARCTIC-3";
        c.FlashFree = 15000;
        c.Receivers = 3;
        c.MetStation = 1;
    }
    // The count starts at 0 so that the check made during this connection is the first one, which
    // raises the alert for the 15000 set above.
    Form1->FlashCheckCount = 0;
    Scan(true);
    ASSERT_EQ(RAD.Connected, 1) << s.Log().Dump();
    EXPECT_EQ(RAD.Slot_Connected[0], 1);
    EXPECT_EQ(RAD.Radiometer_Type[0], 3);
    // The probe, the configuration, then roles and status; no clock for a radiometer with GPS.
    EXPECT_EQ(s.Inst().CommandLetters(), "D5 B2 T5 V3");
    EXPECT_EQ(sim::Hex(s.Inst().Received("T5")[0]), "54 35 00 00");
    // What a person sees.
    EXPECT_EQ(Form1->M_ID_L1.Caption(), "QWV-KOLVAR");
    EXPECT_EQ(Form1->MAVersion.Caption(), "8.42");
    EXPECT_EQ(Form1->MRecStatus.Caption(), "1 / 1");
    EXPECT_EQ(Form1->GPSStatus.Caption(), "GPS-Rec. active!");
    EXPECT_EQ(Form1->GPSPos_M.Caption(), "12°30'00\" S, 08°15'00\" E");
    EXPECT_EQ(Form1->UpdatePos_M.Caption(), "09:46:40 / 03.03.2004");
    EXPECT_EQ(Form1->UpdateSync_M.Caption(), "---------");
    EXPECT_EQ(Form1->RTCStatus_M.Caption(), "responding");
    EXPECT_EQ(Form1->MMetStat.Caption(), "MWS-3");
    EXPECT_EQ(Form1->MADOMCap.Caption(), "15000");
    EXPECT_EQ(Form1->MElev.Caption(), "90.00°");
    EXPECT_EQ(Form1->MTempRec1.Caption(), "30.0°C");
    EXPECT_EQ(Form1->IRR1WL.Caption(), "10.5 µm");
    // The reply carries a single infrared wavelength, so the second label stays hidden.
    EXPECT_FALSE(Form1->IRR2WL.Visible());
    EXPECT_EQ(Diag->CustomCode.Text(), "ARCTIC-3");
    EXPECT_EQ(Diag->DiagRec2Freq.ItemCount(), 7);
    EXPECT_EQ(Diag->DiagRec2Freq.Item(0), "51.260 GHz");
    EXPECT_EQ(Diag->ElResLb_M.Caption(), "Angular resolution: 0.60°");
    EXPECT_EQ(Diag->F2.Text(), " 0.125 GHz");
    EXPECT_EQ(ConnStatus->MasterMessage.Caption(), "Connection successfully established.");
    EXPECT_EQ(ConnStatus->SlaveAction.Caption(), "No Slave present");
    EXPECT_EQ(ConnStatus->AzimuthAction.Caption(), "No Host controlled azimuth axis selected");
    EXPECT_EQ(Bar(1, 0), "Message: Radiometer connected");
    EXPECT_TRUE(Form1->SendCFG.Enabled());
    EXPECT_TRUE(Form1->AbsolutCal.Enabled());
    // The flash memory runs low: the first check alerts.
    EXPECT_EQ(OKMess->Caption(), "ALERT");
    EXPECT_EQ(Form1->Caption(),
              "QWV-KOLVAR Humidity- and Temperature-Profiler  (Version 8.42), Radiometer:ARCTIC-3");
    // The merged channel list of the connected radiometer.
    EXPECT_EQ(RAD.BRT_Channel_Count, 14);
    // The frequencies are reached through Channel_Order; index 13 is the last of the 14 merged
    // channels.
    EXPECT_FLOAT_EQ(RAD.BRT_Frequencies[RAD.Channel_Order[13]], 58.00f);
}

// The connection captions the diagnostics window's noise-diode and noise-switching boxes with
// the text table's words for the radiometer's configuration, as a language pass left them: one
// diode and one switch for all channels, or one of each per receiver.
TEST_F(Connection, TheNoiseBoxesShowTheTablesWordsForTheConfiguration) {
    auto& table = Form1->TextTable;
    // These are copies of the table's entries. The table belongs to the main window and outlives
    // this test, so the copies are written back at the end.
    const std::array<std::string, 7> english = {table[763], table[764], table[765], table[766],
                                                table[767], table[768], table[769]};
    // The words differ from the English ones, so a caption that did not come from the table would
    // be noticed. The first four are for one diode and switch per receiver, the last three for one
    // of each for all channels.
    const std::array<std::string, 7> words = {"RD1", "RD2", "Schalten 1", "Schalten 2",
                                              "RDs", "RSs", "Schalten"};
    for (std::size_t i = 0; i < words.size(); ++i) table[763 + i] = words[i];
    for (const int oneForAll : {1, 0}) {
        SCOPED_TRACE(oneForAll);
        sim::RadiometerSim& s = Put(1);
        {
            // The radiometer is already attached to its port, so its reply is changed only under
            // its mutex.
            std::lock_guard<std::recursive_mutex> lock(s.Inst().Mutex);
            // Byte 10 makes the choice: 1 means one for all channels, 0 means one per receiver.
            s.Inst().Config.SystemBlock[10] = static_cast<std::uint8_t>(oneForAll);
        }
        Scan(true);
        ASSERT_EQ(RAD.Connected, 1);
        EXPECT_EQ(Diag->MADiagNDRec1.Caption(), oneForAll ? "RDs" : "RD1");
        EXPECT_EQ(Diag->MADiagNDRec2.Caption(), oneForAll ? "RSs" : "RD2");
        EXPECT_EQ(Diag->Dicke1.Caption(), oneForAll ? "Schalten" : "Schalten 1");
        // The second switch box gets its caption in both cases; with one switch for all it is
        // merely hidden.
        EXPECT_EQ(Diag->Dicke2.Caption(), "Schalten 2");
        EXPECT_EQ(Diag->Dicke2.Visible(), oneForAll == 0);
        // The link is reset before the simulator is destroyed, and the next round starts with a
        // new one on the same port.
        linktest::ResetLink();
        sims.clear();
    }
    for (std::size_t i = 0; i < english.size(); ++i) table[763 + i] = english[i];
}

TEST_F(Connection, ConfigurationOfSeveralModelsArrivesInRad) {
    // Each case changes only the reply fields it is about and checks only their effects. The loop
    // below does the connecting and the checks common to all models.
    const struct {
        int model;
        std::function<void(sim::ConfigReply&)> configure;
        std::function<void()> check;
    } cases[] = {
        {8,
         [](sim::ConfigReply& c) {
             c.IRRFitted = 1;
             c.IRRCoupling = 1;
             c.IRRStepper = 0;
             c.SecondTarget = 1;
             c.Target2Temp = 296.5;
             c.IRWavelengths = {10.5, 12.0};
             // This version, unlike the 8.42 of the earlier test, brings the mismatch warning
             // checked below.
             c.Version = 843;
         },
         [] {
             EXPECT_EQ(RAD.IRR_Coupling[0], 1);
             EXPECT_EQ(RAD.IRR_Stepper_Status[0], 0);
             EXPECT_FLOAT_EQ(RAD.Target2_Temperature[0], 296.5f);
             EXPECT_EQ(RAD.IR_Channel_Count[0], 2);
             EXPECT_FLOAT_EQ(RAD.IR_Wavelengths[0][1], 12.0f);
             EXPECT_EQ(Form1->MCalStepLb.Caption(), "IRR Stepper:");
             EXPECT_EQ(Form1->MCalMirContr.Caption(), "not responding");
             EXPECT_TRUE(Diag->IRCouplingEna_M.Checked());
             EXPECT_EQ(Form1->IRR2WL.Caption(), "12.0 µm");
             EXPECT_EQ(Warning->WarnText, "Master Software Version Mismatch!");
         }},
        {10, [](sim::ConfigReply& c) { c.CalStepper = 0; },
         [] {
             // A model with an external elevation drive reports its calibration stepper too.
             EXPECT_EQ(RAD.Cal_Stepper_Status[0], 0);
             EXPECT_EQ(RAD.Rec1_Channels[0], 3);
             EXPECT_FLOAT_EQ(RAD.Rec1_Frequencies[0][2], 150.10f);
             EXPECT_EQ(RAD.External_Elevation[0], 1);
             EXPECT_EQ(Form1->M_ID_L1.Caption(), "QWV-BRINDO");
         }},
        {12,
         [](sim::ConfigReply& c) {
             c.Spectrum = {183.0, 184.0, 185.0, 186.0, 187.0, 188.0, 189.0, 190.0};
             c.SpectrumSplit = 3;
             // The value arrives as a bit mask, so 1 is the first receiver alone, where the 3 of
             // the earlier test covers two.
             c.Receivers = 1;
             // The connection still succeeds with a main controller that does not respond, but
             // sending a configuration stays disabled and a warning is shown.
             c.MainController = 0;
         },
         [] {
             EXPECT_EQ(RAD.Spectrum_Channels, 8);
             EXPECT_EQ(RAD.SPC_Channel_Count, 8);
             EXPECT_EQ(RAD.Spectrum_Split, 3);
             EXPECT_FLOAT_EQ(RAD.SPC_Frequencies[7], 190.0f);
             EXPECT_TRUE(BRTWin.SPC_Store_Allocated);
             EXPECT_EQ(RAD.Title_Suffix, " (8 Channels)");
             EXPECT_EQ(Form1->BRTCB.ItemCount(), 7);
             EXPECT_EQ(Form1->BRTCB.ItemIndex(), 4);
             EXPECT_EQ(RAD.Receiver_Mask[0], 1);
             EXPECT_EQ(Form1->MMainContr.Caption(), "not responding");
             EXPECT_FALSE(Form1->SendCFG.Enabled());
             EXPECT_EQ(Warning->WarnText, "Master main controller not responding!");
         }},
    };
    for (const auto& c : cases) {
        sim::RadiometerSim& s = Put(1, c.model);
        {
            std::lock_guard<std::recursive_mutex> lock(s.Inst().Mutex);
            c.configure(s.Inst().Config);
        }
        Scan(true);
        // The model number is added to the message because the cases share this line.
        ASSERT_EQ(RAD.Connected, 1) << c.model;
        EXPECT_EQ(RAD.Radiometer_Type[0], c.model);
        // RAD keeps temperatures in Kelvin: 303.15 - 273.15 is the 30.0 degrees shown in the main
        // window.
        EXPECT_FLOAT_EQ(RAD.Rec1_Temperature[0], 303.15f);
        EXPECT_FLOAT_EQ(RAD.Pressure[0], 1013.0f);
        EXPECT_FLOAT_EQ(RAD.Azimuth[0], 180.0f);
        c.check();
        linktest::ResetLink();
        sims.clear();
    }
}

TEST_F(Connection, SixWireConnectionProgramsTheBaudRateOverTheHandshakeLines) {
    sim::RadiometerSim& s = Put(2, 3, LineMode::SixWire, SimCable::SixWire);
    RAD.ComPortNumber[0] = 2;
    RAD.BaudRate[0] = 57600;
    Scan(true);
    ASSERT_EQ(RAD.Connected, 1) << s.Log().Dump();
    EXPECT_EQ(s.Inst().ProgrammedBaud, 57600);
    // The two-wire probe D5 is missing here. The rate has already been agreed over the handshake
    // lines when the first command, B2, is sent.
    EXPECT_EQ(s.Inst().CommandLetters(), "B2 C6 T5 V3");
    EXPECT_EQ(ConnStatus->MasterMessage.Caption(), "Connection successfully established. Baudrate adjusted.");
    // The 32 bits of the rate go out as 32 RTS strobes after the ready exchange.
    const auto edges = s.Log().HostLineEdges();
    // Only the rising edges of RTS are counted, so a strobe that goes on and off counts once.
    int strobes = 0;
    for (std::size_t i = 0; i < edges.size(); ++i)
        if (edges[i] == "RTS=1") ++strobes;
    // 32 strobes for the bits and at least one for the ready exchange make 33; further ones are
    // allowed.
    EXPECT_GE(strobes, 33);
}

TEST_F(Connection, AnInstrumentThatNeverRaisesRiFailsTheBaudProgramming) {
    sim::RadiometerSim& s = Put(2, 3, LineMode::SixWire, SimCable::SixWire);
    s.WithFaults([](sim::Faults& f) { f.HoldRI = true; });
    RAD.ComPortNumber[0] = 2;
    Scan(true);
    // RI was waited for a fifth of the handshake time-out.
    EXPECT_GT(linktest::TestClock().Jumped_ms(), 4000);
    // A fifth of 20000 ms is 4000 ms, and the wait ends with the first step beyond it. The test
    // clock jumps over that time.
    EXPECT_LE(linktest::TestClock().Jumped_ms(), 4001);
    EXPECT_EQ(RAD.Connected, 0);
    EXPECT_EQ(RAD.Radiometer_Type[0], 0);
    EXPECT_EQ(ConnStatus->MasterMessage.Caption(),
              "Baudrate programming failed! Connection not established.");
    const auto edges = s.Log().HostLineEdges();  // both lines left off
    // This has to be an ASSERT: stepping back four places in a shorter list would go before its
    // beginning.
    ASSERT_GE(edges.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(edges.end() - 4, edges.end()),
              (std::vector<std::string>{"DTR=1", "RTS=1", "RTS=0", "DTR=0"}));
    EXPECT_EQ(Message(), "Master radiometer does not respond!| |Connection Failure");
    EXPECT_EQ(Bar(1, 0), "Message: Radiometer connection failed!");
    EXPECT_FALSE(Form1->DataTrans.Enabled());
}

TEST_F(Connection, ABaudRateThePortCannotRunAtFailsTheConnectionWithTheLinksMessage) {
    sim::RadiometerSim& s = Put(2, 3, LineMode::SixWire, SimCable::SixWire);
    RAD.ComPortNumber[0] = 2;
    RAD.BaudRate[0] = 14400;  // from an old configuration file
    Scan(true);
    EXPECT_EQ(RAD.Connected, 0);
    EXPECT_EQ(ConnStatus->MasterMessage.Caption(),
              "Baudrate programming failed! Connection not established.");
    EXPECT_EQ(Message(), "Master radiometer does not respond!| |Connection Failure");
    // Nothing went out at another rate: the port was given up before any transfer.
    EXPECT_EQ(s.Inst().ProgrammedBaud, 0);
    EXPECT_EQ(s.Inst().CommandLetters(), "");
    EXPECT_FALSE(RAD.hComPort[0]);
}

TEST_F(Connection, MasterAndSlaveAreFoundConnectedAndGivenTheirRoles) {
    sim::RadiometerSim& master = Put(1, 3);
    sim::RadiometerSim& slave = Put(2, 8);
    {
        // The master is made to look as if it were measuring already, before the host connects.
        std::lock_guard<std::recursive_mutex> lock(master.Inst().Mutex);
        master.Inst().OperationMode = 1;
        // Four different bytes are used, so a wrong byte order would change the number.
        master.Inst().MeasurementInfo = 0x01020304;
    }
    // Both ports are set beforehand. If the scan had to choose the master itself, it would drop
    // the slave settings.
    RAD.ComPortNumber = {1, 2};
    RAD.SlaveEnabled = 1;
    Scan(true);
    ASSERT_EQ(RAD.Connected, 1);
    ASSERT_EQ(RAD.Slave_Connected, 1);
    EXPECT_EQ(RAD.Radiometer_Type[1], 8);
    // The two bytes after the command letters give the role: 00 01 for a master with a slave, 01
    // 00 for the slave, and 00 00 for a radiometer on its own.
    EXPECT_EQ(sim::Hex(master.Inst().Received("T5")[0]), "54 35 00 01");
    EXPECT_EQ(sim::Hex(slave.Inst().Received("T5")[0]), "54 35 01 00");
    EXPECT_EQ(slave.Inst().Received("E7").size(), 1u);  // the slave's recovery state cleared
    EXPECT_EQ(master.Inst().Received("E7").size(), 0u);
    EXPECT_EQ(slave.Inst().Received("C6").size(), 1u);
    EXPECT_EQ(Form1->S_ID_L1.Caption(), "QWV-LWP");
    EXPECT_TRUE(Form1->StatusBar2.Visible());
    // With two radiometers the bars name their owner, so the first one changes from "Message:" to
    // "Master Message:".
    EXPECT_EQ(Bar(2, 0), "Slave Message: Radiometer connected");
    EXPECT_EQ(Bar(1, 0), "Master Message: Radiometer connected");
    EXPECT_TRUE(Form1->SlaveHKD.Enabled());
    EXPECT_TRUE(RAD.Utility[1] != nullptr);
    // The master measures already: the host joins.
    EXPECT_EQ(RAD.Operation_Mode[0], 1);
    EXPECT_EQ(RAD.Measurement_Info, 0x01020304);
    // Joining happens exactly once, although two radiometers were connected.
    EXPECT_EQ(Form1->ResumeCount, 1);
    // The channels of both, merged: the slave's 23.84 and 31.40 GHz are the master's already.
    EXPECT_EQ(RAD.BRT_Channel_Count, 14);
}

TEST_F(Connection, ASilentRadiometerIsReportedAsNotResponding) {
    sim::RadiometerSim& s = Put(1);
    s.WithFaults([](sim::Faults& f) { f.Silent = true; });
    Scan(true);
    EXPECT_EQ(RAD.Connected, 0);
    // Type 0 marks the slot as having no radiometer.
    EXPECT_EQ(RAD.Radiometer_Type[0], 0);
    EXPECT_EQ(ConnStatus->MasterMessage.Caption(),
              "Radiometer does not respond! Connection not established.");
    EXPECT_EQ(Message(), "Master radiometer does not respond!| |Connection Failure");
    EXPECT_EQ(Bar(1, 1), "Mode: DISCONNECTED");
    EXPECT_EQ(s.Inst().CommandLetters(), "");
}

TEST_F(Connection, ACalibrationProblemIsReported) {
    sim::RadiometerSim& s = Put(1);
    s.Inst().Config.CalibrationState = 0;
    Scan(true);
    ASSERT_EQ(RAD.Connected, 1);
    // The second line and the title are single blanks. The problem is reported, but the radiometer
    // stays connected.
    EXPECT_EQ(Message(), "Master radiometer not calibrated!| | ");
    // C6 is sent here between the configuration and the roles, because this radiometer has no GPS
    // to set its clock.
    EXPECT_EQ(s.Inst().CommandLetters(), "D5 B2 C6 T5 V3");
}

TEST_F(Connection, OverARealPseudoTerminal) {
    sim::RadiometerSim radiometer(2, LineMode::TwoWire);
    // This radiometer is reached through a terminal device named in the environment rather than
    // through Put, so it is not in the fixture's map.
    auto io = std::make_unique<sim::PtyIo>();
    ASSERT_TRUE(io->Ok());
    ::setenv("ORLENTA_COMPORTS", ("COM1=" + io->SlavePath()).c_str(), 1);
    // The path and the log are dealt with while io is still held here; after the move into Serve
    // it must not be used again.
    io->SetLog(&radiometer.Log());
    radiometer.Serve(std::move(io));
    Scan(true);
    ::unsetenv("ORLENTA_COMPORTS");
    // The environment variable is removed before this line, since a failing ASSERT leaves the test
    // at once and later tests would still find the port.
    ASSERT_EQ(RAD.Connected, 1) << radiometer.Log().Dump();
    EXPECT_EQ(RAD.Is2Wire[0], 1);
    EXPECT_EQ(RAD.Radiometer_Type[0], 2);
    EXPECT_EQ(Form1->M_ID_L1.Caption(), "QWV-SUMRIX");
    EXPECT_EQ(radiometer.Inst().CommandLetters(), "D5 B2 C6 T5 V3");
    // The radiometer is a local object and is gone before the fixture's tear-down runs, so the
    // link has to let go of the terminal here, before the radiometer stops.
    RAD.Close_Ports();
    radiometer.Stop();
}

TEST_F(Connection, AShortConfigurationReplyFailsTheConnection) {
    sim::RadiometerSim& s = Put(1);
    s.WithFaults([](sim::Faults& f) { f.ShortReply = 40; });
    // The value is a mark: had the cut reply been taken over, the version would have changed.
    RAD.Firmware_Version[0] = 7.5f;
    Scan(true);
    EXPECT_EQ(RAD.Connected, 0);
    EXPECT_FLOAT_EQ(RAD.Firmware_Version[0], 7.5f);
    EXPECT_EQ(ConnStatus->MasterMessage.Caption(),
              "Radiometer does not respond! Connection not established.");
}

}  // namespace

namespace {

TEST_F(Connection, TheStartSequenceConnectsWhenTheStartSettingsAskForIt) {
    sim::RadiometerSim& s = Put(2, 11);
    // "ESC.CFG": scan at start, both line modes detected, auto connect, no slave, no drive.
    testsupport::Bytes esc;
    // The six 32-bit values stand in the order just given: 1 to scan, 0 and 0 for the line modes,
    // 1 to connect, then 0 for the slave and 0 for the drive.
    esc.i32(1).i32(0).i32(0).i32(1).i32(0).i32(0);
    testsupport::WriteFileBytes(Form1->ProgramDir + "ESC.CFG", esc.data);
    // The start timer's handler is called by hand. It returns while the link's threads may still
    // be at work, so the results are read only after the wait below.
    Form1->StartTimerTimer();
    EXPECT_TRUE(Attention->Visible() || RAD.EstablishCOMs != nullptr);
    ASSERT_TRUE(WaitForLinkThreads());
    // The file is deleted before the first ASSERT on the result, so that a failure cannot leave it
    // behind for later tests.
    std::remove((Form1->ProgramDir + "ESC.CFG").c_str());
    ASSERT_EQ(RAD.Connected, 1) << s.Log().Dump();
    EXPECT_FALSE(Attention->Visible());
    EXPECT_EQ(Form1->M_ID_L1.Caption(), "QWV-VESK-KV");
    // Only the beginning of the title is compared; the version and the customer's text may follow.
    EXPECT_EQ(Form1->Caption().rfind("QWV-VESK-KV Humidity- and Temperature-Profiler", 0), 0u);
    EXPECT_EQ(Bar(1, 0), "Message: Radiometer connected");
    // The pictures are written only when the variable names a folder, and no check depends on
    // them.
    if (const char* dir = std::getenv("ORLENTA_GRAB_DIR")) {
        Form1->Grab(std::string(dir) + "/main.png");
        ConnStatus->ShowForm();
        ConnStatus->Grab(std::string(dir) + "/connstatus.png");
        Diag->Grab(std::string(dir) + "/diag.png");
    }
}

}  // namespace
