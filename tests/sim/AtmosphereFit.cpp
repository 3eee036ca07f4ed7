/*
 * Builds a fixed set of model skies and fits linear formulas to them by least squares.
 * Fit_On_Channels computes each sky's brightness temperatures, sums them into normal equations and
 * has Solve find the offset and one weight per frequency. Both sky lists are built on first use
 * and handed out by reference from then on.
 */
#include "sim/AtmosphereFit.h"

#include <cmath>
#include <utility>

namespace sim {

const std::vector<Sky_State>& Fit_Skies() {
    static const std::vector<Sky_State> skies = [] {
        std::vector<Sky_State> all;
        // Three air temperatures, eleven vapour columns and seven liquid amounts make 231 skies.
        // Steps of 3.0 are exact in a double, so 36 is included.
        for (double air : {277.0, 284.0, 291.0})
            for (double vapour = 6.0; vapour <= 36.0; vapour += 3.0)
                for (double liquid : {0.0, 40.0, 80.0, 120.0, 160.0, 200.0, 250.0}) {
                    Sky_State s;
                    s.AirTemp = air;
                    s.Pressure = 1005.0;
                    s.WaterVapour = vapour;
                    s.LiquidWater = liquid;
                    all.push_back(s);
                }
        return all;
    }();
    return skies;
}

const std::vector<Sky_State>& Clear_Skies() {
    static const std::vector<Sky_State> skies = [] {
        std::vector<Sky_State> clear;
        // The exact comparison with 0 works because the liquid amounts are copied from literals;
        // it keeps 33 skies.
        for (const Sky_State& s : Fit_Skies())
            if (s.LiquidWater == 0) clear.push_back(s);
        return clear;
    }();
    return skies;
}

namespace {

// Solves a x = b in place by Gaussian elimination with partial pivoting (a small, regular system).
std::vector<double> Solve(std::vector<std::vector<double>> a, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t c = 0; c < n; ++c) {
        // Taking the largest remaining entry of the column as pivot keeps the factors k at 1 or
        // below in size, which limits rounding errors.
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (std::size_t r = c + 1; r < n; ++r) {
            // A zero pivot means the rest of the column is zero too; the factor 0 avoids a
            // division by zero, and the unknown comes out as 0 below.
            const double k = a[c][c] != 0 ? a[r][c] / a[c][c] : 0.0;
            for (std::size_t j = c; j < n; ++j) a[r][j] -= k * a[c][j];
            b[r] -= k * b[c];
        }
    }
    std::vector<double> x(n, 0.0);
    // Testing before the decrement lets the unsigned index run from n - 1 down to 0 without
    // wrapping.
    for (std::size_t c = n; c-- > 0;) {
        double sum = b[c];
        for (std::size_t j = c + 1; j < n; ++j) sum -= a[c][j] * x[j];
        x[c] = a[c][c] != 0 ? sum / a[c][c] : 0.0;
    }
    return x;
}

}  // namespace

Linear_Fit Fit_On_Channels(const std::vector<double>& frequencies,
                           const std::function<double(const Sky_State&)>& wanted,
                           const std::vector<Sky_State>& skies) {
    // The normal equations of [1, TB(f0), TB(f1), ..] against the wanted values.
    const std::size_t n = frequencies.size() + 1;
    std::vector<std::vector<double>> a(n, std::vector<double>(n, 0.0));
    std::vector<double> b(n, 0.0), row(n, 1.0);
    for (const Sky_State& sky : skies) {
        // Starts at 1 because row[0] keeps its 1.0 for every sky, the column that yields the
        // offset.
        for (std::size_t i = 1; i < n; ++i) row[i] = Sky_Brightness(frequencies[i - 1], 90.0, sky);
        const double y = wanted(sky);
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) a[i][j] += row[i] * row[j];
            b[i] += row[i] * y;
        }
    }
    const std::vector<double> x = Solve(a, b);
    Linear_Fit fit;
    fit.Offset = x[0];
    // The weights follow the order of the frequencies; without frequencies only the offset
    // remains, the mean of the wanted values.
    fit.Weights.assign(x.begin() + 1, x.end());
    return fit;
}

}  // namespace sim
