// The steps every netCDF layout shares around its own definitions: the refusal of a damaged
// header, the decoding of the records a block at a time and the end of the file.
#include "export/NetCDFDataset.h"
#include "export/NetCDFLayouts.h"
#include "files/BinaryRecords.h"
#include "files/Files.h"

namespace netcdf_export {

// A record is 4 bytes of time, 1 flag byte, 4 bytes per value and, with angle, 4 more: 39 values
// take 161 bytes, or 165 with the angle.
void Record_Columns::Decode(std::span<const unsigned char> bytes, std::size_t count, std::size_t recordSize,
                            std::size_t valuesPerRecord, bool withAngle) {
    Time.resize(count);
    Rain.resize(count);
    Values.resize(count * valuesPerRecord);
    // Without an angle both columns are emptied, and the loop below does not index them.
    Elevation.resize(withAngle ? count : 0);
    Azimuth.resize(withAngle ? count : 0);
    for (std::size_t k = 0; k < count; ++k) {
        Record_View record(bytes.data() + k * recordSize, recordSize);
        Time[k] = record.i32();
        Rain[k] = Rain_Flag(record.u8());
        record.f32_list(Values.data() + k * valuesPerRecord, valuesPerRecord);
        // One float32 holds both angles; the call splits it into elevation and azimuth.
        if (withAngle) Decode_Pointing_Angle(record.f32(), Elevation[k], Azimuth[k]);
    }
}

bool Header_Accepted(Files& store, const std::string& fileName, export_input::Input& in, DataFileType type,
                     const Header_Field_Reader& fields) {
    // The header layout is chosen by the file's type, while fields reads what is particular to
    // that type.
    if (in.Read_Header(Data_File_Kind(type).Layout, fields)) return true;
    // An empty reason: the file layer has logged why the file could not be opened.
    if (!in.Failure().empty()) Log_Refusal(store, fileName, in.Failure());
    return false;
}

void Log_Refusal(Files& store, const std::string& fileName, const std::string& why) {
    store.log_file_event(fileName, "", "netCDF export: not converted, " + why, Routine);
}

bool Write_Blocks(export_input::Input& in, Dataset& nc, const Raw_Block_Writer& write) {
    // A dataset that has already failed stops here before any record is read. Within the loop,
    // returning nc.Ok() tells the input whether to go on, so a failed write ends the reading too.
    const bool complete = nc.Ok() && in.Each_Block([&](std::size_t first, std::size_t count,
                                                       std::span<const unsigned char> bytes) {
        write(first, count, bytes);
        return nc.Ok();
    });
    if (!complete) nc.Fail("the records could not all be read");
    return complete;
}

bool Write_Records(export_input::Input& in, Dataset& nc, std::size_t valuesPerRecord, bool withAngle,
                   const Block_Writer& write) {
    // Shared by all blocks: Decode resizes and overwrites it each time, so write must use the
    // columns before it returns.
    Record_Columns columns;
    const auto recordSize = static_cast<std::size_t>(in.Geometry().RecordSize);
    return Write_Blocks(in, nc,
                        [&](std::size_t first, std::size_t count, std::span<const unsigned char> bytes) {
                            columns.Decode(bytes, count, recordSize, valuesPerRecord, withAngle);
                            write(first, count, columns);
                        });
}

bool Write_Records_And_Finish(export_input::Input& in, Dataset& nc, std::size_t valuesPerRecord,
                              bool withAngle, const Block_Writer& write) {
    // The result is not needed, since an incomplete run has failed the dataset and Finish then
    // returns false.
    Write_Records(in, nc, valuesPerRecord, withAngle, write);
    return nc.Finish();
}

}  // namespace netcdf_export
