// Directory entries with the attributes the program's directory walks decide on, and the
// mounted volumes that stand for drives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat::fs {

struct DirectoryEntry {
    std::string Name;          // without directory
    bool IsDirectory = false;  // a directory, also when reached through a link
    bool IsLink = false;       // the entry itself is a symbolic link
    bool Hidden = false;       // the name begins with '.'
    bool Special = false;      // neither a regular file nor a directory (device, pipe, socket, dangling link)
    std::int64_t Size = 0;     // of the file reached
    std::int64_t ModifiedTime = 0;  // last write, seconds since 1970 (UTC)

    // A file a search for ordinary files finds: no directory, no hidden, link or special entry.
    bool PlainFile() const { return !IsDirectory && !IsLink && !Hidden && !Special; }
    // A sub-directory a walk may enter without leaving the tree or running in a circle.
    bool WalkableDirectory() const { return IsDirectory && !IsLink && !Hidden; }
};

// Entries of a folder whose names match the mask (* and ?, case-insensitive), sorted by name;
// "." and ".." are left out. Empty when the folder cannot be read.
std::vector<DirectoryEntry> ListEntries(const std::string& directory, const std::string& mask);

// The mount points of the disk file systems, "/" first; they play the part of drives.
std::vector<std::string> Volumes();

}  // namespace plat::fs
