/*
 * Reads and writes the ALN layout and turns its records into Allan deviations, standard deviations
 * of block means and grouped power spectra. Read_Aln hands a file's bytes to Parse_Aln, which
 * checks the lengths before it fills an Aln_Data; Aln_Bytes is the inverse and has to keep the
 * same field order. Evaluate settles the record spacing and the averaging lengths first, because
 * Spectra needs the one and Deviations the other. Channels are interleaved, so record i of channel
 * j stands at i * n + j.
 */
#include "viewers/charts/AllanEvaluation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "files/Files.h"

namespace allan {

namespace {

constexpr const char* Context = "AllenVariance --> TAllan::Display_Allan_Variance_From_File";
constexpr std::int32_t Normalise_From = 100;

// The copy by memcpy is needed because the one-byte target and the name of free length leave later
// fields at unaligned offsets. Nothing is checked here: the caller makes sure that at + sizeof(T)
// lies within b.
template <class T>
T Get(std::span<const std::uint8_t> b, std::size_t at) {
    T v;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

template <class T>
void Put(std::vector<std::uint8_t>& b, T v) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
    b.insert(b.end(), p, p + sizeof v);
}

// In-place radix-2 transform with the kernel exp(+2 pi i jk / L), unscaled; L a power of two.
void Complex_FFT(std::vector<float>& re, std::vector<float>& im) {
    const std::size_t L = re.size();
    // Bit-reversal order comes first: j counts with its carry running down from the top bit, and i
    // < j makes each pair swap once. For L = 8, index 1 trades places with 4 and 3 with 6.
    for (std::size_t i = 1, j = 0; i < L; ++i) {
        std::size_t bit = L >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
    }
    for (std::size_t span = 2; span <= L; span <<= 1) {
        const double angle = 2 * std::numbers::pi / static_cast<double>(span);
        const double wc = std::cos(angle), ws = std::sin(angle);
        double wr = 1, wi = 0;
        for (std::size_t j = 0; j < span / 2; ++j) {
            for (std::size_t i = j; i < L; i += span) {
                const std::size_t k = i + span / 2;
                const double tr = wr * re[k] - wi * im[k], ti = wr * im[k] + wi * re[k];
                re[k] = static_cast<float>(re[i] - tr);
                im[k] = static_cast<float>(im[i] - ti);
                re[i] = static_cast<float>(re[i] + tr);
                im[i] = static_cast<float>(im[i] + ti);
            }
            const double r = wr * wc - wi * ws;
            wi = wr * ws + wi * wc;
            wr = r;
        }
    }
}

// The magnitudes |X_i| and |Y_i| (i = 1 .. L/2 - 1) of two Hann-windowed real series, got from one
// complex transform of a + i b.
void Two_Real_Spectra(std::vector<float>& a, std::vector<float>& b) {
    const std::size_t L = a.size(), H = L / 2;
    for (std::size_t i = 0; i < L; ++i) {
        const auto w = static_cast<float>(
            0.5 * (1 - std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(L - 1))));
        a[i] *= w;
        b[i] *= w;
    }
    Complex_FFT(a, b);
    // With Z the transform of a + i b, Z_i = X_i + i Y_i and Z_(L-i) = conj(X_i) + i conj(Y_i), so
    // half sums and half differences separate the two series. The results go below H while the
    // mirror values at k lie above it, so no input is overwritten before it is read. Entries 0 and
    // H keep raw transform values.
    for (std::size_t i = 1; i < H; ++i) {
        const std::size_t k = L - i;
        const double xr = (a[i] + a[k]) / 2.0, xi = (b[i] - b[k]) / 2.0;
        const double yr = (b[i] + b[k]) / 2.0, yi = (a[k] - a[i]) / 2.0;
        a[i] = static_cast<float>(std::hypot(xr, xi));
        b[i] = static_cast<float>(std::hypot(yr, yi));
    }
}

// Appends one ADEV and one STD value per averaging length for channel j, so both stay parallel to
// e.Lengths, which must be set beforehand.
void Deviations(const Aln_Data& d, const std::vector<float>& t, std::size_t j, Evaluation& e) {
    const std::size_t n = static_cast<std::size_t>(d.Channels()), N = static_cast<std::size_t>(d.Records());
    std::vector<float> blocks;
    for (std::int32_t m : e.Lengths) {
        const std::size_t K = N / static_cast<std::size_t>(m);
        blocks.assign(K, 0.0f);
        float mean = 0;
        for (std::size_t b = 0; b < K; ++b) {
            float sum = 0;
            const float* x = &t[b * static_cast<std::size_t>(m) * n + j];
            for (std::int32_t s = 0; s < m; ++s) sum += x[static_cast<std::size_t>(s) * n];
            blocks[b] = sum / static_cast<float>(m);
            mean += blocks[b];
        }
        mean /= static_cast<float>(K);
        // Worked through for block means 1, 3, 2: allan is 4 + 1 = 5 and ADEV is sqrt(0.5 * 5 / 2)
        // = 1.118, while spread about the mean 2 is 2 and STD is sqrt(2 / 2) = 1.
        float allan = 0, spread = 0;
        for (std::size_t b = 0; b < K; ++b) {
            if (b > 0) allan += (blocks[b - 1] - blocks[b]) * (blocks[b - 1] - blocks[b]);
            spread += (blocks[b] - mean) * (blocks[b] - mean);
        }
        const auto dof = static_cast<float>(K - 1);  // K >= 2: lengths end at N / 3
        e.ADEV[j].push_back(std::sqrt(0.5f * allan / dof));
        e.STD[j].push_back(std::sqrt(spread / dof));
    }
}

void Spectra(const Aln_Data& d, const std::vector<float>& t, Evaluation& e) {
    const std::size_t n = static_cast<std::size_t>(d.Channels()), N = static_cast<std::size_t>(d.Records());
    const std::int32_t L = Spectrum_Length(d.Records());
    const std::vector<std::int32_t> edges = Group_Edges(L / 2);
    e.Group_Frequency.clear();
    e.Group_Frequency.push_back(static_cast<float>(1.0 / L / e.Spacing));
    for (std::size_t k = 1; k < edges.size(); ++k)
        e.Group_Frequency.push_back(static_cast<float>(edges[k] / static_cast<double>(L) / e.Spacing));
    const double norm = 2.0 / (static_cast<double>(L) * L);
    std::vector<float> a, b;
    for (std::size_t j = 0; j < n; j += 2) {
        const std::size_t j2 = std::min(j + 1, n - 1);  // an odd last channel pairs with itself
        // The arrays are longer than the run whenever N is no power of two. The tail stays zero,
        // and with the mean taken off, the data join it near their own level, without a step of
        // the whole brightness temperature.
        a.assign(static_cast<std::size_t>(L), 0.0f);
        b.assign(static_cast<std::size_t>(L), 0.0f);
        double meanA = 0, meanB = 0;
        for (std::size_t i = 0; i < N; ++i) meanA += t[i * n + j], meanB += t[i * n + j2];
        meanA /= static_cast<double>(N), meanB /= static_cast<double>(N);
        for (std::size_t i = 0; i < N; ++i)
            a[i] = static_cast<float>(t[i * n + j] - meanA), b[i] = static_cast<float>(t[i * n + j2] - meanB);
        Two_Real_Spectra(a, b);
        for (const auto& [channel, x] : {std::pair{j, &a}, std::pair{j2, &b}}) {
            std::vector<float>& p = e.PSD[channel];
            p.assign(edges.size(), 0.0f);
            p[0] = static_cast<float>(norm * (*x)[1] * (*x)[1]);
            // Group k averages bins edges[k - 1] + 1 to edges[k], so the groups neither overlap
            // nor leave a gap, and the first one is bin 1 alone. Edges 1, 2, 5 would give the
            // groups 1, 2 and 3 to 5.
            for (std::size_t k = 1; k < edges.size(); ++k) {
                double sum = 0;
                for (std::int32_t i = edges[k - 1] + 1; i <= edges[k]; ++i)
                    sum += norm * (*x)[static_cast<std::size_t>(i)] * (*x)[static_cast<std::size_t>(i)];
                p[k] = static_cast<float>(sum / (edges[k] - edges[k - 1]));
            }
        }
    }
}

}  // namespace

// out is cleared first and filled only after the last check, so a refused file leaves it empty.
bool Parse_Aln(std::span<const std::uint8_t> bytes, Aln_Data& out, std::string& why) {
    out = {};
    if (bytes.size() < 12 || Get<std::int32_t>(bytes, 0) != File_Code) {
        why = "no stability (ALN) file";
        return false;
    }
    const std::int32_t N = Get<std::int32_t>(bytes, 4), n = Get<std::int32_t>(bytes, 8);
    if (n < 1 || n > Most_Channels) {
        why = "the file names an impossible channel count";
        return false;
    }
    const std::size_t un = static_cast<std::size_t>(n), nameAt = 17 + 4 * un;
    if (bytes.size() < nameAt) {
        why = "the file's header is cut short";
        return false;
    }
    const std::int32_t L = Get<std::int32_t>(bytes, 13 + 4 * un);
    if (L < 1 || L > Most_Name || bytes.size() < nameAt + static_cast<std::size_t>(L)) {
        why = "the file's model name is damaged";
        return false;
    }
    // With 2 channels and a name of 5 bytes, first is 17 + 8 + 5 = 30 and a record takes 16 bytes,
    // so a file of 200 bytes holds 170 / 16 = 10 whole records.
    const std::size_t first = nameAt + static_cast<std::size_t>(L), size = 8 + 4 * un;
    // What the header counts and what the bytes hold, whichever is less.
    const std::size_t present = (bytes.size() - first) / size;
    // A negative count becomes 0 and is refused below; cast directly to size_t it would pass for a
    // huge number and the bytes alone would decide.
    const std::size_t records = std::min(present, static_cast<std::size_t>(std::max(N, 0)));
    if (records < static_cast<std::size_t>(Least_Records)) {
        why = "the file holds too few records for an evaluation";
        return false;
    }
    for (std::size_t j = 0; j < un; ++j) out.Frequencies.push_back(Get<float>(bytes, 12 + 4 * j));
    out.Target = bytes[12 + 4 * un];
    const char* name = reinterpret_cast<const char*>(bytes.data() + nameAt);
    out.Name.assign(name, strnlen(name, static_cast<std::size_t>(L)));
    out.Times.resize(records);
    out.Brightness.resize(records * un);
    out.Load.resize(records);
    for (std::size_t i = 0; i < records; ++i) {
        const std::size_t at = first + i * size;
        out.Times[i] = Get<std::int32_t>(bytes, at);
        for (std::size_t j = 0; j < un; ++j) out.Brightness[i * un + j] = Get<float>(bytes, at + 4 + 4 * j);
        out.Load[i] = Get<float>(bytes, at + 4 + 4 * un);
    }
    return true;
}

bool Read_Aln(const std::string& path, Aln_Data& out, std::string& why) {
    const int h = FileStore.safe_open(Context, path, "rb");
    if (h < 0) {
        why = "the file cannot be opened";
        return false;
    }
    const std::int64_t size = FileStore.safe_size(h);
    std::vector<std::uint8_t> bytes;
    bool read = size > 0 && size <= Largest_Aln_File;
    if (read) {
        bytes.resize(static_cast<std::size_t>(size));
        read = FileStore.safe_read(Context, bytes.data(), 1, bytes.size(), h);
    }
    FileStore.safe_close(h);
    // An oversized file also has read false, so its own reason has to be given before the general
    // one.
    if (size > Largest_Aln_File) {
        why = "the file is larger than a stability run writes";
        return false;
    }
    if (!read) {
        why = "the file cannot be read";
        return false;
    }
    return Parse_Aln(bytes, out, why);
}

std::vector<std::uint8_t> Aln_Bytes(const Aln_Data& d) {
    std::vector<std::uint8_t> b;
    Put(b, File_Code);
    Put(b, d.Records());
    Put(b, d.Channels());
    for (float f : d.Frequencies) Put(b, f);
    Put(b, d.Target);
    // At most 255 characters plus the zero byte keep the length within the Most_Name that
    // Parse_Aln accepts; an empty name is stored with length 1.
    const std::string name = d.Name.substr(0, Most_Name - 1);
    Put(b, static_cast<std::int32_t>(name.size() + 1));
    b.insert(b.end(), name.begin(), name.end());
    b.push_back(0);
    const std::size_t n = d.Frequencies.size();
    for (std::size_t i = 0; i < d.Times.size(); ++i) {
        Put(b, d.Times[i]);
        for (std::size_t j = 0; j < n; ++j) Put(b, d.Brightness[i * n + j]);
        Put(b, d.Load[i]);
    }
    return b;
}

std::vector<std::int32_t> Averaging_Lengths(std::int32_t records) {
    const std::int32_t M = records / 3;
    std::vector<std::int32_t> lengths{1};
    if (M <= 1) return lengths;
    // The step is M to the power 1 / 250, so 250 steps reach about M. Truncation repeats small
    // lengths, which the test against back() drops; for 3000 records s is about 1.028, and from a
    // length of about 36 on the steps skip whole numbers.
    const double s = std::pow(static_cast<double>(M), 0.004);
    for (double t = 1.0; t < M;) {
        t *= s;
        const auto k = static_cast<std::int32_t>(t);
        if (k > lengths.back()) lengths.push_back(k);
    }
    return lengths;
}

std::int32_t Spectrum_Length(std::int32_t records) {
    std::int32_t L = 2;
    while (L < records && L < (1 << 29)) L *= 2;
    return L;
}

std::vector<std::int32_t> Group_Edges(std::int32_t half) {
    std::vector<std::int32_t> edges{1};
    if (half <= 2) return edges;
    const double s = std::pow(static_cast<double>(half), 0.005);
    for (double t = 1.0; t < half;) {
        t *= s;
        // The cap at half - 1 keeps the groups within the bins for which Two_Real_Spectra leaves a
        // magnitude. For half = 8 the edges are 1 to 7.
        const std::int32_t k = std::min(static_cast<std::int32_t>(t), half - 1);
        if (k > edges.back()) edges.push_back(k);
    }
    return edges;
}

Evaluation Evaluate(const Aln_Data& d) {
    Evaluation e;
    const std::size_t n = static_cast<std::size_t>(d.Channels()), N = static_cast<std::size_t>(d.Records());
    if (N < static_cast<std::size_t>(Least_Records) || n == 0) return e;
    std::vector<float> t = d.Brightness;
    if (d.Target == 0)
        e.Records_Without_Load = static_cast<std::int32_t>(std::count_if(
            d.Load.begin(), d.Load.end(), [](float load) { return !(load > 0.0f) || !std::isfinite(load); }));
    // A load temperature missing in any record would put a step of the load's size into the
    // channel: the channel is then taken about its mean, as for the external target.
    const bool aboutMean = d.Target != 0 || e.Records_Without_Load > 0;
    if (N >= static_cast<std::size_t>(Normalise_From)) {
        for (std::size_t j = 0; j < n; ++j) {
            float mean = 0;
            if (aboutMean) {
                for (std::size_t i = 0; i < N; ++i) mean += t[i * n + j];
                mean /= static_cast<float>(N);
            }
            for (std::size_t i = 0; i < N; ++i) t[i * n + j] -= aboutMean ? mean : d.Load[i];
        }
    }
    // The time of one record: the median spacing, which a halt or a refused sample does not move.
    std::vector<std::int64_t> gaps;
    // The subtraction is done in 64 bits because the difference of two distant 32-bit times could
    // overflow. Gaps of 1, 1, 60, 1 and 1 s give a median of 1.
    for (std::size_t i = 1; i < N; ++i) gaps.push_back(std::int64_t{d.Times[i]} - d.Times[i - 1]);
    std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2), gaps.end());
    const std::int64_t median = gaps[gaps.size() / 2];
    // Spacing is a divisor in Spectra and a factor in Tau, so a median of zero or less falls back
    // to 1 s.
    e.Spacing = median > 0 ? static_cast<double>(median) : 1.0;
    for (std::size_t i = 1; i < N; ++i)
        e.Spacing_Varies = e.Spacing_Varies || std::int64_t{d.Times[i]} - d.Times[i - 1] != median;
    e.Lengths = Averaging_Lengths(d.Records());
    e.ADEV.resize(n);
    e.STD.resize(n);
    e.PSD.resize(n);
    for (std::size_t j = 0; j < n; ++j) Deviations(d, t, j, e);
    Spectra(d, t, e);
    return e;
}

}  // namespace allan
