// One fuzz target: what it needs set up, how it writes its seeds with the program's own writers,
// and how it runs one input. Each target file registers its target; FuzzMain.cpp turns one target
// into a libFuzzer program, ReplayMain.cpp makes one plain program of them all that runs given
// inputs once each (the tests' replay of the seeds and the regression inputs).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// When the program's windows (offscreen) are created before the first input: for readers that
// fill controls or ask a window, or for seeds that a window writes.
enum class Windows { None, For_Seeds, Always };

struct Target {
    const char* Name;
    Windows Needs_Windows;
    // Writes the seed inputs with the program's writers; Seed_Writer stores each one.
    void (*Write_Seeds)();
    void (*Run)(const std::uint8_t* data, std::size_t size);
};

// Registers a target with the program, from a target file's namespace-scope object.
struct Registration {
    explicit Registration(const Target& target);
};
// The targets the program holds, in no particular order.
const std::vector<Target>& Registered_Targets();

// ---- The start both kinds of program share

// Prepares the process for target t: a temporary program directory that is the current
// directory, the offscreen application and the windows the target asks for. With seeds not
// empty, writes the target's seeds into that folder and ends the process.
void Start(const Target& t, int argc, char** argv, const std::string& seeds);
// path made absolute from the folder the program was started in.
std::string Absolute(const std::string& path, const std::string& from);

// ---- Helpers for the targets

// The program directory of this process (a temporary folder, the current directory), ending
// in "/".
const std::string& Program_Dir();
// Writes bytes to a file (replacing it).
void Write_File(const std::string& path, std::string_view bytes);
std::string Read_File(const std::string& path);
// Stores one seed input under the given name in the seed folder.
void Seed(const std::string& name, std::string_view bytes);

// Little-endian packing for seeds and prefixes.
struct Packer {
    std::string data;
    Packer& u8(std::uint8_t v);
    Packer& i16(std::int16_t v);
    Packer& u16(std::uint16_t v);
    Packer& i32(std::int32_t v);
    Packer& f32(float v);
    Packer& text(const std::string& s);  // with its closing zero
};

}  // namespace fuzz
