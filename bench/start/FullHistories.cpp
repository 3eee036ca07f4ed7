// The program itself (the same entry as orlenta), measuring against the simulated radiometer
// until every history of the live objects is full: its resident memory is then the one a
// measurement reaches after a day and more.
//
// At one sample a second a ring of 100,000 samples wraps after 28 hours. Here the measurement
// pulse, once the measurement runs, asks for the next data package every --interval-ms (1 ms;
// the program's is 200 ms), so that against `radiometer-sim --fast` (a new sample for every
// request, sample times one interval apart) the samples take the program's whole road as fast as
// it goes: parsed into RAD, level 2 and the retrievals, the live objects' rings, files and
// current-sample files, the display threads. Every ring that took a sample in the first
// --warmup seconds must wrap (a ring no product of the measurement feeds stays out, and is
// listed so); the 24-hour panels must have cut their history to a day. Then the pulse goes back
// to the program's own interval, and after --settle seconds at that pace the probe prints one
// line to standard output:
//   full SAMPLES SECONDS
// (the brightness-temperature samples taken, the seconds the filling took), then one line of the
// memory that every history of the live objects and the retrieval sets take at that moment, then
// the drawing notes waiting for hidden pictures (their count, and the MB of their lists), the MB
// of pixels the pictures hold, and the heap's blocks in use (of them those mapped on their own)
// and free, in MB:
//   blocks NAME MB ... noted-steps N noted-lists MB pictures MB malloc-in-use MB malloc-mapped MB
//          malloc-free MB
// and keeps measuring until it is ended (SIGTERM), so that the driver reads its memory from /proc
// and ends it. The progress and the rings' table go to standard error. With --limit S the probe
// gives up after S seconds of filling (the line then reads "unfilled ...", and it ends with status 1).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "live/charts/ChartFrame.h"
#include "measdef/TMeasDef.h"
#include "platform/Canvas.h"
#include "platform/FreshPages.h"
#include "platform/HeapUpkeep.h"
#include "platform/Timer.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/CBHWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "products/retrieved/STAWindow.h"
#include "products/retrieved/ScalarChart.h"
#include "shell/ProgramEntry.h"
#include "shell/TForm1.h"
#include "viewers/maps2d/HovmoellerHistory.h"
#include "viewers/maps2d/Map2D.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

double Monotonic_S() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// One history: what it has taken and what it holds at most. Taken() reads a counter that a
// level-2 or display thread moves on; a value a moment old is all the progress needs.
struct History {
    const char* Name;
    long Size;
    std::function<long()> Taken;
    bool Fed = false;  // it took a sample during the warm-up
};

// A 24-hour panel is full once it cut its oldest columns: it then keeps 23 to 24 hours.
long Panel_Columns(const p24::Panel_History& h) {
    return h.Tail() > 0 ? p24::Slots : h.Head() - h.Tail();
}

std::vector<History> Histories() {
    return {
        {"BRT", brt::History_Size, [] { return BRTWin.HistCount + 1L; }},
        {"ATN", atn::History_Size, [] { return ATNWin.LastIndex + 1L; }},
        {"HKD", hkd::History_Size, [] { return HKDWin.HistCount + 1L; }},
        {"IRT", irt::History_Size, [] { return IRTWin.HistCount + 1L; }},
        {"CBH", cbh::Ring_Size, [] { return CBHWin.LastIndex + 1L; }},
        {"MET", met::Ring_Size, [] { return METWin.Ring.Last + 1L; }},
        {"MET 24 h", met::Ring24_Size, [] { return METWin.Ring24.Last + 1L; }},
        {"IWV", scalar::Ring_Size, [] { return IWVWin.LastIndex + 1L; }},
        {"IWV 24 h", scalar::Ring24_Size, [] { return IWVWin.LastIndex24 + 1L; }},
        {"LWP", scalar::Ring_Size, [] { return LWPWin.LastIndex + 1L; }},
        {"LWP 24 h", scalar::Ring24_Size, [] { return LWPWin.LastIndex24 + 1L; }},
        {"STA", sta::Ring_Size, [] { return STAWin.LastIndex + 1L; }},
        {"24 h AH", p24::Slots, [] { return Panel_Columns(Profiles24Win.History_AH); }},
        {"24 h RH", p24::Slots, [] { return Panel_Columns(Profiles24Win.History_RH); }},
        {"24 h TP", p24::Slots, [] { return Panel_Columns(Profiles24Win.History_TP); }},
        {"24 h LPR", p24::Slots, [] { return Panel_Columns(Profiles24Win.History_LPR); }},
        {"Hovmoeller", hovm::Max_Scans, [] { return static_cast<long>(Map2DWin.Hv_History.Stored()); }},
    };
}

// The blocks of one object's stores; what they take now is their resident bytes.
struct Block {
    const void* Start;
    std::size_t Bytes;
};
struct Stores {
    const char* Name;
    std::function<std::vector<Block>()> Blocks;
};

// What a store counted itself (its resident bytes).
std::vector<Block> Counted(std::size_t resident) {
    return {{nullptr, resident}};
}

template <class T>
Block Of(const T* start, std::size_t count) {
    return {start, start ? count * sizeof(T) : 0};
}

std::vector<Block> Scalar_Rings(const Scalar_Chart& c) {
    const std::size_t n = scalar::Ring_Size;
    return {Of(c.TimeRing.get(), n), Of(c.ValueRing.get(), n), Of(c.SinElevRing.get(), n),
            Of(c.RainRing.get(), n)};
}

// The rings of the brightness temperatures and of the attenuation: times, flags, the channels'
// rows, the spectral history and the spectral store.
struct Channel_Ring_Set {
    const std::int32_t* Time;
    const std::uint8_t* Flags;
    const float* Values;
    std::size_t Size, Rows;
    const float* Spectra;
    std::size_t Spectra_Count;
    const float* Store;
};

std::vector<Block> Channel_Rings(const Channel_Ring_Set& r) {
    constexpr std::size_t Spectrum_Store = 1000000;  // the spectral store of a spectral instrument
    return {Of(r.Time, r.Size), Of(r.Flags, r.Size), Of(r.Values, r.Size * r.Rows),
            Of(r.Spectra, r.Spectra_Count), Of(r.Store, Spectrum_Store)};
}

std::vector<Block> Retrievals(const Retrieval_Owner* owner) {
    return {Of(owner ? owner->RetrievalSet.get() : nullptr, 1)};
}

std::vector<Stores> Store_List() {
    constexpr std::size_t Spectra =
        static_cast<std::size_t>(brt::Spectrum_History_Rows) * brt::Spectrum_History_Size;
    constexpr std::size_t Attenuation_Spectra =
        static_cast<std::size_t>(atn::Spectrum_Rows) * atn::Spectrum_History_Size;
    const std::size_t b = brt::History_Size, a = atn::History_Size, h = hkd::History_Size,
                      i = irt::History_Size, s = sta::Ring_Size;
    return {
        {"BRT",
         [=] {
             return Channel_Rings({BRTWin.TimeHist.get(), BRTWin.FlagHist.get(), BRTWin.TBHist.get(), b,
                                   brt::Value_Rows, BRTWin.SpcHist.get(), Spectra, BRTWin.SPC_Store.get()});
         }},
        {"ATN",
         [=] {
             return Channel_Rings({ATNWin.TimeRing.get(), ATNWin.RainRing.get(), ATNWin.ATNRing.get(), a,
                                   atn::Value_Rows, ATNWin.ATSRing.get(), Attenuation_Spectra,
                                   ATNWin.SPC_Store.get()});
         }},
        {"HKD",
         [=] {
             return std::vector<Block>{Of(HKDWin.TimeHist.get(), h),      Of(HKDWin.FlashHist.get(), h),
                                       Of(HKDWin.QualFlagsHist.get(), h), Of(HKDWin.StatFlagsHist.get(), h),
                                       Of(HKDWin.AlarmHist.get(), h),     Of(HKDWin.GPSHist.get(), 2 * h),
                                       Of(HKDWin.TempsHist.get(), 4 * h), Of(HKDWin.StabHist.get(), 2 * h)};
         }},
        {"IRT",
         [=] {
             return std::vector<Block>{Of(IRTWin.TimeHist.get(), i), Of(IRTWin.RainHist.get(), i),
                                       Of(IRTWin.IRTHist.get(), i * irt::Rows)};
         }},
        {"CBH", [] { return std::vector<Block>{Of(CBHWin.ValueRing.get(), cbh::Ring_Size)}; }},
        {"MET", [] { return Counted(METWin.Ring.Resident_Bytes()); }},
        {"IWV", [] { return Scalar_Rings(IWVWin); }},
        {"LWP", [] { return Scalar_Rings(LWPWin); }},
        {"STA",
         [=] {
             return std::vector<Block>{Of(STAWin.TimeRing.get(), s), Of(STAWin.RainRing.get(), s),
                                       Of(STAWin.ValueRing.get(), s * sta::Index_Count)};
         }},
        {"24h-panels",
         [] {
             return Counted(
                 Profiles24Win.History_AH.Resident_Bytes() + Profiles24Win.History_RH.Resident_Bytes() +
                 Profiles24Win.History_TP.Resident_Bytes() + Profiles24Win.History_LPR.Resident_Bytes());
         }},
        {"Hovmoeller", [] { return Counted(Map2DWin.Hv_History.Resident_Bytes()); }},
        {"freezing-level",
         [] {
             return std::vector<Block>{Of(TPCWin.FreezingLevelHistory.get(), TPCWin.FreezingHistorySize)};
         }},
        {"retrievals-editor", [] { return Retrievals(MeasDef); }},
        {"retrievals-level2", [] { return Retrievals(RAD.Level2Proc[0]); }},
    };
}

double MB(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

double Resident_MB(const std::vector<Block>& blocks) {
    std::size_t bytes = 0;
    for (const Block& k : blocks) bytes += k.Start ? plat::ResidentBytes(k.Start, k.Bytes) : k.Bytes;
    return MB(bytes);
}

struct Options {
    int Interval_Ms = 1;
    double Warmup_S = 20;
    double Settle_S = 30;
    double Limit_S = 3600;
};

class Probe {
  public:
    explicit Probe(Options o) : options_(o), histories_(Histories()) {}

    // Every half second on the main thread.
    void Tick() {
        if (!Form1 || !Form1->MeasurementTimer.Enabled()) return;
        const double now = Monotonic_S();
        if (started_ == 0) {
            started_ = now;
            Form1->MeasurementTimer.SetInterval(options_.Interval_Ms);
        }
        if (settle_from_ > 0) {
            if (now - settle_from_ >= options_.Settle_S) Report("full");
            return;
        }
        // The program sets its own interval again when it restarts the pulse.
        if (Form1->MeasurementTimer.Interval() != options_.Interval_Ms)
            Form1->MeasurementTimer.SetInterval(options_.Interval_Ms);
        if (!warmed_ && now - started_ >= options_.Warmup_S) {
            warmed_ = true;
            for (History& h : histories_) h.Fed = h.Taken() > 0;
        }
        if (now - last_progress_ >= 10) {
            last_progress_ = now;
            Print_Table(now);
        }
        if (warmed_ && Every_Fed_History_Full()) {
            filled_s_ = now - started_;
            Print_Table(now);
            Form1->MeasurementTimer.SetInterval(Program_Interval_Ms);
            settle_from_ = now;
        } else if (now - started_ > options_.Limit_S) {
            filled_s_ = now - started_;
            Print_Table(now);
            Report("unfilled");
            std::_Exit(1);
        }
    }

  private:
    static constexpr int Program_Interval_Ms = 200;

    bool Every_Fed_History_Full() const {
        for (const History& h : histories_)
            if (h.Fed && h.Taken() < h.Size) return false;
        return true;
    }

    void Print_Table(double now) const {
        std::fprintf(stderr, "after %.0f s:", now - started_);
        for (const History& h : histories_) {
            const long taken = h.Taken();
            if (warmed_ && !h.Fed)
                std::fprintf(stderr, " %s not fed;", h.Name);
            else
                std::fprintf(stderr, " %s %ld of %ld;", h.Name, taken, h.Size);
        }
        std::fprintf(stderr, "\n");
    }

    void Report(const char* word) {
        if (reported_) return;
        reported_ = true;
        std::printf("%s %d %.1f\n", word, BRTWin.HistCount + 1, filled_s_);
        std::printf("blocks");
        for (const Stores& s : Store_List()) std::printf(" %s %.2f", s.Name, Resident_MB(s.Blocks()));
        // The heap's blocks in use and the free ones it keeps (the probe's own few kB included).
        const plat::Heap_Figures heap = plat::Heap_Now();
        const Noted_Total noted = Noted_Steps_Total();
        std::printf(" noted-steps %zu noted-lists %.2f", noted.Steps, MB(noted.List_Bytes));
        // The displays' pictures: the pixels their images hold (the windows' own backing stores
        // are the window system's and not among them).
        std::printf(" pictures %.2f", MB(plat::Image32::Pixel_Bytes_Held()));
        std::printf(" malloc-in-use %.2f malloc-mapped %.2f malloc-free %.2f", MB(heap.In_Use),
                    MB(heap.Mapped), MB(heap.Free));
        std::printf("\n");
        std::fflush(stdout);
    }

    Options options_;
    std::vector<History> histories_;
    double started_ = 0, settle_from_ = 0, last_progress_ = 0, filled_s_ = 0;
    bool warmed_ = false, reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const double value = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--interval-ms") == 0)
            options.Interval_Ms = static_cast<int>(value);
        else if (std::strcmp(argv[i], "--warmup") == 0)
            options.Warmup_S = value;
        else if (std::strcmp(argv[i], "--settle") == 0)
            options.Settle_S = value;
        else if (std::strcmp(argv[i], "--limit") == 0)
            options.Limit_S = value;
    }
    // Set up with the main window, on the main thread, so that every counter is read there.
    FormCreationHook = [options](int position) {
        static plat::Timer* watch = nullptr;
        if (position != 2 || watch) return;
        static Probe probe(options);
        watch = new plat::Timer(500, true);
        watch->OnTimer = [] { probe.Tick(); };
    };
    return Program_Entry(1, argv);
}
