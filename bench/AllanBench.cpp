// The receiver-stability evaluation of a day of 1-s records of 14 channels (white noise, a slow
// drift and a daily cycle, against the internal load): the program's Allan and standard
// deviations over every averaging length and its grouped power spectrum, beside numpy (Debian's
// python3-numpy) doing the same arithmetic on the same records in single precision, the records
// read into numpy beforehand and not timed. Prints the best of several rounds of each; without
// numpy it says so and leaves that row out. Run by hand from a Release build; it is no test.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "PythonReference.h"
#include "viewers/charts/AllanEvaluation.h"

namespace {

constexpr int Rounds = 3;
constexpr int Records = 86400, Channels = 14;

allan::Aln_Data Day_Of_Records() {
    allan::Aln_Data d;
    for (int j = 0; j < Channels; ++j) d.Frequencies.push_back(22.24f + 0.5f * static_cast<float>(j));
    d.Target = 0;
    d.Name = "bench";
    std::mt19937 random(67);
    std::normal_distribution<float> noise(0.0f, 0.2f);
    for (int i = 0; i < Records; ++i) {
        d.Times.push_back(757382400 + i);
        const float load = 300.0f + 0.5f * std::sin(static_cast<float>(i) * 7.27e-5f);
        d.Load.push_back(load);
        for (int j = 0; j < Channels; ++j)
            d.Brightness.push_back(load + 1e-5f * static_cast<float>(i) + noise(random));
    }
    return d;
}

constexpr const char* Numpy_Script = R"(
path, N, n = sys.argv[1], *map(int, sys.argv[2:4])
raw = np.fromfile(path, dtype="<f4").reshape(N, n + 1)
def steps(top, step, most):
    out, t, s = [1], 1.0, float(top) ** step
    while t < top:
        t *= s
        k = min(int(t), most)
        if k > out[-1]: out.append(k)
    return out
def evaluate(raw):
    t = raw[:, :n] - raw[:, n:n + 1]
    adev, std = [], []
    for m in steps(N // 3, 0.004, N):
        K = N // m
        blocks = t[:K * m].reshape(K, m, n).sum(axis=1, dtype=np.float32) / np.float32(m)
        adev.append(np.sqrt(0.5 * (np.diff(blocks, axis=0) ** 2).sum(axis=0) / (K - 1)))
        std.append(blocks.std(axis=0, ddof=1))
    L = 2
    while L < N: L *= 2
    w = (0.5 * (1 - np.cos(2 * np.pi * np.arange(L) / (L - 1)))).astype(np.float32)
    x = np.zeros((L, n), dtype=np.float32)
    x[:N] = t
    mag = np.abs(np.fft.rfft(x * w[:, None], axis=0))[:L // 2]
    power = 2.0 / (L * L) * mag * mag
    edges = steps(L // 2, 0.005, L // 2 - 1)
    groups = [power[1]] + [power[a + 1:b + 1].mean(axis=0) for a, b in zip(edges[:-1], edges[1:])]
    return adev, std, groups
def run():
    evaluate(raw)
)";

// The records as numpy reads them: per record the channels, then the load.
void Write_Records(const std::string& path, const allan::Aln_Data& d) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    for (int i = 0; i < Records; ++i) {
        std::fwrite(&d.Brightness[static_cast<std::size_t>(i) * Channels], 4, Channels, f);
        std::fwrite(&d.Load[static_cast<std::size_t>(i)], 4, 1, f);
    }
    std::fclose(f);
}

}  // namespace

int main() {
    const allan::Aln_Data d = Day_Of_Records();
    std::size_t lengths = 0;
    const double best = bench_ref::Best_Seconds(Rounds, [&] {
        lengths = allan::Evaluate(d).Lengths.size();
        return lengths > 0;
    });
    const char* tmp = std::getenv("TMPDIR");
    const std::string dir = tmp ? tmp : "/tmp";
    const std::string records = dir + "/allan-day.f32";
    Write_Records(records, d);
    const double numpy = bench_ref::Python_Seconds(
        "numpy", dir, "import numpy as np", Numpy_Script,
        records + " " + std::to_string(Records) + " " + std::to_string(Channels), Rounds);
    std::remove(records.c_str());
    std::printf("Allan evaluation, %d records x %d channels, %zu averaging lengths, best of %d\n", Records,
                Channels, lengths, Rounds);
    std::printf("the program's evaluation:          %8.1f ms\n", best * 1e3);
    if (numpy > 0)
        std::printf("numpy, the same arithmetic:        %8.1f ms  (program %.1f x faster)\n", numpy * 1e3,
                    numpy / best);
    return best > 0 ? 0 : 1;
}
