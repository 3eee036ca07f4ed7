// What the main window offers and shows in each state of a measurement, against the simulated
// radiometer: the commands, panels and pages of the idle, running and halted states as the
// commands switch between them, the greyed status fields, and the status-bar words, the Status
// label and its colour for every operation mode the radiometer reports.
#include <gtest/gtest.h>

#include <functional>

#include "acquisition/AcquisitionTestSupport.h"
#include "diagnostics/TDiag.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TForm1.h"

namespace {

using acqtest::AcquisitionTest;
using linktest::PumpUntil;
using mainwindow::Answered;

class ControlStates : public AcquisitionTest {
  protected:
    void TearDown() override {
        if (YesNoDialog && YesNoDialog->Modal()) YesNoDialog->No.Click();
        AcquisitionTest::TearDown();
    }
};

// ---- The control-state sets

// E enabled, D disabled, V shown, H hidden, K as it was before the command.
struct StateRow {
    const char* control;
    std::function<bool()> state;  // enabled, or shown
    char idle, running, halted;
};

std::vector<StateRow> State_Table() {
    TForm1& f = *Form1;
    auto enabled = [](plat::Action& a) { return [&a] { return a.Enabled(); }; };
    auto shown = [](plat::Control& c) { return [&c] { return c.Visible(); }; };
    return {
        {"AutoCalibTiming", shown(f.AutoCalibTiming), 'H', 'V', 'V'},
        {"CutConnection", enabled(f.CutConnection), 'E', 'D', 'D'},
        {"SerConf", enabled(f.SerConf), 'E', 'D', 'D'},
        {"Connect", enabled(f.Connect), 'E', 'D', 'D'},
        {"DataTrans", enabled(f.DataTrans), 'E', 'K', 'E'},
        {"AbsolutCal", enabled(f.AbsolutCal), 'E', 'D', 'D'},
        {"SendCFG", enabled(f.SendCFG), 'E', 'D', 'D'},
        {"LaunchMeasurement", enabled(f.LaunchMeasurement), 'D', 'D', 'D'},
        {"StopMeasurement", enabled(f.StopMeasurement), 'D', 'E', 'D'},
        {"ContinueMeasurement", enabled(f.ContinueMeasurement), 'D', 'D', 'E'},
        {"EndMeasurement", enabled(f.EndMeasurement), 'D', 'E', 'E'},
        {"ManualControl", enabled(f.ManualControl), 'E', 'D', 'E'},
        {"Viewer", enabled(f.Viewer), 'E', 'D', 'D'},
        {"InfoPanel", shown(f.InfoPanel), 'H', 'V', 'V'},
        {"MessagePanel", shown(f.MessagePanel), 'V', 'H', 'H'},
        {"ChangeInstr", enabled(f.ChangeInstr), 'E', 'D', 'D'},
        {"Offline", enabled(f.Offline), 'E', 'K', 'K'},
        {"PCSensCal", [] { return Diag->PCSensCal.TabVisible(); }, 'V', 'H', 'V'},
        {"PCDetVolt", [] { return Diag->PCDetVolt.TabVisible(); }, 'V', 'H', 'V'},
    };
}

enum Column { Idle, Running, Halted };

// Runs the command and checks every control against the state's column.
void Expect_State(const std::function<void()>& command, Column column, const char* step) {
    const std::vector<StateRow> rows = State_Table();
    std::vector<bool> before;
    for (const StateRow& r : rows) before.push_back(r.state());
    command();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const char want = column == Idle      ? rows[i].idle
                          : column == Running ? rows[i].running
                                              : rows[i].halted;
        const bool expected = want == 'K' ? before[i] : (want == 'E' || want == 'V');
        EXPECT_EQ(rows[i].state(), expected) << step << ": " << rows[i].control;
    }
}

TEST_F(ControlStates, EachCommandOffersWhatItsStateAllows) {
    Attach(0, sim::LineMode::TwoWire);
    FastSamples();
    ASSERT_NE(Diag, nullptr);
    // Before the launch: the transfer greyed, so that the running state is seen to keep it.
    Form1->DataTrans.SetEnabled(false);
    Form1->Offline.SetEnabled(false);
    Form1->LaunchMeasurement.SetEnabled(true);  // as the end of a batch transfer does

    Expect_State([] { ASSERT_TRUE(Form1->LaunchMeasurement.Execute()); }, Running, "launch");
    EXPECT_TRUE(Form1->MTempEnv.Enabled());  // the status fields are live
    ASSERT_TRUE(PumpUntil([] { return Form1->Status.Caption() == "MEAS. RUNNING"; }));
    EXPECT_EQ(Form1->Status.GetFont().Color, plat::colors::Green);

    Expect_State([] { ASSERT_TRUE(Answered(Form1->StopMeasurement, true)); }, Halted, "halt");
    ASSERT_TRUE(PumpUntil([] { return Form1->Status.Caption() == "MEAS. HALTED"; }));
    // Continue keeps the transfer that the halted state offered.
    Expect_State([] { ASSERT_TRUE(Form1->ContinueMeasurement.Execute()); }, Running, "continue");
    Expect_State([] { ASSERT_TRUE(Answered(Form1->EndMeasurement, true)); }, Idle, "end");
    EXPECT_EQ(Form1->Status.Caption(), "STANDBY");
    EXPECT_EQ(Form1->Status.GetFont().Color, plat::colors::Green);
    EXPECT_EQ(Form1->MeasState, 0);
    EXPECT_EQ(Form1->StatusBar1.PanelText(1), Form1->StatusBarPrefix[2] + "STANDBY");

    // Without status polling the status fields of the master are greyed; the slave's page,
    // with no slave connected, is left as it is.
    Form1->STempEnv.SetEnabled(true);
    ASSERT_TRUE(Form1->Offline.Execute());
    for (plat::Control* c : std::initializer_list<plat::Control*>{
             &Form1->GPSStatus, &Form1->GPSStatus_S, &Form1->MTempEnv, &Form1->MRecStatus, &Form1->TS1Panel,
             &Form1->MDFList, &Form1->RetrievalList})
        EXPECT_FALSE(c->Enabled());
    EXPECT_TRUE(Form1->STempEnv.Enabled());
    ASSERT_TRUE(Form1->Online.Execute());
    EXPECT_TRUE(Form1->MTempEnv.Enabled());
    EXPECT_TRUE(Form1->GPSStatus_S.Enabled());
    ASSERT_TRUE(PumpUntil([this] { return Inst().Received("K3").size() == 1; }));
}

// ---- The operation modes the radiometer reports

struct ModeRow {
    int mode;
    const char* word;   // status-bar word of the master and of the slave; nullptr: unchanged
    bool slaveShows;    // the slave's bar shows the word too
    const char* label;  // Status label; nullptr: unchanged
    plat::Color colour;
    int measState;   // -1: unchanged
    int haltAndEnd;  // -1: unchanged
};

TEST_F(ControlStates, EveryOperationModeHasItsWordsLabelColourAndCommands) {
    Attach(0, sim::LineMode::TwoWire);
    const std::int32_t trigger = TForm1::DateTime_to_Sec2001(12, 6, 1, 8, 5, 0);
    constexpr plat::Color kBefore = plat::colors::Blue;
    const ModeRow rows[] = {
        {0, nullptr, false, nullptr, kBefore, -1, -1},  // without the termination byte
        {1, "MEASUREMENT RUNNING", true, "MEAS. RUNNING", plat::colors::Green, 1, 1},
        {2, "CALIBRATING...", true, "CALIBRATING...", plat::colors::Green, 2, 0},
        {3, "MEASUREMENT HALTED", true, "MEAS. HALTED", plat::colors::Green, 3, -1},
        {4, "ABSOLUTE CALIBRATION", true, nullptr, kBefore, -1, -1},
        {14, "WAITING FOR ASTRO-OBJECT", false, "WAITING OBJECT", plat::colors::Green, 4, 1},
        {15, "WAITING FOR TRIGGER", true, "T:08:05:00,01-06-2012", plat::colors::Red, -1, 1},
        {100, "BREAK DETECTED", false, "BREAK DETECTED", plat::colors::Green, 5, -1},
        {7, nullptr, false, nullptr, kBefore, -1, -1},
    };
    TForm1& f = *Form1;
    for (const ModeRow& r : rows) {
        SCOPED_TRACE("mode " + std::to_string(r.mode));
        // A state no mode makes: halting offered, ending not, an unknown measurement state.
        f.LastMeasStatus = -1;
        f.MeasState = 9;
        f.StopMeasurement.SetEnabled(true);
        f.EndMeasurement.SetEnabled(false);
        f.Show_Status_Label("before", kBefore);
        f.StatusBar1.SetPanelText(1, "before");
        f.StatusBar2.SetPanelText(1, "before");
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().OperationMode = r.mode;
            Inst().MeasurementInfo = trigger;
        }
        // The status reply, asked as the status polling asks it.
        ASSERT_TRUE(Run(8));
        ASSERT_TRUE(PumpUntil([&f, &r] { return f.LastMeasStatus == r.mode; }));

        EXPECT_EQ(f.StatusBar1.PanelText(1), r.word ? f.StatusBarPrefix[2] + r.word : "before");
        EXPECT_EQ(f.Status.Caption(), r.label ? r.label : "before");
        EXPECT_EQ(f.Status.GetFont().Color, r.colour);
        EXPECT_EQ(f.MeasState, r.measState < 0 ? 9 : r.measState);
        EXPECT_EQ(f.StopMeasurement.Enabled(), r.haltAndEnd < 0 || r.haltAndEnd == 1);
        EXPECT_EQ(f.EndMeasurement.Enabled(), r.haltAndEnd == 1);

        // The same code reported again changes nothing.
        f.StatusBar1.SetPanelText(1, "again");
        ASSERT_TRUE(Run(8));
        EXPECT_EQ(f.StatusBar1.PanelText(1), "again");

        // The polling's mode words: the master's for every known code, the slave's not for the
        // object wait and the break.
        f.StatusBar1.SetPanelText(1, "before");
        RAD.Operation_Mode[1] = r.mode;
        f.Show_Master_Operation_Mode();
        f.Show_Operation_Mode();
        const bool known = r.word || r.mode == 0;
        const std::string word = r.word ? r.word : "STANDBY";
        EXPECT_EQ(f.StatusBar1.PanelText(1), known ? f.StatusBarPrefix[2] + word : "before");
        EXPECT_EQ(f.StatusBar2.PanelText(1),
                  known && (r.slaveShows || r.mode == 0) ? f.StatusBarPrefix[3] + word : "before");
    }
}

}  // namespace
