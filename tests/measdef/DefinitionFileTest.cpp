// The measurement definition file: written from the window byte for byte, read back into the
// window, and refused without any change when it is short, of another format or out of bounds.
#include <cstring>
#include <limits>
#include <string>

#include "measdef/MDFRecord.h"
#include "measdef/MeasDefFixtures.h"
#include "platform/Files.h"
#include "viewers/sensors/THKDetails.h"

using mdtest::MeasDefTest;
using testsupport::Bytes;

namespace {

// Pins the byte layout of a stored definition, shows that storing and loading undo each other, and
// checks that a refused file changes nothing. Known_Minimal puts the window into a known state,
// Store writes it and returns the bytes, and load_MDF reads a file back into the same window.
// Since both directions share that window, tests change settings in between, so that what is seen
// afterwards comes from the file. Parse_MDF and Serialize_MDF work on an MDF_Record without the
// window, to inspect fields or to build damaged files.
#define DEG "\xC2\xB0"

class DefinitionFile : public MeasDefTest {
  protected:
    // The minimal definition with every other setting the file records fixed here.
    void Known_Minimal() {
        Minimal_Definition();
        m->RepTrig.SetChecked(false);
        m->RepTrigPeriod.SetItemIndex(3);
        for (plat::CheckBox* c :
             {&m->IgnoreDate, &m->IgnoreHour, &m->RasterCB, &m->IgnoreDateTerm, &m->IgnoreHourTerm,
              &m->RasterCBTerm, &m->FileBackup, &m->RunNoHost, &m->DetVoltCB, &m->FirstCalCB, &m->BilateralCB,
              &m->MAEnableZenithCB, &m->EnaIRRCoupling, &m->SKDAvEnable, &m->EnaQualCheck,
              &m->RemInterference, &m->BlowerAlways, &m->NoDayCal})
            c->SetChecked(false);
        for (plat::CheckBox* c :
             {&m->SmoothTS, &m->SmoothHS, &m->RecordCHICB, &m->RecordZenithCB, &m->RecordCorrCB,
              &m->FailedCalibCB, &m->MAEnableCHICB, &m->MAEnableCorrCB, &m->SKDRainContr})
            c->SetChecked(true);
        for (plat::RadioButton* r :
             {&m->UTCRB, &m->StartTimeImmRB, &m->TermUnlimit, &m->PeriodAbsRB, &m->AppendHistRB})
            r->SetChecked(true);
        m->HumidThresh.SetItemIndex(6);
        m->NewFNCB.SetItemIndex(0);
        m->FNConvCB.SetItemIndex(9);
        m->SkyDipPeriodMA.SetItemIndex(5);
        m->DefMeasTPBLRep.SetItemIndex(6);
        m->EditConstAng.SetText("    90.0" DEG);
        m->ConstAziAng.SetText("    0.0" DEG);
        m->ConstIRRAng.SetText("    90.0" DEG);
        m->SKDAzimuth.SetText("      0.0" DEG);
        m->MASktLB.SetItems(
            {"  14.4" DEG, "  19.2" DEG, "  22.2" DEG, "  30.0" DEG, "  40.2" DEG, "  90.0" DEG});
        const float defaults[4] = {80.0f, 4.0f, 0.1f, 0.9999f};
        for (auto& slot : m->SKT_Thresholds)
            for (int t = 0; t < 4; ++t) slot[t][0] = slot[t][1] = defaults[t];
    }
    // Each call overwrites DEF.MDF, so a later load of that name reads the state of the latest
    // Store.
    std::string Store() {
        const std::string path = dir + "DEF.MDF";
        m->store_MDF(path);
        return testsupport::ReadFileBytes(path);
    }
};

TEST_F(DefinitionFile, AMinimalDefinitionIsWrittenFieldByFieldAndReadBackUnchanged) {
    Known_Minimal();
    Bytes b;
    // The expected bytes are built without Serialize_MDF, so an error shared by writer and reader
    // cannot hide here.
    b.i32(830).i32(3).i32(0);
    // The values before the name are 3 + 13 + 3 with 4 bytes each, which puts the name's length at
    // offset 76 and its characters at 80. The damaged-file test relies on both offsets.
    for (int p = 0; p < 13; ++p) b.i32(0);  // no product offered, no housekeeping
    b.i32(0).i32(0).i32(300);               // start trigger, frame trigger, its period (5 min)
    mdtest::Text(b, "MyFileNm");            // R8 of an empty file name
    b.i32(1).i32(0).i32(1).i32(6).i32(1).i32(0).i32(9).i32(0);  // T1, T3, T5, T6, T7, T11, T12, T13
    mdtest::Text(b, "");                                        // T14
    // An azimuth of 0 adds nothing to the position code, so the code is just the elevation, 90.0.
    b.i32(0).f32(90.0f);                                        // constant angles: 90 deg, azimuth 0
    b.i32(0).i32(0);                                            // C1, C5
    b.i32(0).i32(1).i32(0).i32(6);                              // K1 to K4
    for (float a : {14.4f, 19.2f, 22.2f, 30.0f, 40.2f, 90.0f}) b.f32(a);
    b.f32(0).i32(5).i32(1).i32(0).i32(0).i32(1).i32(1).i32(1).i32(0).i32(1).i32(1).i32(0).i32(0).i32(1).i32(
        1);
    for (float t : {80.0f, 80.0f, 4.0f, 4.0f, 0.1f, 0.1f, 0.9999f, 0.9999f}) b.f32(t);
    b.i32(0).i32(1).i32(1200).i32(0).i32(0).i32(0);                  // E1 to E5, E7 (no E6, no E8)
    // These eight values, 32 bytes in all, are the tail that a file may lack.
    b.f32(90.0f).i32(0).i32(0).i32(-1).i32(0).i32(1).i32(0).i32(0);  // E9 to E17 without E12
    const std::string written = Store();
    EXPECT_EQ(written, b.data);

    m->MeasFn.SetText("other");
    m->SkyDipPeriodMA.SetItemIndex(0);
    ASSERT_EQ(m->load_MDF(dir + "DEF.MDF"), 0);
    // The name shown comes from the stored typed text, which is empty, and not from the substitute
    // MyFileNm.
    EXPECT_EQ(m->MeasFn.Text(), "");
    EXPECT_EQ(Store(), written);
}

TEST_F(DefinitionFile, AFullDefinitionSurvivesWritingAndReading) {
    Known_Minimal();
    m->LWPRetCB.SetItems({"LWP_A.RET", "LWP_B.RET"});
    m->LWPRetCB.SetItemIndex(1);
    m->TempBProfRetCB.SetItems({"TPB_X.RET"});
    m->TempBProfRetCB.SetItemIndex(0);
    m->TmrRetCB.SetItems({"TMR_1.RET"});
    m->TmrRetCB.SetItemIndex(0);
    for (plat::CheckBox* c :
         {&m->LWPCB, &m->AttenCB, &m->TPBCB, &m->BLBCB, &m->HKDCB, &m->TmrCB, &m->BRTCB}) {
        c->SetEnabled(true);
        c->SetChecked(true);
    }
    m->ViaTmr.SetChecked(true);
    m->Quad2.SetChecked(true);
    HKDetails->HKD_Mask = 0x36;
    m->IntLWP.SetItemIndex(4);
    m->IntTPB.SetItemIndex(5);
    m->MeasFn.SetText("abc.def");
    m->LocalTimeRB.SetChecked(true);
    m->MDefTimeRef.SetItemIndex(14);
    m->StartTimeTriggerRB.SetChecked(true);
    m->IgnoreHour.SetChecked(true);
    m->EditStartDate.SetText("010126");
    m->EditStartTime.SetText("013000");
    m->GeneralScanRB.SetChecked(true);
    m->StopDur.SetChecked(true);
    m->Duration.SetText("1500");
    m->ScanStartAng.SetText("10.0" DEG);
    // The noise source is marked in the elevation itself: 2000 is added, so 10.0 is stored as
    // 2010.0. The box acts on the scan being added and is cleared before the second one.
    m->NoiseSourceEnable.SetChecked(true);
    m->AddScanExecute();
    m->NoiseSourceEnable.SetChecked(false);
    m->SamplesAtAngle.SetText(" 5");
    m->AddScanExecute();
    // Selections count from 0 but scans from 1, so the frame runs from scan 1 to scan 2.
    m->StartScanLB.SetSelected(0, true);
    m->StopScanLB.SetSelected(1, true);
    m->Repetitions.SetText(" 3");
    m->AddFrameExecute();
    m->SkyDipEnaMA.SetChecked(true);
    m->SKT_Thresholds[1][0][1] = 85.0f;
    m->SKDAvEnable.SetChecked(true);
    m->SKDAvDepth.SetText(" 30");
    m->EnableNoiseCal.SetChecked(true);
    m->HumProfCB_S.SetChecked(true);
    const std::string written = Store();

    MDF_Record r;
    ASSERT_EQ(Parse_MDF(written, 830, r), MDF_Parse::Ok);
    EXPECT_EQ(r.Flag[MP_ATN], 4);  // via TMR: no attenuation retrieval name
    EXPECT_EQ(r.Flag[MP_TPB], 4);  // second quadrant
    EXPECT_EQ(r.Flag[MP_BLB], 4);
    // The mask sits below a marker bit: 0x10000000 + 0x36.
    EXPECT_EQ(r.Flag[MP_HKD], 0x10000036);
    EXPECT_EQ(Name_Of_Path(r.RetrievalPath[0]), "LWP_B.RET");
    // The file name is the typed text in upper case without its extension, while MeasFnText keeps
    // the text as typed.
    EXPECT_EQ(r.FileName, "ABC");
    EXPECT_EQ(r.MeasFnText, "abc.def");
    EXPECT_EQ(r.StartTrigger, 2);
    EXPECT_EQ(r.ElevStart[0], 2010.0f);
    EXPECT_EQ(r.NFrames, 1);
    EXPECT_EQ(r.NoiseCalRec1, 2);

    // Another definition in the window, then the file again: every setting comes back.
    Known_Minimal();
    // Known_Minimal does not touch this list, so its choice is moved by hand; otherwise index 1
    // would still be there without the load.
    m->LWPRetCB.SetItemIndex(0);
    m->ScanCount = 0;
    m->FrameCount = 0;
    ASSERT_EQ(m->load_MDF(dir + "DEF.MDF"), 0);
    EXPECT_TRUE(m->AttenCB.Checked());
    EXPECT_TRUE(m->ViaTmr.Checked());
    EXPECT_TRUE(m->Quad2.Checked());
    EXPECT_EQ(m->LWPRetCB.ItemIndex(), 1);
    EXPECT_EQ(m->MeasFn.Text(), "abc.def");
    EXPECT_EQ(m->ScanLB.Items(), (std::vector<std::string>{"     Scan #1", "     Scan #2"}));
    EXPECT_TRUE(m->NoiseSourceEnable.Checked());
    EXPECT_EQ(Store(), written);
}

TEST_F(DefinitionFile, APositionCodeCarriesElevationAndAzimuth) {
    const float code = Encode_Position(-5.0f, 180.0f);
    // The code is the azimuth times 1000 plus the size of the elevation, with the elevation's
    // sign: 180 * 1000 + 5 = 180005, negated for -5.
    EXPECT_FLOAT_EQ(code, -180005.0f);
    float e, a;
    Decode_Position(code, e, a);
    // Whole degrees survive exactly. At this size a float has steps of 1/64, so most fractions of
    // a degree would miss this tolerance.
    EXPECT_NEAR(e, -5.0, 1e-3);
    EXPECT_NEAR(a, 180.0, 1e-3);
}

TEST_F(DefinitionFile, AFileEndingAfterTheSlaveThresholdsTakesTheDefaultsOfTheRest) {
    Known_Minimal();
    // These three differ from the defaults expected below, so a leftover value cannot pass for a
    // default.
    m->ConstIRRAng.SetText("45.0" DEG);
    m->RemInterference.SetChecked(true);
    m->NoDayCal.SetChecked(true);
    std::string bytes = Store();
    // The cut falls between two fields, which makes the shorter file acceptable. The next test
    // cuts 40 bytes instead of 32, and that file is refused.
    bytes.resize(bytes.size() - 8 * 4);  // E9 to E17 without E12
    testsupport::WriteFileBytes(dir + "SHORT.MDF", bytes);
    ASSERT_EQ(m->load_MDF(dir + "SHORT.MDF"), 0);
    EXPECT_EQ(m->ConstIRRAng.Text(), "  90.0" DEG);
    EXPECT_FALSE(m->RemInterference.Checked());
    EXPECT_FALSE(m->NoDayCal.Checked());
    EXPECT_TRUE(m->EnaQualCheck.Checked());
    EXPECT_TRUE(m->FlagQuality.Checked());
}

TEST_F(DefinitionFile, ABadFileIsRefusedAndTheWindowKeepsItsDefinition) {
    Known_Minimal();
    m->GeneralScanRB.SetChecked(true);
    const std::string good = Store();
    MDF_Record r;
    // The base file must be valid, otherwise a refusal below could have another cause than the one
    // planted.
    ASSERT_EQ(Parse_MDF(good, 830, r), MDF_Parse::Ok);
    // The scan count's offset: the first byte in which a record with one scan differs (its
    // lowest byte).
    MDF_Record one = r;
    one.NScans = 1;
    const std::string withOne = Serialize_MDF(one);
    // The general scan was chosen because its record holds a scan count, here 0. Both records are
    // equal up to that count, and with the lowest byte stored first, 0 and 1 differ at its first
    // byte.
    std::size_t countAt = 0;
    while (good[countAt] == withOne[countAt]) ++countAt;
    auto with_scans = [&](std::int32_t n) {
        std::string b = good;
        std::memcpy(b.data() + countAt, &n, 4);
        return b;
    };
    // A constant-angle definition whose position code no angles give.
    auto with_position = [&](float code) {
        MDF_Record constant = r;
        constant.ScanMode = 0;
        constant.PositionCode = code;
        return Serialize_MDF(constant);
    };
    // The result is MDF_Damaged for an unusable file, or the file's own format code when that is a
    // different one. The two-byte case is the start of a correct code: 0x3E + 0x03 * 256 = 830.
    // The value -3e9 lies below the 32-bit integer range, and NaN compares false with both limits,
    // so testing only for too low or too high would let it through.
    const struct {
        const char* what;
        std::string bytes;
        int result;
    } cases[] = {
        {"a position code of 1e30", with_position(1e30f), TMeasDef::MDF_Damaged},
        {"a position code of -3e9", with_position(-3e9f), TMeasDef::MDF_Damaged},
        {"a position code beyond 360 degrees azimuth", with_position(Encode_Position(10.0f, 400.0f)),
         TMeasDef::MDF_Damaged},
        {"a position code that is not a number", with_position(std::numeric_limits<float>::quiet_NaN()),
         TMeasDef::MDF_Damaged},
        {"an infinite position code", with_position(-std::numeric_limits<float>::infinity()),
         TMeasDef::MDF_Damaged},
        {"shorter than a code", std::string("\x3e\x03", 2), TMeasDef::MDF_Damaged},
        {"another format", Bytes().i32(820).i32(3).data, 820},
        {"only a head", good.substr(0, 76), TMeasDef::MDF_Damaged},
        {"101 scans", with_scans(101), TMeasDef::MDF_Damaged},
        {"a negative scan count", with_scans(-1), TMeasDef::MDF_Damaged},
        {"a name of 2 GB", good.substr(0, 76) + Bytes().i32(0x7FFFFFFF).data + good.substr(80),
         TMeasDef::MDF_Damaged},
        {"ending before the infrared angle", good.substr(0, good.size() - 40), TMeasDef::MDF_Damaged},
    };
    m->MeasFn.SetText("kept");
    // The serialized record stands for the whole definition in the window, so one comparison shows
    // whether a refused file changed it.
    const std::string before = Serialize_MDF(m->Collect_Record());
    for (const auto& c : cases) {
        testsupport::WriteFileBytes(dir + "BAD.MDF", c.bytes);
        EXPECT_EQ(m->load_MDF(dir + "BAD.MDF"), c.result) << c.what;
        EXPECT_EQ(Serialize_MDF(m->Collect_Record()), before) << c.what;
    }
    EXPECT_EQ(m->load_MDF(dir + "MISSING.MDF"), -1);

    // The load action names the refusal.
    testsupport::WriteFileBytes(dir + "OLD.MDF", Bytes().i32(820).data);
    // This four-byte file reports its format and not damage, because the code is judged before the
    // length. The message shows 820 as 8.20.
    m->OpenMDF.Answer(dir + "OLD.MDF");
    m->LoadMDFFileExecute();
    EXPECT_EQ(mdtest::Last_Message(),
              "MDF file (version 8.20) not compatible with current software version 8.42!|Please re-define "
              "MDF file "
              "with new version.|Version Conflict");
    testsupport::WriteFileBytes(dir + "CUT.MDF", good.substr(0, 100));
    m->OpenMDF.Answer(dir + "CUT.MDF");
    m->LoadMDFFileExecute();
    EXPECT_EQ(mdtest::Last_Message(),
              "File 'CUT.MDF' is not a|Measurement Definition File (MDF)!|File Identity");
    EXPECT_EQ(m->MeasFn.Text(), "kept");

    // The largest angles the window takes still load.
    testsupport::WriteFileBytes(dir + "EDGE.MDF", with_position(Encode_Position(180.0f, 360.0f)));
    // Both limits are included: 360 * 1000 + 180 = 360180 is accepted.
    EXPECT_EQ(m->load_MDF(dir + "EDGE.MDF"), 0);
}

TEST_F(DefinitionFile, TheStoreActionNamesTheFileInUpperCaseWithItsExtension) {
    Known_Minimal();
    for (const char* chosen : {"scan.old", "scan"}) {
        // Answer sets the path the file dialog returns. Another extension is replaced and a
        // missing one added, so both choices end in SCAN.MDF.
        m->SaveMDF.Answer(dir + chosen);
        m->StoreMDFFileExecute();
        EXPECT_TRUE(plat::fs::FileExists(dir + "SCAN.MDF")) << chosen;
        EXPECT_EQ(Form1->MDFDir, dir);
        plat::fs::DeleteFile(dir + "SCAN.MDF");
    }
    EXPECT_EQ(mdtest::Last_Message(), "MDF File successfully stored to disk!| |File Storage");
    EXPECT_EQ(m->Caption(), "Definition of Measurement and Calibration Parameters  <SCAN.MDF>");
}

// A definition stored with the window's placeholder for the measurement's name ("FileName", which
// an unlimited measurement cannot even edit) names its measurement after itself, so that its data
// files are not all "FILENAME_yymmdd_hhmmss"; a name typed in is kept.
TEST_F(DefinitionFile, ADefinitionStoredWithThePlaceholderNameNamesItsMeasurementAfterItself) {
    Known_Minimal();
    struct Case {
        const char* Typed;
        const char* Chosen;
        const char* Named;  // the measurement's name in the definition
    };
    // The placeholder is recognized in either case. Underscores become hyphens in the
    // measurement's name, since underscores separate the parts of a data file's name; the
    // definition file itself keeps them, as ROOF_SITE.MDF.
    const Case cases[] = {{"FileName", "roof_site.mdf", "ROOF-SITE"},
                          {"filename", "zenith", "ZENITH"},
                          {"site-A", "zenith", "SITE-A"}};
    for (const Case& c : cases) {
        m->MeasFn.SetText(c.Typed);
        m->SaveMDF.Answer(dir + c.Chosen);
        m->StoreMDFFileExecute();
        EXPECT_EQ(m->Collect_Record().FileName, c.Named) << c.Typed;
        m->MeasFn.SetText("");
        const std::string stored = dir + (std::string(c.Chosen) == "zenith" ? "ZENITH.MDF" : "ROOF_SITE.MDF");
        ASSERT_EQ(m->load_MDF(stored), 0) << stored;
        EXPECT_EQ(m->Collect_Record().FileName, c.Named) << stored;
        plat::fs::DeleteFile(stored);
    }
}

}  // namespace
