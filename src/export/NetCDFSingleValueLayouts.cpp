// netCDF layouts of the product files with one value per sample: integrated water vapour (IWV)
// and liquid water path (LWP), each with and without the packed angle field, the infrared
// temperatures (IRT: the older single-channel files and the newer ones with several channels and
// the angle field) and the cloud base height (CBH).
#include <vector>

#include "base/ProductSettings.h"
#include "export/NetCDFDataset.h"
#include "export/NetCDFLayouts.h"
#include "files/Files.h"

namespace netcdf_export {

namespace {

using export_input::Input;

// Infrared channels the export takes; a header that counts more is refused.
constexpr std::int64_t Max_IR_Channels = Viewer_Channels;

const char* const Retrieval_Info = "0 = Linear Regr., 1 = Quadr. Regr., 2 = Neural Network";

// One product and how its file differs from the others'.
struct Product {
    const char* Data_Name;
    const char* Units;
    bool Retrieval;        // the header and the file carry the retrieval method
    bool Retrieval_First;  // defined before the data variable (LWP) or after it (IWV)
    std::int32_t (*Integrated_Samples)();
};

const Product IWV_Product{"IWV_data", "kg / m^2", true, false,
                          [] { return Live_Products().IWV_AveragingCount(); }};
const Product LWP_Product{"LWP_data", "g / m^2", true, true,
                          [] { return Live_Products().LWP_AveragingCount(); }};
const Product IRT_Product{"IRR_data", "°C", false, false, [] { return Live_Products().IRT_Avg_Samples(); }};
const Product CBH_Product{"CBH_data", "m", false, false, [] { return Live_Products().IRT_Avg_Samples(); }};

struct Single_Header {
    float Minimum = 0, Maximum = 0;
    std::int32_t Time_Reference = 0, Retrieval = 0;
};

// The header of the files with one value per sample.
Header_Field_Reader Single_Fields(const Product& p, Single_Header& h) {
    return [&p, &h](std::int32_t, FieldReader& r) {
        h.Minimum = r.f32();
        h.Maximum = r.f32();
        h.Time_Reference = r.i32();
        if (p.Retrieval) h.Retrieval = r.i32();
    };
}

// The scalar variables every one of these files opens with.
struct Scalars {
    int Time_Reference, Integrated, Minimum, Maximum;
};

Scalars Define_Scalars(Dataset& nc) {
    Scalars s{};
    s.Time_Reference = nc.Int_Var("time_reference");
    s.Integrated = nc.Int_Var("number_integrated_samples");
    s.Minimum = nc.Float_Var("minimum");
    s.Maximum = nc.Float_Var("maximum");
    return s;
}

// The data variable over (time) and, for IWV and LWP, the retrieval variable in the product's
// order. Returns the data variable.
int Define_Data_And_Retrieval(Dataset& nc, const Product& p, int time, int& retrieval) {
    retrieval = -1;
    if (p.Retrieval && p.Retrieval_First) retrieval = nc.Int_Var("retrieval");
    const int data = nc.Float_Var(p.Data_Name, {time});
    if (p.Retrieval && !p.Retrieval_First) retrieval = nc.Int_Var("retrieval");
    return data;
}

void Put_Scalars(Dataset& nc, const Product& p, const Scalars& s, const Single_Header& h, int retrieval) {
    nc.Put(s.Integrated, p.Integrated_Samples());
    nc.Put(s.Time_Reference, h.Time_Reference);
    if (p.Retrieval) nc.Put(retrieval, h.Retrieval);
    nc.Put(s.Minimum, h.Minimum);
    nc.Put(s.Maximum, h.Maximum);
}

// One value per record: time, flag and value, and in the newer water-vapour and liquid-water
// files (pointed) the packed angle field.
bool Single_Value_Layout(Files& store, const std::string& fileName, DataFileType type, const Product& p,
                         bool pointed) {
    Single_Header h;
    Input in(store, Routine, fileName);
    if (!Header_Accepted(store, fileName, in, type, Single_Fields(p, h))) return false;

    Dataset nc(store, fileName);
    const int time = nc.Record_Dim("time");
    const Scalars s = Define_Scalars(nc);
    const int timeVar = nc.Int_Var("time", {time});
    const int rain = nc.Int_Var("rain_flag", {time});
    const int elevation = pointed ? nc.Float_Var("elevation_angle", {time}) : -1;
    const int azimuth = pointed ? nc.Float_Var("azimuth_angle", {time}) : -1;
    int retrieval = -1;
    const int data = Define_Data_And_Retrieval(nc, p, time, retrieval);

    for (int var : {s.Minimum, s.Maximum, data}) Units(nc, var, p.Units);
    Global_Attributes(nc);
    Time_Reference_Attributes(nc, s.Time_Reference);
    if (p.Retrieval) nc.Text(retrieval, "Info", Retrieval_Info);
    Sample_Time_Attributes(nc, timeVar);
    Rain_Flag_Attributes(nc, rain);
    if (pointed) Angle_Attributes(nc, elevation, azimuth);
    nc.End_Define();

    Put_Scalars(nc, p, s, h, retrieval);
    return Write_Records_And_Finish(in, nc, 1, pointed,
                                    [&](std::size_t first, std::size_t count, const Record_Columns& c) {
                                        nc.Put_Records(timeVar, first, count, c.Time);
                                        nc.Put_Records(rain, first, count, c.Rain);
                                        nc.Put_Records(data, first, count, c.Values);
                                        if (!pointed) return;
                                        nc.Put_Records(elevation, first, count, c.Elevation);
                                        nc.Put_Records(azimuth, first, count, c.Azimuth);
                                    });
}

// The newer infrared files: several channels and the packed angle field per record.
bool Multi_Channel_Infrared_Layout(Files& store, const std::string& fileName, DataFileType type) {
    Single_Header h;
    std::int64_t channels = 0;
    std::vector<float> wavelengths(Max_IR_Channels);
    Input in(store, Routine, fileName);
    const auto fields = [&](std::int32_t, FieldReader& r) {
        h.Minimum = r.f32();
        h.Maximum = r.f32();
        h.Time_Reference = r.i32();
        channels = r.count();
        r.f32_list(wavelengths.data(), channels, Max_IR_Channels);
    };
    if (!Header_Accepted(store, fileName, in, type, fields)) return false;
    const auto n = static_cast<std::size_t>(channels);

    Dataset nc(store, fileName);
    const int nw = nc.Dim("number_wavelength", n);
    const int time = nc.Record_Dim("time");
    const Scalars s = Define_Scalars(nc);
    const int frequencies = nc.Float_Var("frequencies", {nw});
    const int timeVar = nc.Int_Var("time", {time});
    const int elevation = nc.Float_Var("elevation_angle", {time});
    const int azimuth = nc.Float_Var("azimuth_angle", {time});
    const int rain = nc.Int_Var("rain_flag", {time});
    const int data = nc.Float_Var(IRT_Product.Data_Name, {time, nw});

    for (int var : {s.Minimum, s.Maximum, data}) Units(nc, var, IRT_Product.Units);
    nc.Text(frequencies, "long_name", "channel center wavelength");
    nc.Text(frequencies, "units", "um");
    Angle_Attributes(nc, elevation, azimuth);
    Global_Attributes(nc);
    Time_Reference_Attributes(nc, s.Time_Reference);
    Sample_Time_Attributes(nc, timeVar);
    Rain_Flag_Attributes(nc, rain);
    nc.End_Define();

    Put_Scalars(nc, IRT_Product, s, h, -1);
    nc.Put(frequencies, std::span<const float>(wavelengths.data(), n));
    return Write_Records_And_Finish(in, nc, n, true,
                                    [&](std::size_t first, std::size_t count, const Record_Columns& c) {
                                        nc.Put_Records(timeVar, first, count, c.Time);
                                        nc.Put_Records(rain, first, count, c.Rain);
                                        nc.Put_Records(elevation, first, count, c.Elevation);
                                        nc.Put_Records(azimuth, first, count, c.Azimuth);
                                        nc.Put_Records(data, first, count, c.Values, {n});
                                    });
}

}  // namespace

bool Column_Product_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code) {
    const Product& p = type == DataFileType::IWV ? IWV_Product : LWP_Product;
    return Single_Value_Layout(store, fileName, type, p, code == FileCode::IWV || code == FileCode::LWP);
}

bool Infrared_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t code) {
    if (code == FileCode::IRT) return Multi_Channel_Infrared_Layout(store, fileName, type);
    return Single_Value_Layout(store, fileName, type, IRT_Product, false);
}

bool Cloud_Base_Layout(Files& store, const std::string& fileName, DataFileType type, std::int32_t) {
    return Single_Value_Layout(store, fileName, type, CBH_Product, false);
}

}  // namespace netcdf_export
