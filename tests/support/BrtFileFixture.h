// BRT and SPC files written through the program's own writer, for the viewer tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "files/Files.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace testsupport {

struct Brt_Sample {
    Sample_Time time;
    std::uint8_t flag;
    std::vector<float> tb;
    float angle;
};

// Writes the samples through the program's writer (batches of its buffer rows) and moves the
// temporary file to the program directory under name.
inline std::string Write_Brt_File(const std::string& name, const std::vector<float>& freq,
                                  const std::vector<Brt_Sample>& samples,
                                  DataFileType type = DataFileType::BRT) {
    const std::string temp = Temp_Directory() + (type == DataFileType::BRT ? "BRT.TMP" : "SPC.TMP");
    plat::fs::DeleteFile(temp);
    const int n = static_cast<int>(freq.size());
    for (std::size_t first = 0; first < samples.size(); first += BRT_Row) {
        const int count = static_cast<int>(std::min<std::size_t>(BRT_Row, samples.size() - first));
        std::vector<Sample_Time> times(BRT_Row, 0);
        std::vector<std::uint8_t> flags(BRT_Row, 0);
        std::vector<float> values((n + 1) * BRT_Row, 0.0f);
        for (int i = 0; i < count; ++i) {
            const Brt_Sample& s = samples[first + i];
            times[i] = s.time;
            flags[i] = s.flag;
            for (int j = 0; j < n; ++j) values[j * BRT_Row + i] = s.tb[j];
            values[n * BRT_Row + i] = s.angle;
        }
        BRT_Samples b;
        b.Time_Reference = 1;
        b.Channel_Count = n;
        b.Frequencies = freq;
        b.Sample_Times = times;
        b.Rain_Flags = flags;
        b.Values = values;
        std::int32_t last = count - 1;
        if (type == DataFileType::BRT)
            FileStore.store_BRT_temporary(&last, b);
        else
            FileStore.store_SPC_temporary(&last, b);
    }
    const std::string path = ProgramDir() + name;
    plat::fs::DeleteFile(path);
    EXPECT_TRUE(plat::fs::MoveFile(temp, path, true));
    return path;
}

}  // namespace testsupport
