/*
 * Checks how retrieval text files are split into lines and how number lines are parsed and edited.
 * The line tests write raw bytes to a scratch file and read them back through a MeasDef_Retrievals
 * object, whose RetFile handle links the opened file to get_new_line. The number tests need no
 * file: tables of input lines are run through the parsing and column-replacing functions, and each
 * line is compared with its expected outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/Files.h"
#include "retrieval/LineReader.h"
#include "retrieval/MeasDefRetrievals.h"
#include "support/TempDir.h"

namespace {

class LineReading : public ::testing::Test {
  protected:
    // Every line of a file as get_new_line of the measurement definition window reads it.
    std::vector<std::string> Read_All(const std::string& bytes) {
        const std::string path = testsupport::ProgramDir() + "lines.txt";
        testsupport::WriteFileBytes(path, bytes);
        // Binary mode hands the reader the exact line-end bytes; a text mode could translate them
        // on some platforms and hide the differences under test.
        owner.RetFile = FileStore.safe_open("test", path, "rb");
        std::vector<std::string> lines;
        std::string line;
        // The end of the file is tested after a read, so an empty file still yields one empty
        // line. The cap of 100 lines stops a reader that never reaches the end.
        do {
            owner.get_new_line(line);
            lines.push_back(line);
        } while (!FileStore.safe_eof(owner.RetFile) && lines.size() < 100);
        FileStore.safe_close(owner.RetFile);
        // The owner serves several calls within one test, so it must not keep the number of a
        // closed file.
        owner.RetFile = -1;
        return lines;
    }
    MeasDef_Retrievals owner;
};

TEST_F(LineReading, EveryLineEndIsOneLineEnd) {
    const std::vector<std::string> expected = {"RT=1", "FR= 23.84", "", "AG=90"};
    for (const char* eol : {"\r\n", "\n\r", "\r", "\n"}) {
        const std::string e = eol;
        // An empty line needs a second line end; with single-character ends a doubled end is
        // taken as one, so those files lose their empty lines.
        const std::string bytes = "RT=1" + e + "FR= 23.84" + e + e + "AG=90";
        std::vector<std::string> want = expected;
        if (e.size() == 1) want.erase(want.begin() + 2);
        EXPECT_EQ(Read_All(bytes), want) << testing::PrintToString(e);
    }
}

TEST_F(LineReading, TheLastLineKeepsItsLastCharacterAndAnEmptyFileGivesOneEmptyLine) {
    EXPECT_EQ(Read_All("RT=1\r\nRT=2"), (std::vector<std::string>{"RT=1", "RT=2"}));
    EXPECT_EQ(Read_All(""), (std::vector<std::string>{""}));
}

TEST_F(LineReading, ALineLongerThanTheLimitIsCutAndTheNextLineFollows) {
    const std::string longLine(12000, '7');
    const auto lines = Read_All(longLine + "\r\nnext");
    ASSERT_EQ(lines.size(), 2u);
    // Of the 12000 characters 9999 are kept; the other 2001 are discarded with their line end and
    // do not turn up as a line of their own.
    EXPECT_EQ(lines[0], longLine.substr(0, 9999));
    EXPECT_EQ(lines[1], "next");
}

TEST(NumberLine, ValuesAsTheRetrievalFilesWriteThem) {
    const struct {
        const char* line;
        std::vector<float> values;
    } cases[] = {
        {"AG= 0 30 60  # angles", {0, 30, 60}},
        {"FR= 22.24 31.4 GHz", {}},     // a unit word behind the numbers drops them
        {"W1= 0.5 1.5", {0.5f, 1.5f}},  // the digit of the key is dropped by its "="
        {"1,5 2,25", {1.5f, 2.25f}},
        {"1,2,3", {1.2f}},  // the longest number at the start of the run
        {"1.5-2.5", {1.5f}},
        {":  1.0000e+00  -2.5000e-01  # H=100 m", {1.0f, -0.25f}},
        {"# 1 2 3", {}},
        {"TL=\t4;5:6", {4, 5, 6}},
    };
    for (const auto& c : cases) {
        std::string line = c.line;
        float values[200];
        const int n = Parse_Number_Line(line, values, 200);
        // The comparison is exact, so a parsed 1,2 must round to the same float as the literal
        // 1.2f.
        EXPECT_EQ(std::vector<float>(values, values + n), c.values) << c.line;
    }
}

TEST(NumberLine, TheStrictCheckNamesWhatIsWrongAndNothingIsWrittenBeyondTheArray) {
    const struct {
        const char* line;
        bool overflow, foreign, malformed;
    } cases[] = {
        {" 1 2 3 ", false, false, false}, {" 1 2 3 4 5", true, false, false}, {" 1 x 2", false, true, false},
        {" 1.2.3", false, false, true},   {" 1e999", false, false, true},  // beyond float range
        {" 0x10", false, true, false},
    };
    for (const auto& c : cases) {
        std::string line = c.line;
        // The parser is told of three places; the fourth holds 99 as a guard that a write past the
        // limit would change. Three numbers fill the array without overflow, five set the flag.
        float values[4] = {0, 0, 0, 99};
        Number_Line_Check check;
        const int n = Parse_Number_Line(line, values, 3, &check);
        EXPECT_LE(n, 3) << c.line;
        EXPECT_EQ(values[3], 99) << c.line;
        EXPECT_EQ(check.Overflow, c.overflow) << c.line;
        EXPECT_EQ(check.Foreign, c.foreign) << c.line;
        EXPECT_EQ(check.Malformed, c.malformed) << c.line;
    }
}

// Columns count from 1, and one outside the line changes nothing. The text gains two blanks and is
// written in place: "7" becomes "7  " and covers exactly "2.0", leaving the old gap before "3.0".
TEST(NumberLine, ReplaceColumnWritesOverTheColumnAndEndsTheLineAfterTheLastOne) {
    const struct {
        const char* line;
        int column;
        const char* text;
        const char* result;
    } cases[] = {
        {"1.0  2.0  3.0", 3, "9.5", "1.0  2.0  9.5  "},
        {"1.0  2.0  3.0", 2, "7", "1.0  7    3.0"},  // the rest of the line does not move
        {"1.0  2.0  3.0", 4, "7", "1.0  2.0  3.0"},
        {"1.0  2.0  3.0", 0, "7", "1.0  2.0  3.0"},
        {"1.0  2.0 # c", 1, "7", "1.0  2.0 # c"},
        {"1,5  2", 2, "123456", "1.5  123456  "},
    };
    for (const auto& c : cases) {
        std::string line = c.line, text = c.text;
        Replace_Number_Column(line, c.column, text);
        EXPECT_EQ(line, c.result) << c.line << " / " << c.column;
        // The caller's text is lengthened too, even where the line stays as it was.
        EXPECT_EQ(text, std::string(c.text) + "  ");
    }
}

TEST(NumberLine, FileNameIsThePartBehindTheLastSeparator) {
    EXPECT_EQ(Extract_File_Name("RETRIEVALS/LWP/LWP_A.RET"), "LWP_A.RET");
    EXPECT_EQ(Extract_File_Name("C:\\RET\\IWV_B.RET"), "IWV_B.RET");
    EXPECT_EQ(Extract_File_Name("TPT_C.RET"), "TPT_C.RET");
    EXPECT_EQ(Extract_File_Name(""), "");
}

}  // namespace
