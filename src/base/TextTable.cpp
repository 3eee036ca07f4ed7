#include "base/TextTable.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

void Text_Table::Fill_Defaults() {
    for (int n = 1; n <= DefaultTexts::TextCount; ++n)
        if (DefaultTexts::Texts[n]) Texts[n] = DefaultTexts::Texts[n];
    for (int n = 1; n <= DefaultTexts::FormatCount; ++n) {
        Formats[n].SetCapacity(DefaultTexts::Formats[n].capacity);
        Formats[n].Set(DefaultTexts::Formats[n].text);
    }
}

namespace {

Text_Table& Live_Table() {
    static Text_Table table;
    return table;
}

// The published copies. Each stays for the rest of the run, so that a reference a worker took
// into one stays valid however many passes follow (a pass is a user's choice: a few dozen
// copies of some 60 KB at the most in a long run).
struct Published {
    std::mutex lock;
    std::vector<std::unique_ptr<const Text_Table>> kept;
    std::atomic<const Text_Table*> current{nullptr};
    std::atomic<std::thread::id> owner{};
};

Published& Copies() {
    static Published published;
    return published;
}

bool On_Owner_Thread() {
    return Copies().owner.load(std::memory_order_acquire) == std::this_thread::get_id();
}

}  // namespace

namespace {
std::atomic<std::uint64_t>& Version() {
    static std::atomic<std::uint64_t> version{0};
    return version;
}
}  // namespace

void Publish_Texts() {
    Published& p = Copies();
    std::lock_guard<std::mutex> hold(p.lock);
    p.kept.push_back(std::make_unique<const Text_Table>(Live_Table()));
    p.current.store(p.kept.back().get(), std::memory_order_release);
    Version().fetch_add(1, std::memory_order_release);
}

std::uint64_t Published_Version() {
    return Version().load(std::memory_order_acquire);
}

const Text_Table& Published_Texts() {
    Published& p = Copies();
    if (const Text_Table* t = p.current.load(std::memory_order_acquire)) return *t;
    // Nobody has asked for the table to change it yet: the live table holds its defaults and
    // nothing writes it, so the first copy can be taken here.
    std::lock_guard<std::mutex> hold(p.lock);
    if (p.kept.empty()) {
        p.kept.push_back(std::make_unique<const Text_Table>(Live_Table()));
        p.current.store(p.kept.back().get(), std::memory_order_release);
    }
    return *p.kept.back();
}

Text_Table& Program_Texts() {
    Published& p = Copies();
    std::thread::id none{};
    if (p.owner.load(std::memory_order_acquire) == none) {
        // A copy exists before the owner first changes anything.
        (void)Published_Texts();
        p.owner.compare_exchange_strong(none, std::this_thread::get_id(), std::memory_order_acq_rel);
    }
    return Live_Table();
}

namespace {

const Text_Table& Table_For_This_Thread() {
    return On_Owner_Thread() ? Live_Table() : Published_Texts();
}

}  // namespace

const std::string& Program_Text(int n) {
    static const std::string none;
    const auto& texts = Table_For_This_Thread().Texts;
    return n >= 0 && n < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(n)] : none;
}

const char* Program_Format(int n) {
    const auto& formats = Table_For_This_Thread().Formats;
    return n >= 0 && n < static_cast<int>(formats.size()) ? formats[static_cast<std::size_t>(n)].c_str() : "";
}
