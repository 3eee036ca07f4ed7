/*
 * Carries out file requests on a host folder that stands for the radiometer PC's disks. The server
 * asks Request_Complete while bytes arrive and then calls Answer, which cuts out the texts, maps
 * them with Host_Path and acts by code. Listings and file parts are built with a Packer, while
 * requests that change the disk are answered with their code byte alone. The current directory of
 * each drive and the read position of each file last from one request to the next.
 */
#include "sim/TcpFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/Files.h"

namespace sim {

namespace {

namespace stdfs = std::filesystem;
constexpr std::int64_t kUnixTo2001 = 978307200;
const char* const kProgramFile = "C:\\QWV-RADIOMETER\\RADPC.EXE";

// The zero-terminated texts after the header, as many as asked; false when one is not ended.
bool Texts(const Bytes& r, int count, std::vector<std::string>& out, std::size_t& end) {
    // The texts start behind the five header bytes, so r must hold at least those. For the text
    // "C:\" the zero is at index 8 and end becomes 9, the first byte after it.
    std::size_t at = 5;
    for (int i = 0; i < count; ++i) {
        const auto zero = std::find(r.begin() + static_cast<long>(at), r.end(), 0);
        if (zero == r.end()) return false;
        out.emplace_back(r.begin() + static_cast<long>(at), zero);
        at = static_cast<std::size_t>(zero - r.begin()) + 1;
    }
    end = at;
    return true;
}

// How many paths a request of this code carries; a code not named here counts as two.
// Request_Complete and Answer share this table, so both cut a request at the same places.
int Text_Count(std::uint8_t code) {
    switch (code) {
        case 7:
            return 0;
        case 9:
        case 13:
        case 8:
        case 10:
        case 11:
        case 12:
        case 14:
        case 15:
        case 19:
            return 1;
        default:
            return 2;
    }
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string With_Backslash(std::string dir) {
    if (dir.empty() || dir.back() != '\\') dir += '\\';
    return dir;
}

}  // namespace

namespace {

// The radiometer PC's disk ignores case: a part names the entry of its folder that it matches
// without regard to case (itself when none does).
std::string Stored_Case(const std::string& folder, const std::string& part) {
    std::error_code ec;
    // An exact match goes first: of two host entries that differ only in case, the one spelled as
    // asked is taken.
    if (stdfs::exists(folder + "/" + part, ec)) return part;
    // A folder that cannot be opened sets ec and gives an empty loop, so the part comes back as it
    // was asked for. New files and directories get their names this way.
    for (const auto& e : stdfs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (Upper(name) == Upper(part)) return name;
    }
    return part;
}

}  // namespace

TcpFiles::TcpFiles(std::string root) : root_(std::move(root)) {
    // The letter alone names the folder, so "C:\" becomes <root>/C. Without an error code
    // argument, a failure throws out of the constructor.
    for (const std::string& d : drives_) stdfs::create_directories(root_ + "/" + d.substr(0, 1));
}

// Builds the host path part by part, looking up each one in the folder reached so far:
// "c:\meas\a.dat" becomes <root>/C/Meas/A.DAT when the entries are stored so. The target need not
// exist. After a refusal out may hold the beginning of the path.
bool TcpFiles::Host_Path(const std::string& radPath, std::string& out) const {
    if (radPath.size() < 3 || radPath[1] != ':' || radPath[2] != '\\' ||
        !std::isalpha(static_cast<unsigned char>(radPath[0])))
        return false;
    out =
        root_ + "/" + std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(radPath[0]))));
    std::size_t start = 3;
    // A backslash at the end leaves no empty part behind, so "C:\Meas\" and "C:\Meas" give the
    // same host path, and "C:\" gives the drive's folder.
    while (start < radPath.size()) {
        std::size_t end = radPath.find('\\', start);
        if (end == std::string::npos) end = radPath.size();
        const std::string part = radPath.substr(start, end - start);
        // A slash separates folders on the host, so a part such as "a/.." would climb without
        // being equal to ".."; a part holding one is refused whole.
        if (part.empty() || part == "." || part == ".." || part.find_first_of("/:") != std::string::npos)
            return false;
        out += "/" + Stored_Case(out, part);
        start = end + 1;
    }
    return true;
}

bool TcpFiles::Request_Complete(const Bytes& r) {
    if (r.size() < 5) return false;
    const std::uint8_t code = r[0];
    // Code 7 carries no text, just the drive number in byte 5.
    if (code == 7) return r.size() >= 6;
    std::vector<std::string> texts;
    std::size_t end = 0;
    if (!Texts(r, Text_Count(code), texts, end)) return false;
    // Codes 9 and 13 go on with an int32 length and that many bytes. With the path "C:\A" the
    // length stands at index 10, so 100 data bytes make a request of 114.
    if (code != 9 && code != 13) return true;
    if (r.size() < end + 4) return false;
    const std::int32_t n = I32(r, end);
    return n >= 0 && r.size() >= end + 4 + static_cast<std::size_t>(n);
}

std::optional<Bytes> TcpFiles::Answer(const Bytes& request) {
    // Held for the whole request. The private helpers use the shared state without locking, and
    // must not lock, since this mutex is not recursive.
    std::lock_guard<std::mutex> lock(mutex_);
    const std::uint8_t code = request[0];
    std::vector<std::string> t;
    std::size_t end = 0;
    if (!Texts(request, Text_Count(code), t, end)) return std::nullopt;
    std::string a, b;
    if (!t.empty() && code != 7 && !Host_Path(t[0], a)) return std::nullopt;
    if (t.size() > 1 && !Host_Path(t[1], b)) return std::nullopt;
    std::error_code ec;
    switch (code) {
        case 7: {
            const std::size_t drive = request[5];
            // Drive 0 is C: and drive 1 is D:, the order of current_.
            if (drive >= current_.size()) return std::nullopt;
            // A current directory that was renamed or deleted gives way to its nearest
            // remaining parent (at last the drive's root), so that the disk stays listable.
            std::string& dir = current_[drive];
            std::string host;
            while (dir.size() > 3 && (!Host_Path(dir, host) || !stdfs::is_directory(host))) {
                // Stored directories end in a backslash. Dropping it and then erasing behind the
                // one before turns "C:\Meas\Day1\" into "C:\Meas\"; the length test above stops at
                // "C:\".
                dir.pop_back();
                dir.erase(dir.rfind('\\') + 1);
            }
            return Listing(dir, code);
        }
        case 8: {
            const std::string dir = With_Backslash(t[0]);
            // The directory is remembered for code 7 under its own drive. One on a drive other
            // than C: or D: is listed without being remembered.
            for (std::size_t d = 0; d < drives_.size(); ++d)
                if (std::toupper(static_cast<unsigned char>(dir[0])) == drives_[d][0]) current_[d] = dir;
            return Listing(dir, code);
        }
        case 9:
        case 13:
            if (!Store(request, code == 9)) return std::nullopt;
            return Bytes{code};
        case 10:
        case 14:
            return Part(t[0], code == 10);
        case 11:
        case 12:
            return File_List(With_Backslash(t[0]), code == 11);
        case 15:
            // remove gives false for a missing file as well as for an error, and both leave the
            // request without a reply.
            if (!stdfs::remove(a, ec)) return std::nullopt;
            return Bytes{code};
        case 16:
        case 17:
            stdfs::rename(a, b, ec);
            if (ec) return std::nullopt;
            return Bytes{code};
        case 18:
            // The new directory is the second path, though the first must also have passed
            // Host_Path. One that exists already makes create_directories return false, so it gets
            // no reply.
            if (!stdfs::create_directories(b, ec)) return std::nullopt;
            return Bytes{code};
        case 19:
            // A missing path gives a count of 0 without an error, while a failure sets ec with a
            // count other than 0, so both tests are needed.
            if (stdfs::remove_all(a, ec) == 0 || ec) return std::nullopt;
            return Bytes{code};
        default:
            return std::nullopt;
    }
}

std::optional<Bytes> TcpFiles::Listing(const std::string& dir, std::uint8_t code) {
    std::string host;
    if (!Host_Path(dir, host) || !stdfs::is_directory(host)) return std::nullopt;
    Packer p;
    p.u8(code);
    // Two lists, because the count and names of the directories precede those of the files in the
    // reply.
    std::vector<plat::FoundFile> dirs, files;
    for (const plat::FoundFile& f : plat::fs::FindFiles(host, "*"))
        (f.IsDirectory ? dirs : files).push_back(f);
    p.text(dir).u8(0);
    p.i32(static_cast<std::int32_t>(dirs.size()));
    for (const plat::FoundFile& f : dirs) p.text(f.Name).u8(0);
    p.i32(static_cast<std::int32_t>(files.size()));
    for (const plat::FoundFile& f : files)
        p.text(f.Name)
            .u8(0)
            .i32(static_cast<std::int32_t>(f.Size))
            .i32(static_cast<std::int32_t>(f.ModifiedTime - kUnixTo2001));
    return p.data;
}

std::optional<Bytes> TcpFiles::File_List(const std::string& dir, bool subs) {
    std::string host;
    if (!Host_Path(dir, host) || !stdfs::is_directory(host)) return std::nullopt;
    std::vector<std::string> paths;
    // Walks the host folder h and the radiometer path r in step, so that entries are found by the
    // one and listed by the other. r ends in a backslash at every level.
    std::function<void(const std::string&, const std::string&)> walk = [&](const std::string& h,
                                                                           const std::string& r) {
        for (const plat::FoundFile& f : plat::fs::FindFiles(h, "*")) {
            if (!f.IsDirectory)
                paths.push_back(r + f.Name);
            else if (subs)
                walk(h + "/" + f.Name, r + f.Name + "\\");
        }
    };
    walk(host, dir);
    // Added before the count is packed, so the list stays consistent; nothing checks that these
    // paths exist.
    paths.insert(paths.end(), Extra_Listed.begin(), Extra_Listed.end());
    Packer body;
    body.i32(static_cast<std::int32_t>(paths.size()));
    for (const std::string& s : paths) body.text(s).u8(0);
    // The body is packed first because its length in bytes goes ahead of it.
    Packer p;
    p.u8(subs ? 11 : 12).i32(static_cast<std::int32_t>(body.data.size())).raw(body.data);
    return p.data;
}

std::optional<Bytes> TcpFiles::Part(const std::string& radPath, bool first) {
    std::string host;
    if (!Host_Path(radPath, host)) return std::nullopt;
    std::ifstream in(host, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::int64_t size = in.tellg();
    // Keyed in upper case, so that requests spelling a path in different case continue the same
    // read. A path not seen before starts at 0.
    std::int64_t& position = readPosition_[Upper(radPath)];
    if (first) position = 0;
    // Past the end, as when the file has shrunk between two parts, there is no reply. Exactly at
    // the end the reply is a part of length 0. A file of 2500000 bytes is served as 1999500,
    // 500500 and then 0 at the default Part_Size.
    if (position > size) return std::nullopt;
    const std::int64_t n = std::min<std::int64_t>(size - position, Part_Size);
    Packer p;
    p.u8(first ? 10 : 14).i32(static_cast<std::int32_t>(n));
    const std::size_t at = p.data.size();
    p.data.resize(at + static_cast<std::size_t>(n));
    in.seekg(position);
    in.read(reinterpret_cast<char*>(p.data.data() + at), n);
    if (!in) return std::nullopt;
    // Moves on only after a successful read, so a failed part can be asked for again.
    position += n;
    return p.data;
}

bool TcpFiles::Store(const Bytes& request, bool first) {
    std::vector<std::string> t;
    std::size_t end = 0;
    if (!Texts(request, 1, t, end)) return false;
    std::string host;
    if (!Host_Path(t[0], host)) return false;
    const std::int32_t n = I32(request, end);
    Bytes data(request.begin() + static_cast<long>(end) + 4,
               request.begin() + static_cast<long>(end) + 4 + n);
    // The radiometer PC's own program arrives with its first part complemented.
    if (first && Upper(t[0]) == kProgramFile)
        for (std::uint8_t& c : data) c = static_cast<std::uint8_t>(255 - c);
    std::error_code ec;
    // An error here is not looked at; without its folder the file cannot be opened below, and the
    // result is false.
    stdfs::create_directories(stdfs::path(host).parent_path(), ec);
    // The first part replaces an existing file, and each later one is appended, so the parts must
    // arrive in order.
    std::ofstream out(host, first ? std::ios::binary | std::ios::trunc : std::ios::binary | std::ios::app);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

}  // namespace sim
