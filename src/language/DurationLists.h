// The duration lists (integration times, calibration periods, repetitions, file intervals) show
// in each item a number and a unit word ("        1 sec     ", "     10 Minutes"). A language
// brings its own unit word: it replaces the word of every item from a given item on, while the
// number with its leading spaces, every item's place and the list's selection stay.
#pragma once

#include <optional>
#include <string>

namespace language {

struct Named_Target;

// The item with word as its unit: the leading spaces and the number kept, then one space and
// the word (the old word and any trailing spaces dropped). None for an item that has no space
// after its first character that is not a space (a word alone, or blanks only): it stays.
std::optional<std::string> With_Unit_Word(const std::string& item, const std::string& word);

// Gives the items of the list, from item first to its last (or to item last, when that is not
// negative), the unit word; false when the list does not exist now.
bool Rebuild_Duration_List(const Named_Target& list, int first, const std::string& word, int last = -1);

}  // namespace language
