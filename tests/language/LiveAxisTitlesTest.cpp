// The main window's live charts take the axis words of a language at once: a switch draws them
// again with the new titles, and English gives back the pictures as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "language/Localisation.h"
#include "language/SectionTables.h"
#include "platform/Controls.h"
#include "shell/TForm1.h"
#include "support/PictureCompare.h"
#include "support/ProgramWindows.h"

namespace {

struct Chart {
    const char* name;
    plat::Image TForm1::*hidden;  // the picture the chart is drawn on
};

// One chart of each kind of live drawing whose value or time axis carries a title.
const Chart kCharts[] = {
    {"surface pressure", &TForm1::SENSHiddenA},
    {"relative humidity, under the time axis", &TForm1::SENSHiddenC},
    {"wind direction", &TForm1::WDHidden},
    {"surface pressure, 24 hours", &TForm1::SENSMonHiddenA},
    {"infrared temperature", &TForm1::IRTMonHidden},
    {"boundary-layer scan", &TForm1::BLBMonHidden},
    {"receiver stability", &TForm1::StabHidden},
    {"water vapour", &TForm1::IWVHidden},
    {"cloud base", &TForm1::CBHHidden},
    {"temperature profile", &TForm1::TPMonHidden},
    {"humidity profile", &TForm1::HPMonHidden},
};

// Every axis title in a language of its own: each English word marked.
std::vector<language::Translation_Line> Marked_Axis_Titles() {
    std::vector<language::Translation_Line> lines;
    int line = 1;
    for (const language::Entry& e : language::Section_11_Entries)
        lines.push_back({std::string("WW ") + e.english + " WW", e.key, line++});
    return lines;
}

// The charts' pictures once every page has been shown (a chart on a page not shown draws when
// its page comes into view).
std::map<std::string, plat::Image32> Pictures() {
    TForm1& f = *Form1;
    plat::TabSheet* const shown = f.MainRegister.ActivePage();
    for (int p = 0; p < f.MainRegister.PageCount(); ++p) {
        f.MainRegister.SetActivePage(f.MainRegister.Page(p));
        testsupport::Pump(20);
    }
    f.MainRegister.SetActivePage(shown);
    testsupport::Pump(20);
    std::map<std::string, plat::Image32> pictures;
    for (const Chart& c : kCharts)
        if (const plat::BitmapPtr picture = (f.*c.hidden).Picture()) pictures[c.name] = picture->Image();
    return pictures;
}

class LiveAxisTitles : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        language::Apply_Translation({});
    }
    void TearDown() override { language::Apply_Translation({}); }
};

TEST_F(LiveAxisTitles, EveryLiveChartIsDrawnAgainWithTheNewTitlesAndComesBackInEnglish) {
    // As on the running program: a switch made once the start-up is over, the window at the
    // size it was laid out for.
    TForm1& f = *Form1;
    const std::uint8_t startupDone = std::exchange(f.StartupDone, 1);
    const std::int32_t width = std::exchange(f.MainWidth, f.Width()),
                       height = std::exchange(f.MainHeight, f.Height());
    language::Apply_Translation({});
    const auto english = Pictures();
    language::Apply_Translation(Marked_Axis_Titles());
    const auto marked = Pictures();
    language::Apply_Translation({});
    const auto back = Pictures();
    f.StartupDone = startupDone;
    f.MainWidth = width;
    f.MainHeight = height;
    for (const Chart& c : kCharts) {
        ASSERT_EQ(english.count(c.name), 1u) << c.name << " has no picture";
        EXPECT_NE(testsupport::First_Difference(english.at(c.name), marked.at(c.name)), "")
            << c.name << " still shows the titles of before";
        EXPECT_EQ(testsupport::First_Difference(english.at(c.name), back.at(c.name)), "")
            << c.name << " differs after the return to English";
    }
}

}  // namespace
