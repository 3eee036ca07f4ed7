// Many samples at once. The samples of a stored file are independent, so eight of them are taken
// side by side as the lanes of vectors: every level (or network node) is formed for all eight
// with the one-sample arithmetic: each term in double precision, the sum rounded to a 32-bit
// float after every addition, in the same order, never fused (this file is compiled without
// floating-point contraction). Several levels are kept in flight so that their chains of
// additions overlap. The coefficient tables are read level by level, as they are stored.
//
// The same kernels are compiled for the baseline instruction set and, chosen at run time, for
// AVX2 and AVX-512; a lane's result does not depend on the width it ran at.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <vector>

#include "retrieval/EvaluatorTerms.h"

// Vector types are kept inside always-inlined kernels; their by-value passing between those
// helpers never crosses a call boundary.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

constexpr int Lanes = 8;
#define KERNEL inline __attribute__((always_inline))

// W lanes of a vector register: the eight lanes of a tile are 8 / W such vectors (one at AVX-512,
// two at AVX2; the baseline build splits the eight-lane vectors itself).
template <int W>
struct Vec;

// The vector types of one width, with unaligned views that may alias the lane rows they are read
// from and written to. The operations below are the same at every width.
template <>
struct Vec<4> {
    typedef double D __attribute__((vector_size(32)));
    typedef float F __attribute__((vector_size(16)));
    typedef unsigned long long U __attribute__((vector_size(32)));
    typedef double D_View __attribute__((vector_size(32), aligned(8), may_alias));
    typedef float F_View __attribute__((vector_size(16), aligned(4), may_alias));
};
template <>
struct Vec<8> {
    typedef double D __attribute__((vector_size(64)));
    typedef float F __attribute__((vector_size(32)));
    typedef unsigned long long U __attribute__((vector_size(64)));
    typedef double D_View __attribute__((vector_size(64), aligned(8), may_alias));
    typedef float F_View __attribute__((vector_size(32), aligned(4), may_alias));
};

template <int W>
KERNEL typename Vec<W>::D Load(const double* p) {
    return *reinterpret_cast<const typename Vec<W>::D_View*>(p);
}
template <int W>
KERNEL void Store(float* p, typename Vec<W>::F v) {
    *reinterpret_cast<typename Vec<W>::F_View*>(p) = v;
}
template <int W>
KERNEL typename Vec<W>::D Widen(typename Vec<W>::F f) {
    return __builtin_convertvector(f, typename Vec<W>::D);
}
template <int W>
KERNEL typename Vec<W>::F Narrow(typename Vec<W>::D d) {
    return __builtin_convertvector(d, typename Vec<W>::F);
}
template <int W>
KERNEL typename Vec<W>::F Broadcast(float f) {
    typename Vec<W>::F v = {};
    return v + f;
}

// One tile of eight samples' regression inputs, lane-major.
struct Tile_In {
    int n = 0;  // sensor terms
    bool dy = false;
    int nF = 0;  // channels
    double x[5][Lanes]{}, x2[5][Lanes]{};
    double c[Lanes]{}, s[Lanes]{}, cc[Lanes]{}, ss[Lanes]{};
    double v[rs::MaxFreq][Lanes]{};
};

// Rows of one coefficient table: offset, sensor rows and channel rows, each level after the other.
struct Table_View {
    const float* Offset;
    const float (*SL)[rs::SensorTerms];
    const float (*SQ)[rs::SensorTerms];
    const float* TL;
    const float* TQ;
    int TStride;
    int Rows;
};

template <bool Quadratic, int N, int W>
KERNEL void Rows_In_Flight(const Table_View& t, const Tile_In& in, int r0, float (*out)[Lanes]) {
    using V = Vec<W>;
    constexpr int H = Lanes / W;
    typename V::F o[N][H];
    for (int q = 0; q < N; ++q)
        for (int h = 0; h < H; ++h) o[q][h] = Broadcast<W>(t.Offset[r0 + q]);
    int k = 0;
    for (int i = 0; i < in.n; ++i, ++k)
        for (int h = 0; h < H; ++h) {
            const typename V::D x = Load<W>(in.x[i] + h * W), x2 = Load<W>(in.x2[i] + h * W);
            for (int q = 0; q < N; ++q) {
                typename V::D term = x * static_cast<double>(t.SL[r0 + q][k]);
                if constexpr (Quadratic) term += x2 * static_cast<double>(t.SQ[r0 + q][k]);
                o[q][h] = Narrow<W>(Widen<W>(o[q][h]) + term);
            }
        }
    if (in.dy)
        for (int h = 0; h < H; ++h) {
            const typename V::D c = Load<W>(in.c + h * W), s = Load<W>(in.s + h * W),
                                cc = Load<W>(in.cc + h * W), ss = Load<W>(in.ss + h * W);
            for (int q = 0; q < N; ++q) {
                typename V::D term =
                    c * static_cast<double>(t.SL[r0 + q][k]) + s * static_cast<double>(t.SL[r0 + q][k + 1]);
                if constexpr (Quadratic)
                    term += cc * static_cast<double>(t.SQ[r0 + q][k]) +
                            ss * static_cast<double>(t.SQ[r0 + q][k + 1]);
                o[q][h] = Narrow<W>(Widen<W>(o[q][h]) + term);
            }
        }
    for (int j = 0; j < in.nF; ++j)
        for (int h = 0; h < H; ++h) {
            const typename V::D v = Load<W>(in.v[j] + h * W);
            for (int q = 0; q < N; ++q) {
                const std::size_t at =
                    static_cast<std::size_t>(r0 + q) * static_cast<std::size_t>(t.TStride) +
                    static_cast<std::size_t>(j);
                typename V::D term = static_cast<double>(t.TL[at]) * v;
                if constexpr (Quadratic) term += static_cast<double>(t.TQ[at]) * v * v;
                o[q][h] = Narrow<W>(Widen<W>(o[q][h]) + term);
            }
        }
    for (int q = 0; q < N; ++q)
        for (int h = 0; h < H; ++h) Store<W>(out[r0 + q] + h * W, o[q][h]);
}

template <bool Quadratic, int W>
KERNEL void Regression_Tile(const Table_View& t, const Tile_In& in, float (*out)[Lanes]) {
    int r = 0;
    for (; r + 4 <= t.Rows; r += 4) Rows_In_Flight<Quadratic, 4, W>(t, in, r, out);
    for (; r < t.Rows; ++r) Rows_In_Flight<Quadratic, 1, W>(t, in, r, out);
}

// Network nodes: node q's sum over terms j of v[j] x w[j * JStride + q * QStride], from zero.
struct Weights_View {
    const float* W;
    int JStride, QStride;
    int Terms, Nodes;
};

template <int N, int W>
KERNEL void Nodes_In_Flight(const Weights_View& w, const double (*v)[Lanes], int q0, float (*out)[Lanes]) {
    using V = Vec<W>;
    constexpr int H = Lanes / W;
    typename V::F o[N][H];
    for (int q = 0; q < N; ++q)
        for (int h = 0; h < H; ++h) o[q][h] = typename V::F{};
    for (int j = 0; j < w.Terms; ++j)
        for (int h = 0; h < H; ++h) {
            const typename V::D x = Load<W>(v[j] + h * W);
            for (int q = 0; q < N; ++q) {
                const float c = w.W[static_cast<std::ptrdiff_t>(j) * w.JStride +
                                    static_cast<std::ptrdiff_t>(q0 + q) * w.QStride];
                o[q][h] = Narrow<W>(Widen<W>(o[q][h]) + x * static_cast<double>(c));
            }
        }
    for (int q = 0; q < N; ++q)
        for (int h = 0; h < H; ++h) Store<W>(out[q0 + q] + h * W, o[q][h]);
}

template <int W>
KERNEL void Weighted_Tile(const Weights_View& w, const double (*v)[Lanes], float (*out)[Lanes]) {
    int q = 0;
    for (; q + 4 <= w.Nodes; q += 4) Nodes_In_Flight<4, W>(w, v, q, out);
    for (; q < w.Nodes; ++q) Nodes_In_Flight<1, W>(w, v, q, out);
}

// The hyperbolic tangent of a network layer, float(tanh(slope x v)) for every value, equal bit
// for bit to the one-sample road's std::tanh: a candidate is formed in lanes (a series near zero,
// 1 - 2 / (exp(2|x|) + 1) beyond, both within 2^-36 of the true value) and kept only where every
// value within 2^-32 of it rounds to the same float, so that the library's result, within one
// double's unit of the true value, rounds to it too. The rest (about one value in a hundred, and
// values near zero or not a number) take std::tanh itself. From |x| = 10 on, both are 1.
constexpr double Tanh_Margin = 0x1p-32;

template <int W>
KERNEL typename Vec<W>::D Tanh_Candidate(typename Vec<W>::D x) {
    using D = typename Vec<W>::D;
    using U = typename Vec<W>::U;
    const D a = x < 0 ? -x : x;
    // Near zero: x (1 + z (c3 + z (c5 + z (c7 + z c9)))), z = x^2, for |x| < 1/8.
    const D z = x * x;
    const D series =
        x + x * (z * (-1.0 / 3.0 + z * (2.0 / 15.0 + z * (-17.0 / 315.0 + z * (62.0 / 2835.0)))));
    // exp(2|x|) for 1/8 <= |x| < 10: 2^k exp(r), |r| <= ln 2 / 2, exp(r) by its Taylor series.
    constexpr double Shifter = 0x1.8p52, InvLn2 = 1.4426950408889634074, Ln2Hi = 6.93147180369123816490e-01,
                     Ln2Lo = 1.90821492927058770002e-10;
    D twice = a + a;
    twice = twice < 20.0 ? twice : D{} + 20.0;
    const D shifted = twice * InvLn2 + Shifter;
    const D k = shifted - Shifter;
    const D r = (twice - k * Ln2Hi) - k * Ln2Lo;
    D p = D{} + 1.0 / 39916800.0;
    for (const double c : {1.0 / 3628800.0, 1.0 / 362880.0, 1.0 / 40320.0, 1.0 / 5040.0, 1.0 / 720.0,
                           1.0 / 120.0, 1.0 / 24.0, 1.0 / 6.0, 0.5, 1.0, 1.0})
        p = p * r + c;
    // The shifted sum holds k in its low mantissa bits; 2^k is built from its exponent field.
    const U scaleBits = ((U)shifted - 0x4338000000000000ULL + 1023ULL) << 52;
    const D e = p * (D)scaleBits;
    const D far = 1.0 - 2.0 / (e + 1.0);
    const D signedFar = x < 0 ? -far : far;
    return a < 0.125 ? series : signedFar;
}

template <int W>
KERNEL void Tanh_Values(double slope, float* v, int count) {
    using V = Vec<W>;
    for (int i = 0; i + W <= count; i += W) {
        const typename V::D x = Widen<W>(*reinterpret_cast<const typename V::F_View*>(v + i)) * slope;
        const typename V::D a = x < 0 ? -x : x, t = Tanh_Candidate<W>(x);
        const typename V::D one = x < 0 ? typename V::D{} - 1.0 : typename V::D{} + 1.0;
        const auto saturated = a >= 10.0;
        // Lanes whose candidate is not sure of its float, or that are near zero or not a number.
        const auto unsure =
            (Widen<W>(Narrow<W>(t * (1.0 - Tanh_Margin))) != Widen<W>(Narrow<W>(t * (1.0 + Tanh_Margin)))) |
            !(a >= 0x1p-20);
        typename V::F out = Narrow<W>(saturated ? one : t);
        const auto library = unsure & ~saturated;
        bool any = false;
        for (int l = 0; l < W; ++l) any |= library[l] != 0;
        if (any)
            for (int l = 0; l < W; ++l)
                if (library[l]) out[l] = static_cast<float>(std::tanh(x[l]));
        Store<W>(v + i, out);
    }
}

// The kernels at each instruction set.
void Regression_Baseline(const Table_View& t, const Tile_In& in, bool q, float (*out)[Lanes]) {
    q ? Regression_Tile<true, 8>(t, in, out) : Regression_Tile<false, 8>(t, in, out);
}
__attribute__((target("avx2"))) void Regression_AVX2(const Table_View& t, const Tile_In& in, bool q,
                                                     float (*out)[Lanes]) {
    q ? Regression_Tile<true, 4>(t, in, out) : Regression_Tile<false, 4>(t, in, out);
}
__attribute__((target("avx512f"))) void Regression_AVX512(const Table_View& t, const Tile_In& in, bool q,
                                                          float (*out)[Lanes]) {
    q ? Regression_Tile<true, 8>(t, in, out) : Regression_Tile<false, 8>(t, in, out);
}
void Weighted_Baseline(const Weights_View& w, const double (*v)[Lanes], float (*out)[Lanes]) {
    Weighted_Tile<8>(w, v, out);
}
__attribute__((target("avx2"))) void Weighted_AVX2(const Weights_View& w, const double (*v)[Lanes],
                                                   float (*out)[Lanes]) {
    Weighted_Tile<4>(w, v, out);
}
__attribute__((target("avx512f"))) void Weighted_AVX512(const Weights_View& w, const double (*v)[Lanes],
                                                        float (*out)[Lanes]) {
    Weighted_Tile<8>(w, v, out);
}

void Tanh_Baseline(double slope, float* v, int count) {
    Tanh_Values<8>(slope, v, count);
}
__attribute__((target("avx2"))) void Tanh_AVX2(double slope, float* v, int count) {
    Tanh_Values<4>(slope, v, count);
}
__attribute__((target("avx512f"))) void Tanh_AVX512(double slope, float* v, int count) {
    Tanh_Values<8>(slope, v, count);
}

// The hyperbolic tangent of count values (a whole number of tiles' lanes).
void Run_Tanh(Batch_ISA isa, double slope, float* v, int count) {
    switch (isa) {
        case Batch_ISA::AVX512:
            return Tanh_AVX512(slope, v, count);
        case Batch_ISA::AVX2:
            return Tanh_AVX2(slope, v, count);
        default:
            return Tanh_Baseline(slope, v, count);
    }
}

void Run_Regression(Batch_ISA isa, const Table_View& t, const Tile_In& in, bool q, float (*out)[Lanes]) {
    switch (isa) {
        case Batch_ISA::AVX512:
            return Regression_AVX512(t, in, q, out);
        case Batch_ISA::AVX2:
            return Regression_AVX2(t, in, q, out);
        default:
            return Regression_Baseline(t, in, q, out);
    }
}

void Run_Weighted(Batch_ISA isa, const Weights_View& w, const double (*v)[Lanes], float (*out)[Lanes]) {
    switch (isa) {
        case Batch_ISA::AVX512:
            return Weighted_AVX512(w, v, out);
        case Batch_ISA::AVX2:
            return Weighted_AVX2(w, v, out);
        default:
            return Weighted_Baseline(w, v, out);
    }
}

std::atomic<int> Widest_Allowed{static_cast<int>(Batch_ISA::AVX512)};

// The lanes of one tile: sample indices, the last repeated to fill a short tile.
struct Tile {
    int Index[Lanes];
    int Used = 0;
};

template <class Each>
void For_Tiles(const std::vector<int>& samples, Each each) {
    for (std::size_t at = 0; at < samples.size(); at += Lanes) {
        Tile t;
        t.Used = static_cast<int>(std::min<std::size_t>(Lanes, samples.size() - at));
        for (int l = 0; l < Lanes; ++l)
            t.Index[l] = samples[at + static_cast<std::size_t>(std::min(l, t.Used - 1))];
        each(t);
    }
}

std::vector<int> All_Samples(int count) {
    std::vector<int> v(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) v[static_cast<std::size_t>(i)] = i;
    return v;
}

const float* Channels_Of(const Sample_Batch& b, int i) {
    return b.Channels + static_cast<std::ptrdiff_t>(i) * b.Stride;
}
float* Out_Of(const Sample_Batch& b, int i) {
    return b.Out + static_cast<std::ptrdiff_t>(i) * b.OutStride;
}

}  // namespace

bool Retrieval_Evaluator::ISA_Available(Batch_ISA isa) {
    __builtin_cpu_init();
    switch (isa) {
        case Batch_ISA::AVX512:
            return __builtin_cpu_supports("avx512f");
        case Batch_ISA::AVX2:
            return __builtin_cpu_supports("avx2");
        default:
            return true;
    }
}

Batch_ISA Retrieval_Evaluator::Best_ISA() {
    for (int i = Widest_Allowed.load(); i > 0; --i)
        if (ISA_Available(static_cast<Batch_ISA>(i))) return static_cast<Batch_ISA>(i);
    return Batch_ISA::Baseline;
}

void Retrieval_Evaluator::Limit_Batch_ISA(Batch_ISA widest) {
    Widest_Allowed = static_cast<int>(widest);
}

// Rows first .. first + count - 1 of the slot's tables (a column's angle row, or a zenith
// profile's levels) for the listed samples, into out(i)[0 .. count-1].
void Retrieval_Evaluator::Regression_Batch(int slot, int first, int count, const Sample_Batch& b,
                                           const std::vector<int>& samples, bool quadratic, Batch_ISA isa,
                                           float* const* out) const {
    const Retrieval_Set& s = *Evaluated_Set();
    const Table_View t{s.Offset[slot] + first,
                       s.SensLin[slot] + first,
                       s.SensQuad[slot] + first,
                       &s.TBLin[slot][first][0],
                       &s.TBQuad[slot][first][0],
                       rs::TBCoefs,
                       count};
    const int nF = s.NFreq[slot];
    Tile_In in;
    float tileOut[rs::Rows][Lanes];
    For_Tiles(samples, [&](const Tile& tile) {
        for (int l = 0; l < Lanes; ++l) {
            const int i = tile.Index[l];
            const Retrieval_Inputs& si = b.Inputs[i];
            const Terms terms = Sensor_Terms_Of(s, slot, si, si.SensorIRT2, si.SensorTime);
            in.n = terms.n;
            in.dy = terms.dy;
            for (int k = 0; k < terms.n; ++k) {
                in.x[k][l] = terms.x[k];
                in.x2[k][l] = terms.x2[k];
            }
            in.c[l] = terms.c;
            in.s[l] = terms.s;
            in.cc[l] = terms.c * terms.c;
            in.ss[l] = terms.s * terms.s;
            const float* ch = Channels_Of(b, i);
            for (int j = 0; j < nF; ++j) in.v[j][l] = ch[j];
        }
        in.nF = nF;
        Run_Regression(isa, t, in, quadratic, tileOut);
        for (int l = 0; l < tile.Used; ++l) {
            float* o = out[tile.Index[l]];
            for (int r = 0; r < count; ++r) o[r] = tileOut[r][l];
        }
    });
}

// The network of one block for the listed samples: y(i)[0 .. NNY-1], zero where the network
// gives nothing.
void Retrieval_Evaluator::Network_Batch(int slot, int block, const Sample_Batch& b,
                                        const std::vector<int>& samples, Batch_ISA isa,
                                        float* const* out) const {
    const Retrieval_Set& s = *Evaluated_Set();
    for (int i : samples) std::fill(out[i], out[i] + NNY, 0.0f);
    if (!(slot >= 0 && slot < rs::CoefSlots && block >= 0 && block < rs::NNBlocks && s.NNInputs[slot] >= 0 &&
          s.NNInputs[slot] <= rs::NNInputsMax && s.NNHidden[slot] >= 0 &&
          s.NNHidden[slot] <= rs::NNHiddenMax && s.NNOutputs[slot] >= 0 &&
          s.NNOutputs[slot] <= rs::NNOutputsMax))
        return;
    const int inputs = s.NNInputs[slot], hidden = s.NNHidden[slot], outputs = s.NNOutputs[slot];
    const Weights_View w1{&s.NNW1[slot][block][0][0], rs::NNHiddenMax, 1, inputs + 1, hidden};
    const Weights_View w2{&s.NNW2[slot][block][0][0], 1, rs::NNHiddenMax + 1, hidden + 1, outputs};
    // The tangent, the usual activation, is taken for the whole tile at once.
    const bool tanh = s.NNActivation[slot] == 4;
    const double slope = s.NNSlope[slot][block];
    std::array<std::array<float, NNX>, Lanes> x{};
    std::array<std::array<float, NNH>, Lanes> h{};
    double v[NNX][Lanes];
    float sums[NNY][Lanes];
    For_Tiles(samples, [&](const Tile& tile) {
        for (int l = 0; l < Lanes; ++l) {
            const Retrieval_Inputs& si = b.Inputs[tile.Index[l]];
            x[l].fill(0.0f);
            NN_Input_Vector_Of(s, slot, si, si.SensorIRT2, si.SensorTime, Channels_Of(b, tile.Index[l]),
                               x[l].data());
            NN_Scale_Inputs(slot, block, x[l].data());
            for (int j = 0; j <= inputs; ++j) v[j][l] = x[l][static_cast<std::size_t>(j)];
        }
        Run_Weighted(isa, w1, v, sums);
        if (tanh) Run_Tanh(isa, slope, &sums[0][0], hidden * Lanes);
        for (int l = 0; l < Lanes; ++l) {
            h[l][0] = 1.0f;
            for (int k = 0; k < hidden; ++k) h[l][static_cast<std::size_t>(k + 1)] = sums[k][l];
            if (!tanh) NN_Activate_Layer(slot, block, 1, h[l].data());
            for (int k = 0; k <= hidden; ++k) v[k][l] = h[l][static_cast<std::size_t>(k)];
        }
        Run_Weighted(isa, w2, v, sums);
        if (tanh) Run_Tanh(isa, slope, &sums[0][0], outputs * Lanes);
        for (int l = 0; l < tile.Used; ++l) {
            float* y = out[tile.Index[l]];
            for (int o = 0; o < outputs; ++o) y[o] = sums[o][l];
            if (!tanh) NN_Activate_Layer(slot, block, 2, y);
            NN_Scale_Outputs(slot, block, y);
        }
    });
}

void Retrieval_Evaluator::Take_Sample(const Retrieval_Inputs& in) {
    SensorT = in.SensorT;
    SensorRH = in.SensorRH;
    SensorP = in.SensorP;
    SensorIRT1 = in.SensorIRT1;
    SensorIRT2 = in.SensorIRT2;
    SensorTime = in.SensorTime;
    SampleElevation = in.SampleElevation;
}

void Retrieval_Evaluator::Profile_Batch(int slot, const Sample_Batch& b, Batch_ISA isa) {
    const Retrieval_Set* set = Evaluated_Set();
    if (!set || slot < 0 || slot >= rs::CoefSlots || b.Count <= 0) return;
    const Retrieval_Set& s = *set;
    const int nF = s.NFreq[slot], n = s.NAng[slot], nL = s.NAlt[slot];
    const bool zenithForm = n <= 1 && (slot == PS_HPT || slot == PS_TPT || slot == PS_RHP);
    const std::vector<int> samples = All_Samples(b.Count);
    std::vector<float*> out(static_cast<std::size_t>(b.Count));
    for (int i = 0; i < b.Count; ++i) out[static_cast<std::size_t>(i)] = Out_Of(b, i);
    const int type = s.RetType[slot];
    if ((type == 0 || type == 1) && zenithForm && nF >= 0 && nF <= rs::MaxFreq && n >= 0 && nL >= 0 &&
        nL <= rs::Rows) {
        Regression_Batch(slot, 0, nL, b, samples, type == 1, isa, out.data());
    } else if (type == 2) {
        const int copied = std::min(std::clamp(nL, 0, rs::Rows), rs::NNOutputsMax);
        std::vector<float> y(static_cast<std::size_t>(b.Count) * NNY);
        std::vector<float*> ys(static_cast<std::size_t>(b.Count));
        for (int i = 0; i < b.Count; ++i)
            ys[static_cast<std::size_t>(i)] = y.data() + static_cast<std::ptrdiff_t>(i) * NNY;
        Network_Batch(slot, 0, b, samples, isa, ys.data());
        for (int i = 0; i < b.Count; ++i)
            std::copy(ys[static_cast<std::size_t>(i)], ys[static_cast<std::size_t>(i)] + copied,
                      out[static_cast<std::size_t>(i)]);
    } else {
        // Scan forms and what the one-sample road refuses go that road, sample by sample.
        for (int i = 0; i < b.Count; ++i) {
            Take_Sample(b.Inputs[i]);
            Profile(slot, Out_Of(b, i), Channels_Of(b, i), false);
        }
    }
    Take_Sample(b.Inputs[b.Count - 1]);
}

void Retrieval_Evaluator::Column_Batch(int slot, const Sample_Batch& b, Batch_ISA isa) {
    const Retrieval_Set* set = Evaluated_Set();
    if (!set || b.Count <= 0) return;
    const Retrieval_Set& s = *set;
    const std::size_t count = static_cast<std::size_t>(b.Count);
    if (slot < 0 || slot >= rs::CoefSlots) {
        for (int i = 0; i < b.Count; ++i) *Out_Of(b, i) = 0;
        return;
    }
    // A sample whose elevation has no usable angle is left out of every angle row.
    std::vector<int> lo(count), hi(count);
    std::vector<char> usable(count);
    for (int i = 0; i < b.Count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        usable[k] = Choose_Angles(slot, b.Inputs[i].SampleElevation, lo[k], hi[k]);
    }
    // Each angle row for the samples that need it: the lower angle of all, the upper one where
    // two are interpolated.
    std::vector<float> vLo(count, 0.0f), vHi(count, 0.0f);
    std::vector<float> y(count * NNY);
    std::vector<float*> dLo(count), dHi(count), ys(count);
    for (std::size_t i = 0; i < count; ++i) {
        dLo[i] = &vLo[i];
        dHi[i] = &vHi[i];
        ys[i] = y.data() + i * NNY;
    }
    const int type = s.RetType[slot];
    const int nF = s.NFreq[slot], n = s.NAng[slot];
    auto evaluate = [&](int angle, const std::vector<int>& which, std::vector<float*>& dest) {
        if (which.empty()) return;
        if (type == 0 || type == 1) {
            if (nF < 0 || nF > rs::MaxFreq || n < 0 || s.NAlt[slot] < 0 || angle < 0 || angle >= rs::Rows)
                return;
            Regression_Batch(slot, angle, 1, b, which, type == 1, isa, dest.data());
        } else if (type == 2) {
            Network_Batch(slot, angle, b, which, isa, ys.data());
            for (int i : which) *dest[static_cast<std::size_t>(i)] = ys[static_cast<std::size_t>(i)][0];
        }
    };
    std::vector<int> angles(lo);
    angles.insert(angles.end(), hi.begin(), hi.end());
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    for (int a : angles) {
        std::vector<int> low, high;
        for (int i = 0; i < b.Count; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (!usable[k]) continue;
            if (lo[k] == a) low.push_back(i);
            if (hi[k] == a && lo[k] < a) high.push_back(i);
        }
        evaluate(a, low, dLo);
        evaluate(a, high, dHi);
    }
    for (int i = 0; i < b.Count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (!usable[k]) {
            *Out_Of(b, i) = std::nanf("");
            continue;
        }
        float v = vLo[k];
        if (lo[k] < hi[k]) {
            const double mLo = Air_Mass(s.Ang[slot][lo[k]]), mHi = Air_Mass(s.Ang[slot][hi[k]]);
            if (mHi != mLo) {
                const double m = Air_Mass(b.Inputs[i].SampleElevation);
                v = static_cast<float>(vLo[k] +
                                       (m - mLo) * (static_cast<double>(vHi[k]) - vLo[k]) / (mHi - mLo));
            }
        }
        *Out_Of(b, i) = v;
    }
    Take_Sample(b.Inputs[b.Count - 1]);
}
