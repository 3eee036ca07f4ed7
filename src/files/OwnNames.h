// Names of their own for new files. The program never replaces a file of the user's: a new file
// whose name a folder holds already takes the first free copy name, "_2", "_3", ... put before
// the first dot of the file's own name ("DAY.CMP.TPC" becomes "DAY_2.CMP.TPC"; a leading dot
// belongs to the name, so ".notes.txt" becomes ".notes_2.txt"). The copies tried are bounded: a
// folder that holds every one of them gives a failure, never an endless search.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace own_names {

// The last copy number tried.
constexpr int Last_Copy = 9999;

// Copy number copy of a name: copy 1 is the name itself, a later one carries "_<copy>" before
// the name's first dot. With a baseLimit (0: none) the part before the dot is cut so that it
// keeps within baseLimit characters, copy number included.
std::string Copy_Name(const std::string& name, int copy, std::size_t baseLimit = 0);

// The first of the names copy_name gives copies 1 .. Last_Copy that taken refuses; empty when
// taken takes every one. A caller with a naming of its own searches with its own copy_name.
std::string First_Free_Copy(const std::function<std::string(int copy)>& copy_name,
                            const std::function<bool(const std::string&)>& taken);

// The first copy of name that taken refuses; empty when taken takes every copy up to Last_Copy.
std::string Free_Name(const std::string& name, const std::function<bool(const std::string&)>& taken,
                      std::size_t baseLimit = 0);

// Whether a folder holds a file or a folder of that name.
bool Held_In(const std::string& folder, const std::string& name);

// The first copy of name that the folder holds nothing under; empty when it holds every one.
std::string Free_Name_In(const std::string& folder, const std::string& name);

// Moves a file into folder under name, or under the first copy of name the folder does not hold
// at the moment of the move; nothing there is ever replaced. Returns the name the file took, or
// empty with *error set (err::AlreadyExists when every copy is held).
std::string Move_To_Own_Name(const std::string& from, const std::string& folder, const std::string& name,
                             int* error);

}  // namespace own_names
