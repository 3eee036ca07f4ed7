/*
 * Replaces unit words item by item: Rebuild_Duration_List reads and writes through the list's own
 * access, With_Unit_Word makes each new text.
 */
#include "language/DurationLists.h"

#include <algorithm>

#include "language/WindowTargets.h"

namespace language {

std::optional<std::string> With_Unit_Word(const std::string& item, const std::string& word) {
    const auto number = item.find_first_not_of(' ');
    if (number == std::string::npos) return std::nullopt;
    const auto space = item.find(' ', number);
    if (space == std::string::npos) return std::nullopt;
    // "  10 Minutes " with "min": the number starts at 2, the space is at 4, giving "  10 min".
    return item.substr(0, space) + " " + word;
}

bool Rebuild_Duration_List(const Named_Target& list, int first, const std::string& word, int last) {
    if (!list.control()) return false;
    std::string item;
    // The count is read again before every item: an item past the end reads nothing.
    for (int i = std::max(first, 0); (last < 0 || i <= last) && list.access(Slot::Item, false, item, i);
         ++i) {
        auto rebuilt = With_Unit_Word(item, word);
        if (rebuilt && *rebuilt != item) list.access(Slot::Item, true, *rebuilt, i);
    }
    return true;
}

}  // namespace language
