// What the single-profile window tests share: profile, humidity and surface-sensor files written
// by the program's own writers, a tropospheric profile with a ground inversion, and the pixel
// arithmetic of the plot as the windows' description gives it, computed here on its own.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "files/Files.h"
#include "platform/CalendarTime.h"
#include "platform/Files.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/ProfileViewerFixtures.h"

namespace profile_test {

// Heights with a ground inversion: warmest at 500 m.
inline const std::vector<std::int32_t> Heights = {0, 250, 500, 1000, 1500, 2000, 3000, 5000, 7000, 10000};
inline const std::vector<float> Inversion = {280.0f, 283.0f, 284.0f, 281.0f, 278.0f,
                                             275.0f, 268.0f, 255.0f, 241.0f, 222.0f};

// 5 July 2013, 12:30:00.
inline const std::int32_t Picked = static_cast<std::int32_t>(plat::SecondsSince2001({2013, 7, 5, 12, 30, 0}));

struct Sample {
    std::int32_t time;
    std::vector<float> values;
};

class Files_Fixture : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        testsupport::FreshDir("TEMP");
        dir = testsupport::FreshDir("profiles");
    }

    // A profile file of the type (TMP_TPC, TMP_TPB, TMP_HPC) under dir + name.
    void Write_Profiles(int type, const std::string& name, const std::vector<Sample>& p,
                        const std::vector<std::int32_t>& heights = Heights) {
        Profile_Table t{.Altitudes = heights};
        for (const Sample& sample : p) {
            t.Times.push_back(sample.time);
            t.Values.push_back(sample.values);
        }
        ASSERT_TRUE(Store_Profiles(store, type, t, dir + name));
    }

    // Adds the relative-humidity block to a humidity file (code 117343673).
    void Add_RH_Block(const std::string& name, const std::vector<std::vector<float>>& rh) {
        std::string f = testsupport::ReadFileBytes(dir + name);
        const std::size_t k = testsupport::ReadAt<std::int32_t>(f, 24), header = 28 + 4 * k;
        testsupport::Bytes b;
        b.raw(f).f32(0.0f).f32(100.0f);
        for (std::size_t i = 0; i < rh.size(); ++i) {
            b.raw(f.substr(header + (5 + 4 * k) * i, 5));
            for (float v : rh[i]) b.f32(v);
        }
        b.data.replace(0, 4, std::string("\xb9\x85\xfe\x06", 4));  // 117343673
        testsupport::WriteFileBytes(dir + name, b.data);
    }

    void Write_MET(const std::string& name, const std::vector<std::pair<std::int32_t, float>>& p) {
        ASSERT_TRUE(Store_MET(store, p, dir + name));
    }

    Files store;
    std::string dir;
};

// A single-profile window over its viewer, both the program's own; the window is closed before
// and after each test. Picture, W and H: the window's picture and the plot's size.
template <class Viewer, class Window>
class Form_Fixture : public Files_Fixture {
  protected:
    // False when the program has not made the viewer or the window.
    bool Take(Viewer* viewer, Window* window) {
        v = viewer;
        f = window;
        if (!v || !f) return false;
        f->Close();
        return true;
    }
    void TearDown() override {
        if (f) f->Close();
    }
    plat::Canvas& Picture() { return f->Hidden.Canvas(); }
    int W() const { return f->Chart.Width(); }
    int H() const { return f->Chart.Height(); }

    Viewer* v = nullptr;
    Window* f = nullptr;
};

// The plot's pixel of a value and a height: x = trunc((v - axis min) x sx + 50),
// y = trunc((H - 31) - (h - height min) x sy), with single-precision scales; offsetTrunc
// truncates the offsets before they are added.
struct Expected_Map {
    int W, H;
    float axisMin, sx;
    std::int32_t altMin;
    float sy;
    bool offsetTrunc = false;
    int X(float v) const {
        const float o = (v - axisMin) * sx;
        return offsetTrunc ? 50 + static_cast<int>(o) : static_cast<int>(o + 50.0);
    }
    int Y(double h) const {
        const float o = static_cast<float>(h - altMin) * sy;
        return offsetTrunc ? (H - 31) - static_cast<int>(o)
                           : static_cast<int>((H - 31) - static_cast<double>(o));
    }
};

}  // namespace profile_test
