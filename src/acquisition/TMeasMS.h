// The master/slave measurement thread of one pair measurement: paces the data packages of both
// radiometers in place of the measurement timer, and relays each step that the master announces
// in its request word to the slave once the slave reports that it is ready.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/Sync.h"
#include "platform/Thread.h"

class TMeasMS : public plat::Thread {
  public:
    explicit TMeasMS(bool createSuspended);
    void WakeForTerminate() override;

    void Wait_For_Slave_Ready();
    void Get_Slave_Readyness();
    void Do_Slave_1P_Cal();
    void Do_Slave_2P_Cal();
    void Do_Slave_SKD_Cal();
    void Do_Slave_BL_Scan();
    void Do_Slave_Integration();
    void Start_Master_BL_Scan();
    void Start_Master_Integration();
    void Start_Master_1P_Cal();
    void Start_Master_2P_Cal();
    void Start_Master_SKD_Cal();
    void Show_Com_Error();

    std::atomic<std::uint8_t> Slave_Ready{0};
    std::string Routine_Name;

  protected:
    void Execute() override;

  private:
    void Command(int slot, const char* letters, std::uint8_t tcpCode, const char* routine);
    // Waits on an event, giving up when the thread is asked to end.
    bool Wait_Or_End(plat::Event& e);
};
