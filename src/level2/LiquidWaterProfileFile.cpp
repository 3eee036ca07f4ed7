/*
 * Builds a liquid water profile file by walking several measurement files in step. Generate_LPR
 * has Open_Inputs load each file into a Series and Check_Frequencies compare the channels with the
 * retrieval; a message from either ends the run with nothing written. The main loop then goes
 * through the cloud base samples, moves the other series on with Advance and adds one record in
 * memory for each accepted sample. Advance never goes back, so the samples must come in rising
 * time. The header is made last, because it holds the record count and the value range.
 */
#include "level2/LiquidWaterProfileFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/BinaryRecords.h"
#include "files/DataFileFrame.h"
#include "files/Files.h"
#include "level2/Level1Probes.h"
#include "level2/ProfileFile.h"
#include "retrieval/LiquidWaterShape.h"
#include "retrieval/RetrievalEvaluation.h"

namespace mt = message_text;

namespace lpr {

namespace {

constexpr const char* Context = "TransToAD --> TTransTBtoAD::Generate_LPR";
constexpr int Levels = 78;
constexpr int Partner_Seconds = 3;
constexpr float Least_Path = 40.0f;     // g/m2
constexpr float Least_Content = 0.02f;  // g/m3
constexpr float Largest_Jump = 100.0f;  // m of cloud base between samples
constexpr float Below_Base = 20.0f;     // m the shape starts below the cloud base
constexpr float Input_Match = 0.01f;

// The four loops fill exactly Levels entries: 16 + 14 + 20 + 28 = 78. A changed step or limit
// needs a changed Levels, or the writes run past the array or leave zeros at its end.
std::array<std::int32_t, Levels> Grid() {
    std::array<std::int32_t, Levels> g{};
    std::size_t k = 0;
    for (int a = 0; a <= 300; a += 20) g[k++] = a;
    for (int a = 350; a <= 1000; a += 50) g[k++] = a;
    for (int a = 1100; a <= 3000; a += 100) g[k++] = a;
    for (int a = 3250; a <= 10000; a += 250) g[k++] = a;
    return g;
}

// A data file read whole, with its records as far as they are whole.
struct Series {
    std::string Bytes;
    std::size_t At = 0, Size = 0;
    // Next is one past the current record and 0 until Advance takes the first one; Count is the
    // number of whole records in Bytes.
    std::int64_t Count = 0, Next = 0;
    std::vector<float> Frequencies;
    std::int32_t Time_Reference = 0;

    Record_View Record(std::int64_t i) const {
        const std::size_t from = At + static_cast<std::size_t>(i) * Size;
        return {reinterpret_cast<const unsigned char*>(Bytes.data()) + from, Size};
    }
    // The declared count at offset 4 is capped by the whole records behind the header, and a
    // negative one becomes 0: with a 20-byte header, 9-byte records and 60 bytes, a declared 10
    // becomes (60 - 20) / 9 = 4.
    bool Frame(std::size_t header, std::size_t size) {
        if (Bytes.size() < header || size == 0) return false;
        Record_View r(reinterpret_cast<const unsigned char*>(Bytes.data()), Bytes.size());
        r.i32();
        const std::int32_t n = r.i32();
        At = header;
        Size = size;
        Count =
            std::min<std::int64_t>(std::max(n, 0), static_cast<std::int64_t>((Bytes.size() - header) / size));
        return true;
    }
};

bool Read(const std::string& name, std::string& bytes) {
    const int h = FileStore.safe_open(Context, name, "rb");
    if (h < 0) return false;
    bytes.assign(static_cast<std::size_t>(std::max<std::int64_t>(FileStore.safe_size(h), 0)), '\0');
    const bool ok = bytes.empty() || FileStore.safe_read(Context, bytes.data(), 1, bytes.size(), h);
    FileStore.safe_close(h);
    return ok;
}

Record_View Head(const Series& s, std::size_t from) {
    return {reinterpret_cast<const unsigned char*>(s.Bytes.data()) + std::min(from, s.Bytes.size()),
            s.Bytes.size() - std::min(from, s.Bytes.size())};
}

// BRT (time reference, n, frequencies, minima, maxima) or a line file (minimum, maximum, time
// reference, n, frequencies); records: time, flag, n values, angle.
bool Frame_Channels(Series& s, bool brightness) {
    Record_View r = Head(s, brightness ? 8 : 16);
    s.Time_Reference = r.i32();
    const std::int32_t n = r.i32();
    // n is tested before the resize, so a damaged count can't ask for a huge list.
    if (!r.ok() || n < 1 || n > probes::Max_Channels) return false;
    s.Frequencies.resize(static_cast<std::size_t>(n));
    r.f32_list(s.Frequencies.data(), s.Frequencies.size());
    // For n = 7 a BRT header has 16 + 84 = 100 bytes, with three values per channel, and a line
    // file's has 24 + 28 = 52. Records have 9 + 28 = 37 bytes in both.
    const std::size_t header =
        (brightness ? 16 + 12 * static_cast<std::size_t>(n) : 24 + 4 * static_cast<std::size_t>(n));
    return r.ok() && s.Frame(header, 9 + 4 * static_cast<std::size_t>(n));
}

struct Inputs {
    Series MET, CBH, LWP, BRT, WVL, OLC;
    bool Use_MET = false, Use_BRT = false, Use_OLC = false;
    std::size_t MET_Values = 3;
};

// Returns an empty string on success, else the message for the first file that fails. A file too
// short for its header gets the same message as a missing one.
std::string Open_Inputs(const LPR_Names& names, const std::string& shortName, bool metRequired, Inputs& in) {
    const char* s = shortName.c_str();
    std::string base = names.Level1_Base;
    if (metRequired) {
        const std::string name = base + ".MET";
        const bool current = probes::Check_File_Existence(name, FileCode::MET);
        if ((!current && !probes::Check_File_Existence(name, FileCode::MET_V1)) || !Read(name, in.MET.Bytes))
            return Sprintf("%s.MET required but not found!", s);
        Record_View r = Head(in.MET, 8);
        // Only the current layout has this configuration byte, which makes its header 1 byte
        // longer. With both low bits set a record holds 5 values instead of 3: header 8 + 1 + 40 +
        // 4 = 53 bytes, record 25.
        const std::uint8_t config = current ? r.u8() : 0;
        in.MET_Values = (config & 3) == 3 ? 5 : 3;
        if (!in.MET.Frame(8 + (current ? 1 : 0) + 8 * in.MET_Values + 4, 5 + 4 * in.MET_Values))
            return Sprintf("%s.MET required but not found!", s);
        in.Use_MET = true;
    }
    base = names.Product_Base;
    if (!probes::Check_File_Existence(base + ".CBH", FileCode::CBH) || !Read(base + ".CBH", in.CBH.Bytes) ||
        !in.CBH.Frame(20, 9))
        return Sprintf("%s.CBH required but not found!", s);
    if (!probes::Check_File_Existence(base + ".LWP", FileCode::LWP) || !Read(base + ".LWP", in.LWP.Bytes) ||
        !in.LWP.Frame(24, 13))
        return Sprintf("%s.LWP required but not found!", s);
    in.LWP.Time_Reference = Head(in.LWP, 16).i32();
    base = names.Level1_Base;
    // A BRT file that is missing or can't be framed is no error, as the line files then take its
    // place. When it is usable, WVL and OLC are not opened at all.
    if (probes::Check_File_Existence(base + ".BRT", FileCode::BRT) && Read(base + ".BRT", in.BRT.Bytes) &&
        Frame_Channels(in.BRT, true)) {
        in.Use_BRT = true;
        return {};
    }
    if (!probes::Check_File_Existence(base + ".WVL", FileCode::WVL) || !Read(base + ".WVL", in.WVL.Bytes) ||
        !Frame_Channels(in.WVL, false))
        return Sprintf("%s.WVL required but not found!", s);
    in.Use_OLC = probes::Check_File_Existence(base + ".OLC", FileCode::OLC) &&
                 Read(base + ".OLC", in.OLC.Bytes) && Frame_Channels(in.OLC, false);
    return {};
}

std::string Check_Frequencies(const Retrieval_Set& set, int slot, const Inputs& in,
                              const std::string& shortName) {
    const std::span<const float> ret(set.Freq[slot],
                                     static_cast<std::size_t>(std::clamp(set.NFreq[slot], 0, rs::MaxFreq)));
    const auto need = static_cast<int>(ret.size());
    const char* s = shortName.c_str();
    if (in.Use_BRT)
        return probes::Count_Matches(ret, in.BRT.Frequencies, probes::Frequency_Tolerance) == need
                   ? std::string()
                   : Sprintf("%s.BRT frequency set not compatible with retrieval file!", s);
    const int wvl = probes::Count_Matches(ret, in.WVL.Frequencies, probes::Frequency_Tolerance);
    if (wvl == need) return {};
    if (!in.Use_OLC) return Sprintf("%s.OLC file required but not found!", s);
    if (wvl + probes::Count_Matches(ret, in.OLC.Frequencies, probes::Frequency_Tolerance) != need)
        return Sprintf("%s.OLC and %s.WVL not compatible with retrieval!", s, s);
    return {};
}

// Moves a series on while its records are before t; returns the current record's time.
std::int32_t Advance(Series& s, std::int32_t t) {
    while (s.Next < s.Count && (s.Next == 0 || s.Record(s.Next - 1).i32() < t)) ++s.Next;
    // The current record is now the first at or after t, or the last of the series: for times 10,
    // 20, 30 and t = 15 it is 20. An empty series gives t itself and leaves Next at 0.
    return s.Next > 0 ? s.Record(s.Next - 1).i32() : t;
}

}  // namespace

LPR_Result Generate_LPR(Retrieval_Evaluator& e, const std::string& level1, bool metRequired) {
    const std::size_t slash = level1.find_last_of("/\\");
    const std::size_t dot = level1.find_last_of('.');
    // An ending is cut only when at most four characters follow the dot and the dot is in the file
    // name, not in a folder: run.BRT gives run, while d.1/r stays whole.
    const std::string base =
        dot != std::string::npos && level1.size() - dot <= 5 && (slash == std::string::npos || dot > slash)
            ? level1.substr(0, dot)
            : level1;
    return Generate_LPR(e, LPR_Names{base, base, PS_LWP}, metRequired);
}

LPR_Result Generate_LPR(Retrieval_Evaluator& e, const LPR_Names& names, bool metRequired) {
    LPR_Result result;
    const Retrieval_Set* set = e.Set();
    const int slot = std::clamp(names.Slot, 0, rs::CoefSlots - 1);
    const std::string& base = names.Product_Base;
    const std::size_t slash = base.find_last_of("/\\");
    const std::string shortName = base.substr(slash == std::string::npos ? 0 : slash + 1).substr(0, 100);
    if (!set || set->RetType[slot] < 0) {
        result.Message = Program_Text(mt::L2_No_Retrieval);
        return result;
    }
    Inputs in;
    result.Message = Open_Inputs(names, shortName, metRequired, in);
    if (result.Message.empty()) result.Message = Check_Frequencies(*set, slot, in, shortName);
    if (!result.Message.empty()) return result;

    // The lowest path of the file when that is negative, else 0. It is taken off each path below,
    // so a lowest value of -12 turns 30 into 42 g/m2, which then passes Least_Path.
    float l0 = 0.0f;
    for (std::int64_t i = 0; i < in.LWP.Count; ++i) {
        Record_View r = in.LWP.Record(i);
        r.i32();
        r.u8();
        l0 = std::min(l0, r.f32());
    }
    // The channels of the brightness-temperature record: BRT alone, or WVL then OLC.
    std::vector<float> frequencies = in.Use_BRT ? in.BRT.Frequencies : in.WVL.Frequencies;
    if (!in.Use_BRT && in.Use_OLC)
        frequencies.insert(frequencies.end(), in.OLC.Frequencies.begin(), in.OLC.Frequencies.end());
    std::vector<float> tb(frequencies.size(), 0.0f);
    const auto grid = Grid();
    std::array<std::int32_t, profile_file::Max_Levels> heights{};
    std::copy(grid.begin(), grid.end(), heights.begin());

    Record_Builder body;
    float lo = 10000.0f, hi = 0.0f, previous = 0.0f, lwp = 0.0f;
    std::int32_t count = 0;
    std::array<float, rs::MaxFreq> inputs{};
    // Copies the current record's values into tb from offset on and returns its time minus t. WVL
    // starts at 0 and OLC behind WVL's channels, the order in which frequencies was joined.
    auto fill = [&](Series& s, std::int32_t t, std::size_t offset) {
        const std::int32_t time = Advance(s, t);
        if (s.Next > 0) {
            Record_View r = s.Record(s.Next - 1);
            r.i32();
            r.u8();
            r.f32_list(tb.data() + offset, s.Frequencies.size());
        }
        return time - t;
    };
    for (std::int64_t i = 0; i < in.CBH.Count; ++i) {
        Record_View c = in.CBH.Record(i);
        const std::int32_t t = c.i32();
        const std::uint8_t flag = c.u8();
        const float h = c.f32();
        // The jump is taken against the sample directly before, even one that gave no record, so
        // previous has to be updated ahead of the skip below.
        const float jump = std::fabs(previous - h);
        previous = h;
        const std::int32_t lwpTime = Advance(in.LWP, t);
        if (in.LWP.Next > 0) {
            Record_View r = in.LWP.Record(in.LWP.Next - 1);
            r.i32();
            r.u8();
            lwp = r.f32() - l0;
        }
        e.SensorTime = lwpTime;
        if (in.Use_MET) {
            Advance(in.MET, t);
            Record_View r = in.MET.Record(std::max<std::int64_t>(in.MET.Next - 1, 0));
            r.i32();
            r.u8();
            e.SensorP = r.f32();
            e.SensorT = r.f32();
            e.SensorRH = r.f32();
        }
        const std::int32_t dB = in.Use_BRT ? fill(in.BRT, t, 0) : 0;
        const std::int32_t dW = in.Use_BRT ? 0 : fill(in.WVL, t, 0);
        const std::int32_t dO = in.Use_OLC && !in.Use_BRT ? fill(in.OLC, t, in.WVL.Frequencies.size()) : 0;
        // The series have already been moved on here, so a skipped sample leaves them in step. The
        // first sample has no predecessor to measure a jump from and never gives a record.
        if (!(lwpTime - t < Partner_Seconds && dB < Partner_Seconds && dW < Partner_Seconds &&
              dO < Partner_Seconds) ||
            i == 0)
            continue;
        // tb is in file order, inputs in the retrieval's order. When two channels lie within
        // Input_Match of a frequency the later one wins, so OLC overrides WVL.
        for (int j = 0; j < std::clamp(set->NFreq[slot], 0, rs::MaxFreq); ++j)
            for (std::size_t k = 0; k < frequencies.size(); ++k)
                if (std::fabs(set->Freq[slot][j] - frequencies[k]) < Input_Match)
                    inputs[static_cast<std::size_t>(j)] = tb[k];
        // The slot's column as a liquid water path (g/m2), back in g/m3.
        const float content = e.Column_At(slot, 90.0f, inputs.data()) * 1000.0f / 1000.0f;
        // A sample that fails a threshold below is still written, as zeros: a base that moves from
        // 1500 to 1650 m is a jump of 150 and gives a record without a cloud.
        std::array<float, profile_file::Max_Levels> values{};
        if (lwp >= Least_Path && content >= Least_Content && jump < Largest_Jump) {
            // The shape starts 20 m below the cloud base, lifted by the whole metres it would
            // reach below the ground.
            float start = h - Below_Base;
            // A base at 12.5 m gives a start of -7.5; trunc makes that -7, and the start becomes
            // -0.5.
            const float below = std::trunc(start);
            if (below < 0) start -= below;
            Liquid_Water_Profile(content, lwp, start, Levels, heights.data(), values.data());
        }
        body.i32(t).u8(flag);
        // The header's bounds are those of the values the file holds, the zeros below and above
        // a cloud and of a sample without one included: a period without a cloud says 0 .. 0.
        for (int l = 0; l < Levels; ++l) {
            const float v = values[static_cast<std::size_t>(l)];
            body.f32(v);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        ++count;
    }
    result.File = base + ".LPR";
    if (count == 0) {
        result.Message = Sprintf(Program_Text(mt::L2_LPR_No_Partners).c_str(), shortName.c_str());
        return result;
    }
    // Seven 4-byte fields and 78 altitudes make 340 bytes, and a record has 5 + 4 * 78 = 317, the
    // layout that profile_file::Read takes apart.
    Record_Builder head;
    head.i32(FileCode::LPR)
        .i32(count)
        .f32(lo)
        .f32(hi)
        .i32(in.LWP.Time_Reference)
        .i32(set->RetType[slot])
        .i32(Levels);
    for (std::int32_t a : grid) head.i32(a);
    result.Stored = profile_file::Publish(Context, result.File, head.data() + body.data());
    result.Records = count;
    result.Message = result.Stored ? "Level 2 data file successfully stored to disk!"
                                   : Sprintf(Program_Text(mt::L2_LPR_Not_Stored).c_str(), shortName.c_str());
    return result;
}

}  // namespace lpr
