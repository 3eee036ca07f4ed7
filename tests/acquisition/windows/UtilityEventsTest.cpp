// What the utility thread shows or reads of the windows goes through the instrument's events:
// each view is raised, for the slot, at the moment the window was written before, and the
// thread writes no window itself; the controls a command sends are filled into RAD by the
// window's answer, not read off the window by the thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "base/ProgramSettings.h"
#include "calibration/TCalRes.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "sim/SimFrame.h"
#include "support/RecordedInstrumentEvents.h"

namespace {

using acqtest::AcquisitionTest;
using Recorder = testsupport::Recording_Instrument_Events;

// The views of the recording in order, as (view, slot) pairs.
std::vector<std::pair<Instrument_View, int>> Views_Of(Recorder& r) {
    std::lock_guard<std::mutex> lock(r->Lock);
    std::vector<std::pair<Instrument_View, int>> v;
    for (const auto& s : r->Views) v.emplace_back(s.View, s.Index);
    return v;
}

class UtilityEventsTest : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
    }
};

TEST_F(UtilityEventsTest, TheGroupStatusLightsTheIndicatorBeforeTheExchangeAndShowsAfterIt) {
    Form1->OnlineTransActive_M.SetColor(plat::colors::Red);
    Form1->MRain.SetCaption("unchanged");
    Recorder recorded;
    ASSERT_TRUE(Run(8));
    EXPECT_EQ(Views_Of(recorded),
              (std::vector<std::pair<Instrument_View, int>>{{Instrument_View::Group_Started, 0},
                                                            {Instrument_View::Group, 0},
                                                            {Instrument_View::Measurement_Mode, 0}}));
    // The values the group view shows are stored before it is raised.
    EXPECT_EQ(RAD.Rain_Flag[0], 1);
    // The thread wrote no window of its own.
    EXPECT_EQ(Form1->OnlineTransActive_M.GetColor(), plat::colors::Red);
    EXPECT_EQ(Form1->MRain.Caption(), "unchanged");
}

// The period goes out with the thresholds and the daytime switch the window's answer filled into
// RAD at the command's moment; without an answer (a run without windows) with those RAD holds.
// The thread itself reads no edit of the window.
TEST_F(UtilityEventsTest, TheSkyTippingPeriodCarriesTheThresholdsFilledIntoRad) {
    struct Case {
        bool windowAnswers;
        std::array<float, 4> sent;
        std::uint8_t notDaytime;
    };
    const Case cases[] = {{true, {0.75f, 0.5f, 1.25f, 2.5f}, 1}, {false, {0.25f, 0.5f, 4.0f, 8.0f}, 0}};
    Form1->R1LinCorEdit.SetText("0.1");
    RAD.SkyTip_Period = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowAnswers ? "filled by the window" : "no window");
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().Commands.clear();
        }
        RAD.SkyTip_Not_Daytime = 0;
        const std::array<float, 4> held = c.windowAnswers ? std::array<float, 4>{} : c.sent;
        std::copy(held.begin(), held.end(), RAD.SkyTip_Thresholds);
        Recorder recorded;
        if (c.windowAnswers)
            recorded->Fill = [&c](Parameter_Set set, int slot) {
                if (set != Parameter_Set::Sky_Tip || slot != 0) return;
                std::copy(c.sent.begin(), c.sent.end(), RAD.SkyTip_Thresholds);
                RAD.SkyTip_Not_Daytime = c.notDaytime;
            };
        ASSERT_TRUE(Run(25));
        {
            std::lock_guard<std::mutex> lock(recorded->Lock);
            EXPECT_EQ(recorded->Filled,
                      (std::vector<std::pair<Parameter_Set, int>>{{Parameter_Set::Sky_Tip, 0}}));
        }
        const auto sent = Inst().Received("FH");
        ASSERT_EQ(sent.size(), 1u);
        sim::Packer expected;
        expected.u8('F').u8('H').i32(30);
        for (float t : c.sent) expected.f32(t);
        expected.u8(c.notDaytime);
        EXPECT_EQ(sim::Hex(sent[0]), sim::Hex(expected.data));
    }
    RAD.SkyTip_Period = 0;
    RAD.SkyTip_Not_Daytime = 0;
    std::fill(std::begin(RAD.SkyTip_Thresholds), std::end(RAD.SkyTip_Thresholds), 0.0f);
}

TEST_F(UtilityEventsTest, TheEndOfAMeasurementIsConfirmedOnceTheRadiometerTookIt) {
    Recorder recorded;
    ASSERT_TRUE(Run(14));
    ASSERT_EQ(Inst().Received("K3").size(), 1u);
    std::lock_guard<std::mutex> lock(recorded->Lock);
    ASSERT_EQ(recorded->Requests.size(), 1u);
    EXPECT_EQ(recorded->Requests[0].Request, Window_Request::Measurement_End_Confirmed);
    EXPECT_EQ(recorded->Requests[0].Index, 0);
}

TEST_F(UtilityEventsTest, TheCalibrationCodesShowTheirGroupsThenTheWindow) {
    struct Case {
        std::uint8_t code;
        std::vector<std::pair<Instrument_View, int>> views;
    };
    const Case cases[] = {
        {28,
         {{Instrument_View::Calib_Data, 0},
          {Instrument_View::New_Calib_Data, 0},
          {Instrument_View::Calibration_Results, 0}}},
        {29, {{Instrument_View::Calib_Data, 0}, {Instrument_View::Calibration_Window, 0}}},
    };
    CalRes->Close();
    for (const Case& c : cases) {
        Recorder recorded;
        ASSERT_TRUE(Run(c.code));
        EXPECT_EQ(Views_Of(recorded), c.views) << int(c.code);
        EXPECT_FALSE(CalRes->Visible()) << int(c.code);
    }
}

TEST_F(UtilityEventsTest, TheDefinitionListIsShownWithTheBatchNameOfTheProgramsTexts) {
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.DefinitionNames = {"A.MDF"};
        Inst().Meas.RunningBatch = "No Batch (single MDF)";
    }
    Recorder recorded;
    ASSERT_TRUE(Run(15));
    EXPECT_EQ(Views_Of(recorded),
              (std::vector<std::pair<Instrument_View, int>>{{Instrument_View::MDF_List, 0}}));
    EXPECT_EQ(RAD.Utility[0]->ReceivedBatchName, "No Batch (single MDF)");
    EXPECT_EQ(RAD.Running_Batch_Name.Get(), "A.MDF");
}

// The Sun's position is kept in RAD for the azimuth scan whether or not the adjustment window is
// made; the window shows the positions through the view alone.
TEST_F(UtilityEventsTest, TheSkyObjectsAreShownThroughTheViewAndTheSunIsKeptInRad) {
    // At a station of its own: an earlier test may have left a position that is not a number.
    const float latitude = RAD.GPS_Latitude[0], longitude = RAD.GPS_Longitude[0];
    RAD.GPS_Latitude[0] = 50.5f;
    RAD.GPS_Longitude[0] = 7.25f;
    RAD.Sun_Elevation = -99.0f;
    Recorder recorded;
    ASSERT_TRUE(Run(3));
    RAD.GPS_Latitude[0] = latitude;
    RAD.GPS_Longitude[0] = longitude;
    EXPECT_EQ(Views_Of(recorded),
              (std::vector<std::pair<Instrument_View, int>>{{Instrument_View::Sky_Object_Positions, 0}}));
    const TUtility& u = *RAD.Utility[0];
    EXPECT_EQ(RAD.Sun_Elevation.load(), u.ObjElevation[0]);
    EXPECT_EQ(RAD.Sun_Azimuth.load(), u.ObjAzimuth[0]);
    EXPECT_NE(RAD.Sun_Elevation.load(), -99.0f);
}

class TrackingEventsTest : public UtilityEventsTest {
  protected:
    void SetUp() override {
        UtilityEventsTest::SetUp();
        dir = Current_Settings().ProgramDir + "Tracking/";
        std::filesystem::remove_all(dir);
        RAD.Nav_Load_Time = 0;
        RAD.Nav_Record_Count = 0;
        RAD.Sample_Time[0] = 760000000;
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        RAD.Nav_Load_Time = 0;
        RAD.Nav_Record_Count = 0;
        if (OKMess) OKMess->Close();
        UtilityEventsTest::TearDown();
    }
    std::string dir;
};

// The name shown is blanked first, then the file found is named; a file without records ends
// the tracking before any satellite is shown.
TEST_F(TrackingEventsTest, TheNavigationFileIsBlankedThenNamed) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "SITE0010.24N") << "navigation data\n";
    Form1->NavigationFile.SetCaption("unchanged");
    Recorder recorded;
    ASSERT_TRUE(Run(30));
    std::lock_guard<std::mutex> lock(recorded->Lock);
    ASSERT_EQ(recorded->Views.size(), 2u);
    EXPECT_EQ(recorded->Views[0].View, Instrument_View::Navigation_File);
    EXPECT_EQ(recorded->Views[0].Text, " ");
    EXPECT_EQ(recorded->Views[1].View, Instrument_View::Navigation_File);
    EXPECT_EQ(recorded->Views[1].Text, "SITE0010.24N");
    EXPECT_EQ(Inst().Received("O5").size(), 1u);
    EXPECT_EQ(Form1->NavigationFile.Caption(), "unchanged");
}

}  // namespace
