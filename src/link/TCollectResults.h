// The post-connection thread: once the master, the slave and the external azimuth drive have
// finished connecting, it merges the channel lists, hands the azimuth drive to the slot that
// needs it, sets clocks and roles, clears the slave's recovery state, reads the operation modes,
// reports calibration problems and missing radiometers and joins a running measurement.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Thread.h"

class TCollectResults : public plat::Thread {
  public:
    explicit TCollectResults(bool createSuspended);

    // Commands: 1 done, 0 failed.
    int get_Measurement_Status(int slot);
    int Send_UTC_Time(int slot);
    int Clear_Recovery(int slot);
    int Send_External_Azimuth(int slot);
    int Send_Operation_Mode(int slot, int role, int has_slave);

    void Query_Measurement_Status();

    std::string RoutineName;
    // Shut-down wakes the waits for the connections; the thread then ends without commands.
    void WakeForTerminate() override;

  protected:
    void Execute() override;

  private:
    // One command exchange; a failure reports the link's communication error with the name.
    int Exchange(int slot, const std::uint8_t* payload, int length, bool reply, const char* name);
    // The same with a payload built once the slot's line is taken.
    int Exchange(int slot, const std::function<std::vector<std::uint8_t>()>& build, bool reply,
                 const char* name);
};
