/*
 * Text-only path helpers that never touch the file system, so symbolic links are not resolved;
 * Confine_Relative holds the rules for a relative path, and Inside_Directory applies them again to
 * whatever follows the root.
 */
#include "tcp/TransferPaths.h"

#include <algorithm>
#include <cctype>

namespace transfer_paths {

namespace {
bool Separator(char c) {
    return c == '\\' || c == '/';
}
}  // namespace

// hostRel is built part by part, so after a false return it may hold the parts already accepted
// ("a/../b" leaves "a"); use it only on true.
bool Confine_Relative(const std::string& rel, std::string& hostRel) {
    hostRel.clear();
    if (rel.empty() || Separator(rel.front())) return false;
    std::size_t start = 0;
    // The <= gives a trailing separator one more round with an empty part, so "a/" is refused.
    while (start <= rel.size()) {
        std::size_t end = start;
        while (end < rel.size() && !Separator(rel[end])) ++end;
        const std::string part = rel.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find(':') != std::string::npos) return false;
        // A control character makes no name a person can see or type.
        for (const char c : part)
            if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
        if (!hostRel.empty()) hostRel += '/';
        hostRel += part;
        start = end + 1;
    }
    return true;
}

bool Inside_Directory(const std::string& root, const std::string& path) {
    if (root.empty()) return false;
    std::string base = root;
    // The closing slash keeps "/data2/x" from passing as below "/data".
    if (base.back() != '/') base += '/';
    if (path.size() <= base.size() || path.compare(0, base.size(), base) != 0) return false;
    std::string ignored;
    return Confine_Relative(path.substr(base.size()), ignored);
}

std::string Directory_Of(const std::string& hostPath) {
    const std::size_t p = hostPath.rfind('/');
    return p == std::string::npos ? std::string() : hostPath.substr(0, p);
}

std::string Name_Of(const std::string& path) {
    const std::size_t p = path.find_last_of("\\/");
    return p == std::string::npos ? path : path.substr(p + 1);
}

std::size_t Own_Name_Start(const std::string& dir) {
    if (dir.size() < 2) return 0;
    // Starts before the closing backslash; "C:\" finds no other and gives 0.
    std::size_t i = dir.size() - 2;
    while (i > 0 && dir[i] != '\\') --i;
    return dir[i] == '\\' ? i + 1 : 0;
}

bool Same_Text(const std::string& a, const std::string& b) {
    // The size test comes first because std::equal would otherwise read past a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace transfer_paths
