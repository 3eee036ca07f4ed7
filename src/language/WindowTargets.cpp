/*
 * Joins the two row tables into one list and finds rows in it by name. The list and its sorted
 * index are each built once, at first use; the index points into the list, which must not change
 * afterwards.
 */
#include "language/WindowTargets.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace language {

std::span<const Named_Target> Window_Targets() {
    static const std::vector<Named_Target> rows = [] {
        std::vector<Named_Target> all;
        for (auto part : {Window_Target_Rows(), Duration_List_Rows()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return rows;
}

const Named_Target* Find_Target(std::string_view name) {
    static const std::vector<const Named_Target*> sorted = [] {
        std::vector<const Named_Target*> rows;
        for (const Named_Target& t : Window_Targets()) rows.push_back(&t);
        // Byte order, the same that string_view's "<" uses in the search below; the two must
        // agree.
        std::sort(rows.begin(), rows.end(), [](const Named_Target* a, const Named_Target* b) {
            return std::strcmp(a->name, b->name) < 0;
        });
        return rows;
    }();
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                                     [](const Named_Target* t, std::string_view n) { return t->name < n; });
    // The search stops at the first name not below the wanted one, which may be another name.
    if (it == sorted.end() || (*it)->name != name) return nullptr;
    return *it;
}

}  // namespace language
