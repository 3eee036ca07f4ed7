// The road a user takes to a pair: a measurement with the master alone, then the slave connected
// beside it and a measurement of the pair. The simulated radiometers are set up as their command
// lines set them up (the master "--sensors --write-retrievals", the slave "--slave --contents 28"),
// each is told its role as the connection tells it, and every file the two measurements leave in
// DATA and TEMP must pass the file check: the program's own consistency check, the measurement's
// name, and records whose times lie within the samples sent and never run backwards. The pair's
// level-2 products must be there as the master's alone were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/MeasurementServices.h"
#include "acquisition/SampleMoment.h"
#include "files/DataFileFrame.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "link/TCollectResults.h"
#include "platform/SerialPort.h"
#include "retrieval/RetrievalFixtures.h"
#include "shell/TForm1.h"
#include "sim/InstrumentOptions.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using linktest::PumpUntil;
using testsupport::ReadAt;

constexpr int Samples = 40;                       // of each measurement: every product averages at least once
constexpr std::int32_t Pair_Start_Offset = 7200;  // the pair measures two hours after the first

// What the file check finds wrong with one data file; empty when it is sound.
std::string File_Fault(const std::string& path, const std::string& name, std::int32_t first,
                       std::int32_t last) {
    const std::string file = fs::path(path).filename().string();
    if (file.rfind(name + "_", 0) != 0) return "not named after the measurement";
    if (!FileStore.check_file_for_consistency(path)) return "fails the consistency check";
    const DataFileKind* kind = Kind_For_Check_Key(path);
    const int handle = FileStore.safe_open("PairRoad", path, "rb");
    if (!kind || handle < 0) return "cannot be read";
    FieldReader reader(FileStore, "PairRoad", handle);
    const std::int32_t code = reader.i32();
    reader.i32();
    FrameGeometry g;
    const bool known = Layout_Geometry(kind->Layout, code, reader, g);
    FileStore.safe_close(handle);
    if (!known) return "has no layout";
    const std::string b = testsupport::ReadFileBytes(path);
    const std::int32_t count = ReadAt<std::int32_t>(b, 4);
    std::int32_t previous = first;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto at =
            static_cast<std::size_t>(g.HeaderSize + i * g.RecordSize + Record_Time_Offset(kind->Layout));
        const std::int32_t t = ReadAt<std::int32_t>(b, at);
        if (t < previous || t > last)
            return "record " + std::to_string(i) + " has the time " + std::to_string(t) + " after " +
                   std::to_string(previous);
        previous = t;
    }
    return {};
}

std::vector<std::string> Files_In(const std::string& dir) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// The data files of the period that starts at this sample time, by their extension.
std::set<std::string> Extensions_Of_Period(const std::string& dir, const std::string& name,
                                           std::int32_t start) {
    std::string suffix;
    acquisition::Put_Period_Suffix(start, suffix);
    const std::string stem = name + suffix;
    std::set<std::string> found;
    for (const std::string& path : Files_In(dir)) {
        const std::string file = fs::path(path).filename().string();
        if (file.rfind(stem + ".", 0) == 0) found.insert(file.substr(stem.size()));
    }
    return found;
}

class PairRoad : public acqtest::AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        // Whatever earlier tests left in the data and temporary folders.
        for (const std::string& dir : {Form1->DataDir, Form1->TempDir}) {
            fs::create_directories(dir);
            for (const std::string& path : Files_In(dir)) fs::remove(path);
        }
        fixtures::Clear_Retrievals();
        Attach(0, sim::LineMode::TwoWire);
        sim::Instrument_Options master;
        master.Retrieval_Dir = fixtures::Retrieval_Dir();
        master.Contents = 0x9868;  // every sensor
        master.Varying = true;
        master.Fast = true;
        std::string error;
        ASSERT_TRUE(sim::Set_Up_Instrument(Inst(), master, error)) << error;
        Connect_Slot(0);
        Form1->MeasurementTimer.SetEnabled(false);
    }
    void TearDown() override {
        RAD.Pair_Meas_State = 3;
        EXPECT_TRUE(PumpUntil([] { return RAD.MS_Thread_Running == 0; }));
        AcquisitionTest::TearDown();
        slave.reset();
        RAD.Radiometer_Type[1] = 0;
        RAD.Rec1_Channels[1] = RAD.Rec2_Channels[1] = 0;
    }

    // What a connection leaves of a slot: its model's channels, merged with the other slot's.
    static void Connect_Slot(int ms) {
        RAD.Radiometer_Type[ms] = 3;
        RAD.Receiver_Mask[ms] = 3;
        Form1->Configure_For_Instrument(ms);
    }
    void Attach_Slave() {
        ASSERT_NO_FATAL_FAILURE(Attach_Slave_Line(slave));
        sim::Instrument_Options o;
        o.Slave = true;
        o.Contents = 0x28;
        o.Fast = true;
        std::string error;
        ASSERT_TRUE(sim::Set_Up_Instrument(slave->Inst(), o, error)) << error;
        RAD.Start_Acquisition_Threads();
        RAD.Slave_Connected = 1;
        Connect_Slot(1);
        // The roles, as the connection's results tell them.
        TCollectResults roles(true);
        ASSERT_EQ(roles.Send_Operation_Mode(0, 0, 1), 1);
        ASSERT_EQ(roles.Send_Operation_Mode(1, 1, 0), 1);
    }
    int Samples_Sent(sim::RadiometerSim& s) {
        std::lock_guard<std::recursive_mutex> lock(s.Inst().Mutex);
        return s.Inst().Meas.SampleIndex;
    }
    std::int32_t Last_Sample_Time(sim::RadiometerSim& s) {
        std::lock_guard<std::recursive_mutex> lock(s.Inst().Mutex);
        return s.Inst().Meas.LastSampleTime;
    }
    static void Settle_And_Close() { acquisition::Close_Periods_Once_Settled(30000); }

    std::unique_ptr<sim::RadiometerSim> slave;
};

TEST_F(PairRoad, APairAfterTheMasterAloneWritesOnlySoundFilesWithEveryProduct) {
    const std::string name = Inst().Meas.MeasName;
    // The master alone, as it measured before.
    ASSERT_TRUE(Run(16));
    RAD.A4_Request = 1;
    const std::int32_t first = Inst().Meas.FirstSampleTime;
    while (Samples_Sent(*sim) < Samples) ASSERT_TRUE(Cycle());
    Form1->SkipEndQuery = 1;
    Form1->EndMeasurementExecute();
    Settle_And_Close();
    const std::set<std::string> alone = Extensions_Of_Period(Form1->DataDir, name, first);
    for (const char* product : {".BRT", ".IWV", ".LWP", ".TPC", ".HPC", ".STA", ".BLB", ".MET", ".HKD"})
        EXPECT_TRUE(alone.count(product)) << "the master alone wrote no " << product;

    // The slave switched on beside it; both measure two hours later.
    ASSERT_NO_FATAL_FAILURE(Attach_Slave());
    for (sim::RadiometerSim* s : {sim.get(), slave.get()}) {
        std::lock_guard<std::recursive_mutex> lock(s->Inst().Mutex);
        s->Inst().Meas.FirstSampleTime = first + Pair_Start_Offset;
    }
    Form1->LaunchMeasurement.SetEnabled(true);
    ASSERT_TRUE(Form1->LaunchMeasurement.Execute());
    ASSERT_TRUE(RAD.MS_Thread_Running);
    ASSERT_TRUE(
        PumpUntil([&] { return Samples_Sent(*sim) >= Samples && Samples_Sent(*slave) >= Samples; }, 60000));
    Form1->SkipEndQuery = 1;
    ASSERT_TRUE(Form1->EndMeasurement.Execute());
    ASSERT_TRUE(PumpUntil([] { return RAD.MS_Thread_Running == 0; }));
    Settle_And_Close();
    const std::int32_t last = std::max(Last_Sample_Time(*sim), Last_Sample_Time(*slave));

    EXPECT_EQ(ErrorWindowRoutine(), "");
    std::set<std::string> pair = Extensions_Of_Period(Form1->DataDir, name, first + Pair_Start_Offset);
    for (const std::string& product : alone)
        EXPECT_TRUE(pair.count(product)) << "the pair wrote no " << product;
    EXPECT_TRUE(pair.count(".SL.HKD"));
    for (const std::string& dir : {Form1->DataDir, Form1->TempDir})
        for (const std::string& path : Files_In(dir)) {
            const std::string fault = File_Fault(path, name, first, last);
            EXPECT_EQ(fault, "") << path;
        }
}

}  // namespace
