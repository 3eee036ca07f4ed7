// The configuration file "VT9K.CFG": every setting survives a save and a restart; the file has
// the fixed layout other installations read; a missing, foreign, short or damaged file leaves
// the defaults for everything it cannot supply; and a save that fails leaves the last good file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "base/TextFormat.h"
#include "calibration/TAbsCal.h"
#include "diagnostics/TDiag.h"
#include "filemgmt/archive/TQLDiagramList.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "filemgmt/radiosonde/TRS.h"
#include "filemgmt/replay/TAutoViewer.h"
#include "files/Configuration.h"
#include "files/ConfigurationSpans.h"
#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "live/products/IWVChart.h"
#include "live/profiles/TPBMonitor.h"
#include "live/profiles/TPCMonitor.h"
#include "live/radiometric/BRTChart.h"
#include "measdef/TMeasDef.h"
#include "measdef/TSendMDB.h"
#include "platform/Files.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "shell/ProgramEntry.h"
#include "shell/TForm1.h"
#include "shell/TOKMess2.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "tcp/EthernetCom.h"
#include "viewers/charts/TSkewT.h"
#include "viewers/hovmoeller/TDispHovIRT.h"
#include "viewers/hovmoeller/TDispHovIWV.h"
#include "viewers/hovmoeller/TDispHovLWP.h"
#include "viewers/maps2d/Map2D.h"
#include "viewers/products/TBTDisp.h"
#include "viewers/products/TDLYDisp.h"
#include "viewers/profiles/THPCDisp.h"
#include "viewers/profiles/TLWProf.h"
#include "viewers/profiles/TTempProf.h"
#include "viewers/profiles/TTempProfB.h"
#include "viewers/sensors/THKDetails.h"
#include "viewers/skymaps/TIWV3D.h"
#include "viewers/skymaps/TLWP3D.h"
#include "viewers/spectral/TBRTDisp.h"
#include "viewers/spectral/TO2LDisp.h"
#include "viewers/spectral/TWVLDisp.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
using K = Config_Kind;

// The name is appended with no separator, so ProgramDir() has to end in one. Each path helper asks
// for the directory anew at every call and keeps no state.
std::string CfgPath() {
    return testsupport::ProgramDir() + "VT9K.CFG";
}
// The side file that an interrupted save leaves behind. A load looks for it before it settles on
// the main file, so a test that leaves one here changes what the next load reads.
std::string NewPath() {
    return testsupport::ProgramDir() + "VT9K.CFG.NEW";
}
// Where a load keeps the bytes of a file it found cut short, damaged or carrying a wrong file
// code. Later saves must not touch it, which two tests check.
std::string BadPath() {
    return testsupport::ProgramDir() + "VT9K.CFG.BAD";
}
std::string LogPath() {
    return testsupport::ProgramDir() + "FileAccessErrors.LOG";
}

// The four bytes in the machine's own order, which equals the file's order on a little-endian
// machine: 830 is 0x33E and gives 3E 03 00 00. The result holds zero bytes, so it has to stay a
// std::string; going through a C string would cut it at the first zero.
std::string I32(std::int32_t v) {
    std::string b(4, '\0');
    std::memcpy(b.data(), &v, 4);
    return b;
}
// Copies the float's bit pattern without rounding or text conversion, so expected bytes compare
// exactly: 2.5f gives 00 00 20 40 on a little-endian machine.
std::string F32(float v) {
    std::string b(4, '\0');
    std::memcpy(b.data(), &v, 4);
    return b;
}
// Makes binary content comparable and readable in a failure message, zeros included. The loop
// variable is unsigned on purpose: as a signed char, the byte B0 would be widened to a negative
// int and printed as FFFFFFB0.
std::string Hex(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) out += Sprintf("%02X ", c);
    return out;
}

// The field's storage as a person reaches it: a viewer not made yet is made.
void* TargetOf(const Config_Field& f) {
    // This lookup has a side effect: it makes the window that owns the field. Tests that check
    // that a viewer has not been made must use Configuration_Storage or Created() instead, as
    // Fields_Of_Windows_Not_Made does.
    return Configuration_Storage_Making(f, FileStore);
}

// A field's value as text, whatever its kind, to compare states field by field.
std::string Snapshot(const Config_Field& f) {
    void* t = TargetOf(f);
    // A field without storage yields a fixed marker instead of a crash, so a whole state can still
    // be compared. Perturb treats the same case as a failure.
    if (!t) return "<no owner>";
    std::ostringstream o;
    // Nine significant digits are enough to tell any two floats apart. With the stream's default
    // of six, 1000.25 and 1000.253 would give the same text and a wrong value could pass.
    o.precision(9);
    for (int i = 0; i < f.Count; ++i) {
        switch (f.Kind) {
            // These two kinds carry no setting, so they add nothing to the text and cannot make
            // two states differ.
            case K::FileCode:
            case K::Reserved:
                break;
            case K::Int32:
                o << static_cast<std::int32_t*>(t)[i] << ',';
                break;
            case K::Float32:
                o << static_cast<float*>(t)[i] << ',';
                break;
            case K::Bytes:
            case K::ByteFlag:
            // A flag word takes four bytes in the file but one byte in memory, so it is read here
            // like the other byte kinds. The conversion to int makes the stream print a number and
            // not a character.
            case K::FlagWord:
                o << int{static_cast<std::uint8_t*>(t)[i]} << ',';
                break;
            case K::Int16:
                o << static_cast<std::int16_t*>(t)[i] << ',';
                break;
            case K::Text:
                o << '[' << static_cast<std::string*>(t)[i] << ']';
                break;
            case K::EditInteger:
                // This is the raw text of the edit, not the integer a save would take from it. An
                // edit holding "  -12 deg" therefore differs from its reloaded "-12", and tests
                // that compare snapshots must start from plain decimal text.
                o << static_cast<plat::Edit*>(t)->Text();
                break;
            case K::FloatList:
                for (const std::string& item : static_cast<plat::ComboBox*>(t)->Items())
                    o << '[' << item << ']';
                break;
            case K::CheckNonZero:
            case K::CheckOne:
                o << static_cast<plat::CheckBox*>(t)->Checked();
                break;
            case K::Filter: {
                const auto& s = *static_cast<Filter_Settings*>(t);
                o << s.Enabled << ',' << s.InterpolateRain << ',' << s.Averaging << ',' << s.SpikeClipping
                  << ',' << s.IntegrationSamples << ',' << s.MaxSpikeLength << ',' << s.ClipThreshold;
                break;
            }
        }
    }
    return o.str();
}

// Entry k belongs to entry k of Configuration_Fields(), which lets tests compare two states by
// index. Taking the snapshot goes through TargetOf and so makes every viewer that has storage for
// a field.
std::vector<std::string> SnapshotAll() {
    std::vector<std::string> all;
    for (const Config_Field& f : Configuration_Fields()) all.push_back(Snapshot(f));
    return all;
}

// Gives field k a value of its kind that no other field and no default has; seed tells two
// such states apart.
void Perturb(const Config_Field& f, int k, int seed) {
    if (f.Kind == K::FileCode || f.Kind == K::Reserved) return;
    void* t = TargetOf(f);
    // A fatal assertion leaves just this call. PerturbAll still goes on to the remaining fields,
    // so one missing owner does not hide others.
    ASSERT_NE(t, nullptr) << f.Name;
    for (int i = 0; i < f.Count; ++i) {
        switch (f.Kind) {
            case K::FileCode:
            case K::Reserved:
                break;
            case K::Int32:
                // Field 5, element 2, seed 1 gives 105003. The same element moves by 100000 from
                // one seed to the next, and the final 1 keeps the very first value of seed 0 from
                // being zero.
                static_cast<std::int32_t*>(t)[i] = 100000 * seed + 1000 * k + i + 1;
                break;
            case K::Float32:
                // Halves and quarters of this size are exact in a float, so the value survives the
                // trip without rounding: field 7, element 2, seed 1 gives 1008.0.
                static_cast<float*>(t)[i] = 1000.0f * seed + k + 0.25f * i + 0.5f;
                break;
            // The result lies between 2 and 251. Leaving out 1 matters, because these bytes
            // include the TCP switches and a load starts the slot whose switch is 1. Position 100
            // with seed 1 gives 307 % 250 + 2 = 59.
            case K::Bytes:
                static_cast<std::uint8_t*>(t)[i] =
                    static_cast<std::uint8_t>(2 + (3 * k + i + 7 * seed) % 250);
                break;
            // Flags get just 0 or 1, because another number does not come back as it was stored: a
            // 2 in the file loads as 0 for the byte flags. Neighbouring seeds give the same field
            // opposite values.
            case K::ByteFlag:
            case K::FlagWord:
                *static_cast<std::uint8_t*>(t) = static_cast<std::uint8_t>((k + seed) % 2);
                break;
            case K::Int16:
                // With seeds 1 and 2 the values stay below the signed limit of 32767: position 250
                // with seed 2 gives 22500. They are therefore the same number whether the owner's
                // member is signed or unsigned.
                static_cast<std::int16_t*>(t)[i] = static_cast<std::int16_t>(10000 * seed + 10 * k + i);
                break;
            case K::Text:
                // The accented letter, the degree sign and the euro sign take several bytes here
                // but one each in the file's code page, so the text exercises the conversion both
                // ways. A character outside that page would come back as a question mark and break
                // the comparison.
                static_cast<std::string*>(t)[i] =
                    Sprintf("T%d.%d \xC3\xA9\xC2\xB0\xE2\x82\xAC %d", k, i, seed);
                break;
            case K::EditInteger:
                // Negative and in plain decimal form, so the edit's text is identical after being
                // stored as an integer and formatted again: position 3 with seed 1 gives "-31".
                static_cast<plat::Edit*>(t)->SetText(std::to_string(-(10 * k + seed)));
                break;
            // One to three levels, written with the field's own format and suffix so that a load
            // rebuilds the same strings. Position 4 with seed 1 makes 1 + 5 % 3 = 3 items, for 5,
            // 7 and 9. The old items must go first, or defaults would mix with them.
            case K::FloatList: {
                auto* list = static_cast<plat::ComboBox*>(t);
                list->ClearItems();
                for (int n = 0; n < 1 + (k + seed) % 3; ++n)
                    Add_Contour_Item(*list,
                                     Sprintf(f.Format, static_cast<double>(k + 2 * n + seed)) + f.Suffix);
                break;
            }
            // The parity rule gives every box opposite states under seeds 1 and 2, so a box that a
            // load fails to set shows.
            case K::CheckNonZero:
            case K::CheckOne:
                static_cast<plat::CheckBox*>(t)->SetChecked((k + seed) % 2 == 1);
                break;
            // Neighbouring numbers in all seven members make a swap of two members visible:
            // position 10 with seed 1 gives 11, 12, 13, 14, 15, 16 and 11.5.
            case K::Filter:
                *static_cast<Filter_Settings*>(t) = {k + seed,     k + seed + 1, k + seed + 2,   k + seed + 3,
                                                     k + seed + 4, k + seed + 5, k + seed + 0.5f};
                break;
        }
    }
}

// The number passed on is the field's position in the table, not its field number in the file.
// Like a snapshot, this makes the viewers that own the fields.
void PerturbAll(int seed) {
    const auto& fields = Configuration_Fields();
    for (std::size_t k = 0; k < fields.size(); ++k) Perturb(fields[k], static_cast<int>(k), seed);
}

// Each test begins with none of the four files present and with its own level-2 object installed.
// It ends by loading the settings that stood before it, so the shared windows and global objects
// pass unchanged to the next test.
class Configuration : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        // The master's level-2 thread object holds one setting; the start-up sequence makes it.
        previousLevel2_ = RAD.Level2Proc[0];
        // RAD gets a borrowed pointer while the fixture keeps ownership. It must be in place
        // before SaveImage below, because LWPOffsetOn is read through it, and must be replaced in
        // TearDown before level2_ is destroyed.
        RAD.Level2Proc[0] = level2_.get();
        RemoveFiles();
        // Taken after the files are removed, so a leftover from an aborted run cannot take part.
        // Keeping file bytes instead of snapshots means that a plain load can put everything back.
        pristine_ = SaveImage();
    }
    void TearDown() override {
        // Restoring comes first because the load needs both the file and the level-2 object for
        // LWPOffsetOn. The files can go after that, and the original pointer returns once nothing
        // needs the fixture's object any more.
        WriteFileBytes(CfgPath(), pristine_);
        FileStore.Load_Configuration();
        RemoveFiles();
        if (OKMess2) OKMess2->Hide();
        // Stopped after the load above, since a load can itself start a slot whose switch is 1. No
        // slot may stay running into the next test.
        ETHCOM.Stop(0);
        ETHCOM.Stop(1);
        RAD.Level2Proc[0] = previousLevel2_;
        // Loading a damaged file raises this flag, and a later test that expects to see it raised
        // would otherwise find it set already.
        Form1->AccessErrorPending = 0;
    }
    // A restart of the windows (whose shut-down lets go of the level-2 thread object).
    void Fresh() {
        testsupport::FreshProgramWindows();
        // The restart drops the pointer, so it is installed again each time. Without this line the
        // next save, load or snapshot would have no owner for the LWP offset setting.
        RAD.Level2Proc[0] = level2_.get();
    }
    static void RemoveFiles() {
        // Every name matters to a later load or check: a leftover .NEW file would be taken or
        // removed by the next load, and a leftover log or .BAD file would satisfy checks that look
        // for a fresh one. The result of the delete is ignored, since a missing file is the normal
        // case.
        for (const std::string& path : {CfgPath(), NewPath(), BadPath(), LogPath()})
            plat::fs::DeleteFile(path);
    }
    // Saves the current settings and returns the file, which is removed again.
    static std::string SaveImage() {
        FileStore.Save_Configuration();
        std::string bytes = ReadFileBytes(CfgPath());
        // With the file gone, a following Load_Configuration behaves like a first start. Tests
        // that need the file to stay call Save_Configuration directly.
        plat::fs::DeleteFile(CfgPath());
        return bytes;
    }
    // Unlike SaveImage this leaves the file in place, and a second call overwrites it. Damaged
    // bytes also leave traces outside the settings: a .BAD copy, a log entry, a raised flag and a
    // visible message.
    static void LoadImage(const std::string& bytes) {
        WriteFileBytes(CfgPath(), bytes);
        FileStore.Load_Configuration();
    }
    // The settings after a start without a configuration file (the global objects as they were
    // at the start of the test).
    std::string DefaultImage() {
        Fresh();
        // The restart puts the same level-2 object back and does not make a new one, so its
        // setting has to be returned to its default by hand.
        RAD.Level2Proc[0]->LWPOffsetOn = 1;
        // The load is needed even with no file, because it is what fills in the filter and NetCDF
        // text defaults. Global objects keep whatever a test has put into them, so callers fetch
        // this image before they change anything.
        FileStore.Load_Configuration();
        return SaveImage();
    }

    std::string pristine_;
    std::unique_ptr<TLevel2Process> level2_ = std::make_unique<TLevel2Process>(true, 0);
    // Null until SetUp has run. It then holds whatever pointer RAD had, which may itself be null,
    // so TearDown restores it without a check.
    TLevel2Process* previousLevel2_ = nullptr;
};

// ---- Every setting survives a save and a restart

TEST_F(Configuration, EverySettingComesBackAfterASaveAndARestart) {
    PerturbAll(1);
    const std::vector<std::string> saved = SnapshotAll();
    FileStore.Save_Configuration();
    Fresh();
    // Overwriting everything with a second set of values is what gives the test its force. Members
    // of global objects outlive the restart, so without this step they would match the saved state
    // even if the load did nothing.
    PerturbAll(2);
    FileStore.Load_Configuration();
    const std::vector<std::string> loaded = SnapshotAll();
    const auto& fields = Configuration_Fields();
    for (std::size_t k = 0; k < fields.size(); ++k)
        EXPECT_EQ(loaded[k], saved[k]) << "field " << fields[k].Name;
    // A whole file of the right version has to load without a message.
    EXPECT_FALSE(OKMess2->Visible());
}

TEST_F(Configuration, SettingsOfEveryGroupLandInTheirOwnersAfterARestart) {
    // The owners are named here by hand and not found through the field table. A table entry bound
    // to the wrong member would pass a round trip made through the table alone, but not this one.
    Form1->ArchiveDelay = 2;
    Form1->ObstRang2Max_Hv.SetText("270");
    Form1->DataDir = "/srv/radiometer/DATA/";
    RAD.AzimuthBaudRate = 9600;
    RAD.Station_Longitude[0] = 11.25f;
    Diag->ChannelSource = {0, 8, 7, 3};
    HPCDisp->RHColorMax = 95.5f;
    TempProf->Filter.ClipThreshold = 4.5f;
    TPBMonitor.TempUnit = 3;
    DLYDisp->AutoColorAxis = 0;
    DispHovLWP->ObstRang2Min.SetText("45");
    ContFileGeneration->ShiftSamples = {2, 6, 7, 8, 9, 61, 21, 62, 10, 3, 4, 5};
    ContFileGeneration->StationName = "Payerne";
    IRTWin.CSEnabled = 1;
    AutoViewer->ProductOn[8] = 0;
    IWV3D->MapGrid[5] = 15;
    QLDiagramList->DiagramOn[59] = 1;
    MeasDef->RetrievalSelection[7] = 4;
    AbsCal->AbsCal_Quadrant = 1;
    Form1->Language = 3;
    ETHCOM.Host_IP[1] = 0x0A00A8C0;
    RAD.SkipCableCheck = {0, 1};
    FileStore.MetSwissFormat = 1;
    FileStore.Save_Configuration();

    Fresh();
    // Each value set here differs from the one saved above, so a match afterwards can come only
    // from the file. Settings not listed here rely on the restart to lose their saved value.
    Form1->ArchiveDelay = 0;
    RAD.AzimuthBaudRate = 38400;
    RAD.Station_Longitude[0] = 0;
    TPBMonitor.TempUnit = 1;
    IRTWin.CSEnabled = 0;
    ETHCOM.Host_IP[1] = 0;
    RAD.SkipCableCheck = {0, 0};
    FileStore.MetSwissFormat = 0;
    FileStore.Load_Configuration();

    EXPECT_EQ(Form1->ArchiveDelay, 2);
    EXPECT_EQ(Form1->ObstRang2Max_Hv.Text(), "270");
    EXPECT_EQ(Form1->DataDir, "/srv/radiometer/DATA/");
    EXPECT_EQ(RAD.AzimuthBaudRate, 9600);
    // Exact comparison is right for the floats in this test: 11.25, 95.5 and 4.5 are exact binary
    // fractions and the file stores a float's own four bytes.
    EXPECT_EQ(RAD.Station_Longitude[0], 11.25f);
    EXPECT_EQ(Diag->ChannelSource, (std::array<std::int32_t, 4>{0, 8, 7, 3}));
    EXPECT_EQ(HPCDisp->RHColorMax, 95.5f);
    EXPECT_EQ(TempProf->Filter.ClipThreshold, 4.5f);
    EXPECT_EQ(TPBMonitor.TempUnit, 3);
    EXPECT_EQ(DLYDisp->AutoColorAxis, 0);
    EXPECT_EQ(DispHovLWP->ObstRang2Min.Text(), "45");
    EXPECT_EQ(ContFileGeneration->ShiftSamples,
              (std::array<std::int32_t, 12>{2, 6, 7, 8, 9, 61, 21, 62, 10, 3, 4, 5}));
    EXPECT_EQ(ContFileGeneration->StationName, "Payerne");
    EXPECT_EQ(IRTWin.CSEnabled, 1);
    EXPECT_EQ(AutoViewer->ProductOn[8], 0);
    EXPECT_EQ(IWV3D->MapGrid[5], 15.0f);
    EXPECT_EQ(QLDiagramList->DiagramOn[59], 1);
    EXPECT_EQ(MeasDef->RetrievalSelection[7], 4);
    EXPECT_EQ(AbsCal->AbsCal_Quadrant, 1);
    EXPECT_EQ(Form1->Language, 3);
    EXPECT_EQ(ETHCOM.Host_IP[1], 0x0A00A8C0u);
    EXPECT_EQ(RAD.SkipCableCheck, (std::array<std::uint8_t, 2>{0, 1}));
    EXPECT_EQ(FileStore.MetSwissFormat, 1);
}

// The quicklook list is made at its first use: a start and a load reach its flags without the
// window, a save writes them, and the window made afterwards shows what was loaded.
TEST_F(Configuration, TheQuicklookFlagsTravelWithoutTheirWindowAndItShowsThemWhenMade) {
    Fresh();
    // Created() asks the holder without touching the window, whereas the arrow operator makes it.
    // Up to ShowForm the flags must therefore be reached through QuicklookDiagrams, or the test
    // would make the very window it wants absent.
    ASSERT_FALSE(QLDiagramList.Created());
    EXPECT_EQ(QuicklookDiagrams.On[2], 1);  // the designed choice
    EXPECT_EQ(QuicklookDiagrams.On[5], 0);
    // The new choice reverses the designed one at 2 and 5, so old and new flags cannot be mistaken
    // for each other. Index 59 is the last of the sixty flags and shows that the whole array
    // travels.
    QuicklookDiagrams.On.fill(0);
    QuicklookDiagrams.On[5] = 1;
    QuicklookDiagrams.On[59] = 1;
    const std::string file = SaveImage();
    EXPECT_FALSE(QLDiagramList.Created());

    Fresh();
    EXPECT_EQ(QuicklookDiagrams.On[5], 0);  // a new start begins with the designed choice
    LoadImage(file);
    EXPECT_FALSE(QLDiagramList.Created());
    EXPECT_EQ(QuicklookDiagrams.On[2], 0);
    EXPECT_EQ(QuicklookDiagrams.On[5], 1);
    EXPECT_EQ(QuicklookDiagrams.On[59], 1);
    // First use of the arrow operator since the restart, so the window is made here, after the
    // load. Its boxes must then follow the loaded flags and not the designed choice.
    QLDiagramList->ShowForm();
    EXPECT_TRUE(QLDiagramList->Box(5).Checked());
    EXPECT_FALSE(QLDiagramList->Box(2).Checked());
    QLDiagramList->Close();
}

// ---- The file's layout

TEST_F(Configuration, ADefaultFileHasItsExactSizeAndFirstBytes) {
    const std::string file = DefaultImage();

    // 1519 bytes of fixed-width fields and counts, each text's bytes and closing zero, and four
    // bytes per contour level.
    std::size_t texts = 0;
    // Lengths are counted in the file's one-byte characters, plus one for the closing zero. The
    // literals are split after the degree sign because a hex escape swallows every hex digit that
    // follows, so the 43 would otherwise become part of it.
    for (const char* t : {" Observatory Site", " QWV-KOLVAR", " R-0001", " 200",
                          " 85\xB0"
                          "43'55'' West",
                          " 43\xB0"
                          "22'42'' North",
                          " CF-1.0", " ", "", ""})
        texts += std::strlen(t) + 1;
    // The in-memory length equals the stored one while these paths are plain ASCII. A letter such
    // as an accented e takes two bytes in memory and one in the file, which would make this sum
    // too large.
    for (const std::string* dir :
         {&Form1->DataDir, &Form1->CSDir, &AutoViewer->SourceDir, &AutoViewer->TargetDir,
          &Form1->QuicklooksDir, &Form1->MDFDir, &Form1->ObstaclesDir, &Form1->RSDir, &Form1->CurrentDataDir,
          &Form1->CalibrationDir, &Form1->AutoMDFDir})
        texts += dir->size() + 1;
    // Five empty texts still cost one byte each for their closing zero; their length words are
    // already in the 1519. The station name has no leading blank here, unlike the first NetCDF
    // text.
    texts += 5 * 1 + std::strlen("Observatory Site") + 1;  // sky-map files and location; station name
    // One count per list that has default levels, 157 in all and so 628 bytes. A list that is
    // empty by default adds nothing here, because its count word belongs to the fixed part. The 14
    // is the list of HPCDisp->AngCB, which the contour list test spells out.
    const std::size_t levels = 20 + 17 + 17 + 9 + 14 + 9 + 27 + 22 + 22;
    EXPECT_EQ(file.size(), 1519 + texts + 4 * levels);

    // The file code, then GenASCII and AutoConnect off, ArchiveEnabled and ArchiveDaily on.
    std::string head = I32(830) + I32(0) + I32(0) + I32(1) + I32(1);
    // A stored length includes the closing zero: 17 characters give 18, and 11 give 12. The zero
    // has to be appended as a character, since adding a literal to a string drops the literal's
    // own terminator.
    head += I32(18) + " Observatory Site" + '\0' + I32(12) + " QWV-KOLVAR" + '\0';
    // This guards the tail check below as well. The head is 58 bytes and the tail 42, so once this
    // holds the subtraction of the tail's size cannot wrap around.
    ASSERT_GE(file.size(), head.size());
    EXPECT_EQ(Hex(file.substr(0, head.size())), Hex(head));
    // The degree sign of the longitude attribute is the code page's single byte.
    EXPECT_NE(file.find(I32(17) +
                        " 85\xB0"
                        "43'55'' West" +
                        '\0'),
              std::string::npos);

    // From the automatic MDF switch on: no TCP link, port 7777 in network order, no addresses,
    // no password, cable checks, 2000 m, the standard current-sample file names.
    const std::string tail = std::string(1, '\0') + std::string(2, '\0') + "\x1E\x61\x1E\x61" +
                             std::string(24, '\0') + I32(0) + std::string(2, '\0') + I32(2000) + '\0';
    EXPECT_EQ(Hex(file.substr(file.size() - tail.size())), Hex(tail));
}

// With every text and list empty, each field has a fixed place; the cases are the places the
// file's readers elsewhere rely on.
TEST_F(Configuration, EachFieldIsStoredAtItsPlaceAndWidth) {
    // Emptying everything of variable length fixes all offsets in the file. Reaching the fields
    // through TargetOf also makes the viewers, so the save below writes live members rather than
    // values held for windows not yet made.
    for (const Config_Field& f : Configuration_Fields()) {
        if (f.Kind == K::Text)
            for (int i = 0; i < f.Count; ++i) static_cast<std::string*>(TargetOf(f))[i].clear();
        if (f.Kind == K::FloatList) static_cast<plat::ComboBox*>(TargetOf(f))->ClearItems();
    }
    // Field number and size in file order: a text is 5 bytes when empty, a list 4.
    std::map<int, std::size_t> size;
    auto words = [&](int first, int last) {
        for (int n = first; n <= last; ++n) size[n] = 4;
    };
    // Four bytes of length plus the closing zero make five. The step of two skips the second
    // number of each text, so 36 to 61 covers thirteen texts.
    auto emptyTexts = [&](int first, int last) {
        for (int n = first; n < last; n += 2) size[n] = 5;
    };
    words(1, 5);
    // All ten NetCDF texts share one field number.
    size[6] = 10 * 5;
    words(8, 29);
    for (int n : {30, 32, 34}) size[n] = 4;
    emptyTexts(36, 61);
    words(62, 66);
    size[67] = 5;
    words(69, 74);
    size[75] = 8;
    words(76, 82);
    size[83] = 16;
    for (int n : {84,  86,  88,  89,  90,  105, 106, 107, 109, 110, 111, 119, 120, 121, 123, 124,
                  125, 133, 134, 136, 137, 138, 146, 148, 149, 150, 158, 181, 182, 185, 186, 187})
        size[n] = 4;
    // Nine filters of six integers and one float each.
    for (int n : {91, 98, 112, 126, 139, 151, 160, 167, 174}) size[n] = 28;
    size[183] = size[184] = 16;
    // The three Hovmoeller viewers share one shape: six edit values followed by three range
    // switches, which makes seven field numbers each.
    for (int first : {188, 195, 202}) {
        words(first, first + 5);
        size[first + 6] = 12;
    }
    words(209, 250);
    size[251] = 5;
    words(253, 253);
    size[254] = 48;
    size[255] = 4;
    size[256] = 24;
    words(257, 258);
    size[259] = 24;
    words(260, 268);
    size[269] = 240;
    size[270] = 12;
    size[271] = 4;
    size[272] = 40;
    size[273] = 5;
    for (int n : {275, 276, 278, 279, 280}) size[n] = 4;
    // From here on some fields are single bytes or pairs, so later offsets need not be multiples
    // of four. Padding or widening one of them would shift everything behind it.
    size[281] = 1;
    size[282] = 5;
    size[284] = 1;
    size[285] = 2;
    size[286] = 4;
    size[287] = size[288] = size[289] = 8;
    size[290] = 4;
    size[291] = 2;
    size[292] = 4;
    size[293] = 1;
    std::map<int, std::size_t> at;
    std::size_t total = 0;
    // The map iterates in rising field number, which is file order, so a running sum gives each
    // start: field 1 at 0, field 6 at 20, and field 8 at 20 + 50 = 70.
    for (const auto& [n, bytes] : size) {
        at[n] = total;
        total += bytes;
    }

    // Every plain number holds its own field number (a float that number and a half), so that
    // two fields swapped in the file show at once.
    const std::vector<std::pair<int, std::int32_t*>> ints = {{2, &Form1->GenASCII},
                                                             {3, &Form1->AutoConnect},
                                                             {4, &Form1->ArchiveEnabled},
                                                             {5, &Form1->ArchiveDaily},
                                                             {8, &Form1->GenNetCDF},
                                                             {9, &Form1->SyncToRadClock},
                                                             {10, &Form1->DualTry},
                                                             {11, &Form1->SuppressBinary},
                                                             {12, &Form1->GenBUFR},
                                                             {13, &Form1->AutoConcatEnabled},
                                                             {14, &Form1->ConcatDeleteHours},
                                                             {15, &Form1->QuicklookEnabled},
                                                             {16, &Form1->QuicklookPeriod},
                                                             {17, &Form1->QuicklookOverwrite},
                                                             {18, &Form1->QuicklookJPEG},
                                                             {19, &Form1->ThermoDiagramType},
                                                             {20, &Form1->MainWidth},
                                                             {21, &Form1->MainHeight},
                                                             {22, &Form1->MainSizeMode},
                                                             {23, &Form1->ArchiveDelay},
                                                             {62, &RAD.Radiometer_Type[0]},
                                                             {63, &RAD.Radiometer_Type[1]},
                                                             {64, &RAD.ComPortNumber[0]},
                                                             {65, &RAD.BaudRate[0]},
                                                             {66, &RAD.Temperature_Unit},
                                                             {69, &RAD.AzimuthDriveEnabled},
                                                             {70, &RAD.AzimuthPortNumber},
                                                             {71, &RAD.SlaveEnabled},
                                                             {72, &RAD.BaudRate[1]},
                                                             {73, &RAD.ComPortNumber[1]},
                                                             {74, &RAD.AzimuthBaudRate},
                                                             {78, &Diag->ChartSpan},
                                                             {79, &Diag->ValueSpan},
                                                             {80, &Diag->ValueStart},
                                                             {81, &Diag->SpanIndex},
                                                             {82, &Diag->IntTimeIndex},
                                                             {88, &HPCDisp->AutoColorScale},
                                                             {109, &TempProf->AutoColorScale},
                                                             {119, &ContFileGeneration->ShiftSamples[7]},
                                                             {120, &TPCMonitor.TempUnit},
                                                             {123, &TempProfB->AutoColorScale},
                                                             {133, &TPBMonitor.TempUnit},
                                                             {136, &LWProf->AutoColorScale},
                                                             {148, &WVLDisp->AutoColorScale},
                                                             {181, &BRTWin.CSInterval},
                                                             {182, &BRTWin.CSEnabled},
                                                             {187, &DLYDisp->AutoColorAxis},
                                                             {209, &ContFileGeneration->CSEnabled},
                                                             {210, &ContFileGeneration->ShiftSamples[0]},
                                                             {211, &ContFileGeneration->ShiftSamples[1]},
                                                             {212, &ContFileGeneration->ShiftSamples[2]},
                                                             {213, &ContFileGeneration->ShiftSamples[4]},
                                                             {214, &ContFileGeneration->ShiftSamples[5]},
                                                             {215, &ContFileGeneration->ShiftSamples[6]},
                                                             {216, &ContFileGeneration->ShiftSamples[9]},
                                                             {217, &ContFileGeneration->ShiftSamples[10]},
                                                             {218, &ContFileGeneration->ShiftSamples[11]},
                                                             {220, &ContFileGeneration->GenASCII},
                                                             {221, &ContFileGeneration->MaxAltitude},
                                                             {222, &ContFileGeneration->SplineLowLimit},
                                                             {223, &ContFileGeneration->StationAltitude},
                                                             {224, &ContFileGeneration->AppendRH},
                                                             {225, &ContFileGeneration->OneSamplePerFile},
                                                             {226, &ContFileGeneration->FileOverwrite},
                                                             {227, &ContFileGeneration->ShiftSamples[3]},
                                                             {228, &ContFileGeneration->ShiftSamples[8]},
                                                             {229, &ContFileGeneration->GenNetCDF},
                                                             {230, &ContFileGeneration->GenBUFR},
                                                             {231, &LWPWin.CSInterval},
                                                             {232, &IWVWin.CSInterval},
                                                             {233, &ATNWin.CSInterval},
                                                             {234, &HKDWin.CSInterval},
                                                             {235, &HPCWin.CSInterval},
                                                             {236, &TPCWin.CSInterval},
                                                             {237, &TPBWin.CSInterval},
                                                             {238, &BLBWin.CSInterval},
                                                             {239, &METWin.CSInterval},
                                                             {240, &IRTWin.CSInterval},
                                                             {241, &LWPWin.CSEnabled},
                                                             {242, &IWVWin.CSEnabled},
                                                             {243, &ATNWin.CSEnabled},
                                                             {244, &HKDWin.CSEnabled},
                                                             {245, &HPCWin.CSEnabled},
                                                             {246, &TPCWin.CSEnabled},
                                                             {247, &TPBWin.CSEnabled},
                                                             {248, &BLBWin.CSEnabled},
                                                             {249, &METWin.CSEnabled},
                                                             {250, &IRTWin.CSEnabled},
                                                             {253, &AutoViewer->Speed},
                                                             {257, &IWV3D->AutoColorScale},
                                                             {260, &LWP3D->AutoColorScale},
                                                             {263, &RS->CurrentEntryIndex},
                                                             {264, &HKDetails->HKD_Mask},
                                                             {265, &AbsCal->AbsCal_Quadrant},
                                                             {266, &IWVChart.ViewerWetDelay},
                                                             {267, &SkewT->Diagram_Type},
                                                             {275, &ContFileGeneration->ConcatArchived},
                                                             {278, &ContFileGeneration->AltitudeASL},
                                                             {279, &ContFileGeneration->ArchiveCSFiles},
                                                             {280, &Form1->Language},
                                                             {290, &ETHCOM.User_Code},
                                                             {292, &Form1->TPBMaxHeight}};
    // Like the integer table above, this holds raw pointers into the windows, which stay good only
    // while the windows live. No restart may come between here and the save, and naming a viewer
    // with the arrow operator makes it.
    const std::vector<std::pair<int, float*>> floats = {
        {76, &RAD.Station_Latitude[0]}, {77, &RAD.Station_Longitude[0]}, {89, &HPCDisp->AHColorMin},
        {90, &HPCDisp->AHColorMax},     {105, &HPCDisp->RHColorMin},     {106, &HPCDisp->RHColorMax},
        {110, &TempProf->ColorMin},     {111, &TempProf->ColorMax},      {124, &TempProfB->ColorMin},
        {125, &TempProfB->ColorMax},    {137, &LWProf->ColorMin},        {138, &LWProf->ColorMax},
        {149, &WVLDisp->ColorScaleMin}, {150, &WVLDisp->ColorScaleMax},  {185, &DLYDisp->UserColorMin},
        {186, &DLYDisp->UserColorMax}};
    for (const auto& [n, member] : ints) *member = n;
    for (const auto& [n, member] : floats) *member = n + 0.5f;

    // The first and the last of the six edits are enough to fix the order of the group, and the
    // negative value shows that the sign is stored.
    Form1->ObstRang1Min_Hv.SetText("24");
    Form1->ObstRang3Max_Hv.SetText("-29");
    RAD.LineModeSetting = {1, 2};
    Diag->ChannelSource = {0, 3, 4, 8};
    HPCDisp->RHFilter = {1, 0, 1, 0, 17, 4, 2.5f};
    TempProf->Filter = {0, 1, 0, 1, 18, 6, 3.5f};
    BRTChart.SpecFreqMin = {21, 50, 19, 84};
    BRTChart.SpecFreqMax = {33, 60, 61, 196};
    DispHovIWV->ObstRang1Min.SetText("188");
    DispHovIWV->ObstRangeOn = {1, 0, 1};
    DispHovLWP->ObstRangeOn = {0, 1, 0};
    DispHovIRT->ObstRang3Max.SetText("-207");
    AutoViewer->ProductOn = {1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    IWV3D->ObstaclesLoaded = 1;
    IWV3D->MapGrid = {1, 2, 3, 4, 5, 6};
    LWP3D->MapGrid = {7, 8, 9, 10, 11, 12};
    // The two boxes get opposite states because they sit side by side in the file; equal states
    // would hide a swap.
    SendMDB->AutoGo.SetChecked(false);
    SendMDB->AutoSend.SetChecked(true);
    QLDiagramList->DiagramOn.fill(0);
    QLDiagramList->DiagramOn[59] = 1;
    Map2DWin.ObstRangeOn = {0, 0, 1};
    MeasDef->NoDayCal.SetChecked(true);
    MeasDef->RetrievalSelection[0] = 3;
    // Set to 7 on purpose while the expected byte is 1: any non-zero value in memory is written as
    // a plain 1.
    RAD.Level2Proc[0]->LWPOffsetOn = 7;
    Form1->AutoMDFEnabled = 1;
    ETHCOM.TCP_Selected = {1, 0};
    // Held this way, the low byte 1E comes first in memory and the file shows 1E 61, which is 7777
    // read high byte first. The save copies the bytes and must not swap them again.
    ETHCOM.Radiometer_Port = {0x611E, 0x901F};        // 7777 and 8080, held in network order
    ETHCOM.Radiometer_IP = {0x0100A8C0, 0x0200A8C0};  // 192.168.0.1, 192.168.0.2
    ETHCOM.Radiometer_Gateway = {0xFE00A8C0, 0};
    ETHCOM.Host_IP = {0x0A00A8C0, 0};
    RAD.SkipCableCheck = {1, 0};
    FileStore.MetSwissFormat = 1;
    const std::string file = SaveImage();
    // Fatal, because one field of the wrong width would misplace all the offsets behind it and
    // bury the cause under many false mismatches.
    ASSERT_EQ(file.size(), total);

    // The expected value is the field number itself, so the member pointer is not needed again.
    // Field 62 must hold 3E 00 00 00; finding another number there tells which field was written
    // in its place.
    for (const auto& [n, member] : ints) EXPECT_EQ(Hex(file.substr(at[n], 4)), Hex(I32(n))) << "field " << n;
    for (const auto& [n, member] : floats)
        EXPECT_EQ(Hex(file.substr(at[n], 4)), Hex(F32(n + 0.5f))) << "field " << n;

    // The expected bytes may run on into the following fields, which also proves that those fields
    // touch: the entry for 183 covers 184, the one for 284 covers 285, and the one for 287 reaches
    // into 289.
    struct Case {
        int field;
        std::size_t offset;  // within the field
        std::string bytes;
    };
    // Byte strings that contain zeros are built with an explicit length, since a bare literal
    // would end at the first zero. Fields 219 and 268 belong to no setting and must be written as
    // zero. In field 269, offset 236 is 59 times 4, the last quicklook flag.
    const Case cases[] = {
        {1, 0, I32(830)},
        {6, 0, I32(1) + '\0'},
        {24, 0, I32(24)},
        {29, 0, I32(-29)},
        {75, 0, I32(1) + I32(2)},
        {83, 0, I32(0) + I32(3) + I32(4) + I32(8)},
        {98, 0, I32(1) + I32(0) + I32(1) + I32(0) + I32(17) + I32(4) + F32(2.5f)},
        {112, 0, I32(0) + I32(1) + I32(0) + I32(1) + I32(18) + I32(6) + F32(3.5f)},
        {183, 0, I32(21) + I32(50) + I32(19) + I32(84) + I32(33) + I32(60) + I32(61) + I32(196)},
        {188, 0, I32(188)},
        {194, 0, I32(1) + I32(0) + I32(1)},
        {201, 0, I32(0) + I32(1) + I32(0)},
        {207, 0, I32(-207)},
        {219, 0, I32(0)},
        {251, 0, I32(1) + '\0'},
        {254, 0,
         I32(1) + I32(0) + I32(0) + I32(0) + I32(0) + I32(1) + I32(0) + I32(0) + I32(1) + I32(0) + I32(0) +
             I32(1)},
        {255, 0, std::string("\x01\0\0\0", 4)},
        {256, 0, F32(1) + F32(2) + F32(3) + F32(4) + F32(5) + F32(6)},
        {258, 0, std::string(4, '\0') + F32(7) + F32(8) + F32(9) + F32(10) + F32(11) + F32(12)},
        {261, 0, I32(0) + I32(1)},
        {268, 0, I32(0)},
        {269, 0, I32(0)},
        {269, 236, I32(1)},
        {270, 0, I32(0) + I32(0) + I32(1)},
        {271, 0, I32(1) + I32(3)},
        {281, 0, "\x01"},
        {284, 0, std::string("\x01\x01\x00", 3)},
        {286, 0, "\x1E\x61\x1F\x90"},
        {287, 0, std::string("\xC0\xA8\x00\x01\xC0\xA8\x00\x02\xC0\xA8\x00\xFE\0\0\0\0\xC0\xA8\x00\x0A", 20)},
        {291, 0, std::string("\x01\x00", 2)},
        {293, 0, "\x01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(file.substr(at[c.field] + c.offset, c.bytes.size())), Hex(c.bytes))
            << "field " << c.field;
}

// ---- The file's bytes stay as they were

// Every setting of the file, in file order, named by its owner's member and not found through
// the field table, so that a field bound to the wrong member or to none shows.
struct Settings_Walk {
    int seed = 0;  // gives each setting a value of its own when non-zero; 0 only writes them down
    // Counts the settings visited and is also part of each generated value. Adding, dropping or
    // moving a setting in the walk therefore changes the values of all settings after it, and the
    // kept file would no longer match.
    int n = 0;
    std::vector<std::string> seen;

    void operator()(std::int32_t& v) {
        if (seed) v = 1000 * seed + n;
        note(std::to_string(v));
    }
    void operator()(std::uint32_t& v) {
        // The seed goes into the third byte from the bottom and the counter fills the two bytes
        // below, so setting 300 with seed 1 gives 0x0A01012C. All four bytes matter, which shows a
        // reversed byte order at once.
        if (seed)
            v = 0x0A000000u + 0x10000u * static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(n);
        note(std::to_string(v));
    }
    void operator()(std::uint16_t& v) {
        if (seed) v = static_cast<std::uint16_t>(1000 * seed + n);
        note(std::to_string(v));
    }
    void operator()(float& v) {
        if (seed) v = 1000.0f * static_cast<float>(seed) + static_cast<float>(n) + 0.5f;
        // The nine digits serve the same purpose as in Snapshot. The half added above is exact in
        // a float of this size, so setting 12 with seed 1 reads "1012.5" before and after.
        note(Sprintf("%.9g", static_cast<double>(v)));
    }
    // Any byte but 1, which would start a TCP slot.
    void operator()(std::uint8_t& v) {
        // Values run from 2 to 251, so zero is left out as well: setting 300 with seed 1 gives 59.
        // Members that hold nothing but 0 or 1 go through flag() instead.
        if (seed) v = static_cast<std::uint8_t>(2 + (n + 7 * seed) % 250);
        note(std::to_string(v));
    }
    void operator()(std::string& v) {
        if (seed) v = Sprintf("T%d \xC3\xA9\xE2\x82\xAC %d", n, seed);
        note("[" + v + "]");
    }
    void operator()(plat::Edit& e) {
        if (seed) e.SetText(std::to_string(-(n + 100 * seed)));
        note(e.Text());
    }
    void operator()(plat::CheckBox& c) {
        if (seed) c.SetChecked((n + seed) % 2 == 1);
        note(c.Checked() ? "checked" : "unchecked");
    }
    void operator()(Filter_Settings& f) {
        if (seed)
            f = {n + seed,     n + seed + 1, n + seed + 2,   n + seed + 3,
                 n + seed + 4, n + seed + 5, n + seed + 0.5f};
        note(Sprintf("%d,%d,%d,%d,%d,%d,%.9g", f.Enabled, f.InterpolateRain, f.Averaging, f.SpikeClipping,
                     f.IntegrationSamples, f.MaxSpikeLength, static_cast<double>(f.ClipThreshold)));
    }
    template <class T, std::size_t N>
    void operator()(std::array<T, N>& values) {
        // Each element counts as a setting of its own, with its own number and its own entry in
        // seen, so two swapped elements show. A Filter_Settings, by contrast, is one setting.
        for (T& v : values) (*this)(v);
    }
    // A flag that is only 0 or 1.
    void flag(std::uint8_t& v) {
        // Seed 1 sets the flag and seed 2 clears it. Because this overrides the general byte rule,
        // a caller must choose it by name; passing such a member to the call operator would store
        // a value that does not come back unchanged.
        if (seed) v = static_cast<std::uint8_t>(seed % 2);
        note(std::to_string(v));
    }
    // A contour list, its levels in the list's own format.
    void list(plat::ComboBox& c, const char* format, const char* suffix = "") {
        // Makes one to three levels. The suffix is added after formatting because it can be a
        // percent sign, which inside the format would start a conversion.
        if (seed) {
            c.ClearItems();
            for (int k = 0; k < 1 + (n + seed) % 3; ++k)
                Add_Contour_Item(c, Sprintf(format, static_cast<double>(n + 2 * k + seed)) + suffix);
        }
        // The items are joined into one entry, so a list takes one number however many levels it
        // has. That keeps the numbering the same whether the walk sets values or just reads them.
        std::string items;
        for (const std::string& item : c.Items()) items += "[" + item + "]";
        note(items);
    }

  private:
    // Every path through the walk has to end here exactly once per setting. A second call, or
    // none, would shift the numbering and with it all values that follow.
    void note(std::string value) {
        seen.push_back(std::move(value));
        ++n;
    }
};

// A template, so that the three viewers need nothing in common but the names of these members. The
// order is minimum then maximum, range by range, then the three switches, as in the file.
template <class Hovmoeller>
void Walk_Hovmoeller(Settings_Walk& w, Hovmoeller& h) {
    for (plat::Edit* e : {&h.ObstRang1Min, &h.ObstRang1Max, &h.ObstRang2Min, &h.ObstRang2Max, &h.ObstRang3Min,
                          &h.ObstRang3Max})
        w(*e);
    w(h.ObstRangeOn);
}

void Walk_Every_Setting(Settings_Walk& w) {
    TForm1& f = *Form1;
    for (std::int32_t* v : {&f.GenASCII, &f.AutoConnect, &f.ArchiveEnabled, &f.ArchiveDaily}) w(*v);
    // Ten texts and thus ten settings. They stand between ArchiveDaily and GenNetCDF, as in the
    // file.
    w(FileStore.NetCDFTexts);
    for (std::int32_t* v : {&f.GenNetCDF, &f.SyncToRadClock, &f.DualTry, &f.SuppressBinary, &f.GenBUFR,
                            &f.AutoConcatEnabled, &f.ConcatDeleteHours, &f.QuicklookEnabled,
                            &f.QuicklookPeriod, &f.QuicklookOverwrite, &f.QuicklookJPEG, &f.ThermoDiagramType,
                            &f.MainWidth, &f.MainHeight, &f.MainSizeMode, &f.ArchiveDelay})
        w(*v);
    for (plat::Edit* e : {&f.ObstRang1Min_Hv, &f.ObstRang1Max_Hv, &f.ObstRang2Min_Hv, &f.ObstRang2Max_Hv,
                          &f.ObstRang3Min_Hv, &f.ObstRang3Max_Hv})
        w(*e);
    w.list(f.AHContours, " %4.1f g/m^3");
    w.list(f.LPRContours, " %5.2f g/m^3");
    w.list(f.TPContours, " %5.1f K");
    for (std::string* s :
         {&f.DataDir, &f.CSDir, &AutoViewer->SourceDir, &AutoViewer->TargetDir, &f.QuicklooksDir, &f.MDFDir,
          &f.ObstaclesDir, &f.RSDir, &f.CurrentDataDir, &IWV3D->RetrievalFile, &IWV3D->ObstacleFile,
          &LWP3D->RetrievalFile, &LWP3D->ObstacleFile})
        w(*s);

    for (std::int32_t* v : {&RAD.Radiometer_Type[0], &RAD.Radiometer_Type[1], &RAD.ComPortNumber[0],
                            &RAD.BaudRate[0], &RAD.Temperature_Unit})
        w(*v);
    w(RAD.Location_Name);
    for (std::int32_t* v : {&RAD.AzimuthDriveEnabled, &RAD.AzimuthPortNumber, &RAD.SlaveEnabled,
                            &RAD.BaudRate[1], &RAD.ComPortNumber[1], &RAD.AzimuthBaudRate})
        w(*v);
    w(RAD.LineModeSetting);
    w(RAD.Station_Latitude[0]);
    w(RAD.Station_Longitude[0]);
    for (std::int32_t* v :
         {&Diag->ChartSpan, &Diag->ValueSpan, &Diag->ValueStart, &Diag->SpanIndex, &Diag->IntTimeIndex})
        w(*v);
    w(Diag->ChannelSource);

    w.list(HPCDisp->AngCB, " %5.1f g/m^3");
    w.list(HPCDisp->RHPCConts, " %5.1f ", "%");
    w(HPCDisp->AutoColorScale);
    w(HPCDisp->AHColorMin);
    w(HPCDisp->AHColorMax);
    w(HPCDisp->AHFilter);
    w(HPCDisp->RHFilter);
    w(HPCDisp->RHColorMin);
    w(HPCDisp->RHColorMax);
    w.list(TempProf->AngCB, " %5.1f K");
    w(TempProf->AutoColorScale);
    w(TempProf->ColorMin);
    w(TempProf->ColorMax);
    w(TempProf->Filter);
    // This one entry of the array is stored far from the rest. Nine others follow together after
    // the Hovmoeller viewers, and entries 3 and 8 come a little later, which makes twelve. Walking
    // the array in one go would give the wrong order.
    w(ContFileGeneration->ShiftSamples[7]);
    w(TPCMonitor.TempUnit);
    w.list(TempProfB->AngCB, " %5.1f K");
    w(TempProfB->AutoColorScale);
    w(TempProfB->ColorMin);
    w(TempProfB->ColorMax);
    w(TempProfB->Filter);
    w(TPBMonitor.TempUnit);
    w.list(LWProf->AngCB, "%5.3f g/m^3");
    w(LWProf->AutoColorScale);
    w(LWProf->ColorMin);
    w(LWProf->ColorMax);
    w(LWProf->Filter);
    w.list(WVLDisp->AngCB, " %5.1f K");
    w(WVLDisp->AutoColorScale);
    w(WVLDisp->ColorScaleMin);
    w(WVLDisp->ColorScaleMax);
    w(WVLDisp->Filter);
    w.list(O2LDisp->AngCB, " %5.1f K");
    w(O2LDisp->Filter);
    w(BTDisp->Filter);
    w(BRTDisp->Filter);
    w(BRTWin.CSInterval);
    w(BRTWin.CSEnabled);
    w(BRTChart.SpecFreqMin);
    w(BRTChart.SpecFreqMax);
    // Here the two limits come before the automatic switch, the reverse of the profile viewers
    // above.
    w(DLYDisp->UserColorMin);
    w(DLYDisp->UserColorMax);
    w(DLYDisp->AutoColorAxis);
    Walk_Hovmoeller(w, *DispHovIWV);
    Walk_Hovmoeller(w, *DispHovLWP);
    Walk_Hovmoeller(w, *DispHovIRT);

    TContFileGeneration& c = *ContFileGeneration;
    w(c.CSEnabled);
    for (int i : {0, 1, 2, 4, 5, 6, 9, 10, 11}) w(c.ShiftSamples[static_cast<std::size_t>(i)]);
    for (std::int32_t* v : {&c.GenASCII, &c.MaxAltitude, &c.SplineLowLimit, &c.StationAltitude, &c.AppendRH,
                            &c.OneSamplePerFile, &c.FileOverwrite, &c.ShiftSamples[3], &c.ShiftSamples[8],
                            &c.GenNetCDF, &c.GenBUFR})
        w(*v);
    for (std::int32_t* v :
         {&LWPWin.CSInterval, &IWVWin.CSInterval, &ATNWin.CSInterval, &HKDWin.CSInterval, &HPCWin.CSInterval,
          &TPCWin.CSInterval, &TPBWin.CSInterval, &BLBWin.CSInterval, &METWin.CSInterval, &IRTWin.CSInterval,
          &LWPWin.CSEnabled,  &IWVWin.CSEnabled,  &ATNWin.CSEnabled,  &HKDWin.CSEnabled,  &HPCWin.CSEnabled,
          &TPCWin.CSEnabled,  &TPBWin.CSEnabled,  &BLBWin.CSEnabled,  &METWin.CSEnabled,  &IRTWin.CSEnabled})
        w(*v);
    w(c.StationName);

    w(AutoViewer->Speed);
    w(AutoViewer->ProductOn);
    w.flag(IWV3D->ObstaclesLoaded);
    w(IWV3D->MapGrid);
    w(IWV3D->AutoColorScale);
    w.flag(LWP3D->ObstaclesLoaded);
    w(LWP3D->MapGrid);
    w(LWP3D->AutoColorScale);
    w(SendMDB->AutoGo);
    w(SendMDB->AutoSend);
    w(RS->CurrentEntryIndex);
    w(HKDetails->HKD_Mask);
    w(AbsCal->AbsCal_Quadrant);
    w(IWVChart.ViewerWetDelay);
    w(SkewT->Diagram_Type);
    w(QLDiagramList->DiagramOn);
    w(Map2DWin.ObstRangeOn);
    w(MeasDef->NoDayCal);
    w(MeasDef->RetrievalSelection);
    w(f.CalibrationDir);
    w(c.ConcatArchived);
    // The fourth contour list of the main window is stored here, well behind its three siblings.
    w.list(f.RHContours, " %-.0f", "%");
    w(c.AltitudeASL);
    w(c.ArchiveCSFiles);
    w(f.Language);
    // Needs a level-2 object in the master's slot, so a walk after a restart depends on Fresh()
    // having installed it again.
    w.flag(RAD.Level2Proc[0]->LWPOffsetOn);
    w(f.AutoMDFDir);
    w.flag(f.AutoMDFEnabled);

    w(ETHCOM.TCP_Selected);
    w(ETHCOM.Radiometer_Port);
    w(ETHCOM.Radiometer_IP);
    w(ETHCOM.Radiometer_Gateway);
    w(ETHCOM.Host_IP);
    w(ETHCOM.User_Code);
    w(RAD.SkipCableCheck);
    w(f.TPBMaxHeight);
    w(FileStore.MetSwissFormat);
}

// With seed 0 it writes nothing and just reports the current settings. Both uses number the
// settings alike, so a result from seed 1 can be compared index by index with a later read. Either
// use makes the viewers it visits.
std::vector<std::string> Every_Setting(int seed) {
    Settings_Walk w;
    w.seed = seed;
    Walk_Every_Setting(w);
    return w.seen;
}

// The file written with every setting given a value of its own, kept from before the field table
// became a registry of the windows' fields: the layout other installations read.
std::string Every_Setting_File() {
    // The directory macro is joined to the name by the compiler, so it must be a string literal
    // that ends in a separator.
    return ReadFileBytes(ORLENTA_FIXTURE_DIR "VT9K-every-setting.CFG");
}

// The saved file is the kept one, field by field (to name the field that differs) and whole.
void Expect_Kept_File_Saved(const std::string& kept) {
    // An empty fixture would leave nothing to compare, so the helper stops here.
    ASSERT_FALSE(kept.empty());
    const std::string file = ReadFileBytes(CfgPath());
    EXPECT_EQ(file.size(), kept.size());
    // The ranges come from the kept file and not from the new one, so they mark the right places
    // even when the saved file has a wrong length or count in it.
    const auto spans = config_test::Field_Spans(kept);
    const auto& fields = Configuration_Fields();
    for (std::size_t k = 0; k < spans.size() && k < fields.size(); ++k) {
        const auto [start, end] = spans[k];
        EXPECT_EQ(Hex(file.substr(start, end - start)), Hex(kept.substr(start, end - start)))
            << "field " << fields[k].Number << " " << fields[k].Name;
    }
    // Compared as a plain condition, so that a mismatch does not dump two whole binary files into
    // the output. The loop above has named the field by then; this line also catches bytes that no
    // span covers.
    EXPECT_TRUE(file == kept);
}

// The fields whose owner is made at its first use and has not been made; every such field
// when made is false.
std::vector<std::string> Fields_Of_Windows_Not_Made() {
    std::vector<std::string> names;
    // Configuration_Storage looks the owner up without making it, so asking the question does not
    // change the answer. Names come in table order, and two lists can be compared directly.
    for (const Config_Field& f : Configuration_Fields())
        if (Configuration_Holds(f) && !Configuration_Storage(f, FileStore)) names.push_back(f.Name);
    return names;
}

TEST_F(Configuration, EverySettingIsWrittenByteForByteAsTheKeptFile) {
    // Has to be seed 1, the seed whose values the kept file holds.
    Every_Setting(1);
    FileStore.Save_Configuration();
    Expect_Kept_File_Saved(Every_Setting_File());
}

// The viewers that keep settings are made at their first use: a start that reads the file and
// saves it without ever making them writes their settings back as they were read, and the save
// makes none of them.
TEST_F(Configuration, AFileSavedWhileItsViewersWereNeverMadeComesBackByteForByte) {
    Fresh();
    const std::vector<std::string> notMade = Fields_Of_Windows_Not_Made();
    // Guards against an empty success: if the windows were made at the start after all, the rest
    // of the test would prove nothing about values held for absent ones.
    ASSERT_GT(notMade.size(), 40u);  // the viewers' filters, limits, lists and obstacle ranges
    const std::string kept = Every_Setting_File();
    LoadImage(kept);
    // Until its owner exists, a loaded value waits outside the window. Each such field must be
    // waiting here, or the save below would have no stored value to write back for it.
    for (const Config_Field& f : Configuration_Fields()) {
        if (Configuration_Holds(f)) {
            EXPECT_TRUE(Configuration_Value_Held(f)) << f.Name;
        }
    }
    FileStore.Save_Configuration();
    Expect_Kept_File_Saved(kept);
    // The same list as before means that neither the load nor the save made a viewer on the way.
    EXPECT_EQ(Fields_Of_Windows_Not_Made(), notMade);
}

// A viewer made after the load shows what the file holds in its edits, boxes, lists and members,
// with what the load applies (the obstacle ranges' colours), and nothing stays held for it.
TEST_F(Configuration, ViewersMadeAfterTheLoadShowTheStoredSettings) {
    const std::vector<std::string> stored = Every_Setting(1);
    // The walk puts large numbers into these switches, which say little about colours, so proper 0
    // and 1 values go into a second file. That file serves the colour check at the end.
    DispHovLWP->ObstRangeOn = {0, 1, 0};
    FileStore.Save_Configuration();
    const std::string file = ReadFileBytes(CfgPath());
    Fresh();
    LoadImage(Every_Setting_File());
    ASSERT_FALSE(HPCDisp.Created());
    const std::vector<std::string> loaded = Every_Setting(0);  // makes each viewer as it reads it
    ASSERT_EQ(loaded.size(), stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(loaded[i], stored[i]) << "setting " << i;
    // Making a viewer must use up what was held for it. A value left behind could later be written
    // over a change made in the window.
    for (const Config_Field& f : Configuration_Fields()) EXPECT_FALSE(Configuration_Value_Held(f)) << f.Name;

    Fresh();
    LoadImage(file);
    ASSERT_FALSE(DispHovLWP.Created());
    // The arrow operator makes the viewer here, after the load. Its range labels must still get
    // the colours a load sets: grey for the 0 in the first switch, green for the 1 in the second.
    EXPECT_EQ(DispHovLWP->ObstRang1_ON_OFF.GetColor(), plat::colors::Gray);
    EXPECT_EQ(DispHovLWP->ObstRang2_ON_OFF.GetColor(), plat::colors::Green);
}

// Without a file, a viewer never made is saved with its own defaults (the save makes it for
// them), and one made later has the load's filter defaults: as when every window is made at start.
TEST_F(Configuration, WithoutAFileViewersNeverMadeSaveAndShowTheDefaultsOfAStartThatMadeThem) {
    Fresh();
    FileStore.Load_Configuration();
    // No viewer exists and no file supplied values, so the defaults can come just from the viewers
    // themselves. The save has to make them, and the next line checks this on one.
    const std::string lazily = SaveImage();
    EXPECT_TRUE(HPCDisp.Created());
    Fresh();
    FileStore.Load_Configuration();
    // The viewer is made by this access, after the load has finished. The filter defaults belong
    // to the load and not to the window, so they must have been kept for it.
    const Filter_Settings& filter = LWProf->Filter;
    EXPECT_EQ(filter.IntegrationSamples, 3);
    EXPECT_FLOAT_EQ(filter.ClipThreshold, 0.005f);
    Fresh();
    // The third start makes all windows first and serves as the reference: both ways must give the
    // same file, byte for byte.
    Create_Every_Window();
    FileStore.Load_Configuration();
    EXPECT_TRUE(SaveImage() == lazily);
}

TEST_F(Configuration, TheKeptFileSetsEverySettingBack) {
    const std::vector<std::string> stored = Every_Setting(1);
    Fresh();
    // Replaces every setting with a different value, so nothing that outlived the restart can pass
    // for a loaded one.
    const std::vector<std::string> other = Every_Setting(2);
    LoadImage(Every_Setting_File());
    const std::vector<std::string> loaded = Every_Setting(0);
    ASSERT_EQ(loaded.size(), stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(loaded[i], stored[i]) << "setting " << i;
        // Checks that the two seeds really differ for this setting. Where they agreed, the
        // comparison above would pass without a load.
        EXPECT_NE(loaded[i], other[i]) << "setting " << i;
    }
    EXPECT_FALSE(OKMess2->Visible());
}

// ---- The windows' bindings

// Storage of the wrong kind or too short for its field.
struct Unfit_Owner {
    float Number = 0;
    std::array<std::int32_t, 1> One{};
    std::int32_t Word = 0;
    std::uint8_t Byte = 0;
};
// Has to be an object at namespace scope, because the bindings below take it as a template
// argument and that needs static storage.
Unfit_Owner Unfit;

TEST_F(Configuration, AWindowCannotBindStorageThatDoesNotFitItsField) {
    const std::vector<std::pair<const char*, Config_Binding>> cases = {
        {"a float for a number", Config_Member<Unfit, &Unfit_Owner::Number>(Config_Id::Form1_GenASCII)},
        {"one number for two", Config_Member<Unfit, &Unfit_Owner::One>(Config_Id::RAD_LineModeSetting)},
        {"a number for a text", Config_Member<Unfit, &Unfit_Owner::Word>(Config_Id::Form1_DataDir)},
        {"the file's own code", Config_Member<Unfit, &Unfit_Owner::Word>(Config_Id::FileCode)},
        {"a member of the file store",
         Config_Member<Unfit, &Unfit_Owner::Byte>(Config_Id::FileStore_MetSwissFormat)},
    };
    // Building a binding is harmless; the check happens when it is handed to the table. Each one
    // is passed alone, so that every mismatch must be refused for its own sake.
    for (const auto& [what, binding] : cases)
        EXPECT_THROW(Bind_Configuration_Fields({binding}), std::logic_error) << what;
    // The fields keep their owners.
    const auto& fields = Configuration_Fields();
    // Position 1 is the field right after the file code. The first case tried to rebind exactly
    // this one, so a refusal that came too late would show here and in the four bytes at offset 4
    // below.
    EXPECT_EQ(TargetOf(fields[1]), &Form1->GenASCII);
    Form1->GenASCII = 41;
    FileStore.Save_Configuration();
    EXPECT_EQ(ReadFileBytes(CfgPath()).substr(4, 4), I32(41));
}

// ---- Missing and foreign files

TEST_F(Configuration, WithoutAFileTheDefaultsStandQuietlyAndNothingIsStarted) {
    // The members are spoiled first, because a load without a file must actively write these
    // defaults and not merely leave what it finds.
    LWProf->Filter = {0, 0, 0, 0, 0, 0, 0};
    FileStore.NetCDFTexts[6] = "changed";
    FileStore.Load_Configuration();
    const Filter_Settings& f = LWProf->Filter;
    EXPECT_EQ((std::array<std::int32_t, 6>{f.Enabled, f.InterpolateRain, f.Averaging, f.SpikeClipping,
                                           f.IntegrationSamples, f.MaxSpikeLength}),
              (std::array<std::int32_t, 6>{1, 0, 1, 0, 3, 5}));
    EXPECT_FLOAT_EQ(f.ClipThreshold, 0.005f);
    EXPECT_EQ(FileStore.NetCDFTexts[6], " CF-1.0");
    EXPECT_FALSE(OKMess2->Visible());
    EXPECT_FALSE(ETHCOM.Started(0));
    // Loading must not create the file; that is left to the next save.
    EXPECT_FALSE(plat::fs::FileExists(CfgPath()));
}

TEST_F(Configuration, AForeignFileIsReportedOnceAndChangesNoSetting) {
    const std::string defaults = DefaultImage();
    PerturbAll(1);
    std::string foreign = SaveImage();
    // Just the code changes and every other byte stays valid, so the refusal can rest on nothing
    // but the version.
    foreign.replace(0, 4, I32(831));
    Fresh();
    LoadImage(defaults);
    LoadImage(foreign);
    EXPECT_TRUE(OKMess2->Visible());
    EXPECT_EQ(OKMess2->Caption(), "VT9K.CFG File Version Mismatch");
    // Equal bytes show that not one setting was taken from the foreign file, although its fields
    // could have been read.
    EXPECT_EQ(Hex(SaveImage()), Hex(defaults));
    // The next save replaces it with a complete file of this version.
    FileStore.Save_Configuration();
    EXPECT_EQ(ReadFileBytes(CfgPath()).substr(0, 4), I32(830));
}

// A file whose file code alone is damaged reads as another version's: the next save replaces it
// with defaults, so it is kept beside it and logged as any other damage is.
TEST_F(Configuration, AFileWithADamagedFileCodeIsKeptBesideTheNewOne) {
    PerturbAll(1);
    std::string damaged = SaveImage();
    // Flips one bit in the second byte: 3E 03 becomes 3E 43, so 830 reads as 17214. Nothing else
    // tells this file from one written by another version.
    damaged[1] = static_cast<char>(damaged[1] ^ 0x40);
    Fresh();
    Form1->AccessErrorPending = 0;
    LoadImage(damaged);
    EXPECT_EQ(OKMess2->Caption(), "VT9K.CFG File Version Mismatch");
    EXPECT_EQ(ReadFileBytes(BadPath()), damaged);
    const std::string log = ReadFileBytes(LogPath());
    EXPECT_NE(log.find("Routine: Files --> Files::Load_Configuration (damaged file kept as VT9K.CFG.BAD)"),
              std::string::npos)
        << log;
    EXPECT_EQ(Form1->AccessErrorPending, 1);
    FileStore.Save_Configuration();
    EXPECT_EQ(ReadFileBytes(CfgPath()).substr(0, 4), I32(830));
    EXPECT_EQ(ReadFileBytes(BadPath()), damaged);
}

// ---- Short and damaged files

TEST_F(Configuration, AFileCutAnywhereRestoresTheWholeFieldsBeforeTheCutAndDefaultsAfterIt) {
    const std::string defaults = DefaultImage();
    LoadImage(defaults);  // the lists as a load formats them
    const std::vector<std::string> defaultState = SnapshotAll();
    PerturbAll(1);
    const std::vector<std::string> savedState = SnapshotAll();
    const std::string full = SaveImage();
    const auto spans = config_test::Field_Spans(full);
    // The spans must cover the file to its last byte; otherwise some cut positions would go
    // untested.
    ASSERT_EQ(spans.back().second, full.size());

    // Every field boundary, and one byte into each field and into each text after its length.
    std::vector<std::size_t> cuts{0, 2};
    for (const auto& [start, end] : spans) {
        cuts.push_back(start);
        if (end - start > 1) cuts.push_back(start + 1);
        // Five bytes in means past a text's length word and its first character, a place where the
        // length is known but its bytes run out.
        if (end - start > 5) cuts.push_back(start + 5);
    }
    const auto& fields = Configuration_Fields();
    for (std::size_t cut : cuts) {
        // The defaults are loaded again before each cut, since a damaged load leaves the settings
        // it cannot supply as they are. Without this, values from the previous round would show up
        // behind the cut.
        LoadImage(defaults);
        LoadImage(full.substr(0, cut));
        const std::vector<std::string> state = SnapshotAll();
        for (std::size_t k = 0; k < fields.size(); ++k) {
            // Three cases arise: a field that ends at or before the cut has its saved value, one
            // that starts at or after it has its default, and one that the cut runs through is not
            // judged. With the cut at 25, a field from 20 to 70 is of the last kind. Below 4 the
            // code is incomplete and all must be defaults.
            if (cut >= 4 && spans[k].second <= cut) {
                ASSERT_EQ(state[k], savedState[k]) << "cut at " << cut << ", field " << fields[k].Name;
            } else if (spans[k].first >= cut || cut < 4) {
                ASSERT_EQ(state[k], defaultState[k]) << "cut at " << cut << ", field " << fields[k].Name;
            }
        }
        // A cut code reads as another version; a cut anywhere after it is a damaged file.
        EXPECT_TRUE(OKMess2->Visible()) << "cut at " << cut;
        EXPECT_EQ(OKMess2->Caption(), cut < 4 ? "VT9K.CFG File Version Mismatch" : "VT9K.CFG File Damaged")
            << "cut at " << cut;
        // Hidden again so that a message seen in the next round must come from that round.
        OKMess2->Hide();
    }
}

TEST_F(Configuration, ADamagedFileIsKeptBesideTheNewOneLoggedAndReported) {
    PerturbAll(1);
    const std::string full = SaveImage();
    const std::string damaged = full.substr(0, full.size() / 2);
    // A control run with the whole file. It shows that the copy, the log and the message further
    // down are caused by the cut and not by every load.
    LoadImage(full);
    EXPECT_FALSE(OKMess2->Visible());  // a whole file is no damage
    EXPECT_FALSE(plat::fs::FileExists(BadPath()));
    EXPECT_FALSE(plat::fs::FileExists(LogPath()));

    Form1->AccessErrorPending = 0;
    LoadImage(damaged);
    EXPECT_EQ(ReadFileBytes(BadPath()), damaged);
    ASSERT_TRUE(OKMess2->Visible());
    EXPECT_EQ(OKMess2->Label1.Caption() + "|" + OKMess2->Label2.Caption() + "|" + OKMess2->Caption(),
              "VT9K.CFG configuration file is damaged! Settings from the|damage on keep their defaults. "
              "Damaged file kept as VT9K.CFG.BAD!|VT9K.CFG File Damaged");
    const std::string log = ReadFileBytes(LogPath());
    EXPECT_NE(log.find("File: " + CfgPath() + "\r\n"), std::string::npos) << log;
    EXPECT_NE(
        log.find("ReadFile Error Message (Code=1392): The file or directory is corrupted and unreadable."),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("Routine: Files --> Files::Load_Configuration (damaged file kept as VT9K.CFG.BAD)"),
              std::string::npos)
        << log;
    EXPECT_EQ(Form1->AccessErrorPending, 1);

    // The next save writes a whole file and leaves the damaged copy alone.
    FileStore.Save_Configuration();
    // The size alone is compared. It shows that the save wrote all fields, not just the half that
    // could be read.
    EXPECT_EQ(ReadFileBytes(CfgPath()).size(), full.size());
    EXPECT_EQ(ReadFileBytes(BadPath()), damaged);
}

TEST_F(Configuration, AnImpossibleTextLengthOrListCountEndsTheReadingThere) {
    const std::string defaults = DefaultImage();
    LoadImage(defaults);  // the lists as a load formats them
    const std::vector<std::string> defaultState = SnapshotAll();
    PerturbAll(1);
    const std::vector<std::string> savedState = SnapshotAll();
    const std::string full = SaveImage();
    const auto spans = config_test::Field_Spans(full);
    const auto& fields = Configuration_Fields();
    auto index = [&](int number) {
        for (std::size_t k = 0; k < fields.size(); ++k)
            if (fields[k].Number == number) return k;
        // An unknown number gives the table's size, which the ASSERT_LT below turns into a failure
        // before it is used as an index.
        return fields.size();
    };

    struct Case {
        int field;
        std::int64_t stored;  // replaces the field's length or count; -1000 stands for "one beyond the file"
    };
    // A text's length counts its closing zero, so 0 is as impossible as a negative one. The count
    // 0x40000000 is chosen for its product: times four bytes it is 2^32, which wraps to 0 in
    // 32-bit arithmetic and would slip past a careless size check.
    const Case cases[] = {{6, 0},           {6, -100},
                          {36, -1},         {36, std::numeric_limits<std::int32_t>::max()},
                          {36, -1000},      {84, 1001},
                          {84, 0x40000000}, {86, -1000},
                          {276, 5000},      {282, std::numeric_limits<std::int32_t>::min()}};
    for (const Case& c : cases) {
        const std::size_t k = index(c.field);
        ASSERT_LT(k, fields.size());
        const std::size_t at = spans[k].first;
        // The bytes left after the length word, divided by the element size, plus one. With 400
        // bytes left this gives 401 for a text and 101 for a list, the smallest values that cannot
        // fit.
        const std::int64_t beyond =
            static_cast<std::int64_t>(full.size() - at - 4) / (fields[k].Kind == K::Text ? 1 : 4) + 1;
        std::string damaged = full;
        damaged.replace(at, 4, I32(static_cast<std::int32_t>(c.stored == -1000 ? beyond : c.stored)));
        LoadImage(defaults);
        LoadImage(damaged);
        const std::vector<std::string> state = SnapshotAll();
        // The field with the bad length counts as lost too, so position k itself must hold its
        // default. That also rules out a partly filled text or list.
        for (std::size_t j = 0; j < fields.size(); ++j)
            ASSERT_EQ(state[j], j < k ? savedState[j] : defaultState[j])
                << "field " << c.field << " stored as " << c.stored << ": " << fields[j].Name;
    }
}

TEST_F(Configuration, ATextLongerThanTheReadBufferKeepsItsFirstThousandBytesAndTheFieldsAfterIt) {
    ContFileGeneration->StationName = std::string(1500, 'x');
    AutoViewer->Speed = 20;
    FileStore.Save_Configuration();
    ContFileGeneration->StationName = "short";
    // Speed is the setting stored right behind the station name. It comes back as 20 only if the
    // load steps over the 500 characters it does not keep and the closing zero, so that reading
    // resumes at the right byte.
    AutoViewer->Speed = 1;
    FileStore.Load_Configuration();
    EXPECT_EQ(ContFileGeneration->StationName, std::string(1000, 'x'));
    EXPECT_EQ(AutoViewer->Speed, 20);
}

// ---- Values stored in their own way

TEST_F(Configuration, ContourListsComeBackAsNumbersInTheirOwnFormatInTextOrder) {
    // An item is stored as the number it starts with, so "no level" becomes 0. After the load the
    // order is 0, 7, 300: the format pads with blanks, and text order then agrees with numeric
    // order.
    TempProf->AngCB.SetItems({"7", "no level", " 300 K"});
    Form1->RHContours.SetItems({"  30%", "  70%"});
    // An empty list is stored as a count of zero. A load fills a list that has defaults with them,
    // as for this one, and leaves the other two empty, so this list cannot be kept empty across a
    // restart.
    HPCDisp->AngCB.ClearItems();  // has a default list
    WVLDisp->AngCB.ClearItems();  // has none
    Form1->AHContours.ClearItems();
    FileStore.Save_Configuration();
    const std::string file = ReadFileBytes(CfgPath());
    // The numbers are stored without their text, so the second leading blank is lost and the
    // reload writes " 30%" in the list's own format.
    EXPECT_NE(file.find(I32(2) + F32(30) + F32(70)), std::string::npos);

    // Something else has to be in the list before the load, so that its disappearance shows the
    // old items were cleared.
    TempProf->AngCB.SetItems({"x"});
    FileStore.Load_Configuration();
    EXPECT_EQ(TempProf->AngCB.Items(), (std::vector<std::string>{"   0.0 K", "   7.0 K", " 300.0 K"}));
    EXPECT_EQ(Form1->RHContours.Items(), (std::vector<std::string>{" 30%", " 70%"}));
    EXPECT_EQ(HPCDisp->AngCB.Items(),
              (std::vector<std::string>{"   1.0 g/m^3", "   2.0 g/m^3", "   3.0 g/m^3", "   4.0 g/m^3",
                                        "   5.0 g/m^3", "   6.0 g/m^3", "   7.0 g/m^3", "   8.0 g/m^3",
                                        "   9.0 g/m^3", "  10.0 g/m^3", "  12.0 g/m^3", "  14.0 g/m^3",
                                        "  18.0 g/m^3", "  20.0 g/m^3"}));
    EXPECT_TRUE(WVLDisp->AngCB.Items().empty());
    EXPECT_TRUE(Form1->AHContours.Items().empty());
}

TEST_F(Configuration, ObstacleEditsStoreTheirLeadingInteger) {
    // Three edge cases of the stored integer: no digits give 0, leading blanks and trailing words
    // are dropped, and a number too large for 32 bits stops at 2147483647 instead of wrapping.
    Form1->ObstRang1Min_Hv.SetText("abc");
    Form1->ObstRang2Min_Hv.SetText("  -12 deg");
    DispHovIRT->ObstRang3Max.SetText("99999999999");
    FileStore.Save_Configuration();
    FileStore.Load_Configuration();
    EXPECT_EQ(Form1->ObstRang1Min_Hv.Text(), "0");
    EXPECT_EQ(Form1->ObstRang2Min_Hv.Text(), "-12");
    EXPECT_EQ(DispHovIRT->ObstRang3Max.Text(), "2147483647");
}

TEST_F(Configuration, CheckBoxesAndFlagsReadBackByTheirOwnRules) {
    const std::string saved = SaveImage();
    const auto spans = config_test::Field_Spans(saved);
    const auto& fields = Configuration_Fields();
    // The patches below replace bytes one for one, so the file keeps its length and the spans
    // found in the saved image stay valid.
    std::string file = saved;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const std::size_t at = spans[k].first;
        switch (fields[k].Number) {
            case 261:  // "Auto Go": any value but 0 checks it
                file.replace(at, 4, I32(2));
                break;
            case 262:
                file.replace(at, 4, I32(0));
                break;
            case 271:  // "No daytime calib.": only 1 checks it
                file.replace(at, 4, I32(2));
                break;
            case 281:  // LWP offset correction: only 1 turns it on
            case 284:
                file[at] = 2;
                break;
            case 255:  // the sky map's flag is byte 0; the three after it are ignored
                file.replace(at, 4, std::string("\x01\xFF\xFF\xFF", 4));
                break;
        }
    }
    // Both start switched on, so that the unusual value 2 has to clear them. Left off, they would
    // pass even if the load ignored the fields.
    MeasDef->NoDayCal.SetChecked(true);
    Form1->AutoMDFEnabled = 1;
    LoadImage(file);
    EXPECT_TRUE(SendMDB->AutoGo.Checked());
    EXPECT_FALSE(SendMDB->AutoSend.Checked());
    EXPECT_FALSE(MeasDef->NoDayCal.Checked());
    EXPECT_EQ(RAD.Level2Proc[0]->LWPOffsetOn, 0);
    EXPECT_EQ(Form1->AutoMDFEnabled, 0);
    EXPECT_EQ(IWV3D->ObstaclesLoaded, 1);
}

TEST_F(Configuration, LoadingAppliesObstacleRangesTcpAddressesAndStartsOnlyTheTcpSlots) {
    Map2DWin.ObstRangeOn = {1, 0, 1};
    DispHovLWP->ObstRangeOn = {0, 1, 0};
    ETHCOM.TCP_Selected = {1, 0};
    ETHCOM.Radiometer_Port = {0x611E, 0x901F};
    ETHCOM.Radiometer_IP = {0x0100A8C0, 0x0200A8C0};
    FileStore.Save_Configuration();
    Fresh();
    // The active values live in a global object that a restart does not clear, so they are zeroed
    // to show that the load copies the stored ones in.
    ETHCOM.ActivePort = {0, 0};
    ETHCOM.ActiveIP = {0, 0};
    FileStore.Load_Configuration();

    const plat::Color green = plat::colors::Green, grey = plat::colors::Gray;
    // The switches of the map window colour the labels on the main window, while each Hovmoeller
    // viewer colours its own. Green stands for 1 and grey for 0.
    EXPECT_EQ(Form1->ObstRang1Max_ON_OFF.GetColor(), green);
    EXPECT_EQ(Form1->ObstRang2Max_ON_OFF.GetColor(), grey);
    EXPECT_EQ(Form1->ObstRang3Max_ON_OFF.GetColor(), green);
    EXPECT_EQ(DispHovLWP->ObstRang1_ON_OFF.GetColor(), grey);
    EXPECT_EQ(DispHovLWP->ObstRang2_ON_OFF.GetColor(), green);
    EXPECT_EQ(DispHovIWV->ObstRang2_ON_OFF.GetColor(), grey);
    EXPECT_EQ(ETHCOM.ActivePort, (std::array<std::uint16_t, 2>{0x611E, 0x901F}));
    EXPECT_EQ(ETHCOM.ActiveIP, (std::array<std::uint32_t, 2>{0x0100A8C0, 0x0200A8C0}));
    // Addresses are applied to both slots, but starting depends on the slot's own switch. TearDown
    // stops the running one.
    EXPECT_TRUE(ETHCOM.Started(0));
    EXPECT_FALSE(ETHCOM.Started(1));
}

TEST_F(Configuration, TextsAreStoredInTheEightBitCodePage) {
    RAD.Location_Name = "Z\xC3\xBCrich \xE2\x82\xAC \xE2\x9C\x93 \xE5\x8C\x97";  // Zürich € ✓ 北
    Form1->CalibrationDir = "";
    FileStore.Save_Configuration();
    const std::string file = ReadFileBytes(CfgPath());
    // Thirteen is twelve one-byte characters and the closing zero. The check mark and the Chinese
    // character have no place in the code page and become one question mark each, which no load
    // can undo.
    EXPECT_NE(file.find(I32(13) + "Z\xFCrich \x80 ? ?" + '\0'), std::string::npos);
    FileStore.Load_Configuration();
    EXPECT_EQ(RAD.Location_Name, "Z\xC3\xBCrich \xE2\x82\xAC ? ?");
    EXPECT_EQ(Form1->CalibrationDir, "");
}

TEST_F(Configuration, TextBytesOfTheFileAreWrittenBackUnchanged) {
    // The degree sign, typographic bytes and the five bytes the code page leaves undefined, as
    // another installation may have stored them: a load and a save must not alter one of them.
    const std::string stored =
        "12\xB0"
        "C \x80\x81\x8D\x8F\x90\x9D\x9F\xFF";
    RAD.Location_Name = "PLACE";
    FileStore.Save_Configuration();
    std::string file = ReadFileBytes(CfgPath());
    // A known text is saved first and its bytes swapped in the file afterwards. Setting the member
    // directly would send the text through the save's conversion and could not show what a load
    // does with foreign bytes.
    const std::string placeholder = I32(6) + "PLACE" + '\0';
    const std::size_t at = file.find(placeholder);
    ASSERT_NE(at, std::string::npos);
    const std::string field = I32(static_cast<std::int32_t>(stored.size() + 1)) + stored + '\0';
    // The new field is longer than the old one, so everything behind it moves. That is allowed,
    // since fields follow each other without stored positions.
    file.replace(at, placeholder.size(), field);
    WriteFileBytes(CfgPath(), file);

    FileStore.Load_Configuration();
    // The five bytes without a character are carried as the code points of the same number, so 81
    // becomes C2 81 in UTF-8. This keeps them distinct and lets the save turn them back.
    EXPECT_EQ(RAD.Location_Name,
              "12\xC2\xB0"
              "C \xE2\x82\xAC\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\xC5\xB8\xC3\xBF");
    FileStore.Save_Configuration();
    // The fields in front of this one are unchanged, so the position found earlier still holds.
    EXPECT_EQ(ReadFileBytes(CfgPath()).substr(at, field.size()), field);
}

// ---- Saving never destroys the last good file

TEST_F(Configuration, ASaveTheDiskRefusesLeavesThePreviousFileWhole) {
    FileStore.Save_Configuration();
    const std::string previous = ReadFileBytes(CfgPath());
    // A changed setting makes the new content differ from the old, so a save that did get through
    // would be noticed.
    Form1->Language = 4;
    plat::fs::DeleteFile(filetest::LogPath());
    {
        // The limit lasts as long as this object, so the inner block ends it before the files are
        // checked and before TearDown has to write again.
        filetest::FileSizeLimit limit(2000);  // room for the log entry, not for the file
        FileStore.Save_Configuration();
    }
    EXPECT_EQ(ReadFileBytes(CfgPath()), previous);
    // A refused save must also clear away its own partial file, or the next start would find it
    // and have to judge it.
    EXPECT_FALSE(plat::fs::FileExists(NewPath()));
    EXPECT_TRUE(filetest::Contains(filetest::ReadLog(), "Routine: Files --> Files::Save_Configuration"));
}

// A save cut short (an end at once, a kill, a power cut) leaves the new file beside the old one,
// or where there was none. At the next start a complete one is the newest settings and takes the
// file's place; one cut short itself is removed and the file stays as it was. Each is logged.
TEST_F(Configuration, WhatASaveCutShortLeftIsTakenWhenCompleteAndRemovedOtherwise) {
    Form1->Language = 6;
    const std::string older = SaveImage();
    Form1->Language = 4;
    const std::string newer = SaveImage();
    // Three bytes short is enough to count as damaged, yet its language setting, 6, could still be
    // read. Getting 4 in the third case proves that the new file was preferred.
    const std::string damaged = older.substr(0, older.size() - 3);
    constexpr const char* Taken = "are complete: taken as the configuration file.";
    constexpr const char* Removed = "are incomplete: removed; the configuration file stays as it was.";
    struct Case {
        const char* what;
        // An absent value means that the file does not exist, which differs from an empty one: the
        // sixth case has an empty new file.
        std::optional<std::string> file, fresh;
        std::int32_t language;               // after the start, which had 2 before it read
        std::optional<std::string> settled;  // the file afterwards
        const char* logged;
    };
    const Case cases[] = {
        {"complete new file, no file", std::nullopt, newer, 4, newer, Taken},
        {"complete new file beside the old one", older, newer, 4, newer, Taken},
        {"complete new file beside a damaged one", damaged, newer, 4, newer, Taken},
        {"new file cut short beside the old one", older, newer.substr(0, newer.size() / 2), 6, older,
         Removed},
        {"new file cut short in its file code, no file", std::nullopt, newer.substr(0, 2), 2, std::nullopt,
         Removed},
        {"empty new file beside the old one", older, "", 6, older, Removed},
        {"new file of another version beside the old one", older, I32(831) + newer.substr(4), 6, older,
         Removed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty directory, since the log and the settled file of the
        // previous one would otherwise satisfy its checks.
        RemoveFiles();
        if (c.file) WriteFileBytes(CfgPath(), *c.file);
        WriteFileBytes(NewPath(), *c.fresh);
        // A value that neither file holds. It survives in the fifth case, where there is no file
        // to read and the new one is unusable.
        Form1->Language = 2;
        FileStore.Load_Configuration();
        EXPECT_EQ(Form1->Language, c.language);
        EXPECT_FALSE(plat::fs::FileExists(NewPath()));
        if (c.settled)
            EXPECT_EQ(ReadFileBytes(CfgPath()), *c.settled);
        else
            EXPECT_FALSE(plat::fs::FileExists(CfgPath()));
        // The damaged file made way for a whole one: nothing to keep or report.
        EXPECT_FALSE(plat::fs::FileExists(BadPath()));
        EXPECT_FALSE(OKMess2->Visible());
        const std::string log = ReadFileBytes(LogPath());
        // The entry for a file taken over begins with "Files:" and the one for a removed file with
        // "File:". Comparing the pointers works because each case holds one of the two constants
        // itself and not a copy of its text.
        EXPECT_NE(log.find("File" + std::string(c.logged == Taken ? "s: " : ": ") + NewPath()),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    }
}

TEST_F(Configuration, AHalfWrittenFileOfAnInterruptedSaveIsNeverRead) {
    Form1->Language = 6;
    FileStore.Save_Configuration();
    // Eight bytes: a valid file code and one field. The right code alone must not make the file
    // count as complete.
    WriteFileBytes(NewPath(), I32(830) + I32(1));  // what a save that died midway leaves
    // Changed after the save, so the 6 expected below has to come from the main file.
    Form1->Language = 0;
    FileStore.Load_Configuration();
    EXPECT_EQ(Form1->Language, 6);
    FileStore.Save_Configuration();
    EXPECT_FALSE(plat::fs::FileExists(NewPath()));
    // More than the 1519 bytes that a file needs before any text or contour level is added, so the
    // save wrote a whole file and not the eight-byte stub.
    EXPECT_GT(ReadFileBytes(CfgPath()).size(), 1519u);
}

}  // namespace
