// The data file an export reads: its file code, its sample count and the sizes of its header and
// records, checked against the file's length before anything is written. The header fields are
// then read through a bounded reader, and the records in large blocks of whole records through
// the file layer. A file whose length does not match what its header promises (cut short, grown,
// damaged counts) is refused with a reason, never converted from guesses, and a sample count of
// 0 is a file like any other (the viewers' readers refuse it, having nothing to show).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/BinaryRecords.h"
#include "files/DataFileFrame.h"
#include "files/DataFileSupport.h"

class Files;

namespace export_input {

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
    // Whether the code is one of the layout's (a BRT file reader also takes SPC files).
    bool Is_Of(DataLayout layout) const;

    // Reads N and the header and record sizes of the code's layout, and checks the file's
    // length against them. True when the file is whole; the header reader then stands behind N.
    bool Read_Frame(DataLayout layout);
    std::int64_t Count() const { return count_; }
    const FrameGeometry& Geometry() const { return geometry_; }

    // Open, a code of the layout, Read_Frame, then the type's own header fields through fields
    // (the reader behind N), all in one: true when the header was read whole.
    bool Read_Header(DataLayout layout, const Header_Field_Reader& fields);

    // The header's fields, in file order.
    FieldReader& Header() { return *header_; }
    // n float32 or int32 values of the header; n is checked against the bytes left in the file
    // first.
    std::vector<float> Floats(std::int64_t n);
    std::vector<std::int32_t> Ints(std::int64_t n);
    // True when every header field read so far lay inside the file and within its array; else
    // sets the failure.
    bool Header_Ok();

    // Hands the N records to take(first, count, bytes) in large blocks of whole records, in file
    // order. Closes the header reader first (the records are read through the file layer's own
    // reader). False, with the failure set, when the file no longer holds them all.
    template <class Take>
    bool Each_Block(Take&& take);
    // Hands each record to decode(view) as a view of its bytes; decode must read the record
    // exactly, or the file is refused.
    template <class Decode>
    bool Each_Record(Decode&& decode);

    // The relative-humidity block of a humidity-profile file (code HPC_RH) behind its N records:
    // reads the block's two bounds, after which Each_Block and Each_Record read the block's N
    // records. False, with the failure set, when the bounds cannot be read.
    bool Second_Block(float& minimum, float& maximum);

    // Why the file was refused; empty when it was not (or the file layer reported it).
    const std::string& Failure() const { return failure_; }
    bool Fail(std::string why);

  private:
    void Close();
    // n four-byte values fit in what is left of the file; else the header reader fails.
    bool List_Fits(std::int64_t n);

    Files& store_;
    std::string routine_;
    std::string fileName_;
    int handle_ = -1;
    std::optional<FieldReader> header_;
    std::int32_t code_ = 0;
    std::int64_t count_ = 0;
    FrameGeometry geometry_;
    std::int64_t blockOffset_ = 0;  // of the record block read, behind the header
    std::string failure_;
};

template <class Take>
bool Input::Each_Block(Take&& take) {
    Close();
    FrameGeometry block = geometry_;
    block.HeaderSize += blockOffset_;
    datafile::Record_Blocks blocks(store_, routine_, fileName_, block, 0, count_);
    if (!blocks.Ok()) return Fail("its records cannot be read");
    const auto size = static_cast<std::size_t>(geometry_.RecordSize);
    std::size_t first = 0;
    for (auto block = blocks.Next(); !block.empty(); block = blocks.Next()) {
        const std::size_t count = block.size() / size;
        if (!take(first, count, std::span<const unsigned char>(block.data(), block.size()))) return false;
        first += count;
    }
    if (!blocks.Ok() || first != static_cast<std::size_t>(count_)) return Fail("its records cannot be read");
    return true;
}

template <class Decode>
bool Input::Each_Record(Decode&& decode) {
    const auto size = static_cast<std::size_t>(geometry_.RecordSize);
    return Each_Block([&](std::size_t, std::size_t count, std::span<const unsigned char> block) {
        for (std::size_t k = 0; k < count; ++k) {
            Record_View view(block.data() + k * size, size);
            decode(view);
            if (!view.consumed()) return Fail("a record is not laid out as its header says");
        }
        return true;
    });
}

// The file code of a data file (-1 when it has none: missing, unreadable or shorter than 4 bytes).
std::int32_t Read_File_Code(Files& store, const std::string& routine, const std::string& fileName);

}  // namespace export_input
