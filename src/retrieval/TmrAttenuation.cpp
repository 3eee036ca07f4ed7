// The mean radiating temperature (Tmr) of the atmosphere, a small regression on the surface
// sensors tabulated per frequency and elevation angle, and the attenuation of a channel derived
// from its brightness temperature with it.
#include <algorithm>
#include <cmath>

#include "retrieval/RetrievalEvaluation.h"

namespace {

// Coefficients for one frequency in GHz: the offset, then the linear factors for surface
// temperature, humidity and pressure.
struct Default_Tmr_Entry {
    float Freq, Offset, T, RH, P;
};

// The rows must stay in ascending frequency, as the search in Interpolate_Tmr walks them upwards.
// With SensorT at 290 the 10.7 GHz row gives 66.65 + 0.688833 * 290, about 266.4 K.
constexpr Default_Tmr_Entry kDefaultTmr[] = {
    {10.7f, 66.65495f, 0.688833f, 0.0f, 0.0f},           {22.23f, -118.34f, 1.1642f, 0.17237f, 0.00040452f},
    {22.98f, -129.7f, 1.0799f, 0.13585f, 0.00082653f},   {23.8f, -137.26f, 1.1091f, 0.13893f, 0.00082115f},
    {25.44f, -147.2f, 1.1607f, 0.14763f, 0.00076374f},   {26.24f, -149.32f, 1.1773f, 0.15106f, 0.00073098f},
    {27.84f, -150.92f, 1.1971f, 0.15545f, 0.00067926f},  {30.0f, -150.01f, 1.2066f, 0.15793f, 0.00063262f},
    {36.5f, -143.14f, 1.2007f, 0.15775f, 0.00056575f},   {90.0f, -152.2f, 1.1707f, 0.15129f, 0.0008005f},
    {157.07f, -144.06f, 1.1259f, 0.13288f, 0.00089556f},
};

// The Planck-equivalent brightness of temperature t at x = 0.048 K/GHz times the frequency; the
// exponent argument is a float capped at 45.
float Planck(float x, float argument) {
    // The cap keeps the exponential finite, so the result stays a tiny positive number. A NaN
    // argument fails the comparison, passes through and is caught by the callers' isfinite tests.
    const float capped = argument > 45.0f ? 45.0f : argument;
    return static_cast<float>(x / (std::exp(static_cast<double>(capped)) - 1.0));
}

}  // namespace

void Retrieval_Evaluator::Set_Default_Tmr() {
    Retrieval_Set* s = Evaluated_Set();
    if (!s) return;
    s->TmrNFreq = static_cast<std::int32_t>(std::size(kDefaultTmr));
    // With a single angle row Interpolate_Tmr never reads TmrAng, which is why the angles are not
    // filled here. Type 0 likewise keeps Tmr_At away from the quadratic coefficients.
    s->TmrNAng = 1;
    s->TmrRetType = 0;
    for (std::size_t k = 0; k < std::size(kDefaultTmr); ++k) {
        const Default_Tmr_Entry& e = kDefaultTmr[k];
        s->TmrFreq[k] = e.Freq;
        s->TmrOffset[k] = e.Offset;
        s->TmrLin[0][k] = e.T;
        s->TmrLin[1][k] = e.RH;
        s->TmrLin[2][k] = e.P;
    }
}

// k is the flat pair index, angle row times TmrNFreq plus frequency. An index outside the table
// gives NAN, which Attenuation turns into its error result.
float Retrieval_Evaluator::Tmr_At(const Retrieval_Set& s, int k) const {
    if (k < 0 || k >= rs::TmrPairs) return NAN;
    float t = static_cast<float>(static_cast<double>(s.TmrLin[0][k]) * SensorT + s.TmrOffset[k] +
                                 static_cast<double>(s.TmrLin[1][k]) * SensorRH +
                                 static_cast<double>(s.TmrLin[2][k]) * SensorP * 100.0);
    // The quadratic coefficients count for type 1 only. The pressure factor 10000 is the square of
    // the 100 in the linear term, so both terms use the same pressure unit.
    if (s.TmrRetType == 1) {
        t = static_cast<float>(t + static_cast<double>(s.TmrQuad[0][k]) * SensorT * SensorT);
        t = static_cast<float>(t + static_cast<double>(s.TmrQuad[1][k]) * SensorRH * SensorRH);
        t = static_cast<float>(t + static_cast<double>(s.TmrQuad[2][k]) * SensorP * SensorP * 10000.0);
    }
    return t;
}

float Retrieval_Evaluator::Tmr_Regression(int k) const {
    const Retrieval_Set* s = Evaluated_Set();
    return s ? Tmr_At(*s, k) : NAN;
}

float Retrieval_Evaluator::Interpolate_Tmr(float frequency) const {
    const Retrieval_Set* set = Evaluated_Set();
    if (!set) return NAN;
    const Retrieval_Set& s = *set;
    const int N = s.TmrNFreq, M = s.TmrNAng;
    // A table the loaders would not have taken gives no temperature, which the attenuation
    // reports as a floating-point failure.
    if (N < 1 || N > rs::TmrMaxFreq || M < 1 || M > rs::TmrMaxAng || N * M > rs::TmrPairs) return NAN;
    const float* F = s.TmrFreq;
    // A frequency outside the list takes the value at the nearest end instead of being
    // extrapolated: 5 GHz is treated as 10.7 GHz with the default table.
    const float phi = std::clamp(frequency, std::min(F[0], F[N - 1]), std::max(F[0], F[N - 1]));
    // Finds the lower neighbour in an ascending list. For 23 GHz in the default table the loop
    // stops at 23.8 (index 3) and the step back gives lo = 2, hi = 3. At the first frequency i
    // stays 0.
    int i = 0;
    while (i < N - 1 && phi > F[i]) ++i;
    if (i > 0) --i;
    const int lo = i, hi = N > 1 ? i + 1 : i;
    // Tmr at the frequency on angle row a, linear between the two neighbouring frequencies.
    auto row = [&](int a) {
        const float tLo = Tmr_At(s, a * N + lo), tHi = Tmr_At(s, a * N + hi);
        // A single frequency, or two equal neighbours, would divide by zero below.
        if (hi == lo || F[hi] == F[lo]) return tLo;
        return static_cast<float>((static_cast<double>(tHi) - tLo) * (phi - F[lo]) / (F[hi] - F[lo]) + tLo);
    };
    float tmr = 0;
    if (M == 1) {
        tmr = row(0);
    } else {
        const float* A = s.TmrAng;
        const float e = variant_.TmrFromPackage ? PackageElevation : SampleElevation;
        // The angle list is expected in descending order, so A[0] is the upper limit and A[M - 1]
        // the lower one.
        float ep = e;
        if (e < A[M - 1]) ep = A[M - 1];
        if (e > A[0]) ep = A[0];
        // Walks up from the smallest angle to the bracketing pair. For angles 90, 30, 10 and ep =
        // 45 it ends with a1 = 1 (30) and a0 = 0 (90), and the result lies a quarter of the way
        // from t1 to t0. As M is at least 2 here, a0 cannot become negative.
        int j = M - 1;
        while (ep > A[j] && j > 0) --j;
        if (j < M - 1) ++j;
        const int a1 = j, a0 = j - 1;
        const float t1 = row(a1), t0 = row(a0);
        tmr = A[a0] == A[a1] ? t1
                             : static_cast<float>(t1 + (static_cast<double>(ep) - A[a1]) *
                                                           (static_cast<double>(t0) - t1) /
                                                           (static_cast<double>(A[a0]) - A[a1]));
    }
    // A NAN fails this comparison and is returned as it is, so the floor cannot hide a failure.
    if (variant_.TmrFloor > 0 && tmr < variant_.TmrFloor) tmr = variant_.TmrFloor;
    return tmr;
}

Attenuation_Result Retrieval_Evaluator::Attenuation(int n, const float* frequencies, const float* tb,
                                                    float* out) const {
    // When switched off this still reports Done but leaves out untouched, so the caller's values
    // stand.
    if (!TmrAttenuationOn) return Attenuation_Result::Done;
    for (int i = 0; i < n; ++i) {
        const float x = static_cast<float>(0.048 * frequencies[i]);
        // On an error return the channels before i have already been written to out.
        if (!std::isfinite(x)) return Attenuation_Result::Floating_Point_Error;
        if (x <= 0) {
            out[i] = 0;
            continue;
        }
        // The cosmic background of 2.7 K, the brightness seen when the atmosphere adds nothing.
        const float jBackground = Planck(x, static_cast<float>(x * (1.0 / 2.7)));
        const float tmr = Interpolate_Tmr(frequencies[i]);
        const float jMean = Planck(x, x / tmr);
        if (!std::isfinite(jBackground) || !std::isfinite(tmr) || !std::isfinite(jMean))
            return Attenuation_Result::Floating_Point_Error;
        // Only a channel colder than the mean atmosphere has a solution. For a positive tb,
        // jSample lies below tb and so below jMean, which keeps the denominator positive. Other
        // channels get the fixed 100 dB.
        if (jMean > tb[i] && tb[i] > variant_.TBLimit) {
            const float jSample = Planck(x, x / tb[i]);
            const float r = static_cast<float>((static_cast<double>(jMean) - jBackground) /
                                               (static_cast<double>(jMean) - jSample));
            if (!std::isfinite(jSample) || !std::isfinite(r)) return Attenuation_Result::Floating_Point_Error;
            // With jMean 270, jBackground 2 and jSample 136, r is 268 / 134 = 2, about 3 dB. A
            // sample no brighter than the background gives r <= 1 and is held at 0 instead of a
            // negative attenuation.
            out[i] = r > 1 ? static_cast<float>(10.0 * std::log10(static_cast<double>(r))) : 0.0f;
        } else {
            out[i] = 100.0f;
        }
    }
    return Attenuation_Result::Done;
}
