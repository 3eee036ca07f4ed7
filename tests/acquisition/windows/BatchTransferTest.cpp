// Batch and definition transfer against the simulated radiometer: the frames of each accepted
// definition, the batch header, the name list, the trace, and batches that cannot be sent.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "acquisition/AcquisitionTestSupport.h"
#include "measdef/TSendMDB.h"
#include "products/radiometric/BRTWindow.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "sim/SimFrame.h"
#include "support/NavigationFileFixture.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/TcpTestSupport.h"

namespace {

using acqtest::AcquisitionTest;
using linktest::PumpUntil;
using sim::Bytes;

// A measurement definition as the definition file stores it (only what the tests vary).
struct Definition {
    std::int32_t flags[13] = {3, 3, 2, 0x10000036, 2, 0, 2, 2, 2, 3, 2, 3, 3};
    std::int32_t startTrigger = 0, frameTrigger = 1, framePeriod = 600;
    std::string measFile = "CLOUDS";
    std::int32_t utc = 0, timeShiftIndex = 2;
    std::int32_t skyTip = 0;
    std::int32_t tmrFlag = 0;
    std::int32_t brtIntegrationItem = 3;  // 1, 2, 5, 10 ... s; every other product takes item 3
    std::int32_t duration = -1;           // limited to this many seconds; -1: unlimited
    bool tracking = false;                // satellite tracking (all satellites) instead of constant angles
    float trackMinElevation = 5.0f;
};

struct Writer {
    std::string bytes;
    void I32(std::int32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); }
    void F32(float v) { bytes.append(reinterpret_cast<const char*>(&v), 4); }
    void Text(const std::string& s) {
        I32(static_cast<std::int32_t>(s.size()) + 1);
        bytes += s;
        bytes += '\0';
    }
};

// Writes a definition file in the layout of the definition form.
void Write_Definition(const std::string& path, const Definition& d) {
    Writer w;
    w.I32(830);
    w.I32(3);
    w.I32(0);
    for (std::int32_t f : d.flags) w.I32(f);
    w.I32(d.startTrigger);
    w.I32(d.frameTrigger);
    w.I32(d.framePeriod);
    // Retrieval names of the products selected with a retrieval, then the file name.
    for (int k : {0, 1, 2, 4, 6, 7})
        if (d.flags[k] == 3) w.Text("RETRIEVALS\\X\\R" + std::to_string(k) + ".RET");
    if (d.flags[8] >= 3) w.Text("RETRIEVALS\\TPB\\R8.RET");
    w.Text(d.measFile);
    // Integration-time item indexes.
    for (int k = 0; k < 13; ++k) {
        if (k == 5) continue;
        if (k == 3 ? (d.flags[3] & 0x10000000) != 0 : d.flags[k] >= 3)
            w.I32(k == 12 ? d.brtIntegrationItem : 3);
    }
    w.I32(d.utc);
    if (d.utc == 0) w.I32(d.timeShiftIndex);
    w.I32(0);  // start immediately
    w.I32(1);  // temperature smoothing
    w.I32(4);  // humidity threshold item: 50 %
    if (d.duration >= 0) {
        w.I32(0);  // limited
        w.I32(0);  // by a duration
        w.I32(d.duration);
    } else {
        w.I32(1);  // unlimited
        w.I32(6);  // new file every 12 h
        w.I32(9);  // file-name convention
    }
    w.I32(3);  // file backup, no host needed
    w.Text("My measurement");
    if (d.tracking) {
        w.I32(2);    // satellite tracking
        w.I32(120);  // period
        w.I32(1);    // first track at the start
        w.I32(12);   // satellite number
        w.I32(1);    // all visible satellites
        w.F32(d.trackMinElevation);
        w.F32(0.0f);    // azimuth range
        w.F32(359.0f);  //
        w.F32(120.0f);  // altitude
        w.I32(1);       // positions from navigation files
    } else {
        w.I32(0);  // constant angles
        w.F32(90.1f);
    }
    w.I32(1);  // relative calibration: period item 4 (10 min), trigger 1, integration item 2 (3 s)
    w.I32(4);
    w.I32(1);
    w.I32(2);
    w.I32(0);  // no noise calibration
    w.I32(d.skyTip);
    w.I32(3);
    w.I32(1);
    w.I32(2);
    w.F32(90.0f);
    w.F32(30.0f);
    w.F32(180.0f);
    for (int i = 0; i < 14; ++i) w.I32(i);
    for (int i = 0; i < 8; ++i) w.F32(0.5f * static_cast<float>(i));
    w.I32(0);    // stop trigger
    w.I32(1);    // humidity smoothing
    w.I32(300);  // boundary-layer repetition
    w.I32(0);    // reserved
    w.I32(d.tmrFlag);
    w.I32(1);  // detector voltages
    if (d.skyTip)
        for (int i = 0; i < 8; ++i) w.F32(1.0f + static_cast<float>(i));
    w.F32(45.0f);
    w.I32(1);  // infrared coupling
    w.I32(0);  // no averager
    w.I32(0);  // quality flagged
    w.I32(1);
    w.I32(0);
    w.I32(1);
    w.I32(0);
    std::ofstream(path, std::ios::binary) << w.bytes;
}

std::int32_t I32At(const Bytes& b, std::size_t at) {
    return sim::I32(b, at);
}

class BatchTransferTest : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        ASSERT_TRUE(SendMDB);
        SendMDB->AutoGo.SetChecked(false);
        RAD.Batch_Repetitions = 4;
    }
    std::string Path(const std::string& name) { return Form1->ProgramDir + name; }
    // Enters the batch entries (path, accepted) as the send dialog does.
    void Batch(const std::string& file, const std::vector<std::pair<std::string, int>>& entries) {
        SendMDB->Current_File = file;
        SendMDB->Entry_State.fill(0);
        RAD.MDF_List_Count = static_cast<int>(entries.size());
        int valid = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            RAD.MDF_Path_List[i] = entries[i].first;
            SendMDB->Entry_State[i] = entries[i].second;
            if (entries[i].second) {
                const std::size_t cut = entries[i].first.find_last_of('/');
                RAD.Valid_MDF_Names[static_cast<std::size_t>(valid++)] = entries[i].first.substr(cut + 1);
            }
        }
        SendMDB->Valid_Count = valid;
    }
    std::string Trace() {
        std::ifstream in(Path("COM.LOG"), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(BatchTransferTest, SendsEveryAcceptedDefinitionAndSkipsTheRejectedOne) {
    Definition a, b;
    b.utc = 1;
    b.flags[3] = 0;  // no housekeeping
    Write_Definition(Path("A.MDF"), a);
    Write_Definition(Path("B.MDF"), b);
    Write_Definition(Path("C.MDF"), b);
    Batch(Path("NIGHT.MBF"), {{Path("A.MDF"), 1}, {Path("C.MDF"), 0}, {Path("B.MDF"), 1}});

    ASSERT_TRUE(Run(33));
    EXPECT_EQ(ErrorWindowRoutine(), "");
    EXPECT_EQ(Inst().CommandLetters(), "E9 J9 J7 F7");
    const auto& m = Inst().Meas;
    EXPECT_EQ(m.Repetitions, 4);
    EXPECT_EQ(m.FramesExpected, 0);
    ASSERT_EQ(m.TransferFrames.size(), 1u + 2u * 13u);
    EXPECT_EQ(m.DefinitionsAnnounced, 2);
    EXPECT_EQ(m.TransferBatchName, "NIGHT.MBF");
    EXPECT_EQ(m.DefinitionNames, (std::vector<std::string>{"A.MDF", "B.MDF"}));

    // Products: housekeeping as its selection mask, integration times of the selected slots.
    const Bytes& products = m.TransferFrames[1];
    EXPECT_EQ(I32At(products, 0), 3);
    EXPECT_EQ(I32At(products, 12), 0x36);
    // Selected: LWP, IWV, HKD, MET, BLB, BRT; item 3 of each list.
    ASSERT_EQ(products.size(), 13u * 4u + 6u * 4u);
    const std::int32_t expected[6] = {10, 10, 10, 10, 100, 10};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(I32At(products, 52 + 4 * static_cast<std::size_t>(i)), expected[i]) << i;
    // Start conditions and the file name.
    EXPECT_EQ(I32At(m.TransferFrames[2], 8), 600);
    EXPECT_EQ(m.TransferFrames[3], (Bytes{'C', 'L', 'O', 'U', 'D', 'S', 0}));
    // Timing: local time shifted by item 2 (+2 h), 50 % threshold, a file every 12 h.
    const Bytes& timing = m.TransferFrames[4];
    EXPECT_EQ(I32At(timing, 0), 0);
    EXPECT_EQ(I32At(timing, 4), 7200);
    EXPECT_FLOAT_EQ(sim::F32(timing, 16), 50.0f);
    EXPECT_EQ(I32At(timing, 24), 12 * 3600);
    // Relative calibration: 10 min, trigger, 3 s; sky tipping disabled sends its switch only.
    EXPECT_EQ(m.TransferFrames[6], (Bytes{1, 0, 0, 0, 0x58, 0x02, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(m.TransferFrames[8], (Bytes{0, 0, 0, 0}));
    // Retrieval names and the default angles of a boundary-layer scan.
    const Bytes& names = m.TransferFrames[12];
    EXPECT_EQ(names[0], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&names[1])), "R0.RET");
    const Bytes& angles = m.TransferFrames[13];
    ASSERT_EQ(angles.size(), 3u + 6u * 4u);
    EXPECT_EQ(angles[2], 6);
    EXPECT_FLOAT_EQ(sim::F32(angles, 3 + 4 * 3), 19.2f);
    // The second definition: UTC, so no time shift, and no housekeeping integration time.
    EXPECT_EQ(I32At(m.TransferFrames[14], 12), 0);
    EXPECT_EQ(m.TransferFrames[14].size(), 13u * 4u + 5u * 4u);
    EXPECT_EQ(I32At(m.TransferFrames[17], 4), 0);  // start mode right after the UTC flag

    // The trace names every entry and shows the transferred fields.
    const std::string trace = Trace();
    EXPECT_NE(trace.find("Batch Filename: NIGHT.MBF\r\nAnzahl MDFs: 2\r\nMDF(0): "), std::string::npos);
    EXPECT_NE(trace.find("MDF(1): " + Path("C.MDF") + "\r\nMDF(2): "), std::string::npos);
    EXPECT_NE(trace.find("Products: 3,3,2,54,2,0,2,2,2,3,2,3,3\r\n"), std::string::npos);
    EXPECT_NE(trace.find("Local Time Shift: 7200\r\n"), std::string::npos);
    EXPECT_NE(trace.find("Flag f\xFCr Data Smoothing HS: 1\r\n"), std::string::npos);
    EXPECT_NE(trace.find("IRR constant elevation: 45.0\xB0\r\n"), std::string::npos);
    EXPECT_NE(trace.find("F.FCLOSE(MDFstream)\r\n\r\nRetrieval Filenames:\r\n"), std::string::npos);
    // The main window: no definitions shown, launch enabled, not launched.
    EXPECT_TRUE(Form1->LaunchMeasurement.Enabled());
    EXPECT_EQ(Form1->CurMDF.Caption(), "No MDF");
}

TEST_F(BatchTransferTest, SingleDefinitionWithSkyTippingSendsNoBatchName) {
    Definition d;
    d.skyTip = 1;
    Write_Definition(Path("ONE.MDF"), d);
    Batch(Path("ONE.MDF"), {{Path("ONE.MDF"), 1}});
    ASSERT_TRUE(Run(33));
    const auto& m = Inst().Meas;
    ASSERT_EQ(m.TransferFrames.size(), 14u);
    EXPECT_EQ(m.TransferFrames[0], (Bytes{1, 0}));
    // Sky tipping: switch, two band words, two angles, azimuth, 14 items, 8 thresholds.
    EXPECT_EQ(m.TransferFrames[8].size(), 4u * (1 + 2 + 1 + 2 + 1 + 14 + 8));
    // Remaining options carry the slave thresholds.
    EXPECT_EQ(m.TransferFrames[11].size(), 4u * (1 + 8 + 1 + 1 + 1 + 1 + 4));
    const std::string trace = Trace();
    EXPECT_EQ(trace.find("Batch Filename"), std::string::npos);
    EXPECT_NE(trace.find("Sky-Tipping Master Enable/Disable: 1\r\nMaster: F1-Band enabled/disabled: 1\r\n"),
              std::string::npos);
}

TEST_F(BatchTransferTest, BatchThatCannotBeSentWholeAnnouncesNothing) {
    // A missing entry, and a definition whose TMR retrieval cannot be loaded.
    struct Case {
        const char* second;
        std::int32_t tmrFlag;
        std::string firstLine;
    };
    for (const Case& c : {Case{"GONE.MDF", 0, "MDF file listed in specified MBF could not be found!"},
                          Case{"B.MDF", 3, "Not a valid MDF"}}) {
        SCOPED_TRACE(c.second);
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().Commands.clear();
            Inst().Meas.DefinitionNames = {"OLD.MDF"};
        }
        Form1->LaunchMeasurement.SetEnabled(false);
        SendMDB->AutoGo.SetChecked(true);
        Definition d;
        Write_Definition(Path("A.MDF"), d);
        d.tmrFlag = c.tmrFlag;
        Write_Definition(Path("B.MDF"), d);
        Batch(Path("TWO.MBF"), {{Path("A.MDF"), 1}, {Path(c.second), 1}});
        ASSERT_TRUE(Run(33));
        // Neither frames nor names were announced: the radiometer waits for no frame, keeps no
        // definition, and the next command is taken as a command.
        EXPECT_EQ(Inst().CommandLetters(), "E9 J9");
        EXPECT_EQ(Inst().Meas.FramesExpected, 0);
        EXPECT_TRUE(Inst().Meas.TransferFrames.empty());
        EXPECT_TRUE(Inst().Meas.DefinitionNames.empty());
        // The operator is told; nothing is launched, not even with "Auto Go".
        EXPECT_TRUE(OKMess->Visible());
        EXPECT_EQ(OKMess->Label1.Caption(), c.firstLine);
        EXPECT_FALSE(Form1->LaunchMeasurement.Enabled());
        ASSERT_TRUE(Run(7));
        EXPECT_EQ(Inst().CommandLetters(), "E9 J9 V3");
        EXPECT_EQ(ErrorWindowRoutine(), "");
        OKMess->Close();
    }
    SendMDB->AutoGo.SetChecked(false);
}

TEST_F(BatchTransferTest, RemovingTheDefinitionsAloneClearsTheMainWindowLists) {
    Form1->MDFList.AddItem("OLD.MDF");
    ASSERT_TRUE(Run(34));
    EXPECT_EQ(Inst().CommandLetters(), "E9");
    EXPECT_TRUE(Form1->MDFList.Items().empty());
}

// The commands the instrument received, with each run of equal data-package requests taken as
// one, or with no data-package request at all.
std::string Filtered_Commands(const sim::Instrument& inst, bool packages) {
    std::istringstream in(inst.CommandLetters());
    std::string word, out, last;
    while (in >> word) {
        const bool package = word == "A2" || word == "A4";
        if (package && (!packages || word == last)) continue;
        out += (out.empty() ? "" : " ") + word;
        last = word;
    }
    return out;
}
std::string Collapsed_Commands(const sim::Instrument& inst) {
    return Filtered_Commands(inst, true);
}
std::string Commands_Without_Packages(const sim::Instrument& inst) {
    return Filtered_Commands(inst, false);
}

TEST_F(BatchTransferTest, OperatorSendsABatchAndRunsItFromTheMainWindow) {
    const auto clock = ManualClock(*sim);
    Definition d;
    Write_Definition(Path("A.MDF"), d);
    Batch(Path("DAY.MBF"), {{Path("A.MDF"), 1}});
    Inst().Meas.DefinitionNames.clear();
    const std::int32_t start = Inst().ClockSeconds();

    // "Send Configuration" opens the send dialog, which hands the batch to the utility thread;
    // with "Auto Go" the measurement is launched as soon as the batch is on the radiometer.
    Form1->SendCFG.SetEnabled(true);
    ASSERT_TRUE(Form1->SendCFG.Execute());
    EXPECT_TRUE(SendMDB->Visible());
    SendMDB->AutoGo.SetChecked(true);
    ASSERT_TRUE(Run(33));
    EXPECT_FALSE(SendMDB->Visible());
    ASSERT_TRUE(PumpUntil([] { return RAD.hMeasStarted[0].IsSet(); }));
    EXPECT_TRUE(Form1->MeasurementTimer.Enabled());
    EXPECT_FALSE(Form1->LaunchMeasurement.Enabled());
    EXPECT_TRUE(Form1->StopMeasurement.Enabled());
    EXPECT_EQ(Inst().Meas.DefinitionNames, std::vector<std::string>{"A.MDF"});

    // The measurement timer asks for the packages: the status block, then a sample whenever the
    // radiometer has one, every 10 s (the definition's shortest integration time).
    ASSERT_TRUE(PumpUntil([this] { return !Inst().Received("A4").empty() && RAD.A4_Request == 0; }));
    for (int k = 1; k <= 2; ++k) {
        clock->AdvanceSeconds(10);
        ASSERT_TRUE(PumpUntil([start, k] {
            return RAD.Sample_Time[0] == start + 10 * k && RAD.hPackageAcqReady[0].IsSet();
        })) << k;
    }
    EXPECT_EQ(RAD.Batch_Repetitions, 4);
    EXPECT_EQ(RAD.Meas_Name_Text, "CLOUDS");
    EXPECT_EQ(RAD.Running_Batch_Name.Get(), "DAY.MBF");
    EXPECT_EQ(Form1->BatchName.Caption(), "DAY.MBF");
    EXPECT_EQ(Form1->Reps.Caption(), "1 / 4");
    EXPECT_EQ(Form1->CurMDF.Caption(), "A.MDF");
    EXPECT_EQ(Handed(), 0x0020);

    // Halt: the radiometer reports the halted state, and only "continue" and "end" are offered.
    ASSERT_TRUE(mainwindow::Answered(Form1->StopMeasurement, true));
    ASSERT_TRUE(PumpUntil([] { return RAD.Operation_Mode[0] == 3; }));
    EXPECT_TRUE(Form1->ContinueMeasurement.Enabled());
    EXPECT_FALSE(Form1->StopMeasurement.Enabled());
    const std::int32_t halted = RAD.Sample_Time[0];
    // The last sample before the halt, whole: the halted radiometer sends none.
    const int k = Inst().Meas.SampleIndex - 1;
    ASSERT_GE(k, 1);
    for (int c = 0; c < 14; ++c)
        EXPECT_FLOAT_EQ(RAD.BRT_Sample[0][c], 250.0f + static_cast<float>(c) + 0.1f * static_cast<float>(k))
            << c;

    // Continue: samples come again, the next one an interval later.
    ASSERT_TRUE(Form1->ContinueMeasurement.Execute());
    ASSERT_TRUE(PumpUntil([this] { return Inst().Received("K2").size() == 1; }));
    clock->AdvanceSeconds(10);
    ASSERT_TRUE(
        PumpUntil([halted] { return RAD.Sample_Time[0] > halted && RAD.hPackageAcqReady[0].IsSet(); }));
    EXPECT_EQ(RAD.Operation_Mode[0], 1);

    // End, without the question: the timer stops and the window returns to the idle state.
    Form1->SkipEndQuery = 1;
    ASSERT_TRUE(Form1->EndMeasurement.Execute());
    ASSERT_TRUE(PumpUntil([this] { return Inst().Received("K3").size() == 1; }));
    EXPECT_FALSE(Form1->MeasurementTimer.Enabled());
    EXPECT_FALSE(Form1->EndMeasurement.Enabled());
    EXPECT_TRUE(Form1->SendCFG.Enabled());
    // Reported once the radiometer's answer to the end command is in.
    EXPECT_TRUE(PumpUntil(
        [] { return Form1->StatusBar1.PanelText(0) == "Master Message: Measurement terminated!"; }));
    EXPECT_TRUE(PumpUntil([] { return RAD.Package_Busy[0] == 0; }));

    // The wire: the batch, the detector voltages stopped before the launch, the detector
    // parameters, the definition list and the start, halt, continue and end; after the start the
    // master is asked with "A4" until the status block came, and samples were asked for after
    // the start and the continue. While halted no package is asked: the status polling (group
    // and measurement status) brought the halted state.
    // (After the end the status polling goes on.)
    const std::string commands = Commands_Without_Packages(Inst());
    EXPECT_EQ(commands.rfind("E9 J9 J7 F7 I2 V1 F8 J8 K1 M2 V3 K2 K3", 0), 0u) << commands;
    const std::string wire = Collapsed_Commands(Inst());
    for (const char* seq : {"J8 A4 A2", "K1 M2 V3 K2", "K2 A2"})
        EXPECT_NE(wire.find(seq), std::string::npos) << seq;
    EXPECT_EQ(ErrorWindowRoutine(), "");
    SendMDB->AutoGo.SetChecked(false);
}

TEST_F(BatchTransferTest, RadiometerReportsAndPacesTheDefinitionItWasSent) {
    const auto clock = ManualClock(*sim);
    Definition d;
    d.measFile = "DRIZZLE";
    d.brtIntegrationItem = 2;  // 5 s, the shortest integration time
    d.duration = 3600;
    Write_Definition(Path("D.MDF"), d);
    Batch(Path("RAIN.MBF"), {{Path("D.MDF"), 1}});
    ASSERT_TRUE(Run(33));
    ASSERT_TRUE(Run(16));  // the launch: the definition list, then the start
    EXPECT_EQ(Form1->BatchName.Caption(), "RAIN.MBF");
    const std::int32_t start = Inst().ClockSeconds();

    // The status block names the definition's file, time reference, retrievals and angles.
    RAD.A4_Request = 1;
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(RAD.Meas_Name_Text, "DRIZZLE");
    EXPECT_EQ(RAD.Time_Reference, 0);  // local time
    ASSERT_EQ(RAD.MeasRetrievalCount, 2);
    EXPECT_EQ(RAD.MeasRetrievalNames[0], "R0.RET");
    EXPECT_EQ(RAD.MeasRetrievalNames[1], "R1.RET");
    EXPECT_EQ(RAD.Profile_Angle_Count, 6);  // the default angles of a boundary-layer scan
    EXPECT_EQ(RAD.HPC_Angles_Flag, 0);

    // Asked every second, the radiometer has a sample every 5 s; the first one opens the file of
    // a measurement limited to an hour.
    for (int k = 1; k <= 2; ++k) {
        for (int second = 1; second <= 5; ++second) {
            clock->AdvanceSeconds(1);
            Forget_Handed();
            ASSERT_TRUE(Cycle());
            EXPECT_EQ(Handed() != 0, second == 5) << k << " " << second;
        }
        EXPECT_EQ(RAD.Sample_Time[0], start + 5 * k);
    }
    EXPECT_EQ(RAD.Meas_Duration, 3600);
    EXPECT_EQ(RAD.Meas_Stop_Time, start + 5 + 3600);
    EXPECT_EQ(ErrorWindowRoutine(), "");
}

// The status block's brightness-temperature averaging is the definition's integration time of
// the brightness temperatures in sample intervals (the shortest integration time, here 10 s).
TEST_F(BatchTransferTest, RadiometerAveragesTheBrightnessTemperaturesAsTheDefinitionAsks) {
    struct Case {
        std::int32_t brtFlag, brtItem;  // item 2: 5 s, 6: 30 s
        int averaging;
    } cases[] = {{3, 2, 1}, {3, 6, 3}, {2, 6, 1}};
    for (const Case& c : cases) {
        Definition d;
        d.flags[12] = c.brtFlag;
        d.brtIntegrationItem = c.brtItem;
        Write_Definition(Path("D.MDF"), d);
        Batch(Path("D.MBF"), {{Path("D.MDF"), 1}});
        ASSERT_TRUE(Run(33));
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().OperationMode = 1;
        }
        BRTWin.Avg_Samples = 0;
        RAD.A4_Request = 1;
        ASSERT_TRUE(Cycle());
        EXPECT_EQ(BRTWin.Avg_Samples, c.averaging) << c.brtFlag << " " << c.brtItem;
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().OperationMode = 0;
    }
}

// A satellite-tracking definition on the radiometer: after its first sample the radiometer asks
// for the tracking data, the program answers with the satellites of the navigation file inside
// the definition's window, and the radiometer follows the first of them.
TEST_F(BatchTransferTest, RadiometerTracksTheSatellitesOfTheNavigationFile) {
    const auto clock = ManualClock(*sim);
    const std::int32_t start = Inst().ClockSeconds();
    RAD.Nav_Load_Time = 0;
    RAD.Nav_Record_Count = 0;
    Inst().Config.GPSFixTime = start - 100;  // the samples carry the station position
    const double lat = Inst().Config.Latitude, lon = Inst().Config.Longitude;
    const std::string tracking = Form1->ProgramDir + "Tracking/";
    std::filesystem::remove_all(tracking);
    std::filesystem::create_directories(tracking);
    auto seen = [&](int satellite, double elevation, double azimuth) {
        return navtest::Record(navtest::Seen_At(satellite, lat, lon, elevation, azimuth, start + 10, 18));
    };
    std::ofstream(tracking + "SITE0310.25N") << navtest::Header(18) + seen(3, 60.0, 200.0) +
                                                    seen(8, 20.0, 45.0) + seen(14, 3.0, 90.0) +
                                                    seen(22, -10.0, 100.0);
    Definition d;
    d.measFile = "GPSTRACK";
    d.tracking = true;
    Write_Definition(Path("T.MDF"), d);
    Batch(Path("T.MDF"), {{Path("T.MDF"), 1}});
    ASSERT_TRUE(Run(33));
    ASSERT_TRUE(Run(16));

    // The status block sets up the tracking window of the definition.
    RAD.A4_Request = 1;
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(RAD.Tracking_Mode, 1);
    EXPECT_EQ(RAD.Track_All_Satellites, 1);
    EXPECT_FLOAT_EQ(RAD.Track_Min_Elevation, 5.0f);
    EXPECT_FLOAT_EQ(RAD.Track_Azimuth_Max, 359.0f);
    clock->AdvanceSeconds(10);
    ASSERT_TRUE(Cycle());  // the first sample, with the station position
    EXPECT_EQ(RAD.Sample_Time[0], start + 10);
    EXPECT_EQ(RAD.TRK_State, 0);  // nothing to track yet

    // The satellite notice: the program sends the satellites above 5 degrees, by azimuth.
    ASSERT_TRUE(Cycle());
    ASSERT_TRUE(PumpUntil([this] { return Inst().Received("L7").size() == 1; }));
    std::vector<sim::MeasurementState::TrackedSatellite> list;
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        list = Inst().Meas.TrackList;
    }
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Number, 8);
    EXPECT_NEAR(list[0].Elevation, 20.0f, 0.021f);
    EXPECT_NEAR(list[0].Azimuth, 45.0f, 0.021f);
    EXPECT_EQ(list[1].Number, 3);
    EXPECT_NEAR(list[1].Elevation, 60.0f, 0.021f);
    EXPECT_NEAR(list[1].Azimuth, 200.0f, 0.021f);
    ASSERT_TRUE(PumpUntil([] { return Form1->SatInfo.Items().size() == 3u; }));
    EXPECT_EQ(Form1->SatInfo.Items()[1], "#08  El:20.0°   Az: 45.0°");
    EXPECT_EQ(Form1->NavigationFile.Caption(), "SITE0310.25N");
    EXPECT_EQ(Form1->Activity.Caption(), "Tracking...");

    // The next sample reports the satellite the antenna follows.
    clock->AdvanceSeconds(10);
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(RAD.TRK_State, 1);
    EXPECT_EQ(RAD.TRK_Satellite, 8);
    EXPECT_NEAR(RAD.TRK_Elevation, 20.0f, 0.03f);
    EXPECT_NEAR(RAD.TRK_Azimuth, 45.0f, 0.03f);
    EXPECT_TRUE(Inst().Received("O5").empty());
    EXPECT_EQ(Inst().OperationMode, 1);
    EXPECT_EQ(ErrorWindowRoutine(), "");
    std::filesystem::remove_all(tracking);
}

// Without a navigation file the program ends the tracking definition on the radiometer.
TEST_F(BatchTransferTest, TrackingWithoutNavigationFileIsEndedOnTheRadiometer) {
    const auto clock = ManualClock(*sim);
    RAD.Nav_Load_Time = 0;
    std::filesystem::remove_all(Form1->ProgramDir + "Tracking/");
    Definition d;
    d.tracking = true;
    Write_Definition(Path("T.MDF"), d);
    Batch(Path("T.MDF"), {{Path("T.MDF"), 1}});
    ASSERT_TRUE(Run(33));
    ASSERT_TRUE(Run(16));
    RAD.A4_Request = 1;
    ASSERT_TRUE(Cycle());
    clock->AdvanceSeconds(10);
    ASSERT_TRUE(Cycle());
    ASSERT_TRUE(Cycle());  // the satellite notice
    ASSERT_TRUE(PumpUntil([this] { return Inst().Received("O5").size() == 1; }));
    EXPECT_TRUE(Inst().Received("L7").empty());
    EXPECT_EQ(OKMess->Label1.Caption(), "Satellite tracking RINEX file not found!");
    OKMess->Close();
    // The radiometer has ended the definition and reports it with its next package.
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(RAD.Operation_Mode[0], 0);
    EXPECT_EQ(Inst().OperationMode, 0);
}

TEST_F(BatchTransferTest, OverTheNetworkTheWholeBatchIsOneConfirmedRequest) {
    Definition a, b;
    b.utc = 1;
    Write_Definition(Path("A.MDF"), a);
    Write_Definition(Path("B.MDF"), b);
    Batch(Path("NIGHT.MBF"), {{Path("A.MDF"), 1}, {Path("B.MDF"), 1}});
    ASSERT_TRUE(Run(33));  // over the serial line first, for the frames to compare with
    const std::vector<Bytes> serialFrames = Inst().Meas.TransferFrames;
    ASSERT_EQ(serialFrames.size(), 1u + 2u * 13u);

    tcptest::TcpLink link(Inst(), sim->Log());
    ASSERT_TRUE(link.Start());
    ASSERT_TRUE(Run(33));
    ASSERT_TRUE(tcptest::Idle());
    EXPECT_EQ(link.server.Codes(), (std::vector<int>{104, 103, 106, 105}));
    Bytes batch = {106, 0, 0, 0, 0};
    for (const Bytes& f : serialFrames) batch.insert(batch.end(), f.begin(), f.end());
    EXPECT_EQ(link.server.Last(106), batch);
    EXPECT_EQ(link.server.Last(103), (Bytes{103, 0, 0, 0, 0, 4, 0, 0, 0}));
    EXPECT_EQ(Inst().Meas.TransferFrames, serialFrames);
    EXPECT_EQ(ErrorWindowRoutine(), "");
    EXPECT_TRUE(Form1->LaunchMeasurement.Enabled());

    // A missing definition sends no batch, as on the serial line.
    Form1->LaunchMeasurement.SetEnabled(false);
    Batch(Path("NIGHT.MBF"), {{Path("A.MDF"), 1}, {Path("GONE.MDF"), 1}});
    ASSERT_TRUE(Run(33));
    ASSERT_TRUE(tcptest::Idle());
    EXPECT_EQ(link.server.Codes(), (std::vector<int>{104, 103, 106, 105, 104, 103}));
    EXPECT_FALSE(Form1->LaunchMeasurement.Enabled());

    // A batch whose answer breaks off is not taken as sent: no name list follows, nothing can
    // be launched, and the failure is shown.
    link.server.WithFaults([](sim::TcpFaults& f) { f.DropCode = 106; });
    Batch(Path("NIGHT.MBF"), {{Path("A.MDF"), 1}, {Path("B.MDF"), 1}});
    ASSERT_TRUE(Run(33));
    ASSERT_TRUE(tcptest::Idle());
    EXPECT_EQ(link.server.Codes().back(), 106);
    EXPECT_FALSE(Form1->LaunchMeasurement.Enabled());
    EXPECT_EQ(ErrorWindowRoutine(), "TUtility::Transfer_MBF()");
}

// The transfer shows through the instrument's events, in the order the send dialog and the main
// window were written: the lists emptied, each step and each definition's name as it goes out,
// the step label cleared, and the end; a batch given up raises no end. The thread writes neither
// window itself.
TEST_F(BatchTransferTest, TheTransferShowsItsStepsAndItsEndThroughTheEvents) {
    struct Case {
        const char* second;  // the second entry of the batch
        bool callerWaits;
        std::vector<std::string> files;  // the names shown, in order
        bool ended;
    };
    const Case cases[] = {
        {"B.MDF", false, {"A.MDF", "B.MDF"}, true},
        {"B.MDF", true, {"A.MDF", "B.MDF"}, true},
        {"GONE.MDF", true, {}, false},
    };
    Definition d;
    Write_Definition(Path("A.MDF"), d);
    Write_Definition(Path("B.MDF"), d);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.second) + (c.callerWaits ? " waited for" : ""));
        Batch(Path("TWO.MBF"), {{Path("A.MDF"), 1}, {Path(c.second), 1}});
        SendMDB->TransStat.SetCaption("unchanged");
        Form1->LaunchMeasurement.SetEnabled(false);
        std::vector<bool> told;
        if (c.callerWaits) TUtility::Batch_Done = [&told](bool sent) { told.push_back(sent); };
        testsupport::Recording_Instrument_Events recorded;
        ASSERT_TRUE(Run(33));
        TUtility::Batch_Done = nullptr;
        std::vector<testsupport::Recorded_Instrument_Events::Shown> views;
        {
            std::lock_guard<std::mutex> lock(recorded->Lock);
            views = recorded->Views;
        }
        ASSERT_FALSE(views.empty());
        EXPECT_EQ(views.front().View, Instrument_View::MDF_List_Cleared);
        std::vector<std::string> files, steps;
        for (const auto& v : views) {
            if (v.View == Instrument_View::Transfer_File) files.push_back(v.Text);
            if (v.View == Instrument_View::Transfer_Step) steps.push_back(v.Text);
        }
        EXPECT_EQ(files, c.files);
        if (c.ended) {
            ASSERT_GE(views.size(), 3u);
            EXPECT_EQ(views.back().View, Instrument_View::Batch_Sent);
            EXPECT_EQ(views.back().Bits, c.callerWaits ? 1 : 0);
            // The steps count up from the announcement; the label is cleared once all went out.
            ASSERT_GE(steps.size(), 2u);
            EXPECT_EQ(steps.front(), " 1:AnzMDFs");
            EXPECT_EQ(steps[1].rfind(" 2:", 0), 0u) << steps[1];
            EXPECT_EQ(steps.back(), "");
            EXPECT_EQ(views[views.size() - 2].View, Instrument_View::Transfer_Step);
        } else {
            EXPECT_TRUE(steps.empty());
            EXPECT_EQ(Inst().CommandLetters().find("J7"), std::string::npos);
        }
        if (c.callerWaits) {
            EXPECT_EQ(told, std::vector<bool>{c.ended});
        }
        EXPECT_EQ(SendMDB->TransStat.Caption(), "unchanged");
        EXPECT_FALSE(Form1->LaunchMeasurement.Enabled());
        if (OKMess) OKMess->Close();
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Commands.clear();
    }
}

}  // namespace
