/*
 * Hands out pointers into the live text table and copies of its English defaults. Numbers run from
 * 1 to the count inclusive; others give null, an empty string or 0.
 */
#include "language/TextTableAccess.h"

#include "base/DefaultTexts.h"
#include "base/TextTable.h"

namespace language {

std::string* Table_Text(int n) {
    if (n < 1 || n > DefaultTexts::TextCount) return nullptr;
    return &Program_Texts().Texts[static_cast<std::size_t>(n)];
}

FormatText* Table_Format(int n) {
    if (n < 1 || n > DefaultTexts::FormatCount) return nullptr;
    return &Program_Texts().Formats[static_cast<std::size_t>(n)];
}

std::string Default_Text(int n) {
    // The null test comes before the conversion, because a std::string must not be built from a
    // null pointer.
    if (n < 1 || n > DefaultTexts::TextCount || !DefaultTexts::Texts[n]) return {};
    return DefaultTexts::Texts[n];
}

std::string Default_Format(int n) {
    if (n < 1 || n > DefaultTexts::FormatCount || !DefaultTexts::Formats[n].text) return {};
    return DefaultTexts::Formats[n].text;
}

int Format_Capacity(int n) {
    if (n < 1 || n > DefaultTexts::FormatCount) return 0;
    return DefaultTexts::Formats[n].capacity;
}

}  // namespace language
