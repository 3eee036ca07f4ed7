// A profile product file (TPC, TPB, HPC) read whole into memory for the files made from it: the
// composite temperature profile and the relative-humidity block. Records are taken only as far
// as the file holds them whole, and levels only up to what the working arrays hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace profile_file {

constexpr int Max_Levels = 100;

struct Profiles {
    std::int32_t Code = 0;
    float Min = 0, Max = 0;
    std::int32_t Time_Reference = 0, Retrieval = 0;
    std::vector<std::int32_t> Altitudes;
    std::vector<std::int32_t> Times;
    std::vector<std::uint8_t> Flags;
    std::vector<float> Values;  // record r, level l at [r * levels + l]
    std::size_t End_Of_Records = 0;

    int Levels() const { return static_cast<int>(Altitudes.size()); }
    std::int64_t Count() const { return static_cast<std::int64_t>(Times.size()); }
    const float* Record(std::int64_t r) const { return Values.data() + r * Levels(); }
};

// False when the file is missing, its header is incomplete, or its level count is out of range.
bool Read(const std::string& context, const std::string& name, Profiles& p, std::string* bytes = nullptr);
// Writes the bytes under a temporary name beside the target (the target's name and ".TMP") and,
// once they are on the disk, renames them into place; the temporary file is removed when that
// fails.
bool Publish(const std::string& context, const std::string& target, const std::string& bytes);

// A file written while its records are made, as Publish writes it whole: under the temporary name,
// its start a placeholder of the header's size. Each block appended is handed
// to the disk at once, so that the disk writes while the next records are made and Publish waits
// only for the last of them. Publish puts the header over the placeholder and gives the file the
// target's name once every byte is on the disk; a file not published (a run that broke, a failed
// write) is removed. After a failed write nothing more is written and Publish fails.
class Streamed_File {
  public:
    Streamed_File(const std::string& context, const std::string& target, const std::string& placeholder);
    ~Streamed_File();
    Streamed_File(const Streamed_File&) = delete;
    Streamed_File& operator=(const Streamed_File&) = delete;

    void Append(const std::string& bytes);
    // header: of the placeholder's size, or empty to keep the placeholder.
    bool Publish(const std::string& header);

  private:
    bool Durable();

    std::string context_, target_, temporary_;
    int handle_ = -1;
    bool ok_ = false;
    std::int64_t written_ = 0;
    // The disk is handed whole units only, from the end of the first: a page handed over while
    // half filled would be written again with the next block, and the first unit holds the
    // placeholder that Publish overwrites, so it goes to the disk once, with the last bytes.
    static constexpr std::int64_t Write_Back_Unit = 64 * 1024;
    std::int64_t handedOver_ = Write_Back_Unit;
};

}  // namespace profile_file
