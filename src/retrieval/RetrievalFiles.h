// The retrieval files in memory: the retrieval definition text (".RET") and the Tmr text parsed
// into a set, and the binary cache images of a slot and of the Tmr table. Everything here works
// on bytes; the owners read and write the files through the file layer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "retrieval/RetrievalSet.h"

// Identity of the text file a cache was made from: its length and a hash of its bytes.
struct Text_Fingerprint {
    std::uint32_t Size = 0;
    std::uint64_t Hash = 0;
    bool operator==(const Text_Fingerprint&) const = default;
};
Text_Fingerprint Fingerprint_Of(std::string_view text);

// Longest line the readers take; a longer line refuses the file.
constexpr std::size_t Retrieval_Line_Limit = 9999;
// Largest retrieval text or cache file the readers take.
constexpr std::size_t Retrieval_File_Limit = 64u << 20;

// Why a text was refused and where: the line the reader stood on when it found the fault
// (counted from 1), so that the operator can open the file at that line. A fault that only the
// end of the text shows (a section cut short, a header without its sections) names the last line
// and is marked AtEnd; an empty text names line 0.
struct Text_Failure {
    std::string Reason;
    int Line = 0;
    bool AtEnd = false;
};

// Parses a retrieval definition text into one slot (0 to 10). A file with missing lines, wrong
// counts, counts beyond the tables, foreign characters or an unknown type is refused: the slot
// is then left empty and failure says why and where.
bool Parse_Retrieval_Text(Retrieval_Set& s, int slot, std::string_view text, Text_Failure& failure);

// Parses a Tmr text into the Tmr table. Fields whose keys the file lacks keep their values, but
// the table must come out complete; a refused file leaves the table as it was.
bool Parse_Tmr_Text(Retrieval_Set& s, std::string_view text, Text_Failure& failure);

// The cache image of a loaded slot, marked with the fingerprint of its text file.
std::string Retrieval_Cache_Image(const Retrieval_Set& s, int slot, const Text_Fingerprint& source);
// Loads a cache image into a slot. Refused (slot unchanged) when the image is truncated, damaged,
// beyond the tables, or made from another text than *expected (when given).
bool Load_Retrieval_Cache_Image(Retrieval_Set& s, int slot, std::string_view image,
                                const Text_Fingerprint* expected, std::string& reason);

std::string Tmr_Cache_Image(const Retrieval_Set& s, const Text_Fingerprint& source);
bool Load_Tmr_Cache_Image(Retrieval_Set& s, std::string_view image, const Text_Fingerprint* expected,
                          std::string& reason);

// The sizes a slot's dimensions imply, shared by the text reader and the cache.
struct Slot_Dims {
    int RetType = 0;
    int Terms = 0;  // sensor coefficients per row
    int NFreq = 0, NAng = 0, NAlt = 0;
    int Hidden = 0;
    bool Scan = false;
    int Blocks = 0;   // network blocks
    int Inputs = 0;   // network inputs
    int Outputs = 0;  // network outputs
};
Slot_Dims Dims_Of(const Retrieval_Set& s, int slot);
// True when a retrieval of these dimensions fits the tables and can be evaluated.
bool Check_Slot_Dims(int slot, const Slot_Dims& d, std::string& reason);
// True when the slot's "AL=" list holds heights an atmosphere has (the spectrum slot lists
// frequencies there); the live, batch and level-2 steps turn them into whole metres.
bool Check_Slot_Altitudes(int slot, const float* altitudes, int count, std::string& reason);
