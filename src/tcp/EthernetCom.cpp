/*
 * Keeps, for each of the two slots, a ring of TCP codes that callers fill and the slot's client
 * thread empties. Post_Command queues a code and wakes an idle client; the client reads it with
 * Peek_Command, moves on with Consume_Command and closes with Finish_Exchange, which either wakes
 * it again or releases the waiting callers. ringLock_ covers the rings and the idle flag's
 * changes, dataLock_ the payloads and reply bodies, Relay_CS the reply caches. Start and Stop
 * bring up and end the client, and with slot 0 the relay server too.
 */
#include "tcp/EthernetCom.h"

#include <algorithm>

#include "base/TextFormat.h"
#include "files/ConfigurationFields.h"
#include "link/AccessPasswords.h"
#include "link/InstrumentEvents.h"
#include "platform/MainThread.h"
#include "tcp/RelayPaths.h"
#include "tcp/TAziEtherCombine.h"
#include "tcp/TElevEtherCombine.h"
#include "tcp/TEthernetClient.h"
#include "tcp/TEthernetServer.h"

EthernetCom ETHCOM;

namespace {
// The requests a secondary client may make through its host PC.
constexpr std::uint8_t kSecondaryCodes[] = {1, 7, 8, 10, 11, 12, 14, 20, 30, 33, 55};
constexpr std::uint8_t kBatchList = 105, kBatchTransfer = 106;

bool Valid_Slot(int slot) {
    return slot == 0 || slot == 1;
}

// Every code may carry a payload its poster built (the serial twin's parameters).
int Payload_Index(std::uint8_t code) {
    // A byte runs from 0 to 255, so each code has its own place among the 256 payloads of a slot.
    return code;
}

// Code 30 alone has a kept body; -1 makes Set_Reply_Body drop the bytes and Reply_Body return
// none.
int Body_Index(std::uint8_t code) {
    return code == 30 ? 0 : -1;
}

template <class L, std::size_t N>
bool Store(Reply_Cache<L, N>& cache, const std::uint8_t* body, int length) {
    // N is the cache's room: 99 bytes for the group status, with room for 98, are refused and
    // clear the flag. A body of length 0 with a valid pointer is stored and counts as present.
    if (!body || length < 0 || static_cast<std::size_t>(length) > N) {
        cache.Flag = 0;
        cache.Length = 0;
        return false;
    }
    std::copy(body, body + length, cache.Data.begin());
    cache.Length = static_cast<L>(length);
    cache.Flag = 1;
    return true;
}

template <class L, std::size_t N>
Cached_Reply Copy(const Reply_Cache<L, N>& cache) {
    Cached_Reply c;
    c.Flag = cache.Flag;
    if (c.Flag) {
        // Length may be a signed type and the cache members are public, so the count is held
        // between 0 and N before it bounds the copy.
        const std::size_t n = std::min(static_cast<std::size_t>(std::max<int>(cache.Length, 0)), N);
        c.Data.assign(cache.Data.begin(), cache.Data.begin() + static_cast<long>(n));
    }
    return c;
}

// The settings the TCP link keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<ETHCOM, &EthernetCom::TCP_Selected>(Config_Id::ETHCOM_TCP_Selected),
        Config_Member<ETHCOM, &EthernetCom::Radiometer_Port>(Config_Id::ETHCOM_Radiometer_Port),
        Config_Member<ETHCOM, &EthernetCom::Radiometer_IP>(Config_Id::ETHCOM_Radiometer_IP),
        Config_Member<ETHCOM, &EthernetCom::Radiometer_Gateway>(Config_Id::ETHCOM_Radiometer_Gateway),
        Config_Member<ETHCOM, &EthernetCom::Host_IP>(Config_Id::ETHCOM_Host_IP),
        Config_Member<ETHCOM, &EthernetCom::User_Code>(Config_Id::ETHCOM_User_Code),
    });
    // The TCP client works with the active copies.
    Bind_Configuration_After_Load(Config_Id::ETHCOM_Radiometer_Port,
                                  [] { ETHCOM.ActivePort = ETHCOM.Radiometer_Port; });
    Bind_Configuration_After_Load(Config_Id::ETHCOM_Radiometer_IP,
                                  [] { ETHCOM.ActiveIP = ETHCOM.Radiometer_IP; });
    // The slots chosen for TCP start once the settings are read.
    Bind_Configuration_Finish(Config_Finish::TcpLink, [] {
        // Only the value 1 starts a slot. By then the active address and port should hold the
        // loaded settings, since the client connects with those copies.
        for (int slot = 0; slot < 2; ++slot)
            if (ETHCOM.TCP_Selected[slot] == 1) ETHCOM.Start(slot);
    });
}

}  // namespace

// Runs while the global ETHCOM is being constructed. The bindings name ETHCOM itself and not this
// object, so a second EthernetCom would bind the global's members again.
EthernetCom::EthernetCom() {
    Bind_Configuration_Settings();
}

EthernetCom::~EthernetCom() {
    // The program stops both clients before it ends; one still here at the end of the process
    // is left alone, since the thread registry it would leave may be gone already.
    for (auto& client : client_) static_cast<void>(client.release());
    static_cast<void>(server_.release());
}

int EthernetCom::Relay_Server_Port() const {
    return server_ ? server_->Port() : 0;
}

// The host client's relay server runs with the master's link: secondary host PCs reach this
// host through it while it is the radiometer PC's host client.
void EthernetCom::Start_Relay_Server() {
    // Directories and access code are taken before the server starts, so that its thread finds
    // them in place from its first connection.
    Take_Relay_Directories_From_Form();
    const AccessPasswords* passwords = Access_Passwords();
    Master_Code_Known = passwords != nullptr;
    Master_Access_Code = passwords ? passwords->Master_Access_Code : 0;
    server_ = std::make_unique<TEthernetServer>();
    server_->Start();
}

void EthernetCom::Stop_Relay_Server() {
    if (!server_) return;
    // The thread must have ended before reset destroys the object it runs on.
    server_->Terminate();
    server_->WaitFor();
    server_.reset();
}

bool EthernetCom::Refuse(int slot, const std::string& text) {
    // The text is captured by value because the message is shown later, when the caller's string
    // may be gone.
    plat::MainThread::Post([text] { Events().Status_Text(Status_Bar::Master, 0, text, 0); });
    // A caller that reset hTCPReplyDone before posting is released as soon as the client is
    // idle, instead of waiting for a reply that will never come.
    if (Client_Idle[static_cast<std::size_t>(slot)]) hTCPReplyDone[slot].Set();
    return false;
}

bool EthernetCom::Post_Command(std::uint8_t code, int slot) {
    if (!Valid_Slot(slot)) return false;
    if (Secondary_Client &&
        std::find(std::begin(kSecondaryCodes), std::end(kSecondaryCodes), code) == std::end(kSecondaryCodes))
        return Refuse(slot, Sprintf("Command (%d) only allowed for Host client! Execution aborted...", code));
    std::unique_lock<std::mutex> lock(ringLock_);
    // Read and write counts run on and are reduced modulo 100 on access: read 98 and write 101
    // mean three codes, at places 98, 99 and 0. A code that was peeked but not yet consumed still
    // counts as pending, and a duplicate reports success without a second entry.
    for (std::uint32_t p = readCount_[slot]; p != writeCount_[slot]; ++p)
        if (ring_[slot][p % RingSize] == code) return true;
    if (writeCount_[slot] - readCount_[slot] >= RingSize) {
        lock.unlock();
        return Refuse(slot, Sprintf("Command (%d) not queued: 100 TCP requests are waiting!", code));
    }
    ring_[slot][writeCount_[slot] % RingSize] = code;
    ++writeCount_[slot];
    // A busy client needs no wake here: Finish_Exchange finds the new code and sets the event
    // itself.
    if (Client_Idle[static_cast<std::size_t>(slot)]) {
        Client_Idle[static_cast<std::size_t>(slot)] = 0;
        hTCPCommand[slot].Set();
    }
    return true;
}

bool EthernetCom::Append_Command(std::uint8_t code, int slot) {
    if (!Valid_Slot(slot)) return false;
    std::lock_guard<std::mutex> lock(ringLock_);
    // A full ring is reported by the return value alone, without the status text that Post_Command
    // shows.
    if (writeCount_[slot] - readCount_[slot] >= RingSize) return false;
    ring_[slot][writeCount_[slot] % RingSize] = code;
    ++writeCount_[slot];
    Client_Idle[static_cast<std::size_t>(slot)] = 0;
    hTCPCommand[slot].Set();
    return true;
}

bool EthernetCom::Peek_Command(int slot, std::uint8_t& code) {
    std::lock_guard<std::mutex> lock(ringLock_);
    if (readCount_[slot] == writeCount_[slot]) return false;
    // The code stays in the ring until Consume_Command, so peeking twice gives the same one.
    code = ring_[slot][readCount_[slot] % RingSize];
    return true;
}

void EthernetCom::Consume_Command(int slot) {
    std::lock_guard<std::mutex> lock(ringLock_);
    // The ring may have been cleared since the peek. Stepping past the write count would make the
    // unsigned difference 4294967295, and the ring would look full.
    if (readCount_[slot] != writeCount_[slot]) ++readCount_[slot];
}

void EthernetCom::Finish_Exchange(int slot) {
    std::lock_guard<std::mutex> lock(ringLock_);
    // Test and idle mark share the lock with Post_Command: a code posted before the test is seen
    // here, one posted after it finds the client idle and wakes it. Split apart, a code could wait
    // with nobody woken.
    if (readCount_[slot] != writeCount_[slot]) {
        hTCPCommand[slot].Set();
        return;
    }
    Client_Idle[static_cast<std::size_t>(slot)] = 1;
    hTCPReplyDone[slot].Set();
}

std::array<std::uint8_t, 100> EthernetCom::Pending(int slot, int& count) {
    std::lock_guard<std::mutex> lock(ringLock_);
    std::array<std::uint8_t, 100> codes{};
    count = 0;
    // Unused places stay 0, so the caller has to go by count and not by the values.
    for (std::uint32_t p = readCount_[slot]; p != writeCount_[slot] && count < RingSize; ++p)
        codes[static_cast<std::size_t>(count++)] = ring_[slot][p % RingSize];
    return codes;
}

void EthernetCom::Clear_Pending(int slot) {
    if (!Valid_Slot(slot)) return;
    std::lock_guard<std::mutex> lock(ringLock_);
    // Moves the read count only; the idle flag and the events are left to the caller, as Stop
    // does.
    readCount_[slot] = writeCount_[slot];
}

void EthernetCom::Start(int slot) {
    if (!Valid_Slot(slot) || started_[slot]) return;
    // Drops a wake left over from an earlier run; codes still waiting set the event again below,
    // before the client exists.
    hTCPCommand[slot].Reset();
    {
        std::lock_guard<std::mutex> lock(ringLock_);
        Client_Idle[static_cast<std::size_t>(slot)] = 1;
        hTCPReplyDone[slot].Set();
        // Codes posted before the start are carried out now.
        if (readCount_[slot] != writeCount_[slot]) {
            Client_Idle[static_cast<std::size_t>(slot)] = 0;
            hTCPReplyDone[slot].Reset();
            hTCPCommand[slot].Set();
        }
    }
    client_[slot] = std::make_unique<TEthernetClient>(true, slot);
    client_[slot]->Start();
    started_[slot] = true;
    if (slot == 0) Start_Relay_Server();
}

void EthernetCom::Stop(int slot) {
    if (!Valid_Slot(slot) || !started_[slot]) return;
    started_[slot] = false;
    if (slot == 0) Stop_Relay_Server();
    // The sequences are only asked to end here. They are joined after hTCPReplyDone is set below,
    // so that one waiting for a reply can finish instead of blocking the stop.
    TElevEtherCombine::Request_Stop(slot);
    TAziEtherCombine::Request_Stop(slot);
    if (client_[slot]) {
        client_[slot]->Terminate();
        client_[slot]->WaitFor();
        client_[slot].reset();
    }
    // Done after the client's thread has ended, because that thread can append codes of its own.
    Clear_Pending(slot);
    {
        std::lock_guard<std::mutex> lock(ringLock_);
        Client_Idle[static_cast<std::size_t>(slot)] = 1;
        hTCPReplyDone[slot].Set();
    }
    // The positioner sequences were released by the link's end: they end now.
    TElevEtherCombine::Join(slot);
    TAziEtherCombine::Join(slot);
    Azi_Move_Done[slot] = 1;
}

void EthernetCom::Set_Request_Payload(int slot, std::uint8_t code, std::vector<std::uint8_t> payload) {
    const int index = Payload_Index(code);
    if (!Valid_Slot(slot) || index < 0) return;
    std::lock_guard<std::mutex> lock(dataLock_);
    // To be called before the code is posted, as an idle client may build the request at once. The
    // payload stays until it is replaced, so a repeated code sends it again.
    payload_[slot][index] = std::move(payload);
}

std::vector<std::uint8_t> EthernetCom::Request_Payload(int slot, std::uint8_t code) {
    const int index = Payload_Index(code);
    if (!Valid_Slot(slot) || index < 0) return {};
    std::lock_guard<std::mutex> lock(dataLock_);
    // Returns a copy made under the lock, so the client can send it while a caller stores the next
    // one.
    return payload_[slot][index];
}

void EthernetCom::Set_Reply_Body(int slot, std::uint8_t code, std::vector<std::uint8_t> body) {
    const int index = Body_Index(code);
    if (!Valid_Slot(slot) || index < 0) return;
    std::lock_guard<std::mutex> lock(dataLock_);
    bodies_[slot][index] = std::move(body);
}

std::vector<std::uint8_t> EthernetCom::Reply_Body(int slot, std::uint8_t code) {
    const int index = Body_Index(code);
    if (!Valid_Slot(slot) || index < 0) return {};
    std::lock_guard<std::mutex> lock(dataLock_);
    return bodies_[slot][index];
}

bool EthernetCom::Keep_Reply(std::uint8_t code, const std::uint8_t* body, int length) {
    plat::Lock lock(Relay_CS);
    // Other codes have no cache: they return false and leave the three caches unchanged.
    switch (code) {
        case 1:
            return Store(Group_Cache, body, length);
        case 30:
            return Store(Config_Cache, body, length);
        case 33:
            return Store(Meas_Status_Cache, body, length);
        default:
            return false;
    }
}

// Copies under the lock, so the relay server can send the bytes without holding up a client that
// stores a newer reply. A code without a cache looks the same as an empty cache: flag 0 and no
// data.
Cached_Reply EthernetCom::Cached(std::uint8_t code) {
    plat::Lock lock(Relay_CS);
    switch (code) {
        case 1:
            return Copy(Group_Cache);
        case 30:
            return Copy(Config_Cache);
        case 33:
            return Copy(Meas_Status_Cache);
        default:
            return {};
    }
}
