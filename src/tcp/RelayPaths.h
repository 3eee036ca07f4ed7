// The directories that the relay server lets secondary host PCs browse and fetch from, and the
// texts that name them on the wire. Each served directory is a drive of its own: "C:\" the data
// directory in use, "D:\" the current data directory when it lies elsewhere. A path on the wire
// is a drive followed by names separated by "\" (or "/"); it is resolved below that directory
// only: a ".." name, any path without a served drive, or one whose canonical form (symbolic
// links followed) leaves the directory is refused. Wire paths are Windows paths: a name that no
// entry has as written is taken as the entry whose name differs from it only in case.
#pragma once

#include <string>
#include <vector>

struct Relay_Root {
    std::string Drive;      // as sent: "C:\"
    std::string Directory;  // on this PC, ending with "/"
};

// The served directories, in drive order. Set on the main thread (at start-up and when the data
// directory changes), read by the relay server and the configuration reply.
void Set_Relay_Directories(const std::vector<std::string>& directories);
std::vector<Relay_Root> Relay_Roots();
// The directories of this host that hold data: the data directory and, when not inside it, the
// current data directory.
void Take_Relay_Directories_From_Form();

enum class Path_Verdict {
    Inside,   // an existing file or directory below a served directory
    Missing,  // a well-formed path below a served directory that does not exist
    Refused,  // not a path of a served directory, or one that leads out of it
};

struct Resolved_Path {
    Path_Verdict Verdict = Path_Verdict::Refused;
    std::string Host;  // the canonical path on this PC when Inside
    std::string Root;  // the canonical served directory when Inside
};

Resolved_Path Resolve_Relay_Path(const std::string& wire, const std::vector<Relay_Root>& roots);
