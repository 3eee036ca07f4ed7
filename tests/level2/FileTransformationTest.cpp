// The level-1 to level-2 file transformation against values computed here: a BRT file with its
// MET and IRT companions written by the program's own writers, turned into IWV (linear
// regression with surface and infrared terms), TPC (quadratic regression) and LWP (neural
// network) files. Also: the source file untouched by interference removal, the averaging blocks,
// and the runs that end without a file, each with its message and without a half file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/ProgramSettings.h"
#include "export/AsciiFixtures.h"
#include "level2/CompositeProfile.h"
#include "level2/Level1Transformation.h"
#include "level2/LiquidWaterProfileFile.h"
#include "level2/ProfileFile.h"
#include "platform/Files.h"
#include "retrieval/Humidity.h"
#include "retrieval/RetrievalFixtures.h"
#include "sim/Atmosphere.h"
#include "sim/RetrievalWriter.h"
#include "sim/SensorScene.h"
#include "support/TempDir.h"

using namespace fixtures;
using ascii_fixture::Channel_Sample;
using testsupport::ReadAt;
using testsupport::ReadFileBytes;

namespace {

// Every record time in these tests is T0 plus a few seconds, so an expected time such as T0 + 9
// names its sample directly.
constexpr Sample_Time T0 = 760000000;
// With the 10 s integration used below, 25 samples make two full blocks and a last one of five
// (ends 10, 20, 25), so the short final block is tested as well.
constexpr int Samples = 25;
// The sample needs a neighbour on both sides: the filter test compares its record with sample 4
// and then expects sample 6 to have its own value again.
constexpr int Interfered = 5;  // the sample whose 22.24 GHz channel an interference lifts
// The expected values address channels by their place in this list: 0 is 22.24 GHz, 1 is 23.04, 2
// is 23.84, 6 is 31.4, and 7 to 13 are the oxygen channels. Inserting or reordering a frequency
// breaks those indices without a compile error.
const std::vector<float> Standard = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.4f,
                                     51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.3f,  58.0f};

// A clear-sky spectrum that passes every quality test: a falling, convex water-vapour line and
// an oxygen line that saturates; the interference lifts one channel of one sample.
std::vector<float> Spectrum(int k) {
    const float o2[7] = {110, 150, 220, 255, 270, 275, 276};
    std::vector<float> tb;
    for (int c = 0; c < 7; ++c) {
        // The distance from 31.4 GHz shapes the line: at sample 0 the 22.24 GHz channel has d =
        // 9.16 and gives 60 + 0.3 x 83.9 = 85.17 K, while 31.4 GHz has d = 0 and gives 60 K.
        const float d = 31.4f - Standard[c];
        tb.push_back(60.0f + 0.3f * d * d + 0.1f * k);
    }
    // The rise of 0.1 K per sample gives each sample its own values, so a record taken from the
    // wrong sample, or a block averaged over the wrong range, shows up in the comparison.
    for (float v : o2) tb.push_back(v + 0.1f * k);
    if (k == Interfered) tb[0] += 20.0f;
    return tb;
}

// The values are in the units of the MET file. The pressure is multiplied by 100 before it enters
// a retrieval, as the quadratic test does by hand.
struct Met {
    float P, T, H;
};
// Each record differs from the next, so a wrong choice of companion is visible: one record further
// changes T by 0.5, and with the weight 0.02 the IWV by 0.01, against a tolerance of about 0.0025.
Met Met_At(int m) {
    return {1000.0f + m, 280.0f + 0.5f * m, 60.0f + m};
}
// In degrees Celsius; the expected IWV adds 273.15 before applying the infrared weight.
float Irt_At(int m) {
    return -20.0f + m;
}
// The companions are sparser than the one-second samples and differ from each other, so samples
// fall between records and the rule for choosing a companion matters for both files.
constexpr int Met_Step = 2, Irt_Step = 3;

// The index of the first companion record at or after t (the last one when there is none).
int Companion_Index(Sample_Time t, int step, int count) {
    // For a sample at T0 + 3, the MET records at steps of 2 s give index 2 (T0 + 4), and the IRT
    // records at steps of 3 s give index 1 (T0 + 3 itself, since an equal time counts).
    for (int m = 0; m < count; ++m)
        if (T0 + step * m >= t) return m;
    return count - 1;
}
// Both series end at T0 + 24, the time of the last sample (12 x 2 and 8 x 3), so each sample of
// the day finds a companion at or after its own time.
constexpr int Met_Count = 13, Irt_Count = 9;

// Fixture in which each test gets a new directory with its own DAY.BRT, DAY.MET and DAY.IRT. A
// test first fills a retrieval slot of interface.set through Load; Run then transforms with
// interface.copy while it holds the set's lock.
class FileTransformation : public ::testing::Test {
  protected:
    void SetUp() override {
        Clear_Retrievals();
        dir = testsupport::FreshDir("L2TRANS");
        std::vector<Channel_Sample> brt, met, irt;
        // The rain flag alternates with the sample number, so the flag byte of a record also tells
        // which sample it came from.
        for (int k = 0; k < Samples; ++k)
            brt.push_back({T0 + k, static_cast<std::uint8_t>(k % 2), Spectrum(k), 90.0f});
        for (int m = 0; m < Met_Count; ++m) {
            const Met v = Met_At(m);
            // The value order P, T, H is that of the Met structure. The flag and the angle are
            // written as 0.
            met.push_back({T0 + Met_Step * m, 0, {v.P, v.T, v.H}, 0});
        }
        for (int m = 0; m < Irt_Count; ++m) irt.push_back({T0 + Irt_Step * m, 0, {Irt_At(m)}, 90.0f});
        ascii_fixture::Write_Brightness(FileStore, DataFileType::BRT, Base() + ".BRT", Standard, brt);
        ascii_fixture::Write_Meteo(FileStore, Base() + ".MET", 0, met);
        ascii_fixture::Write_Infrared(FileStore, Base() + ".IRT", {10.5f}, irt);
    }
    std::string Base() const { return dir + "DAY"; }

    // The slot number is part of the file name, so a test that loads two slots keeps two retrieval
    // files. A failed assertion here ends only this helper, not the calling test, which runs on
    // and is reported as failed.
    void Load(int slot, const Ret_Text& t) {
        ASSERT_EQ(interface.set.Load_Retrieval_ASCII(
                      slot, Write_Retrieval("T/" + std::to_string(slot) + ".RET", t.Text())),
                  Retrieval_Load::Loaded)
            << interface.set.LastRefusal.Reason;
    }
    // The paths of both companions are filled in whatever the argument; the bits in companions say
    // which of them the run requires. The order of the members is MET, IRT, source, output,
    // companions, which the braced jobs in the tests below rely on.
    transform::Job Job(int companions) const {
        return {Base() + ".MET", Base() + ".IRT", Base() + ".BRT", Base(), companions};
    }
    // Takes the set's lock for the length of the transformation and passes no progress callback.
    // Tests that need the callback, or several calls under one lock, build a File_Transformation
    // themselves.
    transform::Result Run(const transform::Settings& s, const transform::Job& job,
                          const std::atomic<bool>* breakFlag = nullptr) {
        plat::Lock lock(interface.set.SetLock);
        return transform::File_Transformation(interface.copy, s).Transform(job, {}, breakFlag);
    }

    // File names are appended to this string without a separator.
    std::string dir;
    Interface_Retrievals interface;
};

// The brightness temperatures the retrieval sees: the interference repaired in memory.
std::vector<float> Seen(int k) {
    std::vector<float> tb = Spectrum(k);
    // The right-hand side still reads the lifted value. For sample 5, 105.67 K beside 81.47 K has
    // a mean of 93.57, so the channel becomes 81.47 + (93.57 - 2.7) x 0.1 = 90.55 K. The repair
    // thus limits the excess and does not bring back the undisturbed 85.67 K.
    if (k == Interfered) tb[0] = tb[1] + ((tb[0] + tb[1]) / 2.0f - 2.7f) * 0.1f;
    return tb;
}

TEST_F(FileTransformation, LinearIWVWithSurfaceAndInfraredTermsAveragesBlocksAndLeavesTheSourceAsItWas) {
    Ret_Text t;
    t.Line("RT=0").Line("TS=1").Line("HS=0").Line("PS=0").Line("I1=1").Line("I2=0").Line("DY=0");
    // Three of the file's fourteen channels, which must be found by frequency. The columns of TL
    // follow this list, hence tb[0], tb[1] and tb[6] in the expected value.
    t.List("FR=", {22.24f, 23.04f, 31.4f}).List("AG=", {90});
    // SL holds one column for each term switched on above: first the surface temperature (TS=1),
    // then the infrared temperature (I1=1).
    t.Section("OS=", {{1.5f}}).Section("SL=", {{0.02f, 0.01f}}).Section("TL=", {{0.3f, -0.2f, 0.1f}});
    Load(PS_IWV, t);
    // The bytes are kept from before the run, because the interference removal changes brightness
    // temperatures and must do so in memory only.
    const std::string before = ReadFileBytes(Base() + ".BRT");
    transform::Settings s;
    s.Product_Slot = PS_IWV;
    s.Integration = transform::File_Transformation::Integration_Of("       10 sec     ");
    s.Remove_Interference = true;
    const transform::Result r = Run(s, Job(transform::Needs_MET | transform::Needs_IRT));
    ASSERT_EQ(r.What, transform::Outcome::Stored) << r.Message;
    EXPECT_EQ(r.Message, "Level 2 data file successfully stored to disk!");
    EXPECT_EQ(r.Product_File, Base() + ".IWV");
    EXPECT_EQ(ReadFileBytes(Base() + ".BRT"), before);

    // The expected product of a single sample, computed in double precision. The blocks average
    // these products; at sample 0 it is about 25.
    auto value = [](int k) {
        const std::vector<float> tb = Seen(k);
        const Met m = Met_At(Companion_Index(T0 + k, Met_Step, Met_Count));
        const double irt = Irt_At(Companion_Index(T0 + k, Irt_Step, Irt_Count));
        return 1.5 + 0.02 * m.T + 0.01 * (irt + 273.15) + 0.3 * tb[0] - 0.2 * tb[1] + 0.1 * tb[6];
    };
    const std::string f = ReadFileBytes(Base() + ".IWV");
    // The header is six words of 4 bytes: file code, record count, lowest value, highest value,
    // time reference and kind of retrieval. A record has 13 bytes: time (4), flag (1), value (4)
    // and angle (4).
    ASSERT_EQ(f.size(), 24u + 3 * 13u);
    EXPECT_EQ(ReadAt<std::int32_t>(f, 0), FileCode::IWV);
    EXPECT_EQ(ReadAt<std::int32_t>(f, 4), 3);
    EXPECT_EQ(ReadAt<std::int32_t>(f, 16), 1);  // time reference of the source
    EXPECT_EQ(ReadAt<std::int32_t>(f, 20), 0);  // linear regression
    // Exclusive ends of the averaging blocks; the last block holds only samples 20 to 24.
    const int ends[] = {10, 20, 25};
    float lo = 1e9f, hi = -1e9f;
    // The step sets first to the end of the block just checked and then moves b on, so the blocks
    // join without a gap. After the third block b is 3 and the loop ends.
    for (int b = 0, first = 0; b < 3; first = ends[b++]) {
        double sum = 0;
        for (int k = first; k < ends[b]; ++k) sum += value(k);
        // Divided by the number of samples really in the block: 10, 10 and 5. Dividing the last
        // sum by the nominal 10 would halve the value.
        const double expected = sum / (ends[b] - first);
        const std::size_t at = 24 + 13 * static_cast<std::size_t>(b);
        // A block carries the time of its last sample: T0 + 9, T0 + 19 and T0 + 24.
        EXPECT_EQ(ReadAt<std::int32_t>(f, at), T0 + ends[b] - 1);
        // The last sample's rain bit, and the quality code 1 of a clean block.
        EXPECT_EQ(ReadAt<std::uint8_t>(f, at + 4), ((ends[b] - 1) % 2) + 2);
        const float v = ReadAt<float>(f, at + 5);
        // Sample 5 lies in the first block. Without the repair its channel would be 15.1 K higher,
        // which moves the block mean by 0.3 x 15.1 / 10 = 0.45, far beyond the tolerance of about
        // 0.0025.
        EXPECT_NEAR(v, expected, 1e-4 * std::fabs(expected)) << "block " << b;
        EXPECT_EQ(ReadAt<float>(f, at + 9), 90.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // The header's bounds are compared exactly, because lo and hi were collected from the stored
    // floats and not from the computed values.
    EXPECT_EQ(ReadAt<float>(f, 8), lo);
    EXPECT_EQ(ReadAt<float>(f, 12), hi);
}

// A damaged day whose middle sample's pointing angle is the files' missing value (not a number),
// through an IWV retrieval of three angles: that sample has no product, the others theirs.
TEST_F(FileTransformation, ASampleWithoutAPointingAngleHasNoColumnProduct) {
    // Replaces the three files SetUp wrote, so this run sees nothing of the synthetic day.
    for (const char* extension : {".BRT", ".MET", ".IRT"})
        testsupport::WriteFileBytes(Base() + extension,
                                    ReadFileBytes(std::string(ORLENTA_FIXTURE_DIR "F07-DAY") + extension));
    Ret_Text t;
    t.Line("RT=0").Line("TS=1").Line("HS=0").Line("PS=0").Line("I1=1").Line("I2=0").Line("DY=0");
    // With three angles the coefficients depend on the pointing angle of the sample: each angle
    // has its own offset and weights, in the order of this list.
    t.List("FR=", {23.84f, 31.4f}).List("AG=", {90, 30, 19.2f});
    t.Section("OS=", {{1.0f}, {2.0f}, {3.0f}})
        .Section("SL=", {{0.01f, 0.01f}, {0.02f, 0.01f}, {0.03f, 0.01f}})
        .Section("TL=", {{0.1f, 0.0f}, {0.2f, 0.0f}, {0.3f, 0.0f}});
    Load(PS_IWV, t);
    transform::Settings s;
    s.Product_Slot = PS_IWV;
    // The surface and infrared terms take the damaged day's companions.
    const transform::Result r = Run(s, Job(transform::Needs_MET | transform::Needs_IRT));
    ASSERT_EQ(r.What, transform::Outcome::Stored) << r.Message;
    const std::string f = ReadFileBytes(Base() + ".IWV");
    const std::int32_t records = ReadAt<std::int32_t>(f, 4);
    ASSERT_EQ(f.size(), 24u + 13u * static_cast<std::size_t>(records));
    EXPECT_EQ(records, 2);
    for (std::int32_t k = 0; k < records; ++k) {
        const std::size_t at = 24 + 13 * static_cast<std::size_t>(k);
        // The finiteness check catches a missing value that slipped into a record; comparing sizes
        // and counts alone would not notice it.
        EXPECT_TRUE(std::isfinite(ReadAt<float>(f, at + 5))) << "record " << k;
        EXPECT_TRUE(std::isfinite(ReadAt<float>(f, at + 9))) << "record " << k;
    }
}

// Every sample's pointing angle is the files' missing value, so no sample gives a column value:
// the run stores nothing and says so, and the product stored earlier under the chosen name stays.
TEST_F(FileTransformation, ARunThatKeepsNoSampleStoresNothingAndSaysSo) {
    testsupport::WriteFileBytes(Base() + ".BRT",
                                ReadFileBytes(std::string(ORLENTA_FIXTURE_DIR "N07-DAY.BRT")));
    const std::string earlier = ReadFileBytes(std::string(ORLENTA_FIXTURE_DIR "N07-earlier-OUT.IWV"));
    // Placed under the very name the run would store to (output OUT plus .IWV), so both
    // overwriting and deleting the earlier product would be seen.
    testsupport::WriteFileBytes(dir + "OUT.IWV", earlier);
    Ret_Text t;
    t.Line("RT=0").Line("TS=0").Line("HS=0").Line("PS=0").Line("I1=0").Line("I2=0").Line("DY=0");
    t.List("FR=", {23.84f, 31.4f}).List("AG=", {90, 30, 19.2f});
    t.Section("OS=", {{1.0f}, {2.0f}, {3.0f}}).Section("TL=", {{0.1f, 0.0f}, {0.2f, 0.0f}, {0.3f, 0.0f}});
    Load(PS_IWV, t);
    transform::Settings s;
    s.Product_Slot = PS_IWV;
    const transform::Result r = Run(s, {"", "", Base() + ".BRT", dir + "OUT", 0});
    EXPECT_EQ(r.What, transform::Outcome::Nothing_Kept);
    EXPECT_EQ(r.Message, "No sample of the level 1 file gave a level 2 value. No level 2 data file stored!");
    EXPECT_TRUE(r.Product_File.empty());
    EXPECT_EQ(ReadFileBytes(dir + "OUT.IWV"), earlier);
    // The product is prepared under its final name plus .TMP; a run without a result must not
    // leave that file behind either.
    EXPECT_FALSE(plat::fs::FileExists(dir + "OUT.IWV.TMP"));
}

TEST_F(FileTransformation, QuadraticTemperatureProfileWithPressureTermPerSample) {
    const std::vector<float> o2(Standard.begin() + 7, Standard.end());
    Rows tl(3, std::vector<float>(7)), tq(3, std::vector<float>(7));
    for (int r = 0; r < 3; ++r)
        for (int j = 0; j < 7; ++j) {
            // Weights that differ by level and by channel, and change sign on the first level (0.1
            // at j = 0, -0.02 at j = 6), so swapped rows or columns give another profile.
            tl[r][j] = 0.1f * (r + 1) - 0.02f * j;
            tq[r][j] = 1e-4f * (j + 1) - 2e-5f * r;
        }
    Ret_Text t;
    t.Line("RT=1").Line("TS=0").Line("HS=0").Line("PS=1").Line("I1=0").Line("I2=0").Line("DY=0");
    // The middle altitude has a fraction on purpose: the file keeps altitudes as whole numbers,
    // and the check at byte 32 expects 250.
    t.List("FR=", o2).List("AG=", {90}).List("AL=", {0, 250.5f, 1000});
    t.Section("OS=", {{200}, {190}, {180}}).Section("SL=", {{0.001f}, {0.002f}, {-0.001f}});
    t.Section("SQ=", {{1e-9f}, {2e-9f}, {3e-9f}}).Section("TL=", tl).Section("TQ=", tq);
    Load(PS_TPT, t);
    transform::Settings s;
    s.Product_Slot = PS_TPT;
    const transform::Result r = Run(s, Job(transform::Needs_MET));
    ASSERT_EQ(r.What, transform::Outcome::Stored) << r.Message;
    const std::string f = ReadFileBytes(Base() + ".TPC");
    // A profile header has seven words, the last being the number of levels, followed by one
    // altitude per level. A record is time, flag and one float per level, here 17 bytes, with no
    // angle as in the column files.
    const std::size_t header = 28 + 3 * 4, record = 5 + 3 * 4;
    ASSERT_EQ(f.size(), header + Samples * record);
    EXPECT_EQ(ReadAt<std::int32_t>(f, 0), FileCode::TPC);
    EXPECT_EQ(ReadAt<std::int32_t>(f, 20), 1);
    EXPECT_EQ(ReadAt<std::int32_t>(f, 24), 3);
    EXPECT_EQ(ReadAt<std::int32_t>(f, 32), 250);
    for (int k = 0; k < Samples; ++k) {
        const std::vector<float> tb = Spectrum(k);
        // The pressure terms work on the value times 100. For record 0 that is 100000, so on the
        // lowest level the linear term adds 0.001 x 1e5 = 100 and the quadratic one 1e-9 x 1e10 =
        // 10; both are far above the tolerance.
        const double p = Met_At(Companion_Index(T0 + k, Met_Step, Met_Count)).P * 100.0;
        const std::size_t at = header + record * static_cast<std::size_t>(k);
        EXPECT_EQ(ReadAt<std::uint8_t>(f, at + 4), (k % 2) + 2);
        for (int l = 0; l < 3; ++l) {
            const double sl[] = {0.001, 0.002, -0.001}, sq[] = {1e-9, 2e-9, 3e-9}, os[] = {200, 190, 180};
            double v = os[l] + sl[l] * p + sq[l] * p * p;
            // Spectrum is used unrepaired here: interference removal is off, and the lifted
            // channel 0 is not among the seven oxygen channels of this retrieval.
            for (int j = 0; j < 7; ++j) v += tl[l][j] * tb[7 + j] + double(tq[l][j]) * tb[7 + j] * tb[7 + j];
            EXPECT_NEAR(ReadAt<float>(f, at + 5 + 4 * l), v, 1e-5 * std::fabs(v))
                << "sample " << k << " level " << l;
        }
    }
}

TEST_F(FileTransformation, NeuralNetworkLWPInGramsPerSquareMetre) {
    Ret_Text t;
    t.Line("RT=2").List("FR=", {23.84f}).List("AG=", {90}).Line("ND= 1 1").Line("NP= 1");
    // The weights reduce the network to a straight line: the input less 28, times 0.001, passed on
    // unchanged by the second layer.
    t.Section("NS=", {{28}, {1}, {0}, {1}}).Section("W1=", {{0.0f}, {0.001f}}).Section("W2=", {{0, 1}});
    Load(PS_LWP, t);
    transform::Settings s;
    s.Product_Slot = PS_LWP;
    const transform::Result r = Run(s, Job(0));
    ASSERT_EQ(r.What, transform::Outcome::Stored) << r.Message;
    const std::string f = ReadFileBytes(Base() + ".LWP");
    ASSERT_EQ(f.size(), 24u + Samples * 13u);
    EXPECT_EQ(ReadAt<std::int32_t>(f, 0), FileCode::LWP);
    EXPECT_EQ(ReadAt<std::int32_t>(f, 20), 2);
    for (int k = 0; k < Samples; ++k) {
        // Sample 0 has 77.15 K at 23.84 GHz, which gives 0.001 x 49.15 = 0.04915 and, times 1000,
        // a stored 49.15. A curved hidden unit would fail here: tanh(0.04915) already differs by
        // about 0.04 after the factor, against a tolerance of 1e-4.
        const double expected = 1000.0 * 0.001 * (Spectrum(k)[2] - 28.0);
        EXPECT_NEAR(ReadAt<float>(f, 24 + 13 * k + 5), expected, 1e-4) << "sample " << k;
    }
}

TEST_F(FileTransformation, RunsThatStoreNothingSaySoAndLeaveNoFile) {
    Ret_Text t;
    t.Line("RT=0").Line("TS=1").List("FR=", {22.24f}).List("AG=", {90});
    t.Section("OS=", {{1}}).Section("SL=", {{0.01f}}).Section("TL=", {{0.1f}});
    Load(PS_IWV, t);
    transform::Settings s;
    s.Product_Slot = PS_IWV;
    // 101 channels: more than a transformation holds (and more than the live writer writes, so
    // the file is composed here).
    testsupport::Bytes wideFile;
    wideFile.i32(FileCode::BRT).i32(1).i32(1).i32(101);
    // Three lists of 101 floats complete the header; the remainder makes each list start again at
    // 20.0.
    for (int c = 0; c < 3 * 101; ++c) wideFile.f32(20.0f + 0.1f * (c % 101));
    wideFile.i32(T0).u8(0);
    // One record has the 101 channel values and then its angle, hence 102 floats after the time
    // and the flag.
    for (int c = 0; c < 102; ++c) wideFile.f32(50.0f);
    testsupport::WriteFileBytes(dir + "WIDE.BRT", wideFile.data);
    // Each failing job differs from a working one in one respect only, here the MET path, so the
    // outcome can have no other cause.
    transform::Job noMet = Job(transform::Needs_MET);
    noMet.MET = dir + "NONE.MET";
    transform::Job wide = Job(0);
    wide.Source = dir + "WIDE.BRT";
    wide.Output = dir + "WIDE";
    transform::Job missing = Job(0);
    missing.Source = dir + "GONE.BRT";
    const struct {
        const char* name;
        transform::Job job;
        transform::Outcome outcome;
        std::string message;
    } cases[] = {
        {"missing MET", noMet, transform::Outcome::MET_Missing, "NONE.MET required but not found!"},
        {"too many channels", wide, transform::Outcome::Source_Refused,
         "WIDE declares 101 channels; at most 100 can be transformed!"},
        {"missing source", missing, transform::Outcome::Source_Missing,
         "GONE: source data file not found. Operation aborted!"},
    };
    for (const auto& c : cases) {
        const transform::Result r = Run(s, c.job);
        EXPECT_EQ(r.What, c.outcome) << c.name;
        EXPECT_EQ(r.Message, c.message) << c.name;
    }
    // A list goes on past a file that fails, and reports its progress file by file.
    std::vector<std::array<std::int64_t, 4>> progress;
    // The failing file comes first, so that a list which stopped at an error would never reach the
    // good one.
    const transform::Job list[] = {missing, Job(0)};
    std::vector<transform::Result> results;
    {
        plat::Lock lock(interface.set.SetLock);
        results =
            transform::File_Transformation(interface.copy, s)
                .Transform_All(list, [&](std::size_t f, std::size_t n, std::int64_t done, std::int64_t all) {
                    // The arguments are the index of the file, the number of files, the records
                    // done and the records of that file.
                    progress.push_back({std::int64_t(f), std::int64_t(n), done, all});
                });
    }
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].What, transform::Outcome::Source_Missing);
    EXPECT_EQ(results[1].What, transform::Outcome::Stored);
    ASSERT_FALSE(progress.empty());
    // The last report belongs to the second file (index 1 of 2) with 25 of 25 records done, so the
    // end of a file is reported and not only its steps on the way.
    EXPECT_EQ(progress.back(), (std::array<std::int64_t, 4>{1, 2, Samples, Samples}));
    // The list has just stored a real product. It must go before the remaining runs, because the
    // final checks expect no .IWV in the directory at all.
    plat::fs::DeleteFile(Base() + ".IWV");

    // The flag is set before the run starts, so the break is met however short the file is.
    std::atomic<bool> stop{true};
    const transform::Result broken = Run(s, Job(0), &stop);
    EXPECT_EQ(broken.What, transform::Outcome::Broken);
    EXPECT_EQ(broken.Message, "Transformation interrupted: no level 2 data file stored.");
    {
        // The refusal holds for the lifetime of this object; the inner block ends it before the
        // directory is searched for leftovers.
        testsupport::Refused_Path full(dir, plat::fault::Refusal::DiskFull);
        const transform::Result r = Run(s, Job(0));
        EXPECT_EQ(r.What, transform::Outcome::Output_Failed);
        EXPECT_EQ(r.Message, "DAY.IWV could not be stored!");
    }
    EXPECT_EQ(testsupport::FilesWith(dir, ".IWV").size(), 0u);
    EXPECT_EQ(testsupport::FilesWith(dir, ".TMP").size(), 0u);
}

// A filter that rejects records says how many, in its message and in the log; a rejected record
// repeats the last accepted one. The interference of sample 5 (not removed) makes it low quality.
TEST_F(FileTransformation, TheQualityFilterSaysHowManyRecordsItRejected) {
    Ret_Text t;
    t.Line("RT=0").Line("TS=0").Line("HS=0").Line("PS=0").Line("I1=0").Line("I2=0").Line("DY=0");
    t.List("FR=", {22.24f, 31.4f}).List("AG=", {90});
    // Offset 0, weight 1 on 22.24 GHz and weight 0 on 31.4 GHz make the product equal to the 22.24
    // GHz brightness temperature, so a stored value shows directly which sample it came from.
    Load(PS_IWV, t.Section("OS=", {{0.0f}}).Section("TL=", {{1.0f, 0.0f}}));
    const std::string log = testsupport::ProgramDir() + "FileAccessErrors.LOG";
    const struct {
        const char* name;
        bool low, mediumLow;
        std::int32_t rejected;
        std::string message, logged;
    } cases[] = {
        {"flagged only", false, false, 0, "Level 2 data file successfully stored to disk!", ""},
        {"low removed", true, false, 1,
         "Level 2 data file stored; 1 of 25 records rejected as low quality (last good value repeated)!",
         "Level 2 transformation of DAY: 1 of 25 records rejected by the quality filter (low quality "
         "removed)"},
        {"medium and low removed", false, true, 1,
         "Level 2 data file stored; 1 of 25 records rejected as medium / low quality (last good value "
         "repeated)!",
         "Level 2 transformation of DAY: 1 of 25 records rejected by the quality filter (medium and low "
         "quality removed)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        transform::Settings s;
        s.Product_Slot = PS_IWV;
        s.Remove_Low_Quality = c.low;
        s.Remove_Medium_Low_Quality = c.mediumLow;
        // The log may already hold lines from earlier runs, so its length is noted and only the
        // text added by this run is examined.
        const std::size_t logged = plat::fs::FileExists(log) ? ReadFileBytes(log).size() : 0;
        const transform::Result r = Run(s, Job(0));
        ASSERT_EQ(r.What, transform::Outcome::Stored) << r.Message;
        // A rejected record is replaced and not dropped, so the number of records stays 25 in all
        // three cases.
        EXPECT_EQ(r.Records, Samples);
        EXPECT_EQ(r.Rejected, c.rejected);
        EXPECT_EQ(r.Message, c.message);
        const std::string added = plat::fs::FileExists(log) ? ReadFileBytes(log).substr(logged) : "";
        // Without a rejection other log lines are allowed; only a mention of rejected records
        // would be wrong.
        if (c.logged.empty()) {
            EXPECT_EQ(added.find("rejected"), std::string::npos) << added;
        } else {
            EXPECT_NE(added.find(c.logged), std::string::npos) << added;
        }
        // The rejected record repeats the one before it; the others are their samples' 22.24 GHz.
        const std::string f = ReadFileBytes(Base() + ".IWV");
        // With a filter, record 5 repeats sample 4, 85.57 K. Without one it keeps the lifted
        // 105.67 K.
        const float expected = c.rejected ? Spectrum(Interfered - 1)[0] : Spectrum(Interfered)[0];
        EXPECT_FLOAT_EQ(ReadAt<float>(f, 24 + 13 * Interfered + 5), expected);
        // The record after the rejected one has its own value again: the repetition ends with the
        // next accepted sample.
        EXPECT_FLOAT_EQ(ReadAt<float>(f, 24 + 13 * (Interfered + 1) + 5), Spectrum(Interfered + 1)[0]);
        // Removed so that the next case cannot pass on the file of this one.
        plat::fs::DeleteFile(Base() + ".IWV");
    }
    Current_Settings().AccessErrorPending = 0;  // the log's notice is not this test's business
}

// A day of the simulated radiometer's modelled sky (every 10 minutes, clear and cloudy) passes the
// window's default filter: no record is rejected, and each record is its own sky's water vapour
// by the retrieval fitted to the model, not a repeat of the first.
TEST_F(FileTransformation, ASimulatedDayPassesTheDefaultFilterWithItsOwnValues) {
    const std::vector<sim::Column_Retrieval> fitted = sim::Atmosphere_Column_Retrievals(23.84, 31.4);
    // The first fitted retrieval is the water-vapour one; its two weights belong to 23.84 and 31.4
    // GHz in the order they were asked for, which is also the order of FR.
    const sim::Column_Retrieval& iwv = fitted[0];
    Ret_Text t;
    t.Line("RT=0").Line("TS=0").Line("HS=0").Line("PS=0").Line("I1=0").Line("I2=0").Line("DY=0");
    t.List("FR=", {23.84f, 31.4f}).List("AG=", {90});
    Load(PS_IWV,
         t.Section("OS=", {{static_cast<float>(iwv.Offset)}})
             .Section("TL=", {{static_cast<float>(iwv.Weight[0]), static_cast<float>(iwv.Weight[1])}}));
    // 144 steps of 600 s are 86400 s, one whole day.
    constexpr int Day = 144;
    std::vector<Channel_Sample> brt;
    std::vector<double> vapour;
    for (int k = 0; k < Day; ++k) {
        const Sample_Time time = T0 + 600 * k;
        const sim::Sky_State sky = sim::Sky_Of(sim::Scene_At(time));
        std::vector<float> tb;
        for (float f : Standard) tb.push_back(static_cast<float>(sim::Sky_Brightness(f, 90.0, sky)));
        brt.push_back({time, 0, tb, 90.0f});
        // Taken from the same sky state the brightness temperatures were computed from, so each
        // record is compared with the truth of its own moment.
        vapour.push_back(sky.WaterVapour);
    }
    ascii_fixture::Write_Brightness(FileStore, DataFileType::BRT, dir + "SKY.BRT", Standard, brt);
    transform::Settings s;
    s.Product_Slot = PS_IWV;
    s.Remove_Interference = true;
    s.Remove_Medium_Low_Quality = true;
    const transform::Result r = Run(s, {"", "", dir + "SKY.BRT", dir + "SKY", 0});
    ASSERT_EQ(r.What, transform::Outcome::Stored) << r.Message;
    EXPECT_EQ(r.Rejected, 0);
    EXPECT_EQ(r.Message, "Level 2 data file successfully stored to disk!");
    const std::string f = ReadFileBytes(dir + "SKY.IWV");
    ASSERT_EQ(f.size(), 24u + 13u * Day);
    float lo = 1e9f, hi = -1e9f;
    for (int k = 0; k < Day; ++k) {
        const float v = ReadAt<float>(f, 24 + 13 * static_cast<std::size_t>(k) + 5);
        // The margin of 1.5 is for the fit, since a linear retrieval on two channels only
        // approximates the modelled sky.
        EXPECT_NEAR(v, vapour[static_cast<std::size_t>(k)], 1.5) << k;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Guards the comparison itself: a day of nearly constant water vapour would let a file that
    // repeats its first record pass within the margin.
    EXPECT_GT(hi - lo, 5.0f);  // the day's water vapour changes
}

// Linear profile retrievals of three levels on the oxygen or water-vapour channels.
Ret_Text Profile_Retrieval(const std::vector<float>& frequencies, const std::vector<float>& levels,
                           const Rows& offsets, float weight) {
    Ret_Text t;
    t.Line("RT=0").Line("TS=0").Line("HS=0").Line("PS=0").Line("I1=0").Line("I2=0").Line("DY=0");
    t.List("FR=", frequencies).List("AG=", {90}).List("AL=", levels);
    t.Section("OS=", offsets);
    Rows tl(levels.size(), std::vector<float>(frequencies.size(), 0.0f));
    // Only the first frequency has a weight, growing with the level, so a value is offset + weight
    // x (l + 1) x TB. With weight 0.01, offset 170 and 110 K the third level is 170 + 0.03 x 110 =
    // 173.3. The offsets need one row for each level.
    for (std::size_t l = 0; l < levels.size(); ++l) tl[l][0] = weight * static_cast<float>(l + 1);
    return t.Section("TL=", tl);
}

TEST_F(FileTransformation, TemperatureProfilesJoinTheBoundaryLayerFileAndHumidityGetsItsRelativeHumidity) {
    // Boundary-layer profiles at 5, 15 and 30 s: the TPC records of samples 10, 20 and 25 (times
    // 9, 19, 24) join the first at or after their own time: 15, 30 and 30.
    const std::vector<std::int32_t> tpbLevels = {0, 500, 1000, 1500};
    std::vector<Channel_Sample> tpb;
    for (int i = 0; i < 3; ++i)
        tpb.push_back(
            {T0 + std::vector<int>{5, 15, 30}[i], 0, {290.0f - i, 287.0f - i, 284.0f - i, 281.0f - i}, 0});
    ascii_fixture::Write_Profile(FileStore, TMP_TPB, Base() + ".TPB", tpbLevels, tpb);
    Load(PS_TPT, Profile_Retrieval({51.26f}, {0, 2500, 5000}, {{200}, {190}, {170}}, 0.01f));
    transform::Settings s;
    s.Product_Slot = PS_TPT;
    s.Integration = 10;
    const transform::Result tpt = Run(s, Job(0));
    ASSERT_EQ(tpt.What, transform::Outcome::Stored) << tpt.Message;
    // The composite is reported as a further file beside the main product, which stays in DAY.TPC.
    ASSERT_EQ(tpt.Further_Files, std::vector<std::string>{Base() + ".CMP.TPC"});
    profile_file::Profiles c, t, b;
    ASSERT_TRUE(profile_file::Read("test", Base() + ".CMP.TPC", c));
    ASSERT_TRUE(profile_file::Read("test", Base() + ".TPC", t));
    ASSERT_TRUE(profile_file::Read("test", Base() + ".TPB", b));
    ASSERT_EQ(c.Count(), 3);
    const int joined[] = {1, 2, 2};
    for (int r = 0; r < 3; ++r) {
        std::array<float, 200> v{};
        std::array<std::int32_t, 200> h{};
        std::int32_t n = 0;
        // The expected record comes from the program's own merge function, so this part checks
        // which records are joined and how they are stored, not the merging rule.
        composite::Merge_Profiles(t.Record(r), t.Altitudes.data(), 3, b.Record(joined[r]), b.Altitudes.data(),
                                  4, v.data(), h.data(), n);
        // A profile file has a single altitude list for all its records, so each merge has to give
        // the same number of levels.
        ASSERT_EQ(c.Levels(), n);
        // A composite record keeps the time of the temperature profile, not the later time of the
        // boundary-layer profile it was joined with.
        EXPECT_EQ(c.Times[r], t.Times[r]);
        for (int l = 0; l < n; ++l) EXPECT_EQ(c.Record(r)[l], v[l]) << "record " << r << " level " << l;
    }

    // Humidity without its own relative-humidity retrieval takes the composite temperatures.
    Load(PS_HPT, Profile_Retrieval({22.24f}, {0, 1250, 3000}, {{2}, {1}, {0.5f}}, 0.05f));
    // The settings keep the 10 s integration, so the humidity file has three records at the times
    // of the composite ones. This half needs the DAY.CMP.TPC the first run left.
    s.Product_Slot = PS_HPT;
    const transform::Result hpt = Run(s, Job(0));
    ASSERT_EQ(hpt.What, transform::Outcome::Stored) << hpt.Message;
    std::string bytes;
    profile_file::Profiles hpc;
    ASSERT_TRUE(profile_file::Read("test", Base() + ".HPC", hpc, &bytes));
    EXPECT_EQ(hpc.Code, FileCode::HPC_RH);
    const std::size_t record = 5 + 4 * 3;
    // After the humidity records come 8 bytes and then a second block of records, each again with
    // time, flag and three floats (17 bytes).
    ASSERT_EQ(bytes.size(), hpc.End_Of_Records + 8 + 3 * record);
    for (int r = 0; r < 3; ++r) {
        const std::size_t at = hpc.End_Of_Records + 8 + record * static_cast<std::size_t>(r);
        EXPECT_EQ(ReadAt<std::int32_t>(bytes, at), hpc.Times[r]);
        for (int l = 0; l < 3; ++l) {
            // The composite temperature interpolated to the humidity level's altitude.
            int j = 0;
            while (j < c.Levels() && c.Altitudes[j] < hpc.Altitudes[l]) ++j;
            const float* T = c.Record(r);
            const float temperature = j == 0 ? T[0]
                                      : j == c.Levels()
                                          ? T[c.Levels() - 1]
                                          : T[j - 1] + float(hpc.Altitudes[l] - c.Altitudes[j - 1]) *
                                                           (T[j] - T[j - 1]) /
                                                           float(c.Altitudes[j] - c.Altitudes[j - 1]);
            // The relative humidity is limited to 100 %, as in the file.
            const float expected = std::min(Profile_Relative_Humidity(temperature, hpc.Record(r)[l]), 100.0f);
            EXPECT_FLOAT_EQ(ReadAt<float>(bytes, at + 5 + 4 * l), expected)
                << "record " << r << " level " << l;
        }
    }
}

TEST_F(FileTransformation, AnEmptyBoundaryLayerFileMakesNoCompositeAndSaysSo) {
    testsupport::Bytes empty;
    // A complete header that declares no records: one level at altitude 0 is given, so only the
    // count of 0 makes the file empty.
    empty.i32(FileCode::TPB).i32(0).f32(0).f32(0).i32(1).i32(0).i32(1).i32(0);
    testsupport::WriteFileBytes(Base() + ".TPB", empty.data);
    Load(PS_TPT, Profile_Retrieval({51.26f}, {0, 2500, 5000}, {{200}, {190}, {170}}, 0.01f));
    transform::Settings s;
    s.Product_Slot = PS_TPT;
    const transform::Result r = Run(s, Job(0));
    // A missing composite does not spoil the run: the temperature product is stored, and the
    // reason appears among the notes.
    ASSERT_EQ(r.What, transform::Outcome::Stored) << r.Message;
    EXPECT_EQ(r.Notes, std::vector<std::string>{"Corresponding TPB file is empty!| |No Samples"});
    EXPECT_FALSE(plat::fs::FileExists(Base() + ".CMP.TPC"));
}

// The liquid water content profile of one sample, as the file's rule forms it: the shape scaled
// by the content v, stretched to the path and started 20 m below the cloud base.
std::vector<float> Expected_LPR(double lwp, double v, double base, const std::vector<int>& grid) {
    const double X[9] = {0, 100, 250, 450, 600, 700, 850, 900, 1000};
    const double Y[9] = {0, 0.4, 0.6, 0.75, 0.88, 1.0, 0.7, 0.3, 0};
    double S = 0, z[9];
    // The trapezoid area under the shape, scaled by v: 613.75 x v for these nine points.
    for (int k = 1; k < 9; ++k) S += 0.5 * (Y[k] + Y[k - 1]) * v * (X[k] - X[k - 1]);
    // Stretching by lwp / S makes the area under the profile equal to the liquid water path. For
    // sample 4, a path of 315 and v = 0.455 give S = 279.3 and a factor of 1.128, so the cloud
    // reaches from 1490 to about 2618 m.
    for (int k = 0; k < 9; ++k) z[k] = X[k] * lwp / S + base - 20;
    std::vector<float> out(grid.size(), 0.0f);
    for (std::size_t j = 0; j < grid.size(); ++j)
        for (int k = 0; k < 8; ++k)
            if (z[k] <= grid[j] && grid[j] < z[k + 1])
                out[j] =
                    static_cast<float>(v * (Y[k] + (Y[k + 1] - Y[k]) * (grid[j] - z[k]) / (z[k + 1] - z[k])));
    return out;
}

TEST_F(FileTransformation, LiquidWaterProfilesFromCloudBaseLiquidWaterPathAndBrightnessTemperatures) {
    // Cloud bases at 0 .. 5 s and at 10 s, whose LWP partner comes 4 s late; LWP shifted up by
    // its lowest value, -15.
    const float bases[] = {1000, 1010, 1020, 1500, 1510, 1520, 1530};
    const float paths[] = {-15, 200, 10, 300, 300, 300, 300};
    const int times[] = {0, 1, 2, 3, 4, 5, 10};
    std::vector<Channel_Sample> cbh, lwp;
    for (int i = 0; i < 7; ++i) {
        cbh.push_back({T0 + times[i], static_cast<std::uint8_t>(i % 2), {bases[i]}, 0});
        // The last liquid water sample is moved from 10 to 14 s, too far from the cloud base at 10
        // s, and no profile is expected for that pair.
        lwp.push_back({T0 + (i == 6 ? 14 : times[i]), 0, {paths[i]}, 90.0f});
    }
    ascii_fixture::Write_Cloud_Base(FileStore, Base() + ".CBH", cbh);
    ascii_fixture::Write_Column(FileStore, DataFileType::LWP, Base() + ".LWP", lwp);
    Ret_Text t;
    t.Line("RT=0").List("FR=", {23.84f}).List("AG=", {90});
    t.Section("OS=", {{0.3f}}).Section("TL=", {{0.002f}});
    Load(PS_LWP, t);
    lpr::LPR_Result r;
    {
        plat::Lock lock(interface.set.SetLock);
        r = lpr::Generate_LPR(interface.copy, Base() + ".BRT", false);
    }
    ASSERT_TRUE(r.Stored) << r.Message;
    EXPECT_EQ(r.Message, "Level 2 data file successfully stored to disk!");
    std::string bytes;
    profile_file::Profiles p;
    ASSERT_TRUE(profile_file::Read("test", Base() + ".LPR", p, &bytes));
    EXPECT_EQ(p.Code, FileCode::LPR);
    ASSERT_EQ(p.Levels(), 78);
    // Five of the seven cloud bases give a record: the first has no predecessor to compare its
    // base with, and the last has no liquid water partner in time.
    ASSERT_EQ(p.Count(), 5);
    const std::vector<int> grid(p.Altitudes.begin(), p.Altitudes.end());
    EXPECT_EQ(grid[15], 300);
    EXPECT_EQ(grid[16], 350);
    EXPECT_EQ(grid[77], 10000);
    float lo = 10000, hi = 0;
    for (int i = 1; i <= 5; ++i) {
        const int r0 = i - 1;
        EXPECT_EQ(p.Times[r0], T0 + i);
        EXPECT_EQ(p.Flags[r0], i % 2);
        const double path = paths[i] + 15.0, v = 0.3 + 0.002 * double(Spectrum(i)[2]);
        // Samples 1, 4 and 5 have a cloud. Sample 2 has a path of only 10 + 15 = 25, below 40;
        // sample 3 has 315, but its base jumps from 1020 to 1500, more than the 100 allowed.
        const bool cloud = path >= 40 && std::fabs(bases[i] - bases[i - 1]) < 100;
        const std::vector<float> e =
            cloud ? Expected_LPR(path, v, bases[i], grid) : std::vector<float>(78, 0.0f);
        for (int l = 0; l < 78; ++l) {
            EXPECT_NEAR(p.Record(r0)[l], e[l], 1e-4) << "sample " << i << " level " << l;
            lo = std::min(lo, e[l]), hi = std::max(hi, e[l]);
        }
    }
    // The header's bounds are those of the values the file holds.
    EXPECT_EQ(p.Min, 0.0f);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_NEAR(p.Max, hi, 1e-4);

    // A period without a cloud: every profile empty, and the bounds say so.
    for (Channel_Sample& s : lwp) s.Values[0] = 10.0f;
    ascii_fixture::Write_Column(FileStore, DataFileType::LWP, Base() + ".LWP", lwp);
    {
        plat::Lock lock(interface.set.SetLock);
        r = lpr::Generate_LPR(interface.copy, Base() + ".BRT", false);
    }
    ASSERT_TRUE(r.Stored) << r.Message;
    ASSERT_TRUE(profile_file::Read("test", Base() + ".LPR", p, &bytes));
    // Bounds of 0 and 0 show that they come from the stored values and are not left at the
    // starting values of a search for extremes.
    EXPECT_EQ(p.Min, 0.0f);
    EXPECT_EQ(p.Max, 0.0f);
}

TEST_F(FileTransformation, ALiquidWaterProfileRunWithoutItsFilesSaysWhichIsMissing) {
    Ret_Text t;
    t.Line("RT=0").List("FR=", {23.84f}).List("AG=", {90});
    t.Section("OS=", {{0.3f}}).Section("TL=", {{0.002f}});
    Load(PS_LWP, t);
    plat::Lock lock(interface.set.SetLock);
    const lpr::LPR_Result r = lpr::Generate_LPR(interface.copy, Base() + ".BRT", false);
    EXPECT_FALSE(r.Stored);
    // SetUp writes neither a cloud base nor a liquid water file; the message names the cloud base
    // file.
    EXPECT_EQ(r.Message, "DAY.CBH required but not found!");
    EXPECT_FALSE(plat::fs::FileExists(Base() + ".LPR"));
}

TEST_F(FileTransformation, BoundaryLayerProfilesFromEachScanByFrequencyAndAngle) {
    // Three channels, three scan positions stored with whole hundreds (90, 30 and 15 degrees).
    const std::vector<float> frequencies = {51.26f, 54.94f, 58.0f}, words = {1090.0f, 1030.0f, 1015.0f};
    // Each scan, channel and position has a different value, for example 200 + 10 + 4 = 214 for
    // scan 0, channel 1, position 2, so a mixed-up index changes the result.
    auto scanValue = [](int k, int c, int a) { return 200.0f + 10.0f * c + 2.0f * a + 0.5f * k; };
    std::vector<Channel_Sample> scans;
    for (int k = 0; k < 4; ++k) {
        std::vector<float> v;
        for (int c = 0; c < 3; ++c) {
            for (int a = 0; a < 3; ++a) v.push_back(scanValue(k, c, a));
            // Each channel thus occupies four values, not three. Reading with the wrong stride
            // would bring 999 into a profile and miss the tolerance by far.
            v.push_back(999.0f);  // the further value of each channel, used by no input
        }
        scans.push_back({T0 + 600 * k, static_cast<std::uint8_t>(k % 2), v, 0});
    }
    ascii_fixture::Write_Scan(FileStore, Base() + ".BLB", frequencies, words, scans);
    // Retrieval on 54.94 and 58 GHz at 90 and 15 degrees, two levels.
    const Rows tl54 = {{0.1f, 0.2f}, {0.3f, 0.4f}}, tl58 = {{-0.05f, 0.15f}, {0.25f, -0.1f}};
    Ret_Text t;
    t.Line("RT=0").Line("TS=0").Line("HS=0").Line("PS=0").Line("I1=0").Line("I2=0").Line("DY=0");
    t.List("FR=", {54.94f, 58.0f}).List("AG=", {90, 15}).List("AL=", {0, 500});
    // One TL section per frequency, in the order of FR; its rows are the levels and its columns
    // the angles of AG.
    t.Section("OS=", {{100}, {90}}).Section("TL=", tl54).Section("TL=", tl58);
    Load(PS_TPB, t);
    transform::Settings s;
    s.Product_Slot = PS_TPB;
    const transform::Result r = Run(s, {"", "", Base() + ".BLB", Base(), 0});
    ASSERT_EQ(r.What, transform::Outcome::Stored) << r.Message;
    profile_file::Profiles p;
    ASSERT_TRUE(profile_file::Read("test", Base() + ".TPB", p));
    EXPECT_EQ(p.Code, FileCode::TPB);
    ASSERT_EQ(p.Count(), 4);
    const Rows* tl[] = {&tl54, &tl58};
    const int angleOf[] = {0, 2};  // scan positions of 90 and 15 degrees
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(p.Flags[k], (k % 2) + 2);  // a 51.26 GHz channel: + 2
        for (int l = 0; l < 2; ++l) {
            // Scan 0 on the lower level: 100 + 0.1 x 210 + 0.2 x 214 - 0.05 x 220 + 0.15 x 224 =
            // 186.4. The channel index is f + 1 because 51.26 GHz comes first in the file but is
            // not in the retrieval.
            double v = l == 0 ? 100 : 90;
            for (int f = 0; f < 2; ++f)
                for (int a = 0; a < 2; ++a) v += (*tl[f])[l][a] * scanValue(k, f + 1, angleOf[a]);
            EXPECT_NEAR(p.Record(k)[l], v, 1e-4 * std::fabs(v)) << "scan " << k << " level " << l;
        }
    }
    // A boundary-layer profile from a zenith file is refused.
    const transform::Result zenith = Run(s, Job(0));
    EXPECT_EQ(zenith.What, transform::Outcome::Source_Refused);
    EXPECT_EQ(zenith.Message, "DAY is not a boundary layer scan file!");
}

TEST_F(FileTransformation, HumidityWithARelativeHumidityRetrievalCarriesItsBlockRecordForRecord) {
    Load(PS_HPT, Profile_Retrieval({22.24f}, {0, 1000, 2000}, {{2}, {1}, {0.5f}}, 0.05f));
    // Relative humidity of 40 + 0.5 x TB(22.24): above 100 % on the top level, which is limited.
    Load(PS_RHP, Profile_Retrieval({22.24f}, {0, 1000, 2000}, {{40}, {30}, {60}}, 0.25f));
    transform::Settings s;
    s.Product_Slot = PS_HPT;
    s.Integration = 10;
    // Selects the relative humidity from the retrieval in PS_RHP instead of deriving it from
    // temperatures.
    s.Relative_Humidity_Retrieval = true;
    const transform::Result r = Run(s, Job(0));
    ASSERT_EQ(r.What, transform::Outcome::Stored) << r.Message;
    std::string bytes;
    profile_file::Profiles hpc;
    ASSERT_TRUE(profile_file::Read("test", Base() + ".HPC", hpc, &bytes));
    EXPECT_EQ(hpc.Code, FileCode::HPC_RH);
    ASSERT_EQ(hpc.Count(), 3);
    const std::size_t record = 5 + 4 * 3;
    ASSERT_EQ(bytes.size(), hpc.End_Of_Records + 8 + 3 * record);
    const int ends[] = {10, 20, 25};
    for (int b = 0, first = 0; b < 3; first = ends[b++]) {
        const std::size_t at = hpc.End_Of_Records + 8 + record * static_cast<std::size_t>(b);
        EXPECT_EQ(ReadAt<std::int32_t>(bytes, at), hpc.Times[b]);
        // The second block repeats time and flag of the humidity record with the same number, so
        // the two blocks can be read side by side.
        EXPECT_EQ(ReadAt<std::uint8_t>(bytes, at + 4), hpc.Flags[b]);
        for (int l = 0; l < 3; ++l) {
            const double offsets[] = {40, 30, 60};
            double sum = 0;
            for (int k = first; k < ends[b]; ++k) sum += offsets[l] + 0.25 * (l + 1) * Spectrum(k)[0];
            // On the top level 60 + 0.75 x 85 is about 124, which is stored as 100; the lowest
            // level, 40 + 0.25 x 85 = 61, stays as it is. The interference of sample 5 is part of
            // the first mean, because its removal is off.
            const double expected = std::min(sum / (ends[b] - first), 100.0);
            EXPECT_NEAR(ReadAt<float>(bytes, at + 5 + 4 * l), expected, 1e-4 * expected)
                << "block " << b << " level " << l;
        }
    }
}

// A run long enough that its file goes out in several blocks of 1 MB while it is made: 100
// levels, so that 10,000 samples make some 4 MB.
class LongTransformation : public FileTransformation {
  protected:
    static constexpr int Long = 10000, Levels = 100;
    // 428 bytes of header and 405 per record, so the finished file has 4,050,428 bytes.
    static constexpr std::size_t Header = 28 + 4 * Levels, Record = 5 + 4 * Levels;

    void SetUp() override {
        // Must come first: it clears the retrievals and creates the directory that the long file
        // is written to.
        FileTransformation::SetUp();
        std::vector<Channel_Sample> samples;
        // Repeating samples 0 to 3 keeps the temperatures realistic over 10,000 seconds, where 0.1
        // K per sample would add 1000 K, and never reaches the lifted sample 5.
        for (int k = 0; k < Long; ++k) samples.push_back({T0 + k, 0, Spectrum(k % 4), 90.0f});
        ascii_fixture::Write_Brightness(FileStore, DataFileType::BRT, dir + "LONG.BRT", Standard, samples);
        std::vector<float> levels;
        Rows offsets;
        for (int l = 0; l < Levels; ++l) {
            levels.push_back(100.0f * l);
            offsets.push_back({200.0f + l});
        }
        Load(PS_TPT, Profile_Retrieval({22.24f}, levels, offsets, 0.01f));
    }
    static double Expected(int k, int l) { return 200.0 + l + 0.01 * (l + 1) * Spectrum(k % 4)[0]; }
    transform::Job Long_Job() const { return {"", "", dir + "LONG.BRT", dir + "LONG", 0}; }
    // Like Run, but with a progress callback, through which a test can act in the middle of the
    // transformation. The lock is held while the callback runs.
    transform::Result Run_Long(const transform::Progress& progress, const std::atomic<bool>* stop) {
        transform::Settings s;
        s.Product_Slot = PS_TPT;
        plat::Lock lock(interface.set.SetLock);
        return transform::File_Transformation(interface.copy, s).Transform(Long_Job(), progress, stop);
    }
};

TEST_F(LongTransformation, AFileWrittenInBlocksHoldsEveryRecordOnceUnderItsFinalHeader) {
    const transform::Result r = Run_Long({}, nullptr);
    ASSERT_EQ(r.What, transform::Outcome::Stored) << r.Message;
    const std::string f = ReadFileBytes(dir + "LONG.TPC");
    ASSERT_EQ(f.size(), Header + Long * Record);
    EXPECT_EQ(ReadAt<std::int32_t>(f, 0), FileCode::TPC);
    EXPECT_EQ(ReadAt<std::int32_t>(f, 4), Long);
    float lowest = 1e9f, highest = -1e9f;
    for (int k = 0; k < Long; ++k) {
        const std::size_t at = Header + Record * static_cast<std::size_t>(k);
        // Fatal on purpose: one lost or doubled record shifts all that follow, and the first shift
        // says enough.
        ASSERT_EQ(ReadAt<std::int32_t>(f, at), T0 + k) << "record " << k;
        // Levels 0, 33, 66 and 99 are compared with the computed profile; the loop below goes over
        // all levels, because the extremes may lie on any of them.
        for (int l = 0; l < Levels; l += 33) {
            const float v = ReadAt<float>(f, at + 5 + 4 * l);
            ASSERT_NEAR(v, Expected(k, l), 1e-4) << "record " << k << " level " << l;
        }
        for (int l = 0; l < Levels; ++l) {
            const float v = ReadAt<float>(f, at + 5 + 4 * l);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
    }
    // The extremes are known only once the last record is made, long after the first block has
    // gone out, so a header left as it was at the start would fail here.
    EXPECT_EQ(ReadAt<float>(f, 8), lowest);
    EXPECT_EQ(ReadAt<float>(f, 12), highest);
    EXPECT_TRUE(testsupport::FilesWith(dir, ".TMP").empty());
}

// Once a block is on its way to the disk, a break or a write that fails still leaves no file.
TEST_F(LongTransformation, ARunThatEndsAfterItsFirstBlockLeavesNoFile) {
    // 4096 records of 405 bytes are about 1.66 million bytes, so the first block is complete; some
    // 2,600 records would fill it.
    constexpr std::int64_t AfterFirstBlock = 4096;  // a progress step past the first 1 MB
    for (const bool diskFull : {false, true}) {
        std::atomic<bool> stop{false};
        // Optional, because the refusal must begin during the run and not before it: the file has
        // to be opened and its first block written normally.
        std::optional<testsupport::Refused_Path> full;
        const transform::Result r = Run_Long(
            [&](std::size_t, std::size_t, std::int64_t done, std::int64_t) {
                if (done < AfterFirstBlock) return;
                if (!diskFull) stop = true;
                // The callback comes again after this step, so the refusal is set up only once.
                if (diskFull && !full) full.emplace(dir, plat::fault::Refusal::DiskFull);
            },
            &stop);
        // Ends the refusal before the directory is examined.
        full.reset();
        EXPECT_EQ(r.What, diskFull ? transform::Outcome::Output_Failed : transform::Outcome::Broken)
            << r.Message;
        EXPECT_TRUE(testsupport::FilesWith(dir, ".TPC").empty()) << diskFull;
        EXPECT_TRUE(testsupport::FilesWith(dir, ".TMP").empty()) << diskFull;
    }
}

// Every record written, but the disk could not make them durable: nothing goes under the final
// name, the temporary file is removed and the message names the file.
TEST_F(LongTransformation, ASyncThatFailsStoresNoFileAndSaysWhichWasNotStored) {
    transform::Result r;
    {
        const testsupport::Refused_Path failing(dir, plat::fault::Refusal::SyncFails);
        r = Run_Long({}, nullptr);
    }
    EXPECT_EQ(r.What, transform::Outcome::Output_Failed);
    EXPECT_EQ(r.Message, "LONG.TPC could not be stored!");
    EXPECT_TRUE(testsupport::FilesWith(dir, ".TPC").empty());
    EXPECT_TRUE(testsupport::FilesWith(dir, ".TMP").empty());
}

// The files of a list share their buffers: a short file after a long one is read to its own end
// (its last record cut short, so that its length and not its header bounds the records) and
// written without the long one's records, byte for byte as when it is transformed alone.
TEST_F(LongTransformation, AShortFileAfterALongOneIsTransformedAsWhenAlone) {
    std::string day = ReadFileBytes(Base() + ".BRT");
    // Ten bytes are less than one record of 65 (time, flag, fourteen channels, angle), so exactly
    // the last record is incomplete while the header still declares 25.
    day.resize(day.size() - 10);
    testsupport::WriteFileBytes(dir + "CUT.BRT", day);
    const transform::Job cut{"", "", dir + "CUT.BRT", dir + "CUT", 0};
    transform::Settings s;
    s.Product_Slot = PS_TPT;
    // Held over both transformations, since they work on interface.copy directly and not through
    // Run.
    plat::Lock lock(interface.set.SetLock);
    const transform::File_Transformation t(interface.copy, s);
    ASSERT_EQ(t.Transform(cut).What, transform::Outcome::Stored);
    // Read now, because the list below writes the same file again.
    const std::string alone = ReadFileBytes(dir + "CUT.TPC");
    ASSERT_EQ(alone.size(), Header + (Samples - 1) * Record);
    // The long file has to come first: only then could its records remain in the shared buffers
    // when the short one is read and written.
    const std::vector<transform::Job> jobs = {Long_Job(), cut};
    for (const transform::Result& r : t.Transform_All(jobs))
        ASSERT_EQ(r.What, transform::Outcome::Stored) << r.Message;
    EXPECT_EQ(ReadFileBytes(dir + "CUT.TPC"), alone);
}

TEST(FileTransformationNames, OutputNamesAndIntegrationTexts) {
    using transform::File_Transformation;
    // The name is cut at the first dot after the last slash, so day.1.lv2 becomes day; the dot in
    // the directory x.y below is left alone.
    EXPECT_EQ(File_Transformation::Output_Name("/d/OUT/day.1.lv2", PS_TPT), "/d/OUT/day.TPC");
    EXPECT_EQ(File_Transformation::Output_Name("/d/OUT/day", PS_TPT), "/d/OUT/day.TPC");
    EXPECT_EQ(File_Transformation::Output_Name("/d/x.y/day", PS_LWP), "/d/x.y/day.LWP");
    EXPECT_EQ(File_Transformation::Integration_Of("       10 sec     "), 10);
    // A text with zero or without a number gives 1, so the integration is never shorter than one
    // second.
    EXPECT_EQ(File_Transformation::Integration_Of("0 sec"), 1);
    EXPECT_EQ(File_Transformation::Integration_Of("sec"), 1);
}

}  // namespace
