// One day of 1-second samples, built in the live objects' batches and stored through the
// program's own writers: the brightness temperatures of 14 channels and the water-vapour column.
// Shared by the benchmarks that write, read and convert such a day.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "files/Files.h"

namespace bench_day {

constexpr int Channels = 14;
constexpr int SamplesPerDay = 86400;
constexpr Sample_Time DayStart = 757382400;  // 2025-01-01 00:00:00

// A temperature profile's value at altitude a (m) and hour of the day: a lapse rate of 6.5 K/km,
// a nocturnal ground inversion, a daily cycle and some waves aloft.
inline float Profile_Temperature(double a, double hour) {
    const double day = std::sin((hour - 9.0) * M_PI / 12.0);
    const double inversion =
        (1.0 - day) * 4.0 * std::exp(-a / 300.0) * (a > 0 ? 1.0 - std::exp(-a / 80.0) : 0.0);
    return static_cast<float>(288.0 + 5.0 * day * std::exp(-a / 1500.0) - 0.0065 * a + inversion +
                              1.5 * std::sin(a / 700.0 + hour * 0.8));
}

// The live brightness-temperature buffers of one batch of the day.
struct Brightness_Batches {
    std::vector<float> frequencies = std::vector<float>(Channels);
    std::vector<Sample_Time> times = std::vector<Sample_Time>(BRT_Row);
    std::vector<std::uint8_t> flags = std::vector<std::uint8_t>(BRT_Row);
    std::vector<float> values = std::vector<float>((Channels + 1) * BRT_Row);

    Brightness_Batches() {
        for (int j = 0; j < Channels; ++j) frequencies[j] = 22.24f + 2.0f * j;
    }
    BRT_Samples Fill(int first) {
        for (int i = 0; i < BRT_Row; ++i) {
            const int k = first + i;
            times[i] = DayStart + k;
            flags[i] = k % 600 == 0 ? 1 : 0;
            for (int j = 0; j < Channels; ++j) values[j * BRT_Row + i] = 250.0f + j + 0.001f * (k % 1000);
            values[Channels * BRT_Row + i] = 90.0f;
        }
        BRT_Samples s;
        s.Time_Reference = 1;
        s.Channel_Count = Channels;
        s.Frequencies = frequencies;
        s.Sample_Times = times;
        s.Rain_Flags = flags;
        s.Values = values;
        return s;
    }
};

// Appends the day to the brightness-temperature temporary file, batch by batch.
inline void Store_Brightness_Day(Files& store) {
    Brightness_Batches day;
    for (int first = 0; first < SamplesPerDay; first += BRT_Row) {
        std::int32_t last = BRT_Row - 1;
        store.store_BRT_temporary(&last, day.Fill(first));
    }
}

// Appends a day of water-vapour columns (a slow daily wave, zenith pointing) to the IWV
// temporary file, in batches of 200.
inline void Store_Water_Vapour_Day(Files& store) {
    constexpr int Batch = 200;
    std::vector<Sample_Time> times(Batch);
    std::vector<std::uint8_t> flags(Batch);
    std::vector<float> values(Batch), angles(Batch, 90.0f);
    for (int first = 0; first < SamplesPerDay; first += Batch) {
        for (int i = 0; i < Batch; ++i) {
            const int k = first + i;
            times[i] = DayStart + k;
            flags[i] = k % 600 == 0 ? 1 : 0;
            values[i] = 15.0f + 5.0f * static_cast<float>(std::sin(k * 7.27e-5)) + 0.01f * (k % 7);
        }
        Column_Product_Samples s;
        s.Sample_Times = times;
        s.Rain_Flags = flags;
        s.Values = values;
        s.Angles = angles;
        s.Time_Reference = 1;
        std::int32_t last = Batch - 1;
        store.store_IWV_temporary(&last, s);
    }
}

}  // namespace bench_day
