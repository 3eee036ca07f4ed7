// Starting a replay: refused while a measurement runs, with directories that would take its own
// output or live data, or without a product; the channel set taken from the replayed file and
// the settings given back at the end.
#include <gtest/gtest.h>

#include "filemgmt/replay/ReplaySession.h"
#include "files/RadiometricFiles.h"
#include "link/Radiometer.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using replay::Start_Refusal;

TEST(ReplayStart, IsRefusedWhileMeasuringForSharedDirectoriesOrWithoutProducts) {
    const std::string root = testsupport::FreshDir("replay-start");
    const std::string in = plat::fs::Join(root, "in"), out = plat::fs::Join(root, "out");
    ASSERT_TRUE(plat::fs::ForceDirectories(in));
    ASSERT_TRUE(plat::fs::ForceDirectories(out));
    replay::Start_Request r{in, out, "", {}, false};
    r.Products[1] = 1;  // BRT
    EXPECT_EQ(replay::Check_Start(r), Start_Refusal::None);
    r.Measuring = true;
    EXPECT_EQ(replay::Check_Start(r), Start_Refusal::Measurement_Running);
    r.Measuring = false;
    r.Target = in;
    replay::Directory_Refusal why{};
    EXPECT_EQ(replay::Check_Start(r, &why), Start_Refusal::Directories);
    EXPECT_EQ(why, replay::Directory_Refusal::Source_Is_Target);
    r.Target = out;
    r.Products = {};
    r.Products[2] = 1;  // a derived product alone plays nothing
    EXPECT_EQ(replay::Check_Start(r), Start_Refusal::No_Product);
}

TEST(ReplayChannels, TakesTheFilesChannelsAndTimeReferenceAndGivesTheMeasurementsBack) {
    replay::Saved_Radiometer_Settings before;  // what other tests of this process find
    before.Keep();
    RAD.Rec1_Channels[0] = 7;
    RAD.Rec2_Channels[0] = 7;
    RAD.BRT_Channel_Count = 14;
    RAD.BRT_Frequencies[0] = 22.24f;
    RAD.Channel_Order[0] = 3;
    RAD.Time_Reference = 0;  // local time
    replay::Saved_Radiometer_Settings saved;
    saved.Keep();

    BRT_File_Info header;
    header.ChannelCount = 2;
    header.Frequencies[0] = 31.4f;
    header.Frequencies[1] = 51.26f;
    header.TimeReference = 1;  // stored in UTC
    ASSERT_TRUE(replay::Configure_Replay_Channels(header));
    EXPECT_EQ(RAD.Time_Reference, 1);
    EXPECT_EQ(RAD.Rec1_Channels[0] + RAD.Rec2_Channels[0], 2);
    EXPECT_EQ(RAD.BRT_Channel_Count, 2);
    EXPECT_EQ(RAD.BRT_Frequencies[1], 51.26f);
    EXPECT_EQ(RAD.Channel_Order[0], 0);
    header.ChannelCount = 150;  // more than a package carries
    EXPECT_FALSE(replay::Configure_Replay_Channels(header));
    EXPECT_EQ(RAD.BRT_Channel_Count, 2);

    saved.Restore();
    EXPECT_EQ(RAD.Rec2_Channels[0], 7);
    EXPECT_EQ(RAD.BRT_Channel_Count, 14);
    EXPECT_EQ(RAD.BRT_Frequencies[0], 22.24f);
    EXPECT_EQ(RAD.Channel_Order[0], 3);
    EXPECT_EQ(RAD.Time_Reference, 0);
    before.Restore();
}

}  // namespace
