// A whole language pass: the largest shipped translation file read and applied to every window
// from the menu action to the last redrawn chart, and back to English; beside it, one drawing of
// the main window (grabbed into an image), the yardstick of what a person waits for anyway.
//
// Then what a person waits for: the program started as it starts for a user (its start sequence
// run), the main window shown on a page, a viewer and the diagnostics window open beside it, and
// twenty choices in the Language menu among the shipped languages and back to English, each timed
// from the menu item's press to the end of the last repaint of the shown windows. Run it on a
// real display for that figure (QT_QPA_PLATFORM=xcb DISPLAY=:N; offscreen otherwise), pinned to
// one core (taskset -c N), from a Release build:
//   bench_LanguagePassBench [--page N] [--switches N] [--connected S] [path to share/Translation]
// --page picks the main window's page by its place (0 the status page); the default is the one
// whose switch takes longest. --connected has the start scan the serial ports and connect, as
// a user's does, and measures once S seconds of samples have been shown: run the simulated
// radiometer measuring beside it (radiometer-sim --model 3 --link TTY --measuring --sensors) and
// give its line as ORLENTA_COMPORTS="COM1=TTY".
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "ProgramSandbox.h"
#include "diagnostics/TDiag.h"
#include "link/Radiometer.h"
#include "platform/Files.h"
#include "platform/PageControl.h"
#include "shell/TForm1.h"
#include "viewers/spectral/TBRTDisp.h"

namespace {

constexpr int Rounds = 20;

using Clock = std::chrono::steady_clock;

double Ms_Between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

template <class Run>
double Best_Ms(Run run) {
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < Rounds; ++i) {
        const auto start = Clock::now();
        run();
        best = std::min(best, Ms_Between(start, Clock::now()));
    }
    return best;
}

struct Language {
    const char* name;
    const char* menu_item;
};
const Language kShipped[] = {{"German", "German1"},   {"Chinese", "Chinese1"}, {"French", "French1"},
                             {"Spanish", "Spanish1"}, {"Italian", "Italian1"}, {"Korean", "Korean"}};
const Language kEnglish = {"English", "English1"};

std::string File_Of(const std::string& folder, const char* name) {
    return folder + "/" + name + "/TranslationData_" + name + ".TXT";
}

// Every shipped translation copied into the program's own folder; the largest one's language.
const Language* Install_Translations(const std::string& shipped) {
    const Language* largest = nullptr;
    long long largest_size = 0;
    for (const Language& l : kShipped) {
        const std::string file = File_Of(shipped, l.name);
        const auto size = static_cast<long long>(plat::fs::FileSize(file));
        if (size <= 0) continue;
        plat::fs::ForceDirectories(std::string("Translation/") + l.name + "/");
        plat::fs::CopyFile(file, File_Of("Translation", l.name), false);
        if (size > largest_size) largest_size = size, largest = &l;
    }
    return largest;
}

// The start-up settings: a scan of the serial ports at start that detects the line modes and
// connects, or, for a user without a radiometer, none.
void Write_Start_Settings(bool connect) {
    const std::int32_t on = connect ? 1 : 0;
    const std::int32_t fields[6] = {on, 0, 0, on, 0, 0};
    if (std::FILE* f = std::fopen("ESC.CFG", "wb")) {
        std::fwrite(fields, sizeof fields, 1, f);
        std::fclose(f);
    }
}

// Notes every paint the windows get: when the last one came, and how many each window got.
class Paint_Watch : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints_;
            if (auto* w = qobject_cast<QWidget*>(watched)) ++per_window_[w->window()];
        }
        return false;
    }
    long long Paints() const { return paints_; }
    std::size_t Windows_Painted() const { return per_window_.size(); }
    void Reset() {
        paints_ = 0;
        per_window_.clear();
    }

  private:
    long long paints_ = 0;
    std::map<QWidget*, long long> per_window_;
};

// A mark posted behind everything the loop has waiting (repaint requests are posted at the low
// priority too): once it arrives, what was waiting before it has been handled.
class Mark : public QObject {
  public:
    static constexpr QEvent::Type Type = static_cast<QEvent::Type>(QEvent::User + 77);
    bool event(QEvent* e) override {
        if (e->type() != Type) return QObject::event(e);
        arrived_ = true;
        return true;
    }
    // Runs the loop until the mark arrives.
    void Pass_Through_Loop() {
        arrived_ = false;
        QCoreApplication::postEvent(this, new QEvent(Type), Qt::LowEventPriority);
        plat::Application::Instance().ProcessUntil([this] { return arrived_; }, 10000);
    }

  private:
    bool arrived_ = false;
};

// The end of the last repaint that the work before it caused: marks are passed through the loop
// until one finds no paint done since the one before it.
Clock::time_point Last_Repaint_End(Mark& mark, Paint_Watch& watch, Clock::time_point from) {
    Clock::time_point end = from;
    for (int turn = 0; turn < 200; ++turn) {
        const long long before = watch.Paints();
        mark.Pass_Through_Loop();
        if (watch.Paints() == before) break;
        end = Clock::now();
    }
    return end;
}

struct Switch {
    const Language* to;
    double ms;
    double pass_ms;  // of them, until the menu's action returned
    long long paints;
    std::size_t windows;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// The languages of the switches: each shipped one in turn, English after every second one.
std::vector<const Language*> Switch_Order(int count) {
    std::vector<const Language*> order;
    for (std::size_t i = 0; static_cast<int>(order.size()) < count; ++i) {
        order.push_back(&kShipped[i % std::size(kShipped)]);
        if (i % 2 == 1 && static_cast<int>(order.size()) < count) order.push_back(&kEnglish);
    }
    return order;
}

std::vector<Switch> Time_Switches(Mark& mark, Paint_Watch& watch, int count) {
    std::vector<Switch> switches;
    for (const Language* to : Switch_Order(count)) {
        plat::MenuItem* item = Form1->MainMenu1.Find(to->menu_item);
        if (!item) {
            std::fprintf(stderr, "no menu item %s\n", to->menu_item);
            break;
        }
        Last_Repaint_End(mark, watch, Clock::now());  // nothing left over from before
        watch.Reset();
        const Clock::time_point press = Clock::now();
        item->Click();
        const Clock::time_point pass_end = Clock::now();
        const Clock::time_point end = std::max(pass_end, Last_Repaint_End(mark, watch, pass_end));
        switches.push_back({to, Ms_Between(press, end), Ms_Between(press, pass_end), watch.Paints(),
                            watch.Windows_Painted()});
    }
    return switches;
}

void Print_Switches(const std::vector<Switch>& switches, const std::string& page) {
    std::printf("\nswitches from the press to the last repaint, main window on page \"%s\":\n", page.c_str());
    std::vector<double> ms;
    int over = 0;
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const Switch& s = switches[i];
        std::printf("  %2zu %-8s %7.2f ms  (the pass %6.2f ms; %lld paints in %zu windows)\n", i + 1,
                    s.to->name, s.ms, s.pass_ms, s.paints, s.windows);
        ms.push_back(s.ms);
        if (s.ms >= 100.0) ++over;
    }
    if (ms.empty()) return;
    std::printf("min / median / max: %.2f / %.2f / %.2f ms; %d of %zu at 100 ms or over\n",
                *std::min_element(ms.begin(), ms.end()), Median(ms), *std::max_element(ms.begin(), ms.end()),
                over, ms.size());
}

void Show_Page(int index) {
    Form1->MainRegister.SetActivePage(Form1->MainRegister.Page(index));
}

}  // namespace

int main(int argc, char** argv) {
    std::string shipped = std::string(ORLENTA_SOURCE_DIR) + "/share/Translation";
    int page = -1, count = 20, connected_s = -1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--page") && i + 1 < argc)
            page = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--connected") && i + 1 < argc)
            connected_s = std::max(0, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--switches") && i + 1 < argc)
            count = std::max(1, std::atoi(argv[++i]));
        else
            shipped = argv[i];
    }
    // The program's directory is made first: the settings go into it before the windows read them.
    const std::string root = plat::fs::MakeTempDirectory("orlenta-bench-lang-");
    if (root.empty()) return 1;
    const std::string program = root + "/program";
    plat::fs::CreateDirectory(program);
    plat::fs::SetCurrentDirectory(program);
    Write_Start_Settings(connected_s >= 0);
    const Language* largest = Install_Translations(shipped);
    plat::fs::SetCurrentDirectory("/");
    if (!largest) {
        std::fprintf(stderr, "no translation found under %s\n", shipped.c_str());
        plat::fs::RemoveTree(root);
        return 1;
    }
    if (!bench_day::Start_Program_In(root, argc > 0 ? 1 : 0, argv, true)) {
        plat::fs::RemoveTree(root);
        return 1;
    }
    plat::Application& app = plat::Application::Instance();
    // The start sequence, as it runs for a user once the loop turns.
    Form1->ShowForm();
    if (!app.ProcessUntil([] { return Form1->StartupDone != 0; }, 60000)) {
        std::fprintf(stderr, "the start sequence did not end\n");
        bench_day::End_Program_In_Temp(root);
        return 1;
    }

    if (connected_s >= 0) {
        if (!app.ProcessUntil([] { return RAD.Connected != 0; }, 60000)) {
            std::fprintf(stderr, "no radiometer connected (is ORLENTA_COMPORTS set?)\n");
            bench_day::End_Program_In_Temp(root);
            return 1;
        }
        app.ProcessUntil([] { return false; }, 1000 * connected_s);  // samples on the charts
        std::printf("connected: %s\n", Form1->StatusBar1.PanelText(1).c_str());
    }

    plat::MenuItem* to_largest = Form1->MainMenu1.Find(largest->menu_item);
    plat::MenuItem* to_english = Form1->MainMenu1.Find(kEnglish.menu_item);
    const double pass = Best_Ms([to_largest] { to_largest->Click(); });
    const double back = Best_Ms([to_english] { to_english->Click(); });
    const double draw = Best_Ms([] { Form1->Grab("main-window.png"); });
    std::printf("language pass (%s, %lld bytes), without repaint: %.2f ms (best of %d)\n", largest->name,
                static_cast<long long>(plat::fs::FileSize(File_Of(shipped, largest->name))), pass, Rounds);
    std::printf("back to English:                                %.2f ms\n", back);
    std::printf("main window drawn once:                         %.2f ms\n", draw);

    // The windows a user has open beside the main window.
    BRTDisp->ShowForm();
    Diag->ShowForm();
    Paint_Watch watch;
    Mark mark;
    qApp->installEventFilter(&watch);
    app.ProcessUntil([] { return false; }, 500);  // their first pictures

    if (page < 0) {
        // The page whose switches take longest, by two of them.
        double slowest = -1.0;
        for (int p = 0; p < Form1->MainRegister.PageCount(); ++p) {
            Show_Page(p);
            if (Form1->MainRegister.ActivePage() != Form1->MainRegister.Page(p)) continue;
            Form1->MainMenu1.Find(kEnglish.menu_item)->Click();  // each trial from English
            const std::string caption = Form1->MainRegister.Page(p)->Caption();
            Last_Repaint_End(mark, watch, Clock::now());
            const std::vector<Switch> trial = Time_Switches(mark, watch, 2);
            const double ms = trial.size() == 2 ? trial[0].ms + trial[1].ms : 0.0;
            std::printf("page %d \"%s\": %.2f ms for two switches\n", p, caption.c_str(), ms);
            if (ms > slowest) slowest = ms, page = p;
        }
    }
    Show_Page(std::max(0, page));
    Form1->MainMenu1.Find(kEnglish.menu_item)->Click();
    const std::string caption = Form1->MainRegister.ActivePage()->Caption();
    const std::vector<Switch> switches = Time_Switches(mark, watch, count);
    qApp->removeEventFilter(&watch);
    Print_Switches(switches, caption);
    bench_day::End_Program_In_Temp(root);
    return 0;
}
