// The translation files the program ships: the English one is the template written from the
// program's own tables, and every language holds each key of the tables once, with formats,
// message fields and accelerators kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "base/LayoutWords.h"
#include "language/EnglishTemplate.h"
#include "language/Localisation.h"
#include "language/SectionTables.h"
#include "language/TextTableAccess.h"
#include "language/TranslationFile.h"
#include "support/TempDir.h"

namespace {

// Each name serves as both the folder and the end of the file name, so it must match the spelling
// on disk. English is in the list too, so its file passes through the same line checks as the
// translations.
const char* const kLanguages[] = {"English", "German", "Chinese", "French", "Spanish", "Italian", "Korean"};

// The language goes into the path twice: "German" gives the translation folder followed by
// German/TranslationData_German.TXT. No separator is put before the first one, so
// ORLENTA_TRANSLATION_DIR has to end in one.
std::string Shipped_File(const std::string& language) {
    return std::string(ORLENTA_TRANSLATION_DIR) + language + "/TranslationData_" + language + ".TXT";
}

// Turns the characters read into unsigned bytes, the form in which the encoded template is
// compared and which Parse_Translation is given.
std::vector<std::uint8_t> Bytes_Of(const std::string& path) {
    const std::string bytes = testsupport::ReadFileBytes(path);
    return {bytes.begin(), bytes.end()};
}

// The accelerator marks of a caption ("&&" is a plain "&").
int Accelerators(const std::string& text) {
    int marks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') continue;
        // A pair is stepped over as a whole, so its second "&" is not taken for a mark: "R&&D
        // &Save" gives 1, and "&&&" gives 1 for the third. The length test comes first, so a lone
        // "&" at the very end counts as a mark without a look past it.
        if (i + 1 < text.size() && text[i + 1] == '&')
            ++i;
        else
            ++marks;
    }
    return marks;
}

// Checks in two steps: the file byte for byte against the encoded tables, then the tables
// themselves. The second step is needed because the expected bytes come from those same tables, so
// a key out of order there would not show in the comparison.
TEST(ShippedFiles, TheEnglishFileIsTheTemplateOfTheProgramsTables) {
    const auto expected = language::Encode_Translation(language::English_Template());
    // Only the presence of the variable counts, so even an empty value rewrites the shipped file.
    // The write comes before the comparison, which then reads the new bytes back in the same run.
    if (std::getenv("ORLENTA_WRITE_ENGLISH_TEMPLATE"))
        testsupport::WriteFileBytes(Shipped_File("English"), std::string(expected.begin(), expected.end()));
    // The vectors are compared inside EXPECT_TRUE, so a failure prints the hint below and not a
    // dump of bytes.
    EXPECT_TRUE(Bytes_Of(Shipped_File("English")) == expected)
        << "write it anew with ORLENTA_WRITE_ENGLISH_TEMPLATE=1 test_language --gtest_filter=ShippedFiles.*";
    // One line per key of the tables: the 1,964 keys of the thirteen sections, then the
    // layout's own; no English text holds what the file cannot carry.
    std::size_t keys = 0, own = 0;
    // Empty until the first entry has been visited, which therefore has no predecessor to be
    // compared with.
    std::optional<language::Key> last;
    language::For_Each_Entry([&](const language::Entry& e) {
        // The first number of a key is its section; it decides which of the two counters goes up.
        ++(e.key[0] == language::Layout_Section ? own : keys);
        // In key order, each key once: the tables are searched so.
        EXPECT_TRUE(!last || *last < e.key) << "entry " << e.english << " out of order";
        // Compares addresses, not contents: the search by key must come back to the very entry
        // being visited, so a second entry with the same key could not pass for it.
        EXPECT_EQ(language::Find_Entry(e.key), &e) << e.english;
        last = e.key;
        const std::string text = language::English_Text(e);
        EXPECT_EQ(text.find('{'), std::string::npos) << text;
        // Searched as a string because "§" takes more than one byte in UTF-8, unlike the "{"
        // above.
        EXPECT_EQ(text.find("§"), std::string::npos) << text;
    });
    // An exact count, so a key added to or dropped from the thirteen sections has to be matched
    // here. The layout's own keys need only exist, and their number may change freely.
    EXPECT_EQ(keys, 1964u);
    EXPECT_GT(own, 0u);
}

// Goes from the file to the tables: each line's numbers give a key, the key gives the entry, and
// the entry gives the targets and the English text the line is held against. The count after the
// loop covers the other direction, keys that have no line.
TEST(ShippedFiles, EveryLanguageHoldsEveryKeyOnceWithItsFormatsFieldsAndAccelerators) {
    // Holds pointers to the entries that For_Each_Entry passes, not copies, so they must stay in
    // place after the walk.
    std::map<language::Key, const language::Entry*> entries;
    language::For_Each_Entry([&entries](const language::Entry& e) { entries[e.key] = &e; });
    for (const char* name : kLanguages) {
        SCOPED_TRACE(name);
        const auto read = language::Parse_Translation(Bytes_Of(Shipped_File(name)));
        // An ASSERT ends the whole test, so a failure here also leaves the languages after this
        // one unchecked; the EXPECT checks let the loop go on.
        ASSERT_TRUE(read.has_bom);
        // The streamed part is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(read.refused.empty()) << read.refused.front();
        std::set<language::Key> seen;
        for (const auto& line : read.lines) {
            const auto key = language::Section_Key(line.numbers);
            // Has to stop the test, since the key is dereferenced from the next check on.
            ASSERT_TRUE(key.has_value()) << "line " << line.line;
            // The line must carry its numbers exactly as Section_Key returns them. Without this
            // check, numbers that it maps to another key would go on to be judged against that
            // key's entry.
            ASSERT_TRUE(*key == line.numbers) << "line " << line.line;
            const auto it = entries.find(*key);
            ASSERT_NE(it, entries.end()) << "line " << line.line;
            // The insert reports false for a key already in the set, which is how a second line
            // for the same key shows.
            EXPECT_TRUE(seen.insert(*key).second) << "line " << line.line << " repeats its key";
            const language::Entry& e = *it->second;
            // One line can feed several targets, and each takes its own value from the text, so
            // each is checked separately. An empty refusal means the value is accepted.
            for (const auto& t : e.targets)
                EXPECT_EQ(language::Refusal(t, language::Target_Value(e, t, line.text)), "")
                    << "line " << line.line << ": " << line.text;
            const std::string english = language::English_Text(e);
            // Only the presence of a mark is compared, not the number or the letter: "&Save" may
            // become "&Speichern", but not "Speichern".
            EXPECT_EQ(Accelerators(line.text) > 0, Accelerators(english) > 0)
                << "line " << line.line << ": " << line.text << " / " << english;
        }
        // Every key in the set was found in the tables above, so the set cannot hold a foreign
        // one; equal sizes therefore mean that no key lacks its line.
        EXPECT_EQ(seen.size(), entries.size());
    }
}

// The layout's own words the program writes at run time are found by their numbers: each number
// names the text the code means.
TEST(ShippedFiles, TheLayoutsRunTimeWordsAreTheTextsTheirNumbersName) {
    // The texts are written out in full because spaces at either end, "&", "|" and "%s" all take
    // part in the comparison. "Slave", "&Slave" and "Slave:" are thus separate words with separate
    // numbers.
    const std::pair<int, const char*> words[] = {
        {layout_word::Slave, "Slave"},
        {layout_word::Master, "Master"},
        {layout_word::Slave_Key, "&Slave"},
        {layout_word::Master_Key, "&Master"},
        {layout_word::Help, "Help"},
        {layout_word::New, "New"},
        {layout_word::Old, "Old"},
        {layout_word::Rename, "Rename"},
        {layout_word::Add_Directory, "Add Dir"},
        {layout_word::Continuous, " Continuous"},
        {layout_word::Show_Absolute_Humidity, "Show absolute humidity"},
        {layout_word::Show_Relative_Humidity, "Show relative humidity"},
        {layout_word::Seconds, "Seconds"},
        {layout_word::Secondary_Hosts_Refused, "Secondary host PCs: refused, no user password set"},
        {layout_word::Secondary_Hosts_Served, "Secondary host PCs: served with the user password"},
        {layout_word::Master_Tcp, "Master TCP / IP: "},
        {layout_word::Slave_Tcp, "Slave TCP / IP: "},
        {layout_word::Map_2D, "2D MAP"},
        {layout_word::Temperature_K, "Temperature [K]"},
        {layout_word::No_File, "No File"},
        {layout_word::Allan_Deviation, "Allan Deviation"},
        {layout_word::Standard_Deviation, "Standard Deviation"},
        {layout_word::Azimuth_Short, "Azim."},
        {layout_word::Azimuth_Adjustment, "Azimuth Adjustment"},
        {layout_word::Azimuth_Adjustment_Master, "Azimuth Adjustment (MASTER Radiometer)"},
        {layout_word::Azimuth_Adjustment_Slave, "Azimuth Adjustment (SLAVE Radiometer)"},
        {layout_word::Allan_Title, "Allan Deviation & Power Spectrum"},
        {layout_word::Allan_Select_File, "Select Allan Filename"},
        {layout_word::Allan_Save_Data, "Save Monitored Data"},
        {layout_word::Allan_Define_File, "Define Allan Filename"},
        {layout_word::Allan_Filter, "Allan Data File (*.ALN)"},
        {layout_word::Allan_Files_Filter, "Allan Files (*.ALN)"},
        {layout_word::File_Refused, "File refused: "},
        {layout_word::External_LN2, "External LN2"},
        {layout_word::Internal, "Internal"},
        {layout_word::Allan_Targets_Internal, "internal"},
        {layout_word::Allan_Targets_External, "ext. LN2"},
        {layout_word::Records_Apart, "Records %s s apart, with gaps: averaging times are approximate"},
        {layout_word::Allan_Loaded, "Allan data file loaded!"},
        {layout_word::Allan_No_Radiometer,
         "No radiometer is connected and idle: the Allan measurement cannot start!"},
        {layout_word::Allan_Not_Started, "Allan measurement not started: %s!"},
        {layout_word::Allan_No_Channels, "the radiometer reports no channels"},
        {layout_word::Allan_Definition_Unwritten, "ALLAN.MDF cannot be written in the temporary folder"},
        {layout_word::Allan_Definition_Unsent, "the definition cannot be sent"},
        {layout_word::Allan_Definition_Refused, "the radiometer cannot run ALLAN.MDF"},
        {layout_word::Allan_Record_Unwritten, "ALN.TMP cannot be written in the temporary folder"},
        {layout_word::Allan_Definition_Not_Taken, "the radiometer did not take ALLAN.MDF"},
        {layout_word::Allan_Disconnected, "the radiometer is no longer connected"},
        {layout_word::Allan_Ended_By_Radiometer, "the radiometer ended the measurement"},
        {layout_word::Allan_Sending, "Sending the Allan measurement definition..."},
        {layout_word::Allan_Starting, "Allan measurement running..."},
        {layout_word::Allan_Halted, "Allan measurement halted!"},
        {layout_word::Allan_Running, "Allan measurement running!"},
        {layout_word::Allan_Terminate_Question,
         "You really want to terminate|the Allan Deviation measurement?|Terminate"},
        {layout_word::Allan_Not_Stored,
         "Allan measurement terminated, but its data could not be stored as %s (see FileAccessErrors.LOG)!"},
        {layout_word::Allan_Terminated, "Allan measurement terminated!"},
        {layout_word::Allan_Terminated_Why, "Allan measurement terminated: %s!"},
        {layout_word::And, " and "},
        {layout_word::No_Answer_Reconnecting, "No answer on %s! Reconnecting in "},
        {layout_word::Ports_Gone, "%s are gone! Reopening the ports in "},
        {layout_word::Port_Gone, "%s is gone! Reopening the port in "},
        {layout_word::Port_Open_Again, "Port open again. Connecting the radiometer..."},
        {layout_word::Temperatures_K, "Temperatures [K]"},
        {layout_word::Azimuth_Scan, "Azim. Scan"},
        {layout_word::Elevation_Scan, "Elev. Scan"},
        {layout_word::On_Key, "&On"},
        {layout_word::Off_Key, "&Off"},
        {layout_word::Rel_Hum_Key, "&Rel. Hum."},
        {layout_word::Abs_Hum_Key, "&Abs. Hum."},
        {layout_word::Slave_Colon, "Slave:"},
        {layout_word::Compass_Points, "N NNE NE ENE E ESE SE SSE S SSW SW WSW W WNW NW NNW"},
        {layout_word::Break_Detected, "(Break detected on %s)"},
        {layout_word::Allan_No_Load,
         "%s of %s records carry no load temperature (no housekeeping): the deviations are taken about each "
         "channel's mean, not of TB - load!"},
        {layout_word::Help_Post_Processing, "Data Post Processing"},
        {layout_word::Help_Azimuth_Positioner, "Adjusting Azimuth Positioner Direction"},
        {layout_word::GPS_Position_Carried, "The exports carry the position the GPS reports:"},
        {layout_word::Typed_Position_Carried, "The exports carry the longitude and latitude above."}};
    // A mismatch does not end the loop, so one run lists every number that names another text, as
    // happens when entries are shifted.
    for (const auto& [number, english] : words) EXPECT_EQ(language::Default_Text(number), english) << number;
}

}  // namespace
