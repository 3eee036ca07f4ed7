/*
 * Supplies repeatable brightness temperatures for a view of a calibration target.
 * Target_Brightness chooses between the NIST series, seeded white noise and the receiver's own
 * noise. The seeded numbers depend on their keys alone, so samples can be asked for in any order.
 */
#include "sim/TargetView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

namespace sim {

namespace {

constexpr std::int64_t Modulus = 2147483647;
constexpr int Nist_Points = 1000;

std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// A uniform number in (0, 1) from the three keys.
double Uniform(std::uint32_t seed, int sample, int channel, std::uint32_t draw) {
    // Each key is added to the hash of the ones before it; draw separates the two numbers that one
    // normal value needs.
    const std::uint32_t h = Mix(Mix(Mix(seed ^ 0x9e3779b9u) + static_cast<std::uint32_t>(sample)) +
                                static_cast<std::uint32_t>(channel) * 0x85ebca6bu + draw);
    // The added half keeps the result off 0, where the logarithm in Seeded_Normal would be
    // infinite.
    return (static_cast<double>(h) + 0.5) / 4294967296.0;
}

}  // namespace

std::optional<Calibration_Target> Target_At(float elevation) {
    // The tolerance takes in small deviations: -89.96 is still the load, -89.9 is no target.
    if (std::fabs(elevation + 90.0f) < 0.05f) return Calibration_Target::Ambient_Load;
    if (std::fabs(elevation) < 0.05f) return Calibration_Target::Liquid_Nitrogen;
    return std::nullopt;
}

double Nist_Series(int i) {
    static const std::vector<double> series = [] {
        std::vector<double> x;
        std::int64_t n = 1234567890;
        for (int k = 0; k < Nist_Points; ++k) {
            x.push_back(static_cast<double>(n) / static_cast<double>(Modulus));
            // The product reaches about 3.6e13, so n has to be 64 bits wide.
            n = 16807 * n % Modulus;
        }
        return x;
    }();
    // The second remainder makes negative indices wrap: -1 becomes 999.
    return series[static_cast<std::size_t>(((i % Nist_Points) + Nist_Points) % Nist_Points)];
}

double Seeded_Normal(std::uint32_t seed, int sample, int channel) {
    // Box-Muller from two uniform numbers of the same keys.
    const double u = Uniform(seed, sample, channel, 1), v = Uniform(seed, sample, channel, 2);
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
}

double Target_Brightness(const Target_Noise& n, double base, int sample, int channel, double receiverNoise) {
    // This channel carries the bare series value, without base or noise.
    if (channel == n.Nist_Channel) return Nist_Series(sample);
    if (n.Sigma.empty()) return base + receiverNoise;
    const double sigma = n.Sigma[std::min(static_cast<std::size_t>(channel), n.Sigma.size() - 1)];
    return base + sigma * Seeded_Normal(n.Seed, sample, channel);
}

bool Parse_Noise(const char* text, std::vector<double>& out) {
    const std::string s = text;
    std::size_t at = 0;
    // Running up to at == size shows a trailing comma as an empty item, so "0.2," is refused.
    while (at <= s.size()) {
        const std::size_t comma = std::min(s.find(',', at), s.size());
        const std::string item = s.substr(at, comma - at);
        char* end = nullptr;
        const double v = std::strtod(item.c_str(), &end);
        // The negated range test also refuses NaN, for which both comparisons are false. Items
        // read before a bad one stay in out.
        if (item.empty() || *end != '\0' || !(v >= 0.0 && v <= 100.0)) return false;
        out.push_back(v);
        at = comma + 1;
    }
    return !out.empty();
}

}  // namespace sim
