// Files moved over the serial link against the simulated radiometer's disk: listings, copies down
// and up compared byte for byte, cancel, delete and purge, and each fault of the far side
// refused with its message and nothing written outside the chosen host folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filemgmt/transfer/SerialFileJobs.h"
#include "link/LinkTestSupport.h"
#include "link/TCommunicationError.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using transfer::Chosen_File;
using transfer::Dir_Kind;

std::string Pattern(std::size_t n, unsigned seed) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + seed * 7 + i / 200) & 0xFF);
    return s;
}

class SerialTransfer : public linktest::OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        disk = testsupport::FreshDir("raddisk");
        host = testsupport::FreshDir("hostfiles");
        sim->Inst().Disk.Use(disk);
    }
    void TearDown() override {
        Clear_Error();
        plat::fs::RemoveTree(disk);
        plat::fs::RemoveTree(host);
        OpenLink::TearDown();
    }
    // A failed exchange holds the link for a while: the next case starts afresh.
    void Clear_Error() {
        RAD.Com_Error_Countdown = 0;
        if (CommunicationError) CommunicationError->Close();
    }
    std::string Radiometer_File(const std::string& name, Dir_Kind kind = Dir_Kind::Data) {
        return disk + sim::FileDisk::Folders[static_cast<int>(kind)] + "/" + name;
    }
    std::vector<Chosen_File> Chosen(const std::vector<std::string>& names, Dir_Kind kind = Dir_Kind::Data) {
        transfer::Serial_File_Jobs jobs(RAD, 0);
        std::vector<std::string> listed;
        EXPECT_TRUE(jobs.List(kind, listed));
        std::vector<Chosen_File> out;
        for (const std::string& n : names)
            for (std::size_t i = 0; i < listed.size(); ++i)
                if (listed[i] == n) out.push_back({n, static_cast<std::int32_t>(i)});
        return out;
    }
    std::string disk, host;
};

TEST_F(SerialTransfer, CopiesDownAndUpByteForByteInEveryBlockCount) {
    const std::vector<std::size_t> sizes = {0, 200, 201, 1999501};
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        names.push_back("F" + std::to_string(i) + ".BRT");
        testsupport::WriteFileBytes(Radiometer_File(names.back()),
                                    Pattern(sizes[i], static_cast<unsigned>(i)));
    }
    transfer::Serial_File_Jobs jobs(RAD, 0);
    std::vector<transfer::Progress> seen;
    jobs.On_Progress = [&](const transfer::Progress& p) { seen.push_back(p); };
    const transfer::Job_Result down = jobs.Download(Dir_Kind::Data, Chosen(names), host);
    ASSERT_TRUE(down.Ok) << down.Message;
    EXPECT_EQ(down.Message, "File(s) successfully copied to host PC!| |Success");
    for (std::size_t i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(testsupport::ReadFileBytes(host + names[i]), Pattern(sizes[i], static_cast<unsigned>(i)))
            << names[i];
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().TotalBytes, 200 + 201 + 1999501);
    EXPECT_EQ(seen.back().TotalDone, seen.back().TotalBytes);
    EXPECT_EQ(seen.back().Total_Percent(), 100);
    EXPECT_TRUE(testsupport::FilesWith(host, ".PART").empty());

    // Up again into the system directory, under their radiometer names.
    std::vector<std::string> paths;
    for (const std::string& n : names) paths.push_back(host + n);
    const transfer::Job_Result up = jobs.Upload(Dir_Kind::System, paths);
    ASSERT_TRUE(up.Ok) << up.Message;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(testsupport::ReadFileBytes(Radiometer_File(names[i], Dir_Kind::System)),
                  Pattern(sizes[i], static_cast<unsigned>(i)))
            << names[i];
    const auto blocks = linktest::Received(*sim, "T1");
    EXPECT_EQ(blocks.size(), 0u + 1 + 2 + 9998);  // no block for the empty file
}

TEST_F(SerialTransfer, AHostFileIsUploadedByItsExactPathUnderItsShortName) {
    testsupport::WriteFileBytes(host + "longername.data", "abc");
    testsupport::WriteFileBytes(host + "LongerName2.dat", "second");
    transfer::Serial_File_Jobs jobs(RAD, 0);
    ASSERT_TRUE(jobs.Upload(Dir_Kind::Data, {host + "longername.data"}).Ok);
    EXPECT_EQ(testsupport::ReadFileBytes(Radiometer_File("LONGERNA.DAT")), "abc");
    // Two files that shorten alike are refused before anything is sent.
    const transfer::Job_Result clash =
        jobs.Upload(Dir_Kind::Data, {host + "longername.data", host + "LongerName2.dat"});
    EXPECT_FALSE(clash.Ok);
    EXPECT_NE(clash.Message.find("LONGERNA.DAT"), std::string::npos);
    EXPECT_EQ(testsupport::ReadFileBytes(Radiometer_File("LONGERNA.DAT")), "abc");
}

TEST_F(SerialTransfer, ACancelledDownloadKeepsTheGoodCopyAndLeavesNoPartialFile) {
    testsupport::WriteFileBytes(Radiometer_File("BIG.BRT"), Pattern(50000, 3));
    testsupport::WriteFileBytes(host + "BIG.BRT", "the good copy");
    transfer::Serial_File_Jobs jobs(RAD, 0);
    jobs.On_Progress = [&](const transfer::Progress&) { jobs.Cancel = true; };
    const transfer::Job_Result r = jobs.Download(Dir_Kind::Data, Chosen({"BIG.BRT"}), host);
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.Cancelled);
    EXPECT_EQ(testsupport::ReadFileBytes(host + "BIG.BRT"), "the good copy");
    EXPECT_TRUE(testsupport::FilesWith(host, ".PART").empty());
    EXPECT_EQ(linktest::Received(*sim, "G5").size(), 1u);
    EXPECT_EQ(linktest::Received(*sim, "EB").size(), 1u);
}

TEST_F(SerialTransfer, DeletesAndPurgesAndRefusesAListThatChanged) {
    for (const char* n : {"A.BRT", "B.BRT", "C.BRT"}) testsupport::WriteFileBytes(Radiometer_File(n), n);
    transfer::Serial_File_Jobs jobs(RAD, 0);
    ASSERT_TRUE(jobs.Delete(Dir_Kind::Data, Chosen({"B.BRT"})).Ok);
    EXPECT_FALSE(plat::fs::FileExists(Radiometer_File("B.BRT")));
    EXPECT_TRUE(plat::fs::FileExists(Radiometer_File("C.BRT")));

    // A file appears in front after the listing (a measurement writes): the positions no longer
    // hold the chosen names, and nothing is deleted.
    sim->Inst().Disk.Faults.AddBeforeDelete = true;
    const std::vector<Chosen_File> chosen = Chosen({"C.BRT"});
    sim->Inst().Disk.Faults.AddBeforeDelete = false;
    const transfer::Job_Result changed = jobs.Delete(Dir_Kind::Data, chosen);
    EXPECT_FALSE(changed.Ok);
    EXPECT_NE(changed.Message.find("has changed"), std::string::npos);
    EXPECT_TRUE(plat::fs::FileExists(Radiometer_File("C.BRT")));
    EXPECT_TRUE(plat::fs::FileExists(Radiometer_File("A.BRT")));

    ASSERT_TRUE(jobs.Purge().Ok);
    EXPECT_TRUE(std::filesystem::is_empty(disk + "DATA"));  // the new file went too
    EXPECT_EQ(linktest::Received(*sim, "T4").size(), 3u);   // busy twice, then done

    // A purge that stays busy ends at its limit, with the line free between the polls.
    sim->Inst().Disk.Faults.PurgeBusyForever = true;
    jobs.Purge_Limit_Ms = 300;
    const transfer::Job_Result stuck = jobs.Purge();
    EXPECT_FALSE(stuck.Ok);
    EXPECT_NE(stuck.Message.find("still purging"), std::string::npos);
}

TEST_F(SerialTransfer, FaultsOfTheFarSideAreRefusedAndWriteNothingOutsideTheFolder) {
    testsupport::WriteFileBytes(Radiometer_File("GOOD.BRT"), Pattern(450, 1));
    transfer::Serial_File_Jobs jobs(RAD, 0);
    // Names that would leave the folder or name a drive are listed but never become host files.
    sim->Inst().Disk.Faults.BadNames = {"..\\..\\EVIL.BRT", "../EVIL.BRT", "/tmp/EVIL.BRT", "M:EVIL.BRT"};
    std::vector<std::string> listed;
    ASSERT_TRUE(jobs.List(Dir_Kind::Data, listed));
    ASSERT_EQ(listed.size(), 5u);
    for (std::size_t i = 1; i < listed.size(); ++i) {
        const transfer::Job_Result r =
            jobs.Download(Dir_Kind::Data, {{listed[i], static_cast<std::int32_t>(i)}}, host);
        EXPECT_FALSE(r.Ok) << listed[i];
        EXPECT_NE(r.Message.find("not a plain name"), std::string::npos) << listed[i];
    }
    sim->Inst().Disk.Faults.BadNames.clear();
    EXPECT_FALSE(plat::fs::FileExists(testsupport::ProgramDir() + "EVIL.BRT"));
    EXPECT_TRUE(std::filesystem::is_empty(host));

    // A count beyond the names present gives the names present.
    sim->Inst().Disk.Faults.CountExtra = 1000;
    ASSERT_TRUE(jobs.List(Dir_Kind::Data, listed));
    EXPECT_EQ(listed, std::vector<std::string>{"GOOD.BRT"});
    sim->Inst().Disk.Faults.CountExtra = 0;

    // Blocks longer or shorter than asked, and no reply at all: the copy stops, no file remains.
    for (const int delta : {1, -1}) {
        sim->Inst().Disk.Faults.BlockDelta = delta;
        const transfer::Job_Result r = jobs.Download(Dir_Kind::Data, Chosen({"GOOD.BRT"}), host);
        EXPECT_FALSE(r.Ok) << delta;
        EXPECT_NE(r.Message, "File(s) successfully copied to host PC!| |Success");
        EXPECT_TRUE(std::filesystem::is_empty(host)) << delta;
        sim->Inst().Disk.Faults.BlockDelta = 0;
        Clear_Error();
    }
    const std::vector<Chosen_File> good = Chosen({"GOOD.BRT"});
    sim->Inst().Disk.Faults.NoReply = true;
    const transfer::Job_Result silent = jobs.Download(Dir_Kind::Data, good, host);
    EXPECT_FALSE(silent.Ok);
    EXPECT_TRUE(std::filesystem::is_empty(host));
    sim->Inst().Disk.Faults.NoReply = false;
    Clear_Error();

    // A listing longer than a frame can hold is a failed exchange, not an overrun.
    sim->Inst().Disk.Faults.ListingPadding = 900;
    EXPECT_FALSE(jobs.List(Dir_Kind::Data, listed));
    sim->Inst().Disk.Faults.ListingPadding = 0;
}

TEST(SerialFileNames, PlainNamesAndRadiometerNames) {
    for (const char* bad : {"", ".", "..", "../X", "A/B", "A\\B", "M:X.BRT", "..X", "X\x01.BRT"})
        EXPECT_FALSE(transfer::Plain_File_Name(bad)) << bad;
    for (const char* good : {"13021510.BRT", "CS.LWP", "A B.TXT"})
        EXPECT_TRUE(transfer::Plain_File_Name(good)) << good;
    EXPECT_EQ(transfer::Radiometer_Name("/home/x/dir.v2/longername.data"), "LONGERNA.DAT");
    EXPECT_EQ(transfer::Radiometer_Name("/a/NOEXT"), "NOEXT");
    // A listing cut in the middle of a name gives the names before it.
    const std::vector<std::uint8_t> cut = {3, 0, 0, 0, 'A', 0, 'B', 'C', 0, 'D', 'E'};
    EXPECT_EQ(transfer::Parse_File_List(cut), (std::vector<std::string>{"A", "BC"}));
    EXPECT_TRUE(transfer::Parse_File_List({1, 0}).empty());
}

}  // namespace
