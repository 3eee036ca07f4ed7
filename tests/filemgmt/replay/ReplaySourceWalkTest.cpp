// The replay's walk over its source directory: the directories it may use, the files it takes
// per product (name order, each once), the sample times it hands on (time order over all
// products, never back), and the files it steps over or refuses without losing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "filemgmt/replay/ReplayDirectories.h"
#include "filemgmt/replay/ReplaySourceWalk.h"
#include "files/Files.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using replay::Replay_Product;
using testsupport::Bytes;

// Every sample time is written as an offset from this base. It must stay well above zero, because
// 0 from Next_Time ends the inner loop of Play.
constexpr Sample_Time T0 = 760000000;

// A BRT file of two channels with one record per time.
std::string Brt_Bytes(const std::vector<Sample_Time>& times, std::int32_t channels = 2) {
    // The record count comes from the list itself, so an empty list gives a header alone. For two
    // channels the header takes 16 + 3 * 8 = 40 bytes. A large channel count yields a file that is
    // consistent in itself but too wide for the reader.
    Bytes b;
    b.i32(FileCode::BRT).i32(static_cast<std::int32_t>(times.size())).i32(1).i32(channels);
    for (int j = 0; j < channels; ++j) b.f32(22.0f + static_cast<float>(j));
    for (int j = 0; j < channels; ++j) b.f32(200.0f);
    for (int j = 0; j < channels; ++j) b.f32(300.0f);
    for (Sample_Time t : times) {
        // With two channels a record is 4 + 1 + 8 + 4 = 17 bytes. The times are written as given,
        // in any order and without checks, so a test can store unusable ones.
        b.i32(t).u8(0);
        for (int j = 0; j < channels; ++j) b.f32(250.0f + static_cast<float>(j));
        b.f32(90.0f);
    }
    return b.data;
}

// A MET file of pressure, temperature and humidity.
std::string Met_Bytes(const std::vector<Sample_Time>& times) {
    Bytes b;
    // One byte follows the count, then a range for each of the three quantities, which makes a
    // header of 37 bytes before records of 17 bytes each.
    b.i32(FileCode::MET).i32(static_cast<std::int32_t>(times.size())).u8(0);
    for (int q = 0; q < 3; ++q) b.f32(0.0f).f32(1000.0f);
    b.i32(1);
    for (Sample_Time t : times) b.i32(t).u8(0).f32(1000.0f).f32(280.0f).f32(50.0f);
    return b.data;
}

std::array<std::int32_t, 12> Selection(std::initializer_list<Replay_Product> products) {
    // The array is indexed by the enumerator's value and starts all zero, so a product that is not
    // listed counts as not chosen.
    std::array<std::int32_t, 12> on{};
    for (Replay_Product p : products) on[static_cast<int>(p)] = 1;
    return on;
}

// One record as the callback saw it. The defaulted comparison lets whole sequences be checked at
// once, so a wrong order, a duplicate and a missing record all fail.
struct Handed {
    Replay_Product product;
    Sample_Time time;
    std::string file;
    bool operator==(const Handed&) const = default;
};

// Plays the walk to its end as the replay's steps do, and returns every record handed on.
std::vector<Handed> Play(replay::Source_Walk& walk) {
    std::vector<Handed> handed;
    // Two levels of control: a time of 0 only ends the inner loop and goes back to Scan, which can
    // bring in further files; Scan returning false ends the walk. Hand_Over has to move past t, or
    // the inner loop would get the same time again.
    while (walk.Scan()) {
        for (Sample_Time t = walk.Next_Time(); t != 0; t = walk.Next_Time())
            walk.Hand_Over(t, [&](Replay_Product p, const replay::Product_File& f, std::size_t k) {
                // The time is read back from record k instead of copying t, so a wrong record
                // index shows up in the comparison. The directory is cut off because it differs
                // from run to run.
                handed.push_back(
                    {p, replay::Record_Time(f.Records, k), f.Path.substr(f.Path.rfind('/') + 1)});
            });
    }
    return handed;
}

class ReplayWalk : public ::testing::Test {
  protected:
    void SetUp() override { source = testsupport::FreshDir("replay-source"); }
    void Put(const std::string& name, const std::string& bytes) {
        testsupport::WriteFileBytes(plat::fs::Join(source, name), bytes);
    }
    std::string source;
};

TEST_F(ReplayWalk, PlaysAllProductsInTimeOrderAndFilesInNameOrderWithoutRegardToCase) {
    // The second hour's BRT file sorts before the first one by bytes, not without case.
    Put("b13021511.brt", Brt_Bytes({T0 + 3600, T0 + 3610}));
    Put("A13021510.BRT", Brt_Bytes({T0, T0 + 10, T0 + 20}));
    Put("13021510.MET", Met_Bytes({T0 + 5, T0 + 10, T0 + 3605}));
    replay::Source_Walk walk(FileStore, source, Selection({Replay_Product::BRT, Replay_Product::MET}));
    // At T0 + 10 both products have a record, and BRT is handed on before MET. The second BRT file
    // has to be open before MET's T0 + 3605 is taken, otherwise its T0 + 3600 would lie behind the
    // clock and be lost.
    const std::vector<Handed> expected{
        {Replay_Product::BRT, T0, "A13021510.BRT"},       {Replay_Product::MET, T0 + 5, "13021510.MET"},
        {Replay_Product::BRT, T0 + 10, "A13021510.BRT"},  {Replay_Product::MET, T0 + 10, "13021510.MET"},
        {Replay_Product::BRT, T0 + 20, "A13021510.BRT"},  {Replay_Product::BRT, T0 + 3600, "b13021511.brt"},
        {Replay_Product::MET, T0 + 3605, "13021510.MET"}, {Replay_Product::BRT, T0 + 3610, "b13021511.brt"},
    };
    EXPECT_EQ(Play(walk), expected);
    // The clock stays at the last time handed on after the walk has ended.
    EXPECT_EQ(walk.Clock(), T0 + 3610);
    // Nothing is deleted: the played files wait in their folder, byte for byte.
    EXPECT_TRUE(testsupport::FilesWith(source, ".BRT").empty());
    EXPECT_EQ(testsupport::ReadFileBytes(plat::fs::Join(walk.Played_Folder(), "A13021510.BRT")),
              Brt_Bytes({T0, T0 + 10, T0 + 20}));
    EXPECT_TRUE(plat::fs::FileExists(plat::fs::Join(walk.Played_Folder(), "13021510.MET")));
    EXPECT_TRUE(walk.Take_Messages().empty());
}

TEST_F(ReplayWalk, StepsOverRecordsWithoutSampleTimeAndRecordsOlderThanTheClock) {
    // Time 0, a negative time and the search's bound once stalled their file for good.
    Put("13021510.BRT", Brt_Bytes({0, T0, -5, T0 - 100, replay::No_Sample_Time, T0 + 10}));
    Put("13021511.BRT", Brt_Bytes({T0 + 20}));
    replay::Source_Walk walk(FileStore, source, Selection({Replay_Product::BRT}));
    std::vector<Sample_Time> times;
    for (const Handed& h : Play(walk)) times.push_back(h.time);
    EXPECT_EQ(times, (std::vector<Sample_Time>{T0, T0 + 10, T0 + 20}));
    EXPECT_FALSE(walk.Any_Open());
}

TEST_F(ReplayWalk, RefusesFilesWhoseHeaderDoesNotFitAndPlaysTheNextOne) {
    // Cutting three bytes off a one-record file leaves 54 of 57, so the header promises a record
    // that is not complete.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"more channels than the arrays hold", Brt_Bytes({T0}, 250)},
        {"a record count past the file's end", Brt_Bytes({T0}).substr(0, Brt_Bytes({T0}).size() - 3)},
        {"no records", Brt_Bytes({})},
        {"another file type", Met_Bytes({T0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty source: the previous pass left a 13021510.BRT in the played
        // folder, and a second one would be stored there under another name.
        source = testsupport::FreshDir("replay-source");
        Put("13021510.BRT", c.bytes);
        Put("13021511.BRT", Brt_Bytes({T0 + 3600}));
        replay::Source_Walk walk(FileStore, source, Selection({Replay_Product::BRT}));
        const std::vector<Handed> expected{{Replay_Product::BRT, T0 + 3600, "13021511.BRT"}};
        EXPECT_EQ(Play(walk), expected);
        EXPECT_EQ(walk.Take_Messages().size(), 1u);
        // A refused file is moved to the played folder like a played one, with its bytes
        // unchanged.
        EXPECT_EQ(testsupport::ReadFileBytes(plat::fs::Join(walk.Played_Folder(), "13021510.BRT")), c.bytes);
    }
}

TEST_F(ReplayWalk, AFileThatCannotBeMovedIsPlayedOnceAndDoesNotBlockTheLaterOnes) {
    Put("13021510.BRT", Brt_Bytes({T0}));
    Put("13021511.BRT", Brt_Bytes({T0 + 3600}));
    replay::Source_Walk walk(FileStore, source, Selection({Replay_Product::BRT}));
    std::vector<Handed> handed;
    {
        // The refusal lasts for this block only, so the whole walk has to run inside it. Since the
        // files stay in the source, the walk must remember what it has played, or Scan would offer
        // the first file again.
        testsupport::Refused_Path readOnly(source, plat::fault::Refusal::ReadOnly);
        handed = Play(walk);
    }
    const std::vector<Handed> expected{{Replay_Product::BRT, T0, "13021510.BRT"},
                                       {Replay_Product::BRT, T0 + 3600, "13021511.BRT"}};
    EXPECT_EQ(handed, expected);
    EXPECT_EQ(walk.Take_Messages().size(), 2u);  // one for each file left in place
    EXPECT_EQ(testsupport::FilesWith(source, ".BRT").size(), 2u);
}

// A day played a second time: the played folder holds its files from the earlier replay.
TEST_F(ReplayWalk, AFilePlayedAgainKeepsTheEarlierPlayedFileAndTakesANameOfItsOwn) {
    const std::string earlier = Brt_Bytes({T0 - 3600});
    const std::string day = Brt_Bytes({T0, T0 + 10});
    const std::string met = Met_Bytes({T0});
    // A name of several dots takes its copy number before the first one.
    const std::string composite = Brt_Bytes({T0 - 100});
    // The dot sorts before the underscore, so this file comes first among the BRT files and its T0
    // - 100 is played before the clock reaches T0.
    Put("DAY.CMP.BRT", composite);
    Put("DAY_230101.BRT", day);
    Put("DAY_230101.MET", met);
    Put("DAY_230102.MET", met);
    const std::string played = plat::fs::Join(source, "REPLAYED");
    ASSERT_TRUE(plat::fs::ForceDirectories(played));
    testsupport::WriteFileBytes(plat::fs::Join(played, "DAY.CMP.BRT"), earlier);
    testsupport::WriteFileBytes(plat::fs::Join(played, "DAY_230101.BRT"), earlier);
    testsupport::WriteFileBytes(plat::fs::Join(played, "DAY_230101_2.BRT"), earlier);
    testsupport::WriteFileBytes(plat::fs::Join(played, "DAY_230101.MET"), earlier);
    replay::Source_Walk walk(FileStore, source, Selection({Replay_Product::BRT, Replay_Product::MET}));
    // Three BRT and two MET records. Both MET files hold T0, so the second must be opened before
    // BRT's T0 + 10 moves the clock on; a time equal to the clock is still played.
    EXPECT_EQ(Play(walk).size(), 5u);

    // Copy numbers count up to the first free name, separately for each full name: DAY_230101.BRT
    // finds itself and _2 taken and becomes _3, while the MET file of the same day becomes _2.
    // DAY_230102.MET meets no earlier file and keeps its name.
    const struct {
        const char* name;
        const std::string& bytes;
    } expected[] = {
        {"DAY.CMP.BRT", earlier},      {"DAY_2.CMP.BRT", composite}, {"DAY_230101.BRT", earlier},
        {"DAY_230101_2.BRT", earlier}, {"DAY_230101_3.BRT", day},    {"DAY_230101.MET", earlier},
        {"DAY_230101_2.MET", met},     {"DAY_230102.MET", met},
    };
    for (const auto& e : expected)
        EXPECT_EQ(testsupport::ReadFileBytes(plat::fs::Join(played, e.name)), e.bytes) << e.name;
    EXPECT_TRUE(testsupport::FilesWith(source, ".BRT").empty());
    // Each file kept under a name of its own is named in the access log, the new name with it.
    const std::vector<std::string> messages = walk.Take_Messages();
    // Three of the five files were renamed; the two that kept their names cause no message.
    EXPECT_EQ(messages.size(), 3u);
    for (const char* kept : {"DAY_2.CMP.BRT", "DAY_230101_3.BRT", "DAY_230101_2.MET"})
        EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const std::string& m) {
            return m.find(kept) != std::string::npos;
        })) << kept;
}

TEST_F(ReplayWalk, LeavesTheFilesOfProductsNotChosenAlone) {
    Put("13021510.BRT", Brt_Bytes({T0}));
    Put("13021510.MET", Met_Bytes({T0}));
    replay::Source_Walk walk(FileStore, source, Selection({Replay_Product::MET}));
    const std::vector<Handed> expected{{Replay_Product::MET, T0, "13021510.MET"}};
    EXPECT_EQ(Play(walk), expected);
    EXPECT_TRUE(plat::fs::FileExists(plat::fs::Join(source, "13021510.BRT")));
}

TEST(ReplayDirectories, RefusesASourceThatHoldsItsOutputOrLiveData) {
    const std::string root = testsupport::FreshDir("replay-dirs");
    const std::string in = plat::fs::Join(root, "in"), out = plat::fs::Join(root, "out");
    const std::string data = plat::fs::Join(root, "data");
    // All these directories exist before the checks, so a refusal of a nested pair comes from the
    // nesting and not from a missing folder.
    for (const std::string& d : {in, out, data, plat::fs::Join(in, "sub"), plat::fs::Join(data, "sub")})
        ASSERT_TRUE(plat::fs::ForceDirectories(d));
    using replay::Directory_Refusal;
    // Nesting counts in both directions between source and target, and a closing slash does not
    // make a different directory. An empty data directory refuses nothing. The root holds both the
    // target and the data, and the target is the reason reported.
    const struct {
        std::string source, target, data;
        Directory_Refusal refusal;
    } cases[] = {
        {in, out, data, Directory_Refusal::None},
        {in, out, "", Directory_Refusal::None},
        {in, in + "/", data, Directory_Refusal::Source_Is_Target},
        {in, plat::fs::Join(in, "sub"), data, Directory_Refusal::Source_Is_Target},
        {plat::fs::Join(in, "sub"), in, data, Directory_Refusal::Source_Is_Target},
        {data, out, data, Directory_Refusal::Source_Is_Data_Directory},
        {plat::fs::Join(data, "sub"), out, data, Directory_Refusal::Source_Is_Data_Directory},
        {root, out, data, Directory_Refusal::Source_Is_Target},
        {plat::fs::Join(root, "missing"), out, data, Directory_Refusal::Source_Missing},
        {in, plat::fs::Join(root, "missing"), data, Directory_Refusal::Target_Missing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replay::Check_Replay_Directories(c.source, c.target, c.data), c.refusal)
            << c.source << " -> " << c.target;
    // Equal defaults would be refused as Source_Is_Target.
    EXPECT_NE(replay::Default_Replay_Source(root), replay::Default_Replay_Target(root));
}

}  // namespace
