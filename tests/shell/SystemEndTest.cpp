// The system ends the program (a shut-down sends TERM, a closed terminal HUP, Ctrl+C INT): the
// program ends as when its main window is closed, without the question: the settings are saved,
// every thread is stopped, the instance lock is given up, and the next start finds the settings.
// Two requests that come together are one; a second one a while later ends the program at once,
// and still leaves its settings whole and the exports it owed for the next run. The program
// itself is started here as a child process, in a program directory of its own.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "export/AsciiFixtures.h"
#include "export/PendingExports.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "link/windows/TCommunicationError.h"
#include "platform/Application.h"
#include "platform/InstanceLock.h"
#include "platform/Timer.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/ProgramEntry.h"
#include "shell/TYesNoDialog.h"
#include "sim/PtyIo.h"
#include "sim/RadiometerSim.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A start of the program under an address sanitizer on a busy machine can take many seconds.
constexpr auto kStartTimeout = std::chrono::seconds(120);
constexpr auto kEndTimeout = std::chrono::seconds(60);
constexpr int kCodeOffset = 0;      // the file code opens the configuration file
constexpr int kGenASCIIOffset = 4;  // the first setting follows it
constexpr std::int32_t kFileCode = 830;

std::int32_t Int32_At(const std::string& bytes, int offset) {
    std::int32_t v = 0;
    if (bytes.size() >= static_cast<std::size_t>(offset) + 4) std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

std::string With_Int32_At(std::string bytes, int offset, std::int32_t v) {
    std::memcpy(bytes.data() + offset, &v, 4);
    return bytes;
}

// True when the process catches every given signal (its "SigCgt" mask in /proc).
bool Catches(pid_t pid, const std::vector<int>& signals) {
    const std::string status = testsupport::ReadFileBytes("/proc/" + std::to_string(pid) + "/status");
    const std::size_t at = status.find("SigCgt:");
    if (at == std::string::npos) return false;
    const std::uint64_t caught = std::strtoull(status.c_str() + at + 7, nullptr, 16);
    for (int signo : signals)
        if (!(caught & (std::uint64_t{1} << (signo - 1)))) return false;
    return true;
}

// The built program, run headless in a program directory with a lock folder of its own, in a
// process group of its own (as a tool that starts it makes it), with the serial ports given.
class Program_Process {
  public:
    Program_Process(const std::string& programDir, const std::string& lockDir,
                    const std::string& comPorts = "") {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("ORLENTA_LOCK_DIR=", 0) != 0 &&
                entry.rfind("ORLENTA_COMPORTS=", 0) != 0)
                env.push_back(entry);
        }
        env.push_back("QT_QPA_PLATFORM=offscreen");
        env.push_back("ORLENTA_LOCK_DIR=" + lockDir);
        env.push_back("ORLENTA_NO_CLOCK_SET=1");
        env.push_back("ORLENTA_COMPORTS=" + comPorts);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string program = ORLENTA_PROGRAM;
        char* argv[] = {program.data(), nullptr};

        // The child starts with the end signals at their default and unblocked, whatever the
        // test runner set for itself (nohup, a background job).
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t none, ends;
        sigemptyset(&none);
        sigemptyset(&ends);
        for (int signo : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&ends, signo);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &ends);
        posix_spawnattr_setpgroup(&attr, 0);
        posix_spawnattr_setflags(&attr,
                                 POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, programDir.c_str());
        if (posix_spawn(&pid_, program.c_str(), &actions, &attr, argv, envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    ~Program_Process() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }

    // Waits until the program has taken over the end signals (the first thing it does).
    bool Wait_Until_Catching_End_Signals() {
        return Poll_Until(
                   [this] {
                       return Exited() || Catches(pid_, {SIGTERM, SIGINT, SIGHUP});
                   },
                   kStartTimeout) &&
               !Exited();
    }

    // Waits until the file exists (or the program has ended).
    bool Wait_For_File(const std::string& path) {
        return Poll_Until([&] { return Exited() || plat::fs::FileExists(path); }, kStartTimeout) &&
               plat::fs::FileExists(path);
    }

    // Waits for the end; the wait status, or nothing when the program did not end in time.
    std::optional<int> Wait_For_Exit() {
        if (!Poll_Until([this] { return Exited(); }, kEndTimeout)) return std::nullopt;
        return status_;
    }

    // Waits until the process has stopped (after SIGSTOP).
    bool Wait_Until_Stopped() {
        int status = 0;
        return ::waitpid(pid_, &status, WUNTRACED) == pid_ && WIFSTOPPED(status);
    }

  private:
    template <class Pred>
    static bool Poll_Until(Pred pred, Clock::duration timeout) {
        const auto end = Clock::now() + timeout;
        while (!pred()) {
            if (Clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    bool Exited() {
        if (status_) return true;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        return status_.has_value();
    }

    pid_t pid_ = -1;
    std::optional<int> status_;
};

std::string Describe(const std::optional<int>& status) {
    if (!status) return "still running";
    if (WIFEXITED(*status)) return "exit code " + std::to_string(WEXITSTATUS(*status));
    if (WIFSIGNALED(*status)) return "killed by signal " + std::to_string(WTERMSIG(*status));
    return "status " + std::to_string(*status);
}

// No process holds the instance lock in that folder any more.
bool Lock_Free(const std::string& lockDir) {
    const char* previous = std::getenv("ORLENTA_LOCK_DIR");
    const std::string restore = previous ? previous : "";
    ::setenv("ORLENTA_LOCK_DIR", lockDir.c_str(), 1);
    plat::NamedLock lock;
    const bool free = lock.Acquire("Orlenta") == plat::NamedLock::Result::Created;
    lock.Release();
    ::setenv("ORLENTA_LOCK_DIR", restore.c_str(), 1);
    return free;
}

struct End_Signal {
    const char* name;
    int signo;
};
void PrintTo(const End_Signal& s, std::ostream* os) {
    *os << s.name;
}

class ProgramEndedBySystem : public ::testing::TestWithParam<End_Signal> {
  protected:
    void SetUp() override {
        const std::string name = std::string("ended-by-") + GetParam().name;
        programDir_ = testsupport::FreshDir(name + "/program");
        lockDir_ = testsupport::FreshDir(name + "/locks");
    }
    // Starts the program, waits until it runs, sends the signal and waits for the end.
    std::optional<int> Run_Until_Signal(int signo) {
        Program_Process program(programDir_, lockDir_);
        if (!program.Started()) return std::nullopt;
        EXPECT_TRUE(program.Wait_Until_Catching_End_Signals()) << "the program did not come up";
        ::kill(program.Pid(), signo);
        return program.Wait_For_Exit();
    }
    std::string Configuration() const { return testsupport::ReadFileBytes(programDir_ + "VT9K.CFG"); }

    std::string programDir_, lockDir_;
};

TEST_P(ProgramEndedBySystem, SavesTheSettingsGivesUpTheLockAndTheNextStartUsesThem) {
    const int signo = GetParam().signo;
    const std::optional<int> first = Run_Until_Signal(signo);
    ASSERT_TRUE(first && WIFEXITED(*first) && WEXITSTATUS(*first) == 0) << Describe(first);
    const std::string saved = Configuration();
    ASSERT_GT(saved.size(), 8u);
    EXPECT_EQ(Int32_At(saved, kCodeOffset), kFileCode);
    EXPECT_TRUE(Lock_Free(lockDir_));

    // A setting changed in the saved file comes back in the file the next end writes: the
    // restarted program took its settings from the file the signal made it save.
    const std::int32_t changed = Int32_At(saved, kGenASCIIOffset) == 0 ? 1 : 0;
    testsupport::WriteFileBytes(programDir_ + "VT9K.CFG", With_Int32_At(saved, kGenASCIIOffset, changed));
    const std::optional<int> second = Run_Until_Signal(signo);
    ASSERT_TRUE(second && WIFEXITED(*second) && WEXITSTATUS(*second) == 0) << Describe(second);
    const std::string again = Configuration();
    EXPECT_EQ(again.size(), saved.size());
    EXPECT_EQ(Int32_At(again, kCodeOffset), kFileCode);
    EXPECT_EQ(Int32_At(again, kGenASCIIOffset), changed);
    EXPECT_TRUE(Lock_Free(lockDir_));
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramEndedBySystem,
                         ::testing::Values(End_Signal{"TERM", SIGTERM}, End_Signal{"INT", SIGINT},
                                           End_Signal{"HUP", SIGHUP}),
                         [](const ::testing::TestParamInfo<End_Signal>& info) { return info.param.name; });

// A machine that leaves the program a single processor: the font configuration, read beside the
// start on another processor where there is one, is read all the same, and the program comes up
// and ends in order.
TEST(ProgramOnOneProcessor, ComesUpAndEndsInOrder) {
    cpu_set_t own, one;
    ASSERT_EQ(::sched_getaffinity(0, sizeof own, &own), 0);
    const int here = ::sched_getcpu();
    ASSERT_GE(here, 0);
    CPU_ZERO(&one);
    CPU_SET(here, &one);
    const std::string programDir = testsupport::FreshDir("one-processor/program");
    const std::string lockDir = testsupport::FreshDir("one-processor/locks");
    std::optional<int> status;
    {
        // The program takes the processors of the thread that starts it.
        ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
        Program_Process program(programDir, lockDir);
        ::sched_setaffinity(0, sizeof own, &own);
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Wait_Until_Catching_End_Signals()) << "the program did not come up";
        ::kill(program.Pid(), SIGTERM);
        status = program.Wait_For_Exit();
    }
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << Describe(status);
    EXPECT_EQ(Int32_At(testsupport::ReadFileBytes(programDir + "VT9K.CFG"), kCodeOffset), kFileCode);
    EXPECT_TRUE(Lock_Free(lockDir));
}

// ---- Two requests

// The settings file as a whole save leaves it: this version's code, and no new file beside it.
void Expect_Whole_Settings(const std::string& programDir) {
    const std::string saved = testsupport::ReadFileBytes(programDir + "VT9K.CFG");
    EXPECT_EQ(Int32_At(saved, kCodeOffset), kFileCode);
    EXPECT_GT(saved.size(), 1519u);
    EXPECT_FALSE(plat::fs::FileExists(programDir + "VT9K.CFG.NEW"));
}

// A tool that ends a program it started (timeout, a service manager) signals the process and its
// group: two requests within microseconds. They are one request, and the measurement the program
// joined ends in order: its samples are in the dated data file, no temporary file is left.
TEST(ProgramEndedBySystemTwice, TwoRequestsThatComeTogetherAreOneAndEndTheMeasurementInOrder) {
    const std::string programDir = testsupport::FreshDir("ended-together/program");
    const std::string lockDir = testsupport::FreshDir("ended-together/locks");
    // A radiometer that measures already, with a new sample for every request, on a line the
    // program scans for and connects to by itself.
    sim::RadiometerSim radiometer(3, sim::LineMode::TwoWire);
    {
        std::lock_guard<std::recursive_mutex> lock(radiometer.Inst().Mutex);
        radiometer.Inst().OperationMode = 1;
        radiometer.Inst().Meas.FastSamples = true;
        radiometer.Inst().KeepCommands = false;
    }
    auto line = std::make_unique<sim::PtyIo>();
    ASSERT_TRUE(line->Ok());
    const std::string device = line->SlavePath();
    radiometer.Serve(std::move(line));
    testsupport::WriteFileBytes(programDir + "ESC.CFG",
                                testsupport::Bytes().i32(1).i32(0).i32(0).i32(1).i32(0).i32(0).data);

    Program_Process program(programDir, lockDir, "COM1=" + device);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Wait_Until_Catching_End_Signals());
    // The first batch of samples is stored: the measurement runs.
    ASSERT_TRUE(program.Wait_For_File(programDir + "TEMP/BRT.TMP"));
    ::kill(program.Pid(), SIGTERM);
    ::kill(-program.Pid(), SIGTERM);
    const std::optional<int> status = program.Wait_For_Exit();
    radiometer.Stop();
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << Describe(status);
    Expect_Whole_Settings(programDir);
    const std::vector<std::string> stored = testsupport::FilesWith(programDir + "DATA/", ".BRT");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_GT(plat::fs::FileSize(stored[0]), 0);
    EXPECT_FALSE(plat::fs::FileExists(programDir + "TEMP/BRT.TMP"));
    EXPECT_TRUE(Lock_Free(lockDir));
}

// The exports an earlier run owed a data file wait for a file held elsewhere, so the program's
// orderly end waits for them. A second request a while after the first ends it at once: the
// settings file is whole, and the exports stay listed. The next start makes them, and its
// orderly end waits until they are made.
TEST(ProgramEndedBySystemTwice, ASecondRequestAWhileLaterEndsItAtOnceAndTheNextRunMakesTheExports) {
    testsupport::EnsureProgramWindows();  // the data file is written by the program's own writer
    const std::string programDir = testsupport::FreshDir("ended-twice/program");
    const std::string lockDir = testsupport::FreshDir("ended-twice/locks");
    const std::string data = programDir + "DATA/25013108.BRT";
    plat::fs::ForceDirectories(programDir + "DATA");
    plat::fs::ForceDirectories(programDir + "TEMP");
    ascii_fixture::Write_Brightness(FileStore, DataFileType::BRT, data, {22.24f, 23.04f},
                                    {{ascii_fixture::T0, 0, {280.5f, 281.5f}, 90.0f},
                                     {ascii_fixture::T0 + 1, 0, {280.75f, 281.75f}, 90.0f}});
    const std::string journal = programDir + "TEMP/" + pending_exports::JournalName;
    const std::string listed = "ASCII\t" + data + "\nNETCDF\t" + data + "\n";
    testsupport::WriteFileBytes(journal, listed);
    int held = FileStore.safe_open("test", data, "rb");
    ASSERT_GE(held, 0);
    {
        Program_Process program(programDir, lockDir);
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Wait_Until_Catching_End_Signals());
        const auto first = Clock::now();
        ::kill(program.Pid(), SIGTERM);
        // The settings are saved as the orderly end begins; the end then waits for the exports.
        ASSERT_TRUE(program.Wait_For_File(programDir + "VT9K.CFG"));
        std::this_thread::sleep_until(first + std::chrono::seconds(4));
        ::kill(program.Pid(), SIGTERM);
        const std::optional<int> status = program.Wait_For_Exit();
        ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGTERM)
            << Describe(status);
    }
    Expect_Whole_Settings(programDir);
    EXPECT_EQ(testsupport::ReadFileBytes(journal), listed);
    EXPECT_FALSE(plat::fs::FileExists(data + ".ASC"));
    EXPECT_FALSE(plat::fs::FileExists(data + ".NC"));

    // The next run: the settings file is written anew when its orderly end begins, and only then
    // is the data file let go.
    plat::fs::DeleteFile(programDir + "VT9K.CFG");
    Program_Process program(programDir, lockDir);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Wait_Until_Catching_End_Signals());
    ::kill(program.Pid(), SIGTERM);
    ASSERT_TRUE(program.Wait_For_File(programDir + "VT9K.CFG"));
    FileStore.safe_close(held);
    const std::optional<int> status = program.Wait_For_Exit();
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << Describe(status);
    EXPECT_TRUE(plat::fs::FileExists(data + ".ASC"));
    EXPECT_TRUE(plat::fs::FileExists(data + ".NC"));
    EXPECT_FALSE(plat::fs::FileExists(journal));
}

// ---- The request inside the program, through the handler the program entry installs

class SystemEndRequest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        mainwindow::Clean_Start_Files();
        Catch_System_End_Requests();
    }
    void TearDown() override { Form1->SystemEndRequested = 0; }
    static plat::Application& App() { return plat::Application::Instance(); }
    // Runs act once inside the running message loop (a timer fires nowhere else).
    static std::unique_ptr<plat::Timer> In_Message_Loop(std::function<void()> act) {
        auto timer = std::make_unique<plat::Timer>(5, false);
        timer->OnTimer = [t = timer.get(), act] {
            t->SetEnabled(false);
            act();
        };
        timer->SetEnabled(true);
        return timer;
    }
};

// The user is asked whether to leave when the system ends the program: the question is left
// (answered no), and the program ends in order all the same.
TEST_F(SystemEndRequest, ARequestDuringTheQuestionLeavesItAndEndsTheProgram) {
    Form1->StartTimerTimer();
    const auto end = mainwindow::When_Modal(*YesNoDialog, [] { App().EndRequested(); });
    const auto close = In_Message_Loop([] { Form1->Close(); });
    EXPECT_EQ(App().Run(), 0);
    EXPECT_TRUE(App().Terminated());
    EXPECT_FALSE(YesNoDialog->Modal());
    EXPECT_FALSE(YesNoDialog->Visible());
    EXPECT_TRUE(plat::fs::FileExists(mainwindow::Program_File("VT9K.CFG")));
    EXPECT_FALSE(Form1->hMutex.Held());
}

// A window that refuses to close (the communication error box counting down) neither stops
// the end nor is asked.
TEST_F(SystemEndRequest, AWindowThatRefusesToCloseDoesNotKeepTheProgramRunning) {
    Form1->StartTimerTimer();
    CommunicationError->ShowForm();
    RAD.Com_Error_Countdown = 1000;
    const auto end = In_Message_Loop([] { App().EndRequested(); });
    EXPECT_EQ(App().Run(), 0);
    EXPECT_TRUE(CommunicationError->Visible());
    EXPECT_TRUE(plat::fs::FileExists(mainwindow::Program_File("VT9K.CFG")));
    RAD.Com_Error_Countdown = 0;
    CommunicationError->Close();
}

// A request before the start-up sequence has loaded the settings does not write the defaults
// over them: the sequence runs to its end, and the program then ends with the loaded settings.
TEST_F(SystemEndRequest, ARequestBeforeTheStartUpKeepsTheStoredSettings) {
    const std::string file = mainwindow::Program_File("VT9K.CFG");
    Form1->GenASCII = 1;
    FileStore.Save_Configuration();
    const std::string stored = testsupport::ReadFileBytes(file);
    ASSERT_EQ(Int32_At(stored, kGenASCIIOffset), 1);

    testsupport::FreshProgramWindows();  // a new start: the settings at their defaults
    App().EndRequested();
    Form1->StartTimer.SetEnabled(true);
    EXPECT_EQ(App().Run(), 0);
    EXPECT_EQ(Form1->StartupDone, 1);
    EXPECT_EQ(Int32_At(testsupport::ReadFileBytes(file), kGenASCIIOffset), 1);
}

}  // namespace
