#include "tcp/TcpExchange.h"

#include <atomic>
#include <memory>

namespace tcp_exchange {

bool Post(int slot, std::uint8_t code, const std::vector<std::uint8_t>& parameters,
          EthernetCom::Reply_Reader reader) {
    if (slot != 0 && slot != 1) return false;
    ETHCOM.Set_Request_Payload(slot, code, parameters);
    ETHCOM.Expect_Reply(slot, code, std::move(reader));
    if (ETHCOM.Post_Command(code, slot)) return true;
    ETHCOM.Drop_Reply(slot, code);
    return false;
}

bool Post_And_Wait(int slot, std::uint8_t code, const std::vector<std::uint8_t>& parameters,
                   EthernetCom::Reply_Reader reader, std::uint32_t limitMs) {
    if (slot != 0 && slot != 1) return false;
    auto taken = std::make_shared<std::atomic<bool>>(false);
    EthernetCom::Reply_Reader wrapped;
    if (reader)
        wrapped = [reader = std::move(reader), taken](const std::uint8_t* body, int length) {
            const bool ok = reader(body, length);
            *taken = ok;
            return ok;
        };
    plat::Event& done = ETHCOM.hTCPReplyDone[slot];
    done.Wait(limitMs);  // no reply of an earlier request is still in progress
    done.Reset();
    ETHCOM.Last_Reply_Code[slot] = -1;
    if (!Post(slot, code, parameters, std::move(wrapped))) {
        if (ETHCOM.Client_Idle[static_cast<std::size_t>(slot)]) done.Set();
        return false;
    }
    done.Wait(limitMs);
    ETHCOM.Drop_Reply(slot, code);
    return *taken;
}

std::vector<std::uint8_t> Parameters_Of(const std::vector<std::uint8_t>& serialPayload) {
    if (serialPayload.size() <= 2) return {};
    return std::vector<std::uint8_t>(serialPayload.begin() + 2, serialPayload.end());
}

}  // namespace tcp_exchange
