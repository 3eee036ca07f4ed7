// netCDF layout of the profile files: temperature (TPC and the composite CMP.TPC, which shares
// its code), boundary-layer temperature (TPB), humidity (HPC, the newer code with its block of
// relative-humidity profiles behind the absolute ones) and liquid water (LPR). The types differ
// in three variables' names and units and in where the integrated-sample count comes from.
#include <vector>

#include "base/ProductSettings.h"
#include "export/NetCDFDataset.h"
#include "export/NetCDFLayouts.h"
#include "files/Files.h"

namespace netcdf_export {

namespace {

struct Profile_Names {
    const char* Minimum;
    const char* Maximum;
    const char* Profiles;
    const char* Units;
    // A function instead of a number, so that the setting is read when a file is exported and not
    // when these tables are initialised.
    std::int32_t (*Integrated_Samples)();
};

const Profile_Names Temperature{"minimum_T", "maximum_T", "temperature_profiles", "K",
                                [] { return Live_Products().TPC_Avg_Samples(); }};
// Differs from Temperature only in the setting that supplies the sample count.
const Profile_Names Boundary_Layer{"minimum_T", "maximum_T", "temperature_profiles", "K",
                                   [] { return Live_Products().TPB_Avg_Samples(); }};
const Profile_Names Humidity{"minimum_abs_humidity", "maximum_abs_humidity", "Absolute_Humidity_Profiles",
                             "g/m^3", [] { return Live_Products().HPC_Avg_Samples(); }};
const Profile_Names Liquid_Water{"minimum_LW_Density", "maximum_LW_Density", "liquid_water_profiles", "g/m^3",
                                 [] { return Live_Products().LWP_AveragingCount(); }};

// TPC has no case of its own and is served by the default, as any code not listed would be. The
// result refers to a constant of this file, so the caller may keep the reference.
const Profile_Names& Names_Of(std::int32_t code) {
    switch (code) {
        case FileCode::TPB:
            return Boundary_Layer;
        case FileCode::HPC:
        case FileCode::HPC_RH:
            return Humidity;
        case FileCode::LPR:
            return Liquid_Water;
        default:
            return Temperature;
    }
}

// The three variables of a block of profiles.
struct Profile_Vars {
    int Minimum, Maximum, Profiles;
};

}  // namespace

bool Profile_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code) {
    const Profile_Names& names = Names_Of(code);
    // Controls the extra variables, their attributes and the reading of the second block; the
    // three places must agree, because the ids in relative are valid only when this is true.
    const bool relativeHumidity = code == FileCode::HPC_RH;
    float minimum = 0, maximum = 0;
    std::int32_t timeReference = 0, retrieval = 0;
    std::vector<std::int32_t> altitudes;
    export_input::Input in(store, Routine, fileName);
    const auto fields = [&](std::int32_t, FieldReader& r) {
        minimum = r.f32();
        maximum = r.f32();
        timeReference = r.i32();
        retrieval = r.i32();
        // The number of altitudes is also the number of values in each profile: it becomes k,
        // which sizes both the levels dimension and the decoding of the records.
        altitudes = in.Ints(r.count());
    };
    if (!Header_Accepted(store, fileName, in, type, fields)) return false;
    const std::size_t k = altitudes.size();

    Dataset nc(store, fileName);
    const int time = nc.Record_Dim("time");
    const int levels = nc.Dim("number_altitude_layers", k);
    const int timeRef = nc.Int_Var("time_reference");
    const int integrated = nc.Int_Var("number_integrated_samples");
    const int retrievalVar = nc.Int_Var("retrieval");
    const int timeVar = nc.Int_Var("time", {time});
    const int rain = nc.Int_Var("rain_flag", {time});
    const int altitudeVar = nc.Int_Var("altitude_layers", {levels});
    // A braced list is evaluated from left to right, so the variables are defined in the order
    // minimum, maximum, profiles.
    const Profile_Vars absolute{nc.Float_Var(names.Minimum), nc.Float_Var(names.Maximum),
                                nc.Float_Var(names.Profiles, {time, levels})};
    // No variable has the id -1; it stands for the relative-humidity variables in files without
    // them.
    Profile_Vars relative{-1, -1, -1};
    if (relativeHumidity)
        relative = {nc.Float_Var("minimum_rel_humidity"), nc.Float_Var("maximum_rel_humidity"),
                    nc.Float_Var("relative_humidity_profiles", {time, levels})};

    Global_Attributes(nc);
    Time_Reference_Attributes(nc, timeRef);
    Sample_Time_Attributes(nc, timeVar);
    Rain_Flag_Attributes(nc, rain);
    Units(nc, altitudeVar, "m");
    for (int var : {absolute.Profiles, absolute.Minimum, absolute.Maximum}) Units(nc, var, names.Units);
    if (relativeHumidity)
        for (int var : {relative.Profiles, relative.Minimum, relative.Maximum}) Units(nc, var, "%");
    nc.Text(retrievalVar, "Info", "0 = Linear Regr., 1 = Quadr. Regr., 2 = Neural Network");
    nc.End_Define();

    // This count comes from the live product settings, not from the data file, so it shows the
    // setting at the time of the export.
    nc.Put(integrated, names.Integrated_Samples());
    nc.Put(timeRef, timeReference);
    nc.Put(retrievalVar, retrieval);
    nc.Put(altitudeVar, std::span<const std::int32_t>(altitudes));
    nc.Put(absolute.Minimum, minimum);
    nc.Put(absolute.Maximum, maximum);
    // The result is kept here, unlike in the other layouts' last step, because the second block
    // may be read only after the first has been handed over whole.
    const bool complete =
        Write_Records(in, nc, k, false, [&](std::size_t first, std::size_t count, const Record_Columns& c) {
            nc.Put_Records(timeVar, first, count, c.Time);
            nc.Put_Records(rain, first, count, c.Rain);
            nc.Put_Records(absolute.Profiles, first, count, c.Values, {k});
        });
    if (complete && relativeHumidity) {
        // The second block's times and flags are those of the first.
        float rhMinimum = 0, rhMaximum = 0;
        // Supplies the limits of the relative-humidity profiles, which the header fields read
        // above do not contain; it must succeed before the records behind it are read.
        if (!in.Second_Block(rhMinimum, rhMaximum)) {
            // Hands the input's reason to the dataset, so that Finish logs it and the absolute
            // profiles already written are not published alone.
            nc.Fail(in.Failure());
        } else {
            nc.Put(relative.Minimum, rhMinimum);
            nc.Put(relative.Maximum, rhMaximum);
            Write_Records(in, nc, k, false,
                          [&](std::size_t first, std::size_t count, const Record_Columns& c) {
                              // Decode fills times and flags for this block as well, but only the
                              // values are written, so both sets of profiles share one time axis.
                              nc.Put_Records(relative.Profiles, first, count, c.Values, {k});
                          });
        }
    }
    return nc.Finish();
}

}  // namespace netcdf_export
