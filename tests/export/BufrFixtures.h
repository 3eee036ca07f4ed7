// Fixtures of the BUFR export tests: data files written through the program's own live writers
// (or, for the older versions no writer produces any more, built byte by byte), and the message
// as the standard decoder reads it back (bufr_dump, with the local tables the project ships for
// ecCodes in front of the installed definitions).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "base/SampleTime.h"
#include "files/Files.h"
#include "support/TempDir.h"

namespace bufr_test {

using testsupport::Bytes;

inline Sample_Time At(int year, int month, int day, int hour, int minute, int second) {
    return DateTime_to_Sec2001(year - 2000, month, day, hour, minute, second);
}

struct Sample {
    Sample_Time time;
    std::uint8_t flag;
    std::vector<float> values;
    float angle = 90.0f;  // packed elevation and azimuth
};

// Moves the type's temporary file, just written by its live writer, to path.
inline std::string Finish(Files& store, int tmpType, const std::string& path) {
    EXPECT_EQ(std::rename(store.temporary_path(tmpType).c_str(), path.c_str()), 0) << path;
    store.TMPStarted[tmpType] = 0;
    return path;
}

template <class T, class F>
std::vector<T> Column_Of(const std::vector<Sample>& samples, F f) {
    std::vector<T> out;
    for (const Sample& s : samples) out.push_back(f(s));
    return out;
}

inline std::vector<Sample_Time> Times(const std::vector<Sample>& s) {
    return Column_Of<Sample_Time>(s, [](const Sample& x) { return x.time; });
}
inline std::vector<std::uint8_t> Flags(const std::vector<Sample>& s) {
    return Column_Of<std::uint8_t>(s, [](const Sample& x) { return x.flag; });
}
// Value j of every sample in rows (row j at j * samples), then the angles as row `channels`.
inline std::vector<float> Rows(const std::vector<Sample>& s, int channels, std::size_t row) {
    std::vector<float> out((channels + 1) * row, -777.0f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        for (int j = 0; j < channels; ++j) out[j * row + i] = s[i].values[j];
        out[channels * row + i] = s[i].angle;
    }
    return out;
}

// ---- Through the live writers (one batch each; a batch must fit the live buffers).

inline std::string Write_Column(Files& store, bool vapour, const std::vector<Sample>& s,
                                const std::string& path, std::int32_t timeReference = 1) {
    std::int32_t last = static_cast<std::int32_t>(s.size()) - 1;
    const auto times = Times(s);
    const auto flags = Flags(s);
    const auto values = Column_Of<float>(s, [](const Sample& x) { return x.values[0]; });
    const auto angles = Column_Of<float>(s, [](const Sample& x) { return x.angle; });
    const Column_Product_Samples samples{.Sample_Times = times,
                                         .Rain_Flags = flags,
                                         .Values = values,
                                         .Angles = angles,
                                         .Time_Reference = timeReference,
                                         .Retrieval_Method = 1};
    if (vapour)
        store.store_IWV_temporary(&last, samples);
    else
        store.store_LWP_temporary(&last, samples);
    return Finish(store, vapour ? TMP_IWV : TMP_LWP, path);
}

inline std::string Write_CBH(Files& store, const std::vector<Sample>& s, const std::string& path) {
    std::int32_t last = static_cast<std::int32_t>(s.size()) - 1;
    const auto times = Times(s);
    const auto flags = Flags(s);
    const auto values = Column_Of<float>(s, [](const Sample& x) { return x.values[0]; });
    store.store_CBH_temporary(&last,
                              {.Sample_Times = times, .Flags = flags, .Values = values, .Time_Reference = 1});
    return Finish(store, TMP_CBH, path);
}

inline std::string Write_IRT(Files& store, const std::vector<float>& wavelengths,
                             const std::vector<Sample>& s, const std::string& path) {
    std::int32_t last = static_cast<std::int32_t>(s.size()) - 1;
    const auto times = Times(s);
    const auto flags = Flags(s);
    const int n = static_cast<int>(wavelengths.size());
    std::vector<float> values(3 * s.size(), -777.0f);  // rows: channel 1, channel 2, pointing
    for (std::size_t i = 0; i < s.size(); ++i) {
        for (int j = 0; j < n; ++j) values[j * s.size() + i] = s[i].values[j];
        values[2 * s.size() + i] = s[i].angle;
    }
    store.store_IRT_temporary(&last, {.Time_Reference = 1,
                                      .IR_Channel_Count = n,
                                      .IR_Wavelengths = wavelengths,
                                      .Sample_Times = times,
                                      .Flags = flags,
                                      .Values = values,
                                      .Row = static_cast<std::int32_t>(s.size())});
    return Finish(store, TMP_IRT, path);
}

// Pressure, temperature, humidity, and with configuration 3 wind speed and direction.
inline std::string Write_MET(Files& store, std::uint8_t configuration, const std::vector<Sample>& s,
                             const std::string& path) {
    std::int32_t last = static_cast<std::int32_t>(s.size()) - 1;
    const auto times = Times(s);
    const auto flags = Flags(s);
    const auto values = Rows(s, 5, s.size());
    store.store_MET_temporary(&last, {.Time_Reference = 1,
                                      .Sensor_Config = configuration,
                                      .Sample_Times = times,
                                      .Rain_Flags = flags,
                                      .Values = values,
                                      .Row = static_cast<std::int32_t>(s.size())});
    return Finish(store, TMP_MET, path);
}

// LI, KOI, TTI, KI, SI, CAPE.
inline std::string Write_STA(Files& store, const std::vector<Sample>& s, const std::string& path) {
    std::int32_t last = static_cast<std::int32_t>(s.size()) - 1;
    const auto times = Times(s);
    const auto flags = Flags(s);
    std::vector<std::array<float, 6>> values(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        for (int j = 0; j < 6; ++j) values[i][j] = s[i].values[j];
    std::array<std::int32_t, 6> enabled{};
    store.store_STA_temporary(&last, {.Sample_Times = times,
                                      .Rain_Flags = flags,
                                      .Index_Values = values,
                                      .Time_Reference = 1,
                                      .Index_Enabled = &enabled});
    return Finish(store, TMP_STA, path);
}

// tmpType: TMP_TPC, TMP_TPB, TMP_LPR or TMP_HPC.
inline std::string Write_Profile(Files& store, int tmpType, const std::vector<std::int32_t>& altitudes,
                                 const std::vector<Sample>& s, const std::string& path) {
    std::int32_t last = static_cast<std::int32_t>(s.size()) - 1;
    const auto times = Times(s);
    const auto flags = Flags(s);
    const int k = static_cast<int>(altitudes.size());
    const auto values = Rows(s, k, s.size());
    const Profile_Samples samples{.Level_Count = k,
                                  .Altitudes = altitudes,
                                  .Time_Reference = 1,
                                  .Retrieval_Method = 1,
                                  .Sample_Times = times,
                                  .Rain_Flags = flags,
                                  .Values = values,
                                  .Row_Length = static_cast<std::int32_t>(s.size())};
    switch (tmpType) {
        case TMP_TPC:
            store.store_TPC_temporary(&last, samples);
            break;
        case TMP_TPB:
            store.store_TPB_temporary(&last, samples);
            break;
        case TMP_LPR:
            store.store_LPR_temporary(&last, samples);
            break;
        default:
            store.store_HPC_temporary(&last, samples);
            break;
    }
    return Finish(store, tmpType, path);
}

inline std::string Write_BRT(Files& store, bool spectrum, const std::vector<float>& frequencies,
                             const std::vector<Sample>& s, const std::string& path) {
    std::int32_t last = static_cast<std::int32_t>(s.size()) - 1;
    const auto times = Times(s);
    const auto flags = Flags(s);
    const int n = static_cast<int>(frequencies.size());
    const auto values = Rows(s, n, s.size());
    const BRT_Samples samples{.Time_Reference = 1,
                              .Channel_Count = n,
                              .Frequencies = frequencies,
                              .Sample_Times = times,
                              .Rain_Flags = flags,
                              .Values = values,
                              .Row = static_cast<std::int32_t>(s.size())};
    if (spectrum)
        store.store_SPC_temporary(&last, samples);
    else
        store.store_BRT_temporary(&last, samples);
    return Finish(store, spectrum ? TMP_SPC : TMP_BRT, path);
}

inline std::string Write_ATN(Files& store, bool spectrum, const std::vector<float>& frequencies,
                             const std::vector<Sample>& s, const std::string& path) {
    std::int32_t last = static_cast<std::int32_t>(s.size()) - 1;
    const auto times = Times(s);
    const auto flags = Flags(s);
    const int n = static_cast<int>(frequencies.size());
    const auto values = Rows(s, n, ATN_Row_Length);
    std::array<float, 100> minima{}, maxima{};
    const Attenuation_Samples samples{.Channel_Count = n,
                                      .Frequencies = frequencies,
                                      .Time_Reference = 1,
                                      .Retrieval_Method = 1,
                                      .Sample_Times = times,
                                      .Rain_Flags = flags,
                                      .Values = values,
                                      .Minima = std::span<float>(minima).first(spectrum ? 100 : 30),
                                      .Maxima = std::span<float>(maxima).first(spectrum ? 100 : 30)};
    if (spectrum)
        store.store_ATS_temporary(&last, samples);
    else
        store.store_ATN_temporary(&last, samples);
    return Finish(store, spectrum ? TMP_ATS : TMP_ATN, path);
}

// ---- Byte by byte: the older versions and files of any length.

// An IWV or LWP file of either version: code, N, minimum, maximum, time reference, retrieval type;
// records with an angle for the newer codes.
inline std::string Column_Bytes(std::int32_t code, const std::vector<Sample>& s,
                                std::int32_t timeReference = 1) {
    const bool withAngle = code == FileCode::IWV || code == FileCode::LWP;
    Bytes b;
    b.i32(code).i32(static_cast<std::int32_t>(s.size())).f32(0).f32(50).i32(timeReference).i32(1);
    for (const Sample& x : s) {
        b.i32(x.time).u8(x.flag).f32(x.values[0]);
        if (withAngle) b.f32(x.angle);
    }
    return b.data;
}
inline std::string IWV_Bytes(bool withAngle, const std::vector<Sample>& s, std::int32_t timeReference = 1) {
    return Column_Bytes(withAngle ? FileCode::IWV : FileCode::IWV_V1, s, timeReference);
}

// The older infrared file: one channel, no wavelength list, no angle.
inline std::string Older_IRT_Bytes(const std::vector<Sample>& s) {
    Bytes b;
    b.i32(FileCode::IRT_V1).i32(static_cast<std::int32_t>(s.size())).f32(0).f32(0).i32(1);
    for (const Sample& x : s) b.i32(x.time).u8(x.flag).f32(x.values[0]);
    return b.data;
}

// The older sensor file: no configuration octet; pressure, temperature and humidity.
inline std::string Older_MET_Bytes(const std::vector<Sample>& s) {
    Bytes b;
    b.i32(FileCode::MET_V1).i32(static_cast<std::int32_t>(s.size()));
    for (int j = 0; j < 6; ++j) b.f32(0);  // minima and maxima
    b.i32(1);
    for (const Sample& x : s) b.i32(x.time).u8(x.flag).f32(x.values[0]).f32(x.values[1]).f32(x.values[2]);
    return b.data;
}

// A humidity-profile file with its relative-humidity series: the records of absolute
// humidities, two bounds, then as many records of relative humidities.
inline std::string Humidity_Series_Bytes(const std::vector<std::int32_t>& altitudes,
                                         const std::vector<Sample>& absolute,
                                         const std::vector<Sample>& relative) {
    Bytes b;
    b.i32(FileCode::HPC_RH).i32(static_cast<std::int32_t>(absolute.size())).f32(0).f32(0).i32(1).i32(1);
    b.i32(static_cast<std::int32_t>(altitudes.size()));
    for (std::int32_t a : altitudes) b.i32(a);
    const auto records = [&b](const std::vector<Sample>& samples) {
        for (const Sample& x : samples) {
            b.i32(x.time).u8(x.flag);
            for (float v : x.values) b.f32(v);
        }
    };
    records(absolute);
    b.f32(40).f32(95);
    records(relative);
    return b.data;
}

// ---- The decoder's view

// The ecCodes definitions the project ships (the local tables of the messages), in front of the
// installed ones, as a value for ECCODES_DEFINITION_PATH.
inline std::string Definition_Path() {
    return std::string("'") + ORLENTA_BUFR_DEFINITIONS + "':\"$(codes_info -d)\"";
}

// The fields of a local element's shipped entry (code, key, type, name, unit, scale, reference,
// width, ...); none for an element the tables do not have.
inline std::vector<std::string> Shipped_Element(const std::string& code) {
    const std::string table = testsupport::ReadFileBytes(std::string(ORLENTA_BUFR_DEFINITIONS) +
                                                         "/bufr/tables/0/local/1/0/0/element.table");
    for (std::size_t at = 0; at < table.size();) {
        std::size_t end = table.find('\n', at);
        if (end == std::string::npos) end = table.size();
        const std::string line = table.substr(at, end - at);
        at = end + 1;
        if (line.rfind(code + "|", 0) != 0) continue;
        std::vector<std::string> fields;
        for (std::size_t from = 0; from <= line.size();) {
            std::size_t bar = line.find('|', from);
            if (bar == std::string::npos) bar = line.size();
            fields.push_back(line.substr(from, bar - from));
            from = bar + 1;
        }
        return fields;
    }
    return {};
}

struct Decoded {
    int exitCode = -1;
    std::string output;
    std::map<std::string, std::vector<std::string>> values;  // key -> its values in message order
    std::string descriptors;                                 // "001019, 008025, ..."

    // The values of a key as numbers; a missing value is NaN.
    std::vector<double> Numbers(const std::string& key) const {
        std::vector<double> out;
        const auto it = values.find(key);
        if (it == values.end()) return out;
        for (const std::string& v : it->second) out.push_back(v == "MISSING" ? NAN : std::stod(v));
        return out;
    }
    std::string Text(const std::string& key) const {
        const auto it = values.find(key);
        return it == values.end() || it->second.empty() ? std::string() : it->second[0];
    }
};

// Decodes a message with the standard decoder's dump of keys and values.
inline Decoded Dump(const std::string& path, bool withLocalTable = true) {
    Decoded d;
    const std::string env =
        withLocalTable ? "ECCODES_DEFINITION_PATH=" + Definition_Path() + " " : std::string();
    d.exitCode = testsupport::RunCommand(env + "bufr_dump -p '" + path + "'", &d.output);
    std::size_t at = 0;
    while (at < d.output.size()) {
        std::size_t end = d.output.find('\n', at);
        if (end == std::string::npos) end = d.output.size();
        const std::size_t eq = d.output.find('=', at);
        std::size_t next = end + 1;
        if (eq == std::string::npos || eq > end) {
            at = next;
            continue;
        }
        std::string key = d.output.substr(at, eq - at);
        std::string value = d.output.substr(eq + 1, end - eq - 1);
        // A list in braces may go on over further lines.
        if (value.find('{') != std::string::npos && value.find('}') == std::string::npos) {
            const std::size_t close = d.output.find('}', end);
            const std::size_t stop = close == std::string::npos ? d.output.size() : close;
            value = d.output.substr(eq + 1, stop - eq);
            next = d.output.find('\n', stop);
            next = next == std::string::npos ? d.output.size() : next + 1;
        }
        at = next;
        for (char& c : value)
            if (c == '\n') c = ' ';
        if (key == "unexpandedDescriptors") {
            d.descriptors = value;
            continue;
        }
        if (!key.empty() && key[0] == '#') key = key.substr(key.find('#', 1) + 1);
        while (!value.empty() && (value[0] == ' ' || value[0] == '{')) value.erase(0, 1);
        while (!value.empty() && (value.back() == '}' || value.back() == ' ')) value.pop_back();
        if (value.size() >= 2 && value.front() == '"') {
            d.values[key].push_back(value.substr(1, value.size() - 2));
            continue;
        }
        // A list of numbers ("{60000, 1}") gives one value each.
        for (std::size_t from = 0; from <= value.size();) {
            std::size_t comma = value.find(',', from);
            if (comma == std::string::npos) comma = value.size();
            std::string item = value.substr(from, comma - from);
            while (!item.empty() && item[0] == ' ') item.erase(0, 1);
            while (!item.empty() && item.back() == ' ') item.pop_back();
            if (!item.empty()) d.values[key].push_back(item);
            from = comma + 1;
        }
    }
    // Whitespace of the descriptor list as one blank after each comma.
    std::string compact;
    for (char c : d.descriptors)
        if (c != ' ' && c != '\t' && c != '{' && c != '}')
            compact += c == ',' ? std::string(", ") : std::string(1, c);
    d.descriptors = compact;
    return d;
}

// Each decoded value equals the expected one within tolerance; NaN expects a missing value.
inline ::testing::AssertionResult Values_Are(const Decoded& d, const std::string& key,
                                             const std::vector<double>& expected, double tolerance = 1e-9) {
    const std::vector<double> got = d.Numbers(key);
    if (got.size() != expected.size())
        return ::testing::AssertionFailure()
               << key << ": " << got.size() << " values, expected " << expected.size() << "\n"
               << d.output.substr(0, 4000);
    for (std::size_t i = 0; i < got.size(); ++i) {
        const bool same =
            std::isnan(expected[i]) ? std::isnan(got[i]) : std::fabs(got[i] - expected[i]) <= tolerance;
        if (!same)
            return ::testing::AssertionFailure()
                   << key << "[" << i << "] = " << got[i] << ", expected " << expected[i];
    }
    return ::testing::AssertionSuccess();
}

}  // namespace bufr_test
