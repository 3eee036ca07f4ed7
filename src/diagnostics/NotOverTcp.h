// The diagnostics controls whose network side is not built: over TCP/IP they say so plainly
// instead of sending nothing or reporting success.
#pragma once

#include <string>

#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"

namespace diag_tcp {

// True, after telling the operator, when radiometer slot ms is reached over TCP/IP.
inline bool Not_Over_Tcp(int ms, const char* what) {
    if (!ETHCOM.Use_TCP[ms & 1]) return false;
    if (OKMess)
        OKMess->PMess(std::string(what) +
                      " is not available over TCP/IP|in this version. Operation aborted...|Not Available");
    return true;
}

}  // namespace diag_tcp
