/*
 * Opens the netCDF library at run time and hands out a table of pointers to its functions. One
 * Loader, guarded by its lock, holds the chosen soname, a table for each soname loaded and the
 * table in force. NetCDF() answers from the table in force, then from one made earlier for the
 * soname, and loads only when neither exists. UseNetCDFLibrary() changes the name and clears the
 * table in force, so loading waits for the next NetCDF().
 */
#include "platform/NetCDFLibrary.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#ifndef ORLENTA_NETCDF_SONAME
#error "ORLENTA_NETCDF_SONAME: the soname of the netCDF library, found when the build is configured"
#endif

namespace plat {

namespace {

struct Loader {
    std::mutex lock;
    std::string soname = ORLENTA_NETCDF_SONAME;
    // The table of each library loaded, never changed once made: other threads may be using it.
    std::map<std::string, NetCDFCalls> tables;
    // Points into tables, whose entries a std::map does not move when others are added; null makes
    // the next NetCDF() look soname up.
    const NetCDFCalls* current = nullptr;
};

Loader& The_Loader() {
    static Loader loader;
    return loader;
}

template <class Fn>
bool Bind(void* library, const char* name, Fn& slot, std::string& reason) {
    // Clears any older error, so that the text read after a failed dlsym belongs to this lookup.
    dlerror();
    void* address = dlsym(library, name);
    if (!address) {
        const char* text = dlerror();
        reason = text ? text : std::string("no call ") + name;
        return false;
    }
    slot = reinterpret_cast<Fn>(address);
    return true;
}

// The calls of the library soname, or false and the reason. The library stays loaded: the
// tables handed out point into it.
bool Load(const std::string& soname, NetCDFCalls& calls, std::string& reason) {
    // RTLD_NOW resolves the library's functions here, so an unresolved one fails the load and not
    // a later call in mid-export.
    void* library = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* text = dlerror();
        reason = text ? text : "dlopen failed";
        return false;
    }
    // The chain stops at the first call not found: reason then tells of that one.
    return Bind(library, "nc_create", calls.create, reason) &&
           Bind(library, "nc_set_fill", calls.set_fill, reason) &&
           Bind(library, "nc_def_dim", calls.def_dim, reason) &&
           Bind(library, "nc_def_var", calls.def_var, reason) &&
           Bind(library, "nc_put_att_text", calls.put_att_text, reason) &&
           Bind(library, "nc_enddef", calls.enddef, reason) &&
           Bind(library, "nc_put_var_float", calls.put_var_float, reason) &&
           Bind(library, "nc_put_var_int", calls.put_var_int, reason) &&
           Bind(library, "nc_put_vara_float", calls.put_vara_float, reason) &&
           Bind(library, "nc_put_vara_int", calls.put_vara_int, reason) &&
           Bind(library, "nc_abort", calls.abort, reason) && Bind(library, "nc_close", calls.close, reason) &&
           Bind(library, "nc_strerror", calls.strerror, reason);
}

}  // namespace

const NetCDFCalls* NetCDF(std::string* failure) {
    Loader& loader = The_Loader();
    std::lock_guard<std::mutex> guard(loader.lock);
    if (loader.current) return loader.current;
    if (const auto known = loader.tables.find(loader.soname); known != loader.tables.end())
        return loader.current = &known->second;
    // Filled locally and stored only when complete, so a half-bound table never reaches tables.
    NetCDFCalls calls;
    std::string reason;
    if (!Load(loader.soname, calls, reason)) {
        if (failure) *failure = "the netCDF library " + loader.soname + " could not be loaded: " + reason;
        return nullptr;
    }
    return loader.current = &loader.tables.emplace(loader.soname, calls).first->second;
}

void UseNetCDFLibrary(const std::string& soname) {
    Loader& loader = The_Loader();
    std::lock_guard<std::mutex> guard(loader.lock);
    loader.soname = soname.empty() ? std::string(ORLENTA_NETCDF_SONAME) : soname;
    loader.current = nullptr;
}

}  // namespace plat
