// The recording of a stability run: the sample count the edit takes, the ALN name a chosen path
// gives, and the growing file: its header at the start, blocks appended where the counted
// records end with the count patched, read back whole by the evaluation's reader, and no block
// taken once the recording has finished (no headerless file after the move).
#include <gtest/gtest.h>

#include <string>

#include "files/Files.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/charts/AllanRecording.h"

namespace {

allan::Aln_Data Block(int first, int records, int channels = 2) {
    allan::Aln_Data d;
    d.Target = 1;
    d.Name = "TEST-PROFILER";
    for (int j = 0; j < channels; ++j) d.Frequencies.push_back(22.24f + static_cast<float>(j));
    for (int i = first; i < first + records; ++i) {
        d.Times.push_back(394727400 + i);
        for (int j = 0; j < channels; ++j) d.Brightness.push_back(100.0f + static_cast<float>(i % 7) + j);
        d.Load.push_back(293.0f);
    }
    return d;
}

TEST(AllanRecording, TheSampleCountIsBoundedAsTheEditIsLeft) {
    const std::pair<const char*, std::int32_t> cases[] = {{"50", 100},        {"250000", 100000},
                                                          {"no number", 100}, {"20000", 20000},
                                                          {"-5", 100},        {"99999999999999", 100000}};
    for (const auto& [text, samples] : cases) EXPECT_EQ(allan::Samples_From_Text(text), samples) << text;
}

TEST(AllanRecording, TheChosenPathGivesAnUpperCaseAlnName) {
    const allan::Chosen_File f = allan::Aln_File_For("C:\\MEAS\\test.dat");
    EXPECT_EQ(f.Name, "TEST.ALN");
    EXPECT_EQ(f.Folder, "C:\\MEAS\\");
    EXPECT_EQ(allan::Aln_File_For("noext").Name, "NOEXT.ALN");
    EXPECT_EQ(allan::Aln_File_For("/data/run.1/x.y.aln").Name, "X.Y.ALN");
    EXPECT_EQ(allan::Aln_File_For(std::string(400, 'a')).Name.size(), 300u);
}

TEST(AllanRecording, BlocksAppendWhereTheCountedRecordsEndAndNoneAfterTheFinish) {
    testsupport::EnsureProgramWindows();
    const std::string path = testsupport::FreshDir("allanrec") + "ALN.TMP";
    allan::Aln_Recorder r;
    ASSERT_TRUE(r.Start(path, Block(0, 5)));  // the records of the header's data are left out
    EXPECT_EQ(r.Records(), 0);
    for (int b = 0; b < 4; ++b) ASSERT_TRUE(r.Append(Block(30 * b, 30)));
    EXPECT_FALSE(r.Append(Block(120, 30, 3)));  // another channel count
    ASSERT_TRUE(r.Append(Block(120, 7)));
    EXPECT_EQ(r.Finish(), 127);
    EXPECT_FALSE(r.Append(Block(127, 30)));
    EXPECT_FALSE(r.Recording());

    allan::Aln_Data d;
    std::string why;
    ASSERT_TRUE(allan::Read_Aln(path, d, why)) << why;
    EXPECT_EQ(d.Records(), 127);
    EXPECT_EQ(d.Channels(), 2);
    EXPECT_EQ(d.Name, "TEST-PROFILER");
    for (int i = 0; i < 127; ++i) {
        EXPECT_EQ(d.Times[static_cast<std::size_t>(i)], 394727400 + i);
        EXPECT_EQ(d.Brightness[static_cast<std::size_t>(2 * i + 1)], 101.0f + static_cast<float>(i % 7));
    }
    const std::int64_t header = 17 + 4 * 2 + 14;
    EXPECT_EQ(testsupport::ReadFileBytes(path).size(), static_cast<std::size_t>(header + 127 * (8 + 4 * 2)));
}

TEST(AllanRecording, AFileThatCannotBeCreatedRecordsNothing) {
    testsupport::EnsureProgramWindows();
    allan::Aln_Recorder r;
    EXPECT_FALSE(r.Start(testsupport::FreshDir("allanrec2") + "missing/ALN.TMP", Block(0, 0)));
    EXPECT_FALSE(r.Recording());
    EXPECT_FALSE(r.Append(Block(0, 30)));
}

}  // namespace
