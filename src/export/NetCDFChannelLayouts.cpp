// netCDF layouts of the files with one value per channel and sample: brightness temperatures
// (BRT, SPC), attenuations (ATN, ATS), the water-vapour-line and oxygen-line spectra (WVL, OLC),
// and the boundary-layer scans (BLB), which hold one value per channel and scan angle.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/ProductSettings.h"
#include "export/NetCDFDataset.h"
#include "export/NetCDFLayouts.h"
#include "files/Files.h"

namespace netcdf_export {

namespace {

using export_input::Input;

// Channel and scan-angle lists the export takes; a header that counts more is refused.
constexpr std::int64_t Max_Channels = Viewer_Channels;
// The angle buffer in Scan_Layout has one entry more than this, because the layout appends an
// angle of its own behind the header's list.
constexpr std::int64_t Max_Scan_Angles = 200;
// Extremes the older scan header stores, whatever its channel count.
constexpr std::int64_t Older_Scan_Extremes = 14;

const char* const Lower_Case_Rain = "0 = no rain, 1 = raining";

// A channel list of a header, with the per-channel extremes where the header has them.
struct Channels {
    // Set from the header before any list is read. The vectors keep their full Max_Channels length
    // whatever the count, so the spans below cut them to the channels in use; with a count of 14
    // Frequency_List covers entries 0 to 13.
    std::int64_t Count = 0;
    std::vector<float> Frequencies = std::vector<float>(Max_Channels);
    std::vector<float> Minima = std::vector<float>(Max_Channels);
    std::vector<float> Maxima = std::vector<float>(Max_Channels);

    std::size_t Size() const { return static_cast<std::size_t>(Count); }
    std::span<const float> Frequency_List() const { return {Frequencies.data(), Size()}; }
    std::span<const float> Minimum_List() const { return {Minima.data(), Size()}; }
    std::span<const float> Maximum_List() const { return {Maxima.data(), Size()}; }
};

// The record variables of the layouts whose records carry the packed angle field.
struct Pointed_Records {
    // Ids of variables already defined in the dataset. A value-initialised object holds zeros, and
    // 0 is a valid netCDF variable id, so a layout must assign all five before Write is called.
    int Time, Rain, Elevation, Azimuth, Values;

    // Stores one block of records. Every variable gets the same first record and count, which
    // keeps the columns aligned along the time dimension.
    void Write(Dataset& nc, std::size_t first, std::size_t count, const Record_Columns& c,
               std::size_t channels) const {
        nc.Put_Records(Time, first, count, c.Time);
        nc.Put_Records(Rain, first, count, c.Rain);
        nc.Put_Records(Elevation, first, count, c.Elevation);
        nc.Put_Records(Azimuth, first, count, c.Azimuth);
        // The values lie record after record with one value per channel: 100 records of 14
        // channels are 1400 floats, written as a block of 100 by 14.
        nc.Put_Records(Values, first, count, c.Values, {channels});
    }
};

// Binds the variable ids and the channel count into the callback that stores each block. The true
// goes with records that carry the packed angle field, whose elevation and azimuth columns Write
// needs; Scan_Layout passes false and works out its azimuth itself.
bool Convert_Pointed_Records(Input& in, Dataset& nc, const Pointed_Records& vars, std::size_t channels) {
    return Write_Records_And_Finish(in, nc, channels, true,
                                    [&](std::size_t first, std::size_t count, const Record_Columns& c) {
                                        vars.Write(nc, first, count, c, channels);
                                    });
}

void Integration_Time_Attributes(Dataset& nc, int var) {
    nc.Text(var, "long_name", "integration time for each sample");
    nc.Text(var, "units", "seconds");
}

// What tells brightness temperatures and attenuations apart in their common layout.
struct Per_Channel_Kind {
    // Besides the header field, this decides whether the retrieval variable is defined, described
    // and written; these steps must stay under the same condition.
    bool Retrieval;  // the header and the file carry the retrieval method
    const char* Minimum_Name;
    const char* Maximum_Name;
    const char* Units;
};

constexpr Per_Channel_Kind Brightness_Kind{false, "minimum TBs", "maximum TBs", "K"};
constexpr Per_Channel_Kind Attenuation_Kind{true, "minimum_attenuations", "maximum_attenuations", "dB"};

// Converts a file whose header holds per-channel extremes. The header is read completely first,
// then dimensions, variables and attributes are defined, and only then are values written, since
// the lengths of the dimensions come from the header.
bool Per_Channel_Layout(Files& store, const std::string& fileName, DataFileType type,
                        const Per_Channel_Kind& kind) {
    std::int32_t timeReference = 0, retrieval = 0;
    Channels ch;
    Input in(store, Routine, fileName);
    // Reads the fields in the order they are stored, filling the locals above by reference. The
    // count has to come before the three lists because it gives their length, and the optional
    // retrieval method shifts everything behind it.
    const auto fields = [&](std::int32_t, FieldReader& r) {
        timeReference = r.i32();
        if (kind.Retrieval) retrieval = r.i32();
        ch.Count = r.count();
        r.f32_list(ch.Frequencies.data(), ch.Count, Max_Channels);
        r.f32_list(ch.Minima.data(), ch.Count, Max_Channels);
        r.f32_list(ch.Maxima.data(), ch.Count, Max_Channels);
    };
    // Leaving here, before the Dataset exists, means that a refused header creates no temporary
    // export.
    if (!Header_Accepted(store, fileName, in, type, fields)) return false;

    Dataset nc(store, fileName);
    const int time = nc.Record_Dim("time");
    const int nf = nc.Dim("number_frequencies", ch.Size());
    const int timeRef = nc.Int_Var("time_reference");
    // The -1 is also the value of NC_GLOBAL, so a text put on it would become an attribute of the
    // whole file. The later uses are therefore guarded by the same condition.
    const int retrievalVar = kind.Retrieval ? nc.Int_Var("retrieval") : -1;
    const int integration = nc.Int_Var("integration_time_per_sample");
    const int frequencies = nc.Float_Var("frequencies", {nf});
    const int minima = nc.Float_Var(kind.Minimum_Name, {nf});
    const int maxima = nc.Float_Var(kind.Maximum_Name, {nf});
    // The record dimension comes first in each variable's list below; Put_Records relies on that,
    // as it applies the record number to the first index.
    Pointed_Records rec{};
    rec.Time = nc.Int_Var("time", {time});
    rec.Rain = nc.Int_Var("rain_flag", {time});
    rec.Elevation = nc.Float_Var("elevation_angle", {time});
    rec.Azimuth = nc.Float_Var("azimuth_angle", {time});
    rec.Values = nc.Float_Var("TBs", {time, nf});

    for (int var : {minima, maxima, rec.Values}) Units(nc, var, kind.Units);
    Frequency_Attributes(nc, frequencies);
    Time_Reference_Attributes(nc, timeRef);
    if (kind.Retrieval)
        nc.Text(retrievalVar, "Info",
                "0 = Linear Regr., 1 = Quadr. Regr., 2 = Neural Network, 3 = Tmr based retrieval");
    Sample_Time_Attributes(nc, rec.Time);
    Rain_Flag_Attributes(nc, rec.Rain, Lower_Case_Rain);
    Integration_Time_Attributes(nc, integration);
    Angle_Attributes(nc, rec.Elevation, rec.Azimuth);
    Global_Attributes(nc);
    // Dimensions, variables and attributes belong above this call, values below it: the classic
    // netCDF model takes no data in define mode.
    nc.End_Define();

    // This value comes from the current product settings; the header fields read above do not
    // contain it.
    nc.Put(integration, Live_Products().ATN_Avg_Samples());
    nc.Put(timeRef, timeReference);
    if (kind.Retrieval) nc.Put(retrievalVar, retrieval);
    nc.Put(frequencies, ch.Frequency_List());
    nc.Put(minima, ch.Minimum_List());
    nc.Put(maxima, ch.Maximum_List());
    return Convert_Pointed_Records(in, nc, rec, ch.Size());
}

}  // namespace

bool Brightness_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t) {
    return Per_Channel_Layout(store, fileName, type, Brightness_Kind);
}

bool Attenuation_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t) {
    return Per_Channel_Layout(store, fileName, type, Attenuation_Kind);
}

// Same sequence as Per_Channel_Layout, but the header has one minimum and one maximum for the
// whole file, so both become scalar variables instead of lists along the frequencies.
bool Spectral_Line_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t) {
    float minimum = 0, maximum = 0;
    std::int32_t timeReference = 0;
    Channels ch;
    Input in(store, Routine, fileName);
    // Here the extremes stand before the time reference and the count, the reverse of the
    // per-channel header; the order of the reads has to follow the file.
    const auto fields = [&](std::int32_t, FieldReader& r) {
        minimum = r.f32();
        maximum = r.f32();
        timeReference = r.i32();
        ch.Count = r.count();
        r.f32_list(ch.Frequencies.data(), ch.Count, Max_Channels);
    };
    if (!Header_Accepted(store, fileName, in, type, fields)) return false;

    Dataset nc(store, fileName);
    const int time = nc.Record_Dim("time");
    const int nf = nc.Dim("number_frequencies", ch.Size());
    const int timeRef = nc.Int_Var("time_reference");
    const int integrated = nc.Int_Var("number_integrated_samples");
    const int minimumVar = nc.Float_Var("minimum_TB");
    const int maximumVar = nc.Float_Var("maximum_TB");
    Pointed_Records rec{};
    rec.Time = nc.Int_Var("time", {time});
    rec.Elevation = nc.Float_Var("elevation_angle", {time});
    rec.Azimuth = nc.Float_Var("azimuth_angle", {time});
    rec.Rain = nc.Int_Var("rain_flag", {time});
    const int frequencies = nc.Float_Var("frequencies", {nf});
    rec.Values = nc.Float_Var("TBs", {time, nf});

    Global_Attributes(nc);
    Time_Reference_Attributes(nc, timeRef);
    Sample_Time_Attributes(nc, rec.Time);
    Rain_Flag_Attributes(nc, rec.Rain);
    Frequency_Attributes(nc, frequencies);
    for (int var : {rec.Values, minimumVar, maximumVar}) Units(nc, var, "K");
    Angle_Attributes(nc, rec.Elevation, rec.Azimuth);
    nc.End_Define();

    // The split writes files of single samples.
    nc.Put(integrated, std::int32_t{1});
    nc.Put(timeRef, timeReference);
    nc.Put(minimumVar, minimum);
    nc.Put(maximumVar, maximum);
    nc.Put(frequencies, ch.Frequency_List());
    return Convert_Pointed_Records(in, nc, rec, ch.Size());
}

// Converts boundary-layer scans into a block of channels by angles per record. Two header versions
// are read into the same locals, so that everything after the header is common to both.
bool Scan_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t) {
    std::int32_t timeReference = 0;
    Channels ch;
    std::int64_t angleCount = 0;
    // The extra entry takes the 0 degree position that is appended after the header has been
    // accepted.
    std::vector<float> angles(Max_Scan_Angles + 1);
    Input in(store, Routine, fileName);
    const auto fields = [&](std::int32_t code, FieldReader& r) {
        // The older header puts its extremes before the time reference and the count, always 14 of
        // each. All 14 are read even for 8 channels, so that the next field is found; the list
        // spans then pass on the first 8. Filling with NaN first matters because the vectors start
        // as zeros, which would pass for real extremes.
        if (code == FileCode::BLB_V1) {
            // Extremes beyond the 14 the older header stores are not known.
            std::fill(ch.Minima.begin(), ch.Minima.end(), NAN);
            std::fill(ch.Maxima.begin(), ch.Maxima.end(), NAN);
            r.f32_list(ch.Minima.data(), Older_Scan_Extremes, Max_Channels);
            r.f32_list(ch.Maxima.data(), Older_Scan_Extremes, Max_Channels);
            timeReference = r.i32();
            ch.Count = r.count();
        } else {
            // The newer header counts its channels first, so its extremes have exactly as many
            // entries as there are channels.
            ch.Count = r.count();
            r.f32_list(ch.Minima.data(), ch.Count, Max_Channels);
            r.f32_list(ch.Maxima.data(), ch.Count, Max_Channels);
            timeReference = r.i32();
        }
        // From here on both versions agree: frequencies, then the number of scan angles and the
        // angles.
        r.f32_list(ch.Frequencies.data(), ch.Count, Max_Channels);
        angleCount = r.count();
        r.f32_list(angles.data(), angleCount, Max_Scan_Angles);
    };
    if (!Header_Accepted(store, fileName, in, type, fields)) return false;
    // Each channel's group closes with its value at 0 degrees elevation.
    const auto positions = static_cast<std::size_t>(angleCount + 1);
    // With 10 angles in the header, positions is 11 and the zero goes to angles[10]. At the limit
    // of 200 angles it takes the last entry, angles[200].
    angles[positions - 1] = 0.0f;

    Dataset nc(store, fileName);
    const int time = nc.Record_Dim("time");
    const int nf = nc.Dim("number_frequencies", ch.Size());
    // The appended position keeps this length at 1 or more, even for a header without scan angles;
    // a channel count of 0 on the line above makes the dataset fail.
    const int ns = nc.Dim("number_scan_angles", positions);
    const int timeRef = nc.Int_Var("time_reference");
    const int minima = nc.Float_Var("minimum_TBs", {nf});
    const int maxima = nc.Float_Var("maximum_TBs", {nf});
    const int timeVar = nc.Int_Var("time", {time});
    const int azimuth = nc.Float_Var("azimuth_angle", {time});
    const int rain = nc.Int_Var("rain_flag", {time});
    const int frequencies = nc.Float_Var("frequencies", {nf});
    const int scanAngles = nc.Float_Var("elevation_scan_angles", {ns});
    // The last dimension varies fastest, so each channel's angles lie together. With 11 positions,
    // channel 2 at angle 3 is value 2 * 11 + 3 = 25 of its record, counting from 0.
    const int tbs = nc.Float_Var("TBs", {time, nf, ns});

    Global_Attributes(nc);
    Time_Reference_Attributes(nc, timeRef);
    Sample_Time_Attributes(nc, timeVar);
    Rain_Flag_Attributes(nc, rain);
    Frequency_Attributes(nc, frequencies);
    Units(nc, scanAngles, "degree (0-90)");
    for (int var : {tbs, minima, maxima}) Units(nc, var, "K");
    nc.Text(azimuth, "long_name", "viewing azimuth angle");
    nc.Text(azimuth, "units", "degrees (0 - 360)");
    nc.End_Define();

    nc.Put(timeRef, timeReference);
    nc.Put(minima, ch.Minimum_List());
    nc.Put(maxima, ch.Maximum_List());
    nc.Put(frequencies, ch.Frequency_List());
    nc.Put(scanAngles, std::span<const float>(angles.data(), positions));

    // Number of floats in one record: 14 channels at 11 positions make 154.
    const std::size_t perScan = ch.Size() * positions;
    // Kept outside the callback so that its storage is reused from block to block.
    std::vector<float> azimuths;
    return Write_Records_And_Finish(
        in, nc, perScan, false, [&](std::size_t first, std::size_t count, const Record_Columns& c) {
            // The scan's direction is the azimuth of the packed angle its first
            // value stands in.
            azimuths.resize(count);
            for (std::size_t k = 0; k < count; ++k) {
                float elevation = 0;
                // The index picks the first value of scan k, so with 154 values per scan, scan 2
                // is read at 308. The elevation is decoded along with the azimuth and dropped, as
                // the angles are written once for the whole file.
                Decode_Pointing_Angle(c.Values[k * perScan], elevation, azimuths[k]);
            }
            // The shape has to repeat the order of dimensions given when the variable was defined,
            // channels before positions.
            nc.Put_Records(tbs, first, count, c.Values, {ch.Size(), positions});
            nc.Put_Records(timeVar, first, count, c.Time);
            nc.Put_Records(rain, first, count, c.Rain);
            nc.Put_Records(azimuth, first, count, azimuths);
        });
}

}  // namespace netcdf_export
