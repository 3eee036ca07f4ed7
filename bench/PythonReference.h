// What the benchmarks that print a Python reference beside the program share: the best of some
// rounds of a call, and the best of some rounds of a reference script's timed part.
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

// Runs a reference on Debian's python3 on one thread and answers its best time in seconds over
// rounds calls, or a negative value with the reason printed under the label. The script is made
// of the imports (one statement a line; a module that is missing ends it with its name) and the
// body, which reads its inputs from sys.argv (the arguments) untimed and defines run(), the part
// that is timed.
inline double Python_Seconds(const std::string& label, const std::string& dir, const std::string& imports,
                             const char* body, const std::string& arguments, int rounds) {
    std::string script = "import sys, time\ntry:\n";
    for (std::size_t at = 0; at < imports.size();) {
        const std::size_t end = std::min(imports.find('\n', at), imports.size());
        script += "    " + imports.substr(at, end - at) + "\n";
        at = end + 1;
    }
    script += "except ImportError as e:\n    print(\"missing\", e.name)\n    sys.exit(0)\n";
    script += body;
    script +=
        "\nbest = float(\"inf\")\nfor _ in range(" + std::to_string(rounds) +
        "):\n    start = time.perf_counter()\n    run()\n    best = min(best, time.perf_counter() - start)\n"
        "print(best)\n";
    const std::string path = dir + "/" + label + "_reference.py";  // not the module's own name
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs(script.c_str(), f);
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
