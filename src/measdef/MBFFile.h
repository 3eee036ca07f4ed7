// The measurement batch file (".MBF"): the file code, the entries (path of each definition and
// the text the batch list shows for it) and the repetition count of the whole batch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr std::int32_t MBFFileCode = 23988557;

struct MBF_Entry {
    std::string Path;      // the definition file
    std::string ListText;  // shown in the batch list
};

struct MBF_Batch {
    static constexpr int MaxEntries = 100;
    static constexpr int MaxTextBytes = 1024;  // a stored text, its closing zero included
    std::vector<MBF_Entry> Entries;
    std::int32_t Repetitions = 1;
};

std::string Serialize_MBF(const MBF_Batch& batch);

enum class MBF_Parse { Ok, NotBatch, Damaged };
// NotBatch: shorter than a code or another code. Damaged: an entry count beyond 0..100, a text
// length beyond 1..1024, or a file that ends before its repetition count.
MBF_Parse Parse_MBF(const std::string& bytes, MBF_Batch& batch);
