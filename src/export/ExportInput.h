// How an export reads the data file it converts: the header through the file layer's frame
// reader, which checks every count against the array it fills and the file's length against the
// header and its sample count, then the records in large blocks of whole records. A file of no
// samples that is exactly its header is converted like any other (the viewers' readers refuse
// it, having nothing to show).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "files/DataFileFrame.h"

class Files;

namespace export_input {

// The frame of an accepted input.
struct Input_Frame {
    std::int32_t Code = 0;
    std::int32_t Sample_Count = 0;
    FrameGeometry Geometry;
};

// Reads the header of a file of type's layout (any code of that layout): fields reads the
// type's own header fields, the reader standing behind the sample count. Ok when the file is
// exactly its header and Sample_Count >= 0 records long; otherwise why it was refused. Failed
// accesses are logged by the file layer under routine.
DataFileStatus Read_Input_Header(Files& store, const std::string& routine, const std::string& fileName,
                                 DataFileType type, const Header_Field_Reader& fields, Input_Frame& frame);

// The log's words for a refused input.
std::string Refusal_Text(DataFileStatus status);

// Hands the records of an accepted input to take in blocks of whole records: the index of the
// block's first record, the number of records and their bytes. False when the file no longer
// holds them all.
using Record_Block_Sink =
    std::function<void(std::size_t first, std::size_t count, std::span<const unsigned char> bytes)>;
bool Read_Record_Blocks(Files& store, const std::string& routine, const std::string& fileName,
                        const Input_Frame& frame, const Record_Block_Sink& take);

// The file code of a data file (-1 when it has none: missing, unreadable or shorter than 4 bytes).
std::int32_t Read_File_Code(Files& store, const std::string& routine, const std::string& fileName);

}  // namespace export_input
