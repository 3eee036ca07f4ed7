/*
 * Turns each table entry into one template line of English text, key and comment, all taken from
 * the entry and its first target.
 */
#include "language/EnglishTemplate.h"

#include "language/SectionTables.h"
#include "language/TextTableAccess.h"

namespace language {

std::string English_Text(const Entry& entry) {
    if (!entry.targets.empty()) {
        const Target& first = entry.targets.front();
        // A text without a built-in default (a unit word) is written with the entry's English.
        if (first.kind == Target_Kind::Text && !Default_Text(first.index).empty())
            return Default_Text(first.index);
        // A format is returned as it is, even when empty; only an empty text falls back to the
        // entry's English.
        if (first.kind == Target_Kind::Format) return Default_Format(first.index);
    }
    return entry.english;
}

std::vector<Template_Line> English_Template() {
    std::vector<Template_Line> lines;
    For_Each_Entry([&lines](const Entry& e) {
        std::string comment;
        // The comment stays empty for an entry without targets, or whose first target has neither
        // a number to show nor a name.
        if (!e.targets.empty()) {
            const Target& t = e.targets.front();
            if (t.kind == Target_Kind::Text)
                comment = "  text " + std::to_string(t.index);
            else if (t.kind == Target_Kind::Format)
                comment = "  format " + std::to_string(t.index);
            else if (t.name)
                comment = std::string("  ") + t.name;
        }
        lines.push_back({English_Text(e), e.key, comment});
    });
    return lines;
}

}  // namespace language
