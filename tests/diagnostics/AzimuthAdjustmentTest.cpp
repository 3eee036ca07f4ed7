// The azimuth adjustment window: its entries brought into range, the location archive file kept
// byte for byte, the scan's step counts and result, and scans across the simulated Sun over the
// serial link (the peak the simulator placed found, no peak, a sweep that stalls, a cancel).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "base/TextFormat.h"
#include "diagnostics/AziAdjustScan.h"
#include "diagnostics/AzimuthScanChart.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "link/LinkTestSupport.h"
#include "platform/Files.h"
#include "shell/MainWindowTestSupport.h"
#include "sim/SimFrame.h"
#include "support/LayoutChecks.h"
#include "tcp/EthernetCom.h"

namespace {

using linktest::PumpUntil;
using linktest::Received;
using mainwindow::Notice_Text;
using mainwindow::When_Modal;

TAzimuthAdjustment& W() {
    return *AzimuthAdjustment;
}

std::string Archive_Path() {
    return testsupport::ProgramDir() + LocationArchiveFile;
}

std::vector<std::uint8_t> Archive_Bytes() {
    const std::string b = testsupport::ReadFileBytes(Archive_Path());
    return std::vector<std::uint8_t>(b.begin(), b.end());
}

std::int32_t I32_At(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::int32_t v = 0;
    if (at + 4 <= b.size()) std::memcpy(&v, b.data() + at, 4);
    return v;
}

float F32_At(const std::vector<std::uint8_t>& b, std::size_t at) {
    float v = 0;
    if (at + 4 <= b.size()) std::memcpy(&v, b.data() + at, 4);
    return v;
}

std::string Name_At(const std::vector<std::uint8_t>& b, std::size_t entry) {
    const std::size_t at = 4 + 58 * entry;
    if (at + 50 > b.size()) return "?";
    return std::string(reinterpret_cast<const char*>(b.data() + at));
}

// ---- Entries, step counts and the result

TEST(AzimuthAdjustmentEntries, FieldsAreClampedRewrittenAndBecomeTheStationPosition) {
    testsupport::EnsureProgramWindows();
    TAzimuthAdjustment& w = W();
    w.Selected_MS = 0;
    // Whole degrees of latitude, whatever minutes an earlier test left in the window.
    w.LatMin.SetText("0");
    w.LatMin.OnExit();
    const struct {
        plat::Edit* edit;
        const char* typed;
        const char* shown;
    } cases[] = {
        {&w.LatDeg, "95", "89\xC2\xB0"}, {&w.LongDeg, "-3", "0\xC2\xB0"}, {&w.LongMin, "75", "59'"},
        {&w.LatSec, "abc", "0\""},       {&w.LongEW, "w", "  W"},         {&w.LatNS, "   x", "  N"},
        {&w.LongEW, "x", "  E"},         {&w.LatNS, "s", "  S"},
    };
    for (const auto& c : cases) {
        c.edit->SetText(c.typed);
        c.edit->OnExit();
        EXPECT_EQ(c.edit->Text(), c.shown) << c.typed;
    }
    // Enter in a field checks it as leaving it does.
    w.LongDeg.SetText("12");
    w.LongMin.SetText("30");
    w.LongSec.SetText("36");
    char enter = 13;
    w.LongDeg.OnKeyPress(enter);
    EXPECT_FLOAT_EQ(RAD.GPS_Longitude[0], 12.51f);
    w.LongEW.SetText("w");
    w.LongEW.OnExit();
    EXPECT_FLOAT_EQ(RAD.GPS_Longitude[0], -12.51f);
    EXPECT_FLOAT_EQ(RAD.GPS_Latitude[0], -89.0f);  // 89° 0' 0" south
    // Shown back from the position, with leading zeros.
    RAD.GPS_Latitude[0] = 47.5f;
    RAD.GPS_Longitude[0] = -8.25f;
    w.Show_Location();
    EXPECT_EQ(w.LatDeg.Text() + w.LatMin.Text() + w.LatSec.Text() + w.LatNS.Text(),
              "47\xC2\xB0"
              "30'00\"  N");
    EXPECT_EQ(w.LongDeg.Text() + w.LongMin.Text() + w.LongSec.Text() + w.LongEW.Text(),
              "08\xC2\xB0"
              "15'00\"  W");
}

TEST(AzimuthAdjustmentEntries, TheFixedStarIsEnteredInDegreesOrInHoursMinutesAndSeconds) {
    testsupport::EnsureProgramWindows();
    TAzimuthAdjustment& w = W();
    w.RAh.SetText("6");
    w.RAm.SetText("40");
    w.RAs.SetText("0");
    w.RAs.OnExit();
    EXPECT_EQ(w.AstroRA.Text(), "100.00\xC2\xB0");
    w.AstroRA.SetText("400");
    w.AstroRA.OnExit();
    EXPECT_EQ(w.AstroRA.Text(), "359.99\xC2\xB0");
    EXPECT_EQ(w.RAh.Text() + w.RAm.Text() + w.RAs.Text(), "23h59'57.6\"");
    w.DECd.SetText("-10");
    w.DECm.SetText("30");
    w.DECm.OnExit();
    EXPECT_EQ(w.AstroDecl.Text(), "-10.50\xC2\xB0");
    w.AstroDecl.SetText("-100");
    w.AstroDecl.OnExit();
    EXPECT_EQ(w.AstroDecl.Text(), "-90.00\xC2\xB0");
    EXPECT_EQ(w.DECd.Text(), "-90\xC2\xB0");
}

TEST(AzimuthAdjustmentScan, EverySpanItemGivesItsStepCount) {
    testsupport::EnsureProgramWindows();
    const struct {
        float span;
        int steps;
    } cases[] = {{4, 41}, {5, 26}, {10, 34}, {15, 31}, {30, 61}, {90, 181}};
    for (const auto& c : cases) EXPECT_EQ(TAzimuthAdjustment::Scan_Step_Count(c.span), c.steps) << c.span;
    TAzimuthAdjustment& w = W();
    ASSERT_EQ(w.AziScanSpan.ItemCount(), 17);
    EXPECT_EQ(w.AziScanSpan.ItemIndex(), 6);
    EXPECT_EQ(std::strtod(w.AziScanSpan.Item(6).c_str(), nullptr), 30.0);
    for (int i = 0; i < w.AziScanSpan.ItemCount(); ++i)
        EXPECT_LE(TAzimuthAdjustment::Scan_Step_Count(std::strtof(w.AziScanSpan.Item(i).c_str(), nullptr)),
                  AziAdjustScan::MaxSteps);
}

TEST(AzimuthAdjustmentScan, TheFirstOfTheLargestSamplesIsThePeakAndNoPositiveSampleIsNoPeak) {
    const float real[3] = {100.0f, 100.2f, 100.4f};
    const float rising[3] = {1, 3, 2};
    // n = 3 over 4 degrees: the positioner at the peak stands at real[0], the misalignment is
    // real[1] - real[0].
    EXPECT_NEAR(*AziAdjustScan::Find_Misalignment(3, rising, real, 4.0f), 0.2f, 1e-5);
    const float equal[3] = {2, 1, 2};  // step 0: positioner at real[0] - 2
    EXPECT_NEAR(*AziAdjustScan::Find_Misalignment(3, equal, real, 4.0f), 2.0f, 1e-5);
    const float none[3] = {0, -1, 0};
    EXPECT_FALSE(AziAdjustScan::Find_Misalignment(3, none, real, 4.0f).has_value());
}

// The window's empty chart waits for its first paint: it is then the chart of the window as made,
// whatever the scan settings became meanwhile, pixel for pixel the one painted at once.
TEST(AzimuthAdjustmentChart, TheEmptyChartPaintedLaterIsTheOneOfTheWindowAsMade) {
    testsupport::EnsureProgramWindows();
    TAzimuthAdjustment at_once;
    at_once.IWVMonPBPaint();
    const plat::Image32 expected = at_once.IWVMonHidden.Image();
    TAzimuthAdjustment later;
    later.Scan_Span = 90.0f;
    later.Scan_Steps = TAzimuthAdjustment::Scan_Step_Count(90.0f);
    later.IWVMonPBPaint();
    const plat::Image32& painted = later.IWVMonHidden.Image();
    ASSERT_EQ(painted.Width(), expected.Width());
    ASSERT_EQ(painted.Height(), expected.Height());
    int differing = 0, axis = 0;
    for (int y = 0; y < painted.Height(); ++y)
        for (int x = 0; x < painted.Width(); ++x) {
            differing += painted.Pixel(x, y) != expected.Pixel(x, y);
            axis += painted.Pixel(x, y) != plat::colors::White;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(axis, 0);  // the frame and the axes were drawn
}

TEST(AzimuthAdjustmentLayout, EveryControlLiesInsideTheWindowApartFromTheOthersWithItsWholeText) {
    testsupport::EnsureProgramWindows();
    TAzimuthAdjustment& w = W();
    layout::Expect_Captioned(w.Rec, {&w.RecLb});
    layout::Expect_Captioned(w.AziScanSpan, {&w.AziScanSpanLb});
    layout::Expect_Captioned(w.MisAlign, {&w.MisAlignLb});
    layout::Expect_Captioned(w.Location, {&w.LocationLb});
    layout::Expect_Captioned(w.LocArchive, {&w.LocArchiveLb});
    layout::Expect_Captioned(w.LongDeg, {&w.LongLb});
    layout::Expect_Captioned(w.LatDeg, {&w.LatLb});
    const std::vector<const plat::Control*> top = {
        &w.ElevLb,        &w.Elev,        &w.AziLb,       &w.Azi,        &w.RecLb,    &w.Rec,
        &w.GroupBox1,     &w.DateLb,      &w.Date,        &w.TimeLb,     &w.Time,     &w.GroupBox24,
        &w.AziScanSpanLb, &w.AziScanSpan, &w.FullRangeLb, &w.MisAlignLb, &w.MisAlign, &w.MisAlignNoteLb,
        &w.IWVMonPB,      &w.StartScan,   &w.MSBut,       &w.BitBtn7,    &w.CloseBut, &w.CancelLb};
    for (const plat::Control* c : top) layout::Expect_Within(*c, w.ClientWidth(), w.ClientHeight());
    layout::Expect_Apart(top);
    const std::vector<const plat::Control*> location = {
        &w.LongLb,           &w.LongDeg,    &w.LongMin,         &w.LongSec,
        &w.LongEW,           &w.LatLb,      &w.LatDeg,          &w.LatMin,
        &w.LatSec,           &w.LatNS,      &w.LocationLb,      &w.Location,
        &w.LocArchiveLb,     &w.LocArchive, &w.AddToArchiveBut, &w.OverwriteEntryBut,
        &w.DelFromArchiveBut};
    for (const plat::Control* c : location)
        layout::Expect_Within(*c, w.GroupBox24.Width(), w.GroupBox24.Height());
    layout::Expect_Apart(location);
    const std::vector<const plat::Control*> objects = {
        &w.FixedStarPos, &w.RALb, &w.AstroRA, &w.RAh,  &w.RAm,    &w.RAs,    &w.DeclLb,
        &w.AstroDecl,    &w.DECd, &w.DECm,    &w.DECs, &w.CCWLb1, &w.CCWLb2, &w.CCWLb3};
    for (const plat::Control* c : objects)
        layout::Expect_Within(*c, w.GroupBox1.Width(), w.GroupBox1.Height());
    layout::Expect_Apart(objects);
    for (const plat::Label* l : {&w.CCWLb2, &w.CCWLb3, &w.MisAlignNoteLb, &w.CancelLb, &w.FullRangeLb,
                                 &w.LocArchiveLb, &w.AziScanSpanLb})
        layout::Expect_Whole_Text(*l);
}

// ---- The location archive

class LocationArchive : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Remove_Files();
        W().Selected_MS = 0;
        W().LoadLocationArchive();
        OKMess->Close();
    }
    void TearDown() override { Remove_Files(); }
    // The archive, its kept copy and the file log.
    static void Remove_Files() {
        for (const std::string& p :
             {Archive_Path(), Archive_Path() + ".BAD", testsupport::ProgramDir() + "FileAccessErrors.LOG"})
            plat::fs::DeleteFile(p);
    }
    void Add(const char* name, float lat, float lon) {
        RAD.GPS_Latitude[0] = lat;
        RAD.GPS_Longitude[0] = lon;
        W().Show_Location();
        W().Location.SetText(name);
        W().AddToArchiveBut.Click();
    }
    // Clicks the button with the question answered.
    void Answered(plat::Button& button, bool yes) {
        const auto answer =
            When_Modal(*YesNoDialog, [yes] { (yes ? YesNoDialog->Yes : YesNoDialog->No).Click(); });
        button.Click();
    }
};

TEST_F(LocationArchive, EntriesAreAddedChosenOverwrittenAndDeletedInTheFile) {
    TAzimuthAdjustment& w = W();
    Add("Hilltop", 47.5f, -8.25f);
    std::vector<std::uint8_t> b = Archive_Bytes();
    ASSERT_EQ(b.size(), 62u);
    EXPECT_EQ(I32_At(b, 0), 1);
    EXPECT_EQ(Name_At(b, 0), "Hilltop");
    EXPECT_FLOAT_EQ(F32_At(b, 54), 47.5f);
    EXPECT_FLOAT_EQ(F32_At(b, 58), -8.25f);
    EXPECT_EQ(Notice_Text(), "New location entry added to archive.| |Location Archive");
    Add("Coast", 10.0f, 20.0f);
    Add("Valley", -30.5f, 150.0f);
    b = Archive_Bytes();
    ASSERT_EQ(b.size(), 4u + 3 * 58);
    EXPECT_EQ(I32_At(b, 0), 3);
    ASSERT_EQ(w.LocArchive.ItemCount(), 3);

    // Choosing an entry makes it the station position; without a link nothing is sent.
    w.LocArchive.SetItemIndex(2);
    w.LocArchive.OnChange();
    EXPECT_EQ(RAD.Location_Name, "Valley");
    EXPECT_FLOAT_EQ(RAD.GPS_Latitude[0], -30.5f);
    EXPECT_FLOAT_EQ(RAD.GPS_Longitude[0], 150.0f);
    EXPECT_EQ(w.LatDeg.Text() + w.LatMin.Text() + w.LatNS.Text(),
              "30\xC2\xB0"
              "30'  S");
    EXPECT_EQ(Form1->GPSPos_M.Caption(), Form1->GPSPos_S.Caption());

    // Overwrite stores what RAD holds for the radiometer, not a re-read of the edits.
    w.LocArchive.SetItemIndex(1);
    RAD.Location_Name = "Harbour";
    RAD.GPS_Latitude[0] = 11.0f;
    RAD.GPS_Longitude[0] = 21.0f;
    w.LatDeg.SetText("60");
    Answered(w.OverwriteEntryBut, false);
    EXPECT_EQ(Name_At(Archive_Bytes(), 1), "Coast");
    Answered(w.OverwriteEntryBut, true);
    b = Archive_Bytes();
    EXPECT_EQ(Name_At(b, 1), "Harbour");
    EXPECT_FLOAT_EQ(F32_At(b, 4 + 58 + 50), 11.0f);
    EXPECT_EQ(I32_At(b, 0), 3);

    // Deleting entry 1 of 3 keeps 0 and 2 in their order.
    w.LocArchive.SetItemIndex(1);
    Answered(w.DelFromArchiveBut, true);
    b = Archive_Bytes();
    ASSERT_EQ(b.size(), 4u + 2 * 58);
    EXPECT_EQ(I32_At(b, 0), 2);
    EXPECT_EQ(Name_At(b, 0), "Hilltop");
    EXPECT_EQ(Name_At(b, 1), "Valley");
    EXPECT_FALSE(plat::fs::FileExists(testsupport::ProgramDir() + "TEMP.ARC"));
    ASSERT_EQ(w.LocArchive.ItemCount(), 2);
    Answered(w.DelFromArchiveBut, true);
    ASSERT_EQ(w.LocArchive.ItemCount(), 1);
    // The only entry deleted removes the file.
    Answered(w.DelFromArchiveBut, true);
    EXPECT_FALSE(plat::fs::FileExists(Archive_Path()));
    EXPECT_EQ(w.LocArchive.ItemCount(), 0);
}

TEST_F(LocationArchive, ALongNameIsRefusedAndAShortFileListsOnlyWhatItHolds) {
    TAzimuthAdjustment& w = W();
    Add(std::string(49, 'a').c_str(), 1.0f, 2.0f);
    EXPECT_EQ(Name_At(Archive_Bytes(), 0), std::string(49, 'a'));
    // The edit takes no more than the field holds; a longer name reaching the archive otherwise
    // is refused, never cut into the coordinates.
    RAD.Location_Name = std::string(60, 'b');
    w.LocArchive.SetItemIndex(0);
    Answered(w.OverwriteEntryBut, true);
    EXPECT_EQ(Name_At(Archive_Bytes(), 0), std::string(49, 'a'));
    EXPECT_NE(Notice_Text().find("longer than 49"), std::string::npos);

    // A count that promises more entries than the file holds.
    std::vector<std::uint8_t> b = Archive_Bytes();
    b[0] = 5;
    testsupport::WriteFileBytes(Archive_Path(), std::string(b.begin(), b.end()));
    w.LoadLocationArchive();
    EXPECT_EQ(w.LocArchive.ItemCount(), 1);
}

// An archive of three counted entries ("Station A", "Hilltop", "Coast \xe4" at 0, 0) and what
// follows them: F10 ends with 20 bytes of an add cut short, F10b with a whole entry
// ("Forgotten" at 1, 2) whose count was never raised.
std::string Archive_With_Stray_Bytes(bool wholeEntry) {
    std::string b(4 + 3 * 58, '\0');
    b[0] = 3;
    const char* names[] = {"Station A", "Hilltop", "Coast \xe4"};
    for (std::size_t i = 0; i < 3; ++i) std::memcpy(&b[4 + 58 * i], names[i], std::strlen(names[i]));
    if (!wholeEntry) return b + "Half written entry..";
    std::string forgotten(58, '\0');
    std::memcpy(forgotten.data(), "Forgotten", 9);
    const float lat = 1.0f, lon = 2.0f;
    std::memcpy(&forgotten[50], &lat, 4);
    std::memcpy(&forgotten[54], &lon, 4);
    return b + forgotten;
}

TEST_F(LocationArchive, ANewEntryGoesWhereTheCountedEntriesEndAndIsListedLast) {
    TAzimuthAdjustment& w = W();
    struct Case {
        const char* what;
        std::string before;
        std::size_t counted;
    };
    std::string promised = Archive_With_Stray_Bytes(false).substr(0, 4 + 58);
    promised[0] = 5;  // a count of 5 before one entry
    const Case cases[] = {
        {"F10", Archive_With_Stray_Bytes(false), 3},
        {"F10b", Archive_With_Stray_Bytes(true), 3},
        {"a count past the entries", promised, 1},
    };
    ASSERT_EQ(cases[0].before.size(), 198u);
    ASSERT_EQ(cases[1].before.size(), 236u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Remove_Files();
        testsupport::WriteFileBytes(Archive_Path(), c.before);
        w.LoadLocationArchive();
        ASSERT_EQ(w.LocArchive.ItemCount(), static_cast<int>(c.counted));
        Add("Valley", -30.5f, 150.0f);
        EXPECT_EQ(Notice_Text(), "New location entry added to archive.| |Location Archive");
        const std::vector<std::uint8_t> b = Archive_Bytes();
        ASSERT_EQ(b.size(), 4 + 58 * (c.counted + 1));
        EXPECT_EQ(I32_At(b, 0), static_cast<std::int32_t>(c.counted + 1));
        EXPECT_EQ(Name_At(b, 0), "Station A");
        EXPECT_EQ(Name_At(b, c.counted), "Valley");
        EXPECT_FLOAT_EQ(F32_At(b, 4 + 58 * c.counted + 50), -30.5f);
        EXPECT_FLOAT_EQ(F32_At(b, 4 + 58 * c.counted + 54), 150.0f);
        w.LoadLocationArchive();
        ASSERT_EQ(w.LocArchive.ItemCount(), static_cast<int>(c.counted + 1));
        EXPECT_EQ(w.LocArchive.Item(static_cast<int>(c.counted)), "Valley");
        if (c.counted == 3) {
            EXPECT_EQ(w.LocArchive.Item(2), "Coast \xC3\xA4");
        }
        // The archive as it was is kept beside it when bytes were cut off, and the file log
        // says so.
        const bool cut = c.before.size() > 4 + 58 * c.counted;
        EXPECT_EQ(plat::fs::FileExists(Archive_Path() + ".BAD"), cut);
        if (!cut) continue;
        EXPECT_EQ(testsupport::ReadFileBytes(Archive_Path() + ".BAD"), c.before);
        EXPECT_NE(testsupport::ReadFileBytes(testsupport::ProgramDir() + "FileAccessErrors.LOG")
                      .find(std::to_string(c.before.size() - 4 - 58 * c.counted) +
                            " bytes after its 3 counted entries belong to no entry"),
                  std::string::npos);
    }
}

// ---- Scans across the simulated Sun

class SunScan : public linktest::OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire, 3);
        RAD.Azimuth_Positioner_Type = {1, 1};
        ASSERT_GT(RAD.Rec1_Channels[0], 2);
        TAzimuthAdjustment& w = W();
        w.Selected_MS = 0;
        w.Rec.ClearItems();
        for (int i = 0; i < RAD.Rec1_Channels[0]; ++i)
            w.Rec.AddItem(Sprintf("%-.2f GHz", static_cast<double>(RAD.Rec1_Frequencies[0][i])));
        w.Rec.SetItemIndex(2);
        w.AziScanSpan.SetItemIndex(6);  // 30 degrees: 61 steps of 0.5
        w.Sun_Elevation = 30.0f;
        w.MisAlign.SetCaption("");
        Scene().PollsPerStep = 1;
        OKMess->Close();
    }
    void TearDown() override {
        RAD.Azimuth_Positioner_Type = {2, 2};
        OpenLink::TearDown();
    }
    sim::SunScanState& Scene() { return sim->Inst().SunScan; }
    // Starts a scan and waits until it has ended.
    void Scan() {
        W().StartScan.Click();
        ASSERT_FALSE(W().StartScan.Enabled());
        ASSERT_TRUE(PumpUntil([] { return W().StartScan.Enabled(); }));
    }
};

// The chart after a scan: the curve's highest point stands over the peak's step, the axes
// carry their ticks and labels in the axis colour. ORLENTA_GRAB_DIR gets its picture.
void Expect_Chart_Peak_At(int peak) {
    plat::Bitmap& chart = W().IWVMonHidden;
    if (const char* dir = std::getenv("ORLENTA_GRAB_DIR"))
        chart.SaveToPNG(std::string(dir) + "/scan-chart.png");
    const plat::Canvas& c = chart.Canvas();
    scan_chart::View v;
    v.Width = chart.Width();
    v.Height = chart.Height();
    v.Steps = W().Scan_Steps;
    v.Span = W().Scan_Span;
    const int ph = scan_chart::Plot_Height(v);
    int topX = -1, topY = ph;
    for (int y = 1; y < ph - 1 && topX < 0; ++y)
        for (int x = scan_chart::Axis_Width + 1; x < chart.Width() - 1; ++x)
            if (c.Pixel(x, y) == plat::colors::Blue) {
                topX = x, topY = y;
                break;
            }
    ASSERT_GE(topX, 0) << "no curve drawn";
    EXPECT_LT(topY, ph / 4);
    const int stepWidth = scan_chart::Step_X(v, 1) - scan_chart::Step_X(v, 0);
    EXPECT_NEAR(topX, scan_chart::Step_X(v, peak), stepWidth);
    // Both axis strips, with black ticks and labels on them.
    auto black_in = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += c.Pixel(x, y) == plat::colors::Black;
        return n;
    };
    EXPECT_EQ(c.Pixel(2, ph / 2), plat::colors::Aqua);
    EXPECT_EQ(c.Pixel(chart.Width() / 3, chart.Height() - 3), plat::colors::Aqua);
    EXPECT_GT(black_in(44, 1, 49, ph - 1), 2);   // value ticks
    EXPECT_GT(black_in(10, 1, 43, ph - 1), 20);  // their labels
    const int centre = scan_chart::Step_X(v, (W().Scan_Steps - 1) / 2);
    EXPECT_EQ(c.Pixel(centre, ph + 2), plat::colors::Black);  // the tick of the Sun's azimuth
    EXPECT_GT(black_in(centre - 8, ph + 6, centre + 8, chart.Height() - 1), 5);  // "0°"
}

TEST_F(SunScan, TheScanFindsThePeakTheSimulatorPlacedAndShowsTheMisalignment) {
    const struct {
        float misalignment, drift;
        const char* shown;
    } cases[] = {
        {3.0f, 0.0f, "   3.0\xC2\xB0 (turn CW)"},
        {-2.5f, 0.0f, "  -2.5\xC2\xB0 (turn CCW)"},
        // The Sun moves on during the sweep: the beam meets it at step 30, where the Sun stands
        // at 201.2 degrees and the positioner at 200, within a step of the true 1 degree.
        {1.0f, 0.04f, "   1.2\xC2\xB0 (turn CW)"},
    };
    for (const auto& c : cases) {
        {
            std::lock_guard<std::recursive_mutex> lock(sim->Inst().Mutex);
            Scene().Misalignment = c.misalignment;
            Scene().SunDrift = c.drift;
        }
        Scan();
        EXPECT_EQ(W().MisAlign.Caption(), c.shown);
        // The instrument was told the span and the steps: "O2", float32 30, int32 61.
        const std::vector<sim::Bytes> start = Received(*sim, "O2");
        ASSERT_FALSE(start.empty());
        EXPECT_EQ(sim::Hex(start.back()), "4F 32 00 00 F0 41 3D 00 00 00");
        EXPECT_FALSE(W().CANCEL.Enabled());
    }
    EXPECT_EQ(Received(*sim, "O4").size(), 3u);
    EXPECT_TRUE(Received(*sim, "O6").empty());
    EXPECT_FALSE(OKMess->Visible());
    // The chart shows the sweep: the peak stands above the background near the top.
    EXPECT_GT(W().Chart_Range, 1.0f);
    Expect_Chart_Peak_At(30);
}

TEST_F(SunScan, AScanWithoutSignalSaysSoAndAStalledSweepEndsAfterItsTimeOut) {
    {
        std::lock_guard<std::recursive_mutex> lock(sim->Inst().Mutex);
        Scene().Dark = true;
    }
    Scan();
    EXPECT_EQ(W().MisAlign.Caption(), "");
    EXPECT_EQ(Notice_Text(), "No signal peak found in the scan.|No misalignment determined...|No Peak");
    OKMess->Close();
    {
        std::lock_guard<std::recursive_mutex> lock(sim->Inst().Mutex);
        Scene().Dark = false;
        Scene().Stalled = true;
    }
    Scan();
    EXPECT_EQ(W().MisAlign.Caption(), "");
    EXPECT_NE(Notice_Text().find("Scan Time-out"), std::string::npos);
    EXPECT_EQ(Received(*sim, "O6").size(), 1u);  // the instrument leaves its scan loop
    EXPECT_EQ(Received(*sim, "O4").size(), 1u);  // only the dark scan asked for the azimuths
}

TEST_F(SunScan, ACancelledScanLeavesTheInstrumentsLoopWithoutAResult) {
    {
        std::lock_guard<std::recursive_mutex> lock(sim->Inst().Mutex);
        Scene().Stalled = true;
    }
    W().StartScan.Click();
    W().Cancel_Requested = true;  // Ctrl+C before the first sample
    ASSERT_TRUE(PumpUntil([] { return W().StartScan.Enabled(); }));
    EXPECT_EQ(Notice_Text(), "Scan terminated by user!| |Abnormal Exit");
    EXPECT_FALSE(W().Cancel_Requested);
    EXPECT_EQ(Received(*sim, "O6").size(), 1u);
    EXPECT_TRUE(Received(*sim, "O4").empty());
}

TEST_F(SunScan, TheStartChecksRefuseWithTheirMessagesAndSendNothing) {
    TAzimuthAdjustment& w = W();
    w.Sun_Elevation = 5.0f;
    w.StartScan.Click();
    EXPECT_EQ(Notice_Text(),
              "The sun's elevation angle is too low|for scanning. Operation aborted...|Sun out of Range");
    w.Sun_Elevation = 30.0f;
    RAD.Azimuth_Positioner_Type = {0, 0};
    RAD.AzimuthPortNumber = -1;
    w.StartScan.Click();
    EXPECT_EQ(Notice_Text(),
              "No azimuth positioner installed on this system.|Operation aborted...|No Positioner");
    RAD.Azimuth_Positioner_Type = {1, 1};
    RAD.Connected = 0;
    w.StartScan.Click();
    EXPECT_EQ(Notice_Text(), "Radiometer is not connected to host.|Operation aborted...|No Connection");
    RAD.Connected = 1;
    // The sweep over TCP/IP follows the Sun by the radiometer's GPS clock.
    ETHCOM.Use_TCP[0] = 1;
    const std::int32_t gps = RAD.GPS_Status[0];
    RAD.GPS_Status[0] = 0;
    w.StartScan.Click();
    EXPECT_EQ(Notice_Text(),
              "The GPS clock on the radiometer is not installed|or not working. Operation aborted...|No GPS");
    ETHCOM.Use_TCP[0] = 0;
    RAD.GPS_Status[0] = gps;
    EXPECT_TRUE(w.StartScan.Enabled());
    EXPECT_TRUE(Received(*sim, "O2").empty());
}

}  // namespace
