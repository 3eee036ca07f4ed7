/*
 * Bounds the requested sample count, derives the ALN name from a chosen path and keeps a growing
 * ALN file on disk. Start writes the header through Aln_Bytes and notes its length; Append reopens
 * the file for each block, writes records in the layout that Parse_Aln reads and then patches the
 * count; Finish shuts out further blocks. The recorder's members are shared between threads, so
 * its methods hold lock_ while they use them.
 */
#include "viewers/charts/AllanRecording.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "files/Files.h"

namespace allan {

namespace {

const char* const Context = "TAllan --> recording";
constexpr std::size_t Most_Name_Chars = 300;
constexpr std::int64_t Count_Offset = 4;

void Put_Int(std::vector<std::uint8_t>& b, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(u >> (8 * k)));
}

}  // namespace

std::int32_t Samples_From_Text(const std::string& text) {
    // The bounds are applied before narrowing, so a huge number cannot wrap: "250 s" gives 250,
    // "abc" gives 0 and so 100, and "999999" gives 100000.
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long long>(v, Fewest_Samples, Most_Samples));
}

Chosen_File Aln_File_For(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/");
    Chosen_File f;
    f.Folder = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    name += ".ALN";
    // Characters go from the front so that the .ALN ending survives. A path such as
    // D:/data/run.v1.dat gives the folder D:/data/ and the name RUN.V1.ALN.
    if (name.size() > Most_Name_Chars) name.erase(0, name.size() - Most_Name_Chars);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    f.Name = name;
    return f;
}

bool Aln_Recorder::Start(const std::string& path, const Aln_Data& header, std::int32_t most) {
    std::lock_guard<std::mutex> hold(lock_);
    recording_ = false;
    Aln_Data empty = header;
    empty.Times.clear();
    empty.Brightness.clear();
    empty.Load.clear();
    const std::vector<std::uint8_t> bytes = Aln_Bytes(empty);
    const int h = FileStore.safe_open(Context, path, "w+b");
    if (h < 0) return false;
    const bool written = FileStore.safe_write(Context, bytes.data(), 1, bytes.size(), h);
    FileStore.safe_close(h);
    if (!written) return false;
    path_ = path;
    header_bytes_ = static_cast<std::int64_t>(bytes.size());
    channels_ = header.Channels();
    records_ = 0;
    most_ = std::clamp(most, 0, Most_Samples);
    recording_ = true;
    return true;
}

bool Aln_Recorder::Append(const Aln_Data& block) {
    std::lock_guard<std::mutex> hold(lock_);
    if (!recording_) return false;
    const auto n = static_cast<std::size_t>(channels_);
    const std::size_t given = block.Times.size();
    if (block.Channels() != channels_ || block.Brightness.size() != given * n || block.Load.size() != given)
        return false;
    const std::size_t k = std::min(given, static_cast<std::size_t>(std::max(0, most_ - records_)));
    // Once the run is full, surplus records are dropped and do not count as a failure.
    if (k == 0) return true;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < k; ++i) {
        Put_Int(bytes, block.Times[i]);
        for (std::size_t j = 0; j < n; ++j) {
            std::int32_t bits = 0;
            std::memcpy(&bits, &block.Brightness[i * n + j], 4);
            Put_Int(bytes, bits);
        }
        std::int32_t bits = 0;
        std::memcpy(&bits, &block.Load[i], 4);
        Put_Int(bytes, bits);
    }
    // The mode r+b opens an existing file without emptying it and does not create a missing one.
    const int h = FileStore.safe_open(Context, path_, "r+b");
    if (h < 0) return false;
    // The records go where the counted ones end, whatever a failed write left behind them.
    const std::int64_t at = header_bytes_ + std::int64_t{records_} * (8 + 4 * channels_);
    const auto count = static_cast<std::int32_t>(records_ + static_cast<std::int32_t>(k));
    std::vector<std::uint8_t> patched;
    Put_Int(patched, count);
    // The count goes last, so a failure among the records leaves it as it was, and the next block
    // starts at the same place. With a header of 30 bytes, 2 channels and 40 records, at is 30 +
    // 40 * 16 = 670.
    const bool ok = FileStore.safe_seek(h, at, 0) == at &&
                    FileStore.safe_write(Context, bytes.data(), 1, bytes.size(), h) &&
                    FileStore.safe_seek(h, Count_Offset, 0) == Count_Offset &&
                    FileStore.safe_write(Context, patched.data(), 1, patched.size(), h);
    FileStore.safe_close(h);
    if (ok) records_ = count;
    return ok;
}

std::int32_t Aln_Recorder::Finish() {
    // Waiting for the lock lets a block in progress end first, so the answer includes it.
    std::lock_guard<std::mutex> hold(lock_);
    recording_ = false;
    return records_;
}

bool Aln_Recorder::Recording() const {
    std::lock_guard<std::mutex> hold(lock_);
    return recording_;
}

std::int32_t Aln_Recorder::Records() const {
    std::lock_guard<std::mutex> hold(lock_);
    return records_;
}

}  // namespace allan
