// Brightness-temperature scan files drawn through the retrieval of the IWV and LWP windows: the
// retrieval list and its remembered entry, the product of each sample from the channels of the
// retrieval's frequencies (whatever their order in the file), the refusals of a retrieval that
// needs sensors or frequencies the file lacks, the retrieval text, the help page, and the load
// button of a window without any retrieval.
#include <gtest/gtest.h>

#include <cmath>

#include "base/TextTable.h"
#include "measdef/TMeasDef.h"
#include "platform/Files.h"
#include "retrieval/RetrievalFixtures.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"
#include "support/BrtFileFixture.h"
#include "support/ProgramWindows.h"
#include "viewers/skymaps/SkyMapFiles.h"
#include "viewers/skymaps/SkyMapRetrieval.h"
#include "viewers/skymaps/TIWV3D.h"
#include "viewers/skymaps/TLWP3D.h"

namespace {

using namespace skymap_test;

TEST(SkyMapRetrievalTest, ARetrievalFitsAFileOnlyWithAChannelForEachFrequencyAndNoSensorTerms) {
    struct Case {
        std::vector<float> retrieval, file;
        const char* sensor;  // the flag set, if any
        std::string fault;
        std::vector<int> channels;
    };
    const Case cases[] = {
        // The inputs follow the retrieval's order, the nearest channel within 0.1 GHz.
        {{23.84f, 31.4f}, {31.4f, 23.8f, 23.86f}, nullptr, "", {2, 0}},
        {{22.24f}, {22.14f, 22.33f}, nullptr, "", {1}},
        // A missing frequency is refused although the other channels match.
        {{22.24f, 31.4f},
         {22.24f, 31.5f, 30.0f},
         nullptr,
         Program_Text(skymap::Missing_Frequencies_Text),
         {}},
        {{22.24f}, {22.24f}, "TS", Program_Text(skymap::Surface_Sensor_Text), {}},
        {{22.24f}, {22.24f}, "PS", Program_Text(skymap::Surface_Sensor_Text), {}},
        {{22.24f}, {22.24f}, "I1", Program_Text(skymap::Surface_Sensor_Text), {}},
        {{}, {22.24f}, nullptr, Program_Text(skymap::Missing_Frequencies_Text), {}},
    };
    for (const Case& c : cases) {
        RetrievalSetPtr s = Make_Retrieval_Set();
        Reset_Slot(*s, PS_IWV);
        s->NFreq[PS_IWV] = static_cast<int>(c.retrieval.size());
        for (std::size_t j = 0; j < c.retrieval.size(); ++j) s->Freq[PS_IWV][j] = c.retrieval[j];
        if (c.sensor && std::string(c.sensor) == "TS") s->UseTS[PS_IWV] = 1;
        if (c.sensor && std::string(c.sensor) == "PS") s->UsePS[PS_IWV] = 1;
        if (c.sensor && std::string(c.sensor) == "I1") s->UseI1[PS_IWV] = 1;
        std::vector<int> channels;
        EXPECT_EQ(skymap::Retrieval_Fault(*s, PS_IWV, c.file, channels), c.fault) << c.file.size();
        EXPECT_EQ(channels, c.channels);
    }
}

class SkyMapBrightness : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        ASSERT_EQ(fixtures::Retrieval_Dir(), Form1->RetrievalDir);
        fixtures::Clear_Retrievals();
    }
    void TearDown() override {
        fixtures::Clear_Retrievals();
        Reset_Slot(*MeasDef->RetrievalSet, PS_IWV);
        Reset_Slot(*MeasDef->RetrievalSet, PS_LWP);
    }

    // IWV = offset + 0.5 TB(23.84) + 0.2 TB(31.4), at every elevation.
    static std::string Linear(float offset, const char* sensor = nullptr) {
        fixtures::Ret_Text t;
        t.Line("RT=0").List("FR=", {23.84f, 31.4f}).List("AG=", {90});
        if (sensor) t.Line(sensor);
        t.Section("OS=", {{offset}});
        if (sensor) t.Section("SL=", {{0.1f}});
        return t.Section("TL=", {{0.5f, 0.2f}}).Text();
    }
    static float Tb23(float el, float az) { return 20 + el / 10 + az / 100; }

    // A 2D scan whose file lists 31.4 GHz (a constant 5 K) before 23.84 GHz.
    static std::string Scan(const std::string& name, std::vector<float> freq = {31.4f, 23.84f}) {
        std::vector<testsupport::Brt_Sample> samples;
        for (const Point& p : Two_D_Passes(1, [](float el, float az) { return Tb23(el, az); }))
            samples.push_back(
                {T0 + static_cast<Sample_Time>(samples.size()), 0,
                 freq.size() == 2 ? std::vector<float>{5, p.Value} : std::vector<float>{p.Value},
                 Angle_Code(p.El, p.Az)});
        return testsupport::Write_Brt_File(name, freq, samples);
    }
};

TEST_F(SkyMapBrightness, TheChosenRetrievalTurnsEachSampleIntoIwvAndRefusesWhatDoesNotFit) {
    const std::string a = fixtures::Write_Retrieval("IWV/IWV_A.RET", Linear(1));
    const std::string b = fixtures::Write_Retrieval("IWV/IWV_B.RET", Linear(2));
    fixtures::Write_Retrieval("IWV/IWV_S.RET", Linear(1, "TS=1"));
    TIWV3D w;
    w.RetrievalFile = b;
    w.fill_retrieval_list();
    EXPECT_EQ(w.RetCB.Items(), (std::vector<std::string>{"IWV_A.RET", "IWV_B.RET", "IWV_S.RET"}));
    EXPECT_EQ(w.RetCB.Text(), "IWV_B.RET");
    EXPECT_EQ(w.RetrievalLoaded, 1);
    w.RetCB.SetItemIndex(0);
    w.Retrieval_Chosen();
    EXPECT_EQ(w.RetrievalFile, a);

    ASSERT_EQ(w.Load(Scan("SCAN.BRT")), "");
    ASSERT_EQ(w.Map.Shown, skymap::Display::Polar_Map);
    // Normalised to the zenith; the zenith sample comes first, then 10 .. 80 degrees at 0 degrees.
    ASSERT_EQ(w.Map.Value.size(), 289u);
    for (std::size_t k : {0u, 3u, 100u, 288u}) {
        const float el = w.Map.El[k], az = w.Map.Az[k];
        const double iwv = 1 + 0.5 * Tb23(el, az) + 0.2 * 5;
        EXPECT_NEAR(w.Map.Value[k], iwv * std::sin(el * M_PI / 180), 1e-4) << k;
    }
    w.Norm.SetChecked(false);
    EXPECT_EQ(w.Show_Map(0), "");
    EXPECT_NEAR(w.Map.Value[3], 1 + 0.5 * Tb23(w.Map.El[3], w.Map.Az[3]) + 1, 1e-4);
    const std::vector<float> drawn = w.Map.Value;

    // Another choice does not rebuild the map; the next build refuses the sensor retrieval and
    // keeps the drawing.
    w.RetCB.SetItemIndex(2);
    w.Retrieval_Chosen();
    EXPECT_EQ(w.Map.Value, drawn);
    EXPECT_EQ(w.Show_Map(0), Program_Text(skymap::Surface_Sensor_Text));
    EXPECT_EQ(w.Map.Value, drawn);
    // A file without 31.4 GHz is refused by the retrieval, its labels already shown.
    w.RetCB.SetItemIndex(0);
    w.Retrieval_Chosen();
    EXPECT_EQ(w.Load(Scan("ONE.BRT", {23.84f})), Program_Text(skymap::Missing_Frequencies_Text));
    EXPECT_EQ(w.MapInd.Caption(), " 1 / 1");
    EXPECT_EQ(w.Caption(), "Normalized IWV Map  <ONE.BRT>");
    EXPECT_EQ(w.Map.Value, drawn);
}

TEST_F(SkyMapBrightness, TheRightClickShowsTheRetrievalTextAndTheHelpButtonItsPage) {
    fixtures::Write_Retrieval("LWP/LWP_A.RET",
                              "RT=0\r\n\r\nFR= 23.84\n\rAG= 90\r\n" + std::string(2500, 'x'));
    TLWP3D w;
    w.fill_retrieval_list();
    ASSERT_EQ(w.RetCB.Text(), "LWP_A.RET");
    EXPECT_EQ(w.RetCB.Name(), "LWPRetCB");
    w.RetCB.MouseDown(plat::MouseButton::Right, {}, 4, 4);
    ASSERT_TRUE(MatrixFile->Visible());
    EXPECT_EQ(MatrixFile->Caption(), "LWP_A.RET");
    // Empty lines are left out, a line longer than the buffer is cut.
    EXPECT_EQ(MatrixFile->MatrixEditor.Lines(),
              (std::vector<std::string>{"RT=0", "FR= 23.84", "AG= 90", std::string(1999, 'x')}));
    MatrixFile->Close();

    const std::string page = Form1->ProgramDir + "Help/" + Form1->Help_Folder() + "Sky_Scanning_Displays.rtf";
    plat::fs::ForceDirectories(page.substr(0, page.find_last_of('/')));
    testsupport::WriteFileBytes(page, "{\\rtf1 Sky scanning}");
    HelpWin->SetCaption("");
    w.BitBtn7.Click();
    EXPECT_TRUE(HelpWin->Visible());
    EXPECT_EQ(HelpWin->Caption(), "Sky Scanning Displays");
    HelpWin->Close();
}

TEST_F(SkyMapBrightness, WithoutARetrievalTheListIsOffAndTheLoadButtonDoesNothing) {
    const std::string path = Write(testsupport::FreshDir("skymap-noret"), "A.LWP",
                                   Scan_File(Two_D_Passes(1, [](float, float) { return 20.0f; })));
    TLWP3D w;
    w.fill_retrieval_list();
    EXPECT_FALSE(w.RetCB.Enabled());
    EXPECT_EQ(w.RetrievalLoaded, 0);
    w.OpenDialog1.Answer(path);
    w.Button1.Click();
    EXPECT_EQ(w.MapFile, "");
    // With a retrieval the same answer loads; a type in lower case is refused.
    fixtures::Write_Retrieval("LWP/LWP_A.RET", Linear(0));
    TLWP3D v;
    v.fill_retrieval_list();
    v.OpenDialog1.Answer(path);
    v.Button1.Click();
    EXPECT_EQ(v.MapFile, path);
    OKMess->SetCaption("");
    v.OpenDialog1.Answer(testsupport::ProgramDir() + "scan.brt");
    v.Button1.Click();
    EXPECT_EQ(OKMess->Caption(), "Abort Operation");
    EXPECT_EQ(OKMess->Label1.Caption(), "You have not selected an LWP retrieval!");
    EXPECT_EQ(v.MapFile, path);
}

}  // namespace
