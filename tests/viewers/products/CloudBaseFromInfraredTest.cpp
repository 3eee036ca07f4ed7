// The cloud base height file made from a stored infrared file and its temperature profile file:
// inputs written by the program's own writers (the older infrared version from its layout), the
// heights checked against values worked out here, the matching of profiles to samples, the
// header's extremes, and every refusal with its message and without a changed or partial file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "files/Files.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "shell/TYesNoDialog.h"
#include "support/TempDir.h"
#include "viewers/products/CloudBaseFromInfrared.h"

namespace {

using testsupport::Bytes;
using testsupport::ReadAt;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
using Outcome = CBH_Generation_Outcome;

const std::vector<std::int32_t> Heights = {0, 1000, 2000, 3000, 4000};
// A profile falling 6 K per km from 288 K, shifted by offset.
std::vector<float> Lapse(float offset) {
    std::vector<float> t;
    for (std::size_t i = 0; i < Heights.size(); ++i)
        t.push_back(288.0f + offset - 6.0f * static_cast<float>(i));
    return t;
}

// The cloud base for a profile without inversion: no cloud when the sky is colder than the
// coldest level (or below -80.5 °C), the warmest level's height when it is warmer than that;
// otherwise the interpolated height with its whole metres made odd, plus 0.001 m.
float Expected_Height(float irt, const std::vector<float>& T) {
    const double tb = irt + 273.15;
    if (irt < -80.5f || tb <= T.back()) return 10000.0f;
    if (tb >= T.front()) return 0.0f;
    std::size_t i = T.size() - 2;
    for (std::size_t k = 0; k + 3 <= T.size(); ++k)
        if (T[k + 1] <= tb && tb <= T[k]) {
            i = k;
            break;
        }
    const double z = Heights[i] + (tb - T[i]) * (Heights[i + 1] - Heights[i]) / (T[i + 1] - T[i]);
    auto whole = static_cast<std::int64_t>(z);
    if (whole % 2 == 0) ++whole;
    return static_cast<float>(whole + 0.001);
}

struct Sample {
    Sample_Time time;
    std::uint8_t flag;
    float irt;  // °C, first channel
};

class CloudBaseFromInfrared : public ::testing::Test {
  public:  // the refusal cases prepare their files through the fixture
    void SetUp() override {
        temp = testsupport::FreshDir("TEMP");
        dir = testsupport::FreshDir("cbh");
    }

    // An infrared file of the current version, through the live writer.
    void Write_IRT(const std::string& name, const std::vector<Sample>& samples, int channels = 2) {
        std::vector<Sample_Time> times(IRT_Row, 0);
        std::vector<std::uint8_t> flags(IRT_Row, 0);
        std::vector<float> values(3 * IRT_Row, 0.0f), wavelengths{10.5f, 12.0f};
        for (std::size_t i = 0; i < samples.size(); ++i) {
            times[i] = samples[i].time;
            flags[i] = samples[i].flag;
            values[i] = samples[i].irt;
            values[IRT_Row + i] = 500.0f;  // a second channel that would give other heights
            values[2 * IRT_Row + i] = 45.0f;
        }
        IRT_Samples s;
        s.Time_Reference = 1;
        s.IR_Channel_Count = channels;
        s.IR_Wavelengths = wavelengths;
        s.Sample_Times = times;
        s.Flags = flags;
        s.Values = values;
        std::int32_t last = static_cast<std::int32_t>(samples.size()) - 1;
        store.store_IRT_temporary(&last, s);
        ASSERT_TRUE(plat::fs::MoveFile(store.temporary_path(TMP_IRT), dir + name, true, nullptr));
    }

    // An infrared file of the older version: one channel, no pointing.
    void Write_Older_IRT(const std::string& name, const std::vector<Sample>& samples) {
        Bytes b;
        b.i32(671112495).i32(static_cast<std::int32_t>(samples.size())).f32(-90.0f).f32(30.0f).i32(1);
        for (const Sample& s : samples) b.i32(s.time).u8(s.flag).f32(s.irt);
        WriteFileBytes(dir + name, b.data);
    }

    // A temperature profile file through the live writer (TPC.TMP or CMP.TPC's staging file).
    void Write_TPC(const std::string& name,
                   const std::vector<std::pair<Sample_Time, std::vector<float>>>& profiles,
                   bool composite = false) {
        const auto n = profiles.size(), k = Heights.size();
        std::vector<Sample_Time> times;
        std::vector<std::uint8_t> flags(n, 0);
        std::vector<float> values(k * n);
        for (std::size_t i = 0; i < n; ++i) {
            times.push_back(profiles[i].first);
            for (std::size_t j = 0; j < k; ++j) values[j * n + i] = profiles[i].second[j];
        }
        const Profile_Samples s{.Level_Count = static_cast<std::int32_t>(k),
                                .Altitudes = Heights,
                                .Time_Reference = 1,
                                .Sample_Times = times,
                                .Rain_Flags = flags,
                                .Values = values,
                                .Row_Length = static_cast<std::int32_t>(n)};
        std::int32_t last = static_cast<std::int32_t>(n) - 1;
        float cmpMin = 0, cmpMax = 0;
        if (composite)
            store.store_CMP_TPC_temporary(&last, s, cmpMin, cmpMax);
        else
            store.store_TPC_temporary(&last, s);
        const int type = composite ? TMP_CMP_TPC : TMP_TPC;
        ASSERT_TRUE(plat::fs::MoveFile(store.temporary_path(type), dir + name, true, nullptr));
    }

    struct CBH_Row {
        Sample_Time time;
        std::uint8_t flag;
        float height;
    };
    std::vector<CBH_Row> Rows(const std::string& bytes) {
        std::vector<CBH_Row> rows;
        for (std::size_t at = 20; at + 9 <= bytes.size(); at += 9)
            rows.push_back({ReadAt<std::int32_t>(bytes, at), ReadAt<std::uint8_t>(bytes, at + 4),
                            ReadAt<float>(bytes, at + 5)});
        return rows;
    }

    CBH_Generation_Result Run(std::int32_t loaded = 1) {
        return Create_CBH_File(store, loaded, dir + "D1.IRT");
    }

    Files store;
    std::string temp, dir;
};

const std::vector<Sample> Day = {
    {500, 0, -5.0f},    // before the first profile: the first profile
    {1000, 1, -5.0f},   // at the first profile, raining (the flag byte is kept whole)
    {1500, 0, -5.0f},   // between: the next profile
    {2000, 0, 10.0f},   // at the second profile
    {2500, 0, -5.0f},   // after the last: the last profile
    {2600, 0, -85.0f},  // colder than -80.5 °C: no cloud
    {2700, 0, -30.0f},  // colder than the coldest level: no cloud
    {2800, 0, 20.0f},   // warmer than the warmest level: its height
};

TEST_F(CloudBaseFromInfrared, EverySampleGetsTheHeightOfItsMatchingProfile) {
    Write_IRT("D1.IRT", Day);
    const auto a = Lapse(0), b = Lapse(4);
    Write_TPC("D1.TPC", {{1000, a}, {2000, b}});
    const CBH_Generation_Result r = Run();
    ASSERT_EQ(r.Outcome, Outcome::Created) << r.Message;
    EXPECT_EQ(r.Message, "Cloud Base Height *.CBH file|successfully created!|Success");
    EXPECT_EQ(r.OutputName, dir + "D1.CBH");

    const std::string bytes = ReadFileBytes(dir + "D1.CBH");
    ASSERT_EQ(bytes.size(), 20 + 9 * Day.size());
    EXPECT_EQ(ReadAt<std::int32_t>(bytes, 0), 67777499);
    EXPECT_EQ(ReadAt<std::int32_t>(bytes, 4), static_cast<std::int32_t>(Day.size()));
    EXPECT_EQ(ReadAt<std::int32_t>(bytes, 16), 1);
    const std::vector<const std::vector<float>*> matched = {&a, &a, &b, &b, &b, &b, &b, &b};
    const auto rows = Rows(bytes);
    float lo = 100000.0f, hi = 0.0f;
    for (std::size_t i = 0; i < Day.size(); ++i) {
        EXPECT_EQ(rows[i].time, Day[i].time);
        EXPECT_EQ(rows[i].flag, Day[i].flag);
        const float expected = Expected_Height(Day[i].irt, *matched[i]);
        EXPECT_FLOAT_EQ(rows[i].height, expected) << "sample " << i;
        lo = std::min(lo, expected);
        hi = std::max(hi, expected);
    }
    EXPECT_FLOAT_EQ(rows[0].height, 3309.001f);  // 3000 + 1.85 / 6 km = 3308.3 m, made odd
    EXPECT_FLOAT_EQ(rows[5].height, 10000.0f);
    EXPECT_FLOAT_EQ(ReadAt<float>(bytes, 8), lo);
    EXPECT_FLOAT_EQ(ReadAt<float>(bytes, 12), hi);  // 10000 counts
    EXPECT_FLOAT_EQ(hi, 10000.0f);
    EXPECT_FALSE(plat::fs::FileExists(dir + "D1.CBH.TMP"));
}

// The measurement's own CBH file of that name (written while it measured, by another rule) is
// replaced only when the user says so: No keeps it byte for byte and leaves no part, Yes replaces
// it.
TEST_F(CloudBaseFromInfrared, AnExistingCBHFileIsReplacedOnlyWhenTheUserSaysSo) {
    Write_IRT("D1.IRT", Day);
    Write_TPC("D1.TPC", {{1000, Lapse(0)}, {2000, Lapse(4)}});
    const std::string own = "the measurement's own CBH file";
    WriteFileBytes(dir + "D1.CBH", own);
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        std::string asked;
        plat::MainThread::Post([replace, &asked] {
            if (!YesNoDialog->Modal()) return;
            asked = YesNoDialog->FirstLine.Caption() + "|" + YesNoDialog->SecondLine.Caption();
            (replace ? YesNoDialog->Yes : YesNoDialog->No).Click();
        });
        const CBH_Generation_Result r = Run();
        EXPECT_EQ(asked, "D1.CBH exists already.|Replace it with the new file?");
        EXPECT_EQ(r.Outcome, replace ? Outcome::Created : Outcome::Kept);
        const std::string bytes = ReadFileBytes(dir + "D1.CBH");
        EXPECT_EQ(bytes == own, !replace);
        EXPECT_EQ(bytes.size(), replace ? 20 + 9 * Day.size() : own.size());
        EXPECT_FALSE(plat::fs::FileExists(dir + "D1.CBH.TMP"));
    }
}

TEST_F(CloudBaseFromInfrared, TheOlderVersionAndOneChannelGiveTheSameFile) {
    const auto a = Lapse(0), b = Lapse(4);
    Write_TPC("D1.TPC", {{1000, a}, {2000, b}});
    Write_IRT("D1.IRT", Day);
    ASSERT_EQ(Run().Outcome, Outcome::Created);
    const std::string current = ReadFileBytes(dir + "D1.CBH");
    Write_Older_IRT("D1.IRT", Day);
    plat::fs::DeleteFile(dir + "D1.CBH", nullptr);  // no question of replacing it
    ASSERT_EQ(Run().Outcome, Outcome::Created);
    EXPECT_EQ(ReadFileBytes(dir + "D1.CBH"), current);
    Write_IRT("D1.IRT", Day, 1);
    plat::fs::DeleteFile(dir + "D1.CBH", nullptr);
    ASSERT_EQ(Run().Outcome, Outcome::Created);
    EXPECT_EQ(ReadFileBytes(dir + "D1.CBH"), current);
}

TEST_F(CloudBaseFromInfrared, ASampleWithoutATemperatureGetsZeroAndTheRestGoesOn) {
    Write_IRT("D1.IRT", {{1000, 0, NAN}, {1001, 0, -5.0f}});
    Write_TPC("D1.TPC", {{1000, Lapse(0)}});
    // A viewer showing another profile file keeps the sizes it reads that file with.
    store.HeaderSize[VFT_TPC] = 123;
    store.RecordSize[VFT_TPC] = 45;
    ASSERT_EQ(Run().Outcome, Outcome::Created);
    const auto rows = Rows(ReadFileBytes(dir + "D1.CBH"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FLOAT_EQ(rows[0].height, 0.0f);
    EXPECT_FLOAT_EQ(rows[1].height, 3309.001f);
    EXPECT_EQ(store.HeaderSize[VFT_TPC], 123);
    EXPECT_EQ(store.RecordSize[VFT_TPC], 45);
}

TEST_F(CloudBaseFromInfrared, TheCompositeProfileIsPreferred) {
    Write_IRT("D1.IRT", {{1000, 0, -5.0f}});
    Write_TPC("D1.TPC", {{1000, Lapse(0)}});
    Write_TPC("D1.CMP.TPC", {{1000, Lapse(-10)}}, true);
    const CBH_Generation_Result r = Run();
    ASSERT_EQ(r.Outcome, Outcome::Created) << r.Message;
    EXPECT_EQ(r.ProfileName, dir + "D1.CMP.TPC");
    EXPECT_FLOAT_EQ(Rows(ReadFileBytes(dir + "D1.CBH"))[0].height, Expected_Height(-5.0f, Lapse(-10)));
}

TEST_F(CloudBaseFromInfrared, ADayOfSamplesIsReadInStepWithItsProfiles) {
    // More samples than one read block, a profile every 30 samples.
    std::vector<Sample> samples;
    std::vector<std::pair<Sample_Time, std::vector<float>>> profiles;
    for (int i = 0; i < 5000; ++i) samples.push_back({i, 0, -5.0f});
    for (int j = 0; j < 170; ++j) profiles.push_back({30 * j, Lapse(static_cast<float>(j % 7))});
    std::vector<Sample> batch;
    // The live writer takes 200 samples a batch: write the file in batches.
    for (std::size_t first = 0; first < samples.size(); first += IRT_Row) {
        batch.assign(
            samples.begin() + static_cast<std::ptrdiff_t>(first),
            samples.begin() + static_cast<std::ptrdiff_t>(std::min(samples.size(), first + IRT_Row)));
        std::vector<Sample_Time> times(IRT_Row, 0);
        std::vector<std::uint8_t> flags(IRT_Row, 0);
        std::vector<float> values(3 * IRT_Row, 0.0f), wavelengths{10.5f};
        for (std::size_t i = 0; i < batch.size(); ++i) {
            times[i] = batch[i].time;
            values[i] = batch[i].irt;
        }
        IRT_Samples s;
        s.IR_Channel_Count = 1;
        s.IR_Wavelengths = wavelengths;
        s.Sample_Times = times;
        s.Flags = flags;
        s.Values = values;
        std::int32_t last = static_cast<std::int32_t>(batch.size()) - 1;
        store.store_IRT_temporary(&last, s);
    }
    ASSERT_TRUE(plat::fs::MoveFile(store.temporary_path(TMP_IRT), dir + "D1.IRT", true, nullptr));
    Write_TPC("D1.TPC", profiles);
    const CBH_Generation_Result r = Run();
    ASSERT_EQ(r.Outcome, Outcome::Created) << r.Message;
    const auto rows = Rows(ReadFileBytes(dir + "D1.CBH"));
    ASSERT_EQ(rows.size(), samples.size());
    for (int i : {0, 1, 29, 30, 31, 4095, 4096, 4097, 4999}) {
        const int j = std::min((i + 29) / 30, 169);  // the first profile at or after the sample
        EXPECT_FLOAT_EQ(rows[static_cast<std::size_t>(i)].height, Expected_Height(-5.0f, profiles[j].second))
            << "sample " << i;
    }
}

TEST_F(CloudBaseFromInfrared, RefusalsSayWhyAndLeaveTheOldFile) {
    const std::string old = "an older CBH file";
    struct Case {
        const char* what;
        std::function<void(CloudBaseFromInfrared&)> prepare;
        std::int32_t loaded;
        Outcome outcome;
        std::string message;
    };
    const std::string inconsistent =
        "The selected file is inconsistent!|File loading aborted.|File Inconsistence";
    const Case cases[] = {
        {"no file loaded", [](CloudBaseFromInfrared&) {}, 0, Outcome::No_File_Loaded,
         "No *.IRT file loaded!| |Error"},
        {"no profile file", [](CloudBaseFromInfrared& t) { t.Write_IRT("D1.IRT", Day); }, 1,
         Outcome::Profile_Missing, dir + "D1.TPC|not found!|Error"},
        {"infrared file gone",
         [](CloudBaseFromInfrared& t) {
             t.Write_TPC("D1.TPC", {{1000, Lapse(0)}});
         },
         1, Outcome::Infrared_Missing, dir + "D1.IRT|not found!|Error"},
        {"empty profile file",
         [](CloudBaseFromInfrared& t) {
             t.Write_IRT("D1.IRT", Day);
             Bytes b;
             b.i32(780798065).i32(0).f32(0).f32(0).i32(1).i32(0).i32(5);
             for (std::int32_t h : Heights) b.i32(h);
             WriteFileBytes(t.dir + "D1.TPC", b.data);
         },
         1, Outcome::Profile_Empty, "Corresponding TPC file is empty!| |No Samples"},
        {"damaged infrared file",
         [](CloudBaseFromInfrared& t) {
             t.Write_IRT("D1.IRT", Day);
             t.Write_TPC("D1.TPC", {{1000, Lapse(0)}});
             const std::string bytes = ReadFileBytes(t.dir + "D1.IRT");
             WriteFileBytes(t.dir + "D1.IRT", bytes.substr(0, bytes.size() - 3));
         },
         1, Outcome::Input_Damaged, inconsistent},
        {"damaged profile file",
         [](CloudBaseFromInfrared& t) {
             t.Write_IRT("D1.IRT", Day);
             t.Write_TPC("D1.TPC", {{1000, Lapse(0)}, {2000, Lapse(0)}});
             const std::string bytes = ReadFileBytes(t.dir + "D1.TPC");
             WriteFileBytes(t.dir + "D1.TPC", bytes + "x");
         },
         1, Outcome::Input_Damaged, inconsistent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir = testsupport::FreshDir("cbh");
        WriteFileBytes(dir + "D1.CBH", old);
        c.prepare(*this);
        const CBH_Generation_Result r = Run(c.loaded);
        EXPECT_EQ(r.Outcome, c.outcome);
        EXPECT_EQ(r.Message, c.message);
        EXPECT_EQ(ReadFileBytes(dir + "D1.CBH"), old);
        EXPECT_FALSE(plat::fs::FileExists(dir + "D1.CBH.TMP"));
    }
}

TEST_F(CloudBaseFromInfrared, AFileThatCannotBeWrittenIsReportedAndLeavesNoPart) {
    const std::string old = "an older CBH file";
    for (const auto& [refused, refusal] :
         {std::pair{std::string("D1.CBH.TMP"), plat::fault::Refusal::DiskFull},
          std::pair{std::string("D1.CBH"), plat::fault::Refusal::ReadOnly}}) {
        SCOPED_TRACE(refused);
        dir = testsupport::FreshDir("cbh");
        Write_IRT("D1.IRT", Day);
        Write_TPC("D1.TPC", {{1000, Lapse(0)}});
        WriteFileBytes(dir + "D1.CBH", old);
        CBH_Generation_Result r;
        {
            const testsupport::Refused_Path full(dir + refused, refusal);
            plat::MainThread::Post([] {
                if (YesNoDialog->Modal()) YesNoDialog->Yes.Click();
            });
            r = Run();
        }
        EXPECT_EQ(r.Outcome, Outcome::Output_Failed);
        EXPECT_EQ(r.Message, "Cloud Base Height *.CBH file|could not be written!|File Storage");
        EXPECT_EQ(ReadFileBytes(dir + "D1.CBH"), old);
        EXPECT_FALSE(plat::fs::FileExists(dir + "D1.CBH.TMP"));
    }
}

}  // namespace
