// The layouts of the netCDF export: each converts one accepted type of data file into its netCDF
// file, and the columns its records are decoded into, a block of records at a time, so that
// every record variable is written with one call per block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "export/ExportInput.h"
#include "files/DataFileFrame.h"

class Files;

namespace netcdf_export {

class Dataset;

// Converts fileName, a file of type's layout whose file code is code, into its netCDF file. True
// when the file was stored; otherwise the reason is in the file log and no netCDF file was left
// behind.
using Layout = bool (*)(Files& store, const std::string& fileName, DataFileType type, std::int32_t code);

// BRT and SPC; ATN and ATS; WVL and OLC; BLB (both versions).
bool Brightness_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code);
bool Attenuation_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code);
bool Spectral_Line_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code);
bool Scan_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code);
// IWV and LWP, IRT (both versions each); CBH.
bool Column_Product_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code);
bool Infrared_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code);
bool Cloud_Base_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code);
// LV0 (both versions).
bool Level0_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code);
// HKD (and the slave's), MET (both versions), STA.
bool Housekeeping_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code);
bool Meteo_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code);
bool Stability_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code);
// TPC (and CMP.TPC), TPB, HPC (both codes), LPR.
bool Profile_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code);

// One block of records, field by field: time, the rain flag of the flag byte, the values of each
// record back to back and, for records that carry it, the decoded viewing direction.
struct Record_Columns {
    std::vector<std::int32_t> Time, Rain;
    std::vector<float> Values, Elevation, Azimuth;

    // Decodes count records of recordSize bytes: time, flag byte, valuesPerRecord float32 and,
    // when withAngle, the packed angle field.
    void Decode(std::span<const unsigned char> bytes, std::size_t count, std::size_t recordSize,
                std::size_t valuesPerRecord, bool withAngle);
};

// Reads the header of a file of type's layout, the type's own fields through fields: true when
// it was read whole; otherwise nothing is converted and the reason is logged against fileName.
bool Header_Accepted(Files& store, const std::string& fileName, export_input::Input& in, DataFileType type,
                     const Header_Field_Reader& fields);

// Logs why a file is not converted.
void Log_Refusal(Files& store, const std::string& fileName, const std::string& why);

// Decodes the records of an accepted input block by block and hands each block to
// write(first, count, columns), then finishes the dataset: published when every record was
// written, otherwise the reason logged and no file left. True when the export is stored.
// Hands the records of an accepted input to write(first, count, bytes) a block of whole records
// at a time while the dataset is sound; a file that no longer holds them all fails the dataset.
// True when every record was handed over. The dataset stays open.
using Raw_Block_Writer =
    std::function<void(std::size_t first, std::size_t count, std::span<const unsigned char> bytes)>;
bool Write_Blocks(export_input::Input& in, Dataset& nc, const Raw_Block_Writer& write);

// Write_Records alone leaves the dataset open for what follows the records.
using Block_Writer = std::function<void(std::size_t first, std::size_t count, const Record_Columns& columns)>;
bool Write_Records(export_input::Input& in, Dataset& nc, std::size_t valuesPerRecord, bool withAngle,
                   const Block_Writer& write);
bool Write_Records_And_Finish(export_input::Input& in, Dataset& nc, std::size_t valuesPerRecord,
                              bool withAngle, const Block_Writer& write);

}  // namespace netcdf_export
