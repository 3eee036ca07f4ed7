// The program itself (the same entry as orlenta), watched for the end of its start-up sequence:
// once the start timer's sequence is through, the monotonic clock (ns) is printed and the
// process ends at once. The driver (start_load.py) took the clock before starting it, so the
// figure holds everything a user waits for: loading, static objects, every window, the start
// timer and the sequence.
//
// With --window-times, the time each window's creation took (from one creation step to the next)
// is printed to standard error, the slowest first, to show where the start goes, and the windows
// made at their first use that the start made anyway.
//
// With --window-heap, the heap each window's creation took (the bytes in use from one creation
// step to the next, large blocks mapped on their own among them) is printed to standard error,
// the largest first, to show which windows cost the memory the program has at once.
//
// With --milestones, the clock (ns) of each step of the start is printed to standard error, one
// "name clock faults" a line (faults: the process's page faults so far): the entry, the start
// and the end of the main window's creation, the end of the windows' creation, each window's
// first paint (by its title; the main window has none until the start sequence), the start
// timer's time-out, the return of the sequence's handler and the end of the start sequence (once
// the loop finds it through, a mark is posted behind all the loop had waiting then: the paints
// and the calls of the threads the sequence started count in it). The driver subtracts its own
// clock.
//
// With --geometry FILE, the place, size and visibility of every widget of every window is written
// to FILE once the start sequence is through, a widget a line, by its path of class names and
// child positions (a label of a page not shown yet with the place its fit gives it once shown):
// two builds' files compare the layout the start leaves. FILE.before holds the
// same at the start timer's time-out: the two compare what the sequence moves.
//
// With --timeline, every event delivered from the start timer's time-out on is printed to standard
// error, "event clock type receiver" a line (a paint with its rectangle and the receiver's place
// in its window): the gaps between them show where the time after the timer goes.
//
// With --start-timer-ms N, the start timer's interval is N ms from the main window's creation on
// (the program's is 100): under a profiler the windows take longer than that, and the sequence
// would run with no idle turn of the loop before it, so what the start warms while it waits for
// its timer would be counted in the sequence and its paints.
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/LazyForm.h"
#include "platform/QtBridge.h"
#include "platform/Timer.h"
#include "shell/ProgramEntry.h"
#include "shell/TForm1.h"

namespace {

long long Monotonic_Ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool Window_Times = false;
bool Window_Heap = false;
bool Milestones = false;
int Start_Timer_Ms = 0;  // 0: as the program sets it
const char* Geometry_File = nullptr;
bool Timeline = false;
bool Timer_Fired = false;
struct Step {
    std::string name;
    long long clock;
    long faults;  // a page touched first costs a fault: on some machines as much as the work
};
std::vector<Step> Milestone_Log;

void Milestone(std::string name) {
    if (!Milestones) return;
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    Milestone_Log.push_back({std::move(name), Monotonic_Ns(), use.ru_minflt + use.ru_majflt});
}

void Print_Event(const QObject* watched, const QEvent* event) {
    std::fprintf(stderr, "event %lld %d %s", Monotonic_Ns(), static_cast<int>(event->type()),
                 watched->metaObject()->className());
    const auto* w = qobject_cast<const QWidget*>(watched);
    if (w && event->type() == QEvent::Paint) {
        const QRect r = static_cast<const QPaintEvent*>(event)->rect();
        const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
        std::fprintf(stderr, " %dx%d%+d%+d at %d,%d", r.width(), r.height(), r.x(), r.y(), at.x(), at.y());
    }
    std::fprintf(stderr, "\n");
}

// Notes the first paint of each window (a top-level widget), by its title.
class First_Paints : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (Timeline && Timer_Fired) Print_Event(watched, event);
        if (event->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && painted_.insert(w->window()).second)
                Milestone("paint '" + w->window()->windowTitle().toStdString() + "'");
        }
        return false;
    }

  private:
    std::set<QWidget*> painted_;
};
std::vector<std::pair<int, long long>> Creation_Steps;  // (window position, clock at its start)
struct Heap_Step {
    int position;
    long long heap;      // bytes in use, large blocks mapped on their own among them
    long long resident;  // bytes resident: what of them has been touched
};
std::vector<Heap_Step> Heap_Steps;  // at the start of each window's creation

Heap_Step Heap_At(int position) {
    const struct mallinfo2 heap = mallinfo2();
    long long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return {position, static_cast<long long>(heap.uordblks + heap.hblkhd), resident * sysconf(_SC_PAGESIZE)};
}

// The steps end with position 0, once every window exists.
void Print_Window_Heap() {
    struct Took {
        long long resident, heap;
        int position;
        bool operator<(const Took& o) const { return resident < o.resident; }
    };
    std::vector<Took> took;
    long long heap = 0, resident = 0;
    for (std::size_t i = 0; i + 1 < Heap_Steps.size(); ++i) {
        const Heap_Step &a = Heap_Steps[i], &b = Heap_Steps[i + 1];
        took.push_back({b.resident - a.resident, b.heap - a.heap, a.position});
        heap += b.heap - a.heap;
        resident += b.resident - a.resident;
    }
    std::fprintf(stderr, "every window   resident %8.1f kB  heap %8.1f kB\n",
                 static_cast<double>(resident) / 1024.0, static_cast<double>(heap) / 1024.0);
    std::sort(took.rbegin(), took.rend());
    for (const Took& t : took)
        std::fprintf(stderr, "window %3d  resident %8.1f kB  heap %8.1f kB\n", t.position,
                     static_cast<double>(t.resident) / 1024.0, static_cast<double>(t.heap) / 1024.0);
}

// The steps end with position 0, once every window exists; the start sequence follows.
void Print_Window_Times(long long end) {
    std::vector<std::pair<long long, int>> took;
    for (std::size_t i = 0; i < Creation_Steps.size(); ++i) {
        const long long next = i + 1 < Creation_Steps.size() ? Creation_Steps[i + 1].second : end;
        took.emplace_back(next - Creation_Steps[i].second, Creation_Steps[i].first);
    }
    long long windows = 0;
    for (const auto& [ns, position] : took)
        if (position != 0) windows += ns;
    std::fprintf(
        stderr,
        "every window   %7.2f ms; position 0 is the time from then to the end of the start sequence\n",
        static_cast<double>(windows) / 1e6);
    std::fprintf(stderr, "main window made from clock %lld\n",
                 Creation_Steps.empty() ? 0 : Creation_Steps[0].second);
    std::sort(took.rbegin(), took.rend());
    for (const auto& [ns, position] : took)
        std::fprintf(stderr, "window %3d  %7.2f ms\n", position, static_cast<double>(ns) / 1e6);
    // Windows due at their first use that the start made anyway (their time is in position 0).
    std::fprintf(stderr, "made at first use during the start:");
    for (const plat::Lazy_Form_Base* w : plat::Lazy_Form_Base::CreatedList())
        std::fprintf(stderr, " %s", w->Name());
    std::fprintf(stderr, "\n");
}

void Write_Geometry(std::ostringstream& out, const QWidget& w, const std::string& path) {
    const QRect g = w.geometry();
    out << path << ' ' << g.x() << ',' << g.y() << ' ' << g.width() << 'x' << g.height()
        << (w.isVisibleTo(w.window()) ? "" : " hidden") << '\n';
    int position = 0;
    for (const QObject* child : w.children())
        if (const auto* c = qobject_cast<const QWidget*>(child); c && !c->isWindow())
            Write_Geometry(out, *c,
                           path + "/" + c->metaObject()->className() + "#" + std::to_string(position++));
}

// The windows in the order of their texts: the application lists them in no fixed order. With
// `fitted`, the labels that still wait for their fit (those of a page not shown yet) are fitted
// first: the file then holds the place each takes once it shows, whether a build fits it at the
// window's creation or at its first show.
void Write_Geometry_File(const std::string& file, bool fitted) {
    std::vector<std::string> windows;
    if (fitted)
        for (const QWidget* w : QApplication::topLevelWidgets()) plat::Fit_All_Waiting(w);
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        std::ostringstream text;
        Write_Geometry(text, *w,
                       std::string(w->metaObject()->className()) + " '" + w->windowTitle().toStdString() +
                           "'" + (w->isVisible() ? "" : " (hidden)"));
        windows.push_back(text.str());
    }
    std::sort(windows.begin(), windows.end());
    std::ofstream out(file);
    for (const std::string& w : windows) out << w;
}

// The mark of the start's end, and what takes it: the clock is read, the figures printed, and
// the process ends.
class End_Of_Start : public QEvent {
  public:
    static QEvent::Type Kind() {
        static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
        return kind;
    }
    End_Of_Start() : QEvent(Kind()) {}
};

class End_Of_Start_Filter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != End_Of_Start::Kind()) return false;
        const long long now = Monotonic_Ns();
        if (Window_Times) Print_Window_Times(now);
        if (Window_Heap) Print_Window_Heap();
        if (Geometry_File) Write_Geometry_File(Geometry_File, true);
        if (Milestones) {
            Milestone("sequence done");
            for (const Step& s : Milestone_Log)
                std::fprintf(stderr, "%s %lld %ld\n", s.name.c_str(), s.clock, s.faults);
        }
        std::printf("%lld\n", now);
        std::fflush(stdout);
        std::_Exit(0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--window-times") == 0)
            Window_Times = true;
        else if (std::strcmp(argv[i], "--window-heap") == 0)
            Window_Heap = true;
        else if (std::strcmp(argv[i], "--milestones") == 0)
            Milestones = true;
        else if (std::strcmp(argv[i], "--geometry") == 0 && i + 1 < argc)
            Geometry_File = argv[++i];
        else if (std::strcmp(argv[i], "--timeline") == 0)
            Timeline = Milestones = true;
        else if (std::strcmp(argv[i], "--start-timer-ms") == 0 && i + 1 < argc)
            Start_Timer_Ms = std::atoi(argv[++i]);
    Milestone("entry");
    // Set up with the first window, on the main thread, so that nothing is read across threads;
    // it fires once the message loop runs.
    FormCreationHook = [](int position) {
        if (Window_Times) Creation_Steps.emplace_back(position, Monotonic_Ns());
        if (Window_Heap) Heap_Steps.push_back(Heap_At(position));
        if (position == 1) {
            Milestone("main window");
            if (Milestones) qApp->installEventFilter(new First_Paints);
        }
        if (position == 2 && Start_Timer_Ms > 0 && Form1) Form1->StartTimer.SetInterval(Start_Timer_Ms);
        if (position == 2 && (Milestones || Geometry_File) && Form1) {
            Milestone("main window made");
            Form1->StartTimer.OnTimer = [sequence = Form1->StartTimer.OnTimer] {
                Milestone("start timer");
                Timer_Fired = true;
                if (Geometry_File) Write_Geometry_File(std::string(Geometry_File) + ".before", false);
                sequence();
                Milestone("sequence returned");
            };
        }
        if (position == 0) {
            Milestone("windows made");
            return;
        }
        static plat::Timer* watch = nullptr;
        if (watch) return;
        watch = new plat::Timer(1, true);
        watch->OnTimer = [] {
            if (!Form1 || !Form1->StartupDone) return;
            watch->SetEnabled(false);
            // The watch may be due in the very pass of the loop that ran the sequence, before
            // the loop took up what the sequence left waiting. The end is marked by an event
            // posted behind it all: the paints' update requests are posted at low priority, so
            // the mark is too, and comes after them.
            QCoreApplication::postEvent(qApp, new End_Of_Start, Qt::LowEventPriority);
        };
        qApp->installEventFilter(new End_Of_Start_Filter);
    };
    return Program_Entry(1, argv);
}
