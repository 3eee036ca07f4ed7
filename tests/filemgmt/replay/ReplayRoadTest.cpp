// A measured hour replayed: an hour of brightness temperatures is measured against the simulated
// radiometer, one sample a minute across an hour boundary, with liquid water path and water vapour
// retrieved; its stored brightness files are then replayed through the replay window into a target
// folder, where the level-2 cycle retrieves both products again from the replayed samples. The
// replayed hourly product and brightness files equal the live ones byte for byte. And a sample
// whose product the display still stores when the next hour's first package comes goes to the
// file of its own hour.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "acquisition/MeasurementServices.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "filemgmt/replay/ReplayAnswers.h"
#include "filemgmt/replay/TAutoViewer.h"
#include "files/DataFileFrame.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "measdef/TMeasDef.h"
#include "platform/Files.h"
#include "platform/Sync.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "products/retrieved/STAWindow.h"
#include "retrieval/RetrievalFixtures.h"
#include "shell/TForm1.h"
#include "sim/RetrievalWriter.h"
#include "support/ProgramWindows.h"
#include "support/RoadTest.h"
#include "support/TempDir.h"

namespace {

using linktest::PumpUntil;
using testsupport::FilesWith;
using testsupport::ReadFileBytes;

constexpr int Channels = 14;
constexpr float Frequencies[Channels] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                         51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};
constexpr int Samples = 60;   // one a minute: an hour
constexpr int Interval = 60;  // s
constexpr std::int32_t Hour = 3600;
// Half past an hour: the measured hour spans two hourly files.
constexpr std::int32_t First_Sample = 211112 * Hour + 1800;
// The retrieved products, and the brightness temperatures stored again as they are replayed.
const char* const Products[] = {".LWP", ".IWV", ".BRT"};
constexpr int Product_Count = 3;

std::string Name_Of(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// The record times of a liquid water path file (24-byte header, 13-byte records).
std::vector<std::int32_t> Record_Times(const std::string& bytes) {
    constexpr std::size_t Header = 24, Record = 13;
    std::vector<std::int32_t> times;
    for (std::size_t at = Header; at + Record <= bytes.size(); at += Record) {
        std::int32_t t = 0;
        std::memcpy(&t, bytes.data() + at, sizeof t);
        times.push_back(t);
    }
    return times;
}

bool Level2_Idle() {
    return RAD.Package_Busy[0] == 0 && RAD.hSyncLevel2[0].IsSet();
}

// The replay window's settings as a test found them, given back (the replay ended, the window
// closed) when it goes.
class Kept_Replay_Settings {
  public:
    Kept_Replay_Settings()
        : source_(AutoViewer->SourceDir),
          target_(AutoViewer->TargetDir),
          products_(AutoViewer->ProductOn),
          speed_(AutoViewer->Speed) {}
    ~Kept_Replay_Settings() {
        AutoViewer->End_Viewer();
        AutoViewer->Close();
        AutoViewer->SourceDir = source_;
        AutoViewer->TargetDir = target_;
        AutoViewer->ProductOn = products_;
        AutoViewer->Speed = speed_;
    }
    Kept_Replay_Settings(const Kept_Replay_Settings&) = delete;
    Kept_Replay_Settings& operator=(const Kept_Replay_Settings&) = delete;

  private:
    std::string source_, target_;
    std::array<std::int32_t, 12> products_{};
    std::int32_t speed_ = 1;
};

class ReplayRoad : public roadtest::Road_Test {
  protected:
    void SetUp() override {
        Road_Test::SetUp();
        Attach_Instrument(0x0020);
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().Meas.ProductModes = {3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0};  // LWP, IWV, BRT
            Inst().Meas.Retrievals = {"LWP_TEST.RET", "IWV_TEST.RET"};
            // The replay's quality control, so that the two runs grade alike.
            Inst().Meas.QualityMode = 2;
            Inst().Meas.SampleInterval = Interval;
            Inst().Meas.FirstSampleTime = First_Sample;
            Inst().Meas.FilePeriod = Hour;
        }
        roadtest::Set_Channels(Frequencies, Channels);
        testsupport::Remove_Product_Files({".LWP", ".IWV", ".BRT", ".TMP"});
        fixtures::Clear_Retrievals();
        std::string error;
        ASSERT_TRUE(sim::Write_Column_Retrievals(fixtures::Retrieval_Dir(),
                                                 {Frequencies, Frequencies + Channels}, error))
            << error;
        answers_.Install();
        kept_.emplace();
    }
    void TearDown() override {
        kept_.reset();
        acquisition::Store_Temporary_Files();
        RAD.Quality_Mode = -1;
        Road_Test::TearDown();
    }
    // The replay of the brightness files in `in` into `out`, retrieving water vapour again.
    void Start_Replay(const std::string& in, const std::string& out) {
        AutoViewer->SourceDir = in;
        AutoViewer->TargetDir = out;
        AutoViewer->ProductOn = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        AutoViewer->Speed = 200;
        AutoViewer->ShowForm();
        ASSERT_TRUE(AutoViewer->Start_Viewer()) << AutoViewer->Phase.Caption();
    }
    replaytest::Scripted_Answers answers_;
    std::optional<Kept_Replay_Settings> kept_;
};

TEST_F(ReplayRoad, AReplayedHourGivesTheLiveProductFilesByteForByte) {
    Launch();
    // Each sample is processed before the next one comes, as the replay hands them.
    for (int k = 0; k < Samples; ++k) {
        ASSERT_NO_FATAL_FAILURE(Sample());
        ASSERT_TRUE(PumpUntil(Level2_Idle));
    }
    End();

    // The measured hour: two hourly files of each product, and the brightness files to replay.
    const std::string live = Form1->DataDir;
    std::vector<std::string> measured[Product_Count];
    for (int p = 0; p < Product_Count; ++p) {
        std::string names;
        for (const std::string& f : FilesWith(live, Products[p])) {
            measured[p].push_back(ReadFileBytes(f));
            names += " " + Name_Of(f) + " (" + std::to_string(measured[p].back().size()) + " bytes)";
        }
        ASSERT_EQ(measured[p].size(), 2u) << Products[p] << ":" << names;
    }
    const std::string in = testsupport::FreshDir("replay-road-in");
    const std::string out = testsupport::FreshDir("replay-road-out");
    const std::vector<std::string> brightness = FilesWith(live, ".BRT");
    ASSERT_EQ(brightness.size(), 2u);
    for (const std::string& f : brightness)
        ASSERT_TRUE(plat::fs::MoveFile(f, plat::fs::Join(in, Name_Of(f)), false));
    testsupport::Remove_Product_Files({".LWP", ".IWV"});

    ASSERT_NO_FATAL_FAILURE(Start_Replay(in, out));
    ASSERT_TRUE(PumpUntil([] { return AutoViewer->Samples_Handed() == Samples && Level2_Idle(); }));
    // The replayed samples report a running measurement, but there is none to halt or end.
    EXPECT_FALSE(Form1->StopMeasurement.Enabled());
    EXPECT_FALSE(Form1->EndMeasurement.Enabled());
    AutoViewer->TerminateBut.Click();
    // A second replay, or a measurement, may start.
    EXPECT_EQ(Form1->MeasState, 0);

    for (int p = 0; p < Product_Count; ++p) {
        const std::vector<std::string> replayed = FilesWith(out, Products[p]);
        std::string names;
        for (const std::string& f : replayed)
            names += " " + Name_Of(f) + " (" + std::to_string(ReadFileBytes(f).size()) + " bytes)";
        ASSERT_EQ(replayed.size(), 2u) << Products[p] << ":" << names;
        for (std::size_t k = 0; k < replayed.size(); ++k)
            EXPECT_EQ(ReadFileBytes(replayed[k]), measured[p][k]) << replayed[k] << " of" << names;
    }
    // The hourly files are named by their hour.
    EXPECT_EQ(Name_Of(FilesWith(out, ".LWP")[0]), Period_Base_Name(First_Sample) + ".LWP");
}

// Ending a replay closes the target's periods once the sample handed last has reached its live
// objects: closed at once, that sample opened a period of its own, and its file was missing.
TEST_F(ReplayRoad, TheSampleStillOnItsWayWhenTheReplayEndsIsInTheTargetsFiles) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(Sample());
    ASSERT_TRUE(PumpUntil(Level2_Idle));
    End();
    const std::vector<std::string> files = FilesWith(Form1->DataDir, ".BRT");
    ASSERT_EQ(files.size(), 1u);
    const std::string measured = ReadFileBytes(files[0]);
    const std::string in = testsupport::FreshDir("replay-end-in");
    const std::string out = testsupport::FreshDir("replay-end-out");
    ASSERT_TRUE(plat::fs::MoveFile(files[0], plat::fs::Join(in, Name_Of(files[0])), false));

    // The brightness display's gate stays closed as while it still draws a sample, so that the
    // level-2 thread holds the replayed sample until the end has begun.
    BRTWin.hSyncDispBRT.Reset();
    ASSERT_NO_FATAL_FAILURE(Start_Replay(in, out));
    ASSERT_TRUE(PumpUntil([] { return AutoViewer->Samples_Handed() == 1; }));
    std::atomic<bool> ending{false};
    std::thread opener([&] {
        while (!ending) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Long enough for an end that does not wait to have closed the periods.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        BRTWin.hSyncDispBRT.Set();
    });
    ending = true;
    AutoViewer->TerminateBut.Click();
    opener.join();

    const std::vector<std::string> replayed = FilesWith(out, ".BRT");
    ASSERT_EQ(replayed.size(), 1u);
    EXPECT_EQ(ReadFileBytes(replayed[0]), measured);
    EXPECT_TRUE(FilesWith(Form1->TempDir, ".TMP").empty());
}

TEST_F(ReplayRoad, ASampleTheDisplayStillStoresWhenTheNextHourBeginsStaysInItsOwnHour) {
    Launch();
    constexpr int Last_Of_Hour = 29;  // the samples from 30 on lie in the next hour
    constexpr std::int32_t Next_Hour = First_Sample + 1800;
    for (int k = 0; k < Last_Of_Hour; ++k) {
        ASSERT_NO_FATAL_FAILURE(Sample());
        ASSERT_TRUE(PumpUntil(Level2_Idle));
    }
    // The liquid water path display is held from storing the hour's last sample until the next
    // package has marked the new hour.
    std::atomic<bool> marked{false};
    std::atomic<bool> holding{false};
    std::thread holder([&] {
        plat::Lock lock(LWPWin.Period_Lock);
        holding = true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!(RAD.New_File_Flags.load() & LWPWin.Kind.Product_Bit) &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        marked = (RAD.New_File_Flags.load() & LWPWin.Kind.Product_Bit) != 0;
    });
    while (!holding) std::this_thread::yield();
    ASSERT_NO_FATAL_FAILURE(Sample());  // the hour's last sample
    ASSERT_TRUE(PumpUntil(Level2_Idle));
    ASSERT_NO_FATAL_FAILURE(Sample());  // the next hour's first
    holder.join();
    ASSERT_TRUE(marked);
    ASSERT_TRUE(PumpUntil(Level2_Idle));
    for (int k = Last_Of_Hour + 2; k < Samples; ++k) {
        ASSERT_NO_FATAL_FAILURE(Sample());
        ASSERT_TRUE(PumpUntil(Level2_Idle));
    }
    End();

    const std::vector<std::string> files = FilesWith(Form1->DataDir, ".LWP");
    ASSERT_EQ(files.size(), 2u);
    const std::vector<std::int32_t> first = Record_Times(ReadFileBytes(files[0]));
    const std::vector<std::int32_t> second = Record_Times(ReadFileBytes(files[1]));
    // Half of the samples lie in each hour, so do the records made of them.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.size(), second.size());
    for (const std::int32_t t : first) EXPECT_LT(t, Next_Hour);
    for (const std::int32_t t : second) EXPECT_GE(t, Next_Hour);
}

}  // namespace

namespace {

// Housekeeping, brightness, infrared, boundary-layer scan and surface sensors: what a replay plays.
constexpr std::int32_t Replayed_Blocks = 0x0008 | 0x0020 | 0x0040 | 0x0800 | 0x1000;
const std::vector<float> Scan_Angles = {90.0f, 42.0f, 30.0f, 19.2f, 10.2f, 5.4f};
// The raw products, stored again as they are replayed, and the products of their level-2 cycles.
const std::vector<std::string> Raw_Files = {".HKD", ".BRT", ".IRT", ".BLB", ".MET"};
const std::vector<std::string> Product_Files = {".CBH", ".LPR", ".LWP", ".IWV", ".ATN",
                                                ".TPC", ".TPB", ".HPC", ".STA"};

// The files of each extension in a folder, in name order, as bytes.
std::vector<std::vector<std::string>> Contents(const std::string& dir,
                                               const std::vector<std::string>& kinds) {
    std::vector<std::vector<std::string>> files;
    for (const std::string& kind : kinds) {
        files.emplace_back();
        for (const std::string& f : FilesWith(dir, kind)) files.back().push_back(ReadFileBytes(f));
    }
    return files;
}

std::int32_t Record_Count(const std::string& bytes) {
    std::int32_t n = -1;
    if (bytes.size() >= 8) std::memcpy(&n, bytes.data() + 4, sizeof n);
    return n;
}

// An hour measured against the simulated profiler with every sensor, its values changing, its
// products retrieved; then replayed from its stored raw files with every product ticked.
class ReplayEveryProductRoad : public roadtest::Road_Test {
  protected:
    void SetUp() override {
        Road_Test::SetUp();
        Attach_Instrument(Replayed_Blocks);
        roadtest::Set_Channels(Frequencies, Channels);
        RAD.IR_Wavelengths[0][0] = 10.5f;
        RAD.IR_Wavelengths[0][1] = 9.6f;
        ATNWin.Close_File_Period();
        testsupport::Remove_Product_Files({".BRT", ".ATN", ".HKD", ".MET", ".IRT", ".CBH", ".BLB", ".IWV",
                                           ".LWP", ".TPC", ".TPB", ".HPC", ".STA", ".LPR", ".RHP", ".TMP"});
        ContFileGeneration->CSEnabled = 0;
        BRTWin.FileSamples = BRTWin.TmpCount = -1;
        ownATN_ = !ATNWin.DispThread;
        ownSTA_ = !STAWin.DispThread;
        ATNWin.Start_Display();
        STAWin.Start_Display();
        TPCWin.NewProfile = 0;
        fixtures::Clear_Retrievals();
        const std::vector<double> f(Frequencies, Frequencies + Channels);
        const std::string root = fixtures::Retrieval_Dir();
        std::string error;
        // Fitted to the simulated sky, so that the products of its changing day are in range.
        const sim::Retrieval_Fit sky = sim::Retrieval_Fit::Atmosphere;
        ASSERT_TRUE(sim::Write_Column_Retrievals(root, f, error, sky)) << error;
        ASSERT_TRUE(sim::Write_Temperature_Retrieval(root, f, error, sky)) << error;
        ASSERT_TRUE(sim::Write_Boundary_Retrieval(root, f, error, sky)) << error;
        ASSERT_TRUE(sim::Write_Humidity_Retrieval(root, f, error, sky)) << error;
        ASSERT_TRUE(sim::Write_Liquid_Retrieval(root, f, error)) << error;
        // The measurement definition's lists offer them to the replay.
        MeasDef->refresh_Controls();
        MeasDef->Refill_Retrieval_Lists();
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            sim::MeasurementState& m = Inst().Meas;
            m.ProductModes = {3, 3, 3, 1, 0, 0, 3, 3, 3, 3, 3, 3, 3, 0};
            m.ProfileAngles = Scan_Angles;
            m.AngleFlags = {1, 1};
            m.VaryingSensors = true;
            m.QualityMode = 2;
            m.SampleInterval = Interval;
            m.FirstSampleTime = First_Sample;
            m.FilePeriod = Hour;
            m.Retrievals = {"LWP_TEST.RET",
                            "IWV_TEST.RET",
                            sim::Temperature_Retrieval_Name,
                            sim::Boundary_Retrieval_Name,
                            sim::Humidity_Retrieval_Name,
                            sim::Liquid_Retrieval_Name};
        }
        answers_.Install();
        kept_.emplace();
        // The clear-sky offset of the liquid water path is learnt by the program, not stored in
        // the files: both runs start from the same one, which none of their samples moves.
        ASSERT_NE(RAD.Level2Proc[0], nullptr);
        TLevel2Process& level2 = *RAD.Level2Proc[0];
        saved_offset_ = {level2.LWP_Offset, level2.LWP_Offset_Changed, level2.LWP_Ring};
        offset_file_ = ReadFileBytes(Offset_File());
        level2.LWP_Offset = Unmoved_Offset;
        level2.LWP_Offset_Changed = 1;
        level2.LWP_Ring = {};
    }
    void TearDown() override {
        kept_.reset();
        acquisition::Store_Temporary_Files();
        RAD.Quality_Mode = -1;
        if (TLevel2Process* level2 = RAD.Level2Proc[0]) {
            level2->LWP_Offset = saved_offset_.Offset;
            level2->LWP_Offset_Changed = saved_offset_.Changed;
            level2->LWP_Ring = saved_offset_.Ring;
        }
        if (offset_file_.empty())
            plat::fs::DeleteFile(Offset_File());
        else
            testsupport::WriteFileBytes(Offset_File(), offset_file_);
        Road_Test::TearDown();
        if (ownATN_) ATNWin.Stop_Display(10000);
        if (ownSTA_) STAWin.Stop_Display(10000);
    }
    void Averaging(std::uint8_t surface, std::uint8_t infrared) {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.MetAveraging = surface;
        Inst().Meas.InfraredAveraging = infrared;
    }
    // Measures the hour; its files stay in the data folder.
    void Measure() {
        Launch();
        for (int k = 0; k < Samples; ++k) {
            ASSERT_NO_FATAL_FAILURE(Sample());
            ASSERT_TRUE(PumpUntil(Level2_Idle));
        }
        End();
    }
    // Copies the measured raw files into a source folder and replays them into a target folder
    // with every product ticked.
    void Replay(const std::string& in, const std::string& out) {
        for (const std::string& kind : Raw_Files)
            for (const std::string& f : FilesWith(Form1->DataDir, kind))
                ASSERT_TRUE(plat::fs::CopyFile(f, plat::fs::Join(in, Name_Of(f)), true));
        AutoViewer->SourceDir = in;
        AutoViewer->TargetDir = out;
        AutoViewer->ProductOn = {1, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0};
        AutoViewer->Speed = 200;
        // Shown afresh, the window shows the folders set.
        AutoViewer->Close();
        AutoViewer->ShowForm();
        TAutoViewer& w = *AutoViewer;
        for (plat::CheckBox* derived : {&w.LWPCB, &w.IWVCB, &w.ATNCB, &w.TPCCB, &w.TPBCB, &w.HPCCB})
            derived->SetChecked(true);
        ASSERT_TRUE(AutoViewer->Start_Viewer()) << AutoViewer->Phase.Caption();
        ASSERT_TRUE(PumpUntil([] { return AutoViewer->Samples_Handed() == Samples && Level2_Idle(); }));
        AutoViewer->End_Viewer();
    }
    void Measure_And_Replay(const std::string& in, const std::string& out) {
        ASSERT_NO_FATAL_FAILURE(Measure());
        ASSERT_NO_FATAL_FAILURE(Replay(in, out));
    }
    // The measured and the replayed files of each kind equal byte for byte.
    static void Expect_Replayed_As_Measured(const std::string& out, const std::vector<std::string>& kinds) {
        const auto measured = Contents(Form1->DataDir, kinds);
        const auto replayed = Contents(out, kinds);
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            SCOPED_TRACE(kinds[k]);
            ASSERT_FALSE(measured[k].empty());
            ASSERT_EQ(replayed[k].size(), measured[k].size());
            for (std::size_t i = 0; i < measured[k].size(); ++i) {
                EXPECT_EQ(Record_Count(replayed[k][i]), Record_Count(measured[k][i])) << "file " << i;
                EXPECT_TRUE(replayed[k][i] == measured[k][i]) << "file " << i;
            }
        }
    }
    static std::string Offset_File() { return Form1->ProgramDir + "LWP.OFF"; }
    // Far below every sample's liquid water path: no sample pulls it down.
    static constexpr float Unmoved_Offset = -50.0f;
    replaytest::Scripted_Answers answers_;
    std::optional<Kept_Replay_Settings> kept_;
    bool ownATN_ = false, ownSTA_ = false;
    struct Learnt_Offset {
        float Offset = 0;
        std::uint8_t Changed = 0;
        lwp_offset::Ring Ring;
    } saved_offset_;
    std::string offset_file_;
};

// The infrared and surface-sensor files hold means of several samples each: a replay hands each
// record on as one value, and the files it stores hold every record, unchanged.
TEST_F(ReplayEveryProductRoad, EveryRecordOfEveryReplayedFileIsStoredAgainByteForByte) {
    Averaging(8, 9);
    const std::string in = testsupport::FreshDir("replay-every-in");
    const std::string out = testsupport::FreshDir("replay-every-out");
    ASSERT_NO_FATAL_FAILURE(Measure_And_Replay(in, out));
    Expect_Replayed_As_Measured(out, Raw_Files);
}

// Each sample's surface sensors, its own infrared temperature and its scan reach the level-2
// cycle as they did in the measurement: every product it makes of them equals the measured one.
TEST_F(ReplayEveryProductRoad, SamplesOfTheirOwnGiveEveryMeasuredProductByteForByte) {
    Averaging(1, 1);
    const std::string in = testsupport::FreshDir("replay-every-in");
    const std::string out = testsupport::FreshDir("replay-every-out");
    ASSERT_NO_FATAL_FAILURE(Measure_And_Replay(in, out));
    Expect_Replayed_As_Measured(out, Raw_Files);
    Expect_Replayed_As_Measured(out, Product_Files);
}

// The clear-sky offset of the liquid water path is learnt from the samples: a replay learns its
// own and leaves the measurements' as it was, so the same files replayed again give the same
// products again.
TEST_F(ReplayEveryProductRoad, AReplayLearnsAClearSkyOffsetOfItsOwnAndTheSameFilesGiveTheSameProducts) {
    Averaging(1, 1);
    ASSERT_NO_FATAL_FAILURE(Measure());
    // From an offset that a clear sample of the hour pulls down.
    TLevel2Process& level2 = *RAD.Level2Proc[0];
    level2.LWP_Offset = 0.0f;
    level2.LWP_Ring = {};
    const std::string in = testsupport::FreshDir("replay-every-in");
    std::vector<std::vector<std::string>> replayed;
    for (const char* out : {"replay-every-out", "replay-again-out"}) {
        const std::string dir = testsupport::FreshDir(out);
        ASSERT_NO_FATAL_FAILURE(Replay(in, dir));
        EXPECT_EQ(level2.LWP_Offset, 0.0f) << "the measurements' offset after the replay into " << out;
        replayed.push_back(Contents(dir, {".LWP"})[0]);
    }
    ASSERT_FALSE(replayed[0].empty());
    EXPECT_TRUE(replayed[1] == replayed[0]);
}

}  // namespace
