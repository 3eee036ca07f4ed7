// The diagnostics controls that the radiometer PC's network protocol has no request for: over
// TCP/IP they say so plainly instead of sending nothing or reporting success.
#pragma once

#include <string>

#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"

namespace diag_tcp {

// True, after telling the operator why, when radiometer slot ms is reached over TCP/IP.
inline bool Not_Over_Tcp(int ms, const char* what, const char* why) {
    if (!ETHCOM.Use_TCP[ms & 1]) return false;
    if (OKMess) OKMess->PMess(std::string(what) + " is not available over TCP/IP:|" + why + "|Not Available");
    return true;
}

}  // namespace diag_tcp
