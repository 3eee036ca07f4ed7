// The connection thread of one radiometer slot: checks the line (programming the baud rate over
// the handshake lines of a six-wire cable), asks the radiometer for its configuration, fills
// RAD from the reply, configures the windows for the reported model and shows the outcome;
// then signals the slot's connection-done event.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Thread.h"

class TRadConnect : public plat::Thread {
  public:
    TRadConnect(bool createSuspended, int slot);

    void Connect();
    bool Probe_Line(int baud);
    bool Program_Baud_Rate(std::uint32_t value);
    bool Get_Configuration();
    // Parses the configuration reply record into RAD and this thread's block and shifts. Nothing
    // is stored when the reply ends before the fields it announces or announces more channels
    // than the members hold; false then. Over TCP (tcp) the reply also carries the measurement
    // state, the radiometer PC's drives, its access check and its administrator access value.
    bool Parse_Configuration(const std::uint8_t* reply, int length, bool tcp = false);
    // The bytes that a configuration record over TCP takes from the start of reply, read as
    // Parse_Configuration reads it but without storing anything; -1 when it does not parse.
    // drives, when given, receives the radiometer PC's drive names.
    static int Tcp_Configuration_Length(const std::uint8_t* reply, int length,
                                        std::vector<std::string>* drives = nullptr);

    // On the main thread: the configuration, the system block taken into RAD and shown, then
    // the channel lists.
    void Show_Configuration();

    std::uint8_t System_Block[22]{};
    std::int32_t Slot;
    float Frequency_Shifts[7]{};

  protected:
    void Execute() override;

  private:
    bool Wait_TCP_Reply();
};
