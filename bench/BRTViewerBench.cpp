// Opening a day of 1-second brightness temperatures (86,400 samples of 14 channels, written by the
// program's own writer) in the brightness-temperature chart viewer, drawn at 1920 x 1080. In one
// run it prints the best of several rounds of:
//   - the program's read of the file alone (header reader and record reader, all records);
//   - the viewer's load of the file and its first complete picture (field, axes, legend), the
//     colour field alone (drawn in slices side by side, and in one pass on one thread), and the
//     field's rectangle filled (its pixels written once: what any drawing of the field costs at the
//     least), on one thread and in slices side by side (each slice's range filled row after row,
//     or strip by strip as the slices write it), and in ranges of rows;
//   - the parts of the picture that draw no band: the records read as the picture reads them (in
//     as many runs side by side as it draws slices; once round after round, and once right after a
//     picture, whose pixels have put the file and the room out of the caches, as in the picture
//     itself), the axes and the legend's labels, and the rest (the file's checks, the panels, the
//     slices' set-up), so that what the bands take is seen;
//   - numpy.fromfile and matplotlib (Agg) drawing the same 14 curves at 1920 x 1080 into a PNG,
//     timed by the python script itself; without numpy or matplotlib it says so and is left out.
// Run by hand from a Release build; it is no test. Given a number N, it only draws the picture N
// times and prints the median time of one (a run to profile, or builds compared side by side).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "OneDay.h"
#include "ProgramSandbox.h"
#include "files/Files.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "shell/ProgramEntry.h"
#include "shell/TForm1.h"
#include "viewers/frame/ColourField.h"
#include "viewers/frame/SliceWorkers.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/spectral/SpectralFieldPass.h"
#include "viewers/spectral/TBRTDisp.h"

namespace {

// The machine may be shared: the program's parts take the best of many short rounds.
constexpr int Rounds = 20, Python_Rounds = 5;
constexpr int Width = 1920, Height = 1080;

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

bool Read_Alone(const std::string& path) {
    BRT_File_Info info;
    Record_Table<BRT_Record> records;
    return FileStore.open_BRT_file(path, &info) &&
           FileStore.read_BRT_records(path, info, 0, info.SampleCount, records) &&
           records.size() == bench_day::SamplesPerDay;
}

// The records read as the picture reads them: in runs side by side, one a slice, each into its
// part of one block kept between rounds (as the viewer keeps its room).
bool Read_In_Runs(const std::string& path, int parts, std::vector<std::uint8_t>& block) {
    const FrameGeometry g = BRTDisp->Record_Geometry(bench_day::Channels);
    int error = 0;
    const int handle = plat::file::Open(path, plat::OpenMode::Read, &error);
    if (handle < 0) return false;
    constexpr std::int64_t Count = bench_day::SamplesPerDay;
    block.resize(static_cast<std::size_t>(Count * g.RecordSize));
    std::atomic<bool> ok{true};
    viewer::Slice_Workers::Shared().Run(parts, [&](std::size_t i) {
        const auto part = static_cast<std::int64_t>(i);
        const std::int64_t first = Count * part / parts, end = Count * (part + 1) / parts;
        if (!viewer::Read_Records_At(handle, g, first, end - first,
                                     block.data() + static_cast<std::size_t>(first * g.RecordSize)))
            ok = false;
    });
    plat::file::Close(handle);
    return ok;
}

// The field's rectangle filled white, in parts side by side (a canvas each on the picture's pixels,
// as the slices of a picture draw): ranges of columns filled whole, row after row; the same ranges
// filled strip by strip, as wide as the strips a slice writes (all the rows of one strip, then the
// next: the slices' own order); or ranges of rows.
enum class Fill_Split { Columns, Strips, Rows };

bool Fill_Field(int parts, Fill_Split split = Fill_Split::Columns) {
    const viewer::Chart_Geometry g{BRTDisp->PBWVL.Width(), BRTDisp->PBWVL.Height()};
    const plat::Canvas& c = BRTDisp->HiddenWVL.Canvas();
    std::vector<std::unique_ptr<plat::Canvas>> canvases;
    for (int i = 0; i < parts; ++i)
        canvases.push_back(std::make_unique<plat::Canvas>(c, plat::Canvas::Pixels_Held{}));
    const int left = viewer::Chart_Geometry::Value_Strip, width = g.W - left, height = g.Field_Height();
    viewer::Slice_Workers::Shared().Run(parts, [&](std::size_t i) {
        const int part = static_cast<int>(i);
        plat::Canvas& own = *canvases[i];
        own.Brush.Color = plat::colors::White;
        const int x0 = left + width * part / parts, x1 = left + width * (part + 1) / parts;
        switch (split) {
            case Fill_Split::Rows:
                own.FillRect({left, height * part / parts, g.W, height * (part + 1) / parts});
                break;
            case Fill_Split::Columns:
                own.FillRect({x0, 0, x1, height});
                break;
            case Fill_Split::Strips:
                for (int x = x0; x < x1; x += viewer::Field_Painter::Strip_Width)
                    own.FillRect({x, 0, std::min(x + viewer::Field_Painter::Strip_Width, x1), height});
                break;
        }
    });
    return true;
}

// The display action loads the file and draws the whole day into the chart, sized beforehand to
// the picture (as a window is laid out before a file is chosen).
bool Viewer_Picture(const std::string& path) {
    TBRTDisp& v = *BRTDisp;
    v.ChartShown = 0;
    v.DisplayFileName = path;
    v.WVL_Display.Execute();
    return v.ChartShown == 1 && v.SampleCount == bench_day::SamplesPerDay;
}

constexpr const char* Plot_Script = R"(
import sys, time
try:
    import numpy as np
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
except ImportError as e:
    print("missing", e.name)
    sys.exit(0)
path, offset, count, channels, rounds, png = sys.argv[1], *map(int, sys.argv[2:6]), sys.argv[6]
dtype = np.dtype([("time", "<i4"), ("rain", "u1"), ("tb", "<f4", (channels,)), ("pointing", "<f4")])
best = float("inf")
for _ in range(rounds):
    start = time.perf_counter()
    a = np.fromfile(path, dtype=dtype, count=count, offset=offset)
    fig = plt.figure(figsize=(19.2, 10.8), dpi=100)
    ax = fig.add_subplot(111)
    for j in range(channels):
        ax.plot(a["time"], a["tb"][:, j], linewidth=0.5)
    fig.savefig(png)
    plt.close(fig)
    best = min(best, time.perf_counter() - start)
print(best)
)";

std::string Python() {
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        const std::string probe = std::string(python) + " -c 'import numpy' >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0) return python;
    }
    return "python3";
}

// The script's best time in seconds, or a negative value with its reason printed.
double Numpy_Matplotlib(const std::string& path, const std::string& dir) {
    const std::string script = dir + "plot_day.py";
    if (FILE* f = std::fopen(script.c_str(), "w")) {
        std::fputs(Plot_Script, f);
        std::fclose(f);
    }
    const std::string command =
        Python() + " " + script + " " + path + " " + std::to_string(16 + 12 * bench_day::Channels) + " " +
        std::to_string(bench_day::SamplesPerDay) + " " + std::to_string(bench_day::Channels) + " " +
        std::to_string(Python_Rounds) + " " + dir + "day.png";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return -1;
    char line[256] = {};
    const bool got = std::fgets(line, sizeof line, p) != nullptr;
    ::pclose(p);
    if (!got) return -1;
    if (std::string(line).rfind("missing", 0) == 0) {
        std::printf("numpy + matplotlib: not run (%s", line);
        return -1;
    }
    return std::atof(line);
}

// The figures of the benchmark, printed; false when a run failed.
bool Report(const std::string& path, const std::string& root) {
    const double read = Best_Seconds([&] { return Read_Alone(path); });
    const double picture = Best_Seconds([&] { return Viewer_Picture(path); });
    const int slices = spectral_field::Last_Slices();
    // The picture as drawn, before the rounds below write over its field.
    if (const char* out = std::getenv("ORLENTA_PICTURES")) {
        BRTDisp->HiddenWVL.Picture()->SaveToPNG(std::string(out) + "/brt-day-1920x1080.png");
        BRTDisp->WVLDispRFHidden.Picture()->SaveToPNG(std::string(out) + "/brt-day-rain.png");
        BRTDisp->WVLHiddenLegend.Picture()->SaveToPNG(std::string(out) + "/brt-day-legend.png");
    }
    const double field = Best_Seconds([&] {
        BRTDisp->fill_colorfield();
        return true;
    });
    // The same field in one pass on one thread: the work the slices share out.
    spectral_field::Force_Slices(1);
    const double onePass = Best_Seconds([&] {
        BRTDisp->fill_colorfield();
        return true;
    });
    spectral_field::Force_Slices(0);
    // What the field costs at the least: its pixels written once, by one fill of its rectangle,
    // on one thread and in as many slices side by side as the picture draws.
    const double fill = Best_Seconds([&] { return Fill_Field(1); });
    const double fillInSlices = Best_Seconds([&] { return Fill_Field(slices); });
    const double fillInStrips = Best_Seconds([&] { return Fill_Field(slices, Fill_Split::Strips); });
    const double fillInRows = Best_Seconds([&] { return Fill_Field(slices, Fill_Split::Rows); });
    // The parts that draw no band.
    std::vector<std::uint8_t> block;
    const double readInRuns = Best_Seconds([&] { return Read_In_Runs(path, slices, block); });
    double afterPicture = std::numeric_limits<double>::infinity();
    for (int i = 0; i < Rounds; ++i) {
        if (!Viewer_Picture(path)) return false;
        const auto start = std::chrono::steady_clock::now();
        if (!Read_In_Runs(path, slices, block)) return false;
        afterPicture = std::min(
            afterPicture, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const double axes = Best_Seconds([&] {
        TBRTDisp& v = *BRTDisp;
        v.draw_Frequency_Axis(v.FreqLow, v.FreqHigh);
        v.draw_Time_Axis(v.WindowStartTime, v.WindowEndTime);
        v.draw_Color_Scale(v.ChannelMin[0], v.ChannelMax[0]);
        return true;
    });
    const double python = Numpy_Matplotlib(path, root + "/");
    std::printf("one day of 1-s BRT, %d samples x %d channels, picture %d x %d, best of %d (python %d)\n",
                bench_day::SamplesPerDay, bench_day::Channels, Width, Height, Rounds, Python_Rounds);
    std::printf("program read alone:            %8.2f ms\n", read * 1e3);
    std::printf("viewer read + first picture:   %8.2f ms  (%.2f x the read)\n", picture * 1e3,
                picture / read);
    std::printf("  of which the colour field:   %8.2f ms\n", field * 1e3);
    std::printf("  the field in one pass:       %8.2f ms  (slices %.1f x faster)\n", onePass * 1e3,
                onePass / field);
    std::printf("the field's pixels filled once: %7.2f ms  (the read + this: %.2f x the read)\n", fill * 1e3,
                (read + fill) / read);
    std::printf(
        "  in %d ranges of columns side by side (as the slices split it), row after row: %.2f ms; strip by "
        "strip (as the slices write it): %.2f ms; of rows: %.2f ms\n",
        slices, fillInSlices * 1e3, fillInStrips * 1e3, fillInRows * 1e3);
    std::printf("the picture without its bands:\n");
    std::printf(
        "  the read in %d runs side by side: %5.2f ms  (%.2f x the read alone); right after a picture: %.2f "
        "ms\n",
        slices, readInRuns * 1e3, readInRuns / read, afterPicture * 1e3);
    std::printf("  the axes and legend labels:  %8.2f ms\n", axes * 1e3);
    std::printf("  the rest (checks, panels):   %8.2f ms  (the picture less its field and axes)\n",
                (picture - field - axes) * 1e3);
    // Any drawing writes each of the field's pixels at least once: the quickest of the three fills.
    const double fillLeast = std::min({fill, fillInSlices, fillInStrips, fillInRows});
    const double bandless = afterPicture + axes + (picture - field - axes) + fillLeast;
    std::printf(
        "  these and the quickest of the fills: %5.2f ms  (%.2f x the read alone; %.2f ms left for the "
        "bands within the goal)\n",
        bandless * 1e3, bandless / read, std::max(0.0, 2 * read - bandless) * 1e3);
    std::printf("  the field less its read:     %8.2f ms  (the bands, the extremes, the pixels)\n",
                (field - afterPicture) * 1e3);
    if (python > 0)
        std::printf("numpy.fromfile + matplotlib:   %8.2f ms  (viewer %.1f x faster)\n", python * 1e3,
                    python / picture);

    return read > 0 && picture > 0;
}

// The picture drawn n times; the median of its times printed (builds compared picture by picture,
// or a run to profile).
bool Median_Picture(const std::string& path, int n) {
    std::vector<double> times;
    bool ok = true;
    for (int i = 0; i < n; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ok = Viewer_Picture(path) && ok;
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (times.empty()) return ok;
    std::nth_element(times.begin(), times.begin() + n / 2, times.end());
    std::printf("median picture of %d: %.1f us\n", n, times[static_cast<std::size_t>(n / 2)] * 1e6);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string root = bench_day::Start_Program_In_Temp(argc, argv);
    if (root.empty()) return 2;

    const std::string path = Temp_Directory() + "BRT.TMP";
    plat::fs::DeleteFile(path);
    bench_day::Store_Brightness_Day(FileStore);
    BRTDisp->Filter.Enabled = 0;
    viewer::Set_Up_Chart(BRTDisp->PBWVL, BRTDisp->HiddenWVL, 8, 8, Width, Height);

    bool ok = true;
    if (argc > 1)
        ok = Median_Picture(path, std::atoi(argv[1]));
    else
        ok = Report(path, root);
    plat::Application::Instance().DestroyForms();
    plat::fs::SetCurrentDirectory("/");
    plat::fs::RemoveTree(root);
    return ok ? 0 : 1;
}
