#include "viewers/products/StabilityFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "files/Files.h"
#include "level2/Level1Transformation.h"
#include "products/profiles/TPCWindow.h"
#include "viewers/profiles/TTPBSingle1.h"

namespace {

constexpr char Context[] = "TPCSing1 --> TTPCSingle1::create_STA";
constexpr std::int32_t HPC_Code = 117343672, HPC_RH_Code = 117343673, TPC_Code = 780798065;
constexpr std::int32_t MET_Old_Code = 599658943, MET_Code = 599658944, STA_Code = 454532;
constexpr std::int32_t Max_Levels = 100;
constexpr std::size_t STA_Record = 29;
constexpr float Default_Pressure = 1000.0f;  // hPa, without a surface sensor file

// One open input file read record by record, its reads bounded by the record count of its
// header and its length.
class Input {
  public:
    ~Input() {
        if (handle_ >= 0) FileStore.safe_close(handle_);
    }
    bool Open(const std::string& name) {
        handle_ = FileStore.safe_open(Context, name, "rb");
        return handle_ >= 0;
    }
    bool Read(void* buffer, std::size_t size) {
        return FileStore.safe_read(Context, buffer, size, 1, handle_);
    }
    std::int32_t I32() {
        std::int32_t v = 0;
        ok_ = ok_ && Read(&v, 4);
        return v;
    }
    bool Seek(std::int64_t at) { return FileStore.safe_seek(handle_, at, 0) == at; }
    std::int64_t Size() { return FileStore.safe_size(handle_); }
    bool Ok() const { return ok_; }

  private:
    int handle_ = -1;
    bool ok_ = true;
};

// A profile file: header, heights, then records of time, rain flag and k values.
struct Profile_File {
    Input in;
    std::int32_t code = 0, count = 0, timeReference = 0, levels = 0;
    std::array<std::int32_t, Max_Levels> heights{};
    std::int64_t first = 0;  // offset of the records to be read
    std::int32_t read = 0;   // records read so far

    // Usable: one of the codes, records, 1 .. 100 levels and the length its header gives.
    bool Open(const std::string& name, std::int32_t a, std::int32_t b) {
        if (!in.Open(name)) return false;
        code = in.I32();
        count = in.I32();
        in.I32();
        in.I32();
        timeReference = in.I32();
        in.I32();
        levels = in.I32();
        if (!in.Ok() || (code != a && code != b) || count <= 0 || levels < 1 || levels > Max_Levels)
            return false;
        if (!in.Read(heights.data(), 4 * static_cast<std::size_t>(levels))) return false;
        const std::int64_t header = 28 + 4 * std::int64_t{levels}, record = 5 + 4 * std::int64_t{levels};
        const std::int64_t block = record * count;
        first = header;
        if (code == HPC_RH_Code) first = header + block + 8;  // the relative-humidity records
        return in.Size() == (code == HPC_RH_Code ? first + block : header + block) && in.Seek(first);
    }
    bool Next(std::int32_t& time, std::uint8_t& flag, float* values) {
        if (read >= count) return false;
        ++read;
        return in.Read(&time, 4) && in.Read(&flag, 1) &&
               in.Read(values, 4 * static_cast<std::size_t>(levels));
    }
};

// The surface sensor file: the first value of a record is the pressure in hPa.
struct Sensor_File {
    Input in;
    std::int32_t count = 0, read = 0;
    std::size_t values = 3;
    bool Open(const std::string& name) {
        if (!in.Open(name)) return false;
        const std::int32_t code = in.I32();
        count = in.I32();
        if (!in.Ok() || (code != MET_Old_Code && code != MET_Code) || count <= 0) return false;
        std::int64_t header = 36;
        if (code == MET_Code) {
            std::uint8_t config = 0;
            if (!in.Read(&config, 1)) return false;
            values = (config & 3) == 3 ? 5 : 3;
            header = 9 + 4 * (2 * static_cast<std::int64_t>(values) + 1);
        }
        return in.Seek(header);
    }
    bool Next(std::int32_t& time, float& pressure) {
        if (read >= count) return false;
        ++read;
        std::array<float, 5> v{};
        std::uint8_t flag = 0;
        if (!(in.Read(&time, 4) && in.Read(&flag, 1) && in.Read(v.data(), 4 * values))) return false;
        pressure = v[0];
        return true;
    }
};

bool Ends_With(const std::string& s, const char* tail) {
    const std::size_t n = std::strlen(tail);
    return s.size() > n && s.compare(s.size() - n, n, tail) == 0;
}

void Put(std::uint8_t*& p, const void* v, std::size_t n) {
    std::memcpy(p, v, n);
    p += n;
}

}  // namespace

std::string Stability_Base_Name(const std::string& profileFile) {
    if (Ends_With(profileFile, ".CMP.TPC")) return profileFile.substr(0, profileFile.size() - 8);
    return profileFile.substr(0, profileFile.size() >= 4 ? profileFile.size() - 4 : 0);
}

bool Create_Stability_File(const std::string& profileFile) {
    const std::string base = Stability_Base_Name(profileFile);
    Profile_File hum, temp;
    if (!hum.Open(base + ".HPC", HPC_Code, HPC_RH_Code)) return false;
    Sensor_File met;
    const bool haveMet = met.Open(base + ".MET");
    // A composite file that opens but is not usable is not replaced by the plain one.
    bool composite = false;
    {
        Input probe;
        composite = probe.Open(base + ".CMP.TPC");
    }
    if (!temp.Open(base + (composite ? ".CMP.TPC" : ".TPC"), TPC_Code, TPC_Code)) return false;

    const std::string target = base + ".STA", work = target + ".tmp";
    const int out = FileStore.safe_open(Context, work, "w+b");
    if (out < 0) return false;
    const std::int32_t head[4] = {STA_Code, hum.count, 0, 0};
    float lo = 100000.0f, hi = -100000.0f;
    const std::int32_t flags[6] = {1, 1, 1, 1, 1, 1};
    bool written =
        FileStore.safe_write(Context, head, 4, 2, out) && FileStore.safe_write(Context, &lo, 4, 1, out) &&
        FileStore.safe_write(Context, &hi, 4, 1, out) && FileStore.safe_write(Context, flags, 4, 6, out) &&
        FileStore.safe_write(Context, &hum.timeReference, 4, 1, out);

    const std::int32_t kind = hum.code == HPC_RH_Code ? 1 : 0;
    std::array<float, Max_Levels> humidity{}, dew{}, T{};
    std::int32_t tTime = 0;
    std::uint8_t tFlag = 0;
    bool haveT = false;
    std::int32_t mTime = 0;
    float pressure = Default_Pressure, mPressure = Default_Pressure;
    bool haveM = false;
    Stability_Indices last;  // a sample that gets no indices keeps those of the one before
    for (std::int32_t s = 0; s < hum.count; ++s) {
        std::int32_t t = 0;
        std::uint8_t rain = 0;
        if (!hum.Next(t, rain, humidity.data())) break;  // logged; the header's count stays
        // The first profile at or after the sample; the last one when the file ends earlier.
        while ((!haveT || tTime < t) && temp.read < temp.count) {
            std::int32_t time = 0;
            if (!temp.Next(time, tFlag, T.data())) break;
            tTime = time;
            haveT = true;
        }
        if (!haveT) break;
        while (haveMet && (!haveM || mTime < t) && met.read < met.count) {
            if (!met.Next(mTime, mPressure)) break;
            haveM = true;
        }
        if (haveM) pressure = mPressure;
        for (std::int32_t j = 0; j < hum.levels; ++j)
            dew[j] = TTPBSingle1::calc_DewPoint(kind, hum.heights[j], humidity[j], temp.levels,
                                                temp.heights.data(), T.data());
        Stability_Indices r = last;
        if (TPCWin.Calculate_Stability_Indices(&r, pressure, temp.levels, temp.heights.data(), T.data(),
                                               hum.levels, hum.heights.data(), dew.data(), 0))
            last = r;
        TPCWin.CurLI = last.LI;
        TPCWin.CurKOI = last.KOI;
        TPCWin.CurTTI = last.TTI;
        TPCWin.CurKI = last.KI;
        TPCWin.CurSI = last.SI;
        TPCWin.CurCAPE = last.CAPE;
        // File order: LI, KOI, TTI, KI, SI, CAPE; CAPE stays out of the header's range.
        const float values[6] = {last.LI, last.KOI, last.TTI, last.KI, last.SI, last.CAPE};
        for (int i = 0; i < 5; ++i) {
            lo = std::min(lo, values[i]);
            hi = std::max(hi, values[i]);
        }
        std::array<std::uint8_t, STA_Record> record{};
        std::uint8_t* p = record.data();
        Put(p, &t, 4);
        Put(p, &rain, 1);
        Put(p, values, sizeof values);
        written = FileStore.safe_write(Context, record.data(), 1, record.size(), out) && written;
    }
    written = written && hum.read == hum.count && FileStore.safe_seek(out, 8, 0) == 8 &&
              FileStore.safe_write(Context, &lo, 4, 1, out) &&
              FileStore.safe_write(Context, &hi, 4, 1, out) && FileStore.safe_flush(Context, out);
    FileStore.safe_close(out);
    if (!written || !FileStore.safe_move(work, target, Context, 0)) {
        FileStore.safe_delete(Context, work);
        return false;
    }
    return true;
}

// The file transformation makes the stability file of each profile file it writes through this.
[[maybe_unused]] const bool StabilityFileMakerInstalled = [] {
    transform::Install_Stability_File_Maker([](const std::string& profileFile) {
        return Create_Stability_File(profileFile) ? Stability_Base_Name(profileFile) + ".STA" : std::string();
    });
    return true;
}();
