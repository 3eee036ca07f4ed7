#include "level2/TAutoTrans.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "base/ProductSettings.h"
#include "base/TextTable.h"
#include "level2/WorkerSlots.h"
#include "platform/DirectoryEntries.h"
#include "platform/MainThread.h"

namespace {

std::atomic<Auto_Trans_Window*> gWindow{nullptr};

std::string Text(int n, const char* fallback) {
    const std::string& text = Program_Text(n);
    return text.empty() ? std::string(fallback) : text;
}

// The buffers of the base names in progress, handed from one to the next: threads that wait
// for a slot hold none, so a run keeps about as many as it has slots, not one for each thread.
class Buffer_Pool {
  public:
    std::unique_ptr<transform::Reused_Buffers> Take() {
        const std::lock_guard<std::mutex> g(lock_);
        if (free_.empty()) return std::make_unique<transform::Reused_Buffers>();
        std::unique_ptr<transform::Reused_Buffers> b = std::move(free_.back());
        free_.pop_back();
        return b;
    }
    void Give(std::unique_ptr<transform::Reused_Buffers> b) {
        const std::lock_guard<std::mutex> g(lock_);
        free_.push_back(std::move(b));
    }

  private:
    std::mutex lock_;
    std::vector<std::unique_ptr<transform::Reused_Buffers>> free_;
};

// One worker thread: its own retrieval set, base names taken from a shared counter, each while
// it holds one of the run's worker slots.
class Batch_Worker : public plat::Thread {
  public:
    struct Shared {
        const std::vector<batch::Base_Item>* Items;
        const batch::Batch_Config* Config;
        const std::atomic<bool>* Stop;
        std::vector<std::size_t> Order;  // the items' indices in the order they are taken
        std::atomic<std::size_t> Next{0};
        std::atomic<int>* Done;
        std::mutex Lock;  // guards Files and Messages
        std::vector<std::string> Files, Messages;
        std::function<void(const std::string&)> Status;
        worker_slots::Slots* Slots = nullptr;
        Buffer_Pool Buffers;
        // Held while a worker loads its retrievals: the caches are files that only one may open
        // at a time.
        std::mutex Loading;
    };
    Batch_Worker(Shared& shared, const std::array<std::string, 8>& names) : shared_(shared) {
        SetName("Auto_TransToAD_Worker");
        retrievals_.AutoRetNames = names;
        lwpOffset_.Noise_Limit = Instrument().Radiometer_Type()[0] == 9 ? 4.0f : 8.0f;
    }

  protected:
    void Execute() override {
        // Each in its own thread, before it asks for a slot: the first worker begins its first base
        // name after one load, not after every worker's, and the threads beyond the slots load
        // while the others work.
        {
            const std::lock_guard<std::mutex> g(shared_.Loading);
            retrievals_.Set_Default_Tmr();
            retrievals_.Load_Retrievals();
        }
        for (;;) {
            const worker_slots::Slot slot(*shared_.Slots);
            if (shared_.Stop->load()) return;
            const std::size_t next = shared_.Next.fetch_add(1);
            if (next >= shared_.Order.size()) return;
            const batch::Base_Item& item = (*shared_.Items)[shared_.Order[next]];
            shared_.Status(item.Base);
            std::unique_ptr<transform::Reused_Buffers> buffers = shared_.Buffers.Take();
            batch::Batch_Result r = batch::Generate_LV2_Files(retrievals_, item, *shared_.Config,
                                                              shared_.Stop, &lwpOffset_, buffers.get());
            shared_.Buffers.Give(std::move(buffers));
            {
                std::lock_guard<std::mutex> g(shared_.Lock);
                shared_.Files.insert(shared_.Files.end(), r.Files.begin(), r.Files.end());
                for (std::string& m : r.Messages) shared_.Messages.push_back(item.Base + ": " + m);
            }
            if (!r.Broken) ++*shared_.Done;
        }
    }

  private:
    Shared& shared_;
    Batch_Retrievals retrievals_;
    // Learnt over the base names this thread takes, in their order.
    lwp_offset::Learner lwpOffset_;
};

}  // namespace

void Install_Auto_Trans_Window(Auto_Trans_Window* window) {
    gWindow = window;
}

Auto_Trans_Window* Installed_Auto_Trans_Window() {
    return gWindow;
}

TAutoTrans::TAutoTrans(bool createSuspended) {
    SetName("Auto_TransToAD_Thread");
    if (!createSuspended) Start();
}

void TAutoTrans::Show_Status(const std::string& text) {
    if (!TakeFromWindow) return;
    plat::MainThread::Post([text] {
        if (Auto_Trans_Window* w = gWindow) w->Show_Auto_Trans_Status(text);
    });
}

void TAutoTrans::Walk_Directory_Tree(const std::string& d, bool subDirs, std::vector<batch::Base_Item>& items,
                                     const std::atomic<bool>& stop) {
    if (stop.load()) return;
    std::vector<batch::Base_Item> here = batch::Base_Names(d);
    items.insert(items.end(), here.begin(), here.end());
    if (!subDirs) return;
    for (const plat::fs::DirectoryEntry& e : plat::fs::ListEntries(d, "*"))
        if (e.WalkableDirectory()) Walk_Directory_Tree(d + e.Name + "/", true, items, stop);
}

std::vector<std::size_t> TAutoTrans::Work_Order(const std::vector<batch::Base_Item>& items, int workers) {
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Several workers end together when the longest base names go first and the short ones
    // fill the gaps at the end; a single worker keeps the tree's order.
    if (workers > 1)
        std::stable_sort(order.begin(), order.end(),
                         [&items](std::size_t a, std::size_t b) { return items[a].Size > items[b].Size; });
    return order;
}

void TAutoTrans::Run_Workers(const std::vector<batch::Base_Item>& items) {
    Batch_Worker::Shared shared;
    shared.Items = &items;
    shared.Config = &Config;
    shared.Stop = StopRequest.get();
    shared.Done = &BaseNamesDone;
    shared.Status = [this](const std::string& base) { Show_Status(base); };
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const int n =
        std::clamp(Workers > 0 ? Workers : cores, 1, std::max<int>(1, static_cast<int>(items.size())));
    // n slots; with more than one worker, a second thread for each lends the first one's core
    // work while that waits for the disk. A single worker keeps the tree's order, in which its
    // clear-sky offset learns.
    worker_slots::Slots slots(n);
    shared.Slots = &slots;
    shared.Order = Work_Order(items, n);
    const int threads = n > 1 ? std::min(2 * n, static_cast<int>(items.size())) : 1;
    std::vector<std::unique_ptr<Batch_Worker>> workers;
    for (int i = 0; i < threads; ++i) workers.push_back(std::make_unique<Batch_Worker>(shared, AutoRetNames));
    for (auto& w : workers) {
        w->SetPriority(Priority());
        w->Start();
    }
    for (auto& w : workers) w->WaitFor();
    StoredFiles = std::move(shared.Files);
    Messages = std::move(shared.Messages);
}

void TAutoTrans::Execute() {
    if (TakeFromWindow)
        Synchronize([this] {
            if (Auto_Trans_Window* w = gWindow) w->Give_Settings(*this);
        });
    Show_Status(Text(324, "Initializing..."));
    // Loaded here first so that the caches exist before the workers read them.
    Set_Default_Tmr();
    Load_Retrievals();
    Show_Status(Text(325, "Scanning Dirs..."));
    std::vector<batch::Base_Item> items;
    Walk_Directory_Tree(DataDir, IncludeSubDirs, items, *StopRequest);
    Run_Workers(items);
    // Each distinct refusal once per run, not once per base name.
    std::set<std::string> shown;
    for (const std::string& m : Messages) {
        const std::string line = m.substr(m.find(": ") + 2);
        if (TakeFromWindow && shown.insert(line).second) Post_Message(line + "| |Auto Transformation");
    }
    Show_Status(*StopRequest ? Text(327, "Terminated!") : Text(326, "Finished!"));
    if (TakeFromWindow && gWindow)
        plat::MainThread::Post([] {
            if (Auto_Trans_Window* w = gWindow) w->Auto_Trans_Ended();
        });
}
