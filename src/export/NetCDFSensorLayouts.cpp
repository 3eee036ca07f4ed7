// netCDF layouts whose variables follow switches in the file header: housekeeping (the column
// mask says which value groups the records hold; the slave's file has the same code), surface
// sensors (wind only with both wind sensors configured) and stability indices (one variable per
// index the header enables; the records hold the enabled indices only).
#include <array>
#include <cstdint>
#include <vector>

#include "base/ProductSettings.h"
#include "export/NetCDFDataset.h"
#include "export/NetCDFLayouts.h"
#include "files/BinaryRecords.h"
#include "files/Files.h"
#include "files/ProductFiles.h"

namespace netcdf_export {

namespace {

using export_input::Input;

// One record field written to a variable over (time): where it lies in the record and how it
// is read.
struct Column {
    // Float and Int take four bytes in the record, Signed_Byte and Rain take one. All kinds but
    // Float are widened to 32-bit integers before they are written.
    enum Kind { Float, Int, Signed_Byte, Rain } Type;
    int Var;
    // Counted in bytes from the start of a record, so a wrong width in one column shifts every
    // column placed after it.
    std::size_t Offset;
};

// Writes the records' fields a block at a time, one library call per column and block, and
// finishes the dataset.
bool Write_Columns_And_Finish(Input& in, Dataset& nc, const std::vector<Column>& columns) {
    // The step from a field in one record to the same field in the next. It comes from the input's
    // geometry, not from the sum of the columns, so bytes that no column names are skipped.
    const auto recordSize = static_cast<std::size_t>(in.Geometry().RecordSize);
    std::vector<float> floats;
    std::vector<std::int32_t> ints;
    Write_Blocks(in, nc, [&](std::size_t first, std::size_t count, std::span<const unsigned char> bytes) {
        for (const Column& c : columns) {
            // Points at the column's value in the block's first record; record k lies k *
            // recordSize further on. With offset 9 and 17-byte records, the value of record 2
            // starts at byte 9 + 34 = 43 of the block.
            const unsigned char* field = bytes.data() + c.Offset;
            if (c.Type == Column::Float) {
                // Both buffers live outside the callback, so later columns and blocks can reuse
                // their storage. Resizing to count also fits them to a shorter block.
                floats.resize(count);
                for (std::size_t k = 0; k < count; ++k)
                    floats[k] = Record_View(field + k * recordSize, 4).f32();
                nc.Put_Records(c.Var, first, count, floats);
                continue;
            }
            ints.resize(count);
            for (std::size_t k = 0; k < count; ++k) {
                const unsigned char* at = field + k * recordSize;
                if (c.Type == Column::Int) ints[k] = Record_View(at, 4).i32();
                // The cast keeps the sign: a stored 0xFF becomes -1, where the plain unsigned byte
                // would give 255.
                if (c.Type == Column::Signed_Byte) ints[k] = static_cast<std::int8_t>(*at);
                if (c.Type == Column::Rain) ints[k] = Rain_Flag(*at);
            }
            nc.Put_Records(c.Var, first, count, ints);
        }
    });
    return nc.Finish();
}

// ---- Housekeeping

struct Housekeeping_Group {
    // Groups with fewer than four names are filled up with null by the initialisation. A group of
    // four has no null, so a loop must also stop at the array's end.
    std::array<const char*, 4> Names;  // the group's variables; null past its last
    bool Integer;
};

// A group's index is its bit in the column mask and also its place in the record. Reordering the
// groups, or the names within one, would make variables read other fields' bytes.
constexpr std::array<Housekeeping_Group, 6> Housekeeping_Groups{{
    {{"longitude", "latitude"}, false},
    {{"ambient_Target1_temperature", "ambient_Target2_temperature", "receiver1_temperature",
      "receiver2_temperature"},
     false},
    {{"stability_rec1", "stability_rec2"}, false},
    {{"free_flash_memory"}, true},
    {{"quality_flags"}, true},
    {{"status_flags"}, true},
}};

// vars is indexed by the same bits as the mask. The list of a group that is switched off is empty,
// so each access to a first element must stay behind its on() test.
void Housekeeping_Attributes(Dataset& nc, std::int32_t mask, const std::array<std::vector<int>, 6>& vars) {
    const auto on = [mask](int bit) { return (mask >> bit & 1) != 0; };
    if (on(1))
        for (int var : vars[1]) Units(nc, var, "K");
    if (on(2))
        for (int var : vars[2]) Units(nc, var, "K");
    if (on(0)) {
        const char* const axes[2][2] = {{"GPS longitude", "Degrees.Minutes East"},
                                        {"GPS latitude", "Degrees.Minutes North"}};
        // The rows of axes follow the order of names in group 0, longitude and then latitude.
        for (std::size_t k = 0; k < 2; ++k) {
            nc.Text(vars[0][k], "long_name", axes[k][0]);
            nc.Text(vars[0][k], "units", axes[k][1]);
            nc.Text(vars[0][k], "Format", "DDMM.mmmm, D=Degree, M=Minute");
        }
    }
    if (on(3)) nc.Text(vars[3][0], "unit", "kBytes");
    if (on(5)) {
        nc.Text(vars[5][0], "long_name", "radiometer status flags");
        nc.Text(vars[5][0], "units", "unitless");
        nc.Text(vars[5][0], "comment",
                "meaning of the status flags can be found in appendix A17 of the operational manual");
    }
}

// ---- Surface sensors

// The quantities in record order, with their extremes' names and units.
struct Meteo_Quantity {
    const char* Minimum;
    const char* Maximum;
    const char* Values;
    const char* Units;
};

// The order is that of the header's minimum and maximum pairs and of the record's values. The two
// wind quantities must stay last, because files without them use just the first three entries.
constexpr std::array<Meteo_Quantity, 5> Meteo_Quantities{{
    {"minimum_P", "maximum_P", "env_pressure", "mbar"},
    {"minimum_T", "maximum_T", "env_temperature", "K"},
    {"minimum_H", "maximum_H", "env_relative_humidity", "%"},
    {"minimum_WS", "maximum_WS", "surface_wind_speed", "km/h"},
    {"minimum_WD", "maximum_WD", "surface_wind_direction", "Deg"},
}};

// ---- Stability indices

constexpr std::array<const char*, STA_Index_Count> Index_Names = {
    "Lifted_Index", "KO_Index", "TotalTotals_Index", "KI_Index", "Showalter_Index", "CAPE_Index"};

}  // namespace

// The header callback fills the time reference and the mask, the mask decides which variables are
// defined, and the same pass builds the column list that later drives the copying.
bool Housekeeping_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t) {
    std::int32_t timeReference = 0, mask = 0;
    Input in(store, Routine, fileName);
    const auto fields = [&](std::int32_t, FieldReader& r) {
        timeReference = r.i32();
        mask = r.i32();
    };
    if (!Header_Accepted(store, fileName, in, type, fields)) return false;

    // Created after the header is accepted, so a refused header returns before there is any
    // dataset object.
    Dataset nc(store, fileName);
    const int time = nc.Record_Dim("time");
    const int timeRef = nc.Int_Var("time_reference");
    const int enable = nc.Int_Var("enable_flags");
    const int timeVar = nc.Int_Var("time", {time});
    const int alarm = nc.Int_Var("alarm_flag", {time});
    std::vector<Column> columns = {{Column::Int, timeVar, 0}, {Column::Signed_Byte, alarm, 4}};
    std::array<std::vector<int>, 6> groupVars;
    // The optional groups start after the four-byte time and the one-byte alarm flag. With mask 9
    // (bits 0 and 3), longitude lies at 5, latitude at 9 and free_flash_memory at 13.
    std::size_t offset = 5;
    for (std::size_t bit = 0; bit < Housekeeping_Groups.size(); ++bit) {
        // A group that is switched off takes no room in the record, so the offset must not move
        // here.
        if ((mask >> bit & 1) == 0) continue;
        const Housekeeping_Group& g = Housekeeping_Groups[bit];
        for (const char* name : g.Names) {
            if (!name) break;
            const int var = g.Integer ? nc.Int_Var(name, {time}) : nc.Float_Var(name, {time});
            groupVars[bit].push_back(var);
            columns.push_back({g.Integer ? Column::Int : Column::Float, var, offset});
            offset += 4;
        }
    }
    Global_Attributes(nc);
    Time_Reference_Attributes(nc, timeRef);
    Sample_Time_Attributes(nc, timeVar);
    nc.Text(alarm, "Info", "0 = OK, 1 = Alarm");
    Housekeeping_Attributes(nc, mask, groupVars);
    nc.End_Define();

    // Values follow End_Define because netCDF separates defining variables and attributes from
    // writing data.
    nc.Put(timeRef, timeReference);
    nc.Put(enable, mask);
    return Write_Columns_And_Finish(in, nc, columns);
}

bool Meteo_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code) {
    std::size_t quantities = 3;
    std::array<float, 5> minima{}, maxima{};
    std::int32_t timeReference = 0;
    Input in(store, Routine, fileName);
    const auto fields = [&](std::int32_t, FieldReader& r) {
        // Only files with the MET code start with this byte. Reading it for another code would
        // shift every header field after it.
        const std::uint8_t configuration = code == FileCode::MET ? r.u8() : 0;
        // Both low bits must be set: 3 or 7 gives five quantities, 1 or 2 gives three.
        quantities = (configuration & 3) == 3 ? 5 : 3;
        for (std::size_t q = 0; q < quantities; ++q) {
            minima[q] = r.f32();
            maxima[q] = r.f32();
        }
        // Its place in the header depends on the number of quantities, so it can be read only
        // after the loop: 24 bytes of extremes come before it with three, 40 with five.
        timeReference = r.i32();
    };
    if (!Header_Accepted(store, fileName, in, type, fields)) return false;
    const bool wind = quantities == 5;

    Dataset nc(store, fileName);
    const int time = nc.Record_Dim("time");
    const int integrated = nc.Int_Var("number_integrated_samples");
    const int timeRef = nc.Int_Var("time_reference");
    // Entries past quantities stay 0 and do not mark a missing variable, so loops over these
    // arrays must stop at quantities.
    std::array<int, 5> minimum{}, maximum{}, values{};
    for (std::size_t q = 0; q < quantities; ++q) {
        minimum[q] = nc.Float_Var(Meteo_Quantities[q].Minimum);
        maximum[q] = nc.Float_Var(Meteo_Quantities[q].Maximum);
    }
    // The wind variables are defined ahead of time, rain and the other values, though they come
    // last in the record. This order shapes the dataset alone; the column offsets say where the
    // data is read.
    if (wind)
        for (std::size_t q = 3; q < 5; ++q) values[q] = nc.Float_Var(Meteo_Quantities[q].Values, {time});
    const int timeVar = nc.Int_Var("time", {time});
    const int rain = nc.Int_Var("rain_flag", {time});
    for (std::size_t q = 0; q < 3; ++q) values[q] = nc.Float_Var(Meteo_Quantities[q].Values, {time});

    Global_Attributes(nc);
    Time_Reference_Attributes(nc, timeRef);
    Sample_Time_Attributes(nc, timeVar);
    Rain_Flag_Attributes(nc, rain);
    Units(nc, minimum[0], "mbar");
    Units(nc, maximum[0], "mbar");
    Units(nc, values[0], "mbar");
    nc.Text(values[1], "long_name", "environmental temperature");
    for (int var : {values[1], minimum[1], maximum[1]}) Units(nc, var, "K");
    // Pressure and temperature were handled above, so the table's units are applied from humidity
    // on.
    for (std::size_t q = 2; q < quantities; ++q)
        for (int var : {minimum[q], maximum[q], values[q]}) Units(nc, var, Meteo_Quantities[q].Units);
    nc.End_Define();

    nc.Put(timeRef, timeReference);
    for (std::size_t q = 0; q < quantities; ++q) {
        nc.Put(minimum[q], minima[q]);
        nc.Put(maximum[q], maxima[q]);
    }
    // The averaging count is taken from the live product settings, not from the file being
    // exported.
    nc.Put(integrated, Live_Products().MET_AvgWindow());
    std::vector<Column> columns = {{Column::Int, timeVar, 0}, {Column::Rain, rain, 4}};
    // Pressure lies at 5, temperature at 9 and humidity at 13; with wind, speed follows at 17 and
    // direction at 21.
    for (std::size_t q = 0; q < quantities; ++q) columns.push_back({Column::Float, values[q], 5 + 4 * q});
    return Write_Columns_And_Finish(in, nc, columns);
}

bool Stability_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t) {
    float minimum = 0, maximum = 0;
    std::array<std::int32_t, STA_Index_Count> enabled{};
    std::int32_t timeReference = 0;
    Input in(store, Routine, fileName);
    const auto fields = [&](std::int32_t, FieldReader& r) {
        minimum = r.f32();
        maximum = r.f32();
        // The header holds one four-byte switch per index, including the disabled ones, unlike the
        // records.
        for (std::int32_t& flag : enabled) flag = r.i32();
        timeReference = r.i32();
    };
    if (!Header_Accepted(store, fileName, in, type, fields)) return false;
    std::int32_t enableFlags = 0;
    // Packs the switches into one integer with index j at bit j; any nonzero switch counts as on.
    // Switches 1, 0, 1, 0, 0, 1 give 1 + 4 + 32 = 37.
    for (std::size_t j = 0; j < enabled.size(); ++j)
        if (enabled[j] != 0) enableFlags |= 1 << j;

    Dataset nc(store, fileName);
    const int time = nc.Record_Dim("time");
    const int timeRef = nc.Int_Var("time_reference");
    const int minimumVar = nc.Float_Var("minimum_index");
    const int maximumVar = nc.Float_Var("maximum_index");
    const int enable = nc.Int_Var("enable_flags");
    const int integrated = nc.Int_Var("integrated_samples");
    const int rain = nc.Int_Var("rain_flag", {time});
    const int timeVar = nc.Int_Var("time", {time});
    std::vector<Column> columns = {{Column::Int, timeVar, 0}, {Column::Rain, rain, 4}};
    // The records hold the enabled indices only, in this order.
    for (std::size_t j = 0; j < enabled.size(); ++j) {
        if (enabled[j] == 0) continue;
        const int var = nc.Float_Var(Index_Names[j], {time});
        Units(nc, var, "K");
        // The size less the two leading columns is the number of indices already placed. With
        // indices 0 and 2 enabled they lie at 5 and 9, with no gap for index 1. Another leading
        // column would require changing both the 2 and the 5.
        columns.push_back({Column::Float, var, 5 + 4 * (columns.size() - 2)});
    }
    Time_Reference_Attributes(nc, timeRef);
    Sample_Time_Attributes(nc, timeVar);
    Units(nc, minimumVar, "K");
    Units(nc, maximumVar, "K");
    Rain_Flag_Attributes(nc, rain);
    Global_Attributes(nc);
    nc.End_Define();

    nc.Put(timeRef, timeReference);
    nc.Put(enable, enableFlags);
    nc.Put(minimumVar, minimum);
    nc.Put(maximumVar, maximum);
    nc.Put(integrated, Live_Products().TPC_Avg_Samples());
    return Write_Columns_And_Finish(in, nc, columns);
}

}  // namespace netcdf_export
