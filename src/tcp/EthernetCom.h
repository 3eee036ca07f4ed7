// The TCP link object ETHCOM: per radiometer slot whether the radiometer is reached over the
// network, the link's addresses, the parameter fields that the command methods fill before they
// post a TCP code, the rings of pending TCP codes and the client thread that carries them out,
// one connection per code, woken by the slot's command event while it is idle.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Sync.h"
#include "tcp/TcpFileJob.h"

class TEthernetClient;
class TEthernetServer;

// The last body (the bytes after the code byte) of a direct reply, kept for the relay server that
// answers secondary host PCs from it: a flag (non-zero: data present), the body's length and its
// bytes, in room of a fixed size.
template <class LengthType, std::size_t Room>
struct Reply_Cache {
    std::uint8_t Flag = 0;
    LengthType Length = 0;
    std::array<std::uint8_t, Room> Data{};
};

// A cache as copied out: its flag and the Length bytes of its data.
struct Cached_Reply {
    std::uint8_t Flag = 0;
    std::vector<std::uint8_t> Data;
};

class EthernetCom {
  public:
    static constexpr int RingSize = 100;

    EthernetCom();
    ~EthernetCom();
    EthernetCom(const EthernetCom&) = delete;
    EthernetCom& operator=(const EthernetCom&) = delete;

    // Appends a TCP code to the slot's ring unless it is pending already; a secondary client
    // passes only the codes a host PC allows it. A full ring refuses the code with a message
    // rather than overwrite the oldest. False when the code was refused.
    bool Post_Command(std::uint8_t code, int slot);
    // A follow-up code appended by the client thread itself (no duplicate test, no filter).
    bool Append_Command(std::uint8_t code, int slot);
    // Brings the slot's link up: its client thread, woken by hTCPCommand.
    void Start(int slot);
    // Ends the slot's client thread (after the exchange it may be in) and drops its ring.
    void Stop(int slot);
    bool Started(int slot) const { return slot >= 0 && slot <= 1 && started_[slot]; }
    // The codes waiting in the slot's ring, oldest first.
    std::array<std::uint8_t, 100> Pending(int slot, int& count);
    // Drops the codes waiting in the slot's ring (a link that starts afresh owes no requests).
    void Clear_Pending(int slot);

    // The client's side of the ring: the code at the read position (false when none), the
    // advance past it, and the end of an exchange, which wakes the client again when codes
    // wait or else marks it idle and releases the callers waiting on hTCPReplyDone.
    bool Peek_Command(int slot, std::uint8_t& code);
    void Consume_Command(int slot);
    void Finish_Exchange(int slot);

    std::array<std::uint8_t, 2> TCP_Selected{};
    std::array<std::uint8_t, 2> Use_TCP{};
    std::array<std::uint8_t, 2> TCP_Link_Up{};
    std::array<std::uint8_t, 2> TCP_Connected{};
    std::array<std::uint8_t, 2> Client_Idle{1, 1};
    std::uint8_t Direct_Connection = 0;
    std::uint8_t Secondary_Client = 0;
    std::uint8_t Client_Role = 0;  // 0 this PC is the host client, 1 a secondary client
    std::uint8_t Access_Check = 0;
    // The master access value the relay server accepts, taken on the main thread when the link
    // starts (unknown while the password settings cannot be read).
    std::atomic<bool> Master_Code_Known{false};
    std::atomic<std::int32_t> Master_Access_Code{0};
    std::int32_t User_Code = 0;
    std::int32_t Admin_Code = 0;
    std::uint8_t Admin_Verified = 0;
    std::array<std::uint32_t, 2> Radiometer_IP{}, New_Radiometer_IP{}, Radiometer_Gateway{}, Host_IP{};
    std::uint32_t Host_Client_IP = 0;
    // Ports are held in network byte order: 7777 is the bytes 0x1E 0x61.
    std::array<std::uint16_t, 2> Radiometer_Port{0x611E, 0x611E}, New_Radiometer_Port{};
    // The radiometer PC's address and port in use per slot, copied from Radiometer_IP and
    // Radiometer_Port when the settings are loaded.
    std::array<std::uint32_t, 2> ActiveIP{};
    std::array<std::uint16_t, 2> ActivePort{0x611E, 0x611E};
    // The port of a host client's relay server (network byte order of 7878).
    std::uint16_t Relay_Port = 0xC61E;
    // The port the relay server listens on (host byte order), 0 while it does not listen.
    int Relay_Server_Port() const;
    // The code and slot of the exchange that failed last, posted again by the retry timer.
    std::atomic<std::uint8_t> Failed_Code{0};
    std::atomic<std::uint8_t> Failed_Slot{0};
    // Limits of one exchange: the connect (5 s by the protocol) and the whole reply.
    int Connect_Timeout_Ms = 5000;
    int Reply_Timeout_Ms = 15000;
    // Per slot the code byte of the last reply received (-1: the exchange failed or nothing
    // arrived), so that a caller that waited on hTCPReplyDone can tell a confirmed request.
    std::atomic<int> Last_Reply_Code[2]{-1, -1};

    // Parameter fields of the requests (those without [2] are one for both slots).
    std::array<float, 2> Tcp_Azimuth_Target{};
    // The target of the diagnostics window's azimuth go-to and of the sun scan (degrees), and
    // whether the last combined azimuth move has ended (a new one starts only then).
    std::array<std::atomic<float>, 2> Combined_Azimuth_Target{};
    std::atomic<std::uint8_t> Azi_Move_Done[2]{1, 1};
    std::uint8_t Tcp_Azimuth_Enable = 0;
    std::array<std::int32_t, 2> Tcp_ND_Receiver{}, Tcp_ND_State{};
    std::array<std::uint8_t, 2> Tcp_IRR_Coupling{};
    std::uint8_t Tcp_HK_Sensor = 0, Tcp_HK_Param = 0;
    std::array<std::uint8_t, 2> Tcp_Heater{};
    std::int16_t Tcp_Freq_Shifts[7]{};
    char Tcp_Customer_Code[100]{};
    std::uint8_t User_Check_Option = 0;  // request 21: the user password is checked
    // The secrets a change replaces: requests 21 and 25 carry them after their new values, so
    // that the radiometer PC takes a change only from a client that knows the secret it holds.
    std::int32_t Previous_User_Code = 0, Previous_Admin_Code = 0;
    // Parameters of the calibration-period requests 66 to 68, and the axes of request 40.
    std::int32_t TCP_Param1 = 0, TCP_Param2 = 0;
    std::array<std::uint8_t, 2> TCP_Axes_Request{};
    // Payloads built by the caller: the parameters of a code's serial twin, sent after the
    // header (a whole batch for 106, a list of definition names for 105); taken by the client
    // when it builds the request.
    void Set_Request_Payload(int slot, std::uint8_t code, std::vector<std::uint8_t> payload);
    std::vector<std::uint8_t> Request_Payload(int slot, std::uint8_t code);
    // The body (after the code byte) of the slot's last reply to a code whose caller reads it
    // with the serial reader once the exchange is over: the configuration (30).
    void Set_Reply_Body(int slot, std::uint8_t code, std::vector<std::uint8_t> body);
    std::vector<std::uint8_t> Reply_Body(int slot, std::uint8_t code);

    // The reader of a code's reply body (the bytes after the code byte), handed over by the
    // poster together with the code: the same reader the serial link runs on its reply, so that
    // both links fill the same members. The client runs it once, on its own thread, for the next
    // reply that echoes the code; a reader that refuses the body (shorter than its fields,
    // counts beyond their tables) leaves the members as they were. Take_Reply: 1 taken,
    // 0 refused, -1 no reader was waiting. Drop_Reply removes a reader nobody waits for any
    // longer, after one that may be running has ended.
    using Reply_Reader = std::function<bool(const std::uint8_t* body, int length)>;
    void Expect_Reply(int slot, std::uint8_t code, Reply_Reader reader);
    void Drop_Reply(int slot, std::uint8_t code);
    int Take_Reply(int slot, std::uint8_t code, const std::uint8_t* body, int length);

    // The relay caches of the group status (1), the configuration (30) and the measurement
    // status (33), one for both slots: each holds the last such direct reply of either
    // radiometer. Keep_Reply stores a body under Relay_CS; a body that does not fit the cache is
    // refused and empties it (a secondary client is then told nothing rather than an older
    // state), false then. Cached copies one out under Relay_CS.
    bool Keep_Reply(std::uint8_t code, const std::uint8_t* body, int length);
    Cached_Reply Cached(std::uint8_t code);
    // Guards the relay caches; taken by the handlers that fill them and by the relay server.
    plat::CriticalSection Relay_CS;
    Reply_Cache<std::uint8_t, 98> Group_Cache;
    Reply_Cache<std::int16_t, 997> Config_Cache;
    Reply_Cache<std::uint8_t, 6> Meas_Status_Cache;
    // Set while the link settings dialog tests the network: the client's status texts show on the
    // dialog's LAN line too, until a connect attempt ends the test.
    std::uint8_t Lan_Test_Active = 0;
    // The file manager's job (see TcpFileJob.h).
    Tcp_File_Job File_Job;
    // The last step the client's data-package handler reached (the event status list shows it,
    // so that a handler stuck in a step can be told).
    std::atomic<std::int32_t> Package_Step{0};

    // Wakes the slot's client (auto-reset).
    plat::Event hTCPCommand[2]{{false, false}, {false, false}};
    // Set by the client after it handled a monitoring reply (codes 49, 56) / any request.
    plat::Event hTCPDiagReply[2]{{true, false}, {true, false}};
    // Signalled while the slot's client is idle: its ring is empty.
    plat::Event hTCPReplyDone[2]{{true, true}, {true, true}};
    // Set by the client after it stored the reply to request 39 or 40 (axis positions).
    plat::Event hAnglesReplyDone{true, false};

  private:
    bool Refuse(int slot, const std::string& text);
    void Start_Relay_Server();
    void Stop_Relay_Server();
    std::mutex ringLock_;
    std::mutex dataLock_;
    std::uint8_t ring_[2][RingSize]{};
    std::uint32_t readCount_[2]{};
    std::uint32_t writeCount_[2]{};
    bool started_[2]{};
    std::unique_ptr<TEthernetClient> client_[2];
    std::unique_ptr<TEthernetServer> server_;
    std::vector<std::uint8_t> payload_[2][256];  // per slot and code
    std::mutex readerLock_;                      // held while a reader runs
    Reply_Reader readers_[2][256];
    std::vector<std::uint8_t> bodies_[2][1];  // per slot: 30
};

extern EthernetCom ETHCOM;
