// The client thread's body: one connection per code, its status texts and its failures.
#include "tcp/TEthernetClient.h"

#include "base/LayoutWords.h"
#include "base/MessageTexts.h"
#include "base/Notices.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "platform/TcpSocket.h"
#include "tcp/EthernetCom.h"

namespace mt = message_text;

namespace {
constexpr std::uint8_t kLockOut = 55;
constexpr std::uint8_t kMonitoring = 49, kMonitoringNoChannels = 56;
constexpr int kSendTimeoutMs = 5000;

struct Error_Text {
    int error;
    const char* text;
};

// AddressNotAvailable is left out here because its text names the address, which Bind_Error_Text
// adds itself.
constexpr Error_Text kBindErrors[] = {
    {plat::sockerr::NetworkDown, "Network subsystem has failed!"},
    {plat::sockerr::AddressInUse, "Client IP address already in use!"},
    {plat::sockerr::Fault, "Incorrect client IP address!"},
    {plat::sockerr::Invalid, "Client socket already bound to address!"},
    {plat::sockerr::NoBuffers, "Too many connections!"},
    {plat::sockerr::NotSocket, "Client is not a socket!"},
};

constexpr Error_Text kConnectErrors[] = {
    {plat::sockerr::WouldBlock, "No Connection!"},
    {plat::sockerr::IsConnected, "Socket already connected!"},
    {plat::sockerr::AddressNotAvailable, "Address not available from local machine!"},
    {plat::sockerr::NetworkDown, "Network subsystem has failed!"},
    {plat::sockerr::AddressInUse, "Address already in use!"},
    {plat::sockerr::InProgress, "Nonblocking connect call in progress on socket!"},
    {plat::sockerr::AddressFamily, "Addresses in specified family cannot be used with socket!"},
    {plat::sockerr::Refused, "Attempt to connect was rejected!"},
    {plat::sockerr::Fault, "Server IP not valid!"},
    {plat::sockerr::NetworkUnreachable, "Network cannot be reached from host!"},
    {plat::sockerr::TimedOut, "Attempt to connect timed out without connection!"},
    {plat::sockerr::HostUnreachable, "Server unreachable!"},
};
}  // namespace

TEthernetClient::TEthernetClient(bool createSuspended, int slot) : Slot(slot) {
    SetName(slot == 0 ? "Master_TCP_IP_Client_Thread" : "Slave_TCP_IP_Client_Thread");
    if (!createSuspended) Start();
}

// Execute blocks on this event without a time-out of its own, so setting it lets the loop see
// Terminated and leave.
void TEthernetClient::WakeForTerminate() {
    ETHCOM.hTCPCommand[Slot].Set();
}

std::string TEthernetClient::IP_To_Text(std::uint32_t address) {
    // The first octet sits in the lowest byte: 0x0100A8C0 gives 192.168.0.1.
    return Sprintf("%d.%d.%d.%d", address & 0xFF, (address >> 8) & 0xFF, (address >> 16) & 0xFF,
                   (address >> 24) & 0xFF);
}

std::string TEthernetClient::Bind_Error_Text(int error, std::uint32_t hostAddress) {
    if (error == plat::sockerr::AddressNotAvailable)
        return IP_To_Text(hostAddress) + " Client IP not available!";
    for (const Error_Text& e : kBindErrors)
        if (e.error == error) return e.text;
    // An unlisted bind error leaves the status blank, whereas Connect_Error_Text falls back to the
    // error number.
    return " ";
}

std::string TEthernetClient::Connect_Error_Text(int error) {
    for (const Error_Text& e : kConnectErrors)
        if (e.error == error) return e.text;
    return Sprintf("Error Code:%d", error);
}

void TEthernetClient::Execute() {
    Reply_Buffer.assign(Buffer_Size, 0);
    Request_Buffer.assign(Buffer_Size, 0);
    while (!Terminated()) {
        ETHCOM.hTCPCommand[Slot].Wait();
        if (Terminated()) break;
        std::uint8_t code = 0;
        // When woken with an empty ring, code stays 0, so neither the monitoring nor the lock-out
        // comparison below matches.
        if (ETHCOM.Peek_Command(Slot, code)) Exchange(code);
        // The monitoring loop waits on its own event: released also when no reply came.
        if (code == kMonitoring || code == kMonitoringNoChannels) ETHCOM.hTCPDiagReply[Slot].Set();
        ETHCOM.Finish_Exchange(Slot);
        if (code == kLockOut) After_Lock_Out();
    }
}

void TEthernetClient::Fail_Exchange(std::uint8_t code) {
    // Saved at once, because Exchange_Once soon overwrites Status_Text with the byte count.
    Exchange_Why = Status_Text;
    ETHCOM.Last_Reply_Code[Slot] = -1;
    // A file request is not repeated on its own: by then the job may have moved on to the next
    // file, and a repeated part would land in that one. The job reports the failure instead.
    if (File_Code(code)) return;
    ETHCOM.Failed_Code = code;
    ETHCOM.Failed_Slot = static_cast<std::uint8_t>(Slot);
    // Queued last, so that the retry finds the failed code and slot already stored.
    Enable_Network_Retry();
}

// Wraps the exchange so that a file transfer cannot stall unnoticed. File_Step_Done starts false
// and a handler must confirm the step; whichever way Exchange_Once returns, an unconfirmed file
// code ends in Transfer_Broken. This also covers the early returns that do not call Fail_Exchange.
void TEthernetClient::Exchange(std::uint8_t code) {
    File_Step_Done = false;
    Exchange_Why.clear();
    Exchange_Once(code);
    if (File_Code(code) && !File_Step_Done) Transfer_Broken(code);
}

// Carries one code through bind, connect, send, receive and handler. Each way out calls
// Consume_Command exactly once; a new early return must do the same, or the code stays in the
// ring. The socket is local, so it lasts no longer than the exchange.
void TEthernetClient::Exchange_Once(std::uint8_t code) {
    const std::size_t s = static_cast<std::size_t>(Slot);
    // Cleared before anything can fail, so that the code of an earlier reply is not taken for an
    // answer to this one.
    ETHCOM.Last_Reply_Code[Slot] = -1;
    Reply_Was_Refused = false;
    plat::TcpSocket socket;
    if (!socket.Create()) {
        // Without a socket nothing can be sent; the code is given up so that the ring drains.
        Status_Text = "Network subsystem has failed!";
        Show_Status();
        ETHCOM.Consume_Command(Slot);
        return;
    }
    Status_Text = " ";
    Show_Status();
    // Port 0 lets the system choose a free local port; the bind fixes just the address from which
    // the connection leaves.
    if (const int error = socket.Bind(ETHCOM.Host_IP[s], 0)) {
        RAD.TcpClientReady[s] = 0;
        Status_Text = Bind_Error_Text(error, ETHCOM.Host_IP[s]);
        ETHCOM.Consume_Command(Slot);
        Show_Status();
        // An address this PC does not have also brings a notice and arms the retry; the other bind
        // errors end with their status text.
        if (error == plat::sockerr::AddressNotAvailable) {
            const char* role = Slot == 0 ? "Master" : "Slave";
            Status_Text = Sprintf(Program_Text(mt::Tcp_Host_Ip_Status).c_str(), role);
            Show_Status();
            // Status_Text can be reused for the longer notice because Show_Status has already
            // queued a copy. Fail_Exchange then keeps this longer text as the reason.
            Status_Text =
                Sprintf(Program_Text(mt::Tcp_Host_Ip).c_str(), IP_To_Text(ETHCOM.Host_IP[s]).c_str(), role);
            Show_Message();
            Fail_Exchange(code);
        }
        return;
    }
    RAD.TcpClientReady[s] = 1;
    // The lock-out goes straight to the radiometer even from a secondary client; its other codes
    // go to the host client's relay port.
    const bool direct = !ETHCOM.Secondary_Client || code == kLockOut;
    ETHCOM.Direct_Connection = direct ? 1 : 0;
    const std::uint32_t address = direct ? ETHCOM.Radiometer_IP[s] : ETHCOM.Host_Client_IP;
    const std::uint16_t port = direct ? ETHCOM.Radiometer_Port[s] : ETHCOM.Relay_Port;
    Status_Text = IP_To_Text(ETHCOM.Host_IP[s]) + ":0";
    Show_Status();
    Show_Connecting(true);
    const int error = socket.Connect(address, port, ETHCOM.Connect_Timeout_Ms);
    Show_Connecting(false);
    ETHCOM.Lan_Test_Active = 0;
    if (error != 0) {
        Status_Text = Connect_Error_Text(error);
        Show_Status();
        ETHCOM.Consume_Command(Slot);
        // A failed connect marks the link as down. A reply that times out or breaks off further
        // below leaves both flags set, since the connection itself was made.
        ETHCOM.Use_TCP[s] = 0;
        ETHCOM.TCP_Link_Up[s] = 0;
        Fail_Exchange(code);
        return;
    }
    ETHCOM.Use_TCP[s] = 1;
    ETHCOM.TCP_Link_Up[s] = 1;
    Status_Text = Sprintf("Command=%d", code);
    Show_Status();
    const int length = Build_Request(code);
    Status_Text = Sprintf(">:%d", length);
    Show_Sent();
    bool failed = false;
    // With length 0 nothing is sent or awaited: the code is consumed and the exchange ends as
    // STANDBY, not as a failure.
    if (length > 0) {
        int count = 0;
        // Starting as Failed makes an unsuccessful send take the same path as a reply that broke
        // off.
        plat::ReceiveEnd end = plat::ReceiveEnd::Failed;
        if (socket.Send(Request_Buffer.data(), length, kSendTimeoutMs))
            end =
                socket.Receive_Until_Close(Reply_Buffer.data(), Buffer_Size, ETHCOM.Reply_Timeout_Ms, count);
        Reply_Length = count;
        // A reply is complete only when the server closed the connection after it; one that
        // stopped coming or broke off is a failed request, and nothing of it is used.
        if (end == plat::ReceiveEnd::TimedOut || end == plat::ReceiveEnd::Failed) {
            failed = true;
            Reply_Length = 0;
            Status_Text = end == plat::ReceiveEnd::TimedOut ? Program_Text(mt::Tcp_No_Reply)
                                                            : "Connection lost during reply!";
            Show_Status();
        } else if (Reply_Length > 0) {
            // A connection closed without a single byte does not get here: no handler runs and no
            // retry is armed, though a file code still ends in Transfer_Broken.
            Handle_Reply(code);
        }
    }
    // Consumed after the handler has run, so the code stays in the ring while its reply is being
    // worked on, and before Fail_Exchange arms a repeat.
    ETHCOM.Consume_Command(Slot);
    if (failed) Fail_Exchange(code);
    // A failed request, or a reply its handler refused, leaves its reason on the status bar.
    if (failed || Reply_Was_Refused) {
        // Goes to the received panel alone. A failed request shows <:0 because its length was
        // reset, a refused reply its real length.
        Status_Text = Sprintf("<:%d", Reply_Length);
        Show_Received();
        return;
    }
    Status_Text = "STANDBY";
    Show_Status();
    Status_Text = Sprintf("<:%d", Reply_Length);
    Show_Received();
}

// ---- Displays

// The network's status bar holds three panels per slot: the state, the bytes sent and the bytes
// received; while the link settings dialog tests the network, the state shows on its LAN line too.
void TEthernetClient::Show_Status() {
    const std::string text =
        Program_Text(Slot == 0 ? layout_word::Master_Tcp : layout_word::Slave_Tcp) + Status_Text;
    // Slot 0 uses panels 0 to 2 and slot 1 panels 3 to 5; Show_Sent and Show_Received add 1 and 2
    // to this base.
    const int panel = 3 * Slot;
    // Read here and not in the queued call, because Exchange_Once clears the flag after the
    // connect, possibly before the main thread gets to this text.
    const bool lanTest = ETHCOM.Lan_Test_Active != 0;
    const std::string shown = Status_Text;
    Queue([text, panel, lanTest, shown] {
        Events().Status_Text(Status_Bar::Network, panel, text, 0);
        if (lanTest) Events().Status_Text(Status_Bar::Port_Scan, 1, shown, 0);
    });
}

void TEthernetClient::Show_Sent() {
    const int panel = 3 * Slot + 1;
    // The text is copied into the call, since this thread goes on changing Status_Text while the
    // call waits in the queue.
    Queue([panel, text = Status_Text] { Events().Status_Text(Status_Bar::Network, panel, text, 0); });
}

void TEthernetClient::Show_Received() {
    const int panel = 3 * Slot + 2;
    Queue([panel, text = Status_Text] { Events().Status_Text(Status_Bar::Network, panel, text, 0); });
}

void TEthernetClient::Show_Connecting(bool on) {
    // Captures the slot number instead of this, so the queued call does not depend on the client
    // object still existing.
    Queue([slot = Slot, on] { Events().Control_State(Instrument_Control::Connecting_Animation, slot, on); });
}

void TEthernetClient::Show_Message() {
    Queue([text = Status_Text] { Tell(Notice_Kind::Notice, text); });
}

void TEthernetClient::Enable_Network_Retry() {
    Queue([] { Events().Control_State(Instrument_Control::Network_Retry, 0, true); });
}
