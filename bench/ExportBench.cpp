// One day of 1-second samples converted by the program's exports, as the conversion workers run
// them: 86,400 brightness-temperature samples of 14 channels and 86,400 water-vapour columns, each
// to ASCII, netCDF and BUFR. In the same run and on the same files the references are timed:
// nccopy copying the produced netCDF file, cat of the produced ASCII file, and ecCodes' Python
// encoder (Debian's python3-eccodes) writing the same BUFR messages.
//
// Printed: the best time of each, the throughputs and the ratios the exports are held to
// (netCDF at least half of nccopy's throughput, ASCII at least 50 MB/s, BUFR at least ten times
// the Python encoder's rate).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "OneDay.h"
#include "files/Files.h"
#include "platform/Files.h"

namespace {

constexpr int Repetitions = 5;

double Best_Seconds(const std::function<bool()>& run) {
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < Repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!run()) return -1;
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

bool Shell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

double Megabytes(const std::string& file) {
    return static_cast<double>(plat::fs::FileSize(file)) / 1e6;
}

// The Python encoder times its own encoding (reading the file and the interpreter's start are not
// counted), once: it takes minutes for a day. It then checks that its message and the program's
// decode to the same values. ecCodes recurses deeply on a day of samples, hence the stack limit.
double Python_Encoder_Seconds(const std::string& script, const char* kind, const std::string& dataFile,
                              const std::string& station, bool& sameValues) {
    const std::string result = "python-result.txt";
    // Debian's python3, which python3-eccodes serves, before whichever comes first on the path.
    const std::string python = plat::fs::FileExists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    const std::string command = "ulimit -s unlimited; " + python + " '" + script + "' --" + kind + " '" +
                                dataFile + "' --out . --compare --station '" + station + "' > " + result;
    sameValues = Shell(command);
    std::ifstream in(result);
    std::string line;
    double seconds = -1;
    while (std::getline(in, line)) {
        const std::size_t at = line.find(" encoded in ");
        if (at != std::string::npos) seconds = std::atof(line.c_str() + at + 12);
        std::printf("  python: %s\n", line.c_str());
    }
    return seconds;
}

void Line(const char* what, double seconds, const char* extra = "", double value = 0) {
    if (seconds < 0)
        std::printf("  %-44s   failed\n", what);
    else if (*extra)
        std::printf("  %-44s %9.1f ms   %8.1f %s\n", what, seconds * 1e3, value, extra);
    else
        std::printf("  %-44s %9.1f ms\n", what, seconds * 1e3);
}

// Converts one day file to the three formats and times the references on the results.
int Convert_Day(Files& store, const std::string& dataFile, const char* kind,
                const std::string& pythonScript) {
    std::printf("%s (%.1f MB)\n", dataFile.c_str(), Megabytes(dataFile));
    const std::string asc = dataFile + ".ASC", nc = dataFile + ".NC", buf = dataFile + ".BUF";

    const double ascii = Best_Seconds([&] {
        plat::fs::DeleteFile(asc);
        store.Transform_to_ASCII(dataFile, 0);
        return plat::fs::FileExists(asc);
    });
    const double cat = Best_Seconds([&] { return Shell("exec cat '" + asc + "' > /dev/null"); });
    const double netcdf = Best_Seconds([&] {
        plat::fs::DeleteFile(nc);
        store.Transform_to_netCDF(dataFile, 0);
        return plat::fs::FileExists(nc);
    });
    const double nccopy = Best_Seconds([&] { return Shell("exec nccopy '" + nc + "' copy.nc"); });
    const double bufr = Best_Seconds([&] {
        plat::fs::DeleteFile(buf);
        store.Transform_to_BUFR(dataFile, 0);
        return plat::fs::FileExists(buf);
    });
    bool sameValues = false;
    const double python =
        Python_Encoder_Seconds(pythonScript, kind, dataFile, store.NetCDFTexts[0], sameValues);

    Line("ASCII export", ascii, "MB/s", Megabytes(asc) / ascii);
    Line("cat of the ASCII file", cat, "MB/s", Megabytes(asc) / cat);
    Line("netCDF export", netcdf, "MB/s", Megabytes(nc) / netcdf);
    Line("nccopy of the netCDF file", nccopy, "MB/s", Megabytes(nc) / nccopy);
    Line("BUFR export", bufr, "msg/s", 1.0 / bufr);
    Line("ecCodes Python encoder, same message", python, "msg/s", 1.0 / python);
    const bool measured =
        ascii > 0 && cat > 0 && netcdf > 0 && nccopy > 0 && bufr > 0 && python > 0 && sameValues;
    if (!measured) return 1;
    std::printf(
        "  ASCII %.0f MB/s (aim >= 50); netCDF / nccopy throughput %.2f (aim >= 0.5); "
        "BUFR / Python rate %.1f (aim >= 10)\n\n",
        Megabytes(asc) / ascii, nccopy / netcdf, python / bufr);
    return 0;
}

// The day file leaves the temporary directory under a data-file name, as a finished period does.
std::string Finish(const std::string& temporary, const std::string& name) {
    const std::string target = plat::fs::Join(plat::fs::CurrentDirectory(), name);
    return plat::fs::MoveFile(temporary, target, true, nullptr) ? target : "";
}

}  // namespace

// argv[1]: the Python encoder script (default: bench/bufr_python_encoder.py of the source tree).
int main(int argc, char** argv) {
    const std::string script = argc > 1 ? argv[1] : ORLENTA_SOURCE_DIR "/bench/bufr_python_encoder.py";
    const std::string dir = plat::fs::MakeTempDirectory("orlenta-export-bench");
    if (dir.empty() || !plat::fs::SetCurrentDirectory(dir) || !plat::fs::ForceDirectories(dir + "/TEMP")) {
        std::fprintf(stderr, "no working directory for the benchmark\n");
        return 1;
    }
    Files store;
    bench_day::Store_Brightness_Day(store);
    bench_day::Store_Water_Vapour_Day(store);
    const std::string brt = Finish(Temp_Directory() + "BRT.TMP", "DAY.BRT");
    const std::string iwv = Finish(Temp_Directory() + "IWV.TMP", "DAY.IWV");
    int result = brt.empty() || iwv.empty() ? 1 : 0;
    if (result == 0) result |= Convert_Day(store, brt, "brt", script);
    if (result == 0) result |= Convert_Day(store, iwv, "iwv", script);
    plat::fs::RemoveTree(dir);
    return result;
}
