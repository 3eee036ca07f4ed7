// Retrieval evaluation per sample as the batch transformation runs it: a quadratic-regression
// temperature profile (14 channels, surface sensors and the seasonal terms, 93 levels), a neural
// network profile of the same size, a water-vapour column between two retrieval angles and the
// attenuation of 14 channels. A year of 1-second data is 31.5 million samples.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "level2/TAutoTrans.h"
#include "platform/Files.h"

namespace {

constexpr int Channels = 14;
constexpr int Levels = 93;

// The offsets cycle through -5 to 5 steps without repeating inside 11 values, because 7 and 11
// share no factor. With base 250 and step 0.5 the first three values are 247.5, 251 and 249.
std::string Row(int values, float base, float step) {
    std::string s;
    for (int j = 0; j < values; ++j) s += std::to_string(base + step * ((j * 7) % 11 - 5)) + "  ";
    return s;
}

// Keyed lines and coefficient sections as the retrieval files hold them.
std::string Section(const char* key, int rows, int values, float base, float step) {
    // Only the first row carries the key; later rows start with a colon as continuation lines. The
    // base rises by one step per row and falls back every 13 rows, so neighbouring rows differ.
    std::string s;
    for (int r = 0; r < rows; ++r)
        s += (r ? ":  " : key) + Row(values, base + step * (r % 13), step) + "\r\n";
    return s;
}

// Gives 14 frequencies from 22.24 to 48.24, one or two angles, and 93 altitudes from 0 to 4600 in
// steps of 50.
std::string Lists(int angles) {
    std::string s = "FR=";
    for (int j = 0; j < Channels; ++j) s += " " + std::to_string(22.24 + 2.0 * j);
    s += "\r\nAG= 90";
    if (angles > 1) s += " 30";
    s += "\r\nAL=";
    for (int l = 0; l < Levels; ++l) s += " " + std::to_string(50 * l);
    return s + "\r\n";
}

std::string Quadratic_Profile() {
    // Must agree with the switches in the header text: TS, HS and PS bring one term each and DY
    // brings two.
    const int terms = 5;  // temperature, humidity, pressure and the seasonal pair
    return "RT=1\r\nTS=1\r\nHS=1\r\nPS=1\r\nDY=1\r\n" + Lists(1) + Section("OS=", Levels, 1, 250, 0.5f) +
           Section("SL=", Levels, terms, 0.01f, 0.001f) + Section("SQ=", Levels, terms, 1e-7f, 1e-8f) +
           Section("TL=", Levels, Channels, 0.05f, 0.01f) + Section("TQ=", Levels, Channels, 1e-5f, 1e-6f);
}

std::string Network_Profile() {
    // The inputs are the 14 channels plus TS, HS and PS; DY is left out here, which makes 17. The
    // hidden size must match the first number after ND=.
    const int inputs = Channels + 3, hidden = 20;
    return "RT=2\r\nTS=1\r\nHS=1\r\nPS=1\r\n" + Lists(1) + "ND= 20 4\r\nNP= 1\r\n" +
           Section("NS=", 2, inputs, 0.01f, 0.001f) +
           Section("NS=", 2, Levels, 1, 0.1f).replace(0, 3, ":  ") +
           Section("W1=", inputs + 1, hidden, 0.01f, 0.002f) +
           Section("W2=", Levels, hidden + 1, 0.02f, 0.003f);
}

std::string Water_Vapour_Column() {
    std::string lists = Lists(2);
    // A column has no levels, so the altitude list is cut off. The sections below then hold one
    // row per angle, 90 and 30.
    lists = lists.substr(0, lists.find("AL="));
    return "RT=1\r\nTS=1\r\nPS=1\r\n" + lists + Section("OS=", 2, 1, 1, 0.5f) +
           Section("SL=", 2, 2, 0.01f, 0.001f) + Section("SQ=", 2, 2, 1e-7f, 1e-8f) +
           Section("TL=", 2, Channels, 0.05f, 0.01f) + Section("TQ=", 2, Channels, 1e-5f, 1e-6f);
}

// A batch owner with one retrieval loaded from its text.
std::unique_ptr<TAutoTrans> Owner(int slot, const std::string& text) {
    const std::string dir = plat::fs::MakeTempDirectory("retrieval-bench-");
    const std::string path = dir + "/BENCH.RET";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    auto owner = std::make_unique<TAutoTrans>(true);
    // Resetting here instead of returning lets the temporary folder be removed on both paths; the
    // caller gets null when loading failed.
    if (owner->Load_Retrieval_ASCII(slot, path) != Retrieval_Load::Loaded) owner.reset();
    plat::fs::RemoveTree(dir);
    if (owner) {
        owner->SensorT = 283.2f;
        owner->SensorRH = 71.5f;
        owner->SensorP = 1004.5f;
        owner->SensorTime = 757382400;
    }
    return owner;
}

// The sample's brightness temperatures, changing a little from sample to sample.
struct Samples {
    std::vector<float> tb = std::vector<float>(Channels);
    long k = 0;
    // The returned pointer refers to this object's own buffer, which the next call overwrites. The
    // first call gives 40.001 in channel 0 and 235.001 in channel 13, and the values repeat after
    // 1000 calls.
    const float* Next() {
        ++k;
        for (int j = 0; j < Channels; ++j) tb[j] = 40.0f + 15.0f * j + 0.001f * static_cast<float>(k % 1000);
        return tb.data();
    }
};

template <class Evaluate>
void Run(benchmark::State& state, int slot, const std::string& text, Evaluate evaluate) {
    // Building the text and loading it happen before the loop, so neither is timed.
    auto owner = Owner(slot, text);
    if (!owner) {
        state.SkipWithError("retrieval not loaded");
        // SkipWithError does not leave the function, so the return keeps the null owner from being
        // used.
        return;
    }
    Samples samples;
    // Has room for the 93 levels of a profile; the column benchmark fills only the first element.
    float out[Levels + 8];
    for (auto _ : state) {
        evaluate(*owner, out, samples.Next());
        // Together with the clobber below, this makes the compiler treat the results as used, so
        // the evaluation is not dropped.
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
    // One iteration is one sample, so the reported item rate is samples per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_QuadraticTemperatureProfile(benchmark::State& state) {
    Run(state, PS_TPT, Quadratic_Profile(),
        [](TAutoTrans& o, float* out, const float* tb) { o.Apply_TPT_Retrieval(out, tb); });
}
BENCHMARK(BM_QuadraticTemperatureProfile);

// Makes the same call as the quadratic benchmark; only the loaded text differs, with RT=2 in place
// of RT=1.
void BM_NeuralNetworkTemperatureProfile(benchmark::State& state) {
    Run(state, PS_TPT, Network_Profile(),
        [](TAutoTrans& o, float* out, const float* tb) { o.Apply_TPT_Retrieval(out, tb); });
}
BENCHMARK(BM_NeuralNetworkTemperatureProfile);

void BM_WaterVapourBetweenTwoAngles(benchmark::State& state) {
    Run(state, PS_IWV, Water_Vapour_Column(), [](TAutoTrans& o, float* out, const float* tb) {
        // 42 lies between the retrieval's angles of 30 and 90 and matches neither.
        o.SampleElevation = 42;
        out[0] = o.Apply_IWV_Retrieval(tb);
    });
}
BENCHMARK(BM_WaterVapourBetweenTwoAngles);

void BM_AttenuationOf14Channels(benchmark::State& state) {
    // No retrieval text is loaded for this one, so the owner is made directly and given its sensor
    // values here.
    auto owner = std::make_unique<TAutoTrans>(true);
    owner->SensorT = 283.2f;
    owner->SensorRH = 71.5f;
    owner->SensorP = 1004.5f;
    owner->TmrAttenuationOn = 1;
    std::vector<float> f(Channels), out(Channels);
    for (int j = 0; j < Channels; ++j) f[j] = 22.24f + 2.0f * j;
    Samples samples;
    for (auto _ : state) {
        owner->Retrieve_Attenuation(Channels, f.data(), samples.Next(), out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AttenuationOf14Channels);

}  // namespace

BENCHMARK_MAIN();
