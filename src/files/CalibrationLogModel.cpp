// The calibration log reader. The log is walked with a sticky reader over the bytes in memory:
// the first field that would run past the end fails the read, names its offset and leaves the
// model untouched, since the new model is built aside and taken over whole.
#include "files/CalibrationLogModel.h"

#include <algorithm>
#include <cmath>

#include "base/SampleTime.h"
#include "base/TextFormat.h"
#include "files/BinaryRecords.h"

namespace {

constexpr std::int32_t kCodeNewest = 657645;  // with the times of the first and last entry
constexpr std::int32_t kCodeFlags = 657644;   // sky tippings carry their receiver flags
constexpr std::int32_t kCodeOldest = 657643;  // receiver 1 only
// The least bytes an entry takes: its kind and its time.
constexpr std::size_t kLeastEntry = 8;

// A sticky reader that knows where it stands.
class Log_Cursor {
  public:
    explicit Log_Cursor(std::span<const unsigned char> b) : view_(b.data(), b.size()), size_(b.size()) {}
    std::int32_t i32() {
        const std::int32_t v = view_.i32();
        if (view_.ok()) at_ += 4;
        return v;
    }
    void f32s(float* dst, int n) {
        view_.f32_list(dst, static_cast<std::size_t>(n));
        if (view_.ok()) at_ += 4 * static_cast<std::size_t>(n);
    }
    // Reads and drops n values.
    void skip(int n) {
        std::vector<float> scratch(static_cast<std::size_t>(std::max(n, 0)));
        f32s(scratch.data(), n);
    }
    bool ok() const { return view_.ok(); }
    std::size_t at() const { return at_; }
    std::size_t left() const { return size_ - at_; }

  private:
    Record_View view_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void Widen(float& lo, float& hi, float v) {
    if (std::isnan(v)) return;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
}
void Widen(std::int32_t& lo, std::int32_t& hi, std::int32_t t) {
    lo = std::min(lo, t);
    hi = std::max(hi, t);
}

std::size_t Sz(long long v) {
    return static_cast<std::size_t>(v);
}

class Log_Reader {
  public:
    Log_Reader(std::span<const unsigned char> bytes, Calibration_Log_Model& m) : in_(bytes), m_(m) {}

    Log_Read_Result Run() {
        m_.CalFileCode = in_.i32();
        if (!in_.ok() || (m_.CalFileCode != kCodeNewest && m_.CalFileCode != kCodeFlags &&
                          m_.CalFileCode != kCodeOldest)) {
            Log_Read_Result r;
            r.WrongCode = true;
            r.Fault = "not a calibration log";
            return r;
        }
        if (m_.CalFileCode == kCodeNewest) {
            in_.i32();  // first and last entry time: the entries themselves tell
            in_.i32();
        }
        m_.NumGainCals = in_.i32();
        m_.NumNoiseCals = in_.i32();
        m_.NumTipCals = in_.i32();
        m_.NumChanRec1 = in_.i32();
        m_.NumChanRec2 = in_.i32();
        if (!in_.ok()) return Fail("the header ends early");
        // Each receiver's count is checked alone before the two are added, so that no sum of
        // wild counts can wrap into the table.
        if (m_.NumChanRec1 < 0 || m_.NumChanRec2 < 0 || m_.NumChanRec1 > Cal_Max_Channels ||
            m_.NumChanRec2 > Cal_Max_Channels - m_.NumChanRec1)
            return Fail(
                Sprintf("%d + %d channels, more than %d", m_.NumChanRec1, m_.NumChanRec2, Cal_Max_Channels));
        // Every entry holds one value per channel at least: a log without channels has nothing
        // to show.
        if (m_.Channels() == 0) return Fail("0 + 0 channels: the log holds no values");
        C_ = m_.Channels();
        if (const std::string fault = Check_Counts(); !fault.empty()) return Fail(fault);
        in_.f32s(m_.ChanFreq.data(), C_);
        if (!in_.ok()) return Fail("the channel frequencies end early");
        Allocate();
        for (float* lo : {m_.GainMin.data(), m_.NoiseGainMin.data(), m_.NoiseTsysMin.data(),
                          m_.TipGainMin.data(), m_.TipTsysMin.data(), m_.TipTnoiseMin.data()})
            std::fill(lo, lo + C_, 1000.0f);
        for (float* hi : {m_.GainMax.data(), m_.NoiseGainMax.data(), m_.NoiseTsysMax.data(),
                          m_.TipGainMax.data(), m_.TipTsysMax.data(), m_.TipTnoiseMax.data()})
            std::fill(hi, hi + C_, 0.0f);
        for (std::int32_t* s : {&m_.GainTimeStart, &m_.NoiseTimeStart, &m_.TipTimeStart}) *s = 2000000000;
        for (std::int32_t* e : {&m_.GainTimeEnd, &m_.NoiseTimeEnd, &m_.TipTimeEnd}) *e = 0;

        const long long total = static_cast<long long>(m_.NumGainCals) + m_.NumNoiseCals + m_.NumTipCals;
        for (long long e = 0; e < total; ++e) {
            const std::size_t start = in_.at();
            const std::int32_t kind = in_.i32();
            std::string fault;
            switch (kind) {
                case 0:
                    Gain_Entry();
                    break;
                case 1:
                    Noise_Entry();
                    break;
                case 2:
                case 3:
                    fault = Tip_Entry(kind);
                    break;
                default:
                    break;  // only its kind field is taken
            }
            if (!fault.empty()) return Fail(fault, start);
            if (!in_.ok())
                return Fail(Sprintf("the log ends inside entry %lld of %lld", e + 1, total), start);
        }
        m_.GainStored = g_;
        m_.NoiseStored = n_;
        m_.TipStored = s_;
        Log_Read_Result r;
        r.Read = true;
        r.End = in_.at();
        return r;
    }

  private:
    // The least bytes an entry of each kind takes after the header.
    std::size_t Least_Bytes(int kind) const {
        const std::size_t C = Sz(C_);
        return kind == 0 ? kLeastEntry + 4 * C : kind == 1 ? kLeastEntry + 8 * C : kLeastEntry + 4 + 20 * C;
    }
    // Every declared entry must follow the header, each at the least size of any entry: a log
    // that cannot hold its counts is damage. The slots of a kind are then bounded by how many
    // entries of that kind the bytes left could hold, so that no array is sized from a count
    // the log cannot back.
    std::string Check_Counts() {
        const std::size_t frequencies = 4 * Sz(C_);
        const std::size_t left = in_.left() >= frequencies ? in_.left() - frequencies : 0;
        const std::int32_t counts[] = {m_.NumGainCals, m_.NumNoiseCals, m_.NumTipCals};
        std::size_t total = 0;
        for (std::int32_t n : counts) {
            if (n < 0) return Sprintf("%d entries declared", n);
            total += Sz(n);
        }
        const std::size_t room = left / Least_Bytes(0);
        if (total > room) return Sprintf("%zu entries declared, room for %zu", total, room);
        std::int32_t* caps[] = {&gCap_, &nCap_, &sCap_};
        for (int k = 0; k < 3; ++k)
            *caps[k] = static_cast<std::int32_t>(std::min(Sz(counts[k]), left / Least_Bytes(k)));
        return {};
    }

    Log_Read_Result Fail(const std::string& why, std::size_t at = SIZE_MAX) {
        Log_Read_Result r;
        r.Fault = why;
        r.Offset = at == SIZE_MAX ? in_.at() : at;
        return r;
    }

    void Allocate() {
        const auto C = Sz(C_);
        if (gCap_ > 0) {
            const auto S = Sz(gCap_) + 1;
            m_.GainCalTime.assign(S, 0);
            m_.GainCalGain.assign(S * C, 0);
            m_.GainArraysAllocated = true;
        }
        if (nCap_ > 0) {
            const auto S = Sz(nCap_) + 1;
            m_.NoiseCalTime.assign(S, 0);
            m_.NoiseCalGain.assign(S * C, 0);
            m_.NoiseCalTsys.assign(S * C, 0);
            m_.NoiseArraysAllocated = true;
        }
        if (sCap_ > 0) {
            const auto S = Sz(sCap_) + 1;
            for (auto* v : {&m_.TipCalTime, &m_.TipCalKind, &m_.TipCalStatus, &m_.TipCalRec1Active,
                            &m_.TipCalRec2Active, &m_.TipCalNumPoints})
                v->assign(S, 0);
            for (auto* v : {&m_.TipCalGain, &m_.TipCalTsys, &m_.TipCalTnoise, &m_.TipCalCorrelation,
                            &m_.TipCalChi2, &m_.TipCalFitOffset, &m_.TipCalFitSlope})
                v->assign(S * C, 0);
            m_.TipCalChanResult.assign(S * C, 0);
            m_.TipCalAirMass.assign(S * Cal_Point_Places, 0);
            m_.TipCalVoltage.assign(S * C * Cal_Point_Places, 0);
            m_.TipCalOpacity.assign(S * C * Cal_Point_Places, 0);
            m_.TipArraysAllocated = true;
        }
    }

    // Values of one entry go to slot `slot` of its kind, or nowhere when the kind has no arrays.
    void Values(std::vector<float>& dst, std::int32_t slot) {
        if (dst.empty()) return in_.skip(C_);
        in_.f32s(dst.data() + Sz(slot) * Sz(C_), C_);
    }

    void Gain_Entry() {
        const std::int32_t t = in_.i32();
        if (!m_.GainArraysAllocated) return in_.skip(C_);
        m_.GainCalTime[Sz(g_)] = t;
        Values(m_.GainCalGain, g_);
        for (int c = 0; c < C_; ++c)
            Widen(m_.GainMin[Sz(c)], m_.GainMax[Sz(c)], m_.GainCalGain[Sz(g_) * Sz(C_) + Sz(c)]);
        Widen(m_.GainTimeStart, m_.GainTimeEnd, t);
        if (g_ < gCap_) ++g_;
    }

    void Noise_Entry() {
        const std::int32_t t = in_.i32();
        if (!m_.NoiseArraysAllocated) return in_.skip(2 * C_);
        m_.NoiseCalTime[Sz(n_)] = t;
        Values(m_.NoiseCalGain, n_);
        Values(m_.NoiseCalTsys, n_);
        for (int c = 0; c < C_; ++c) {
            const std::size_t j = Sz(n_) * Sz(C_) + Sz(c);
            Widen(m_.NoiseGainMin[Sz(c)], m_.NoiseGainMax[Sz(c)], m_.NoiseCalGain[j]);
            Widen(m_.NoiseTsysMin[Sz(c)], m_.NoiseTsysMax[Sz(c)], m_.NoiseCalTsys[j]);
        }
        Widen(m_.NoiseTimeStart, m_.NoiseTimeEnd, t);
        if (n_ < nCap_) ++n_;
    }

    void Tip_Ranges(std::size_t j, int c) {
        Widen(m_.TipGainMin[Sz(c)], m_.TipGainMax[Sz(c)], m_.TipCalGain[j]);
        Widen(m_.TipTsysMin[Sz(c)], m_.TipTsysMax[Sz(c)], m_.TipCalTsys[j]);
        Widen(m_.TipTnoiseMin[Sz(c)], m_.TipTnoiseMax[Sz(c)], m_.TipCalTnoise[j]);
    }

    // A sky tipping; a full record (kind 3) adds its points, voltages, result codes and fits.
    // One of a kind the header declared none of is read into a scratch slot and dropped, so
    // that the entries after it stay in step.
    std::string Tip_Entry(std::int32_t kind) {
        const bool keep = m_.TipArraysAllocated;
        if (!keep && !scratch_.TipArraysAllocated) {
            scratch_.NumChanRec1 = m_.NumChanRec1;
            scratch_.NumChanRec2 = m_.NumChanRec2;
            scratch_.NumTipCals = 1;
            Log_Reader(std::span<const unsigned char>(), scratch_).Allocate_For(C_);
        }
        Calibration_Log_Model& d = keep ? m_ : scratch_;
        const std::int32_t s = keep ? s_ : 0;
        const std::size_t base = Sz(s) * Sz(C_);
        d.TipCalKind[Sz(s)] = kind;
        const std::int32_t t = in_.i32();
        d.TipCalTime[Sz(s)] = t;
        d.TipCalStatus[Sz(s)] = in_.i32();
        Values(d.TipCalGain, s);
        Values(d.TipCalTsys, s);
        Values(d.TipCalCorrelation, s);
        Values(d.TipCalChi2, s);
        Values(d.TipCalTnoise, s);
        // Channel ranges of the receivers whose values this entry holds.
        std::vector<std::array<int, 2>> parts{{0, C_}};
        if (kind == 3) {
            m_.Rec1Active = 1;
            m_.Rec2Active = 0;
            const std::int32_t n = in_.i32();
            if (!in_.ok()) return {};
            if (n < 0 || n > Cal_Max_Points)
                return Sprintf("a sky tipping of %d points, more than %d", n, Cal_Max_Points);
            d.TipCalNumPoints[Sz(s)] = n;
            in_.f32s(d.TipCalAirMass.data() + Sz(s) * Cal_Point_Places, n);
            if (m_.CalFileCode != kCodeOldest) {
                m_.Rec1Active = in_.i32();
                m_.Rec2Active = in_.i32();
                d.TipCalRec1Active[Sz(s)] = m_.Rec1Active;
                d.TipCalRec2Active[Sz(s)] = m_.Rec2Active;
            }
            parts.clear();
            if (m_.Rec1Active != 0 && m_.NumChanRec1 > 0) parts.push_back({0, m_.NumChanRec1});
            if (m_.Rec2Active != 0 && m_.NumChanRec2 > 0) parts.push_back({m_.NumChanRec1, C_});
            for (const auto& p : parts)
                for (int c = p[0]; c < p[1]; ++c)
                    in_.f32s(d.TipCalVoltage.data() + (base + Sz(c)) * Cal_Point_Places, n + 1);
            for (const auto& p : parts)
                for (int c = p[0]; c < p[1]; ++c) d.TipCalChanResult[base + Sz(c)] = in_.i32();
            for (const auto& p : parts)
                for (int c = p[0]; c < p[1]; ++c) {
                    if (d.TipCalChanResult[base + Sz(c)] == 0) continue;
                    in_.f32s(d.TipCalOpacity.data() + (base + Sz(c)) * Cal_Point_Places, n);
                    in_.f32s(&d.TipCalFitOffset[base + Sz(c)], 1);
                    in_.f32s(&d.TipCalFitSlope[base + Sz(c)], 1);
                }
        }
        if (!keep) return {};
        for (const auto& p : parts)
            for (int c = p[0]; c < p[1]; ++c) Tip_Ranges(base + Sz(c), c);
        Widen(m_.TipTimeStart, m_.TipTimeEnd, t);
        if (s_ < sCap_) ++s_;
        return {};
    }

  public:
    void Allocate_For(int channels) {
        C_ = channels;
        sCap_ = 1;
        Allocate();
    }

  private:
    Log_Cursor in_;
    Calibration_Log_Model& m_;
    Calibration_Log_Model scratch_;
    int C_ = 0;
    std::int32_t g_ = 0, n_ = 0, s_ = 0;
    std::int32_t gCap_ = 0, nCap_ = 0, sCap_ = 0;  // slots before the spare, per kind
};

}  // namespace

void Calibration_Log_Model::Release_Entries() {
    for (auto* v : {&GainCalTime, &NoiseCalTime, &TipCalTime, &TipCalKind, &TipCalStatus, &TipCalRec1Active,
                    &TipCalRec2Active, &TipCalChanResult, &TipCalNumPoints})
        std::vector<std::int32_t>().swap(*v);
    for (auto* v : {&GainCalGain, &NoiseCalGain, &NoiseCalTsys, &TipCalGain, &TipCalTsys, &TipCalTnoise,
                    &TipCalCorrelation, &TipCalChi2, &TipCalAirMass, &TipCalVoltage, &TipCalOpacity,
                    &TipCalFitOffset, &TipCalFitSlope})
        std::vector<float>().swap(*v);
    GainArraysAllocated = NoiseArraysAllocated = TipArraysAllocated = false;
    GainStored = NoiseStored = TipStored = 0;
}

Log_Read_Result Read_Calibration_Log(std::span<const unsigned char> bytes, Calibration_Log_Model& model) {
    Calibration_Log_Model fresh;
    Log_Read_Result r = Log_Reader(bytes, fresh).Run();
    if (r.WrongCode) model.CalFileCode = fresh.CalFileCode;
    if (r.Read) model = std::move(fresh);
    return r;
}

std::string Calibration_Time_Text(std::int32_t time) {
    int year, month, day, hour, minute, second;
    Sec2001_to_DateTime(time, year, month, day, hour, minute, second);
    return Sprintf("%02d|%02d|%04d || %02d:%02d:%02d", day, month, year, hour, minute, second);
}
