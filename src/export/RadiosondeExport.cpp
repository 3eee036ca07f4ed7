#include "export/RadiosondeExport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "base/SampleTime.h"
#include "export/AsciiOutput.h"
#include "export/ExportFile.h"
#include "export/StationPosition.h"
#include "files/AltitudeBounds.h"
#include "files/Files.h"
#include "files/TRAOBs.h"
#include "platform/Text1252.h"
#include "retrieval/Humidity.h"

namespace {

constexpr const char* Routine = "Files --> TRAOBs::Execute";
constexpr std::int32_t MaxLevels = 100;
constexpr float Missing = ascii::Missing_Value;
using ascii::Or_Missing;
// The station texts are cut to this many characters, so that a header line stays a line.
constexpr std::size_t StationTextWidth = 100;
// The file part of the MET file's name is at most this long after its leading characters go.
constexpr std::size_t MetNameWidth = 100;
constexpr float DegreesToRadians = 0.017453292f;
constexpr float RadiansToDegrees = 57.29578f;
constexpr float KmhPerMs = 3.6f;
constexpr float BarometricScale = 18400.0f;  // metres per decade of pressure
// The bytes behind the humidity records of an HPC file with its relative-humidity block: the
// block's minimum and maximum.
constexpr std::int64_t RelativeHumidityGap = 8;

// Fields behind the sample count of a profile header before its level count: minimum, maximum,
// time reference and retrieval type.
constexpr std::int64_t ProfileHeaderSkip = 16;
// Minimum and maximum of pressure, temperature and humidity in a MET header; 16 more with wind.
constexpr std::int64_t MeteoBoundsBytes = 24;
constexpr std::int64_t MeteoWindBoundsBytes = 16;

// One input file, open for reading while the object lives.
class Input {
  public:
    Input(Files& store, const std::string& name)
        : Name(name),
          store_(store),
          handle_(store.safe_open(Routine, name, "rb")),
          reader_(store, Routine, handle_) {}
    ~Input() {
        if (handle_ >= 0) store_.safe_close(handle_);
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    FieldReader& Reader() { return reader_; }
    // Whether count records of size bytes each, and extra bytes behind them, fit behind the
    // reader's position.
    bool Holds(std::int64_t count, std::int64_t size, std::int64_t extra = 0) const {
        const std::int64_t room = reader_.length() - reader_.position();
        return reader_.ok() && count >= 0 && size > 0 && count <= (room - extra) / size;
    }

    const std::string Name;

  private:
    Files& store_;
    int handle_;
    FieldReader reader_;
};

// A profile file read record by record: the levels of its header and the last record read.
struct Profile {
    std::int32_t Code = 0;
    std::int64_t Count = 0;
    std::int64_t Read = 0;
    std::int32_t Levels = 0;
    std::array<std::int32_t, MaxLevels> Altitudes{};
    std::array<float, MaxLevels> Values{};
    std::int32_t Time = 0;

    float At(std::int32_t h) const {
        return TRAOBs::interpolate_Profile(h, Levels, Altitudes.data(), Values.data());
    }
};

// The surface sensors read record by record.
struct Meteo {
    std::int64_t Count = 0;
    std::int64_t Read = 0;
    bool Wind = false;
    std::int32_t Time = 0;
    float Pressure = 0;
    float Speed = 0;      // km/h
    float Direction = 0;  // degrees
};

// Reads a profile header and positions the reader at the first record to read (for an HPC file
// with relative humidities, the first of those). why says what was wrong.
bool Read_Profile_Header(Input& in, Profile& p, std::initializer_list<std::int32_t> codes, std::string& why) {
    FieldReader& r = in.Reader();
    p.Code = r.i32();
    p.Count = r.count();
    r.skip(ProfileHeaderSkip);
    const std::int64_t levels = r.count();
    if (!r.ok()) {
        why = "its header cannot be read";
        return false;
    }
    if (std::find(codes.begin(), codes.end(), p.Code) == codes.end()) {
        why = "its file code is not that of the profile expected";
        return false;
    }
    if (levels < 1 || levels > MaxLevels) {
        why = "it has " + std::to_string(levels) + " levels (1 to 100 are possible)";
        return false;
    }
    p.Levels = static_cast<std::int32_t>(levels);
    r.i32_list(p.Altitudes.data(), levels, MaxLevels);
    // The soundings step up to the top level: a damaged height would fill the disk.
    for (std::int32_t k = 0; k < p.Levels && r.ok(); ++k) {
        const std::int32_t a = p.Altitudes[static_cast<std::size_t>(k)];
        if (!altitude::Plausible(a)) {
            why = "its altitude " + std::to_string(a) +
                  " m lies outside what an atmosphere has (-500 m to 100 km)";
            return false;
        }
    }
    const std::int64_t recordSize = 5 + 4 * levels;
    const bool relative = p.Code == FileCode::HPC_RH;
    const std::int64_t extra = relative ? RelativeHumidityGap + p.Count * recordSize : 0;
    if (!in.Holds(p.Count, recordSize, extra)) {
        why = "it is shorter than its header and sample count say";
        return false;
    }
    if (relative) r.seek(r.position() + p.Count * recordSize + RelativeHumidityGap);
    return true;
}

bool Next_Profile(Input& in, Profile& p) {
    if (p.Read >= p.Count) return false;
    FieldReader& r = in.Reader();
    p.Time = r.i32();
    r.u8();  // rain flag
    r.f32_list(p.Values.data(), p.Levels, MaxLevels);
    ++p.Read;
    return r.ok();
}

bool Read_Meteo_Header(Input& in, Meteo& m, std::string& why) {
    FieldReader& r = in.Reader();
    const std::int32_t code = r.i32();
    m.Count = r.count();
    if (code == FileCode::MET) {
        m.Wind = (r.u8() & 3) == 3;
        r.skip(MeteoBoundsBytes + (m.Wind ? MeteoWindBoundsBytes : 0));
    } else if (code == FileCode::MET_V1) {
        r.skip(MeteoBoundsBytes);
    } else {
        why = "its file code is not that of a meteorological sensor file";
        return false;
    }
    r.i32();  // time reference
    if (!in.Holds(m.Count, m.Wind ? 25 : 17)) {
        why = "it is shorter than its header and sample count say";
        return false;
    }
    return true;
}

struct Wind_Sum {
    float Speed = 0, Cos = 0, Sin = 0;
    int Count = 0;
};

bool Next_Meteo(Input& in, Meteo& m, Wind_Sum& wind) {
    if (m.Read >= m.Count) return false;
    FieldReader& r = in.Reader();
    m.Time = r.i32();
    r.u8();  // rain flag
    m.Pressure = r.f32();
    r.skip(8);  // temperature, relative humidity
    if (m.Wind) {
        m.Speed = r.f32();
        m.Direction = r.f32();
        wind.Speed += m.Speed;
        wind.Cos += std::cos(m.Direction * DegreesToRadians);
        wind.Sin += std::sin(m.Direction * DegreesToRadians);
        ++wind.Count;
    }
    ++m.Read;
    return r.ok();
}

// Relative humidity from absolute humidity. Values no atmosphere has give the missing mark
// instead of the main window's floating-point message, which this thread must not show.
float Relative_Humidity(float absolute, float kelvin) {
    if (!(kelvin > 100.0f && kelvin < 400.0f) || !(std::fabs(absolute) < 1.0e6f)) return Missing;
    return Relative_Humidity_Of(absolute, kelvin);
}

std::string Station_Text(const std::string& text) {
    return plat::Utf8ToCp1252(text).substr(0, StationTextWidth);
}
std::string Station_Text(const Files& store, std::size_t entry) {
    return Station_Text(store.NetCDFTexts[entry]);
}

// The inputs of one export and the state the soundings carry from sample to sample.
class Sounding_Writer {
  public:
    Sounding_Writer(Files& store, const std::string& tpc, const std::string& hpc, const std::string& met,
                    const std::string& lpr)
        : store_(store), tpc_(store, tpc), hpc_(store, hpc), met_(store, met) {
        if (!lpr.empty()) lpr_.emplace(store, lpr);
    }

    // Reads the headers; false with why and the file concerned when one is refused.
    bool Open(std::string& why, std::string& file) {
        const auto refuse = [&](const Input& in) {
            file = in.Name;
            return false;
        };
        if (!Read_Profile_Header(tpc_, temperature_, {FileCode::TPC}, why)) return refuse(tpc_);
        if (!Read_Profile_Header(hpc_, humidity_, {FileCode::HPC, FileCode::HPC_RH}, why))
            return refuse(hpc_);
        if (!Read_Meteo_Header(met_, meteo_, why)) return refuse(met_);
        if (lpr_ && !Read_Profile_Header(*lpr_, liquid_, {FileCode::LPR}, why)) return refuse(*lpr_);
        if (humidity_.Count < 1 || meteo_.Count < 1) {
            why = "its humidity or sensor file holds no sample";
            file = humidity_.Count < 1 ? hpc_.Name : met_.Name;
            return false;
        }
        station_ = {Station_Text(store_, 1), Station_Text(store_, 0),
                    Station_Text(export_file::Station_Coordinate(store_, true)),
                    Station_Text(export_file::Station_Coordinate(store_, false)), Station_Text(store_, 3)};
        return true;
    }

    // Writes every sounding; false when an input ended early (why says which) or stopping.
    bool Write(ascii::Output& out, const std::function<bool()>& stopping, std::string& why) {
        for (std::int64_t j = 0; j < temperature_.Count; ++j) {
            if (stopping && stopping()) {
                why = "the program ended during the export";
                return false;
            }
            if (!Next_Profile(tpc_, temperature_)) {
                why = "the temperature file " + tpc_.Name + " cannot be read whole";
                return false;
            }
            if (!Catch_Up(j == 0, why)) return false;
            if (!Write_Sounding(out, stopping)) {
                why = "the program ended during the export";
                return false;
            }
            if (out.Failed()) {
                why = "it cannot be written";
                return false;
            }
        }
        return true;
    }

  private:
    // Reads the sensor, humidity and liquid-water records up to the temperature sample's time.
    bool Catch_Up(bool first, std::string& why) {
        const std::int32_t t = temperature_.Time;
        Wind_Sum wind;
        bool ok = true;
        if (first) ok = Next_Meteo(met_, meteo_, wind);
        while (ok && meteo_.Read < meteo_.Count && meteo_.Time < t) ok = Next_Meteo(met_, meteo_, wind);
        if (!ok) {
            why = "the sensor file " + met_.Name + " cannot be read whole";
            return false;
        }
        if (first) ok = Next_Profile(hpc_, humidity_);
        while (ok && humidity_.Read < humidity_.Count && humidity_.Time < t)
            ok = Next_Profile(hpc_, humidity_);
        if (!ok) {
            why = "the humidity file " + hpc_.Name + " cannot be read whole";
            return false;
        }
        if (wind.Count > 0) {
            speed_ = wind.Speed / static_cast<float>(wind.Count);
            direction_ = std::atan2(wind.Sin / static_cast<float>(wind.Count),
                                    wind.Cos / static_cast<float>(wind.Count)) *
                         RadiansToDegrees;
            if (direction_ < 0) direction_ += 360.0f;
        }
        return !lpr_ || Catch_Up_Liquid(first, why);
    }

    bool Catch_Up_Liquid(bool first, std::string& why) {
        std::array<float, MaxLevels> sums{};
        int count = 0;
        const auto next = [&] {
            if (!Next_Profile(*lpr_, liquid_)) return false;
            for (std::int32_t k = 0; k < liquid_.Levels; ++k)
                sums[static_cast<std::size_t>(k)] += liquid_.Values[static_cast<std::size_t>(k)];
            ++count;
            return true;
        };
        bool ok = true;
        if (first && liquid_.Count > 0) ok = next();
        while (ok && liquid_.Read < liquid_.Count && liquid_.Time < temperature_.Time) ok = next();
        if (!ok) {
            why = "the liquid-water file " + lpr_->Name + " cannot be read whole";
            return false;
        }
        if (count > 0) {
            haveLiquid_ = true;
            for (std::int32_t k = 0; k < liquid_.Levels; ++k)
                liquidMean_[static_cast<std::size_t>(k)] =
                    sums[static_cast<std::size_t>(k)] / static_cast<float>(count);
        }
        return true;
    }

    // False when stopping answered true between two rows.
    bool Write_Sounding(ascii::Output& out, const std::function<bool()>& stopping) {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        Sec2001_to_DateTime(temperature_.Time, year, month, day, hour, minute, second);
        out.Text("RAOB/CSV, QWV Data File\r\n");
        out.Printf("INFO:1, Instrument:%s\r\n", station_[0].c_str());
        out.Printf("INFO:2, Station:%s\r\n", station_[1].c_str());
        out.Printf("LAT, %s\r\n", station_[2].c_str());
        out.Printf("LON, %s\r\n", station_[3].c_str());
        out.Printf("ELEV, %s\r\n", station_[4].c_str());
        out.Text("TEMPERATURE, K\r\nMOISTURE, RH\r\nWIND, m/s\r\nMISSING, -999.0\r\n");
        out.Printf("DTG, %04d-%02d-%02d %02d:%02d:%02d\r\n", year, month, day, hour, minute, second);
        out.Text("RAOB/DATA\r\n");
        out.Text("  PRES,  TEMP,    RH,  WIND,  SPEED,    GPM, VapDen, LiqWat\r\n");
        const std::int32_t top = temperature_.Altitudes[static_cast<std::size_t>(temperature_.Levels - 1)];
        for (std::int32_t h = 0; h <= top;) {
            if (stopping && stopping()) return false;
            Write_Row(out, h);
            h += 20;
            if (h > 200 && h < 1000) h += 30;
            if (h > 1000 && h < 5000) h += 80;
            if (h > 5000 && h < 10000) h += 180;
        }
        return true;
    }

    void Write_Row(ascii::Output& out, std::int32_t h) {
        const float temperature = temperature_.At(h);
        const float humidity = humidity_.At(h);
        float rh = humidity;
        float density = humidity;
        if (humidity_.Code == FileCode::HPC)
            rh = Relative_Humidity(humidity, temperature);
        else
            density = Absolute_Humidity_Of(temperature, humidity) * 1000.0f;
        const bool wind = meteo_.Wind && h == 0;
        const float liquid =
            haveLiquid_
                ? TRAOBs::interpolate_Profile(h, liquid_.Levels, liquid_.Altitudes.data(), liquidMean_.data())
                : Missing;
        const float pressure = meteo_.Pressure / std::pow(10.0f, static_cast<float>(h) / BarometricScale);
        out.Printf("%6.1f,%6.1f,%6.1f,%6.0f,%7.1f,%7.1f,%7.3f,%7.3f\r\n", Or_Missing(pressure),
                   Or_Missing(temperature), Or_Missing(rh), Or_Missing(wind ? direction_ : Missing),
                   Or_Missing(wind ? speed_ / KmhPerMs : Missing), static_cast<double>(Missing),
                   Or_Missing(density), Or_Missing(liquid));
    }

    Files& store_;
    Input tpc_, hpc_, met_;
    std::optional<Input> lpr_;
    Profile temperature_, humidity_, liquid_;
    Meteo meteo_;
    float speed_ = 0, direction_ = 0;
    bool haveLiquid_ = false;
    std::array<float, MaxLevels> liquidMean_{};
    std::array<std::string, 5> station_;
};

std::string Existing(Files& store, const std::string& name) {
    return store.safe_exists(Routine, name) ? name : std::string();
}

// The MET file of the set: its file part loses offset leading characters.
std::string Meteo_Name(const std::string& baseName, std::int32_t offset) {
    const std::string name = Radiosonde_Set_File(baseName, ".MET");
    if (offset <= 0) return name;
    const std::size_t slash = name.find_last_of("/\\");
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::string file = name.substr(start);
    const std::size_t drop = static_cast<std::size_t>(offset);
    return name.substr(0, start) + (drop < file.size() ? file.substr(drop, MetNameWidth) : std::string());
}

// Writes the soundings into the partial file of output; false with why when nothing may be kept.
bool Write_Soundings(Files& store, const std::string& tpc, const std::string& hpc, const std::string& met,
                     const std::string& lpr, const std::string& output, const std::function<bool()>& stopping,
                     std::string& why, std::string& about) {
    Sounding_Writer writer(store, tpc, hpc, met, lpr);
    about = output;
    if (!writer.Open(why, about)) return false;
    about = output;
    const std::string partial = export_file::Partial_Name(output);
    const int handle = store.safe_open(Routine, partial, "w+b");
    if (handle < 0) {
        why = "it cannot be created";
        return false;
    }
    ascii::Output out(store, Routine, handle);
    bool ok = writer.Write(out, stopping, why);
    if (!out.Flush() && ok) {
        why = "it cannot be written";
        ok = false;
    }
    store.safe_close(handle);
    return ok;
}

}  // namespace

std::string Radiosonde_Set_File(const std::string& baseName, const char* extension) {
    const std::size_t slash = baseName.find_last_of("/\\");
    const std::size_t point = baseName.find('.', slash == std::string::npos ? 0 : slash + 1);
    return baseName.substr(0, point) + extension;
}

void Write_Radiosonde_File(Files& store, const RAOB_Request& request, const std::function<bool()>& stopping) {
    const std::string& base = request.Base_Name;
    std::string tpc = Existing(store, Radiosonde_Set_File(base, ".CMP.TPC"));
    if (tpc.empty()) tpc = Existing(store, Radiosonde_Set_File(base, ".TPC"));
    const std::string hpc = Existing(store, Radiosonde_Set_File(base, ".HPC"));
    const std::string met = Existing(store, Meteo_Name(base, request.Name_Offset));
    const std::string lpr = Existing(store, Radiosonde_Set_File(base, ".LPR"));
    if (tpc.empty() || hpc.empty() || met.empty()) return;

    const std::string output = Radiosonde_Set_File(base, ".RAOB");
    std::string why, about;
    if (!Write_Soundings(store, tpc, hpc, met, lpr, output, stopping, why, about)) {
        store.log_file_event(about, "", "Radiosonde-style export: not written, " + why, Routine);
        export_file::Discard(store, output, Routine);
        return;
    }
    if (request.Source != RAOB_FROM_COMPLETION || request.Target_Name.empty()) {
        export_file::Publish(store, output, Routine);
        return;
    }
    // The inputs of a completion are copies made for the export; the data files stay.
    for (const std::string& used : {tpc, hpc, met, lpr})
        if (!used.empty()) store.safe_delete(Routine, used);
    const std::string plainTemperature = Radiosonde_Set_File(base, ".TPC");
    if (store.safe_access(plainTemperature) == 0) store.safe_delete(Routine, plainTemperature);
    const std::string partial = export_file::Partial_Name(output);
    if (!store.safe_move(partial, request.Target_Name, Routine, 0))
        export_file::Discard(store, output, Routine);
}
