// The steps every netCDF layout shares around its own definitions: the refusal of a damaged
// header, the decoding of the records a block at a time and the end of the file.
#include "export/NetCDFDataset.h"
#include "export/NetCDFLayouts.h"
#include "files/BinaryRecords.h"
#include "files/Files.h"

namespace netcdf_export {

void Record_Columns::Decode(std::span<const unsigned char> bytes, std::size_t count, std::size_t recordSize,
                            std::size_t valuesPerRecord, bool withAngle) {
    Time.resize(count);
    Rain.resize(count);
    Values.resize(count * valuesPerRecord);
    Elevation.resize(withAngle ? count : 0);
    Azimuth.resize(withAngle ? count : 0);
    for (std::size_t k = 0; k < count; ++k) {
        Record_View record(bytes.data() + k * recordSize, recordSize);
        Time[k] = record.i32();
        Rain[k] = Rain_Flag(record.u8());
        record.f32_list(Values.data() + k * valuesPerRecord, valuesPerRecord);
        if (withAngle) Decode_Pointing_Angle(record.f32(), Elevation[k], Azimuth[k]);
    }
}

bool Header_Accepted(Files& store, const std::string& fileName, DataFileStatus status) {
    if (status == DataFileStatus::Ok) return true;
    // A missing file is no failure: it was moved or deleted since the job was queued.
    if (status != DataFileStatus::Missing)
        store.log_file_event(fileName, "",
                             "netCDF export: not converted, " + export_input::Refusal_Text(status), Routine);
    return false;
}

bool Write_Records_And_Finish(Files& store, const std::string& fileName,
                              const export_input::Input_Frame& frame, Dataset& nc,
                              std::size_t valuesPerRecord, bool withAngle, const Block_Writer& write) {
    Record_Columns columns;
    const auto recordSize = static_cast<std::size_t>(frame.Geometry.RecordSize);
    const bool complete =
        nc.Ok() && export_input::Read_Record_Blocks(
                       store, Routine, fileName, frame,
                       [&](std::size_t first, std::size_t count, std::span<const unsigned char> bytes) {
                           if (!nc.Ok()) return;
                           columns.Decode(bytes, count, recordSize, valuesPerRecord, withAngle);
                           write(first, count, columns);
                       });
    if (!complete) nc.Fail("the records could not all be read");
    return nc.Finish();
}

}  // namespace netcdf_export
