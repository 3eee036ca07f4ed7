// Paths of the TCP file transfer. Names and lists come from the radiometer PC (or a relay
// server) and are outside input: a part of such a path becomes a host path only when it stays
// below the directory it is meant for. And the files that took names of their own.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace transfer_paths {

// A relative path as the far side wrote it ("\" or "/" between parts) in the host's form, in
// hostRel. False for an empty path, an absolute one (leading separator, a drive), and any part
// that is empty, "." or "..", or holds a control character.
bool Confine_Relative(const std::string& rel, std::string& hostRel);
// Whether path lies below the host directory root (root itself excluded), by its text alone.
bool Inside_Directory(const std::string& root, const std::string& path);
// The text before the last "/" (empty when there is none).
std::string Directory_Of(const std::string& hostPath);
// The text after the last "\" (or "/").
std::string Name_Of(const std::string& path);
// The position after the backslash before a directory's own name in a path that ends with a
// backslash ("C:\Meas\Day1\" gives the position of "Day1").
std::size_t Own_Name_Start(const std::string& dir);
// Equal without regard to letter case.
bool Same_Text(const std::string& a, const std::string& b);

// A file copied under a name of its own: the name it was meant to have, the name it took.
using Kept_Name = std::pair<std::string, std::string>;

}  // namespace transfer_paths
