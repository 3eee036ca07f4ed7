// What the profile viewer tests share: their files, written as a table of levels and samples
// through one of the program's own profile writers (or the surface-sensor writer), the message
// window's text, the pixel of a time and an altitude on a time-height chart, the curve search
// near a pixel, the series windows' value margins and the pictures taken on request.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "files/Files.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"

namespace profile_test {

// Levels and samples as a writer takes them.
struct Profile_Table {
    std::vector<std::int32_t> Altitudes = {};
    std::vector<Sample_Time> Times = {};
    std::vector<std::uint8_t> Flags = {};         // one per sample; empty: no rain
    std::vector<std::vector<float>> Values = {};  // per sample, one per level
    std::int32_t Retrieval_Method = 0;
};

// Stores the table with store's writer of tmpType (TMP_TPC, TMP_TPB, TMP_HPC, TMP_LPR or
// TMP_CMP_TPC) into a fresh temporary file and moves that to path; false when the move fails.
inline bool Store_Profiles(Files& store, int tmpType, const Profile_Table& t, const std::string& path) {
    const std::size_t n = t.Times.size(), k = t.Altitudes.size();
    std::vector<std::uint8_t> flags = t.Flags;
    flags.resize(n, 0);
    std::vector<float> values(k * n);  // level by level, as the writers read them
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < k; ++j) values[j * n + i] = t.Values[i][j];
    const Profile_Samples s{.Level_Count = static_cast<std::int32_t>(k),
                            .Altitudes = t.Altitudes,
                            .Time_Reference = 1,
                            .Retrieval_Method = t.Retrieval_Method,
                            .Sample_Times = t.Times,
                            .Rain_Flags = flags,
                            .Values = values,
                            .Row_Length = static_cast<std::int32_t>(n)};
    std::int32_t last = static_cast<std::int32_t>(n) - 1;
    plat::fs::DeleteFile(store.temporary_path(tmpType));
    float lo = 0, hi = 0;
    switch (tmpType) {
        case TMP_HPC:
            store.store_HPC_temporary(&last, s);
            break;
        case TMP_TPC:
            store.store_TPC_temporary(&last, s);
            break;
        case TMP_TPB:
            store.store_TPB_temporary(&last, s);
            break;
        case TMP_CMP_TPC:
            store.store_CMP_TPC_temporary(&last, s, lo, hi);
            break;
        default:
            store.store_LPR_temporary(&last, s);
            break;
    }
    return plat::fs::MoveFile(store.temporary_path(tmpType), path, true, nullptr);
}

// A surface-sensor file of (time, pressure) samples, with 290 K and 50 % beside each pressure.
inline bool Store_MET(Files& store, const std::vector<std::pair<Sample_Time, float>>& p,
                      const std::string& path) {
    const auto n = p.size();
    std::vector<Sample_Time> times;
    std::vector<std::uint8_t> flags(n, 0);
    std::vector<float> values(3 * n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        times.push_back(p[i].first);
        values[i] = p[i].second;
        values[n + i] = 290.0f;
        values[2 * n + i] = 50.0f;
    }
    const MET_Samples s{.Time_Reference = 1,
                        .Sensor_Config = 0,
                        .Sample_Times = times,
                        .Rain_Flags = flags,
                        .Values = values,
                        .Row = static_cast<std::int32_t>(n)};
    std::int32_t last = static_cast<std::int32_t>(n) - 1;
    plat::fs::DeleteFile(store.temporary_path(TMP_MET));
    store.store_MET_temporary(&last, s);
    return plat::fs::MoveFile(store.temporary_path(TMP_MET), path, true, nullptr);
}

// The message window's two lines and caption, "line 1|line 2|caption".
inline std::string Message() {
    return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
}

// The pixel of a time and an altitude on a viewer's 500 x 305 chart: the field spans x 50 .. 500
// over the viewer's window and y 275 .. 0 over its altitudes.
constexpr int Chart_Bottom = 305 - 30;
template <class Viewer>
int X_Of(const Viewer& v, double t) {
    const auto w = v.Window();
    return 50 + static_cast<int>((t - w.Start) * 450 / (static_cast<double>(w.End) - w.Start));
}
template <class Viewer>
int Y_Of(const Viewer& v, double a) {
    const auto w = v.Window();
    return Chart_Bottom -
           static_cast<int>((a - w.Low) * Chart_Bottom / (static_cast<double>(w.High) - w.Low));
}

// Whether any pixel within one of (x, y) has the colour: a curve drawn through a point.
inline bool Near(const plat::Canvas& c, int x, int y, plat::Color colour) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (c.Pixel(x + dx, y + dy) == colour) return true;
    return false;
}

// The value range of an altitude series window from the extremes of its two levels: 20 % of the
// span below and above (the upper margin of the span already widened).
inline void Widen_By_Margins(double& lo, double& hi) {
    lo -= 0.2 * (hi - lo);
    hi += 0.2 * (hi - lo);
}

// With ORLENTA_PICTURES set, the window as a PNG of that name in that folder, to look at.
inline void Save_Picture(const plat::Form& f, const std::string& name) {
    if (const char* dir = std::getenv("ORLENTA_PICTURES")) {
        testsupport::Pump(50);
        plat::Bitmap shot;
        if (plat::GrabToBitmap(f, shot)) shot.SaveToPNG(std::string(dir) + "/" + name);
    }
}

}  // namespace profile_test
