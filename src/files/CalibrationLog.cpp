// The calibration logs. Every calibration that a radiometer ends by itself (gain, noise or sky
// tipping) is appended as one entry to its slot's log, "CAL.LOG" for the master and "S_CAL.LOG"
// for the slave, which the calibration-history window reads back. A log is a header (file code
// 657645, times of its first and last entry, one entry counter per kind, the channel set)
// followed by the entries; a log that grows past its limit, or one of an older layout, is moved
// to a name that carries the dates of its first and last entry and a new one is started.
//
// While the instrument delivers a spectrum channel set the per-channel results are written at
// the spectrum frequencies: interpolated with the same spline as the calibration read-out.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/SampleTime.h"
#include "base/TextFormat.h"
#include "files/BinaryRecords.h"
#include "files/CalibrationLogModel.h"
#include "files/CalibrationResults.h"
#include "files/CountedEntries.h"
#include "files/Files.h"
#include "platform/Files.h"

namespace {

constexpr std::int32_t kLogCode = 657645;     // with the times of the first and last entry
constexpr std::int32_t kOldLogCode = 657644;  // without them: they stand in the times file
constexpr std::int64_t kNormalLimit = 256000;
constexpr std::int64_t kSpectralLimit = 1000000;
constexpr int kMaxChannels = Calibration_Results::Channels;
constexpr int kMaxReceiverChannels = Calibration_Results::ReceiverChannels;
constexpr int kTipRows = 7;  // receiver 2 starts at row 7 of the sky-tipping tables
// A point place of the inspection holds 20 values and a channel logs n + 1 tipping-curve values:
// a sky tipping of more than 19 points could not be read back.
constexpr int kMaxTipPoints = 19;
constexpr std::int64_t kLastTimeOffset = 8;
const std::string kContext = "Files --> Files::update_log_file";

using Channel_Values = std::array<float, kMaxChannels>;

// The entry counter of a kind in the header: gain, noise, sky tipping.
std::int64_t Counter_Offset(int kind) {
    return kind == 0 ? 12 : kind == 1 ? 16 : 20;
}

// The slot's instrument channels: receiver 1, then receiver 2.
struct Instrument_Channels {
    int c1 = 0, c2 = 0;
    const float* f1 = nullptr;
    const float* f2 = nullptr;
};

Instrument_Channels Channels_Of(const Calibration_Results& r) {
    Instrument_Channels ch;
    ch.c1 = std::clamp(r.Rec1_Channels, 0, kMaxReceiverChannels);
    ch.c2 = std::clamp(r.Rec2_Channels, 0, kMaxReceiverChannels);
    ch.f1 = r.Rec1_Frequencies.data();
    ch.f2 = r.Rec2_Frequencies.data();
    return ch;
}

// The channels an entry is written for, as the header describes them.
struct Log_Channels {
    bool spectral = false;
    int n1 = 0, n2 = 0;  // receiver 1 and receiver 2 channels of the header
    int n = 0;           // values of every per-channel array (n1 + n2, or the spectrum's count)
    std::vector<float> frequencies;
    std::int64_t sizeLimit = kNormalLimit;
};

Log_Channels Log_Channels_Of(const Calibration_Results& r) {
    Log_Channels lc;
    // The spline needs the master's seven receiver-1 channels as knots; with any other set the
    // results stay per instrument channel.
    lc.spectral = r.On_Spectrum && r.To_Spectrum != nullptr;
    if (lc.spectral) {
        lc.n = std::clamp(r.Spectrum_Channels, 0, kMaxChannels);
        // An odd channel gives receiver 2 the larger half: the header's two counts must add up
        // to the values of every array, or the log's readers lose step at the first entry.
        lc.n1 = lc.n / 2;
        lc.n2 = lc.n - lc.n1;
        lc.frequencies.assign(r.Spectrum_Frequencies.begin(), r.Spectrum_Frequencies.begin() + lc.n1 + lc.n2);
        lc.sizeLimit = kSpectralLimit;
    } else {
        const Instrument_Channels ch = Channels_Of(r);
        lc.n1 = ch.c1;
        lc.n2 = ch.c2;
        lc.n = ch.c1 + ch.c2;
        lc.frequencies.assign(ch.f1, ch.f1 + ch.c1);
        lc.frequencies.insert(lc.frequencies.end(), ch.f2, ch.f2 + ch.c2);
    }
    return lc;
}

// Row of a receiver's channel in the sky-tipping tables; -1 beyond the seven rows a receiver has.
int Tip_Row(int receiver, int channel) {
    if (channel < 0 || channel >= kTipRows) return -1;
    return receiver == 0 ? channel : kTipRows + channel;
}

// A per-row fit figure of the sky tipping in instrument channel order.
Channel_Values By_Channel(const float* rows, const Instrument_Channels& ch) {
    Channel_Values v{};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < (r == 0 ? ch.c1 : ch.c2); ++c) {
            const int row = Tip_Row(r, c);
            if (row >= 0) v[static_cast<std::size_t>((r == 0 ? 0 : ch.c1) + c)] = rows[row];
        }
    return v;
}

// ---- Sky-tipping results of one receiver channel, as the entry's tipping block holds them.
struct Tip_Channel {
    std::vector<float> curve;  // m + 1 tipping-curve values
    std::int32_t status = 0;   // 0: the channel's tipping failed
    std::vector<float> fit;    // m fitted values
    float offset = 0, slope = 0;
};
struct Tip_Results {
    int m = 0;
    std::vector<float> angles;
    std::array<std::int32_t, 2> valid{};
    std::array<std::vector<Tip_Channel>, 2> receivers;
};

// The straight line through the fitted tipping-curve values over the tipping-angle values; the
// fitted values lie on it, so a least-squares line gives back its offset and slope. Points that
// all lie at one angle, or values that are not numbers, give no line: the channel's fit is then
// logged as failed rather than with a made-up or undefined line.
bool Fit_Line(Tip_Channel& t, const std::vector<float>& angles) {
    const std::size_t m = std::min(angles.size(), t.fit.size());
    if (m == 0) return false;
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < m; ++i) {
        mx += angles[i];
        my += t.fit[i];
    }
    mx /= static_cast<double>(m);
    my /= static_cast<double>(m);
    double sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < m; ++i) {
        sxx += (angles[i] - mx) * (angles[i] - mx);
        sxy += (angles[i] - mx) * (t.fit[i] - my);
    }
    if (!(sxx > 0)) return false;
    const double slope = sxy / sxx;
    t.slope = static_cast<float>(slope);
    t.offset = static_cast<float>(my - slope * mx);
    return std::isfinite(t.slope) && std::isfinite(t.offset);
}

Tip_Channel Instrument_Tip_Channel(const Calibration_Results& r, int row, int m,
                                   const std::vector<float>& angles) {
    Tip_Channel t;
    t.curve.assign(static_cast<std::size_t>(m) + 1, 0.0f);
    t.fit.assign(static_cast<std::size_t>(m), 0.0f);
    if (row < 0) return t;
    const std::size_t at = static_cast<std::size_t>(row);
    std::copy_n(r.Curve[at].begin(), m + 1, t.curve.begin());
    t.status = r.Channel_Flags[at];
    std::copy_n(r.Fit[at].begin(), m, t.fit.begin());
    if (t.status != 0 && !Fit_Line(t, angles)) t.status = 0;
    return t;
}

Tip_Results Instrument_Tip_Results(const Calibration_Results& results, const Instrument_Channels& ch) {
    Tip_Results tr;
    tr.m = std::clamp(results.Tip_Points, 0, kMaxTipPoints);
    tr.angles.assign(results.Tip_Angles.begin(), results.Tip_Angles.begin() + tr.m);
    tr.valid = {results.Rec1_Valid, results.Rec2_Valid};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < (r == 0 ? ch.c1 : ch.c2); ++c)
            tr.receivers[static_cast<std::size_t>(r)].push_back(
                Instrument_Tip_Channel(results, Tip_Row(r, c), tr.m, tr.angles));
    return tr;
}

// ---- Conversion onto the spectrum channels

// The instrument's values of every channel (receiver 1 first) at the spectrum frequencies.
Channel_Values To_Spectrum(const Calibration_Results& r, const Channel_Values& in) {
    Channel_Values out{};
    r.To_Spectrum(in.data(), out.data());
    return out;
}

// Status of each spectrum channel of a half: that of the instrument channel the walk over the
// receiver's frequencies has reached.
std::vector<std::int32_t> Spectrum_Status(const std::vector<Tip_Channel>& instrument, const float* freqs,
                                          const float* spectrum, int count) {
    std::vector<std::int32_t> status(static_cast<std::size_t>(count), 0);
    if (instrument.empty()) return status;
    const int last = static_cast<int>(instrument.size()) - 1;
    int d = 0;
    for (int c = 0; c < count; ++c) {
        if (spectrum[c] > freqs[d] && d < last) ++d;
        status[static_cast<std::size_t>(c)] = instrument[static_cast<std::size_t>(d)].status;
    }
    return status;
}

// Fit values of a spectrum frequency s, interpolated linearly between the two instrument
// channels of the receiver around it (the first or last pair outside the receiver's range).
void Interpolate_Fit(Tip_Channel& t, const std::vector<Tip_Channel>& instrument, const float* freqs, float s,
                     int m) {
    const int count = static_cast<int>(instrument.size());
    t.fit.assign(static_cast<std::size_t>(m), 0.0f);
    if (count == 0) return;
    int d = 0;
    while (d < count - 2 && s >= freqs[d + 1]) ++d;
    const int e = std::min(d + 1, count - 1);
    const float span = freqs[e] - freqs[d];
    const float w = span != 0 ? (s - freqs[d]) / span : 0.0f;
    const Tip_Channel& a = instrument[static_cast<std::size_t>(d)];
    const Tip_Channel& b = instrument[static_cast<std::size_t>(e)];
    for (int i = 0; i < m; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        t.fit[k] = a.fit[k] + w * (b.fit[k] - a.fit[k]);
    }
    t.offset = a.offset + w * (b.offset - a.offset);
    t.slope = a.slope + w * (b.slope - a.slope);
}

Tip_Results Spectrum_Tip_Results(const Tip_Results& inst, const Calibration_Results& results,
                                 const Instrument_Channels& ch, const Log_Channels& lc) {
    Tip_Results tr;
    tr.m = inst.m;
    tr.angles = inst.angles;
    tr.valid = inst.valid;
    // The tipping curves, one angle index at a time across the instrument channels.
    const int split = results.Rec1_Channels;
    std::vector<Channel_Values> rows;
    for (int a = 0; a <= inst.m; ++a) {
        Channel_Values in{};
        for (int r = 0; r < 2; ++r) {
            if (!inst.valid[static_cast<std::size_t>(r)]) continue;
            const auto& channels = inst.receivers[static_cast<std::size_t>(r)];
            for (std::size_t c = 0; c < channels.size(); ++c) {
                const std::size_t column = (r == 0 ? 0 : static_cast<std::size_t>(split)) + c;
                if (column < in.size()) in[column] = channels[c].curve[static_cast<std::size_t>(a)];
            }
        }
        rows.push_back(To_Spectrum(results, in));
    }
    // The first frequency of each half is taken as the receiver's first channel, so that the fit
    // of the lowest spectrum channel starts on the instrument's own.
    std::vector<float> s = lc.frequencies;
    if (inst.valid[0] && lc.n1 > 0) s[0] = ch.f1[0];
    if (inst.valid[1] && lc.n2 > 0) s[static_cast<std::size_t>(lc.n1)] = ch.f2[0];
    for (int r = 0; r < 2; ++r) {
        const int count = r == 0 ? lc.n1 : lc.n2;
        const int first = r == 0 ? 0 : lc.n1;
        const auto& instrument = inst.receivers[static_cast<std::size_t>(r)];
        const float* freqs = r == 0 ? ch.f1 : ch.f2;
        const std::vector<std::int32_t> status =
            Spectrum_Status(instrument, freqs, lc.frequencies.data() + first, count);
        for (int c = 0; c < count; ++c) {
            Tip_Channel t;
            for (int a = 0; a <= inst.m; ++a)
                t.curve.push_back(rows[static_cast<std::size_t>(a)][static_cast<std::size_t>(first + c)]);
            t.status = status[static_cast<std::size_t>(c)];
            if (t.status != 0)
                Interpolate_Fit(t, instrument, freqs, s[static_cast<std::size_t>(first + c)], inst.m);
            tr.receivers[static_cast<std::size_t>(r)].push_back(std::move(t));
        }
    }
    return tr;
}

// ---- The entry

// No value goes into the log undefined (a NaN or infinity from the instrument or from
// coinciding frequencies): the defined_ writers put 0 in its place.
void Put_Values(Record_Builder& b, const Channel_Values& v, int n) {
    b.defined_f32_list(std::span<const float>(v.data(), static_cast<std::size_t>(n)));
}

void Put_Tip_Block(Record_Builder& b, const Tip_Results& tr) {
    b.i32(tr.m).defined_f32_list(tr.angles).i32(tr.valid[0]).i32(tr.valid[1]);
    for (int r = 0; r < 2; ++r)
        if (tr.valid[static_cast<std::size_t>(r)])
            for (const Tip_Channel& t : tr.receivers[static_cast<std::size_t>(r)])
                b.defined_f32_list(t.curve);
    for (int r = 0; r < 2; ++r)
        if (tr.valid[static_cast<std::size_t>(r)])
            for (const Tip_Channel& t : tr.receivers[static_cast<std::size_t>(r)]) b.i32(t.status);
    for (int r = 0; r < 2; ++r)
        if (tr.valid[static_cast<std::size_t>(r)])
            for (const Tip_Channel& t : tr.receivers[static_cast<std::size_t>(r)])
                if (t.status != 0) b.defined_f32_list(t.fit).defined_f32(t.offset).defined_f32(t.slope);
}

std::string Entry_Bytes(int kind, std::int32_t tipStatus, std::int32_t time, const Calibration_Results& r,
                        const Log_Channels& lc) {
    const Instrument_Channels ch = Channels_Of(r);
    Channel_Values gain = r.Gain, tsys = r.Tsys, tnoise = r.Tnoise;
    Channel_Values correlation = By_Channel(r.Correlation.data(), ch);
    Channel_Values chi2 = By_Channel(r.Chi2.data(), ch);
    Tip_Results tips;
    if (kind == 3) tips = Instrument_Tip_Results(r, ch);
    if (lc.spectral) {
        const float chi2Fallback = (chi2[0] + chi2[1]) / 2;
        for (Channel_Values* v : {&gain, &tsys, &tnoise, &correlation, &chi2}) *v = To_Spectrum(r, *v);
        for (int c = 0; c < lc.n; ++c)
            if (chi2[static_cast<std::size_t>(c)] <= 0) chi2[static_cast<std::size_t>(c)] = chi2Fallback;
        if (kind == 3) tips = Spectrum_Tip_Results(tips, r, ch, lc);
    }

    Record_Builder b;
    b.i32(kind).i32(time);
    if (kind == 3) b.i32(tipStatus);
    Put_Values(b, gain, lc.n);
    if (kind != 0) Put_Values(b, tsys, lc.n);
    if (kind == 3) {
        Put_Values(b, correlation, lc.n);
        Put_Values(b, chi2, lc.n);
        Put_Values(b, tnoise, lc.n);
        Put_Tip_Block(b, tips);
    }
    return b.take();
}

std::string Header_Bytes(int kind, std::int32_t time, const Log_Channels& lc) {
    Record_Builder b;
    b.i32(kLogCode).i32(time).i32(time);
    for (int k : {0, 1, 3}) b.i32(k == kind ? 1 : 0);
    b.i32(lc.n1).i32(lc.n2).defined_f32_list(lc.frequencies);
    return b.take();
}

std::string Date_Text(std::int32_t time) {
    int year, month, day, hour, minute, second;
    Sec2001_to_DateTime(time, year, month, day, hour, minute, second);
    return Sprintf("%04d-%02d-%02d", year, month, day);
}

// What an existing log of this layout offers the next entry: it reads whole, where its counted
// entries end, their counts, and whether its channel set is the one the entry is written for.
struct Log_State {
    bool sound = false, sameChannels = false;
    std::string fault;
    std::size_t faultAt = 0;
    std::int64_t end = 0;
    std::array<std::int32_t, 3> counts{};  // gain, noise, sky tipping
};

Log_State Examine_Log(Files& store, const std::string& path, const Log_Channels& lc) {
    Log_State st;
    std::vector<unsigned char> bytes;
    const int h = store.safe_open(kContext, path, "rb");
    if (h < 0) {
        st.fault = "it cannot be read";
        return st;
    }
    const std::int64_t size = store.safe_size(h);
    bool read = size >= 0;
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        read = store.safe_read(kContext, bytes.data(), 1, bytes.size(), h);
    }
    store.safe_close(h);
    if (!read) {
        st.fault = "it cannot be read";
        return st;
    }
    Calibration_Log_Model m;
    const Log_Read_Result r = Read_Calibration_Log(bytes, m);
    if (!r.Read) {
        st.fault = r.Fault;
        st.faultAt = r.Offset;
        return st;
    }
    st.sound = true;
    st.end = static_cast<std::int64_t>(r.End);
    st.counts = {m.NumGainCals, m.NumNoiseCals, m.NumTipCals};
    st.sameChannels = m.NumChanRec1 == lc.n1 && m.NumChanRec2 == lc.n2;
    return st;
}

// Writes the entry where the log's counted entries end, raises its kind's count, and makes its
// time the log's last.
void Append_Entry(Files& store, const std::string& path, const Log_State& st, int kind, std::int32_t time,
                  const std::string& entry) {
    const int slot = kind == 0 ? 0 : kind == 1 ? 1 : 2;
    Counted_Append a;
    a.Path = path;
    a.Counted_End = st.end;
    a.Counted = st.counts[0] + st.counts[1] + st.counts[2];
    a.Count_Offset = Counter_Offset(kind);
    a.New_Count = st.counts[static_cast<std::size_t>(slot)] + 1;
    if (!Append_Counted_Entry(store, kContext, a, entry)) return;
    const int u = store.safe_open(kContext, path, "r+b");
    if (u < 0) return;
    Record_Builder lastTime;
    lastTime.i32(time);
    if (store.safe_seek(u, kLastTimeOffset, 0) == kLastTimeOffset)
        store.safe_write(kContext, lastTime.data().data(), 1, 4, u);
    store.safe_close(u);
}

// A log that cannot be read whole is never written to: every later entry would be lost behind
// its damage. It is kept under a name of its own, and a new log begins with the next entry.
bool Set_Damaged_Log_Aside(Files& store, const std::string& path, const Log_State& st) {
    const std::string copy = Free_Copy_Name(store, path);
    if (copy.empty() || !store.safe_move(path, copy, kContext, 0)) return false;
    store.log_file_event(path, copy,
                         Sprintf("The calibration log is damaged (%s, byte %zu): it is kept under this name "
                                 "and a new log begins with the next calibration",
                                 st.fault.c_str(), st.faultAt),
                         kContext);
    return true;
}

}  // namespace

void Files::update_log_file(int kind, std::int32_t tipStatus, std::int32_t time, int ms,
                            const Calibration_Results& results) {
    if ((kind != 0 && kind != 1 && kind != 3) || (ms != 0 && ms != 1)) return;
    const Log_Channels lc = Log_Channels_Of(results);
    // Without a channel set there are no results to log, and a log without channels is one its
    // readers refuse.
    if (lc.n <= 0) return;
    const std::string entry = Entry_Bytes(kind, tipStatus, time, results, lc);
    const std::string prefix = Program_Directory() + (ms == 0 ? "CAL" : "S_CAL");
    const std::string logName = prefix + ".LOG";

    // One retirement at most: when the move fails, an entry for a log of this layout is still
    // appended (nothing is lost, the log only grows), one for another layout is dropped. Entries
    // go where the log's counted entries end (see CountedEntries.h).
    bool setAside = false;
    for (bool retired = false;; retired = true) {
        if (!safe_exists(kContext, logName)) {
            const int why = safe_access(logName);
            // A log that is there but cannot be read is never emptied by a new header.
            if (why != plat::err::FileNotFound && why != plat::err::PathNotFound) return;
            const int h = safe_open(kContext, logName, "w+b");
            if (h < 0) return;
            const std::string bytes = Header_Bytes(kind, time, lc) + entry;
            safe_write(kContext, bytes.data(), 1, bytes.size(), h);
            safe_close(h);
            return;
        }

        // The code, the times of the first and last entry and the size of the log. A log too
        // short for its times is taken as starting and ending in 2001.
        unsigned char head[12] = {};
        std::int64_t size = 0;
        const int h = safe_open(kContext, logName, "rb");
        if (h < 0) return;
        size = safe_size(h);
        const bool headRead = safe_read(kContext, head, 1, sizeof head, h) ||
                              (size >= 4 && safe_seek(h, 0, 0) == 0 && safe_read(kContext, head, 1, 4, h));
        safe_close(h);
        Record_View view(head, sizeof head);  // zeros where nothing could be read
        const std::int32_t code = headRead ? view.i32() : 0;
        std::int32_t first = 0, last = 0;
        if (headRead) {
            first = view.i32();
            last = view.i32();
        }
        const bool ownLayout = code == kLogCode;
        if (ownLayout && size <= lc.sizeLimit) {
            const Log_State st = Examine_Log(*this, logName, lc);
            if (!st.sound) {
                if (!setAside && Set_Damaged_Log_Aside(*this, logName, st)) {
                    setAside = true;
                    continue;
                }
                return;
            }
            // A log of another channel set would lose step at the new entry: it is retired as
            // a full one is, and a new log starts.
            if (st.sameChannels) return Append_Entry(*this, logName, st, kind, time, entry);
        }

        if (!retired) {
            const std::string timesName = prefix + "_TIMES.LOG";
            bool timesRead = false;
            if (!ownLayout) {
                // The older layouts keep no times in the log; 657644 keeps them in a file of its own.
                first = last = 0;
                if (code == kOldLogCode && safe_exists(kContext, timesName)) {
                    const int t = safe_open(kContext, timesName, "rb");
                    unsigned char times[8] = {};
                    if (t >= 0) {
                        timesRead = safe_read(kContext, times, 1, sizeof times, t);
                        safe_close(t);
                    }
                    Record_View tv(times, sizeof times);
                    if (timesRead) {
                        first = tv.i32();
                        last = tv.i32();
                    }
                }
            }
            // "CAL", a blank, then " 2019-03-01 to 2019-06-30.LOG": two blanks after the prefix.
            const std::string retiredName =
                prefix + "  " + Date_Text(first) + " to " + Date_Text(last) + ".LOG";
            if (safe_move(logName, retiredName, kContext, 0)) {
                if (timesRead) safe_delete(kContext, timesName);
                continue;
            }
        }
        if (!ownLayout) return;
        // A full log that could not be retired still takes the entry (nothing is lost, the log
        // only grows), when it reads whole and its channels are the entry's.
        const Log_State st = Examine_Log(*this, logName, lc);
        if (st.sound && st.sameChannels) Append_Entry(*this, logName, st, kind, time, entry);
        return;
    }
}
