// The two pictures of a scanning measurement, each timed beside numpy + matplotlib (Agg backend)
// drawing the same cells in the same colours, in one run (best of several rounds):
//   - a day of azimuth scans every 15 s (5,760 scans x 36 positions) drawn as the live
//     Hovmoeller diagram at its size (301 x 420), and as pcolormesh (time x azimuth) at that size;
//   - a sky map of 2,500 cells (50 elevations x 50 azimuths) drawn by the polar-map drawer at
//     550 x 550 (first drawing, with its pixel-to-cell table, and a redraw of new values), and
//     as pcolormesh on polar axes at that size.
// Run by hand from a Release build; it is no test.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "viewers/maps2d/HovmoellerDiagram.h"
#include "viewers/maps2d/HovmoellerHistory.h"
#include "viewers/maps2d/PolarMap.h"

namespace {

constexpr int Rounds = 5, Scans = 5760, Positions = 36;

template <typename F>
double Best(F f) {
    double best = 1e9;
    for (int i = 0; i < Rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

std::array<plat::Color, 54> Palette() {
    std::array<plat::Color, 54> p{};
    for (std::size_t k = 0; k < p.size(); ++k) {
        const unsigned r = static_cast<unsigned>(255 * k / 44), b = 255 - std::min(255u, r);
        p[k] = static_cast<plat::Color>((b << 16) | (std::min(255u, r)));
    }
    return p;
}

constexpr const char* Script = R"(
import sys, time
try:
    import numpy as np
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from matplotlib.colors import ListedColormap
except ImportError as e:
    print("missing", e.name); sys.exit(0)
rounds = int(sys.argv[1])
cmap = ListedColormap(np.linspace([0, 0, 0.07], [1, 0, 0], 45))
def best(f):
    b = float("inf")
    for _ in range(rounds):
        s = time.perf_counter(); f(); b = min(b, time.perf_counter() - s)
    return b
t = np.arange(5761) * 15.0
az = np.arange(37) * 10.0 - 5.0
v = np.fromfunction(lambda i, j: 15 + 10 * np.exp(-((j * 10 - 120 + i * 0.05) % 360 - 180) ** 2 / 3200), (5760, 36))
def hov():
    fig = plt.figure(figsize=(3.01, 4.20), dpi=100)
    ax = fig.add_axes([0.08, 0.05, 0.88, 0.93])
    ax.pcolormesh(az, t, v, cmap=cmap, vmin=15, vmax=25)
    fig.canvas.draw(); plt.close(fig)
el = np.arange(51) * 2.0 - 1.0
th = np.deg2rad(np.arange(51) * 7.2 - 3.6)
m = np.fromfunction(lambda i, j: 15 + 10 * np.exp(-((j * 7.2 - 120) ** 2) / 3200), (50, 50))
def sky():
    fig = plt.figure(figsize=(5.5, 5.5), dpi=100)
    ax = fig.add_subplot(projection="polar")
    ax.set_theta_zero_location("N"); ax.set_theta_direction(1)
    ax.pcolormesh(th, 90 - el, m, cmap=cmap, vmin=15, vmax=25)
    fig.canvas.draw(); plt.close(fig)
print(best(hov), best(sky))
)";

void Run_Script(const std::string& path, double& hov, double& sky) {
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs(Script, f);
        std::fclose(f);
    }
    const std::string command = "/usr/bin/python3 " + path + " " + std::to_string(Rounds);
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return;
    char line[256] = {};
    if (std::fgets(line, sizeof line, p) && std::sscanf(line, "%lf %lf", &hov, &sky) != 2) {
        std::printf("matplotlib: %s", line);
        hov = sky = -1;
    }
    ::pclose(p);
}

// The reference script is written into a folder of this run's own, which goes with it.
void Matplotlib(double& hov, double& sky) {
    hov = sky = -1;
    const std::string dir = plat::fs::MakeTempDirectory("orlenta-skymap-bench-");
    if (dir.empty()) return;
    Run_Script(dir + "/skymap_bench.py", hov, sky);
    plat::fs::RemoveTree(dir);
}

}  // namespace

int main(int argc, char** argv) {
    plat::Application::Instance().Initialize(argc, argv);
    const std::array<plat::Color, 54> palette = Palette();

    hovm::History history;
    const float grid[3] = {0, 350, 10};
    std::vector<float> values(3 * Positions);
    for (int i = 0; i < Scans; ++i) {
        for (int j = 0; j < Positions; ++j)
            values[static_cast<std::size_t>(j)] = static_cast<float>(
                15 + 10 * std::exp(-std::pow(std::fmod(j * 10.0 - 120 + i * 0.05, 360.0) - 180, 2) / 3200));
        history.Append(700000000 + 15 * i, 30, grid, {1, 0, 0}, values.data(),
                       static_cast<int>(values.size()));
    }
    plat::Bitmap hov(301, 420);
    hovm::Diagram_Settings settings;
    settings.Range_Hours = 24;
    const double hovTime = Best([&] {
        const hovm::Scan_View v = history.Take(0, 86400);
        hovm::Draw_Diagram(hov.Canvas(), 301, 420, v, settings, palette);
    });

    const maps::Polar_Geometry g{275, 275, 250};
    const maps::Sky_Grid sky{0, 98, 2, 0, 352.8f, 7.2f};
    std::vector<float> cells(2500);
    for (int iAz = 0; iAz < 50; ++iAz)
        for (int iEl = 0; iEl < 50; ++iEl)
            cells[static_cast<std::size_t>(iAz * 50 + iEl)] =
                static_cast<float>(15 + 10 * std::exp(-std::pow(iAz * 7.2 - 120, 2) / 3200));
    plat::Bitmap map(550, 550);
    auto draw = [&](maps::Polar_Cells& pc) {
        maps::Draw_Polar_Frame(map.Canvas(), 550, 550, g, sky);
        pc.Paint(map.Canvas(), maps::Cell_Colours(cells, {}, 15, 25, std::span(palette.data(), 45)));
        maps::Draw_Polar_Grid(map.Canvas(), g, sky);
    };
    const double firstTime = Best([&] {
        maps::Polar_Cells pc;
        pc.Prepare(g, sky);
        draw(pc);
    });
    maps::Polar_Cells kept;
    kept.Prepare(g, sky);
    const double redrawTime = Best([&] { draw(kept); });

    double mplHov = -1, mplSky = -1;
    Matplotlib(mplHov, mplSky);
    std::printf("%-58s %10s\n", "picture (best of 5)", "ms");
    std::printf("%-58s %10.2f\n", "Hovmoeller day, 5,760 x 36, 301 x 420: program", hovTime * 1e3);
    std::printf("%-58s %10.2f\n", "Hovmoeller day: matplotlib pcolormesh (Agg)", mplHov * 1e3);
    std::printf("%-58s %10.2f\n", "sky map 2,500 cells, 550 x 550: program, first drawing", firstTime * 1e3);
    std::printf("%-58s %10.2f\n", "sky map: program, redraw", redrawTime * 1e3);
    std::printf("%-58s %10.2f\n", "sky map: matplotlib pcolormesh on polar axes (Agg)", mplSky * 1e3);
    // The pictures, for a person to look at, where ORLENTA_PICTURES names a folder.
    if (const char* dir = std::getenv("ORLENTA_PICTURES")) {
        hov.SaveToPNG(std::string(dir) + "/skymap_bench_hovmoeller.png");
        map.SaveToPNG(std::string(dir) + "/skymap_bench_map.png");
    }
    return 0;
}
