// The simulated radiometer PC's disks for the file requests (codes 7 to 19): a host folder holds
// one folder per drive ("C:\Meas\A.DAT" is <root>/C/Meas/A.DAT). It lists directories and files,
// serves files part by part with a read position per file, stores sent parts, deletes, renames and
// makes directories. A path that would leave the root ("..", a part that is empty) is refused: the
// request then gets no reply at all, as when the radiometer PC cannot carry it out.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sim/SimFrame.h"

namespace sim {

class TcpFiles {
  public:
    // The folder standing for the disks; the drives C: and D: are made in it when missing.
    explicit TcpFiles(std::string root);

    const std::string& Root() const { return root_; }
    // The host path of a radiometer path; false when it is not on a drive or leaves it.
    bool Host_Path(const std::string& radPath, std::string& out) const;
    // Whether a file request is whole (the radiometer PC knows the layout of each code).
    static bool Request_Complete(const Bytes& request);
    // The reply to a file request: the code and its fields; nullopt when the request failed.
    std::optional<Bytes> Answer(const Bytes& request);

    // Faults and settings, taken under the server's lock by the caller.
    int Part_Size = 1999500;                // the longest part served for codes 10 and 14
    std::vector<std::string> Extra_Listed;  // paths added to every file list (hostile lists)

  private:
    std::optional<Bytes> Listing(const std::string& dir, std::uint8_t code);
    std::optional<Bytes> File_List(const std::string& dir, bool subs);
    std::optional<Bytes> Part(const std::string& radPath, bool first);
    bool Store(const Bytes& request, bool first);

    std::string root_;
    std::vector<std::string> drives_{"C:\\", "D:\\"};
    std::vector<std::string> current_{"C:\\", "D:\\"};
    std::map<std::string, std::int64_t> readPosition_;
    std::mutex mutex_;
};

}  // namespace sim
