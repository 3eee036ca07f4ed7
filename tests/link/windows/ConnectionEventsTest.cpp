// With a recorder of the instrument's events installed, the port scan and a connection write no
// window of their own: everything they show goes through the events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/LinkTestSupport.h"
#include "link/TEstablishCOMs.h"
#include "link/windows/TConnStatus.h"
#include "link/windows/TDefComPorts.h"
#include "shell/TForm1.h"
#include "sim/RadiometerSim.h"
#include "support/RecordedInstrumentEvents.h"

namespace {

using linktest::LinkTest;
using linktest::WaitForLinkThreads;

constexpr const char* kUntouched = "(untouched)";

class ConnectionEvents : public LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        Form1->LocTimeDate.SetEnabled(false);
        // Marks on what the scan and the connection wrote before: a recorded run leaves them.
        ConnStatus->ScanCOMs.SetCaption(kUntouched);
        ConnStatus->MasterMessage.SetCaption(kUntouched);
        DefComPorts->ScanningCOMs.SetCaption(kUntouched);
        Form1->StatusBar1.SetPanelText(0, kUntouched);
        Form1->M_ID_L1.SetCaption(kUntouched);
    }
    void TearDown() override {
        LinkTest::TearDown();
        Form1->LocTimeDate.SetEnabled(true);
        sims.clear();
    }
    sim::RadiometerSim& Put(int com, sim::LineMode mode = sim::LineMode::TwoWire,
                            plat::SimCable cable = plat::SimCable::TwoWire) {
        auto s = std::make_unique<sim::RadiometerSim>(3, mode);
        s->AttachPort(com, cable);
        sims.push_back(std::move(s));
        return *sims.back();
    }
    void Scan(bool connect) {
        Form1->AutoConnect = connect ? 1 : 0;
        RAD.Start_Establish_COMs();
        ASSERT_TRUE(WaitForLinkThreads()) << plat::ThreadRegistry::RunningNames();
        // The collector ends after its last view; the main thread has served it.
        ASSERT_TRUE(linktest::PumpUntil([] { return RAD.CollectStarted == 0; }));
    }
    void Expect_No_Window_Written() {
        EXPECT_EQ(ConnStatus->ScanCOMs.Caption(), kUntouched);
        EXPECT_EQ(ConnStatus->MasterMessage.Caption(), kUntouched);
        EXPECT_EQ(DefComPorts->ScanningCOMs.Caption(), kUntouched);
        EXPECT_EQ(Form1->StatusBar1.PanelText(0), kUntouched);
        EXPECT_EQ(Form1->M_ID_L1.Caption(), kUntouched);
    }
    std::vector<std::unique_ptr<sim::RadiometerSim>> sims;
};

TEST_F(ConnectionEvents, ARecordedScanAndConnectionWriteNoWindow) {
    struct Case {
        const char* name;
        bool answers;  // the master answers its connection
    };
    for (const Case& c : {Case{"the master connects", true}, Case{"the master never answers", false}}) {
        SCOPED_TRACE(c.name);
        if (c.answers) {
            Put(1);
        } else {
            Put(2, sim::LineMode::SixWire, plat::SimCable::SixWire).WithFaults([](sim::Faults& f) {
                f.HoldRI = true;
            });
            RAD.ComPortNumber[0] = 2;
        }
        testsupport::Recording_Instrument_Events recorded;
        Scan(true);
        EXPECT_EQ(RAD.Slot_Connected[0], c.answers ? 1 : 0);
        EXPECT_FALSE(recorded->Views.empty());
        Expect_No_Window_Written();
        ASSERT_TRUE(WaitForLinkThreads());
        linktest::ResetLink();
        sims.clear();
    }
}

}  // namespace
