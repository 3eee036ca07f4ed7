// Files whose header counts the entries that follow it back to back (the calibration logs, the
// location archive). A new entry goes where the counted entries end, never after bytes beyond
// them: those are the rest of an append that never completed, or an entry whose count was never
// raised, and no reader takes them. Before they are cut off, the file as it was is kept in a
// copy beside it, and the file log says so; the new entry then follows the last counted one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Files;

struct Counted_Append {
    std::string Path;
    std::int64_t Counted_End = 0;   // where the counted entries end
    std::int32_t Counted = 0;       // how many entries end there (for the log)
    std::int64_t Count_Offset = 0;  // the int32 count the new entry raises
    std::int32_t New_Count = 0;     // its value with the new entry
};

// Writes entry at the end of the counted entries and the new count. False, after the file
// layer has logged why, when the file could not be opened, cut or written, or is shorter than
// its counted entries (then nothing is written).
bool Append_Counted_Entry(Files& store, const std::string& context, const Counted_Append& a,
                          std::string_view entry);

// A free name for a kept copy beside path: path + ".BAD", then path + "_2.BAD" ...; empty when
// none is free.
std::string Free_Copy_Name(Files& store, const std::string& path);

// Keeps the file as it is under a free copy name and logs that stray bytes came after its
// counted entries. The copy's name, or empty when none could be made.
std::string Keep_Copy_Of_Stray_Bytes(Files& store, const std::string& context, const std::string& path,
                                     std::int32_t counted, std::int64_t stray);
