// A program killed in the middle of a measurement: the samples its writers had stored before the
// kill are in the data directory once the next measurement starts.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "acquisition/AcquisitionTestSupport.h"
#include "base/ProgramSettings.h"
#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "files/RadiometricModels.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using datafile_test::BrightnessModel;
using datafile_test::MeteoModel;
using datafile_test::SameBytes;
using testsupport::ReadFileBytes;

// A child process of this test that is ended with SIGKILL at the latest when the test ends.
class ChildProcess {
  public:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Kills it and returns its wait status.
    int Kill() {
        int status = 0;
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
        }
        return status;
    }

  private:
    pid_t pid_;
};

class KilledMeasurement : public acqtest::AcquisitionTest {
  protected:
    void SetUp() override {
        // The killed program runs before this process starts its link and acquisition threads:
        // a child forked while another thread holds an allocator lock would wait for it forever.
        temp = testsupport::FreshDir("TEMP");
        ASSERT_NO_FATAL_FAILURE(StoreInAProgramThatIsKilled());
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        data = testsupport::FreshDir("DATA-after-kill");
        savedDataDir = Current_Settings().DataDir;
        Current_Settings().DataDir = data;
        Current_Settings().GenASCII = Current_Settings().GenBUFR = Current_Settings().GenNetCDF = 0;
        plat::fs::DeleteFile(filetest::LogPath());
    }
    void TearDown() override {
        Current_Settings().DataDir = savedDataDir;
        Current_Settings().AccessErrorPending = 0;
        AcquisitionTest::TearDown();
    }

    // The measuring program: its display threads store their batches through the file service
    // (a full BRT batch of 30 samples, then 5 more; the sensors twice), and it is still
    // measuring when it is killed.
    void StoreInAProgramThatIsKilled() {
        int stored[2];
        ASSERT_EQ(::pipe(stored), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(stored[0]);
            brt.Store(FileStore, 0, 30);
            met.Store(FileStore, 0, 4);
            brt.Store(FileStore, 30, 5);
            met.Store(FileStore, 4, 3);
            const char done = 1;
            if (::write(stored[1], &done, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ChildProcess child(pid);
        ::close(stored[1]);
        pollfd wait{stored[0], POLLIN, 0};
        ASSERT_EQ(::poll(&wait, 1, 60000), 1);
        char done = 0;
        ASSERT_EQ(::read(stored[0], &done, 1), 1);
        ::close(stored[0]);
        const int status = child.Kill();
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
    }

    BrightnessModel brt{DataFileType::BRT, 14};
    MeteoModel met{3};
    std::string temp, data, savedDataDir;
};

TEST_F(KilledMeasurement, TheSamplesStoredBeforeTheKillAreInTheDataDirectoryWhenTheNextMeasurementStarts) {
    // Nothing completed the periods.
    ASSERT_TRUE(SameBytes(ReadFileBytes(temp + "BRT.TMP"), brt.Expected(35)));
    EXPECT_EQ(plat::fs::FindFiles(data, "*").size(), 0u);

    // The program is started again and the radiometer begins a new measurement: its status
    // block arrives with the first package.
    Inst().OperationMode = 1;
    RAD.A4_Request = 1;
    ASSERT_TRUE(Cycle());
    ASSERT_EQ(RAD.A4_Request, 0);

    // First sample at 2025-01-31 07:06:40.
    EXPECT_TRUE(SameBytes(ReadFileBytes(data + "25013107.BRT"), brt.Expected(35)));
    EXPECT_TRUE(SameBytes(ReadFileBytes(data + "25013107.MET"), met.Expected(7)));
    EXPECT_TRUE(plat::fs::FindFiles(temp, "*.TMP").empty());
    const std::string log = filetest::ReadLog();
    EXPECT_TRUE(filetest::Contains(log, "Files: " + temp + "BRT.TMP -->> " + data +
                                            "25013107.BRT\r\n"
                                            "Recovered: 35 samples"))
        << log;
    EXPECT_TRUE(filetest::Contains(log, "Recovered: 7 samples")) << log;
}

}  // namespace
