// The exchange of the instrument's file commands (listing, sizes, blocks, delete, purge): one
// frame out, one reply in, its length checked against what the command allows.
#include <algorithm>

#include "link/Radiometer.h"

bool Radiometer::File_Exchange(int ms, const char* letters, const std::vector<std::uint8_t>& params,
                               int replyMin, int replyMax, std::vector<std::uint8_t>* reply,
                               const char* routine) {
    if (ms < 0 || ms > 1 || !Connected || Com_Error_Countdown != 0) return false;
    std::vector<std::uint8_t> payload{static_cast<std::uint8_t>(letters[0]),
                                      static_cast<std::uint8_t>(letters[1])};
    payload.insert(payload.end(), params.begin(), params.end());
    if (static_cast<int>(payload.size()) > MaxPayload) return false;
    bool ok;
    {
        plat::Lock lock(csSerial[ms]);
        ok = Send_Frame(ms, payload.data(), static_cast<int>(payload.size()));
        if (ok && replyMin >= 0) {
            std::vector<std::uint8_t> buffer(FrameBufferSize);
            int length = 0;
            ok = Receive_Frame(ms, buffer.data(), length) && length >= replyMin && length <= replyMax &&
                 length <= FrameBufferSize;
            if (ok && reply) reply->assign(buffer.begin(), buffer.begin() + length);
        }
    }
    if (!ok) Report_Comm_Error(routine);
    return ok;
}
