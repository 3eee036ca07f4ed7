// The program itself (the same entry as orlenta), watched for the end of its start-up sequence:
// once the start timer's sequence is through, the monotonic clock (ns) is printed and the
// process ends at once. The driver (start_load.py) took the clock before starting it, so the
// figure holds everything a user waits for: loading, static objects, every window, the start
// timer and the sequence.
//
// With --window-times, the time each window's creation took (from one creation step to the next)
// is printed to standard error, the slowest first, to show where the start goes, and the windows
// made at their first use that the start made anyway.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include "platform/LazyForm.h"
#include "platform/Timer.h"
#include "shell/ProgramEntry.h"
#include "shell/TForm1.h"

namespace {

long long Monotonic_Ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool Window_Times = false;
std::vector<std::pair<int, long long>> Creation_Steps;  // (window position, clock at its start)

// The steps end with position 0, once every window exists; the start sequence follows.
void Print_Window_Times(long long end) {
    std::vector<std::pair<long long, int>> took;
    for (std::size_t i = 0; i < Creation_Steps.size(); ++i) {
        const long long next = i + 1 < Creation_Steps.size() ? Creation_Steps[i + 1].second : end;
        took.emplace_back(next - Creation_Steps[i].second, Creation_Steps[i].first);
    }
    long long windows = 0;
    for (const auto& [ns, position] : took)
        if (position != 0) windows += ns;
    std::fprintf(
        stderr,
        "every window   %7.2f ms; position 0 is the time from then to the end of the start sequence\n",
        static_cast<double>(windows) / 1e6);
    std::fprintf(stderr, "main window made from clock %lld\n",
                 Creation_Steps.empty() ? 0 : Creation_Steps[0].second);
    std::sort(took.rbegin(), took.rend());
    for (const auto& [ns, position] : took)
        std::fprintf(stderr, "window %3d  %7.2f ms\n", position, static_cast<double>(ns) / 1e6);
    // Windows due at their first use that the start made anyway (their time is in position 0).
    std::fprintf(stderr, "made at first use during the start:");
    for (const plat::Lazy_Form_Base* w : plat::Lazy_Form_Base::CreatedList())
        std::fprintf(stderr, " %s", w->Name());
    std::fprintf(stderr, "\n");
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--window-times") == 0) Window_Times = true;
    // Set up with the first window, on the main thread, so that nothing is read across threads;
    // it fires once the message loop runs.
    FormCreationHook = [](int position) {
        if (Window_Times) Creation_Steps.emplace_back(position, Monotonic_Ns());
        if (position == 0) return;
        static plat::Timer* watch = nullptr;
        if (watch) return;
        watch = new plat::Timer(1, true);
        watch->OnTimer = [] {
            if (!Form1 || !Form1->StartupDone) return;
            const long long now = Monotonic_Ns();
            if (Window_Times) Print_Window_Times(now);
            std::printf("%lld\n", now);
            std::fflush(stdout);
            std::_Exit(0);
        };
    };
    return Program_Entry(1, argv);
}
