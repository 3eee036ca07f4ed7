// netCDF layout of the level-0 files: the detector voltages of every channel with the sample's
// calibration quantities, the ambient blackbody and status of one radiometer or a master and a
// slave, the surface sensors and the infrared radiometer. A file is dual when its header names a
// slave instrument; its records then carry the slave's blackbody temperature and status too.
// The older version has no infrared channel list: one channel at 11.7 µm.
#include <cstdint>
#include <vector>

#include "base/ProductSettings.h"
#include "base/TextFormat.h"
#include "export/NetCDFDataset.h"
#include "export/NetCDFLayouts.h"
#include "files/BinaryRecords.h"
#include "files/Files.h"

namespace netcdf_export {

namespace {

using export_input::Input;

// Used for any file code other than LV0: the wavelength list then has one entry, so k is 1, the
// IR_radiometers dimension has length 1 and each record is decoded with a single infrared value.
constexpr float Older_Wavelength = 11.7f;  // µm

// Filled by the field reader in Level0_Layout. Frequencies, Alpha and Delta_T are read with one
// shared count, because all three are written over the frequency dimension; Wavelengths has a
// length of its own.
struct Level0_Header {
    std::int32_t Master = 0, Slave = 0, Time_Reference = 0;
    std::vector<float> Frequencies, Wavelengths, Alpha, Delta_T;
    float Longitude = 0, Latitude = 0;
};

// The record variables, and one block of records decoded into them.
struct Level0_Vars {
    int Time, Voltages, Elevation, Azimuth, Gain, Noise, Diode, Env_T, Env_P, Env_H, Infrared;
    // Index 0 is the only or the master radiometer, index 1 the slave. For a single file index 1
    // is not defined and keeps the 0 of the value initialisation, which is also the id of the
    // first variable defined, time_reference. Loops over the units must therefore stop at 1 when
    // the file is not dual.
    int Blackbody[2], Status[2];
};

// One vector per variable, because Put_Records takes the values of one variable for a whole block
// back to back, while the file stores all fields of a record together.
struct Level0_Columns {
    std::vector<std::int32_t> Time, Status[2];
    std::vector<float> Voltages, Elevation, Azimuth, Blackbody[2], Gain, Noise, Diode, Env_T, Env_P, Env_H,
        Infrared;

    // Turns records into columns; n is the number of microwave channels, k that of infrared
    // channels. The order of the reads is the record format, so moving one shifts every field
    // behind it. With n = 14 and k = 1 a single record takes 4 * (8 + 4 * 14 + 1) = 260 bytes, a
    // dual one 8 more for the slave's temperature and status.
    void Decode(std::span<const unsigned char> bytes, std::size_t count, std::size_t recordSize,
                std::size_t n, std::size_t k, bool dual) {
        // Each column gets exactly the block's length, so a shorter block leaves no values of the
        // one before at its end. The slave's columns are sized for single files too, but are
        // neither filled nor written there.
        Time.resize(count);
        for (auto* v : {&Elevation, &Azimuth, &Env_T, &Env_P, &Env_H, &Blackbody[0], &Blackbody[1]})
            v->resize(count);
        Status[0].resize(count);
        Status[1].resize(count);
        // Channel values lie record by record with the channel running fastest: channel c of
        // record i is at i * n + c, so with n = 14 channel 3 of record 2 is at 31. This is the
        // order the {n} shape in Put_Records expects.
        for (auto* v : {&Voltages, &Gain, &Noise, &Diode}) v->resize(count * n);
        Infrared.resize(count * k);
        for (std::size_t i = 0; i < count; ++i) {
            // Each record gets a view of its own at a multiple of recordSize, so the position does
            // not depend on what was read from the record before.
            Record_View r(bytes.data() + i * recordSize, recordSize);
            Time[i] = r.i32();
            r.f32_list(Voltages.data() + i * n, n);
            Elevation[i] = r.f32();
            Azimuth[i] = r.f32();
            // The units are interleaved: master temperature, master status, slave temperature,
            // slave status. Reading both temperatures first would mix up floats and integers.
            for (int unit = 0; unit < (dual ? 2 : 1); ++unit) {
                Blackbody[unit][i] = r.f32();
                Status[unit][i] = r.i32();
            }
            r.f32_list(Gain.data() + i * n, n);
            r.f32_list(Noise.data() + i * n, n);
            r.f32_list(Diode.data() + i * n, n);
            // The record holds temperature before pressure, whereas the netCDF variables are
            // defined with pressure first. The two orders are independent, and this one must
            // follow the file.
            Env_T[i] = r.f32();
            Env_P[i] = r.f32();
            Env_H[i] = r.f32();
            r.f32_list(Infrared.data() + i * k, k);
        }
    }
};

constexpr const char* Status_Comment =
    "meaning of the status flags can be found in appendix A17 of the operational manual";

// Adds attributes, which a classic dataset takes in define mode, so its callers run before
// End_Define.
void Long_Name_And_Units(Dataset& nc, int var, const char* longName, const char* units) {
    nc.Text(var, "long_name", longName);
    nc.Text(var, "units", units);
}

// The long names of the blackbody temperature and the status flags: one radiometer, or master
// and slave of a dual file.
struct Unit_Names {
    const char* Blackbody;
    const char* Status;
};
constexpr Unit_Names Single_Unit{"temperature of ambient blackbody target", "radiometer status flags"};
constexpr Unit_Names Dual_Units[2] = {
    {"temperature of Master radiometer ambient blackbody target", "Master radiometer status flags"},
    {"temperature of Slave radiometer ambient blackbody target", "Slave radiometer status flags"}};

void Blackbody_Attributes(Dataset& nc, const Level0_Vars& v, bool dual) {
    for (int unit = 0; unit < (dual ? 2 : 1); ++unit) {
        const Unit_Names& names = dual ? Dual_Units[unit] : Single_Unit;
        Long_Name_And_Units(nc, v.Blackbody[unit], names.Blackbody, "K");
        Long_Name_And_Units(nc, v.Status[unit], names.Status, "unitless");
        nc.Text(v.Status[unit], "comment", Status_Comment);
    }
}

// By the stated format 5043.5 means 50 degrees and 43.5 minutes, not decimal degrees.
// Level0_Layout stores the header's longitude and latitude as read, without converting them.
void Position_Attributes(Dataset& nc, int lon, int lat, int alt) {
    Long_Name_And_Units(nc, lon, "GPS longitude", "Degrees.Minutes East");
    nc.Text(lon, "Format", "DDMM.mmmm, D=Degree, M=Minute");
    Long_Name_And_Units(nc, lat, "GPS latitude", "Degrees.Minutes North");
    nc.Text(lat, "Format", "DDMM.mmmm, D=Degree, M=Minute");
    Long_Name_And_Units(nc, alt, "station altitude", "meters above mean sea level");
}

}  // namespace

// Header and instrument codes are checked before the Dataset is constructed, so a refusal up to
// there has no temporary file to remove. From then on no call is checked singly: after a first
// failure the Dataset skips the rest, and Finish reports it through the return value.
bool Level0_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code) {
    Level0_Header h;
    Input in(store, Routine, fileName);
    // Single fields come through r and lists through in, both from the same header, so the
    // statements must stay in the order of the file.
    const auto fields = [&](std::int32_t, FieldReader& r) {
        h.Master = r.i32();
        h.Slave = r.i32();
        h.Time_Reference = r.i32();
        // This count also holds for Alpha and Delta_T further down, which have no count of their
        // own in the header.
        const std::int64_t n = r.count();
        h.Frequencies = in.Floats(n);
        // The infrared count is read only for the newer code. Reading one from an older file would
        // consume the longitude and shift everything after it.
        h.Wavelengths = code == FileCode::LV0 ? in.Floats(r.count()) : std::vector<float>{Older_Wavelength};
        h.Longitude = r.f32();
        h.Latitude = r.f32();
        h.Alpha = in.Floats(n);
        h.Delta_T = in.Floats(n);
    };
    if (!Header_Accepted(store, fileName, in, type, fields)) return false;
    // The comments name the instruments from the model table; a code outside it names none.
    for (const std::int32_t model : {h.Master, h.Slave}) {
        // Both codes index the model table further down without another test. A table of 5 names
        // accepts 0 to 4; the slave code 0 of a single file passes through the same check.
        if (model < 0 || static_cast<std::size_t>(model) >= Instrument().Model_Name().size()) {
            Log_Refusal(store, fileName, Sprintf("its instrument code %d is not in the model table", model));
            return false;
        }
    }
    // Decides the record format, the variable names and the number of units in every loop below,
    // so all of them must use this same value.
    const bool dual = h.Slave != 0;
    // Either list may be empty; Dim then fails the dataset with its reason, and Finish returns
    // false.
    const std::size_t n = h.Frequencies.size(), k = h.Wavelengths.size();

    Dataset nc(store, fileName);
    const int time = nc.Record_Dim("time");
    const int frequency = nc.Dim("frequency", n);
    const int infrared = nc.Dim("IR_radiometers", k);
    const int timeRef = nc.Int_Var("time_reference");
    const int masterId = nc.Int_Var("Master_ID");
    const int slaveId = nc.Int_Var("Slave_ID");
    const int lon = nc.Float_Var("lon");
    const int lat = nc.Float_Var("lat");
    const int alt = nc.Float_Var("alt");
    Level0_Vars v{};
    v.Time = nc.Int_Var("time", {time});
    const int frequencies = nc.Float_Var("frequency", {frequency});
    const int wavelengths = nc.Float_Var("IR_wavelengths", {infrared});
    if (dual) {
        v.Blackbody[0] = nc.Float_Var("Master_bb_temperature", {time});
        v.Status[0] = nc.Int_Var("Master_status_flags", {time});
        v.Blackbody[1] = nc.Float_Var("Slave_bb_temperature", {time});
        v.Status[1] = nc.Int_Var("Slave_status_flags", {time});
    } else {
        v.Blackbody[0] = nc.Float_Var("bb_temperature", {time});
        v.Status[0] = nc.Int_Var("status_flags", {time});
    }
    v.Env_P = nc.Float_Var("env_pressure", {time});
    v.Env_T = nc.Float_Var("env_temperature", {time});
    v.Env_H = nc.Float_Var("env_relative_humidity", {time});
    v.Elevation = nc.Float_Var("elevation_angle", {time});
    v.Azimuth = nc.Float_Var("azimuth_angle", {time});
    v.Infrared = nc.Float_Var("IR_temperatures", {time, infrared});
    // The time dimension stands first because a classic file requires the unlimited dimension to
    // be the outermost; the channel dimension behind it matches the order Decode produces.
    v.Voltages = nc.Float_Var("detector_voltages", {time, frequency});
    const int alpha = nc.Float_Var("alpha", {frequency});
    const int deltaT = nc.Float_Var("DeltaT", {frequency});
    v.Gain = nc.Float_Var("gain", {time, frequency});
    v.Noise = nc.Float_Var("sys_noise_temperature", {time, frequency});
    v.Diode = nc.Float_Var("noise_diode_temperature", {time, frequency});

    // Passes the unit count found in the file's header instead of the default -1, so the
    // attributes do not depend on which radiometer is connected during the export.
    Global_Attributes(nc, dual ? 1 : 0);
    nc.Text(masterId, "comment", Instrument().Model_Name()[static_cast<std::size_t>(h.Master)]);
    // In a single file h.Slave is 0, so this is the text of the table's entry 0.
    nc.Text(slaveId, "comment", Instrument().Model_Name()[static_cast<std::size_t>(h.Slave)]);
    Time_Reference_Attributes(nc, timeRef);
    Sample_Time_Attributes(nc, v.Time);
    Long_Name_And_Units(nc, v.Env_T, "environmental temperature", "K");
    Long_Name_And_Units(nc, v.Noise, "system noise temperature", "Radiance");
    Long_Name_And_Units(nc, v.Diode, "noise diode temperature", "Radiance");
    Blackbody_Attributes(nc, v, dual);
    Long_Name_And_Units(nc, v.Infrared, "infrared radiometer brightness temperature", "C");
    Long_Name_And_Units(nc, v.Voltages, "voltages detected by the microwave radiometer channels", "V");
    Long_Name_And_Units(nc, v.Gain, "channel gain (sensitivity)", "V / Radiance");
    Frequency_Attributes(nc, frequencies);
    Long_Name_And_Units(nc, wavelengths, "channel center wavelength", "um");
    Long_Name_And_Units(nc, v.Env_P, "environmental (atmospheric) pressure", "hPa");
    Long_Name_And_Units(nc, v.Env_H, "environmental relative humidity", "%");
    nc.Text(v.Elevation, "long_name", "viewing_elevation angle");
    nc.Text(
        v.Elevation, "comment",
        "-90 is blackbody view, 0 is horizontal view (red arrow), 90 is zenith view, 180 is horizontal view "
        "(2nd quadrant)");
    nc.Text(v.Elevation, "units", "degrees");
    Long_Name_And_Units(nc, v.Azimuth, "viewing azimuth angle", "degrees");
    Position_Attributes(nc, lon, lat, alt);
    Long_Name_And_Units(nc, alpha, "Non-Linearity / Dicke Switch Leakage calibration parameter", "unitless");
    Long_Name_And_Units(nc, deltaT, "difference of Dicke Switch physical and radiometric temperature",
                        "Kelvin");
    // Divides the function: definitions and attributes stand before it, values after it, since the
    // library refuses data writes in define mode.
    nc.End_Define();

    // The file carries no altitude: "alt" holds the fill value (written, since the dataset is
    // created without prefilling).
    nc.Put(alt, NC_FILL_FLOAT);
    nc.Put(masterId, h.Master);
    nc.Put(slaveId, h.Slave);
    nc.Put(timeRef, h.Time_Reference);
    nc.Put(frequencies, std::span<const float>(h.Frequencies));
    nc.Put(wavelengths, std::span<const float>(h.Wavelengths));
    nc.Put(alpha, std::span<const float>(h.Alpha));
    nc.Put(deltaT, std::span<const float>(h.Delta_T));
    nc.Put(lon, h.Longitude);
    nc.Put(lat, h.Latitude);

    // Lives outside the callback so that its vectors keep their memory from one block to the next.
    Level0_Columns c;
    const auto recordSize = static_cast<std::size_t>(in.Geometry().RecordSize);
    // The result can be dropped: on an incomplete run Write_Blocks has already failed the dataset,
    // and Finish below returns false.
    Write_Blocks(in, nc, [&](std::size_t first, std::size_t count, std::span<const unsigned char> bytes) {
        c.Decode(bytes, count, recordSize, n, k, dual);
        // first is the record's index in the whole file, so blocks follow one another: one with
        // first = 100 and count = 50 fills records 100 to 149.
        nc.Put_Records(v.Time, first, count, c.Time);
        nc.Put_Records(v.Voltages, first, count, c.Voltages, {n});
        nc.Put_Records(v.Elevation, first, count, c.Elevation);
        nc.Put_Records(v.Azimuth, first, count, c.Azimuth);
        for (int unit = 0; unit < (dual ? 2 : 1); ++unit) {
            nc.Put_Records(v.Blackbody[unit], first, count, c.Blackbody[unit]);
            nc.Put_Records(v.Status[unit], first, count, c.Status[unit]);
        }
        nc.Put_Records(v.Gain, first, count, c.Gain, {n});
        nc.Put_Records(v.Noise, first, count, c.Noise, {n});
        nc.Put_Records(v.Diode, first, count, c.Diode, {n});
        nc.Put_Records(v.Env_T, first, count, c.Env_T);
        nc.Put_Records(v.Env_P, first, count, c.Env_P);
        nc.Put_Records(v.Env_H, first, count, c.Env_H);
        nc.Put_Records(v.Infrared, first, count, c.Infrared, {k});
    });
    return nc.Finish();
}

}  // namespace netcdf_export
