// Fixture data files for the netCDF export and split tests, written by the program's own writers
// where it has one (the live writers into the temporary directory, then moved beside the test),
// and built byte by byte for the older versions no writer produces any more; and a reader of the
// netCDF files they are converted to.
#pragma once

#include <gtest/gtest.h>
#include <netcdf.h>

#include <functional>
#include <string>
#include <vector>

#include "files/Files.h"
#include "files/ProductModels.h"
#include "files/RadiometricModels.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace netcdf_test {

// Moves the temporary file of type, just written by its writer, to path.
inline std::string Take_Temporary(DataFileType type, const std::string& path) {
    const std::string temporary = Temp_Directory() + Temporary_Name_Of(type);
    const std::string bytes = testsupport::ReadFileBytes(temporary);
    plat::fs::DeleteFile(temporary);
    testsupport::WriteFileBytes(path, bytes);
    return path;
}

// A file written by one of the radiometric models' writers, count samples in batches of at most
// the live buffer's capacity.
inline std::string Written_By(Files& store, datafile_test::Model& model, int count, const std::string& path) {
    for (int first = 0; first < count;) {
        const int batch = std::min(model.Capacity(), count - first);
        model.Store(store, first, batch);
        first += batch;
    }
    return Take_Temporary(model.Type(), path);
}

// A product file of one of the product rows: through its writer, or byte by byte for a row
// without one.
inline std::string Product_File(Files& store, const product_test::Row& row, int count,
                                const std::string& path) {
    const auto samples = product_test::MakeSamples(row, 0, count);
    if (row.tmpType < 0) {
        testsupport::WriteFileBytes(path, product_test::ExpectedFile(row, samples));
        return path;
    }
    product_test::Live live;
    for (int first = 0; first < count; first += row.batchLimit) {
        const int end = std::min(count, first + row.batchLimit);
        product_test::Store(store, row, live, {samples.begin() + first, samples.begin() + end});
    }
    return Take_Temporary(
        row.reader == DataFileType::ATN && row.tmpType == TMP_ATS ? DataFileType::ATS : row.reader, path);
}

// What Brightness_File writes for channel j of sample k.
inline float Brightness_Of(int k, int j) {
    return 250.0f + static_cast<float>(j) + 0.5f * static_cast<float>(k);
}

// A brightness-temperature file of the given channel frequencies, written by the program's
// writer: values Brightness_Of(k, j), the models' times, and the models' flag bytes and packed
// angles unless the flags and pointings of every sample are given.
inline std::string Brightness_File(Files& store, const std::vector<float>& frequencies, int count,
                                   const std::string& path, DataFileType type = DataFileType::BRT,
                                   const std::vector<float>& pointings = {},
                                   const std::vector<std::uint8_t>& flagBytes = {}) {
    const auto n = static_cast<std::int32_t>(frequencies.size());
    for (int first = 0; first < count; first += BRT_Row) {
        const int batch = std::min(BRT_Row, count - first);
        std::vector<Sample_Time> times(BRT_Row);
        std::vector<std::uint8_t> flags(BRT_Row);
        std::vector<float> values(static_cast<std::size_t>(n + 1) * BRT_Row);
        for (int i = 0; i < batch; ++i) {
            const int k = first + i;
            times[i] = datafile_test::TimeOf(k);
            flags[i] = flagBytes.empty() ? datafile_test::FlagOf(k) : flagBytes[k];
            for (int j = 0; j < n; ++j) values[j * BRT_Row + i] = Brightness_Of(k, j);
            values[n * BRT_Row + i] = pointings.empty() ? datafile_test::PointingOf(k) : pointings[k];
        }
        BRT_Samples s;
        s.Time_Reference = 1;
        s.Channel_Count = n;
        s.Frequencies = frequencies;
        s.Sample_Times = times;
        s.Rain_Flags = flags;
        s.Values = values;
        std::int32_t last = batch - 1;
        if (type == DataFileType::SPC)
            store.store_SPC_temporary(&last, s);
        else
            store.store_BRT_temporary(&last, s);
    }
    return Take_Temporary(type, path);
}

// The values of a netCDF file, read back through the library.
class Nc_Reader {
  public:
    explicit Nc_Reader(const std::string& path) { ok_ = nc_open(path.c_str(), NC_NOWRITE, &id_) == NC_NOERR; }
    ~Nc_Reader() {
        if (ok_) nc_close(id_);
    }
    Nc_Reader(const Nc_Reader&) = delete;
    Nc_Reader& operator=(const Nc_Reader&) = delete;

    bool Ok() const { return ok_; }
    int Format() const {
        int format = -1;
        nc_inq_format(id_, &format);
        return format;
    }
    std::size_t Dim(const char* name) const {
        int dim = -1;
        std::size_t length = 0;
        if (nc_inq_dimid(id_, name, &dim) != NC_NOERR) return static_cast<std::size_t>(-1);
        nc_inq_dimlen(id_, dim, &length);
        return length;
    }
    std::vector<float> Floats(const char* name) const { return Values<float>(name, nc_get_var_float); }
    std::vector<int> Ints(const char* name) const { return Values<int>(name, nc_get_var_int); }
    bool Has(const char* name) const {
        int var = -1;
        return nc_inq_varid(id_, name, &var) == NC_NOERR;
    }
    // A text attribute of a variable (nullptr: a global one), as its bytes.
    std::string Attribute(const char* var, const char* name) const {
        int v = NC_GLOBAL;
        if (var && nc_inq_varid(id_, var, &v) != NC_NOERR) return "<no variable>";
        std::size_t length = 0;
        if (nc_inq_attlen(id_, v, name, &length) != NC_NOERR) return "<no attribute>";
        std::string text(length, '\0');
        nc_get_att_text(id_, v, name, text.data());
        return text;
    }

  private:
    template <class T, class Get>
    std::vector<T> Values(const char* name, Get get) const {
        int var = -1, dims = 0;
        if (nc_inq_varid(id_, name, &var) != NC_NOERR) return {};
        nc_inq_varndims(id_, var, &dims);
        std::vector<int> dimIds(static_cast<std::size_t>(dims));
        nc_inq_vardimid(id_, var, dimIds.data());
        std::size_t size = 1;
        for (int d : dimIds) {
            std::size_t length = 0;
            nc_inq_dimlen(id_, d, &length);
            size *= length;
        }
        std::vector<T> values(size);
        if (size > 0) get(id_, var, values.data());
        return values;
    }

    int id_ = -1;
    bool ok_ = false;
};

// What ncdump prints for a file (with its arguments before the path), or its complaint.
inline std::string Ncdump(const std::string& arguments, const std::string& path) {
    std::string out;
    testsupport::RunCommand("ncdump " + arguments + " '" + path + "'", &out);
    return out;
}

}  // namespace netcdf_test
