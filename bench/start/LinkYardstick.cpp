// The yardstick for the program's live load: the least a machine charges for the exchanges the
// program has with the radiometer while it measures brightness temperatures only.
//
// Every 200 ms a pulse wakes a link thread, as the main window's pulse wakes the package thread.
// The thread then runs one package cycle of the two-wire protocol over a pseudo-terminal, with
// the bytes and answers of a package that carries a sample header and no product: the frame's
// length byte and its answer, the frame and its answer, the receive request and the first block,
// four more blocks requested by one answer byte each, and the last answer. A child process on the
// other end of the pseudo-terminal answers each at once. Nothing is parsed and nothing is shown:
// what the process spends is the cost of its wake-ups, writes, waits and reads alone.
//
// Runs for --seconds S (default 20) and prints its own share of one core in percent (the child's
// time is not counted), then the microseconds one exchange cost.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPulse = std::chrono::milliseconds(200);

// One step of a package cycle: the bytes the host writes and the bytes the radiometer answers.
struct Exchange {
    int written;
    int answered;
};
constexpr Exchange kCycle[] = {
    {1, 1}, {8, 1}, {1, 16}, {1, 14}, {1, 14}, {1, 14}, {1, 14}, {1, 2}, {1, 0},
};

bool Make_Raw(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) != 0) return false;
    cfmakeraw(&t);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    return tcsetattr(fd, TCSANOW, &t) == 0;
}

// The radiometer's end: answers each write with the step's bytes, in the cycle's order.
[[noreturn]] void Answer(int master) {
    unsigned char in[64], out[64];
    std::memset(out, 0x11, sizeof out);
    for (std::size_t step = 0;; step = (step + 1) % std::size(kCycle)) {
        int got = 0;
        while (got < kCycle[step].written) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, -1) < 0 || (p.revents & (POLLHUP | POLLERR))) _exit(0);
            const ssize_t r = ::read(master, in, sizeof in);
            if (r <= 0) _exit(0);
            got += static_cast<int>(r);
        }
        if (kCycle[step].answered > 0 &&
            ::write(master, out, static_cast<std::size_t>(kCycle[step].answered)) < 0)
            _exit(0);
    }
}

// The host's end: a write, then a wait for the whole answer (within the protocol's 100 ms).
bool Exchange_Once(int fd, const Exchange& e) {
    unsigned char buffer[64] = {};
    if (::write(fd, buffer, static_cast<std::size_t>(e.written)) != e.written) return false;
    int got = 0;
    while (got < e.answered) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) return false;
        const ssize_t r = ::read(fd, buffer, sizeof buffer);
        if (r < 0) return false;
        got += static_cast<int>(r);
    }
    return true;
}

double Cpu_Seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 20;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || !Make_Raw(master)) {
        std::perror("pseudo-terminal");
        return 1;
    }
    const pid_t device = fork();
    if (device == 0) Answer(master);
    const int port = ::open(ptsname(master), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (device < 0 || port < 0 || !Make_Raw(port)) {
        std::perror("port");
        return 1;
    }

    std::mutex mutex;
    std::condition_variable pulsed;
    int pulses = 0, taken = 0;
    bool done = false, failed = false;
    long exchanges = 0;
    std::thread link([&] {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                pulsed.wait(lock, [&] { return done || pulses > taken; });
                if (done) return;
                taken = pulses;
            }
            for (const Exchange& e : kCycle) {
                if (!Exchange_Once(port, e)) failed = true;
                ++exchanges;
            }
        }
    });

    const double before = Cpu_Seconds();
    const auto start = Clock::now();
    auto next = start;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
        next += kPulse;
        std::this_thread::sleep_until(next);
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++pulses;
        }
        pulsed.notify_one();
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    pulsed.notify_one();
    link.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = Cpu_Seconds() - before;
    kill(device, SIGTERM);
    waitpid(device, nullptr, 0);
    if (failed || exchanges == 0) {
        std::fprintf(stderr, "an exchange went unanswered\n");
        return 1;
    }
    std::printf("%.3f %.1f\n", 100.0 * cpu / elapsed, 1e6 * cpu / static_cast<double>(exchanges));
    return 0;
}
