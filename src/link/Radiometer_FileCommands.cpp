// The exchange of the instrument's file commands (listing, sizes, blocks, delete, purge): one
// frame out, one reply in, its length checked against what the command allows.
#include <algorithm>

#include "link/Radiometer.h"

Radiometer::File_Reply Radiometer::File_Exchange(int ms, const char* letters,
                                                 const std::vector<std::uint8_t>& params, int replyMin,
                                                 int replyMax, std::vector<std::uint8_t>* reply,
                                                 const char* routine) {
    if (ms < 0 || ms > 1 || !File_Line_Usable()) return File_Reply::Held;
    std::vector<std::uint8_t> payload{static_cast<std::uint8_t>(letters[0]),
                                      static_cast<std::uint8_t>(letters[1])};
    payload.insert(payload.end(), params.begin(), params.end());
    if (static_cast<int>(payload.size()) > MaxPayload) return File_Reply::Held;
    bool sound;
    int length = 0;
    {
        plat::Lock lock(csSerial[ms]);
        sound = Send_Frame(ms, payload.data(), static_cast<int>(payload.size()));
        if (sound && replyMin >= 0) {
            std::vector<std::uint8_t> buffer(FrameBufferSize);
            sound = Receive_Frame(ms, buffer.data(), length) && length >= 0 && length <= FrameBufferSize;
            if (sound && length >= replyMin && length <= replyMax && reply)
                reply->assign(buffer.begin(), buffer.begin() + length);
        }
    }
    if (!sound) {
        Report_Comm_Error(routine);
        return File_Reply::Line_Failed;
    }
    if (replyMin >= 0 && (length < replyMin || length > replyMax)) return File_Reply::Wrong_Length;
    return File_Reply::Ok;
}
