// The thermodynamic diagram of the main window: the four projections' geometry, the profiles
// stored the way the profile monitors store them, the projection selectors, the Tpp curve and
// the cursor read-out. The four diagrams of one textbook profile are compared with reference
// pictures beside the test (SkewT*.png), made once from this test and looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/Radiometer.h"
#include "live/LiveTestSupport.h"
#include "live/profiles/TPCMonitor.h"
#include "live/profiles/ThermoDiagramProjection.h"
#include "platform/Bitmap.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"

namespace {

// A mid-latitude summer afternoon: 20 °C at the ground cooling 6.5 K/km, dew point 15 °C with a
// depression growing 2 K/km, every 250 m up to 10 km.
struct Textbook_Profile {
    std::vector<std::int32_t> Heights;
    std::vector<float> T, Td;
    Textbook_Profile() {
        for (int h = 0; h <= 10000; h += 250) {
            Heights.push_back(h);
            T.push_back(293.15f - 6.5f * static_cast<float>(h) / 1000.0f);
            Td.push_back(288.15f - 8.5f * static_cast<float>(h) / 1000.0f);
        }
    }
    std::int32_t N() const { return static_cast<std::int32_t>(Heights.size()); }
};

constexpr float Surface_Pressure = 1000.0f;

double Pressure_At(double h) {
    return Surface_Pressure / std::pow(10.0, h / 18400.0);
}

class ThermoDiagram : public ::testing::Test {
  protected:
    void SetUp() override {
        layout_.emplace();
        // The diagram draws its profiles only while its page is shown.
        Form1->MainRegister.SetActivePage(&Form1->SkewTab);
        RAD.Pressure[0] = Surface_Pressure;
        Forget_Diagram();
        Form1->Select_Diagram_Projection(thermo::SkewT);
    }
    void TearDown() override {
        RAD.Pressure[0] = 1000.0f;
        Forget_Diagram();
        Form1->Select_Diagram_Projection(thermo::SkewT);
        layout_.reset();
    }
    static void Forget_Diagram() {
        TPCMonitor.DiagramTLevels = TPCMonitor.DiagramTdLevels = -1;
        TPCWin.LCLTemperature = TPCWin.LFCTemperature = -1.0f;
        TPCMonitor.CursorLastX = TPCMonitor.CursorLastY = -100;
        TPCWin.StabilityTexts[1] = {};
    }

    // Stores both profiles as the temperature monitor does after a humidity sample.
    bool Store(const Textbook_Profile& p) {
        return TPCMonitor.Draw_TDD(p.N(), p.Heights.data(), p.T.data(), p.N(), p.Heights.data(), p.Td.data(),
                                   1);
    }

    static const plat::Image32& Diagram() { return Form1->SkewHidden.Picture()->Image(); }
    static thermo::Size Diagram_Size() { return {Diagram().Width(), Diagram().Height()}; }
    // The pixel of a level of the profile in the projection shown.
    static plat::Color Pixel_Of(double T, double h) {
        const thermo::Pixel at =
            thermo::To_Pixel(Form1->ThermoDiagramType, T, Pressure_At(h), Diagram_Size());
        return Diagram().Pixel(at.X, at.Y);
    }

    std::optional<livetest::Reference_Layout> layout_;
};

// ---- Geometry

TEST(ThermoDiagramProjection, CornersAndRoundTripsOfTheFourProjections) {
    const thermo::Size s{735, 699};
    struct Corner {
        std::int32_t projection;
        double T, p;
        int x, y;
    };
    // Each projection spans 1050 hPa (bottom) to 100 hPa (top); the skew-T -50 to +50 °C along
    // its bottom, the Stueve diagram and the emagram -70 to +50 °C across.
    const Corner corners[] = {
        {thermo::SkewT, 223.17, 1050.0, 0, s.H},     {thermo::SkewT, 323.17, 1050.0, s.W, s.H},
        {thermo::Tephigram, 223.15, 1050.0, 0, s.H}, {thermo::Stueve, 203.15, 1050.0, 0, s.H},
        {thermo::Stueve, 323.15, 100.0, s.W, 0},     {thermo::Emagram, 203.15, 1050.0, 0, s.H},
        {thermo::Emagram, 323.15, 100.0, s.W, 0}};
    for (const Corner& c : corners) {
        const thermo::Pixel at = thermo::To_Pixel(c.projection, c.T, c.p, s);
        EXPECT_NEAR(at.X, c.x, 1) << "projection " << c.projection;
        EXPECT_NEAR(at.Y, c.y, 1) << "projection " << c.projection;
    }
    EXPECT_NEAR(thermo::To_Pixel(thermo::SkewT, 250.0, 100.0, s).Y, 0, 1);

    // The read-out inverts each projection to within a pixel's worth of temperature and pressure.
    for (std::int32_t projection = 0; projection < 4; ++projection)
        for (const auto& [T, p] : {std::pair{293.15, 950.0}, {253.15, 500.0}, {223.15, 250.0}}) {
            const thermo::Pixel at = thermo::To_Pixel(projection, T, p, s);
            const thermo::Air air = thermo::From_Pixel(projection, at.X, at.Y, s);
            EXPECT_NEAR(air.T, T, 0.6) << "projection " << projection;
            EXPECT_NEAR(air.p, p, p * 0.01) << "projection " << projection;
            EXPECT_NEAR(air.Theta, T * std::pow(1000.0 / air.p, 0.2857), 1.5) << "projection " << projection;
        }
    // Isotherms lean to the right with height on the skew-T and rise at 45° on the tephigram;
    // the tephigram's dry adiabats run at 45° the other way.
    EXPECT_GT(thermo::To_Pixel(thermo::SkewT, 273.15, 500.0, s).X,
              thermo::To_Pixel(thermo::SkewT, 273.15, 1000.0, s).X);
    const thermo::Pixel a = thermo::Tephi_Pixel(273.15, 300.0, s), b = thermo::Tephi_Pixel(273.15, 320.0, s);
    EXPECT_NEAR(b.X - a.X, a.Y - b.Y, 1);
    const thermo::Pixel c = thermo::Tephi_Pixel(263.15, 300.0, s);
    EXPECT_NEAR(a.X - c.X, a.Y - c.Y, 1);
}

TEST_F(ThermoDiagram, TephigramLeftEdgePressureFallsFromTheBottomUp) {
    const float bottom = TPCMonitor.get_P_from_Y(0);
    EXPECT_NEAR(bottom, 1050.0f, 5.0f);
    float previous = bottom;
    for (int row = 50; row < Form1->SkewPB.Height(); row += 50) {
        const float p = TPCMonitor.get_P_from_Y(row);
        EXPECT_LT(p, previous) << row;
        previous = p;
    }
}

// ---- Composing the diagram

TEST_F(ThermoDiagram, AnUnusableSurfacePressureStoresAndDrawsNothing) {
    const Textbook_Profile p;
    for (float psfc : {849.9f, 1300.0f, 0.0f}) {
        RAD.Pressure[0] = psfc;
        EXPECT_FALSE(Store(p)) << psfc;
        EXPECT_EQ(TPCMonitor.DiagramTLevels, -1);
        EXPECT_EQ(TPCMonitor.DiagramTdLevels, -1);
    }
}

TEST_F(ThermoDiagram, StoredProfilesAreKeptRaisedAndRedrawnInEachProjection) {
    Textbook_Profile p;
    p.T[p.T.size() - 1] = 90.0f;  // below the 100 K floor
    ASSERT_TRUE(Store(p));
    EXPECT_EQ(TPCMonitor.DiagramTLevels, p.N());
    EXPECT_FLOAT_EQ(TPCMonitor.DiagramTemperatures[p.N() - 1], 100.0f);
    EXPECT_EQ(Pixel_Of(p.T[8], p.Heights[8]), plat::colors::Blue);
    EXPECT_EQ(Pixel_Of(p.Td[8], p.Heights[8]), plat::colors::Green);

    // A new temperature profile without dew points (count -1) keeps the stored dew points.
    Textbook_Profile warmer;
    for (float& t : warmer.T) t += 5.0f;
    ASSERT_TRUE(
        TPCMonitor.Draw_TDD(warmer.N(), warmer.Heights.data(), warmer.T.data(), -1, nullptr, nullptr, 1));
    EXPECT_EQ(Pixel_Of(warmer.T[8], warmer.Heights[8]), plat::colors::Blue);
    EXPECT_EQ(Pixel_Of(p.Td[8], p.Heights[8]), plat::colors::Green);

    // Each selector redraws the same stored profiles in its projection, with its own captions.
    for (std::int32_t type : {thermo::Tephigram, thermo::Stueve, thermo::Emagram, thermo::SkewT}) {
        Form1->Select_Diagram_Projection(type);
        EXPECT_EQ(Pixel_Of(warmer.T[12], warmer.Heights[12]), plat::colors::Blue) << type;
        EXPECT_EQ(Pixel_Of(p.Td[12], p.Heights[12]), plat::colors::Green) << type;
        EXPECT_EQ(Form1->SkewTBox.Caption(), Form1->TextTable[24 + type]);
    }
}

TEST_F(ThermoDiagram, ProfilesLongerThanTheTablesAreCutToTheirSize) {
    std::vector<std::int32_t> heights(250);
    std::vector<float> T(250);
    for (int i = 0; i < 250; ++i) {
        heights[static_cast<std::size_t>(i)] = 40 * i;
        T[static_cast<std::size_t>(i)] = 290.0f - 0.26f * static_cast<float>(i);
    }
    ASSERT_TRUE(TPCMonitor.Draw_TDD(250, heights.data(), T.data(), 250, heights.data(), T.data(), 1));
    EXPECT_EQ(TPCMonitor.DiagramTLevels, TPC_Monitor::DiagramMaxLevels);
    EXPECT_EQ(TPCMonitor.DiagramTdLevels, TPC_Monitor::DiagramMaxLevels);
    EXPECT_EQ(TPCMonitor.DiagramTHeights[199], 40 * 199);
}

TEST_F(ThermoDiagram, ASelectorWithoutSurfacePressureStillShowsItsProjection) {
    RAD.Pressure[0] = 0.0f;
    Form1->Select_Diagram_Projection(thermo::Emagram);
    EXPECT_EQ(Form1->ThermoDiagramType, thermo::Emagram);
    EXPECT_EQ(Form1->SkewTBox.Caption(), Form1->TextTable[27]);
    const plat::Image32& shown = Diagram();
    const plat::Image32& emagram = Form1->SkewHidden5.Picture()->Image();
    int differing = 0;
    for (int y = 0; y < shown.Height(); y += 7)
        for (int x = 0; x < shown.Width(); x += 7)
            if (shown.Pixel(x, y) != emagram.Pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
}

// Backgrounds are drawn when their projection is shown; one not shown while the window was made
// smaller and large again must not come back cut off.
// Pixels of every third row and column that differ; -1 for pictures of other sizes.
int Differing_Samples(const plat::Image32& a, const plat::Image32& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    int differing = 0;
    for (int y = 0; y < a.Height(); y += 3)
        for (int x = 0; x < a.Width(); x += 3)
            if (a.Pixel(x, y) != b.Pixel(x, y)) ++differing;
    return differing;
}

TEST_F(ThermoDiagram, AProjectionResizedWhileNotShownShowsItsWholeBackground) {
    TForm1& f = *Form1;
    f.Select_Diagram_Projection(thermo::Tephigram);
    const plat::Image32 drawn = f.SkewHidden3.Picture()->Image();
    f.Select_Diagram_Projection(thermo::SkewT);
    f.Layout_Panels(1000, 700);
    f.Layout_Panels(1276, 956);
    f.Select_Diagram_Projection(thermo::Tephigram);
    EXPECT_EQ(Differing_Samples(f.SkewHidden3.Picture()->Image(), drawn), 0);
}

// Layouts to another size and back while another page is shown cut the shown projection's
// background as well: the page shown again draws it whole.
TEST_F(ThermoDiagram, ADiagramResizedAndBackWhileItsPageIsHiddenShowsItsWholeBackground) {
    TForm1& f = *Form1;
    const plat::Image32 drawn = f.SkewHidden2.Picture()->Image();
    f.MainRegister.SetActivePage(&f.TabSheet1);
    f.Layout_Panels(1000, 700);
    f.Layout_Panels(1276, 956);
    f.MainRegister.SetActivePage(&f.SkewTab);
    EXPECT_EQ(Differing_Samples(f.SkewHidden2.Picture()->Image(), drawn), 0);
    EXPECT_EQ(Differing_Samples(Diagram(), drawn), 0);
}

TEST_F(ThermoDiagram, MarkersAndTheTppCurveFollowTheStabilityAndHumidity) {
    const Textbook_Profile p;
    // Before any dew point the Tpp button draws nothing.
    ASSERT_TRUE(TPCMonitor.Draw_TDD(p.N(), p.Heights.data(), p.T.data(), -1, nullptr, nullptr, 1));
    const plat::Image32 before = Diagram();
    TPCMonitor.show_Tpp_Curve();
    int changed = 0;
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x)
            if (before.Pixel(x, y) != Diagram().Pixel(x, y)) ++changed;
    EXPECT_EQ(changed, 0);

    Stability_Indices indices;
    ASSERT_TRUE(TPCWin.Calculate_Stability_Indices(&indices, Surface_Pressure, p.N(), p.Heights.data(),
                                                   p.T.data(), p.N(), p.Heights.data(), p.Td.data(), 1));
    ASSERT_GT(TPCWin.LCLTemperature, 0.0f);
    ASSERT_TRUE(Store(p));
    EXPECT_TRUE(Form1->TppBut.Enabled());
    // The marker's leader line starts at the LCL.
    const thermo::Pixel lcl =
        thermo::To_Pixel(thermo::SkewT, TPCWin.LCLTemperature, TPCWin.LCLPressure, Diagram_Size());
    EXPECT_EQ(Diagram().Pixel(lcl.X + 10, lcl.Y - 10), plat::colors::Black);

    TPCMonitor.show_Tpp_Curve();
    const float tpp =
        TPCWin.Pseudo_Potential_Temperature(p.T[4], p.Td[4], static_cast<float>(Pressure_At(p.Heights[4])));
    EXPECT_EQ(Pixel_Of(tpp - 60.0, p.Heights[4]), plat::colors::Red);
}

// ---- Cursor read-out

TEST_F(ThermoDiagram, CursorReadOutShowsTheAirAtThePointer) {
    TForm1& f = *Form1;
    const thermo::Pixel at = thermo::To_Pixel(thermo::SkewT, 283.15, 850.0, Diagram_Size());
    f.CursorShown.fill(0);
    f.CursorCount = 0;
    ASSERT_TRUE(TPCMonitor.MoveMouse_Skew_T(at.X, at.Y, plat::ShiftState{}));
    EXPECT_NEAR(std::atof(f.CurTemp.Caption().c_str()), 10.0, 0.6);
    EXPECT_NEAR(std::atoi(f.CurPress.Caption().c_str()), 850, 2);
    EXPECT_NEAR(std::atoi(f.CurAlt.Caption().c_str()), 1299, 15);
    EXPECT_TRUE(f.SkewCursor.Visible());
    EXPECT_FALSE(f.SkewCursor2.Visible());
    EXPECT_EQ(f.SkewCursor.Left(), f.SkewTBox.Left() + at.X + 60);
    EXPECT_EQ(f.SkewCursor.Top(), f.SkewTBox.Top() + at.Y + 19);
    EXPECT_EQ(f.CursorShown[TForm1::SkewCursorSlot], 1);
    EXPECT_TRUE(f.ClearCursor.Enabled());

    // With Shift: the dry adiabat and the saturation mixing ratio (about 9 g/kg at 10 °C, 850 hPa).
    plat::ShiftState shift;
    shift.Shift = true;
    ASSERT_TRUE(TPCMonitor.MoveMouse_Skew_T(at.X + 1, at.Y, shift));
    ASSERT_TRUE(f.SkewCursor2.Visible());
    const std::string text = f.SkewCursor2.Caption();
    EXPECT_NE(text.find("DryAd: 23."), std::string::npos) << text;
    EXPECT_NE(text.find("MRs: 9."), std::string::npos) << text;
    // Releasing Shift hides it at the next move; outside the diagram nothing changes.
    ASSERT_TRUE(TPCMonitor.MoveMouse_Skew_T(at.X + 2, at.Y, plat::ShiftState{}));
    EXPECT_FALSE(f.SkewCursor2.Visible());
    const std::string shown = f.CurPress.Caption();
    EXPECT_TRUE(TPCMonitor.MoveMouse_Skew_T(-1, at.Y, plat::ShiftState{}));
    EXPECT_TRUE(TPCMonitor.MoveMouse_Skew_T(at.X, f.SkewPB.Height(), plat::ShiftState{}));
    EXPECT_EQ(f.CurPress.Caption(), shown);
}

// ---- The four diagrams of one profile

TEST_F(ThermoDiagram, TheFourDiagramsOfATextbookProfileMatchTheirReferences) {
    const Textbook_Profile p;
    Stability_Indices indices;
    ASSERT_TRUE(TPCWin.Calculate_Stability_Indices(&indices, Surface_Pressure, p.N(), p.Heights.data(),
                                                   p.T.data(), p.N(), p.Heights.data(), p.Td.data(), 0));
    ASSERT_TRUE(Store(p));
    const char* const names[] = {"SkewT.png", "SkewTTephigram.png", "SkewTStueve.png", "SkewTEmagram.png"};
    TForm1& f = *Form1;
    for (std::int32_t type = 0; type < 4; ++type) {
        f.Select_Diagram_Projection(type);
        TPCMonitor.show_Tpp_Curve();
        // The page as it is seen: the pressure strip left of the diagram, the temperature strip
        // below both.
        const plat::Image32& d = f.SkewHidden.Picture()->Image();
        const plat::Image32& y = f.SkewYHidden.Picture()->Image();
        const plat::Image32& x = f.SkewXHidden.Picture()->Image();
        auto page = std::make_unique<plat::Bitmap>(x.Width(), d.Height() + x.Height());
        page->Image().Fill(plat::colors::Silver);
        page->Canvas().CopyFrom(0, 0, y, {0, 0, y.Width(), y.Height()});
        page->Canvas().CopyFrom(50, 0, d, {0, 0, d.Width(), d.Height()});
        page->Canvas().CopyFrom(0, d.Height(), x, {0, 0, x.Width(), x.Height()});
        livetest::Expect_Matches_Reference(*page, names[type]);
    }
}

}  // namespace
