#include "tcp/EthernetCom.h"

#include <algorithm>

#include "platform/MainThread.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"

EthernetCom ETHCOM;

namespace {
// The requests a secondary client may make through its host PC.
constexpr std::uint8_t kSecondaryCodes[] = {1, 7, 8, 10, 11, 12, 14, 20, 30, 33, 55};
}  // namespace

void EthernetCom::Post_Command(std::uint8_t code, int slot) {
    if (slot < 0 || slot > 1) return;
    if (Secondary_Client && std::find(std::begin(kSecondaryCodes), std::end(kSecondaryCodes), code) ==
                                std::end(kSecondaryCodes)) {
        const std::string text =
            Sprintf("Command (%d) only allowed for Host client! Execution aborted...", code);
        plat::MainThread::Post([text] {
            if (Form1) Form1->StatusBar1.SetPanelText(0, text);
        });
        return;
    }
    std::lock_guard<std::mutex> lock(ringLock_);
    for (std::uint32_t p = readCount_[slot]; p != writeCount_[slot]; ++p)
        if (ring_[slot][p % 100] == code) return;
    ring_[slot][writeCount_[slot] % 100] = code;
    ++writeCount_[slot];
}

std::array<std::uint8_t, 100> EthernetCom::Pending(int slot, int& count) {
    std::lock_guard<std::mutex> lock(ringLock_);
    std::array<std::uint8_t, 100> codes{};
    count = 0;
    for (std::uint32_t p = readCount_[slot]; p != writeCount_[slot] && count < 100; ++p)
        codes[static_cast<std::size_t>(count++)] = ring_[slot][p % 100];
    return codes;
}

void EthernetCom::Clear_Pending(int slot) {
    if (slot < 0 || slot > 1) return;
    std::lock_guard<std::mutex> lock(ringLock_);
    readCount_[slot] = writeCount_[slot];
}

void EthernetCom::Start(int slot) {
    if (slot >= 0 && slot <= 1) started_[slot] = true;
}

void EthernetCom::Stop(int slot) {
    if (slot >= 0 && slot <= 1) started_[slot] = false;
}
