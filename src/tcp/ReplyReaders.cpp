// The readers of reply bodies that posters hand to the link with their code: the one road by
// which a command routine's own reply reader serves the serial line and the network alike.
#include "tcp/EthernetCom.h"

namespace {
bool Valid(int slot) {
    return slot == 0 || slot == 1;
}
}  // namespace

void EthernetCom::Expect_Reply(int slot, std::uint8_t code, Reply_Reader reader) {
    if (!Valid(slot)) return;
    std::lock_guard<std::mutex> lock(readerLock_);
    readers_[slot][code] = std::move(reader);
}

void EthernetCom::Drop_Reply(int slot, std::uint8_t code) {
    if (!Valid(slot)) return;
    std::lock_guard<std::mutex> lock(readerLock_);
    readers_[slot][code] = nullptr;
}

int EthernetCom::Take_Reply(int slot, std::uint8_t code, const std::uint8_t* body, int length) {
    if (!Valid(slot)) return -1;
    // The reader runs under the lock, so that a poster that gives up waiting and drops it
    // never leaves it running on members the poster has moved on from.
    std::lock_guard<std::mutex> lock(readerLock_);
    Reply_Reader reader = std::move(readers_[slot][code]);
    readers_[slot][code] = nullptr;
    if (!reader) return -1;
    return reader(body, length < 0 ? 0 : length) ? 1 : 0;
}
