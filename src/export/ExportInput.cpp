#include "export/ExportInput.h"

#include "files/DataFileSupport.h"
#include "files/Files.h"

namespace export_input {

DataFileStatus Read_Input_Header(Files& store, const std::string& routine, const std::string& fileName,
                                 DataFileType type, const Header_Field_Reader& fields, Input_Frame& frame) {
    Data_File_Info info;
    const auto withCode = [&](std::int32_t code, FieldReader& reader) {
        frame.Code = code;
        fields(code, reader);
    };
    DataFileStatus status =
        store.read_data_file_header(routine, fileName, type, info, withCode, 0, frame.Geometry);
    frame.Sample_Count = info.SampleCount;
    // The frame reader leaves a file without records to its viewers' judgement; here it is
    // complete when it ends with its header.
    if (status == DataFileStatus::NoRecords && info.SampleCount == 0) {
        const int handle = store.safe_open(routine, fileName, "rb");
        const std::int64_t length = handle < 0 ? -1 : store.safe_size(handle);
        store.safe_close(handle);
        if (handle < 0)
            status = DataFileStatus::CannotOpen;
        else
            status =
                length == frame.Geometry.HeaderSize ? DataFileStatus::Ok : DataFileStatus::LengthMismatch;
    }
    return status;
}

std::string Refusal_Text(DataFileStatus status) {
    switch (status) {
        case DataFileStatus::Ok:
            return "accepted";
        case DataFileStatus::Missing:
            return "the file is missing";
        case DataFileStatus::CannotOpen:
            return "the file cannot be opened";
        case DataFileStatus::TooShort:
            return "the file ends inside its header";
        case DataFileStatus::UnknownCode:
            return "its file code is not one of the layout's";
        case DataFileStatus::CountTooLarge:
            return "a count of its header exceeds what the export takes";
        case DataFileStatus::LengthMismatch:
            return "its length does not match its header and sample count";
        case DataFileStatus::NoRecords:
            return "its sample count is negative";
    }
    return "the file is damaged";
}

bool Read_Record_Blocks(Files& store, const std::string& routine, const std::string& fileName,
                        const Input_Frame& frame, const Record_Block_Sink& take) {
    datafile::Record_Blocks blocks(store, routine, fileName, frame.Geometry, 0, frame.Sample_Count);
    const auto r = static_cast<std::size_t>(frame.Geometry.RecordSize);
    std::size_t first = 0;
    for (auto block = blocks.Next(); !block.empty(); block = blocks.Next()) {
        const std::size_t count = block.size() / r;
        take(first, count, block);
        first += count;
    }
    return blocks.Ok() && first == static_cast<std::size_t>(frame.Sample_Count);
}

std::int32_t Read_File_Code(Files& store, const std::string& routine, const std::string& fileName) {
    const int handle = store.safe_open(routine, fileName, "rb");
    if (handle < 0) return -1;
    FieldReader reader(store, routine, handle);
    const std::int32_t code = reader.i32();
    store.safe_close(handle);
    return reader.ok() ? code : -1;
}

}  // namespace export_input
