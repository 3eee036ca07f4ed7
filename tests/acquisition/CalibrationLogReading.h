// The calibration logs as the calibration-history window reads them, walked field by field, and a
// fixture of the simulated radiometer whose calibrations end in them (the logs' tests, and the
// main window's start of a calibration above in windows/).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "files/BinaryRecords.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace caltest {

using acqtest::AcquisitionTest;
using testsupport::ProgramDir;
using testsupport::ReadFileBytes;

// ---- A log as the calibration-history window reads it

struct Fit {
    int channel;
    float offset, slope;
};
struct Entry {
    std::int32_t kind = 0, time = 0, status = 0;
    std::vector<float> gain, tsys, correlation, chi2, tnoise;
    std::int32_t points = 0, rec1 = 0, rec2 = 0;
    std::vector<float> angles;
    std::vector<std::int32_t> results;  // per channel of the receivers that took part
    std::vector<Fit> fits;
};
struct Log {
    std::int32_t code = 0, first = 0, last = 0, gains = 0, noises = 0, tips = 0, n1 = 0, n2 = 0;
    std::vector<float> frequencies;
    std::vector<Entry> entries;
    bool exact = false;  // every byte read, none missing
};

inline std::vector<float> Floats(Record_View& v, int n) {
    std::vector<float> out(static_cast<std::size_t>(std::max(n, 0)));
    v.f32_list(out.data(), out.size());
    return out;
}

inline std::optional<Log> Read_Log(const std::string& name) {
    const std::string bytes = ReadFileBytes(ProgramDir() + name);
    if (bytes.empty()) return std::nullopt;
    Record_View v(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    Log log;
    log.code = v.i32();
    log.first = v.i32();
    log.last = v.i32();
    log.gains = v.i32();
    log.noises = v.i32();
    log.tips = v.i32();
    log.n1 = v.i32();
    log.n2 = v.i32();
    const int c = log.n1 + log.n2;
    log.frequencies = Floats(v, c);
    for (int k = 0; k < log.gains + log.noises + log.tips && v.ok(); ++k) {
        Entry e;
        e.kind = v.i32();
        e.time = v.i32();
        if (e.kind == 3) e.status = v.i32();
        e.gain = Floats(v, c);
        if (e.kind != 0) e.tsys = Floats(v, c);
        if (e.kind == 3) {
            e.correlation = Floats(v, c);
            e.chi2 = Floats(v, c);
            e.tnoise = Floats(v, c);
            e.points = v.i32();
            e.angles = Floats(v, e.points);
            e.rec1 = v.i32();
            e.rec2 = v.i32();
            const int counts[2] = {e.rec1 ? log.n1 : 0, e.rec2 ? log.n2 : 0};
            for (int n : counts) Floats(v, n * (e.points + 1));  // the tipping curves
            for (int n : counts)
                for (int i = 0; i < n; ++i) e.results.push_back(v.i32());
            for (std::size_t i = 0; i < e.results.size(); ++i) {
                if (e.results[i] == 0) continue;
                Floats(v, e.points);  // the fitted curve
                const float offset = v.f32();
                e.fits.push_back({static_cast<int>(i), offset, v.f32()});
            }
        }
        log.entries.push_back(e);
    }
    log.exact = v.consumed();
    return log;
}

// A log of the instrument's 7 + 7 channels that reads whole: gain calibrations (64 bytes each)
// and noise calibrations (120 bytes) of zeros, as many as fill it to size bytes (one gain
// calibration when no size is given). A writer appends only to a log it can read to its end.
inline std::string Header(std::int32_t code, std::int32_t first, std::int32_t last, std::size_t size = 0) {
    const std::size_t head = (code == 657645 ? 12u : 4u) + 20 + 4 * 14;
    std::size_t gains = 1, noises = 0;
    if (size > head) {
        const std::size_t rest = size - head;
        while (noises < 8 && (rest < 120 * noises || (rest - 120 * noises) % 64 != 0)) ++noises;
        gains = noises < 8 ? (rest - 120 * noises) / 64 : rest / 64;
        if (noises == 8) noises = 0;
    }
    testsupport::Bytes b;
    b.i32(code);
    if (code == 657645) b.i32(first).i32(last);
    b.i32(static_cast<std::int32_t>(gains)).i32(static_cast<std::int32_t>(noises)).i32(0).i32(7).i32(7);
    for (int i = 0; i < 7; ++i) b.f32(22.24f + static_cast<float>(i));
    for (int i = 0; i < 7; ++i) b.f32(51.26f + static_cast<float>(i));
    b.data += std::string(gains * 64, '\0');
    for (std::size_t n = 0; n < noises; ++n) b.i32(1).data += std::string(116, '\0');
    return b.data;
}

inline bool Exists(const std::string& name) {
    return plat::fs::FileExists(ProgramDir() + name);
}

// Removes the logs, their times files and retired logs from the program directory.
inline void Remove_Logs() {
    for (const char* name : {"CAL.LOG", "S_CAL.LOG", "CAL_TIMES.LOG", "S_CAL_TIMES.LOG"})
        plat::fs::DeleteFile(ProgramDir() + name);
    for (const plat::FoundFile& f : plat::fs::FindFiles(ProgramDir(), "*CAL  *.LOG"))
        plat::fs::DeleteFile(ProgramDir() + f.Name);
}

// ---- Against the simulated radiometer

class CalibrationLogTest : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Remove_Logs();
        Attach(0, sim::LineMode::TwoWire);
        FastSamples();
        Inst().OperationMode = 1;
        Inst().Meas.Contents = 0x0020;
    }
    void TearDown() override {
        AcquisitionTest::TearDown();
        Remove_Logs();
    }
    // A calibration runs in one sample and has ended in the next; the sample time of the end.
    std::int32_t Run_Calibration(std::uint8_t running, std::uint8_t ended) {
        Inst().Meas.CalState = running;
        EXPECT_TRUE(Cycle());
        Inst().Meas.CalState = ended;
        EXPECT_TRUE(Cycle());
        return RAD.Sample_Time[0];
    }
};

}  // namespace caltest
