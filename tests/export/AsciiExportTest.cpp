// The ASCII export of the data files: small files written by the program's own writers (or
// composed byte by byte where no writer makes them: older versions, the line files, a stability
// file with some indices off) converted and compared line by line with the text a user's tools
// read; the output name, the current-sample station lines, zero-sample files, damaged files
// refused without a half file, and the number formatting against the C library's printf.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "export/AsciiFixtures.h"
#include "export/AsciiOutput.h"
#include "export/FileJobKind.h"
#include "export/THiddenVT9K.h"
#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Text1252.h"
#include "support/SettingsForTest.h"
#include "support/TempDir.h"

namespace {

using namespace ascii_fixture;
using testsupport::Bytes;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// Lines of an expected text, each ending in CR LF.
std::string Lines(std::initializer_list<std::string> lines) {
    // An empty list gives an empty text, and an empty string in the list gives a bare CR LF; the
    // sky dip expectation uses that for its blank lines.
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Each line of a text on its own, for failure messages that point at the line that differs.
std::vector<std::string> Split(const std::string& text) {
    // Only the pair CR LF ends a line here. A lone LF stays inside its line, so an export with the
    // wrong line ends differs from the expected lines instead of passing unnoticed. An empty text
    // gives an empty vector, not one empty line.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // A remainder without its line end is marked, so "a\r\nb" gives "a" and "b<no CR LF>". Without
    // the mark, a text that lost its final CR LF would compare equal to the complete one.
    if (start < text.size()) lines.push_back(text.substr(start) + "<no CR LF>");
    return lines;
}

// Keeps the case of the name as given, while the export itself is written under the upper-case
// file name. The result therefore names the real export only for files that the tests already call
// by upper-case names.
std::string Ascii_Name(const std::string& path) {
    return path + ".ASC";
}

// Shared ground of the conversion tests. A test writes a data file into dir, converts it through
// store and compares the text. GoogleTest builds a new fixture for each test, so neither files nor
// settings made by one test should be counted on by another.
class AsciiExport : public ::testing::Test {
  protected:
    // Starts with a fresh directory and without a log file, so that a refusal reason found later
    // by ReadLog was logged by the running test and not by an earlier one.
    void SetUp() override {
        dir = testsupport::FreshDir("ascii");
        plat::fs::DeleteFile(filetest::LogPath());
    }
    // Converts the file and returns the text written (empty when there is none).
    std::string Convert(const std::string& path, std::uint8_t currentSample = 0) {
        // The call returns nothing that is used here, so success and refusal are told apart by the
        // files it leaves and by the log. The checks that follow run in both cases, which is why
        // every test going through this helper also tests the clean-up.
        store.Transform_to_ASCII(path, currentSample);
        // Whatever happened, the data file is free again and no partial export is left.
        EXPECT_EQ(store.safe_access(path), 0) << "the data file is still held";
        EXPECT_FALSE(plat::fs::FileExists(Ascii_Name(path) + "~"));
        // A refused file and a looked-up name that does not exist both give an empty string. Tests
        // of refused files compare with "" for that reason, and add a check of the log to learn
        // why nothing was written.
        return plat::fs::FileExists(Ascii_Name(path)) ? ReadFileBytes(Ascii_Name(path)) : std::string();
    }
    // Both texts are compared as lists of lines, so a failure prints the lines and not one long
    // string. The path is added to the message because several tests convert more than one file.
    void Expect_Text(const std::string& path, const std::string& expected, std::uint8_t currentSample = 0) {
        EXPECT_EQ(Split(Convert(path, currentSample)), Split(expected)) << path;
    }

    // The same object writes the data files and converts them, so a handle left open by either
    // side would show in Convert's check that the file is free again.
    Files store;
    std::string dir;
    // Held as a member so that the known table of 20 model names is in place for the whole test.
    // The Level 0 and calibration history tests print entry 3 of it, and instrument code 99 must
    // lie outside it.
    testsupport::Setting_For_Test<std::array<std::string, 20>> models{Instrument().Model_Name,
                                                                      testsupport::Model_Names()};
};

// ---- Number and date formatting

// The output's pieces, written through the file layer into a file and read back.
std::string Formatted(const std::function<void(ascii::Output&)>& write) {
    // Sends the pieces through a real file instead of inspecting a buffer, so the test sees the
    // bytes a reader of the export would get. The binary mode matters: the date test writes plain
    // "\n", which a text mode could change on some platforms.
    const std::string path = testsupport::FreshDir("formatted") + "out.txt";
    Files store;
    const int handle = store.safe_open("test", path, "w+b");
    {
        // The inner block ends the life of the output before its handle is closed. Moving the
        // close into the block would leave the output with a handle that is no longer valid while
        // it still exists.
        ascii::Output out(store, "test", handle);
        write(out);
        // Flush is called and checked before the file is read back; text still buffered at that
        // point would be absent from the result, and a failed write would look like a formatting
        // error.
        EXPECT_TRUE(out.Flush());
    }
    store.safe_close(handle);
    return ReadFileBytes(path);
}

// The reference side of the comparison. The largest float has 39 digits before the point, so with
// the few decimals used here 512 characters hold every result uncut. The cast spells out the
// promotion to double that a variable argument list makes anyway.
std::string Printf_Fixed(float v, int width, int precision) {
    char text[512];
    std::snprintf(text, sizeof text, "%*.*f", width, precision, static_cast<double>(v));
    return text;
}

// Builds the string from the returned length and so needs no terminating zero in the buffer. The
// buffer has the capacity the formatter itself declares, which must suffice for the largest float
// at each of the formats tested.
std::string Fixed(float v, int width, int precision) {
    char text[ascii::Fixed_Capacity];
    return std::string(text, ascii::Format_Fixed(text, v, width, precision));
}

// The widths and precisions the layouts use.
constexpr std::pair<int, int> Formats[] = {{6, 2}, {5, 1},  {4, 1},  {5, 2}, {6, 1},
                                           {7, 1}, {11, 4}, {10, 4}, {5, 3}};

// Compares texts, not numbers, so the sign of -0.0 and the spelling of NaN and infinity count too.
// First come chosen hard values in every format, then a long run of arbitrary bit patterns.
TEST(AsciiFormatting, ValuesReadAsPrintfWritesThem) {
    // Several values are exact ties in binary, where printf rounds to the even digit: 0.125 gives
    // 0.12 and 0.375 gives 0.38 at two decimals. 2.675f lies just below its tie and gives 2.67,
    // -0.001f keeps its sign as -0.00, and 9.999f grows a digit to 10.00. The largest magnitudes
    // overflow their column width and must still be written in full.
    const float cases[] = {0.0f,    -0.0f,   0.125f, 0.375f,   150.125f,  120.25f,
                           -0.001f, -0.004f, 9.999f, 1013.25f, 65.25f,    -20.25f,
                           0.005f,  2.675f,  1e11f,  1e12f,    -3.4e38f,  3.4028235e38f,
                           1e-30f,  NAN,     -NAN,   INFINITY, -INFINITY, 999999.94f};
    for (const auto& [width, precision] : Formats)
        for (float v : cases)
            EXPECT_EQ(Fixed(v, width, precision), Printf_Fixed(v, width, precision))
                << v << " as %" << width << "." << precision << "f";
    // Floats of every magnitude, drawn from their bit patterns.
    std::mt19937 random(20);
    // The fixed seed makes each run draw the same bits, so a failure can be repeated. The index
    // modulo the table size passes through the nine formats in turn, giving each about 22,000
    // values. ASSERT stops at the first difference, where EXPECT could report thousands.
    for (int i = 0; i < 200000; ++i) {
        float v;
        const std::uint32_t bits = random();
        // Copying the bytes is the defined way to read an integer's bits as a float. Drawing bits
        // rather than values reaches subnormals, NaN and both infinities as well as ordinary
        // numbers, and spreads the draws over all exponents.
        std::memcpy(&v, &bits, sizeof v);
        const auto& [width, precision] = Formats[i % std::size(Formats)];
        ASSERT_EQ(Fixed(v, width, precision), Printf_Fixed(v, width, precision)) << v;
    }
}

TEST(AsciiFormatting, IntegerPiecesReadAsPrintfWritesThem) {
    const std::string text = Formatted([](ascii::Output& out) {
        // The width given to Zero_Padded is a minimum that includes the sign: 3 in two places
        // gives 03, but -5 already fills both and stays -5. A number that is too long is never
        // cut, as 12345678 in seven places and 100 in two show.
        out.Int(-127).Text("|").Int(0).Text("|").Zero_Padded(3, 2).Text("|").Zero_Padded(-5, 2).Text("|");
        out.Zero_Padded(123456, 7).Text("|").Zero_Padded(12345678, 7).Text("|").Zero_Padded(100, 2).Text("|");
        out.Hex8(0x1F).Text("|").Hex8(0xDEADBEEF);
    });
    EXPECT_EQ(text, "-127|0|03|-5|0123456|12345678|100|0000001F|DEADBEEF");
}

TEST(AsciiFormatting, DateColumnsFollowEachSampleAcrossDaysAndBackwards) {
    // Times count seconds from 1 January 2001, and -1 falls on the last second of 2000. T0 is
    // 25,600 seconds into its day (07:06:40), so adding 60,800 reaches exactly midnight of 1
    // February. 5097600 is 59 days, January's 31 and February's 28, and so lands on 1 March.
    const std::pair<Sample_Time, const char*> cases[] = {
        {0, "01 , 01 , 01 , 00 , 00 , 00"},          {86399, "01 , 01 , 01 , 23 , 59 , 59"},
        {86400, "01 , 01 , 02 , 00 , 00 , 00"},      {-1, "00 , 12 , 31 , 23 , 59 , 59"},
        {0, "01 , 01 , 01 , 00 , 00 , 00"},          {T0, "25 , 01 , 31 , 07 , 06 , 40"},
        {T0 + 60800, "25 , 02 , 01 , 00 , 00 , 00"}, {5097600, "01 , 03 , 01 , 00 , 00 , 00"},
    };
    std::string expected;
    // All times go through one output in this order. Anything it carries over from one date to the
    // next is thereby tested within a day, over midnight, back before the start and forward by
    // years; a new output for each time would not show a stale day.
    const std::string text = Formatted([&](ascii::Output& out) {
        for (const auto& [time, columns] : cases) {
            out.Date_Columns(time).Text("\n");
            expected += std::string(columns) + "\n";
        }
    });
    EXPECT_EQ(text, expected);
}

// ---- The frame: names, current-sample lines, refused files

const std::vector<float> BRT_Frequencies{22.24f, 23.04f, 31.4f};
// The flag bytes 0 and 3 must read as rain 0 and 1, so the second sample has a further bit set
// that may not leak into the column. 150.125 is a tie that prints as 150.12. The second sample is
// higher in each channel, which makes the two extremes lines differ.
const std::vector<Channel_Sample> BRT_Samples_Of_Test{
    {T0, 0, {280.5f, 275.25f, 150.125f}, Encode_Pointing_Angle(45.5f, 180.0f)},
    {T0 + 10, 3, {281.0f, 276.0f, 151.0f}, Encode_Pointing_Angle(-30.0f, 45.0f)},
};

// Ten lines: seven of header values, the column names and one line for each sample. The degree
// sign is the single byte B0 of code page 1252, not the two bytes UTF-8 would use.
const std::string BRT_Text = Lines({
    "# BRT File",
    "2   # Number of Samples",
    "1   # Time Reference (1=UTC, 0=Local)",
    "3   # Number of Frequencies",
    " 22.24 ,  23.04 ,  31.40   # Frequencies",
    "280.50 , 275.25 , 150.12   # Minimum BRT Values in File [K]",
    "281.00 , 276.00 , 151.00   # Maximum BRT Values in File [K]",
    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , TB(F1) [K] , ... , TB(F3) [K] , Elev. Ang [\xB0] , Azi. Ang "
    "[\xB0]",
    "25 , 01 , 31 , 07 , 06 , 40 , 0 , 280.50 , 275.25 , 150.12 ,  45.50 , 180.00",
    "25 , 01 , 31 , 07 , 06 , 50 , 1 , 281.00 , 276.00 , 151.00 , -30.00 ,  45.00",
});

// Only the file name is put in upper case; the directory keeps its spelling. The data file is
// deliberately named in lower case, unlike those of the other layout tests, since otherwise the
// change could not be seen.
TEST_F(AsciiExport, TheExportLiesBesideTheFileUnderItsUpperCaseNameAndReplacesAnOlderOne) {
    const std::string path = dir + "x.brt";
    Write_Brightness(store, DataFileType::BRT, path, BRT_Frequencies, BRT_Samples_Of_Test);
    // Convert looks for x.brt.ASC while the export is X.BRT.ASC, so this check relies on a lookup
    // that tells the two spellings apart. The conversion itself has still taken place, and the
    // next line reads its result.
    EXPECT_EQ(Convert(path), "");  // the export has its own name, not the data file's + ".ASC"
    EXPECT_EQ(ReadFileBytes(dir + "X.BRT.ASC"), BRT_Text);
    // Converted again after the file changed: the new text replaces the old one whole.
    Write_Brightness(store, DataFileType::BRT, path, BRT_Frequencies, {BRT_Samples_Of_Test[0]});
    // Called directly because Convert would look under the lower-case name. With one sample the
    // text has nine lines instead of ten, so the line count shows that no tail of the longer first
    // export is left.
    store.Transform_to_ASCII(path, 0);
    const std::string again = ReadFileBytes(dir + "X.BRT.ASC");
    EXPECT_EQ(Split(again).at(1), "1   # Number of Samples");
    EXPECT_EQ(Split(again).size(), 9u);
}

TEST_F(AsciiExport, RadiosondeFilesArePassedOverAndANameWithoutExtensionIsConverted) {
    // Both names hold a valid brightness file that would convert under another extension. What
    // stops it is thus the extension alone, compared without regard to case.
    for (const char* name : {"profile.raob", "PROFILE.RaOb"}) {
        Write_Brightness(store, DataFileType::BRT, dir + name, BRT_Frequencies, BRT_Samples_Of_Test);
        store.Transform_to_ASCII(dir + name, 0);
        EXPECT_TRUE(testsupport::FilesWith(dir, ".ASC").empty()) << name;
    }
    // With no extension to go by, the layout can only come from the file code at the start of the
    // file. The export name is still the file name with .ASC appended.
    Write_Brightness(store, DataFileType::BRT, dir + "NOPOINT", BRT_Frequencies, BRT_Samples_Of_Test);
    Expect_Text(dir + "NOPOINT", BRT_Text);
}

// Station lines go between the title and the sample count, and only when the flag is set. Three
// products are converted because each takes its averaging length from a different place: the
// attenuation setting, the liquid water setting, or a plain 1 for the stability file.
TEST_F(AsciiExport, ACurrentSampleFileShowsTheStationAndTheAveragedSamplesOfItsProduct) {
    Live_Product_Settings& live = Live_Products();
    // UTF-8, written in the file's code page
    const testsupport::Setting_For_Test station(live.Station_Name, std::string("Z\xC3\xBCrich Hill"));
    // The two lengths set below differ from each other and from 1, so an export that picked the
    // wrong product's setting would print a wrong number instead of matching by chance.
    const testsupport::Setting_For_Test altitude(live.Station_Altitude, 512);
    // The brightness temperatures are averaged as the attenuations are.
    const testsupport::Setting_For_Test atnMean(live.ATN_MeanLength, 7);
    const testsupport::Setting_For_Test lwpMean(live.LWP_MeanLength, 3);

    const std::string brt = dir + "CS_250131_070640.BRT";
    Write_Brightness(store, DataFileType::BRT, brt, BRT_Frequencies, BRT_Samples_Of_Test);
    std::vector<std::string> lines = Split(Convert(brt, 1));
    ASSERT_GE(lines.size(), 5u);
    // The name goes in as UTF-8, with C3 BC for the u with umlaut, and must come out as the single
    // byte FC. The sample count has moved from the second line to the fifth.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"# BRT File", "Z\xFCrich Hill   # Station Name",
                                        "512   # Station Altitude [m]", "7   # Averaged Samples",
                                        "2   # Number of Samples"}));
    // Without the current-sample flag the same file has no station lines.
    EXPECT_EQ(Convert(brt, 0), BRT_Text);

    const std::string lwp = dir + "CS_250131_070640.LWP";
    Write_Column(store, DataFileType::LWP, lwp, {{T0, 0, {1.0f}, 90.0f}});
    EXPECT_EQ(Split(Convert(lwp, 1)).at(3), "3   # Averaged Samples");
    const std::string sta = dir + "CS_250131_070640.STA";
    Write_Stability(store, sta, {{T0, 0, {1, 2, 3, 4, 5, 6}, 0}});
    // No setting is prepared for this product. Neither 7 nor 3 may appear here, only 1.
    EXPECT_EQ(Split(Convert(sta, 1)).at(3), "1   # Averaged Samples");
}

// The BRT header of n channels with N samples, as bytes.
Bytes Brightness_Header(std::int32_t samples, std::int32_t channels) {
    // The fixed part takes 16 bytes: code, sample count, time reference and channel count.
    // Frequencies, minima and maxima follow with one float per channel each, so a one-channel
    // header is 28 bytes long. No records are added, which lets a caller state any sample count,
    // even a false one.
    Bytes b;
    b.i32(FileCode::BRT).i32(samples).i32(1).i32(channels);
    // One rising series fills all three lists, so each value tells its place: with one channel, 22
    // is the frequency, 23 the minimum and 24 the maximum.
    for (int k = 0; k < 3 * channels; ++k) b.f32(22.0f + static_cast<float>(k));
    return b;
}

TEST_F(AsciiExport, AZeroSampleFileGivesItsHeaderLinesOnly) {
    const std::string brt = dir + "EMPTY.BRT";
    WriteFileBytes(brt, Brightness_Header(0, 1).data);
    // The column names are written even though no sample follows. Their pattern is fixed, so a
    // single channel is listed as both the first and the last, TB(F1) twice.
    Expect_Text(brt,
                Lines({
                    "# BRT File",
                    "0   # Number of Samples",
                    "1   # Time Reference (1=UTC, 0=Local)",
                    "1   # Number of Frequencies",
                    " 22.00   # Frequencies",
                    " 23.00   # Minimum BRT Values in File [K]",
                    " 24.00   # Maximum BRT Values in File [K]",
                    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , TB(F1) [K] , ... , TB(F1) [K] , Elev. Ang "
                    "[\xB0] , Azi. Ang [\xB0]",
                }));
    // A scan file writes its column names ahead of each sample: with none, it ends with the
    // header's scan columns.
    const std::string blb = dir + "EMPTY.BLB";
    Bytes scan;
    // In this version the channel count stands ahead of the extremes and the frequencies follow
    // the time reference without a second count. The fields are: code, no samples, one channel,
    // minimum, maximum, time reference, one frequency, one angle count and the angle 90.
    scan.i32(FileCode::BLB).i32(0).i32(1).f32(250.0f).f32(260.0f).i32(1).f32(22.24f).i32(1).f32(90.0f);
    WriteFileBytes(blb, scan.data);
    const std::vector<std::string> lines = Split(Convert(blb));
    ASSERT_FALSE(lines.empty());
    // The scan columns end with TB[0], although 0 is not among the angles of the header: each
    // channel has one value more than there are angles.
    EXPECT_EQ(lines.back(), "# F [GHz] , TB[90.0\xB0] , TB[0\xB0]");
    EXPECT_EQ(lines.size(), 11u);
}

// Each case breaks the file in one way and must give a logged reason and no export. The good file
// has a header of 16 + 36 bytes and two records of 21 bytes (time, flag, three floats, angle), 94
// in all; this is where the 93 and 95 in the reasons come from.
TEST_F(AsciiExport, ADamagedFileIsRefusedWithItsReasonAndLeavesNoExport) {
    Write_Brightness(store, DataFileType::BRT, dir + "GOOD.BRT", BRT_Frequencies, BRT_Samples_Of_Test);
    const std::string good = ReadFileBytes(dir + "GOOD.BRT");
    Bytes negative = Brightness_Header(-5, 1);
    // Together with the 13 zero bytes added in the table below, this one-channel header would make
    // a file of exactly the right length, as a one-channel record is 13 bytes. Only the changed
    // channel count makes it wrong.
    Bytes huge = Brightness_Header(1, 1);
    // Byte 12 is the channel count, the fourth 32-bit field, stored low byte first. The length is
    // given explicitly because the bytes begin with a zero, which would end a C string at once.
    std::memcpy(huge.data.data() + 12, "\x00\xE1\xF5\x05", 4);  // 100,000,000 channels
    Bytes unknown;
    unknown.i32(1234567).i32(1).i32(0);
    // HEADERONLY keeps 20 bytes, so the sample count can be read but the frequency list breaks off
    // after its first value. TINY is shorter than the four bytes of a file code. In HUGE and
    // HEADERONLY the reason is matched from its middle, without the length in front.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"CUT.BRT", good.substr(0, good.size() - 1),
         "its length of 93 bytes is not that of its header and 2 samples"},
        {"GROWN.BRT", good + '\0', "its length of 95 bytes is not that of its header and 2 samples"},
        {"NEGATIVE.BRT", negative.data, "its sample count -5 is negative"},
        {"HUGE.BRT", huge.data + std::string(13, '\0'), "is not that of its header and 1 samples"},
        {"HEADERONLY.BRT", good.substr(0, 20), "is not that of its header and 2 samples"},
        {"TINY.BRT", "abc", "the file is too short to hold a file code"},
        {"UNKNOWN.BRT", unknown.data, "its file code is not that of a data file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(dir + c.name, c.bytes);
        EXPECT_EQ(Convert(dir + c.name), "");
        // The log is not cleared between the cases and grows through the loop. The path of the
        // current file in the first check is what ties a refusal to this case.
        const std::string log = filetest::ReadLog();
        EXPECT_TRUE(filetest::Contains(log, "File: " + dir + c.name + "\r\nASCII export: not converted, "))
            << log;
        EXPECT_TRUE(filetest::Contains(log, c.reason)) << log;
        EXPECT_TRUE(filetest::Contains(log, "Routine: Files --> Files::Transform_to_ASCII"));
    }
    // An earlier export of a file that is damaged now is not replaced by a half one.
    WriteFileBytes(dir + "CUT.BRT.ASC", "earlier");
    // CUT.BRT is still the 93-byte file from the loop. The earlier export must survive byte for
    // byte: it may be neither deleted, nor emptied, nor partly overwritten when the conversion is
    // refused.
    store.Transform_to_ASCII(dir + "CUT.BRT", 0);
    EXPECT_EQ(ReadFileBytes(dir + "CUT.BRT.ASC"), "earlier");
}

TEST_F(AsciiExport, LongChannelListsAndScansAreConvertedWhole) {
    // A spectrum of 100 channels and a scan of 40 angles: the counts are bounded by the file,
    // not by a fixed table.
    std::vector<float> frequencies(100);
    std::vector<float> values(100);
    for (int j = 0; j < 100; ++j) {
        // Steps of a quarter are exact in binary, so the last two frequencies, 20 + 0.25 * 98 and
        // 20 + 0.25 * 99, print as 44.50 and 44.75 without any rounding. The values end at 298 and
        // 299 in the same way, and the checks look at the ends of the lines, where a cut list
        // would show.
        frequencies[j] = 20.0f + 0.25f * static_cast<float>(j);
        values[j] = 200.0f + static_cast<float>(j);
    }
    const std::string spc = dir + "WIDE.SPC";
    Write_Brightness(store, DataFileType::SPC, spc, frequencies, {{T0, 0, values, 90.0f}});
    const std::vector<std::string> spectrum = Split(Convert(spc));
    ASSERT_EQ(spectrum.size(), 9u);
    EXPECT_TRUE(spectrum[4].ends_with(",  44.50 ,  44.75   # Frequencies")) << spectrum[4];
    EXPECT_TRUE(spectrum[8].ends_with(", 298.00 , 299.00 ,  90.00 ,   0.00")) << spectrum[8];

    std::vector<float> angles(40);
    // Two channels of 41 values each: one for each of the 40 angles and the closing one for 0
    // degrees. Sizing this by the angles alone would leave each channel one value short.
    std::vector<float> scan(2 * 41);
    for (int k = 0; k < 40; ++k)
        angles[k] = Encode_Pointing_Angle(90.0f - 2.0f * static_cast<float>(k), 0.0f);
    // Rising values show whether the second channel starts at the right place. Its first index is
    // 41, which holds 291, and its last is 81, which holds 331; the two checks on the last line
    // look for just these.
    for (int k = 0; k < 82; ++k) scan[k] = 250.0f + static_cast<float>(k);
    const std::string blb = dir + "LONG.BLB";
    Write_Scan(store, blb, {22.24f, 58.0f}, angles, {{T0, 0, scan, 0}});
    const std::vector<std::string> lines = Split(Convert(blb));
    // Eleven header lines, then for the one sample its column names, its own line, the scan
    // columns and two channel lines.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[15].substr(0, 16), "58.00 , 291.00 ,");
    EXPECT_EQ(lines[15].substr(lines[15].size() - 9), ", 331.00 ");
}

// Runs the conversion the way the program does, as a job queued in the hub. The result must be the
// same text that a direct call gives.
TEST_F(AsciiExport, AFinishedFileHandedToTheHubGetsItsExport) {
    const std::string path = dir + "25013107.BRT";
    Write_Brightness(store, DataFileType::BRT, path, BRT_Frequencies, BRT_Samples_Of_Test);
    THiddenVT9K hub;
    // Set to all ones beforehand, so that the zero expected after the call proves that the hub has
    // written the flags and not merely left them alone.
    std::uint8_t flags = 0xFF;
    hub.Queue_File_Job(path, JOB_ASCII, flags);
    EXPECT_EQ(flags, 0);
    // The job is not finished when Queue_File_Job returns, so the application's events are
    // processed until the hub is idle. ASSERT ends the test at the time limit, as reading an
    // export that was never written would only add a second, misleading failure.
    ASSERT_TRUE(plat::Application::Instance().ProcessUntil(
        [&] {
            // Starts as true so that a call that failed to set it could not be taken for an idle
            // hub. Both conditions are needed: a waiting job is not yet active, and a running one
            // may already have left the queue.
            bool active = true;
            hub.Jobs_Active(active);
            return !active && hub.Queue_Empty();
        },
        10000));
    EXPECT_EQ(ReadFileBytes(Ascii_Name(path)), BRT_Text);
}

// ---- Layouts of the per-channel files

TEST_F(AsciiExport, BrightnessTemperaturesAndSpectraShareTheirLayout) {
    // The two kinds have the same text down to the title, so a spectrum file is headed "# BRT
    // File" as well.
    for (const DataFileType type : {DataFileType::BRT, DataFileType::SPC}) {
        const std::string path = dir + (type == DataFileType::BRT ? "B.BRT" : "B.SPC");
        Write_Brightness(store, type, path, BRT_Frequencies, BRT_Samples_Of_Test);
        Expect_Text(path, BRT_Text);
    }
}

TEST_F(AsciiExport, AttenuationsOfBothChannelSetsShareTheirLayout) {
    // Unlike the brightness layout, the frequencies here have no padding in front. With one
    // sample, the minimum and maximum lines are equal. Both file kinds carry the title "# ATN
    // File", and the list of algorithms has a fourth entry that the other products lack.
    const std::string text = Lines({
        "# ATN File",
        "1   # Number of Samples",
        "0   # Time Reference (1=UTC, 0=Local)",
        "2   # Retrieval Algorithm (0=LR, 1=QR, 2=NN, 3=Tmr)",
        "2   # Number of Frequencies",
        "23.84 , 31.40   # Frequencies",
        "  0.50 ,   1.25   # Minimum ATN Values in File [dB]",
        "  0.50 ,   1.25   # Maximum ATN Values in File [dB]",
        "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , Attn F1 [dB] , ... , Attn F2 [dB] , Elev. Ang [\xB0] , "
        "Azi. Ang "
        "[\xB0]",
        "25 , 01 , 31 , 07 , 06 , 40 , 1 ,   0.50 ,   1.25 ,  90.00 ,   0.00",
    });
    for (const DataFileType type : {DataFileType::ATN, DataFileType::ATS}) {
        const std::string path = dir + (type == DataFileType::ATN ? "A.ATN" : "A.ATS");
        // The flag 0x81 must show as rain 1: only its lowest bit counts, not the whole byte, which
        // would print as 129 or -127. The last two arguments come back as the time reference 0 and
        // the algorithm 2.
        Write_Attenuation(store, type, path, {23.84f, 31.4f}, {{T0, 0x81, {0.5f, 1.25f}, 90.0f}}, 0, 2);
        Expect_Text(path, text);
    }
}

// A water-vapour-line or oxygen-line file as its format gives it: code, N, minimum, maximum,
// time reference, m, m frequencies; records of time, flag, m values and the angle field.
std::string Line_File(std::int32_t code) {
    Bytes b;
    // The extremes 150.0 and 290.5 are deliberately not those of the single record, whose values
    // are 200.25 and 210.75. The expected text shows 150.0 and 290.5, so the export must copy the
    // header's extremes and not work them out again.
    b.i32(code).i32(1).f32(150.0f).f32(290.5f).i32(1).i32(2).f32(22.24f).f32(23.04f);
    b.i32(T0).u8(1).f32(200.25f).f32(210.75f).f32(Encode_Pointing_Angle(90.0f, 0.0f));
    return b.data;
}

TEST_F(AsciiExport, LineFilesEndTheirRecordLinesWithABlank) {
    // The same bytes apart from the code give the same text apart from the title. The blank at the
    // end of the record line is part of the format and must not be trimmed; the column names line
    // has none.
    for (const auto& [code, name, title] : {std::tuple{FileCode::WVL, "L.WVL", "# WVL File"},
                                            std::tuple{FileCode::OLC, "L.OLC", "# OLC File"}}) {
        WriteFileBytes(dir + name, Line_File(code));
        Expect_Text(
            dir + name,
            Lines({
                title,
                "1   # Number of Samples",
                "150.0   # Minimum Brightness Temp. in File",
                "290.5   # Maximum Brightness Temp. in File",
                "1   # Time Reference (1=UTC, 0=Local)",
                "2   # Number of Frequencies",
                "22.24 , 23.04   # Frequencies",
                "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , BT(F1) [K] , BT(F2) [K] , ... , BT(Fn) , Elev. "
                "Ang [\xB0], Azi. Ang [\xB0]",
                "25 , 01 , 31 , 07 , 06 , 40 , 1 , 200.25 , 210.75 ,  90.00 ,   0.00 ",
            }));
    }
}

TEST_F(AsciiExport, AScanShowsEachSampleAsABlockOfChannelLines) {
    // All three directions share the azimuth 270.5, since the layout has a single azimuth line for
    // the whole file. Each is packed with its elevation into one float and has to be taken apart
    // again for the header.
    const std::vector<float> angles{Encode_Pointing_Angle(90.0f, 270.5f),
                                    Encode_Pointing_Angle(42.0f, 270.5f),
                                    Encode_Pointing_Angle(30.0f, 270.5f)};
    // The flag byte holds the rain bit lowest and the scan mode above it: 5 is rain 1 with mode 2,
    // and 2 is rain 0 with mode 1. Each sample holds two channels of four values, three angles and
    // the closing 0 degrees, with all values of the first channel first.
    Write_Scan(store, dir + "S.BLB", {22.24f, 58.0f}, angles,
               {{T0, 5, {290, 280, 270, 260, 250.5f, 251.5f, 252.5f, 253.5f}, 0},
                {T0 + 600, 2, {291, 281, 271, 261, 251.5f, 252.5f, 253.5f, 254.5f}, 0}});
    const std::string sampleHeader =
        "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , BLB Mode   # BLBMode: 0=1st quadrant, 1=2nd quadrant, "
        "2=Averaged over both quadrants";
    // The extremes are taken per channel over both samples, so 260.00 and 291.00 belong to the
    // first channel and 250.50 and 254.50 to the second. The line with the real angles appears
    // once in the header, while the one repeated with each sample is fixed text.
    Expect_Text(dir + "S.BLB", Lines({
                                   "# BLB File",
                                   "2   # Number of Samples",
                                   "260.00 250.50  # Minimum Temperatures in File",
                                   "291.00 254.50  # Maximum Temperatures in File",
                                   "1   # Time Reference (1=UTC, 0=Local)",
                                   "2   # Number of Frequencies",
                                   "22.24 58.00   # Frequencies [GHz]",
                                   "3   # Number of Elevation Angles",
                                   "90.0 42.0 30.0   # Elevation Angles [\xB0]",
                                   "270.5   # Azimuth Angle [\xB0]",
                                   "# F [GHz] , TB[90.0\xB0] , TB[42.0\xB0] , TB[30.0\xB0] , TB[0\xB0]",
                                   sampleHeader,
                                   "25 , 01 , 31 , 07 , 06 , 40 , 1 , 2 ",
                                   "# F [GHz] , TB(90\xB0) , ... , TB(0\xB0)",
                                   "22.24 , 290.00 , 280.00 , 270.00 , 260.00 ",
                                   "58.00 , 250.50 , 251.50 , 252.50 , 253.50 ",
                                   sampleHeader,
                                   "25 , 01 , 31 , 07 , 16 , 40 , 0 , 1 ",
                                   "# F [GHz] , TB(90\xB0) , ... , TB(0\xB0)",
                                   "22.24 , 291.00 , 281.00 , 271.00 , 261.00 ",
                                   "58.00 , 251.50 , 252.50 , 253.50 , 254.50 ",
                               }));
}

TEST_F(AsciiExport, AnOlderScanFileShowsItsFourteenExtremesOfEachKind) {
    Bytes b;
    // This version always stores 14 minima and 14 maxima, however many channels the file has. The
    // header below names one channel, and still all 28 values must be shown.
    b.i32(FileCode::BLB_V1).i32(1);
    std::string minima, maxima;
    // Only the minima are written as bytes here, while both texts are built. The maxima need their
    // own loop afterwards because the file holds all minima before the first maximum. The last
    // number gets no blank after it, as the two blanks before the remark come from the expected
    // line.
    for (int i = 0; i < 14; ++i) {
        b.f32(200.0f + static_cast<float>(i));
        minima += std::to_string(200 + i) + ".00" + (i < 13 ? " " : "");
        maxima += std::to_string(300 + i) + ".00" + (i < 13 ? " " : "");
    }
    for (int i = 0; i < 14; ++i) b.f32(300.0f + static_cast<float>(i));
    // Time reference, one frequency and one angle. The record then has two values for its single
    // channel, the one for 45 degrees and the one for 0.
    b.i32(0).i32(1).f32(22.24f).i32(1).f32(Encode_Pointing_Angle(45.0f, 0.0f));
    b.i32(T0).u8(0).f32(280.0f).f32(270.0f);
    WriteFileBytes(dir + "OLD.BLB", b.data);
    Expect_Text(dir + "OLD.BLB",
                Lines({
                    "# BLB File",
                    "1   # Number of Samples",
                    minima + "  # Minimum Temperatures in File",
                    maxima + "  # Maximum Temperatures in File",
                    "0   # Time Reference (1=UTC, 0=Local)",
                    "1   # Number of Frequencies",
                    "22.24   # Frequencies [GHz]",
                    "1   # Number of Elevation Angles",
                    "45.0   # Elevation Angles [\xB0]",
                    " 0.0   # Azimuth Angle [\xB0]",
                    "# F [GHz] , TB[45.0\xB0] , TB[0\xB0]",
                    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , BLB Mode   # BLBMode: 0=1st "
                    "quadrant, 1=2nd quadrant, 2=Averaged over both quadrants",
                    "25 , 01 , 31 , 07 , 06 , 40 , 0 , 0 ",
                    "# F [GHz] , TB(90\xB0) , ... , TB(0\xB0)",
                    "22.24 , 280.00 , 270.00 ",
                }));
}

TEST_F(AsciiExport, TrackingIsATableWithBars) {
    // The values 120.25 and 85.25 are exact ties at one decimal and print as 120.2 and 85.2. The
    // record number 3 is padded to 03, and the frequencies also become column titles, so the table
    // widens with the number of channels.
    Write_Tracking(store, dir + "T.TRK", {23.84f, 31.4f},
                   {'S', 3, 0, T0, 30.5f, 120.25f, 150.5f, 85.25f, {0.25f, 0.75f}});
    Expect_Text(dir + "T.TRK",
                Lines({
                    "# TRK File",
                    "1   # Number of Samples",
                    "2   # Number of Frequencies",
                    " 23.84 ,  31.40   # Frequencies",
                    "Type|No|Ye Mo Da Ho Mi Se|Elev.|Azim.|RF|W.Del.|  LWP  | 23.84 | 31.40 |",
                    "    |  |                 | [\xB0] | [\xB0] |  | [mm] |[g/m^2]|Atn[dB]|Atn[dB]|",
                    std::string(80, '-'),
                    " S   03 25 01 31 07 06 40  30.5 120.2 0   150.5    85.2   0.25    0.75  ",
                }));
}

// ---- Layouts of the single-value files

TEST_F(AsciiExport, LiquidWaterPathAndWaterVapourShowTheirValueAndDirection) {
    // The flag 3 must show as 1. The second sample passes a bare 90.0 as its direction, which
    // reads as elevation 90 and azimuth 0. The extremes cover both samples: 0.5 and 125.25, the
    // latter a tie printed as 125.2.
    Write_Column(store, DataFileType::LWP, dir + "C.LWP",
                 {{T0, 3, {125.25f}, Encode_Pointing_Angle(45.5f, 180.0f)}, {T0 + 10, 0, {0.5f}, 90.0f}});
    Expect_Text(dir + "C.LWP",
                Lines({
                    "# LWP File",
                    "2   # Number of Samples",
                    "  0.5   # Minimum LWP in File",
                    "125.2   # Maximum LWP in File",
                    "1   # Time Reference (1=UTC, 0=Local)",
                    "2   # Retrieval Algorithm (0=LR, 1=QR, 2=NN)",
                    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , LWP [g/m^2] , Elev. Ang [\xB0], Azi. "
                    "Ang [\xB0]",
                    "25 , 01 , 31 , 07 , 06 , 40 , 1 , 125.2 ,  45.50 , 180.00 ",
                    "25 , 01 , 31 , 07 , 06 , 50 , 0 ,   0.5 ,  90.00 ,   0.00 ",
                }));
    // Water vapour has two decimals where liquid water has one. 12.345 as a float lies slightly
    // above the tie, so it rounds up to 12.35.
    Write_Column(store, DataFileType::IWV, dir + "C.IWV",
                 {{T0, 0x81, {12.345f}, Encode_Pointing_Angle(45.5f, 180.0f)}});
    Expect_Text(dir + "C.IWV",
                Lines({
                    "# IWV File",
                    "1   # Number of Samples",
                    " 12.35   # Minimum IWV in File",
                    " 12.35   # Maximum IWV in File",
                    "1   # Time Reference (1=UTC, 0=Local)",
                    "2   # Retrieval Algorithm (0=LR, 1=QR, 2=NN)",
                    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , IWV [kg/m^2] , Elev. Ang [\xB0], Azi. "
                    "Ang [\xB0]",
                    "25 , 01 , 31 , 07 , 06 , 40 , 1 ,  12.35 ,  45.50 , 180.00 ",
                }));
}

// In these versions the flag is not reduced to its rain bit but printed as a signed byte: 3 stays
// 3 and 0x81 becomes -127. Masking it as the newer versions do would change what users read from
// their old files.
TEST_F(AsciiExport, OlderColumnFilesShowTheWholeFlagByteAndNoDirection) {
    struct Case {
        std::int32_t code;
        const char* name;
        std::uint8_t flag;
        std::vector<std::string> lines;  // from the minimum line on
    };
    const Case cases[] = {
        {FileCode::LWP_V1,
         "O.LWP",
         3,
         {"  1.0   # Minimum LWP in File", "  2.0   # Maximum LWP in File",
          "0   # Time Reference (1=UTC, 0=Local)", "1   # Retrieval Algorithm (0=LR, 1=QR, 2=NN)",
          "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , LWP [g/m^2]",
          "25 , 01 , 31 , 07 , 06 , 40 , 3 ,  10.0"}},
        {FileCode::IWV_V1,
         "O.IWV",
         0x81,
         {"  1.00   # Minimum IWV in File", "  2.00   # Maximum IWV in File",
          "0   # Time Reference (1=UTC, 0=Local)", "1   # Retrieval Algorithm (0=LR, 1=QR, 2=NN)",
          "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , IWV [kg/m^2]",
          "25 , 01 , 31 , 07 , 06 , 40 , -127 ,  10.00"}},
    };
    for (const Case& c : cases) {
        Bytes b;
        // The record's value 10 lies outside the header's extremes 1 and 2, so a recomputed
        // extreme would be noticed. The record ends with its value: there is no angle field, and
        // accordingly no direction columns and no blank at the line's end.
        b.i32(c.code).i32(1).f32(1.0f).f32(2.0f).i32(0).i32(1).i32(T0).u8(c.flag).f32(10.0f);
        WriteFileBytes(dir + c.name, b.data);
        const std::vector<std::string> lines = Split(Convert(dir + c.name));
        ASSERT_EQ(lines.size(), 8u) << c.name;
        // The comparison leaves out the title and the sample count and begins with the minimum
        // line, to match what the table of cases lists.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), c.lines) << c.name;
    }
}

TEST_F(AsciiExport, InfraredFilesShowOneColumnPerChannel) {
    const std::string header =
        "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , IRT1 , IRT2 , Elev. Ang [\xB0], Azi. Ang [\xB0]";
    Write_Infrared(store, dir + "TWO.IRT", {10.5f, 12.0f}, {{T0, 1, {-20.25f, -18.5f}, 90.0f}});
    Expect_Text(dir + "TWO.IRT", Lines({
                                     "# IRT File",
                                     "1   # Number of Samples",
                                     "-20.25   # Minimum IRT in File",
                                     "-18.50   # Maximum IRT in File",
                                     "0   # Time Reference (1=UTC, 0=Local)",
                                     "2   # Number of IRRs",
                                     "10.50 12.00   # Wavelengths [um]",
                                     header,
                                     "25 , 01 , 31 , 07 , 06 , 40 , 1 , -20.25 , -18.50 ,  90.00 ,   0.00 ",
                                 }));
    // With a single channel the column names still mention IRT1 and IRT2, as the header line is
    // fixed, while the record has just one temperature. The names therefore cannot be used to
    // count the columns.
    Write_Infrared(store, dir + "ONE.IRT", {10.5f},
                   {{T0, 0, {-20.25f}, Encode_Pointing_Angle(60.0f, 90.0f)}});
    const std::vector<std::string> one = Split(Convert(dir + "ONE.IRT"));
    ASSERT_EQ(one.size(), 9u);
    EXPECT_EQ(one[5], "1   # Number of IRRs");
    EXPECT_EQ(one[7], header);
    EXPECT_EQ(one[8], "25 , 01 , 31 , 07 , 06 , 40 , 0 , -20.25 ,  60.00 ,  90.00 ");

    Bytes older;
    // The oldest form has neither a wavelength list nor a direction. Its flag 3 does show as 1,
    // unlike the old liquid water and water vapour files, which print the whole byte.
    older.i32(FileCode::IRT_V1).i32(1).f32(-5.5f).f32(-5.5f).i32(1).i32(T0).u8(3).f32(-5.5f);
    WriteFileBytes(dir + "OLD.IRT", older.data);
    // The degree sign and the C after it stand in two separate literals because C is a hexadecimal
    // digit: written together, the compiler would read it as part of the escape.
    Expect_Text(dir + "OLD.IRT", Lines({
                                     "# IRT File",
                                     "1   # Number of Samples",
                                     " -5.50   # Minimum IRT in File",
                                     " -5.50   # Maximum IRT in File",
                                     "1   # Time Reference (1=UTC, 0=Local)",
                                     "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , IRT [\xB0"
                                     "C]",
                                     "25 , 01 , 31 , 07 , 06 , 40 , 1 ,  -5.50",
                                 }));
}

TEST_F(AsciiExport, CloudBaseHeightsShowTheRainBitOfTheirFlagByte) {
    // The flag 0x81 must print as 1. With one sample, the minimum, the maximum and the record all
    // show the same height.
    Write_Cloud_Base(store, dir + "H.CBH", {{T0, 0x81, {1250.5f}, 0}});
    Expect_Text(dir + "H.CBH", Lines({
                                   "# CBH (Cloud Base Height) File",
                                   "1   # Number of Samples",
                                   "1250.5   # Minimum CBH in File",
                                   "1250.5   # Maximum CBH in File",
                                   "1   # Time Reference (1=UTC, 0=Local)",
                                   "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , CBH [m]",
                                   "25 , 01 , 31 , 07 , 06 , 40 , 1 , 1250.5",
                               }));
}

TEST_F(AsciiExport, SurfaceSensorFilesShowWindOnlyWithBothWindSensors) {
    // Configuration 3 means that both wind sensors are present, and the sample then has five
    // values instead of three. The sensor count line reads 2 in that case.
    Write_Meteo(store, dir + "WIND.MET", 3, {{T0, 0, {1013.25f, 280.5f, 65.25f, 12.5f, 270.0f}, 0}});
    Expect_Text(dir + "WIND.MET",
                Lines({
                    "# MET File",
                    "1   # Number of Samples",
                    "2    #Number of additional Sensors (Wind Speed and Direction)",
                    "1013.2   # Minimum Pressure Value in File [mbar]",
                    "1013.2   # Maximum Pressure Value in File [mbar]",
                    "280.5   # Minimum Temperature Value in File [K]",
                    "280.5   # Maximum Temperature Value in File [K]",
                    " 65.2   # Minimum Rel. Humidity in File",
                    " 65.2   # Maximum Rel. Humidity in File",
                    "12.5   # Minimum Wind Speed in File",
                    "12.5   # Maximum Wind Speed in File",
                    "270.0   # Minimum Wind Direction in File",
                    "270.0   # Maximum Wind Direction in File",
                    "0   # Time Reference (1=UTC, 0=Local)",
                    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , P[mbar] , T [K] , RH , WS[km/h] , "
                    "WD[\xB0]",
                    "25 , 01 , 31 , 07 , 06 , 40 , 0 , 1013.2 , 280.5 ,  65.2 ,  12.5 , 270.0",
                }));
    // From the pressure lines on, a newer file without wind and a file of the older version read
    // the same, so one list serves both. 1013.25 and 65.25 are ties and lose their last digit
    // downwards, to 1013.2 and 65.2.
    const std::vector<std::string> withoutWind{
        "1013.2   # Minimum Pressure Value in File [mbar]",
        "1013.2   # Maximum Pressure Value in File [mbar]",
        "280.5   # Minimum Temperature Value in File [K]",
        "280.5   # Maximum Temperature Value in File [K]",
        " 65.2   # Minimum Rel. Humidity in File",
        " 65.2   # Maximum Rel. Humidity in File",
        "0   # Time Reference (1=UTC, 0=Local)",
        "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , P [mbar] , T [K] , RH",
        "25 , 01 , 31 , 07 , 06 , 40 , 1 , 1013.2 , 280.5 ,  65.2",
    };
    // One wind sensor alone, 1 or 2, counts as none: the wind columns are left out and the sensor
    // line says 0. These files have 12 lines.
    for (const std::uint8_t configuration : {0, 1, 2}) {
        const std::string path = dir + "C" + std::to_string(configuration) + ".MET";
        Write_Meteo(store, path, configuration, {{T0, 1, {1013.25f, 280.5f, 65.25f}, 0}});
        const std::vector<std::string> lines = Split(Convert(path));
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_EQ(lines[2], "0    #Number of additional Sensors (in addition to P, T, H)");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), withoutWind);
    }
    Bytes older;
    older.i32(FileCode::MET_V1)
        .i32(1)
        .f32(1013.25f)
        .f32(1013.25f)
        .f32(280.5f)
        .f32(280.5f)
        .f32(65.25f)
        .f32(65.25f);
    older.i32(0).i32(T0).u8(1).f32(1013.25f).f32(280.5f).f32(65.25f);
    WriteFileBytes(dir + "OLD.MET", older.data);
    const std::vector<std::string> lines = Split(Convert(dir + "OLD.MET"));
    // One line fewer than above, since the older version has no sensor configuration and its
    // export no line about it. The comparison thus starts after two lines here and after three
    // there.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), withoutWind);
}

TEST_F(AsciiExport, StabilityFilesShowTheIndicesTheirHeaderEnables) {
    // LI and CAPE only: each record holds those two values, nothing for the other four.
    Bytes b;
    // After the two extremes come six flags in the order LI, KOI, TTI, KI, SI, CAPE and then the
    // time reference. A record here is 13 bytes long: time, flag and two floats. Reading six
    // values regardless of the flags would run into the next record.
    b.i32(FileCode::STA).i32(2).f32(-2.5f).f32(1200.25f).i32(1).i32(0).i32(0).i32(0).i32(0).i32(1).i32(1);
    b.i32(T0).u8(0).f32(-2.5f).f32(1200.25f);
    b.i32(T0 + 10).u8(1).f32(0.0f).f32(300.0f);
    WriteFileBytes(dir + "SOME.STA", b.data);
    Expect_Text(dir + "SOME.STA", Lines({
                                      "# Stability Indices File",
                                      "2   # Number of Samples",
                                      " -2.5   # Minimum Index in File",
                                      "1200.2   # Maximum Index in File",
                                      "1   # LI Flag (1=available, 0=not available)",
                                      "0   # KOI Flag (1=available, 0=not available)",
                                      "0   # TTI Flag (1=available, 0=not available)",
                                      "0   # KI Flag (1=available, 0=not available)",
                                      "0   # SI Flag (1=available, 0=not available)",
                                      "1   # CAPE Flag (1=available, 0=not available)",
                                      "1   # Time Reference (1=UTC, 0=Local)",
                                      "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , LI [K] , CAPE [J/kg]",
                                      "25 , 01 , 31 , 07 , 06 , 40 , 0 ,  -2.5 , 1200.2 ,",
                                      "25 , 01 , 31 , 07 , 06 , 50 , 1 ,   0.0 , 300.0 ,",
                                  }));
    // The live writer records all six.
    Write_Stability(store, dir + "ALL.STA", {{T0, 0, {-2.5f, 20, 45.5f, 30, 1.5f, 800}, 0}});
    // The header has the same lines whichever indices are enabled; only the column names and the
    // records grow. Each value is followed by a comma, the last one included.
    const std::vector<std::string> lines = Split(Convert(dir + "ALL.STA"));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[11],
              "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , LI [K] , KOI [K] , TTI [K] , KI [K] , SI [K] , "
              "CAPE [J/kg]");
    EXPECT_EQ(lines[12], "25 , 01 , 31 , 07 , 06 , 40 , 0 ,  -2.5 ,  20.0 ,  45.5 ,  30.0 ,   1.5 , 800.0 ,");
}

TEST_F(AsciiExport, HousekeepingShowsEveryColumnWithZerosForGroupsNotRecorded) {
    const std::string columns =
        "#Ye,Mo,Da,Ho,Mi,Se,AF, GPS Long. , GPS Lat. ,TAmb1,TAmb2,TRec1,TRec2,SRec1,SRec2,Flash D,Quality "
        "Flags,"
        "Status Flags";
    const char* groups[] = {"GPS position",       "receiver / ambient temperatures",
                            "receiver stability", "Flash Disk capacity",
                            "quality flags",      "instrument status flags"};
    // The same character is used for all six groups, which is enough because the two files here
    // record either none of them or all.
    const auto header = [&](char bit) {
        std::vector<std::string> lines{"# HKD File", "1   # Number of Samples",
                                       "1   # Time Reference (1=UTC, 0=Local)"};
        for (const char* g : groups)
            lines.push_back(std::string(1, bit) + "   # 0=" + g + " not recorded, 1=" + g + " recorded");
        lines.push_back(columns);
        return lines;
    };
    Housekeeping_Values sample;
    // An alarm value of 2 must show as 1 in the AF column: the column tells whether there is an
    // alarm, not its number. With no group recorded, the other columns are still filled with zeros
    // in their usual widths, so the table keeps its shape.
    sample.Alarm = 2;
    Write_Housekeeping(store, dir + "NONE.HKD", 0, sample);
    std::vector<std::string> expected = header('0');
    expected.push_back(
        " 25,01,31,07,06,40,1 ,     0.0000,    0.0000,  0.0,  0.0,  0.0,  0.0,0.000,0.000,0000000,00000000,"
        "00000000");
    EXPECT_EQ(Split(Convert(dir + "NONE.HKD")), expected);

    // Some values test the limits of their columns: the stability 12.5 is shown as 9.999, the
    // largest that fits, and the disk capacity is padded to seven digits. The status word is
    // negative as a signed integer and must still print as DEADBEEF. 306.75 rounds to the even
    // digit, 306.8.
    sample = {T0,
              0,
              {-12.5f, 48.25f},
              {300.25f, 301.5f, 305.0f, 306.75f},
              {0.012f, 12.5f},
              123456,
              0x1F,
              static_cast<std::int32_t>(0xDEADBEEF)};
    // The model code in the bits above the groups changes nothing here.
    Write_Housekeeping(store, dir + "ALL.HKD", 0x0300 | 0x3F, sample);
    expected = header('1');
    expected.push_back(
        " 25,01,31,07,06,40,0 ,   -12.5000,   48.2500,300.2,301.5,305.0,306.8,0.012,9.999,0123456,0000001F,"
        "DEADBEEF");
    EXPECT_EQ(Split(Convert(dir + "ALL.HKD")), expected);
}

// ---- Layouts of the profile files

TEST_F(AsciiExport, ProfilesShowTheirAltitudeLevelsAndOneLinePerSample) {
    // Shared by all three profile kinds, so the line "0, 50, 100" is the same in each expected
    // text.
    const std::vector<std::int32_t> levels = {0, 50, 100};
    const struct {
        int tmpType;
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {TMP_TPC,
         "CMP.TPC",
         {"# TPC File", "2   # Number of Samples", "270.0   # Minimum Temperature in File",
          "290.1   # Maximum Temperature in File", "1   # Time Reference (1=UTC, 0=Local)",
          "2   # Retrieval Algorithm (0=LR, 1=QR, 2=NN)", "3   # Number of Altitude Levels",
          "0, 50, 100  # Altitude Levels",
          "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , T(H1) [K] , T(H2) [K] , ... , T(Hn) [K]",
          "25 , 01 , 31 , 07 , 06 , 40 , 1 , 290.1 , 285.0 , 280.0 ",
          "25 , 01 , 31 , 07 , 07 , 40 , 0 , 280.0 , 275.0 , 270.0 "}},
        {TMP_LPR,
         "X.LPR",
         {"# LPR File (Liquid Water Profiles)", "2   # Number of Samples",
          "  0.0   # Minimum LW-Density in File [g/m^3]", "  0.2   # Maximum LW-Density in File [g/m^3]",
          "1   # Time Reference (1=UTC, 0=Local)", "2   # Retrieval Algorithm (0=LR, 1=QR, 2=NN)",
          "3   # Number of Altitude Levels", "0, 50, 100  # Altitude Levels",
          "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , L(H1) [g/m^3] , L(H2) [g/m^3] , ... , L(Hn) [g/m^3]",
          "25 , 01 , 31 , 07 , 06 , 40 , 1 , 0.012 , 0.250 , 0.000 ",
          "25 , 01 , 31 , 07 , 07 , 40 , 0 , 0.000 , 0.000 , 0.000 "}},
        {TMP_HPC,
         "X.HPC",
         {"# HPC File", "2   # Number of Samples", "  0.00 g/m^3   # Minimum absolute Humidity in File",
          " 12.34 g/m^3  # Maximum absolute Humidity in File", "1   # Time Reference (1=UTC, 0=Local)",
          "2   # Retrieval Algorithm (0=LR, 1=QR, 2=NN)", "3   # Number of Altitude Levels",
          "0, 50, 100  # Altitude Levels",
          "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , H(H1) [g/m^3] , H(H2) [g/m^3] , ... , H(Hn) [g/m^3]",
          "25 , 01 , 31 , 07 , 06 , 40 , 1 ,  12.34 ,   8.00 ,   0.00 ",
          "25 , 01 , 31 , 07 , 07 , 40 , 0 ,   0.00 ,   0.00 ,   0.00 "}},
    };
    // These are the temperatures of the first case. The variables live across the loop and are
    // replaced for the later cases, so the temperature profile has to stay first in the table.
    std::vector<float> first = {290.1f, 285.0f, 280.0f}, second = {280.0f, 275.0f, 270.0f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 0.0123 prints with three decimals as 0.012 in the record, while the maximum 0.25 has one
        // decimal in the header and becomes 0.2.
        if (c.tmpType == TMP_LPR) first = {0.0123f, 0.25f, 0.0f}, second = {0, 0, 0};
        if (c.tmpType == TMP_HPC) first = {12.34f, 8.0f, 0.0f}, second = {0, 0, 0};
        // The flags 0x81 and 0x02 must give rain 1 and 0, again from the lowest bit only. The
        // second time, 60 seconds later, changes just the minute column.
        Write_Profile(store, c.tmpType, dir + c.name, levels,
                      {{T0, 0x81, first, 0}, {T0 + 60, 0x02, second, 0}});
        std::string expected;
        for (const std::string& line : c.lines) expected += line + "\r\n";
        Expect_Text(dir + c.name, expected);
    }
}

TEST_F(AsciiExport, AHumidityFileWithItsRelativeHumidityBlockShowsBothBlocks) {
    Bytes b;
    // Code, two samples, the absolute extremes, time reference, algorithm, and two levels at 0 and
    // 500. The relative humidity block has no header of this kind: after the absolute records it
    // brings only its own two extremes and then its records.
    b.i32(FileCode::HPC_RH).i32(2).f32(1.5f).f32(9.25f).i32(1).i32(0).i32(2).i32(0).i32(500);
    b.i32(T0).u8(1).f32(9.25f).f32(4.0f).i32(T0 + 60).u8(0).f32(1.5f).f32(2.0f);
    b.f32(40.0f).f32(95.5f);
    // The second block repeats the times and flags of the first, as it describes the same samples.
    // Its values are printed with one decimal, the absolute ones with two.
    b.i32(T0).u8(1).f32(95.5f).f32(60.0f).i32(T0 + 60).u8(0).f32(40.0f).f32(50.25f);
    WriteFileBytes(dir + "RH.HPC", b.data);
    Expect_Text(
        dir + "RH.HPC",
        Lines({"# HPC File", "2   # Number of Samples", "  1.50 g/m^3   # Minimum absolute Humidity in File",
               "  9.25 g/m^3  # Maximum absolute Humidity in File", "1   # Time Reference (1=UTC, 0=Local)",
               "0   # Retrieval Algorithm (0=LR, 1=QR, 2=NN)", "2   # Number of Altitude Levels",
               "0, 500  # Altitude Levels",
               "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , H(H1) [g/m^3] , H(H2) [g/m^3] , ... , "
               "H(Hn) [g/m^3]",
               "25 , 01 , 31 , 07 , 06 , 40 , 1 ,   9.25 ,   4.00 ",
               "25 , 01 , 31 , 07 , 07 , 40 , 0 ,   1.50 ,   2.00 ",
               " 40.0   # Minimum relative Humidity in File", " 95.5   # Maximum relative Humidity in File",
               "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , H(H1) , H(H2) , ... , H(Hn)",
               "25 , 01 , 31 , 07 , 06 , 40 , 1 ,  95.5 ,  60.0 ",
               "25 , 01 , 31 , 07 , 07 , 40 , 0 ,  40.0 ,  50.2 "}));

    // A block cut short: no export, and why.
    WriteFileBytes(dir + "CUT.HPC", b.data.substr(0, b.data.size() - 1));
    // The sample count and levels are intact and the first block is complete; only the last byte
    // of the second block is gone. The absolute block is not exported on its own.
    EXPECT_EQ(Convert(dir + "CUT.HPC"), "");
    EXPECT_TRUE(filetest::Contains(filetest::ReadLog(), "is not that of its header and 2 samples"));
}

// ---- Instrument files

TEST_F(AsciiExport, Level0FilesShowEachSampleWithItsChannelLines) {
    // Slave 0, two infrared channels: the IRT1/IRT2 forms with one flags column.
    Bytes b;
    b.i32(FileCode::LV0).i32(1).i32(3).i32(0).i32(1).i32(2).f32(22.24f).f32(31.4f);
    b.i32(2).f32(10.5f).f32(12.0f).f32(-12.5f).f32(48.25f);
    b.f32(0.5f).f32(0.25f).f32(-1.0f).f32(1.5f);
    // The file order differs from the printed one. Detector voltages come right after the time,
    // and the environment values stand behind the three channel lists, yet the sample line shows
    // the environment first and the channel lines follow below.
    b.i32(T0).f32(1.2345f).f32(0.5f).f32(90.0f).f32(180.5f).f32(290.25f).i32(17);
    // The gains are stored in V/K and shown in mV/K, so 0.00245 appears as 2.4500. The noise
    // temperatures that follow are printed unscaled.
    b.f32(0.00245f).f32(0.001f).f32(400.0f).f32(410.5f).f32(150.0f).f32(160.0f);
    b.f32(288.0f).f32(1013.25f).f32(55.5f).f32(-25.0f).f32(-26.5f);
    WriteFileBytes(dir + "X.LV0", b.data);
    Expect_Text(
        dir + "X.LV0",
        Lines({"# LV0 File", "1   # Number of Samples", "3   # Master ID: " + Instrument().Model_Name()[3],
               "0   # Slave ID: NO INSTRUMENT", "1   # Time Reference (1=UTC, 0=Local)",
               "2   # Number of Frequencies", "22.24 , 31.40   # Frequencies [GHz]",
               "2   # Number of IR Channels", "10.5 , 12.0   # IR Wavelengths [um]",
               "-12.500000   # GPS Longitude: 12\xB0"
               "30'00\" W",
               "48.250000   # GPS Latitude: 48\xB0"
               "15'00\" N",
               "0.5000 , 0.2500   # Alpha[]: Nonlinearity Factors or Dicke Switch Leakage",
               "-1.00 ,  1.50   # DelT[]: Difference [K] of Dicke Switch Physical and Radiometric "
               "Temperature (Tr-Tp)",
               "# Ye , Mo , Da , Ho , Mi , Se , Elev[\xB0] , Azi[\xB0] , Tamb[K] , Tenv[K] , P[mbar] , "
               "RH[%] , IRT1[\xB0"
               "C] , IRT2[\xB0"
               "C] , Dig.Flags ",
               "25 , 01 , 31 , 07 , 06 , 40 ,  90.0 , 180.5 , 290.25 , 288.00 , 1013.2 ,  55.5 ,  -25.0 , "
               " -26.5 , 17 ",
               "1.2345 , 0.5000   # Detector Voltages Ud[V]", "2.4500 , 1.0000   # Channel Gain G[mV/K]",
               " 400.0 ,  410.5   # Channel System Noise Temp. Tsys[K]",
               " 150.0 ,  160.0   # Channel Noise Diode Temp. Tn[K]"}));

    // The older version with a slave: no infrared list, one IRT column, two flags columns.
    Bytes older;
    // Slave 2 is present, so the record holds a second ambient temperature and a second flags
    // word, interleaved with the first pair: 290, 1, 291, 2. The header goes straight from the
    // frequencies to the position, with no infrared count or wavelengths, which makes the export
    // two lines shorter.
    older.i32(FileCode::LV0_V1).i32(1).i32(3).i32(2).i32(1).i32(1).f32(22.24f).f32(7.0f).f32(50.0f);
    older.f32(0.5f).f32(-1.0f);
    older.i32(T0).f32(1.0f).f32(45.0f).f32(0.0f).f32(290.0f).i32(1).f32(291.0f).i32(2);
    older.f32(0.002f).f32(400.0f).f32(150.0f).f32(288.0f).f32(1000.0f).f32(50.0f).f32(-30.5f);
    WriteFileBytes(dir + "OLD.LV0", older.data);
    const std::vector<std::string> lines = Split(Convert(dir + "OLD.LV0"));
    ASSERT_EQ(lines.size(), 17u);
    // A positive longitude is east, and the degrees are padded to two digits. The literal is split
    // after the degree sign because the zeros that follow would otherwise be read as part of the
    // hexadecimal escape.
    EXPECT_EQ(lines[7],
              "7.000000   # GPS Longitude: 07\xB0"
              "00'00\" E");
    EXPECT_EQ(lines[11],
              "# Ye , Mo , Da , Ho , Mi , Se , Elev[\xB0] , Azi[\xB0] , Tamb1[K] , Tamb2[K] , Tenv[K] , "
              "P[mbar] , RH[%] , IRT[\xB0"
              "C] , Dig.Flags1 , Dig.Flags2 ");
    EXPECT_EQ(lines[12],
              "25 , 01 , 31 , 07 , 06 , 40 ,  45.0 ,   0.0 , 290.00 , 291.00 , 288.00 , 1000.0 ,  50.0 , "
              " -30.5 , 1 , 2");

    // An instrument code outside the model table names no instrument: refused.
    older.data.replace(8, 4, Bytes().i32(99).data);
    // Byte 8 holds the master's instrument code, after the file code and the sample count. The
    // length of the file is unchanged, so the length check cannot be what refuses it.
    WriteFileBytes(dir + "BAD.LV0", older.data);
    EXPECT_EQ(Convert(dir + "BAD.LV0"), "");
    EXPECT_TRUE(filetest::Contains(filetest::ReadLog(), "its instrument code 99 is not in the model table"));
}

// A position or a value that is not a number (a damaged file) is written as missing: the
// degrees, minutes and seconds of NaN or 1e30 do not exist, and "nan" or "inf" is no value.
TEST_F(AsciiExport, PositionsAndValuesThatAreNotNumbersAreWrittenAsMissing) {
    Bytes b;
    b.i32(FileCode::LV0).i32(1).i32(3).i32(0).i32(1).i32(2).f32(22.24f).f32(31.4f);
    // The longitude 1e30 is a finite number but no position on Earth, and the latitude is NaN.
    // Both must be shown as -999.000000 with dashes in place of degrees, minutes and seconds.
    b.i32(2).f32(10.5f).f32(12.0f).f32(1e30f).f32(NAN);
    b.f32(0.5f).f32(0.25f).f32(-1.0f).f32(1.5f);
    b.i32(T0).f32(NAN).f32(-INFINITY).f32(90.0f).f32(180.5f).f32(290.25f).i32(17);
    b.f32(0.00245f).f32(0.001f).f32(400.0f).f32(410.5f).f32(150.0f).f32(160.0f);
    b.f32(288.0f).f32(1013.25f).f32(55.5f).f32(-25.0f).f32(INFINITY);
    WriteFileBytes(dir + "X.LV0", b.data);
    const std::string text = Convert(dir + "X.LV0");
    const std::vector<std::string> lines = Split(text);
    ASSERT_EQ(lines.size(), 19u) << text;
    EXPECT_EQ(lines[9], "-999.000000   # GPS Longitude: ---------");
    EXPECT_EQ(lines[10], "-999.000000   # GPS Latitude: ---------");
    // Only the damaged second infrared value is replaced; the sound values around it keep their
    // columns. The replacement has the decimals of its column, so here it is -999.0 and in the
    // voltages line -999.0000.
    EXPECT_EQ(lines[14],
              "25 , 01 , 31 , 07 , 06 , 40 ,  90.0 , 180.5 , 290.25 , 288.00 , 1013.2 ,  55.5 ,  -25.0 , "
              "-999.0 , 17 ");
    EXPECT_EQ(lines[15], "-999.0000 , -999.0000   # Detector Voltages Ud[V]");
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
}

// One calibration history entry of c1 receiver-1 and c2 receiver-2 channels.
Bytes& History_Entry(Bytes& b, std::int32_t id, const std::vector<float>& f1, const std::vector<float>& f2) {
    // Appends one entry to b. Its length depends on the two frequency lists, each preceded by its
    // own count, so the next entry can only be found by reading through this one.
    b.i32(0).i32(id).i32(1).i32(2).i32(T0).i32(T0 + 3600);
    // The values come in pairs, receiver 1 before receiver 2: environmental temperature, pressure,
    // hot load and cold load temperature.
    for (float v : {290.5f, 291.0f, 1013.25f, 1000.0f, 300.0f, 301.0f, 77.5f, 78.0f}) b.f32(v);
    for (int k = 0; k < 5; ++k) b.i32(0);  // not shown
    b.i32(static_cast<std::int32_t>(f1.size()));
    for (float v : f1) b.f32(v);
    b.i32(static_cast<std::int32_t>(f2.size()));
    for (float v : f2) b.f32(v);
    // The five tables behind the lists have 14 places each, whatever the two channel counts are:
    // flags, gains, noise diode temperatures, system noise temperatures and alpha factors. Each
    // table has its own value, so swapped tables would show.
    for (int k = 0; k < 14; ++k) b.i32(k % 2);
    for (int k = 0; k < 14; ++k) b.f32(2.5f);
    for (int k = 0; k < 14; ++k) b.f32(150.25f);
    for (int k = 0; k < 14; ++k) b.f32(400.5f);
    for (int k = 0; k < 14; ++k) b.f32(0.0125f);
    return b;
}

// The header's extremes of a damaged file (and a calibration entry's conditions) that are not
// numbers are written as missing, as its sample values are.
TEST_F(AsciiExport, HeaderValuesThatAreNotNumbersAreWrittenAsMissing) {
    const std::vector<std::int32_t> levels = {0, 50};
    const struct {
        const char* name;
        std::function<void(const std::string&)> write;
        float first;  // its first two appearances in the file are made NaN and -infinity
        std::vector<std::string> expected;
    } cases[] = {
        {"H.CBH",
         [&](const std::string& p) {
             Write_Cloud_Base(store, p, {{T0, 0, {1250.5f}, 0}});
         },
         1250.5f,
         {"-999.0   # Minimum CBH in File", "-999.0   # Maximum CBH in File"}},
        {"C.LWP",
         [&](const std::string& p) {
             Write_Column(store, DataFileType::LWP, p, {{T0, 0, {125.25f}, 90.0f}});
         },
         125.25f,
         {"-999.0   # Minimum LWP in File", "-999.0   # Maximum LWP in File"}},
        {"W.MET",
         [&](const std::string& p) {
             Write_Meteo(store, p, 0, {{T0, 0, {1013.25f, 280.5f, 65.25f}, 0}});
         },
         1013.25f,
         {"-999.0   # Minimum Pressure Value in File [mbar]",
          "-999.0   # Maximum Pressure Value in File [mbar]"}},
        {"P.TPC",
         [&](const std::string& p) {
             Write_Profile(store, TMP_TPC, p, levels, {{T0, 0, {290.5f, 290.5f}, 0}});
         },
         290.5f,
         {"-999.0   # Minimum Temperature in File", "-999.0   # Maximum Temperature in File"}},
        {"CAL.HIS",
         [&](const std::string& p) {
             Bytes b;
             b.i32(39583209).i32(0);
             History_Entry(b, 3, {22.24f}, {});
             WriteFileBytes(p, b.data);
         },
         290.5f,
         {"-999.0   # Environmental Temperature Receiver 1 Calibration [K]"}},
    };
    // The files are written sound and then changed in place. This keeps the length and all counts
    // valid, so the file is not refused and the damaged numbers do reach the formatting.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + c.name;
        c.write(path);
        std::string bytes = ReadFileBytes(path);
        const std::string value = Bytes().f32(c.first).data;
        // Each file has one sample, so its minimum and maximum both equal the value searched for
        // and stand in the header ahead of the record. The first match is therefore the minimum.
        const std::size_t min = bytes.find(value);
        ASSERT_NE(min, std::string::npos);
        bytes.replace(min, 4, Bytes().f32(NAN).data);
        // Searched for only after the first match has been overwritten; otherwise the same place
        // would be found again. In the history entry the value occurs once, so this search finds
        // nothing and the case expects a single line.
        const std::size_t max = bytes.find(value);
        if (c.expected.size() > 1) {
            ASSERT_NE(max, std::string::npos);
            bytes.replace(max, 4, Bytes().f32(-INFINITY).data);
        }
        WriteFileBytes(path, bytes);
        const std::string text = Convert(path);
        for (const std::string& line : c.expected)
            EXPECT_TRUE(filetest::Contains(text, line + "\r\n")) << text;
        // Searches the whole text, so a damaged number printed anywhere else, not only in the
        // expected lines, would be caught as well.
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    }
}

TEST_F(AsciiExport, ACalibrationHistoryShowsEveryEntryAndTheirCount) {
    Bytes b;
    b.i32(39583209).i32(0);
    // Three entries of different length: two receiver 1 channels, one receiver 2 channel, and none
    // at all. Each entry can be read correctly only if the lists of the one before were measured
    // correctly.
    History_Entry(b, 3, {22.24f, 23.04f}, {});
    History_Entry(b, 3, {}, {51.26f});
    History_Entry(b, 3, {}, {});
    WriteFileBytes(dir + "CAL.HIS", b.data);
    const std::vector<std::string> lines = Split(Convert(dir + "CAL.HIS"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "# Absolute Calibration History (HIS) File");
    // The second field of the file header is 0, and yet three entries are reported, so the number
    // shown has to come from the entries themselves.
    EXPECT_EQ(lines[1], "0003   # Number of Entries");
    // A receiver without channels gets its count line but no frequency line. An entry with one
    // list filled has 23 lines including the blank line at its end, and one with neither has 22.
    ASSERT_EQ(lines.size(), 2u + 23 + 23 + 22);  // entry 3 has no frequency list
    // Gives the line of a 14-place table whose places all hold the same value. All 14 are printed
    // even though the first entry has only two channels.
    const auto repeated = [](const std::string& value) {
        std::string line = value;
        for (int k = 1; k < 14; ++k) line += " , " + value;
        return line;
    };
    const std::vector<std::string> first(lines.begin() + 2, lines.begin() + 25);
    EXPECT_EQ(first,
              (std::vector<std::string>{
                  "# Calibration Number: 1",
                  "3   # Radiometer ID: " + plat::Utf8ToCp1252(Instrument().Model_Name()[3]),
                  "1   # Calibration Type Receiver 1",
                  "2   # Calibration Type Receiver 2",
                  "760000000   # Calibration Time Receiver 1, no. of seconds since 1.1.2001, 07:06:40 -- "
                  "31.01.2025",
                  "760003600   # Calibration Time Receiver 2, no. of seconds since 1.1.2001, 08:06:40 -- "
                  "31.01.2025",
                  "290.5   # Environmental Temperature Receiver 1 Calibration [K]",
                  "291.0   # Environmental Temperature Receiver 2 Calibration [K]",
                  "1013.2   # Barometric Pressure Receiver 1 Calibration [mbar]",
                  "1000.0   # Barometric Pressure Receiver 2 Calibration [mbar]",
                  "300.0   # Hot Load Temperature Receiver 1 Calibration [K]",
                  "301.0   # Hot Load Temperature Receiver 2 Calibration [K]",
                  " 77.5   # Cold Load Temperature Receiver 1 Calibration [K]",
                  " 78.0   # Cold Load Temperature Receiver 2 Calibration [K]",
                  "2   # Number of Receiver 1 Channels",
                  "22.24 , 23.04   # Receiver 1 Frequencies",
                  "0   # Number of Receiver 2 Channels",
                  "0 , 1 , 0 , 1 , 0 , 1 , 0 , 1 , 0 , 1 , 0 , 1 , 0 , 1   # calibration flags",
                  repeated("2.5000") + "   # Channel Gains [mV/K]",
                  repeated(" 150.25") + "   # Channel Noise Diode Temperatures [K]",
                  repeated(" 400.50") + "   # Channel System Noise Temperatures [K]",
                  repeated("0.0125") + "   # Channel Alpha Factors",
                  ""}));
    EXPECT_EQ(lines[25], "# Calibration Number: 2");
    EXPECT_EQ(lines[39], "0   # Number of Receiver 1 Channels");
    EXPECT_EQ(lines[40], "1   # Number of Receiver 2 Channels");
    EXPECT_EQ(lines[41], "51.26   # Receiver 2 Frequencies");
    EXPECT_EQ(lines.back(), "");

    // A last entry cut short is refused, not converted from what lies behind the file's end.
    WriteFileBytes(dir + "CUT.HIS", b.data.substr(0, b.data.size() - 4));
    // The first two entries are complete, but they are not exported without the third: the file is
    // refused as a whole, and the reason names the entry, counted from 1.
    EXPECT_EQ(Convert(dir + "CUT.HIS"), "");
    EXPECT_TRUE(filetest::Contains(filetest::ReadLog(), "its calibration entry 3 is cut short"));
}

TEST_F(AsciiExport, ASkyDipFileShowsTheChannelsItsFlagsName) {
    Bytes b;
    b.i32(12345).i32(2);
    // There are always 14 flags, but data blocks follow only for the channels whose flag is set,
    // here 2 and 5. A reader has to take the channel numbers from the flags, as the blocks do not
    // name their channel.
    for (int c = 1; c <= 14; ++c) b.i32(c == 2 || c == 5 ? 1 : 0);
    // Each block is stored by column: both times, then both temperatures, then both averages, as
    // many of each as the averager depth. The export turns this into one line per time. The
    // averages are running means: (150.25 + 151.0) / 2 is 150.625, printed as 150.6.
    for (int channel = 0; channel < 2; ++channel) {
        b.i32(T0).i32(T0 + 60);
        b.f32(150.25f).f32(151.0f);
        b.f32(150.25f).f32(150.625f);
    }
    WriteFileBytes(dir + "DIP.AVG", b.data);
    Expect_Text(dir + "DIP.AVG",
                Lines({"# Skydip AVG File", "2   # Averager Depth",
                       "0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0  # Entry Flags", "#", "", " Channel #2",
                       "# Ye , Mo , Da , Ho , Mi , Se , Tnd [K] , Averaged Tnd [K] ",
                       "25 , 01 , 31 , 07 , 06 , 40 ,  150.2 ,  150.2 ",
                       "25 , 01 , 31 , 07 , 07 , 40 ,  151.0 ,  150.6 ", "#", "", " Channel #5",
                       "# Ye , Mo , Da , Ho , Mi , Se , Tnd [K] , Averaged Tnd [K] ",
                       "25 , 01 , 31 , 07 , 06 , 40 ,  150.2 ,  150.2 ",
                       "25 , 01 , 31 , 07 , 07 , 40 ,  151.0 ,  150.6 "}));
    // The file should have 8 + 56 bytes of header and two blocks of 24. Four bytes less leave the
    // last average of channel 5 missing, and channel 2 is not exported alone.
    WriteFileBytes(dir + "SHORT.AVG", b.data.substr(0, b.data.size() - 4));
    EXPECT_EQ(Convert(dir + "SHORT.AVG"), "");
    EXPECT_TRUE(
        filetest::Contains(filetest::ReadLog(), "is not that of its header and an averager depth of 2"));
}

}  // namespace
