// The housekeeping file viewer on files written by the program's own writers (the master's HKD and
// the slave's .SL.HKD): each line panel's curves through the file's values, the colours of the
// quality and status strips for a few flag words, the per-panel zoom histories across panel
// switches, the pan, and the refusal of wrong, damaged and one-sample files with their messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "shell/TOKMess.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/SeriesViewerFixture.h"
#include "viewers/sensors/THKDColor.h"
#include "viewers/sensors/THKDDisp.h"

namespace {

using series_test::T0;
constexpr int W = 497, H = 362, Bottom = H - 30;
constexpr plat::Color Grey = 0x808080, Aqua = 0xFFFF00, Green = 0x008000, Red = 0x0000FF, Yellow = 0x00FFFF;

struct Sample {
    Sample_Time time;
    std::uint8_t alarm;
    float gps[2];
    float temps[4];
    float stab[2];
    std::int32_t flash, quality, status;
};

// One sample a minute, an hour's gap after sample 20; temperatures 30 K apart so the four curves
// never cross; the flag words change from sample to sample.
std::vector<Sample> Day(int count) {
    std::vector<Sample> s;
    for (int k = 0; k < count; ++k) {
        const Sample_Time t = T0 + 60 * k + (k > 20 ? 3600 : 0);
        s.push_back({t,
                     static_cast<std::uint8_t>(k % 7 == 3 ? 1 : 0),
                     {1130.0f + 2.0f * k, 4730.0f - 3.0f * k},
                     {250.0f + 0.5f * k, 280.0f + 0.5f * k, 310.0f + 0.5f * k, 340.0f + 0.5f * k},
                     {0.02f + 0.001f * k, 0.08f - 0.001f * k},
                     500000 - 1000 * k,
                     k * 0x01010101,
                     k * 0x01050301});
    }
    return s;
}

// Writes the samples through the program's writer (master or slave) and moves the temporary
// file to the program directory.
std::string Write_File(const std::string& name, const std::vector<Sample>& samples, std::int32_t contentWord,
                       bool slave = false) {
    const std::string temp = Temp_Directory() + (slave ? "SLHKD.TMP" : "HKD.TMP");
    plat::fs::DeleteFile(temp);
    const std::size_t row = BRT_Row;
    for (std::size_t first = 0; first < samples.size(); first += row) {
        const std::size_t count = std::min(row, samples.size() - first);
        std::vector<Sample_Time> times(row);
        std::vector<std::uint8_t> alarms(row);
        std::vector<float> gps(2 * row), temps(4 * row), stab(2 * row);
        std::vector<std::int32_t> flash(row), quality(row), status(row);
        for (std::size_t i = 0; i < count; ++i) {
            const Sample& x = samples[first + i];
            times[i] = x.time;
            alarms[i] = x.alarm;
            for (std::size_t j = 0; j < 2; ++j) gps[j * row + i] = x.gps[j];
            for (std::size_t j = 0; j < 4; ++j) temps[j * row + i] = x.temps[j];
            for (std::size_t j = 0; j < 2; ++j) stab[j * row + i] = x.stab[j];
            flash[i] = x.flash;
            quality[i] = x.quality;
            status[i] = x.status;
        }
        HKD_Samples b;
        b.Time_Reference = 1;
        b.Content_Word = contentWord;
        b.Sample_Times = times;
        b.Alarm_Flags = alarms;
        b.GPS = gps;
        b.Temperatures = temps;
        b.Stabilities = stab;
        b.Flash = flash;
        b.Quality = quality;
        b.Status = status;
        b.Row = static_cast<std::int32_t>(row);
        std::int32_t last = static_cast<std::int32_t>(count) - 1;
        if (slave)
            FileStore.store_SLHKD_temporary(&last, b);
        else
            FileStore.store_HKD_temporary(&last, b);
    }
    return series_test::Keep_As(temp, name);
}

constexpr std::int32_t All_Groups = 0x3F;
std::int32_t Word(int model, std::int32_t groups = All_Groups) {
    return (model << 8) | groups;
}

using series_test::Message;

class HKDViewer : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        v = HKDDisp;
        v->ChartShown = 0;
        v->CurrentPanel = THKDDisp::Temps_Panel;
        v->ShowForm();
        series_test::Clear_Message();
    }
    void TearDown() override { v->Close(); }

    void Load(const std::string& path) {
        v->OpenHKDFile.Answer(path);
        v->HKDLoadBut.Click();
    }
    plat::Color Pixel(int x, int y) { return v->HKDHidden.Canvas().Pixel(x, y); }
    int Left() const { return THKDDisp::Left_Edge(v->CurrentPanel); }
    int X_Of(Sample_Time t) const {
        const viewer::View& w = v->Current_Window();
        return static_cast<int>(std::trunc((static_cast<double>(t) - w.Start) * (W - Left()) /
                                           (static_cast<double>(w.End) - w.Start))) +
               Left();
    }
    int Y_Of(double value) const {
        const viewer::View& w = v->Current_Window();
        return Bottom - static_cast<int>(std::trunc((value - w.Low) * Bottom / (w.High - w.Low)));
    }
    void Drag(int x0, int y0, int x1, int y1) {
        v->HKDPBMouseDown(plat::MouseButton::Left, {}, x0, y0);
        plat::ShiftState held;
        held.Left = true;
        v->HKDPBMouseMove(held, (x0 + x1) / 2, (y0 + y1) / 2);
        v->HKDPBMouseMove(held, x1, y1);
        v->HKDPBMouseUp();
    }

    THKDDisp* v = nullptr;
};

// Each line panel: at the x of a sample, each curve's pixel lies at that sample's value, in the
// curve's colour; the value window is the file's range widened as the panel's range rule says.
TEST_F(HKDViewer, LinePanelsPassThroughTheFileValues) {
    const std::vector<Sample> s = Day(40);
    Load(Write_File("DAY.HKD", s, Word(3)));
    ASSERT_EQ(v->ChartShown, 1);
    EXPECT_EQ(v->HKDSamples.Caption(), "40");
    EXPECT_EQ(v->Message.Caption(), "QWV-KOLVAR");
    EXPECT_EQ(v->HKDT1.Caption(), "Amb. Target 1");
    // Temperatures 250 .. 359.5 K: widened by 2 K.
    EXPECT_FLOAT_EQ(v->Current_Window().Low, 248.0f);
    EXPECT_FLOAT_EQ(v->Current_Window().High, 361.5f);

    struct Case {
        plat::Button* button;
        int curves;
        float (*value)(const Sample&, int);
    };
    const plat::Color colours[4] = {plat::colors::Black, plat::colors::Red, plat::colors::Green,
                                    plat::colors::Blue};
    const Case cases[] = {
        {&v->DispTemps, 4, [](const Sample& x, int j) { return x.temps[j]; }},
        {&v->DispStab, 2, [](const Sample& x, int j) { return x.stab[j]; }},
        {&v->DispFlash, 1, [](const Sample& x, int) { return static_cast<float>(x.flash); }},
        {&v->DispGPS, 2, [](const Sample& x, int j) { return x.gps[j]; }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.button->Enabled());
        c.button->Click();
        for (int k : {5, 19, 22, 33})
            for (int j = 0; j < c.curves; ++j) {
                const int x = X_Of(s[k].time), y = Y_Of(c.value(s[k], j));
                ASSERT_GT(y, 0);
                ASSERT_LT(y, Bottom);
                EXPECT_EQ(Pixel(x, y), colours[j])
                    << c.button->Caption() << " sample " << k << " curve " << j;
            }
    }
    // Across the gap the line runs straight from sample 20 to sample 21.
    v->DispTemps.Click();
    const int xm = (X_Of(s[20].time) + X_Of(s[21].time)) / 2;
    const double tm = (s[20].temps[0] + s[21].temps[0]) / 2.0;
    EXPECT_LE(std::abs(Y_Of(tm) -
                       [&] {
                           for (int y = 0; y < Bottom; ++y)
                               if (Pixel(xm, y) == plat::colors::Black) return y;
                           return -1;
                       }()),
              1);
}

// The strips' colours follow the flag words of the records: the stroke ending at a sample has
// that sample's colours; a row the model lacks stays white.
TEST_F(HKDViewer, FlagStripsShowTheRecordsFlags) {
    std::vector<Sample> s = Day(30);
    // Sample 10: rain, R1 stability bad (bit 25), attenuation code 3, no alarm; sample 11: alarm,
    // R1 stability good (bit 24), attenuation code 2, LWP code 1, every receiver channel good.
    s[10].status = (1 << 16) | (1 << 25);
    s[10].quality = 3 << 8;
    s[10].alarm = 0;
    s[11].status = (1 << 24) | 0xFFFF;
    s[11].quality = (2 << 8) | 1;
    s[11].alarm = 1;
    Load(Write_File("FLAGS.HKD", s, Word(3)));
    ASSERT_EQ(v->ChartShown, 1);
    v->DispStat.Click();
    ASSERT_EQ(v->CurrentPanel, THKDDisp::Status_Panel);
    auto at = [&](int k, int y) { return Pixel((X_Of(s[k - 1].time) + X_Of(s[k].time)) / 2, y); };
    EXPECT_EQ(at(10, 100), Aqua);   // rain
    EXPECT_EQ(at(11, 100), Grey);   // no rain
    EXPECT_EQ(at(10, 244), Red);    // R1 thermal stability: bit 25 alone
    EXPECT_EQ(at(11, 244), Green);  // bit 24 alone
    EXPECT_EQ(at(8, 244), Yellow);  // neither (8 x 0x01050301 leaves bits 24, 25 clear)
    EXPECT_EQ(at(10, 316), Green);  // alarm byte 0
    EXPECT_EQ(at(11, 316), Red);    // alarm byte 1
    EXPECT_EQ(at(10, 280), Green);  // no power failure
    EXPECT_EQ(at(11, 6), Green);    // receiver-1 channel 0 good
    EXPECT_EQ(at(10, 6), Red);      // and bad
    const int channels1 = RAD.Model_Rec1_Channels[3];
    EXPECT_EQ(at(11, 6 + 5 * (channels1 - 1)), Green);
    EXPECT_EQ(at(11, 6 + 5 * channels1), plat::colors::White);  // no row past the model's channels

    v->DispQual.Click();
    EXPECT_EQ(at(10, 107), Red);     // attenuation code 3
    EXPECT_EQ(at(11, 107), Yellow);  // code 2
    EXPECT_EQ(at(11, 27), Green);    // LWP code 1
    EXPECT_EQ(at(10, 27), Grey);     // code 0

    // A tau radiometer delivers no LWP quality: its row stays empty, attenuation is drawn.
    Load(Write_File("TAU.HKD", s, Word(14)));
    v->DispQual.Click();
    EXPECT_EQ(at(11, 27), plat::colors::White);
    EXPECT_EQ(at(10, 107), Red);
}

// Zooming one panel, switching to another and back keeps each panel's own level; Zoom Out steps
// back; the history is bounded.
TEST_F(HKDViewer, EachPanelKeepsItsZoomAcrossSwitches) {
    const std::vector<Sample> s = Day(40);
    Load(Write_File("ZOOM.HKD", s, Word(3)));
    ASSERT_EQ(v->ChartShown, 1);
    const viewer::View full = v->Current_Window();
    // A band from x 150 to 300, y 100 to 200 on the temperature panel.
    Drag(150, 200, 300, 100);
    ASSERT_EQ(v->ZoomLevel(THKDDisp::Temps_Panel), 1);
    const double s_per_px = (static_cast<double>(full.End) - full.Start) / (W - 50);
    const double per_unit = (full.High - full.Low) / Bottom;
    const viewer::View zoomed = v->Current_Window();
    EXPECT_EQ(zoomed.Start, full.Start + static_cast<std::int32_t>(std::trunc(100 * s_per_px)));
    EXPECT_EQ(zoomed.End, zoomed.Start + static_cast<std::int32_t>(std::trunc(150 * s_per_px)));
    EXPECT_NEAR(zoomed.Low, full.Low + (Bottom - 200) * per_unit, 1e-3);
    EXPECT_NEAR(zoomed.High, zoomed.Low + 100 * per_unit, 1e-3);
    EXPECT_TRUE(v->HKDZBackBut.Enabled());

    v->DispFlash.Click();
    EXPECT_EQ(v->ZoomLevel(THKDDisp::Flash_Panel), 0);
    EXPECT_FALSE(v->HKDZBackBut.Enabled());
    EXPECT_EQ(v->Current_Window().Start, full.Start);
    v->DispTemps.Click();
    EXPECT_EQ(v->ZoomLevel(THKDDisp::Temps_Panel), 1);
    EXPECT_TRUE(v->HKDZBackBut.Enabled());
    EXPECT_EQ(v->Current_Window().Start, zoomed.Start);
    EXPECT_FLOAT_EQ(v->Current_Window().Low, zoomed.Low);

    // A band of 5 pixels zooms nothing.
    Drag(150, 100, 155, 200);
    EXPECT_EQ(v->ZoomLevel(THKDDisp::Temps_Panel), 1);

    v->HKDZBackBut.Click();
    EXPECT_EQ(v->ZoomLevel(THKDDisp::Temps_Panel), 0);
    EXPECT_FALSE(v->HKDZBackBut.Enabled());
    EXPECT_EQ(v->Current_Window().Start, full.Start);
    EXPECT_EQ(v->Current_Window().End, full.End);

    // The status panel's history holds 100 levels; a further band is refused.
    v->DispStat.Click();
    for (int i = 0; i < THKDDisp::Zoom_Capacity + 5; ++i) Drag(101, 10, W - 2, Bottom - 2);
    EXPECT_EQ(v->ZoomLevel(THKDDisp::Status_Panel), THKDDisp::Zoom_Capacity - 1);
    EXPECT_GT(v->Current_Window().End, v->Current_Window().Start);
}

// A double click starts a pan, the next click ends it: the window follows the line from the
// anchor, stopping at the file's end, and the value window moves with the vertical shift.
TEST_F(HKDViewer, PanShiftsTheWindowAndStopsAtTheFileEdge) {
    const std::vector<Sample> s = Day(40);
    Load(Write_File("PAN.HKD", s, Word(3)));
    ASSERT_EQ(v->ChartShown, 1);
    const viewer::View full = v->Current_Window();
    plat::ShiftState dbl;
    dbl.Double = true;
    v->HKDPBMouseDown(plat::MouseButton::Left, {}, 300, 150);
    v->HKDPBMouseUp();
    v->HKDPBMouseDown(plat::MouseButton::Left, dbl, 300, 150);
    v->HKDPBMouseUp();
    ASSERT_EQ(v->PanMode, 1);
    v->HKDPBMouseMove({}, 250, 170);
    v->HKDPBMouseMove({}, 200, 180);
    v->HKDPBMouseDown(plat::MouseButton::Left, {}, 10, 10);
    v->HKDPBMouseUp();
    EXPECT_EQ(v->PanMode, 0);
    ASSERT_EQ(v->ZoomLevel(THKDDisp::Temps_Panel), 1);
    const double s_per_px = (static_cast<double>(full.End) - full.Start) / (W - 50);
    const auto dt = static_cast<std::int32_t>(std::trunc(100 * s_per_px));
    EXPECT_EQ(v->Current_Window().Start, full.Start + dt);
    EXPECT_EQ(v->Current_Window().End, full.End);  // against the file's end
    const float dv = std::trunc(30 * (full.High - full.Low) / Bottom);
    EXPECT_FLOAT_EQ(v->Current_Window().Low, full.Low + dv);
    EXPECT_FLOAT_EQ(v->Current_Window().High, full.High + dv);

    // A pan without moving redraws the same window at a new level.
    v->HKDPBMouseDown(plat::MouseButton::Left, dbl, 300, 150);
    v->HKDPBMouseUp();
    v->HKDPBMouseDown(plat::MouseButton::Left, {}, 300, 150);
    v->HKDPBMouseUp();
    EXPECT_EQ(v->ZoomLevel(THKDDisp::Temps_Panel), 2);
    EXPECT_EQ(v->Current_Window().Start, full.Start + dt);
}

// Wrong, damaged and one-sample files are refused with their messages, and the picture and the
// histories of the file shown stay; a file cut short after loading draws what it still has.
TEST_F(HKDViewer, RefusesWrongDamagedAndOneSampleFiles) {
    const std::vector<Sample> s = Day(40);
    const std::string good = Write_File("GOOD.HKD", s, Word(3));
    Load(good);
    ASSERT_EQ(v->ChartShown, 1);
    Drag(150, 200, 300, 100);
    ASSERT_EQ(v->ZoomLevel(THKDDisp::Temps_Panel), 1);

    Load(Write_File("ONE.HKD", std::vector<Sample>(s.begin(), s.begin() + 1), Word(3)));
    EXPECT_EQ(Message(), "The selected file has only one sample.|File loading aborted.|File Too Small");
    EXPECT_EQ(v->ChartShown, 0);
    EXPECT_EQ(v->ZoomLevel(THKDDisp::Temps_Panel), 1);
    EXPECT_EQ(v->HKDSamples.Caption(), "1");
    // No zoom on a picture left from before.
    Drag(150, 200, 300, 100);
    EXPECT_EQ(v->ZoomLevel(THKDDisp::Temps_Panel), 1);

    const std::string cut = Write_File("CUT.HKD", s, Word(3));
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 3);
    Load(cut);
    EXPECT_EQ(Message(), "The selected file is inconsistent!|File loading aborted.|File Inconsistence");

    const std::string junk = testsupport::ProgramDir() + "JUNK.HKD";
    std::ofstream(junk, std::ios::binary) << "not a housekeeping file at all";
    Load(junk);
    EXPECT_EQ(Message(), "The selected file is not a|Housekeeping Data File!|File Identification");

    // A model code past the name table and mask bits no group uses: loaded, no name.
    Load(Write_File("ODD.HKD", s, Word(45, All_Groups | 0xC0)));
    ASSERT_EQ(v->ChartShown, 1);
    EXPECT_EQ(v->Message.Caption(), "");
    v->DispStat.Click();
    v->DispQual.Click();

    // Cut short after loading: every panel still draws, from the records left.
    Load(good);
    ASSERT_EQ(v->ChartShown, 1);
    std::filesystem::resize_file(good, 16 + 10 * 49 + 7);
    for (plat::Button* b :
         {&v->DispGPS, &v->DispTemps, &v->DispStab, &v->DispFlash, &v->DispQual, &v->DispStat})
        b->Click();
    EXPECT_EQ(v->WindowRecordCount, 10);
}

// The slave's file is among the housekeeping files: it loads, and its records' alarm byte is 0.
// A file without GPS group leaves the GPS button disabled and opens on another panel.
TEST_F(HKDViewer, SlaveFilesAndMissingGroups) {
    std::vector<Sample> s = Day(30);
    v->CurrentPanel = THKDDisp::GPS_Panel;
    Load(Write_File("RUN_250101.SL.HKD", s, Word(1, 0x3E), true));
    ASSERT_EQ(v->ChartShown, 1);
    EXPECT_FALSE(v->DispGPS.Enabled());
    EXPECT_EQ(v->CurrentPanel, THKDDisp::Temps_Panel);
    EXPECT_EQ(v->Message.Caption(), "QWV-FENDRA");
    EXPECT_EQ(v->HKDFileName.Caption(), "RUN_250101.SL.HKD");
    v->DispStat.Click();
    auto at = [&](int k, int y) { return Pixel((X_Of(s[k - 1].time) + X_Of(s[k].time)) / 2, y); };
    EXPECT_EQ(at(4, 316), Green);  // sample 3 had an alarm in the master's file; the slave stores none
    // Model 1 has no receiver 1 and no receiver-1 noise diode; receiver 2's rows are drawn.
    EXPECT_EQ(at(4, 6), plat::colors::White);
    EXPECT_EQ(at(4, 208), plat::colors::White);
    EXPECT_NE(at(4, 226), plat::colors::White);
}

// What a person sees: every caption whole, every control inside the window, the legend opens;
// the pictures of the six panels are kept when pictures are asked for.
TEST_F(HKDViewer, EveryControlIsLabelledAndInside) {
    std::vector<Sample> s;
    for (int k = 0; k < 1440; ++k) {
        Sample x = Day(1)[0];
        x.time = T0 + 60 * k + (k >= 600 ? 1800 : 0);
        x.alarm = k > 900 && k < 960 ? 1 : 0;
        x.gps[0] = 1130.0f + 0.01f * k;
        x.gps[1] = 4730.0f + 0.02f * static_cast<float>(std::sin(k / 100.0));
        const float swing = 3.0f * static_cast<float>(std::sin(k / 200.0));
        x.temps[0] = 293.0f + swing;
        x.temps[1] = 294.0f + swing;
        x.temps[2] = 306.0f + 0.2f * swing;
        x.temps[3] = 308.0f;
        x.stab[0] = 0.02f + 0.01f * static_cast<float>(std::fabs(std::sin(k / 50.0)));
        x.stab[1] = 0.05f;
        x.flash = 800000 - 20 * k;
        x.quality = k < 700 ? 0x01111111 : 0x02222222;
        x.status = 0x7F7F | (k > 300 && k < 420 ? 1 << 16 : 0) | (1 << 24) | (1 << 26) |
                   (k % 240 < 10 ? 1 << 20 : 0);
        s.push_back(x);
    }
    const std::string measured = Write_File("MEASURED.HKD", s, Word(3));
    Load(measured);
    ASSERT_EQ(v->ChartShown, 1);
    for (plat::Label* l : {&v->Label1, &v->Label2, &v->Label3, &v->Label4, &v->Label5, &v->Label6, &v->Label7,
                           &v->Label8, &v->Label10, &v->HKDStartDate, &v->HKDStartTime, &v->HKDEndDate,
                           &v->HKDEndTime, &v->HKDT1, &v->HKDT2, &v->HKDT3, &v->HKDT4})
        layout::Expect_Whole_Text(*l);
    for (const plat::Control* c : std::vector<const plat::Control*>{
             &v->DispTemps, &v->DispStab, &v->DispStat, &v->DispQual, &v->DispGPS, &v->DispFlash,
             &v->HKDZBackBut, &v->Button1, &v->Button2, &v->BitBtn7, &v->Message, &v->HKDProgress,
             &v->HKDFileName})
        layout::Expect_Within(*c, 662, 477);
    layout::Expect_Apart({&v->HKDPB, &v->DispTemps, &v->DispStab, &v->DispStat, &v->DispQual, &v->DispGPS,
                          &v->DispFlash, &v->HKDZBackBut, &v->HKDLoadBut, &v->HKDFileName, &v->HKDProgress,
                          &v->Button1, &v->Button2, &v->BitBtn7, &v->Message});
    v->Button2.Click();
    EXPECT_TRUE(HKDColor->Visible());
    HKDColor->Close();
    const char* dir = std::getenv("ORLENTA_PICTURES");
    if (dir) plat::fs::CopyFile(measured, std::string(dir) + "/MEASURED.HKD", false);
    const char* names[] = {"gps", "temps", "stab", "flash", "quality", "status"};
    for (int p = 0; p < THKDDisp::Panels; ++p) {
        v->Show_Panel(p);
        if (!dir) continue;
        testsupport::Pump(50);
        plat::Bitmap shot;
        if (plat::GrabToBitmap(*v, shot))
            shot.SaveToPNG(std::string(dir) + "/hkd-viewer-" + names[p] + ".png");
    }
}

}  // namespace
