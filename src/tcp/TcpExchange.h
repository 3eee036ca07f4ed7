// How a command routine runs its exchange over the network: it posts the code with the serial
// twin's parameters and its own reply reader, so that the serial line and the network fill the
// same members through the same reader (one road, two links).
#pragma once

#include <cstdint>
#include <vector>

#include "tcp/EthernetCom.h"

namespace tcp_exchange {

// How long a poster that waits for its reply waits at most: the client ends every exchange
// within its connect and reply limits, this bound only keeps a stopped link from holding the
// poster for good.
constexpr std::uint32_t kReplyWaitMs = 120000;

// Posts the code for the slot with its parameters (none: the header alone) and the reader of
// its reply (none: the reply is not read). False when the ring refused the code.
bool Post(int slot, std::uint8_t code, const std::vector<std::uint8_t>& parameters,
          EthernetCom::Reply_Reader reader = {});

// Posts as above and waits (at most limitMs) until the client is idle again; true when the
// reader took the reply. A reader that did not run by then is dropped and never runs.
bool Post_And_Wait(int slot, std::uint8_t code, const std::vector<std::uint8_t>& parameters,
                   EthernetCom::Reply_Reader reader, std::uint32_t limitMs = kReplyWaitMs);

// The parameters of a serial payload: the bytes after its two command letters.
std::vector<std::uint8_t> Parameters_Of(const std::vector<std::uint8_t>& serialPayload);

}  // namespace tcp_exchange
