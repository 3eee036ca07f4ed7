// Which key a line's numbers select: each section reads its own numbers (the menu in section 1,
// the part in sections 2 to 7 and in the layout's own section, the group or sub-table in
// sections 2, 3, 6 and 9).
#include <algorithm>
#include <vector>

#include "language/SectionTables.h"

namespace language {

std::span<const Entry> Section_Entries(int section) {
    static const std::span<const Entry> tables[] = {
        Section_1_Entries,  Section_2_Entries,  Section_3_Entries, Section_4_Entries, Section_5_Entries,
        Section_6_Entries,  Section_7_Entries,  Section_8_Entries, Section_9_Entries, Section_10_Entries,
        Section_11_Entries, Section_12_Entries, Section_13_Entries};
    // Tested before the range check, which would turn 20 away with an empty span.
    if (section == Layout_Section) return Section_20_Entries;
    if (section < 1 || section > 13) return {};
    // The array starts at 0, so section 13 is read from index 12.
    return tables[section - 1];
}

// Numbers a section ignores become 0, since Find_Entry compares all five: {4, 7, 2, 5, 3} selects
// {4, 0, 2, 0, 3}. The entry number passes unchecked, so a key returned here may still have no
// row.
std::optional<Key> Section_Key(const std::array<std::int32_t, 5>& n) {
    const std::int32_t section = n[0], menu = n[1], part = n[2], group = n[3], entry = n[4];
    const auto in = [](std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; };
    switch (section) {
        case 1:
            // Part and group must both be 1 and stay 1 in the key, not 0; the menu number is not
            // checked.
            if (part != 1 || group != 1) return std::nullopt;
            return Key{1, menu, 1, 1, entry};
        case 2:
            // Part 1 drops the group, part 2 keeps it whatever its value.
            if (part == 1) return Key{2, 0, 1, 0, entry};
            if (part == 2) return Key{2, 0, 2, group, entry};
            return std::nullopt;
        case 3:
            if (!in(part, 1, 3)) return std::nullopt;
            return Key{3, 0, part, group, entry};
        case 4:
        case 5:
            if (!in(part, 1, 3)) return std::nullopt;
            return Key{section, 0, part, 0, entry};
        case 6:
            // The group's range depends on the part: {6, 0, 2, 2, 4} selects nothing, while {6, 0,
            // 3, 2, 4} selects {6, 0, 3, 0, 4}.
            if (part == 1 && in(group, 1, 3)) return Key{6, 0, 1, group, entry};
            if (part == 2 && in(group, 0, 1)) return Key{6, 0, 2, group, entry};
            if (part == 3) return Key{6, 0, 3, 0, entry};
            return std::nullopt;
        case 7:
            if (part != 1) return std::nullopt;
            return Key{7, 0, 1, 0, entry};
        case 9:
            // Here the part is dropped and the group decides: {9, 0, 7, 2, 4} selects {9, 0, 0, 2,
            // 4}.
            if (!in(group, 1, 3)) return std::nullopt;
            return Key{9, 0, 0, group, entry};
        case 8:
        case 10:
        case 11:
        case 12:
        case 13:
            return Key{section, 0, 0, 0, entry};
        case Layout_Section:
            return Key{section, 0, part, 0, entry};
        default:
            return std::nullopt;
    }
}

const Entry* Find_Entry(const Key& key) {
    const std::span<const Entry> table = Section_Entries(key[0]);
    // The tables are written in key order.
    const auto it = std::lower_bound(table.begin(), table.end(), key,
                                     [](const Entry& e, const Key& k) { return e.key < k; });
    // The search stops at the first key not below the wanted one, which may be a later key, hence
    // the equality test. An unknown section has an empty table and ends here too.
    if (it == table.end() || it->key != key) return nullptr;
    return &*it;
}

}  // namespace language
