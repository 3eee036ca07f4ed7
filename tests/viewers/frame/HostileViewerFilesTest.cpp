// Files that a damaged disk or a hostile sender could hand to the file viewers: a channel
// frequency, an elevation, an attenuation or an infrared temperature far beyond anything real,
// first and last sample times 4e9 s apart, profile levels at +-2e9 m, profile temperatures of
// 1e25 K, a scan sample whose pointing code is not a number or an azimuth of 9e12 degrees. Each viewer shows
// the file (or refuses it with a message that says why) instead of hanging in its axis loops or overflowing
// its spans. The finding files are kept in fixtures/ beside this test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "files/Files.h"
#include "live/charts/AxisTicks.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/hovmoeller/TDispHovIWV.h"
#include "viewers/products/TATNSingle2.h"
#include "viewers/products/TDLYDisp.h"
#include "viewers/products/TIWVDisp.h"
#include "viewers/profiles/THPCDisp.h"
#include "viewers/profiles/TTPBSingle1.h"
#include "viewers/profiles/TTempProf.h"
#include "viewers/profiles/TTempProfB.h"
#include "viewers/sensors/TIRTDisp.h"
#include "viewers/skymaps/TIRT3D.h"
#include "viewers/spectral/TBLBDisplay.h"
#include "viewers/spectral/TBRTDisp.h"

namespace {

constexpr Sample_Time T0 = 760000000;
constexpr float Huge = 3.0e38f;

// A finding file copied into the program directory, where the viewers' dialogs are answered.
std::string Fixture(const std::string& name) {
    const std::string bytes = testsupport::ReadFileBytes(std::string(ORLENTA_VIEWERS_FIXTURES) + "/" + name);
    EXPECT_FALSE(bytes.empty()) << name;
    const std::string path = testsupport::ProgramDir() + name;
    testsupport::WriteFileBytes(path, bytes);
    return path;
}

// A file of three samples grown by the program's own temporary-file writer, moved to name.
std::string Grown(DataFileType type, const std::string& name,
                  const std::function<void(std::int32_t*)>& store) {
    const std::string temp = Temp_Directory() + Temporary_Name_Of(type);
    plat::fs::DeleteFile(temp);
    std::int32_t last = 2;
    store(&last);
    const std::string path = testsupport::ProgramDir() + name;
    plat::fs::DeleteFile(path);
    EXPECT_TRUE(plat::fs::MoveFile(temp, path, true)) << name;
    return path;
}

const std::vector<Sample_Time> Times = {T0, T0 + 15, T0 + 30};
const std::vector<std::uint8_t> Flags = {0, 0, 0};

std::string Message() {
    return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
}

class HostileViewerFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        OKMess->SetCaption("");
        OKMess->Label1.SetCaption("");
        OKMess->Label2.SetCaption("");
    }
};

// The black tick marks of a value axis: rows of the tick column that are black.
int Tick_Rows(const plat::Canvas& c, int x, int bottom) {
    int n = 0;
    for (int y = 0; y < bottom; ++y) n += c.Pixel(x, y) == plat::colors::Black;
    return n;
}

TEST_F(HostileViewerFiles, AChannelFrequencyOf1e11GHzIsShownWithItsFrequencyAxis) {
    BRTDisp->Filter.Enabled = 0;
    BRTDisp->ShowForm();
    BRTDisp->OpenWVLFile.Answer(Fixture("F01-DAY.BRT"));
    BRTDisp->WVLLoadBut.Click();
    EXPECT_EQ(BRTDisp->ChartShown, 1) << Message();
    EXPECT_GT(BRTDisp->FreqHigh, 1e10f);
    EXPECT_GT(Tick_Rows(BRTDisp->HiddenWVL.Canvas(), 46, BRTDisp->PBWVL.Height() - 30), 0);
    BRTDisp->Close();

    DLYDisp->ShowForm();
    DLYDisp->OpenATNFile.Answer(Fixture("F01-DAY.ATN"));
    DLYDisp->ATNLoadBut.Click();
    EXPECT_EQ(DLYDisp->FileLoaded, 1) << Message();
    DLYDisp->Close();
}

// The first angle's code, -3e38, reads as an elevation of about 4e22 degrees.
TEST_F(HostileViewerFiles, ABoundaryLayerScanAtAWildFrequencyAndElevationIsShown) {
    const std::vector<float> frequencies = {22.24f, 23.04f, 1.1e11f}, angles = {-Huge, 30.0f, 10.0f};
    std::vector<float> scans(3 * frequencies.size() * (angles.size() + 1), 280.0f);
    const std::string path = Grown(DataFileType::BLB, "WILD.BLB", [&](std::int32_t* last) {
        FileStore.store_BLB_temporary(last, {1, 3, 3, frequencies, angles, Times, Flags, scans});
    });
    BLBDisplay->ShowForm();
    BLBDisplay->OpenWVLFile.Answer(path);
    BLBDisplay->WVLLoadBut.Click();
    EXPECT_EQ(BLBDisplay->ChartShown, 1) << Message();
    EXPECT_GT(BLBDisplay->ElevHigh, 1e20f);
    BLBDisplay->Close();
}

TEST_F(HostileViewerFiles, AnAttenuationNearTheFloatLimitIsDrawnInItsFrequencySeries) {
    const std::vector<float> frequencies = {22.0f, 24.0f, 28.0f, 30.0f};
    std::vector<float> atn((frequencies.size() + 1) * ATN_Row_Length, 1.0f);
    atn[ATN_Row_Length + 1] = Huge;  // channel 1, sample 1
    std::vector<float> minima(ATS_Max_Channels), maxima(ATS_Max_Channels);
    const std::string path = Grown(DataFileType::ATN, "WILD.ATN", [&](std::int32_t* last) {
        FileStore.store_ATN_temporary(last, {4, frequencies, 1, 0, Times, Flags, atn, minima, maxima});
    });
    DLYDisp->ShowForm();
    DLYDisp->OpenATNFile.Answer(path);
    DLYDisp->ATNLoadBut.Click();
    ASSERT_EQ(DLYDisp->FileLoaded, 1) << Message();
    DLYDisp->Button1.Click();
    DLYDisp->PBWVLMouseDown(plat::MouseButton::Left, 300, 100);
    ASSERT_TRUE(ATNSingle2->Visible());
    EXPECT_GT(ATNSingle2->ValMax, 1e37f);
    DLYDisp->PBWVLMouseDown(plat::MouseButton::Right, 300, 100);
    DLYDisp->Close();
}

TEST_F(HostileViewerFiles, AnInfraredTemperatureNearTheFloatLimitIsShownOnItsValueAxis) {
    const std::vector<float> wavelengths = {10.5f, 11.5f};
    std::vector<float> values(3 * IRT_Row, 230.0f);
    values[1] = Huge;
    const std::string path = Grown(DataFileType::IRT, "WILD.IRT", [&](std::int32_t* last) {
        FileStore.store_IRT_temporary(last, {1, 2, wavelengths, Times, Flags, values});
    });
    IRTDisp->ShowForm();
    IRTDisp->OpenIRTFile.Answer(path);
    IRTDisp->IRTLoadBut.Click();
    EXPECT_EQ(IRTDisp->FileLoaded, 1) << Message();
    IRTDisp->Close();
}

// The shared value axis of the viewers draws at most the helper's ticks, whatever the span.
TEST_F(HostileViewerFiles, TheViewersValueAxisDrawsABoundedNumberOfTicks) {
    plat::Bitmap image(100, 4030);
    const viewer::Chart_Geometry g{100, 4030};
    static constexpr double steps[] = {1, 5};
    viewer::Value_Axis_Rule rule;
    rule.Steps = steps;
    rule.Label = [](double) { return std::string(); };  // the ticks alone
    viewer::Draw_Value_Axis(image.Canvas(), g, 18, 1.1e11, rule);
    const int ticks = Tick_Rows(image.Canvas(), g.Left - 3, g.Field_Height());
    EXPECT_GT(ticks, 10);
    EXPECT_LE(ticks, axis_ticks::Most_Ticks);
}

TEST_F(HostileViewerFiles, SampleTimesFourBillionSecondsApartShowTheirWholeDuration) {
    IWVDisp->ShowForm();
    IWVDisp->OpenFile.Answer(Fixture("F02-DAY.IWV"));
    IWVDisp->LoadBut.Click();
    EXPECT_EQ(IWVDisp->FileLoaded, 1) << Message();
    EXPECT_EQ(IWVDisp->Duration.Caption(), "4294000000 sec");
    EXPECT_EQ(viewer::Seconds_Between(-2147000000, 2147000000), 4294000000LL);
    IWVDisp->Close();
}

TEST_F(HostileViewerFiles, AProfileLevelOutsideTheAtmosphereIsRefusedWithTheReason) {
    HPCDisp->ShowForm();
    HPCDisp->FileLoaded = 0;
    HPCDisp->OpenHPCFile.Answer(Fixture("F13-DAY.HPC"));
    HPCDisp->HumLoadBut.Click();
    EXPECT_EQ(HPCDisp->FileLoaded, 0);
    EXPECT_NE(Message().find("altitude level outside -500 m to 100 km"), std::string::npos) << Message();
    HPCDisp->Close();

    HPC_File_Info info;
    EXPECT_FALSE(FileStore.open_HPC_file(testsupport::ProgramDir() + "F13-DAY.HPC", &info));
    EXPECT_EQ(info.Status, DataFileStatus::AltitudeOutOfBand);
}

// Every profile reader takes levels at the band's ends and refuses one a metre beyond.
TEST_F(HostileViewerFiles, ProfileReadersTakeTheAltitudeBandAndNoMore) {
    struct Kind {
        DataFileType type;
        void (Files::*store)(std::int32_t*, const Profile_Samples&);
        std::function<bool(const std::string&, DataFileStatus&)> open;
    };
    auto product = [](bool (Files::*open)(const std::string&, Product_File_Info*)) {
        return [open](const std::string& path, DataFileStatus& status) {
            Product_File_Info info;
            const bool ok = (FileStore.*open)(path, &info);
            status = info.Status;
            return ok;
        };
    };
    const Kind kinds[] = {
        {DataFileType::TPC, &Files::store_TPC_temporary, product(&Files::open_TPC_file)},
        {DataFileType::TPB, &Files::store_TPB_temporary, product(&Files::open_TPB_file)},
        {DataFileType::LPR, &Files::store_LPR_temporary, product(&Files::open_LPR_file)},
        {DataFileType::HPC, &Files::store_HPC_temporary,
         [](const std::string& path, DataFileStatus& status) {
             HPC_File_Info info;
             const bool ok = FileStore.open_HPC_file(path, &info);
             status = info.Status;
             return ok;
         }},
    };
    struct Band {
        std::int32_t low, high;
        bool taken;
    } const bands[] = {
        {-500, 100000, true}, {-501, 1000, false}, {0, 100001, false}, {-2000000000, 2000000000, false}};
    for (const Kind& k : kinds)
        for (const Band& b : bands) {
            SCOPED_TRACE(testing::Message()
                         << Data_File_Kind(k.type).Name << " " << b.low << " .. " << b.high);
            const std::vector<std::int32_t> altitudes = {b.low, 250, b.high};
            const std::vector<float> values(3 * LPR_Row_Length, 1.0f);
            Profile_Samples p{3, altitudes, 1, 0, Times, Flags, values};
            p.Row_Length = LPR_Row_Length;
            const std::string path =
                Grown(k.type, "BAND.PRF", [&](std::int32_t* last) { (FileStore.*k.store)(last, p); });
            DataFileStatus status = DataFileStatus::Ok;
            EXPECT_EQ(k.open(path, status), b.taken);
            EXPECT_EQ(status, b.taken ? DataFileStatus::Ok : DataFileStatus::AltitudeOutOfBand);
        }
}

// Three elevation scans of nine samples at azimuth 120; the fifth sample's pointing code is NaN
// (the files' missing value). It points nowhere and is passed over: the first scan keeps its
// other eight samples, every sample drawn has its angles.
TEST_F(HostileViewerFiles, AScanSampleThatPointsNowhereIsPassedOverInTheSkyMap) {
    TIRT3D w;
    w.TypeEl.SetChecked(true);
    w.AutoAziScale.SetChecked(true);
    EXPECT_EQ(w.Load(Fixture("N01-SCAN.IRT")), "");
    EXPECT_EQ(w.File.Records(), 26u);
    ASSERT_EQ(w.Maps.Maps.size(), 3u);
    EXPECT_EQ(w.Maps.Maps[0].Count, 8u);
    EXPECT_EQ(w.Map.Shown, skymap::Display::Elevation_Chart);
    for (std::size_t i = 0; i < w.Map.El.size(); ++i) {
        EXPECT_TRUE(std::isfinite(w.Map.El[i])) << i;
        EXPECT_FLOAT_EQ(w.Map.Az[i], 120) << i;
    }
}

// Forty azimuth scans of 36 positions at 30 degrees elevation; record 72, the first of the third
// scan, decodes to azimuth 9.0e12 degrees. It is passed over: the third scan starts at 10 degrees,
// and every scan lies within the circle.
TEST_F(HostileViewerFiles, AnAzimuthBeyondTheCircleIsPassedOverInTheStoredHovmoellerDiagram) {
    TDispHovIWV w;
    w.View.Norm.SetChecked(true);
    w.View.HvAutoColorScale.SetChecked(true);
    EXPECT_EQ(w.View.Load(Fixture("N02-DAY.IWV")), "");
    const hovm::Scan_View& v = w.View.Store().View;
    ASSERT_EQ(v.Scans.size(), 40u);
    for (std::size_t i = 0; i < v.Scans.size(); ++i) {
        EXPECT_GE(v.Scans[i].AzMin, 0) << i;
        EXPECT_LE(v.Scans[i].AzMax, 360) << i;
    }
    EXPECT_EQ(v.Scans[2].Positions, 35);
    EXPECT_FLOAT_EQ(v.Scans[2].AzMin, 10);
}

// A boundary-layer file whose every level temperature is 1e25 K: the levels read as missing, and
// the picked profile's window, finding no level for its automatic range, draws the manual one.
// The data filter's copy of it carries the values' extremes in its header: the colour scale then
// takes the viewer's default range.
TEST_F(HostileViewerFiles, ProfileValuesBeyondAnyAtmosphereReadAsMissing) {
    TempProfB->ShowForm();
    TempProfB->OpenTPCFile.Answer(Fixture("N08-DAY.TPB"));
    TempProfB->TempLoadBut.Click();
    ASSERT_EQ(TempProfB->ChartLoaded, 1) << Message();
    TempProfB->CursorSelectExecute();
    TempProfB->PBTemp1MouseDown(plat::MouseButton::Left, TempProfB->PBTemp1.Width() / 2,
                                TempProfB->PBTemp1.Height() / 2);
    for (int i = 0; i < TempProfB->LevelCount; ++i) EXPECT_TRUE(std::isnan(TempProfB->PickedProfile[i])) << i;
    ASSERT_TRUE(TPBSingle1->Visible());
    EXPECT_EQ(TPBSingle1->AxisTMin, static_cast<std::int32_t>(TPBSingle1->ManualTMin - 1));
    EXPECT_EQ(TPBSingle1->AxisTMax, static_cast<std::int32_t>(TPBSingle1->ManualTMax + 2));
    TPBSingle1->Close();
    TempProfB->Close();

    // The file layer's reader gives the same.
    Product_File_Info info;
    const std::string path = testsupport::ProgramDir() + "N08-DAY.TPB";
    ASSERT_TRUE(FileStore.open_TPB_file(path, &info));
    Record_Table<Profile_Record> records;
    ASSERT_TRUE(FileStore.read_profile_records(path, info, 0, info.SampleCount, records));
    for (const float v : records[2].Values) EXPECT_TRUE(std::isnan(v));

    std::string filtered = testsupport::ReadFileBytes(path);
    const float huge = 1.0e25f;
    std::memcpy(filtered.data() + 8, &huge, 4);
    std::memcpy(filtered.data() + 12, &huge, 4);
    testsupport::WriteFileBytes(testsupport::ProgramDir() + "FILTERED.TPB", filtered);
    TempProfB->ShowForm();
    TempProfB->OpenTPCFile.Answer(testsupport::ProgramDir() + "FILTERED.TPB");
    TempProfB->TempLoadBut.Click();
    ASSERT_EQ(TempProfB->ChartLoaded, 1) << Message();
    EXPECT_FLOAT_EQ(TempProfB->FileValueMin, 225);
    EXPECT_FLOAT_EQ(TempProfB->FileValueMax, 300);
    TempProfB->Close();
}

}  // namespace
