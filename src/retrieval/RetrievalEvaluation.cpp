// Regression and product application. Each term group (one sensor term with its square, the
// seasonal pair, one channel) is formed in double precision and added to the output, which is
// held as a 32-bit float after every addition, so that every owner gets the same numbers.
#include "retrieval/RetrievalEvaluation.h"

#include <algorithm>
#include <cmath>

#include "base/SampleTime.h"
#include "platform/CalendarTime.h"
#include "retrieval/EvaluatorTerms.h"

namespace {

// As a double it keeps the kelvin value and its square in double precision for the regression,
// unlike the network inputs, which are rounded to float.
constexpr double kKelvin = 273.15;

// The rounding makes the order of additions part of the result: 16777216 plus 1 stays 16777216 as
// a float, so adding 1 twice gives another number than adding 2 once.
float Add(float acc, double term) {
    return static_cast<float>(static_cast<double>(acc) + term);
}

// Rows r = 0 .. N-1 of a coefficient table: each row's offset, then its sensor terms in order,
// the seasonal pair and one term per channel. The N sums are independent of each other and each
// keeps its own order of additions; formed side by side, their chains of additions overlap.
template <bool Quadratic, int N, int W, class Terms>
void Row_Block(const float* offset, const float (*sl)[rs::SensorTerms], const float (*sq)[rs::SensorTerms],
               const Terms& t, const float (*tbl)[W], const float (*tbq)[W], int nF, const float* channels,
               float* out) {
    float o[N];
    for (int r = 0; r < N; ++r) o[r] = offset[r];
    // k counts the coefficient columns actually in use, which are packed without gaps. With just
    // TS, PS and the season switched on, PS takes column 1 and the seasonal pair columns 2 and 3.
    int k = 0;
    for (int i = 0; i < t.n; ++i, ++k)
        for (int r = 0; r < N; ++r) {
            double term = t.x[i] * sl[r][k];
            if constexpr (Quadratic) term += t.x2[i] * sq[r][k];
            o[r] = Add(o[r], term);
        }
    if (t.dy)
        for (int r = 0; r < N; ++r) {
            // Cosine and sine parts, and their squares in the quadratic form, are summed in double
            // and added with a single rounding. Two separate additions could differ in the last
            // digit.
            double term = t.c * sl[r][k] + t.s * sl[r][k + 1];
            if constexpr (Quadratic) term += t.c * t.c * sq[r][k] + t.s * t.s * sq[r][k + 1];
            o[r] = Add(o[r], term);
        }
    for (int j = 0; j < nF; ++j) {
        // Widening the channel value once keeps both the linear and the square product in double.
        const double v = channels[j];
        for (int r = 0; r < N; ++r) {
            double term = tbl[r][j] * v;
            if constexpr (Quadratic) term += tbq[r][j] * v * v;
            o[r] = Add(o[r], term);
        }
    }
    for (int r = 0; r < N; ++r) out[r] = o[r];
}

// A table of 47 rows runs as 11 blocks of 4 and then 3 single rows. The result does not depend on
// this number, since no row uses another row's sum.
constexpr int kBlock = 4;

// `count` rows of a table into out[0 .. count-1], kBlock at a time.
template <bool Quadratic, int W, class Terms>
void Rows(int count, const float* offset, const float (*sl)[rs::SensorTerms],
          const float (*sq)[rs::SensorTerms], const Terms& t, const float (*tbl)[W], const float (*tbq)[W],
          int nF, const float* channels, float* out) {
    // The pointers are moved on by r, so Row_Block itself counts its rows from 0.
    int r = 0;
    for (; r + kBlock <= count; r += kBlock)
        Row_Block<Quadratic, kBlock>(offset + r, sl + r, sq + r, t, tbl + r, tbq + r, nF, channels, out + r);
    for (; r < count; ++r)
        Row_Block<Quadratic, 1>(offset + r, sl + r, sq + r, t, tbl + r, tbq + r, nF, channels, out + r);
}

// Levels l .. l+N-1 of a several-angle profile: channel f at angle a is channels[f * n + a].
template <bool Quadratic, int N, class Scan>
void Scan_Block(float* out, const Scan& lin, const Scan& quad, int level, int nF, int n,
                const float* channels) {
    float o[N];
    // Continues from the values already in out instead of an offset, so the rounding chain of each
    // level runs on unbroken from its sensor terms.
    for (int r = 0; r < N; ++r) o[r] = out[r];
    for (int f = 0; f < nF; ++f)
        for (int a = 0; a < n; ++a) {
            const double v = channels[f * n + a];
            for (int r = 0; r < N; ++r) {
                // The scan tables are indexed by frequency, level and angle, while the channels
                // run over the angles within each frequency. With 6 angles, frequency 2 at angle 1
                // is channel 13.
                double term = lin[f][level + r][a] * v;
                if constexpr (Quadratic) term += quad[f][level + r][a] * v * v;
                o[r] = Add(o[r], term);
            }
        }
    for (int r = 0; r < N; ++r) out[r] = o[r];
}

// Adds the scan terms of levels 0 .. count-1 to out, which holds their offsets and sensor terms.
template <bool Quadratic, class Scan>
void Scan_Levels(int count, float* out, const Scan& lin, const Scan& quad, int nF, int n,
                 const float* channels) {
    int l = 0;
    for (; l + kBlock <= count; l += kBlock)
        Scan_Block<Quadratic, kBlock>(out + l, lin, quad, l, nF, n, channels);
    for (; l < count; ++l) Scan_Block<Quadratic, 1>(out + l, lin, quad, l, nF, n, channels);
}

bool Is_Column(int slot) {
    return Group_Of(slot) == Slot_Group::Column;
}

}  // namespace

void Retrieval_Evaluator::Day_Of_Year_Terms(std::int32_t time, float* terms) {
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    Sec2001_to_DateTime(time, year, month, day, hour, minute, second);
    const bool leap = plat::IsLeapYear(year);
    const int doy = plat::DayOfYear(year, month, day);
    // The day as a fraction of a full turn, rounded to float before the cosine and sine are taken.
    // Day 73 of a 365-day year is a fifth of a turn: phase 1.2566, cosine 0.309, sine 0.951.
    const float phase =
        static_cast<float>(doy * static_cast<double>(6.2831855f) * (leap ? 1.0 / 366.0 : 1.0 / 365.0));
    terms[0] = static_cast<float>(std::cos(static_cast<double>(phase)));
    terms[1] = static_cast<float>(std::sin(static_cast<double>(phase)));
}

// Without a memo the pair is worked out on every call. With one, repeated samples of the same day
// skip the calendar conversion; the caller owns the memo and keeps it between calls.
void Retrieval_Evaluator::Season_Terms(std::int32_t time, float* terms, Season_Memo* memo) {
    if (!memo) return Day_Of_Year_Terms(time, terms);
    // The pair depends on the date alone, and the date on the day number alone.
    const std::int64_t day = time / 86400 - (time % 86400 < 0 ? 1 : 0);
    // The day number is rounded down, not toward zero. Time -1 gives 0 - 1 = -1 and -86400 gives
    // -1 as well, so the last day before the epoch is not mistaken for day 0 and served the wrong
    // pair.
    if (memo->Day != day) {
        Day_Of_Year_Terms(time, memo->Terms);
        memo->Day = day;
    }
    terms[0] = memo->Terms[0];
    terms[1] = memo->Terms[1];
}

Retrieval_Evaluator::Terms Retrieval_Evaluator::Sensor_Terms(const Retrieval_Set& s, int slot) const {
    return Sensor_Terms_Of(s, slot, *this, Infrared_Channel_2(), Sample_Time());
}

// Collects the values that a slot's switches ask for. The order of the additions fixes the
// coefficient column of each term and is the same as in NN_Input_Vector_Of.
Retrieval_Evaluator::Terms Retrieval_Evaluator::Sensor_Terms_Of(const Retrieval_Set& s, int slot,
                                                                const Retrieval_Inputs& in, float irt2,
                                                                std::int32_t time, Season_Memo* memo) {
    Terms t;
    auto add = [&t](double x, double x2) {
        t.x[t.n] = x;
        t.x2[t.n] = x2;
        ++t.n;
    };
    if (s.UseTS[slot]) add(in.SensorT, static_cast<double>(in.SensorT) * in.SensorT);
    if (s.UseHS[slot]) add(in.SensorRH, static_cast<double>(in.SensorRH) * in.SensorRH);
    // A pressure of 1000 enters as 100000 and its square as 1e10: the factor 10000 is the square
    // of 100, which keeps the two terms on one scale. The cast makes the square a double product.
    if (s.UsePS[slot]) add(in.SensorP * 100.0, static_cast<double>(in.SensorP) * in.SensorP * 10000.0);
    if (s.UseI1[slot]) {
        const double k = in.SensorIRT1 + kKelvin;
        add(k, k * k);
    }
    if (s.UseI2[slot]) {
        const double k = irt2 + kKelvin;
        add(k, k * k);
    }
    // The pair stays outside the list and its count n, because Row_Block adds it as one term with
    // two coefficients.
    if (s.UseDY[slot]) {
        float terms[2];
        Season_Terms(time, terms, memo);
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

// Writes one value for a column slot and NAlt values for a profile slot, so out must have room for
// that. Whenever the slot, its counts or its form do not suit, it returns with out untouched.
void Retrieval_Evaluator::Regression(int slot, int angle_index, float* out, const float* channels,
                                     bool quadratic) const {
    const Retrieval_Set* set = Evaluated_Set();
    if (!set || slot < 0 || slot >= rs::CoefSlots) return;
    const Retrieval_Set& s = *set;
    const int nF = s.NFreq[slot], n = s.NAng[slot], nL = s.NAlt[slot];
    if (nF < 0 || nF > rs::MaxFreq || n < 0 || nL < 0) return;
    const Terms t = Sensor_Terms(s, slot);
    // count rows of the slot's tables from `first` on; nF channels (0: offsets and sensors only).
    auto rows = [&](int first, int count, int channelsUsed, float* o) {
        const auto* off = s.Offset[slot] + first;
        const auto* sl = s.SensLin[slot] + first;
        const auto* sq = s.SensQuad[slot] + first;
        const auto* tbl = s.TBLin[slot] + first;
        const auto* tbq = s.TBQuad[slot] + first;
        // The choice between the two forms is made once here, outside the loops. In the linear
        // form the square tables are addressed but not read.
        quadratic ? Rows<true>(count, off, sl, sq, t, tbl, tbq, channelsUsed, channels, o)
                  : Rows<false>(count, off, sl, sq, t, tbl, tbq, channelsUsed, channels, o);
    };
    if (Is_Column(slot)) {
        if (angle_index < 0 || angle_index >= rs::Rows) return;
        // A column slot keeps a row per angle, so the angle index picks the row and the result
        // goes to out[0].
        rows(angle_index, 1, nF, out);
        return;
    }
    if (nL > rs::Rows) return;
    // HPT and RHP come in both forms, and their number of angles decides which. TPT is evaluated
    // here with at most one angle, TPB just below with two or more.
    if (n <= 1 && (slot == PS_HPT || slot == PS_TPT || slot == PS_RHP)) {
        rows(0, nL, nF, out);
        return;
    }
    if (n < 2 || n > rs::ScanAngles || !(slot == PS_HPT || slot == PS_TPB || slot == PS_RHP)) return;
    const auto& lin = slot == PS_TPB ? s.ScanLinTPB : slot == PS_RHP ? s.ScanLinRHP : s.ScanLinHPT;
    const auto& quad = slot == PS_TPB ? s.ScanQuadTPB : slot == PS_RHP ? s.ScanQuadRHP : s.ScanQuadHPT;
    // Passing 0 channels lays down the offsets and sensor terms first. Scan_Levels adds to them,
    // so the two calls cannot change places.
    rows(0, nL, 0, out);
    quadratic ? Scan_Levels<true>(nL, out, lin, quad, nF, n, channels)
              : Scan_Levels<false>(nL, out, lin, quad, nF, n, channels);
}

// ---- Product application

float Retrieval_Evaluator::Elevation_Of(float angleValue) {
    // Truncated in floating point: an angle value read from a damaged file may lie beyond any
    // integer, and a non-number stays one.
    const double t = std::trunc(angleValue * 0.01);
    // Removes the whole hundreds and leaves the remainder with its sign. For 12345, t is 123 and h
    // is 12.3, so about 45 is left; for -12345 about -45.
    const float h = static_cast<float>(std::fabs(t * 0.1));
    return angleValue >= 0 ? angleValue - h * 1000.0f : angleValue + h * 1000.0f;
}

float Retrieval_Evaluator::Air_Mass(float elevation) const {
    // Written as a negated comparison so that a value that is not a number also gets 35, as do
    // zero and negative elevations.
    if (!(elevation > 0)) return 35.0f;
    // The two conversions to radians round at different places and can differ in the last digits,
    // so each variant keeps its own. An elevation of 90 degrees gives an air mass of 1, and 30
    // degrees gives about 2.
    const double radians = variant_.ThreadCopy ? static_cast<double>(elevation * DegToRad)
                                               : static_cast<double>(elevation * 3.1415927f) * (1.0 / 180.0);
    return static_cast<float>(1.0 / std::sin(radians));
}

// Finds the listed angles around e. Equal indexes mean that one angle is to be used alone; false
// means that no angle can be chosen. A missing set or a list of fewer than two angles counts as
// success with index 0.
bool Retrieval_Evaluator::Choose_Angles(int slot, float e, int& lo, int& hi) const {
    lo = hi = 0;
    if (std::isnan(e)) return false;
    const Retrieval_Set* s = Evaluated_Set();
    if (!s || slot < 0 || slot >= rs::Slots) return true;
    const int n = std::min(s->NAng[slot], rs::MaxAng);
    if (n < 2) return true;
    const float* ang = s->Ang[slot];
    int best = 0;
    // The strict comparison keeps the earlier of two equally near angles.
    for (int i = 1; i < n; ++i)
        if (std::fabs(e - ang[i]) < std::fabs(e - ang[best])) best = i;
    // The list is taken to run from high to low. Elevations beyond either end use the end angle
    // without extrapolation. For angles 90, 30 and 20, an elevation of 22 is nearest to 20 and
    // lies above it, so the pair is 30 and 20.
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
    // Angles that are not numbers compare with nothing and leave the pair outside the list.
    if (lo < 0 || hi >= n) {
        lo = hi = 0;
        return false;
    }
    return true;
}

// Meant for column slots, for which Regression writes exactly the one value that v can hold.
float Retrieval_Evaluator::Evaluate_Angle(int slot, int angle_index, const float* channels) const {
    const Retrieval_Set* s = Evaluated_Set();
    if (!s || slot < 0 || slot >= rs::CoefSlots) return 0;
    // Stays 0 for an unknown type, or when the called method returns without writing.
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
            // The angle index doubles as the network block, there being one network per angle.
            Neural_Network(slot, angle_index, channels, x, h, y);
            v = y[0];
            break;
        }
        default:
            break;
    }
    return v;
}

void Retrieval_Evaluator::Path_Delays_At(float elevation, const float* channels, float* out) const {
    // If no angle can be chosen this is not a number, and so is the sum in out[2]; out[1] does not
    // depend on it.
    const float v = Column_At(PS_ATN, elevation, channels);
    out[0] = 6.5f * v;
    // Follows the surface pressure and the air mass: 1000 at 30 degrees gives 2.28 x 1000 x 2 =
    // 4560.
    out[1] = static_cast<float>(2.28 * SensorP * Air_Mass(elevation));
    out[2] = out[0] + out[1];
}

// Interpolates between the two chosen angles in air mass rather than in degrees. With angles 90
// and 30 and values 10 and 20, an elevation of 41.8 degrees has an air mass of 1.5, halfway from 1
// to 2, and yields 15.
float Retrieval_Evaluator::Column_At(int slot, float elevation, const float* channels) const {
    const Retrieval_Set* s = Evaluated_Set();
    if (!s || slot < 0 || slot >= rs::CoefSlots) return 0;
    int lo = 0, hi = 0;
    if (!Choose_Angles(slot, elevation, lo, hi)) return std::nanf("");
    const float vLo = Evaluate_Angle(slot, lo, channels);
    if (lo >= hi) return vLo;
    const float vHi = Evaluate_Angle(slot, hi, channels);
    const double mLo = Air_Mass(s->Ang[slot][lo]), mHi = Air_Mass(s->Ang[slot][hi]);
    // Prevents a division by zero, for instance when both listed angles are not above 0 and so
    // share the air mass 35.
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
            // Zeroed so that a network that does not fit yields a profile of zeros.
            float x[NNX], h[NNH], y[NNY] = {};
            Neural_Network(slot, 0, channels, x, h, y);
            std::copy(y, y + std::min(nL, rs::NNOutputsMax), out);
            break;
        }
        default:
            // An unknown type leaves out as the caller had it, without the clipping below.
            return;
    }
    // Negative levels are raised to 0 only if the caller asks for it and the variant is the thread
    // copy.
    if (scanVariant && variant_.ThreadCopy)
        for (int l = 0; l < nL; ++l)
            if (out[l] < 0) out[l] = 0;
}

void Retrieval_Evaluator::Apply_SPC_Retrieval_Angle(float* out, const float* channels, int a) const {
    const Retrieval_Set* set = Evaluated_Set();
    if (!set) return;
    const Retrieval_Set& s = *set;
    // q is the slot's place among the angle-block tables, p - PS_SPC, as in the cache image.
    const int p = PS_SPC, q = 0;
    const int L = std::clamp(s.NAlt[p], 0, rs::AngLevels), nF = std::clamp(s.NFreq[p], 0, rs::AngFreq);
    // The angle picks a whole table of levels here, or a network block, so it is bounded by the
    // number of blocks.
    if (a < 0 || a >= rs::AngBlocks) return;
    if (s.RetType[p] == 2) {
        float x[NNX], h[NNH], y[NNY] = {};
        Neural_Network(p, a, channels, x, h, y);
        std::copy(y, y + std::min(L, rs::NNOutputsMax), out);
        return;
    }
    if (s.RetType[p] != 0 && s.RetType[p] != 1) return;
    const Terms t = Sensor_Terms(s, p);
    if (s.RetType[p] == 1)
        Rows<true>(L, s.AngOffset[q][a], s.AngSensLin[q][a], s.AngSensQuad[q][a], t, s.AngTBLin[q][a],
                   s.AngTBQuad[q][a], nF, channels, out);
    else
        Rows<false>(L, s.AngOffset[q][a], s.AngSensLin[q][a], s.AngSensQuad[q][a], t, s.AngTBLin[q][a],
                    s.AngTBQuad[q][a], nF, channels, out);
}

// Evaluates all levels at one or two listed angles and interpolates each level in air mass, as
// Column_At does for a single value.
void Retrieval_Evaluator::Apply_SPC_Retrieval(float* out, const float* channels) const {
    const Retrieval_Set* s = Evaluated_Set();
    if (!s) return;
    const int L = std::clamp(s->NAlt[PS_SPC], 0, rs::AngLevels);
    int lo = 0, hi = 0;
    if (!Choose_Angles(PS_SPC, SampleElevation, lo, hi)) {
        // An elevation that is not a number marks every level in use, so that no earlier content
        // of out passes for a result.
        std::fill(out, out + L, std::nanf(""));
        return;
    }
    // Zeroed because Apply_SPC_Retrieval_Angle may return without writing, for example for an
    // unknown type.
    float a[rs::AngLevels + 1] = {}, b[rs::AngLevels + 1] = {};
    Apply_SPC_Retrieval_Angle(a, channels, lo);
    const double mLo = Air_Mass(s->Ang[PS_SPC][lo]), mHi = Air_Mass(s->Ang[PS_SPC][hi]);
    if (lo >= hi || mLo == mHi) {
        std::copy(a, a + L, out);
        return;
    }
    Apply_SPC_Retrieval_Angle(b, channels, hi);
    const double m = Air_Mass(SampleElevation);
    // The weight is the same for all levels. With air masses 1 and 2 and a sample at 1.25, levels
    // of 40 and 60 give 45.
    for (int l = 0; l < L; ++l)
        out[l] = static_cast<float>(a[l] + (m - mLo) * (static_cast<double>(b[l]) - a[l]) / (mHi - mLo));
}
