// What the benchmarks that print a Python reference beside the program share: the best of some
// rounds of a call, and a reference script run by Debian's python3 on one thread, which prints its
// best time in seconds on its first line (or "missing NAME" when a module it needs is absent).
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace bench_ref {

// The best time in seconds of rounds calls of run (negative when a call fails).
template <class Run>
double Best_Seconds(int rounds, Run run) {
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!run()) return -1;
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Writes the script into dir, runs it with the arguments and answers its best time in seconds,
// or a negative value with the reason printed under the label.
inline double Python_Seconds(const std::string& label, const std::string& dir, const char* script,
                             const std::string& arguments) {
    const std::string path = dir + "/" + label + "_reference.py";  // not the module's own name
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs(script, f);
        std::fclose(f);
    }
    const std::string command =
        "OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1 /usr/bin/python3 " + path + " " + arguments;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return -1;
    char line[256] = {};
    const bool got = std::fgets(line, sizeof line, p) != nullptr;
    ::pclose(p);
    std::remove(path.c_str());
    if (!got || std::string(line).rfind("missing", 0) == 0) {
        std::printf("%s: not run (%s)\n", label.c_str(), got ? line : "no answer");
        return -1;
    }
    return std::strtod(line, nullptr);
}

}  // namespace bench_ref
