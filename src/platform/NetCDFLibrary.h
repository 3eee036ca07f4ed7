// The netCDF library's calls, opened when the first export needs them. The library brings some
// thirty libraries of its own (HDF5, a web client with its TLS and Kerberos stack, ...) that
// nothing else in the program uses; linked at start they cost every run their memory and their
// loading, for a file format that only the netCDF export writes.
#pragma once

#include <netcdf.h>

#include <string>

namespace plat {

// The library calls the export makes, by their names in the library.
struct NetCDFCalls {
    decltype(&::nc_create) create = nullptr;
    decltype(&::nc_set_fill) set_fill = nullptr;
    decltype(&::nc_def_dim) def_dim = nullptr;
    decltype(&::nc_def_var) def_var = nullptr;
    decltype(&::nc_put_att_text) put_att_text = nullptr;
    decltype(&::nc_enddef) enddef = nullptr;
    decltype(&::nc_put_var_float) put_var_float = nullptr;
    decltype(&::nc_put_var_int) put_var_int = nullptr;
    decltype(&::nc_put_vara_float) put_vara_float = nullptr;
    decltype(&::nc_put_vara_int) put_vara_int = nullptr;
    decltype(&::nc_abort) abort = nullptr;
    decltype(&::nc_close) close = nullptr;
    decltype(&::nc_strerror) strerror = nullptr;
};

// The calls, the library loaded on first use (any thread). Null when the library or one of its
// calls cannot be loaded; *failure then says so ("the netCDF library NAME could not be loaded:
// REASON"), and the next use tries again. A table handed out stays valid to the program's end.
const NetCDFCalls* NetCDF(std::string* failure);

// Which library the calls are loaded from: the one the program was built against, or another
// name (empty: the built one again). The next NetCDF() loads from it.
void UseNetCDFLibrary(const std::string& soname);

}  // namespace plat
