// Regression and product application. Each term group (one sensor term with its square, the
// seasonal pair, one channel) is formed in double precision and added to the output, which is
// held as a 32-bit float after every addition, so that every owner gets the same numbers.
#include "retrieval/RetrievalEvaluation.h"

#include <algorithm>
#include <cmath>

#include "shell/TForm1.h"

struct Retrieval_Evaluator::Terms {
    double x[5] = {};   // the switched-on terms of TS, HS, PS, I1, I2, in this order
    double x2[5] = {};  // their squares
    int n = 0;
    bool dy = false;
    double c = 0, s = 0;  // the seasonal pair
};

namespace {

constexpr double kKelvin = 273.15;
constexpr int kCommonYear[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

float Add(float acc, double term) {
    return static_cast<float>(static_cast<double>(acc) + term);
}

// One row: offset, the sensor terms in order, the seasonal pair, then one term per channel.
template <bool Quadratic, class Terms>
float Row(float offset, const float* sl, const float* sq, const Terms& t, const float* tbl, const float* tbq,
          int nF, const float* channels) {
    float o = offset;
    int k = 0;
    for (int i = 0; i < t.n; ++i, ++k) {
        double term = t.x[i] * sl[k];
        if constexpr (Quadratic) term += t.x2[i] * sq[k];
        o = Add(o, term);
    }
    if (t.dy) {
        double term = t.c * sl[k] + t.s * sl[k + 1];
        if constexpr (Quadratic) term += t.c * t.c * sq[k] + t.s * t.s * sq[k + 1];
        o = Add(o, term);
    }
    for (int j = 0; j < nF; ++j) {
        const double v = channels[j];
        double term = tbl[j] * v;
        if constexpr (Quadratic) term += tbq[j] * v * v;
        o = Add(o, term);
    }
    return o;
}

// A several-angle profile level: channel f at angle a is channels[f * n + a].
template <bool Quadratic, class Scan>
float Scan_Sum(float o, const Scan& lin, const Scan& quad, int level, int nF, int n, const float* channels) {
    for (int f = 0; f < nF; ++f)
        for (int a = 0; a < n; ++a) {
            const double v = channels[f * n + a];
            double term = lin[f][level][a] * v;
            if constexpr (Quadratic) term += quad[f][level][a] * v * v;
            o = Add(o, term);
        }
    return o;
}

bool Is_Column(int slot) {
    return Group_Of(slot) == Slot_Group::Column;
}

}  // namespace

void Retrieval_Evaluator::Day_Of_Year_Terms(std::int32_t time, float* terms) {
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(time, year, month, day, hour, minute, second);
    const bool leap = year % 4 == 0;
    int doy = day;
    for (int m = 1; m < month && m <= 12; ++m) doy += kCommonYear[m - 1] + (m == 2 && leap ? 1 : 0);
    const float phase =
        static_cast<float>(doy * static_cast<double>(6.2831855f) * (leap ? 1.0 / 366.0 : 1.0 / 365.0));
    terms[0] = static_cast<float>(std::cos(static_cast<double>(phase)));
    terms[1] = static_cast<float>(std::sin(static_cast<double>(phase)));
}

Retrieval_Evaluator::Terms Retrieval_Evaluator::Sensor_Terms(const Retrieval_Set& s, int slot) const {
    Terms t;
    auto add = [&t](double x, double x2) {
        t.x[t.n] = x;
        t.x2[t.n] = x2;
        ++t.n;
    };
    if (s.UseTS[slot]) add(SensorT, static_cast<double>(SensorT) * SensorT);
    if (s.UseHS[slot]) add(SensorRH, static_cast<double>(SensorRH) * SensorRH);
    if (s.UsePS[slot]) add(SensorP * 100.0, static_cast<double>(SensorP) * SensorP * 10000.0);
    if (s.UseI1[slot]) {
        const double k = SensorIRT1 + kKelvin;
        add(k, k * k);
    }
    if (s.UseI2[slot]) {
        const double k = Infrared_Channel_2() + kKelvin;
        add(k, k * k);
    }
    if (s.UseDY[slot]) {
        float terms[2];
        Day_Of_Year_Terms(Sample_Time(), terms);
        t.dy = true;
        t.c = terms[0];
        t.s = terms[1];
    }
    return t;
}

void Retrieval_Evaluator::Linear_Regression(int slot, int angle_index, float* out,
                                            const float* channels) const {
    Regression(slot, angle_index, out, channels, false);
}

void Retrieval_Evaluator::Quadratic_Regression(int slot, int angle_index, float* out,
                                               const float* channels) const {
    Regression(slot, angle_index, out, channels, true);
}

void Retrieval_Evaluator::Regression(int slot, int angle_index, float* out, const float* channels,
                                     bool quadratic) const {
    const Retrieval_Set* set = Evaluated_Set();
    if (!set || slot < 0 || slot >= rs::CoefSlots) return;
    const Retrieval_Set& s = *set;
    const int nF = s.NFreq[slot], n = s.NAng[slot], nL = s.NAlt[slot];
    if (nF < 0 || nF > rs::MaxFreq || n < 0 || nL < 0) return;
    const Terms t = Sensor_Terms(s, slot);
    auto row = [&](float offset, const float* sl, const float* sq, const float* tbl, const float* tbq,
                   int channelsUsed) {
        return quadratic ? Row<true>(offset, sl, sq, t, tbl, tbq, channelsUsed, channels)
                         : Row<false>(offset, sl, sq, t, tbl, tbq, channelsUsed, channels);
    };
    if (Is_Column(slot)) {
        if (angle_index < 0 || angle_index >= rs::Rows) return;
        const int i = angle_index;
        out[0] = row(s.Offset[slot][i], s.SensLin[slot][i], s.SensQuad[slot][i], s.TBLin[slot][i],
                     s.TBQuad[slot][i], nF);
        return;
    }
    if (nL > rs::Rows) return;
    if (n <= 1 && (slot == PS_HPT || slot == PS_TPT || slot == PS_RHP)) {
        for (int l = 0; l < nL; ++l)
            out[l] = row(s.Offset[slot][l], s.SensLin[slot][l], s.SensQuad[slot][l], s.TBLin[slot][l],
                         s.TBQuad[slot][l], nF);
        return;
    }
    if (n < 2 || n > rs::ScanAngles || !(slot == PS_HPT || slot == PS_TPB || slot == PS_RHP)) return;
    const auto& lin = slot == PS_TPB ? s.ScanLinTPB : slot == PS_RHP ? s.ScanLinRHP : s.ScanLinHPT;
    const auto& quad = slot == PS_TPB ? s.ScanQuadTPB : slot == PS_RHP ? s.ScanQuadRHP : s.ScanQuadHPT;
    for (int l = 0; l < nL; ++l) {
        const float o = row(s.Offset[slot][l], s.SensLin[slot][l], s.SensQuad[slot][l], nullptr, nullptr, 0);
        out[l] = quadratic ? Scan_Sum<true>(o, lin, quad, l, nF, n, channels)
                           : Scan_Sum<false>(o, lin, quad, l, nF, n, channels);
    }
}

// ---- Product application

float Retrieval_Evaluator::Elevation_Of(float angleValue) {
    const int t = static_cast<int>(angleValue * 0.01);
    const float h = static_cast<float>(std::fabs(t * 0.1));
    return angleValue >= 0 ? angleValue - h * 1000.0f : angleValue + h * 1000.0f;
}

float Retrieval_Evaluator::Air_Mass(float elevation) const {
    if (!(elevation > 0)) return 35.0f;
    const double radians = variant_.ThreadCopy ? static_cast<double>(elevation * DegToRad)
                                               : static_cast<double>(elevation * 3.1415927f) * (1.0 / 180.0);
    return static_cast<float>(1.0 / std::sin(radians));
}

void Retrieval_Evaluator::Choose_Angles(int slot, float e, int& lo, int& hi) const {
    lo = hi = 0;
    const Retrieval_Set* s = Evaluated_Set();
    if (!s || slot < 0 || slot >= rs::Slots) return;
    const int n = std::min(s->NAng[slot], rs::MaxAng);
    if (n < 2) return;
    const float* ang = s->Ang[slot];
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (std::fabs(e - ang[i]) < std::fabs(e - ang[best])) best = i;
    if (best == 0 && e >= ang[0]) {
        lo = hi = 0;
    } else if (best == n - 1 && e <= ang[n - 1]) {
        lo = hi = n - 1;
    } else if (e < ang[best]) {
        lo = best;
        hi = best + 1;
    } else {
        lo = best - 1;
        hi = best;
    }
}

float Retrieval_Evaluator::Evaluate_Angle(int slot, int angle_index, const float* channels) const {
    const Retrieval_Set* s = Evaluated_Set();
    if (!s || slot < 0 || slot >= rs::CoefSlots) return 0;
    float v = 0;
    switch (s->RetType[slot]) {
        case 0:
            Linear_Regression(slot, angle_index, &v, channels);
            break;
        case 1:
            Quadratic_Regression(slot, angle_index, &v, channels);
            break;
        case 2: {
            float x[NNX], h[NNH], y[NNY];
            y[0] = 0;
            Neural_Network(slot, angle_index, channels, x, h, y);
            v = y[0];
            break;
        }
        default:
            break;
    }
    return v;
}

float Retrieval_Evaluator::Column_At(int slot, float elevation, const float* channels) const {
    const Retrieval_Set* s = Evaluated_Set();
    if (!s || slot < 0 || slot >= rs::CoefSlots) return 0;
    int lo = 0, hi = 0;
    Choose_Angles(slot, elevation, lo, hi);
    const float vLo = Evaluate_Angle(slot, lo, channels);
    if (lo >= hi) return vLo;
    const float vHi = Evaluate_Angle(slot, hi, channels);
    const double mLo = Air_Mass(s->Ang[slot][lo]), mHi = Air_Mass(s->Ang[slot][hi]);
    if (mHi == mLo) return vLo;
    const double m = Air_Mass(elevation);
    return static_cast<float>(vLo + (m - mLo) * (static_cast<double>(vHi) - vLo) / (mHi - mLo));
}

void Retrieval_Evaluator::Profile(int slot, float* out, const float* channels, bool scanVariant) const {
    const Retrieval_Set* s = Evaluated_Set();
    if (!s || slot < 0 || slot >= rs::CoefSlots) return;
    const int nL = std::clamp(s->NAlt[slot], 0, rs::Rows);
    switch (s->RetType[slot]) {
        case 0:
            Linear_Regression(slot, 0, out, channels);
            break;
        case 1:
            Quadratic_Regression(slot, 0, out, channels);
            break;
        case 2: {
            float x[NNX], h[NNH], y[NNY] = {};
            Neural_Network(slot, 0, channels, x, h, y);
            std::copy(y, y + std::min(nL, rs::NNOutputsMax), out);
            break;
        }
        default:
            return;
    }
    if (scanVariant && variant_.ThreadCopy)
        for (int l = 0; l < nL; ++l)
            if (out[l] < 0) out[l] = 0;
}

void Retrieval_Evaluator::Apply_SPC_Retrieval_Angle(float* out, const float* channels, int a) const {
    const Retrieval_Set* set = Evaluated_Set();
    if (!set) return;
    const Retrieval_Set& s = *set;
    const int p = PS_SPC, q = 0;
    const int L = std::clamp(s.NAlt[p], 0, rs::AngLevels), nF = std::clamp(s.NFreq[p], 0, rs::AngFreq);
    if (a < 0 || a >= rs::AngBlocks) return;
    if (s.RetType[p] == 2) {
        float x[NNX], h[NNH], y[NNY] = {};
        Neural_Network(p, a, channels, x, h, y);
        std::copy(y, y + std::min(L, rs::NNOutputsMax), out);
        return;
    }
    if (s.RetType[p] != 0 && s.RetType[p] != 1) return;
    const Terms t = Sensor_Terms(s, p);
    for (int l = 0; l < L; ++l) {
        const float* sl = s.AngSensLin[q][a][l];
        const float* sq = s.AngSensQuad[q][a][l];
        out[l] = s.RetType[p] == 1 ? Row<true>(s.AngOffset[q][a][l], sl, sq, t, s.AngTBLin[q][a][l],
                                               s.AngTBQuad[q][a][l], nF, channels)
                                   : Row<false>(s.AngOffset[q][a][l], sl, sq, t, s.AngTBLin[q][a][l],
                                                s.AngTBQuad[q][a][l], nF, channels);
    }
}

void Retrieval_Evaluator::Apply_SPC_Retrieval(float* out, const float* channels) const {
    const Retrieval_Set* s = Evaluated_Set();
    if (!s) return;
    const int L = std::clamp(s->NAlt[PS_SPC], 0, rs::AngLevels);
    int lo = 0, hi = 0;
    Choose_Angles(PS_SPC, SampleElevation, lo, hi);
    float a[rs::AngLevels + 1] = {}, b[rs::AngLevels + 1] = {};
    Apply_SPC_Retrieval_Angle(a, channels, lo);
    const double mLo = Air_Mass(s->Ang[PS_SPC][lo]), mHi = Air_Mass(s->Ang[PS_SPC][hi]);
    if (lo >= hi || mLo == mHi) {
        std::copy(a, a + L, out);
        return;
    }
    Apply_SPC_Retrieval_Angle(b, channels, hi);
    const double m = Air_Mass(SampleElevation);
    for (int l = 0; l < L; ++l)
        out[l] = static_cast<float>(a[l] + (m - mLo) * (static_cast<double>(b[l]) - a[l]) / (mHi - mLo));
}
