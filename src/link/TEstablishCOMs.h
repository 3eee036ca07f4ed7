// The port scan: finds which of COM1..COM4 exist and carry a radiometer data cable, fixes and
// opens the master and slave ports (line mode, baud rate, handshake time-out), reports the outcome and,
// when connecting was asked for, starts the connections. Over TCP/IP it probes the network
// links instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Thread.h"

class TEstablishCOMs : public plat::Thread {
  public:
    explicit TEstablishCOMs(bool createSuspended);

    // A port number the scan knows (COM1..COM4).
    static bool Valid_Port(int n) { return n >= 1 && n <= 4; }

    void Scan_COM_Ports();
    void Open_Radiometer_Port(int ms, int com, int baud);

    // On the main thread: the progress texts (the dialog's on the scan panel, the connection
    // window's with the view), the slave's model cleared, and the result.
    void Show_Scan_Progress();
    static void Clear_Slave_Model();
    void Show_Scan_Result();

    // The values the result view gets (its Numbers, in this order); a missing port is -1.
    enum Scan_Result_Value : std::size_t {
        Any_Port_Present,
        Cable_Count,
        Master_Missing,
        Slave_Missing,
        Azimuth_Missing,
        Scan_Result_Values
    };

    std::uint8_t AnyPortPresent = 0;
    std::string ConnStatusScanText;
    std::string DialogScanText;
    std::int32_t CableCount = 0;

  protected:
    void Execute() override;

  private:
    void Scan_TCP();
    void Survey_Ports(int found[4]);
    void Assign_Ports(const int found[4]);
    void Start_Connections();
    void Progress_Dot();
    bool Has_Cable(int com) const;

    // Set ports that the survey found missing (-1: none), for the result display.
    int masterMissing_ = -1, slaveMissing_ = -1, azimuthMissing_ = -1;
};
