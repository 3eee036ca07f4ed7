// The libFuzzer entry of every target: a temporary program directory that is the current
// directory (as the program's is; paths on the command line are taken from where the program was
// started), the offscreen application and, when the target asks, the program's windows. With
// ORLENTA_FUZZ_WRITE_SEEDS=<folder> the program writes the target's seeds there and ends instead of fuzzing.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "FuzzTarget.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "shell/ProgramEntry.h"

namespace fuzz {

namespace {
std::string gSeedDir;
std::string gRoot;  // the temporary folder, removed when the program ends normally
void Remove_Root() {
    if (!gRoot.empty()) plat::fs::RemoveTree(gRoot);
}

std::string Absolute(const std::string& path, const std::string& from) {
    return path.empty() || path[0] == '/' ? path : plat::fs::Join(from, path);
}

// libFuzzer reads its corpus folders and artifact paths after the program has moved into its
// program directory: relative ones are made absolute from where it was started.
void Make_Paths_Absolute(int* argc, char*** argv) {
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    const std::string from = plat::fs::CurrentDirectory();
    const char* const pathFlags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict="};
    for (int i = 0; i < *argc; ++i) {
        std::string a = (*argv)[i];
        if (i > 0 && !a.empty() && a[0] != '-') a = Absolute(a, from);
        for (const std::string flag : pathFlags)
            if (a.rfind(flag, 0) == 0) a = flag + Absolute(a.substr(flag.size()), from);
        args.push_back(a);
    }
    for (std::string& a : args) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    *argv = pointers.data();
}
// With -fork, -jobs or -merge the process only starts and watches workers, by the program's
// path as it was given (libFuzzer refuses a changed one) and from the current folder: it stays
// where it was started and prepares nothing, and each worker sets itself up.
bool Supervises(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        for (const std::string flag : {"-fork=", "-jobs=", "-merge="})
            if (a.rfind(flag, 0) == 0 && std::atoi(a.c_str() + flag.size()) > 0) return true;
    }
    return false;
}
}  // namespace

const std::string& Program_Dir() {
    static const std::string dir = plat::fs::Join(plat::fs::CurrentDirectory(), "");
    return dir;
}

void Write_File(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Seed(const std::string& name, std::string_view bytes) {
    Write_File(gSeedDir + "/" + name, bytes);
}

Packer& Packer::u8(std::uint8_t v) {
    data.push_back(static_cast<char>(v));
    return *this;
}
Packer& Packer::i16(std::int16_t v) {
    return u16(static_cast<std::uint16_t>(v));
}
Packer& Packer::u16(std::uint16_t v) {
    return u8(static_cast<std::uint8_t>(v & 0xFF)).u8(static_cast<std::uint8_t>(v >> 8));
}
Packer& Packer::i32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return u16(static_cast<std::uint16_t>(u & 0xFFFF)).u16(static_cast<std::uint16_t>(u >> 16));
}
Packer& Packer::f32(float v) {
    std::uint32_t u;
    static_assert(sizeof u == sizeof v);
    __builtin_memcpy(&u, &v, 4);
    return i32(static_cast<std::int32_t>(u));
}
Packer& Packer::text(const std::string& s) {
    data += s;
    return u8(0);
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("ORLENTA_NO_CLOCK_SET", "1", 1);
    fuzz::Make_Paths_Absolute(argc, argv);
    const char* seeds = std::getenv("ORLENTA_FUZZ_WRITE_SEEDS");
    if (!seeds && fuzz::Supervises(*argc, *argv)) return 0;
    if (seeds) fuzz::gSeedDir = fuzz::Absolute(seeds, plat::fs::CurrentDirectory());
    const std::string root = plat::fs::MakeTempDirectory("orlenta-fuzz-");
    if (root.empty()) std::abort();
    fuzz::gRoot = root;
    std::atexit(fuzz::Remove_Root);
    std::at_quick_exit(fuzz::Remove_Root);
    plat::fs::CreateDirectory(root + "/locks");
    plat::fs::CreateDirectory(root + "/program");
    ::setenv("ORLENTA_LOCK_DIR", (root + "/locks").c_str(), 1);
    plat::fs::SetCurrentDirectory(root + "/program");
    fuzz::Program_Dir();
    plat::fs::CreateDirectory(fuzz::Program_Dir() + "TEMP");

    plat::Application::Instance().Initialize(*argc, *argv);
    const fuzz::Windows windows = fuzz::Fuzz_Target.Needs_Windows;
    if ((windows == fuzz::Windows::Always || (seeds && windows == fuzz::Windows::For_Seeds)) &&
        !Create_Program_Windows(false))
        std::abort();

    if (seeds) {
        plat::fs::ForceDirectories(fuzz::gSeedDir);
        fuzz::Fuzz_Target.Write_Seeds();
        std::cout << fuzz::Fuzz_Target.Name << ": seeds written to " << fuzz::gSeedDir << std::endl;
        // The windows and worker threads are left as they are: the process ends here.
        std::quick_exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fuzz_Target.Run(data, size);
    return 0;
}
