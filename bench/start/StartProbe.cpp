// The program itself (the same entry as orlenta), watched for the end of its start-up sequence:
// once the start timer's sequence is through, the monotonic clock (ns) is printed and the
// process ends at once. The driver (start_load.py) took the clock before starting it, so the
// figure holds everything a user waits for: loading, static objects, every window, the start
// timer and the sequence.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/Timer.h"
#include "shell/ProgramEntry.h"
#include "shell/TForm1.h"

int main(int argc, char** argv) {
    // Set up with the first window, on the main thread, so that nothing is read across threads;
    // it fires once the message loop runs.
    FormCreationHook = [](int) {
        static plat::Timer* watch = nullptr;
        if (watch) return;
        watch = new plat::Timer(1, true);
        watch->OnTimer = [] {
            if (!Form1 || !Form1->StartupDone) return;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            std::_Exit(0);
        };
    };
    return Program_Entry(argc, argv);
}
