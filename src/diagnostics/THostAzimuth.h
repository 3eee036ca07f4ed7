// The thread of the external azimuth drive on a host COM port: serves the requests posted in
// HostAzimuthRequest. The drive's own protocol arrives with the diagnostics subsystem; until then
// a connection request (6) reports the drive as not answering and ends the drive's part of the
// connection, and a status request (5) is answered at once.
#pragma once

#include "platform/Thread.h"

class THostAzimuth : public plat::Thread {
  public:
    explicit THostAzimuth(bool createSuspended);
    void WakeForTerminate() override;

  protected:
    void Execute() override;
};
