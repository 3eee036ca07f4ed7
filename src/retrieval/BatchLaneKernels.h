// The lane kernels of the batch evaluation, written once and included by BatchEvaluation.cpp once
// per instruction set (so no include guard), inside a namespace that gives them:
//   W, S, N        lanes a vector, vectors of samples side by side (a tile of S x W samples), and
//                  rows (levels or network nodes) in flight at once: N x S sums whose chains of
//                  additions overlap;
//   D, F, U        vectors of W doubles, floats and 64-bit unsigned integers;
//   LANE_KERNEL    the attributes of an inlined helper (always inlined, with the instruction set);
//   LANE_ENTRY     those of a kernel's entry (the instruction set);
//   Splat, Load, Load_F, Store, Widen, Narrow: W lanes set, read, written and converted;
//   Plus_Product(c, a, b): c + a x b, fused where the instruction set has it. It is taken only
//                  where a x b is exact (a sum's term that is the product of two floats), so that
//                  fusing changes nothing, or where either rounding will do (the tangent's
//                  candidate, which is kept only with its margin).
// Every operation here is the same at every width: a lane's value does not depend on it.

// A sum held as a float, kept as the double of that float.
LANE_KERNEL D To_Float(D d) {
    return Widen(Narrow(d));
}

template <bool Quadratic, int Rows>
LANE_KERNEL void Rows_In_Flight(const Prepared_Rows& t, const Tile_In& in, int r0, float (*out)[Max_Lanes]) {
    const int R = t.Rows;
    D o[Rows][S];
#pragma GCC unroll 8
    for (int q = 0; q < Rows; ++q)
#pragma GCC unroll 2
        for (int h = 0; h < S; ++h) o[q][h] = Splat(t.Offset[static_cast<std::size_t>(r0 + q)]);
    const double* c = t.C.data() + r0;
    for (int i = 0; i < in.n; ++i, c += 2 * R) {
        D x[S], x2[S];
#pragma GCC unroll 2
        for (int h = 0; h < S; ++h) {
            x[h] = Load(in.x[i] + h * W);
            x2[h] = Load(in.x2[i] + h * W);
        }
#pragma GCC unroll 8
        for (int q = 0; q < Rows; ++q) {
            const double lin = c[q], quad = c[R + q];
#pragma GCC unroll 2
            for (int h = 0; h < S; ++h) {
                D term = x[h] * lin;
                if constexpr (Quadratic) term += x2[h] * quad;
                o[q][h] = To_Float(o[q][h] + term);
            }
        }
    }
    if (in.dy) {
        D cs[S], sn[S], cc[S], ss[S];
#pragma GCC unroll 2
        for (int h = 0; h < S; ++h) {
            cs[h] = Load(in.c + h * W);
            sn[h] = Load(in.s + h * W);
            cc[h] = Load(in.cc + h * W);
            ss[h] = Load(in.ss + h * W);
        }
#pragma GCC unroll 8
        for (int q = 0; q < Rows; ++q) {
            const double l0 = c[q], l1 = c[R + q], q0 = c[2 * R + q], q1 = c[3 * R + q];
#pragma GCC unroll 2
            for (int h = 0; h < S; ++h) {
                D term = Plus_Product(sn[h] * l1, cs[h], Splat(l0));
                if constexpr (Quadratic) term += cc[h] * q0 + ss[h] * q1;
                o[q][h] = To_Float(o[q][h] + term);
            }
        }
        c += 4 * R;
    }
    for (int j = 0; j < in.nF; ++j, c += 2 * R) {
        D v[S], vv[S];
#pragma GCC unroll 2
        for (int h = 0; h < S; ++h) {
            v[h] = Load(in.v[j] + h * W);
            vv[h] = Load(in.vv[j] + h * W);
        }
#pragma GCC unroll 8
        for (int q = 0; q < Rows; ++q) {
            const double lin = c[q], quad = c[R + q];
#pragma GCC unroll 2
            for (int h = 0; h < S; ++h) {
                if constexpr (Quadratic)
                    o[q][h] = To_Float(o[q][h] + Plus_Product(quad * vv[h], Splat(lin), v[h]));
                else
                    o[q][h] = To_Float(Plus_Product(o[q][h], Splat(lin), v[h]));
            }
        }
    }
#pragma GCC unroll 8
    for (int q = 0; q < Rows; ++q)
#pragma GCC unroll 2
        for (int h = 0; h < S; ++h) Store(out[r0 + q] + h * W, Narrow(o[q][h]));
}

// Rows r .. t.Rows-1: blocks of N, then one block of fewer for the rest.
template <bool Quadratic, int Rows>
LANE_KERNEL void Regression_Rows(const Prepared_Rows& t, const Tile_In& in, int r, float (*out)[Max_Lanes]) {
    for (; r + Rows <= t.Rows; r += Rows) Rows_In_Flight<Quadratic, Rows>(t, in, r, out);
    if constexpr (Rows > 1) Regression_Rows<Quadratic, Rows - 1>(t, in, r, out);
}

// Every row of a tile's regression, out[row][lane].
LANE_ENTRY void Regression(const Prepared_Rows& t, const Tile_In& in, bool quadratic,
                           float (*out)[Max_Lanes]) {
    quadratic ? Regression_Rows<true, N>(t, in, 0, out) : Regression_Rows<false, N>(t, in, 0, out);
}

// Nodes q0 .. q0+Nodes-1: the sum over terms j of v[j] x w, from zero (each product of two floats
// is exact in double).
template <int Nodes>
LANE_KERNEL void Nodes_In_Flight(const Prepared_Layer& w, const double (*v)[Max_Lanes], int q0,
                                 float (*out)[Max_Lanes]) {
    D o[Nodes][S];
#pragma GCC unroll 8
    for (int q = 0; q < Nodes; ++q)
#pragma GCC unroll 2
        for (int h = 0; h < S; ++h) o[q][h] = D{};
    const double* c = w.W.data() + q0;
    for (int j = 0; j < w.Terms; ++j, c += w.Nodes) {
        D x[S];
#pragma GCC unroll 2
        for (int h = 0; h < S; ++h) x[h] = Load(v[j] + h * W);
#pragma GCC unroll 8
        for (int q = 0; q < Nodes; ++q) {
            const double cq = c[q];
#pragma GCC unroll 2
            for (int h = 0; h < S; ++h) o[q][h] = To_Float(Plus_Product(o[q][h], x[h], Splat(cq)));
        }
    }
#pragma GCC unroll 8
    for (int q = 0; q < Nodes; ++q)
#pragma GCC unroll 2
        for (int h = 0; h < S; ++h) Store(out[q0 + q] + h * W, Narrow(o[q][h]));
}

template <int Nodes>
LANE_KERNEL void Layer_Nodes(const Prepared_Layer& w, const double (*v)[Max_Lanes], int q,
                             float (*out)[Max_Lanes]) {
    for (; q + Nodes <= w.Nodes; q += Nodes) Nodes_In_Flight<Nodes>(w, v, q, out);
    if constexpr (Nodes > 1) Layer_Nodes<Nodes - 1>(w, v, q, out);
}

// Every node of a network layer for a tile, out[node][lane].
LANE_ENTRY void Weighted(const Prepared_Layer& w, const double (*v)[Max_Lanes], float (*out)[Max_Lanes]) {
    Layer_Nodes<N>(w, v, 0, out);
}

// A vector's magnitude, and its value given the sign of another.
LANE_KERNEL D Magnitude(D x) {
    return (D)((U)x & 0x7fffffffffffffffULL);
}
LANE_KERNEL D With_Sign_Of(D v, D x) {
    return (D)((U)v ^ ((U)x & 0x8000000000000000ULL));
}

// The tangents' candidates of Count vectors (see Tanh_Margin), each step taken for all of them
// side by side: the chains are long (a polynomial and a division), the steps short. A form no
// lane of them needs is left out. A lane near zero or not a number gets a candidate that is not
// a number, of which no float is sure; from |x| = 10 on the candidate is tanh(10), whose float,
// 1, is that of every larger value too.
template <int Count>
LANE_KERNEL void Tanh_Candidates(const D (&x)[Count], D (&t)[Count]) {
    D a[Count];
    bool nearZero = false, beyond = false;
#pragma GCC unroll 4
    for (int u = 0; u < Count; ++u) {
        a[u] = Magnitude(x[u]);
        nearZero |= Any_Lane(a[u] < 0.125);
        beyond |= Any_Lane(!(a[u] < 0.125));
        t[u] = D{};
    }
    // Near zero: x + x z (c3 + z (c5 + ... + z c13)), z = x^2, for 2^-20 <= |x| < 1/8.
    if (nearZero)
#pragma GCC unroll 4
        for (int u = 0; u < Count; ++u) {
            const D z = x[u] * x[u];
            const D series =
                x[u] +
                x[u] * (z * (-1.0 / 3.0 +
                             z * (2.0 / 15.0 + z * (-17.0 / 315.0 +
                                                    z * (62.0 / 2835.0 + z * (-1382.0 / 155925.0 +
                                                                              z * (21844.0 / 6081075.0)))))));
            t[u] = a[u] >= 0x1p-20 ? series : Splat(std::numeric_limits<double>::quiet_NaN());
        }
    if (!beyond) return;
    // exp(2|x|) for 1/8 <= |x| <= 10: 2^k exp(r), |r| <= ln 2 / 2, exp(r) by its Taylor series
    // to r^12 taken by pairs of terms.
    constexpr double Shifter = 0x1.8p52, InvLn2 = 1.4426950408889634074, Ln2Hi = 6.93147180369123816490e-01,
                     Ln2Lo = 1.90821492927058770002e-10;
    constexpr double C0 = 1.0, C1 = 1.0, C2 = 1.0 / 2, C3 = 1.0 / 6, C4 = 1.0 / 24, C5 = 1.0 / 120,
                     C6 = 1.0 / 720, C7 = 1.0 / 5040, C8 = 1.0 / 40320, C9 = 1.0 / 362880,
                     C10 = 1.0 / 3628800, C11 = 1.0 / 39916800, C12 = 1.0 / 479001600;
#pragma GCC unroll 4
    for (int u = 0; u < Count; ++u) {
        D twice = a[u] + a[u];
        twice = twice > 20.0 ? Splat(20.0) : twice;  // a lane not a number stays one
        const D shifted = Plus_Product(Splat(Shifter), twice, Splat(InvLn2));
        const D k = shifted - Shifter;
        const D r = Plus_Product(Plus_Product(twice, k, Splat(-Ln2Hi)), k, Splat(-Ln2Lo));
        const D r2 = r * r, r4 = r2 * r2, r8 = r4 * r4;
        const D p01 = Plus_Product(Splat(C0), r, Splat(C1)), p23 = Plus_Product(Splat(C2), r, Splat(C3)),
                p45 = Plus_Product(Splat(C4), r, Splat(C5)), p67 = Plus_Product(Splat(C6), r, Splat(C7)),
                p89 = Plus_Product(Splat(C8), r, Splat(C9)), p1011 = Plus_Product(Splat(C10), r, Splat(C11));
        const D p03 = Plus_Product(p01, p23, r2), p47 = Plus_Product(p45, p67, r2),
                p811 = Plus_Product(p89, p1011, r2);
        const D p07 = Plus_Product(p03, p47, r4), p812 = Plus_Product(p811, Splat(C12), r4);
        const D p = Plus_Product(p07, p812, r8);
        // The shifted sum holds k in its low mantissa bits: 2^k p is p with k added to its
        // exponent (k is 0 .. 29, p within 0.7 .. 1.5).
        const D e = (D)((U)p + (((U)shifted - 0x4338000000000000ULL) << 52));
        const D far = With_Sign_Of(1.0 - 2.0 / (e + 1.0), x[u]);
        t[u] = nearZero ? (a[u] < 0.125 ? t[u] : far) : far;
    }
}

// Count vectors of values at once; the float of a sure candidate is that of either end of its
// margin.
template <int Count>
LANE_KERNEL void Tanh_Vectors(double slope, float* const* at) {
    D x[Count], t[Count];
    F lo[Count], hi[Count];
#pragma GCC unroll 4
    for (int u = 0; u < Count; ++u) x[u] = Widen(Load_F(at[u])) * slope;
    Tanh_Candidates<Count>(x, t);
#pragma GCC unroll 4
    for (int u = 0; u < Count; ++u) {
        lo[u] = Narrow(t[u] * (1.0 - Tanh_Margin));
        hi[u] = Narrow(t[u] * (1.0 + Tanh_Margin));
    }
#pragma GCC unroll 4
    for (int u = 0; u < Count; ++u) {
        const auto unsure = lo[u] != hi[u];
        if (Any_Lane(unsure))
            for (int l = 0; l < W; ++l)
                if (unsure[l]) lo[u][l] = static_cast<float>(std::tanh(x[u][l]));
        Store(at[u], lo[u]);
    }
}

// The tangent of rows 0 .. rows-1 of a tile's lanes, in place.
LANE_ENTRY void Tanh(double slope, float (*v)[Max_Lanes], int rows) {
    constexpr int Count = 4;
    const int vectors = rows * S;
    float* at[Count];
    int k = 0;
    for (; k + Count <= vectors; k += Count) {
#pragma GCC unroll 4
        for (int u = 0; u < Count; ++u) at[u] = v[(k + u) / S] + (k + u) % S * W;
        Tanh_Vectors<Count>(slope, at);
    }
    for (; k < vectors; ++k) {
        at[0] = v[k / S] + k % S * W;
        Tanh_Vectors<1>(slope, at);
    }
}
