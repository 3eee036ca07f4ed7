/*
 * Refuses replay folders that overlap, by comparing resolved paths, and builds the folder names a
 * replay starts with.
 */
#include "filemgmt/replay/ReplayDirectories.h"

#include "platform/Files.h"

namespace replay {

namespace {

// One folder is the other or lies inside it (both canonical).
bool Nested(const std::string& a, const std::string& b) {
    // Asked both ways, since either folder may be the outer one; equal folders must count as
    // nested too.
    return plat::fs::IsWithin(a, b) || plat::fs::IsWithin(b, a);
}

}  // namespace

Directory_Refusal Check_Replay_Directories(const std::string& source, const std::string& target,
                                           const std::string& dataDirectory) {
    // Resolving comes first, so that two spellings of one folder compare as equal. A folder that
    // cannot be resolved counts as missing.
    const std::string from = plat::fs::DirectoryExists(source) ? plat::fs::ResolvedPath(source) : "";
    if (from.empty()) return Directory_Refusal::Source_Missing;
    const std::string to = plat::fs::DirectoryExists(target) ? plat::fs::ResolvedPath(target) : "";
    if (to.empty()) return Directory_Refusal::Target_Missing;
    if (Nested(from, to)) return Directory_Refusal::Source_Is_Target;
    const std::string data = dataDirectory.empty() ? "" : plat::fs::ResolvedPath(dataDirectory);
    // An empty data path, unset or unresolvable, skips this check.
    if (!data.empty() && Nested(from, data)) return Directory_Refusal::Source_Is_Data_Directory;
    return Directory_Refusal::None;
}

std::string As_Directory(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

std::string Default_Replay_Source(const std::string& programDirectory) {
    return plat::fs::Join(programDirectory, "REPLAY-IN/");
}

std::string Default_Replay_Target(const std::string& programDirectory) {
    return plat::fs::Join(programDirectory, "REPLAY-OUT/");
}

}  // namespace replay
