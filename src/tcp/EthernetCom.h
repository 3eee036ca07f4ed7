// The TCP link object ETHCOM: per radiometer slot whether the radiometer is reached over the
// network, the link's addresses, the parameter fields that the command methods fill before they
// post a TCP code, and the rings of pending TCP codes. The client that sends the requests is
// not part of this object yet: posted codes wait in their ring.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "platform/Sync.h"

class EthernetCom {
  public:
    EthernetCom() = default;
    EthernetCom(const EthernetCom&) = delete;
    EthernetCom& operator=(const EthernetCom&) = delete;

    // Appends a TCP code to the slot's ring unless it is pending already; a secondary client
    // passes only the codes a host PC allows it.
    void Post_Command(std::uint8_t code, int slot);
    void Start(int slot);
    void Stop(int slot);
    bool Started(int slot) const { return slot >= 0 && slot <= 1 && started_[slot]; }
    // The codes waiting in the slot's ring, oldest first.
    std::array<std::uint8_t, 100> Pending(int slot, int& count);
    // Drops the codes waiting in the slot's ring (a link that starts afresh owes no requests).
    void Clear_Pending(int slot);

    std::array<std::uint8_t, 2> TCP_Selected{};
    std::array<std::uint8_t, 2> Use_TCP{};
    std::array<std::uint8_t, 2> TCP_Link_Up{};
    std::array<std::uint8_t, 2> TCP_Connected{};
    std::uint8_t Direct_Connection = 0;
    std::uint8_t Secondary_Client = 0;
    std::int32_t User_Code = 0;
    std::int32_t Admin_Code = 0;
    std::uint8_t Admin_Verified = 0;
    std::array<std::uint32_t, 2> Radiometer_IP{}, New_Radiometer_IP{}, Radiometer_Gateway{}, Host_IP{};
    // Ports are held in network byte order: 7777 is the bytes 0x1E 0x61.
    std::array<std::uint16_t, 2> Radiometer_Port{0x611E, 0x611E}, New_Radiometer_Port{};
    // The radiometer PC's address and port in use per slot, copied from Radiometer_IP and
    // Radiometer_Port when the settings are loaded.
    std::array<std::uint32_t, 2> ActiveIP{};
    std::array<std::uint16_t, 2> ActivePort{0x611E, 0x611E};

    // Parameter fields of the requests (those without [2] are one for both slots).
    std::array<float, 2> Tcp_Azimuth_Target{};
    std::uint8_t Tcp_Azimuth_Enable = 0;
    std::array<std::int32_t, 2> Tcp_ND_Receiver{}, Tcp_ND_State{};
    std::array<std::uint8_t, 2> Tcp_IRR_Coupling{};
    std::uint8_t Tcp_HK_Sensor = 0, Tcp_HK_Param = 0;
    std::array<std::uint8_t, 2> Tcp_Heater{};
    std::int16_t Tcp_Freq_Shifts[7]{};
    char Tcp_Customer_Code[100]{};
    // Parameters of the calibration-period requests 66 to 68, and the axes of request 40.
    std::int32_t TCP_Param1 = 0, TCP_Param2 = 0;
    std::array<std::uint8_t, 2> TCP_Axes_Request{};
    // The last step the client's data-package handler reached (the event status list shows it,
    // so that a handler stuck in a step can be told).
    std::atomic<std::int32_t> Package_Step{0};

    // Set by the client after it handled a monitoring reply (codes 49, 56) / any request.
    plat::Event hTCPDiagReply[2]{{true, false}, {true, false}};
    plat::Event hTCPReplyDone[2]{{true, true}, {true, true}};
    // Set by the client after it stored the reply to request 39 or 40 (axis positions).
    plat::Event hAnglesReplyDone{true, false};

  private:
    std::mutex ringLock_;
    std::uint8_t ring_[2][100]{};
    std::uint32_t readCount_[2]{};
    std::uint32_t writeCount_[2]{};
    bool started_[2]{};
};

extern EthernetCom ETHCOM;
