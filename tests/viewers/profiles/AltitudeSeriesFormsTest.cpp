// The altitude time-series windows of the temperature and liquid-water viewers, shown on the
// viewer's members as the viewer's altitude pick leaves them and on files of the program's
// writers: the level pair and weight of a picked altitude, the value range and its axis, the
// curve against the file, the read-out, the short window that moves the viewer's end, and the
// altitudes beyond the levels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/Files.h"
#include "platform/Snapshot.h"
#include "shell/TForm1.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"
#include "viewers/ProfileTestFiles.h"
#include "viewers/ProfileViewerFixtures.h"
#include "viewers/profiles/LevelSeriesForm.h"
#include "viewers/profiles/TLPRSingle2.h"
#include "viewers/profiles/TLWProf.h"
#include "viewers/profiles/TTPBSingle2.h"
#include "viewers/profiles/TTPCSingle2.h"
#include "viewers/profiles/TTempProf.h"
#include "viewers/profiles/TTempProfB.h"

namespace {

using profile_test::Near;
using profile_test::Profile;
using profile_test::Widen_By_Margins;

constexpr Sample_Time T0 = 757382400;
constexpr int Step = 60;
constexpr int N = 8;
const std::vector<std::int32_t> Levels = {100, 300, 600, 1000, 1500};

// Temperature of sample i at level j (K), falling with height and rising over time.
float T(int i, int j) {
    return 285.0f - 3.0f * j + 0.5f * i;
}

// The viewer as its altitude pick leaves it: its file, window, levels, pick and the extremes of
// its view, which the test sets to those of the file.
void Fill_Viewer(Time_Height_Viewer& v, const std::string& file, std::int32_t altitude,
                 float (*value)(int, int)) {
    v.DisplayFileName = file;
    v.LevelCount = static_cast<int>(Levels.size());
    v.SampleCount = N;
    v.TimeStart = T0 - Step;
    v.TimeEnd = T0 + (N - 1) * Step;
    v.PickedAltitude = altitude;
    for (int j = 0; j < v.LevelCount; ++j) {
        v.LevelAltitude[j] = Levels[j];
        v.LevelMin[j] = value(0, j);
        v.LevelMax[j] = value(N - 1, j);
    }
}

std::string Write(const std::string& name, int type, float (*value)(int, int)) {
    std::vector<Profile> p;
    for (int i = 0; i < N; ++i) {
        Profile s{T0 + Step * i, 0, {}, {}};
        for (int j = 0; j < static_cast<int>(Levels.size()); ++j) s.values.push_back(value(i, j));
        p.push_back(s);
    }
    return profile_test::Write_Profile_File(name, type, Levels, p);
}

class AltitudeSeriesForms : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureProgramWindows(); }
    void TearDown() override {
        for (plat::Form* f : {static_cast<plat::Form*>(TPBSingle2), static_cast<plat::Form*>(TPCSingle2),
                              static_cast<plat::Form*>(LPRSingle2)})
            f->Close();
    }
};

TEST(LevelPair, AnAltitudeFindsThePairAroundItAndItsWeight) {
    struct Case {
        std::int32_t altitude;
        int pair;
        double weight;
    };
    for (const Case& c :
         {Case{100, 0, 0.0}, Case{600, 1, 1.0}, Case{800, 2, 0.5}, Case{0, 0, -0.5}, Case{2000, 3, 2.0}}) {
        SCOPED_TRACE(c.altitude);
        double w = 0;
        EXPECT_EQ(viewer::Level_Pair(Levels, c.altitude, w), c.pair);
        EXPECT_DOUBLE_EQ(w, c.weight);
    }
    double w = 7;
    EXPECT_EQ(viewer::Level_Pair(std::vector<std::int32_t>{500}, 500, w), 0);  // one level: no pair
    EXPECT_EQ(w, 0);
}

TEST_F(AltitudeSeriesForms, TheBoundaryLayerSeriesPlotsThePickedLevelFromTheFile) {
    const std::string file = Write("SERIES.TPB", TMP_TPB, T);
    Fill_Viewer(*TempProfB, file, 1000, T);  // level 3 exactly: pair 2, 3 with weight 1
    TPBSingle2->Show_From_Viewer();
    TPBSingle2->FormActivate();
    EXPECT_EQ(TPBSingle2->Caption(), "Temperature Time Series (Boundary Layer)");
    EXPECT_EQ(TPBSingle2->TPBSelectAlt2.Caption(), "1000 m");
    EXPECT_EQ(TPBSingle2->Lower_Level, 2);
    EXPECT_DOUBLE_EQ(TPBSingle2->Weight, 1.0);
    // The range of levels 2 and 3 with 20 % margins and one kelvin on each side.
    double lo = T(0, 3), hi = T(N - 1, 2);
    Widen_By_Margins(lo, hi);
    EXPECT_NEAR(TPBSingle2->ScaleMin, lo - 1, 1e-4);
    EXPECT_NEAR(TPBSingle2->ScaleMax, hi + 1, 1e-4);
    const plat::Canvas& c = TPBSingle2->TPBDrawSing2Hidden.Canvas();
    const double fy = 251.0 / (TPBSingle2->ScaleMax - TPBSingle2->ScaleMin);
    const double fx = 367.0 / (TempProfB->TimeEnd - TempProfB->TimeStart);
    for (int i = 1; i < N - 1; ++i) {
        SCOPED_TRACE(i);
        const int x = static_cast<int>(Step * (i + 1) * fx) + 50;
        const int y = 250 - static_cast<int>((T(i, 3) - TPBSingle2->ScaleMin) * fy);
        EXPECT_TRUE(Near(c, x, y, plat::colors::Red));
        TPBSingle2->Chart_Mouse_Move(x, y);
        EXPECT_EQ(TPBSingle2->TPBSelTemp2.Caption(),
                  Sprintf("%d K", static_cast<int>(std::trunc((281 - y - 30) / fy + TPBSingle2->ScaleMin))));
    }
    // Outside the plot area the read-out keeps its texts.
    const std::string kept = TPBSingle2->TPBSelTemp2.Caption();
    TPBSingle2->Chart_Mouse_Move(20, 100);
    TPBSingle2->Chart_Mouse_Move(200, 260);
    EXPECT_EQ(TPBSingle2->TPBSelTemp2.Caption(), kept);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    TForm1::Sec2001_to_DateTime(TempProfB->TimeStart, y, mo, d, h, mi, s);
    TPBSingle2->Chart_Mouse_Move(50, 100);
    EXPECT_EQ(TPBSingle2->TPBSelDate2.Caption(), Sprintf("%02d:%02d:%02d", d, mo, y));
    EXPECT_EQ(TPBSingle2->TPBSelTime2.Caption(), Sprintf("%02d:%02d:%02d", h, mi, s));
    for (const plat::Label* l : {&TPBSingle2->Label2, &TPBSingle2->Label3}) layout::Expect_Whole_Text(*l);
    profile_test::Save_Picture(*TPBSingle2, "tpb-series.png");
}

TEST_F(AltitudeSeriesForms, TheTroposphereSeriesInterpolatesBetweenLevels) {
    const std::string file = Write("SERIES.TPC", TMP_TPC, T);
    Fill_Viewer(*TempProf, file, 800, T);  // half way between 600 and 1000 m
    TPCSingle2->Show_From_Viewer();
    TPCSingle2->FormActivate();
    EXPECT_EQ(TPCSingle2->Caption(), "Temperature Time Series (Full Troposphere)");
    EXPECT_EQ(TPCSingle2->Lower_Level, 2);
    const plat::Canvas& c = TPCSingle2->TPCDrawSing2Hidden.Canvas();
    const double fy = 251.0 / (TPCSingle2->ScaleMax - TPCSingle2->ScaleMin);
    const double fx = 367.0 / (TempProf->TimeEnd - TempProf->TimeStart);
    for (int i = 1; i < N - 1; ++i) {
        const double v = (T(i, 2) + T(i, 3)) / 2;
        EXPECT_TRUE(Near(c, static_cast<int>(Step * (i + 1) * fx) + 50,
                         250 - static_cast<int>((v - TPCSingle2->ScaleMin) * fy), plat::colors::Red))
            << i;
    }
}

TEST_F(AltitudeSeriesForms, AWindowUnderTenSecondsMovesTheViewersEnd) {
    const std::string file = Write("SHORT.TPB", TMP_TPB, T);
    Fill_Viewer(*TempProfB, file, 300, T);
    TempProfB->TimeStart = T0 + 2 * Step;
    TempProfB->TimeEnd = T0 + 2 * Step + 4;
    TPBSingle2->Show_From_Viewer();
    TPBSingle2->FormActivate();
    EXPECT_EQ(TempProfB->TimeEnd, T0 + 2 * Step + 10);
}

TEST_F(AltitudeSeriesForms, AnAltitudeAboveTheLevelsUsesTheTopPairAndNothingIsReadBeyond) {
    const std::string file = Write("HIGH.TPB", TMP_TPB, T);
    Fill_Viewer(*TempProfB, file, 9000, T);
    TPBSingle2->Show_From_Viewer();
    TPBSingle2->FormActivate();
    EXPECT_EQ(TPBSingle2->Lower_Level, 3);
    EXPECT_GT(TPBSingle2->ScaleMax, TPBSingle2->ScaleMin);
    // A viewer that drew nothing (extremes still at their start values) gives a default range.
    for (int j = 0; j < 5; ++j) {
        TempProfB->LevelMin[j] = 100000.0f;
        TempProfB->LevelMax[j] = -100000.0f;
    }
    TPBSingle2->FormActivate();
    EXPECT_GT(TPBSingle2->ScaleMax, TPBSingle2->ScaleMin);
    EXPECT_LT(TPBSingle2->ScaleMax - TPBSingle2->ScaleMin, 100);
}

float LW(int i, int j) {
    return 0.01f * static_cast<float>(j) + 0.002f * static_cast<float>(i);
}

TEST_F(AltitudeSeriesForms, TheLiquidWaterSeriesKeepsItsLowerBoundAtZero) {
    const std::string file = Write("SERIES.LPR", TMP_LPR, LW);
    Fill_Viewer(*LWProf, file, 100, LW);
    LPRSingle2->Show_From_Viewer();
    LPRSingle2->FormActivate();
    EXPECT_EQ(LPRSingle2->Caption(), "LW-Profile Time Series");
    EXPECT_EQ(LPRSingle2->ValMin, 0.0f);  // 0 - 0.2 x span - 0.1 is raised to 0
    double lo = LW(0, 0), hi = LW(N - 1, 1);
    Widen_By_Margins(lo, hi);
    EXPECT_NEAR(LPRSingle2->ValMax, hi + 0.1, 1e-5);
    LPRSingle2->Chart_Mouse_Move(200, 100);
    const std::string text = LPRSingle2->TPBSelTemp2.Caption();
    EXPECT_NE(text.find(" g/m^3"), std::string::npos);
    EXPECT_EQ(text.find('.'), 1u);  // "%5.3f"
}

TEST_F(AltitudeSeriesForms, AMissingFileLeavesThePictureAsItWas) {
    const std::string file = Write("GONE.TPB", TMP_TPB, T);
    Fill_Viewer(*TempProfB, file, 300, T);
    TPBSingle2->Show_From_Viewer();
    TPBSingle2->FormActivate();
    const float shown = TPBSingle2->ScaleMin;
    TempProfB->DisplayFileName = file + ".none";
    TempProfB->PickedAltitude = 1500;
    TPBSingle2->FormActivate();
    EXPECT_EQ(TPBSingle2->ScaleMin, shown);
    EXPECT_EQ(TPBSingle2->TPBSelectAlt2.Caption(), "300 m");
}

}  // namespace
