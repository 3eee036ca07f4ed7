// What every fuzz program shares, the libFuzzer ones and the replay: the registry of targets,
// the start of a process for one target (a temporary program directory that is the current
// directory, as the program's is; the offscreen application and, when the target asks, the
// program's windows; the seeds written when asked) and the helpers of the targets.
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

std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}
}  // namespace

Registration::Registration(const Target& target) {
    Targets().push_back(target);
}

const std::vector<Target>& Registered_Targets() {
    return Targets();
}

std::string Absolute(const std::string& path, const std::string& from) {
    return path.empty() || path[0] == '/' ? path : plat::fs::Join(from, path);
}

void Start(const Target& t, int argc, char** argv, const std::string& seeds) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("ORLENTA_NO_CLOCK_SET", "1", 1);
    if (!seeds.empty()) gSeedDir = Absolute(seeds, plat::fs::CurrentDirectory());
    const std::string root = plat::fs::MakeTempDirectory("orlenta-fuzz-");
    if (root.empty()) std::abort();
    gRoot = root;
    std::atexit(Remove_Root);
    std::at_quick_exit(Remove_Root);
    plat::fs::CreateDirectory(root + "/locks");
    plat::fs::CreateDirectory(root + "/program");
    ::setenv("ORLENTA_LOCK_DIR", (root + "/locks").c_str(), 1);
    plat::fs::SetCurrentDirectory(root + "/program");
    Program_Dir();
    plat::fs::CreateDirectory(Program_Dir() + "TEMP");

    plat::Application::Instance().Initialize(argc, argv);
    if ((t.Needs_Windows == Windows::Always || (!seeds.empty() && t.Needs_Windows == Windows::For_Seeds)) &&
        !Create_Program_Windows(false))
        std::abort();

    if (!seeds.empty()) {
        plat::fs::ForceDirectories(gSeedDir);
        t.Write_Seeds();
        std::cout << t.Name << ": seeds written to " << gSeedDir << std::endl;
        // The windows and worker threads are left as they are: the process ends here.
        std::quick_exit(0);
    }
}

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
