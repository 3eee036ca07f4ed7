/*
 * Keeps a time-stamped list of what crossed the simulated line and answers questions about it.
 * Entries come in through Add, which a switch can silence, and leave by Clear or Take. The filters
 * and the dump don't touch the list themselves: they work on the copy that Entries makes under the
 * lock. So they hold up Add only while copying, and the non-recursive mutex is never locked twice
 * by one call.
 */
#include "sim/WireLog.h"

#include <cstdio>
#include <utility>

namespace sim {

WireLog::WireLog() : start_(std::chrono::steady_clock::now()) {}

void WireLog::Add(WireEntry::Kind kind, const Bytes& data, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!recording_) return;
    // The clock is read under the lock, so times never fall from one entry to the next.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    entries_.push_back({ms, kind, data, text});
}

void WireLog::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
}

std::vector<WireEntry> WireLog::Entries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
}

std::vector<WireEntry> WireLog::Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Copying and emptying under one lock loses no entry added between the two.
    return std::exchange(entries_, {});
}

void WireLog::SetRecording(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    recording_ = on;
}

Bytes WireLog::HostBytes() const {
    Bytes out;
    for (const auto& e : Entries())
        if (e.What == WireEntry::HostBytes) out.insert(out.end(), e.Data.begin(), e.Data.end());
    return out;
}

Bytes WireLog::DeviceBytes() const {
    Bytes out;
    for (const auto& e : Entries())
        if (e.What == WireEntry::DeviceBytes) out.insert(out.end(), e.Data.begin(), e.Data.end());
    return out;
}

std::vector<std::string> WireLog::Notes() const {
    std::vector<std::string> out;
    for (const auto& e : Entries())
        if (e.What == WireEntry::Note) out.push_back(e.Text);
    return out;
}

std::vector<std::string> WireLog::NotesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    // A note shorter than the prefix compares unequal; an empty prefix matches every note.
    for (const auto& n : Notes())
        if (n.compare(0, prefix.size(), prefix) == 0) out.push_back(n);
    return out;
}

std::vector<std::string> WireLog::HostLineEdges() const {
    std::vector<std::string> out;
    for (const auto& e : Entries())
        if (e.What == WireEntry::HostLine) out.push_back(e.Text);
    return out;
}

std::string WireLog::Dump() const {
    static const char* kinds[] = {"host>", "<dev ", "hostL", "devL ", "note "};
    std::string s;
    char buf[32];
    for (const auto& e : Entries()) {
        std::snprintf(buf, sizeof buf, "%9.1f ", e.Ms);
        s += buf;
        // Indexed by the enumerator's value, so the texts must keep the order of WireEntry::Kind.
        s += kinds[e.What];
        s += ' ';
        s += e.Data.empty() ? e.Text : Hex(e.Data);
        s += '\n';
    }
    return s;
}

}  // namespace sim
