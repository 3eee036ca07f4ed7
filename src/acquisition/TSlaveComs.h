// The slave command thread: relays to the slave radiometer what the master's packages request,
// moving the slave's axes to the master's target angles ("V4") and handing it the master's
// measurement settings ("V6"). Woken by hSlaveComs with the request in Slave_Command.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Thread.h"

class TSlaveComs : public plat::Thread {
  public:
    explicit TSlaveComs(bool createSuspended);
    void WakeForTerminate() override;

    void Move_Slave_Axis();
    void Transfer_Slave_MDF_Settings();
    // The "V6" record of the master's settings for the slave (the two letters included).
    static std::vector<std::uint8_t> Slave_MDF_Settings();
    void Show_Com_Error();

    std::string Routine_Name;

  protected:
    void Execute() override;
};

// One command of the pair measurement to one slot, after the command pattern of the worker
// threads; the reply's first byte goes to *ready when given. False when the exchange failed
// (the routine's name then goes to routineName).
bool Pair_Command(int slot, const std::vector<std::uint8_t>& payload, std::uint8_t tcpCode,
                  const char* routine, std::string& routineName, std::uint8_t* ready = nullptr);
