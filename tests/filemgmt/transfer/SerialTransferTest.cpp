// Files moved over the serial link against the simulated radiometer's disk: listings and sizes,
// copies down and up compared byte for byte, the names the copies take (nothing of the user's
// replaced, no name that leaves its folder), cancel, delete and purge, a copy stopped by a
// failed line that closes and releases the radiometer's file once the line is back, and each
// fault of the far side refused with its message and nothing written outside the chosen folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "filemgmt/transfer/SerialFileJobs.h"
#include "link/LinkTestSupport.h"
#include "link/windows/TCommunicationError.h"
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

std::string First_Line(const std::string& message) {
    return message.substr(0, message.find('|'));
}

std::string Second_Line(const std::string& message) {
    const std::size_t a = message.find('|');
    return message.substr(a + 1, message.find('|', a + 1) - a - 1);
}

class SerialTransfer : public linktest::OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        disk = testsupport::FreshDir("raddisk");
        host = testsupport::FreshDir("hostfiles");
        sim->Inst().Disk.Use(disk);
        plat::fs::DeleteFile(testsupport::ProgramDir() + "COMM.ERR");
    }
    void TearDown() override {
        Clear_Error();
        plat::fs::RemoveTree(disk);
        plat::fs::RemoveTree(host);
        OpenLink::TearDown();
    }
    // A failed exchange suspends the link for a while: the communication-error window counts
    // down and resumes it, as here at once.
    void Clear_Error() {
        RAD.Com_Error_Countdown = 0;
        if (CommunicationError) CommunicationError->Close();
    }
    // The jobs of a window: the line is back at once after a failure, unless the test says not.
    std::unique_ptr<transfer::Serial_File_Jobs> Jobs() {
        auto jobs = std::make_unique<transfer::Serial_File_Jobs>(RAD, 0);
        jobs->Wait_For_Line = [this] {
            ++lineWaits;
            if (!lineComesBack) return false;
            Clear_Error();
            return true;
        };
        return jobs;
    }
    std::string Radiometer_File(const std::string& name, Dir_Kind kind = Dir_Kind::Data) {
        return disk + sim::FileDisk::Folders[static_cast<int>(kind)] + "/" + name;
    }
    std::vector<std::string> Listed(Dir_Kind kind = Dir_Kind::Data) {
        const transfer::Job_Result r = Jobs()->List(kind);
        EXPECT_TRUE(r.Ok && r.Listed) << r.Message;
        return r.Listed ? r.Listed->Names : std::vector<std::string>{};
    }
    std::vector<Chosen_File> Chosen(const std::vector<std::string>& names, Dir_Kind kind = Dir_Kind::Data) {
        const std::vector<std::string> listed = Listed(kind);
        std::vector<Chosen_File> out;
        for (const std::string& n : names)
            for (std::size_t i = 0; i < listed.size(); ++i)
                if (listed[i] == n) out.push_back({n, static_cast<std::int32_t>(i)});
        return out;
    }
    std::vector<std::string> Sent_Names(const char* letters) {
        std::vector<std::string> out;
        for (const sim::Bytes& p : linktest::Received(*sim, letters))
            out.emplace_back(p.begin() + 3, p.end() - 1);
        return out;
    }
    std::string disk, host;
    int lineWaits = 0;
    bool lineComesBack = true;
};

// ---- Copies

TEST_F(SerialTransfer, CopiesDownAndUpByteForByteInEveryBlockCount) {
    const std::vector<std::size_t> sizes = {0, 200, 201, 1999501};
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        names.push_back("F" + std::to_string(i) + ".BRT");
        testsupport::WriteFileBytes(Radiometer_File(names.back()),
                                    Pattern(sizes[i], static_cast<unsigned>(i)));
    }
    auto jobs = Jobs();
    std::vector<transfer::Progress> seen;
    jobs->On_Progress = [&](const transfer::Progress& p) { seen.push_back(p); };
    const transfer::Job_Result down = jobs->Download(Dir_Kind::Data, Chosen(names), host);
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

    // Up again into the system directory, under their radiometer names, and listed afresh.
    std::vector<std::string> paths;
    for (const std::string& n : names) paths.push_back(host + n);
    const transfer::Job_Result up = jobs->Upload(Dir_Kind::System, paths);
    ASSERT_TRUE(up.Ok) << up.Message;
    EXPECT_EQ(up.Message, "File(s) successfully copied to radiometer PC!| |Success");
    for (std::size_t i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(testsupport::ReadFileBytes(Radiometer_File(names[i], Dir_Kind::System)),
                  Pattern(sizes[i], static_cast<unsigned>(i)))
            << names[i];
    EXPECT_EQ(linktest::Received(*sim, "T1").size(), 0u + 1 + 2 + 9998);  // no block for the empty file
    ASSERT_TRUE(up.Listed);
    EXPECT_EQ(up.Listed->Names, names);
    EXPECT_EQ(up.Listed->Free_kB, 500000);
}

// A second copy of the same files finds their names taken: it takes names of its own (the
// second copy "_2") and replaces nothing, neither the user's files nor the radiometer's; a
// download's working file is never one of the user's files (a user's "A.BRT.PART" stays as it
// was).
TEST_F(SerialTransfer, ACopyOverTakenNamesReplacesNothingOfTheUsers) {
    testsupport::WriteFileBytes(Radiometer_File("A.BRT"), Pattern(450, 1));
    testsupport::WriteFileBytes(host + "A.BRT.PART", "the user's own file");
    auto jobs = Jobs();
    const transfer::Job_Result first = jobs->Download(Dir_Kind::Data, Chosen({"A.BRT"}), host);
    ASSERT_TRUE(first.Ok) << first.Message;
    EXPECT_EQ(testsupport::ReadFileBytes(host + "A.BRT"), Pattern(450, 1));
    EXPECT_EQ(testsupport::ReadFileBytes(host + "A.BRT.PART"), "the user's own file");

    const transfer::Job_Result second = jobs->Download(Dir_Kind::Data, Chosen({"A.BRT"}), host);
    ASSERT_TRUE(second.Ok) << second.Message;
    EXPECT_EQ(First_Line(second.Message), "File(s) successfully copied to host PC!");
    EXPECT_EQ(Second_Line(second.Message), "A.BRT was there already: it went as A_2.BRT.");
    EXPECT_EQ(testsupport::ReadFileBytes(host + "A_2.BRT"), Pattern(450, 1));
    EXPECT_EQ(testsupport::ReadFileBytes(host + "A.BRT.PART"), "the user's own file");

    // Up: the radiometer's A.BRT stays, the host's a.brt goes beside it.
    testsupport::WriteFileBytes(host + "a.brt", "from the host");
    const transfer::Job_Result up = jobs->Upload(Dir_Kind::Data, {host + "a.brt"});
    ASSERT_TRUE(up.Ok) << up.Message;
    EXPECT_EQ(Second_Line(up.Message), "A.BRT was there already: it went as A_2.BRT.");
    EXPECT_EQ(testsupport::ReadFileBytes(Radiometer_File("A.BRT")), Pattern(450, 1));
    EXPECT_EQ(testsupport::ReadFileBytes(Radiometer_File("A_2.BRT")), "from the host");
    EXPECT_EQ(std::filesystem::file_size(host + "A.BRT"), 450u);

    // A radiometer name keeps its 8 characters before the dot, copy number included.
    testsupport::WriteFileBytes(Radiometer_File("LONGNAME.DAT"), "the radiometer's");
    testsupport::WriteFileBytes(host + "longname.dat", "from the host");
    const transfer::Job_Result longer = jobs->Upload(Dir_Kind::Data, {host + "longname.dat"});
    ASSERT_TRUE(longer.Ok) << longer.Message;
    EXPECT_EQ(Second_Line(longer.Message), "LONGNAME.DAT was there already: it went as LONGNA_2.DAT.");
    EXPECT_EQ(testsupport::ReadFileBytes(Radiometer_File("LONGNAME.DAT")), "the radiometer's");
    EXPECT_EQ(testsupport::ReadFileBytes(Radiometer_File("LONGNA_2.DAT")), "from the host");
}

TEST_F(SerialTransfer, AListedNameAfterMColonIsTheHostFilesName) {
    testsupport::WriteFileBytes(Radiometer_File("M:MEAS.BRT"), Pattern(300, 4));
    const transfer::Job_Result r = Jobs()->Download(Dir_Kind::Data, Chosen({"M:MEAS.BRT"}), host);
    ASSERT_TRUE(r.Ok) << r.Message;
    EXPECT_EQ(testsupport::ReadFileBytes(host + "MEAS.BRT"), Pattern(300, 4));
    EXPECT_EQ(Sent_Names("G4"), std::vector<std::string>{"M:MEAS.BRT"});
}

TEST_F(SerialTransfer, AnUploadGoesOutUnderItsOwnNameShortenedInCapitalsAndAPathIsRefused) {
    testsupport::WriteFileBytes(host + "page.html", "<p>");
    testsupport::WriteFileBytes(host + "verylongname.tar.gz", "gz");
    auto jobs = Jobs();
    ASSERT_TRUE(jobs->Upload(Dir_Kind::Data, {host + "page.html", host + "verylongname.tar.gz"}).Ok);
    EXPECT_EQ(Sent_Names("C2"), (std::vector<std::string>{"PAGE.HTML", "VERYLONG.TAR.GZ"}));
    EXPECT_EQ(testsupport::ReadFileBytes(Radiometer_File("PAGE.HTML")), "<p>");

    // A host name that holds a path of the radiometer's kind is not a name: nothing goes out,
    // and the job says why.
    testsupport::WriteFileBytes(host + "x\\..\\..\\evil1.txt", "evil");
    const transfer::Job_Result evil = jobs->Upload(Dir_Kind::Data, {host + "x\\..\\..\\evil1.txt"});
    EXPECT_FALSE(evil.Ok);
    EXPECT_EQ(evil.Message,
              "The host file name x\\..\\..\\evil1.txt is not a plain name.|Nothing was copied.|Transfer");
    EXPECT_EQ(Sent_Names("C2").size(), 2u);

    // Two files that shorten alike are refused before anything is sent.
    testsupport::WriteFileBytes(host + "longername1.dat", "1");
    testsupport::WriteFileBytes(host + "LongerName2.dat", "2");
    const transfer::Job_Result clash =
        jobs->Upload(Dir_Kind::Data, {host + "longername1.dat", host + "LongerName2.dat"});
    EXPECT_FALSE(clash.Ok);
    EXPECT_NE(clash.Message.find("LONGERNA.DAT"), std::string::npos);
    EXPECT_EQ(Sent_Names("C2").size(), 2u);
}

TEST_F(SerialTransfer, ACancelledDownloadKeepsTheGoodCopyAndLeavesNoPartialFile) {
    testsupport::WriteFileBytes(Radiometer_File("BIG.BRT"), Pattern(50000, 3));
    testsupport::WriteFileBytes(host + "BIG.BRT", "the good copy");
    auto jobs = Jobs();
    jobs->On_Progress = [&](const transfer::Progress&) { jobs->Cancel = true; };
    const transfer::Job_Result r = jobs->Download(Dir_Kind::Data, Chosen({"BIG.BRT"}), host);
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.Cancelled);
    EXPECT_EQ(r.Message, "Copy process terminated by user!| |Termination");
    EXPECT_EQ(testsupport::ReadFileBytes(host + "BIG.BRT"), "the good copy");
    EXPECT_TRUE(testsupport::FilesWith(host, ".PART").empty());
    EXPECT_TRUE(testsupport::FilesWith(host, ".BRT").size() == 1);
    EXPECT_EQ(linktest::Received(*sim, "G5").size(), 1u);
    EXPECT_EQ(linktest::Received(*sim, "EB").size(), 1u);
}

// ---- A copy stopped by the line

// The line fails in the middle of a copy. Once it answers again the radiometer drops the part
// it wrote as it came (or closes its source) and is released; when the line does not come back
// the message says what the radiometer still holds.
TEST_F(SerialTransfer, ACopyStoppedByTheLineClosesTheRadiometersFileOnceTheLineIsBack) {
    testsupport::WriteFileBytes(host + "big.dat", Pattern(20000, 5));
    sim->Inst().Disk.Faults.DropLineAfterBlock = 46;
    auto jobs = Jobs();
    const transfer::Job_Result up = jobs->Upload(Dir_Kind::Data, {host + "big.dat"});
    EXPECT_FALSE(up.Ok);
    EXPECT_EQ(up.Message, "The copy of BIG.DAT to the radiometer failed.|The copy was stopped.|Transfer");
    EXPECT_GE(lineWaits, 1);
    const auto closes = linktest::Received(*sim, "C1");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].at(2), 0);  // dropped, not kept
    EXPECT_EQ(linktest::Received(*sim, "EB").size(), 1u);
    EXPECT_FALSE(plat::fs::FileExists(Radiometer_File("BIG.DAT")));
    ASSERT_TRUE(up.Listed);  // the directory as it is now
    EXPECT_TRUE(up.Listed->Names.empty());

    lineComesBack = false;
    const transfer::Job_Result lost = jobs->Upload(Dir_Kind::Data, {host + "big.dat"});
    EXPECT_EQ(
        lost.Message,
        "The copy of BIG.DAT to the radiometer failed.|The radiometer may still hold the part of BIG.DAT it "
        "received: delete it there.|Transfer");
    EXPECT_EQ(std::filesystem::file_size(Radiometer_File("BIG.DAT")), 46u * 200);
    EXPECT_FALSE(lost.Listed);
    Clear_Error();

    testsupport::WriteFileBytes(Radiometer_File("DOWN.BRT"), Pattern(20000, 6));
    lineComesBack = true;
    const transfer::Job_Result down = jobs->Download(Dir_Kind::Data, Chosen({"DOWN.BRT"}), host);
    EXPECT_FALSE(down.Ok);
    EXPECT_EQ(down.Message, "The copy of DOWN.BRT failed.|The partly copied file was removed.|Transfer");
    EXPECT_EQ(linktest::Received(*sim, "G5").size(), 1u);
    EXPECT_EQ(linktest::Received(*sim, "EB").size(), 2u);
    EXPECT_FALSE(plat::fs::FileExists(host + "DOWN.BRT"));
    EXPECT_TRUE(testsupport::FilesWith(host, ".PART").empty());
}

// A sound reply of the wrong length is the far side's fault, not a broken line: no break is
// noted, the link is not suspended, and the source is closed and released at once.
TEST_F(SerialTransfer, AShortBlockStopsTheCopyWithoutABreakOfTheLine) {
    testsupport::WriteFileBytes(Radiometer_File("GOOD.BRT"), Pattern(450, 1));
    sim->Inst().Disk.Faults.BlockDelta = -1;
    const transfer::Job_Result r = Jobs()->Download(Dir_Kind::Data, Chosen({"GOOD.BRT"}), host);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Message,
              "The radiometer sent a block of GOOD.BRT of the wrong length.|The partly copied file was "
              "removed.|Transfer");
    EXPECT_EQ(lineWaits, 0);
    EXPECT_EQ(RAD.Com_Error_Countdown, 0);
    EXPECT_FALSE(plat::fs::FileExists(testsupport::ProgramDir() + "COMM.ERR"));
    EXPECT_EQ(linktest::Received(*sim, "G5").size(), 1u);
    EXPECT_EQ(linktest::Received(*sim, "EB").size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(host));
}

// ---- Sizes, deletes and the purge

TEST_F(SerialTransfer, TheSizeOfAListedFileIsAskedByItsPosition) {
    for (const char* n : {"A.BRT", "B.BRT"})
        testsupport::WriteFileBytes(Radiometer_File(n), Pattern(n[0] == 'A' ? 10 : 777, 0));
    auto jobs = Jobs();
    const std::vector<Chosen_File> b = Chosen({"B.BRT"});
    const transfer::Job_Result size = jobs->File_Size(Dir_Kind::Data, b.at(0));
    ASSERT_TRUE(size.Ok) << size.Message;
    EXPECT_EQ(size.File_Bytes, 777);
    const auto asked = linktest::Received(*sim, "G1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (sim::Bytes{'G', '1', 1, 0, 0, 0}));
    // A position that no longer holds the name is not asked.
    sim->Inst().Disk.Faults.AddBeforeDelete = true;
    const std::vector<Chosen_File> moved = Chosen({"B.BRT"});
    sim->Inst().Disk.Faults.AddBeforeDelete = false;
    EXPECT_FALSE(jobs->File_Size(Dir_Kind::Data, moved.at(0)).Ok);
    EXPECT_EQ(linktest::Received(*sim, "G1").size(), 1u);
}

TEST_F(SerialTransfer, DeletesAndPurgesAndRefusesAListThatChanged) {
    for (const char* n : {"A.BRT", "B.BRT", "C.BRT"}) testsupport::WriteFileBytes(Radiometer_File(n), n);
    auto jobs = Jobs();
    const transfer::Job_Result deleted = jobs->Delete(Dir_Kind::Data, Chosen({"B.BRT"}));
    ASSERT_TRUE(deleted.Ok);
    EXPECT_FALSE(plat::fs::FileExists(Radiometer_File("B.BRT")));
    EXPECT_TRUE(plat::fs::FileExists(Radiometer_File("C.BRT")));
    ASSERT_TRUE(deleted.Listed);
    EXPECT_EQ(deleted.Listed->Names, (std::vector<std::string>{"A.BRT", "C.BRT"}));

    // A file appears in front after the listing (a measurement writes): the positions no longer
    // hold the chosen names, and nothing is deleted.
    sim->Inst().Disk.Faults.AddBeforeDelete = true;
    const std::vector<Chosen_File> chosen = Chosen({"C.BRT"});
    sim->Inst().Disk.Faults.AddBeforeDelete = false;
    const transfer::Job_Result changed = jobs->Delete(Dir_Kind::Data, chosen);
    EXPECT_FALSE(changed.Ok);
    EXPECT_NE(changed.Message.find("has changed"), std::string::npos);
    EXPECT_TRUE(plat::fs::FileExists(Radiometer_File("C.BRT")));
    EXPECT_TRUE(plat::fs::FileExists(Radiometer_File("A.BRT")));

    const transfer::Job_Result purged = jobs->Purge(Dir_Kind::Data);
    ASSERT_TRUE(purged.Ok);
    EXPECT_TRUE(std::filesystem::is_empty(disk + "DATA"));  // the new file went too
    EXPECT_EQ(linktest::Received(*sim, "T4").size(), 3u);   // busy twice, then done
    ASSERT_TRUE(purged.Listed);
    EXPECT_TRUE(purged.Listed->Names.empty());

    // A purge that stays busy ends at its limit, with the line free between the polls.
    sim->Inst().Disk.Faults.PurgeBusyForever = true;
    std::int64_t now = 0;
    jobs->Now_Ms = [&now] { return now += 100; };
    jobs->Purge_Limit_Ms = 300;
    const transfer::Job_Result stuck = jobs->Purge(Dir_Kind::Data);
    EXPECT_FALSE(stuck.Ok);
    EXPECT_NE(stuck.Message.find("still purging"), std::string::npos);
}

// ---- Faults of the far side

TEST_F(SerialTransfer, FaultsOfTheFarSideAreRefusedAndWriteNothingOutsideTheFolder) {
    testsupport::WriteFileBytes(Radiometer_File("GOOD.BRT"), Pattern(450, 1));
    auto jobs = Jobs();
    // Names that would leave the folder, name a drive or hold a control character are listed but
    // never become host files.
    sim->Inst().Disk.Faults.BadNames = {"..\\..\\EVIL.BRT", "../EVIL.BRT", "/tmp/EVIL.BRT", "M:..\\EVIL.BRT",
                                        "EVIL\x01.BRT"};
    const std::vector<std::string> listed = Listed();
    ASSERT_EQ(listed.size(), 6u);
    for (std::size_t i = 1; i < listed.size(); ++i) {
        const transfer::Job_Result r =
            jobs->Download(Dir_Kind::Data, {{listed[i], static_cast<std::int32_t>(i)}}, host);
        EXPECT_FALSE(r.Ok) << listed[i];
        EXPECT_NE(r.Message.find("not a plain name"), std::string::npos) << listed[i];
    }
    sim->Inst().Disk.Faults.BadNames.clear();
    EXPECT_FALSE(plat::fs::FileExists(testsupport::ProgramDir() + "EVIL.BRT"));
    EXPECT_TRUE(std::filesystem::is_empty(host));

    // A count beyond the names present gives the names present.
    sim->Inst().Disk.Faults.CountExtra = 1000;
    EXPECT_EQ(Listed(), std::vector<std::string>{"GOOD.BRT"});
    sim->Inst().Disk.Faults.CountExtra = 0;

    // A block longer than asked, and no reply at all: the copy stops, no file remains.
    sim->Inst().Disk.Faults.BlockDelta = 1;
    const transfer::Job_Result longer = jobs->Download(Dir_Kind::Data, Chosen({"GOOD.BRT"}), host);
    EXPECT_FALSE(longer.Ok);
    EXPECT_TRUE(std::filesystem::is_empty(host));
    sim->Inst().Disk.Faults.BlockDelta = 0;
    const std::vector<Chosen_File> good = Chosen({"GOOD.BRT"});
    sim->Inst().Disk.Faults.NoReply = true;
    const transfer::Job_Result silent = jobs->Download(Dir_Kind::Data, good, host);
    EXPECT_FALSE(silent.Ok);
    EXPECT_TRUE(std::filesystem::is_empty(host));
    sim->Inst().Disk.Faults.NoReply = false;
    Clear_Error();

    // A listing longer than a frame can hold is a failed exchange, not an overrun.
    sim->Inst().Disk.Faults.ListingPadding = 900;
    EXPECT_FALSE(jobs->List(Dir_Kind::Data).Ok);
    sim->Inst().Disk.Faults.ListingPadding = 0;
}

TEST(SerialFileNames, PlainNamesRadiometerNamesAndNamesOfTheirOwn) {
    for (const char* bad : {"", ".", "..", "../X", "A/B", "A\\B", "M:X.BRT", "..X", "X\x01.BRT"})
        EXPECT_FALSE(transfer::Plain_File_Name(bad)) << bad;
    for (const char* good : {"13021510.BRT", "CS.LWP", "A B.TXT"})
        EXPECT_TRUE(transfer::Plain_File_Name(good)) << good;
    const struct {
        const char *host, *radiometer;
    } names[] = {
        {"/home/x/dir.v2/longername.data", "LONGERNA.DATA"},
        {"/a/page.html", "PAGE.HTML"},
        {"/a/verylongname.tar.gz", "VERYLONG.TAR.GZ"},
        {"/a/NOEXT", "NOEXT"},
        {"/a/abcdefghij", "ABCDEFGH"},
        {"/a/x\\..\\..\\evil1.txt", ""},
        {"/a/c:evil.txt", ""},
    };
    for (const auto& n : names) EXPECT_EQ(transfer::Radiometer_Name(n.host), n.radiometer) << n.host;
    EXPECT_EQ(transfer::Radiometer_Name("/a/bb." + std::string(120, 'x')), "BB." + std::string(97, 'X'));

    // A listing cut in the middle of a name gives the names before it.
    const std::vector<std::uint8_t> cut = {3, 0, 0, 0, 'A', 0, 'B', 'C', 0, 'D', 'E'};
    EXPECT_EQ(transfer::Parse_File_List(cut), (std::vector<std::string>{"A", "BC"}));
    EXPECT_TRUE(transfer::Parse_File_List({1, 0}).empty());
}

}  // namespace
