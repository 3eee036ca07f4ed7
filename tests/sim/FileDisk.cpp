/*
 * Answers the two-letter file commands out of real folders under one root. E3 lists a folder and
 * keeps the sorted names; G1, T7 and E1 then address files by position in that kept list. Copies
 * go by name and hold state between commands: C2 opens an upload that T1 fills and C1 ends, while
 * G4 opens a download that T2 reads. The switches in Faults bend the replies, or the disk itself,
 * along the way.
 */
#include "sim/FileDisk.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace sim {

namespace {

namespace fs = std::filesystem;

// Letters listed here belong to the disk even when they have no reply: while a root is set,
// Instrument::Handle returns the disk's result at once and its later handlers do not see them.
const char* const kCommands[] = {"E3", "E5", "G1", "T7", "E1", "T3", "T4",
                                 "C2", "T1", "C1", "G4", "T2", "G5", "EB"};
constexpr std::int32_t kFreeKB = 500000;

// Low byte first: 500000 is 0x0007A120 and goes out as 20 A1 07 00.
Bytes I32(std::int32_t v) {
    Bytes b(4);
    for (int i = 0; i < 4; ++i)
        b[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}

// Bytes past the end count as 0, so a short payload still gives a number.
std::int32_t I32At(const Bytes& p, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) |
            (at + static_cast<std::size_t>(i) < p.size() ? p[at + static_cast<std::size_t>(i)] : 0);
    return static_cast<std::int32_t>(v);
}

// The zero-terminated name after the kind byte; empty when it holds a path.
std::string Name_At(const Bytes& p, std::size_t at) {
    std::string name;
    for (std::size_t i = at; i < p.size() && p[i] != 0; ++i) name.push_back(static_cast<char>(p[i]));
    if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") return "";
    return name;
}

}  // namespace

void FileDisk::Use(const std::string& root) {
    root_ = root;
    if (root_.empty()) return;
    // Folder joins paths as plain text and relies on this slash.
    if (root_.back() != '/') root_ += '/';
    for (const char* f : Folders) fs::create_directories(root_ + f);
}

std::string FileDisk::Folder(int kind) const {
    return root_ + Folders[std::clamp(kind, 0, 2)] + "/";
}

bool FileDisk::Handles(const std::string& cmd) const {
    return !root_.empty() &&
           std::find(std::begin(kCommands), std::end(kCommands), cmd) != std::end(kCommands);
}

// Directory order is unspecified, so sorting gives each position its meaning. listed_ holds the
// real names alone; padding and bad names follow them in the reply and so shift no real position.
Bytes FileDisk::List(int kind) {
    listedKind_ = std::clamp(kind, 0, 2);
    listed_.clear();
    for (const auto& e : fs::directory_iterator(Folder(listedKind_)))
        if (e.is_regular_file()) listed_.push_back(e.path().filename().string());
    std::sort(listed_.begin(), listed_.end());
    std::vector<std::string> names = listed_;
    for (std::size_t i = 0; i < Faults.ListingPadding; ++i) {
        const std::string number = std::to_string(i % 10000000);
        // Number 42 gives "P0000042.BRT". The modulo keeps the number within seven digits, or the
        // count of zeros would wrap below 0.
        names.push_back("P" + std::string(7 - number.size(), '0') + number + ".BRT");
    }
    names.insert(names.end(), Faults.BadNames.begin(), Faults.BadNames.end());
    Bytes out = I32(static_cast<std::int32_t>(names.size()) + Faults.CountExtra);
    for (const std::string& n : names) {
        out.insert(out.end(), n.begin(), n.end());
        out.push_back(0);
    }
    // The reply is already built and listed_ stays as it was, so positions still mean the names
    // sent, although a fresh listing would have this file too.
    if (Faults.AddBeforeDelete) std::ofstream(Folder(listedKind_) + "0NEWFILE.BRT") << "new";
    return out;
}

std::string FileDisk::Path_At(std::int32_t position) const {
    if (position < 0 || position >= static_cast<std::int32_t>(listed_.size())) return "";
    return Folder(listedKind_) + listed_[static_cast<std::size_t>(position)];
}

std::int32_t FileDisk::Size_At(std::int32_t position) const {
    const std::string path = Path_At(position);
    std::error_code e;
    return path.empty() ? 0 : static_cast<std::int32_t>(fs::file_size(path, e));
}

std::vector<std::int32_t> FileDisk::Positions(const Bytes& p) const {
    const std::size_t count = p.size() >= 4 ? static_cast<std::size_t>(p[2] | (p[3] << 8)) : 0;
    std::vector<std::int32_t> out;
    // Only whole positions are taken: a count of 3 in a payload of 12 bytes gives two.
    for (std::size_t i = 0; i < count && 4 + 4 * i + 4 <= p.size(); ++i) out.push_back(I32At(p, 4 + 4 * i));
    return out;
}

bool FileDisk::Refuses(const std::string& cmd) const {
    return refusing_ && (cmd == "T1" || cmd == "T2");
}

std::optional<Bytes> FileDisk::Handle(const std::string& cmd, const Bytes& p) {
    const auto byteAt = [&](std::size_t i) -> int { return i < p.size() ? p[i] : 0; };
    std::optional<Bytes> reply;
    const bool block = cmd == "T1" || cmd == "T2";
    // Any command but a block ends the refusal, which Refuses reports for T1 and T2 alone.
    if (!block) refusing_ = false;
    if (cmd == "C2" || cmd == "G4") copyBlocks_ = 0;
    // With a limit of 2, the second block sets refusing_ but is still carried out below. Only C2
    // and G4 restart the count.
    if (block && Faults.DropLineAfterBlock > 0 && ++copyBlocks_ >= Faults.DropLineAfterBlock)
        refusing_ = true;
    if (cmd == "E3") reply = List(byteAt(2));
    if (cmd == "E5") reply = I32(kFreeKB);
    if (cmd == "G1") reply = I32(Size_At(I32At(p, 2)));
    if (cmd == "T7") {
        std::int64_t total = 0;
        for (std::int32_t pos : Positions(p)) total += Size_At(pos);
        reply = I32(static_cast<std::int32_t>(total));
    }
    // listed_ is not changed by the deletions, so later positions in the same command keep their
    // meaning. A position given twice finds no file the second time, which remove accepts.
    if (cmd == "E1")
        for (std::int32_t pos : Positions(p))
            if (!Path_At(pos).empty()) fs::remove(Path_At(pos));
    if (cmd == "T3") {
        for (const auto& e : fs::directory_iterator(Folder(0)))
            if (e.is_regular_file()) fs::remove(e.path());
        busy_ = Faults.PurgeBusyPolls;
    }
    if (cmd == "T4") {
        // The state is read before the count drops: 2 polls answer 1, 1, then 0.
        const bool busy = Faults.PurgeBusyForever || busy_ > 0;
        if (busy_ > 0) --busy_;
        reply = Bytes{static_cast<std::uint8_t>(busy ? 1 : 0)};
    }
    if (cmd == "C2") {
        const std::string name = Name_At(p, 3);
        // An earlier upload is closed first, since opening a stream that is still open fails. A
        // refused name leaves the stream closed, and T1 then writes nothing.
        upload_.close();
        uploadPath_ = name.empty() ? "" : Folder(byteAt(2)) + name;
        if (!uploadPath_.empty()) upload_.open(uploadPath_, std::ios::binary | std::ios::trunc);
    }
    if (cmd == "T1" && upload_.is_open()) {
        // The smaller of the announced and the present length counts: 200 announced with 50 bytes
        // present writes 50.
        const std::size_t n =
            std::min<std::size_t>(static_cast<std::size_t>(byteAt(2)), p.size() > 3 ? p.size() - 3 : 0);
        upload_.write(reinterpret_cast<const char*>(p.data() + 3), static_cast<std::streamsize>(n));
        upload_.flush();  // on the disk as it comes
    }
    if (cmd == "C1") {
        upload_.close();
        if (byteAt(2) == 0 && !uploadPath_.empty()) fs::remove(uploadPath_);
        uploadPath_.clear();
    }
    if (cmd == "G4") {
        download_.close();
        const std::string name = Name_At(p, 3);
        const std::string path = name.empty() ? "" : Folder(byteAt(2)) + name;
        std::error_code e;
        const auto size = path.empty() ? static_cast<std::uintmax_t>(-1) : fs::file_size(path, e);
        if (!path.empty() && !e) download_.open(path, std::ios::binary);
        // -1 stands for a refused name or a file that cannot be opened, so an empty file can still
        // answer 0.
        reply = I32(download_.is_open() ? static_cast<std::int32_t>(size) : -1);
    }
    if (cmd == "T2") {
        const int n = std::max(0, byteAt(2) + Faults.BlockDelta);
        // The block starts as zeros and keeps its full length: with 30 bytes left in the file, a
        // request for 100 gives those 30 and 70 zeros.
        Bytes block(static_cast<std::size_t>(n), 0);
        if (download_.is_open()) download_.read(reinterpret_cast<char*>(block.data()), n);
        reply = block;
    }
    if (cmd == "G5" || cmd == "EB") download_.close();
    // The reply is dropped only here, so a silent disk has still done what the command asked.
    if (Faults.NoReply) return std::nullopt;
    return reply;
}

// Items take effect one by one, so those ahead of a bad item are already set in f when this
// returns false.
bool Parse_File_Faults(const std::string& text, FileDiskFaults& f, std::string& bad) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, comma - at);
        at = comma + 1;
        const std::size_t eq = item.find('=');
        const std::string name = item.substr(0, eq);
        char* end = nullptr;
        const long n = eq == std::string::npos ? -1 : std::strtol(item.c_str() + eq + 1, &end, 10);
        // The whole text after the sign must be a number: "3x" is refused. The upper bound keeps
        // the casts below within 32 bits.
        const bool number = eq != std::string::npos && end && *end == '\0' && n >= 0 && n <= 10000000;
        if (name == "silent" && eq == std::string::npos) {
            f.NoReply = true;
        } else if (name == "short-block" && eq == std::string::npos) {
            f.BlockDelta = -1;
        } else if (name == "long-block" && eq == std::string::npos) {
            f.BlockDelta = 1;
        } else if (name == "bad-names" && eq == std::string::npos) {
            f.BadNames = {"..\\..\\EVIL.BRT", "../EVIL.BRT", "/tmp/EVIL.BRT", "EVIL\x01.BRT"};
        } else if (name == "changed-list" && eq == std::string::npos) {
            f.AddBeforeDelete = true;
        } else if (name == "purge-busy-forever" && eq == std::string::npos) {
            f.PurgeBusyForever = true;
        } else if (name == "purge-busy" && number) {
            f.PurgeBusyPolls = static_cast<int>(n);
        } else if (name == "count-extra" && number) {
            f.CountExtra = static_cast<std::int32_t>(n);
        } else if (name == "long-listing" && number) {
            f.ListingPadding = static_cast<std::size_t>(n);
        } else if (name == "drop-line-after" && number && n > 0) {
            f.DropLineAfterBlock = static_cast<int>(n);
        } else {
            bad = item;
            return false;
        }
    }
    return true;
}

}  // namespace sim
