// The data file an ASCII export reads: its file code, its sample count and the sizes of its
// header and records, checked against the file's length before a line is written. The header
// fields are then read through a bounded reader, and the records block by block through the
// file layer. A file whose length does not match what its header promises (cut short, grown,
// damaged counts) is refused with a reason, never converted from guesses, and a sample count of
// 0 is a file like any other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/BinaryRecords.h"
#include "files/DataFileFrame.h"
#include "files/DataFileSupport.h"

class Files;

namespace ascii {

class Input {
  public:
    Input(Files& store, std::string routine, std::string fileName);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Opens the file and reads its file code. False when it cannot be opened (the file layer
    // logged it; Failure stays empty) or is too short to hold a code.
    bool Open();
    std::int32_t Code() const { return code_; }

    // Reads N and the header and record sizes of the code's layout, and checks the file's
    // length against them. True when the file is whole; the header reader then stands behind N.
    bool Read_Frame(DataLayout layout);
    std::int64_t Count() const { return count_; }

    // The header's fields, in file order.
    FieldReader& Header() { return *header_; }
    // n float32 values of the header; n is checked against the bytes left in the file first.
    std::vector<float> Floats(std::int64_t n);
    // True when every header field read so far lay inside the file; else sets the failure.
    bool Header_Ok();

    // Hands each of the N records, in file order, to decode(view) as a view of its bytes;
    // decode must read the record exactly. Closes the header reader first (the records are read
    // through the file layer's own reader). False, with the failure set, when the records cannot
    // be read or a record does not have the size its header gives.
    template <class Decode>
    bool Each_Record(Decode&& decode);

    // Why the file was refused; empty when it was not (or the file layer reported it).
    const std::string& Failure() const { return failure_; }
    bool Fail(std::string why);

  private:
    void Close();

    Files& store_;
    std::string routine_;
    std::string fileName_;
    int handle_ = -1;
    std::optional<FieldReader> header_;
    std::int32_t code_ = 0;
    std::int64_t count_ = 0;
    FrameGeometry geometry_;
    std::string failure_;
};

template <class Decode>
bool Input::Each_Record(Decode&& decode) {
    Close();
    datafile::Record_Blocks blocks(store_, routine_, fileName_, geometry_, 0, count_);
    if (!blocks.Ok()) return Fail("its records cannot be read");
    const auto size = static_cast<std::size_t>(geometry_.RecordSize);
    std::int64_t read = 0;
    for (auto block = blocks.Next(); !block.empty(); block = blocks.Next()) {
        for (std::size_t at = 0; at < block.size(); at += size, ++read) {
            Record_View view(block.data() + at, size);
            decode(view);
            if (!view.consumed()) return Fail("a record is not laid out as its header says");
        }
    }
    if (!blocks.Ok() || read != count_) return Fail("its records cannot be read");
    return true;
}

}  // namespace ascii
