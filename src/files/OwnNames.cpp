/*
 * Finds a free name by trying numbered copies of the wanted one in order, starting with the name
 * itself. The general search takes the naming and the test for taken names as functions, and the
 * folder variant supplies a test on the disk. Moving a file runs its own loop, because there the
 * move itself, not the test before it, settles whether a name was free.
 */
#include "files/OwnNames.h"

#include <algorithm>

#include "platform/Files.h"

namespace own_names {

std::string Copy_Name(const std::string& name, int copy, std::size_t baseLimit) {
    if (copy <= 1) return name;
    const std::size_t dot = name.size() > 1 ? name.find('.', 1) : std::string::npos;
    const std::string base = name.substr(0, dot);
    const std::string rest = dot == std::string::npos ? "" : name.substr(dot);
    const std::string number = "_" + std::to_string(copy);
    // With baseLimit 8 and copy 12, "MEASUREMENT.TPC" keeps five characters beside "_12" and
    // becomes "MEASU_12.TPC". The sizes are compared first because the unsigned subtraction would
    // wrap round.
    const std::size_t keep =
        baseLimit == 0 ? base.size()
                       : std::min(base.size(), baseLimit > number.size() ? baseLimit - number.size() : 0);
    return base.substr(0, keep) + number + rest;
}

std::string First_Free_Copy(const std::function<std::string(int copy)>& copy_name,
                            const std::function<bool(const std::string&)>& taken) {
    for (int copy = 1; copy <= Last_Copy; ++copy) {
        std::string candidate = copy_name(copy);
        if (!taken(candidate)) return candidate;
    }
    return "";
}

std::string Free_Name(const std::string& name, const std::function<bool(const std::string&)>& taken,
                      std::size_t baseLimit) {
    return First_Free_Copy([&](int copy) { return Copy_Name(name, copy, baseLimit); }, taken);
}

bool Held_In(const std::string& folder, const std::string& name) {
    const std::string path = plat::fs::Join(folder, name);
    return plat::fs::FileExists(path) || plat::fs::DirectoryExists(path);
}

std::string Free_Name_In(const std::string& folder, const std::string& name) {
    return Free_Name(name, [&folder](const std::string& n) { return Held_In(folder, n); });
}

std::string Move_To_Own_Name(const std::string& from, const std::string& folder, const std::string& name,
                             int* error) {
    // Keeps this value when every copy is held and no move is tried, so the caller still gets a
    // reason.
    int e = plat::err::AlreadyExists;
    for (int copy = 1; copy <= Last_Copy; ++copy) {
        const std::string candidate = Copy_Name(name, copy);
        if (Held_In(folder, candidate)) continue;
        // Refused should a file have come to stand under the name since it was looked for.
        if (plat::fs::MoveFile(from, plat::fs::Join(folder, candidate), false, &e)) return candidate;
        // A name taken in the meantime leads to the next number; another error ends the search and
        // is handed back.
        if (e != plat::err::AlreadyExists) break;
    }
    if (error) *error = e;
    return "";
}

}  // namespace own_names
