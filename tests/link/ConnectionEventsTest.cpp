// What the port scan and a connection show go through the instrument's events, in the order the
// windows were written before and with the values they showed: the scan's progress texts, the
// connecting views, the result with the scan's findings, each connection step of the slot and
// the outcome after it.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "base/TextTable.h"
#include "link/InstrumentState.h"
#include "link/LinkTestSupport.h"
#include "link/TEstablishCOMs.h"
#include "sim/RadiometerSim.h"
#include "support/RecordedInstrumentEvents.h"

namespace {

using linktest::LinkTest;
using linktest::WaitForLinkThreads;
using testsupport::Recorded_Instrument_Events;

// The recorder, with the status texts of the scan panel kept in order among the views.
struct Scan_Recorder : Recorded_Instrument_Events {
    struct Step {
        std::string What;
        int Index;
        std::string Text;
        std::vector<float> Numbers;
        bool operator==(const Step&) const = default;
    };
    std::vector<Step> Steps;

    void Status_Text(Status_Bar bar, int panel, std::string_view text, int entry) override {
        Recorded_Instrument_Events::Status_Text(bar, panel, text, entry);
        std::lock_guard<std::mutex> lock(Lock);
        if (bar == Status_Bar::Port_Scan) Steps.push_back({"Port_Scan", panel, std::string(text), {}});
    }
    void Show(Instrument_View view, int index, const View_Values& values) override {
        Recorded_Instrument_Events::Show(view, index, values);
        const char* name = Name_Of(view);
        if (!name) return;  // a view of another part of the link
        std::lock_guard<std::mutex> lock(Lock);
        Steps.push_back({name, index, std::string(values.Text),
                         std::vector<float>(values.Numbers.begin(), values.Numbers.end())});
    }
    static const char* Name_Of(Instrument_View view) {
        switch (view) {
            case Instrument_View::Scan_Progress:
                return "Scan_Progress";
            case Instrument_View::Connecting_Status:
                return "Connecting_Status";
            case Instrument_View::No_Slave:
                return "No_Slave";
            case Instrument_View::No_Azimuth_Drive:
                return "No_Azimuth_Drive";
            case Instrument_View::Slave_Model_Cleared:
                return "Slave_Model_Cleared";
            case Instrument_View::Relay_Status_Closed:
                return "Relay_Status_Closed";
            case Instrument_View::Scan_Result:
                return "Scan_Result";
            case Instrument_View::Connecting:
                return "Connecting";
            case Instrument_View::Configuration:
                return "Configuration";
            case Instrument_View::Radiometer_Configuration:
                return "Radiometer_Configuration";
            case Instrument_View::Channel_Lists:
                return "Channel_Lists";
            case Instrument_View::Line_Kind:
                return "Line_Kind";
            case Instrument_View::Configure_Windows:
                return "Configure_Windows";
            case Instrument_View::Connection_Established:
                return "Connection_Established";
            case Instrument_View::Connection_Failed:
                return "Connection_Failed";
            case Instrument_View::Operation_Mode:
                return "Operation_Mode";
            case Instrument_View::Connection_Results:
                return "Connection_Results";
            default:
                return nullptr;
        }
    }
    std::vector<std::string> Names() {
        std::lock_guard<std::mutex> lock(Lock);
        std::vector<std::string> names;
        for (const Step& s : Steps) names.push_back(s.What + " " + std::to_string(s.Index));
        return names;
    }
};

// Installs the scan recorder for the length of a test.
class Recording {
  public:
    Recording() : before_(Installed_Instrument_Events()) { Install_Instrument_Events(&events_); }
    ~Recording() { Install_Instrument_Events(before_); }
    Scan_Recorder* operator->() { return &events_; }

  private:
    Instrument_Events* before_;
    Scan_Recorder events_;
};

class ConnectionEvents : public LinkTest {
  protected:
    void TearDown() override {
        LinkTest::TearDown();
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
        Current_Instrument_State().AutoConnect = connect ? 1 : 0;
        RAD.Start_Establish_COMs();
        ASSERT_TRUE(WaitForLinkThreads()) << plat::ThreadRegistry::RunningNames();
        // The collector ends after its last view; the main thread has served it.
        ASSERT_TRUE(linktest::PumpUntil([] { return RAD.CollectStarted == 0; }));
    }
    std::vector<std::unique_ptr<sim::RadiometerSim>> sims;
};

// The progress steps of a serial scan: the dialog's text on the scan panel, then the connection
// window's with the view, one dot more after each port surveyed and each port opened.
std::vector<Scan_Recorder::Step> Progress(int dots) {
    std::vector<Scan_Recorder::Step> steps;
    std::string dialog = Program_Text(100), window = Program_Text(99);
    for (int i = 0; i <= dots; ++i) {
        steps.push_back({"Port_Scan", 0, dialog, {}});
        steps.push_back({"Scan_Progress", 0, window, {}});
        dialog += ".";
        window += ".";
    }
    return steps;
}

TEST_F(ConnectionEvents, AScanThatConnectsTheMasterShowsEachStepInOrder) {
    sim::RadiometerSim& radiometer = Put(1);
    radiometer.Inst().Config.SystemBlock[3] = 1;
    radiometer.Inst().Config.SystemBlock[10] = 1;
    RAD.Noise_Switching_1[0] = 7;
    RAD.Full_Dicke[0] = 7;
    Recording recorded;
    Scan(true);
    ASSERT_EQ(RAD.Slot_Connected[0], 1);
    const std::vector<Scan_Recorder::Step> steps = recorded->Steps;
    // Four ports surveyed, the master's opened.
    const std::vector<Scan_Recorder::Step> progress = Progress(5);
    ASSERT_GE(steps.size(), progress.size());
    EXPECT_EQ(
        std::vector<Scan_Recorder::Step>(steps.begin(), steps.begin() + static_cast<long>(progress.size())),
        progress);
    std::vector<std::string> rest = recorded->Names();
    rest.erase(rest.begin(), rest.begin() + static_cast<long>(progress.size()));
    EXPECT_EQ(rest, (std::vector<std::string>{
                        "Connecting_Status 0", "No_Slave 1", "No_Azimuth_Drive 0", "Slave_Model_Cleared 1",
                        "Scan_Result 0", "Connecting 0", "Configuration 0", "Radiometer_Configuration 0",
                        "Channel_Lists 0", "Line_Kind 0", "Configure_Windows 0", "Connection_Established 0",
                        "Operation_Mode 0", "Connection_Results 0"}));
    // The result carries the findings: a port present, one cable, nothing set that was missing.
    for (const auto& s : steps) {
        if (s.What == "Scan_Result") {
            EXPECT_EQ(s.Numbers, (std::vector<float>{1, 1, -1, -1, -1}));
        }
    }
    // The system block's view carries the reply's block and frequency shifts (in GHz), and RAD
    // took the block's settings with no window to show them.
    const auto& config = radiometer.Inst().Config;
    EXPECT_EQ(RAD.Noise_Switching_1[0], config.SystemBlock[3]);
    EXPECT_EQ(RAD.Full_Dicke[0], config.SystemBlock[10]);
    for (const auto& s : steps) {
        if (s.What != "Radiometer_Configuration") continue;
        EXPECT_EQ(s.Text, std::string(config.SystemBlock.begin(), config.SystemBlock.end()));
        ASSERT_EQ(s.Numbers.size(), 7u);
        for (std::size_t i = 0; i < 7; ++i)
            EXPECT_FLOAT_EQ(s.Numbers[i], static_cast<float>(config.ShiftsMHz[i]) * 0.001f);
    }
}

// What the scan found goes with its result: ports present, cables, and set ports that were missing.
TEST_F(ConnectionEvents, TheScanResultCarriesWhatTheSurveyFound) {
    struct Case {
        const char* name;
        bool radiometer;  // a radiometer with its cable on COM1
        int setMaster;    // the master port of the configuration (-1 none)
        std::vector<float> found;
        bool connects;
    };
    const Case cases[] = {
        {"no port at all", false, -1, {0, 0, -1, -1, -1}, false},
        {"the set master port is missing", true, 2, {1, 1, 2, -1, -1}, false},
        {"the first cabled port becomes the master", true, -1, {1, 1, -1, -1, -1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.radiometer) Put(1);
        RAD.ComPortNumber[0] = c.setMaster;
        Recording recorded;
        Scan(true);
        std::vector<float> found;
        bool connecting = false;
        for (const auto& s : recorded->Steps) {
            if (s.What == "Scan_Result") found = s.Numbers;
            if (s.What == "Connecting") connecting = true;
        }
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(connecting, c.connects);
        ASSERT_TRUE(WaitForLinkThreads());
        linktest::ResetLink();
        sims.clear();
    }
}

TEST_F(ConnectionEvents, AMasterThatNeverAnswersShowsTheFailureAndThenTheOutcome) {
    Put(2, sim::LineMode::SixWire, plat::SimCable::SixWire).WithFaults([](sim::Faults& f) {
        f.HoldRI = true;
    });
    RAD.ComPortNumber[0] = 2;
    Recording recorded;
    Scan(true);
    EXPECT_EQ(RAD.Slot_Connected[0], 0);
    std::vector<std::string> names = recorded->Names();
    std::vector<std::string> tail;
    for (const std::string& n : names)
        if (n.rfind("Scan_Progress", 0) != 0 && n.rfind("Port_Scan", 0) != 0) tail.push_back(n);
    EXPECT_EQ(tail, (std::vector<std::string>{"Connecting_Status 0", "No_Slave 1", "No_Azimuth_Drive 0",
                                              "Slave_Model_Cleared 1", "Scan_Result 0", "Connecting 0",
                                              "Connection_Failed 0", "Connection_Results 0"}));
}

}  // namespace
