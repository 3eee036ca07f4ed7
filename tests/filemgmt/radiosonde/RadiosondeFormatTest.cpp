// The radiosonde layouts: the "RS.FMT" database (created with its default entry, entries added
// where the counted ones end, deleted through a copy, a damaged file refused or clamped), the
// import by a layout in each unit, and the window that chooses, adds and deletes layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "filemgmt/radiosonde/RSFormatDatabase.h"
#include "filemgmt/radiosonde/TRS.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/profiles/TTempProf.h"

namespace {

using testsupport::ReadAt;

// The four bytes of v in memory order, the layout in which ReadAt takes a number back out of a
// file's bytes.
std::string Int_Bytes(std::int32_t v) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}

// An entry as the file holds it.
std::string Entry_Bytes(const std::string& name, std::vector<std::int32_t> fields) {
    // The name field is 31 bytes filled with zeros, and a longer name is cut there rather than
    // written past the end. With nine numbers behind it an entry is 31 + 9 * 4 = 67 bytes; with no
    // numbers the result is the name field alone.
    std::string s(31, '\0');
    std::memcpy(s.data(), name.data(), std::min<std::size_t>(name.size(), 31));
    for (std::int32_t f : fields) s += Int_Bytes(f);
    return s;
}

class RadiosondeDatabase : public ::testing::Test {
  protected:
    // The directory is new for each test, so no database exists until a test writes one or has it
    // created.
    void SetUp() override { path = testsupport::FreshDir("rsfmt") + "RS.FMT"; }
    std::string path;
};

TEST_F(RadiosondeDatabase, AMissingFileIsCreatedWithTheDefaultEntry) {
    // Reading is enough to create the file; the test makes no call of its own to do so.
    const RS_Format_List list = Read_RS_Formats(path);
    ASSERT_EQ(list.Error, "");
    ASSERT_EQ(list.Entries.size(), 1u);
    const std::string bytes = testsupport::ReadFileBytes(path);
    // A header of two numbers, the code 6449 and the entry count, takes 8 bytes, and one entry of
    // 67 makes 75.
    ASSERT_EQ(bytes.size(), 75u);
    EXPECT_EQ(ReadAt<std::int32_t>(bytes, 0), 6449);
    EXPECT_EQ(ReadAt<std::int32_t>(bytes, 4), 1);
    EXPECT_EQ(bytes.substr(8, 31), Entry_Bytes("Wyoming", {}).substr(0, 31));
    // In file order: the columns of altitude, temperature and humidity, their three units, the
    // header lines combined with the reverse flag, and two altitudes in metres. They start at byte
    // 39, behind the 8-byte header and the 31-byte name.
    const std::int32_t fields[] = {2, 3, 5, 0, 0, 0, 0, 160, 160};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(ReadAt<std::int32_t>(bytes, 39 + 4 * i), fields[i]) << i;
}

TEST_F(RadiosondeDatabase, EntriesAreAddedWhereTheCountedOnesEndAndDeletedThroughACopy) {
    ASSERT_TRUE(Create_RS_Formats(path));
    // Bytes past the counted entries (a torn earlier write) are overwritten, not appended to.
    testsupport::WriteFileBytes(path, testsupport::ReadFileBytes(path) + "junk");
    RS_Format a;
    // Only 30 characters of a name survive, since the last of the 31 bytes is kept for the
    // terminating zero.
    a.Name = "A name longer than thirty characters in all";
    a.AltUnit = RS_HectoPascal;
    RS_Format b;
    b.Name = "Second";
    b.TempUnit = RS_Kelvin;
    // With one entry counted, the new one belongs at byte 75, where the four junk bytes stand. Had
    // it gone to the end of the file, every later entry would be read four bytes out of step.
    ASSERT_TRUE(Add_RS_Format(path, a));
    ASSERT_TRUE(Add_RS_Format(path, b));
    RS_Format_List list = Read_RS_Formats(path);
    ASSERT_EQ(list.Entries.size(), 3u);
    EXPECT_EQ(list.Entries[1].Name, "A name longer than thirty char");
    EXPECT_EQ(list.Entries[1].AltUnit, RS_HectoPascal);
    EXPECT_EQ(list.Entries[2].Name, "Second");
    EXPECT_EQ(list.Entries[2].TempUnit, RS_Kelvin);
    // 209 bytes; junk left in place would make it 213.
    EXPECT_EQ(testsupport::ReadFileBytes(path).size(), 8u + 3 * 67);

    // Entry 0 is the default one and can't be deleted, and 3 is one past the last of three
    // entries.
    for (std::int32_t refused : {-1, 0, 3}) EXPECT_FALSE(Delete_RS_Format(path, refused)) << refused;
    // Taking out the middle entry shows that the one behind it moves up whole.
    ASSERT_TRUE(Delete_RS_Format(path, 1));
    list = Read_RS_Formats(path);
    ASSERT_EQ(list.Entries.size(), 2u);
    EXPECT_EQ(list.Entries[0].Name, "Wyoming");
    EXPECT_EQ(list.Entries[1].Name, "Second");
    EXPECT_EQ(testsupport::ReadFileBytes(path).size(), 8u + 2 * 67);
    // Cutting the six characters of "RS.FMT" leaves the directory, where the temporary copy must
    // not remain after a deletion.
    EXPECT_FALSE(plat::fs::FileExists(path.substr(0, path.size() - 6) + "RS.TMP"));
}

TEST_F(RadiosondeDatabase, ADamagedFileIsRefusedAndOddFieldsAreClamped) {
    const std::string entry = Entry_Bytes("Wyoming", {2, 3, 5, 0, 0, 0, 0, 160, 160});
    const struct {
        const char* what;
        std::string bytes;
    } refused[] = {
        {"wrong code", Int_Bytes(1234) + Int_Bytes(1) + entry},
        {"no entries", Int_Bytes(6449) + Int_Bytes(0)},
        {"negative count", Int_Bytes(6449) + Int_Bytes(-5) + entry},
        {"count past the file", Int_Bytes(6449) + Int_Bytes(2000000000) + entry},
        {"cut header", "\x31\x19"},
    };
    // Each case must give both an error and an empty list, so that no caller works with half-read
    // entries. The cut header holds the two low bytes of 6449 (0x1931) and nothing more, and
    // 2000000000 entries of 67 bytes exceed what 32 bits can hold, so a size computed in 32 bits
    // would wrap.
    for (const auto& c : refused) {
        testsupport::WriteFileBytes(path, c.bytes);
        const RS_Format_List list = Read_RS_Formats(path);
        EXPECT_NE(list.Error, "") << c.what;
        EXPECT_TRUE(list.Entries.empty()) << c.what;
    }
    // All 31 bytes are filled, so there is no terminating zero, and a reader that looked for one
    // would run on into the numbers.
    std::string unterminated(31, 'N');
    // Out-of-range fields don't refuse the file; each goes to a usable value. Column 0 and column
    // -3 become 1, column 99 the highest column, altitude unit 17 no unit, temperature unit -1 the
    // first unit, humidity unit 12 the %*100 unit, and -40 counts as no header lines.
    for (std::int32_t f : {0, 99, -3, 17, -1, 12, -40, 0, 0}) unterminated += Int_Bytes(f);
    testsupport::WriteFileBytes(path, Int_Bytes(6449) + Int_Bytes(1) + unterminated);
    const RS_Format_List list = Read_RS_Formats(path);
    ASSERT_EQ(list.Entries.size(), 1u);
    const RS_Format& e = list.Entries[0];
    EXPECT_EQ(e.Name, std::string(30, 'N'));
    EXPECT_EQ(e.AltColumn, 1);
    EXPECT_EQ(e.TempColumn, RS_Format::Max_Column);
    EXPECT_EQ(e.HumColumn, 1);
    EXPECT_EQ(e.AltUnit, RS_NoUnit);
    EXPECT_EQ(e.TempUnit, 0);
    EXPECT_EQ(e.HumUnit, RS_Percent100);
    EXPECT_EQ(e.Header_Lines(), 0);
}

// Saturation vapour pressure over water in hPa by the Magnus formula, from kelvin. The tests use
// only ratios of two results, so the factor 6.112 cancels out.
double Saturation(double k) {
    const double c = k - 273.15;
    return 6.112 * std::exp(17.62 * c / (243.12 + c));
}

// The expected vectors hold only the levels that survive the import, in the order of the profile,
// so they can be shorter than the text or run the other way.
struct Unit_Case {
    const char* what;
    RS_Format format;
    std::string text;
    std::vector<float> height, kelvin, rh;
};

// Columns are fixed at 1, 2 and 3, so each case varies only units, order and altitudes.
// ignoreReverse holds the header lines in its tens and the reverse flag in its units: 11 is one
// header line and a reversed file.
RS_Format Layout(std::int32_t altUnit, std::int32_t tempUnit, std::int32_t humUnit,
                 std::int32_t ignoreReverse = 0, std::int32_t station = 0, std::int32_t radiometer = 0) {
    RS_Format f;
    f.AltColumn = 1, f.TempColumn = 2, f.HumColumn = 3;
    f.AltUnit = altUnit, f.TempUnit = tempUnit, f.HumUnit = humUnit;
    f.IgnoreReverse = ignoreReverse;
    f.StationAltitude = station, f.RadiometerAltitude = radiometer;
    return f;
}

TEST(RadiosondeUnits, EachUnitGivesMetresKelvinAndPercent) {
    // In the C*10 case the dew point is in the same unit as the temperature: 268.5 is 26.85 C or
    // 300 K, and 68.5 is 6.85 C or 280 K.
    const float dewRH = static_cast<float>(100.0 * Saturation(280.0) / Saturation(300.0));
    // Heights are relative to the radiometer. 0.5 km with the radiometer at 100 m gives 400. For
    // pressures the first good level lies at the station, so 500 - 520 gives -20, and higher
    // levels add 18400 * log10(p0 / p). In the C*100 case -10000 is a real -100 C and must be
    // kept, though it lies close to the missing mark -9999.
    const std::vector<Unit_Case> cases = {
        {"km, K, fraction, reversed under one numeric header line",
         Layout(RS_Kilometres, RS_Kelvin, RS_Fraction, 11, 0, 100),
         "2013 7 5\n2.5 260 0.3\n0.5 290 0.8\n",
         {400, 2400},
         {290, 260},
         {80, 30}},
        {"hPa from the station, C*10, dew point",
         Layout(RS_HectoPascal, RS_Celsius10, RS_DewPoint, 0, 500, 520),
         "1000 268.5 68.5\n850 100 -50\n",
         {-20, static_cast<float>(18400 * std::log10(1000.0 / 850.0) - 20)},
         {300, 283.15f},
         {dewRH, static_cast<float>(100.0 * Saturation(268.15) / Saturation(283.15))}},
        {"Pa, F, %*100 keeps saturation",
         Layout(RS_Pascal, RS_Fahrenheit, RS_Percent100),
         "100000 50 10000\n90000 32 5000\n",
         {0, static_cast<float>(18400 * std::log10(100000.0 / 90000.0))},
         {283.15f, 273.15f},
         {100, 50}},
        {"m, C*100: missing marks leave their levels out",
         Layout(RS_Metres, RS_Celsius100, RS_Percent),
         "10 1500 50\n-9999 1500 50\n20 -99999 50\n30 -10000 9999\n40 -10000 -9999\n50 -10000 40\n",
         {10, 50},
         {288.15f, 173.15f},
         {50, 40}},
        {"pressure: missing and non-positive levels left out, p0 the first good one",
         Layout(RS_HectoPascal, RS_Celsius, RS_Percent),
         "99999 10 50\n0 10 50\n1000 10 50\n500 -20 30\n",
         {0, static_cast<float>(18400 * std::log10(2.0))},
         {283.15f, 253.15f},
         {50, 30}},
    };
    for (const Unit_Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RS_Import import = Parse_Radiosonde_Text(c.text, c.format, "SONDE.TXT");
        ASSERT_EQ(import.Message, "");
        // Stops the case here if the count differs, since the loop below indexes the profile by
        // the expected size.
        ASSERT_EQ(import.Levels, static_cast<std::int32_t>(c.height.size()));
        for (std::size_t i = 0; i < c.height.size(); ++i) {
            EXPECT_NEAR(import.Profile->Height[i], c.height[i], 0.05f) << i;
            EXPECT_NEAR(import.Profile->Temperature[i], c.kelvin[i], 0.01f) << i;
            EXPECT_NEAR(import.Profile->RelativeHumidity[i], c.rh[i], 0.01f) << i;
            // Computed from the imported values and not from the expected ones, so this checks
            // only that the three stored quantities agree with each other; the factor 1000 is part
            // of what the profile stores.
            EXPECT_FLOAT_EQ(import.Profile->AbsHumidity[i],
                            TTempProf::calc_Absolute_Humidity(import.Profile->Temperature[i],
                                                              import.Profile->RelativeHumidity[i]) *
                                1000.0f)
                << i;
        }
    }
}

// The window and its message box are shared by the whole test program, so the database, the
// current entry and any open message are reset before and after each test.
class RadiosondeWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        plat::fs::DeleteFile(TRS::Database_Path());
        RS->CurrentEntryIndex = 0;
        OKMess->Hide();
    }
    void TearDown() override {
        RS->Hide();
        OKMess->Hide();
        plat::fs::DeleteFile(TRS::Database_Path());
        RS->CurrentEntryIndex = 0;
    }
    static void Add(const std::string& name) {
        RS->EntryName.SetText(name);
        RS->AddDB.Click();
    }
    // The change handler is called directly, so the test doesn't depend on whether setting the
    // index from code raises it.
    static void Choose(int index) {
        RS->CurrentEntry.SetItemIndex(index);
        RS->CurrentEntryChange();
    }
    // The next question is answered as the user would; its text is kept.
    void Answer_Next_Question(bool yes) { testsupport::Answer_Next_Question(yes, &question); }
    // Both lines and the title in one string, so a single comparison covers the whole message. It
    // reads the captions whether or not the box is showing.
    static std::string Shown_Message() {
        return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
    }
    // Arming an answer empties this, so it stays empty when no question follows.
    std::string question;
};

TEST_F(RadiosondeWindow, TheFirstEntryIsTheWyomingLayout) {
    RS->ShowForm();
    ASSERT_EQ(RS->CurrentEntry.Items(), std::vector<std::string>{"Wyoming"});
    // The three column numbers 2, 3 and 5, read as one string.
    EXPECT_EQ(RS->AltEdit.Text() + RS->TempEdit.Text() + RS->HumEdit.Text(), "235");
    EXPECT_EQ(RS->AltUnit.ItemIndex(), RS_Metres);
    EXPECT_EQ(RS->TempUnit.ItemIndex(), RS_Celsius);
    EXPECT_EQ(RS->HumUnit.ItemIndex(), RS_Percent);
    // The number of header lines is shown padded to two characters.
    EXPECT_EQ(RS->Ignore.Text(), " 0");
    EXPECT_EQ(RS->StationAlt.Text(), "160 m");
    EXPECT_EQ(RS->RadiometerAlt.Text(), "160 m");
}

TEST_F(RadiosondeWindow, AddsChoosesAndDeletesLayouts) {
    RS->ShowForm();
    // The fields start from the Wyoming entry, and what they show when the button is clicked
    // becomes the new entry.
    RS->AltUnit.SetItemIndex(RS_HectoPascal);
    RS->Reverse.SetChecked(true);
    RS->Ignore.SetText("3");
    RS->StationAlt.SetText("412 m");
    Add("  Pressure sondes ");
    EXPECT_EQ(OKMess->Label1.Caption(), "New entry added to database.");
    ASSERT_EQ(RS->CurrentEntry.ItemCount(), 2);
    EXPECT_EQ(RS->CurrentEntry.ItemIndex(), 1);
    EXPECT_EQ(RS->CurrentEntryIndex, 1);

    // Going to the other entry and back shows that the fields are filled from the chosen entry and
    // are not merely left as typed.
    Choose(0);
    EXPECT_EQ(RS->AltUnit.ItemIndex(), RS_Metres);
    EXPECT_FALSE(RS->Reverse.Checked());
    Choose(1);
    EXPECT_EQ(RS->AltUnit.ItemIndex(), RS_HectoPascal);
    EXPECT_TRUE(RS->Reverse.Checked());
    EXPECT_EQ(RS->Ignore.Text(), " 3");
    EXPECT_EQ(RS->StationAlt.Text(), "412 m");
    const RS_Format shown = RS->Shown_Format();
    // Three header lines and the reverse flag: 3 * 10 + 1. The altitude below is read without its
    // " m".
    EXPECT_EQ(shown.IgnoreReverse, 31);
    EXPECT_EQ(shown.StationAltitude, 412);
}

// A deletion asks first, names the entry, never takes the first entry, and leaves the entry
// before the deleted one current.
TEST_F(RadiosondeWindow, ADeletionAsksFirstAndNeverTakesTheFirstEntry) {
    RS->ShowForm();
    Add("Second");
    Add("Third");
    // Compared byte for byte after the answer no, which must leave the file untouched.
    const std::string before = testsupport::ReadFileBytes(TRS::Database_Path());
    Choose(2);
    Answer_Next_Question(false);
    RS->DelDB.Click();
    EXPECT_EQ(question, "Are you sure to delete the entry|Third from the database?|Confirmation");
    EXPECT_EQ(testsupport::ReadFileBytes(TRS::Database_Path()), before);

    Answer_Next_Question(true);
    RS->DelDB.Click();
    EXPECT_EQ(Read_RS_Formats(TRS::Database_Path()).Entries.size(), 2u);
    EXPECT_EQ(RS->CurrentEntry.Items(), (std::vector<std::string>{"Wyoming", "Second"}));
    // Entry 2 was deleted, so entry 1 is current, in the stored index and in the list alike.
    EXPECT_EQ(RS->CurrentEntryIndex, 1);
    EXPECT_EQ(RS->CurrentEntry.ItemIndex(), 1);

    OKMess->Hide();
    Choose(0);
    // An answer is armed although no question should come: if one did, it would be answered and
    // its text would show up in the check below instead of the dialog waiting for a user.
    Answer_Next_Question(true);
    RS->DelDB.Click();
    EXPECT_EQ(question, "");  // nothing asked
    EXPECT_EQ(Shown_Message(), "You can't delete the first entry!|Process aborted.|No Valid Entry Name");
    EXPECT_EQ(Read_RS_Formats(TRS::Database_Path()).Entries.size(), 2u);
    // Runs the answer still queued for the main thread, so that it can't reach a dialog of a later
    // test.
    plat::MainThread::CheckSynchronize();  // the unused answer
}

TEST_F(RadiosondeWindow, AnEntryWithoutANameIsNotAdded) {
    RS->ShowForm();
    // A name of blanks alone counts as no name.
    Add("   ");
    EXPECT_EQ(Shown_Message(), "No entry name defined!|Process aborted.|No Entry Name");
    EXPECT_EQ(Read_RS_Formats(TRS::Database_Path()).Entries.size(), 1u);
}

// What is typed and not added lasts until the window opens again, which shows the stored entry;
// the database never holds it.
TEST_F(RadiosondeWindow, TypedFieldsAreNotStoredWithoutAddingThem) {
    RS->ShowForm();
    const std::string stored = testsupport::ReadFileBytes(TRS::Database_Path());
    RS->AltEdit.SetText("7");
    RS->TempEdit.SetText("8");
    RS->HumEdit.SetText("9");
    RS->TempUnit.SetItemIndex(RS_Kelvin);
    // Opening the window again reloads the fields from the stored entry, which is what discards
    // the typed values.
    RS->Hide();
    RS->ShowForm();
    EXPECT_EQ(RS->AltEdit.Text() + RS->TempEdit.Text() + RS->HumEdit.Text(), "235");
    EXPECT_EQ(RS->TempUnit.ItemIndex(), RS_Celsius);
    EXPECT_EQ(testsupport::ReadFileBytes(TRS::Database_Path()), stored);
}

}  // namespace
