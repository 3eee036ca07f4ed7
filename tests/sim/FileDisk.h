// The radiometer PC's disk as the serial file commands see it: three folders for the directory
// kinds (0 data, 1 system, 2 root), the listing whose positions the size, delete and transfer
// commands refer to, one upload and one download at a time, the purge of the measurement files,
// and the faults a test (or the standalone simulator's options) can switch on. An upload is
// written as it comes, under its final name; closed as cancelled ("C1" 0), it is deleted.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "sim/SimFrame.h"

namespace sim {

struct FileDiskFaults {
    bool NoReply = false;               // no command of the set answers
    std::size_t ListingPadding = 0;     // extra names of 12 characters, so a listing grows long
    std::vector<std::string> BadNames;  // listed after the real names ("..\\X", "/etc/x", "M:A")
    std::int32_t CountExtra = 0;        // the listing's count claims more names than it holds
    int BlockDelta = 0;                 // a block reply this many bytes longer (or shorter)
    bool AddBeforeDelete = false;       // a new file appears at the front after each listing
    int PurgeBusyPolls = 2;             // "T4" answers busy this many times after a purge
    bool PurgeBusyForever = false;
    // The line fails after this block of each copy (0: never): the block is taken (an upload's
    // is written at once, under the file's name), and the copy's further blocks are refused on
    // the line until another command comes.
    int DropLineAfterBlock = 0;
};

// Faults named as the standalone simulator's --file-faults takes them, comma-separated:
// silent, short-block, long-block, bad-names, changed-list, purge-busy-forever, purge-busy=N,
// count-extra=N, long-listing=N, drop-line-after=N. False (with the item) for one it does not know.
bool Parse_File_Faults(const std::string& text, FileDiskFaults& faults, std::string& bad);

class FileDisk {
  public:
    static constexpr const char* Folders[3] = {"DATA", "SYSTEM", "ROOT"};
    // The folder of the disk (created with its three kinds); empty: the commands are unknown.
    void Use(const std::string& root);
    const std::string& Root() const { return root_; }
    std::string Folder(int kind) const;
    bool Handles(const std::string& cmd) const;
    std::optional<Bytes> Handle(const std::string& cmd, const Bytes& payload);
    // Whether a frame of these letters is refused on the line now (a dropped line).
    bool Refuses(const std::string& cmd) const;
    FileDiskFaults Faults;

  private:
    Bytes List(int kind);
    std::int32_t Size_At(std::int32_t position) const;
    std::string Path_At(std::int32_t position) const;
    std::vector<std::int32_t> Positions(const Bytes& payload) const;

    std::string root_;
    int listedKind_ = 0;
    std::vector<std::string> listed_;
    std::ofstream upload_;
    std::string uploadPath_;
    std::ifstream download_;
    int busy_ = 0;
    int copyBlocks_ = 0;  // the blocks of the copy under way
    bool refusing_ = false;
};

}  // namespace sim
