// One day of temperature profiles (14,400 profiles of 93 levels, one every 6 s, written by the
// program's own writer) drawn by the full-troposphere viewer as its colour field with contours at
// 1920 x 1080. In one run it prints the best of several rounds of:
//   - the viewer's load of the file and its complete picture (field, contours and labels, rain
//     strip, axes, legend);
//   - the colour field with contours alone, redrawn from the file;
//   - contourpy (Debian's python3-contourpy) computing only the contour lines of the same field
//     and levels, the file read into numpy beforehand and not timed; without contourpy it says so
//     and is left out.
// Run by hand from a Release build; it is no test.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "OneDay.h"
#include "ProgramSandbox.h"
#include "files/Files.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "shell/ProgramEntry.h"
#include "shell/TForm1.h"
#include "viewers/profiles/TTempProf.h"

namespace {

constexpr int Rounds = 5;
constexpr int Width = 1920, Height = 1080;
constexpr int Profiles = 14400, Levels = 93, Interval = 6, Batch = 1440;
constexpr Sample_Time DayStart = 757382400;  // 2025-01-01 00:00:00

template <class Run>
double Best_Seconds(Run run) {
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < Rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!run()) return -1;
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Levels every 50 m near the ground, wider above: 0 .. 10,000 m. A lapse rate of 6.5 K/km, a
// nocturnal ground inversion, a daily cycle and some waves aloft; rain in the afternoon.
std::vector<std::int32_t> Altitudes() {
    std::vector<std::int32_t> a;
    for (int j = 0; j < Levels; ++j) a.push_back(j < 40 ? 50 * j : 2000 + (j - 40) * 8000 / (Levels - 41));
    return a;
}

float Temperature(double a, int i) {
    return bench_day::Profile_Temperature(a, i * Interval / 3600.0);
}

std::string Write_Day(const std::string& path) {
    const std::vector<std::int32_t> altitudes = Altitudes();
    std::vector<Sample_Time> times(Batch);
    std::vector<std::uint8_t> flags(Batch);
    std::vector<float> values(static_cast<std::size_t>(Levels) * Batch);
    plat::fs::DeleteFile(FileStore.temporary_path(TMP_TPC));
    for (int first = 0; first < Profiles; first += Batch) {
        for (int b = 0; b < Batch; ++b) {
            const int i = first + b;
            times[static_cast<std::size_t>(b)] = DayStart + Interval * i;
            flags[static_cast<std::size_t>(b)] = i * Interval / 3600 == 15 ? 1 : 0;
            for (int j = 0; j < Levels; ++j)
                values[static_cast<std::size_t>(j) * Batch + static_cast<std::size_t>(b)] =
                    Temperature(altitudes[static_cast<std::size_t>(j)], i);
        }
        const Profile_Samples s{.Level_Count = Levels,
                                .Altitudes = altitudes,
                                .Time_Reference = 1,
                                .Sample_Times = times,
                                .Rain_Flags = flags,
                                .Values = values,
                                .Row_Length = Batch};
        std::int32_t last = Batch - 1;
        FileStore.store_TPC_temporary(&last, s);
    }
    plat::fs::MoveFile(FileStore.temporary_path(TMP_TPC), path, true, nullptr);
    return path;
}

constexpr const char* Contour_Script = R"(
import sys, time
try:
    import numpy as np
    import contourpy
except ImportError as e:
    print("missing", e.name)
    sys.exit(0)
path, k, n, rounds = sys.argv[1], *map(int, sys.argv[2:5])
levels = [float(v) for v in sys.argv[5:]]
header = 28 + 4 * k
heights = np.fromfile(path, dtype="<i4", count=k, offset=28).astype(np.float64)
dtype = np.dtype([("time", "<i4"), ("rain", "u1"), ("t", "<f4", (k,))])
a = np.fromfile(path, dtype=dtype, count=n, offset=header)
x = a["time"].astype(np.float64)
z = np.ascontiguousarray(a["t"].T.astype(np.float64))
best = float("inf")
for _ in range(rounds):
    start = time.perf_counter()
    gen = contourpy.contour_generator(x, heights, z)
    segments = 0
    for level in levels:
        segments += len(gen.lines(level))
    best = min(best, time.perf_counter() - start)
print(best, segments)
)";

std::string Python() {
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        const std::string probe = std::string(python) + " -c 'import contourpy' >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0) return python;
    }
    return "python3";
}

// The script's best time in seconds, or a negative value with its reason printed.
double Contourpy_Lines(const std::string& path, const std::string& dir, const std::vector<double>& levels,
                       long& lines) {
    const std::string script = dir + "contour_day.py";
    if (FILE* f = std::fopen(script.c_str(), "w")) {
        std::fputs(Contour_Script, f);
        std::fclose(f);
    }
    std::string command = Python() + " " + script + " " + path + " " + std::to_string(Levels) + " " +
                          std::to_string(Profiles) + " " + std::to_string(Rounds);
    for (double v : levels) command += " " + std::to_string(v);
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return -1;
    char line[256] = {};
    const bool got = std::fgets(line, sizeof line, p) != nullptr;
    ::pclose(p);
    if (!got) return -1;
    if (std::string(line).rfind("missing", 0) == 0) {
        std::printf("contourpy: not run (%s", line);
        return -1;
    }
    char* end = nullptr;
    const double seconds = std::strtod(line, &end);
    lines = std::strtol(end, nullptr, 10);
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string root = bench_day::Start_Program_In_Temp(argc, argv);
    if (root.empty()) return 2;

    const std::string path = Write_Day(root + "/program/DAY.TPC");
    TTempProf& v = *TempProf;
    v.Filter.Enabled = 0;
    v.AutoColorScale = 1;
    v.ContoursOn = 1;
    viewer::Set_Up_Chart(v.PBTemp1, v.HiddenTemp1, 8, 8, Width, Height);
    const std::vector<double> levels = v.Contour_Levels();

    const double picture = Best_Seconds([&] {
        v.ChartLoaded = 0;
        v.DisplayFileName = path;
        v.TPC_Display.Execute();
        return v.ChartLoaded == 1 && v.SampleCount == Profiles;
    });
    const double field = Best_Seconds([&] {
        v.fill_colorfield();
        return true;
    });
    long lines = 0;
    const double contourpy = Contourpy_Lines(path, root + "/", levels, lines);
    std::printf(
        "one day of temperature profiles, %d x %d levels, %zu contour levels, picture %d x %d, best of %d\n",
        Profiles, Levels, levels.size(), Width, Height, Rounds);
    std::printf("viewer load + complete picture:    %8.1f ms\n", picture * 1e3);
    std::printf("  colour field with contours:      %8.1f ms\n", field * 1e3);
    if (contourpy > 0)
        std::printf("contourpy, contour lines alone:    %8.1f ms  (%ld lines; picture %.1f x faster)\n",
                    contourpy * 1e3, lines, contourpy / picture);
    if (const char* out = std::getenv("ORLENTA_PICTURES"))
        v.HiddenTemp1.Picture()->SaveToPNG(std::string(out) + "/tpc-day-1920x1080.png");

    plat::Application::Instance().DestroyForms();
    plat::fs::SetCurrentDirectory("/");
    plat::fs::RemoveTree(root);
    return picture > 0 ? 0 : 1;
}
