#include "viewers/frame/SliceWorkers.h"

namespace viewer {

Slice_Workers& Slice_Workers::Shared() {
    static Slice_Workers workers;
    return workers;
}

Slice_Workers::~Slice_Workers() {
    {
        std::lock_guard lock(m_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void Slice_Workers::Warm(int parts) {
    std::lock_guard lock(m_);
    while (static_cast<int>(threads_.size()) + 1 < parts)
        threads_.emplace_back(&Slice_Workers::Serve, this, threads_.size() + 1);
}

int Slice_Workers::Threads() const {
    std::lock_guard lock(m_);
    return static_cast<int>(threads_.size());
}

void Slice_Workers::Run(int parts, const std::function<void(std::size_t)>& work) {
    if (parts < 1) return;
    std::lock_guard one(run_);
    Warm(parts);
    {
        std::lock_guard lock(m_);
        work_ = &work;
        parts_ = static_cast<std::size_t>(parts);
        running_ = parts_ - 1;
        ++round_;
    }
    if (parts > 1) wake_.notify_all();
    work(0);
    std::unique_lock lock(m_);
    done_.wait(lock, [&] { return running_ == 0; });
    work_ = nullptr;
}

void Slice_Workers::Serve(std::size_t part) {
    std::uint64_t seen = 0;
    std::unique_lock lock(m_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || round_ != seen; });
        if (stop_) return;
        seen = round_;
        if (part >= parts_) continue;
        const std::function<void(std::size_t)>* work = work_;
        lock.unlock();
        (*work)(part);
        lock.lock();
        if (--running_ == 0) done_.notify_one();
    }
}

}  // namespace viewer
