// What the chart viewers share beyond their own drawing: after a language change every viewer,
// shown or hidden, with a file or without, writes its time-axis words in the new language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Files.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/products/TBTDisp.h"
#include "viewers/products/TDLYDisp.h"
#include "viewers/products/TDispCBH.h"
#include "viewers/products/TIWVDisp.h"
#include "viewers/products/TLWPDisp.h"
#include "viewers/profiles/THPCDisp.h"
#include "viewers/profiles/TLWProf.h"
#include "viewers/profiles/TTempProf.h"
#include "viewers/sensors/TIRTDisp.h"
#include "viewers/spectral/TBLBDisplay.h"
#include "viewers/spectral/TBRTDisp.h"

namespace {

constexpr std::size_t Text_Ti = 704;

struct Chart {
    const char* name;
    plat::Image* hidden;
};

// The corner where the time row's title stands.
std::vector<plat::Color> Title_Corner(plat::Image& image) {
    std::vector<plat::Color> pixels;
    const int h = image.Canvas().Height();
    for (int x = 0; x < 30; ++x)
        for (int y = h - 26; y < h - 14; ++y) pixels.push_back(image.Canvas().Pixel(x, y));
    return pixels;
}

TEST(ChartViewerScheme, ALanguageChangeRewritesEveryViewersTimeAxisWords) {
    testsupport::EnsureProgramWindows();
    const std::vector<Chart> charts = {
        {"IWV", &IWVDisp->HiddenChart},  {"LWP", &LWPDisp->HiddenChart}, {"STA", &BTDisp->HiddenBT},
        {"CBH", &DispCBH->HiddenIRT},    {"IRT", &IRTDisp->HiddenIRT},   {"BRT", &BRTDisp->HiddenWVL},
        {"BLB", &BLBDisplay->HiddenWVL}, {"HPC", &HPCDisp->HiddenHum},   {"ATN", &DLYDisp->HiddenWVL}};
    // One viewer shown, the others never were or are hidden.
    DispCBH->ShowForm();
    std::vector<std::vector<plat::Color>> before;
    for (const Chart& c : charts) {
        c.hidden->Canvas().Brush.Color = plat::colors::White;
        c.hidden->Canvas().FillRect({0, 0, 30, c.hidden->Canvas().Height()});
        before.push_back(Title_Corner(*c.hidden));
    }
    const std::string saved = Form1->TextTable[Text_Ti];
    Form1->TextTable[Text_Ti] = "Zeit:";
    const std::int32_t language = Form1->Language;
    const std::string file = Form1->Translation_File();
    plat::fs::ForceDirectories(file.substr(0, file.find_last_of('/')));
    // A translation file holding no line: its byte-order mark alone.
    testsupport::WriteFileBytes(file, "\xFF\xFE");
    Form1->Language_File_Parser();
    for (std::size_t i = 0; i < charts.size(); ++i)
        EXPECT_NE(Title_Corner(*charts[i].hidden), before[i]) << charts[i].name;
    Form1->TextTable[Text_Ti] = saved;
    Form1->Language = language;
    plat::fs::DeleteFile(file);
    DispCBH->Close();
}

}  // namespace
