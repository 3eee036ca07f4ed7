// Many samples at once. The samples of a stored file are independent, so a tile of them is taken
// side by side as the lanes of vectors: every level (or network node) is formed for all of them
// with the one-sample arithmetic: each term in double precision, the sum rounded to a 32-bit float
// after every addition, in the same order (this file is compiled without floating-point
// contraction; the kernels fuse a multiply-add themselves only where the product is exact, which
// changes no rounding). The rounding of each addition, a conversion to float and back, is the
// long part of its chain and takes the conversion unit, which bounds the speed, so several levels
// of two vectors of samples are kept in flight, their sums held in registers as doubles of float
// values. The coefficients are widened to doubles once per batch and laid out term by term, the
// rows of a block side by side.
//
// The kernels (BatchLaneKernels.h) are written once and compiled for the baseline instruction
// set and, chosen at run time, for AVX2 and AVX-512, each with its own target, so that every
// conversion is one instruction of the full width. A lane's result does not depend on the width
// it ran at, nor on the tile or the block of rows it was formed in.
#include <immintrin.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "retrieval/EvaluatorTerms.h"

namespace {

// The widest tile: the lanes a tile's rows hold, of which each instruction set uses its own count.
constexpr int Max_Lanes = 16;

// One tile of samples' regression inputs, lane-major.
struct Tile_In {
    int n = 0;  // sensor terms
    bool dy = false;
    int nF = 0;  // channels
    double x[5][Max_Lanes]{}, x2[5][Max_Lanes]{};
    double c[Max_Lanes]{}, s[Max_Lanes]{}, cc[Max_Lanes]{}, ss[Max_Lanes]{};
    // A channel and its square, exact in double as a float's square is: the quadratic term
    // (coefficient x v) x v, whose first product is exact too, is coefficient x (v x v).
    double v[rs::MaxFreq][Max_Lanes]{}, vv[rs::MaxFreq][Max_Lanes]{};
};

// The rows of one coefficient table in doubles. Term t of row r is at C[t * Rows + r], the terms
// in the order they are added: each sensor's linear and quadratic coefficient, the seasonal
// pair's two linear and two quadratic ones, each channel's linear and quadratic one.
struct Prepared_Rows {
    int Rows = 0;
    std::vector<double> Offset, C;
};

// A network layer in doubles: node q's weight of term j at W[j * Nodes + q].
struct Prepared_Layer {
    int Terms = 0, Nodes = 0;
    std::vector<double> W;
};

// The hyperbolic tangent of a network layer, float(tanh(slope x v)) for every value, equal bit
// for bit to the one-sample road's std::tanh: a candidate is formed in lanes (a series near zero,
// 1 - 2 / (exp(2|x|) + 1) beyond, both within 2^-46 of the true value; the largest error,
// 2^-48.6, lies just beyond the switch at 1/8, where the far form cancels) and kept only where
// every value within 2^-38 of it rounds to the same float, so that the library's result, within
// a few double units of the true value, rounds to it too. The rest (about one value in ten
// thousand, and values near zero or not a number) take std::tanh itself. From |x| = 10 on, both
// are 1.
constexpr double Tanh_Margin = 0x1p-38;

// Whether any lane of a comparison is set (the instruction sets with a test of their own have
// theirs).
template <class Mask>
inline __attribute__((always_inline)) bool Any_Lane(const Mask& mask) {
    unsigned long long words[sizeof(Mask) / 8];
    std::memcpy(words, &mask, sizeof words);
    unsigned long long any = 0;
    for (const unsigned long long w : words) any |= w;
    return any != 0;
}

// The kernels once per instruction set. Vector values pass between the always-inlined helpers
// only; no call boundary sees them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

// Two doubles of SSE2 a vector everywhere; the baseline has half the registers of AVX-512.
namespace baseline_lanes {
constexpr int W = 2, S = 2, N = 4;
typedef double D __attribute__((vector_size(16)));
typedef float F __attribute__((vector_size(8)));
typedef unsigned long long U __attribute__((vector_size(16)));
typedef double D_View __attribute__((vector_size(16), aligned(8), may_alias));
typedef float F_View __attribute__((vector_size(8), aligned(4), may_alias));
#define LANE_KERNEL inline __attribute__((always_inline))
#define LANE_ENTRY
// Every lane v (a negative zero too).
LANE_KERNEL D Splat(double v) {
    return (D)_mm_set1_pd(v);
}
LANE_KERNEL D Load(const double* p) {
    return *reinterpret_cast<const D_View*>(p);
}
LANE_KERNEL F Load_F(const float* p) {
    return *reinterpret_cast<const F_View*>(p);
}
LANE_KERNEL void Store(float* p, F v) {
    *reinterpret_cast<F_View*>(p) = v;
}
LANE_KERNEL D Widen(F f) {
    return __builtin_convertvector(f, D);
}
LANE_KERNEL F Narrow(D d) {
    return __builtin_convertvector(d, F);
}
LANE_KERNEL D Plus_Product(D c, D a, D b) {
    return c + a * b;
}
#include "retrieval/BatchLaneKernels.h"
#undef LANE_KERNEL
#undef LANE_ENTRY
}  // namespace baseline_lanes

namespace avx2_lanes {
constexpr int W = 4, S = 2, N = 5;
typedef __m256d D;
typedef __m128 F;
typedef unsigned long long U __attribute__((vector_size(32)));
#define LANE_KERNEL inline __attribute__((always_inline, target("avx2,fma")))
#define LANE_ENTRY __attribute__((target("avx2,fma")))
// Every lane v (a negative zero too).
LANE_KERNEL D Splat(double v) {
    return _mm256_set1_pd(v);
}
LANE_KERNEL D Load(const double* p) {
    return _mm256_loadu_pd(p);
}
LANE_KERNEL F Load_F(const float* p) {
    return _mm_loadu_ps(p);
}
LANE_KERNEL void Store(float* p, F v) {
    _mm_storeu_ps(p, v);
}
LANE_KERNEL D Widen(F f) {
    return _mm256_cvtps_pd(f);
}
LANE_KERNEL F Narrow(D d) {
    return _mm256_cvtpd_ps(d);
}
LANE_KERNEL D Plus_Product(D c, D a, D b) {
    return _mm256_fmadd_pd(a, b, c);
}
template <class Mask>
LANE_KERNEL bool Any_Lane(Mask mask) {
    if constexpr (sizeof(Mask) == 16) {
        const __m128i m = (__m128i)mask;
        return !_mm_testz_si128(m, m);
    } else {
        const __m256i m = (__m256i)mask;
        return !_mm256_testz_si256(m, m);
    }
}
#include "retrieval/BatchLaneKernels.h"
#undef LANE_KERNEL
#undef LANE_ENTRY
}  // namespace avx2_lanes

// Twice the registers of AVX2: the longer rounding chain of the wider vectors is covered by more
// rows in flight.
namespace avx512_lanes {
constexpr int W = 8, S = 2, N = 6;
typedef __m512d D;
typedef __m256 F;
typedef unsigned long long U __attribute__((vector_size(64)));
#define LANE_KERNEL inline __attribute__((always_inline, target("avx512f")))
#define LANE_ENTRY __attribute__((target("avx512f")))
// Every lane v (a negative zero too).
LANE_KERNEL D Splat(double v) {
    return _mm512_set1_pd(v);
}
LANE_KERNEL D Load(const double* p) {
    return _mm512_loadu_pd(p);
}
LANE_KERNEL F Load_F(const float* p) {
    return _mm256_loadu_ps(p);
}
LANE_KERNEL void Store(float* p, F v) {
    _mm256_storeu_ps(p, v);
}
// With every lane kept (the plain forms start from a register the compiler takes as unset).
LANE_KERNEL D Widen(F f) {
    return _mm512_maskz_cvtps_pd(0xff, f);
}
LANE_KERNEL F Narrow(D d) {
    return _mm512_maskz_cvtpd_ps(0xff, d);
}
LANE_KERNEL D Plus_Product(D c, D a, D b) {
    return _mm512_fmadd_pd(a, b, c);
}
template <class Mask>
LANE_KERNEL bool Any_Lane(Mask mask) {
    if constexpr (sizeof(Mask) == 32) {
        const __m256i m = (__m256i)mask;
        return !_mm256_testz_si256(m, m);
    } else {
        const __m512i m = (__m512i)mask;
        return _mm512_test_epi64_mask(m, m) != 0;
    }
}
#include "retrieval/BatchLaneKernels.h"
#undef LANE_KERNEL
#undef LANE_ENTRY
}  // namespace avx512_lanes

#pragma GCC diagnostic pop

int Tile_Lanes(Batch_ISA isa) {
    switch (isa) {
        case Batch_ISA::AVX512:
            return avx512_lanes::S * avx512_lanes::W;
        case Batch_ISA::AVX2:
            return avx2_lanes::S * avx2_lanes::W;
        default:
            return baseline_lanes::S * baseline_lanes::W;
    }
}

// The hyperbolic tangent of rows 0 .. rows-1 of a tile.
void Run_Tanh(Batch_ISA isa, double slope, float (*v)[Max_Lanes], int rows) {
    switch (isa) {
        case Batch_ISA::AVX512:
            return avx512_lanes::Tanh(slope, v, rows);
        case Batch_ISA::AVX2:
            return avx2_lanes::Tanh(slope, v, rows);
        default:
            return baseline_lanes::Tanh(slope, v, rows);
    }
}

void Run_Regression(Batch_ISA isa, const Prepared_Rows& t, const Tile_In& in, bool q,
                    float (*out)[Max_Lanes]) {
    switch (isa) {
        case Batch_ISA::AVX512:
            return avx512_lanes::Regression(t, in, q, out);
        case Batch_ISA::AVX2:
            return avx2_lanes::Regression(t, in, q, out);
        default:
            return baseline_lanes::Regression(t, in, q, out);
    }
}

void Run_Weighted(Batch_ISA isa, const Prepared_Layer& w, const double (*v)[Max_Lanes],
                  float (*out)[Max_Lanes]) {
    switch (isa) {
        case Batch_ISA::AVX512:
            return avx512_lanes::Weighted(w, v, out);
        case Batch_ISA::AVX2:
            return avx2_lanes::Weighted(w, v, out);
        default:
            return baseline_lanes::Weighted(w, v, out);
    }
}

std::atomic<int> Widest_Allowed{static_cast<int>(Batch_ISA::AVX512)};

// The lanes of one tile: sample indices, the last repeated to fill a short tile.
struct Tile {
    int Index[Max_Lanes];
    int Used = 0;
};

template <class Each>
void For_Tiles(const std::vector<int>& samples, int lanes, Each each) {
    for (std::size_t at = 0; at < samples.size(); at += static_cast<std::size_t>(lanes)) {
        Tile t;
        t.Used =
            static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(lanes), samples.size() - at));
        for (int l = 0; l < lanes; ++l)
            t.Index[l] = samples[at + static_cast<std::size_t>(std::min(l, t.Used - 1))];
        each(t);
    }
}

// Rows 0 .. count-1 of a tile's used lanes into each lane's sample, out(sample)[row], four rows of
// four lanes turned at a time. (The stores may alias anything: what the loop reads is read before.)
void Scatter_Rows(const float (*rows)[Max_Lanes], int count, const Tile& t, float* const* out) {
    const int used = t.Used;
    for (int l = 0; l < used; l += 4) {
        const int lanes = std::min(4, used - l);
        float* to[4];
        for (int k = 0; k < 4; ++k) to[k] = out[t.Index[l + std::min(k, lanes - 1)]];
        int r = 0;
        for (; r + 4 <= count; r += 4) {
            __m128 a = _mm_loadu_ps(rows[r] + l), b = _mm_loadu_ps(rows[r + 1] + l),
                   c = _mm_loadu_ps(rows[r + 2] + l), d = _mm_loadu_ps(rows[r + 3] + l);
            _MM_TRANSPOSE4_PS(a, b, c, d);
            // A short group's last lane is written again by the lanes beyond it, with its own rows.
            _mm_storeu_ps(to[3] + r, lanes > 3 ? d : lanes > 2 ? c : lanes > 1 ? b : a);
            _mm_storeu_ps(to[2] + r, lanes > 2 ? c : lanes > 1 ? b : a);
            _mm_storeu_ps(to[1] + r, lanes > 1 ? b : a);
            _mm_storeu_ps(to[0] + r, a);
        }
        for (; r < count; ++r)
            for (int k = 0; k < lanes; ++k) to[k][r] = rows[r][l + k];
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

// count rows of a table from `first` on, with n sensor terms, the seasonal pair or not and nF
// channels, in the kernels' order.
Prepared_Rows Prepare_Rows(const Retrieval_Set& s, int slot, int first, int count, int n, bool dy, int nF) {
    Prepared_Rows t;
    t.Rows = count;
    const std::size_t rows = static_cast<std::size_t>(count);
    t.Offset.resize(rows);
    t.C.resize(rows * static_cast<std::size_t>(2 * n + (dy ? 4 : 0) + 2 * nF));
    std::size_t at = 0;
    auto column = [&](auto value) {
        for (int r = 0; r < count; ++r) t.C[at + static_cast<std::size_t>(r)] = value(first + r);
        at += rows;
    };
    for (int r = 0; r < count; ++r) t.Offset[static_cast<std::size_t>(r)] = s.Offset[slot][first + r];
    for (int k = 0; k < n; ++k) {
        column([&](int r) { return static_cast<double>(s.SensLin[slot][r][k]); });
        column([&](int r) { return static_cast<double>(s.SensQuad[slot][r][k]); });
    }
    if (dy) {
        column([&](int r) { return static_cast<double>(s.SensLin[slot][r][n]); });
        column([&](int r) { return static_cast<double>(s.SensLin[slot][r][n + 1]); });
        column([&](int r) { return static_cast<double>(s.SensQuad[slot][r][n]); });
        column([&](int r) { return static_cast<double>(s.SensQuad[slot][r][n + 1]); });
    }
    for (int j = 0; j < nF; ++j) {
        column([&](int r) { return static_cast<double>(s.TBLin[slot][r][j]); });
        column([&](int r) { return static_cast<double>(s.TBQuad[slot][r][j]); });
    }
    return t;
}

// A layer's weights in doubles, node q of term j from w[j * jStride + q * qStride].
Prepared_Layer Prepare_Layer(const float* w, int jStride, int qStride, int terms, int nodes) {
    Prepared_Layer p;
    p.Terms = terms;
    p.Nodes = nodes;
    p.W.resize(static_cast<std::size_t>(terms) * static_cast<std::size_t>(nodes));
    for (int j = 0; j < terms; ++j)
        for (int q = 0; q < nodes; ++q)
            p.W[static_cast<std::size_t>(j * nodes + q)] =
                w[static_cast<std::ptrdiff_t>(j) * jStride + static_cast<std::ptrdiff_t>(q) * qStride];
    return p;
}

}  // namespace

bool Retrieval_Evaluator::ISA_Available(Batch_ISA isa) {
    __builtin_cpu_init();
    switch (isa) {
        case Batch_ISA::AVX512:
            return __builtin_cpu_supports("avx512f");
        case Batch_ISA::AVX2:
            return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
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
    if (samples.empty()) return;
    const int nF = s.NFreq[slot];
    // Which terms the slot adds is the same for every sample.
    const Terms shape = Sensor_Terms_Of(s, slot, b.Inputs[samples[0]], 0, 0);
    const Prepared_Rows t = Prepare_Rows(s, slot, first, count, shape.n, shape.dy, nF);
    Season_Memo memo;
    Tile_In in;
    in.n = shape.n;
    in.dy = shape.dy;
    in.nF = nF;
    float tileOut[rs::Rows][Max_Lanes]{};
    For_Tiles(samples, Tile_Lanes(isa), [&](const Tile& tile) {
        for (int l = 0; l < Tile_Lanes(isa); ++l) {
            const int i = tile.Index[l];
            const Retrieval_Inputs& si = b.Inputs[i];
            const Terms terms = Sensor_Terms_Of(s, slot, si, si.SensorIRT2, si.SensorTime, &memo);
            for (int k = 0; k < terms.n; ++k) {
                in.x[k][l] = terms.x[k];
                in.x2[k][l] = terms.x2[k];
            }
            in.c[l] = terms.c;
            in.s[l] = terms.s;
            in.cc[l] = terms.c * terms.c;
            in.ss[l] = terms.s * terms.s;
            const float* ch = Channels_Of(b, i);
            for (int j = 0; j < nF; ++j) {
                const double v = ch[j];
                in.v[j][l] = v;
                in.vv[j][l] = v * v;
            }
        }
        Run_Regression(isa, t, in, quadratic, tileOut);
        Scatter_Rows(tileOut, count, tile, out);
    });
}

// The network of one block for the listed samples: y(i)[0 .. NNY-1], zero where the network
// gives nothing.
void Retrieval_Evaluator::Network_Batch(int slot, int block, const Sample_Batch& b,
                                        const std::vector<int>& samples, Batch_ISA isa,
                                        float* const* out) const {
    const Retrieval_Set& s = *Evaluated_Set();
    if (!(slot >= 0 && slot < rs::CoefSlots && block >= 0 && block < rs::NNBlocks && s.NNInputs[slot] >= 0 &&
          s.NNInputs[slot] <= rs::NNInputsMax && s.NNHidden[slot] >= 0 &&
          s.NNHidden[slot] <= rs::NNHiddenMax && s.NNOutputs[slot] >= 0 &&
          s.NNOutputs[slot] <= rs::NNOutputsMax)) {
        for (int i : samples) std::fill(out[i], out[i] + NNY, 0.0f);
        return;
    }
    const int inputs = s.NNInputs[slot], hidden = s.NNHidden[slot], outputs = s.NNOutputs[slot];
    // The outputs themselves are all written below.
    for (int i : samples) std::fill(out[i] + outputs, out[i] + NNY, 0.0f);
    const Prepared_Layer w1 =
        Prepare_Layer(&s.NNW1[slot][block][0][0], rs::NNHiddenMax, 1, inputs + 1, hidden);
    const Prepared_Layer w2 =
        Prepare_Layer(&s.NNW2[slot][block][0][0], 1, rs::NNHiddenMax + 1, hidden + 1, outputs);
    // The tangent, the usual activation, is taken for the whole tile at once.
    const bool tanh = s.NNActivation[slot] == 4;
    const double slope = s.NNSlope[slot][block];
    const float* offset = s.NNScale[slot][block][2];
    const float* factor = s.NNScale[slot][block][3];
    const int lanes = Tile_Lanes(isa);
    Season_Memo memo;
    std::array<float, NNX> x{};
    std::array<float, NNH> h{};
    double v[NNX][Max_Lanes];
    float sums[NNY][Max_Lanes]{};
    For_Tiles(samples, lanes, [&](const Tile& tile) {
        for (int l = 0; l < lanes; ++l) {
            const Retrieval_Inputs& si = b.Inputs[tile.Index[l]];
            std::fill(x.begin(), x.begin() + inputs + 1, 0.0f);
            NN_Input_Vector_Of(s, slot, si, si.SensorIRT2, si.SensorTime, Channels_Of(b, tile.Index[l]),
                               x.data(), &memo);
            NN_Scale_Inputs(slot, block, x.data());
            for (int j = 0; j <= inputs; ++j) v[j][l] = x[static_cast<std::size_t>(j)];
        }
        Run_Weighted(isa, w1, v, sums);
        if (tanh) {
            Run_Tanh(isa, slope, sums, hidden);
            for (int l = 0; l < lanes; ++l) v[0][l] = 1.0;
            for (int k = 0; k < hidden; ++k)
                for (int l = 0; l < lanes; ++l) v[k + 1][l] = sums[k][l];
        } else {
            for (int l = 0; l < lanes; ++l) {
                h[0] = 1.0f;
                for (int k = 0; k < hidden; ++k) h[static_cast<std::size_t>(k + 1)] = sums[k][l];
                NN_Activate_Layer(slot, block, 1, h.data());
                for (int k = 0; k <= hidden; ++k) v[k][l] = h[static_cast<std::size_t>(k)];
            }
        }
        Run_Weighted(isa, w2, v, sums);
        if (tanh) {
            Run_Tanh(isa, slope, sums, outputs);
            for (int o = 0; o < outputs; ++o)
                for (int l = 0; l < lanes; ++l) sums[o][l] = Scaled_Output(sums[o][l], factor[o], offset[o]);
        }
        Scatter_Rows(sums, outputs, tile, out);
        if (!tanh)
            for (int l = 0; l < tile.Used; ++l) {
                NN_Activate_Layer(slot, block, 2, out[tile.Index[l]]);
                NN_Scale_Outputs(slot, block, out[tile.Index[l]]);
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
