// Which controls the translation tables name but cannot reach, window by window: a name reaches
// nothing when its window calls that control otherwise or keeps it in a part of its own. Set
// ORLENTA_LANGUAGE_REACH to a file name to get the list of every window's unreached names there,
// biggest windows first. The test holds each window to the names it reaches now, so a control
// renamed or moved into a part later cannot drop out of every translation unnoticed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "language/Localisation.h"
#include "language/SectionTables.h"
#include "shell/ProgramEntry.h"
#include "support/ProgramWindows.h"

namespace {

using language::Target_Kind;

struct Window_Reach {
    std::set<std::string> reached, unreached;
};

bool Names_A_Control(Target_Kind kind) {
    return kind == Target_Kind::Caption || kind == Target_Kind::Hint || kind == Target_Kind::DialogTitle ||
           kind == Target_Kind::ListItem;
}

// Every control name of the tables, by window, split into the names that reach and those that
// do not.
std::map<std::string, Window_Reach> Reach_By_Window() {
    std::map<std::string, Window_Reach> by_window;
    language::For_Each_Entry([&by_window](const language::Entry& e) {
        for (const language::Target& t : e.targets) {
            if (!Names_A_Control(t.kind)) continue;
            const std::string name = t.name;
            const auto dot = name.find('.');
            if (dot == std::string::npos) continue;
            Window_Reach& w = by_window[name.substr(0, dot)];
            std::string text;
            (language::Read_Target(t, text) ? w.reached : w.unreached).insert(name.substr(dot + 1));
        }
    });
    for (auto& [window, w] : by_window)
        for (const std::string& name : w.reached) w.unreached.erase(name);  // a list item may reach once
    return by_window;
}

void Write_Report(const std::map<std::string, Window_Reach>& by_window, const char* path) {
    std::vector<const std::pair<const std::string, Window_Reach>*> order;
    for (const auto& row : by_window) order.push_back(&row);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) {
        return a->second.unreached.size() > b->second.unreached.size();
    });
    std::ofstream out(path);
    for (const auto* row : order) {
        const Window_Reach& w = row->second;
        out << row->first << ": " << w.reached.size() << " of " << w.reached.size() + w.unreached.size()
            << " reach\n";
        for (const std::string& name : w.unreached) out << "    " << name << "\n";
    }
}

// The fewest names each window reaches now; a window that reaches fewer lost a control.
const std::map<std::string, std::size_t> kReachedAtLeast = {
    {"ATNSingle2", 5},
    {"AbsCal", 37},
    {"AbsCalHis", 11},
    {"AppSize", 4},
    {"Attention", 1},
    {"AutoViewer", 12},
    {"AzimuthAdjustment", 36},
    {"BLBDisplay", 21},
    {"BLBSingle1", 7},
    {"BLBSingle2", 6},
    {"BRTDisp", 27},
    {"BRTSingle1", 14},
    {"BRTSingle2", 6},
    {"BTDisp", 23},
    {"CalRes", 34},
    {"CommunicationError", 5},
    {"ConcatFil", 8},
    {"ConnStatus", 10},
    {"ContFileGeneration", 17},
    {"DLYDisp", 21},
    {"DefComPorts", 23},
    {"DefDatDir", 32},
    {"DeltaOL", 7},
    {"Diag", 366},
    {"DispCBH", 14},
    {"DispHovIRT", 9},
    {"DispHovIWV", 10},
    {"DispHovLWP", 10},
    {"EditCFG", 12},
    {"EditRetrievalFile", 40},
    {"EnterDateTime", 12},
    {"Filter", 13},
    {"Form1", 444},
    {"FrequencyShift", 12},
    {"HKDColor", 48},
    {"HKDDisp", 23},
    {"HKDetails", 6},
    {"HPCDisp", 29},
    {"HPCSingle1", 7},
    {"HPCSingle2", 5},
    {"HelpWin", 1},
    {"IRTDisp", 18},
    {"IWV3D", 40},
    {"IWVDisp", 18},
    {"InspCals", 40},
    {"InternetSite", 4},
    {"LPRSingle1", 5},
    {"LPRSingle2", 5},
    {"LWP3D", 40},
    {"LWPDisp", 19},
    {"LWProf", 26},
    {"LocSet", 9},
    {"MatrixFile", 2},
    {"MeasDef", 244},
    {"O2LDisp", 27},
    {"O2LSingle1", 11},
    {"O2LSingle2", 6},
    {"OKMess", 1},
    {"OKMess2", 1},
    {"Password", 5},
    {"Profiles", 3},
    {"QLDiagramList", 11},
    {"RS", 20},
    {"SENSDisp", 19},
    {"SLHKDWin", 24},
    {"SatTrekDetails", 18},
    {"SelFileList", 7},
    {"SendMDB", 13},
    {"SkewT", 12},
    {"SkyDipFit", 7},
    {"TPBSingle1", 6},
    {"TPBSingle2", 5},
    {"TPCSingle1", 10},
    {"TPCSingle2", 5},
    {"TempProf", 29},
    {"TempProfB", 29},
    {"TimeSeries", 2},
    {"TransData", 21},
    {"TransTBtoAD", 38},
    {"WVLDisp", 27},
    {"WVLSingle1", 11},
    {"WVLSingle2", 6},
    {"Warning", 2},
    {"YAxis", 5},
    {"YesNoDialog", 2},
};

TEST(TargetReach, EveryWindowReachesAtLeastTheControlsItReachedBefore) {
    testsupport::EnsureProgramWindows();
    Create_Every_Window();  // the windows made at their first use as well
    language::Apply_Translation({});
    const auto by_window = Reach_By_Window();
    if (const char* path = std::getenv("ORLENTA_LANGUAGE_REACH")) Write_Report(by_window, path);
    ASSERT_GT(by_window.size(), 50u);
    for (const auto& [window, least] : kReachedAtLeast) {
        const auto it = by_window.find(window);
        ASSERT_NE(it, by_window.end()) << window;
        EXPECT_GE(it->second.reached.size(), least) << window;
    }
}

}  // namespace
