// A record of everything that crossed the simulated line: bytes in both directions, line edges
// of both sides, and what the instrument made of them (decoded commands, block answers).
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "sim/SimFrame.h"

namespace sim {

struct WireEntry {
    enum Kind { HostBytes, DeviceBytes, HostLine, DeviceLine, Note };
    double Ms = 0;  // since the log began
    Kind What = Note;
    Bytes Data;
    std::string Text;  // line edges ("RTS=1"), decoded commands ("command HD"), notes
};

class WireLog {
  public:
    WireLog();
    void Add(WireEntry::Kind kind, const Bytes& data, const std::string& text = {});
    void Clear();
    std::vector<WireEntry> Entries() const;
    // The entries so far, taken out of the log (a long run that prints them keeps it small).
    std::vector<WireEntry> Take();
    // Whether Add records anything (on at the start); a long run that needs no log turns it off.
    void SetRecording(bool on);

    // Every byte the host sent, in order.
    Bytes HostBytes() const;
    // Every byte the instrument sent, in order.
    Bytes DeviceBytes() const;
    // The notes, in order ("command HD", "answer 14", "baud 57600").
    std::vector<std::string> Notes() const;
    // Notes that start with the prefix.
    std::vector<std::string> NotesStartingWith(const std::string& prefix) const;
    // Host line edges as "RTS=1" texts, in order.
    std::vector<std::string> HostLineEdges() const;
    // A readable dump of the whole log (for failure messages).
    std::string Dump() const;

  private:
    mutable std::mutex mutex_;
    std::chrono::steady_clock::time_point start_;
    std::vector<WireEntry> entries_;
    bool recording_ = true;
};

}  // namespace sim
