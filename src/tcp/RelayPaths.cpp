#include "tcp/RelayPaths.h"

#include <cctype>
#include <mutex>

#include "base/ProgramSettings.h"
#include "platform/DirectoryEntries.h"
#include "platform/Files.h"

namespace {

std::mutex rootsLock;
std::vector<Relay_Root> roots;

bool Separator(char c) {
    return c == '\\' || c == '/';
}

std::string With_Slash(std::string directory) {
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}

// The root a path's drive names: "C:" is the first served directory, "D:" the second, ...
int Drive_Index(const std::string& wire, std::size_t count) {
    if (wire.size() < 2 || wire[1] != ':' || !std::isalpha(static_cast<unsigned char>(wire[0]))) return -1;
    const int index = std::toupper(static_cast<unsigned char>(wire[0])) - 'C';
    return index >= 0 && static_cast<std::size_t>(index) < count ? index : -1;
}

// The names after the drive; false for a name that climbs out or names a drive.
bool Relative_Names(const std::string& rest, std::vector<std::string>& out) {
    if (!rest.empty() && !Separator(rest[0])) return false;
    std::string name;
    auto take = [&]() {
        if (name == "..") return false;
        if (name.find(':') != std::string::npos) return false;
        if (!name.empty() && name != ".") out.push_back(name);
        name.clear();
        return true;
    };
    for (const char c : rest) {
        if (!Separator(c)) {
            name += c;
            continue;
        }
        if (!take()) return false;
    }
    return take();
}

// The names joined below directory, each as an entry has it: as written when such an entry
// exists, else the first entry whose name differs only in case (the file layer's own case-blind
// match; a name with a wildcard in it is taken only as written). From the first name that no
// entry has, the rest is joined as written.
std::string In_Any_Case(std::string path, const std::vector<std::string>& names) {
    bool found = true;
    for (const std::string& name : names) {
        std::string take = name;
        if (found && plat::fs::ResolvedPath(path + name).empty()) {
            found = false;
            if (name.find_first_of("*?[") == std::string::npos) {
                const std::vector<plat::fs::DirectoryEntry> entries = plat::fs::ListEntries(path, name);
                if (!entries.empty()) {
                    take = entries.front().Name;
                    found = true;
                }
            }
        }
        path += take + "/";
    }
    if (!names.empty()) path.pop_back();
    return path;
}

}  // namespace

void Set_Relay_Directories(const std::vector<std::string>& directories) {
    std::vector<Relay_Root> next;
    for (const std::string& d : directories) {
        if (d.empty() || next.size() >= 10) continue;
        const std::string drive = std::string(1, static_cast<char>('C' + next.size())) + ":\\";
        next.push_back({drive, With_Slash(d)});
    }
    std::lock_guard<std::mutex> lock(rootsLock);
    roots = std::move(next);
}

std::vector<Relay_Root> Relay_Roots() {
    std::lock_guard<std::mutex> lock(rootsLock);
    return roots;
}

void Take_Relay_Directories_From_Form() {
    const Program_Settings& settings = Current_Settings();
    std::vector<std::string> directories{settings.DataDir};
    const std::string data = plat::fs::ResolvedPath(settings.DataDir);
    const std::string current = plat::fs::ResolvedPath(settings.CurrentDataDir);
    if (!current.empty() && !plat::fs::IsWithin(data, current))
        directories.push_back(settings.CurrentDataDir);
    Set_Relay_Directories(directories);
}

Resolved_Path Resolve_Relay_Path(const std::string& wire, const std::vector<Relay_Root>& served) {
    Resolved_Path r;
    const int index = Drive_Index(wire, served.size());
    std::vector<std::string> names;
    if (index < 0 || !Relative_Names(wire.substr(2), names)) return r;
    const std::string& directory = served[static_cast<std::size_t>(index)].Directory;
    const std::string root = plat::fs::ResolvedPath(directory);
    const std::string host =
        root.empty() ? std::string() : plat::fs::ResolvedPath(In_Any_Case(directory, names));
    if (root.empty() || host.empty()) {
        r.Verdict = Path_Verdict::Missing;
        return r;
    }
    if (!plat::fs::IsWithin(root, host)) return r;
    r.Verdict = Path_Verdict::Inside;
    r.Host = host;
    r.Root = root;
    return r;
}
