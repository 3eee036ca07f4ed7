/*
 * Lists a directory's entries sorted by name, with their attributes, and reads the system's mount
 * table into a list of volume paths. Each entry is examined both as itself and through a link, so
 * a link to a directory is marked as link and directory at once. Failures show up as missing
 * entries or a shorter list, not as errors.
 */
#include "platform/DirectoryEntries.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/Files.h"

namespace plat::fs {

namespace {

// File system types that hold no user files.
bool Pseudo_File_System(const std::string& type) {
    static const char* const Types[] = {
        "proc",   "sysfs",       "devpts",  "devtmpfs", "cgroup",     "cgroup2",         "securityfs",
        "pstore", "debugfs",     "tracefs", "mqueue",   "hugetlbfs",  "configfs",        "fusectl",
        "bpf",    "binfmt_misc", "autofs",  "nsfs",     "rpc_pipefs", "overlay_internal"};
    return std::find(std::begin(Types), std::end(Types), type) != std::end(Types);
}

// Mount points are written with octal escapes for blanks and a few other characters.
std::string Unescape_Mount_Path(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // An escape needs three characters after the backslash; a backslash nearer the end is
        // copied as it is. For example "\040" is octal 40, that is 32, a blank.
        if (s[i] == '\\' && i + 3 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

std::vector<DirectoryEntry> ListEntries(const std::string& directory, const std::string& mask) {
    std::vector<DirectoryEntry> found;
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (!dir) return found;
    while (struct dirent* entry = ::readdir(dir)) {
        DirectoryEntry e;
        e.Name = entry->d_name;
        if (e.Name == "." || e.Name == ".." || !MatchesMask(e.Name, mask)) continue;
        const std::string path = Join(directory, e.Name);
        struct stat own;
        // An entry that vanished since readdir named it is left out.
        if (::lstat(path.c_str(), &own) != 0) continue;
        e.IsLink = S_ISLNK(own.st_mode);
        struct stat target;
        const bool reachable = ::stat(path.c_str(), &target) == 0;
        e.IsDirectory = reachable && S_ISDIR(target.st_mode);
        // For a dangling link stat fails, so the entry is special and its size and time stay 0.
        e.Special = !reachable || !(S_ISDIR(target.st_mode) || S_ISREG(target.st_mode));
        e.Hidden = e.Name[0] == '.';
        if (reachable) {
            e.Size = static_cast<std::int64_t>(target.st_size);
            e.ModifiedTime = static_cast<std::int64_t>(target.st_mtime);
        }
        found.push_back(std::move(e));
    }
    ::closedir(dir);
    // readdir gives no particular order.
    std::sort(found.begin(), found.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.Name < b.Name; });
    return found;
}

std::vector<std::string> Volumes() {
    // The root is listed even when the mount table cannot be read.
    std::vector<std::string> volumes{"/"};
    std::ifstream mounts("/proc/self/mounts");
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, type;
        if (!(fields >> device >> mountPoint >> type) || Pseudo_File_System(type)) continue;
        const std::string path = Unescape_Mount_Path(mountPoint);
        if (path.rfind("/proc", 0) == 0 || path.rfind("/sys", 0) == 0 || path.rfind("/dev", 0) == 0) continue;
        // A path mounted over twice appears once, and the table's own line for "/" adds nothing.
        if (std::find(volumes.begin(), volumes.end(), path) == volumes.end()) volumes.push_back(path);
    }
    return volumes;
}

}  // namespace plat::fs
