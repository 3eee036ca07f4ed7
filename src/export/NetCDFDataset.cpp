/*
 * Wraps the netCDF C library so that an export is built under a temporary name and published only
 * when every step has succeeded. The first failure is remembered and turns all later library calls
 * into no-ops, which lets the layouts define and write without checking each result; Finish then
 * reports it. A layout creates a Dataset, defines dimensions, variables and attributes, calls
 * End_Define, puts its values and ends with Finish. A Dataset destroyed before that discards its
 * temporary file. The free functions at the end write the attributes that several layouts have in
 * common.
 */
#include "export/NetCDFDataset.h"

#include <array>

#include "base/ProductSettings.h"
#include "base/ProgramSettings.h"
#include "base/TextFormat.h"
#include "export/ExportFile.h"
#include "export/StationPosition.h"
#include "files/Files.h"
#include "platform/Text1252.h"

namespace netcdf_export {

namespace {

// The files' texts are Windows-1252; a text that is not UTF-8 already holds such bytes.
std::string File_Text(std::string_view text) {
    // A degree sign in UTF-8, bytes C2 B0, becomes the single byte B0. A text that already holds a
    // lone B0 is not valid UTF-8 and is copied unchanged; plain ASCII comes out the same either
    // way.
    return plat::IsValidUtf8(text) ? plat::Utf8ToCp1252(text) : std::string(text);
}

std::string Version_Text(float version) {
    // Two decimals are always shown, so 2.5 gives "V2.50".
    return Sprintf("V%4.2f", static_cast<double>(version));
}

}  // namespace

// Failures do not leave the constructor as exceptions of its own; they are kept in the status, and
// the object can still be used up to Finish.
Dataset::Dataset(Files& store, const std::string& dataFileName)
    : store_(store), dataFileName_(dataFileName), exportName_(export_file::Export_Name(dataFileName, "NC")) {
    const std::string partial = export_file::Partial_Name(exportName_);
    std::string unavailable;
    lib_ = plat::NetCDF(&unavailable);
    // With no library, lib_ is null. The recorded failure is what keeps Run from calling through
    // it.
    if (!lib_) Fail(unavailable);
    // NC_CLOBBER replaces a temporary file that an earlier, interrupted export may have left under
    // the same name.
    Run("nc_create", partial.c_str(), [&] { return lib_->create(partial.c_str(), NC_CLOBBER, &id_); });
    // True only after a successful create, when id_ refers to a dataset that must be closed or
    // aborted.
    open_ = Ok();
    // Every value of every variable is written, so the library need not fill them first.
    int previousMode = 0;
    Run("nc_set_fill", "", [&] { return lib_->set_fill(id_, NC_NOFILL, &previousMode); });
}

Dataset::~Dataset() {
    if (open_) Abandon();
}

// Every library call that defines or writes goes through here. After a failure the call is
// skipped, so an id still at -1 from a failed definition never reaches the library, and the
// message stays that of the first failure.
template <class Call>
void Dataset::Run(const char* what, const char* name, Call call) {
    if (!Ok()) return;
    status_ = call();
    if (!Ok()) failure_ = Sprintf("%s (%s) failed: %s", what, name, lib_->strerror(status_));
}

void Dataset::Fail(const std::string& reason) {
    if (!Ok()) return;
    // Stands for any failure that did not come from the library; it only has to differ from
    // success, since the reason carries the message.
    status_ = NC_EIO;
    failure_ = reason;
}

int Dataset::Record_Dim(const char* name) {
    int dim = -1;
    // The length grows as records are put, so the number of records need not be known beforehand.
    Run("nc_def_dim", name, [&] { return lib_->def_dim(id_, name, NC_UNLIMITED, &dim); });
    return dim;
}

int Dataset::Dim(const char* name, std::size_t length) {
    // NC_UNLIMITED is 0 in netCDF, so a length of 0 passed on would define a record dimension
    // instead of an empty one. Failing first makes Run skip the definition.
    if (length == 0) Fail(Sprintf("the file has no entries along %s", name));
    int dim = -1;
    Run("nc_def_dim", name, [&] { return lib_->def_dim(id_, name, length, &dim); });
    return dim;
}

// An empty list of dimensions defines a scalar, as the layouts do for time_reference.
int Dataset::Define_Var(const char* name, nc_type type, std::initializer_list<int> dims) {
    int var = -1;
    Run("nc_def_var", name,
        [&] { return lib_->def_var(id_, name, type, static_cast<int>(dims.size()), std::data(dims), &var); });
    return var;
}

int Dataset::Int_Var(const char* name, std::initializer_list<int> dims) {
    return Define_Var(name, NC_INT, dims);
}

int Dataset::Float_Var(const char* name, std::initializer_list<int> dims) {
    return Define_Var(name, NC_FLOAT, dims);
}

// Only the value is converted, not the attribute name. The variable may be NC_GLOBAL for an
// attribute of the whole file.
void Dataset::Text(int var, const char* name, std::string_view text) {
    const std::string bytes = File_Text(text);
    Run("nc_put_att_text", name,
        [&] { return lib_->put_att_text(id_, var, name, bytes.size(), bytes.data()); });
}

void Dataset::End_Define() {
    Run("nc_enddef", "", [&] { return lib_->enddef(id_); });
}

// Writes the whole variable in one call. The library takes the number of values from the
// variable's dimensions, not from the span, so the span must hold at least that many.
void Dataset::Put(int var, std::span<const float> values) {
    Run("nc_put_var_float", "", [&] { return lib_->put_var_float(id_, var, values.data()); });
}

void Dataset::Put(int var, std::span<const std::int32_t> values) {
    // The library takes pointers to int, and the values are handed over without a copy.
    static_assert(sizeof(int) == sizeof(std::int32_t));
    Run("nc_put_var_int", "", [&] { return lib_->put_var_int(id_, var, values.data()); });
}

namespace {

// Start and count lists of a block of records: {first, 0, ...} and {count, shape...}.
struct Hyperslab {
    // Sized for the most dimensions a variable can have; the library reads only as many entries as
    // the variable has dimensions.
    std::array<std::size_t, NC_MAX_VAR_DIMS> start{};
    std::array<std::size_t, NC_MAX_VAR_DIMS> count{};
    std::size_t values = 0;

    // For first 200, 100 records and shape {14, 11}, start is {200, 0, 0}, count is {100, 14, 11}
    // and values is 15400. With an empty shape there is one value per record.
    Hyperslab(std::size_t first, std::size_t records, std::initializer_list<std::size_t> shape) {
        start[0] = first;
        count[0] = records;
        values = records;
        std::size_t d = 1;
        for (std::size_t extent : shape) {
            count[d++] = extent;
            values *= extent;
        }
    }
};

}  // namespace

void Dataset::Put_Records(int var, std::size_t first, std::size_t count, std::span<const float> values,
                          std::initializer_list<std::size_t> shape) {
    const Hyperslab slab(first, count, shape);
    // The library sees only a pointer, so a block reaching past the span has to be stopped here. A
    // span longer than the block is accepted.
    if (slab.values > values.size()) return Fail("a block of records larger than its values");
    Run("nc_put_vara_float", "",
        [&] { return lib_->put_vara_float(id_, var, slab.start.data(), slab.count.data(), values.data()); });
}

void Dataset::Put_Records(int var, std::size_t first, std::size_t count, std::span<const std::int32_t> values,
                          std::initializer_list<std::size_t> shape) {
    const Hyperslab slab(first, count, shape);
    if (slab.values > values.size()) return Fail("a block of records larger than its values");
    Run("nc_put_vara_int", "",
        [&] { return lib_->put_vara_int(id_, var, slab.start.data(), slab.count.data(), values.data()); });
}

void Dataset::Abandon() {
    // Cleared first so that the destructor does not abort the same dataset again.
    open_ = false;
    // nc_abort removes a dataset still in its first define mode; the temporary file is removed
    // in any case.
    lib_->abort(id_);
    export_file::Discard(store_, exportName_, Routine);
}

// Returns the result of publishing when all went well. Otherwise it logs the first failure and
// returns false; after a failed create nothing is open, and only the log entry remains to be done.
bool Dataset::Finish() {
    if (open_ && Ok()) {
        // Cleared before closing, because a failed close must not be followed by an abort in the
        // destructor.
        open_ = false;
        Run("nc_close", "", [&] { return lib_->close(id_); });
        // The file is closed before it is published, since buffered data may reach the disk only
        // on closing.
        if (Ok()) return export_file::Publish(store_, exportName_, Routine);
        export_file::Discard(store_, exportName_, Routine);
    } else if (open_) {
        Abandon();
    }
    store_.log_file_event(dataFileName_, "", "netCDF export: not converted, " + failure_, Routine);
    return false;
}

// ---- Attributes every layout shares

void Global_Attributes(Dataset& nc, int dual) {
    static constexpr std::array<const char*, 8> Names = {
        "netCDF_convention", "radiometer_location", "radiometer_system", "serial_number",
        "station_altitude",  "station_longitude",   "station_latitude",  "comments"};
    // The settings' texts in the order of the names above.
    static constexpr std::array<int, 8> Texts = {6, 0, 1, 2, 3, 4, 5, 7};
    for (std::size_t k = 0; k < Names.size(); ++k) {
        const int text = Texts[k];
        // The position is the instrument's own where its GPS has reported one.
        nc.Text(NC_GLOBAL, Names[k],
                text == 4 || text == 5 ? export_file::Station_Coordinate(nc.Store(), text == 5)
                                       : nc.Store().NetCDFTexts[static_cast<std::size_t>(text)]);
    }
    const std::string master = Version_Text(Instrument().Firmware_Version()[0]);
    // A negative dual leaves the choice to whether a slave is connected now; 0 forces the single
    // version text and any positive value the master and slave pair.
    if (dual < 0 ? Instrument().Slave_Connected() != 0 : dual != 0) {
        nc.Text(NC_GLOBAL, "Master_radiometer_software_version", master);
        nc.Text(NC_GLOBAL, "Slave_radiometer_software_version",
                Version_Text(Instrument().Firmware_Version()[1]));
    } else {
        nc.Text(NC_GLOBAL, "radiometer_software_version", master);
    }
    nc.Text(NC_GLOBAL, "host_PC_software_version", Version_Text(Current_Settings().HostVersion));
}

void Time_Reference_Attributes(Dataset& nc, int var) {
    nc.Text(var, "long_name", "flag indicating the time zone reference");
    nc.Text(var, "units", "unitless");
    nc.Text(var, "comment", "0 = local time, 1 = UTC");
}

void Sample_Time_Attributes(Dataset& nc, int var) {
    nc.Text(var, "long_name", "sample time");
    nc.Text(var, "units", "seconds since 1.1.2001, 00:00:00");
    nc.Text(var, "comment", "reference time zone indicated in field time_reference");
}

void Rain_Flag_Attributes(Dataset& nc, int var, const char* rainInfo) {
    nc.Text(var, "Info", rainInfo);
}

void Angle_Attributes(Dataset& nc, int elevationVar, int azimuthVar) {
    nc.Text(elevationVar, "long_name", "viewing_elevation angle");
    nc.Text(elevationVar, "comment",
            "-90 is blackbody view, 0 is horizontal view (red arrow), 90 is zenith view, 180 is horizontal "
            "view (2nd quadrant)");
    nc.Text(elevationVar, "units", "degrees (-90 - 180)");
    // Text stores the degree signs as single Windows-1252 bytes.
    nc.Text(azimuthVar, "units", "DEG (0°-360°)");
}

void Frequency_Attributes(Dataset& nc, int var) {
    nc.Text(var, "long_name", "channel center frequency");
    nc.Text(var, "units", "GHz");
}

void Units(Dataset& nc, int var, const char* units) {
    nc.Text(var, "units", units);
}

}  // namespace netcdf_export
