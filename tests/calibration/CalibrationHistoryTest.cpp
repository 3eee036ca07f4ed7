// Calibration history files of both layouts: listing, one receiver's half of an entry, the
// combined entry appended, the absolute calibration file on the standard channels, truncation,
// and writes that fail leave the history as it was and say so.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "calibration/CalibrationHistory.h"
#include "calibration/TAbsCalHis.h"
#include "calibration/TCalRes.h"
#include "files/BinaryRecords.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

using testsupport::Bytes;
using testsupport::ProgramDir;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// Builds history files byte by byte with values computed from entry, receiver and channel, so a
// test can tell from a number where it was read. Put_Entry writes one entry and History puts the
// code and count before a run of them. The parameterised fixture writes such a file before each
// test, and its tests pass records from fill_Calibration_Record on to the append and to the
// absolute file, then read the bytes back. The window tests drive the same operations through the
// shared form AbsCalHis, so they close what they open.
const std::string kContext = "CalibrationHistoryTest";
// Ascending, receiver 1's seven channels first, then receiver 2's, so receiver 2's channel c is at
// index 7 + c.
const float kStandard[14] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.4f,
                             51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.3f,  58.0f};

// Entry e of a file: receiver 1 with k1 channels, receiver 2 with k2, values that name the
// entry, the receiver and the channel (gain 0.001 e + 0.0001 c ...).
void Put_Entry(Bytes& b, std::int32_t code, int e, int k1, int k2) {
    // The length leaves out its own four bytes. The fixed words and the two channel counts take 80
    // bytes and the frequencies 4 per channel. Five arrays follow: 5 * 14 * 4 = 280 bytes in the
    // old layout, 20 per channel in the other. With 7 + 7 channels both come to 416.
    b.i32(code == History_Code_Old ? 360 + 4 * (k1 + k2) : 80 + 24 * (k1 + k2));
    b.i32(3).i32(1).i32(2).i32(1000 * e).i32(1000 * e + 1);
    // Each value is raised by the entry number: entry 3 holds 78 + 3 = 81 as receiver 2's cold
    // temperature.
    for (float v : {290.0f, 291.0f, 1000.0f, 1001.0f, 300.0f, 301.0f, 77.0f, 78.0f})
        b.f32(v + static_cast<float>(e));
    for (int i = 0; i < 5; ++i) b.i32(0);
    b.i32(k1);
    for (int c = 0; c < k1; ++c) b.f32(kStandard[c]);
    b.i32(k2);
    for (int c = 0; c < k2; ++c) b.f32(kStandard[7 + c]);
    // The old layout reserves seven places per receiver whatever the channel counts say; the other
    // stores just the channels present.
    const int a1 = code == History_Code_Old ? 7 : k1, a2 = code == History_Code_Old ? 7 : k2;
    for (int c = 0; c < a1 + a2; ++c) b.i32(1);
    // The channel index c runs on across both receivers, so receiver 2 starts at a1. The first of
    // the four arrays is the gain.
    for (float base : {0.001f, 100.0f, 500.0f, 0.5f})
        for (int c = 0; c < a1 + a2; ++c)
            b.f32(base * static_cast<float>(e) + 0.0001f * static_cast<float>(c));
}

std::string History(std::int32_t code, int entries, int k1 = 7, int k2 = 7) {
    Bytes b;
    b.i32(code).i32(entries);
    for (int e = 1; e <= entries; ++e) Put_Entry(b, code, e, k1, k2);
    return b.data;
}

class CalibrationHistory : public ::testing::TestWithParam<std::int32_t> {
  protected:
    // Three entries in the layout under test, written anew because the tests change the file.
    void SetUp() override { WriteFileBytes(path, History(GetParam(), 3)); }
    // Runs after a failed ASSERT too. The refusal is lifted before the deletions, so neither it
    // nor a leftover file reaches the next test, which uses the same paths.
    void TearDown() override {
        plat::fault::Allow(ProgramDir());
        for (const std::string& p :
             {path, clb, path + ".NEW", path + ".BAD", ProgramDir() + "FileAccessErrors.LOG"})
            plat::fs::DeleteFile(p);
    }
    const std::string path = ProgramDir() + "TEST.HIS";
    const std::string clb = ProgramDir() + "TEST.CLB";
};

TEST_P(CalibrationHistory, CombinesTwoEntriesWritesTheCalibrationFileAndTruncates) {
    const History_File listed = List_History(path, true, kContext);
    ASSERT_EQ(listed.Lines.size(), 3u);
    EXPECT_FALSE(listed.Damaged);
    EXPECT_EQ(listed.Lines[1].Time[1], 2001);

    Calibration_Record r1, r2;
    // Entry numbers count from 1, while Lines counts from 0: entry 2 is Lines[1]. Receiver 1 comes
    // from entry 2 and receiver 2 from entry 3, so a mix-up of the two sources shows in the times.
    ASSERT_TRUE(fill_Calibration_Record(path, r1, 2, 1, kContext));
    ASSERT_TRUE(fill_Calibration_Record(path, r2, 3, 2, kContext));
    EXPECT_EQ(r1.Time, 2000);
    EXPECT_FLOAT_EQ(r2.ColdTemp, 81.0f);
    EXPECT_FLOAT_EQ(r2.Gain[0], 0.003f + 0.0007f);  // receiver 2's first value sits at index 7
    ASSERT_TRUE(Append_Combined_Entry(path, r1, r2, kContext));
    ASSERT_TRUE(Write_Absolute_Calibration(clb, GetParam(), r1, r2, kContext));

    const History_File after = List_History(path, false, kContext);
    ASSERT_EQ(after.Count, 4);
    ASSERT_EQ(after.Lines.size(), 4u);
    Calibration_Record n1, n2;
    ASSERT_TRUE(fill_Calibration_Record(path, n1, 4, 1, kContext));
    ASSERT_TRUE(fill_Calibration_Record(path, n2, 4, 2, kContext));
    EXPECT_EQ(n1.Time, r1.Time);
    EXPECT_EQ(n2.Time, r2.Time);
    // Compared exactly, not within a tolerance: the floats must come back from the file unchanged.
    EXPECT_EQ(n1.Gain, r1.Gain);
    EXPECT_EQ(n2.Tsys, r2.Tsys);

    // On the 14 standard channels every array keeps its order: receiver 1's seven, then 2's.
    const std::string c = ReadFileBytes(clb);
    // Header 19 words, channels 16, flags 14, four arrays of 14, 14 zeros.
    ASSERT_EQ(c.size(), 4u * 119);
    Record_View v(reinterpret_cast<const unsigned char*>(c.data()), c.size());
    EXPECT_EQ(v.i32(), Clb_Code);
    // 19 header words, 16 for the channels and 14 flags make 49 words, so the gains, first of the
    // four arrays, start at byte 196.
    const std::size_t gainAt = 4 * 49;
    Record_View g(reinterpret_cast<const unsigned char*>(c.data()) + gainAt, 4 * 14);
    for (int i = 0; i < 14; ++i) EXPECT_FLOAT_EQ(g.f32(), i < 7 ? r1.Gain[i] : r2.Gain[i - 7]) << i;

    ASSERT_TRUE(Truncate_History(path, 2, kContext));
    const History_File cut = List_History(path, true, kContext);
    EXPECT_EQ(cut.Count, 2);
    EXPECT_EQ(cut.Lines.size(), 2u);
    EXPECT_FALSE(plat::fs::FileExists(path + ".NEW"));
    ASSERT_TRUE(Truncate_History(path, 0, kContext));
    // With no entries left the file is just its header, the code and a count of four bytes each.
    EXPECT_EQ(ReadFileBytes(path).size(), 8u);
}

TEST_P(CalibrationHistory, ACombinedEntryFollowsTheLastEntryAndIsListedAfterwards) {
    Calibration_Record r1, r2;
    ASSERT_TRUE(fill_Calibration_Record(path, r1, 1, 1, kContext));
    ASSERT_TRUE(fill_Calibration_Record(path, r2, 2, 2, kContext));
    // A time no built entry has, so the appended entry can be recognised in the list.
    r1.Time = 7777;
    const std::string sound = ReadFileBytes(path);
    std::string uncounted = sound;
    // Byte 4 is the low byte of the count, which follows the four-byte code. The header now says 2
    // while three whole entries lie in the file.
    uncounted[4] = 2;  // a count one short of the entries the window lists
    // Both cases must end at four entries. The torn tail starts with letters that read as a length
    // of over 1.8 billion bytes, so it is no entry; the uncounted third entry is whole and has to
    // be kept and counted.
    const std::string cases[] = {sound + "torn entry..", uncounted};
    for (const std::string& before : cases) {
        SCOPED_TRACE(before.size());
        // The torn case leaves a copy behind, which would make the second case, where none is
        // expected, fail.
        plat::fs::DeleteFile(path + ".BAD");
        WriteFileBytes(path, before);
        ASSERT_TRUE(Append_Combined_Entry(path, r1, r2, kContext));
        // Both walks, to the end and over the count, end with the new entry.
        for (bool toTheEnd : {true, false}) {
            const History_File f = List_History(path, toTheEnd, kContext);
            EXPECT_EQ(f.Count, 4);
            ASSERT_EQ(f.Lines.size(), 4u);
            EXPECT_FALSE(f.Damaged);
            EXPECT_EQ(f.Lines[3].Time[0], 7777);
        }
        // Bytes that were no entry are kept in a copy of the file as it was.
        const bool torn = before.size() > sound.size();
        // The whole but uncounted entry loses no bytes, so no copy is made for it.
        EXPECT_EQ(plat::fs::FileExists(path + ".BAD"), torn);
        if (torn) {
            EXPECT_EQ(ReadFileBytes(path + ".BAD"), before);
        }
    }
}

TEST_P(CalibrationHistory, AFailedWriteIsReportedAndTheHistoryKept) {
    const std::string before = ReadFileBytes(path);
    Calibration_Record r1, r2;
    ASSERT_TRUE(fill_Calibration_Record(path, r1, 1, 1, kContext));
    ASSERT_TRUE(fill_Calibration_Record(path, r2, 1, 2, kContext));
    // Set after both records are read, so that just the three writing calls meet the full disk.
    plat::fault::Refuse(ProgramDir(), plat::fault::Refusal::DiskFull);
    EXPECT_FALSE(Append_Combined_Entry(path, r1, r2, kContext));
    EXPECT_FALSE(Write_Absolute_Calibration(clb, GetParam(), r1, r2, kContext));
    EXPECT_FALSE(Truncate_History(path, 1, kContext));
    plat::fault::Allow(ProgramDir());
    EXPECT_EQ(ReadFileBytes(path), before);
    // A calibration file that could not be completed must not remain as a partial one.
    EXPECT_FALSE(plat::fs::FileExists(clb));
}

TEST_P(CalibrationHistory, UndefinedValuesAndCoincidingFrequenciesWriteNoUndefinedValue) {
    Calibration_Record r1, r2;
    ASSERT_TRUE(fill_Calibration_Record(path, r1, 1, 1, kContext));
    ASSERT_TRUE(fill_Calibration_Record(path, r2, 2, 2, kContext));
    r1.Frequencies[1] = r1.Frequencies[0];  // no span to interpolate over
    r1.Gain[1] = NAN;
    r2.Tsys[0] = INFINITY;
    r1.EnvTemp = -INFINITY;
    r2.Alpha[3] = NAN;
    const std::string old = ReadFileBytes(path);
    ASSERT_TRUE(Append_Combined_Entry(path, r1, r2, kContext));
    ASSERT_TRUE(Write_Absolute_Calibration(clb, GetParam(), r1, r2, kContext));
    // The calibration file is checked whole, the history just from its old end onwards, which is
    // the appended entry.
    for (const std::string& bytes : {ReadFileBytes(clb), ReadFileBytes(path).substr(old.size())}) {
        Record_View v(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        // Integer words are read as floats here as well. Small non-negative ones pass, since a
        // float is undefined or infinite only when all its exponent bits are set; an integer of -1
        // would fail.
        for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) EXPECT_TRUE(std::isfinite(v.f32())) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, CalibrationHistory, ::testing::Values(History_Code_Old, History_Code));

TEST(CalibrationHistoryFiles, ACutOrLyingEntryEndsTheWalk) {
    const std::string path = ProgramDir() + "CUT.HIS";
    std::string bytes = History(History_Code, 3);
    // Ten bytes short, the third entry no longer fits its stated length, while the two before it
    // stay readable.
    WriteFileBytes(path, bytes.substr(0, bytes.size() - 10));
    History_File f = List_History(path, true, kContext);
    EXPECT_EQ(f.Lines.size(), 2u);
    EXPECT_TRUE(f.Damaged);
    Calibration_Record r;
    EXPECT_FALSE(fill_Calibration_Record(path, r, 3, 1, kContext));
    // An entry whose length does not agree with its channel counts.
    bytes[8] = static_cast<char>(bytes[8] + 4);
    // Byte 8 is the low byte of the first entry's length, so 416 has become 420. The walk stops at
    // that entry, and the two sound ones behind it are not listed.
    WriteFileBytes(path, bytes);
    f = List_History(path, true, kContext);
    EXPECT_TRUE(f.Lines.empty());
    EXPECT_TRUE(f.Damaged);
    // A standard channel without a match gets 0, never what lies beyond the records.
    Calibration_Record a, b;
    a.Channels = 7;
    b.Channels = 6;  // no 58.0 GHz
    for (int c = 0; c < 7; ++c) {
        a.Frequencies[static_cast<std::size_t>(c)] = kStandard[c];
        b.Frequencies[static_cast<std::size_t>(c)] = kStandard[7 + c];
        a.Gain[static_cast<std::size_t>(c)] = b.Gain[static_cast<std::size_t>(c)] = 1.0f;
    }
    // Lies just past b's six channels, beside the 58.0 that the loop stored there. A search that
    // ignored Channels would match it and write 99 instead of 0.
    b.Gain[6] = 99.0f;
    const std::string clb = ProgramDir() + "CUT.CLB";
    ASSERT_TRUE(Write_Absolute_Calibration(clb, History_Code, a, b, kContext));
    const std::string c = ReadFileBytes(clb);
    // Slot 13 of the gains, the last standard channel, 58.0.
    Record_View g(reinterpret_cast<const unsigned char*>(c.data()) + 4 * (49 + 13), 4);
    EXPECT_EQ(g.f32(), 0.0f);
    plat::fs::DeleteFile(path);
    plat::fs::DeleteFile(clb);
}

}  // namespace

// ---- The window

namespace {

TEST(CalibrationHistoryWindow, OnlyDeleteLastEntriesTruncatesTheHistory) {
    // The window has no time-series display: no button under the list but "&Delete Last
    // Entries" leads to the truncation. "Show Current Calibration" follows it directly, where a
    // "Parameter Time Series" button bound to the truncation used to be.
    testsupport::EnsureProgramWindows();
    const std::string path = ProgramDir() + "BUTTONS.HIS";
    WriteFileBytes(path, History(History_Code, 3));
    TAbsCalHis& w = *AbsCalHis;
    w.Show();
    // Sets the dialog's reply in advance; it has to come before the click that opens the dialog.
    w.OpenDialog1.Answer(path);
    w.Button1Click();
    ASSERT_EQ(w.CalibListLB.ItemCount(), 3);
    const std::vector<plat::Button*> column = {&w.Button1, &w.DeleteEntry, &w.ShowCurrCalBut};
    for (std::size_t i = 1; i < column.size(); ++i)
        EXPECT_EQ(column[i]->Top(), column[i - 1]->Top() + column[i - 1]->Height() + 4)
            << column[i]->Caption();
    EXPECT_LE(w.ShowCurrCalBut.Top() + w.ShowCurrCalBut.Height(), w.GroupBox1.Top() + w.GroupBox1.Height());
    // With an entry selected, a click that did reach the truncation would show in the entry count
    // below.
    w.CalibListLB.SetItemIndex(0);
    w.ShowCurrCalBut.Click();  // not connected: says so
    EXPECT_EQ(List_History(path, false, kContext).Lines.size(), 3u);
    if (OKMess) OKMess->Close();
    w.Close();
    plat::fs::DeleteFile(path);
}

TEST(CalibrationHistoryWindow, ListsShowsAnEntryAndGeneratesFromTwo) {
    testsupport::EnsureProgramWindows();
    const std::string path = ProgramDir() + "WINDOW.HIS";
    WriteFileBytes(path, History(History_Code, 3));
    TAbsCalHis& w = *AbsCalHis;
    w.Show();
    w.OpenDialog1.Answer(path);
    w.Button1Click();
    ASSERT_EQ(w.CalibListLB.ItemCount(), 3);
    EXPECT_EQ(w.CalibListLB.Item(0).substr(0, 23), "#1: Absolut / Sky-Tip, ");
    EXPECT_EQ(w.Rec1EntryNo, 3);
    // Zero, negative and non-numeric input all become entry 1; a number past the end, such as 99
    // below, becomes the last entry, 3.
    for (const char* typed : {"0", "-4", "abc"}) {
        w.Rec1No.SetText(typed);
        w.Take_Entry_Number(1);
        EXPECT_EQ(w.Rec1EntryNo, 1) << typed;
    }
    w.Rec2No.SetText("99");
    w.Take_Entry_Number(2);
    EXPECT_EQ(w.Rec2EntryNo, 3);

    // Details of entry 2 in the results window, one group only.
    w.CalibListLB.SetItemIndex(1);
    w.CalibListLBDblClick();
    ASSERT_TRUE(CalRes->Visible());
    EXPECT_FALSE(CalRes->NewCal.Visible());
    EXPECT_EQ(CalRes->Rec1CalType.Caption(), "ABSOLUTE");
    // Entry 2 raises receiver 2's 301 and 78 by 2.
    EXPECT_EQ(CalRes->Rec2HCTemp.Caption(), "303.0 K /  80.0 K");
    ASSERT_EQ(CalRes->Rec2GainLB.ItemCount(), 7);
    // Receiver 2's first channel has index 7: 0.001 * 2 + 0.0001 * 7 = 0.0027, shown times 1000.
    EXPECT_EQ(CalRes->Rec2GainLB.Item(0), "51.260:  2.700 mV/K");

    w.GenerateButClick();
    EXPECT_EQ(w.CalibListLB.ItemCount(), 4);
    // The selection for receiver 1 moves on to the entry just generated.
    EXPECT_EQ(w.Rec1EntryNo, 4);
    EXPECT_TRUE(plat::fs::FileExists(ProgramDir() + "WINDOW.CLB"));
    // Pictures are written only when the variable names a directory; no expectation depends on
    // them.
    if (const char* dir = std::getenv("ORLENTA_PICTURES"))
        for (auto [form, name] : {std::pair<plat::Form*, const char*>{AbsCalHis, "/history.png"},
                                  {CalRes, "/history-entry.png"}}) {
            plat::Bitmap shot;
            if (plat::GrabToBitmap(*form, shot)) shot.SaveToPNG(std::string(dir) + name);
        }
    CalRes->Close();
    w.Close();
    for (const char* n : {"WINDOW.HIS", "WINDOW.CLB"}) plat::fs::DeleteFile(ProgramDir() + n);
}

}  // namespace
