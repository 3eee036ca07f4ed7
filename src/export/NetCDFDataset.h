// One netCDF file as the netCDF export writes it: a classic-format dataset created under the
// export's temporary name, defined, filled and then moved to NAME.EXT.NC. The first library call
// that fails stops the file: every later call is skipped, and Finish logs the failing call with
// the library's own text and removes the temporary file, so that no half file is ever published.
// The library is loaded by the first dataset; when it cannot be, every file fails with that reason.
//
// Also the parts every layout shares: the global attributes, the attribute sets of the time
// reference, the sample time, the rain flag and the viewing angles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/NetCDFLibrary.h"

class Files;

namespace netcdf_export {

// The context text of every file-layer call and log entry of the export.
inline constexpr const char* Routine = "Files --> Files::Transform_to_netCDF";

class Dataset {
  public:
    // Creates the dataset, in define mode, under the temporary name of dataFileName's export.
    Dataset(Files& store, const std::string& dataFileName);
    // A dataset not finished is abandoned and its temporary file removed.
    ~Dataset();
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    // The unlimited dimension of the records.
    int Record_Dim(const char* name);
    // A fixed dimension. A classic file has no fixed dimension of length 0 (the library would
    // take it for a second unlimited one): such a file fails here with its reason.
    int Dim(const char* name, std::size_t length);
    // A variable over the dimensions given (none: a scalar).
    int Int_Var(const char* name, std::initializer_list<int> dims = {});
    int Float_Var(const char* name, std::initializer_list<int> dims = {});
    // A text attribute of a variable or of NC_GLOBAL; text is the program's own (UTF-8) and is
    // written in the 8-bit code page of the files, without a closing zero.
    void Text(int var, const char* name, std::string_view text);
    void End_Define();

    // Writes a variable whole.
    void Put(int var, std::span<const float> values);
    void Put(int var, std::span<const std::int32_t> values);
    void Put(int var, float value) { Put(var, std::span<const float>(&value, 1)); }
    void Put(int var, std::int32_t value) { Put(var, std::span<const std::int32_t>(&value, 1)); }

    // Records first .. first + count - 1 of a record variable in one call: values holds count
    // records of the variable's further dimensions (shape, outermost first) back to back.
    void Put_Records(int var, std::size_t first, std::size_t count, std::span<const float> values,
                     std::initializer_list<std::size_t> shape = {});
    void Put_Records(int var, std::size_t first, std::size_t count, std::span<const std::int32_t> values,
                     std::initializer_list<std::size_t> shape = {});

    bool Ok() const { return status_ == NC_NOERR; }
    Files& Store() const { return store_; }
    // Gives up the file with a reason of the export's own (a damaged input found while
    // writing); Finish then logs it.
    void Fail(const std::string& reason);

    // Closes the dataset and publishes it under its export name. On any failure: the reason is
    // logged against the data file, the dataset abandoned and the temporary file removed. True
    // when the export is in place.
    bool Finish();

  private:
    // Runs one library call unless an earlier one failed, and keeps the first failure.
    template <class Call>
    void Run(const char* what, const char* name, Call call);
    int Define_Var(const char* name, nc_type type, std::initializer_list<int> dims);
    void Abandon();

    Files& store_;
    const plat::NetCDFCalls* lib_ = nullptr;  // null: the library could not be loaded
    std::string dataFileName_;
    std::string exportName_;
    int id_ = -1;
    int status_ = NC_NOERR;
    std::string failure_;  // what failed, for the log
    bool open_ = false;
};

// The global attributes in the order every layout writes them: the station and software texts
// of the file store's settings, the radiometer software versions (master and slave while a slave radiometer
// is connected, or when dual says so: 0 single, 1 dual, -1 as the link reports) and the host
// software version.
void Global_Attributes(Dataset& nc, int dual = -1);

// The attribute sets several layouts share.
void Time_Reference_Attributes(Dataset& nc, int var);
void Sample_Time_Attributes(Dataset& nc, int var);
// rainInfo: "0 = No Rain, 1 = Raining" in most layouts, lower case in some.
void Rain_Flag_Attributes(Dataset& nc, int var, const char* rainInfo = "0 = No Rain, 1 = Raining");
void Angle_Attributes(Dataset& nc, int elevationVar, int azimuthVar);
void Frequency_Attributes(Dataset& nc, int var);
void Units(Dataset& nc, int var, const char* units);

// The rain flag a record's flag byte shows: its lowest bit.
inline std::int32_t Rain_Flag(std::uint8_t flagByte) {
    return flagByte & 1;
}

}  // namespace netcdf_export
